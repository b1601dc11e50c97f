/*
 * Drives the message queues and the calls between threads with real worker threads. Posted
 * messages wait in the receiver's queue until it pumps, while SendMessage and RunOnMainThread hold
 * the worker until the main thread serves it. The main thread therefore pumps or waits with
 * RunUntil or WaitForSingleObject before it joins such a worker. The tests share the main thread's
 * queue, so messages left in it would disturb the next test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/win/LastError.h"
#include "platform/win/Messages.h"
#include "platform/win/Waitable.h"

using namespace win;

namespace {
// A message window on the calling (main) thread that records what reaches it.
struct RecordingWindow {
  std::vector<MSG> received;
  std::vector<DWORD> threads;
  // Declared after the two vectors: they exist before the window can call back, and the destructor
  // takes the window away before they go. The callback holds this, so the object must stay where
  // it was made.
  HWND hwnd = CreateMessageWindow([this](UINT msg, WPARAM w, LPARAM l) -> LRESULT {
    received.push_back(MSG{hwnd, msg, w, l, 0});
    threads.push_back(GetCurrentThreadId());
    // Twice wParam, so that a sender can tell from the result that its message came through here.
    return static_cast<LRESULT>(w) * 2;
  });
  ~RecordingWindow() { DestroyWindow(hwnd); }
};
}  // namespace

TEST(Messages, ThreadIdsAreOwnNonZeroAndDistinct) {
  const DWORD main = GetCurrentThreadId();
  EXPECT_NE(main, 0u);
  EXPECT_EQ(MainThreadID(), main);
  EXPECT_TRUE(IsMainThread());
  DWORD other = 0;
  bool otherIsMain = true;
  std::thread([&] {
    other = GetCurrentThreadId();
    otherIsMain = IsMainThread();
  }).join();
  EXPECT_NE(other, 0u);
  EXPECT_NE(other, main);
  EXPECT_FALSE(otherIsMain);
  EXPECT_NE(AllocateThreadId(), AllocateThreadId());
}

TEST(Messages, PostingNeedsTheReceiverToHaveForcedItsQueue) {
  std::atomic<DWORD> id{0};
  TEventObject peeked(true, false), proceed(true, false);
  std::vector<UINT> got;
  std::thread worker([&] {
    id = GetCurrentThreadId();
    proceed.WaitFor(INFINITE);  // no queue yet while the main thread tries
    MSG msg;
    // Looking into the queue is what creates it; nothing needs to be found. From here on posts to
    // this thread are accepted.
    PeekMessage(msg, 0, WM_USER, WM_USER, PM_NOREMOVE);
    peeked.SetEvent();
    while (GetMessage(msg, 0, 0, 0)) got.push_back(msg.message);
  });
  while (id == 0) std::this_thread::yield();
  // The worker is alive and its id is known, yet without a queue the post fails as if the thread
  // did not exist.
  EXPECT_FALSE(PostThreadMessage(id, WM_APP + 1, 0, 0));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_THREAD_ID);
  proceed.SetEvent();
  peeked.WaitFor(INFINITE);
  for (UINT m = WM_APP + 1; m <= WM_APP + 50; ++m) EXPECT_TRUE(PostThreadMessage(id, m, 0, 0));
  // WM_QUIT makes GetMessage return false and so ends the worker's loop. It is not recorded, hence
  // 50 messages and not 51.
  EXPECT_TRUE(PostThreadMessage(id, WM_QUIT, 0, 0));
  worker.join();
  ASSERT_EQ(got.size(), 50u);
  for (UINT i = 0; i < 50; ++i) EXPECT_EQ(got[i], WM_APP + 1 + i) << "first in, first out";
  EXPECT_FALSE(PostThreadMessage(id, WM_APP, 0, 0)) << "the queue went with its thread";
  EXPECT_FALSE(PostThreadMessage(0, WM_APP, 0, 0));
}

TEST(Messages, PeekFiltersByRangeAndLeavesWhatItDoesNotRemove) {
  // With window 0 the message goes to the calling thread's own queue.
  PostMessage(0, WM_APP + 7, 1, 2);
  PostMessage(0, WM_USER + 3, 3, 4);
  MSG msg;
  // The range passes over WM_APP + 7, although it was posted first, and PM_NOREMOVE leaves the
  // match queued. The unfiltered calls below then take both in the order of posting.
  ASSERT_TRUE(PeekMessage(msg, 0, WM_USER, WM_USER + 10, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_USER + 3u);
  ASSERT_TRUE(PeekMessage(msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_APP + 7u);
  EXPECT_EQ(msg.wParam, 1u);
  ASSERT_TRUE(PeekMessage(msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.lParam, 4);
  EXPECT_FALSE(PeekMessage(msg, 0, 0, 0, PM_REMOVE));
}

TEST(Messages, WorkerPostsAndSendsReachTheWindowOnTheMainThread) {
  RecordingWindow window;
  LRESULT sentResult = 0;
  std::thread worker([&] {
    PostMessage(window.hwnd, WM_APP + 1, 10, 0);
    PostMessage(window.hwnd, WM_APP + 2, 20, 0);
    sentResult = SendMessage(window.hwnd, WM_APP + 3, 21, 0);  // waits for the main thread
  });
  // Must come before the join: the worker is stuck in SendMessage until this thread serves the
  // call, so joining first would deadlock.
  ASSERT_TRUE(RunUntil([&] { return window.received.size() == 3; }, 5000));
  worker.join();
  EXPECT_EQ(sentResult, 42);
  for (DWORD t : window.threads) EXPECT_EQ(t, MainThreadID());
  // The posted ones keep their order whenever the sent call is served.
  std::vector<UINT> posted;
  // The sent message may arrive before, between or after the posted ones, so it is left out of the
  // comparison.
  for (const MSG& m : window.received)
    if (m.message != WM_APP + 3) posted.push_back(m.message);
  EXPECT_EQ(posted, (std::vector<UINT>{WM_APP + 1, WM_APP + 2}));
  EXPECT_EQ(SendMessage(window.hwnd, WM_APP, 5, 0), 10) << "on the owning thread it is a direct call";
}

TEST(Messages, DestroyedWindowDropsItsQueuedMessagesAndRefusesNewOnes) {
  auto window = std::make_unique<RecordingWindow>();
  const HWND hwnd = window->hwnd;
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_TRUE(PostMessage(hwnd, WM_APP, 1, 0));
  std::vector<MSG> seen = window->received;
  // Only the window goes; the recorder lives on in its pointer, so what reached it can still be
  // checked.
  DestroyWindow(hwnd);
  EXPECT_FALSE(IsWindow(hwnd));
  ProcessMessages();
  EXPECT_TRUE(window->received.empty());
  EXPECT_FALSE(PostMessage(hwnd, WM_APP, 1, 0));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  // A living window would have answered 2, twice wParam; 0 shows that no procedure ran.
  EXPECT_EQ(SendMessage(hwnd, WM_APP, 1, 0), 0);
  EXPECT_FALSE(IsWindow(0));
}

TEST(Messages, AFullQueueRefusesPosts) {
  std::atomic<DWORD> id{0};
  TEventObject done(true, false);
  std::thread worker([&] {
    MSG msg;
    // The queue is made before the id is published, so the main thread cannot post too early. The
    // worker then only waits, and nothing leaves the queue.
    PeekMessage(msg, 0, 0, 0, PM_NOREMOVE);
    id = GetCurrentThreadId();
    done.WaitFor(INFINITE);
  });
  while (id == 0) std::this_thread::yield();
  // The loop allows one post beyond the limit: if the queue took it, the count would be wrong and
  // the test would fail instead of running on.
  int accepted = 0;
  while (accepted <= kMaxPostedMessages && PostThreadMessage(id, WM_APP, 0, 0)) ++accepted;
  EXPECT_EQ(accepted, kMaxPostedMessages);
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_QUOTA);
  done.SetEvent();
  worker.join();
}

TEST(Messages, MainThreadCallsRunThereAndReportExceptionsAsFailure) {
  std::string lastError;
  SetDispatchErrorHandler([&](const char* what) { lastError = what; });
  bool ok = true, failed = true;
  DWORD ranOn = 0;
  TOnceSignal finished;
  std::thread worker([&] {
    ok = RunOnMainThread([&] { ranOn = GetCurrentThreadId(); });
    // The exception stays on the main thread: its text goes to the handler, and the worker sees
    // only false.
    failed = RunOnMainThread([] { throw std::runtime_error("boom"); });
    finished.Signal();
  });
  // The main thread waits for a worker that needs it: the wait serves the calls.
  EXPECT_EQ(WaitForSingleObject(finished, 10000), WAIT_OBJECT_0);
  worker.join();
  // The handler refers to the local lastError, so it has to be removed before the test returns.
  SetDispatchErrorHandler(nullptr);
  EXPECT_TRUE(ok);
  EXPECT_EQ(ranOn, MainThreadID());
  EXPECT_FALSE(failed);
  EXPECT_EQ(lastError, "boom");
}

TEST(Messages, AWindowProcedureThatThrowsDoesNotEscapeThePump) {
  std::string lastError;
  SetDispatchErrorHandler([&](const char* what) { lastError = what; });
  HWND hwnd = CreateMessageWindow([](UINT, WPARAM, LPARAM) -> LRESULT { throw std::runtime_error("bad handler"); });
  PostMessage(hwnd, WM_APP, 0, 0);
  // The exception is caught while the message is dispatched and reported to the handler, so one
  // bad window procedure does not end the loop.
  EXPECT_NO_THROW(ProcessMessages());
  EXPECT_EQ(lastError, "bad handler");
  DestroyWindow(hwnd);
  SetDispatchErrorHandler(nullptr);
}
