#pragma once
// The windowed control a runtime browser window lives in: its first child window is
// the browser's, which it keeps over its client area at (0, 0), repaints, takes
// pictures of and can destroy. The window procedures of its descendants pass the
// focus to the browser and keep the class library from taking the browser's keys.
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "platform/vcl/Controls.h"

class TCEFWinControl : public TWinControl {
 public:
  explicit TCEFWinControl(TComponent* AOwner) : TWinControl(AOwner) {}

  // The first child window of the control's window; 0 before the control has one.
  [[nodiscard]] virtual win::HWND ChildWindowHandle();
  // Moves the child window to (0, 0) at the client size, keeping its z-order.
  virtual void UpdateSize();
  // Asks the control and everything inside it to paint again.
  void InvalidateChildren();
  // True when the child window existed and is gone.
  [[nodiscard]] bool DestroyChildWindow();
  // With a bitmap in aBitmap and a child window: a new bitmap of the child's client
  // size holding its picture replaces it (the old one is freed); the copy's success.
  [[nodiscard]] bool TakeSnapshot(std::unique_ptr<TBitmap>& aBitmap);

 protected:
  void Resize() override;
  // The window procedure's share both host controls have: the background is not
  // erased while a browser window covers it, the dialog code asks for arrows and
  // characters, and only the arrows, Enter and Esc are left to the class library's
  // key handling. True when aMessage was handled (nothing inherited follows).
  [[nodiscard]] bool HostMessage(TMessage& aMessage);
  // Posts the focus message to the child window.
  void PostFocusToChild(win::WPARAM aWParam);
};

// The picture of a runtime window's client area in a new bitmap of that size; null
// for a window the runtime did not show or an empty one. On the Qt main thread.
[[nodiscard]] std::unique_ptr<TBitmap> SnapshotOfCefWindow(win::HWND aWindow);
