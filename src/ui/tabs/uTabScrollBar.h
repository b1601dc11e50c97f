#pragma once
// The thin scroll bar without arrow buttons that a tab splitter shows in place
// of its grip when the tabs of its header overflow. Its position is the
// header's scroll position as a percentage (0 to 100); its thumb is as much
// shorter than the bar as the header hides of its tabs, so that the thumb's
// travel equals the hidden length. It is drawn inside its parent control (the
// splitter), whose cursor it sets; coordinates are the parent's.
#include "platform/vcl/Controls.h"
#include "ui/uCustomScrollBar.h"
#include "ui/controls/uTabPosition.h"

enum TTabScrollBarStatus { sbsIdle, sbsIncClicking, sbsDecClicking, sbsDragging };

class TTabScrollBar : public TCustomScrollBar {
 public:
  explicit TTabScrollBar(TWinControl* aControl);

  TTabPosition TabPosition() const { return FTabPosition; }
  // Top and bottom strips make the bar horizontal, left and right ones
  // vertical; then it is recalculated.
  void SetTabPosition(TTabPosition aValue);
  TTabScrollBarStatus Status() const { return FStatus; }
  int MinThumbSize() const { return FMinThumbSize; }
  // The parent splitter's sizes; 0 without one.
  int TotalTabSize() const;
  int AvlblTabSize() const;
  // The parent's size; without a parent the bar's own, rounded.
  int ParentControlWidth() const;
  int ParentControlHeight() const;
  // Inclusive, in the parent's pixels.
  TRect ThumbRect() const;
  float ThumbLength() const { return Kind() == sbVertical ? FThumbHeight : FThumbWidth; }

  // Left button only for presses and releases. A press on the track pages
  // once, when the button is released.
  void MouseDown(TMouseButton aButton, TShiftState aShift, int X, int Y);
  void MouseMove(TShiftState aShift, int X, int Y);
  void MouseUp(TMouseButton aButton, TShiftState aShift);
  // The parent's cursor becomes the arrow.
  void UpdateCursor();
  // The parent splitter draws again (shown later).
  void ForceRefresh();

 protected:
  void RecalculateVertical() override;
  void RecalculateHorizontal() override;
  void DrawVertical(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped, bool IsFocused,
                    bool IsHot, float aRatio) override;
  void DrawHorizontal(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped, bool IsFocused,
                      bool IsHot, float aRatio) override;

 private:
  float ThumbFor(float aLength) const;
  // Along the bar: the point's coordinate, the thumb's first and last pixel.
  int Along(int X, int Y) const { return Kind() == sbVertical ? Y : X; }
  void SetParentCursor(bool aHand);

  TWinControl* FParentControl;
  TTabPosition FTabPosition = tpTop;
  TTabScrollBarStatus FStatus = sbsIdle;
  int FDragOffset = 0;
  int FMinThumbSize;
  float FThumbWidth;
  float FThumbHeight;
};
