/*
 * Lays out, paints and tracks the mouse over a row of captions. Sections sit edge to edge from x 0
 * and store only widths; a position is summed from the widths before it on each request, so one
 * change shifts what lies to the right. A left press starts a resize or a click, moving applies
 * the resize, and the release ends both. Drawing and text measuring both go through Canvas().
 */
#include "platform/vcl/HeaderControl.h"

#include <QCursor>
#include <QWidget>
#include <algorithm>

#include "platform/win/DialogService.h"
#include "platform/gfx/FrameControls.h"
#include "platform/vcl/PaintHelpers.h"
#include "platform/vcl/StyleServices.h"

namespace {

// How near to a section's right edge a press starts a resize.
constexpr int kDividerGrip = 3;

}  // namespace

// --- THeaderSection

void THeaderSection::SetText(const QString& aValue) {
  FText = aValue;
  FHeader.Invalidate();
}

void THeaderSection::SetWidth(int aValue) {
  // The minimum wins when the limits cross, which also keeps std::clamp's bounds in order: with a
  // minimum of 50 and a maximum of 30, any width becomes 50.
  FWidth = std::clamp(aValue, FMinWidth, std::max(FMinWidth, FMaxWidth));
  FHeader.Invalidate();
}

void THeaderSection::SetMinWidth(int aValue) {
  FMinWidth = std::max(aValue, 0);
  // Fits the current width to the new limit: 40 becomes 60 under a minimum of 60, and lowering the
  // minimum later does not bring 40 back.
  SetWidth(FWidth);
}

void THeaderSection::SetMaxWidth(int aValue) {
  FMaxWidth = std::max(aValue, 0);
  SetWidth(FWidth);
}

void THeaderSection::SetAlignment(TAlignment aValue) {
  FAlignment = aValue;
  FHeader.Invalidate();
}

void THeaderSection::SetStyle(THeaderSectionStyle aValue) {
  FStyle = aValue;
  FHeader.Invalidate();
}

int THeaderSection::Index() const {
  for (int Index = 0; Index < FHeader.SectionCount(); ++Index)
    if (FHeader.Section(Index) == this) return Index;
  return -1;
}

int THeaderSection::Left() const {
  int Left = 0;
  for (int Index = 0; Index < FHeader.SectionCount() && FHeader.Section(Index) != this; ++Index)
    Left += FHeader.Section(Index)->Width();
  return Left;
}

// --- THeaderControl

THeaderControl::THeaderControl(TComponent* AOwner)
    : TWinControl(AOwner), FMeasureDC(std::make_unique<gfx::TDeviceContext>(FMeasureSurface)),
      FMeasureCanvas(std::make_unique<TCanvas>(*FMeasureDC)) {
  SetControlStyle(ControlStyle() & ~csAcceptsControls);
  SetBounds(0, 0, 200, 17);
  FFont.SetColor(clBtnText);
}

THeaderControl::~THeaderControl() = default;

THeaderSection* THeaderControl::Section(int aIndex) const {
  return aIndex >= 0 && aIndex < SectionCount() ? FSections[static_cast<std::size_t>(aIndex)].get() : nullptr;
}

THeaderSection* THeaderControl::AddSection(const QString& aText, int aWidth) {
  FSections.push_back(std::make_unique<THeaderSection>(*this, std::max(aWidth, 0)));
  FSections.back()->SetText(aText);
  return FSections.back().get();
}

// The ranges are half open: with widths 100 and 50, x 100 belongs to the second section, and a
// section of width 0 is never found.
THeaderSection* THeaderControl::SectionAt(int aX) const {
  for (const auto& Section : FSections)
    if (aX >= Section->Left() && aX < Section->Right()) return Section.get();
  return nullptr;
}

// For a right edge at 100 the grip spans x 97 to 103, so it reaches into the next section; where
// grips overlap, the leftmost section wins.
THeaderSection* THeaderControl::DividerAt(int aX) const {
  for (const auto& Section : FSections)
    if (std::abs(aX - Section->Right()) <= kDividerGrip) return Section.get();
  return nullptr;
}

void THeaderControl::SetStyle(THeaderStyle aValue) {
  FStyle = aValue;
  Invalidate();
}

TCanvas& THeaderControl::Canvas() {
  if (FPaintCanvas) return *FPaintCanvas;
  // Font() hands out a changeable reference, so the font is copied anew for each measuring
  // request.
  FMeasureCanvas->Font().Assign(FFont);
  return *FMeasureCanvas;
}

void THeaderControl::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == win::WM_ERASEBKGND) {
    // Reports the background as erased, since PaintWindow fills the whole client area itself.
    aMessage.Result = 1;
    return;
  }
  TWinControl::WndProc(aMessage);
}

void THeaderControl::PaintWindow(gfx::HDC aDC) {
  // Canvas() returns this one until the reset at the end, so section handlers and the drawing
  // methods below paint on the current device context.
  FPaintCanvas = std::make_unique<TCanvas>(*aDC);
  FPaintCanvas->Font().Assign(FFont);
  FPaintCanvas->Brush().Color = Color();
  vclpaint::Fill(aDC, ClientRect(), Color());
  int Right = 0;
  for (const auto& Section : FSections) {
    const TRect Rect{Section->Left(), 0, Section->Right(), Height()};
    const bool Pressed = Section.get() == FPressed;
    if (Section->Style() == hsOwnerDraw && OnDrawSection)
      OnDrawSection(this, Section.get(), Rect, Pressed);
    else
      DrawSection(*Section, Rect, Pressed);
    Right = Rect.Right;
  }
  if (Right < Width()) DrawEmptyArea(TRect{Right, 0, Width(), Height()});
  FPaintCanvas.reset();
}

void THeaderControl::DrawItemBackground(const TRect& aRect, bool aPressed) {
  gfx::HDC DC = Canvas().Handle();
  const TThemedHeader Part = aPressed ? TThemedHeader::thHeaderItemPressed : TThemedHeader::thHeaderItemNormal;
  if (win::IsAppThemed() && StyleServices()->DrawElement(DC, GetElementDetails(Part), aRect, nullptr)) return;
  if (FStyle == hsFlat) {
    vclpaint::Fill(DC, aRect, clBtnFace);
    vclpaint::Bevel(DC, aRect, aPressed ? clBtnShadow : clBtnHighlight, aPressed ? clBtnHighlight : clBtnShadow);
  } else {
    gfx::DrawFrameControl(DC, aRect, gfx::DFC_BUTTON, gfx::DFCS_BUTTONPUSH | (aPressed ? gfx::DFCS_PUSHED : 0));
  }
}

void THeaderControl::DrawSection(THeaderSection& aSection, const TRect& aRect, bool aPressed) {
  DrawItemBackground(aRect, aPressed);
  gfx::UINT Format = gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX | gfx::DT_END_ELLIPSIS;
  if (aSection.Alignment() == taCenter) Format |= gfx::DT_CENTER;
  if (aSection.Alignment() == taRightJustify) Format |= gfx::DT_RIGHT;
  const TColor Ink = win::IsAppThemed() ? StyleServices()->GetStyleFontColor(TStyleFont::sfButtonTextNormal)
                                        : FFont.Color();
  vclpaint::Write(Canvas().Handle(), aSection.Text(), TRect{aRect.Left + 6, aRect.Top, aRect.Right - 6, aRect.Bottom},
                  Format, FFont, Enabled() ? Ink : clGrayText);
}

void THeaderControl::DrawEmptyArea(const TRect& aRect) { DrawItemBackground(aRect, false); }

void THeaderControl::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton == mbLeft) {
    // The divider is tested before the section: with widths 100 and 50, a press at 102 resizes the
    // first section instead of pressing the second.
    THeaderSection* Divider = FNoSizing ? nullptr : DividerAt(aX);
    if (Divider != nullptr) {
      FSizing = Divider;
      FSizingStart = aX;
      FSizingWidth = Divider->Width();
    } else if (THeaderSection* Section = SectionAt(aX); Section != nullptr && Section->AllowClick()) {
      FPressed = Section;
      Invalidate();
    }
  }
  TWinControl::MouseDown(aButton, aShift, aX, aY);
}

void THeaderControl::MouseMove(TShiftState aShift, int aX, int aY) {
  if (FSizing != nullptr) {
    // Measured from the press, not from the last move, so clamping loses nothing: width 100
    // pressed at 98 gives 122 at x 120, and 100 again back at 98.
    FSizing->SetWidth(FSizingWidth + aX - FSizingStart);
    if (OnSectionResize) OnSectionResize(this, FSizing);
  } else {
    const bool OverDivider = !FNoSizing && DividerAt(aX) != nullptr;
    Widget()->setCursor(OverDivider ? Qt::SplitHCursor : Qt::ArrowCursor);
  }
  TWinControl::MouseMove(aShift, aX, aY);
}

void THeaderControl::MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton == mbLeft) {
    // A click needs press and release on the same section. It is settled before the state is
    // cleared, and the handler runs afterwards, when PressedSection() is already nullptr.
    THeaderSection* Clicked = FPressed != nullptr && SectionAt(aX) == FPressed ? FPressed : nullptr;
    FSizing = nullptr;
    FPressed = nullptr;
    Invalidate();
    if (Clicked != nullptr && OnSectionClick) OnSectionClick(this, Clicked);
  }
  TWinControl::MouseUp(aButton, aShift, aX, aY);
}
