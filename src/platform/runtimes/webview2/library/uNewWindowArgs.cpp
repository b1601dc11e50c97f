/*
 * Serves a page's request for a new window to handlers and collects their reply: a web view to
 * use, a handled flag, or both. The request and its features are fixed at construction, while the
 * reply can be overwritten until it is final. A handler that cannot answer at once takes a
 * deferral, which keeps the reply open after it returns.
 */
#include "platform/runtimes/webview2/library/uNewWindowArgs.h"

#include "platform/runtimes/webview2/library/uValues.h"
#include "platform/runtimes/webview2/library/uVersionedQuery.h"

namespace webview2::runtime {

namespace {
constexpr char kObject[] = "ICoreWebView2NewWindowRequestedEventArgs";
}  // namespace

// The flags and numbers are answered independently. A left of 0 can mean the screen edge or no
// position at all, and only get_HasPosition tells the two apart; get_HasSize does the same for
// width and height.
HRESULT TWindowFeatures::get_HasPosition(BOOL* aValue) { return GiveFlag(fData.hasPosition, aValue); }
HRESULT TWindowFeatures::get_HasSize(BOOL* aValue) { return GiveFlag(fData.hasSize, aValue); }
HRESULT TWindowFeatures::get_Left(std::uint32_t* aValue) { return GiveValue(fData.left, aValue); }
HRESULT TWindowFeatures::get_Top(std::uint32_t* aValue) { return GiveValue(fData.top, aValue); }
HRESULT TWindowFeatures::get_Height(std::uint32_t* aValue) { return GiveValue(fData.height, aValue); }
HRESULT TWindowFeatures::get_Width(std::uint32_t* aValue) { return GiveValue(fData.width, aValue); }
HRESULT TWindowFeatures::get_ShouldDisplayMenuBar(BOOL* aValue) { return GiveFlag(fData.menuBar, aValue); }
HRESULT TWindowFeatures::get_ShouldDisplayStatus(BOOL* aValue) { return GiveFlag(fData.status, aValue); }
HRESULT TWindowFeatures::get_ShouldDisplayToolbar(BOOL* aValue) { return GiveFlag(fData.toolbar, aValue); }
HRESULT TWindowFeatures::get_ShouldDisplayScrollBars(BOOL* aValue) { return GiveFlag(fData.scrollBars, aValue); }

// The features are read from fRequest because aRequest has already been moved from. Members are
// initialised in the order they are declared, so fRequest has to stay declared before fFeatures.
TNewWindowRequestedArgs::TNewWindowRequestedArgs(TNewWindowRequest aRequest)
    : fRequest(std::move(aRequest)),
      fVersions(CurrentOffer(TVersionedKind::NewWindowRequestedArgs)),
      fFeatures(com::MakeComObject<TWindowFeatures>(fRequest.features)) {}

HRESULT TNewWindowRequestedArgs::QueryInterface(REFIID aIid, void** aObject) {
  return QueryVersioned<ICoreWebView2NewWindowRequestedEventArgs, ICoreWebView2NewWindowRequestedEventArgs2>(
      this, fVersions, aIid, aObject);
}

HRESULT TNewWindowRequestedArgs::get_Uri(LPWSTR* aUri) { return GiveText(fRequest.uri, aUri); }

HRESULT TNewWindowRequestedArgs::put_NewWindow(ICoreWebView2* aNewWindow) {
  // Takes a reference of its own, so the handler may release its pointer after the call. A second
  // put replaces the first view and drops the reference held on it.
  fNewWindow = com::TComPtr<ICoreWebView2>::Retain(aNewWindow);
  // Records only whether a view was given, since null is accepted too.
  RecordCall(kObject, "put_NewWindow", {{QStringLiteral("given"), aNewWindow != nullptr}});
  return com::S_OK;
}

HRESULT TNewWindowRequestedArgs::get_NewWindow(ICoreWebView2** aNewWindow) {
  // fNewWindow is null until a handler puts a view, so that is what GiveObject receives before
  // then.
  return GiveObject(fNewWindow.Get(), aNewWindow);
}

HRESULT TNewWindowRequestedArgs::put_Handled(BOOL aHandled) {
  // Passes fHandled itself, along with the names for the log.
  return PutFlag(kObject, "put_Handled", fHandled, aHandled);
}
HRESULT TNewWindowRequestedArgs::get_Handled(BOOL* aHandled) { return GiveFlag(fHandled, aHandled); }
HRESULT TNewWindowRequestedArgs::get_IsUserInitiated(BOOL* aValue) {
  return GiveFlag(fRequest.userInitiated, aValue);
}
HRESULT TNewWindowRequestedArgs::GetDeferral(ICoreWebView2Deferral** aDeferral) {
  return Deferrals().Take(aDeferral);
}
HRESULT TNewWindowRequestedArgs::get_WindowFeatures(ICoreWebView2WindowFeatures** aValue) {
  // Hands out the one features object made in the constructor, cast to the interface type that
  // aValue expects.
  return GiveObject(static_cast<ICoreWebView2WindowFeatures*>(fFeatures.Get()), aValue);
}
HRESULT TNewWindowRequestedArgs::get_Name(LPWSTR* aValue) { return GiveText(fRequest.name, aValue); }

}  // namespace webview2::runtime
