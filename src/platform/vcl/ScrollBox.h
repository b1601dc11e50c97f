#pragma once
// The class library's scroll box: a container whose children may reach below
// its bottom; a vertical scroll bar at its right edge (over the box's own
// area, which the children leave free when they keep to the client width) then
// moves them up and down, as do the wheel and the bar's arrows. Children keep
// client coordinates: scrolling moves them. WM_SETREDRAW switches its
// drawing. Main thread only.
#include "platform/vcl/Controls.h"

class TScrollBox : public TWinControl {
 public:
  explicit TScrollBox(TComponent* AOwner);

  // How far the children are scrolled up, in pixels.
  int VertScrollPosition() const { return FPosition; }
  void SetVertScrollPosition(int aValue);
  // The height the children need: the lowest bottom of a visible child, as if
  // the box were not scrolled.
  int VertScrollRange() const;
  // The vertical bar shows when the children need more than the box's height.
  bool VertScrollBarVisible() const;
  // The scroll bar's width.
  static int ScrollBarWidth();
  bool RedrawEnabled() const { return FRedraw; }

 protected:
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void Resize() override;

 private:
  void ScrollTo(int aPosition);

  int FPosition = 0;
  bool FRedraw = true;
};
