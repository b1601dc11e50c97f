#pragma once
// The in-process lock every shared object owns, one per guarded group of fields.
// Its one unusual rule: once tear-down has begun, Enter answers false at once and
// Leave does nothing, so an accessor racing with its owner's tear-down falls back
// to its default instead of blocking. Owners begin tear-down (MarkDestroyed, or the
// destructor), stop and join the threads that use the lock, and only then free it.
#include <atomic>
#include <mutex>
#include <thread>

class TCriticalSectionWrapper {
 public:
  TCriticalSectionWrapper() = default;
  TCriticalSectionWrapper(const TCriticalSectionWrapper&) = delete;
  TCriticalSectionWrapper& operator=(const TCriticalSectionWrapper&) = delete;
  ~TCriticalSectionWrapper();

  // True once the calling thread holds the lock (re-entrant); false at once after
  // tear-down began.
  bool Enter();
  // Leaves once for the calling thread when it holds the lock; otherwise nothing
  // (so the guard's Leave after a refused Enter is harmless).
  void Leave();
  // Begins tear-down: every later Enter is refused.
  void MarkDestroyed() { FInitialized.store(false); }
  bool Initialized() const { return FInitialized.load(); }

 private:
  std::recursive_mutex FCriticalSection;
  std::atomic<bool> FInitialized{true};
  std::atomic<std::thread::id> FOwner{};
  int FDepth = 0;  // touched only by the owner
};

// The guard idiom: take the lock if there is one and it is not being torn down;
// leave it when the guard goes.
class TCSGuard {
 public:
  explicit TCSGuard(TCriticalSectionWrapper* cs) : FCS(cs), FEntered(cs != nullptr && cs->Enter()) {}
  TCSGuard(const TCSGuard&) = delete;
  TCSGuard& operator=(const TCSGuard&) = delete;
  ~TCSGuard() {
    if (FEntered) FCS->Leave();
  }
  bool Entered() const { return FEntered; }
  explicit operator bool() const { return FEntered; }

 private:
  TCriticalSectionWrapper* FCS;
  bool FEntered;
};
