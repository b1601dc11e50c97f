#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "foundation/uCriticalSectionWrapper.h"

TEST(CriticalSectionWrapper, EnterAfterTearDownIsRefusedAndLeaveDoesNothing) {
  TCriticalSectionWrapper cs;
  cs.MarkDestroyed();
  EXPECT_FALSE(cs.Enter());
  cs.Leave();
  EXPECT_FALSE(cs.Initialized());
  TCSGuard guard(&cs);
  EXPECT_FALSE(guard);
  TCSGuard none(nullptr);
  EXPECT_FALSE(none) << "no lock: the accessor takes its default";
}

TEST(CriticalSectionWrapper, ReentrantForTheHolderExclusiveForOthers) {
  TCriticalSectionWrapper cs;
  ASSERT_TRUE(cs.Enter());
  ASSERT_TRUE(cs.Enter()) << "the holder may enter again";
  std::atomic<bool> entered{false};
  std::thread other([&] {
    cs.Leave();  // not the holder: nothing happens
    if (cs.Enter()) {
      entered = true;
      cs.Leave();
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(entered.load());
  cs.Leave();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(entered.load()) << "still held once";
  cs.Leave();
  other.join();
  EXPECT_TRUE(entered.load());
}

TEST(CriticalSectionWrapper, HolderCanLeaveAfterTearDownBegan) {
  TCriticalSectionWrapper cs;
  ASSERT_TRUE(cs.Enter());
  cs.MarkDestroyed();
  cs.Leave();
  std::atomic<bool> refused{false};
  std::thread([&] { refused = !cs.Enter(); }).join();
  EXPECT_TRUE(refused.load()) << "refused at once, not blocked by a lock left taken";
}
