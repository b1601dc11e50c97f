#pragma once
// What the binding asks of the window layer: screen DPI, the keyboard's lock and Alt
// state, and the runtime's windows (is a handle a window; register one the runtime
// made, with its class and title; the widget a handle stands for). The window layer
// implements it; tests install their own answers. Without one installed the binding
// reads 96 DPI, no keys down and no windows.
#include <QString>

#include "platform/runtimes/chromium/capi/cef_base.h"

struct TCefKeyboardState {
  bool AltDown = false;
  bool NumLockOn = false;
  bool CapsLockOn = false;
};

class ICefHostServices {
 public:
  virtual ~ICefHostServices() = default;
  // The screen's horizontal logical DPI.
  [[nodiscard]] virtual int ScreenLogicalDPI() const = 0;
  // The DPI of the screen aWindow is on; 0 when it is no window.
  [[nodiscard]] virtual int DPIForWindow(cef_window_handle_t aWindow) const = 0;
  [[nodiscard]] virtual TCefKeyboardState KeyboardState() const = 0;
  [[nodiscard]] virtual bool IsWindow(cef_window_handle_t aWindow) const = 0;
  // A handle for a window the runtime made inside aParent; 0 when it cannot.
  [[nodiscard]] virtual cef_window_handle_t RegisterWindow(const QString& aClassName, const QString& aTitle,
                                                           cef_window_handle_t aParent) = 0;
  // The widget (a QWidget*) aWindow stands for, on the main thread, for the runtime to
  // put its window inside; null when there is none, and the runtime then keeps its
  // window out of the parent's widget tree.
  [[nodiscard]] virtual void* WidgetOf(cef_window_handle_t) const { return nullptr; }
};

// Installed once by the window layer before the runtime starts; null uninstalls.
// The binding does not own it.
void SetCefHostServices(ICefHostServices* aServices);
[[nodiscard]] ICefHostServices* CefHostServices();
