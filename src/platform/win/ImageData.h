#pragma once
// A picture as bytes, the way a Windows 32-bit device-independent bitmap holds it:
// a block of 32-bit pixels, and the BMP file it is stored as. Code that keeps to
// QtCore (the databases, the fetch, the service object) holds and stores pictures
// in this form; decoding and scaling them is the drawing layer's
// (platform/gfx/ImageCodec.h).
#include <QByteArray>
#include <QtGlobal>

namespace gfx {

// Larger pictures are refused before a pixel is allocated: nothing the program
// shows or stores comes near, and a few hostile header bytes must not make it
// reserve gigabytes.
constexpr int kMaxImageDimension = 16384;
constexpr qint64 kMaxImagePixels = 64LL * 1024 * 1024;
// What all frames of one picture may take together, and how many it may have: a
// small file of many frames must not reserve more than a large still picture.
constexpr qint64 kMaxImageBytes = 256LL * 1024 * 1024;
constexpr int kMaxImageFrames = 4096;

// A width and height within the limits above, both above 0.
bool WithinImageDimensions(qint64 aWidth, qint64 aHeight);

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

// A BMP file: file header, 40-byte information header, 32 bits per pixel, no
// compression, rows bottom-up, alpha in the fourth byte. Empty for an empty picture.
QByteArray EncodeBMP32(const TImageData& aImage);

}  // namespace gfx
