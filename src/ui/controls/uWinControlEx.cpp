#include "ui/controls/uWinControlEx.h"

#include "foundation/uDisplayMetrics.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/StyleServices.h"

TWinControlEx::TWinControlEx(TComponent* AOwner) : TWinControl(AOwner), FUseThemes(AreStylesEnabled()) {}

void TWinControlEx::AfterConstruction() {
  TWinControl::AfterConstruction();
  GetScrollBarSize(FScrollBarSize);
}

void TWinControlEx::ChangeScale(int aM, int aD, bool aIsDpiChange) {
  TWinControl::ChangeScale(aM, aD, aIsDpiChange);
  GetScrollBarSize(FScrollBarSize);
}

void TWinControlEx::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::WM_ERASEBKGND:
      EraseBackground(aMessage);
      return;
    case win::CM_STYLECHANGED:
      FUseThemes = AreStylesEnabled();
      GetScrollBarSize(FScrollBarSize);
      return;
    default:
      TWinControl::WndProc(aMessage);
  }
}

void TWinControlEx::EraseBackground(TMessage& aMessage) {
  aMessage.Result = 1;
  if (!FEraseBkg) return;
  auto* DC = reinterpret_cast<gfx::HDC>(aMessage.WParam);
  if (DC == nullptr) return;
  if (AreStylesEnabled() && Parent() != nullptr && (ControlStyle() & csParentBackground) != 0) {
    if (Parent()->DoubleBuffered())
      Parent()->Perform(win::WM_ERASEBKGND, aMessage.WParam, aMessage.LParam);
    else
      StyleServices()->DrawParentBackground(Handle(), DC, nullptr);
  } else if (!DoubleBuffered() || aMessage.WParam == static_cast<win::WPARAM>(aMessage.LParam)) {
    DC->FillRect(ClientRect(), gfx::CreateSolidBrush(ColorToRGB(Color())));
  }
}
