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

  std::function<void(int aX, int aY)> OnMouseMoveAt;

 protected:
  void MouseMove(TShiftState aShift, int aX, int aY) override;
};
