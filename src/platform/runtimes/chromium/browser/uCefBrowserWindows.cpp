#include "platform/runtimes/chromium/browser/uCefBrowserWindows.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QResizeEvent>
#include <QThread>
#include <QVariant>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/runtimes/chromium/data/uCefLog.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/library/uWindowResolver.h"
#include "platform/runtimes/engine/uQueuedCalls.h"
#include "platform/runtimes/engine/uWaitableEvent.h"
#include "platform/runtimes/engine/uWindowResolverSlot.h"
#include "platform/win/RuntimeWindows.h"

namespace cef {
namespace {

// How long a runtime thread waits for the Qt main thread to make or check windows;
// past it (the main thread is stuck, or waits for the runtime) the creation fails.
constexpr int CMainThreadWaitMs = 5000;

inline constexpr char CBrowserWindowClass[] = "CefBrowserWindow";
inline constexpr char CWidgetWindowClass[] = "Chrome_WidgetWin_0";
inline constexpr char CRenderWindowClass[] = "Chrome_RenderWidgetHostHWND";
inline constexpr char CRenderWindowTitle[] = "Chrome Legacy Window";

struct TBrowserWindows {
  QPointer<QWidget> Browser;  // touched on the Qt main thread only
  QPointer<QWidget> Render;   // touched on the Qt main thread only
  cef_window_handle_t BrowserHandle = 0;
  TBrowserWindowRequest Request;
  // Windows a replacement made the browser leave, hidden until the browser closes.
  QList<QPointer<QWidget>> Retired;  // touched on the Qt main thread only
};

std::mutex GWindowsLock;  // guards GWindows
std::unordered_map<int, TBrowserWindows> GWindows;

[[nodiscard]] bool WidgetsRun() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

[[nodiscard]] bool OnQtMainThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app != nullptr && QThread::currentThread() == app->thread();
}

// Queues aWork for the Qt main thread; false when no Qt application runs. What a task
// holds is handed over under a lock of ours, never inside Qt's event.
[[nodiscard]] bool PostToQtMainThread(std::function<void()> aWork) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return false;
  engine::QueueCall(*app, std::move(aWork));
  return true;
}

// Runs aWork on the Qt main thread and waits for it; false when no Qt application
// runs or the main thread did not take it in time (it is then never run).
[[nodiscard]] bool RunOnQtMainThread(std::function<void()> aWork) {
  if (QCoreApplication::instance() == nullptr) return false;
  if (OnQtMainThread()) {
    aWork();
    return true;
  }
  struct TState {
    std::mutex Lock;  // guards Done and Abandoned; held while the work runs
    bool Done = false;
    bool Abandoned = false;
    engine::TWaitableEvent Finished{true, false};
  };
  auto state = std::make_shared<TState>();
  const bool posted = PostToQtMainThread([state, work = std::move(aWork)] {
    const std::lock_guard lock(state->Lock);
    if (state->Abandoned) return;
    work();
    state->Done = true;
    state->Finished.Signal();
  });
  if (!posted) return false;
  (void)state->Finished.TimedWait(CMainThreadWaitMs);
  const std::lock_guard lock(state->Lock);
  if (!state->Done) {
    state->Abandoned = true;
    qCWarning(lcRuntimeChromium) << "the Qt main thread did not take the browser's window work in time";
  }
  return state->Done;
}

// Keeps the browser window at the parent's size (less its offset) as the parent
// resizes.
class TParentFollower : public QObject {
 public:
  TParentFollower(QWidget* aParent, QWidget* aBrowserWindow) : QObject(aBrowserWindow), FWindow(aBrowserWindow) {
    aParent->installEventFilter(this);
  }

  static void Follow(QWidget* aWindow, const QSize& aParentSize) {
    aWindow->resize(std::max(0, aParentSize.width() - aWindow->x()), std::max(0, aParentSize.height() - aWindow->y()));
  }

 protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
    if (aEvent->type() == QEvent::Resize && aWatched == FWindow->parentWidget())
      Follow(FWindow, static_cast<QResizeEvent*>(aEvent)->size());
    return false;
  }

 private:
  QWidget* const FWindow;  // our parent: it outlives us
};

// The browser window's procedure (its context is the browser's identifier).
intptr_t BrowserWindowProc(void* aContext, quill_window_handle_t aWindow, uint32_t aMessage, uintptr_t aWParam,
                           intptr_t aLParam);

// A widget of ours registered with the window layer under its class and title; with
// a context, with the browser window's procedure where the host gives one.
[[nodiscard]] cef_window_handle_t Register(const quill_window_resolver_t& aResolver, QWidget* aWidget,
                                           const char* aClass, const QString& aTitle, cef_window_handle_t aParent,
                                           void* aContext = nullptr) {
  aWidget->setObjectName(QLatin1String(aClass));
  // A copy of its own: the request the title comes from goes on the runtime's UI
  // thread, the widget's title on the Qt main thread, and the thread sanitizer does
  // not see Qt's count of a text shared by both.
  aWidget->setWindowTitle(QString(aTitle.constData(), aTitle.size()));
  cef_window_handle_t handle =
      aContext != nullptr
          ? engine::RegisterHostWindowWithProc(aResolver, aClass, aTitle, aParent, &BrowserWindowProc, aContext)
          : 0;
  if (handle == 0) handle = engine::RegisterHostWindow(aResolver, aClass, aTitle, aParent);
  if (handle != 0) aWidget->setProperty(QUILL_WINDOW_HANDLE_PROPERTY, QVariant::fromValue<qulonglong>(handle));
  return handle;
}

// A child that fills its parent.
QWidget* FillingChild(QWidget* aParent) {
  auto* layout = new QVBoxLayout(aParent);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* child = new QWidget(aParent);
  layout->addWidget(child);
  return child;
}

// On the Qt main thread: the three windows, inside the parent's widget when the
// resolver names one.
[[nodiscard]] bool MakeWindows(int aBrowser, const TBrowserWindowRequest& aRequest, TBrowserWindows& aWindows) {
  const quill_window_resolver_t resolver = WindowResolver();
  if (!engine::IsHostWindow(resolver, aRequest.Parent)) {
    qCWarning(lcRuntimeChromium) << "a browser's parent window is unknown:" << aRequest.Parent;
    return false;
  }
  QWidget* parent = static_cast<QWidget*>(engine::HostWidgetOf(resolver, aRequest.Parent));
  // Widgets made here belong to the parent's widget tree (a hidden window of their own
  // when the resolver names no widget) and are deleted through CloseBrowserWindows.
  auto* window = new QWidget(parent);
  const cef_rect_t& bounds = aRequest.Bounds;
  window->setGeometry(bounds.x, bounds.y, std::max(0, bounds.width), std::max(0, bounds.height));
  if (parent != nullptr) {
    (void)new TParentFollower(parent, window);
    if (bounds.width <= 0 || bounds.height <= 0) TParentFollower::Follow(window, parent->size());
  }
  aWindows.Browser = window;
  aWindows.BrowserHandle = Register(resolver, window, CBrowserWindowClass, aRequest.Name, aRequest.Parent,
                                    reinterpret_cast<void*>(intptr_t(aBrowser)));
  if (aRequest.StandIns) {
    QWidget* widget = FillingChild(window);
    QWidget* render = FillingChild(widget);
    render->setFocusPolicy(Qt::StrongFocus);
    aWindows.Render = render;
    const cef_window_handle_t widgetHandle = Register(resolver, widget, CWidgetWindowClass, QString(),
                                                      aWindows.BrowserHandle);
    (void)Register(resolver, render, CRenderWindowClass, QLatin1String(CRenderWindowTitle), widgetHandle);
  } else {
    // The engine's page goes into this layout, fills the window and takes its focus.
    aWindows.Render = window;
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
  }
  if (parent != nullptr) window->show();
  return true;
}

// On the Qt main thread: the browser window moves into the widget of its new parent
// (a hidden window of its own when the resolver names none) and follows that one's size.
void MoveIntoParent(QWidget* aWindow, cef_window_handle_t aParent) {
  QWidget* parent = static_cast<QWidget*>(engine::HostWidgetOf(WindowResolver(), aParent));
  for (QObject* child : aWindow->children())
    if (dynamic_cast<TParentFollower*>(child) != nullptr) delete child;
  aWindow->setParent(parent);
  if (parent == nullptr) return;
  (void)new TParentFollower(parent, aWindow);
  TParentFollower::Follow(aWindow, parent->size());
  aWindow->show();
}

intptr_t BrowserWindowProc(void* aContext, quill_window_handle_t aWindow, uint32_t aMessage, uintptr_t aWParam,
                           intptr_t) {
  if (aMessage != win::WM_RUNTIMEPARENTCHANGED) return 0;
  const int browser = int(reinterpret_cast<intptr_t>(aContext));
  const auto parent = cef_window_handle_t(aWParam);
  QPointer<QWidget> window;
  {
    const std::lock_guard lock(GWindowsLock);
    const auto found = GWindows.find(browser);
    // A window a replacement retired stays where it is.
    if (found == GWindows.end() || found->second.BrowserHandle != aWindow) return 0;
    window = found->second.Browser;
    // Windows made later for the browser go to the new parent too.
    found->second.Request.Parent = parent;
  }
  const bool moved = RunOnQtMainThread([&] {
    if (!window.isNull()) MoveIntoParent(window.data(), parent);
  });
  return moved ? 1 : 0;
}

}  // namespace

TBrowserWindowRequest WindowRequestOf(const cef_window_info_t* aInfo) {
  TBrowserWindowRequest request;
  if (aInfo == nullptr || aInfo->windowless_rendering_enabled != 0) return request;
  request.Windowed = true;
  request.Parent = aInfo->parent_window;
  request.Bounds = aInfo->bounds;
  request.Name = ToQString(&aInfo->window_name);
  return request;
}

bool WindowParentKnown(const TBrowserWindowRequest& aRequest) {
  if (!aRequest.Windowed || aRequest.Parent == 0) return true;
  if (!WidgetsRun()) return false;
  bool known = false;
  const bool ran = RunOnQtMainThread([&] {
    known = engine::IsHostWindow(WindowResolver(), aRequest.Parent);
  });
  return ran && known;
}

bool OpenBrowserWindows(int aBrowser, const TBrowserWindowRequest& aRequest) {
  // A browser of no parent window has no native window: nothing here would show a
  // top-level one, and the program always names the parent of its browsers.
  if (!aRequest.Windowed || aRequest.Parent == 0) return true;
  if (!WidgetsRun()) return false;
  TBrowserWindows windows;
  bool made = false;
  if (!RunOnQtMainThread([&] { made = MakeWindows(aBrowser, aRequest, windows); }) || !made) return false;
  windows.Request = aRequest;
  const std::lock_guard lock(GWindowsLock);
  GWindows[aBrowser] = std::move(windows);
  return true;
}

bool ReplaceBrowserWindows(int aBrowser) {
  TBrowserWindowRequest request;
  {
    const std::lock_guard lock(GWindowsLock);
    const auto found = GWindows.find(aBrowser);
    if (found == GWindows.end()) return false;
    request = found->second.Request;
  }
  TBrowserWindows windows;
  bool made = false;
  if (!RunOnQtMainThread([&] { made = MakeWindows(aBrowser, request, windows); }) || !made) return false;
  QPointer<QWidget> old;
  {
    const std::lock_guard lock(GWindowsLock);
    const auto found = GWindows.find(aBrowser);
    if (found == GWindows.end()) {
      (void)PostToQtMainThread([window = std::move(windows.Browser)] { delete window.data(); });
      return false;
    }
    TBrowserWindows& current = found->second;
    old = current.Browser;
    current.Retired.append(current.Browser);
    current.Browser = std::move(windows.Browser);
    current.Render = std::move(windows.Render);
    current.BrowserHandle = windows.BrowserHandle;
  }
  (void)PostToQtMainThread([old] {
    if (!old.isNull()) old->hide();
  });
  return true;
}

void CloseBrowserWindows(int aBrowser) {
  TBrowserWindows windows;
  {
    const std::lock_guard lock(GWindowsLock);
    const auto found = GWindows.find(aBrowser);
    if (found == GWindows.end()) return;
    windows = std::move(found->second);
    GWindows.erase(found);
  }
  // The parent may have deleted them already: the guarded pointer then reads null.
  windows.Retired.append(windows.Browser);
  (void)PostToQtMainThread([all = std::move(windows.Retired)] {
    for (const QPointer<QWidget>& window : all) delete window.data();
  });
}

cef_window_handle_t BrowserWindowHandle(int aBrowser) {
  const std::lock_guard lock(GWindowsLock);
  const auto found = GWindows.find(aBrowser);
  return found == GWindows.end() ? 0 : found->second.BrowserHandle;
}

void FocusBrowserWindow(int aBrowser, bool aFocus) {
  QPointer<QWidget> render;
  {
    const std::lock_guard lock(GWindowsLock);
    const auto found = GWindows.find(aBrowser);
    if (found == GWindows.end()) return;
    render = found->second.Render;
  }
  (void)PostToQtMainThread([render, aFocus] {
    if (render.isNull()) return;
    if (aFocus)
      render->setFocus(Qt::OtherFocusReason);
    else
      render->clearFocus();
  });
}

}  // namespace cef
