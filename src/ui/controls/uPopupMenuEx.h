#pragma once
// A popup menu that can be shown at a point with a vertical alignment as well
// as the horizontal one.
#include "platform/vcl/Menus.h"

enum TPopupVAlignment { pvaTop, pvaCenter, pvaBottom };

class TPopupMenuEx : public TPopupMenu {
 public:
  // No automatic access letters: the program's captions carry their own.
  explicit TPopupMenuEx(TComponent* AOwner);

  TPopupVAlignment VAlignment() const { return FVAlignment; }
  void SetVAlignment(TPopupVAlignment aValue) { FVAlignment = aValue; }

  // Shows the menu at the screen point (X, Y), placed by Alignment (mirrored
  // for a right-to-left menu) and VAlignment; returns when it closes.
  void PopupEx(int X, int Y);

 private:
  TPopupVAlignment FVAlignment = pvaTop;
};
