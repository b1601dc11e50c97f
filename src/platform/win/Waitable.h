#pragma once
// Objects a thread can wait for (events, thread handles) and the wait functions.
// A wait on the main thread keeps serving the calls that workers send to it, so a
// worker that needs the main thread while the main thread waits for it cannot
// deadlock the two.
#include <span>
#include <vector>

#include "platform/win/WinTypes.h"

namespace win {

namespace detail {
struct TWaiter;
}

class TWaitable {
 public:
  TWaitable() = default;
  TWaitable(const TWaitable&) = delete;
  TWaitable& operator=(const TWaitable&) = delete;
  virtual ~TWaitable() = default;

 protected:
  friend DWORD WaitForMultipleObjects(std::span<TWaitable* const> objects, bool waitAll, DWORD timeoutMs);
  // Both run under the wait lock.
  virtual bool IsSignaledLocked() const = 0;
  virtual void AcquireLocked() {}
  // Changes of state run under the wait lock and wake the threads waiting for
  // this object.
  template <class Fn>
  void ChangeState(Fn&& change);

 private:
  // The threads waiting for this object just now; under the wait lock. A change
  // wakes only these, so that hundreds of idle timers are not all woken by every
  // event of the program.
  std::vector<detail::TWaiter*> FWaiters;
};

// An event: auto-reset (one signal ends exactly one wait) or manual-reset.
class TEventObject final : public TWaitable {
 public:
  TEventObject(bool manualReset, bool initialState);
  void SetEvent();
  void ResetEvent();
  // WAIT_OBJECT_0 or WAIT_TIMEOUT.
  DWORD WaitFor(DWORD timeoutMs);

 private:
  bool IsSignaledLocked() const override { return FSignaled; }
  void AcquireLocked() override {
    if (!FManualReset) FSignaled = false;
  }
  const bool FManualReset;
  bool FSignaled;
};

// Signalled once and for ever (a thread that has ended).
class TOnceSignal final : public TWaitable {
 public:
  void Signal();

 private:
  bool IsSignaledLocked() const override { return FSignaled; }
  bool FSignaled = false;
};

DWORD WaitForSingleObject(TWaitable& object, DWORD timeoutMs);
// WAIT_OBJECT_0 + i for the first signalled object (or all of them when waitAll),
// WAIT_TIMEOUT, or WAIT_FAILED for an empty list.
DWORD WaitForMultipleObjects(std::span<TWaitable* const> objects, bool waitAll, DWORD timeoutMs);
// On the main thread, sleeping serves sent calls too.
void Sleep(DWORD ms);

namespace detail {
void NotifyWaiters();
}

}  // namespace win
