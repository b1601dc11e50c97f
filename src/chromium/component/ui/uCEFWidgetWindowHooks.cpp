#include "chromium/component/ui/uCEFWidgetWindowHooks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QThread>
#include <QVariant>
#include <QWheelEvent>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/runtimes/engine/uWindowResolver.h"
#include "platform/vcl/ControlWidget.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/DragDrop.h"
#include "platform/vcl/VclTypes.h"
#include "platform/win/Messages.h"
#include "platform/win/RuntimeWindows.h"

Q_LOGGING_CATEGORY(lcChromiumComponentUi, "quill.chromium.component.ui")

// The widget that names aWindow as its handle.
QWidget* CefWidgetOfWindow(win::HWND aWindow) {
  if (aWindow == 0 || !win::IsWindow(aWindow)) return nullptr;
  for (QWidget* widget : QApplication::allWidgets()) {
    const QVariant handle = widget->property(QUILL_WINDOW_HANDLE_PROPERTY);
    if (handle.isValid() && handle.toULongLong() == aWindow) return widget;
  }
  return nullptr;
}

namespace {

// How long a thread other than the Qt main thread waits for it to hook a window;
// past it the main thread is taken to be stuck (or waiting for the caller).
constexpr int CMainThreadWaitMs = 5000;

// What a hook and its widget's filter share, across the threads.
struct THookShare {
  std::mutex Lock;  // guards Proc, Filter and Calls
  std::condition_variable Idle;
  TCefWindowHookProc Proc;    // empty once unhooked or spent
  QObject* Filter = nullptr;  // the widget's filter while it lives
  int Calls = 0;              // calls of Proc running now, on the widget's thread
};

// Runs aProc with aMessage outside the lock, counted so that an unhook from another
// thread waits for it; false (not handled) when the hook has gone meanwhile.
bool CallProc(THookShare& aShare, TMessage& aMessage, bool aSpend) {
  TCefWindowHookProc proc;
  {
    const std::lock_guard lock(aShare.Lock);
    if (!aShare.Proc) return false;
    proc = aSpend ? std::exchange(aShare.Proc, TCefWindowHookProc()) : aShare.Proc;
    ++aShare.Calls;
  }
  bool handled = false;
  // A Qt event is the boundary: nothing the owner's handler throws may cross it.
  try {
    proc(aMessage, handled);
  } catch (const std::exception& e) {
    qCWarning(lcChromiumComponentUi) << "a window hook's procedure failed:" << e.what();
    handled = false;
  } catch (...) {
    qCWarning(lcChromiumComponentUi) << "a window hook's procedure failed";
    handled = false;
  }
  {
    const std::lock_guard lock(aShare.Lock);
    --aShare.Calls;
  }
  aShare.Idle.notify_all();
  return handled;
}

// The window message of an input event; Msg 0 for any other event.
[[nodiscard]] TMessage MessageOf(QEvent& aEvent) {
  TMessage message;
  switch (aEvent.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      message.Msg = MouseMessageOf(static_cast<QMouseEvent&>(aEvent), message.WParam, message.LParam);
      break;
    case QEvent::Wheel:
      message.Msg = WheelMessageOf(static_cast<QWheelEvent&>(aEvent), message.WParam, message.LParam);
      break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      message.Msg = KeyMessageOf(static_cast<QKeyEvent&>(aEvent), aEvent.type() == QEvent::KeyRelease,
                                 message.WParam, message.LParam);
      break;
    default: break;
  }
  return message;
}

// A child of the hooked widget, so that it goes with it: then the hook's procedure
// gets WM_DESTROY, once.
class TWindowEventFilter final : public QObject {
 public:
  TWindowEventFilter(QWidget* aWidget, std::shared_ptr<THookShare> aShare)
      : QObject(aWidget), FWidget(aWidget), FShare(std::move(aShare)) {
    // A window sees every move, buttons held or not.
    aWidget->setMouseTracking(true);
    aWidget->installEventFilter(this);
  }

  ~TWindowEventFilter() override {
    {
      const std::lock_guard lock(FShare->Lock);
      FShare->Filter = nullptr;
    }
    TMessage destroy;
    destroy.Msg = win::WM_DESTROY;
    (void)CallProc(*FShare, destroy, true);
  }

 protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
    if (aWatched != FWidget) return false;
    TMessage message = MessageOf(*aEvent);
    if (message.Msg == 0) return false;
    return CallProc(*FShare, message, false);
  }

 private:
  QWidget* const FWidget;  // our parent
  const std::shared_ptr<THookShare> FShare;
};

class TWidgetWindowHook final : public ICefWindowHook {
 public:
  TWidgetWindowHook(win::HWND aWindow, std::shared_ptr<THookShare> aShare)
      : FWindow(aWindow), FShare(std::move(aShare)) {}

  ~TWidgetWindowHook() override {
    std::unique_lock lock(FShare->Lock);
    FShare->Proc = TCefWindowHookProc();
    // The filter may be in the middle of its own event (a procedure unhooking
    // itself): it goes once the widget's thread is back in its loop, and does
    // nothing meanwhile.
    if (FShare->Filter != nullptr) FShare->Filter->deleteLater();
    // The procedure runs on the main thread only; there a call in progress is the
    // caller's own.
    if (!OnMainThread()) FShare->Idle.wait(lock, [this] { return FShare->Calls == 0; });
  }

  [[nodiscard]] win::HWND Window() const override { return FWindow; }

  [[nodiscard]] static bool OnMainThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
  }

 private:
  const win::HWND FWindow;
  const std::shared_ptr<THookShare> FShare;
};

[[nodiscard]] QWidget* WidgetOfWindow(win::HWND aWindow) { return CefWidgetOfWindow(aWindow); }

// On the Qt main thread: the filter installed, its share ready; false without a widget.
[[nodiscard]] bool InstallFilter(win::HWND aWindow, const std::shared_ptr<THookShare>& aShare) {
  QWidget* widget = WidgetOfWindow(aWindow);
  if (widget == nullptr) return false;
  auto* filter = new TWindowEventFilter(widget, aShare);  // owned by the widget
  const std::lock_guard lock(aShare->Lock);
  aShare->Filter = filter;
  return true;
}

std::mutex GMainWorkLock;  // guards GMainWork; taken before Qt's own lock of posted events
std::deque<std::function<void()>> GMainWork;

// On the Qt main thread: the work queued so far.
void RunMainWork() {
  while (true) {
    std::function<void()> work;
    {
      const std::lock_guard lock(GMainWorkLock);
      if (GMainWork.empty()) return;
      work = std::move(GMainWork.front());
      GMainWork.pop_front();
    }
    work();
  }
}

// Lives on the Qt main thread: any event it gets runs the work queued for it. The work
// is handed over under our lock, never inside Qt's event, so that what it holds passes
// between the threads where both sides can see it.
class TMainWorkReceiver final : public QObject {
 protected:
  bool event(QEvent* aEvent) override {
    RunMainWork();
    return QObject::event(aEvent);
  }
};

// Made once (on the Qt main thread as the application object is made, or by the hooks'
// constructor when it comes later: a receiver made on another thread would be seen by
// the main thread's event filters before our lock hands anything over), and kept to the
// end of the process as the application is.
QObject* MainWorkReceiver(QCoreApplication& aApp) {
  static QObject* const receiver = [&aApp] {
    auto made = std::make_unique<TMainWorkReceiver>();
    made->moveToThread(aApp.thread());
    return made.release();
  }();
  return receiver;
}

void MakeMainWorkReceiver() { (void)MainWorkReceiver(*QCoreApplication::instance()); }
Q_COREAPP_STARTUP_FUNCTION(MakeMainWorkReceiver)

// Runs aWork on the Qt main thread and waits for it; false when it did not run there
// in time (it then never runs) or no Qt application with widgets runs.
[[nodiscard]] bool RunOnMainThread(const std::function<void()>& aWork) {
  QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (app == nullptr) return false;
  if (TWidgetWindowHook::OnMainThread()) {
    aWork();
    return true;
  }
  struct TWait {
    std::mutex Lock;  // guards Done and Abandoned; held while the work runs
    std::condition_variable Finished;
    bool Done = false;
    bool Abandoned = false;
  };
  auto wait = std::make_shared<TWait>();
  QObject* receiver = MainWorkReceiver(*app);
  {
    // The wake-up is made and posted under the lock the main thread takes before Qt
    // frees it, so that its making is seen to come first.
    const std::lock_guard lock(GMainWorkLock);
    GMainWork.push_back([wait, aWork] {
      const std::lock_guard lock(wait->Lock);
      if (wait->Abandoned) return;
      aWork();
      wait->Done = true;
      wait->Finished.notify_all();
    });
    QCoreApplication::postEvent(receiver, std::make_unique<QEvent>(QEvent::User).release());
  }
  std::unique_lock lock(wait->Lock);
  if (!wait->Finished.wait_for(lock, std::chrono::milliseconds(CMainThreadWaitMs), [&] { return wait->Done; })) {
    wait->Abandoned = true;
    qCWarning(lcChromiumComponentUi) << "the Qt main thread did not take a window hook in time";
    return false;
  }
  return true;
}

}  // namespace

TCefWidgetWindowHooks::TCefWidgetWindowHooks() {
  if (QCoreApplication* app = QCoreApplication::instance(); app != nullptr && TWidgetWindowHook::OnMainThread())
    (void)MainWorkReceiver(*app);
}

win::HWND TCefWidgetWindowHooks::FindChildWindow(win::HWND aParent, const QString& aClassName,
                                                 const std::optional<QString>& aTitle) const {
  return win::FindChildWindow(aParent, 0, aClassName, aTitle);
}

std::unique_ptr<ICefWindowHook> TCefWidgetWindowHooks::HookWindow(win::HWND aWindow, TCefWindowHookProc aProc) {
  if (!aProc) return nullptr;
  auto share = std::make_shared<THookShare>();
  share->Proc = std::move(aProc);
  bool installed = false;
  if (!RunOnMainThread([&] { installed = InstallFilter(aWindow, share); }) || !installed) return nullptr;
  return std::make_unique<TWidgetWindowHook>(aWindow, std::move(share));
}

void TCefWidgetWindowHooks::InvalidateWindow(win::HWND aWindow) {
  // A paint is asked for, not made: the widget paints on its next pass.
  (void)RunOnMainThread([aWindow] {
    if (QWidget* widget = WidgetOfWindow(aWindow)) widget->update();
  });
}

QPoint TCefWidgetWindowHooks::ScreenToClient(win::HWND aWindow, QPoint aScreen) const {
  const TWinControl* control = TWinControl::FindControl(aWindow);
  const QWidget* widget = control != nullptr ? control->Widget() : WidgetOfWindow(aWindow);
  return widget != nullptr ? widget->mapFromGlobal(aScreen) : aScreen;
}

QPoint TCefWidgetWindowHooks::CursorPos() const {
  const TPoint position = ::CursorPos();
  return {position.X, position.Y};
}
