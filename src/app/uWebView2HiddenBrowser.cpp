/*
 * Runs a WebView2 browser component in a zero-size window and turns its callbacks into plain Qt
 * and standard types. The constructor wires the events and makes the window; CreateBrowser later
 * passes that window's handle to the component, and an event tells how it went. A cookie answer is
 * held just while its handler runs, and DeleteCookie looks up its index in it. The outer class
 * forwards to TImpl, which keeps the binding's types out of the header.
 */
#include "app/uWebView2HiddenBrowser.h"

#include "webview2/uWVBrowser.h"
#include "webview2/uWVCoreWebView2Cookie.h"
#include "webview2/uWVCoreWebView2CookieList.h"
#include "webview2/ui/uWVWindowParent.h"

class TWebView2HiddenBrowser::TImpl {
 public:
  TImpl(bool aPrivateMode, TWinControl& aParent, TEvents aEvents) : FEvents(std::move(aEvents)) {
    // Private mode and profile are chosen here because WebView2 fixes both when the browser is
    // created.
    Browser.IsInPrivateModeEnabled = aPrivateMode;
    if (aPrivateMode) Browser.SetProfileName(QStringLiteral("PrivateMode"));
    // The handlers capture this, which stays valid because TImpl sits behind a unique_ptr and is
    // not moved.
    Browser.OnAfterCreated = [this](TWVBrowserBase&) {
      if (FEvents.AfterCreated) FEvents.AfterCreated();
    };
    Browser.OnInitializationError = [this](TWVBrowserBase&, webview2::HRESULT, const wvstring&) {
      if (FEvents.InitializationError) FEvents.InitializationError();
    };
    Browser.OnGetCookiesCompleted = [this](TWVBrowserBase&, webview2::HRESULT aResult,
                                           webview2::ICoreWebView2CookieList* aList) {
      CookiesCompleted(com::Succeeded(aResult), aList);
    };
    // The success flag is dropped: the handler learns that the clearing has ended, not how.
    Browser.OnClearDataForOriginCompleted = [this](TWVBrowserBase&, bool) {
      if (FEvents.ClearDataForOriginCompleted) FEvents.ClearDataForOriginCompleted();
    };
    WindowParent = TComponent::Create<TWVWindowParent>();
    WindowParent->SetParent(&aParent);
    WindowParent->SetBounds(0, 0, 0, 0);
    WindowParent->SetBrowser(&Browser);
    // The runtime needs the window before it is asked for the browser.
    (void)WindowParent->Handle();
  }
  // The window parent was given a pointer to Browser, so it goes first, whatever the order of the
  // members.
  ~TImpl() { WindowParent.reset(); }

  void DeleteCookie(int aHandle) {
    const TCoreWebView2CookieList list(FCookies.Get());
    // With three cookies in the answer, handle 2 is taken while -1 and 3 are ignored. The sign is
    // tested before the cast to unsigned.
    if (aHandle < 0 || static_cast<std::uint32_t>(aHandle) >= list.Count()) return;
    (void)Browser.DeleteCookie(list.GetValueAtIndex(static_cast<std::uint32_t>(aHandle)).Get());
  }

  TWVBrowser Browser;
  std::unique_ptr<TWVWindowParent> WindowParent;

 private:
  void CookiesCompleted(bool aResult, webview2::ICoreWebView2CookieList* aList) {
    // Set before the handler runs, because a DeleteCookie call from inside it resolves its index
    // in this list.
    FCookies = com::TComPtr<webview2::ICoreWebView2CookieList>::Retain(aList);
    std::vector<TCookie> cookies;
    const TCoreWebView2CookieList list(aList);
    // One wrapper, pointed at each cookie in turn.
    TCoreWebView2Cookie cookie(nullptr);
    for (std::uint32_t index = 0; index < list.Count(); ++index) {
      cookie.SetBaseIntf(list.GetValueAtIndex(index).Get());
      cookies.push_back(TCookie{cookie.Domain(), static_cast<int>(index)});
    }
    // Called after a failure too, with aResult false, so whoever asked still gets an answer. The
    // handles end with the Reset that follows.
    if (FEvents.GetCookiesCompleted) FEvents.GetCookiesCompleted(aResult, cookies);
    FCookies.Reset();
  }

  TEvents FEvents;
  // The answer whose cookies are being handed out.
  com::TComPtr<webview2::ICoreWebView2CookieList> FCookies;
};

TWebView2HiddenBrowser::TWebView2HiddenBrowser(bool aPrivateMode, TWinControl& aParent, TEvents aEvents)
    : FImpl(std::make_unique<TImpl>(aPrivateMode, aParent, std::move(aEvents))) {}
TWebView2HiddenBrowser::~TWebView2HiddenBrowser() = default;

// From here on CreateBrowser returns false, as it has no window to offer; the other calls still go
// to the component.
void TWebView2HiddenBrowser::DestroyContainer() { FImpl->WindowParent.reset(); }
bool TWebView2HiddenBrowser::CreateBrowser() {
  return FImpl->WindowParent && FImpl->Browser.CreateBrowser(FImpl->WindowParent->Handle(), true);
}
bool TWebView2HiddenBrowser::Initialized() const { return FImpl->Browser.Initialized(); }
bool TWebView2HiddenBrowser::IsInPrivateModeEnabled() const { return FImpl->Browser.IsInPrivateModeEnabled; }
QString TWebView2HiddenBrowser::UserAgent() const { return FImpl->Browser.UserAgent(); }
bool TWebView2HiddenBrowser::ClearCache() { return FImpl->Browser.ClearCache(); }
bool TWebView2HiddenBrowser::GetCookies(const QString& aURI) { return FImpl->Browser.GetCookies(aURI); }
void TWebView2HiddenBrowser::DeleteCookie(int aHandle) { FImpl->DeleteCookie(aHandle); }
void TWebView2HiddenBrowser::DeleteAllCookies() { (void)FImpl->Browser.DeleteAllCookies(); }
bool TWebView2HiddenBrowser::ClearDataForOrigin(const QString& aOrigin) {
  return FImpl->Browser.ClearDataForOrigin(aOrigin, cdstAll);
}
void TWebView2HiddenBrowser::SetScriptEnabled(bool aValue) { FImpl->Browser.SetScriptEnabled(aValue); }
void TWebView2HiddenBrowser::SetIsPasswordAutosaveEnabled(bool aValue) {
  FImpl->Browser.SetIsPasswordAutosaveEnabled(aValue);
}
void TWebView2HiddenBrowser::SetIsGeneralAutofillEnabled(bool aValue) {
  FImpl->Browser.SetIsGeneralAutofillEnabled(aValue);
}
void TWebView2HiddenBrowser::SetUserAgent(const QString& aValue) { FImpl->Browser.SetUserAgent(aValue); }
