#pragma once
// A lock taken within a time. GCC 12's thread sanitizer does not see a timed lock
// against the steady clock (pthread_mutex_clocklock, which try_lock_for uses) and
// then reports its release as one of a lock never taken: under that sanitizer the
// wait is counted on the system clock, whose timed lock it knows.
#include <chrono>

// aLock is a timed mutex or a unique_lock on one; false when the wait timed out.
template <class TLockable>
[[nodiscard]] bool TryLockFor(TLockable& aLock, std::chrono::milliseconds aWait) {
#if defined(__SANITIZE_THREAD__)
  return aLock.try_lock_until(std::chrono::system_clock::now() + aWait);
#else
  return aLock.try_lock_for(aWait);
#endif
}
