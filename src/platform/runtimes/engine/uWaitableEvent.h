#pragma once
// An event threads wait on: signalled until reset (manual) or until one waiter
// takes the signal (automatic reset).
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace engine {

class TWaitableEvent {
 public:
  TWaitableEvent(bool aAutomaticReset, bool aInitiallySignaled)
      : FAutomaticReset(aAutomaticReset), FSignaled(aInitiallySignaled) {}

  void Signal();
  void Reset();
  [[nodiscard]] bool IsSignaled();
  void Wait();
  // False when the time ran out first; a negative time waits without end.
  [[nodiscard]] bool TimedWait(std::int64_t aMaxMs);

 private:
  const bool FAutomaticReset;
  std::mutex FLock;  // guards FSignaled
  std::condition_variable FChanged;
  bool FSignaled;
};

}  // namespace engine
