#pragma once
// The pictures the speed dial takes: one of the engine's image elements (a
// favicon, a picture the user chose) or a ready bitmap (a page snapshot), each
// written as a 32-bit BMP of its own width and height.
#include "service/manager/uSpeedDialImageLink.h"

class TBitmap;
class TImageResourceElement;

class TSpeedDialElementPicture final : public ISpeedDialImage {
 public:
  explicit TSpeedDialElementPicture(TImageResourceElement& aElement) : FElement(aElement) {}
  // The element's current frame; false without contents or size.
  bool SaveToBitmapStream(QByteArray& aStream) const override;

 private:
  TImageResourceElement& FElement;
};

class TSpeedDialBitmapPicture final : public ISpeedDialImage {
 public:
  explicit TSpeedDialBitmapPicture(TBitmap& aBitmap) : FBitmap(aBitmap) {}
  // False for an empty bitmap.
  bool SaveToBitmapStream(QByteArray& aStream) const override;

 private:
  TBitmap& FBitmap;
};
