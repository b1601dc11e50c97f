#include "ui/controls/uBkgTextEdt.h"

#include "platform/win/Messages.h"

TBkgTextEdt::TBkgTextEdt(TComponent* AOwner) : TEdit(AOwner) {}

void TBkgTextEdt::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == BKGEDT_CUSTOMEXIT_MSG) {
    if (OnCustomExit) OnCustomExit(this);
    aMessage.Result = 0;
    return;
  }
  TEdit::WndProc(aMessage);
  // Whether the hint shows depends on focus and text; every message that can
  // change either repaints the edit.
  switch (aMessage.Msg) {
    case win::WM_SETFOCUS:
    case win::WM_KILLFOCUS:
    case win::WM_KEYDOWN:
    case win::WM_KEYUP:
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONUP:
    case win::CM_FONTCHANGED:
    case win::CM_TEXTCHANGED:
    case win::CM_MOUSEENTER:
    case win::CM_MOUSELEAVE:
      Invalidate();
      break;
    default:
      break;
  }
}

void TBkgTextEdt::PaintWindow(gfx::HDC aDC) {
  const bool IsFocused = Focused();
  const bool JustLeft = FPrevFocused && !IsFocused;
  FPrevFocused = IsFocused;
  if (IsFocused || !Text().isEmpty() || FBkgText.isEmpty())
    TEdit::PaintWindow(aDC);
  else
    PaintBkgText(aDC);
  // The owner hears of the exit once the edit shows its unfocused look.
  if (JustLeft) win::PostMessage(Handle(), BKGEDT_CUSTOMEXIT_MSG, 0, 0);
}

void TBkgTextEdt::PaintBkgText(gfx::HDC aDC) {
  TCanvas PaintCanvas(*aDC);
  TCanvasLock Lock(PaintCanvas);
  FCanvas = &PaintCanvas;
  PaintCanvas.Font().Assign(Font());
  PaintCanvas.Font().SetColor(FBkgTextColor);
  PaintCanvas.Brush().Color = Color();
  // The erase step already painted the background.
  PaintCanvas.Brush().Style = bsClear;
  PaintCanvas.Handle()->TextOutW(0, 0, FBkgText);
  FCanvas = nullptr;
}
