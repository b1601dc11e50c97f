#include "news/ui/uNNTPPanelControls.h"

#include "ui/uDrawFaces.h"

void TNNTPCategoryPanel::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  const bool WasCollapsed = Collapsed();
  TCategoryPanelEx::MouseDown(aButton, aShift, aX, aY);
  if (WasCollapsed == Collapsed()) return;
  const TNotifyEvent& Event = Collapsed() ? OnCollapse : OnExpand;
  if (Event) Event(this);
}

void TNNTPStatusBar::PaintWindow(gfx::HDC aDC) {
  if (OnDrawPanel)
    OnDrawPanel(aDC, ClientRect());
  else
    FillBtnFaceRect(ClientRect(), aDC);
}
