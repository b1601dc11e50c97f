// The cookie operations on the current browser's cookie manager and the maintenance
// of its request context. An immediate form hands the runtime no callback and so
// raises no event; the others raise theirs, on a runtime thread, once it is done.
#include "chromium/component/uCEFChromiumCore.h"
#include "chromium/wrappers/uCEFCompletionCallback.h"
#include "chromium/wrappers/uCEFCookieManager.h"
#include "chromium/wrappers/uCEFCookieVisitor.h"
#include "chromium/wrappers/uCEFDeleteCookiesCallback.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "chromium/wrappers/uCEFSetCookieCallback.h"

namespace {

// The callback of a job on aCell, or none for an immediate job.
template <class TCallback, class... TArgs>
TRefPtr<TCallback> CallbackUnless(bool aImmediately, TCefEventsCellRef aCell, TArgs... aArgs) {
  return aImmediately ? TRefPtr<TCallback>() : MakeCounted<TCallback>(std::move(aCell), aArgs...);
}

}  // namespace

TRefPtr<ICefCookieManager> TChromiumCore::CookieManager() {
  const TRefPtr<ICefRequestContext> context = RequestContext();
  return context ? context->GetCookieManager(nullptr) : TRefPtr<ICefCookieManager>();
}

bool TChromiumCore::DeleteCookies(const QString& url, const QString& cookieName, bool aDeleteImmediately) {
  const TRefPtr<ICefCookieManager> manager = CookieManager();
  return manager && manager->DeleteCookies(
                        url, cookieName,
                        CallbackUnless<TCefCustomDeleteCookiesCallback>(aDeleteImmediately, EventsCell()));
}

bool TChromiumCore::VisitAllCookies(int aID) {
  const TRefPtr<ICefCookieManager> manager = CookieManager();
  return manager && manager->VisitAllCookies(MakeCounted<TCefCustomCookieVisitor>(EventsCell(), aID));
}

bool TChromiumCore::VisitURLCookies(const QString& url, bool includeHttpOnly, int aID) {
  const TRefPtr<ICefCookieManager> manager = CookieManager();
  return manager &&
         manager->VisitUrlCookies(url, includeHttpOnly, MakeCounted<TCefCustomCookieVisitor>(EventsCell(), aID));
}

bool TChromiumCore::SetCookie(const QString& url, const QString& name, const QString& value, const QString& domain,
                              const QString& path, bool secure, bool httponly, bool hasExpires, TDateTime creation,
                              TDateTime lastAccess, TDateTime expires, TCefCookieSameSite same_site, int priority,
                              bool aSetImmediately, int aID) {
  const TRefPtr<ICefCookieManager> manager = CookieManager();
  return manager && manager->SetCookie(url, name, value, domain, path, secure, httponly, hasExpires, creation,
                                       lastAccess, expires, same_site, priority,
                                       CallbackUnless<TCefCustomSetCookieCallback>(aSetImmediately, EventsCell(), aID));
}

bool TChromiumCore::FlushCookieStore(bool aFlushImmediately) {
  const TRefPtr<ICefCookieManager> manager = CookieManager();
  return manager &&
         manager->FlushStore(CallbackUnless<TCefFlushStoreCompletionCallback>(aFlushImmediately, EventsCell()));
}

namespace {

template <class TCallback>
bool OnContext(const TRefPtr<ICefRequestContext>& aContext,
               void (ICefRequestContext::*aCall)(const TRefPtr<ICefCompletionCallback>&), bool aImmediately,
               TCefEventsCellRef aCell) {
  if (!aContext) return false;
  ((*aContext).*aCall)(CallbackUnless<TCallback>(aImmediately, std::move(aCell)));
  return true;
}

}  // namespace

bool TChromiumCore::ClearCertificateExceptions(bool aClearImmediately) {
  return OnContext<TCefClearCertificateExceptionsCompletionCallback>(
      RequestContext(), &ICefRequestContext::ClearCertificateExceptions, aClearImmediately, EventsCell());
}

bool TChromiumCore::ClearHttpAuthCredentials(bool aClearImmediately) {
  return OnContext<TCefClearHttpAuthCredentialsCompletionCallback>(
      RequestContext(), &ICefRequestContext::ClearHttpAuthCredentials, aClearImmediately, EventsCell());
}

bool TChromiumCore::CloseAllConnections(bool aCloseImmediately) {
  return OnContext<TCefCloseAllConnectionsCompletionCallback>(
      RequestContext(), &ICefRequestContext::CloseAllConnections, aCloseImmediately, EventsCell());
}
