#include "chromium/wrappers/uCEFBrowser.h"

#include <algorithm>

#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFStringList.h"
#include "chromium/wrappers/uCEFStrings.h"

bool TCefBrowserRef::IsValid() { return S()->is_valid(S()) != 0; }

TRefPtr<ICefBrowserHost> TCefBrowserRef::GetHost() { return TCefBrowserHostRef::UnWrap(S()->get_host(S())); }

bool TCefBrowserRef::CanGoBack() { return S()->can_go_back(S()) != 0; }

void TCefBrowserRef::GoBack() { S()->go_back(S()); }

bool TCefBrowserRef::CanGoForward() { return S()->can_go_forward(S()) != 0; }

void TCefBrowserRef::GoForward() { S()->go_forward(S()); }

bool TCefBrowserRef::IsLoading() { return S()->is_loading(S()) != 0; }

void TCefBrowserRef::Reload() { S()->reload(S()); }

void TCefBrowserRef::ReloadIgnoreCache() { S()->reload_ignore_cache(S()); }

void TCefBrowserRef::StopLoad() { S()->stop_load(S()); }

int TCefBrowserRef::GetIdentifier() { return S()->get_identifier(S()); }

bool TCefBrowserRef::IsSame(const TRefPtr<ICefBrowser>& aThat) {
  return S()->is_same(S(), CefGetData<cef_browser_t>(aThat)) != 0;
}

bool TCefBrowserRef::IsPopup() { return S()->is_popup(S()) != 0; }

bool TCefBrowserRef::HasDocument() { return S()->has_document(S()) != 0; }

TRefPtr<ICefFrame> TCefBrowserRef::GetMainFrame() { return TCefFrameRef::UnWrap(S()->get_main_frame(S())); }

TRefPtr<ICefFrame> TCefBrowserRef::GetFocusedFrame() { return TCefFrameRef::UnWrap(S()->get_focused_frame(S())); }

TRefPtr<ICefFrame> TCefBrowserRef::GetFrameByident(std::int64_t aIdentifier) {
  return TCefFrameRef::UnWrap(S()->get_frame_byident(S(), aIdentifier));
}

TRefPtr<ICefFrame> TCefBrowserRef::GetFrame(const QString& aName) {
  const cef_string_t name = TextToCefString(aName);
  return TCefFrameRef::UnWrap(S()->get_frame(S(), &name));
}

std::size_t TCefBrowserRef::GetFrameCount() { return S()->get_frame_count(S()); }

bool TCefBrowserRef::GetFrameIdentifiers(std::size_t& aCount, TCefFrameIdentifierArray& aIdentifiers) {
  if (aCount == 0) return false;
  return CefGuarded("TCefBrowserRef.GetFrameIdentifiers", false, [&] {
    aIdentifiers.assign(aCount, 0);
    S()->get_frame_identifiers(S(), &aCount, aIdentifiers.data());
    // A runtime that claims more than it was given room for wrote no more than that.
    aCount = std::min(aCount, aIdentifiers.size());
    return true;
  });
}

bool TCefBrowserRef::GetFrameNames(QStringList* aNames) {
  if (aNames == nullptr) return false;
  const TRefPtr<TCefStringListOwn> names = MakeCounted<TCefStringListOwn>();
  S()->get_frame_names(S(), names->GetHandle());
  names->CopyToStrings(aNames);
  return true;
}

TRefPtr<ICefBrowser> TCefBrowserRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefBrowserRef, ICefBrowser>(aData);
}
