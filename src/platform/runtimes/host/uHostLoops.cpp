/*
 * Runs tasks posted from any thread on the main thread, and registers runtime windows with the
 * window layer. CurrentThread has to succeed on the main thread once, since it makes the message
 * window that Post sends to; until then Post returns false. The task itself waits in FTasks and
 * the message carries just its id, which RunPending uses to take it out and run it. The
 * registration functions form a C boundary, so they turn exceptions into a logged 0.
 */
#include "platform/runtimes/host/uHostLoops.h"

#include <QLoggingCategory>
#include <QString>
#include <exception>
#include <memory>

#include "platform/win/Messages.h"
#include "platform/win/RuntimeWindows.h"

namespace host {

namespace {
Q_LOGGING_CATEGORY(lcRuntimeHost, "quill.runtime.host")

constexpr win::UINT kRunTask = 0x8000 + 0x3C2;  // WM_APP + a number of our own
}  // namespace

std::uint64_t TMainThreadLoops::CurrentThread() {
  // Creating the window from the main thread alone ties it to that thread's loop, and makes the
  // check and the assignment below safe without a lock.
  if (!win::IsMainThread()) return 0;
  if (FWindow.load() == 0)
    FWindow = win::CreateMessageWindow([this](win::UINT aMessage, win::WPARAM, win::LPARAM aTask) {
      if (aMessage == kRunTask) RunPending(aTask);
      return win::LRESULT{0};
    });
  // If creation failed, FWindow is still 0: the caller gets 0 for no loop, and the next call tries
  // again.
  return FWindow.load() != 0 ? win::GetCurrentThreadId() : 0;
}

bool TMainThreadLoops::Post(std::uint64_t aThread, std::function<void()> aTask) {
  const win::HWND window = FWindow.load();
  win::LPARAM id = 0;
  {
    const std::lock_guard guard(FLock);
    if (window == 0 || aThread == 0 || aThread != win::MainThreadID()) return false;
    // Ids start at 1 and grow under the lock. The task is stored before its message is posted,
    // because the main thread may handle that message before PostMessage returns here.
    id = ++FNextTask;
    FTasks.emplace(id, std::move(aTask));
  }
  if (win::PostMessage(window, kRunTask, 0, id)) return true;
  // Declared before the guard, so it is destroyed after the guard has released FLock. What the
  // task captured may then call Post or Pending from its destructor; FLock is not recursive.
  std::function<void()> dropped;  // destroyed outside the lock
  const std::lock_guard guard(FLock);
  if (auto found = FTasks.find(id); found != FTasks.end()) {
    dropped = std::move(found->second);
    FTasks.erase(found);
  }
  return false;
}

int TMainThreadLoops::Pending() const {
  const std::lock_guard guard(FLock);
  return static_cast<int>(FTasks.size());
}

void TMainThreadLoops::RunPending(win::LPARAM aId) {
  std::function<void()> task;
  {
    const std::lock_guard guard(FLock);
    auto found = FTasks.find(aId);
    if (found == FTasks.end()) return;
    // Taken out of the map before it runs, so the task no longer counts in Pending and can post
    // further tasks without meeting a held lock.
    task = std::move(found->second);
    FTasks.erase(found);
  }
  // The window procedure is where a runtime task's failure stops.
  try {
    task();
  } catch (const std::exception& aError) {
    qCWarning(lcRuntimeHost, "a task of a hosted runtime threw: %s", aError.what());
  } catch (...) {
    qCWarning(lcRuntimeHost, "a task of a hosted runtime threw");
  }
}

int IsWindow(quill_window_handle_t aWindow) { return win::IsWindow(aWindow) ? 1 : 0; }

quill_window_handle_t RegisterWindowWithProc(const char* aClassName, const char16_t* aTitle,
                                             quill_window_handle_t aParent,
                                             intptr_t (*aProc)(void*, quill_window_handle_t, uint32_t, uintptr_t,
                                                               intptr_t),
                                             void* aContext) {
  // A C callback of the runtime's: nothing may pass it.
  try {
    const QString title = aTitle != nullptr ? QString::fromUtf16(aTitle) : QString();
    // The handle is known once the window exists; its procedure reads it from here.
    auto self = std::make_shared<quill_window_handle_t>(0);
    // Stays empty when aProc is null, which is how RegisterWindow asks for a window without a
    // procedure.
    win::TWindowProc proc;
    if (aProc != nullptr)
      proc = [aProc, aContext, self](win::UINT aMessage, win::WPARAM aWParam, win::LPARAM aLParam) -> win::LRESULT {
        // self is shared because this procedure outlives the registering call, whose locals are
        // gone by the time later messages arrive.
        return aProc(aContext, *self, aMessage, aWParam, aLParam);
      };
    *self = win::RegisterRuntimeWindow(QString::fromLatin1(aClassName), title, aParent, std::move(proc));
    return *self;
  } catch (const std::exception& aError) {
    qCWarning(lcRuntimeHost, "a runtime's window could not be registered: %s", aError.what());
  } catch (...) {
    qCWarning(lcRuntimeHost, "a runtime's window could not be registered");
  }
  return 0;
}

quill_window_handle_t RegisterWindow(const char* aClassName, const char16_t* aTitle, quill_window_handle_t aParent) {
  return RegisterWindowWithProc(aClassName, aTitle, aParent, nullptr, nullptr);
}

}  // namespace host
