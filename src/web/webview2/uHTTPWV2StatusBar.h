#pragma once
// The WebView2 tab's status bar: a text panel and four icon panels that the
// tab's panel paints, and whose pointer moves and clicks go to it.
//
// Main thread only.
#include "ui/controls/uStatusBarEx.h"

class THTTPWV2Panel;

class THTTPWV2StatusBar final : public TStatusBarEx {
 public:
  THTTPWV2StatusBar(TComponent* AOwner, THTTPWV2Panel& aPanel);

 protected:
  void MouseMove(TShiftState aShift, int aX, int aY) override;
  void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;

 private:
  THTTPWV2Panel& FPanel;
};
