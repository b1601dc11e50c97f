/*
 * Answers the getters of the two navigation events from values fixed at construction, and stores
 * what handlers of the starting event put back. Each object takes the current version offer when
 * it is made and uses it for every later interface query. The setters also record their call, so a
 * log shows what a handler decided and for which navigation it cancelled.
 */
#include "platform/runtimes/webview2/library/uNavigationArgs.h"

#include "platform/runtimes/webview2/library/uValues.h"
#include "platform/runtimes/webview2/library/uVersionedQuery.h"

namespace webview2::runtime {

namespace {
constexpr char kStartingObject[] = "ICoreWebView2NavigationStartingEventArgs";
}  // namespace

// The headers object is made once here, so repeated calls of get_RequestHeaders hand out the same
// one.
TNavigationStartingArgs::TNavigationStartingArgs(TNavigationStart aStart)
    : fStart(std::move(aStart)),
      fVersions(CurrentOffer(TVersionedKind::NavigationStartingArgs)),
      fHeaders(com::MakeComObject<TOpaqueArgs<ICoreWebView2HttpRequestHeaders>>()) {}

// Goes by the offer stored in this object, so an offer changed later does not alter what existing
// arguments answer.
HRESULT TNavigationStartingArgs::QueryInterface(REFIID aIid, void** aObject) {
  return QueryVersioned<ICoreWebView2NavigationStartingEventArgs, ICoreWebView2NavigationStartingEventArgs2>(
      this, fVersions, aIid, aObject);
}

HRESULT TNavigationStartingArgs::get_Uri(LPWSTR* aUri) { return GiveText(fStart.uri, aUri); }
HRESULT TNavigationStartingArgs::get_IsUserInitiated(BOOL* aValue) { return GiveFlag(fStart.userInitiated, aValue); }
HRESULT TNavigationStartingArgs::get_IsRedirected(BOOL* aValue) { return GiveFlag(fStart.redirected, aValue); }
HRESULT TNavigationStartingArgs::get_RequestHeaders(ICoreWebView2HttpRequestHeaders** aValue) {
  // The cast gives GiveObject the interface type that aValue expects instead of the concrete
  // class.
  return GiveObject(static_cast<ICoreWebView2HttpRequestHeaders*>(fHeaders.Get()), aValue);
}
HRESULT TNavigationStartingArgs::get_Cancel(BOOL* aCancel) { return GiveFlag(fCancel, aCancel); }
HRESULT TNavigationStartingArgs::put_Cancel(BOOL aCancel) {
  // Any nonzero BOOL counts as true, so -1 cancels just as 1 does. The last write wins: a later
  // handler that puts 0 undoes an earlier cancel.
  fCancel = aCancel != 0;
  // Logs the stored bool, not the raw BOOL. The id is unsigned, so one above the largest qint64
  // would appear negative here.
  RecordCall(
      kStartingObject, "put_Cancel",
      {{QStringLiteral("value"), fCancel}, {QStringLiteral("navigationId"), static_cast<qint64>(fStart.navigationId)}});
  return com::S_OK;
}
HRESULT TNavigationStartingArgs::get_NavigationId(std::uint64_t* aValue) {
  return GiveValue(fStart.navigationId, aValue);
}
HRESULT TNavigationStartingArgs::get_AdditionalAllowedFrameAncestors(LPWSTR* aValue) {
  return GiveText(fAncestors, aValue);
}
HRESULT TNavigationStartingArgs::put_AdditionalAllowedFrameAncestors(LPCWSTR aValue) {
  // Replaces the whole earlier text; nothing is appended.
  fAncestors = TextOf(aValue);
  RecordCall(kStartingObject, "put_AdditionalAllowedFrameAncestors", {{QStringLiteral("value"), fAncestors}});
  return com::S_OK;
}

TNavigationCompletedArgs::TNavigationCompletedArgs(TNavigationEnd aEnd)
    : fEnd(aEnd), fVersions(CurrentOffer(TVersionedKind::NavigationCompletedArgs)) {}

HRESULT TNavigationCompletedArgs::QueryInterface(REFIID aIid, void** aObject) {
  return QueryVersioned<ICoreWebView2NavigationCompletedEventArgs, ICoreWebView2NavigationCompletedEventArgs2>(
      this, fVersions, aIid, aObject);
}

// Success, error status and HTTP status are handed out as stored and none is derived from another,
// so whoever fills TNavigationEnd must keep them consistent.
HRESULT TNavigationCompletedArgs::get_IsSuccess(BOOL* aValue) { return GiveFlag(fEnd.success, aValue); }
HRESULT TNavigationCompletedArgs::get_WebErrorStatus(COREWEBVIEW2_WEB_ERROR_STATUS* aValue) {
  return GiveValue(fEnd.errorStatus, aValue);
}
HRESULT TNavigationCompletedArgs::get_NavigationId(std::uint64_t* aValue) {
  return GiveValue(fEnd.navigationId, aValue);
}
HRESULT TNavigationCompletedArgs::get_HttpStatusCode(std::int32_t* aValue) {
  return GiveValue(fEnd.httpStatus, aValue);
}

}  // namespace webview2::runtime
