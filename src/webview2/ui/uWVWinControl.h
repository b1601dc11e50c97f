#pragma once
// The window control a WebView2 browser draws in: its first child window is kept
// over its client area at (0, 0) whenever the control is resized.
#include "platform/vcl/Controls.h"

class TWVWinControl : public TWinControl {
 public:
  // Also lets the runtime find the widget behind a control's window handle, so that
  // a browser created in this control's window draws inside its widget.
  explicit TWVWinControl(TComponent* AOwner);

  // The first child window of the control's window; 0 before the control has a
  // window, or when it has no child.
  [[nodiscard]] win::HWND ChildWindowHandle() const;
  // Asks the control and everything inside it to paint again; nothing before the
  // control has a window.
  void InvalidateChildren();
  // Moves the child window to (0, 0) at the client size, keeping its z-order.
  virtual void UpdateSize();

 protected:
  void Resize() override;
};
