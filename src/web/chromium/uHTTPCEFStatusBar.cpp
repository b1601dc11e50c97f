#include "web/chromium/uHTTPCEFStatusBar.h"

void THTTPCEFStatusBar::PaintWindow(gfx::HDC aDC) {
  TStatusBarEx::PaintWindow(aDC);
  if (!OnDrawPanel) return;
  for (int I = 0; I < static_cast<int>(Panels().size()); ++I) OnDrawPanel(aDC, I, PanelRect(I));
}

void THTTPCEFStatusBar::MouseMove(TShiftState aShift, int aX, int aY) {
  TStatusBarEx::MouseMove(aShift, aX, aY);
  if (OnMouseMoveAt) OnMouseMoveAt(aX, aY);
}
