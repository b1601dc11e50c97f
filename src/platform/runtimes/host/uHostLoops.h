#pragma once
// What a program hands the COM-style runtimes it hosts, over its window layer: the
// main thread's message loop, from which such a runtime answers later (never
// inside the call that caused the answer), and the window-handle resolver's calls
// that check and register windows.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

#include "platform/runtimes/com/uMessageLoops.h"
#include "platform/runtimes/engine/uWindowResolver.h"
#include "platform/win/WinTypes.h"

namespace host {

// The main thread's loop; other threads have none. Tasks run from a message window
// of the main thread, made the first time the runtime asks.
class TMainThreadLoops final : public com::IMessageLoops {
 public:
  std::uint64_t CurrentThread() override;
  [[nodiscard]] bool Post(std::uint64_t aThread, std::function<void()> aTask) override;
  // Tasks posted and not run yet.
  [[nodiscard]] int Pending() const;

 private:
  void RunPending(win::LPARAM aId);

  std::atomic<win::HWND> FWindow{0};  // made on the main thread only
  mutable std::mutex FLock;  // guards FTasks and FNextTask (a runtime may post from any thread)
  std::map<win::LPARAM, std::function<void()>> FTasks;
  win::LPARAM FNextTask = 0;
};

// The resolver's members over the window layer: a parent is a live window, and a
// window the runtime makes becomes a registered runtime window (with its procedure).
int IsWindow(quill_window_handle_t aWindow);
quill_window_handle_t RegisterWindow(const char* aClassName, const char16_t* aTitle, quill_window_handle_t aParent);
quill_window_handle_t RegisterWindowWithProc(const char* aClassName, const char16_t* aTitle,
                                             quill_window_handle_t aParent,
                                             intptr_t (*aProc)(void*, quill_window_handle_t, uint32_t, uintptr_t,
                                                               intptr_t),
                                             void* aContext);

}  // namespace host
