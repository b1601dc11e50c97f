#include "webview2/uWVLoaderHost.h"

#include <QString>
#include <atomic>
#include <exception>
#include <map>
#include <memory>
#include <mutex>

#include "platform/win/Messages.h"
#include "platform/win/RuntimeWindows.h"
#include "webview2/uWVMiscFunctions.h"

namespace {

constexpr win::UINT kRunRuntimeTask = 0x8000 + 0x3C4;  // WM_APP + a number of our own

class TMainThreadLoops final : public com::IMessageLoops {
 public:
  std::uint64_t CurrentThread() override {
    if (!win::IsMainThread()) return 0;
    // Made on the main thread only, the first time the runtime asks.
    if (FWindow.load() == 0)
      FWindow = win::CreateMessageWindow([this](win::UINT aMessage, win::WPARAM, win::LPARAM aTask) {
        if (aMessage == kRunRuntimeTask) RunPending(aTask);
        return win::LRESULT{0};
      });
    return FWindow.load() != 0 ? win::GetCurrentThreadId() : 0;
  }

  bool Post(std::uint64_t aThread, std::function<void()> aTask) override {
    win::HWND window = 0;
    win::LPARAM id = 0;
    {
      const std::lock_guard guard(FLock);
      if (aThread == 0 || aThread != win::MainThreadID()) return false;
      window = FWindow.load();
      if (window == 0) return false;
      id = ++FNextTask;
      FTasks.emplace(id, std::move(aTask));
    }
    if (win::PostMessage(window, kRunRuntimeTask, 0, id)) return true;
    std::function<void()> dropped;  // destroyed outside the lock
    const std::lock_guard guard(FLock);
    if (auto found = FTasks.find(id); found != FTasks.end()) {
      dropped = std::move(found->second);
      FTasks.erase(found);
    }
    return false;
  }

 private:
  void RunPending(win::LPARAM aId) {
    std::function<void()> task;
    {
      const std::lock_guard guard(FLock);
      auto found = FTasks.find(aId);
      if (found == FTasks.end()) return;
      task = std::move(found->second);
      FTasks.erase(found);
    }
    // The window procedure is where a runtime task's failure stops.
    try {
      task();
    } catch (const std::exception& aError) {
      qCWarning(lcWebView2, "a task of the WebView2 runtime threw: %s", aError.what());
    } catch (...) {
      qCWarning(lcWebView2, "a task of the WebView2 runtime threw");
    }
  }

  std::atomic<win::HWND> FWindow{0};
  mutable std::mutex FLock;  // guards FTasks and FNextTask (the runtime may post from any thread)
  std::map<win::LPARAM, std::function<void()>> FTasks;
  win::LPARAM FNextTask = 0;
};

using TWindowProcedure = intptr_t (*)(void*, quill_window_handle_t, uint32_t, uintptr_t, intptr_t);

int IsWindow(quill_window_handle_t aWindow) { return win::IsWindow(aWindow) ? 1 : 0; }

quill_window_handle_t RegisterWindowWithProc(const char* aClassName, const char16_t* aTitle,
                                             quill_window_handle_t aParent, TWindowProcedure aProc, void* aContext) {
  return Guard(QStringLiteral("quill_window_resolver_t.register_window"), quill_window_handle_t{0}, [&] {
    const QString title = aTitle != nullptr ? QString::fromUtf16(aTitle) : QString();
    // The handle is known once the window exists; its procedure reads it from here.
    auto self = std::make_shared<quill_window_handle_t>(0);
    win::TWindowProc proc;
    if (aProc != nullptr)
      proc = [aProc, aContext, self](win::UINT aMessage, win::WPARAM aWParam, win::LPARAM aLParam) -> win::LRESULT {
        return aProc(aContext, *self, aMessage, aWParam, aLParam);
      };
    *self = win::RegisterRuntimeWindow(QString::fromLatin1(aClassName), title, aParent, std::move(proc));
    return *self;
  });
}

quill_window_handle_t RegisterWindow(const char* aClassName, const char16_t* aTitle, quill_window_handle_t aParent) {
  return RegisterWindowWithProc(aClassName, aTitle, aParent, nullptr, nullptr);
}

}  // namespace

com::IMessageLoops& WVMainThreadLoops() {
  // Lives to the end of the process: the runtime may still hold it while it closes.
  static TMainThreadLoops loops;
  return loops;
}

const quill_window_resolver_t& WVWindowResolver() {
  // No widget of a handle yet: the browser's window parent (with its widget) comes
  // with the browser component.
  static const quill_window_resolver_t resolver{&IsWindow, &RegisterWindow, nullptr, &RegisterWindowWithProc};
  return resolver;
}
