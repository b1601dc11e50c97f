#include "chromium/wrappers/uCEFCookieManager.h"

#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

bool TCefCookieManagerRef::VisitAllCookies(const TRefPtr<ICefCookieVisitor>& aVisitor) {
  return S()->visit_all_cookies(S(), CefGetData<cef_cookie_visitor_t>(aVisitor)) != 0;
}

bool TCefCookieManagerRef::VisitAllCookiesProc(TCefCookieVisitorProc aVisitor) {
  return VisitAllCookies(MakeCounted<TCefFastCookieVisitor>(std::move(aVisitor)));
}

bool TCefCookieManagerRef::VisitUrlCookies(const QString& aUrl, bool aIncludeHttpOnly,
                                           const TRefPtr<ICefCookieVisitor>& aVisitor) {
  const cef_string_t url = TextToCefString(aUrl);
  return S()->visit_url_cookies(S(), &url, aIncludeHttpOnly ? 1 : 0, CefGetData<cef_cookie_visitor_t>(aVisitor)) !=
         0;
}

bool TCefCookieManagerRef::VisitUrlCookiesProc(const QString& aUrl, bool aIncludeHttpOnly,
                                               TCefCookieVisitorProc aVisitor) {
  return VisitUrlCookies(aUrl, aIncludeHttpOnly, MakeCounted<TCefFastCookieVisitor>(std::move(aVisitor)));
}

bool TCefCookieManagerRef::SetCookie(const QString& aUrl, const QString& aName, const QString& aValue,
                                     const QString& aDomain, const QString& aPath, bool aSecure, bool aHttponly,
                                     bool aHasExpires, TDateTime aCreation, TDateTime aLastAccess,
                                     TDateTime aExpires, TCefCookieSameSite aSameSite, int aPriority,
                                     const TRefPtr<ICefSetCookieCallback>& aCallback) {
  const TCookie cookie{.name = aName,
                       .value = aValue,
                       .domain = aDomain,
                       .path = aPath,
                       .creation = aCreation,
                       .last_access = aLastAccess,
                       .expires = aExpires,
                       .secure = aSecure,
                       .httponly = aHttponly,
                       .has_expires = aHasExpires,
                       .same_site = aSameSite,
                       .priority = aPriority};
  const cef_cookie_t record = CookieToCefCookie(cookie);
  const cef_string_t url = TextToCefString(aUrl);
  return S()->set_cookie(S(), &url, &record, CefGetData<cef_set_cookie_callback_t>(aCallback)) != 0;
}

bool TCefCookieManagerRef::SetCookieProc(const QString& aUrl, const QString& aName, const QString& aValue,
                                         const QString& aDomain, const QString& aPath, bool aSecure, bool aHttponly,
                                         bool aHasExpires, TDateTime aCreation, TDateTime aLastAccess,
                                         TDateTime aExpires, TCefCookieSameSite aSameSite, int aPriority,
                                         TCefSetCookieCallbackProc aCallback) {
  return SetCookie(aUrl, aName, aValue, aDomain, aPath, aSecure, aHttponly, aHasExpires, aCreation, aLastAccess,
                   aExpires, aSameSite, aPriority, MakeCounted<TCefFastSetCookieCallback>(std::move(aCallback)));
}

bool TCefCookieManagerRef::DeleteCookies(const QString& aUrl, const QString& aCookieName,
                                         const TRefPtr<ICefDeleteCookiesCallback>& aCallback) {
  const cef_string_t url = TextToCefString(aUrl);
  const cef_string_t name = TextToCefString(aCookieName);
  return S()->delete_cookies(S(), &url, &name, CefGetData<cef_delete_cookies_callback_t>(aCallback)) != 0;
}

bool TCefCookieManagerRef::DeleteCookiesProc(const QString& aUrl, const QString& aCookieName,
                                             TCefDeleteCookiesCallbackProc aCallback) {
  return DeleteCookies(aUrl, aCookieName, MakeCounted<TCefFastDeleteCookiesCallback>(std::move(aCallback)));
}

bool TCefCookieManagerRef::FlushStore(const TRefPtr<ICefCompletionCallback>& aCallback) {
  return S()->flush_store(S(), CefGetData<cef_completion_callback_t>(aCallback)) != 0;
}

bool TCefCookieManagerRef::FlushStoreProc(TCefCompletionCallbackProc aProc) {
  return FlushStore(MakeCounted<TCefFastCompletionCallback>(std::move(aProc)));
}

TRefPtr<ICefCookieManager> TCefCookieManagerRef::Global(const TRefPtr<ICefCompletionCallback>& aCallback) {
  return UnWrap(GCefExports.cef_cookie_manager_get_global_manager(CefGetData<cef_completion_callback_t>(aCallback)));
}

TRefPtr<ICefCookieManager> TCefCookieManagerRef::GlobalProc(TCefCompletionCallbackProc aProc) {
  return Global(MakeCounted<TCefFastCompletionCallback>(std::move(aProc)));
}

TRefPtr<ICefCookieManager> TCefCookieManagerRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefCookieManagerRef, ICefCookieManager>(aData);
}
