#pragma once
// How the component watches the runtime's browser windows: it finds them by class
// and title among the windows the runtime registered with the window layer, and
// hooks one so that the window's input reaches the component as window messages
// before the window itself sees it. The component's user-interface library
// implements it over the runtime's widgets and installs it; without one installed
// the component finds and hooks nothing.
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "platform/win/WindowMessage.h"

inline constexpr char CEF_WIDGET_WINDOW_CLASS[] = "Chrome_WidgetWin_0";
inline constexpr char CEF_RENDER_WINDOW_CLASS[] = "Chrome_RenderWidgetHostHWND";
inline constexpr char CEF_RENDER_WINDOW_TITLE[] = "Chrome Legacy Window";

// A message of a hooked window, on the window's thread: mouse moves (WM_MOUSEMOVE,
// WParam the MK_ flags of the buttons and keys held, LParam the position), button
// presses, releases and double clicks, WM_MOUSEWHEEL, key downs and ups
// (WM_KEYDOWN/UP, WM_SYSKEYDOWN/UP) and, once, WM_DESTROY as the window goes.
// Setting aHandled keeps the message from the window; aMessage.Result is the
// message's answer.
using TCefWindowHookProc = std::function<void(TMessage& aMessage, bool& aHandled)>;

// One hooked window. Destroying it unhooks the window (from any thread; when it
// returns, the procedure is not called again and no call of it runs elsewhere).
// After WM_DESTROY the hook is spent and its destruction does nothing more.
class ICefWindowHook {
 public:
  virtual ~ICefWindowHook() = default;
  [[nodiscard]] virtual win::HWND Window() const = 0;
};

class ICefWindowHooks {
 public:
  virtual ~ICefWindowHooks() = default;
  // The first window registered as a child of aParent (0: a top-level window) whose
  // class is aClassName and, when aTitle is given, whose title is aTitle; 0 for none.
  [[nodiscard]] virtual win::HWND FindChildWindow(win::HWND aParent, const QString& aClassName,
                                                  const std::optional<QString>& aTitle) const = 0;
  // Hooks aWindow so that its messages go to aProc first; null when aWindow is no
  // window the runtime showed (or no widget stands behind it).
  [[nodiscard]] virtual std::unique_ptr<ICefWindowHook> HookWindow(win::HWND aWindow, TCefWindowHookProc aProc) = 0;
  // Asks aWindow to paint its whole client area again, without erasing it first;
  // nothing for a window the runtime did not show.
  virtual void InvalidateWindow(win::HWND aWindow) = 0;
  // On the main thread, for the drag and drop: aScreen (screen pixels) in aWindow's
  // client coordinates, aWindow a control of the window layer or a window the
  // runtime showed; aScreen itself for any other.
  [[nodiscard]] virtual QPoint ScreenToClient(win::HWND aWindow, QPoint aScreen) const = 0;
  // The pointer's position on the screen.
  [[nodiscard]] virtual QPoint CursorPos() const = 0;
};

// Installed once by the user-interface layer (tests install their own); null
// uninstalls. The component does not own it.
void SetCefWindowHooks(ICefWindowHooks* aHooks);
[[nodiscard]] ICefWindowHooks* CefWindowHooks();

// The browser window's first child of class "Chrome_WidgetWin_0" with an empty title.
[[nodiscard]] win::HWND FindCefWidgetWindow(const ICefWindowHooks& aHooks, win::HWND aBrowserWindow);
// The widget window's child of class "Chrome_RenderWidgetHostHWND" titled
// "Chrome Legacy Window".
[[nodiscard]] win::HWND FindCefRenderWindow(const ICefWindowHooks& aHooks, win::HWND aWidgetWindow);
// A windowless browser's widget window: the first top-level window of class
// "Chrome_WidgetWin_0" (the window layer keeps no owner links, so the browser
// window cannot be made its owner).
[[nodiscard]] win::HWND FindCefTopLevelWidgetWindow(const ICefWindowHooks& aHooks);
