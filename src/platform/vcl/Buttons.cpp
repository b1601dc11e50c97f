#include "platform/vcl/Buttons.h"

#include <algorithm>

#include "platform/win/DialogService.h"
#include "platform/gfx/FrameControls.h"
#include "platform/vcl/PaintHelpers.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/StyleServices.h"

namespace {
// Between the glyph and the caption of a button with a margin.
constexpr int kGlyphSpacing = 4;
}  // namespace

TSpeedButton::TSpeedButton(TComponent* AOwner) : TWinControl(AOwner), FGlyph(std::make_unique<TBitmap>()) {
  SetControlStyle(ControlStyle() & ~csAcceptsControls);
  SetBounds(0, 0, 23, 22);
  FFont.SetColor(clBtnText);
}

void TSpeedButton::SetGlyph(TBitmap& aBitmap) {
  AssignBitmap(*FGlyph, aBitmap);
  Invalidate();
}

void TSpeedButton::SetNumGlyphs(int aValue) {
  FNumGlyphs = std::clamp(aValue, 1, 4);
  Invalidate();
}

void TSpeedButton::SetFlat(bool aValue) {
  FFlat = aValue;
  Invalidate();
}

void TSpeedButton::SetCaption(const QString& aValue) {
  FCaption = aValue;
  Invalidate();
}

void TSpeedButton::SetMargin(int aValue) {
  FMargin = aValue;
  Invalidate();
}

void TSpeedButton::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == win::WM_ERASEBKGND) {
    aMessage.Result = 1;
    return;
  }
  TWinControl::WndProc(aMessage);
}

void TSpeedButton::PaintWindow(gfx::HDC aDC) {
  const TRect Area = ClientRect();
  vclpaint::Fill(aDC, Area, ShowThroughColor(*this, aDC));
  const bool Down = (FPressed && FHot) || FDown;
  // A flat button shows a face only while the mouse is over it.
  if (!FFlat || (Enabled() && (FHot || Down))) {
    const TThemedButton Part = !Enabled() ? TThemedButton::tbPushButtonDisabled
                               : Down     ? TThemedButton::tbPushButtonPressed
                               : FHot     ? TThemedButton::tbPushButtonHot
                                          : TThemedButton::tbPushButtonNormal;
    const bool Themed = win::IsAppThemed() && StyleServices()->DrawElement(aDC, GetElementDetails(Part), Area, nullptr);
    if (!Themed)
      gfx::DrawFrameControl(aDC, Area, gfx::DFC_BUTTON, gfx::DFCS_BUTTONPUSH | (Down ? gfx::DFCS_PUSHED : 0));
  }
  const int Shift = Down ? 1 : 0;
  if (!FGlyph->Empty() && !FCaption.isEmpty() && FMargin >= 0) {
    const int GlyphWidth = FGlyph->Width() / FNumGlyphs;
    const int GlyphLeft = FMargin + Shift;
    DrawGlyph(aDC, GlyphLeft, (Height() - FGlyph->Height()) / 2 + Shift);
    const TRect TextArea{GlyphLeft + GlyphWidth + kGlyphSpacing, Area.Top + Shift, Area.Right + Shift,
                         Area.Bottom + Shift};
    vclpaint::Write(aDC, FCaption, TextArea, gfx::DT_LEFT | gfx::DT_VCENTER | gfx::DT_SINGLELINE | gfx::DT_NOPREFIX,
                    FFont, Enabled() ? FFont.Color() : clGrayText);
  } else if (!FGlyph->Empty()) {
    const int GlyphWidth = FGlyph->Width() / FNumGlyphs;
    const int Left = (Width() - GlyphWidth) / 2 + Shift;
    const int Top = (Height() - FGlyph->Height()) / 2 + Shift;
    DrawGlyph(aDC, Left, Top);
  } else if (!FCaption.isEmpty()) {
    const TRect TextArea{Area.Left + Shift, Area.Top + Shift, Area.Right + Shift, Area.Bottom + Shift};
    vclpaint::Write(aDC, FCaption, TextArea, gfx::DT_CENTER | gfx::DT_VCENTER | gfx::DT_SINGLELINE | gfx::DT_NOPREFIX,
                    FFont, Enabled() ? FFont.Color() : clGrayText);
  }
}

void TSpeedButton::DrawGlyph(gfx::HDC aDC, int aLeft, int aTop) {
  const int GlyphWidth = FGlyph->Width() / FNumGlyphs;
  // The disabled picture when the glyph has one; else the normal one.
  const int Picture = !Enabled() && FNumGlyphs >= 2 ? 1 : 0;
  const TColor Transparent = FGlyph->TransparentColor();
  aDC->TransparentBlt(aLeft, aTop, GlyphWidth, FGlyph->Height(), FGlyph->Canvas().Handle(), Picture * GlyphWidth, 0,
                      GlyphWidth, FGlyph->Height(), ColorToRGB(Transparent));
}

void TSpeedButton::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton == mbLeft && Enabled()) {
    FPressed = true;
    FHot = true;
    Invalidate();
  }
  TWinControl::MouseDown(aButton, aShift, aX, aY);
}

void TSpeedButton::MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton == mbLeft && FPressed) {
    // The release over the button goes on to Click, which changes the
    // group's state: toggling here as well would undo it.
    FPressed = false;
    Invalidate();
  }
  TWinControl::MouseUp(aButton, aShift, aX, aY);
}

void TSpeedButton::Toggle() {
  if (FGroupIndex == 0) return;
  if (!FDown)
    SetDown(true);
  else if (FAllowAllUp)
    SetDown(false);
}

void TSpeedButton::SetDown(bool aValue) {
  if (FGroupIndex == 0) aValue = false;
  if (FDown == aValue) return;
  FDown = aValue;
  if (FDown && Parent() != nullptr) {
    for (int I = 0; I < Parent()->ControlCount(); ++I) {
      auto* Other = dynamic_cast<TSpeedButton*>(Parent()->Controls(I));
      if (Other != nullptr && Other != this && Other->FGroupIndex == FGroupIndex && Other->FDown) {
        Other->FDown = false;
        Other->Invalidate();
      }
    }
  }
  Invalidate();
}

void TSpeedButton::Click() {
  Toggle();
  if (OnClick) OnClick(this);
}

void TSpeedButton::MouseEnter() {
  FHot = true;
  Invalidate();
  TWinControl::MouseEnter();
}

void TSpeedButton::MouseLeave() {
  FHot = false;
  Invalidate();
  TWinControl::MouseLeave();
}
