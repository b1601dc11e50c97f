#include "mail/ui/uEmailStatusBar.h"

#include "ui/uDrawFaces.h"

void TEmailStatusBar::PaintWindow(gfx::HDC aDC) {
  if (OnDrawPanel)
    OnDrawPanel(aDC, ClientRect());
  else
    FillBtnFaceRect(ClientRect(), aDC);
}
