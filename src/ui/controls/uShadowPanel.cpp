/*
 * Paints a panel with a border and a two-tone shadow, taking its colours from the system or the
 * active visual style. CalcColors fills the four colour fields at construction and after each
 * style change, and PaintWindow only reads them. The padding set in the constructor and InnerRect
 * use the same edge widths, so aligned children stay off the frame.
 */
#include "ui/controls/uShadowPanel.h"

#include <algorithm>
#include <cmath>

#include "foundation/uDisplayMetrics.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/PaintHelpers.h"
#include "platform/vcl/StyleServices.h"

namespace {

// The frame's widths: the border at the left and top, border and shadow at
// the right and bottom.
constexpr int kNearEdge = 1;
constexpr int kFarEdge = 4;

}  // namespace

TColor DarkenColorBy(TColor aColor, double aFactor) {
  const TColor Rgb = ColorToRGB(aColor);
  const auto Darken = [aFactor](int aByte) {
    // A byte of 255 with factor 0.5 gives 127.5, rounded to 128, and leaves 127.
    return std::max(aByte - static_cast<int>(std::floor(aByte * aFactor + 0.5)), 0);
  };
  return static_cast<TColor>(Darken(Rgb & 0xFF) | (Darken((Rgb >> 8) & 0xFF) << 8) |
                             (Darken((Rgb >> 16) & 0xFF) << 16));
}

TShadowPanel::TShadowPanel(TComponent* AOwner) : TPanel(AOwner) {
  SetShowCaption(false);
  SetCaption(QString());
  SetColor(clWhite);
  SetPadding(TPadding{kNearEdge, kNearEdge, kFarEdge, kFarEdge});
  CalcColors();
}

void TShadowPanel::CalcColors() {
  FParentColor = ColorToRGB(clBtnFace);
  FBorderColor = ColorToRGB(SysColor(gfx::COLOR_ACTIVEBORDER));
  if (AreStylesEnabled()) {
    const TThemedElementDetails Panel = GetElementDetails(TThemedPanel::tpPanelBackground);
    TColor Styled = clNone;
    // The system colour set above stays when the style has no answer or answers clNone.
    if (StyleServices()->GetElementColor(Panel, TElementColor::ecFillColor, Styled) && Styled != clNone)
      FParentColor = Styled;
    if (StyleServices()->GetElementColor(Panel, TElementColor::ecBorderColor, Styled) && Styled != clNone)
      FBorderColor = Styled;
  }
  FDarkColor = DarkenColorBy(FBorderColor, 0.25);
  FDarkerColor = DarkenColorBy(FBorderColor, 0.5);
}

TRect TShadowPanel::InnerRect() const {
  // The lower bound keeps a tiny panel's rectangle empty instead of reversed: a width of 3 gives
  // left 1 and right 1.
  return TRect{kNearEdge, kNearEdge, std::max(Width() - kFarEdge, kNearEdge), std::max(Height() - kFarEdge, kNearEdge)};
}

void TShadowPanel::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::CM_STYLECHANGED:
      TPanel::WndProc(aMessage);
      CalcColors();
      Invalidate();
      return;
    // A result of 1 reports the background as erased; PaintWindow fills the whole client area
    // itself, which avoids flicker.
    case win::WM_ERASEBKGND: aMessage.Result = 1; return;
    default: TPanel::WndProc(aMessage);
  }
}

void TShadowPanel::PaintWindow(gfx::HDC aDC) {
  const int W = Width();
  const int H = Height();
  // Each step paints over the one before, so the order matters. At a width of 100 the shadow shape
  // reaches 100, the border frame ends at 97 and the inner fill at 96, which leaves the shadow
  // showing only beyond the border.
  vclpaint::Fill(aDC, ClientRect(), FParentColor);
  aDC->SelectObject(gfx::CreatePen(gfx::PS_SOLID, 1, ColorToRGB(FDarkColor)));
  aDC->SelectObject(gfx::CreateSolidBrush(ColorToRGB(FDarkerColor)));
  aDC->RoundRect(2, 2, W, H, 2, 2);
  vclpaint::Frame(aDC, TRect{0, 0, W - 3, H - 3}, FBorderColor);
  vclpaint::Fill(aDC, InnerRect(), Color());
}
