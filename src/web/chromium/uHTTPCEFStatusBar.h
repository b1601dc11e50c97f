#pragma once
// The Chromium tab's status bar: six panels its tab paints itself (the status
// text over the loading progress, then five icons), and whose pointer moves go
// to the tab for the icons' hints.
//
// Main thread only.
#include <functional>

#include "ui/controls/uStatusBarEx.h"

class THTTPCEFStatusBar final : public TStatusBarEx {
 public:
  using TStatusBarEx::TStatusBarEx;

  // Paints panel aPanel over aRect; without it the panels stay as the bar draws them.
  std::function<void(gfx::HDC aDC, int aPanel, const TRect& aRect)> OnDrawPanel;
  std::function<void(int aX, int aY)> OnMouseMoveAt;

 protected:
  void PaintWindow(gfx::HDC aDC) override;
  void MouseMove(TShiftState aShift, int aX, int aY) override;
};
