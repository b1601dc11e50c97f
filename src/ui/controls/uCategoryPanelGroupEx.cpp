/*
 * Paints flat category panels by taking over the background erase and the body, header and
 * collapsed drawing of the base classes. Both window procedures catch WM_ERASEBKGND, report it as
 * handled and paint only while their own FEraseBkg is set. The group tries the style's panel
 * colour first and falls back to PanelErase, while a panel goes straight to PanelErase. FillColor
 * gives the panel's later drawing the same style colour.
 */
#include "ui/controls/uCategoryPanelGroupEx.h"

#include "foundation/uDisplayMetrics.h"
#include "platform/gfx/FrameControls.h"
#include "platform/vcl/PaintHelpers.h"
#include "platform/vcl/StyleServices.h"

namespace {

// On false aColor stays untouched, so a caller can keep its own fallback. A style that answers
// clNone counts as having no colour.
bool StylePanelFill(TColor& aColor) {
  TColor Styled = clNone;
  if (!AreStylesEnabled() ||
      !StyleServices()->GetElementColor(GetElementDetails(TThemedPanel::tpPanelBackground), TElementColor::ecFillColor,
                                        Styled) ||
      Styled == clNone)
    return false;
  aColor = Styled;
  return true;
}

// The erase of the program's flat panels: the parent's background under
// styles for a see-through control, else the control's own colour.
void PanelErase(TWinControl& aControl, TMessage& aMessage) {
  auto* DC = reinterpret_cast<gfx::HDC>(aMessage.WParam);
  if (DC == nullptr) return;
  TWinControl* Parent = aControl.Parent();
  if (AreStylesEnabled() && Parent != nullptr && (aControl.ControlStyle() & csParentBackground) != 0) {
    // A double-buffered parent erases itself into this device context through its own handler;
    // otherwise the style service draws the parent's part.
    if (Parent->DoubleBuffered())
      Parent->Perform(win::WM_ERASEBKGND, aMessage.WParam, aMessage.LParam);
    else
      StyleServices()->DrawParentBackground(aControl.Handle(), DC, nullptr);
  } else if (!aControl.DoubleBuffered() || aMessage.WParam == static_cast<win::WPARAM>(aMessage.LParam)) {
    // A double-buffered control is filled only when both parameters carry the same value, which is
    // how the VCL marks an erase into its memory bitmap. The plain window erase is skipped,
    // because the finished buffer covers it.
    vclpaint::Fill(DC, aControl.ClientRect(), aControl.Color());
  }
}

}  // namespace

// --- TCategoryPanelGroupEx

void TCategoryPanelGroupEx::CreateParams(TCreateParams& aParams) {
  TCategoryPanelGroup::CreateParams(aParams);
  // The base class fills in the styles first, so the border bits can only be taken out after its
  // call.
  aParams.Style &= ~win::WS_BORDER;
  aParams.ExStyle &= ~win::WS_EX_CLIENTEDGE;
}

void TCategoryPanelGroupEx::AddPanel(TCategoryPanel* aPanel) {
  if (aPanel == nullptr) return;
  aPanel->SetAlignment(HeaderAlignment());
  TCategoryPanelGroup::AddPanel(aPanel);
}

int TCategoryPanelGroupEx::CollapsedHeight() const {
  for (int Index = 0; Index < ControlCount(); ++Index)
    if (const auto* Panel = dynamic_cast<const TCategoryPanelEx*>(Controls(Index))) return Panel->GetCollapsedHeight();
  return 0;
}

// With a height of 400 and three panels that collapse to 24, the result is 400 - 2 * 24 = 352.
// Every child control is counted and taken to collapse to the height of the first
// TCategoryPanelEx.
int TCategoryPanelGroupEx::MaxPanelHeight() const { return Height() - CollapsedHeight() * (ControlCount() - 1); }

void TCategoryPanelGroupEx::WndProc(TMessage& aMessage) {
  if (aMessage.Msg != win::WM_ERASEBKGND) {
    TCategoryPanelGroup::WndProc(aMessage);
    return;
  }
  // A result of 1 tells Windows that the background is done. It is set even when FEraseBkg is off
  // and nothing is painted.
  aMessage.Result = 1;
  if (!FEraseBkg) return;
  TColor Fill = clNone;
  if (auto* DC = reinterpret_cast<gfx::HDC>(aMessage.WParam); DC != nullptr && StylePanelFill(Fill)) {
    vclpaint::Fill(DC, ClientRect(), Fill);
    return;
  }
  PanelErase(*this, aMessage);
}

void TCategoryPanelGroupEx::PaintWindow(gfx::HDC) {}

// --- TCategoryPanelEx

void TCategoryPanelEx::SetEnabledComp(bool aValue) {
  FEnabledComp = aValue;
  // This reaches the direct children present now; a control added later keeps its own state until
  // the next call.
  for (int Index = 0; Index < ControlCount(); ++Index) Controls(Index)->SetEnabled(aValue);
}

TColor TCategoryPanelEx::FillColor() const {
  TColor Fill = clNone;
  return StylePanelFill(Fill) ? Fill : Color();
}

void TCategoryPanelEx::WndProc(TMessage& aMessage) {
  if (aMessage.Msg != win::WM_ERASEBKGND) {
    TCategoryPanel::WndProc(aMessage);
    return;
  }
  aMessage.Result = 1;
  if (FEraseBkg) PanelErase(*this, aMessage);
}

void TCategoryPanelEx::DrawExpandedPanel(TCanvas& aCanvas) {
  // The flag holds back the body fill alone; the collapsed line and the header caption are drawn
  // regardless.
  if (FSkipPaint) return;
  vclpaint::Fill(aCanvas.Handle(), TRect{0, 0, Width() + 1, Height() + 1}, FillColor());
}

void TCategoryPanelEx::DrawCollapsedPanel(TCanvas& aCanvas) {
  // One pixel under the header in the panel's fill: no separator line.
  vclpaint::Fill(aCanvas.Handle(), TRect{0, HeaderHeight(), Width() + 1, HeaderHeight() + 1}, FillColor());
}

void TCategoryPanelEx::DrawHeaderCaption(TCanvas& aCanvas) {
  gfx::HDC DC = aCanvas.Handle();
  const TSize Chevron = ChevronSize();
  // The same inset on both sides keeps a centred caption in the middle of the panel: a chevron 16
  // wide in a panel of 200 gives 24 to 176.
  const TRect Area{Chevron.cx + 8, 0, Width() - Chevron.cx - 8, HeaderHeight() - 1};
  gfx::UINT Format = gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_EXPANDTABS | gfx::DT_END_ELLIPSIS | gfx::DT_NOPREFIX;
  if (Alignment() == taCenter) Format |= gfx::DT_CENTER;
  if (Alignment() == taRightJustify) Format |= gfx::DT_RIGHT;
  const TFont& Font = PanelGroup() ? PanelGroup()->HeaderFont() : aCanvas.Font();
  DC->SelectObject(Font.Handle());
  DC->SetBkMode(gfx::TRANSPARENT);
  // The caption is written by hand both without styles and when the style service reports that it
  // could not draw it.
  const bool Themed = AreStylesEnabled() &&
                      StyleServices()->DrawText(DC, GetElementDetails(TThemedHeader::thHeaderItemNormal), Caption(),
                                                Area, Format, Font.Color());
  if (!Themed) vclpaint::Write(DC, Caption(), Area, Format, Font, Font.Color());
  if (Focused()) gfx::DrawFocusRect(DC, TRect{2, 2, Width() - 4, HeaderHeight() - 3});
}
