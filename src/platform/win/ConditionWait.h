#pragma once
// Waiting on a condition until a time. GCC 12's thread sanitizer does not see a wait
// against the steady clock (pthread_cond_clockwait) give up and take back its lock; it
// then reports races on what the lock guards, a waiter's own condition on its stack
// among them. Under that sanitizer the deadline is counted on the system clock, whose
// timed wait it knows.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace win::detail {

inline void WaitUntil(std::condition_variable& aCondition, std::unique_lock<std::mutex>& aLock,
                      std::chrono::steady_clock::time_point aDeadline) {
#if defined(__SANITIZE_THREAD__)
  aCondition.wait_until(aLock, std::chrono::system_clock::now() + (aDeadline - std::chrono::steady_clock::now()));
#else
  aCondition.wait_until(aLock, aDeadline);
#endif
}

}  // namespace win::detail
