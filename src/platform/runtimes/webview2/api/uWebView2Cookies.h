#pragma once
// A browser profile's cookie store: the manager that makes, reads, adds and deletes
// cookies, one cookie, and the list a cookie read completes with.
#include "platform/runtimes/webview2/api/uWebView2Handler.h"

namespace webview2 {

// None, lax or strict; the binding hands it over unchanged.
using COREWEBVIEW2_COOKIE_SAME_SITE_KIND = std::int32_t;

class ICoreWebView2Cookie : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(101);
  // Texts are task-allocator texts the caller frees.
  virtual HRESULT get_Name(LPWSTR* aName) = 0;
  virtual HRESULT get_Value(LPWSTR* aValue) = 0;
  virtual HRESULT put_Value(LPCWSTR aValue) = 0;
  // The host, or ".domain" for a cookie of the domain and its sub-domains.
  virtual HRESULT get_Domain(LPWSTR* aDomain) = 0;
  virtual HRESULT get_Path(LPWSTR* aPath) = 0;
  // Seconds since 1970-01-01 00:00:00 UTC; -1 for a session cookie.
  virtual HRESULT get_Expires(double* aExpires) = 0;
  virtual HRESULT put_Expires(double aExpires) = 0;
  virtual HRESULT get_IsHttpOnly(BOOL* aIsHttpOnly) = 0;
  virtual HRESULT put_IsHttpOnly(BOOL aIsHttpOnly) = 0;
  virtual HRESULT get_SameSite(COREWEBVIEW2_COOKIE_SAME_SITE_KIND* aSameSite) = 0;
  virtual HRESULT put_SameSite(COREWEBVIEW2_COOKIE_SAME_SITE_KIND aSameSite) = 0;
  virtual HRESULT get_IsSecure(BOOL* aIsSecure) = 0;
  virtual HRESULT put_IsSecure(BOOL aIsSecure) = 0;
  virtual HRESULT get_IsSession(BOOL* aIsSession) = 0;

 protected:
  ~ICoreWebView2Cookie() = default;
};

class ICoreWebView2CookieList : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(102);
  virtual HRESULT get_Count(std::uint32_t* aCount) = 0;
  virtual HRESULT GetValueAtIndex(std::uint32_t aIndex, ICoreWebView2Cookie** aCookie) = 0;

 protected:
  ~ICoreWebView2CookieList() = default;
};

class ICoreWebView2GetCookiesCompletedHandler : public THandlerShape<103, HRESULT, ICoreWebView2CookieList*> {
 protected:
  ~ICoreWebView2GetCookiesCompletedHandler() = default;
};

class ICoreWebView2CookieManager : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(104);
  // A cookie not yet in the store (AddOrUpdateCookie puts it there).
  virtual HRESULT CreateCookie(LPCWSTR aName, LPCWSTR aValue, LPCWSTR aDomain, LPCWSTR aPath,
                               ICoreWebView2Cookie** aCookie) = 0;
  virtual HRESULT CopyCookie(ICoreWebView2Cookie* aCookieParam, ICoreWebView2Cookie** aCookie) = 0;
  // The cookies sent to aUri (every cookie for an empty one), later from the loop.
  virtual HRESULT GetCookies(LPCWSTR aUri, ICoreWebView2GetCookiesCompletedHandler* aHandler) = 0;
  virtual HRESULT AddOrUpdateCookie(ICoreWebView2Cookie* aCookie) = 0;
  virtual HRESULT DeleteCookie(ICoreWebView2Cookie* aCookie) = 0;
  virtual HRESULT DeleteCookies(LPCWSTR aName, LPCWSTR aUri) = 0;
  virtual HRESULT DeleteCookiesWithDomainAndPath(LPCWSTR aName, LPCWSTR aDomain, LPCWSTR aPath) = 0;
  virtual HRESULT DeleteAllCookies() = 0;

 protected:
  ~ICoreWebView2CookieManager() = default;
};

}  // namespace webview2
