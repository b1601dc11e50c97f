#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/win/ExitWhileRunning.h"

namespace {

// A static whose destructor says so: what an ordinary exit runs.
struct TSaysItsEnd {
  ~TSaysItsEnd() { std::fputs("static destroyed\n", stderr); }
};

// exit(7) while a thread still runs, with a guard alive or after one has gone.
[[noreturn]] void ExitWhileAThreadRuns(bool aGuardAlive) {
  static TSaysItsEnd Said;
  std::optional<win::TExitWhileRunningGuard> Guard;
  Guard.emplace();
  if (!aGuardAlive) Guard.reset();
  std::thread([] {
    for (;;) pause();
  }).detach();
  std::exit(7);
}

TEST(ExitWhileRunningDeathTest, AnExitWhileTheGuardLivesEndsAtOnceWithItsStatus) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  using testing::HasSubstr;
  EXPECT_EXIT(ExitWhileAThreadRuns(true), testing::ExitedWithCode(7), testing::Not(HasSubstr("static destroyed")));
  EXPECT_EXIT(ExitWhileAThreadRuns(false), testing::ExitedWithCode(7), HasSubstr("static destroyed"));
}

}  // namespace
