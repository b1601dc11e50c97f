#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/win/Waitable.h"

using namespace win;
using Clock = std::chrono::steady_clock;

namespace {
long ElapsedMs(Clock::time_point since) {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}
}  // namespace

TEST(Waitable, AutoResetSignalEndsExactlyOneWait) {
  TEventObject event(false, false);
  std::atomic<int> woken{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < 3; ++i)
    waiters.emplace_back([&] {
      if (event.WaitFor(3000) == WAIT_OBJECT_0) ++woken;
    });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  event.SetEvent();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(woken.load(), 1);
  // A second signal while the event is still set is not counted twice.
  for (int expected = 2; expected <= 3; ++expected) {
    event.SetEvent();
    for (int i = 0; i < 300 && woken.load() < expected; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  for (auto& t : waiters) t.join();
  EXPECT_EQ(woken.load(), 3);
  EXPECT_EQ(event.WaitFor(0), WAIT_TIMEOUT) << "the signal was consumed";
}

TEST(Waitable, ManualResetStaysSignalledUntilReset) {
  TEventObject event(true, true);
  EXPECT_EQ(event.WaitFor(0), WAIT_OBJECT_0);
  EXPECT_EQ(event.WaitFor(0), WAIT_OBJECT_0);
  event.ResetEvent();
  EXPECT_EQ(event.WaitFor(0), WAIT_TIMEOUT);
}

TEST(Waitable, TimedWaitLastsAtLeastItsTime) {
  TEventObject event(false, false);
  const auto start = Clock::now();
  EXPECT_EQ(event.WaitFor(100), WAIT_TIMEOUT);
  const long elapsed = ElapsedMs(start);
  EXPECT_GE(elapsed, 95);
  EXPECT_LT(elapsed, 300);
}

TEST(Waitable, WaitForOneOrAll) {
  TEventObject a(true, false), b(false, false);
  TWaitable* const both[] = {&a, &b};
  EXPECT_EQ(WaitForMultipleObjects(both, false, 10), WAIT_TIMEOUT);
  b.SetEvent();
  EXPECT_EQ(WaitForMultipleObjects(both, false, 10), WAIT_OBJECT_0 + 1);
  EXPECT_EQ(WaitForMultipleObjects(both, false, 10), WAIT_TIMEOUT) << "b reset itself";
  a.SetEvent();
  EXPECT_EQ(WaitForMultipleObjects(both, true, 10), WAIT_TIMEOUT) << "all: b is not set";
  std::thread setter([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    b.SetEvent();
  });
  EXPECT_EQ(WaitForMultipleObjects(both, true, 3000), WAIT_OBJECT_0);
  setter.join();
  EXPECT_EQ(b.WaitFor(0), WAIT_TIMEOUT) << "a wait-all consumes the auto-reset member";
  EXPECT_EQ(a.WaitFor(0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForMultipleObjects({}, false, 0), WAIT_FAILED);
}
