#pragma once
// The status bar of the web tabs: a status bar whose panels show a tooltip with
// their whole text when it does not fit.
#include "platform/vcl/ComCtrls.h"

class TStatusBarEx : public TStatusBar {
 public:
  using TStatusBar::TStatusBar;

 protected:
  void CreateParams(TCreateParams& aParams) override;
};
