// The window hooks over widgets that stand for runtime windows, under the offscreen
// platform: finding the render windows by class and title, the input events as
// window messages, the handled flag, and unhooking by destruction, by the
// widget's end and from another thread.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QVariant>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "chromium/component/ui/uCEFWidgetWindowHooks.h"
#include "platform/runtimes/engine/uWindowResolver.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/vcl/VclTypes.h"
#include "platform/win/Messages.h"
#include "platform/win/RuntimeWindows.h"

namespace {

// A runtime's widget: counts the input it still sees.
class TRuntimeWidget final : public QWidget {
 public:
  // Grows only in the handlers below, so a message that the hook keeps from the widget leaves it
  // unchanged.
  int Seen = 0;

 protected:
  // None of the overrides calls its base, which would mark a key or a mouse press as ignored. The
  // events stay accepted and are only counted.
  void mouseMoveEvent(QMouseEvent*) override { ++Seen; }
  void mousePressEvent(QMouseEvent*) override { ++Seen; }
  void mouseReleaseEvent(QMouseEvent*) override { ++Seen; }
  void mouseDoubleClickEvent(QMouseEvent*) override { ++Seen; }
  void wheelEvent(QWheelEvent*) override { ++Seen; }
  void keyPressEvent(QKeyEvent*) override { ++Seen; }
  void keyReleaseEvent(QKeyEvent*) override { ++Seen; }
};

// A widget registered as a runtime window the way the runtime registers its own.
struct TRuntimeWindow {
  // Held by pointer so that a test can end the widget with reset() while its window is still
  // registered.
  std::unique_ptr<TRuntimeWidget> Widget = std::make_unique<TRuntimeWidget>();
  win::HWND Handle = 0;

  // The window is registered first because the property needs its handle. The size leaves room for
  // the points the tests use, the farthest being (30, 40).
  TRuntimeWindow(const QString& aClass, const QString& aTitle, win::HWND aParent) {
    Handle = win::RegisterRuntimeWindow(aClass, aTitle, aParent);
    // This property is the only tie between widget and handle. A window registered without it,
    // like the bare one in the last test, gets no hook.
    Widget->setProperty(QUILL_WINDOW_HANDLE_PROPERTY, QVariant::fromValue<qulonglong>(Handle));
    Widget->resize(200, 100);
  }
  // Runs before the members go, so the window is destroyed ahead of a widget that still lives. The
  // result is dropped because a test may have destroyed the window already.
  ~TRuntimeWindow() { (void)win::DestroyWindow(Handle); }
};

// One call of a recorder: the thread it ran on and a copy of the message, which stays readable
// after the call.
struct TSeen {
  win::DWORD Thread = 0;
  TMessage Message;
};

class CefWidgetWindowHooks : public testing::Test {
 protected:

  // A procedure that records each message and handles those aHandle names.
  TCefWindowHookProc Recorder(std::vector<TSeen>& aSeen, std::vector<win::UINT> aHandle = {}) {
    // The list is captured by reference, so it must outlive the hook. The tests declare it before
    // the hook, which therefore goes first; otherwise the widget's WM_DESTROY could be written to
    // a dead list. The message numbers are copied because the argument ends with Recorder.
    return [&aSeen, aHandle](TMessage& aMessage, bool& aHandled) {
      aSeen.push_back({win::GetCurrentThreadId(), aMessage});
      // Written on every call, so an answer is never left over from the caller. With an empty
      // aHandle the search ends at end() and nothing is handled.
      aHandled = std::find(aHandle.begin(), aHandle.end(), aMessage.Msg) != aHandle.end();
    };
  }

  TApplication& FApp = EnsureApplication();  // before the hooks, which are made after it
  TCefWidgetWindowHooks FHooks;
};

// A move has no button of its own, hence NoButton; aButtons are those held during it. sendEvent
// delivers before it returns, so callers can check the recorded messages on the next line.
void Move(QWidget& aWidget, QPoint aAt, Qt::MouseButtons aButtons, Qt::KeyboardModifiers aModifiers) {
  QMouseEvent event(QEvent::MouseMove, aAt, aWidget.mapToGlobal(aAt), Qt::NoButton, aButtons, aModifiers);
  QCoreApplication::sendEvent(&aWidget, &event);
}

void Button(QWidget& aWidget, QEvent::Type aType, Qt::MouseButton aButton, Qt::KeyboardModifiers aModifiers) {
  const QPoint at(5, 6);
  // Qt reports the buttons held after the event: a press includes its own button, a release no
  // longer does. That is why the right release below expects a WParam of 0 and the left press
  // MK_LBUTTON.
  const Qt::MouseButtons held = aType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(aButton);
  QMouseEvent event(aType, at, aWidget.mapToGlobal(at), aButton, held, aModifiers);
  QCoreApplication::sendEvent(&aWidget, &event);
}

void Key(QWidget& aWidget, QEvent::Type aType, int aKey, Qt::KeyboardModifiers aModifiers) {
  QKeyEvent event(aType, aKey, aModifiers);
  QCoreApplication::sendEvent(&aWidget, &event);
}

TEST_F(CefWidgetWindowHooks, TheRenderWindowsAreFoundByClassAndTitle) {
  const TRuntimeWindow browser("CefBrowserWindow", "Quill", 0);
  // Look-alikes first: a titled widget window, a render window with another title.
  const TRuntimeWindow titled("Chrome_WidgetWin_0", "Tooltip", browser.Handle);
  // Registered after the titled look-alike with the same class and parent, so the search must
  // compare the empty title too and not take the first match or read empty as any title.
  const TRuntimeWindow widget("Chrome_WidgetWin_0", "", browser.Handle);
  const TRuntimeWindow untitled("Chrome_RenderWidgetHostHWND", "", widget.Handle);
  // Second child of its class under the widget window; the search has to pass over the untitled
  // one registered before it.
  const TRuntimeWindow render("Chrome_RenderWidgetHostHWND", "Chrome Legacy Window", widget.Handle);
  const TRuntimeWindow topLevel("Chrome_WidgetWin_0", "", 0);

  EXPECT_EQ(FindCefWidgetWindow(FHooks, browser.Handle), widget.Handle);
  EXPECT_EQ(FindCefRenderWindow(FHooks, widget.Handle), render.Handle);
  // The titled window has no children. The render window under its sibling must not be found from
  // here.
  EXPECT_EQ(FindCefRenderWindow(FHooks, titled.Handle), 0u) << "no render window there";
  EXPECT_EQ(FindCefWidgetWindow(FHooks, 0), 0u);
  EXPECT_EQ(FindCefRenderWindow(FHooks, 0), 0u);
  // The browser window has no parent either, and the other two widget windows have one, so class
  // and missing parent together leave just this window.
  EXPECT_EQ(FindCefTopLevelWidgetWindow(FHooks), topLevel.Handle);
}

// Each input event reaches the procedure as its window message, on the widget's
// (main) thread, and the widget still sees what the procedure left alone.
TEST_F(CefWidgetWindowHooks, InputArrivesAsWindowMessagesBeforeTheWidgetSeesIt) {
  TRuntimeWindow render("Chrome_RenderWidgetHostHWND", "Chrome Legacy Window", 0);
  std::vector<TSeen> seen;
  const std::unique_ptr<ICefWindowHook> hook = FHooks.HookWindow(render.Handle, Recorder(seen));
  ASSERT_NE(hook, nullptr);
  EXPECT_EQ(hook->Window(), render.Handle);
  // A new QWidget has tracking off, and Qt then drops moves made with no button held. Hooking has
  // to switch it on for the first row below to arrive.
  EXPECT_TRUE(render.Widget->hasMouseTracking()) << "a window sees every move";

  struct TRow {
    const char* Name;
    std::function<void(QWidget&)> Send;
    win::UINT Msg;
    win::WPARAM WParam;
    win::LPARAM LParam;  // -1: not checked
  };
  // The wheel message carries the position on the screen, while the mouse messages carry the one
  // inside the widget, so the wheel row needs this point.
  const QPoint global = render.Widget->mapToGlobal(QPoint(30, 40));
  // LParam packs y into the high word and x into the low one: the move to (30, 40) gives 40 *
  // 65536 + 30 = 2621470. WParam holds the held buttons and modifiers as flags.
  const std::vector<TRow> rows = {
      {"move with Shift", [](QWidget& w) { Move(w, {30, 40}, Qt::NoButton, Qt::ShiftModifier); }, win::WM_MOUSEMOVE,
       win::MK_SHIFT, (40 << 16) | 30},
      {"drag with Ctrl", [](QWidget& w) { Move(w, {1, 2}, Qt::LeftButton, Qt::ControlModifier); }, win::WM_MOUSEMOVE,
       win::MK_LBUTTON | win::MK_CONTROL, (2 << 16) | 1},
      {"left press", [](QWidget& w) { Button(w, QEvent::MouseButtonPress, Qt::LeftButton, {}); },
       win::WM_LBUTTONDOWN, win::MK_LBUTTON, (6 << 16) | 5},
      {"right release", [](QWidget& w) { Button(w, QEvent::MouseButtonRelease, Qt::RightButton, {}); },
       win::WM_RBUTTONUP, 0, (6 << 16) | 5},
      {"middle double click", [](QWidget& w) { Button(w, QEvent::MouseButtonDblClick, Qt::MiddleButton, {}); },
       win::WM_MBUTTONDBLCLK, win::MK_MBUTTON, (6 << 16) | 5},
      {"wheel up with Shift",
       [global](QWidget& w) {
         // The vertical angle delta of 120 is expected in the high word of WParam, with the Shift
         // flag in the low word.
         QWheelEvent event(QPointF(30, 40), QPointF(global), QPoint(), QPoint(0, 120), Qt::NoButton,
                           Qt::ShiftModifier, Qt::NoScrollPhase, false);
         QCoreApplication::sendEvent(&w, &event);
       },
       win::WM_MOUSEWHEEL, (120u << 16) | win::MK_SHIFT, (global.y() << 16) | global.x()},
      {"key down", [](QWidget& w) { Key(w, QEvent::KeyPress, Qt::Key_A, {}); }, win::WM_KEYDOWN, 'A', -1},
      {"key up", [](QWidget& w) { Key(w, QEvent::KeyRelease, Qt::Key_A, {}); }, win::WM_KEYUP, 'A', -1},
      {"Alt key down", [](QWidget& w) { Key(w, QEvent::KeyPress, Qt::Key_F, Qt::AltModifier); }, win::WM_SYSKEYDOWN,
       'F', -1},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // Emptied for each row, so the size check below counts this event's messages alone. The
    // widget's counter runs on instead and is compared with its value before the event.
    seen.clear();
    const int before = render.Widget->Seen;
    row.Send(*render.Widget);
    // Fatal, because the lines below read the first element.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Thread, win::MainThreadID());
    EXPECT_EQ(seen[0].Message.Msg, row.Msg);
    EXPECT_EQ(seen[0].Message.WParam, row.WParam);
    if (row.LParam != -1) {
      EXPECT_EQ(seen[0].Message.LParam, row.LParam);
    }
    EXPECT_EQ(render.Widget->Seen, before + 1) << "not handled: the widget sees it too";
  }
}

TEST_F(CefWidgetWindowHooks, AHandledMessageStopsAtTheHook) {
  TRuntimeWindow render("Chrome_RenderWidgetHostHWND", "Chrome Legacy Window", 0);
  std::vector<TSeen> seen;
  // Only the press and the key-down are handled. The move and the key release, sent later through
  // the same hook, must still reach the widget.
  const auto hook = FHooks.HookWindow(render.Handle, Recorder(seen, {win::WM_LBUTTONDOWN, win::WM_KEYDOWN}));
  ASSERT_NE(hook, nullptr);
  Button(*render.Widget, QEvent::MouseButtonPress, Qt::LeftButton, {});
  Key(*render.Widget, QEvent::KeyPress, Qt::Key_B, {});
  EXPECT_EQ(render.Widget->Seen, 0);
  Move(*render.Widget, {3, 3}, Qt::NoButton, {});
  Key(*render.Widget, QEvent::KeyRelease, Qt::Key_B, {});
  EXPECT_EQ(render.Widget->Seen, 2);
  // The procedure is asked about all four events, the two it stops and the two it lets pass.
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(CefWidgetWindowHooks, UnhookingGivesTheWidgetItsInputBackAndAWindowCanBeHookedAgain) {
  TRuntimeWindow render("Chrome_RenderWidgetHostHWND", "Chrome Legacy Window", 0);
  std::vector<TSeen> first;
  // Moves are handled, so Seen tells who got each one: the first stops at the hook, the second
  // reaches the widget once the hook is gone, and the third stops at the new hook.
  auto hook = FHooks.HookWindow(render.Handle, Recorder(first, {win::WM_MOUSEMOVE}));
  ASSERT_NE(hook, nullptr);
  Move(*render.Widget, {1, 1}, Qt::NoButton, {});
  hook.reset();
  Move(*render.Widget, {2, 2}, Qt::NoButton, {});
  EXPECT_EQ(first.size(), 1u) << "unhooked: nothing more, not even WM_DESTROY";
  EXPECT_EQ(render.Widget->Seen, 1);

  std::vector<TSeen> second;
  // Hooked again before the event loop has run, so leftovers of the first hook must neither call
  // its procedure nor disturb this one.
  hook = FHooks.HookWindow(render.Handle, Recorder(second, {win::WM_MOUSEMOVE}));
  ASSERT_NE(hook, nullptr);
  Move(*render.Widget, {3, 3}, Qt::NoButton, {});
  EXPECT_EQ(second.size(), 1u);
  EXPECT_EQ(render.Widget->Seen, 1);
  // The old filter is gone once the loop ran; the new hook still holds.
  QCoreApplication::processEvents();
  Move(*render.Widget, {4, 4}, Qt::NoButton, {});
  EXPECT_EQ(second.size(), 2u);
  EXPECT_EQ(first.size(), 1u);
}

TEST_F(CefWidgetWindowHooks, AWidgetThatGoesSendsWmDestroyOnceAndSpendsItsHook) {
  TRuntimeWindow render("Chrome_RenderWidgetHostHWND", "Chrome Legacy Window", 0);
  std::vector<TSeen> seen;
  auto hook = FHooks.HookWindow(render.Handle, Recorder(seen));
  ASSERT_NE(hook, nullptr);
  // Only the widget ends here; its window stays registered until the destructor. The message is
  // therefore tied to the widget's end, and it has arrived when reset() returns.
  render.Widget.reset();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Message.Msg, win::WM_DESTROY);
  hook.reset();  // spent: nothing more happens
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(CefWidgetWindowHooks, AProcedureMayUnhookItself) {
  TRuntimeWindow render("Chrome_RenderWidgetHostHWND", "Chrome Legacy Window", 0);
  // Declared ahead of the procedure, which captures it by reference and resets it from inside its
  // own call.
  std::unique_ptr<ICefWindowHook> hook;
  int calls = 0;
  hook = FHooks.HookWindow(render.Handle, [&](TMessage&, bool& aHandled) {
    ++calls;
    aHandled = true;
    // The call being made is the one that unhooks, so waiting here for running calls to finish
    // would never end. It stands last, so no capture is touched after the hook is gone.
    hook.reset();
  });
  ASSERT_NE(hook, nullptr);
  Move(*render.Widget, {1, 1}, Qt::NoButton, {});
  EXPECT_EQ(hook, nullptr);
  QCoreApplication::processEvents();
  Move(*render.Widget, {2, 2}, Qt::NoButton, {});
  render.Widget.reset();
  EXPECT_EQ(calls, 1) << "no WM_DESTROY after the procedure unhooked";
}

// The component hooks from the runtime's thread: the hook is made on the main
// thread while that waits, the messages arrive there, and an unhook from the
// runtime's thread returns only when no call runs.
TEST_F(CefWidgetWindowHooks, AnotherThreadHooksAndUnhooksWhileTheMainThreadServesTheWidget) {
  TRuntimeWindow render("Chrome_RenderWidgetHostHWND", "Chrome Legacy Window", 0);
  std::vector<TSeen> seen;
  std::unique_ptr<ICefWindowHook> hook;
  std::atomic<bool> hooked{false};
  std::thread runtime([&] {
    hook = FHooks.HookWindow(render.Handle, Recorder(seen));
    hooked = true;
  });
  // Served before the join: HookWindow waits for the main thread to make the hook, so joining
  // first would leave both threads waiting for each other.
  ASSERT_TRUE(RunQtUntil([&] { return hooked.load(); }, 10000));
  runtime.join();
  ASSERT_NE(hook, nullptr);
  Move(*render.Widget, {7, 8}, Qt::NoButton, Qt::ShiftModifier);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Message.WParam, win::MK_SHIFT);
  EXPECT_EQ(seen[0].Thread, win::MainThreadID());

  std::atomic<bool> unhooked{false};
  std::thread closing([&] {
    hook.reset();
    unhooked = true;
  });
  // Here the main thread blocks without serving its loop, so the unhook has to finish without any
  // work done on this thread.
  closing.join();
  EXPECT_TRUE(unhooked.load());
  // Runs what the unhook may have left for the main thread. The move and the widget's end after it
  // must add nothing to the one message recorded.
  QCoreApplication::processEvents();
  Move(*render.Widget, {1, 1}, Qt::NoButton, {});
  render.Widget.reset();
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(CefWidgetWindowHooks, NoHookWithoutAWidgetBehindTheHandle) {
  // Registered directly, with no widget and no destructor to end it, so the test destroys it by
  // hand at the end.
  const win::HWND bare = win::RegisterRuntimeWindow("Chrome_RenderWidgetHostHWND", "Chrome Legacy Window", 0);
  std::vector<TSeen> seen;
  EXPECT_EQ(FHooks.HookWindow(bare, Recorder(seen)), nullptr);
  EXPECT_EQ(FHooks.HookWindow(0, Recorder(seen)), nullptr);
  // The opposite case: the widget lives and still carries the handle in its property, but the
  // window behind it is destroyed.
  TRuntimeWindow gone("Chrome_RenderWidgetHostHWND", "Chrome Legacy Window", 0);
  (void)win::DestroyWindow(gone.Handle);
  EXPECT_EQ(FHooks.HookWindow(gone.Handle, Recorder(seen)), nullptr) << "a window that went";
  TRuntimeWindow live("Chrome_RenderWidgetHostHWND", "Chrome Legacy Window", 0);
  EXPECT_EQ(FHooks.HookWindow(live.Handle, TCefWindowHookProc()), nullptr) << "no procedure";
  (void)win::DestroyWindow(bare);
}

}  // namespace
