#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <sys/resource.h>
#include <thread>

#include "platform/win/Messages.h"
#include "platform/win/Thread.h"

using namespace win;

namespace {
class LambdaThread : public TThread {
 public:
  explicit LambdaThread(std::function<void(LambdaThread&)> body) : FBody(std::move(body)) {}
  ~LambdaThread() override {
    Terminate();
    WaitFor();
  }
  std::atomic<int> terminatedSetCalls{0};
  using TThread::Synchronize;
  using TThread::Terminated;

 protected:
  void Execute() override { FBody(*this); }
  void TerminatedSet() override { ++terminatedSetCalls; }

 private:
  std::function<void(LambdaThread&)> FBody;
};
}  // namespace

TEST(Thread, IdIsKnownBeforeStartAndIsTheWorkersOwn) {
  std::atomic<DWORD> seen{0};
  LambdaThread thread([&](LambdaThread&) { seen = GetCurrentThreadId(); });
  const DWORD id = thread.ThreadID();
  EXPECT_NE(id, 0u);
  EXPECT_FALSE(thread.Started());
  thread.Start();
  thread.WaitFor();
  EXPECT_EQ(seen.load(), id);
  EXPECT_TRUE(thread.Finished());
}

TEST(Thread, TerminateSetsTheFlagAndCallsTheHook) {
  LambdaThread thread([](LambdaThread& self) {
    while (!self.Terminated()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  thread.Start();
  thread.Terminate();
  EXPECT_TRUE(thread.Terminated());
  EXPECT_EQ(thread.terminatedSetCalls.load(), 1);
  thread.WaitFor();
}

TEST(Thread, OnTerminateRunsOnTheMainThreadWhileItWaits) {
  DWORD ranOn = 0;
  LambdaThread thread([](LambdaThread&) {});
  thread.OnTerminate = [&](TThread*) { ranOn = GetCurrentThreadId(); };
  thread.Start();
  thread.WaitFor();
  EXPECT_EQ(ranOn, MainThreadID());
}

TEST(Thread, SynchronizeReportsAThrowingCallAsFailure) {
  std::atomic<int> result{-1};
  LambdaThread thread([&](LambdaThread& self) {
    const bool first = self.Synchronize([] {});
    const bool second = self.Synchronize([] { throw std::runtime_error("on main"); });
    result = (first ? 1 : 0) + (second ? 2 : 0);
  });
  SetDispatchErrorHandler([](const char*) {});
  thread.Start();
  thread.WaitFor();
  SetDispatchErrorHandler(nullptr);
  EXPECT_EQ(result.load(), 1);
}

TEST(Thread, AnExceptionEndsExecuteWithoutLeavingTheThread) {
  LambdaThread thread([](LambdaThread&) { throw std::runtime_error("worker failed"); });
  thread.ReturnValue = 7;
  thread.Start();
  EXPECT_EQ(thread.WaitFor(), 7u);
  EXPECT_EQ(thread.FatalException(), QStringLiteral("worker failed"));
}

TEST(Thread, LowerPriorityRaisesTheNiceValue) {
  std::atomic<int> nice{-100};
  LambdaThread thread([&](LambdaThread&) {
    errno = 0;
    nice = getpriority(PRIO_PROCESS, 0);
  });
  thread.SetPriority(TThreadPriority::tpLower);
  thread.Start();
  thread.WaitFor();
  EXPECT_GE(nice.load(), 5);
}
