#include "contacts/ui/uContactPictures.h"

void CopyImageDataToBitmap(const gfx::TImageData& aImage, TBitmap& aBitmap) {
  // A photo has no colour of its own to leave out: by default the drawing
  // would take its bottom-left pixel's, which wipes a plain picture whole.
  aBitmap.SetTransparentColor(clNone);
  aBitmap.SetPixelFormat(pf32bit);
  aBitmap.SetSize(aImage.Width, aImage.Height);
  for (int Y = 0; Y < aImage.Height; ++Y)
    for (int X = 0; X < aImage.Width; ++X) aBitmap.ScanLine(Y)[X] = aImage.Pixel(X, Y);
}

void CopyBitmapToImageData(TBitmap& aBitmap, gfx::TImageData& aImage) {
  if (!aImage.Resize(aBitmap.Width(), aBitmap.Height())) return;
  // The drawing layer leaves the fourth byte of a drawn pixel undefined.
  for (int Y = 0; Y < aImage.Height; ++Y)
    for (int X = 0; X < aImage.Width; ++X) aImage.SetPixel(X, Y, aBitmap.ScanLine(Y)[X] | 0xFF000000u);
}
