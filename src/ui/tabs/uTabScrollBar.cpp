/*
 * Turns the sizes held by the parent splitter into a thumb, and mouse actions along the bar into a
 * percentage. SetTabPosition picks the axis, ThumbFor derives the thumb's length from the
 * splitter's total and available sizes, and ThumbRect places it by the current position; drawing
 * and hit testing share that rectangle, so they agree. A press only records a status, which later
 * moves and the release act on. After a change made with the mouse the splitter is asked to draw
 * again.
 */
#include "ui/tabs/uTabScrollBar.h"

#include <QWidget>
#include <algorithm>

#include "foundation/uDisplayMetrics.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/tabs/uTabSplitter.h"
#include "ui/uDrawScrollBars.h"
#include "ui/uDrawSupport.h"

namespace {

// The position is a percentage; a click on the track moves it a fifth.
constexpr float kMaxPos = 100;
constexpr float kLargeChange = 20;

}  // namespace

TTabScrollBar::TTabScrollBar(TWinControl* aControl) : FParentControl(aControl) {
  TSize ScrollBars;
  GetScrollBarSize(ScrollBars);
  // A thumb never shorter than three times the system's scroll-bar height.
  FMinThumbSize = 3 * ScrollBars.cy;
  // The class gives these fields no initial value, so they are set before any setter or thumb
  // calculation can need them.
  FThumbWidth = static_cast<float>(FMinThumbSize);
  FThumbHeight = static_cast<float>(FMinThumbSize);
  SetKind(sbHorizontal);
  SetButtonSize(QSizeF(0, 0));  // no arrow buttons
  SetMaxPos(kMaxPos);
  SetWidth(100);
  SetHeight(100);
  SetSmallChange(1);
  SetLargeChange(kLargeChange);
  SetPosition(0);
}

void TTabScrollBar::SetTabPosition(TTabPosition aValue) {
  FTabPosition = aValue;
  if (aValue == tpTop || aValue == tpBottom)
    SetKind(sbHorizontal);
  else if (aValue == tpLeft || aValue == tpRight)
    SetKind(sbVertical);
  // Each axis has its own thumb length, so the one now in use must be worked out afresh.
  Recalculate();
}

int TTabScrollBar::TotalTabSize() const {
  // A parent of another type, or none, gives 0 and thereby a thumb of minimum size.
  const auto* Splitter = dynamic_cast<const TTabSplitter*>(FParentControl);
  return Splitter != nullptr ? Splitter->TotalTabSize() : 0;
}

int TTabScrollBar::AvlblTabSize() const {
  const auto* Splitter = dynamic_cast<const TTabSplitter*>(FParentControl);
  return Splitter != nullptr ? Splitter->AvlblTabSize() : 0;
}

int TTabScrollBar::ParentControlWidth() const {
  return FParentControl != nullptr ? FParentControl->Width() : Rnd(Width());
}

int TTabScrollBar::ParentControlHeight() const {
  return FParentControl != nullptr ? FParentControl->Height() : Rnd(Height());
}

float TTabScrollBar::ThumbFor(float aLength) const {
  // The thumb's free travel equals the length the header hides.
  const float Overflow = static_cast<float>(TotalTabSize() - AvlblTabSize());
  // A bar of 300 with 100 hidden and a minimum of 51 gets a thumb of 200, so one pixel of travel
  // is one pixel of tabs. With 280 hidden the thumb stays at 51 and each pixel of travel stands
  // for more.
  if (Overflow > 0 && Overflow < aLength - static_cast<float>(FMinThumbSize)) return aLength - Overflow;
  return static_cast<float>(FMinThumbSize);
}

void TTabScrollBar::RecalculateVertical() { FThumbHeight = ThumbFor(Height()); }

void TTabScrollBar::RecalculateHorizontal() { FThumbWidth = ThumbFor(Width()); }

TRect TTabScrollBar::ThumbRect() const {
  if (Kind() == sbVertical) {
    const float Free = Height() - FThumbHeight;
    // If the bar is shorter than the thumb, Free is negative and the minimum picks it, so the
    // thumb's end stays at the bar's end.
    const int Top = Rnd(std::min(Free, Position() / 100 * Free));
    return TRect{0, Top, ParentControlWidth() - 1, Top + Rnd(FThumbHeight) - 1};
  }
  const float Free = Width() - FThumbWidth;
  const int Left = Rnd(std::min(Free, Free * Position() / 100));
  return TRect{Left, 0, Left + Rnd(FThumbWidth) - 1, ParentControlHeight() - 1};
}

void TTabScrollBar::MouseDown(TMouseButton aButton, TShiftState, int X, int Y) {
  if (aButton != mbLeft) return;
  const TRect Thumb = ThumbRect();
  const int Point = Along(X, Y);
  const int Start = Kind() == sbVertical ? Thumb.Top : Thumb.Left;
  const int Last = Kind() == sbVertical ? Thumb.Bottom : Thumb.Right;
  if (Point < Start) {
    FStatus = sbsDecClicking;
  } else if (Point < Last) {
    FStatus = sbsDragging;
    // Remembers where the thumb was gripped, so that it does not jump to the pointer on the first
    // move.
    FDragOffset = Point - Start;
  } else {
    FStatus = sbsIncClicking;
  }
}

void TTabScrollBar::SetParentCursor(bool aHand) {
  if (FParentControl != nullptr) FParentControl->Widget()->setCursor(aHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TTabScrollBar::MouseMove(TShiftState aShift, int X, int Y) {
  const TRect Thumb = ThumbRect();
  const int Point = Along(X, Y);
  const int Start = Kind() == sbVertical ? Thumb.Top : Thumb.Left;
  const int Last = Kind() == sbVertical ? Thumb.Bottom : Thumb.Right;
  SetParentCursor(Point >= Start && Point < Last);
  // A move without the left button ends any press whose release never arrived here.
  if (!(aShift & ssLeft)) {
    FStatus = sbsIdle;
    FDragOffset = 0;
    return;
  }
  if (FStatus != sbsDragging) return;
  const float Length = Kind() == sbVertical ? Height() : Width();
  const float Travel = Length - ThumbLength();
  if (Travel <= 0) return;
  // Gripped at 20 with a travel of 100, a pointer at 95 gives 75 percent. Dragging past an end
  // gives a value outside 0 to 100, which SetPosition has to limit.
  SetPosition(static_cast<float>(Point - FDragOffset) / Travel * 100);
  ForceRefresh();
}

void TTabScrollBar::MouseUp(TMouseButton aButton, TShiftState) {
  if (aButton != mbLeft) return;
  switch (FStatus) {
    case sbsIncClicking:
      SetPosition(Position() + LargeChange());
      ForceRefresh();
      break;
    case sbsDecClicking:
      SetPosition(Position() - LargeChange());
      ForceRefresh();
      break;
    // The moves have already set the position, so only the grip offset is cleared.
    case sbsDragging: FDragOffset = 0; break;
    case sbsIdle: break;
  }
  FStatus = sbsIdle;
}

void TTabScrollBar::UpdateCursor() { SetParentCursor(false); }

void TTabScrollBar::ForceRefresh() {
  if (auto* Splitter = dynamic_cast<TTabSplitter*>(FParentControl)) Splitter->ForceRefresh(false);
}

void TTabScrollBar::DrawVertical(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                 bool IsFocused, bool IsHot, float) {
  // Empty buttons: the first ends above the bar, the second starts below it.
  const TRect First{aRect.Left, aRect.Top, aRect.Right, aRect.Top - 1};
  const TRect Second{aRect.Left, aRect.Bottom + 1, aRect.Right, aRect.Bottom};
  // This rectangle is not shifted by aRect, so the bar has to be drawn from the parent's origin,
  // as the splitter does.
  const TRect Thumb = ThumbRect();
  if (UseThemes())
    TCustomUxTheme::DrawVertScrollBarBkg(aClipRect, First, Second, Thumb, DestHDC, IsClipped, IsFocused, IsHot,
                                         false);
  else
    DrawClassicVertScrollBar(aClipRect, First, Second, Thumb, DestHDC, IsClipped, IsFocused, IsHot, false);
}

void TTabScrollBar::DrawHorizontal(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                   bool IsFocused, bool IsHot, float) {
  const TRect First{aRect.Left, aRect.Top, aRect.Left - 1, aRect.Bottom};
  const TRect Second{aRect.Right + 1, aRect.Top, aRect.Right, aRect.Bottom};
  const TRect Thumb = ThumbRect();
  if (UseThemes())
    TCustomUxTheme::DrawHorizScrollBarBkg(aClipRect, First, Second, Thumb, DestHDC, IsClipped, IsFocused, IsHot,
                                          false);
  else
    DrawClassicHorzScrollBar(aClipRect, First, Second, Thumb, DestHDC, IsClipped, IsFocused, IsHot, false);
}
