#pragma once
// The runtime's cookie manager of one request context (or the global one). Every
// operation is asynchronous: it answers whether the runtime started the work, and
// the end arrives through the visitor or callback given, each also offered as a
// procedure.
#include <QString>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFCompletionCallback.h"
#include "chromium/wrappers/uCEFCookieVisitor.h"
#include "chromium/wrappers/uCEFDeleteCookiesCallback.h"
#include "chromium/wrappers/uCEFSetCookieCallback.h"
#include "foundation/uRecordTypes.h"

class ICefCookieManager : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool VisitAllCookies(const TRefPtr<ICefCookieVisitor>& aVisitor) = 0;
  [[nodiscard]] virtual bool VisitAllCookiesProc(TCefCookieVisitorProc aVisitor) = 0;
  [[nodiscard]] virtual bool VisitUrlCookies(const QString& aUrl, bool aIncludeHttpOnly,
                                             const TRefPtr<ICefCookieVisitor>& aVisitor) = 0;
  [[nodiscard]] virtual bool VisitUrlCookiesProc(const QString& aUrl, bool aIncludeHttpOnly,
                                                 TCefCookieVisitorProc aVisitor) = 0;
  // Without an expiry the runtime gets a zeroed one, whatever aExpires holds.
  [[nodiscard]] virtual bool SetCookie(const QString& aUrl, const QString& aName, const QString& aValue,
                                       const QString& aDomain, const QString& aPath, bool aSecure, bool aHttponly,
                                       bool aHasExpires, TDateTime aCreation, TDateTime aLastAccess,
                                       TDateTime aExpires, TCefCookieSameSite aSameSite, int aPriority,
                                       const TRefPtr<ICefSetCookieCallback>& aCallback) = 0;
  [[nodiscard]] virtual bool SetCookieProc(const QString& aUrl, const QString& aName, const QString& aValue,
                                           const QString& aDomain, const QString& aPath, bool aSecure,
                                           bool aHttponly, bool aHasExpires, TDateTime aCreation,
                                           TDateTime aLastAccess, TDateTime aExpires, TCefCookieSameSite aSameSite,
                                           int aPriority, TCefSetCookieCallbackProc aCallback) = 0;
  // Empty texts pass as they are: an empty address and name delete every cookie.
  [[nodiscard]] virtual bool DeleteCookies(const QString& aUrl, const QString& aCookieName,
                                           const TRefPtr<ICefDeleteCookiesCallback>& aCallback) = 0;
  [[nodiscard]] virtual bool DeleteCookiesProc(const QString& aUrl, const QString& aCookieName,
                                               TCefDeleteCookiesCallbackProc aCallback) = 0;
  [[nodiscard]] virtual bool FlushStore(const TRefPtr<ICefCompletionCallback>& aCallback) = 0;
  [[nodiscard]] virtual bool FlushStoreProc(TCefCompletionCallbackProc aProc) = 0;

 protected:
  ~ICefCookieManager() = default;
};

class TCefCookieManagerRef : public TCefBaseRefCountedRef, public virtual ICefCookieManager {
 public:
  explicit TCefCookieManagerRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool VisitAllCookies(const TRefPtr<ICefCookieVisitor>& aVisitor) override;
  bool VisitAllCookiesProc(TCefCookieVisitorProc aVisitor) override;
  bool VisitUrlCookies(const QString& aUrl, bool aIncludeHttpOnly,
                       const TRefPtr<ICefCookieVisitor>& aVisitor) override;
  bool VisitUrlCookiesProc(const QString& aUrl, bool aIncludeHttpOnly, TCefCookieVisitorProc aVisitor) override;
  bool SetCookie(const QString& aUrl, const QString& aName, const QString& aValue, const QString& aDomain,
                 const QString& aPath, bool aSecure, bool aHttponly, bool aHasExpires, TDateTime aCreation,
                 TDateTime aLastAccess, TDateTime aExpires, TCefCookieSameSite aSameSite, int aPriority,
                 const TRefPtr<ICefSetCookieCallback>& aCallback) override;
  bool SetCookieProc(const QString& aUrl, const QString& aName, const QString& aValue, const QString& aDomain,
                     const QString& aPath, bool aSecure, bool aHttponly, bool aHasExpires, TDateTime aCreation,
                     TDateTime aLastAccess, TDateTime aExpires, TCefCookieSameSite aSameSite, int aPriority,
                     TCefSetCookieCallbackProc aCallback) override;
  bool DeleteCookies(const QString& aUrl, const QString& aCookieName,
                     const TRefPtr<ICefDeleteCookiesCallback>& aCallback) override;
  bool DeleteCookiesProc(const QString& aUrl, const QString& aCookieName,
                         TCefDeleteCookiesCallbackProc aCallback) override;
  bool FlushStore(const TRefPtr<ICefCompletionCallback>& aCallback) override;
  bool FlushStoreProc(TCefCompletionCallbackProc aProc) override;

  // The global manager; aCallback (may be null) hears when it is ready.
  [[nodiscard]] static TRefPtr<ICefCookieManager> Global(const TRefPtr<ICefCompletionCallback>& aCallback);
  [[nodiscard]] static TRefPtr<ICefCookieManager> GlobalProc(TCefCompletionCallbackProc aProc);
  [[nodiscard]] static TRefPtr<ICefCookieManager> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_cookie_manager_t* S() const { return Data<cef_cookie_manager_t>(); }
};
