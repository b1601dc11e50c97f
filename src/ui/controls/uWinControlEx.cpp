/*
 * Reads the scroll-bar size after construction, on a scale change and on a style change, and the
 * theme flag at construction and on a style change.
 */
#include "ui/controls/uWinControlEx.h"

#include "foundation/uDisplayMetrics.h"
#include "ui/controls/uEraseBackground.h"

TWinControlEx::TWinControlEx(TComponent* AOwner) : TWinControl(AOwner), FUseThemes(AreStylesEnabled()) {}

void TWinControlEx::AfterConstruction() {
  TWinControl::AfterConstruction();
  GetScrollBarSize(FScrollBarSize);
}

void TWinControlEx::ChangeScale(int aM, int aD, bool aIsDpiChange) {
  TWinControl::ChangeScale(aM, aD, aIsDpiChange);
  GetScrollBarSize(FScrollBarSize);
}

void TWinControlEx::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::WM_ERASEBKGND:
      EraseControlBackground(*this, aMessage, FEraseBkg);
      return;
    case win::CM_STYLECHANGED:
      // Replaces a value given earlier through SetUseThemes.
      FUseThemes = AreStylesEnabled();
      GetScrollBarSize(FScrollBarSize);
      return;
    default:
      TWinControl::WndProc(aMessage);
  }
}

