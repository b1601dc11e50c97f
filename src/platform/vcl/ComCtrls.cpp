/*
 * Draws and runs a progress bar, a horizontal track bar and a status bar. Setters clamp and store
 * the state and invalidate, and the painting works out its rectangles from that state again, so no
 * geometry is kept between paints. On the track bar, mouse and keys both end in SetPosition, which
 * raises OnChange through Changed, and the painting first asks by custom-draw notifications what
 * it may draw. The status bar reads its grip and tooltip styles from FWindowStyle, which stays 0
 * until AfterConstruction or a change of the size grip fills it from CreateParams. Where a themed
 * element can't be drawn, the classic look is used instead.
 */
#include "platform/vcl/ComCtrls.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/gfx/FrameControls.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/StyleServices.h"
#include "platform/win/DialogService.h"

namespace {

void FillWith(gfx::HDC aDC, const TRect& aRect, TColor aColor) {
  aDC->FillRect(aRect, gfx::CreateSolidBrush(ColorToRGB(aColor)));
}

// The pixel at the end point is not painted, as LineTo stops just before it. The former pen goes
// back in so that the caller's device context keeps its own.
void Line(gfx::HDC aDC, int aX1, int aY1, int aX2, int aY2, TColor aColor) {
  const gfx::HPEN Old = aDC->SelectObject(gfx::CreatePen(gfx::PS_SOLID, 1, ColorToRGB(aColor)));
  aDC->MoveToEx(aX1, aY1);
  aDC->LineTo(aX2, aY2);
  if (Old) aDC->SelectObject(Old);
}

// A one-pixel sunken frame just inside the Windows rectangle.
void SunkenFrame(gfx::HDC aDC, const TRect& aRect) {
  // Right and Bottom lie just outside a Windows rectangle, so the last pixels inside are one less.
  const int R = aRect.Right - 1;
  const int B = aRect.Bottom - 1;
  Line(aDC, aRect.Left, B, aRect.Left, aRect.Top, clBtnShadow);
  Line(aDC, aRect.Left, aRect.Top, R, aRect.Top, clBtnShadow);
  Line(aDC, R, aRect.Top, R, B, clBtnHighlight);
  // Ends at Left - 1 because the end pixel is left out: this way the bottom left corner is still
  // painted, over the shadow pixel the first line put there.
  Line(aDC, R, B, aRect.Left - 1, B, clBtnHighlight);
}

// (aValue - aMin) of (aMax - aMin) as a share of aSpan, rounded.
int Scale(int aValue, int aMin, int aMax, int aSpan) {
  // An empty range would divide by zero. The arithmetic below is in double, so a wide range times
  // a span doesn't overflow an int.
  if (aMax <= aMin) return 0;
  return static_cast<int>(std::lround(static_cast<double>(aValue - aMin) * aSpan / (static_cast<double>(aMax) - aMin)));
}

}  // namespace

// --- TProgressBar

TProgressBar::TProgressBar(TComponent* AOwner) : TWinControl(AOwner) {
  SetControlStyle(ControlStyle() & ~csAcceptsControls);
  SetBounds(0, 0, 150, 17);
}

// A minimum above the maximum pulls the maximum up with it: SetMin(120) on 0 to 100 gives 120 to
// 120 and position 120. The extra Invalidate is needed because SetPosition returns early when the
// position stays the same, though its share of the range has changed.
void TProgressBar::SetMin(int aValue) {
  FMin = aValue;
  if (FMax < FMin) FMax = FMin;
  SetPosition(FPosition);
  Invalidate();
}

void TProgressBar::SetMax(int aValue) {
  FMax = aValue;
  if (FMin > FMax) FMin = FMax;
  SetPosition(FPosition);
  Invalidate();
}

void TProgressBar::SetPosition(int aValue) {
  // std::clamp requires a lower bound that is not above the upper one, which the inner max
  // guarantees.
  const int Clamped = std::clamp(aValue, FMin, std::max(FMin, FMax));
  if (Clamped == FPosition) return;
  FPosition = Clamped;
  Invalidate();
}

void TProgressBar::PaintWindow(gfx::HDC aDC) {
  const TRect Area = ClientRect();
  // The filled part leaves a pixel free at either end. At 150 wide, position 50 of 0 to 100 fills
  // 74 of 148 pixels, and the chunk runs from x 1 to 75.
  const int Filled = Scale(FPosition, FMin, FMax, std::max(0, Width() - 2));
  const TRect Chunk{1, 1, 1 + Filled, Height() - 1};
  // The style's groove has round corners: what shows there is the parent.
  FillWith(aDC, Area, ShowThroughColor(*this, aDC));
  // DrawElement answers false when it can't draw the part, and then the classic groove below takes
  // over.
  if (win::IsAppThemed() &&
      StyleServices()->DrawElement(aDC, GetElementDetails(TThemedProgress::tpBar), Area, nullptr)) {
    if (Filled > 0) StyleServices()->DrawElement(aDC, GetElementDetails(TThemedProgress::tpChunk), Chunk, nullptr);
    return;
  }
  FillWith(aDC, Area, clBtnFace);
  SunkenFrame(aDC, Area);
  if (Filled > 0) FillWith(aDC, Chunk, clHighlight);
}

// --- TTrackBar

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner) {
  SetControlStyle(ControlStyle() & ~csAcceptsControls);
  SetTabStop(true);
  SetBounds(0, 0, 150, 45);
}

// Moves the maximum along if needed, like the progress bar. Here the clamping can also raise
// OnChange: with position 0, SetMin(5) moves it to 5 and reports the change.
void TTrackBar::SetMin(int aValue) {
  FMin = aValue;
  if (FMax < FMin) FMax = FMin;
  SetPosition(FPosition);
  Invalidate();
}

void TTrackBar::SetMax(int aValue) {
  FMax = aValue;
  if (FMin > FMax) FMin = FMax;
  SetPosition(FPosition);
  Invalidate();
}

// Raises OnChange for a change made by code as well as by the user, but not when the clamped value
// equals the present one. FPosition is stored first, so a handler reads the new value, and one
// that sets the same value again ends here.
void TTrackBar::SetPosition(int aValue) {
  const int Clamped = std::clamp(aValue, FMin, std::max(FMin, FMax));
  if (Clamped == FPosition) return;
  FPosition = Clamped;
  Invalidate();
  Changed();
}

void TTrackBar::SetFrequency(int aValue) {
  // DrawTics divides by the frequency and steps by it, so zero or less would fail or loop without
  // end.
  FFrequency = std::max(1, aValue);
  Invalidate();
}

void TTrackBar::SetTickStyle(TTickStyle aValue) {
  FTickStyle = aValue;
  Invalidate();
}

void TTrackBar::SetThumbLength(int aValue) {
  FThumbLength = std::max(2, aValue);
  Invalidate();
}

void TTrackBar::Changed() {
  if (OnChange) OnChange(this);
}

// Centres the thumb and, if shown, the 6 pixels kept for the ticks below it. With height 45 and
// thumb length 20 that is (45 - 20 - 6) / 2 = 9. The channel and the ticks are placed from this
// value too.
int TTrackBar::ThumbTop() const {
  const int Tics = FTickStyle == tsNone ? 0 : 6;
  return std::max(0, (Height() - FThumbLength - Tics) / 2);
}

// The inset leaves room for half the thumb at both ends of the range. At the default 150 by 45 the
// thumb is 11 wide, so the inset is 8 and the channel runs from x 8 to 142 and y 17 to 21. The
// right edge is kept at least one pixel past the left on a very narrow bar.
TRect TTrackBar::ChannelRect() const {
  const int Inset = ThumbWidth() / 2 + 3;
  const int Top = ThumbTop() + FThumbLength / 2 - 2;
  return TRect{Inset, Top, std::max(Inset + 1, Width() - Inset), Top + 4};
}

TRect TTrackBar::ThumbRect() const {
  const TRect Channel = ChannelRect();
  // The span is one less than the channel's width, so that the maximum falls on its last pixel. In
  // the default size the span is 133: position 5 of 0 to 10 gives 66.5, rounded to 67, and a
  // centre at x 75.
  const int Centre = Channel.Left + Scale(FPosition, FMin, FMax, Channel.Right - Channel.Left - 1);
  const int Left = Centre - ThumbWidth() / 2;
  return TRect{Left, ThumbTop(), Left + ThumbWidth(), ThumbTop() + FThumbLength};
}

TRect TTrackBar::TicsRect() const {
  const TRect Channel = ChannelRect();
  const int Top = ThumbTop() + FThumbLength + 1;
  return TRect{Channel.Left, Top, Channel.Right, Top + 4};
}

// The inverse of ThumbRect, with the same span. A click at x 75 is 67 pixels into 133, which
// scales to 5.04 of 10 and so to position 5. An x beyond the channel counts as its nearer end, so
// a drag may leave the bar.
int TTrackBar::PositionAt(int aX) const {
  const TRect Channel = ChannelRect();
  const int Span = Channel.Right - Channel.Left - 1;
  if (Span <= 0 || FMax <= FMin) return FMin;
  const int Offset = std::clamp(aX - Channel.Left, 0, Span);
  return FMin + Scale(Offset, 0, Span, FMax - FMin);
}

// The answer is a set of CDRF flags that PaintWindow uses to decide what it still draws.
win::LRESULT TTrackBar::Notify(win::NMCUSTOMDRAW& aDraw) {
  return Perform(win::CN_NOTIFY, 0, reinterpret_cast<win::LPARAM>(&aDraw));
}

void TTrackBar::WndProc(TMessage& aMessage) {
  // The paint fills the whole area itself.
  if (aMessage.Msg == win::WM_ERASEBKGND) {
    aMessage.Result = 1;
    return;
  }
  TWinControl::WndProc(aMessage);
}

void TTrackBar::PaintWindow(gfx::HDC aDC) {
  FillWith(aDC, ClientRect(), ShowThroughColor(*this, aDC));
  win::NMCUSTOMDRAW Draw;
  Draw.hdr = win::NMHDR{Handle(), 0, win::NM_CUSTOMDRAW};
  Draw.hdc = aDC;
  Draw.rc = ClientRect();
  Draw.uItemState = (Focused() ? win::CDIS_FOCUS : 0) | (Enabled() ? 0 : win::CDIS_DISABLED);
  Draw.dwDrawStage = win::CDDS_PREPAINT;
  const win::LRESULT Before = Notify(Draw);
  // The background is already filled at this point, but the parts and the later notifications are
  // all left out.
  if (Before & win::CDRF_SKIPDEFAULT) return;

  struct TPart {
    std::uintptr_t ItemSpec;
    TRect Rect;
    void (TTrackBar::*DrawDefault)(gfx::HDC) const;
    bool Shown;
  };
  // The order is the painting order: the thumb comes last so that it covers the channel.
  const TPart Parts[] = {
      {win::TBCD_TICS, TicsRect(), &TTrackBar::DrawTics, FTickStyle != tsNone},
      {win::TBCD_CHANNEL, ChannelRect(), &TTrackBar::DrawChannel, true},
      {win::TBCD_THUMB, ThumbRect(), &TTrackBar::DrawThumb, true},
  };
  // Kept aside because the loop writes the thumb's selected flag into Draw, and neither the next
  // part nor the final notification should inherit it.
  const win::UINT State = Draw.uItemState;
  for (const TPart& Part : Parts) {
    if (!Part.Shown) continue;
    win::LRESULT Answer = win::CDRF_DODEFAULT;
    // Without this flag no part is announced, Answer stays at the default and every shown part is
    // drawn here.
    if (Before & win::CDRF_NOTIFYITEMDRAW) {
      Draw.dwDrawStage = win::CDDS_ITEMPREPAINT;
      Draw.dwItemSpec = Part.ItemSpec;
      Draw.rc = Part.Rect;
      Draw.uItemState = State | (Part.ItemSpec == win::TBCD_THUMB && FDragging ? win::CDIS_SELECTED : 0);
      Answer = Notify(Draw);
    }
    if (!(Answer & win::CDRF_SKIPDEFAULT)) (this->*Part.DrawDefault)(aDC);
    // Asked for by the part's own answer. Draw still holds the part's number, rectangle and state
    // from the pre-paint stage.
    if (Answer & win::CDRF_NOTIFYPOSTPAINT) {
      Draw.dwDrawStage = win::CDDS_ITEMPOSTPAINT;
      Notify(Draw);
    }
  }
  if (Before & win::CDRF_NOTIFYPOSTPAINT) {
    Draw.dwDrawStage = win::CDDS_POSTPAINT;
    Draw.dwItemSpec = 0;
    Draw.rc = ClientRect();
    Draw.uItemState = State;
    Notify(Draw);
  }
}

void TTrackBar::DrawTics(gfx::HDC aDC) const {
  const TRect Area = TicsRect();
  const TRect Channel = ChannelRect();
  const int Span = Channel.Right - Channel.Left - 1;
  // More ticks than pixels would only paint the strip black.
  const long long Count = (static_cast<long long>(FMax) - FMin) / FFrequency;
  if (Count > Span) return;
  // The counter is a long long because stepping past a maximum near the top of int would overflow.
  for (long long Value = FMin; Value <= FMax; Value += FFrequency) {
    const int X = Channel.Left + Scale(static_cast<int>(Value), FMin, FMax, Span);
    const bool End = Value == FMin || Value == FMax;
    Line(aDC, X, Area.Top, X, Area.Top + (End ? 4 : 3), clBtnText);
  }
  // Marks the maximum even when the steps miss it: 0 to 10 with frequency 3 gives ticks at 0, 3, 6
  // and 9, and this line adds the one at 10.
  Line(aDC, Channel.Left + Span, Area.Top, Channel.Left + Span, Area.Top + 4, clBtnText);
}

void TTrackBar::DrawChannel(gfx::HDC aDC) const {
  const TRect Channel = ChannelRect();
  FillWith(aDC, Channel, clWindow);
  SunkenFrame(aDC, Channel);
}

void TTrackBar::DrawThumb(gfx::HDC aDC) const {
  const TRect Thumb = ThumbRect();
  if (win::IsAppThemed() &&
      StyleServices()->DrawElement(aDC, GetElementDetails(TThemedTrackBar::ttbThumbNormal), Thumb, nullptr))
    return;
  gfx::DrawFrameControl(aDC, Thumb, gfx::DFC_BUTTON, gfx::DFCS_BUTTONPUSH);
}

// A press anywhere on the bar brings the thumb there at once and starts a drag.
void TTrackBar::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton == mbLeft && Enabled()) {
    SetFocus();
    FDragging = true;
    SetPosition(PositionAt(aX));
    // Needed when the press doesn't move the position: the thumb's notification now carries the
    // selected state.
    Invalidate();
  }
  TWinControl::MouseDown(aButton, aShift, aX, aY);
}

void TTrackBar::MouseMove(TShiftState aShift, int aX, int aY) {
  if (FDragging) SetPosition(PositionAt(aX));
  TWinControl::MouseMove(aShift, aX, aY);
}

void TTrackBar::MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton == mbLeft && FDragging) {
    FDragging = false;
    Invalidate();
  }
  TWinControl::MouseUp(aButton, aShift, aX, aY);
}

// The base class goes first and gets the key by reference, so the switch sees whatever it leaves
// there. SetPosition clamps, so steps past either end stop at it.
void TTrackBar::KeyDown(int& aKey, TShiftState aShift) {
  TWinControl::KeyDown(aKey, aShift);
  switch (aKey) {
    case win::VK_LEFT:
    case win::VK_UP: SetPosition(FPosition - FLineSize); break;
    case win::VK_RIGHT:
    case win::VK_DOWN: SetPosition(FPosition + FLineSize); break;
    case win::VK_PRIOR: SetPosition(FPosition - FPageSize); break;
    case win::VK_NEXT: SetPosition(FPosition + FPageSize); break;
    case win::VK_HOME: SetPosition(FMin); break;
    case win::VK_END: SetPosition(FMax); break;
    default: break;
  }
}

// --- TStatusBar

TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner) {
  SetControlStyle(ControlStyle() & ~csAcceptsControls);
  SetBounds(0, 0, 200, 19);
  SetAlign(alBottom);
}

// CreateParams is virtual, and during the constructor a descendant's override would not be called.
// That is why the styles are fetched here.
void TStatusBar::AfterConstruction() {
  TWinControl::AfterConstruction();
  TCreateParams Params;
  CreateParams(Params);
  FWindowStyle = Params.Style;
}

void TStatusBar::CreateParams(TCreateParams& aParams) {
  if (FSizeGrip) aParams.Style |= win::SBARS_SIZEGRIP;
}

// The reference points into the vector, so adding another panel can make it invalid.
TStatusPanel& TStatusBar::AddPanel(const QString& aText, int aWidth) {
  FPanels.push_back(TStatusPanel{aText, aWidth, taLeftJustify});
  Invalidate();
  return FPanels.back();
}

void TStatusBar::SetSimplePanel(bool aValue) {
  FSimplePanel = aValue;
  Invalidate();
}

void TStatusBar::SetSizeGrip(bool aValue) {
  if (aValue == FSizeGrip) return;
  FSizeGrip = aValue;
  // The style belongs to the window: it is made again.
  TCreateParams Params;
  CreateParams(Params);
  FWindowStyle = Params.Style;
  Invalidate();
}

// Panels follow each other from the left, with a negative width counted as 0. Widths 50, 80 and 40
// on a bar 200 wide give 0 to 50, 50 to 130 and 130 to 200, the last one ignoring its own width. A
// simple bar has just index 0, the whole client area.
TRect TStatusBar::PanelRect(int aIndex) const {
  if (FSimplePanel) return aIndex == 0 ? ClientRect() : TRect{};
  if (aIndex < 0 || aIndex >= static_cast<int>(FPanels.size())) return TRect{};
  int Left = 0;
  for (int I = 0; I < aIndex; ++I) Left += std::max(0, FPanels[static_cast<std::size_t>(I)].Width);
  const bool Last = aIndex + 1 == static_cast<int>(FPanels.size());
  const int Right = Last ? std::max(Left, Width()) : Left + std::max(0, FPanels[static_cast<std::size_t>(aIndex)].Width);
  return TRect{Left, 0, Right, Height()};
}

QString TStatusBar::TooltipAt(int aX) const {
  if (!(FWindowStyle & win::SBARS_TOOLTIPS)) return {};
  const int Count = FSimplePanel ? 1 : static_cast<int>(FPanels.size());
  for (int I = 0; I < Count; ++I) {
    const TRect R = PanelRect(I);
    if (aX < R.Left || aX >= R.Right) continue;
    const QString& Text = FSimplePanel ? FSimpleText : FPanels[static_cast<std::size_t>(I)].Text;
    const auto DC = gfx::CreateCompatibleDC(nullptr);
    DC->SelectObject(FFont.Handle());
    gfx::SIZE Extent{};
    DC->GetTextExtentPoint32W(Text, Extent);
    // The 6 pixels are the margins of 3 that PaintWindow leaves on both sides of the text. In a
    // panel 50 wide, text of 45 pixels no longer fits in 44 and is shown as a tooltip.
    return Extent.cx > R.Right - R.Left - 6 ? Text : QString();
  }
  return {};
}

void TStatusBar::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == win::WM_ERASEBKGND) {
    aMessage.Result = 1;
    return;
  }
  TWinControl::WndProc(aMessage);
}

void TStatusBar::PaintWindow(gfx::HDC aDC) {
  FillWith(aDC, ClientRect(), Color());
  const auto WritePanel = [&](const QString& aText, const TRect& aRect, TAlignment aAlignment) {
    TRect Text{aRect.Left + 3, aRect.Top + 1, aRect.Right - 3, aRect.Bottom};
    gfx::UINT Format = gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_END_ELLIPSIS | gfx::DT_NOPREFIX;
    if (aAlignment == taCenter) Format |= gfx::DT_CENTER;
    if (aAlignment == taRightJustify) Format |= gfx::DT_RIGHT;
    aDC->SelectObject(FFont.Handle());
    aDC->SetBkMode(gfx::TRANSPARENT);
    aDC->SetTextColor(ColorToRGB(Enabled() ? FFont.Color() : clGrayText));
    aDC->DrawTextW(aText, Text, Format);
  };
  if (FSimplePanel) {
    WritePanel(FSimpleText, ClientRect(), taLeftJustify);
  } else {
    for (int I = 0; I < static_cast<int>(FPanels.size()); ++I) {
      const TRect R = PanelRect(I);
      WritePanel(FPanels[static_cast<std::size_t>(I)].Text, R, FPanels[static_cast<std::size_t>(I)].Alignment);
      if (I + 1 < static_cast<int>(FPanels.size())) Line(aDC, R.Right - 1, 3, R.Right - 1, Height() - 2, clBtnShadow);
    }
    // A second loop, so that the owner draws after all texts and separators are in place. A simple
    // bar doesn't call it.
    if (OnDrawPanel)
      for (int I = 0; I < static_cast<int>(FPanels.size()); ++I) OnDrawPanel(aDC, I, PanelRect(I));
  }
  // Drawn last and so on top of the last panel and the owner's drawing, as a square in the bottom
  // right corner with the bar's shorter side.
  if (FWindowStyle & win::SBARS_SIZEGRIP) {
    const int Side = std::min(Height(), Width());
    const TRect Grip{Width() - Side, Height() - Side, Width(), Height()};
    if (!(win::IsAppThemed() &&
          StyleServices()->DrawElement(aDC, GetElementDetails(TThemedStatus::tsGripper), Grip, nullptr)))
      gfx::DrawFrameControl(aDC, Grip, gfx::DFC_SCROLL, gfx::DFCS_SCROLLSIZEGRIP);
  }
}

void TStatusBar::MouseMove(TShiftState aShift, int aX, int aY) {
  // Set anew at each move, since the answer depends on the panel under the mouse. An empty text
  // removes the tooltip.
  Widget()->setToolTip(TooltipAt(aX));
  TWinControl::MouseMove(aShift, aX, aY);
}
