// The decoded picture and the choice of reader.
#include <cstring>

#include "platform/gfx/ImageCodecInternal.h"

namespace gfx {

// Takes the frames as they are given; their strides and buffer sizes are first checked in
// LockBits.
TCodecImage::TCodecImage(int aWidth, int aHeight, quint32 aPixelFormat, std::vector<TFrame> aFrames,
                         QByteArray aDelays)
    : FWidth(aWidth),
      FHeight(aHeight),
      FPixelFormat(aPixelFormat),
      FFrames(std::move(aFrames)),
      FDelays(std::move(aDelays)) {}

TRect TCodecImage::FrameArea(int aIndex) const {
  if (aIndex < 0 || aIndex >= FrameCount()) return TRect{};
  return FFrames[static_cast<std::size_t>(aIndex)].Area;
}

// A refused index leaves the frame selected before active.
bool TCodecImage::SelectActiveFrame(int aIndex) {
  if (aIndex < 0 || aIndex >= FrameCount()) return false;
  FActive = aIndex;
  return true;
}

// Copies what ActivePalette points to, and leaves aPalette untouched on false.
bool TCodecImage::GetPalette(TCodecPalette& aPalette) const {
  const TCodecPalette* Palette = ActivePalette();
  if (Palette == nullptr) return false;
  aPalette = *Palette;
  return true;
}

const TCodecPalette* TCodecImage::ActivePalette() const {
  if (FPixelFormat != PixelFormat1bppIndexed && FPixelFormat != PixelFormat4bppIndexed &&
      FPixelFormat != PixelFormat8bppIndexed)
    return nullptr;
  // FActive starts at 0, so this also catches a picture without frames.
  if (FActive < 0 || FActive >= FrameCount()) return nullptr;
  return &FFrames[static_cast<std::size_t>(FActive)].Palette;
}

// Checks the active frame's buffer against the picture's size before handing out a pointer into
// it; aData is written only on success.
bool TCodecImage::LockBits(TCodecBitmapData& aData) const {
  if (FActive < 0 || FActive >= FrameCount()) return false;
  const TFrame& Frame = FFrames[static_cast<std::size_t>(FActive)];
  qsizetype Stride = 0;
  const qint64 Bytes = CodecFrameBytes(FWidth, FHeight, FPixelFormat, &Stride);
  // Stride is the least a row may take. A frame's own may be longer or negative, so its magnitude
  // is compared, and the buffer must hold that many bytes for every row. Broken GIF frames keep a
  // stride of 0.
  if (Frame.Broken || Bytes < 0 || Frame.Stride == 0 || (Frame.Stride < 0 ? -Frame.Stride : Frame.Stride) < Stride ||
      Frame.Pixels.size() < (Frame.Stride < 0 ? -Frame.Stride : Frame.Stride) * FHeight)
    return false;
  aData.Width = FWidth;
  aData.Height = FHeight;
  aData.Stride = Frame.Stride;
  aData.PixelFormat = FPixelFormat;
  // With a stride of -8 and 3 rows, Scan0 lies 16 bytes in, and row 2 at 16 - 2 * 8 = 0.
  const auto* First = reinterpret_cast<const uchar*>(Frame.Pixels.constData());
  // Bottom-up rows: the top row is the last in memory.
  aData.Scan0 = Frame.Stride > 0 ? First : First + (-Frame.Stride) * (FHeight - 1);
  return true;
}

// On -1, aStride is left unwritten. Five pixels of 24 bits are 120 bits: (120 + 31) / 32 * 4 gives
// a stride of 16 bytes.
qint64 CodecFrameBytes(int aWidth, int aHeight, quint32 aPixelFormat, qsizetype* aStride) {
  int Bits = 0;
  switch (aPixelFormat) {
    case PixelFormat1bppIndexed: Bits = 1; break;
    case PixelFormat4bppIndexed: Bits = 4; break;
    case PixelFormat8bppIndexed: Bits = 8; break;
    case PixelFormat16bppGrayScale:
    case PixelFormat16bppRGB555:
    case PixelFormat16bppRGB565:
    case PixelFormat16bppARGB1555: Bits = 16; break;
    case PixelFormat24bppRGB: Bits = 24; break;
    case PixelFormat32bppRGB:
    case PixelFormat32bppARGB:
    case PixelFormat32bppPARGB: Bits = 32; break;
    default: return -1;
  }
  if (!detail::WithinImageLimits(aWidth, aHeight)) return -1;
  // Rows padded to whole 32-bit words, as the Windows decoder hands them out.
  const qint64 Stride = (qint64(aWidth) * Bits + 31) / 32 * 4;
  if (aStride != nullptr) *aStride = static_cast<qsizetype>(Stride);
  return Stride * aHeight;
}

std::unique_ptr<TCodecImage> DecodeCodecImage(const QByteArray& aData) {
  // The size test keeps memcmp inside short data. Once the signature matches, a GIF that fails to
  // decode gives nullptr; Qt's readers are not tried.
  if (aData.size() >= 3 && std::memcmp(aData.constData(), "GIF", 3) == 0) return detail::DecodeGIFImage(aData);
  QImage Picture;
  if (!detail::ReadQtPicture(aData, Picture)) return nullptr;
  return detail::CodecImageFromQImage(Picture);
}

}  // namespace gfx
