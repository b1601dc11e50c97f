/*
 * Gives each asking thread a message window and runs posted functions when that window receives
 * its message. CurrentThread creates the window and has to be called on a thread before Post can
 * reach it. Post stores the function under a number and sends only the number; the window
 * procedure passes it to Run, which takes the function out and calls it.
 */
#include "support/comhost/ComTestLoops.h"

#include <QtGlobal>
#include <exception>
#include <map>
#include <memory>
#include <mutex>

#include "platform/win/Messages.h"

namespace {
constexpr win::UINT kRunTask = 0x8000 + 0x3C1;  // WM_APP + a number of our own
}  // namespace

struct TComTestLoops::TState {
  mutable std::mutex lock;  // guards every field
  std::map<std::uint64_t, win::HWND> windows;  // thread -> its window
  // Keyed by the number the window message carries, since a message has room for integers but not
  // for a function. Numbers start at 1.
  std::map<win::LPARAM, std::function<void()>> tasks;
  win::LPARAM nextTask = 0;
  int delivered = 0;

  // The task is moved out and erased under the lock but called without it, so it may itself call
  // Post or Pending. A number no longer in the map is ignored.
  void Run(win::LPARAM aTask) {
    std::function<void()> task;
    {
      const std::lock_guard guard(lock);
      auto found = tasks.find(aTask);
      if (found == tasks.end()) return;
      task = std::move(found->second);
      tasks.erase(found);
      ++delivered;
    }
    // A window procedure is where a task's failure stops.
    try {
      task();
    } catch (const std::exception& aError) {
      qWarning("a posted runtime task threw: %s", aError.what());
    } catch (...) {
      qWarning("a posted runtime task threw");
    }
  }
};

TComTestLoops::TComTestLoops() : fState(std::make_unique<TState>()) {}

// Both maps are emptied under the lock and dealt with outside it, so neither window destruction
// nor the destructors of unrun tasks happen while it is held.
TComTestLoops::~TComTestLoops() {
  TState& state = State();
  std::map<std::uint64_t, win::HWND> windows;
  std::map<win::LPARAM, std::function<void()>> tasks;
  {
    const std::lock_guard guard(state.lock);
    windows.swap(state.windows);
    tasks.swap(state.tasks);
  }
  for (const auto& [thread, window] : windows) (void)win::DestroyWindow(window);
}

// Only the thread itself adds its entry, so releasing the lock between the check and the insertion
// cannot lead to two windows for one thread. Zero means that the window could not be created.
std::uint64_t TComTestLoops::CurrentThread() {
  TState& state = State();
  const std::uint64_t thread = win::GetCurrentThreadId();
  {
    const std::lock_guard guard(state.lock);
    if (state.windows.count(thread) != 0) return thread;
  }
  // The procedure refers to the state by reference, so the state must outlive the window.
  const win::HWND window = win::CreateMessageWindow([&state](win::UINT aMessage, win::WPARAM, win::LPARAM aTask) {
    if (aMessage == kRunTask) state.Run(aTask);
    return win::LRESULT{0};
  });
  if (window == 0) return 0;
  const std::lock_guard guard(state.lock);
  state.windows.emplace(thread, window);
  return thread;
}

bool TComTestLoops::Post(std::uint64_t aThread, std::function<void()> aTask) {
  TState& state = State();
  win::HWND window = 0;
  win::LPARAM id = 0;
  {
    const std::lock_guard guard(state.lock);
    auto found = state.windows.find(aThread);
    if (found == state.windows.end()) return false;
    window = found->second;
    id = ++state.nextTask;
    // Stored before the message is sent, because the target thread may handle the message at once
    // and must find the task.
    state.tasks.emplace(id, std::move(aTask));
  }
  if (win::PostMessage(window, kRunTask, 0, id)) return true;
  // Declared before the guard and therefore destroyed after it: whatever the task captured is
  // released with the lock free.
  std::function<void()> dropped;
  const std::lock_guard guard(state.lock);
  if (auto found = state.tasks.find(id); found != state.tasks.end()) {
    dropped = std::move(found->second);
    state.tasks.erase(found);
  }
  return false;
}

int TComTestLoops::Delivered() const {
  const std::lock_guard guard(fState->lock);
  return fState->delivered;
}

int TComTestLoops::Pending() const {
  const std::lock_guard guard(fState->lock);
  return static_cast<int>(fState->tasks.size());
}
