// A runtime's windows in the window layer: registered under class and title inside a
// parent, found again the way FindWindowEx finds a child, and gone with their handle.
#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "platform/win/LastError.h"
#include "platform/win/Messages.h"
#include "platform/win/RuntimeWindows.h"

using namespace win;

namespace {

// Destroys its window at the end of the scope. Locals go in reverse order, so windows declared
// later, such as children, go before their parents. The result of DestroyWindow is ignored because
// the window may already be gone, and copying is forbidden because two owners would destroy the
// same handle.
struct TOwnedWindow {
  HWND hwnd = 0;
  explicit TOwnedWindow(HWND aWindow) : hwnd(aWindow) {}
  ~TOwnedWindow() { (void)DestroyWindow(hwnd); }
  TOwnedWindow(const TOwnedWindow&) = delete;
  TOwnedWindow& operator=(const TOwnedWindow&) = delete;
};

}  // namespace

TEST(RuntimeWindows, ARegisteredWindowIsFoundAmongItsParentsChildrenByClassAndTitle) {
  const TOwnedWindow parent(CreateMessageWindow([](UINT, WPARAM, LPARAM) -> LRESULT { return 0; }));
  const TOwnedWindow host(RegisterRuntimeWindow("Chrome_WidgetWin_0", "", parent.hwnd));
  const TOwnedWindow render(RegisterRuntimeWindow("Chrome_RenderWidgetHostHWND", "Chrome Legacy Window", host.hwnd));
  const TOwnedWindow second(RegisterRuntimeWindow("Chrome_WidgetWin_0", "second", parent.hwnd));
  ASSERT_NE(host.hwnd, 0u);
  ASSERT_NE(render.hwnd, 0u);
  ASSERT_NE(second.hwnd, 0u);
  EXPECT_TRUE(IsWindow(render.hwnd));
  // A window registered without a handler still accepts messages and answers them with 0.
  EXPECT_EQ(SendMessage(render.hwnd, WM_USER, 1, 2), 0);

  struct TCase {
    const char* name;
    HWND parent;
    // The search starts behind this sibling, or at the first child when it is 0. Children are met
    // in the order they were registered, here host and then second.
    HWND after;
    QString className;
    // Without a value any title will do. A given title is compared with regard to case, so "chrome
    // legacy window" doesn't find "Chrome Legacy Window".
    std::optional<QString> title;
    HWND expected;
  };
  const TCase cases[] = {
      {"class, any title", parent.hwnd, 0, "Chrome_WidgetWin_0", std::nullopt, host.hwnd},
      {"class and empty title", parent.hwnd, 0, "Chrome_WidgetWin_0", QString(""), host.hwnd},
      {"class and title", parent.hwnd, 0, "Chrome_WidgetWin_0", QString("second"), second.hwnd},
      {"after the first", parent.hwnd, host.hwnd, "Chrome_WidgetWin_0", std::nullopt, second.hwnd},
      {"after the last", parent.hwnd, second.hwnd, "Chrome_WidgetWin_0", std::nullopt, 0},
      {"grandchild is no child", parent.hwnd, 0, "Chrome_RenderWidgetHostHWND", std::nullopt, 0},
      {"child of the child", host.hwnd, 0, "Chrome_RenderWidgetHostHWND", QString("Chrome Legacy Window"),
       render.hwnd},
      {"title differs", host.hwnd, 0, "Chrome_RenderWidgetHostHWND", QString("chrome legacy window"), 0},
      {"class differs in case", parent.hwnd, 0, "chrome_widgetwin_0", std::nullopt, 0},
      {"no top-level window of the class", 0, 0, "Chrome_WidgetWin_0", std::nullopt, 0},
  };
  // A parent of 0 searches the top-level windows, which is why the last row finds nothing: the
  // windows of that class here all have a parent.
  for (const TCase& c : cases)
    EXPECT_EQ(FindChildWindow(c.parent, c.after, c.className, c.title), c.expected) << c.name;
}

TEST(RuntimeWindows, ADestroyedWindowIsFoundNoMoreAndABadRegistrationIsRefused) {
  const TOwnedWindow parent(CreateMessageWindow([](UINT, WPARAM, LPARAM) -> LRESULT { return 0; }));
  const HWND child = RegisterRuntimeWindow("Intermediate D3D Window", "", parent.hwnd);
  ASSERT_NE(child, 0u);
  ASSERT_EQ(FindChildWindow(parent.hwnd, 0, "Intermediate D3D Window"), child);
  ASSERT_TRUE(DestroyWindow(child));
  EXPECT_EQ(FindChildWindow(parent.hwnd, 0, "Intermediate D3D Window"), 0u);
  EXPECT_FALSE(IsWindow(child));

  // Clearing the last error first ensures that the code checked below was set by the refused call.
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(RegisterRuntimeWindow("", "title", parent.hwnd), 0u);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // The handle in child was destroyed above, so it serves as a parent that once existed.
  EXPECT_EQ(RegisterRuntimeWindow("Class", "title", child), 0u) << "a freed parent";
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_EQ(RegisterRuntimeWindow("Class", "title", 0x7FFFFFF0u), 0u) << "a parent never issued";
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);

  // With a parent of 0 the window becomes a top-level one. Its class name is unusual so that the
  // search among all top-level windows can't hit one from elsewhere.
  const TOwnedWindow topLevel(RegisterRuntimeWindow("Quill top-level test class", "top", 0));
  ASSERT_NE(topLevel.hwnd, 0u);
  EXPECT_EQ(FindChildWindow(0, 0, "Quill top-level test class", QString("top")), topLevel.hwnd);
}

TEST(RuntimeWindows, AWindowGoesWithTheThreadThatRegisteredIt) {
  const TOwnedWindow parent(CreateMessageWindow([](UINT, WPARAM, LPARAM) -> LRESULT { return 0; }));
  HWND child = 0;
  // The thread has ended once join returns. The handle it received was valid, yet the window is
  // gone without any call to DestroyWindow.
  std::thread([&] { child = RegisterRuntimeWindow("Worker class", "", parent.hwnd); }).join();
  EXPECT_NE(child, 0u);
  EXPECT_FALSE(IsWindow(child));
  EXPECT_EQ(FindChildWindow(parent.hwnd, 0, "Worker class"), 0u);
}

TEST(RuntimeWindows, SetParentMovesAWindowAndTellsItButNeverIntoItselfOrANonWindow) {
  const TOwnedWindow first(CreateMessageWindow([](UINT, WPARAM, LPARAM) -> LRESULT { return 0; }));
  const TOwnedWindow second(CreateMessageWindow([](UINT, WPARAM, LPARAM) -> LRESULT { return 0; }));
  // This is declared before the browser window because the window's handler writes to it, and so
  // it must be destroyed after that window.
  std::vector<std::pair<WPARAM, LPARAM>> told;
  const TOwnedWindow browser(RegisterRuntimeWindow("CefBrowserWindow", "page", first.hwnd,
                                                   [&](UINT aMessage, WPARAM aWParam, LPARAM aLParam) -> LRESULT {
                                                     // Other messages are passed over, so the counts
                                                     // below concern changes of parent alone.
                                                     if (aMessage == WM_RUNTIMEPARENTCHANGED)
                                                       told.emplace_back(aWParam, aLParam);
                                                     return 0;
                                                   }));
  const TOwnedWindow child(RegisterRuntimeWindow("Chrome_WidgetWin_0", "", browser.hwnd));

  // Success returns the old parent, while the refused moves below return 0 and set the last error.
  EXPECT_EQ(SetParent(browser.hwnd, second.hwnd), first.hwnd) << "the previous parent";
  EXPECT_EQ(FindChildWindow(second.hwnd, 0, "CefBrowserWindow"), browser.hwnd);
  EXPECT_EQ(FindChildWindow(first.hwnd, 0, "CefBrowserWindow"), 0u);
  ASSERT_EQ(told.size(), 1u);
  // The message carries the new parent in its first parameter and the old one in its second.
  EXPECT_EQ(told[0], std::make_pair(WPARAM(second.hwnd), LPARAM(first.hwnd)));

  struct TRefused {
    const char* name;
    HWND child;
    HWND parent;
    DWORD error;
  };
  // Moving the browser into itself or its child would close a loop of parents. The last row shows
  // that a window from CreateMessageWindow can be a parent but can't be moved, since it wasn't
  // registered as a runtime window.
  const TRefused refused[] = {
      {"itself", browser.hwnd, browser.hwnd, ERROR_INVALID_PARAMETER},
      {"inside its own child", browser.hwnd, child.hwnd, ERROR_INVALID_PARAMETER},
      {"a parent that is no window", browser.hwnd, 0xDEAD0, ERROR_INVALID_WINDOW_HANDLE},
      {"a window the layer did not register", first.hwnd, second.hwnd, ERROR_INVALID_WINDOW_HANDLE},
  };
  for (const TRefused& r : refused) {
    EXPECT_EQ(SetParent(r.child, r.parent), 0u) << r.name;
    EXPECT_EQ(GetLastError(), r.error) << r.name;
  }
  EXPECT_EQ(told.size(), 1u) << "a refused move tells nothing";
  // After all the refusals the browser is still where the one successful move put it.
  EXPECT_EQ(FindChildWindow(second.hwnd, 0, "CefBrowserWindow"), browser.hwnd);
}
