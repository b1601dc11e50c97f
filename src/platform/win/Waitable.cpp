#include "platform/win/Waitable.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/win/LastError.h"
#include "platform/win/Messages.h"

namespace win {
namespace detail {
// A thread in a wait function, listed on each object it waits for.
struct TWaiter {
  std::condition_variable cv;
};
}  // namespace detail

namespace {
// One lock for the state of every waitable object: waits on several objects and
// the main thread's sent calls are then simple to get right. Each waiting thread
// sleeps on a condition of its own, so a change wakes only those that wait for it
// (the job scheduler alone keeps a timer thread per job waiting).
struct Hub {
  std::mutex m;
  // The main thread while it waits, to be woken for calls sent to it.
  detail::TWaiter* mainWaiter = nullptr;
};
Hub& TheHub() {
  static Hub hub;
  return hub;
}
}  // namespace

template <class Fn>
void TWaitable::ChangeState(Fn&& change) {
  std::lock_guard lock(TheHub().m);
  change();
  // Woken under the lock: a waiter leaves the list under it, so none is woken
  // after its wait has returned.
  for (detail::TWaiter* waiter : FWaiters) waiter->cv.notify_one();
}

TEventObject::TEventObject(bool manualReset, bool initialState)
    : FManualReset(manualReset), FSignaled(initialState) {}

void TEventObject::SetEvent() {
  ChangeState([this] { FSignaled = true; });
}

void TEventObject::ResetEvent() {
  ChangeState([this] { FSignaled = false; });
}

DWORD TEventObject::WaitFor(DWORD timeoutMs) { return WaitForSingleObject(*this, timeoutMs); }

void TOnceSignal::Signal() {
  ChangeState([this] { FSignaled = true; });
}

DWORD WaitForSingleObject(TWaitable& object, DWORD timeoutMs) {
  TWaitable* const list[] = {&object};
  return WaitForMultipleObjects(list, false, timeoutMs);
}

DWORD WaitForMultipleObjects(std::span<TWaitable* const> objects, bool waitAll, DWORD timeoutMs) {
  if (objects.empty()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
  }
  using Clock = std::chrono::steady_clock;
  const bool infinite = timeoutMs == INFINITE;
  const auto deadline = Clock::now() + std::chrono::milliseconds(infinite ? 0 : timeoutMs);
  const bool serveSent = IsMainThread();
  auto& hub = TheHub();
  std::unique_lock lock(hub.m);
  for (;;) {
    if (waitAll) {
      bool all = true;
      for (auto* o : objects) all = all && o->IsSignaledLocked();
      if (all) {
        for (auto* o : objects) o->AcquireLocked();
        return WAIT_OBJECT_0;
      }
    } else {
      for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->IsSignaledLocked()) {
          objects[i]->AcquireLocked();
          return WAIT_OBJECT_0 + static_cast<DWORD>(i);
        }
      }
    }
    if (serveSent && detail::HasPendingSent()) {
      lock.unlock();
      detail::ServePendingSent();
      lock.lock();
      continue;
    }
    if (!infinite && Clock::now() >= deadline) return WAIT_TIMEOUT;
    detail::TWaiter self;
    for (auto* o : objects) o->FWaiters.push_back(&self);
    if (serveSent) hub.mainWaiter = &self;
    if (infinite)
      self.cv.wait(lock);
    else
      self.cv.wait_until(lock, deadline);
    if (serveSent) hub.mainWaiter = nullptr;
    for (auto* o : objects) std::erase(o->FWaiters, &self);
  }
}

void Sleep(DWORD ms) {
  if (!IsMainThread()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  TEventObject never(true, false);
  WaitForSingleObject(never, ms);
}

namespace detail {
void NotifyWaiters() {
  auto& hub = TheHub();
  std::lock_guard lock(hub.m);
  if (hub.mainWaiter != nullptr) hub.mainWaiter->cv.notify_one();
}
}  // namespace detail

}  // namespace win
