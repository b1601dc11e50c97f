#include "platform/runtimes/engine/uQueuedCalls.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

[[nodiscard]] QEvent::Type WakeEvent() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

class TCallQueue;

struct TQueues {
  // Guards ByReceiver and every queue's members. Each wake-up event is made and posted
  // under it, and its receiver takes it before looking at the event (Qt frees it
  // afterwards), so that the event's making is seen to come first. Taken before Qt's
  // lock of posted events, never while a call runs.
  std::mutex Lock;
  std::unordered_map<const QObject*, TCallQueue*> ByReceiver;
};

// Kept to the process's very end: a receiver may still go while static objects are
// destroyed.
[[nodiscard]] TQueues& Queues() {
  static TQueues& queues = *std::make_unique<TQueues>().release();
  return queues;
}

// The calls waiting for one receiver. It lives on the receiver's thread; each wake-up
// event runs the call posted with it, so that the calls keep their places among the
// thread's other posted events.
class TCallQueue final : public QObject {
 public:
  // Under the queues' lock.
  void Add(std::function<void()> aCall) {
    FCalls.push_back(std::move(aCall));
    QCoreApplication::postEvent(this, std::make_unique<QEvent>(WakeEvent()).release());
  }
  // Under the queues' lock: the receiver goes. The calls still waiting are handed back to be
  // destroyed outside the lock; the queue is freed unless a call of it is running (it
  // then goes once that call has returned).
  [[nodiscard]] std::deque<std::function<void()>> ReceiverGone(bool& aFreeNow) {
    FGone = true;
    aFreeNow = FRunning == 0;
    return std::exchange(FCalls, {});
  }

 protected:
  bool event(QEvent* aEvent) override {
    bool wake = false;
    std::function<void()> call;
    {
      const std::lock_guard lock(Queues().Lock);
      wake = aEvent->type() == WakeEvent();
      if (wake && !FCalls.empty()) {
        call = std::move(FCalls.front());
        FCalls.pop_front();
        ++FRunning;
      }
    }
    if (!wake) return QObject::event(aEvent);  // Qt's own (a thread change, say)
    if (!call) return true;                    // its receiver went meanwhile
    call();
    call = nullptr;
    bool free = false;
    {
      const std::lock_guard lock(Queues().Lock);
      free = --FRunning == 0 && FGone;
    }
    // The receiver went during the call: the queue goes when its thread's loop comes
    // back here, past any nested loop the call ran.
    if (free) deleteLater();
    return true;
  }

 private:
  std::deque<std::function<void()>> FCalls;
  int FRunning = 0;  // calls running now (a call may run a nested event loop)
  bool FGone = false;
};

// aReceiver's destruction: its waiting calls go unrun, on the destroying thread.
void Forget(const QObject* aReceiver) {
  std::deque<std::function<void()>> unrun;
  std::unique_ptr<TCallQueue> freed;  // its wake-up events go with it
  {
    TQueues& queues = Queues();
    const std::lock_guard lock(queues.Lock);
    const auto found = queues.ByReceiver.find(aReceiver);
    if (found == queues.ByReceiver.end()) return;
    TCallQueue* queue = found->second;
    queues.ByReceiver.erase(found);
    bool freeNow = false;
    unrun = queue->ReceiverGone(freeNow);
    if (freeNow) freed.reset(queue);
  }
}

}  // namespace

void QueueCall(QObject& aReceiver, std::function<void()> aCall) {
  TQueues& queues = Queues();
  {
    const std::lock_guard lock(queues.Lock);
    const auto found = queues.ByReceiver.find(&aReceiver);
    if (found != queues.ByReceiver.end()) {
      found->second->Add(std::move(aCall));
      return;
    }
  }
  // The receiver's first call. Its queue is moved outside the lock: Qt tells the queue
  // of the move at once. Another thread's first call may win meanwhile; this one's
  // queue then goes unused (nothing was posted to it).
  auto made = std::make_unique<TCallQueue>();
  made->moveToThread(aReceiver.thread());
  const std::lock_guard lock(queues.Lock);
  TCallQueue*& queue = queues.ByReceiver[&aReceiver];
  if (queue == nullptr) {
    // Without a context object the connection is direct: it runs on whichever thread
    // destroys the receiver, before its memory can be reused for another.
    QObject::connect(&aReceiver, &QObject::destroyed, [key = &aReceiver] { Forget(key); });
    queue = made.release();  // freed when the receiver goes (Forget)
  }
  queue->Add(std::move(aCall));
}

}  // namespace engine
