/*
 * Copies rows by BitBlt between a caller's device context and the panel's own memory one,
 * reporting failure when either context is missing or the rectangle is empty.
 */
#include "bookmarks/ui/uBookmarkItemsPanel.h"

void TBookmarkItemsPanel::ResizeBuffer(const TInclusiveRect& aItemsRect) {
  if (MemDC() == nullptr) return;
  // Both edges count as part of the area, hence the + 1: Left 10 and Right 209 give 209 - 10 + 1 =
  // 200 pixels.
  SetBounds(Left(), Top(), aItemsRect.Right - aItemsRect.Left + 1, aItemsRect.Bottom - aItemsRect.Top + 1);
}

bool TBookmarkItemsPanel::CopyFromBackBuffer(const gfx::TDeviceContext* aSrcDC, const TInclusiveRect& aSrcRect) {
  if (MemDC() == nullptr || aSrcDC == nullptr || aSrcRect.Empty()) return false;
  return MemDC()->BitBlt(0, 0, aSrcRect.Width(), aSrcRect.Height(), aSrcDC, aSrcRect.Left, aSrcRect.Top,
                         gfx::SRCCOPY);
}

bool TBookmarkItemsPanel::CopyToBackBuffer(gfx::TDeviceContext* aDstDC, const TInclusiveRect& aDstRect) {
  return CopyToBackBuffer(aDstDC, aDstRect, TPoint{0, 0});
}

bool TBookmarkItemsPanel::CopyToBackBuffer(gfx::TDeviceContext* aDstDC, const TInclusiveRect& aDstRect,
                                           const TPoint& aSrcPoint) {
  if (MemDC() == nullptr || aDstDC == nullptr || aDstRect.Empty()) return false;
  return aDstDC->BitBlt(aDstRect.Left, aDstRect.Top, aDstRect.Width(), aDstRect.Height(), MemDC(), aSrcPoint.X,
                        aSrcPoint.Y, gfx::SRCCOPY);
}
