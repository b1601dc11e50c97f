#pragma once
// The legacy tab's status bar: a text part and two parts the panel draws (the
// pop-up blocker's mode and the connection information), whose pointer moves
// and clicks go to the panel.
//
// Main thread only.
#include "ui/controls/uStatusBarEx.h"

class THTTPIEPanel;

class THTTPIEStatusBar final : public TStatusBarEx {
 public:
  THTTPIEStatusBar(TComponent* AOwner, THTTPIEPanel& aPanel);

 protected:
  void MouseMove(TShiftState aShift, int aX, int aY) override;
  void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;

 private:
  THTTPIEPanel& FPanel;
};
