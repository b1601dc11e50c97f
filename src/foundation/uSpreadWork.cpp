#include "foundation/uSpreadWork.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/uFoundationLog.h"

namespace {

// Fewer items than this per worker do not pay for waking one.
constexpr qsizetype kItemsPerWorker = 32;

// Our own threads, standard ones, so that the thread sanitizer sees every hand-over
// (Qt's pool hands its work over under locks it cannot see); a work is given only
// to a thread that is idle or newly made, never queued behind another's.
class TWorkers {
 public:
  TWorkers() : FMaxThreads(std::max(static_cast<int>(std::thread::hardware_concurrency()), 1)) {}
  TWorkers(const TWorkers&) = delete;
  TWorkers& operator=(const TWorkers&) = delete;
  ~TWorkers() {
    {
      const std::lock_guard Guard(FLock);
      FEnding = true;
    }
    FQueued.notify_all();
    for (std::thread& Thread : FThreads) Thread.join();
  }

  [[nodiscard]] int MaxThreads() const { return FMaxThreads; }

  // Whether a thread took aShare; false when every thread is busy.
  [[nodiscard]] bool TryStart(std::function<void()> aShare) {
    {
      const std::lock_guard Guard(FLock);
      if (FEnding) return false;
      if (FIdle > 0) {
        --FIdle;
      } else if (static_cast<int>(FThreads.size()) < FMaxThreads) {
        FThreads.emplace_back([this] { Serve(); });
      } else {
        return false;
      }
      FQueue.push_back(std::move(aShare));
    }
    FQueued.notify_one();
    return true;
  }

 private:
  void Serve() {
    std::unique_lock Guard(FLock);
    for (;;) {
      FQueued.wait(Guard, [this] { return FEnding || !FQueue.empty(); });
      if (FQueue.empty()) return;
      const std::function<void()> Share = std::move(FQueue.front());
      FQueue.pop_front();
      Guard.unlock();
      Share();
      Guard.lock();
      ++FIdle;
    }
  }

  const int FMaxThreads;
  // Guards FQueue, FIdle, FEnding and FThreads. Each queued share was counted
  // against an idle thread or a new one, so no share waits behind a busy thread.
  std::mutex FLock;
  std::condition_variable FQueued;
  std::deque<std::function<void()>> FQueue;
  int FIdle = 0;
  bool FEnding = false;
  std::vector<std::thread> FThreads;
};

TWorkers& Workers() {
  static TWorkers Pool;
  return Pool;
}

}  // namespace

TSpreadWork::TSpreadWork(qsizetype aCount, std::function<void(qsizetype)> aWork)
    : FCount(aCount), FWork(std::move(aWork)) {
  const qsizetype Wanted = std::min<qsizetype>(FCount / kItemsPerWorker, std::max(Workers().MaxThreads() - 1, 0));
  for (; FStarted < Wanted; ++FStarted)
    if (!Workers().TryStart([this] {
          try {
            Take();
          } catch (const std::exception& aError) {
            // The items left are taken by the others.
            qCWarning(lcFoundation) << "a worker failed:" << aError.what();
          }
          FWorkersDone.release();
        }))
      break;
}

TSpreadWork::~TSpreadWork() {
  if (FFinished) return;
  FNext.store(FCount);
  AwaitWorkers();
}

void TSpreadWork::Take() {
  for (qsizetype Item = FNext++; Item < FCount; Item = FNext++) FWork(Item);
}

void TSpreadWork::AwaitWorkers() {
  for (int Worker = 0; Worker < FStarted; ++Worker) FWorkersDone.acquire();
}

void TSpreadWork::Finish() {
  if (FFinished) return;
  Take();
  AwaitWorkers();
  FFinished = true;
}
