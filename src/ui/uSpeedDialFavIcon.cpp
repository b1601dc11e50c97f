#include "ui/uSpeedDialFavIcon.h"

#include <algorithm>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/ImageCodec.h"
#include "ui/uDrawBitmaps.h"

bool DrawFavIcon(const QByteArray& aFavIcon, gfx::HDC aDestHDC, const TRect& aDestRect) {
  if (aDestHDC == nullptr || aFavIcon.isEmpty()) return false;
  gfx::TImageData Pixels;
  if (!gfx::DecodeImage(aFavIcon, Pixels)) return false;
  TBitmap Bitmap;
  Bitmap.SetPixelFormat(pf32bit);
  Bitmap.SetAlphaFormat(afDefined);
  // Every pixel of the icon is drawn: its corner is no transparent colour.
  Bitmap.SetTransparentColor(clNone);
  Bitmap.SetSize(Pixels.Width, Pixels.Height);
  for (int Y = 0; Y < Pixels.Height; ++Y) {
    std::uint32_t* Row = Bitmap.ScanLine(Y);
    if (Row == nullptr) return false;
    for (int X = 0; X < Pixels.Width; ++X) Row[X] = Pixels.Pixel(X, Y);
  }
  DrawBitmapAspectFit(&Bitmap, aDestHDC, aDestRect, false);
  return true;
}
