/*
 * Turns an image element or a ready bitmap into the bytes of a 32-bit BMP. The element is first
 * drawn into a temporary bitmap of its own size; from there both kinds share EncodeBitmap, which
 * copies the pixels and encodes them. The caller's stream is replaced only on success.
 */
#include "html/document/uSpeedDialPictures.h"

#include <cstring>

#include "html/document/uImageResourceElement.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/ImageCodec.h"

namespace {

bool EncodeBitmap(TBitmap& aBitmap, QByteArray& aStream) {
  if (aBitmap.Empty() || aBitmap.PixelFormat() != pf32bit) return false;
  gfx::TImageData Image;
  if (!Image.Resize(aBitmap.Width(), aBitmap.Height())) return false;
  const std::size_t RowBytes = static_cast<std::size_t>(Image.Width) * 4;
  // Rows are copied one by one, since ScanLine answers for a single row, into a buffer that packs
  // them at 4 bytes a pixel.
  for (int Y = 0; Y < Image.Height; ++Y)
    std::memcpy(Image.Pixels.data() + static_cast<qsizetype>(Y) * Image.Width * 4, aBitmap.ScanLine(Y), RowBytes);
  QByteArray Stream = gfx::EncodeBMP32(Image);
  if (Stream.isEmpty()) return false;
  aStream = std::move(Stream);
  return true;
}

}  // namespace

bool TSpeedDialElementPicture::SaveToBitmapStream(QByteArray& aStream) const {
  const int Width = FElement.Width();
  const int Height = FElement.Height();
  if (!FElement.HasContents || Width <= 0 || Height <= 0) return false;
  TBitmap Bitmap;
  Bitmap.SetPixelFormat(pf32bit);
  Bitmap.SetSize(Width, Height);
  FElement.SaveToBitmap(&Bitmap);
  return EncodeBitmap(Bitmap, aStream);
}

bool TSpeedDialBitmapPicture::SaveToBitmapStream(QByteArray& aStream) const { return EncodeBitmap(FBitmap, aStream); }
