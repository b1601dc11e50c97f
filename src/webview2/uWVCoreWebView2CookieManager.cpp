#include "webview2/uWVCoreWebView2CookieManager.h"

#include "webview2/uWVWrapperCalls.h"

using namespace webview2;

using TManager = TCoreWebView2CookieManager;

TManager::TCoreWebView2CookieManager(ICoreWebView2CookieManager* aBaseIntf)
    : FBaseIntf(com::TComPtr<ICoreWebView2CookieManager>::Retain(aBaseIntf)) {}
TManager::~TCoreWebView2CookieManager() = default;

com::TComPtr<ICoreWebView2Cookie> TManager::CreateCookie(const wvstring& aName, const wvstring& aValue,
                                                         const wvstring& aDomain, const wvstring& aPath) {
  com::TComPtr<ICoreWebView2Cookie> cookie;
  if (!wvcall::Call("TCoreWebView2CookieManager.CreateCookie", FBaseIntf, &ICoreWebView2CookieManager::CreateCookie,
                    wvcall::Text(aName), wvcall::Text(aValue), wvcall::Text(aDomain), wvcall::Text(aPath),
                    cookie.Put()))
    cookie.Reset();
  return cookie;
}

com::TComPtr<ICoreWebView2Cookie> TManager::CopyCookie(ICoreWebView2Cookie* aCookie) {
  com::TComPtr<ICoreWebView2Cookie> cookie;
  if (!wvcall::Call("TCoreWebView2CookieManager.CopyCookie", FBaseIntf, &ICoreWebView2CookieManager::CopyCookie,
                    aCookie, cookie.Put()))
    cookie.Reset();
  return cookie;
}

bool TManager::GetCookies(const wvstring& aURI, ICoreWebView2GetCookiesCompletedHandler* aHandler) {
  return aHandler && wvcall::Call("TCoreWebView2CookieManager.GetCookies", FBaseIntf,
                                  &ICoreWebView2CookieManager::GetCookies, wvcall::Text(aURI), aHandler);
}
bool TManager::AddOrUpdateCookie(ICoreWebView2Cookie* aCookie) {
  return wvcall::Call("TCoreWebView2CookieManager.AddOrUpdateCookie", FBaseIntf,
                      &ICoreWebView2CookieManager::AddOrUpdateCookie, aCookie);
}
bool TManager::DeleteCookie(ICoreWebView2Cookie* aCookie) {
  return wvcall::Call("TCoreWebView2CookieManager.DeleteCookie", FBaseIntf, &ICoreWebView2CookieManager::DeleteCookie,
                      aCookie);
}
bool TManager::DeleteCookies(const wvstring& aName, const wvstring& aURI) {
  return wvcall::Call("TCoreWebView2CookieManager.DeleteCookies", FBaseIntf,
                      &ICoreWebView2CookieManager::DeleteCookies, wvcall::Text(aName), wvcall::Text(aURI));
}
bool TManager::DeleteCookiesWithDomainAndPath(const wvstring& aName, const wvstring& aDomain, const wvstring& aPath) {
  return wvcall::Call("TCoreWebView2CookieManager.DeleteCookiesWithDomainAndPath", FBaseIntf,
                      &ICoreWebView2CookieManager::DeleteCookiesWithDomainAndPath, wvcall::Text(aName),
                      wvcall::Text(aDomain), wvcall::Text(aPath));
}
bool TManager::DeleteAllCookies() {
  return wvcall::Call("TCoreWebView2CookieManager.DeleteAllCookies", FBaseIntf,
                      &ICoreWebView2CookieManager::DeleteAllCookies);
}
