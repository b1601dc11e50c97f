/*
 * A flag under a mutex with a condition variable for its waiters. With automatic reset, whoever
 * sees the flag set also clears it, so one signal releases one thread; signals sent before anyone
 * looks merge into one.
 */
#include "platform/runtimes/engine/uWaitableEvent.h"

#include "platform/runtimes/engine/uEngineWait.h"

namespace engine {

void TWaitableEvent::Signal() {
  const std::lock_guard lock(FLock);
  FSignaled = true;
  if (FAutomaticReset)
    FChanged.notify_one();
  else
    FChanged.notify_all();
}

void TWaitableEvent::Reset() {
  const std::lock_guard lock(FLock);
  FSignaled = false;
}

// With automatic reset this takes the signal, so a second call returns false.
bool TWaitableEvent::IsSignaled() {
  const std::lock_guard lock(FLock);
  const bool signaled = FSignaled;
  if (signaled && FAutomaticReset) FSignaled = false;
  return signaled;
}

void TWaitableEvent::Wait() { (void)TimedWait(-1); }

bool TWaitableEvent::TimedWait(std::int64_t aMaxMs) {
  std::unique_lock lock(FLock);
  if (aMaxMs < 0) {
    FChanged.wait(lock, [this] { return FSignaled; });
  } else {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(aMaxMs);
    while (!FSignaled) {
      // A signal arriving just as time runs out still counts.
      if (WaitUntil(FChanged, lock, deadline) == std::cv_status::timeout && !FSignaled) return false;
    }
  }
  if (FAutomaticReset) FSignaled = false;
  return true;
}

}  // namespace engine
