// Window handles across the runtime boundary, offscreen: the runtime resolves a
// parent handle and registers its own windows only through the resolver the host
// installed, and a registered window is a window-layer handle that the host finds
// among the parent's children by class and title.
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/runtimes/webview2/WebView2TestExports.h"
#include "platform/runtimes/webview2/WebView2TestObjects.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "platform/win/RuntimeWindows.h"
#include "support/windows/TestWindowResolver.h"

namespace {

using namespace webview2;
using webview2test::RuntimeExport;
using webview2test::Wide;

constexpr HRESULT kInvalidWindowHandle = com::HResultFromSystemError(1400);  // 0x80070578
constexpr HWND kNeverIssued = 0x7FFFFFF0u;

// The library's window exports, bound by name as a binding binds them.
struct TWindowExports {
  TQuillWebView2SetWindowResolver setResolver = nullptr;
  TQuillWebView2TestRegisterWindow registerWindow = nullptr;
  TQuillWebView2TestResolveWindow resolveWindow = nullptr;
};

const TWindowExports& Exports() {
  static const TWindowExports exports{
      RuntimeExport<TQuillWebView2SetWindowResolver>(kQuillWebView2SetWindowResolverName),
      RuntimeExport<TQuillWebView2TestRegisterWindow>(kQuillWebView2TestRegisterWindowName),
      RuntimeExport<TQuillWebView2TestResolveWindow>(kQuillWebView2TestResolveWindowName)};
  return exports;
}

class WebView2Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    (void)EnsureApplication();
    ASSERT_NE(Exports().setResolver, nullptr);
    ASSERT_NE(Exports().registerWindow, nullptr);
    ASSERT_NE(Exports().resolveWindow, nullptr);
    Exports().setResolver(&TestWindowResolver());
  }
  void TearDown() override {
    if (Exports().setResolver) Exports().setResolver(nullptr);
    ForgetRegisteredWindows();
  }

  // The runtime's answer for a parent: its result, and the widget it resolved to.
  static std::pair<HRESULT, void*> Resolve(HWND aParent) {
    void* widget = &widget;  // anything but null, to see that a failure clears it
    const HRESULT result = Exports().resolveWindow(aParent, &widget);
    return {result, widget};
  }
  static std::pair<HRESULT, HWND> Register(const char* aClass, const QString& aTitle, HWND aParent) {
    HWND window = kNeverIssued;
    const HRESULT result = Exports().registerWindow(aClass, Wide(aTitle), aParent, &window);
    return {result, window};
  }
};

TEST_F(WebView2Windows, AControlsHandleResolvesToItsWidgetAndARegisteredWindowIsFoundByClassAndTitle) {
  TPanel control(nullptr);
  const HWND parent = control.Handle();
  ASSERT_NE(parent, 0u);

  const auto [resolved, widget] = Resolve(parent);
  EXPECT_EQ(resolved, com::S_OK);
  EXPECT_EQ(widget, static_cast<void*>(control.Widget()));

  const auto [registered, window] = Register("Chrome_WidgetWin_0", "Quill browser", parent);
  ASSERT_EQ(registered, com::S_OK);
  ASSERT_NE(window, 0u);
  EXPECT_TRUE(win::IsWindow(window));
  EXPECT_EQ(win::FindChildWindow(parent, 0, "Chrome_WidgetWin_0", QString("Quill browser")), window);
  EXPECT_EQ(win::FindChildWindow(parent, 0, "Chrome_WidgetWin_0"), window);
  EXPECT_EQ(win::FindChildWindow(parent, 0, "Chrome_WidgetWin_0", QString("another")), 0u);
  const QList<TRegisteredWindow> windows = RegisteredWindows();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_EQ(windows[0].ClassName, "Chrome_WidgetWin_0");
  EXPECT_EQ(windows[0].Title, "Quill browser");
  EXPECT_EQ(windows[0].Parent, parent);

  // A window of the runtime's own is a parent the runtime can use in turn (no widget).
  const auto [inner, innerWidget] = Resolve(window);
  EXPECT_EQ(inner, com::S_OK);
  EXPECT_EQ(innerWidget, nullptr);
}

TEST_F(WebView2Windows, AFreedHandleAValueNeverIssuedAndZeroResolveToNothingAndParentNothing) {
  HWND freed = 0;
  {
    TPanel control(nullptr);
    freed = control.Handle();
    ASSERT_NE(freed, 0u);
  }
  ASSERT_FALSE(win::IsWindow(freed));
  const struct {
    const char* name;
    HWND handle;
  } cases[] = {{"freed", freed}, {"never issued", kNeverIssued}, {"zero", 0}};
  for (const auto& c : cases) {
    const auto [result, widget] = Resolve(c.handle);
    EXPECT_EQ(result, kInvalidWindowHandle) << c.name;
    EXPECT_EQ(widget, nullptr) << c.name;
    if (c.handle == 0) continue;  // 0 is a top-level window's parent when registering
    const auto [registered, window] = Register("Chrome_WidgetWin_0", "", c.handle);
    EXPECT_EQ(registered, kInvalidWindowHandle) << c.name;
    EXPECT_EQ(window, 0u) << c.name;
  }
  EXPECT_TRUE(RegisteredWindows().isEmpty());
}

TEST_F(WebView2Windows, WithoutAResolverNothingResolvesOrIsRegistered) {
  TPanel control(nullptr);
  Exports().setResolver(nullptr);
  const auto [resolved, widget] = Resolve(control.Handle());
  EXPECT_EQ(resolved, com::E_FAIL);
  EXPECT_EQ(widget, nullptr);
  const auto [registered, window] = Register("Chrome_WidgetWin_0", "", control.Handle());
  EXPECT_EQ(registered, com::E_FAIL);
  EXPECT_EQ(window, 0u);
  EXPECT_TRUE(RegisteredWindows().isEmpty());
}

}  // namespace
