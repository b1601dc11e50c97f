#include "platform/runtimes/engine/uQueuedCalls.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The wake-up of a thread's waker: the thread's call of this number is due. Made and
// posted under the registry's lock, and read only under it.
class TWake final : public QEvent {
 public:
  explicit TWake(std::uint64_t aNumber) : QEvent(Type()), Number(aNumber) {
    FMade.store(true, std::memory_order_release);
  }
  // Qt may free a wake-up it never handed over (to a thread whose application object
  // has gone): the freeing thread sees the making first all the same.
  ~TWake() override { (void)FMade.load(std::memory_order_acquire); }
  TWake(const TWake&) = delete;
  TWake& operator=(const TWake&) = delete;

  [[nodiscard]] static QEvent::Type Type() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }
  const std::uint64_t Number;

 private:
  std::atomic<bool> FMade{false};
};

struct TCall {
  std::uint64_t Number = 0;
  const QObject* Receiver = nullptr;  // null once it went
  std::function<void()> Run;          // empty once its receiver went
};

class TWaker;

// The calls queued for one Qt thread, in their order.
struct TThreadCalls {
  QPointer<QThread> Thread;  // null: the thread object went, the record is stale
  TWaker* Waker = nullptr;   // lives on the thread; freed when the thread ends
  std::deque<TCall> Calls;
  std::uint64_t Next = 1;
};

struct TRegistry {
  // Guards everything below and every call waiting. Taken before Qt's lock of posted
  // events; never held while a call runs or is destroyed.
  std::mutex Lock;
  std::unordered_map<const QThread*, TThreadCalls> ByThread;
  std::unordered_set<const QObject*> Followed;  // receivers whose destruction is followed

  // Under Lock: aThread's live record, or null.
  [[nodiscard]] TThreadCalls* Live(const QThread* aThread) {
    const auto found = ByThread.find(aThread);
    return found != ByThread.end() && !found->second.Thread.isNull() ? &found->second : nullptr;
  }
};

// Kept to the process's very end: a receiver may still go while static objects are
// destroyed.
[[nodiscard]] TRegistry& Registry() {
  static TRegistry& registry = *std::make_unique<TRegistry>().release();
  return registry;
}

// Lives on its thread and runs each call there when the call's wake-up comes, so that
// the calls keep their places among the thread's other posted events. The main thread's
// is made on the main thread, when the application object is made: the application's
// event filters look at every object that gets an event there, and an object made on
// another thread would be seen by them before any lock of ours hands it over.
class TWaker final : public QObject {
 public:
  explicit TWaker(const QThread* aThread) : FThread(aThread) {}

 protected:
  bool event(QEvent* aEvent) override {
    bool wake = false;
    std::vector<std::function<void()>> lapsed;
    std::function<void()> call;
    {
      TRegistry& registry = Registry();
      const std::lock_guard lock(registry.Lock);
      wake = aEvent->type() == TWake::Type();
      TThreadCalls* calls = wake ? registry.Live(FThread) : nullptr;
      if (calls != nullptr && calls->Waker == this) {
        // Calls whose wake-ups Qt dropped (an application object that went before
        // they came) lapse.
        const std::uint64_t number = static_cast<const TWake*>(aEvent)->Number;
        while (!calls->Calls.empty() && calls->Calls.front().Number <= number) {
          TCall& first = calls->Calls.front();
          if (first.Number == number)
            call = std::move(first.Run);
          else
            lapsed.push_back(std::move(first.Run));
          calls->Calls.pop_front();
        }
      }
    }
    if (!wake) return QObject::event(aEvent);  // Qt's own (a thread change, say)
    lapsed.clear();
    if (call) call();
    return true;
  }

 private:
  const QThread* const FThread;
};

// On the thread that destroys aReceiver: its calls still waiting are destroyed unrun.
void ReceiverGone(const QObject* aReceiver) {
  std::vector<std::function<void()>> unrun;  // destroyed after the lock is let go
  TRegistry& registry = Registry();
  const std::lock_guard lock(registry.Lock);
  registry.Followed.erase(aReceiver);
  for (auto& [thread, calls] : registry.ByThread)
    for (TCall& call : calls.Calls)
      if (call.Receiver == aReceiver) {
        unrun.push_back(std::exchange(call.Run, nullptr));
        call.Receiver = nullptr;
      }
}

// On aThread as it ends: its calls still waiting are destroyed unrun, with its waker.
void ThreadEnded(const QThread* aThread) {
  // Destroyed after the lock is let go.
  std::deque<TCall> unrun;
  std::unique_ptr<TWaker> waker;
  TRegistry& registry = Registry();
  const std::lock_guard lock(registry.Lock);
  const auto found = registry.ByThread.find(aThread);
  if (found == registry.ByThread.end()) return;
  unrun = std::move(found->second.Calls);
  waker.reset(found->second.Waker);
  registry.ByThread.erase(found);
}

// Makes aThread's waker unless it has one, on the calling thread. The main thread's is
// made on the main thread as the application object is made (below); only a runtime
// loaded after that makes it from whichever thread asks first.
void MakeWaker(QThread& aThread) {
  TRegistry& registry = Registry();
  std::unique_ptr<TWaker> made;  // one that lost to another thread's goes after the lock
  {
    const std::lock_guard lock(registry.Lock);
    if (registry.Live(&aThread) != nullptr) return;
  }
  made = std::make_unique<TWaker>(&aThread);
  // Outside the lock: Qt tells the waker of its move at once.
  made->moveToThread(&aThread);
  // A record left by a thread object that went (another now has its address) goes
  // after the lock, with its waker and calls.
  TThreadCalls stale;
  std::unique_ptr<TWaker> staleWaker;
  const std::lock_guard lock(registry.Lock);
  if (registry.Live(&aThread) != nullptr) return;
  TThreadCalls& calls = registry.ByThread[&aThread];
  stale = std::exchange(calls, TThreadCalls{});
  staleWaker.reset(stale.Waker);
  calls.Thread = &aThread;
  calls.Waker = made.release();  // freed as the thread ends
  // Without a context object the connection is direct: it runs on the thread as it ends.
  const QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || app->thread() != &aThread)
    QObject::connect(&aThread, &QThread::finished, [key = &aThread] { ThreadEnded(key); });
}

void MakeMainWaker() { MakeWaker(*QCoreApplication::instance()->thread()); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(MakeMainWaker)

void QueueCall(QObject& aReceiver, std::function<void()> aCall) {
  QThread* const thread = aReceiver.thread();
  // An object of no thread, or of a thread that has ended, gets no events any more:
  // the call is destroyed unrun at once.
  if (thread == nullptr || (thread->isFinished() && thread != QThread::currentThread())) return;
  TRegistry& registry = Registry();
  while (true) {
    {
      const std::lock_guard lock(registry.Lock);
      if (TThreadCalls* calls = registry.Live(thread)) {
        if (registry.Followed.insert(&aReceiver).second)
          // Direct: on whichever thread destroys the receiver, before its memory can be
          // reused for another.
          QObject::connect(&aReceiver, &QObject::destroyed, [key = &aReceiver] { ReceiverGone(key); });
        const std::uint64_t number = calls->Next++;
        calls->Calls.push_back(TCall{number, &aReceiver, std::move(aCall)});
        QCoreApplication::postEvent(calls->Waker, std::make_unique<TWake>(number).release());
        return;
      }
    }
    MakeWaker(*thread);
  }
}

}  // namespace engine
