/*
 * Takes over the background erase message and leaves every other message to the base grid.
 */
#include "ui/controls/uStringGridEx.h"

#include "platform/win/DialogService.h"
#include "platform/vcl/PaintHelpers.h"

void TStringGridEx::WndProc(TMessage& aMessage) {
  if (aMessage.Msg != win::WM_ERASEBKGND) {
    TStringGrid::WndProc(aMessage);
    return;
  }
  // A nonzero result tells Windows that the background is dealt with, also when the switch is off
  // and nothing is painted.
  aMessage.Result = 1;
  auto* DC = reinterpret_cast<gfx::HDC>(aMessage.WParam);
  if (!FEraseBkg || DC == nullptr) return;
  const std::shared_ptr<IDialogService> Service = DialogService();
  const int Wide = Service ? Service->SystemMetric(SM_CXVSCROLL) : ScrollBarWidth();
  const int High = Service ? Service->SystemMetric(SM_CYHSCROLL) : ScrollBarWidth();
  // The vertical bar stands on the left of a right-to-left grid.
  const int Left = RightToLeft() ? 0 : Width() - Wide;
  // In a grid of 300 by 200 with bars 17 wide this fills 283 to 300 across and 183 to 200 down.
  vclpaint::Fill(DC, TRect{Left, Height() - High, Left + Wide, Height()}, Color());
}
