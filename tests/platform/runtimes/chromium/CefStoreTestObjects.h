#pragma once
// The owner's side of the stores as the runtime tests make it: callbacks, visitors, a
// URL request client, a request context handler and a DevTools observer, each noting
// what it heard (one line a call) and whether it came on the thread it must.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "CefTestObjects.h"

// What the owner heard, in order.
class TStoreEvents {
 public:
  // The runtime thread every call must come on.
  explicit TStoreEvents(cef_thread_id_t aThread = TID_UI) : FThread(aThread) {}
  ~TStoreEvents();
  TStoreEvents(const TStoreEvents&) = delete;
  TStoreEvents& operator=(const TStoreEvents&) = delete;
  // Calls must come on the runner's thread instead (its reference taken over).
  void UseRunner(cef_task_runner_t* aRunner) { FRunner = aRunner; }
  void Note(const QString& aLine);
  // Waits until a line starting with aPrefix was noted; false after aMs.
  [[nodiscard]] bool WaitFor(const QString& aPrefix, int aMs = 5000);
  // Waits until aCount lines were noted; false after aMs.
  [[nodiscard]] bool WaitForCount(qsizetype aCount, int aMs = 5000);
  [[nodiscard]] QStringList Lines();
  // Calls that came on another thread than the runtime's one.
  [[nodiscard]] int Misplaced() const { return FMisplaced.load(); }

 private:
  const cef_thread_id_t FThread;
  cef_task_runner_t* FRunner = nullptr;
  std::atomic<int> FMisplaced{0};
  std::mutex FLock;  // guards FLines
  std::condition_variable FChanged;
  QStringList FLines;
};

// The structure with one more reference, to hand to the runtime.
template <class TStruct>
TStruct* Referenced(TStruct* aStruct) {
  aStruct->base.add_ref(&aStruct->base);
  return aStruct;
}

// Runs aBody on a runtime thread, or the runner's (its reference taken over), and
// waits for it.
void RunOn(cef_thread_id_t aThread, std::function<void()> aBody);
void RunOn(cef_task_runner_t* aRunner, std::function<void()> aBody);

// A context of its own (empty cache path: kept in memory) or one on a cache path (one
// reference; the handler's taken over).
[[nodiscard]] cef_request_context_t* NewContext(const QString& aCachePath,
                                                cef_request_context_handler_t* aHandler = nullptr);
// A request for the address with optional upload bytes, reporting upload progress
// (one reference).
[[nodiscard]] cef_request_t* NewRequest(const QString& aUrl, const QByteArray& aUpload = {});

struct TCompletion : TOwnStruct<cef_completion_callback_t> {
  TStoreEvents& Events;
  QString Tag;
  TCompletion(TStoreEvents& aEvents, QString aTag);
};

struct TSetCookieCallback : TOwnStruct<cef_set_cookie_callback_t> {
  TStoreEvents& Events;
  explicit TSetCookieCallback(TStoreEvents& aEvents);
};

struct TDeleteCookiesCallback : TOwnStruct<cef_delete_cookies_callback_t> {
  TStoreEvents& Events;
  explicit TDeleteCookiesCallback(TStoreEvents& aEvents);
};

// Notes "visit name=value i/total"; marks the cookie named DeleteName for deletion and
// answers 0 (stop) after the cookie named StopAt.
struct TCookieVisitor : TOwnStruct<cef_cookie_visitor_t> {
  TStoreEvents& Events;
  QString DeleteName;
  QString StopAt;
  explicit TCookieVisitor(TStoreEvents& aEvents);
};

struct TResolveCallback : TOwnStruct<cef_resolve_callback_t> {
  TStoreEvents& Events;
  explicit TResolveCallback(TStoreEvents& aEvents);
};

struct TContextHandler : TOwnStruct<cef_request_context_handler_t> {
  TStoreEvents& Events;
  std::atomic<cef_request_context_t*> Initialized{nullptr};  // the context told, its reference given back
  explicit TContextHandler(TStoreEvents& aEvents);
};

// Keeps the auth callback when KeepAuth, to be answered by the test.
struct TUrlRequestClient : TOwnStruct<cef_urlrequest_client_t> {
  TStoreEvents& Events;
  bool KeepAuth = true;
  std::atomic<cef_auth_callback_t*> Auth{nullptr};
  explicit TUrlRequestClient(TStoreEvents& aEvents);
};

// Takes raw messages (answers 1 to on_dev_tools_message) when TakeRaw.
struct TDevToolsObserver : TOwnStruct<cef_dev_tools_message_observer_t> {
  TStoreEvents& Events;
  bool TakeRaw = false;
  explicit TDevToolsObserver(TStoreEvents& aEvents);
};
