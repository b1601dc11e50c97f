// A browser's native windows under the offscreen platform: made inside the parent
// its window information names by window-layer handle, registered through the
// resolver with their classes and titles, following the parent's size, replaced by a
// new set on a step; an unknown parent fails the creation.
#include <gtest/gtest.h>

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "CefRecordingClient.h"
#include "CefRuntimeTestApp.h"
#include "CefTestStrings.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "platform/win/RuntimeWindows.h"
#include "support/CefLedgerFixture.h"
#include "support/windows/TestWindowResolver.h"

namespace {

// The tests create a browser inside a shown parent panel and compare three views of its windows:
// the list the test resolver registered, the Qt widgets under the parent, and the handles the
// browser host reports. The fixture installs the resolver before each test and takes it away
// afterwards. Window work depends on Qt's event loop running on the test's own thread, so the
// waits pump events, through this function (at most 10 ms a call) or through RunQtUntil. Each test
// keeps its client outside the runtime's block and counts references only once the runtime's scope
// has ended.
void PumpQt() { QCoreApplication::processEvents(QEventLoop::AllEvents, 10); }

// Installs the window resolver for the length of one test. The Qt application is ensured first,
// because the tests build widgets.
class CefBrowserWindows : public TCefLedgerFixture {
 protected:
  void SetUp() override {
    TCefLedgerFixture::SetUp();
    (void)EnsureApplication();
    quill_cef_set_window_resolver(&TestWindowResolver());
  }
  void TearDown() override {
    // The runtime lets go of the resolver before the registered windows are forgotten. Forgetting
    // them matters to the next test, which counts windows from an empty list and picks them by
    // index.
    quill_cef_set_window_resolver(nullptr);
    ForgetRegisteredWindows();
    TCefLedgerFixture::TearDown();
  }

  TTestApp FApp;
};

// A widget without the property gives an invalid QVariant, which converts to 0, so an unmarked
// widget never equals a real handle.
win::HWND HandleOf(const QWidget* aWidget) {
  return static_cast<win::HWND>(aWidget->property(QUILL_WINDOW_HANDLE_PROPERTY).toULongLong());
}

// Only direct children are searched, by object name, which carries the window class here. Each
// level of the nesting therefore has to be looked up in its own parent, and the first match wins
// when two siblings share a class.
QWidget* ChildOfClass(QWidget* aParent, const char* aClass) {
  for (QWidget* child : aParent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child->objectName() == QLatin1String(aClass)) return child;
  return nullptr;
}

// A parent window of 400 x 300, shown.
void ShowParent(TPanel& aParent) {
  aParent.SetBounds(0, 0, 400, 300);
  aParent.SetVisible(true);
  aParent.Widget()->show();  // a control of no parent is a window of its own
}

TEST_F(CefBrowserWindows, ABrowserInAParentHasTheNamedChildrenRegisteredAndFollowsTheParentsResize) {
  TRecordingClient client;
  {
    // The runtime is declared before the panel, so the panel is destroyed first and the runtime's
    // scope ends last, with the client still alive outside the block.
    TRuntimeScope runtime(FApp);
    ASSERT_TRUE(runtime.Started());
    TPanel parent(nullptr);
    ShowParent(parent);
    const cef_window_handle_t parentHandle = parent.Handle();
    ASSERT_NE(parentHandle, 0u);

    const QString name = "Quill browser";
    cef_window_info_t info{};
    info.parent_window = parentHandle;
    info.bounds = {0, 0, 400, 300};
    info.window_name = View(name);
    cef_browser_t* browser = CreateRecordedBrowser(client, "https://www.example.test/", &info, nullptr, &PumpQt);
    ASSERT_NE(browser, nullptr);

    // Three windows, each registered inside the one before, with its class and title.
    const QList<TRegisteredWindow> windows = RegisteredWindows();
    // An assertion rather than an expectation, since the lines below index the list up to 2.
    ASSERT_EQ(windows.size(), 3);
    EXPECT_EQ(windows[0].Parent, parentHandle);
    EXPECT_EQ(windows[0].Title, name);
    EXPECT_EQ(windows[1].ClassName, "Chrome_WidgetWin_0");
    EXPECT_EQ(windows[1].Title, "");
    EXPECT_EQ(windows[1].Parent, windows[0].Handle);
    EXPECT_EQ(windows[2].ClassName, "Chrome_RenderWidgetHostHWND");
    EXPECT_EQ(windows[2].Title, "Chrome Legacy Window");
    EXPECT_EQ(windows[2].Parent, windows[1].Handle);
    for (const TRegisteredWindow& window : windows) EXPECT_TRUE(win::IsWindow(window.Handle));

    cef_browser_host_t* host = browser->get_host(browser);
    EXPECT_EQ(host->get_window_handle(host), windows[0].Handle);
    EXPECT_EQ(host->get_opener_window_handle(host), 0u) << "no popup";
    EXPECT_EQ(host->has_view(host), 0);

    // The widgets are the parent's: the browser window, its widget child, the render child.
    QPointer<QWidget> window = ChildOfClass(parent.Widget(), windows[0].ClassName.toLatin1().constData());
    ASSERT_FALSE(window.isNull());
    QWidget* widget = ChildOfClass(window, "Chrome_WidgetWin_0");
    ASSERT_NE(widget, nullptr);
    QWidget* render = ChildOfClass(widget, "Chrome_RenderWidgetHostHWND");
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(render->windowTitle(), "Chrome Legacy Window");
    EXPECT_EQ(window->size(), QSize(400, 300));
    // Each widget names its handle, so that the host can find the widget of a handle.
    EXPECT_EQ(HandleOf(window), windows[0].Handle);
    EXPECT_EQ(HandleOf(widget), windows[1].Handle);
    EXPECT_EQ(HandleOf(render), windows[2].Handle);

    parent.SetBounds(0, 0, 640, 480);
    // The innermost window is the one waited for, as the size has to pass from the panel through
    // the browser window and its widget child. Once the render child has 640 x 480, the outer
    // window is checked without another wait. The second round shrinks to 320 x 200, so both
    // directions are covered.
    EXPECT_TRUE(RunQtUntil([&] { return render->size() == QSize(640, 480); }, 5000)) << render->size().width();
    EXPECT_EQ(window->size(), QSize(640, 480));
    parent.SetBounds(0, 0, 320, 200);
    EXPECT_TRUE(RunQtUntil([&] { return render->size() == QSize(320, 200); }, 5000));

    host->set_focus(host, 1);
    // focusWidget() on the top-level widget names the child that last took focus even if that
    // window is not the active one, so the check does not need the platform to activate windows.
    EXPECT_TRUE(RunQtUntil([&] { return window->window()->focusWidget() == render; }, 5000));

    host->close_browser(host, 0);
    ASSERT_TRUE(client.Wait("on_before_close", 5000, 0, &PumpQt));
    // The test still holds its reference to the host, so the host can be asked after the close;
    // the handle has to read 0 by then.
    EXPECT_EQ(host->get_window_handle(host), 0u) << "the closed browser's window went";
    // A QPointer turns null when its widget is destroyed. The plain pointers to the two inner
    // widgets dangle from here on and must not be used.
    EXPECT_TRUE(RunQtUntil([&] { return window.isNull(); }, 5000)) << "the widgets go with the browser";
    Release(host);
    Release(browser);
    client.LetBrowserGo();
  }
  // One is the client's own reference; a higher count means the runtime kept one past its end.
  EXPECT_EQ(client.Refs.load(), 1);
}

// A step replaces the browser's windows: new handles found by class and title under
// the new browser window, the old windows hidden but alive until the browser closes.
TEST_F(CefBrowserWindows, AReplacementGivesTheBrowserNewWindowsAndKeepsTheOldOnesHidden) {
  TRecordingClient client;
  {
    TRuntimeScope runtime(FApp);
    ASSERT_TRUE(runtime.Started());
    TPanel parent(nullptr);
    ShowParent(parent);
    cef_window_info_t info{};
    info.parent_window = parent.Handle();
    cef_browser_t* browser = CreateRecordedBrowser(client, "https://www.example.test/", &info, nullptr, &PumpQt);
    ASSERT_NE(browser, nullptr);
    const QList<TRegisteredWindow> first = RegisteredWindows();
    ASSERT_EQ(first.size(), 3);
    QPointer<QWidget> oldWindow = ChildOfClass(parent.Widget(), first[0].ClassName.toLatin1().constData());
    ASSERT_FALSE(oldWindow.isNull());

    // Read before the step is fired: the call may be done at once, and a count taken later could
    // already include it and leave the wait below without an end.
    const int done = quill_cef_late_calls_done();
    ASSERT_EQ(quill_cef_fire_late(browser->get_identifier(browser),
                                  R"({"family": "windows", "member": "replace", "thread": "UI"})", 0),
              1);
    ASSERT_TRUE(RunQtUntil([&] { return quill_cef_late_calls_done() > done; }, 5000));
    const QList<TRegisteredWindow> all = RegisteredWindows();
    // New windows are appended to the list: 0 to 2 are the first set, 3 to 5 the replacement in
    // the same order of browser window, widget child, render child. Hidden windows stay
    // registered, hence 3 + 3 = 6.
    ASSERT_EQ(all.size(), 6);
    cef_browser_host_t* host = browser->get_host(browser);
    EXPECT_EQ(host->get_window_handle(host), all[3].Handle);
    EXPECT_EQ(win::FindChildWindow(all[3].Handle, 0, "Chrome_WidgetWin_0", QString()), all[4].Handle);
    EXPECT_EQ(win::FindChildWindow(all[4].Handle, 0, "Chrome_RenderWidgetHostHWND", QString("Chrome Legacy Window")),
              all[5].Handle);
    for (const TRegisteredWindow& window : all) EXPECT_TRUE(win::IsWindow(window.Handle));
    EXPECT_TRUE(RunQtUntil([&] { return !oldWindow->isVisible(); }, 5000)) << "the old windows are hidden";
    QPointer<QWidget> newWindow;
    // Both browser windows are direct children of the panel, so a search by class could return the
    // old one. The handle tells them apart.
    for (QWidget* child : parent.Widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (HandleOf(child) == all[3].Handle) newWindow = child;
    ASSERT_FALSE(newWindow.isNull());
    EXPECT_TRUE(newWindow->isVisible());

    host->close_browser(host, 0);
    ASSERT_TRUE(client.Wait("on_before_close", 5000, 0, &PumpQt));
    EXPECT_TRUE(RunQtUntil([&] { return oldWindow.isNull() && newWindow.isNull(); }, 5000)) << "both sets go";
    Release(host);
    Release(browser);
    client.LetBrowserGo();
  }
  EXPECT_EQ(client.Refs.load(), 1);
}

TEST_F(CefBrowserWindows, AnUnknownParentHandleFailsTheCreationCleanly) {
  TRecordingClient client;
  {
    TRuntimeScope runtime(FApp);
    ASSERT_TRUE(runtime.Started());
    const QString url = "https://www.example.test/";
    const cef_string_t urlView = View(url);
    cef_window_info_t info{};
    info.parent_window = 0x7fff0001;  // no window of the layer
    info.bounds = {0, 0, 100, 100};
    cef_browser_settings_t settings{};
    settings.size = sizeof settings;
    // The creation call takes over this reference, as CEF's C interface does with object
    // arguments, so the test does not release it.
    cef_dictionary_value_t* extra = cef_dictionary_value_create();
    EXPECT_EQ(cef_browser_host_create_browser(&info, client.Give(), &urlView, &settings, extra, nullptr), 0);
    // Waits for something that must not come, so a passing run spends the whole 300 ms here; it
    // catches a creation that reports failure but still goes on later.
    EXPECT_FALSE(client.Wait("on_after_created", 300, 0, &PumpQt));
    EXPECT_TRUE(RegisteredWindows().isEmpty());
    EXPECT_EQ(client.Refs.load(), 1) << "the refused client is given back";
  }
  // Checked after the runtime's scope has ended, so a call made to the client during shutdown
  // would fail the test too.
  EXPECT_TRUE(client.Calls().isEmpty());
}

}  // namespace
