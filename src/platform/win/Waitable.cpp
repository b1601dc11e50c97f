#include "platform/win/Waitable.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/win/LastError.h"
#include "platform/win/Messages.h"

namespace win {
namespace {
// One lock and one condition for every waitable object: waits on several objects
// and the main thread's sent calls are then simple to get right, and the program
// has tens of threads, not thousands.
struct Hub {
  std::mutex m;
  std::condition_variable cv;
};
Hub& TheHub() {
  static Hub hub;
  return hub;
}
}  // namespace

template <class Fn>
void TWaitable::ChangeState(Fn&& change) {
  auto& hub = TheHub();
  {
    std::lock_guard lock(hub.m);
    change();
  }
  hub.cv.notify_all();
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

bool TOnceSignal::IsSignaled() const {
  std::lock_guard lock(TheHub().m);
  return FSignaled;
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
    if (infinite) {
      hub.cv.wait(lock);
    } else {
      if (Clock::now() >= deadline) return WAIT_TIMEOUT;
      hub.cv.wait_until(lock, deadline);
    }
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
  { std::lock_guard lock(hub.m); }
  hub.cv.notify_all();
}
}  // namespace detail

}  // namespace win
