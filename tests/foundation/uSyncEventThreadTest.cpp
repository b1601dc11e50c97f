#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "foundation/uSyncEventThread.h"
#include "platform/win/Messages.h"

using Clock = std::chrono::steady_clock;

TEST(SyncEventThread, TicksAboutTenTimesASecondOnTheMainThread) {
  TSyncEventThread thread;
  std::vector<Clock::time_point> ticks;
  bool offMain = false;
  thread.OnTick = [&](TSyncEventThread* sender) {
    offMain = offMain || !win::IsMainThread() || sender != &thread;
    ticks.push_back(Clock::now());
  };
  EXPECT_EQ(thread.Interval(), 100);
  const auto start = Clock::now();
  thread.Start();
  win::RunUntil([] { return false; }, 1500);
  EXPECT_TRUE(thread.Ticking());
  thread.Terminate();
  thread.WaitFor();
  EXPECT_FALSE(thread.Ticking());
  EXPECT_FALSE(offMain);
  // About 15 in 1.5 s; loose bounds for a loaded machine.
  EXPECT_GE(ticks.size(), 5u);
  EXPECT_LE(ticks.size(), 16u);
  auto previous = start;
  for (auto t : ticks) {
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(t - previous).count(), 95);
    previous = t;
  }
}

TEST(SyncEventThread, IntervalZeroEndsTheLoopAfterTheCurrentTick) {
  TSyncEventThread thread;
  int ticks = 0;
  thread.OnTick = [&](TSyncEventThread* sender) {
    ++ticks;
    sender->SetInterval(0);
  };
  thread.Start();
  EXPECT_TRUE(win::RunUntil([&] { return thread.Finished(); }, 5000));
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(thread.Ticking());
}

TEST(SyncEventThread, TerminateDuringAWaitEndsWithoutATick) {
  TSyncEventThread thread;
  int ticks = 0;
  thread.OnTick = [&](TSyncEventThread*) { ++ticks; };
  thread.SetInterval(300);
  thread.Start();
  win::RunUntil([&] { return thread.Ticking(); }, 2000);
  thread.Terminate();
  thread.WaitFor();
  EXPECT_EQ(ticks, 0);
}

TEST(SyncEventThread, AClearedHandlerIsNotCalledAndAThrowingOneEndsTheThread) {
  TSyncEventThread cleared;
  int calls = 0;
  cleared.OnTick = [&](TSyncEventThread* sender) {
    ++calls;
    sender->OnTick = nullptr;
  };
  cleared.Start();
  win::RunUntil([] { return false; }, 500);
  EXPECT_EQ(calls, 1);

  win::SetDispatchErrorHandler([](const char*) {});
  TSyncEventThread throwing;
  throwing.OnTick = [](TSyncEventThread*) { throw std::runtime_error("tick failed"); };
  throwing.Start();
  EXPECT_TRUE(win::RunUntil([&] { return throwing.Finished(); }, 5000));
  win::SetDispatchErrorHandler(nullptr);
  EXPECT_TRUE(throwing.Ticking()) << "the loop ended without its own cleanup";
}
