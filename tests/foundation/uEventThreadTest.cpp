/*
 * Runs the timer thread against real message windows and checks which messages arrive, when they
 * arrive and what they carry. A test sets the interval and a destination, calls Start, waits for
 * the thread to be ready, begins a run and then polls with win::RunUntil, during which the posted
 * messages reach TestWindow. Status reads 1 before the thread runs, 0 when idle, 2 during a
 * repeating run and 3 while a pulse waits. Stop must come before the objects captured by handlers
 * go away, because it waits for the thread to end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <memory>
#include <vector>

#include "foundation/uEventThread.h"
#include "platform/win/Messages.h"

using Clock = std::chrono::steady_clock;

namespace {
// The time is taken when the window receives the message, so it measures delivery and not the
// moment of posting.
struct Received {
  win::UINT msg;
  win::WPARAM wParam;
  win::LPARAM lParam;
  Clock::time_point at;
};

// A window on the main thread recording what the timer posts.
class TestWindow {
 public:
  // FOnMessage is set before the window exists, so an early message already finds it. The window's
  // callback holds this object's address, so a TestWindow must stay where it was built. Each
  // message is recorded before the callback sees it, and the reference passed on holds only until
  // the next message is stored.
  explicit TestWindow(std::function<void(const Received&)> onMessage = nullptr) : FOnMessage(std::move(onMessage)) {
    hwnd = win::CreateMessageWindow([this](win::UINT m, win::WPARAM w, win::LPARAM l) -> win::LRESULT {
      received.push_back({m, w, l, Clock::now()});
      if (FOnMessage) FOnMessage(received.back());
      return 0;
    });
  }
  ~TestWindow() { win::DestroyWindow(hwnd); }
  int Count(win::UINT msg) const {
    int n = 0;
    for (const auto& r : received) n += r.msg == msg ? 1 : 0;
    return n;
  }
  win::HWND hwnd;
  std::vector<Received> received;

 private:
  std::function<void(const Received&)> FOnMessage;
};

// The flag and the handle are set separately, so a test can offer a real handle while the control
// still claims to have no window.
struct FakeControl : IWinControlTarget {
  bool allocated = false;
  win::HWND handle = 0;
  bool HandleAllocated() const override { return allocated; }
  win::HWND Handle() const override { return handle; }
};

// The owners' stop sequence.
void Stop(TEventThread& thread) {
  // WaitFor comes last because the caller blocks there and could no longer post the quit message
  // that ends the thread's message loop.
  thread.Terminate();
  thread.StopTimer();
  win::PostThreadMessage(thread.ThreadID(), win::WM_QUIT, 0, 0);
  thread.WaitFor();
}

// The cast cuts off fractions, so 99.9 ms counts as 99. The lower bounds in the tests leave a few
// milliseconds for this.
long Ms(Clock::time_point a, Clock::time_point b) {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(b - a).count());
}
}  // namespace

TEST(EventThread, ReadyThenTicksCarryingCountAndThreadId) {
  TestWindow window;
  // The task given here makes ticking begin once the thread runs, without a call to StartTicking.
  TEventThread thread(EVENT_THREAD_TASK_TICKING);
  thread.SetInterval(100);
  thread.SetCompHandle(window.hwnd);
  EXPECT_EQ(thread.Status(), 1) << "initialising until it runs";
  // Taken before Start, so a slow thread start can only make the measured times longer and never
  // break the lower bounds.
  const auto start = Clock::now();
  thread.Start();
  win::RunUntil([] { return false; }, 1200);
  EXPECT_EQ(thread.Status(), 2);
  Stop(thread);
  // In 1200 ms an interval of 100 ms allows the ready message and about 12 ticks, hence the upper
  // limit of 13 below. The lower limit of 5 leaves room for a busy machine.
  ASSERT_GE(window.received.size(), 5u);
  EXPECT_EQ(window.received[0].msg, EVENT_THREAD_READY_MSG);
  EXPECT_EQ(window.received[0].wParam, 0u);
  for (std::size_t i = 0; i < window.received.size(); ++i) {
    EXPECT_EQ(static_cast<win::DWORD>(window.received[i].lParam), thread.ThreadID());
    if (i == 0) continue;
    EXPECT_EQ(window.received[i].msg, EVENT_THREAD_TICK_MSG);
    // The ready message carried 0, so tick number i sits at index i and carries i.
    EXPECT_EQ(window.received[i].wParam, i);
    // Arrival can be late but never early: tick i is due i intervals after the start.
    EXPECT_GE(Ms(start, window.received[i].at), static_cast<long>(i) * 100 - 5);
  }
  EXPECT_LE(window.received.size(), 13u);
}

TEST(EventThread, CustomParamReplacesTheCountWhichStaysPut) {
  TestWindow window;
  TEventThread thread(EVENT_THREAD_TASK_TICKING);
  thread.SetInterval(30);
  thread.SetCustomParam(2);
  thread.SetCompHandle(window.hwnd);
  thread.Start();
  // Four messages are the ready notice and at least three ticks, enough for a running count to
  // have shown itself.
  ASSERT_TRUE(win::RunUntil([&] { return window.received.size() >= 4; }, 5000));
  Stop(thread);
  for (const auto& r : window.received) EXPECT_EQ(r.wParam, 2u);
  EXPECT_EQ(thread.TickCount(), 0u);
}

TEST(EventThread, PulseComesOnceAfterItsIntervalAndCanBeChainedFromItsHandler) {
  // Declared before the window because the handler captures it while it is still empty. The
  // handler touches it only for a pulse, and none can come before the thread is created below.
  std::unique_ptr<TEventThread> thread;
  int pulses = 0;
  std::vector<int> statusAtArrival;
  TestWindow window([&](const Received& r) {
    if (r.msg != EVENT_THREAD_PULSE_MSG) return;
    ++pulses;
    statusAtArrival.push_back(thread->Status());
    // Only the first pulse starts another, so the chain ends at two.
    if (pulses == 1) {
      EXPECT_TRUE(thread->StartPulse()) << "idle again before the owner hears of it";
    }
  });
  thread = std::make_unique<TEventThread>();
  thread->SetInterval(80);
  thread->SetCompHandle(window.hwnd);
  EXPECT_FALSE(thread->StartPulse()) << "not ready yet";
  thread->Start();
  ASSERT_TRUE(win::RunUntil([&] { return thread->ThreadReady(); }, 5000));
  const auto start = Clock::now();
  ASSERT_TRUE(thread->StartPulse());
  // Either condition ends the wait, since on a slow machine both pulses may be over before status
  // 3 is ever seen. In that case no run is waiting and the check for a refused second start is
  // skipped.
  ASSERT_TRUE(win::RunUntil([&] { return pulses == 2 || thread->Status() == 3; }, 5000));
  if (pulses < 2) {
    EXPECT_FALSE(thread->StartTicking()) << "a second start while a run waits";
  }
  ASSERT_TRUE(win::RunUntil([&] { return pulses == 2; }, 5000));
  win::RunUntil([] { return false; }, 300);
  EXPECT_EQ(pulses, 2) << "a pulse fires once";
  // Two intervals of 80 ms make 160 ms, less 5 ms of tolerance. The last message received is the
  // second pulse.
  EXPECT_GE(Ms(start, window.received.back().at), 155);
  EXPECT_EQ(statusAtArrival, (std::vector<int>{0, 0}));
  Stop(*thread);
}

TEST(EventThread, StopDuringAPulseDeliversNothingAndAllowsTheNextStart) {
  TestWindow window;
  TEventThread thread;
  thread.SetInterval(300);
  thread.SetCompHandle(window.hwnd);
  thread.Start();
  ASSERT_TRUE(win::RunUntil([&] { return thread.ThreadReady(); }, 5000));
  ASSERT_TRUE(thread.StartPulse());
  // Waiting for status 3 makes sure the stop hits a pulse already in its wait, not a start that
  // has yet to be picked up.
  ASSERT_TRUE(win::RunUntil([&] { return thread.Status() == 3; }, 5000));
  EXPECT_TRUE(thread.StopTimer());
  ASSERT_TRUE(win::RunUntil([&] { return !thread.Stopping(); }, 5000));
  // Longer than the 300 ms interval, so a pulse that survived the stop would show up here.
  win::RunUntil([] { return false; }, 400);
  EXPECT_EQ(window.Count(EVENT_THREAD_PULSE_MSG), 0);
  thread.SetInterval(20);
  EXPECT_TRUE(thread.StartPulse());
  EXPECT_TRUE(win::RunUntil([&] { return window.Count(EVENT_THREAD_PULSE_MSG) == 1; }, 5000));
  Stop(thread);
}

TEST(EventThread, AStopRightAfterAStartEndsTheRunAtOnce) {
  for (bool (TEventThread::*start)() : {&TEventThread::StartPulse, &TEventThread::StartTicking}) {
    TestWindow window;
    TEventThread thread;
    // Far longer than the 1000 ms allowed below, so a stop that waited out the interval would fail
    // the test.
    thread.SetInterval(5000);
    thread.SetCompHandle(window.hwnd);
    thread.Start();
    ASSERT_TRUE(win::RunUntil([&] { return thread.ThreadReady(); }, 5000));
    ASSERT_TRUE((thread.*start)());
    // Whether or not the run has begun yet, the stop must not wait out the interval.
    EXPECT_TRUE(thread.StopTimer());
    // StartPulse is called only once the thread is idle and no longer stopping, and its success
    // ends the wait. The pulse it starts is stopped again on the next line.
    EXPECT_TRUE(win::RunUntil([&] { return thread.Status() == 0 && !thread.Stopping() && thread.StartPulse(); }, 1000));
    EXPECT_TRUE(thread.StopTimer());
    Stop(thread);
    EXPECT_EQ(window.Count(EVENT_THREAD_PULSE_MSG) + window.Count(EVENT_THREAD_TICK_MSG), 0);
  }
}

TEST(EventThread, EachRepeatingTaskSendsItsOwnMessage) {
  struct Row {
    const char* name;
    bool (TEventThread::*start)();
    win::UINT msg;
  };
  const Row rows[] = {
      {"ticking", &TEventThread::StartTicking, EVENT_THREAD_TICK_MSG},
      {"held button", &TEventThread::StartHeldBtnTicking, EVENT_THREAD_HELDBTN_MSG},
      {"blinking", &TEventThread::StartBlinking, EVENT_THREAD_BLINK_MSG},
      {"refreshing (once)", &TEventThread::StartRefreshing, EVENT_THREAD_REFRESH_MSG},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestWindow window;
    TEventThread thread;
    thread.SetInterval(20);
    thread.SetCompHandle(window.hwnd);
    thread.Start();
    ASSERT_TRUE(win::RunUntil([&] { return thread.ThreadReady(); }, 5000));
    ASSERT_TRUE((thread.*row.start)());
    // At least one and not exactly one, because a run that repeats every 20 ms may deliver more
    // before the poll looks.
    ASSERT_TRUE(win::RunUntil([&] { return window.Count(row.msg) >= 1; }, 5000));
    EXPECT_TRUE(thread.StopTimer());
    EXPECT_TRUE(win::RunUntil([&] { return thread.Status() == 0 && !thread.Stopping(); }, 5000));
    Stop(thread);
  }
}

TEST(EventThread, SendInitMsgDeliversAtOnceThenAnIntervalLater) {
  TestWindow window;
  TEventThread thread;
  thread.SetInterval(200);
  thread.SetSendInitMsg(true);
  thread.SetCompHandle(window.hwnd);
  thread.Start();
  ASSERT_TRUE(win::RunUntil([&] { return thread.ThreadReady(); }, 5000));
  const auto start = Clock::now();
  ASSERT_TRUE(thread.StartBlinking());
  ASSERT_TRUE(win::RunUntil([&] { return window.Count(EVENT_THREAD_BLINK_MSG) == 2; }, 5000));
  Stop(thread);
  std::vector<Clock::time_point> blinks;
  for (const auto& r : window.received)
    if (r.msg == EVENT_THREAD_BLINK_MSG) blinks.push_back(r.at);
  // The first blink must beat the 200 ms interval clearly, while the second must wait it out, less
  // 5 ms. The flag reads false afterwards, so a later run needs it set again.
  EXPECT_LT(Ms(start, blinks[0]), 150);
  EXPECT_GE(Ms(start, blinks[1]), 195);
  EXPECT_FALSE(thread.SendInitMsg());
}

TEST(EventThread, DestinationsAreTriedInOrder) {
  TestWindow window;
  FakeControl control;  // its window does not exist yet
  // The handle is valid from the start, so only HandleAllocated decides whether the control is
  // used.
  control.handle = window.hwnd;
  // The handler runs on the timer thread.
  std::mutex handledLock;
  std::vector<std::uint32_t> handled;
  // Returns a copy made under the lock, so the checks never read the vector while the handler
  // appends to it.
  const auto Handled = [&] {
    std::lock_guard lock(handledLock);
    return handled;
  };
  TEventThread thread;
  thread.SetInterval(20);
  thread.SetWinControl(&control);
  thread.SetOnTimerTick([&](TEventThread*, std::uint32_t msg, std::uint32_t, std::uint32_t) {
    std::lock_guard lock(handledLock);
    handled.push_back(msg);
  });
  thread.Start();
  ASSERT_TRUE(win::RunUntil([&] { return thread.ThreadReady(); }, 5000));
  EXPECT_TRUE(Handled().empty()) << "the handler gets the ready notice only when asked to";
  ASSERT_TRUE(thread.StartPulse());
  ASSERT_TRUE(win::RunUntil([&] { return thread.Task() == 0 && thread.Status() == 0; }, 5000));
  // The thread turns idle before it delivers the pulse, so the handler may still be about to run
  // when the wait above ends.
  win::RunUntil([&] { return !Handled().empty(); }, 1000);
  EXPECT_EQ(Handled(), (std::vector<std::uint32_t>{EVENT_THREAD_PULSE_MSG})) << "control without window: fall through";
  control.allocated = true;
  ASSERT_TRUE(thread.StartPulse());
  ASSERT_TRUE(win::RunUntil([&] { return window.Count(EVENT_THREAD_PULSE_MSG) == 1; }, 5000));
  // The count stays at 1: the control's window took this pulse, and it was not passed on to the
  // handler as well.
  EXPECT_EQ(Handled().size(), 1u);
  Stop(thread);
}

TEST(EventThread, WithoutAnyDestinationARepeatingRunEndsAfterItsFirstInterval) {
  TEventThread thread;
  thread.SetInterval(30);
  thread.Start();
  ASSERT_TRUE(win::RunUntil([&] { return thread.ThreadReady(); }, 5000));
  ASSERT_TRUE(thread.StartTicking());
  ASSERT_TRUE(win::RunUntil([&] { return thread.Status() == 2; }, 5000));
  EXPECT_TRUE(win::RunUntil([&] { return thread.Status() == 0; }, 5000));
  EXPECT_EQ(thread.TickCount(), 2u) << "ready and one tick counted though nobody took them";
  EXPECT_TRUE(thread.StopTimer()) << "idle: only the task is cleared";
  EXPECT_FALSE(thread.Stopping());
  // Counting by hand works here because the run has ended; it takes the count from 2 to 3.
  EXPECT_TRUE(thread.IncTickCountIfIdle());
  EXPECT_EQ(thread.TickCount(), 3u);
  EXPECT_TRUE(thread.ResetTickCount());
  EXPECT_EQ(thread.TickCount(), 0u);
  Stop(thread);
}

TEST(EventThread, NothingArrivesAfterTerminateEvenMidWait) {
  TestWindow window;
  TEventThread thread;
  thread.SetInterval(150);
  thread.SetCompHandle(window.hwnd);
  thread.Start();
  ASSERT_TRUE(win::RunUntil([&] { return thread.ThreadReady(); }, 5000));
  ASSERT_TRUE(thread.StartTicking());
  ASSERT_TRUE(win::RunUntil([&] { return thread.Status() == 2; }, 5000));
  const std::size_t before = window.received.size();
  thread.Terminate();
  // Terminate clears the window handle at once, which leaves a tick that falls due later with no
  // window to go to.
  EXPECT_EQ(thread.CompHandle(), 0u);
  // Covers two full intervals of 150 ms, so a tick from the interrupted wait would have arrived by
  // now.
  win::RunUntil([] { return false; }, 400);
  EXPECT_EQ(window.received.size(), before);
  EXPECT_FALSE(thread.StartTicking());
  Stop(thread);
}

namespace {
// The handler takes its owner's lock, which the owner holds while it stops and
// starts the timer (as an animated image does): neither side may wait for the other.
TEST(EventThread, TheHandlerRunsWithoutTheTimersLocks) {
  std::mutex OwnerLock;
  std::atomic<int> Handled{0};
  TEventThread thread(EVENT_THREAD_TASK_PULSE);
  // The shortest interval makes the handler and the loop below meet at the lock as often as
  // possible.
  thread.SetInterval(1);
  thread.SetOnTimerTick([&](TEventThread* Sender, std::uint32_t, std::uint32_t, std::uint32_t) {
    std::lock_guard Lock(OwnerLock);
    ++Handled;
    (void)Sender->StartPulse();
  });
  thread.Start();
  ASSERT_TRUE(win::RunUntil([&] { return Handled.load() > 0; }, 5000));
  const auto End = Clock::now() + std::chrono::milliseconds(300);
  // This thread calls into the timer while holding OwnerLock, and the handler waits for OwnerLock
  // on the timer thread. If the timer kept a lock of its own during the handler, each side would
  // wait for the other and the test would hang.
  while (Clock::now() < End) {
    std::lock_guard Lock(OwnerLock);
    (void)thread.StopTimer();
    (void)thread.StartPulse();
  }
  // The last stop may have come after the last start: the timer still answers.
  const int Before = Handled.load();
  // A start can be refused while the last stop is still being carried out, so it is repeated at
  // each poll until the handler has run again.
  EXPECT_TRUE(win::RunUntil(
      [&] {
        (void)thread.StartPulse();
        return Handled.load() > Before;
      },
      5000));
  Stop(thread);
}
}  // namespace
