#pragma once
// The plain host control of a windowed browser: the focus goes to the browser
// window as a posted message.
#include "chromium/component/ui/uCEFWinControl.h"

class TCEFWindowParent : public TCEFWinControl {
 public:
  using TCEFWinControl::TCEFWinControl;

 protected:
  void WndProc(TMessage& aMessage) override;
};
