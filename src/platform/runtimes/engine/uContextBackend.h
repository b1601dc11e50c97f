#pragma once
// What a backend whose engine keeps the request contexts' storage itself serves: the
// contexts it is told of, the preferences it applies, the cookies of its stores, the
// DevTools methods it answers without a debugging port and the certificate
// exceptions it keeps. The runtime keeps its own bookkeeping (which context shares
// which storage, the preference values read back) and asks the engine for the rest.
// Safe from any thread; what takes time answers on the runtime's UI thread.
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>

#include "platform/runtimes/engine/uCookieStore.h"

namespace engine {

// A context as the runtime made it: the storage it works in and the folders it keeps
// that storage in (all empty: in memory).
struct TContextStart {
  int Context = 0;
  int Storage = 0;
  bool Global = false;
  QString CachePath;
  QString RootCachePath;  // the global context's only
  QString UserDataPath;   // the global context's only
};

class IContextBackend {
 public:
  virtual ~IContextBackend() = default;

  virtual void ContextMade(const TContextStart& aStart) = 0;

  // Whether the engine applies aName while it runs; applying a value (null: the
  // default back), false with the reason when it cannot.
  [[nodiscard]] virtual bool CanApplyPreference(const QString& aName) const = 0;
  [[nodiscard]] virtual bool ApplyPreference(int aContext, const QString& aName, const QJsonValue& aValue,
                                             QString& aError) = 0;

  // The cookies of the context's storage as the engine holds them: every one, or those
  // sent to an address.
  [[nodiscard]] virtual QList<TCookieData> Cookies(int aContext) const = 0;
  [[nodiscard]] virtual QList<TCookieData> CookiesSentTo(int aContext, const QUrl& aUrl,
                                                         bool aIncludeHttpOnly) const = 0;
  // False for a cookie the address may not set.
  [[nodiscard]] virtual bool SetCookie(int aContext, const QUrl& aUrl, const TCookieData& aCookie) = 0;
  // The cookies of the address's host (every host for an empty address) with that
  // name (any for an empty name); how many went.
  virtual int DeleteCookies(int aContext, const QUrl& aUrl, const QString& aName) = 0;
  virtual void RemoveCookie(int aContext, const TCookieData& aCookie) = 0;

  // A DevTools method on the browser's page: aDone gets, on the runtime's UI thread,
  // whether it succeeded and its result (or the error).
  virtual void CallDevToolsMethod(int aBrowser, const QString& aMethod, const QJsonObject& aParams,
                                  std::function<void(bool aSuccess, const QJsonObject& aResult)> aDone) = 0;
  // Forgets every certificate the owner let through; aDone runs on the runtime's UI
  // thread when done.
  virtual void ClearCertificateExceptions(std::function<void()> aDone) = 0;
};

}  // namespace engine
