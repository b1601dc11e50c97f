/*
 * Checks picture sizes, gives bounds-checked access to single pixels and writes a picture out as a
 * 32-bit BMP file.
 */
#include "platform/win/ImageData.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace gfx {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr quint32 kBI_RGB = 0;

}  // namespace

bool WithinImageDimensions(qint64 aWidth, qint64 aHeight) {
  // Each side is capped before the multiplication, so the product cannot overflow. 16384 x 4096 is
  // exactly 67108864 pixels and passes; 16384 x 4097 does not, though both sides are allowed.
  return aWidth > 0 && aHeight > 0 && aWidth <= kMaxImageDimension && aHeight <= kMaxImageDimension &&
         aWidth * aHeight <= kMaxImagePixels;
}

quint32 TImageData::Pixel(int aX, int aY) const {
  if (Empty() || aX < 0 || aY < 0 || aX >= Width || aY >= Height) return 0;
  quint32 Value;
  // memcpy avoids reading the byte array through a differently typed pointer.
  std::memcpy(&Value, Pixels.constData() + (qsizetype(aY) * Width + aX) * 4, 4);
  return Value;
}

void TImageData::SetPixel(int aX, int aY, quint32 aValue) {
  if (Empty() || aX < 0 || aY < 0 || aX >= Width || aY >= Height) return;
  std::memcpy(Pixels.data() + (qsizetype(aY) * Width + aX) * 4, &aValue, 4);
}

bool TImageData::Resize(int aWidth, int aHeight, quint32 aFill) {
  // Clearing first leaves the picture empty when the new size is refused.
  Width = 0;
  Height = 0;
  Pixels.clear();
  if (!WithinImageDimensions(aWidth, aHeight)) return false;
  Pixels.resize(qsizetype(aWidth) * aHeight * 4);
  Width = aWidth;
  Height = aHeight;
  quint32* Words = reinterpret_cast<quint32*>(Pixels.data());
  std::fill(Words, Words + qsizetype(aWidth) * aHeight, aFill);
  return true;
}

QByteArray EncodeBMP32(const TImageData& aImage) {
  if (aImage.Empty()) return {};
  const qsizetype PixelBytes = qsizetype(aImage.Width) * aImage.Height * 4;
  const qsizetype FileSize = kFileHeaderSize + kInfoHeaderSize + PixelBytes;
  // The header's size field has 32 bits, so a larger file cannot be described.
  if (FileSize > 0xFFFFFFFFLL) return {};
  QByteArray Result(FileSize, '\0');
  uchar* Out = reinterpret_cast<uchar*>(Result.data());
  Out[0] = 'B';
  Out[1] = 'M';
  qToLittleEndian<quint32>(static_cast<quint32>(FileSize), Out + 2);
  qToLittleEndian<quint32>(kFileHeaderSize + kInfoHeaderSize, Out + 10);
  qToLittleEndian<quint32>(kInfoHeaderSize, Out + 14);
  qToLittleEndian<qint32>(aImage.Width, Out + 18);
  // A positive height declares bottom-up rows, which the loop below has to match.
  qToLittleEndian<qint32>(aImage.Height, Out + 22);
  qToLittleEndian<quint16>(1, Out + 26);
  qToLittleEndian<quint16>(32, Out + 28);
  qToLittleEndian<quint32>(kBI_RGB, Out + 30);
  qToLittleEndian<quint32>(static_cast<quint32>(PixelBytes), Out + 34);
  uchar* Pixels = Out + kFileHeaderSize + kInfoHeaderSize;
  for (int Row = 0; Row < aImage.Height; ++Row) {
    uchar* Line = Pixels + qsizetype(aImage.Height - 1 - Row) * aImage.Width * 4;
    for (int X = 0; X < aImage.Width; ++X) qToLittleEndian<quint32>(aImage.Pixel(X, Row), Line + X * 4);
  }
  return Result;
}

}  // namespace gfx
