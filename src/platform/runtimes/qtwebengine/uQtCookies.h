#pragma once
// The cookies of one profile as the runtime's cookie manager sees them: a mirror of
// the engine's cookie store, filled from everything it holds at start and kept from
// its added and removed signals, so that visits read it on any thread; set, delete
// and remove change the mirror at once and the engine's store on the main thread
// (what comes before the profile exists waits for it).
// The matching rules are the runtime's (engine::TCookieStore). The engine tells no
// creation or last-access time of its cookies: the mirror has none to give (invalid),
// never the time it heard of a cookie.
#include <QList>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/runtimes/engine/uCookieStore.h"

class QNetworkCookie;
class QWebEngineCookieStore;

namespace qtengine {

[[nodiscard]] engine::TCookieData CookieDataOf(const QNetworkCookie& aCookie);
[[nodiscard]] QNetworkCookie NetworkCookieOf(const engine::TCookieData& aCookie);

class TQtCookieMirror : public std::enable_shared_from_this<TQtCookieMirror> {
 public:
  // Main thread: follows aStore from now on, asks it for what it holds and hands it
  // what was written before.
  void Follow(QWebEngineCookieStore& aStore);

  [[nodiscard]] QList<engine::TCookieData> All() const;
  [[nodiscard]] QList<engine::TCookieData> SentTo(const QUrl& aUrl, bool aIncludeHttpOnly) const;
  // False for a cookie the address may not set (the runtime's rules).
  [[nodiscard]] bool Set(const QUrl& aUrl, const engine::TCookieData& aCookie);
  int Delete(const QUrl& aUrl, const QString& aName);
  // False when the cookie is no longer stored.
  bool Remove(const engine::TCookieData& aCookie);

 private:
  void Added(const engine::TCookieData& aCookie);
  // Runs aWork on the engine's store on the main thread, once the store is followed.
  void InEngine(std::function<void(QWebEngineCookieStore&)> aWork);
  void DeleteInEngine(const QList<engine::TCookieData>& aCookies);

  mutable std::mutex FLock;  // guards FCookies, FStore, FFollowed and FEarly
  engine::TCookieStore FCookies{engine::TCookieTimes::AsTold};
  QPointer<QWebEngineCookieStore> FStore;
  bool FFollowed = false;
  QList<std::function<void(QWebEngineCookieStore&)>> FEarly;
};

}  // namespace qtengine
