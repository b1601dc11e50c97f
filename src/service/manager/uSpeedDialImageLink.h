#pragma once
// A picture handed to the speed dial: a page snapshot, or one of the engine's
// image elements (a favicon, a picture the user chose). The drawing classes sit
// above this library and implement it; the speed dial keeps only the bytes of a
// 32-bit bitmap of the picture's own size.
#include <QByteArray>

class ISpeedDialImage {
 public:
  virtual ~ISpeedDialImage() = default;
  // The picture drawn into a 32-bit bitmap of its own width and height, written
  // as a bitmap stream. False, aStream untouched, for a picture without contents
  // or without width or height.
  virtual bool SaveToBitmapStream(QByteArray& aStream) const = 0;
};
