#pragma once
// A browser's native windows: a Qt widget inside the parent its window information
// names by window-layer handle, with a child of class "Chrome_WidgetWin_0" (no title)
// whose child of class "Chrome_RenderWidgetHostHWND" is titled "Chrome Legacy
// Window". The parent is resolved and each window registered, with its class and
// title, through the binding's window resolver, which gives each a handle of its own.
// Widget work runs on the Qt main thread; the callers wait for it.
#include <QString>
#include <optional>

#include "platform/runtimes/chromium/capi/cef_records.h"

namespace cef {

// What a browser's window information asks for.
struct TBrowserWindowRequest {
  bool Windowed = false;  // false: no native window (none asked for, or off-screen rendering)
  cef_window_handle_t Parent = 0;  // 0: none (the browser then has no native window)
  cef_rect_t Bounds{};
  QString Name;  // the browser window's title
  // The runtime's own view and render windows inside the browser window; false when
  // the engine's page fills it instead.
  bool StandIns = true;
};

[[nodiscard]] TBrowserWindowRequest WindowRequestOf(const cef_window_info_t* aInfo);
// Whether the windows asked for can be made: no window asked, or a parent the
// resolver knows (or none). From any thread.
[[nodiscard]] bool WindowParentKnown(const TBrowserWindowRequest& aRequest);
// Makes the browser's windows; false (nothing made) when the parent is unknown or no
// Qt widget application runs. True at once when no window (or no parent) is asked for.
[[nodiscard]] bool OpenBrowserWindows(int aBrowser, const TBrowserWindowRequest& aRequest);
// Gives the browser a new set of windows (new handles), as when the runtime replaces
// its browser window; the old set stays alive, hidden, until the browser closes.
// False when the browser has no windows or the new ones cannot be made.
[[nodiscard]] bool ReplaceBrowserWindows(int aBrowser);
// Lets the browser's windows go (the widgets are deleted on the Qt main thread).
void CloseBrowserWindows(int aBrowser);
// The browser window's window-layer handle, or 0.
[[nodiscard]] cef_window_handle_t BrowserWindowHandle(int aBrowser);
// Gives the keyboard focus to the browser's render window, or takes it away.
void FocusBrowserWindow(int aBrowser, bool aFocus);

}  // namespace cef
