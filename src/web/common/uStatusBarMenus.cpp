/*
 * Turns status bar positions into panel indexes and back, and ties menu items to setting values
 * through their Tag.
 */
#include "web/common/uStatusBarMenus.h"

#include "platform/vcl/ComCtrls.h"
#include "ui/controls/uPopupMenuEx.h"

int StatusBarPanelAt(TStatusBar& aBar, int aX) {
  int Right = 0;
  for (int I = 0; I < static_cast<int>(aBar.Panels().size()); ++I) {
    Right += aBar.Panels()[I].Width;
    // With widths 100 and 50, x 99 gives panel 0, x 100 panel 1 and x 150 gives -1.
    if (Right > aX) return I;
  }
  return -1;
}

int StatusBarPanelLeft(TStatusBar& aBar, int aIndex) {
  int Left = 0;
  for (int I = 0; I < aIndex && I < static_cast<int>(aBar.Panels().size()); ++I) Left += aBar.Panels()[I].Width;
  return Left;
}

int MenuItemTag(const TObject* aSender) {
  const auto* Item = dynamic_cast<const TMenuItem*>(aSender);
  return Item != nullptr ? static_cast<int>(Item->Tag()) : -1;
}

void CheckMenuTag(TPopupMenuEx* aMenu, int aTag) {
  if (aMenu == nullptr) return;
  for (int I = 0; I < aMenu->Items().Count(); ++I) {
    TMenuItem* Item = aMenu->Items().Items(I);
    // Items that are not radio items keep their check mark.
    if (Item->RadioItem()) Item->SetChecked(Item->Tag() == aTag);
  }
}
