#pragma once
// The runtime's request contexts as engine profiles, one per storage: the global
// context's on its cache folder (else the root cache, else the user data folder), a
// new context's on its cache folder, a context with none off the record; a context
// sharing another's storage shares its profile, so its cookies, preferences and
// values. Every browser's page lives on its context's profile (a popup on its
// opener's), and every profile sends the runtime's user agent. What the runtime asks
// of a context is served here: the preferences the engine applies, the cookies
// through a mirror of the profile's store, the DevTools methods without a debugging
// port (uQtDevToolsMethods.cpp) and the certificate exceptions.
#include <QHash>
#include <QJsonObject>
#include <QWebEngineProfile>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/runtimes/engine/uBrowserData.h"
#include "platform/runtimes/engine/uContextBackend.h"
#include "platform/runtimes/qtwebengine/uQtCertificateExceptions.h"
#include "platform/runtimes/qtwebengine/uQtRequestContextValues.h"

namespace qtengine {

class TQtBrowserWindow;
class TQtCookieMirror;
class TSignalRelay;

class TQtRequestContexts final : public engine::IContextBackend,
                                 public std::enable_shared_from_this<TQtRequestContexts> {
 public:
  // The browsers and the relay outlive the contexts; aNoSandboxAsked is the runtime's
  // setting, handed to the engine's start when a profile is the first thing made;
  // aUserAgent the agent every profile sends and shows its pages' scripts (empty, or
  // a text that is no header value: the engine's own).
  TQtRequestContexts(engine::TBrowserTable& aBrowsers, TSignalRelay& aRelay, bool aNoSandboxAsked,
                     const QString& aUserAgent = {});
  ~TQtRequestContexts() override;
  TQtRequestContexts(const TQtRequestContexts&) = delete;
  TQtRequestContexts& operator=(const TQtRequestContexts&) = delete;

  void ContextMade(const engine::TContextStart& aStart) override;
  [[nodiscard]] bool CanApplyPreference(const QString& aName) const override;
  [[nodiscard]] bool ApplyPreference(int aContext, const QString& aName, const QJsonValue& aValue,
                                     QString& aError) override;
  [[nodiscard]] QList<engine::TCookieData> Cookies(int aContext) const override;
  [[nodiscard]] QList<engine::TCookieData> CookiesSentTo(int aContext, const QUrl& aUrl,
                                                         bool aIncludeHttpOnly) const override;
  [[nodiscard]] bool SetCookie(int aContext, const QUrl& aUrl, const engine::TCookieData& aCookie) override;
  int DeleteCookies(int aContext, const QUrl& aUrl, const QString& aName) override;
  void RemoveCookie(int aContext, const engine::TCookieData& aCookie) override;
  void CallDevToolsMethod(int aBrowser, const QString& aMethod, const QJsonObject& aParams,
                          std::function<void(bool aSuccess, const QJsonObject& aResult)> aDone) override;
  void ClearCertificateExceptions(std::function<void()> aDone) override;

  // Any thread. The storage a context works in (0: the global context's while the
  // runtime has not named it).
  [[nodiscard]] int StorageOf(int aContext) const;
  [[nodiscard]] TRequestValues RequestValues(int aContext) const;
  void SetRequestValues(int aContext, const TRequestValues& aValues);
  [[nodiscard]] TQtCertificateExceptions& CertificateExceptions() { return FExceptions; }

  // Main thread: the context's profile (0: the global one), made on first use.
  [[nodiscard]] QWebEngineProfile* ProfileOf(int aContext);
  // The browsers' windows, for the methods that capture a page: the lookup runs on the
  // main thread and answers null for a browser without a live window. Set once, before
  // any method is called.
  using TWindowLookup = std::function<TQtBrowserWindow*(int aBrowser)>;
  void SetWindowLookup(TWindowLookup aLookup) { FWindowOf = std::move(aLookup); }
  // Main thread, after every page has gone: the profiles go.
  void DropProfiles();

 private:
  // What the cookie filter refuses; read on the engine's network thread.
  struct TCookieRules {
    std::atomic<bool> BlockAll{false};
    std::atomic<bool> BlockThirdParty{false};
  };

  [[nodiscard]] std::shared_ptr<TQtCookieMirror> MirrorOf(int aContext) const;
  [[nodiscard]] std::shared_ptr<TCookieRules> RulesOf(int aContext) const;
  // Runs aWork with the context's profile on the main thread.
  void WithProfile(int aContext, std::function<void(QWebEngineProfile&)> aWork);
  // Hands aWork to the runtime's UI thread.
  void OnUi(std::function<void()> aWork) const;
  // "Storage.clearDataForOrigin": the origin's cookies from the context's mirror, its
  // other stores in the browser's page (uQtDevToolsMethods.cpp).
  void ClearOrigin(int aBrowser, int aContext, const QJsonObject& aParams,
                   std::function<void(bool, const QJsonObject&)> aDone);
  // "Page.captureScreenshot" and "Page.captureSnapshot" on the browser's page
  // (uQtDevToolsMethods.cpp).
  void CapturePage(int aBrowser, const QString& aMethod, const QJsonObject& aParams,
                   std::function<void(bool, const QJsonObject&)> aDone);
  // "Network.getCertificate": the origin's chain as "tableNames" (base64 DER, leaf
  // first), asked for over the program's own connection (uQtDevToolsMethods.cpp).
  void AskCertificate(const QJsonObject& aParams, std::function<void(bool, const QJsonObject&)> aDone);
  // Up to this long the server may take over its handshake.
  static constexpr int CPeerCertificateWaitMs = 10000;

  engine::TBrowserTable& FBrowsers;
  TSignalRelay& FRelay;
  const bool FNoSandboxAsked;
  const QString FUserAgent;
  TWindowLookup FWindowOf;  // main thread only
  TRequestValuesTable FValues;
  TQtCertificateExceptions FExceptions;
  std::atomic<bool> FAcceptanceGapLogged{false};
  mutable std::mutex FLock;  // guards FStarts, FGlobalStorage, FMirrors and FRules
  QHash<int, engine::TContextStart> FStarts;  // by context
  int FGlobalStorage = 0;
  QHash<int, std::shared_ptr<TQtCookieMirror>> FMirrors;  // by storage, once its profile exists
  QHash<int, std::shared_ptr<TCookieRules>> FRules;       // by storage, once its profile exists
  std::map<int, std::unique_ptr<QWebEngineProfile>> FProfiles;  // by storage; main thread only
};

}  // namespace qtengine
