#include "chromium/wrappers/uCEFResponse.h"

#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

bool TCefResponseRef::IsReadOnly() { return S()->is_read_only(S()) != 0; }

TCefErrorCode TCefResponseRef::GetError() { return S()->get_error(S()); }

void TCefResponseRef::SetError(TCefErrorCode aError) { S()->set_error(S(), aError); }

int TCefResponseRef::GetStatus() { return S()->get_status(S()); }

void TCefResponseRef::SetStatus(int aStatus) { S()->set_status(S(), aStatus); }

QString TCefResponseRef::GetStatusText() { return CefUserFreeStringToText(S()->get_status_text(S())); }

void TCefResponseRef::SetStatusText(const QString& aStatusText) {
  const cef_string_t text = TextToCefString(aStatusText);
  S()->set_status_text(S(), &text);
}

QString TCefResponseRef::GetMimeType() { return CefUserFreeStringToText(S()->get_mime_type(S())); }

void TCefResponseRef::SetMimeType(const QString& aMimeType) {
  const cef_string_t text = TextToCefString(aMimeType);
  S()->set_mime_type(S(), &text);
}

QString TCefResponseRef::GetCharset() { return CefUserFreeStringToText(S()->get_charset(S())); }

void TCefResponseRef::SetCharset(const QString& aCharset) {
  const cef_string_t text = TextToCefString(aCharset);
  S()->set_charset(S(), &text);
}

QString TCefResponseRef::GetHeaderByName(const QString& aName) {
  const cef_string_t name = TextToCefString(aName);
  return CefUserFreeStringToText(S()->get_header_by_name(S(), &name));
}

void TCefResponseRef::SetHeaderByName(const QString& aName, const QString& aValue, bool aOverwrite) {
  const cef_string_t name = TextToCefString(aName);
  const cef_string_t value = TextToCefString(aValue);
  S()->set_header_by_name(S(), &name, &value, aOverwrite ? 1 : 0);
}

void TCefResponseRef::GetHeaderMap(ICefStringMultimap& aHeaderMap) {
  S()->get_header_map(S(), aHeaderMap.GetHandle());
}

void TCefResponseRef::SetHeaderMap(ICefStringMultimap& aHeaderMap) {
  S()->set_header_map(S(), aHeaderMap.GetHandle());
}

QString TCefResponseRef::GetUrl() { return CefUserFreeStringToText(S()->get_url(S())); }

void TCefResponseRef::SetUrl(const QString& aUrl) {
  const cef_string_t text = TextToCefString(aUrl);
  S()->set_url(S(), &text);
}

TRefPtr<ICefResponse> TCefResponseRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefResponseRef, ICefResponse>(aData);
}

TRefPtr<ICefResponse> TCefResponseRef::New() {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_response_create());
}
