#include "platform/runtimes/qtwebengine/uQtUrlRequests.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <atomic>

#include "platform/runtimes/engine/uQueuedCalls.h"
#include "platform/runtimes/qtwebengine/uQtCookies.h"
#include "platform/runtimes/qtwebengine/uQtNestedWait.h"
#include "platform/runtimes/qtwebengine/uQtRequestContext.h"
#include "platform/runtimes/qtwebengine/uQtWebEngineBackend.h"

namespace qtengine {
namespace {

// The runtime's error codes.
constexpr int CAborted = -3;
constexpr int CFailed = -2;
constexpr int CTimedOut = -7;
constexpr int CConnectionClosed = -100;
constexpr int CConnectionReset = -101;
constexpr int CConnectionRefused = -102;
constexpr int CNameNotResolved = -105;
constexpr int CSslProtocolError = -107;
constexpr int CProxyConnectionFailed = -130;
constexpr int CCertificateInvalid = -207;
constexpr int CInvalidUrl = -300;
constexpr int CUnknownScheme = -302;
constexpr int CTooManyRedirects = -310;

// A request that got no HTTP answer at all.
int ErrorOf(QNetworkReply::NetworkError aError) {
  switch (aError) {
    case QNetworkReply::NoError: return 0;
    case QNetworkReply::OperationCanceledError: return CAborted;
    case QNetworkReply::TimeoutError: return CTimedOut;
    case QNetworkReply::RemoteHostClosedError: return CConnectionClosed;
    case QNetworkReply::ConnectionRefusedError: return CConnectionRefused;
    case QNetworkReply::HostNotFoundError: return CNameNotResolved;
    case QNetworkReply::SslHandshakeFailedError: return CCertificateInvalid;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError: return CProxyConnectionFailed;
    case QNetworkReply::TooManyRedirectsError: return CTooManyRedirects;
    case QNetworkReply::InsecureRedirectError: return CSslProtocolError;
    case QNetworkReply::ProtocolUnknownError: return CUnknownScheme;
    case QNetworkReply::ProtocolInvalidOperationError: return CInvalidUrl;
    case QNetworkReply::UnknownNetworkError: return CConnectionReset;
    default: return CFailed;
  }
}

// A cookie store's cookies on the requests' thread; what a request saves goes on to
// the store on the main thread.
class TContextCookies final : public QNetworkCookieJar {
 public:
  TContextCookies(QPointer<QWebEngineCookieStore> aStore, QObject* aParent)
      : QNetworkCookieJar(aParent), Store(std::move(aStore)) {}
  // Used on the main thread only.
  const QPointer<QWebEngineCookieStore> Store;

  bool setCookiesFromUrl(const QList<QNetworkCookie>& aCookies, const QUrl& aUrl) override {
    const bool set = QNetworkCookieJar::setCookiesFromUrl(aCookies, aUrl);
    if (set && QCoreApplication::instance() != nullptr) {
      engine::QueueCall(*QCoreApplication::instance(), [store = Store, aCookies, aUrl] {
        if (store.isNull()) return;
        for (const QNetworkCookie& cookie : aCookies) store->setCookie(cookie, aUrl);
      });
    }
    return set;
  }
};

}  // namespace

class TRun;

class TUrlRequestWorker final : public QObject {
 public:
  ~TUrlRequestWorker() override;

  void Begin(const std::shared_ptr<TRun>& aRun);
  void Abort(const std::shared_ptr<TRun>& aRun);
  // The cookies of aStore (null: a request without a store keeps no cookies).
  TContextCookies& CookiesOf(QWebEngineCookieStore* aStore);
  // The backend goes: logins waited for end unanswered, and no new one is asked.
  void Stop();

 private:
  // The manager of a cookie store: contexts sharing a store share their cookies.
  QNetworkAccessManager& ManagerOf(QWebEngineCookieStore* aStore);
  void Login(QNetworkReply* aReply, QAuthenticator* aAuthenticator);
  void Respond(TRun& aRun);
  // The reply's bytes so far, with the figures after them.
  void HandOn(TRun& aRun);
  void Finished(QNetworkReply* aReply);

  // By store; the store itself is used on the main thread only.
  QHash<QWebEngineCookieStore*, QNetworkAccessManager*> FManagers;  // children of the worker
  QHash<QNetworkReply*, std::shared_ptr<TRun>> FRuns;
  QList<std::shared_ptr<TNestedAnswer>> FLogins;  // the logins waited for
  bool FStopping = false;
};

// One request as both threads see it.
class TRun final : public engine::IUrlRequestRun, public std::enable_shared_from_this<TRun> {
 public:
  TRun(engine::TUrlRequestStart aRequest, std::shared_ptr<engine::IUrlRequestSink> aSink, TUrlRequestWorker& aWorker)
      : Request(std::move(aRequest)), FSink(std::move(aSink)), FWorker(&aWorker) {}

  void Cancel() override {
    if (Cancelled.exchange(true)) return;
    const QPointer<TUrlRequestWorker> worker = FWorker;
    if (worker.isNull()) return;
    engine::QueueCall(*worker, [worker, self = shared_from_this()] {
      if (worker) worker->Abort(self);
    });
  }

  // The requests' thread only, from here on. The sink is held until the request
  // finished (it holds the runtime's request).
  [[nodiscard]] engine::IUrlRequestSink* Sink() const { return FSink.get(); }
  void Finish(int aError) {
    if (const std::shared_ptr<engine::IUrlRequestSink> sink = std::exchange(FSink, nullptr)) sink->Finished(aError);
  }

  const engine::TUrlRequestStart Request;
  // The context's cookie store and agent, set on the main thread before the request
  // begins.
  QPointer<QWebEngineCookieStore> Store;
  QByteArray UserAgent;
  QPointer<QNetworkReply> Reply;
  bool Responded = false;
  qint64 Received = 0;
  std::atomic<bool> Cancelled{false};

 private:
  std::shared_ptr<engine::IUrlRequestSink> FSink;
  const QPointer<TUrlRequestWorker> FWorker;  // for the cancel's hop to the requests' thread
};

TUrlRequestWorker::~TUrlRequestWorker() {
  for (const std::shared_ptr<TRun>& run : std::as_const(FRuns)) {
    if (run->Reply) run->Reply->disconnect(this);
    run->Finish(CAborted);
  }
}

QNetworkAccessManager& TUrlRequestWorker::ManagerOf(QWebEngineCookieStore* aStore) {
  QNetworkAccessManager*& manager = FManagers[aStore];
  // A store gone and another made at its address: the new one gets a manager of its
  // own, so that no cookie of the one gone reaches it (the old manager stays with the
  // worker for the replies it may still run).
  if (manager != nullptr && aStore != nullptr && static_cast<TContextCookies*>(manager->cookieJar())->Store.isNull())
    manager = nullptr;
  if (manager == nullptr) {
    manager = new QNetworkAccessManager(this);                    // owned by the worker
    manager->setCookieJar(new TContextCookies(aStore, manager));  // owned by the manager
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    connect(manager, &QNetworkAccessManager::authenticationRequired, this, &TUrlRequestWorker::Login);
  }
  return *manager;
}

TContextCookies& TUrlRequestWorker::CookiesOf(QWebEngineCookieStore* aStore) {
  return *static_cast<TContextCookies*>(ManagerOf(aStore).cookieJar());
}

void TUrlRequestWorker::Begin(const std::shared_ptr<TRun>& aRun) {
  if (aRun->Cancelled.load()) {
    aRun->Finish(CAborted);
    return;
  }
  const engine::TUrlRequestStart& start = aRun->Request;
  const QUrl url(start.Url);
  if (!url.isValid() || url.scheme().isEmpty()) {
    aRun->Finish(CInvalidUrl);
    return;
  }
  QNetworkRequest request(url);
  for (const auto& [name, value] : start.Headers) request.setRawHeader(name, value);
  if (!request.hasRawHeader("User-Agent") && !aRun->UserAgent.isEmpty())
    request.setRawHeader("User-Agent", aRun->UserAgent);
  if (!start.Referrer.isEmpty()) request.setRawHeader("Referer", start.Referrer.toUtf8());
  if (!start.Credentials) {
    // No cookie of the context goes out or comes in, and no login is used or kept.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
  }
  const QByteArray method = start.Method.isEmpty() ? QByteArray("GET") : start.Method.toUpper();
  QNetworkReply* reply =
      ManagerOf(aRun->Store.data()).sendCustomRequest(request, method, start.Body);
  aRun->Reply = reply;
  FRuns.insert(reply, aRun);
  if (start.ReportUpload)
    connect(reply, &QNetworkReply::uploadProgress, this, [aRun](qint64 aSent, qint64 aTotal) {
      if (aTotal > 0 && aRun->Sink() != nullptr) aRun->Sink()->UploadProgress(aSent, aTotal);
    });
  connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
    const std::shared_ptr<TRun> run = FRuns.value(reply);
    if (!run || run->Sink() == nullptr) return;
    Respond(*run);
    HandOn(*run);
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply] { Finished(reply); });
}

void TUrlRequestWorker::Abort(const std::shared_ptr<TRun>& aRun) {
  if (aRun->Reply) aRun->Reply->abort();  // its finished follows
}

void TUrlRequestWorker::Respond(TRun& aRun) {
  QNetworkReply& reply = *aRun.Reply;
  const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (aRun.Responded || !status.isValid()) return;
  aRun.Responded = true;
  engine::TUrlResponse response;
  response.Status = status.toInt();
  response.StatusText = QString::fromUtf8(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
  response.MimeType = reply.header(QNetworkRequest::ContentTypeHeader).toString().section(u';', 0, 0).trimmed();
  response.Url = reply.url().toString();
  for (const auto& [name, value] : reply.rawHeaderPairs())
    response.Headers.append({QString::fromLatin1(name), QString::fromUtf8(value)});
  aRun.Sink()->Responded(response);
}

void TUrlRequestWorker::HandOn(TRun& aRun) {
  QNetworkReply& reply = *aRun.Reply;
  const QByteArray chunk = reply.readAll();
  if (chunk.isEmpty()) return;
  aRun.Received += chunk.size();
  // The runtime's "unknown" without a length.
  const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
  aRun.Sink()->Data(chunk, aRun.Received, length.isValid() ? length.toLongLong() : -1);
}

void TUrlRequestWorker::Finished(QNetworkReply* aReply) {
  const std::shared_ptr<TRun> run = FRuns.take(aReply);
  aReply->deleteLater();
  if (!run || run->Sink() == nullptr) return;
  // An HTTP answer, whatever its status, is a request that succeeded.
  Respond(*run);
  HandOn(*run);
  if (run->Cancelled.load())
    run->Finish(CAborted);
  else
    run->Finish(run->Responded ? 0 : ErrorOf(aReply->error()));
}

void TUrlRequestWorker::Stop() {
  FStopping = true;
  for (const std::shared_ptr<TNestedAnswer>& login : std::as_const(FLogins)) login->Cancel();
}

// Ends the login's wait unanswered once nobody can answer it any more.
struct TLoginAnswer {
  explicit TLoginAnswer(std::shared_ptr<TNestedAnswer> aAnswer) : Answer(std::move(aAnswer)) {}
  ~TLoginAnswer() { Answer->Cancel(); }
  TLoginAnswer(const TLoginAnswer&) = delete;
  TLoginAnswer& operator=(const TLoginAnswer&) = delete;
  const std::shared_ptr<TNestedAnswer> Answer;
};

void TUrlRequestWorker::Login(QNetworkReply* aReply, QAuthenticator* aAuthenticator) {
  const std::shared_ptr<TRun> run = FRuns.value(aReply);
  // Without the credentials flag the server's refusal is the answer.
  if (!run || run->Sink() == nullptr || !run->Request.Credentials || FStopping) return;
  const QUrl url = aReply->url();
  engine::TUrlLogin login;
  login.Host = url.host();
  login.Port = url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
  login.Realm = aAuthenticator->realm();
  const QString scheme = aAuthenticator->option(QStringLiteral("scheme")).toString().toLower();
  login.Scheme = scheme.isEmpty() ? QStringLiteral("basic") : scheme;
  // The owner answers on its thread; this thread serves its other requests meanwhile.
  const auto answer = std::make_shared<TNestedAnswer>();
  const auto guard = std::make_shared<TLoginAnswer>(answer);
  run->Sink()->LoginAsked(login, [guard](std::optional<std::pair<QString, QString>> aLogin) {
    if (aLogin)
      guard->Answer->Answer(QStringList{aLogin->first, aLogin->second});
    else
      guard->Answer->Cancel();
  });
  FLogins.append(answer);
  const TNestedAnswer::TEnd end = answer->Wait(TQtUrlRequests::CLoginWaitMs);
  FLogins.removeOne(answer);
  if (end != TNestedAnswer::TEnd::Answered || run->Cancelled.load() || FStopping) return;
  const QStringList given = answer->Value().toStringList();
  aAuthenticator->setUser(given.value(0));
  aAuthenticator->setPassword(given.value(1));
}

TQtUrlRequests::TQtUrlRequests() = default;

TQtUrlRequests::~TQtUrlRequests() {
  const std::lock_guard lock(FLock);
  if (!FThread) return;
  // No new login is asked; quitting ends the thread's loops, a login's nested wait
  // among them, even at the process's end when no event reaches the thread any more.
  engine::QueueCall(*FWorker, [worker = FWorker.get()] { worker->Stop(); });
  FThread->quit();
  FThread->wait();
  // The thread has ended: the worker and its requests go here.
  FWorker.reset();
}

bool TQtUrlRequests::Started() {
  const std::lock_guard lock(FLock);
  if (FThread) return FThread->isRunning();
  FThread = std::make_unique<QThread>();
  FThread->setObjectName(QStringLiteral("quill url requests"));
  FWorker = std::make_unique<TUrlRequestWorker>();
  FWorker->moveToThread(FThread.get());
  FThread->start();
  return FThread->isRunning();
}

std::shared_ptr<engine::IUrlRequestRun> TQtUrlRequests::Prepare(const engine::TUrlRequestStart& aRequest,
                                                                std::shared_ptr<engine::IUrlRequestSink> aSink) {
  if (!Started()) return nullptr;
  return std::make_shared<TRun>(aRequest, std::move(aSink), *FWorker);
}

void TQtUrlRequests::Begin(const std::shared_ptr<engine::IUrlRequestRun>& aRun, QWebEngineCookieStore* aStore,
                           const QList<QNetworkCookie>& aKnown, const QString& aUserAgent) {
  const auto run = std::static_pointer_cast<TRun>(aRun);
  TUrlRequestWorker* worker = FWorker.get();
  if (aStore != nullptr) Follow(*aStore, aKnown);
  run->Store = aStore;
  run->UserAgent = aUserAgent.toUtf8();
  engine::QueueCall(*worker, [worker, run] { worker->Begin(run); });
}

void TQtUrlRequests::Follow(QWebEngineCookieStore& aStore, const QList<QNetworkCookie>& aKnown) {
  const QPointer<QWebEngineCookieStore> store = &aStore;
  FFollowed.removeAll(nullptr);
  if (FFollowed.contains(store)) return;
  FFollowed.append(store);
  // The copy follows the store; the signals are queued to the worker's thread and
  // reach nothing once it is gone.
  TUrlRequestWorker* worker = FWorker.get();
  QWebEngineCookieStore* key = &aStore;
  // Queued before any request of the store, so the first one already sends them.
  engine::QueueCall(*worker, [worker, key, aKnown] {
    for (const QNetworkCookie& cookie : aKnown) (void)worker->CookiesOf(key).insertCookie(cookie);
  });
  QObject::connect(&aStore, &QWebEngineCookieStore::cookieAdded, worker, [worker, key](const QNetworkCookie& aCookie) {
    (void)worker->CookiesOf(key).insertCookie(aCookie);
  });
  QObject::connect(&aStore, &QWebEngineCookieStore::cookieRemoved, worker,
                   [worker, key](const QNetworkCookie& aCookie) { (void)worker->CookiesOf(key).deleteCookie(aCookie); });
  aStore.loadAllCookies();
}

std::shared_ptr<engine::IUrlRequestRun> TQtWebEngineBackend::StartUrlRequest(
    const engine::TUrlRequestStart& aRequest, std::shared_ptr<engine::IUrlRequestSink> aSink) {
  std::shared_ptr<engine::IUrlRequestRun> run = FUrlRequests.Prepare(aRequest, std::move(aSink));
  if (!run) return nullptr;
  // The context's profile is the main thread's: the request begins once its cookies
  // are known there.
  OnMain([run, context = aRequest.Context](TQtWebEngineBackend& aSelf) {
    QWebEngineProfile* profile = aSelf.ProfileOf(context);
    QList<QNetworkCookie> known;
    for (const engine::TCookieData& data : aSelf.FContexts->Cookies(context)) {
      // The jar matches by domain: a host's own cookie names its host there.
      QNetworkCookie cookie = NetworkCookieOf(data);
      cookie.setDomain(data.Domain);
      known << cookie;
    }
    aSelf.FUrlRequests.Begin(run, profile != nullptr ? profile->cookieStore() : nullptr, known,
                             profile != nullptr ? profile->httpUserAgent() : QString());
  });
  return run;
}

}  // namespace qtengine
