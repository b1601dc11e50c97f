/*
 * Paints a radio button and a group box on a drawing context and keeps at most one radio button
 * checked among those of one parent as they are checked. Mouse clicks, the space key and code all
 * end in SetChecked, which unchecks the siblings before the click event is raised. Both painters
 * fill their full client area first, and the radio button therefore suppresses separate background
 * erasing. Text of both controls goes through one helper that picks its colour against the
 * background.
 */
#include "platform/vcl/RadioButton.h"

#include <algorithm>
#include <utility>

#include "platform/gfx/ColorContrast.h"
#include "platform/gfx/FrameControls.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/Keyboard.h"
#include "platform/vcl/StyleServices.h"
#include "platform/win/DialogService.h"

namespace {

// The circle's side at 96 dots per inch, as the classic radio button draws it.
constexpr int kRadioSide = 13;

// A system colour is resolved to real red, green and blue before the brush is made.
void Fill(gfx::HDC aDC, const TRect& aRect, TColor aColor) {
  aDC->FillRect(aRect, gfx::CreateSolidBrush(ColorToRGB(aColor)));
}

// The rectangle is taken by value because DrawTextW may change it. The font, background mode and
// text colour stay set in the context afterwards, so later drawing must choose its own.
void Write(gfx::HDC aDC, const QString& aText, TRect aRect, gfx::UINT aFormat, const TFont& aFont, TColor aColor,
           TColor aBackground) {
  aDC->SelectObject(aFont.Handle());
  aDC->SetBkMode(gfx::TRANSPARENT);
  aDC->SetTextColor(ColorToRGB(gfx::ReadableTextColor(aColor, aBackground)));
  aDC->DrawTextW(aText, aRect, aFormat);
}

}  // namespace

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner) {
  SetControlStyle(ControlStyle() & ~csAcceptsControls);
  SetTabStop(true);
  SetBounds(0, 0, 113, 17);
  FFont.SetColor(clWindowText);
}

void TRadioButton::SetCaption(const QString& aValue) {
  FCaption = aValue;
  Invalidate();
}

// The early return for an unchanged value ends the mutual calls between siblings and means that
// clicking a checked button raises no event.
void TRadioButton::SetChecked(bool aValue) {
  if (aValue == FChecked) return;
  // Set before the siblings are visited and the event is raised, so a handler already sees the new
  // state.
  FChecked = aValue;
  Invalidate();
  if (!aValue) return;
  if (TWinControl* Owner = Parent()) {
    // Only direct children of the same parent are visited, so buttons in two group boxes form two
    // independent groups.
    for (int I = 0; I < Owner->ControlCount(); ++I) {
      auto* Sibling = dynamic_cast<TRadioButton*>(Owner->Controls(I));
      if (Sibling != nullptr && Sibling != this) Sibling->SetChecked(false);
    }
  }
  // The base method is named explicitly: the override would call SetChecked again, which returns
  // at once for a checked button, and the event would be lost.
  TWinControl::Click();
}

void TRadioButton::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == win::WM_ERASEBKGND) {
    // A result of 1 reports the background as erased. PaintWindow fills it anyway, and erasing
    // first would cause flicker.
    aMessage.Result = 1;
    return;
  }
  TWinControl::WndProc(aMessage);
}

void TRadioButton::Click() {
  if (Enabled()) SetChecked(true);
}

void TRadioButton::KeyDown(int& aKey, TShiftState aShift) {
  TWinControl::KeyDown(aKey, aShift);
  // The key is a reference and is tested after the base call, so a key that was cleared there does
  // not check the button.
  if (aKey == win::VK_SPACE) Click();
}

void TRadioButton::PaintWindow(gfx::HDC aDC) {
  const TRect Area = ClientRect();
  const TColor Background = ShowThroughColor(*this, aDC);
  Fill(aDC, Area, Background);
  // In a height of 17 the circle starts at (17 - 13) / 2 = 2. In a height of 9 the result would be
  // negative, and the limit keeps the circle at the top edge.
  const int Top = Area.Top + std::max((Area.Bottom - Area.Top - kRadioSide) / 2, 0);
  const TRect Box{Area.Left, Top, Area.Left + kRadioSide, Top + kRadioSide};
  const TThemedButton Part = FChecked ? (Enabled() ? TThemedButton::tbRadioButtonCheckedNormal
                                                   : TThemedButton::tbRadioButtonCheckedDisabled)
                                      : (Enabled() ? TThemedButton::tbRadioButtonUncheckedNormal
                                                   : TThemedButton::tbRadioButtonUncheckedDisabled);
  // A false result from the style services leads to the classic drawing below, just as running
  // without themes does.
  const bool Themed = win::IsAppThemed() && StyleServices()->DrawElement(aDC, GetElementDetails(Part), Box, nullptr);
  if (!Themed)
    gfx::DrawFrameControl(aDC, Box, gfx::DFC_BUTTON,
                          gfx::DFCS_BUTTONRADIO | (FChecked ? gfx::DFCS_CHECKED : 0) |
                              (Enabled() ? 0 : gfx::DFCS_INACTIVE));
  const TRect TextArea{Box.Right + 4, Area.Top, Area.Right, Area.Bottom};
  Write(aDC, FCaption, TextArea, gfx::DT_LEFT | gfx::DT_VCENTER | gfx::DT_SINGLELINE | gfx::DT_NOPREFIX, FFont,
        Enabled() ? FFont.Color() : clGrayText, Background);
}

TGroupBox::TGroupBox(TComponent* AOwner) : TPanel(AOwner) { SetShowCaption(false); }

// The frame is drawn first and the caption afterwards clears its own stretch of the top line, so
// the order matters.
void TGroupBox::PaintWindow(gfx::HDC aDC) {
  const TRect Area = ClientRect();
  const TColor Background = BackgroundColor();
  Fill(aDC, Area, Background);
  aDC->SelectObject(Font().Handle());
  gfx::SIZE Extent{};
  // A fixed sample gives the line height even for an empty caption. The font must already be
  // selected, since the context measures with it.
  aDC->GetTextExtentPoint32W(QStringLiteral("Wq"), Extent);
  // The top line runs through the middle of the caption: a text height of 16 puts it 8 pixels
  // down.
  const int LineTop = Area.Top + Extent.cy / 2;
  // The etched frame: a shadow line with a highlight line just inside it.
  const TRect Outer{Area.Left, LineTop, Area.Right - 1, Area.Bottom - 1};
  const TRect Inner{Outer.Left + 1, Outer.Top + 1, Outer.Right + 1, Outer.Bottom + 1};
  // The highlight goes first, so the shadow wins where the two frames cross. In an area 100 wide
  // the shadow's right edge is at pixel 98 and the highlight's at 99.
  for (const auto& [Frame, Colour] : {std::pair{Inner, clBtnHighlight}, std::pair{Outer, clBtnShadow}}) {
    Fill(aDC, TRect{Frame.Left, Frame.Top, Frame.Right, Frame.Top + 1}, Colour);
    Fill(aDC, TRect{Frame.Left, Frame.Bottom - 1, Frame.Right, Frame.Bottom}, Colour);
    Fill(aDC, TRect{Frame.Left, Frame.Top, Frame.Left + 1, Frame.Bottom}, Colour);
    Fill(aDC, TRect{Frame.Right - 1, Frame.Top, Frame.Right, Frame.Bottom}, Colour);
  }
  if (Caption().isEmpty()) return;
  // The caption interrupts the top line.
  TRect TextArea{Area.Left + 8, Area.Top, Area.Right - 8, Area.Top + Extent.cy};
  gfx::SIZE CaptionExtent{};
  aDC->GetTextExtentPoint32W(Caption(), CaptionExtent);
  // Only the caption's measured width is cleared, limited to the text area so that a long caption
  // leaves the frame's right corner standing.
  Fill(aDC, TRect{TextArea.Left, TextArea.Top, std::min(TextArea.Left + CaptionExtent.cx, TextArea.Right), TextArea.Bottom},
       Background);
  Write(aDC, Caption(), TextArea, gfx::DT_LEFT | gfx::DT_TOP | gfx::DT_SINGLELINE | gfx::DT_NOPREFIX, Font(),
        Enabled() ? Font().Color() : clGrayText, Background);
}
