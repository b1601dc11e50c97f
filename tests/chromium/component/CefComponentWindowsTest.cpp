// The runtime's windows of a windowed browser under the offscreen platform: found by
// class and title among the windows the scripted runtime registered, hooked for the
// owner's window-message events, and let go again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <vector>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/component/ui/uCEFWidgetWindowHooks.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "platform/runtimes/chromium/capi/cef_test.h"
#include "platform/runtimes/engine/uWindowResolver.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/vcl/VclTypes.h"
#include "platform/win/RuntimeWindows.h"
#include "support/windows/TestWindowResolver.h"

namespace {

class CefComponentWindows : public TCefComponentFixture {
 protected:
  void SetUp() override {
    (void)EnsureApplication();
    TCefComponentFixture::SetUp();
    SetScriptedWindowResolver(&TestWindowResolver());
    // Made on the Qt main thread once the application exists.
    FHooks = std::make_unique<TCefWidgetWindowHooks>();
    SetCefWindowHooks(FHooks.get());
    FParent = std::make_unique<TPanel>(nullptr);
    FParent->SetBounds(0, 0, 400, 300);
    FParent->SetVisible(true);
    FParent->Widget()->show();  // a control of no parent is a window of its own
  }
  void TearDown() override {
    SetCefWindowHooks(nullptr);
    FHooks.reset();
    FParent.reset();
    SetScriptedWindowResolver(nullptr);
    ForgetRegisteredWindows();
    TCefComponentFixture::TearDown();
  }
  [[nodiscard]] bool CreateWindowed(TChromiumCore& aCore) {
    return aCore.CreateBrowser(FParent->Handle(), TCefWindowRect{0, 0, 400, 300}, QStringLiteral("Quill page")) &&
           PumpUntil([&] { return aCore.Initialized(); });
  }

  std::unique_ptr<TCefWidgetWindowHooks> FHooks;
  std::unique_ptr<TPanel> FParent;
};

QWidget* WidgetOf(win::HWND aWindow) {
  for (QWidget* widget : QApplication::allWidgets())
    if (widget->property(QUILL_WINDOW_HANDLE_PROPERTY).toULongLong() == aWindow) return widget;
  return nullptr;
}

// Stands for the window's own procedure: installed before the component's hook (so
// it runs after it), it counts the mouse moves that reach the window and keeps them
// from the window's parents, as a window's messages stay with it.
class TMoveCounter final : public QObject {
 public:
  int Moves = 0;

 protected:
  bool eventFilter(QObject*, QEvent* aEvent) override {
    if (aEvent->type() != QEvent::MouseMove) return false;
    ++Moves;
    return true;
  }
};

// The runtime's three windows of a browser, found the way the runtime registered them.
struct TRuntimeWindows {
  win::HWND Browser = 0;
  win::HWND Widget = 0;
  win::HWND Render = 0;
};

TRuntimeWindows WindowsOf(const TRefPtr<ICefBrowser>& aBrowser) {
  TRuntimeWindows windows;
  windows.Browser = aBrowser->GetHost()->GetWindowHandle();
  windows.Widget = win::FindChildWindow(windows.Browser, 0, "Chrome_WidgetWin_0", QString());
  windows.Render =
      win::FindChildWindow(windows.Widget, 0, "Chrome_RenderWidgetHostHWND", QStringLiteral("Chrome Legacy Window"));
  return windows;
}

// A drag with Shift held: with a button down Qt delivers the move to a widget that
// does not track the mouse, too.
void ShiftMove(QWidget& aWidget, QPoint aAt) {
  QMouseEvent event(QEvent::MouseMove, aAt, aWidget.mapToGlobal(aAt), Qt::NoButton, Qt::LeftButton,
                    Qt::ShiftModifier);
  QCoreApplication::sendEvent(&aWidget, &event);
}

TEST_F(CefComponentWindows, TheRenderWindowIsFoundByClassAndTitleAndItsInputReachesTheOwnerFirst) {
  TChromiumCore core;
  std::vector<TMessage> seen;
  bool handle = false;
  core.OnRenderCompMsg = [&](TChromiumCore&, TMessage& aMessage, bool& aHandled) {
    seen.push_back(aMessage);
    aHandled = handle;
  };
  ASSERT_TRUE(CreateWindowed(core));
  const TRuntimeWindows windows = WindowsOf(core.Browser());
  ASSERT_NE(windows.Widget, 0u);
  ASSERT_NE(windows.Render, 0u);
  QWidget* render = WidgetOf(windows.Render);
  ASSERT_NE(render, nullptr);
  TMoveCounter counter;
  render->installEventFilter(&counter);
  core.DoRenderViewReady(core.Browser());
  EXPECT_EQ(core.BrowserHandle(), windows.Browser);
  EXPECT_EQ(core.WidgetHandle(), windows.Widget);
  EXPECT_EQ(core.RenderHandle(), windows.Render);

  ShiftMove(*render, {12, 34});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Msg, win::WM_MOUSEMOVE);
  EXPECT_NE(seen[0].WParam & win::MK_SHIFT, 0u);
  EXPECT_NE(seen[0].WParam & win::MK_LBUTTON, 0u);
  EXPECT_EQ(seen[0].LParam, (34 << 16) | 12) << "the position";
  EXPECT_EQ(counter.Moves, 1) << "not handled: the window sees it too";
  handle = true;
  ShiftMove(*render, {13, 34});
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(counter.Moves, 1) << "handled: it stops at the owner";

  // Closing the browser takes its windows away: each hook sees WM_DESTROY and goes.
  render->removeEventFilter(&counter);
  EXPECT_TRUE(CloseAndWait(core));
  ASSERT_TRUE(PumpUntil([&] { return core.RenderHandle() == 0; }));
  EXPECT_EQ(seen.back().Msg, win::WM_DESTROY);
}

TEST_F(CefComponentWindows, OnlyTheWindowsWhoseEventsAreAssignedAreHookedAndTheDestructorLetsThemGo) {
  auto core = std::make_unique<TChromiumCore>();
  int widgetMessages = 0;
  core->OnWidgetCompMsg = [&](TChromiumCore&, TMessage&, bool& aHandled) {
    ++widgetMessages;
    aHandled = true;
  };
  ASSERT_TRUE(CreateWindowed(*core));
  const TRefPtr<ICefBrowser> browser = core->Browser();
  const TRuntimeWindows windows = WindowsOf(browser);
  QWidget* widget = WidgetOf(windows.Widget);
  QWidget* render = WidgetOf(windows.Render);
  ASSERT_NE(widget, nullptr);
  ASSERT_NE(render, nullptr);
  TMoveCounter widgetCounter;
  TMoveCounter renderCounter;
  widget->installEventFilter(&widgetCounter);
  render->installEventFilter(&renderCounter);
  core->DoRenderViewReady(browser);
  ShiftMove(*widget, {1, 1});
  ShiftMove(*render, {1, 1});
  EXPECT_EQ(widgetMessages, 1);
  EXPECT_EQ(widgetCounter.Moves, 0) << "handled by the owner";
  EXPECT_EQ(renderCounter.Moves, 1) << "no render event, no hook";

  // Assigned later, the render event waits for the next DoRenderViewReady.
  int renderMessages = 0;
  core->OnRenderCompMsg = [&](TChromiumCore&, TMessage&, bool&) { ++renderMessages; };
  ShiftMove(*render, {2, 2});
  EXPECT_EQ(renderMessages, 0);
  core->DoRenderViewReady(browser);
  ShiftMove(*render, {3, 3});
  EXPECT_EQ(renderMessages, 1);

  core.reset();
  ShiftMove(*widget, {4, 4});
  ShiftMove(*render, {4, 4});
  EXPECT_EQ(widgetMessages, 1) << "unhooked by the destructor";
  EXPECT_EQ(renderMessages, 1);
  EXPECT_EQ(widgetCounter.Moves, 1);
  widget->removeEventFilter(&widgetCounter);
  render->removeEventFilter(&renderCounter);
  browser->GetHost()->CloseBrowser(true);
  EXPECT_TRUE(PumpUntil([&] { return !browser->IsValid(); }));
}

TEST_F(CefComponentWindows, NewWindowsAtTheNextRenderViewReadyGetTheHooksAndTheOldOnesTheirOwnBack) {
  TChromiumCore core;
  std::vector<win::HWND> seenBy;  // the render window each message was for, by its handle
  core.OnRenderCompMsg = [&](TChromiumCore& aSender, TMessage&, bool& aHandled) {
    seenBy.push_back(aSender.RenderHandle());
    aHandled = true;
  };
  ASSERT_TRUE(CreateWindowed(core));
  const TRefPtr<ICefBrowser> browser = core.Browser();
  const char* const CRenderViewReady = R"({"family": "request", "member": "on_render_view_ready", "thread": "UI"})";
  // Raised by the runtime on its UI thread: the hooks are made on the widgets' thread.
  ASSERT_TRUE(FireStep(browser, CRenderViewReady));
  const TRuntimeWindows first = WindowsOf(browser);
  ASSERT_EQ(core.RenderHandle(), first.Render);
  QWidget* oldRender = WidgetOf(first.Render);
  ASSERT_NE(oldRender, nullptr);
  TMoveCounter oldCounter;
  oldRender->installEventFilter(&oldCounter);  // after the hook: it runs first and counts every move
  ShiftMove(*oldRender, {1, 1});
  EXPECT_EQ(oldCounter.Moves, 1);
  oldRender->removeEventFilter(&oldCounter);

  ASSERT_TRUE(FireStep(browser, R"({"family": "windows", "member": "replace", "thread": "UI"})"));
  const TRuntimeWindows second = WindowsOf(browser);
  ASSERT_NE(second.Render, 0u);
  ASSERT_NE(second.Render, first.Render);
  QWidget* newRender = WidgetOf(second.Render);
  ASSERT_NE(newRender, nullptr);
  TMoveCounter oldWindow;
  TMoveCounter newWindow;
  oldRender->installEventFilter(&oldWindow);
  newRender->installEventFilter(&newWindow);
  ASSERT_TRUE(FireStep(browser, CRenderViewReady));
  EXPECT_EQ(core.BrowserHandle(), second.Browser);
  EXPECT_EQ(core.WidgetHandle(), second.Widget);
  EXPECT_EQ(core.RenderHandle(), second.Render);

  seenBy.clear();
  ShiftMove(*oldRender, {2, 2});
  ShiftMove(*newRender, {2, 2});
  EXPECT_EQ(oldWindow.Moves, 1) << "the old window has its own procedure back";
  EXPECT_EQ(newWindow.Moves, 0) << "the new one's input is the owner's, which handles it";
  EXPECT_EQ(seenBy, std::vector<win::HWND>({second.Render}));
  oldRender->removeEventFilter(&oldWindow);
  newRender->removeEventFilter(&newWindow);
  EXPECT_TRUE(CloseAndWait(core));
  ASSERT_TRUE(PumpUntil([&] { return core.RenderHandle() == 0; }));
}

}  // namespace

TEST_F(CefComponentWindows, ANewBrowserParentTakesTheBrowserWindowAndItsSize) {
  TChromiumCore core;
  EXPECT_FALSE(core.SetNewBrowserParent(FParent->Handle())) << "no browser, no window to move";
  ASSERT_TRUE(CreateWindowed(core));
  const win::HWND window = core.WindowHandle();
  QWidget* widget = WidgetOf(window);
  ASSERT_NE(widget, nullptr);
  ASSERT_EQ(widget->parentWidget(), FParent->Widget());

  TPanel other(nullptr);
  other.SetBounds(0, 0, 640, 480);
  other.SetVisible(true);
  other.Widget()->show();
  ASSERT_TRUE(core.SetNewBrowserParent(other.Handle()));
  EXPECT_EQ(win::FindChildWindow(other.Handle(), 0, "CefBrowserWindow"), window);
  EXPECT_EQ(win::FindChildWindow(FParent->Handle(), 0, "CefBrowserWindow"), 0u);
  EXPECT_EQ(widget->parentWidget(), other.Widget());
  EXPECT_TRUE(widget->isVisible());
  EXPECT_EQ(widget->size(), QSize(640, 480)) << "it fills its new parent";
  other.SetBounds(0, 0, 500, 200);
  FParent->SetBounds(0, 0, 300, 100);
  EXPECT_EQ(widget->size(), QSize(500, 200)) << "and follows the new parent's size, not the old one's";

  // A handle that is no window, and the browser's own child, are refused: nothing moves.
  EXPECT_FALSE(core.SetNewBrowserParent(0xDEAD0));
  EXPECT_FALSE(core.SetNewBrowserParent(WindowsOf(core.Browser()).Widget));
  EXPECT_EQ(widget->parentWidget(), other.Widget());

  ASSERT_TRUE(core.SetNewBrowserParent(FParent->Handle()));
  EXPECT_EQ(widget->parentWidget(), FParent->Widget());
  EXPECT_TRUE(CloseAndWait(core));
}
