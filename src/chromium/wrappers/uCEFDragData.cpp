#include "chromium/wrappers/uCEFDragData.h"

#include "chromium/wrappers/uCEFImage.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStreamWriter.h"
#include "chromium/wrappers/uCEFStringList.h"
#include "chromium/wrappers/uCEFStrings.h"

TRefPtr<ICefDragData> TCefDragDataRef::Clone() { return UnWrap(S()->clone(S())); }

bool TCefDragDataRef::IsReadOnly() { return S()->is_read_only(S()) != 0; }

bool TCefDragDataRef::IsLink() { return S()->is_link(S()) != 0; }

bool TCefDragDataRef::IsFragment() { return S()->is_fragment(S()) != 0; }

bool TCefDragDataRef::IsFile() { return S()->is_file(S()) != 0; }

QString TCefDragDataRef::GetLinkUrl() { return CefUserFreeStringToText(S()->get_link_url(S())); }

QString TCefDragDataRef::GetLinkTitle() { return CefUserFreeStringToText(S()->get_link_title(S())); }

QString TCefDragDataRef::GetLinkMetadata() { return CefUserFreeStringToText(S()->get_link_metadata(S())); }

QString TCefDragDataRef::GetFragmentText() { return CefUserFreeStringToText(S()->get_fragment_text(S())); }

QString TCefDragDataRef::GetFragmentHtml() { return CefUserFreeStringToText(S()->get_fragment_html(S())); }

QString TCefDragDataRef::GetFragmentBaseUrl() { return CefUserFreeStringToText(S()->get_fragment_base_url(S())); }

QString TCefDragDataRef::GetFileName() { return CefUserFreeStringToText(S()->get_file_name(S())); }

std::size_t TCefDragDataRef::GetFileContents(const TRefPtr<ICefStreamWriter>& aWriter) {
  return S()->get_file_contents(S(), CefGetData<cef_stream_writer_t>(aWriter));
}

int TCefDragDataRef::GetFileNames(QStringList* aNames) {
  if (aNames == nullptr) return 0;
  const auto names = MakeCounted<TCefStringListOwn>();
  if (S()->get_file_names(S(), names->GetHandle()) == 0) return 0;
  names->CopyToStrings(aNames);
  return static_cast<int>(aNames->size());
}

void TCefDragDataRef::SetText(void (CEF_CALLBACK* cef_drag_data_t::*aMember)(cef_drag_data_t*, const cef_string_t*),
                              const QString& aText) {
  const cef_string_t text = TextToCefString(aText);
  (S()->*aMember)(S(), &text);
}

void TCefDragDataRef::SetLinkUrl(const QString& aUrl) { SetText(&cef_drag_data_t::set_link_url, aUrl); }

void TCefDragDataRef::SetLinkTitle(const QString& aTitle) { SetText(&cef_drag_data_t::set_link_title, aTitle); }

void TCefDragDataRef::SetLinkMetadata(const QString& aData) { SetText(&cef_drag_data_t::set_link_metadata, aData); }

void TCefDragDataRef::SetFragmentText(const QString& aText) { SetText(&cef_drag_data_t::set_fragment_text, aText); }

void TCefDragDataRef::SetFragmentHtml(const QString& aHtml) { SetText(&cef_drag_data_t::set_fragment_html, aHtml); }

void TCefDragDataRef::SetFragmentBaseUrl(const QString& aBaseUrl) {
  SetText(&cef_drag_data_t::set_fragment_base_url, aBaseUrl);
}

void TCefDragDataRef::ResetFileContents() { S()->reset_file_contents(S()); }

void TCefDragDataRef::AddFile(const QString& aPath, const QString& aDisplayName) {
  const cef_string_t path = TextToCefString(aPath);
  const cef_string_t name = TextToCefString(aDisplayName);
  S()->add_file(S(), &path, &name);
}

void TCefDragDataRef::ClearFilenames() { S()->clear_filenames(S()); }

TRefPtr<ICefImage> TCefDragDataRef::GetImage() { return TCefImageRef::UnWrap(S()->get_image(S())); }

TCefPoint TCefDragDataRef::GetImageHotspot() { return S()->get_image_hotspot(S()); }

bool TCefDragDataRef::HasImage() { return S()->has_image(S()) != 0; }

TRefPtr<ICefDragData> TCefDragDataRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefDragDataRef, ICefDragData>(aData);
}

TRefPtr<ICefDragData> TCefDragDataRef::New() {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_drag_data_create());
}
