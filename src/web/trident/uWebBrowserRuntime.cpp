#include "web/trident/uWebBrowserRuntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <dlfcn.h>
#include <exception>
#include <map>
#include <mutex>

#include "platform/vcl/Controls.h"
#include "platform/win/Messages.h"
#include "platform/win/RuntimeWindows.h"
#include "web/trident/uTridentLog.h"

namespace trident {

namespace {

constexpr win::UINT kRunTask = 0x8000 + 0x3C2;  // WM_APP + a number of our own

// The control answers on the main thread only: its tasks wait in this window's queue.
class TMainThreadLoops final : public com::IMessageLoops {
 public:
  std::uint64_t CurrentThread() override {
    if (!win::IsMainThread()) return 0;
    if (fWindow == 0)
      fWindow = win::CreateMessageWindow([this](win::UINT aMessage, win::WPARAM, win::LPARAM aTask) {
        if (aMessage == kRunTask) RunPending(aTask);
        return win::LRESULT{0};
      });
    return fWindow != 0 ? win::GetCurrentThreadId() : 0;
  }

  bool Post(std::uint64_t aThread, std::function<void()> aTask) override {
    win::LPARAM id = 0;
    {
      const std::lock_guard guard(fLock);
      if (fWindow == 0 || aThread != win::MainThreadID()) return false;
      id = ++fNextTask;
      fTasks.emplace(id, std::move(aTask));
    }
    if (win::PostMessage(fWindow, kRunTask, 0, id)) return true;
    std::function<void()> dropped;
    const std::lock_guard guard(fLock);
    if (auto found = fTasks.find(id); found != fTasks.end()) {
      dropped = std::move(found->second);
      fTasks.erase(found);
    }
    return false;
  }

  int Pending() const {
    const std::lock_guard guard(fLock);
    return static_cast<int>(fTasks.size());
  }

 private:
  void RunPending(win::LPARAM aId) {
    std::function<void()> task;
    {
      const std::lock_guard guard(fLock);
      auto found = fTasks.find(aId);
      if (found == fTasks.end()) return;
      task = std::move(found->second);
      fTasks.erase(found);
    }
    // The window procedure is where a task's failure stops.
    try {
      task();
    } catch (const std::exception& aError) {
      qCWarning(lcTrident, "a task of the browser control threw: %s", aError.what());
    } catch (...) {
      qCWarning(lcTrident, "a task of the browser control threw");
    }
  }

  win::HWND fWindow = 0;  // made and read on the main thread
  mutable std::mutex fLock;  // guards fTasks and fNextTask (Post may come from any thread)
  std::map<win::LPARAM, std::function<void()>> fTasks;
  win::LPARAM fNextTask = 0;
};

TMainThreadLoops& Loops() {
  // Lives to the end of the process, as the library it is handed to does.
  static TMainThreadLoops loops;
  return loops;
}

// The window resolver over the window layer: a parent is a live window, a window
// the control makes becomes a registered runtime window, a control's handle
// stands for its widget.
using TProc = intptr_t (*)(void*, quill_window_handle_t, uint32_t, uintptr_t, intptr_t);

int IsWindow(quill_window_handle_t aWindow) { return win::IsWindow(aWindow) ? 1 : 0; }

quill_window_handle_t RegisterWindowWithProc(const char* aClassName, const char16_t* aTitle,
                                             quill_window_handle_t aParent, TProc aProc, void* aContext) {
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
}

quill_window_handle_t RegisterWindow(const char* aClassName, const char16_t* aTitle, quill_window_handle_t aParent) {
  return RegisterWindowWithProc(aClassName, aTitle, aParent, nullptr, nullptr);
}

void* WidgetOf(quill_window_handle_t aWindow) {
  TWinControl* control = TWinControl::FindControl(aWindow);
  return control != nullptr ? static_cast<void*>(control->Widget()) : nullptr;
}

QString& Folder() {
  static QString folder;
  return folder;
}

template <typename T>
T Bound(void* aLibrary, const char* aName) {
  return reinterpret_cast<T>(dlsym(aLibrary, aName));
}

// The library once opened; kept open to the end.
void*& Library() {
  static void* library = nullptr;
  return library;
}

webbrowser::TDllGetClassObject Open() {
  const QString path = QDir(WebBrowserRuntimeFolder()).absoluteFilePath(QLatin1String(webbrowser::kWebBrowserLibraryFileName));
  // Kept open to the end: the control's state lives as long as the process.
  void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    qCWarning(lcTrident, "the browser control's library cannot be opened: %s", dlerror());
    return nullptr;
  }
  const auto getClassObject = Bound<webbrowser::TDllGetClassObject>(library, webbrowser::kDllGetClassObjectName);
  const auto setLoops =
      Bound<webbrowser::TQuillWebBrowserSetMessageLoops>(library, webbrowser::kQuillWebBrowserSetMessageLoopsName);
  const auto setResolver =
      Bound<webbrowser::TQuillWebBrowserSetWindowResolver>(library, webbrowser::kQuillWebBrowserSetWindowResolverName);
  if (!getClassObject || !setLoops || !setResolver) {
    qCWarning(lcTrident, "the browser control's library %s lacks an export", qUtf8Printable(path));
    return nullptr;
  }
  static const quill_window_resolver_t resolver{&IsWindow, &RegisterWindow, &WidgetOf, &RegisterWindowWithProc};
  setResolver(&resolver);
  setLoops(&Loops());
  Library() = library;
  return getClassObject;
}

}  // namespace

QString WebBrowserRuntimeFolder() {
  return Folder().isEmpty() ? QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("runtimes/webbrowser"))
                            : Folder();
}

void SetWebBrowserRuntimeFolder(const QString& aFolder) { Folder() = aFolder; }

webbrowser::TDllGetClassObject WebBrowserClassObjects() {
  static const webbrowser::TDllGetClassObject getClassObject = Open();
  return getClassObject;
}

void* WebBrowserExport(const char* aName) {
  if (!WebBrowserClassObjects()) return nullptr;
  return dlsym(Library(), aName);
}

int PendingWebBrowserTasks() { return Loops().Pending(); }

}  // namespace trident
