#pragma once
// A small task of the browser component's kind for the binding's tests: the
// runtime runs it through its structure; it counts its runs, keeps the thread of
// the last one and lets a test wait for the first.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"

class TTestCefTask : public TCefBaseRefCountedOwn, public virtual ICefTask {
 public:
  // aBody runs inside Execute, on the runtime's thread.
  explicit TTestCefTask(std::function<void()> aBody = {});
  void Execute() override;

  [[nodiscard]] int Runs() const { return FRuns.load(); }
  [[nodiscard]] std::thread::id Thread() const;
  // True once the task ran, within five seconds.
  [[nodiscard]] bool WaitForRun() const;

 private:
  const std::function<void()> FBody;
  std::atomic<int> FRuns{0};
  mutable std::mutex FLock;  // guards FThread, and FRuns changing beside it for the waiter
  mutable std::condition_variable FRan;
  std::thread::id FThread;
};
