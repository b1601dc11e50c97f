/*
 * Runs posted work in order on one thread that Post starts and the destructor joins, both sides
 * sharing the queue under FLock.
 */
#include "foundation/uSerialWork.h"

#include <exception>
#include <utility>

#include "foundation/uFoundationLog.h"

TSerialWork::~TSerialWork() {
  {
    // Set under the lock: otherwise the worker could test the flag, miss the notification and then
    // wait for good, and join would never return.
    const std::lock_guard Guard(FLock);
    FEnding = true;
  }
  FQueued.notify_one();
  if (FThread.joinable()) FThread.join();
}

void TSerialWork::Post(std::function<void()> aWork) {
  if (!aWork) return;
  {
    const std::lock_guard Guard(FLock);
    FQueue.push_back(std::move(aWork));
    if (!FThread.joinable()) {
      FThread = std::thread([this] {
        // An empty function converts to false and ends the loop.
        while (const std::function<void()> Work = Next()) {
          try {
            Work();
          } catch (const std::exception& aError) {
            qCWarning(lcFoundation) << "a queued work failed:" << aError.what();
          }
        }
      });
    }
  }
  FQueued.notify_one();
}

std::function<void()> TSerialWork::Next() {
  std::unique_lock Guard(FLock);
  FQueued.wait(Guard, [this] { return FEnding || !FQueue.empty(); });
  // Ending with nothing left: everything handed over has run.
  if (FQueue.empty()) return {};
  std::function<void()> Work = std::move(FQueue.front());
  FQueue.pop_front();
  return Work;
}
