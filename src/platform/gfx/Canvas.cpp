#include "platform/gfx/Canvas.h"

gfx::HDC TCanvas::Handle() {
  FDC.SelectObject(FFont.Handle());
  FDC.SetTextColor(ColorToRGB(FFont.Color()));
  const gfx::COLORREF brushColor = ColorToRGB(FBrush.Color);
  FDC.SelectObject(FBrush.Style == bsSolid ? gfx::CreateSolidBrush(brushColor) : gfx::GetStockBrush(gfx::NULL_BRUSH));
  FDC.SetBkColor(brushColor);
  FDC.SetBkMode(FBrush.Style == bsSolid ? gfx::OPAQUE : gfx::TRANSPARENT);
  return &FDC;
}

void TCanvas::FillRect(const TRect& windowsRect) {
  gfx::HDC dc = Handle();
  dc->FillRect(windowsRect, dc->CurrentBrush());
}
