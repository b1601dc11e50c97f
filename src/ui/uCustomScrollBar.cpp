/*
 * Turns a range, a page size and a bar length into button and thumb lengths, and turns pointer
 * coordinates back into positions. Recalculate derives the lengths and FThumbRatio, the distance
 * the thumb travels per unit of position; hit tests, thumb moves and drawing read those kept
 * values. A new range, step or button size therefore reaches the thumb only after Recalculate, or
 * when a draw meets a changed length. Position changes go through SetPosition, which clamps first
 * and notifies afterwards.
 */
#include "ui/uCustomScrollBar.h"

#include <algorithm>
#include <cmath>

#include "ui/uDrawScrollBars.h"
#include "ui/uDrawSupport.h"
#include "ui/uScrollBarThemePainter.h"

namespace {

// A drawn length that differs from the kept one by less than this is the same
// length met again after rounding; only a real change recalculates.
constexpr float kRescaleTolerance = 0.015f;

}  // namespace

TCustomScrollBar::TCustomScrollBar() = default;

void TCustomScrollBar::SetPosition(float aValue) {
  if (aValue < MinPos())
    FPosition = MinPos();
  else if (aValue > FMaxPos)
    FPosition = FMaxPos;
  else
    FPosition = aValue;
  // A handler must not set the position unconditionally, because each call raises the event again,
  // even with an unchanged value.
  if (OnChange) OnChange(this);
}

// A negative maximum becomes 0. The position is pulled back into the new range, so this raises
// OnChange too.
void TCustomScrollBar::SetMaxPos(float aValue) {
  FMaxPos = std::max(aValue, MinPos());
  SetPosition(std::min(FPosition, FMaxPos));
}

void TCustomScrollBar::SetWidth(float aValue) { FWidth = std::max(aValue, 0.0f); }

void TCustomScrollBar::SetHeight(float aValue) { FHeight = std::max(aValue, 0.0f); }

void TCustomScrollBar::SetSmallChange(float aValue) { FSmallChange = std::max(aValue, 1.0f); }

// Clamped against the small step in force at the time of the call, so set the small step first.
void TCustomScrollBar::SetLargeChange(float aValue) { FLargeChange = std::max(aValue, FSmallChange); }

// The kind decides which side becomes the thickness, so set the kind before the button size. The
// button's length along the bar takes effect at the next recalculation.
void TCustomScrollBar::SetButtonSize(const QSizeF& aValue) {
  FButtonSize = aValue;
  if (FKind == sbVertical)
    SetWidth(static_cast<float>(aValue.width()));
  else
    SetHeight(static_cast<float>(aValue.height()));
}

// Keeps the distance from the thumb's start to the pointer. SetThumbPosition subtracts it again,
// so the thumb does not jump under the pointer when a drag begins.
void TCustomScrollBar::SetThumbOffset(float aCoordinate) {
  FThumbOffset = aCoordinate - (FKind == sbVertical ? ThumbTop() : ThumbLeft());
}

void TCustomScrollBar::Recalculate() {
  if (FKind == sbVertical)
    RecalculateVertical();
  else
    RecalculateHorizontal();
}

void TCustomScrollBar::RecalculateVertical() {
  RecalculateAxis(static_cast<float>(FButtonSize.height()), FHeight, FButtonHeight, FThumbHeight);
}

void TCustomScrollBar::RecalculateHorizontal() {
  RecalculateAxis(static_cast<float>(FButtonSize.width()), FWidth, FButtonWidth, FThumbWidth);
}

// With buttons of 17, a length of 100, a maximum of 100 and a large change of 100, the track T is
// 66, the thumb 100 * 66 / 200 = 33 and the ratio (66 - 33) / 100 = 0.33.
void TCustomScrollBar::RecalculateAxis(float aNominalButton, float aLength, float& aButton, float& aThumb) {
  const float B = aNominalButton;
  const float H = aLength;
  FThumbRatio = 1;
  // Too short for two full buttons: they share the length equally and no thumb is left.
  if (2 * B > H) {
    aButton = H / 2;
    aThumb = 0;
    return;
  }
  aButton = B;
  const float T = H - 2 * B;
  // The track is shorter than a button, the thumb's usual minimum, so the thumb fills it and the
  // ratio stays 1.
  if (3 * B > H) {
    aThumb = T > 0 ? T : 0;
    return;
  }
  const float D = FMaxPos + FLargeChange;
  // The thumb never outgrows its track: a long bar over a short range would
  // otherwise push the thumb over the buttons and off the bar.
  aThumb = D == 0 ? B : std::min(std::max(H * T / D, B), T);
  // The maximum position maps to the free part of the track, so at that position the thumb ends
  // exactly at the far button.
  if (FMaxPos > 0 && T > aThumb) FThumbRatio = (T - aThumb) / FMaxPos;
}

float TCustomScrollBar::ThumbStart(float aButton, float aThumb, float aLength) const {
  // The cap holds the thumb off the far button when the ratio is still 1 because the thumb fills
  // its track, whatever the position.
  return std::min(aButton + FPosition * FThumbRatio, aLength - aButton - aThumb);
}

float TCustomScrollBar::ThumbTop() const { return ThumbStart(FButtonHeight, FThumbHeight, FHeight); }

float TCustomScrollBar::ThumbLeft() const { return ThumbStart(FButtonWidth, FThumbWidth, FWidth); }

void TCustomScrollBar::Click(float i) {
  const float Start = FKind == sbVertical ? ThumbTop() : ThumbLeft();
  const float End = FKind == sbVertical ? ThumbBottom() : ThumbRight();
  // The buttons are tested before the track, since coordinates on them also lie before or after
  // the thumb. With a length of 100 and buttons of 17, the first takes 0 to 16 and the second
  // starts at 83.
  if (i <= ButtonLength() - 1)
    SetPosition(FPosition - FSmallChange);
  else if (i >= AxisLength() - ButtonLength())
    SetPosition(FPosition + FSmallChange);
  else if (i < Start)
    SetPosition(FPosition - FLargeChange);
  else if (i > End)
    SetPosition(FPosition + FLargeChange);
  else
    SetThumbPosition(i);
}

void TCustomScrollBar::SetThumbPosition(float i) {
  const float Low = ButtonLength();
  const float High = AxisLength() - ButtonLength() - ThumbLength();
  float t = i - FThumbOffset;
  if (t < Low)
    t = Low;
  else if (t > High)
    t = High;
  SetPosition(FThumbRatio == 0 ? 0 : (t - Low) / FThumbRatio);
}

bool TCustomScrollBar::InsideThumbRect(const QPointF& aViewportPt) const {
  if (FKind == sbVertical) return ThumbTop() <= aViewportPt.y() && aViewportPt.y() <= ThumbBottom();
  return ThumbLeft() <= aViewportPt.x() && aViewportPt.x() <= ThumbRight();
}

void TCustomScrollBar::Scroll(int aDelta) { SetPosition(FPosition - static_cast<float>(aDelta) * FSmallChange); }

// The count multiplies the step before SetPosition clamps it, so OnChange is raised once per call,
// not once per repeat.
void TCustomScrollBar::IncPosSmall(int RepeatCount) { SetPosition(FPosition + FSmallChange * RepeatCount); }

void TCustomScrollBar::DecPosSmall(int RepeatCount) { SetPosition(FPosition - FSmallChange * RepeatCount); }

void TCustomScrollBar::IncPosLarge(int RepeatCount) { SetPosition(FPosition + FLargeChange * RepeatCount); }

void TCustomScrollBar::DecPosLarge(int RepeatCount) { SetPosition(FPosition - FLargeChange * RepeatCount); }

void TCustomScrollBar::Draw(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                            bool IsFocused, bool IsHot, float aRatio) {
  // Written as a negation so that a NaN ratio is refused along with 0 and negative ones.
  if (!(aRatio > 0)) return;
  if (FKind == sbHorizontal)
    DrawHorizontal(aRect, aClipRect, DestHDC, IsClipped, IsFocused, IsHot, aRatio);
  else
    DrawVertical(aRect, aClipRect, DestHDC, IsClipped, IsFocused, IsHot, aRatio);
}

// At ratio 1 the rectangle's pixel length becomes the bar's logical length.
void TCustomScrollBar::Draw(const TRect& aRect, gfx::HDC DestHDC, bool IsHot) {
  Draw(aRect, aRect, DestHDC, false, false, IsHot, 1);
}

void TCustomScrollBar::DrawVertical(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                    bool IsFocused, bool IsHot, float aRatio) {
  const float Logical = static_cast<float>(InclusiveRectHeight(aRect)) / aRatio;
  // The drawn length is stored back, so that later clicks and thumb tests use the geometry on
  // screen. This must precede the rectangles below, which read the recalculated lengths.
  if (std::fabs(Logical - FHeight) > kRescaleTolerance) {
    SetHeight(Logical);
    RecalculateVertical();
  }
  const int Button = Rnd(FButtonHeight * aRatio);
  // Rectangles are inclusive, hence the - 1 and + 1: rows 0 to 99 with a button of 17 give 0 to 16
  // and 83 to 99. A thumb of length 0 ends one row above its start.
  const TRect First{aRect.Left, aRect.Top, aRect.Right, aRect.Top + Button - 1};
  const TRect Second{aRect.Left, aRect.Bottom - Button + 1, aRect.Right, aRect.Bottom};
  const int ThumbStartPx = aRect.Top + Rnd(ThumbTop() * aRatio);
  const TRect Thumb{aRect.Left, ThumbStartPx, aRect.Right, ThumbStartPx + Rnd(FThumbHeight * aRatio) - 1};
  // Without a theme painter, a bar that wants themes is drawn in the classic way.
  IScrollBarThemePainter* Painter = GetUseThemes() ? ScrollBarThemePainter() : nullptr;
  if (Painter != nullptr)
    Painter->DrawVertScrollBar(aClipRect, First, Second, Thumb, DestHDC, IsClipped, IsFocused, IsHot, !FEnabled);
  else
    DrawClassicVertScrollBar(aClipRect, First, Second, Thumb, DestHDC, IsClipped, IsFocused, IsHot, !FEnabled);
}

void TCustomScrollBar::DrawHorizontal(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                      bool IsFocused, bool IsHot, float aRatio) {
  const float Logical = static_cast<float>(InclusiveRectWidth(aRect)) / aRatio;
  // As in DrawVertical, the width is adopted before the rectangles are worked out from it.
  if (std::fabs(Logical - FWidth) > kRescaleTolerance) {
    SetWidth(Logical);
    RecalculateHorizontal();
  }
  const int Button = Rnd(FButtonWidth * aRatio);
  const TRect First{aRect.Left, aRect.Top, aRect.Left + Button - 1, aRect.Bottom};
  const TRect Second{aRect.Right - Button + 1, aRect.Top, aRect.Right, aRect.Bottom};
  const int ThumbStartPx = aRect.Left + Rnd(ThumbLeft() * aRatio);
  const TRect Thumb{ThumbStartPx, aRect.Top, ThumbStartPx + Rnd(FThumbWidth * aRatio) - 1, aRect.Bottom};
  IScrollBarThemePainter* Painter = GetUseThemes() ? ScrollBarThemePainter() : nullptr;
  if (Painter != nullptr)
    Painter->DrawHorzScrollBar(aClipRect, First, Second, Thumb, DestHDC, IsClipped, IsFocused, IsHot, !FEnabled);
  else
    DrawClassicHorzScrollBar(aClipRect, First, Second, Thumb, DestHDC, IsClipped, IsFocused, IsHot, !FEnabled);
}
