/*
 * Paints a background only as a corner square, and otherwise leaves its area to what it holds.
 */
#include "platform/vcl/WinContainer.h"

#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/StyleServices.h"

void TWinContainer::SetCorner(bool aValue) {
  FCorner = aValue;
  Invalidate();
}

void TWinContainer::WndProc(TMessage& aMessage) {
  // What it holds covers it; erasing first would only flicker.
  if (aMessage.Msg == win::WM_ERASEBKGND) {
    // A non-zero result reports the background as erased; the early return keeps the base class
    // from handling the message.
    aMessage.Result = 1;
    return;
  }
  TWinControl::WndProc(aMessage);
}

void TWinContainer::PaintWindow(gfx::HDC aDC) {
  if (!FCorner) return;
  IStyleServices* Style = StyleServices();
  const TColor Face = Style->Enabled() ? Style->GetSystemColor(clBtnFace) : clBtnFace;
  aDC->FillRect(ClientRect(), gfx::CreateSolidBrush(ColorToRGB(Face)));
}
