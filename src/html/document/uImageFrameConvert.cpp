// Reading a decoded frame into an image frame: one converter per pixel format the
// decoder hands out.
#include "html/document/uImageFrame.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/gfx/ImageCodec.h"

namespace {

// Each argument must already lie in 0 to 255: nothing is masked here, so a larger value would
// spill into the channel above it.
constexpr quint32 Opaque(quint32 aRed, quint32 aGreen, quint32 aBlue) {
  return 0xFF000000u | (aRed << 16) | (aGreen << 8) | aBlue;
}

// Low byte first, put together from single bytes, so the address needs no alignment.
quint16 Word(const uchar* aAt) { return static_cast<quint16>(aAt[0] | (aAt[1] << 8)); }

// Stretches each five-bit colour to the full byte range, rounding down: 31 gives 255 and 16 gives
// 131. Bit 15 is ignored, which lets the format with an alpha bit share this.
quint32 FromRGB555(quint16 aWord) {
  return Opaque(((aWord >> 10) & 31u) * 255 / 31, ((aWord >> 5) & 31u) * 255 / 31, (aWord & 31u) * 255 / 31);
}

// The index of pixel aX in an indexed row of aBits bits per pixel, the leftmost
// pixel in the high bits of each byte.
int IndexAt(const uchar* aRow, int aX, int aBits) {
  // With 1 bit, pixel 10 is in byte 1, shifted down by 5; with 4 bits, pixel 3 is the low half of
  // byte 1.
  switch (aBits) {
    case 1: return (aRow[aX >> 3] >> (7 - (aX & 7))) & 1;
    case 4: return (aX & 1) == 0 ? aRow[aX >> 1] >> 4 : aRow[aX >> 1] & 0x0F;
    default: return aRow[aX];
  }
}

}  // namespace

bool TImageFrame::CopyBufferBits(const gfx::TCodecImage* aGPBitmap, quint32 aPixelFormat, int aWidth, int aHeight) {
  // The size must match exactly, because Row() steps through the frame by FWidth while the loops
  // below run to aWidth and aHeight.
  if (aGPBitmap == nullptr || FBufferBits == nullptr || aWidth != FWidth || aHeight != FHeight) return false;
  gfx::TCodecBitmapData Data;
  // The loops read the bytes by aPixelFormat, so the locked data must really have it. A larger
  // source is accepted, and only its top-left part is read.
  if (!aGPBitmap->LockBits(Data) || Data.PixelFormat != aPixelFormat || Data.Width < aWidth || Data.Height < aHeight)
    return false;
  const auto SourceRow = [&Data](int aY) { return Data.Scan0 + Data.Stride * aY; };
  int Bits = 0;
  switch (aPixelFormat) {
    case gfx::PixelFormat1bppIndexed: Bits = 1; break;
    case gfx::PixelFormat4bppIndexed: Bits = 4; break;
    case gfx::PixelFormat8bppIndexed: Bits = 8; break;
    default: break;
  }
  if (Bits != 0) {
    const gfx::TCodecPalette* Given = aGPBitmap->ActivePalette();
    if (Given == nullptr) return false;
    const gfx::TCodecPalette& Palette = *Given;
    const bool HasAlpha = (Palette.Flags & gfx::PaletteFlagsHasAlpha) != 0;
    // Each index's pixel, premultiplied once here rather than pixel by pixel
    // afterwards; an index past the palette is black and clear.
    std::array<quint32, 256> Colours{};
    // Entries beyond the 256 that an index can reach are ignored.
    for (size_t Index = 0; Index < std::min<size_t>(Palette.Entries.size(), Colours.size()); ++Index)
      Colours[Index] = HasAlpha ? PreMultiplied(Palette.Entries[Index]) : (Palette.Entries[Index] | 0xFF000000u);
    // Without palette alpha the frame is marked opaque, so the indices past the palette need full
    // alpha too.
    if (!HasAlpha)
      for (size_t Index = Palette.Entries.size(); Index < Colours.size(); ++Index) Colours[Index] = 0xFF000000u;
    for (int Y = 0; Y < aHeight; ++Y) {
      const uchar* In = SourceRow(Y);
      quint32* Out = Row(Y);
      if (Bits == 8) {
        for (int X = 0; X < aWidth; ++X) Out[X] = Colours[In[X]];
      } else {
        for (int X = 0; X < aWidth; ++X) Out[X] = Colours[static_cast<size_t>(IndexAt(In, X, Bits))];
      }
    }
    FTransparencyType = HasAlpha ? IMAGE_TRANSPARENCY_ALPHA : IMAGE_TRANSPARENCY_NONE;
    return true;
  }
  int Type = IMAGE_TRANSPARENCY_NONE;
  for (int Y = 0; Y < aHeight; ++Y) {
    const uchar* In = SourceRow(Y);
    quint32* Out = Row(Y);
    switch (aPixelFormat) {
      case gfx::PixelFormat16bppGrayScale:
        for (int X = 0; X < aWidth; ++X) {
          // The full sixteen-bit range is scaled down to a byte: 65535 gives 255 and 32768 gives
          // 127.
          const quint32 Grey = quint32(Word(In + X * 2)) * 255 / 65535;
          Out[X] = Opaque(Grey, Grey, Grey);
        }
        break;
      case gfx::PixelFormat16bppRGB555:
        for (int X = 0; X < aWidth; ++X) Out[X] = FromRGB555(Word(In + X * 2));
        break;
      case gfx::PixelFormat16bppRGB565:
        for (int X = 0; X < aWidth; ++X) {
          const quint16 W = Word(In + X * 2);
          // Green has six bits here, hence its own divisor of 63.
          Out[X] = Opaque(((W >> 11) & 31u) * 255 / 31, ((W >> 5) & 63u) * 255 / 63, (W & 31u) * 255 / 31);
        }
        break;
      case gfx::PixelFormat16bppARGB1555:
        for (int X = 0; X < aWidth; ++X) {
          const quint16 W = Word(In + X * 2);
          // The single alpha bit becomes 0 or 255; the colours stay straight until the pass after
          // the loop.
          Out[X] = (FromRGB555(W) & 0xFFFFFFu) | ((W & 0x8000u) != 0 ? 0xFF000000u : 0u);
        }
        Type = IMAGE_TRANSPARENCY_ALPHA;
        break;
      case gfx::PixelFormat24bppRGB:
        for (int X = 0; X < aWidth; ++X) Out[X] = Opaque(In[X * 3 + 2], In[X * 3 + 1], In[X * 3]);
        break;
      case gfx::PixelFormat32bppRGB: std::memcpy(Out, In, std::size_t(aWidth) * 4); break;
      case gfx::PixelFormat32bppARGB: {
        // Premultiplied as it is copied: one pass over the pixels, not two.
        for (int X = 0; X < aWidth; ++X) {
          quint32 Pixel;
          std::memcpy(&Pixel, In + X * 4, 4);
          Out[X] = PreMultiplied(Pixel);
        }
        Type = IMAGE_TRANSPARENCY_ALPHA;
        break;
      }
      case gfx::PixelFormat32bppPARGB:
        std::memcpy(Out, In, std::size_t(aWidth) * 4);
        Type = IMAGE_TRANSPARENCY_ALPHA;
        break;
      // Reached on the first row, before a pixel or the frame's transparency has changed.
      default: return false;
    }
  }
  // Only this format is still straight here. Premultiplying the 32-bit ones again would darken
  // them: colour 200 at alpha 128 is 100 after one pass and 50 after two.
  if (aPixelFormat == gfx::PixelFormat16bppARGB1555) PreMultiplyBitmap();
  FTransparencyType = Type;
  return true;
}
