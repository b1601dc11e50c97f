#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "foundation/uBaseThread.h"
#include "platform/win/Messages.h"

namespace {
// A worker in the descendants' shape: forces its queue, reports ready to its
// owner's window, takes commands until WM_QUIT and posts a reply for each; its
// BeforeTerminate drops the window it posts to.
class EchoThread : public TBaseThread {
 public:
  std::atomic<win::HWND> target{0};
  std::mutex hooksLock;
  std::vector<win::DWORD> hookThreads;
  ~EchoThread() override {
    Terminate();
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
    WaitFor();
  }

 protected:
  void Execute() override {
    win::MSG msg;
    win::PeekMessage(msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
    win::PostMessage(target.load(), win::WM_APP + 1, 0, static_cast<win::LPARAM>(ThreadID()));
    while (!Terminated() && win::GetMessage(msg, 0, 0, 0)) {
      if (msg.message == win::WM_APP + 2) win::PostMessage(target.load(), win::WM_APP + 3, msg.wParam + 1, 0);
      win::DispatchMessage(msg);
    }
  }
  void BeforeTerminate() override {
    std::lock_guard lock(hooksLock);
    hookThreads.push_back(win::GetCurrentThreadId());
    target.store(0);
  }
};
}  // namespace

TEST(BaseThread, CommandsRepliesAndTheTwoBeforeTerminateCalls) {
  std::vector<win::MSG> replies;
  win::HWND window = win::CreateMessageWindow([&](win::UINT m, win::WPARAM w, win::LPARAM l) -> win::LRESULT {
    replies.push_back(win::MSG{0, m, w, l, 0});
    return 0;
  });
  EchoThread thread;
  thread.target = window;
  thread.Start();
  ASSERT_TRUE(win::RunUntil([&] { return !replies.empty(); }, 5000));
  EXPECT_EQ(replies[0].message, win::WM_APP + 1u) << "ready first";
  EXPECT_EQ(static_cast<win::DWORD>(replies[0].lParam), thread.ThreadID());
  ASSERT_TRUE(win::PostThreadMessage(thread.ThreadID(), win::WM_APP + 2, 41, 0));
  ASSERT_TRUE(win::RunUntil([&] { return replies.size() == 2; }, 5000));
  EXPECT_EQ(replies[1].wParam, 42u);

  thread.Terminate();
  EXPECT_EQ(thread.target.load(), 0u) << "dropped as soon as termination was asked";
  ASSERT_TRUE(win::PostThreadMessage(thread.ThreadID(), win::WM_APP + 2, 1, 0));
  win::PostThreadMessage(thread.ThreadID(), win::WM_QUIT, 0, 0);
  thread.WaitFor();
  win::ProcessMessages();
  EXPECT_EQ(replies.size(), 2u) << "nothing posted after Terminate";
  ASSERT_EQ(thread.hookThreads.size(), 2u);
  EXPECT_EQ(thread.hookThreads[0], win::MainThreadID());
  EXPECT_EQ(thread.hookThreads[1], thread.ThreadID());
  win::DestroyWindow(window);
}
