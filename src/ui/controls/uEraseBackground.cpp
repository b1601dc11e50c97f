#include "ui/controls/uEraseBackground.h"

#include "foundation/uDisplayMetrics.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/StyleServices.h"

void EraseControlBackground(TWinControl& aControl, TMessage& aMessage, bool aEraseBkg) {
  aMessage.Result = 1;
  auto* DC = reinterpret_cast<gfx::HDC>(aMessage.WParam);
  if (!aEraseBkg || DC == nullptr) return;
  TWinControl* Parent = aControl.Parent();
  if (AreStylesEnabled() && Parent != nullptr && (aControl.ControlStyle() & csParentBackground) != 0) {
    if (Parent->DoubleBuffered())
      Parent->Perform(win::WM_ERASEBKGND, aMessage.WParam, aMessage.LParam);
    else
      StyleServices()->DrawParentBackground(aControl.Handle(), DC, nullptr);
  } else if (!aControl.DoubleBuffered() || aMessage.WParam == static_cast<win::WPARAM>(aMessage.LParam)) {
    DC->FillRect(aControl.ClientRect(), gfx::CreateSolidBrush(ColorToRGB(aControl.Color())));
  }
}
