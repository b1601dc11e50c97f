#pragma once
// The binding's wrapper over a browser profile's cookie store: making, copying,
// reading, adding and deleting cookies. The browser component makes one for each of
// its cookie operations. Main thread only.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2Cookies.h"
#include "webview2/uWVTypes.h"

class TCoreWebView2CookieManager {
 public:
  explicit TCoreWebView2CookieManager(webview2::ICoreWebView2CookieManager* aBaseIntf);
  TCoreWebView2CookieManager(const TCoreWebView2CookieManager&) = delete;
  TCoreWebView2CookieManager& operator=(const TCoreWebView2CookieManager&) = delete;
  ~TCoreWebView2CookieManager();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2CookieManager* BaseIntf() const { return FBaseIntf.Get(); }

  // A cookie not yet in the store (AddOrUpdateCookie puts it there); empty on failure.
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2Cookie> CreateCookie(const wvstring& aName, const wvstring& aValue,
                                                                        const wvstring& aDomain,
                                                                        const wvstring& aPath);
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2Cookie> CopyCookie(webview2::ICoreWebView2Cookie* aCookie);
  // The cookies sent to aURI (every cookie for an empty one), later through aHandler;
  // false without a call when aHandler is nullptr.
  [[nodiscard]] bool GetCookies(const wvstring& aURI, webview2::ICoreWebView2GetCookiesCompletedHandler* aHandler);
  [[nodiscard]] bool AddOrUpdateCookie(webview2::ICoreWebView2Cookie* aCookie);
  [[nodiscard]] bool DeleteCookie(webview2::ICoreWebView2Cookie* aCookie);
  [[nodiscard]] bool DeleteCookies(const wvstring& aName, const wvstring& aURI);
  [[nodiscard]] bool DeleteCookiesWithDomainAndPath(const wvstring& aName, const wvstring& aDomain,
                                                    const wvstring& aPath);
  [[nodiscard]] bool DeleteAllCookies();

 private:
  com::TComPtr<webview2::ICoreWebView2CookieManager> FBaseIntf;
};
