#include "service/ui/uFlagBitmaps.h"

#include "platform/gfx/ImageCodec.h"
#include "service/manager/uFlagBitmaps.h"
#include "ui/uDrawBitmaps.h"

bool CopyFlagBitmap(TDownloadManager& aManager, TBitmap& aBitmap, int aIndex) {
  const gfx::TImageData* Picture = FlagBitmaps(&aManager)->FlagBitmap(aIndex);
  if (Picture == nullptr) return false;
  aBitmap.SetPixelFormat(pf32bit);
  aBitmap.SetSize(Picture->Width, Picture->Height);
  for (int Y = 0; Y < Picture->Height; ++Y) {
    std::uint32_t* Line = aBitmap.ScanLine(Y);
    if (Line == nullptr) return false;
    for (int X = 0; X < Picture->Width; ++X) Line[X] = Picture->Pixel(X, Y);
  }
  return true;
}

void DrawFlagBitmap(TDownloadManager& aManager, int aIndex, gfx::HDC aHandle, const TRect& aRect) {
  TBitmap Flag;
  if (CopyFlagBitmap(aManager, Flag, aIndex)) DrawBitmapAspectFit(&Flag, aHandle, aRect, true);
}
