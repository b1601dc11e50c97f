#pragma once
// Work a runtime thread hands to the main thread of a Chromium window: kept in
// order until the window's message for it runs them. Any thread pushes; the
// main thread runs.
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

class TCEFHandedCalls {
 public:
  void Push(std::function<void()> aCall) {
    const std::lock_guard Lock(FLock);
    FCalls.push_back(std::move(aCall));
  }
  // Runs what was pushed so far, outside the lock, in order.
  void RunAll() {
    std::deque<std::function<void()>> Calls;
    {
      const std::lock_guard Lock(FLock);
      Calls.swap(FCalls);
    }
    for (const std::function<void()>& Call : Calls) Call();
  }

 private:
  std::mutex FLock;  // innermost: guards FCalls only, never held while a call runs
  std::deque<std::function<void()>> FCalls;
};
