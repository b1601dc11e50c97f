#pragma once
// The string grid of the program's lists: its background erase paints only
// the corner square where the two scroll bars meet (the cells cover the rest),
// and it tells the width left for the cells themselves.
#include "platform/vcl/Grids.h"

class TStringGridEx : public TStringGrid {
 public:
  using TStringGrid::TStringGrid;

  bool EraseBkg() const { return FEraseBkg; }
  void SetEraseBkg(bool aValue) { FEraseBkg = aValue; }
  // The grid's horizontal extent less the grid lines between the columns.
  int AvailableWidth() const { return HorzGridExtent() - (ColCount() - 1) * EffectiveLineWidth(); }

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  bool FEraseBkg = true;
};
