#pragma once
// Waiting on a condition until a time. GCC 12's thread sanitizer does not see a wait
// against the steady clock (pthread_cond_clockwait) give up and take back its lock, and
// then reports races on what the lock guards: under that sanitizer the deadline is
// counted on the system clock, whose timed wait it knows.
#include <chrono>
#include <condition_variable>
#include <mutex>

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QUILL_ENGINE_TSAN 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define QUILL_ENGINE_TSAN 1
#endif

namespace engine {

inline std::cv_status WaitUntil(std::condition_variable& aCondition, std::unique_lock<std::mutex>& aLock,
                                std::chrono::steady_clock::time_point aDeadline) {
#if defined(QUILL_ENGINE_TSAN)
  return aCondition.wait_until(aLock, std::chrono::system_clock::now() +
                                          (aDeadline - std::chrono::steady_clock::now()));
#else
  return aCondition.wait_until(aLock, aDeadline);
#endif
}

}  // namespace engine
