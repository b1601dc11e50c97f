/*
 * Runs the base class's mouse handling, then reports the position to OnMouseMoveAt if set.
 */
#include "web/chromium/uHTTPCEFStatusBar.h"

void THTTPCEFStatusBar::MouseMove(TShiftState aShift, int aX, int aY) {
  TStatusBarEx::MouseMove(aShift, aX, aY);
  if (OnMouseMoveAt) OnMouseMoveAt(aX, aY);
}
