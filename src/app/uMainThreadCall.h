#pragma once
// A call that another thread has the main thread run while it waits, for at
// most a time-out. A call the main thread has not started when the time runs
// out is dropped and never runs; one it has started is waited for, since it
// works on what the caller lent it. Made on the main thread; Call from any
// thread (on the main thread it runs at once).
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include <QtGlobal>

#include "platform/win/WinTypes.h"

class TMainThreadCaller {
 public:
  TMainThreadCaller();
  ~TMainThreadCaller();
  TMainThreadCaller(const TMainThreadCaller&) = delete;
  TMainThreadCaller& operator=(const TMainThreadCaller&) = delete;

  // True when aCall ran; false when it timed out, could not be posted or the
  // caller went away first.
  bool Call(const std::function<void()>& aCall, unsigned aTimeoutMs);

 private:
  struct TPending {
    std::function<void()> Run;
    bool Started = false;
    bool Done = false;
  };
  struct TShared {
    std::mutex Lock;  // guards Calls, Closed and each call's Started and Done
    std::condition_variable Changed;
    std::map<quint64, std::shared_ptr<TPending>> Calls;
    quint64 NextID = 1;
    bool Closed = false;
    win::HWND Window{};  // set once before any call
  };
  static void RunPending(const std::shared_ptr<TShared>& aShared, quint64 aID);

  std::shared_ptr<TShared> FShared = std::make_shared<TShared>();
};
