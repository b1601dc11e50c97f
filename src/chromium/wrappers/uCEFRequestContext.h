#pragma once
// The runtime's request contexts: the global one, independent ones with a cache
// folder of their own, and ones that share another's storage.
#include <QString>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "platform/runtimes/chromium/capi/cef_request_context.h"

using TCefRequestContextSettings = cef_request_context_settings_t;

class TCefRequestContextRef : public TCefBaseRefCountedRef, public virtual ICefRequestContext {
 public:
  explicit TCefRequestContextRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsSame(const TRefPtr<ICefRequestContext>& aOther) override;
  bool IsSharingWith(const TRefPtr<ICefRequestContext>& aOther) override;
  bool IsGlobal() override;
  TRefPtr<ICefRequestContextHandler> GetHandler() override;
  QString GetCachePath() override;
  TRefPtr<ICefCookieManager> GetCookieManager(const TRefPtr<ICefCompletionCallback>& aCallback) override;
  TRefPtr<ICefCookieManager> GetCookieManagerProc(std::function<void()> aCallback) override;
  bool RegisterSchemeHandlerFactory(const QString& aSchemeName, const QString& aDomainName,
                                    const TRefPtr<ICefSchemeHandlerFactory>& aFactory) override;
  bool ClearSchemeHandlerFactories() override;
  bool HasPreference(const QString& aName) override;
  TRefPtr<ICefValue> GetPreference(const QString& aName) override;
  TRefPtr<ICefDictionaryValue> GetAllPreferences(bool aIncludeDefaults) override;
  bool CanSetPreference(const QString& aName) override;
  bool SetPreference(const QString& aName, const TRefPtr<ICefValue>& aValue, QString& aError) override;
  void ClearCertificateExceptions(const TRefPtr<ICefCompletionCallback>& aCallback) override;
  void ClearHttpAuthCredentials(const TRefPtr<ICefCompletionCallback>& aCallback) override;
  void CloseAllConnections(const TRefPtr<ICefCompletionCallback>& aCallback) override;
  void ResolveHost(const QString& aOrigin, const TRefPtr<ICefResolveCallback>& aCallback) override;
  void LoadExtension(const QString& aRootDirectory, const TRefPtr<ICefDictionaryValue>& aManifest,
                     const TRefPtr<ICefExtensionHandler>& aHandler) override;
  bool DidLoadExtension(const QString& aExtensionId) override;
  bool HasExtension(const QString& aExtensionId) override;
  bool GetExtensions(QStringList* aExtensionIds) override;
  TRefPtr<ICefExtension> GetExtension(const QString& aExtensionId) override;
  TRefPtr<ICefMediaRouter> GetMediaRouter(const TRefPtr<ICefCompletionCallback>& aCallback) override;

  [[nodiscard]] static TRefPtr<ICefRequestContext> UnWrap(void* aData);
  // Each creator answers null when the runtime gives no context (or is not loaded).
  [[nodiscard]] static TRefPtr<ICefRequestContext> Global();
  // aSettings is the caller's and is read during the call only.
  [[nodiscard]] static TRefPtr<ICefRequestContext> New(const TCefRequestContextSettings* aSettings,
                                                       const TRefPtr<ICefRequestContextHandler>& aHandler);
  [[nodiscard]] static TRefPtr<ICefRequestContext> New(const QString& aCache, const QString& aAcceptLanguageList,
                                                       const QString& aCookieableSchemesList,
                                                       bool aCookieableSchemesExcludeDefaults,
                                                       bool aPersistSessionCookies, bool aPersistUserPreferences,
                                                       const TRefPtr<ICefRequestContextHandler>& aHandler);
  // aOther null passes null: the runtime decides.
  [[nodiscard]] static TRefPtr<ICefRequestContext> Shared(const TRefPtr<ICefRequestContext>& aOther,
                                                          const TRefPtr<ICefRequestContextHandler>& aHandler);

 private:
  [[nodiscard]] cef_request_context_t* S() const { return Data<cef_request_context_t>(); }
};
