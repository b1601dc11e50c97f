#pragma once
// URL requests outside any page, over Qt Network on a thread of their own (one
// network manager per cookie store there). A request sends stored logins and its
// context's cookies, saves the cookies it is answered with and asks the owner for a
// login only when its credentials flag allows; without it the server's 401 is the
// answer. Reports go to the request's sink from that thread, which the runtime moves
// to the thread the request was made on.
// The context's cookies are those of its engine profile: a copy on the thread is kept
// from the profile's cookie store, and cookies a request saves go into the store.
#include <QList>
#include <QPointer>
#include <QWebEngineCookieStore>
#include <QString>
#include <memory>
#include <mutex>

#include "platform/runtimes/engine/uBrowserBackend.h"

class QThread;

class QNetworkCookie;

namespace qtengine {

class TUrlRequestWorker;

class TQtUrlRequests {
 public:
  // Up to this long a request waits for the owner's login.
  static constexpr int CLoginWaitMs = 60 * 60 * 1000;

  TQtUrlRequests();
  // Running requests end cancelled; the thread is joined.
  ~TQtUrlRequests();
  TQtUrlRequests(const TQtUrlRequests&) = delete;
  TQtUrlRequests& operator=(const TQtUrlRequests&) = delete;

  // Any thread: the request, to begin; null once the requests' thread cannot start.
  [[nodiscard]] std::shared_ptr<engine::IUrlRequestRun> Prepare(const engine::TUrlRequestStart& aRequest,
                                                                std::shared_ptr<engine::IUrlRequestSink> aSink);
  // Main thread: a prepared request begins with aStore's cookies (null: none).
  // aKnown are the cookies the store already holds: the store tells of each cookie
  // once, so a store another reader loaded before tells of none of them again. A
  // request that names no agent of its own sends aUserAgent, its context's.
  void Begin(const std::shared_ptr<engine::IUrlRequestRun>& aRun, QWebEngineCookieStore* aStore,
             const QList<QNetworkCookie>& aKnown, const QString& aUserAgent);

 private:
  [[nodiscard]] bool Started();
  // The thread's copy of the store's cookies follows it from now on.
  void Follow(QWebEngineCookieStore& aStore, const QList<QNetworkCookie>& aKnown);

  std::mutex FLock;  // guards FThread and FWorker while they are made
  std::unique_ptr<QThread> FThread;
  std::unique_ptr<TUrlRequestWorker> FWorker;  // lives on FThread; deleted once it ended
  QList<QPointer<QWebEngineCookieStore>> FFollowed;  // main thread only: the stores followed so far
};

}  // namespace qtengine
