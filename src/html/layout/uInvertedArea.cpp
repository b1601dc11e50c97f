#include "html/layout/uInvertedArea.h"

#include "platform/gfx/GdiObjects.h"

void InvertArea(gfx::TDeviceContext& aDC, const TRect& aArea) {
  if (InclusiveRectIsEmpty(aArea)) return;
  const gfx::HBRUSH white = gfx::CreateSolidBrush(0xFFFFFF);
  const gfx::HBRUSH previous = aDC.SelectObject(white);
  aDC.PatBlt(aArea.Left, aArea.Top, InclusiveRectWidth(aArea), InclusiveRectHeight(aArea), gfx::PATINVERT);
  if (previous) aDC.SelectObject(previous);
}
