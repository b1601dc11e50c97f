#pragma once
// The window hooks over the runtime's Qt widgets: a hooked window's widget gets an
// event filter that turns its mouse, wheel and key events into window messages for
// the hook's procedure, and drops the event when the procedure handled it. A
// runtime's widget names its window handle in a dynamic property (the window
// resolver's rule); the widgets live on the Qt main thread, where hooking and the
// procedure's calls happen, whichever thread asks.
#include "chromium/component/uCEFWindowHooks.h"

class QWidget;

class TCefWidgetWindowHooks final : public ICefWindowHooks {
 public:
  // Made on the Qt main thread once the application exists: it readies what hooks
  // asked for from other threads go through.
  TCefWidgetWindowHooks();

  [[nodiscard]] win::HWND FindChildWindow(win::HWND aParent, const QString& aClassName,
                                          const std::optional<QString>& aTitle) const override;
  // Null also when the Qt main thread does not take the work within a few seconds
  // (it is blocked, perhaps waiting for the caller).
  [[nodiscard]] std::unique_ptr<ICefWindowHook> HookWindow(win::HWND aWindow, TCefWindowHookProc aProc) override;
  void InvalidateWindow(win::HWND aWindow) override;
  [[nodiscard]] QPoint ScreenToClient(win::HWND aWindow, QPoint aScreen) const override;
  // Where the mouse input being handled put the pointer last.
  [[nodiscard]] QPoint CursorPos() const override;
};

// On the Qt main thread: the runtime's widget that stands behind aWindow; null for
// a window the runtime did not show.
[[nodiscard]] QWidget* CefWidgetOfWindow(win::HWND aWindow);
