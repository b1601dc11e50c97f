#pragma once
// The header over the program's lists: with visual styles in use the area
// right of the last section is left plain, where the style would paint an
// empty header item.
#include "platform/vcl/HeaderControl.h"

class THeaderControlEx : public THeaderControl {
 public:
  using THeaderControl::THeaderControl;

 protected:
  void DrawEmptyArea(const TRect& aRect) override;
};
