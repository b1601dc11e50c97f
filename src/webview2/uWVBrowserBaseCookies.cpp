// Cookies and browsing data. Each operation makes a wrapper over the core web view's
// cookie manager or profile for the call and lets it go before returning; answers that
// come later arrive through delegates the component detaches when it goes.
#include "webview2/uWVBrowserBase.h"

#include "webview2/uWVCoreWebView2CookieManager.h"

namespace {

using TCookie = com::TComPtr<webview2::ICoreWebView2Cookie>;

// aCall on a cookie manager made for it; aFallback when the view gives none.
template <class TResult, class TCall>
[[nodiscard]] TResult WithCookieManager(const TCoreWebView2& aView, TResult aFallback, TCall aCall) {
  TCoreWebView2CookieManager manager(aView.CookieManager().Get());
  return manager.Initialized() ? aCall(manager) : aFallback;
}

template <class TCall>
[[nodiscard]] bool WithProfile(const TCoreWebView2& aView, TCall aCall) {
  TCoreWebView2Profile profile(aView.Profile().Get());
  return profile.Initialized() && aCall(profile);
}

}  // namespace

TCookie TWVBrowserBase::CreateCookie(const wvstring& aName, const wvstring& aValue, const wvstring& aDomain,
                                     const wvstring& aPath) {
  if (!Initialized()) return {};
  return WithCookieManager(*FCoreWebView2, TCookie(), [&](TCoreWebView2CookieManager& aManager) {
    return aManager.CreateCookie(aName, aValue, aDomain, aPath);
  });
}

TCookie TWVBrowserBase::CopyCookie(webview2::ICoreWebView2Cookie* aCookie) {
  if (!Initialized()) return {};
  return WithCookieManager(*FCoreWebView2, TCookie(),
                           [&](TCoreWebView2CookieManager& aManager) { return aManager.CopyCookie(aCookie); });
}

bool TWVBrowserBase::GetCookies(const wvstring& aURI) {
  if (!Initialized()) return false;
  return WithCookieManager(*FCoreWebView2, false, [&](TCoreWebView2CookieManager& aManager) {
    const auto handler =
        com::MakeComObject<TCoreWebView2GetCookiesCompletedHandler>(static_cast<IWVBrowserEvents*>(this));
    if (!aManager.GetCookies(aURI, handler.Get())) return false;
    FOutstanding.Add(*handler.Get());
    return true;
  });
}

bool TWVBrowserBase::AddOrUpdateCookie(webview2::ICoreWebView2Cookie* aCookie) {
  return Initialized() && WithCookieManager(*FCoreWebView2, false, [&](TCoreWebView2CookieManager& aManager) {
           return aManager.AddOrUpdateCookie(aCookie);
         });
}

bool TWVBrowserBase::DeleteCookie(webview2::ICoreWebView2Cookie* aCookie) {
  return Initialized() && WithCookieManager(*FCoreWebView2, false, [&](TCoreWebView2CookieManager& aManager) {
           return aManager.DeleteCookie(aCookie);
         });
}

bool TWVBrowserBase::DeleteCookies(const wvstring& aName, const wvstring& aURI) {
  return Initialized() && WithCookieManager(*FCoreWebView2, false, [&](TCoreWebView2CookieManager& aManager) {
           return aManager.DeleteCookies(aName, aURI);
         });
}

bool TWVBrowserBase::DeleteCookiesWithDomainAndPath(const wvstring& aName, const wvstring& aDomain,
                                                    const wvstring& aPath) {
  return Initialized() && WithCookieManager(*FCoreWebView2, false, [&](TCoreWebView2CookieManager& aManager) {
           return aManager.DeleteCookiesWithDomainAndPath(aName, aDomain, aPath);
         });
}

bool TWVBrowserBase::DeleteAllCookies() {
  return Initialized() && WithCookieManager(*FCoreWebView2, false, [](TCoreWebView2CookieManager& aManager) {
           return aManager.DeleteAllCookies();
         });
}

// The kept clearing delegate serves every call: the component detaches it only when
// it goes.
bool TWVBrowserBase::ClearBrowsingData(TWVBrowsingDataKinds aDataKinds) {
  return Initialized() && WithProfile(*FCoreWebView2, [&](TCoreWebView2Profile& aProfile) {
           return aProfile.ClearBrowsingData(aDataKinds, FClearBrowsingDataCompletedHandler.Get());
         });
}

bool TWVBrowserBase::ClearBrowsingDataInTimeRange(TWVBrowsingDataKinds aDataKinds, double aStartTime,
                                                  double aEndTime) {
  return Initialized() && WithProfile(*FCoreWebView2, [&](TCoreWebView2Profile& aProfile) {
           return aProfile.ClearBrowsingDataInTimeRange(aDataKinds, aStartTime, aEndTime,
                                                        FClearBrowsingDataCompletedHandler.Get());
         });
}

bool TWVBrowserBase::ClearBrowsingDataAll() {
  return Initialized() && WithProfile(*FCoreWebView2, [&](TCoreWebView2Profile& aProfile) {
           return aProfile.ClearBrowsingDataAll(FClearBrowsingDataCompletedHandler.Get());
         });
}
