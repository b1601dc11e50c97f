// Any bytes read as a GIF file by the picture decoder: nothing or a picture within
// the limits, each frame at the screen's size drawing inside it, every pixel of an
// unbroken frame readable, the palettes of at most 256 colours.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/gfx/ImageCodec.h"

namespace {

void Check(bool aHolds) {
  if (!aHolds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  QByteArray Bytes("GIF", 3);
  Bytes.append(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  const auto Image = gfx::DecodeCodecImage(Bytes);
  if (!Image) return 0;
  const int Width = Image->Width();
  const int Height = Image->Height();
  Check(Width > 0 && Height > 0 && Width <= gfx::kMaxImageDimension && Height <= gfx::kMaxImageDimension);
  Check(Image->FrameCount() > 0 && Image->FrameCount() <= gfx::kMaxImageFrames);
  Check(Image->FrameDelays().size() == qsizetype(Image->FrameCount()) * 4);
  const bool Indexed = Image->PixelFormat() == gfx::PixelFormat8bppIndexed;
  Check(Indexed || Image->PixelFormat() == gfx::PixelFormat32bppARGB);
  unsigned Sum = 0;
  for (int i = 0; i < Image->FrameCount(); ++i) {
    Check(Image->SelectActiveFrame(i));
    const TRect Area = Image->FrameArea(i);
    Check(Area.Left >= 0 && Area.Top >= 0 && Area.Right <= Width && Area.Bottom <= Height);
    gfx::TCodecBitmapData Data;
    if (!Image->LockBits(Data)) continue;
    Check(Data.Width == Width && Data.Height == Height && Data.Stride >= qsizetype(Width) * (Indexed ? 1 : 4));
    gfx::TCodecPalette Palette;
    Check(Image->GetPalette(Palette) == Indexed);
    Check(Palette.Entries.size() <= 256);
    for (int Y = 0; Y < Height; ++Y)
      for (qsizetype X = 0; X < Data.Stride; ++X) Sum += Data.Scan0[Data.Stride * Y + X];
  }
  volatile unsigned Kept = Sum;
  (void)Kept;
  return 0;
}
