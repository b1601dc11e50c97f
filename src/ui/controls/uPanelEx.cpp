#include "ui/controls/uPanelEx.h"

#include <QScopeGuard>

#include "foundation/uDisplayMetrics.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StyleServices.h"

namespace {

// The stock hollow brush, kept for the program's life: static children hold on
// to its address after the colour request.
const gfx::HBRUSH& HollowBrush() {
  static const gfx::HBRUSH Brush = gfx::GetStockBrush(gfx::NULL_BRUSH);
  return Brush;
}

}  // namespace

TPanelEx::TPanelEx(TComponent* AOwner) : TWinControlEx(AOwner) { SetEraseBkg(true); }

void TPanelEx::SetTransparent(bool aValue) {
  if (aValue == FTransparent) return;
  FTransparent = aValue;
  Invalidate();
}

win::HWND TPanelEx::ParentFormHandle() const {
  const TCustomForm* Form = nullptr;
  for (const TWinControl* C = this; C != nullptr; C = C->Parent())
    if (const auto* AsForm = dynamic_cast<const TCustomForm*>(C)) Form = AsForm;
  return Form != nullptr && Form->HandleAllocated() ? Form->Handle() : 0;
}

void TPanelEx::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::WM_ERASEBKGND:
      // A transparent panel leaves its area to whatever lies under it.
      if (FTransparent) {
        aMessage.Result = 1;
        return;
      }
      TWinControlEx::WndProc(aMessage);
      return;
    case win::WM_PAINT:
      PaintPanel();
      aMessage.Result = 0;
      return;
    case win::CN_CTLCOLORSTATIC:
      // Static children of a transparent panel let what lies under it show.
      if (FTransparent) {
        if (auto* DC = reinterpret_cast<gfx::HDC>(aMessage.WParam)) DC->SetBkMode(gfx::TRANSPARENT);
        aMessage.Result = reinterpret_cast<win::LRESULT>(HollowBrush().get());
        return;
      }
      TWinControlEx::WndProc(aMessage);
      return;
    default:
      TWinControlEx::WndProc(aMessage);
  }
}

TColor TPanelEx::FillColor() const {
  TColor Styled = clNone;
  if (AreStylesEnabled() &&
      StyleServices()->GetElementColor(GetElementDetails(TThemedPanel::tpPanelBackground),
                                       TElementColor::ecFillColor, Styled) &&
      Styled != clNone)
    return Styled;
  return Color();
}

void TPanelEx::PaintPanel() {
  PAINTSTRUCT PS;
  gfx::HDC DC = BeginPaint(PS);
  if (DC == nullptr) return;
  // The paint ends on every way out, a failing custom-draw handler's included.
  const auto Ended = qScopeGuard([&] {
    FCanvas = nullptr;
    EndPaint(PS);
  });
  if (!FTransparent && !FSkipPaint) {
    TCanvas PaintCanvas(*DC);
    FCanvas = &PaintCanvas;
    bool DefaultDraw = true;
    if (OnCustomDraw) OnCustomDraw(this, DefaultDraw);
    if (DefaultDraw) {
      PaintCanvas.Brush().Color = FillColor();
      PaintCanvas.Brush().Style = bsSolid;
      PaintCanvas.FillRect(ClientRect());
    }
    FCanvas = nullptr;
  }
}
