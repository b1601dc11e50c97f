#pragma once
// The geometry, hit testing and painting of a scroll bar that a control draws
// inside its own client area (no window of its own). Geometry is kept in
// logical units, independent of the screen's scale; Draw takes the pixel
// rectangle and the scale ratio. The owner feeds it pointer positions and steps
// and listens to OnChange, and calls Recalculate after changing sizes.
#include <QPointF>
#include <QSizeF>

#include "foundation/uMessageWords.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/win/Object.h"

enum TScrollBarKind { sbHorizontal, sbVertical };

class TCustomScrollBar : public TObject {
 public:
  TCustomScrollBar();

  float Position() const { return FPosition; }
  // Held within MinPos to MaxPos; raises OnChange whether or not it changed.
  void SetPosition(float aValue);
  float MinPos() const { return 0; }
  float MaxPos() const { return FMaxPos; }
  void SetMaxPos(float aValue);
  float Width() const { return FWidth; }
  void SetWidth(float aValue);
  float Height() const { return FHeight; }
  void SetHeight(float aValue);
  float SmallChange() const { return FSmallChange; }
  void SetSmallChange(float aValue);
  float LargeChange() const { return FLargeChange; }
  void SetLargeChange(float aValue);
  const QSizeF& ButtonSize() const { return FButtonSize; }
  // Also the bar's thickness: the width of a vertical bar, the height of a
  // horizontal one.
  void SetButtonSize(const QSizeF& aValue);
  float ThumbOffset() const { return FThumbOffset; }
  // Where on the thumb a drag took hold: aCoordinate along the bar.
  void SetThumbOffset(float aCoordinate);
  TScrollBarKind Kind() const { return FKind; }
  void SetKind(TScrollBarKind aValue) { FKind = aValue; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool aValue) { FEnabled = aValue; }
  bool UseThemes() const { return GetUseThemes(); }
  void SetUseThemes(bool aValue) { FUseThemes = aValue; }

  float ThumbTop() const;
  float ThumbBottom() const { return ThumbTop() + FThumbHeight - 1; }
  float ThumbLeft() const;
  float ThumbRight() const { return ThumbLeft() + FThumbWidth - 1; }
  // Current lengths along the bar of each arrow button and of the thumb.
  float ButtonLength() const { return FKind == sbVertical ? FButtonHeight : FButtonWidth; }
  float ThumbLength() const { return FKind == sbVertical ? FThumbHeight : FThumbWidth; }
  float ThumbRatio() const { return FThumbRatio; }
  // The recalculated lengths by direction, for inspectors.
  float ButtonHeight() const { return FButtonHeight; }
  float ButtonWidth() const { return FButtonWidth; }
  float ThumbHeight() const { return FThumbHeight; }
  float ThumbWidth() const { return FThumbWidth; }

  void Recalculate();
  // aRect is inclusive in pixels; aRatio is pixels per logical unit. A ratio of
  // 0 or less draws nothing.
  void Draw(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped, bool IsFocused, bool IsHot,
            float aRatio);
  void Draw(const TRect& aRect, gfx::HDC DestHDC, bool IsHot);

  // A press at coordinate i along the bar: a step on a button, a page on the
  // track, a thumb move on the thumb.
  void Click(float i);
  // Moves the thumb to follow a pointer at coordinate i along the bar.
  void SetThumbPosition(float i);
  // Only the coordinate along the bar is tested.
  bool InsideThumbRect(const QPointF& aViewportPt) const;
  // A positive delta moves toward the start, SmallChange per unit.
  void Scroll(int aDelta);
  void IncPosSmall(int RepeatCount = 1);
  void DecPosSmall(int RepeatCount = 1);
  void IncPosLarge(int RepeatCount = 1);
  void DecPosLarge(int RepeatCount = 1);

  TNotifyEvent OnChange;

 protected:
  virtual bool GetUseThemes() const { return FUseThemes; }
  virtual void RecalculateVertical();
  virtual void RecalculateHorizontal();
  virtual void DrawVertical(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                            bool IsFocused, bool IsHot, float aRatio);
  virtual void DrawHorizontal(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                              bool IsFocused, bool IsHot, float aRatio);

 private:
  // Both directions share one geometry, in lengths along the bar.
  void RecalculateAxis(float aNominalButton, float aLength, float& aButton, float& aThumb);
  float ThumbStart(float aButton, float aThumb, float aLength) const;
  float AxisLength() const { return FKind == sbVertical ? FHeight : FWidth; }

  float FPosition = 0;
  float FMaxPos = 1;
  float FWidth = 17;
  float FHeight = 100;
  float FSmallChange = 1;
  float FLargeChange = 1;
  float FButtonHeight = 17;
  float FButtonWidth = 17;
  float FThumbHeight = 17;
  float FThumbWidth = 17;
  float FThumbOffset = 0;
  float FThumbRatio = 1;
  TScrollBarKind FKind = sbVertical;
  QSizeF FButtonSize{17, 17};
  bool FEnabled = true;
  bool FUseThemes = false;
};
