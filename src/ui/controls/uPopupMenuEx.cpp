#include "ui/controls/uPopupMenuEx.h"

TPopupMenuEx::TPopupMenuEx(TComponent* AOwner) : TPopupMenu(AOwner) { Items().SetAutoHotkeys(maManual); }

void TPopupMenuEx::PopupEx(int X, int Y) {
  SetPopupPoint(TPoint{X, Y});
  DoPopup(this);
  win::UINT Flags = 0;
  const bool RightToLeft = IsRightToLeft();
  switch (Alignment()) {
    case paLeft: Flags = RightToLeft ? win::TPM_RIGHTALIGN : win::TPM_LEFTALIGN; break;
    case paRight: Flags = RightToLeft ? win::TPM_LEFTALIGN : win::TPM_RIGHTALIGN; break;
    case paCenter: Flags = win::TPM_CENTERALIGN; break;
  }
  Flags |= TrackButton() == tbRightButton ? win::TPM_RIGHTBUTTON : win::TPM_LEFTBUTTON;
  Flags |= (MenuAnimation() & 0x1F) << 10;
  if (FVAlignment == pvaCenter)
    Flags |= win::TPM_VCENTERALIGN;
  else if (FVAlignment == pvaBottom)
    Flags |= win::TPM_BOTTOMALIGN;
  TrackPopupMenu(*this, Flags, X, Y);
}
