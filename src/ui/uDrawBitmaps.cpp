/*
 * Works out source and destination rectangles for copying bitmaps with their transparent colour
 * left out. Three of the drawing functions end in CopyKeyed, which sets the stretch mode and
 * copies under the canvas lock; DrawTransparentBitmapRect copies directly, in the mode it finds.
 * Destination rectangles are inclusive, so their sizes come from the inclusive helpers or from an
 * explicit + 1.
 */
#include "ui/uDrawBitmaps.h"

#include <algorithm>

#include "ui/uDrawSupport.h"

namespace {

// The null tests come first because the bitmap is then asked whether it is empty. Refusing empty
// input here also protects the aspect divisions in the callers.
bool CanDraw(TBitmap* bitmap, gfx::HDC dc, const TRect& rect) {
  return bitmap != nullptr && dc != nullptr && !bitmap->Empty() && !InclusiveRectIsEmpty(rect);
}

// Copies a source square or rectangle of the bitmap with its transparent
// colour, smoothing when the sizes differ.
bool CopyKeyed(TBitmap* bitmap, gfx::HDC dc, int x, int y, int width, int height, int sx, int sy, int sw, int sh) {
  // Fitting can round a side down to nothing: a bitmap of 1 by 100 in a square of 10 needs a width
  // of 0.1.
  if (width <= 0 || height <= 0) return false;
  TCanvasLock lock(bitmap->Canvas());
  // The mode is not put back, so it also governs later stretches on the same device.
  dc->SetStretchBltMode(gfx::HALFTONE);
  return dc->TransparentBlt(x, y, width, height, bitmap->Canvas().Handle(), sx, sy, sw, sh,
                            ColorToRGB(bitmap->TransparentColor()));
}

}  // namespace

void DrawBitmapAspectFit(TBitmap* bitmap, gfx::HDC dc, const TRect& rect, bool naturalSize) {
  if (!CanDraw(bitmap, dc, rect)) return;
  const int w = InclusiveRectWidth(rect);
  const int h = InclusiveRectHeight(rect);
  const int bw = bitmap->Width();
  const int bh = bitmap->Height();
  if (naturalSize && w >= bw && h >= bh) {
    CopyKeyed(bitmap, dc, rect.Left + (w - bw) / 2, rect.Top + (h - bh) / 2, bw, bh, 0, 0, bw, bh);
    return;
  }
  // The side that limits the size is filled and the other is centred. A bitmap of 200 by 100 in a
  // square of 100 has aspect 2 against 1, so it is drawn 100 by 50, 25 rows down.
  const float rectAspect = static_cast<float>(w) / static_cast<float>(h);
  const float bitmapAspect = static_cast<float>(bw) / static_cast<float>(bh);
  if (rectAspect > bitmapAspect) {
    const int m = Rnd(static_cast<double>(bitmapAspect) * h);
    CopyKeyed(bitmap, dc, rect.Left + (w - m) / 2, rect.Top, m, h, 0, 0, bw, bh);
  } else if (rectAspect < bitmapAspect) {
    const int m = Rnd(w / static_cast<double>(bitmapAspect));
    CopyKeyed(bitmap, dc, rect.Left, rect.Top + (h - m) / 2, w, m, 0, 0, bw, bh);
  } else {
    CopyKeyed(bitmap, dc, rect.Left, rect.Top, w, h, 0, 0, bw, bh);
  }
}

void DrawSquareStripImage(TBitmap* bitmap, gfx::HDC dc, const TRect& rect, bool naturalSize, bool secondImage) {
  if (!CanDraw(bitmap, dc, rect)) return;
  const int w = InclusiveRectWidth(rect);
  const int h = InclusiveRectHeight(rect);
  // The strip's height gives the square's side, so the second image of a 32 by 16 strip starts at
  // column 16.
  const int side = bitmap->Height();
  const int sx = secondImage ? side : 0;
  if (naturalSize && w >= side && h >= side) {
    CopyKeyed(bitmap, dc, rect.Left + (w - side) / 2, rect.Top + (h - side) / 2, side, side, sx, 0, side, side);
    return;
  }
  const float ratio = static_cast<float>(w) / static_cast<float>(h);
  if (ratio > 1)
    CopyKeyed(bitmap, dc, rect.Left + (w - h) / 2, rect.Top, h, h, sx, 0, side, side);
  else if (ratio < 1)
    CopyKeyed(bitmap, dc, rect.Left, rect.Top + (h - w) / 2, w, w, sx, 0, side, side);
  else
    CopyKeyed(bitmap, dc, rect.Left, rect.Top, w, h, sx, 0, side, side);
}

// Intersects the two rectangles and takes the same cuts off the bitmap. A bitmap 16 wide placed at
// 10 to 25 and clipped to 14 to 20 loses 4 columns on the left and 5 on the right, so 7 are copied
// from column 4. The copy is unscaled only if the placement is as large as the bitmap.
bool DrawTransparentBitmapClipped(gfx::HDC dc, const TRect& placement, const TRect& clipRect, TBitmap* bitmap) {
  if (bitmap == nullptr || dc == nullptr) return false;
  const int x0 = std::max(placement.Left, clipRect.Left);
  const int y0 = std::max(placement.Top, clipRect.Top);
  const int x1 = std::min(placement.Right, clipRect.Right);
  const int y1 = std::min(placement.Bottom, clipRect.Bottom);
  // Computed in 64 bits so that placements near the integer limits cannot overflow the
  // differences.
  const qint64 sw = qint64(bitmap->Width()) - (qint64(placement.Right) - x1) - (qint64(x0) - placement.Left);
  const qint64 sh = qint64(bitmap->Height()) - (qint64(placement.Bottom) - y1) - (qint64(y0) - placement.Top);
  if (sw <= 0 || sh <= 0 || x1 < x0 || y1 < y0) return false;
  return CopyKeyed(bitmap, dc, x0, y0, x1 - x0 + 1, y1 - y0 + 1, x0 - placement.Left, y0 - placement.Top,
                   static_cast<int>(sw), static_cast<int>(sh));
}

// Bypasses CopyKeyed because that would change the stretch mode. The source rectangle is passed on
// as given, not cut to the bitmap.
void DrawTransparentBitmapRect(TBitmap* bitmap, gfx::HDC dc, const TRect& dest, const TRect& source) {
  if (!CanDraw(bitmap, dc, dest) || InclusiveRectIsEmpty(source)) return;
  TCanvasLock lock(bitmap->Canvas());
  dc->TransparentBlt(dest.Left, dest.Top, InclusiveRectWidth(dest), InclusiveRectHeight(dest),
                     bitmap->Canvas().Handle(), source.Left, source.Top, InclusiveRectWidth(source),
                     InclusiveRectHeight(source), ColorToRGB(bitmap->TransparentColor()));
}
