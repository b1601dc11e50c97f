#pragma once
// The calls a worker thread makes towards its owner (posts to its window, calls
// into its panel), counted so that the owner's Terminate can wait for the one in
// flight: once the wait has returned, nothing reaches the owner any more. The
// worker runs each such call through Run; the thread's termination hook calls
// WaitForCalls. A wait on the main thread keeps serving the calls marshalled to
// it, so a call in flight that waits for the main thread still ends.
#include <atomic>

#include "platform/win/Thread.h"
#include "platform/win/Waitable.h"

class TCallGate {
 public:
  // Runs aCall unless aThread is terminated. Counted before termination is
  // checked, and termination is set before the count is read: so either the
  // waiter waits for this call or this call sees the termination. A failure goes
  // on to the caller's boundary; the count is given back on the way, so the
  // waiter never waits for a call that ended.
  template <typename TCall>
  void Run(const win::TThread& aThread, TCall&& aCall) {
    const TCount Count(*this);
    if (!aThread.Terminated()) aCall();
  }
  // Returns once no call runs. Only after termination was set, and never from
  // inside a call.
  void WaitForCalls() {
    while (FCalls.load() != 0) (void)FDone.WaitFor(win::INFINITE);
  }

 private:
  struct TCount {
    TCallGate& Gate;
    explicit TCount(TCallGate& aGate) : Gate(aGate) { Gate.FCalls.fetch_add(1); }
    ~TCount() {
      if (Gate.FCalls.fetch_sub(1) == 1) Gate.FDone.SetEvent();
    }
    TCount(const TCount&) = delete;
    TCount& operator=(const TCount&) = delete;
  };

  std::atomic<int> FCalls{0};
  // Auto-reset: the waiter checks the count again after each signal.
  win::TEventObject FDone{false, false};
};
