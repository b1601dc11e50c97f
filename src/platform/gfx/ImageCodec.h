#pragma once
// Pictures as bytes, for code that keeps to QtCore: a decoded picture is a block
// of 32-bit pixels and an encoded one a byte array. Decoding reads every format
// the drawing layer knows (PNG, BMP, JPEG, GIF, ICO, ...); encoding writes the
// Windows BMP file format at 32 bits per pixel, the form the program stores.
#include <QByteArray>
#include <QtGlobal>

namespace gfx {

// Larger pictures are refused before a pixel is allocated: nothing the program
// shows or stores comes near, and a few hostile header bytes must not make it
// reserve gigabytes.
constexpr int kMaxImageDimension = 16384;
constexpr qint64 kMaxImagePixels = 64LL * 1024 * 1024;

// Rows top to bottom; each pixel one 32-bit word 0xAARRGGBB with straight (not
// premultiplied) alpha, in the machine's byte order, so that on little-endian
// machines the bytes run B, G, R, A as in a Windows 32-bit device-independent
// bitmap.
struct TImageData {
  int Width = 0;
  int Height = 0;
  QByteArray Pixels;  // Width * Height * 4 bytes

  bool Empty() const { return Width <= 0 || Height <= 0 || Pixels.size() != qsizetype(Width) * Height * 4; }
  // 0 outside the picture.
  quint32 Pixel(int aX, int aY) const;
  void SetPixel(int aX, int aY, quint32 aValue);
  // Every pixel aFill afterwards; false (and empty) beyond the limits above.
  bool Resize(int aWidth, int aHeight, quint32 aFill = 0);
};

// The width and height an encoded picture declares, without decoding its pixels.
[[nodiscard]] bool ReadImageSize(const QByteArray& aData, int& aWidth, int& aHeight);
// False, with aImage empty, for bytes that are no picture or one beyond the limits.
// The fourth byte of a 32-bit BMP is its alpha, unless it is 0 in every pixel
// (writers that keep no alpha leave it so): then the picture is opaque.
[[nodiscard]] bool DecodeImage(const QByteArray& aData, TImageData& aImage);
// Smooth scaling to aWidth by aHeight (aspect not kept); false for an empty source
// or a target beyond the limits.
bool ScaleImage(const TImageData& aSource, int aWidth, int aHeight, TImageData& aResult);
// A BMP file: file header, 40-byte information header, 32 bits per pixel, no
// compression, rows bottom-up, alpha in the fourth byte. Empty for an empty picture.
QByteArray EncodeBMP32(const TImageData& aImage);

}  // namespace gfx
