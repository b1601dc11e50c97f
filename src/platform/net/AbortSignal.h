#pragma once
// A stop that another thread raises and a blocked socket wait sees at once: a flag
// for the checks between calls and an event descriptor that wakes poll().
#include <atomic>

namespace net {

class TAbortSignal {
 public:
  TAbortSignal();
  TAbortSignal(const TAbortSignal&) = delete;
  TAbortSignal& operator=(const TAbortSignal&) = delete;
  ~TAbortSignal();

  // Any thread.
  void Raise();
  bool Raised() const { return FRaised.load(); }
  // The owner, before a new operation: forgets an earlier stop.
  void Reset();
  // Readable once raised; for poll().
  int WakeFd() const { return FEventFd; }

 private:
  int FEventFd = -1;  // made once, closed by the destructor only
  std::atomic<bool> FRaised{false};
};

enum class TWaitResult { wrReady, wrTimeout, wrAborted, wrFailed };

// Waits until aFd shows one of aEvents (POLLIN, POLLOUT), the signal is raised or
// aTimeoutMs pass (negative: no limit).
TWaitResult WaitFor(int aFd, short aEvents, int aTimeoutMs, const TAbortSignal& aAbort);

}  // namespace net
