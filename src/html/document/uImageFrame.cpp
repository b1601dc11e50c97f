// The frame's pixels: making, copying, compositing, counting and the copies into
// bitmaps and streams.
#include "html/document/uImageFrame.h"

#include <QIODevice>
#include <cstring>

#include "platform/gfx/ImageCodec.h"

namespace {

// Adding 127 before dividing by 255 rounds to the nearest value. For A = 128 and C = 200 the plain
// table holds (200 * 128 + 127) / 255 = 100; the blend table weighs by 255 - A = 127 and also
// gives 100.
TAlphaTable MakeTable(bool aBlend) {
  TAlphaTable Table{};
  for (int A = 0; A < 256; ++A)
    for (int C = 0; C < 256; ++C)
      Table[A][C] = static_cast<quint8>((C * (aBlend ? 255 - A : A) + 127) / 255);
  return Table;
}

// Drops the top byte, so a key compares equal to a pixel's colour whatever flags the TColor
// carried.
quint32 KeyOf(TColor aColor) { return static_cast<quint32>(ColorToRGB(aColor)) & 0xFFFFFFu; }

}  // namespace

// Built on the first call and shared from then on; the language makes that first initialisation
// safe between threads.
const TAlphaTable& PreMultiplyTable() {
  static const TAlphaTable Table = MakeTable(false);
  return Table;
}

const TAlphaTable& BlendTable() {
  static const TAlphaTable Table = MakeTable(true);
  return Table;
}

// Only the brush and its bitmap are reset under the lock; the pixel fields are not guarded by it.
// The transparency type, key colour and counts stay, which CopyFromImageFrame relies on: it sets
// them before AllocateBitmap comes through here.
void TImageFrame::Clear() {
  {
    const std::lock_guard Guard(FBrushLock);
    FBrush.reset();
    BrushDIB.reset();
  }
  FBitmap.reset();
  FBufferBits = nullptr;
  FWidth = 0;
  FHeight = 0;
  FScanLineSize = 0;
  FBufferSize = 0;
}

// All bytes 0 means every pixel is fully transparent black, the empty canvas that compositing
// starts from.
bool TImageFrame::CreateBitmap(int aWidth, int aHeight) {
  if (!AllocateBitmap(aWidth, aHeight)) return false;
  std::memset(FBufferBits, 0, FBufferSize);
  return true;
}

// Leaves the pixels for the caller to fill. The old bitmap is gone even when the new size is
// refused, so a failed call leaves an empty frame. A negative height counts by its absolute value:
// -20 makes 20 rows.
bool TImageFrame::AllocateBitmap(int aWidth, int aHeight) {
  Clear();
  const int Height = aHeight < 0 ? -aHeight : aHeight;
  // The product is taken in 64 bits, so that two sides within their own limit cannot overflow
  // before the pixel limit is tested.
  if (aWidth <= 0 || Height <= 0 || aWidth > gfx::kMaxImageDimension || Height > gfx::kMaxImageDimension ||
      qint64(aWidth) * Height > gfx::kMaxImagePixels)
    return false;
  gfx::HBITMAP Bitmap = gfx::CreateDIBSection(aWidth, Height);
  if (!Bitmap || Bitmap->Bits() == nullptr) return false;
  FBitmap = std::move(Bitmap);
  FBufferBits = FBitmap->Bits();
  FWidth = aWidth;
  FHeight = Height;
  FScanLineSize = aWidth * 4;
  FBufferSize = static_cast<quint32>(qint64(FScanLineSize) * Height);
  return true;
}

// The attributes are taken over before the pixels are looked at. With an empty source the result
// is false, yet this frame already has the source's transparency and still its own old pixels.
bool TImageFrame::CopyFromImageFrame(const TImageFrame* aSrcImgFrame) {
  if (aSrcImgFrame == nullptr) return false;
  FTransparencyType = aSrcImgFrame->FTransparencyType;
  FFullyTransparentPoints = aSrcImgFrame->FFullyTransparentPoints;
  FPartiallyTransparentPoints = aSrcImgFrame->FPartiallyTransparentPoints;
  FTransparentColor = aSrcImgFrame->FTransparentColor;
  FUseGDI = aSrcImgFrame->FUseGDI;
  FHasOpaquePoints = aSrcImgFrame->FHasOpaquePoints;
  if (aSrcImgFrame->FWidth == 0 || aSrcImgFrame->FHeight == 0 || aSrcImgFrame->FBufferBits == nullptr) return false;
  if (!AllocateBitmap(aSrcImgFrame->FWidth, aSrcImgFrame->FHeight)) return false;
  std::memcpy(FBufferBits, aSrcImgFrame->FBufferBits, FBufferSize);
  return true;
}

// Draws the source over this frame pixel by pixel, as the source's kind of transparency tells;
// frames of different size are left alone. The counts are not renewed here, so UpdateGDI has to
// follow once the last pixels are in.
void TImageFrame::MergeImageFrame(const TImageFrame* aSrcImgFrame) {
  if (aSrcImgFrame == nullptr || aSrcImgFrame->FWidth != FWidth || aSrcImgFrame->FHeight != FHeight ||
      FBufferBits == nullptr || aSrcImgFrame->FBufferBits == nullptr)
    return;
  const qsizetype Count = qsizetype(FWidth) * FHeight;
  const quint32* Source = aSrcImgFrame->FBufferBits;
  quint32* Dest = FBufferBits;
  switch (aSrcImgFrame->FTransparencyType) {
    case IMAGE_TRANSPARENCY_NONE:
      std::memcpy(Dest, Source, FBufferSize);
      // An opaque source covers everything, so whatever transparency this frame had is gone.
      FTransparencyType = IMAGE_TRANSPARENCY_NONE;
      break;
    case IMAGE_TRANSPARENCY_COLORKEY: {
      const quint32 Key = KeyOf(aSrcImgFrame->FTransparentColor);
      for (qsizetype i = 0; i < Count; ++i)
        if (gfx::ColorOfPixel(Source[i]) != Key) Dest[i] = (Dest[i] & 0xFF000000u) | (Source[i] & 0xFFFFFFu);
      break;
    }
    case IMAGE_TRANSPARENCY_ALPHA: {
      const TAlphaTable& Blend = BlendTable();
      for (qsizetype i = 0; i < Count; ++i) {
        const quint32 S = Source[i];
        const quint32 A = S >> 24;
        if (A == 255) {
          Dest[i] = S;
        } else if (A != 0) {
          const quint32 D = Dest[i];
          quint32 Mixed = D & 0xFF000000u;
          // The source is premultiplied, so its channel is added as it is and only the destination
          // is scaled by 255 - A. With A = 128, a source channel of 100 and a destination of 200
          // this gives 100 + 100 = 200. A premultiplied channel is at most A and the scaled one at
          // most 255 - A, so the sum stays within 255.
          for (int Shift = 0; Shift < 24; Shift += 8)
            Mixed |= ((((S >> Shift) & 0xFFu) + Blend[A][(D >> Shift) & 0xFFu]) & 0xFFu) << Shift;
          Dest[i] = Mixed;
        }
      }
      break;
    }
    default: break;
  }
}

float TImageFrame::GetAspectRatio() const {
  if (FHeight == 0) return 0.0f;
  return static_cast<float>(FWidth) / static_cast<float>(FHeight);
}

// For straight alpha only, and once per set of pixels: a second pass would darken the partly
// transparent ones again.
void TImageFrame::PreMultiplyBitmap() {
  if (FBufferBits == nullptr) return;
  gfx::PreMultiplyPixels(FBufferBits, qsizetype(FWidth) * FHeight);
}

// Recounts the transparent pixels from the buffer and derives the drawing hints from them. Call it
// after the last change to the pixels or the transparency type, since neither updates the counts
// by itself.
void TImageFrame::UpdateGDI() {
  FFullyTransparentPoints = 0;
  FPartiallyTransparentPoints = 0;
  if (FBufferBits == nullptr) return;
  const qsizetype Count = qsizetype(FWidth) * FHeight;
  if (FTransparencyType == IMAGE_TRANSPARENCY_COLORKEY) {
    const quint32 Key = KeyOf(FTransparentColor);
    int Keyed = 0;
    for (qsizetype i = 0; i < Count; ++i)
      if (gfx::ColorOfPixel(FBufferBits[i]) == Key) ++Keyed;
    FFullyTransparentPoints = Keyed;
    // No pixel has the key colour, so the frame is treated as opaque from here on and
    // MergeImageFrame can copy it whole.
    if (Keyed == 0) {
      FTransparencyType = IMAGE_TRANSPARENCY_NONE;
      return;
    }
    FHasOpaquePoints = Keyed < Count;
    FUseGDI = Count > kMaxColorKeyPixelsTiledByHand;
  } else if (FTransparencyType == IMAGE_TRANSPARENCY_ALPHA) {
    int Fully = 0;
    int Partly = 0;
    for (qsizetype i = 0; i < Count; ++i) {
      const quint32 A = FBufferBits[i] >> 24;
      if (A == 0)
        ++Fully;
      else if (A != 255)
        ++Partly;
    }
    FFullyTransparentPoints = Fully;
    FPartiallyTransparentPoints = Partly;
    if (Fully == 0 && Partly == 0) {
      FTransparencyType = IMAGE_TRANSPARENCY_NONE;
      return;
    }
    // Partly transparent pixels count as opaque points here, so this is false only when every
    // pixel has alpha 0. Of 100 pixels, 90 clear and 10 partly clear give true, 100 clear give
    // false.
    FHasOpaquePoints = Partly > 0 || Fully < Count;
    FUseGDI = Count > kMaxAlphaPixelsTiledByHand;
  }
}

// The key colour is stored for the colour key type alone; with another type the argument is
// ignored and the earlier colour stays.
void TImageFrame::SetTransparency(int aType, TColor aTransparentColor) {
  FTransparencyType = aType;
  if (aType == IMAGE_TRANSPARENCY_COLORKEY) FTransparentColor = aTransparentColor;
}

// The frame must already have its size: FBufferSize bytes are read from aBuffer, in the frame's
// own row order and without padding. The alpha format decides first; aTransparent and its colour
// matter only when the buffer's alpha is not used.
void TImageFrame::LoadFromBuffer(const quint8* aBuffer, quint8 aAlphaFormat, bool aTransparent,
                                 TColor aTransparentColor) {
  if (aBuffer == nullptr || FBufferBits == nullptr) return;
  std::memcpy(FBufferBits, aBuffer, FBufferSize);
  if (aAlphaFormat == IMAGE_ALPHA_STRAIGHT) {
    PreMultiplyBitmap();
    FTransparencyType = IMAGE_TRANSPARENCY_ALPHA;
  } else if (aAlphaFormat == IMAGE_ALPHA_PREMULTIPLIED) {
    FTransparencyType = IMAGE_TRANSPARENCY_ALPHA;
  } else if (aTransparent) {
    SetTransparency(IMAGE_TRANSPARENCY_COLORKEY, aTransparentColor);
  } else {
    FTransparencyType = IMAGE_TRANSPARENCY_NONE;
  }
}

// Takes only a 32 bit bitmap of exactly the frame's size; with any other the frame keeps its
// pixels and transparency.
void TImageFrame::LoadFromBitmap(TBitmap* aBitmap) {
  if (aBitmap == nullptr || FBufferBits == nullptr) return;
  if (aBitmap->PixelFormat() != pf32bit || aBitmap->Width() != FWidth || aBitmap->Height() != FHeight) return;
  // Copied row by row, because each side finds its rows through its own lookup and the two need
  // not store them in the same order.
  for (int Y = 0; Y < FHeight; ++Y) {
    const quint32* Line = aBitmap->ScanLine(Y);
    if (Line == nullptr) return;
    std::memcpy(Row(Y), Line, std::size_t(FScanLineSize));
  }
  switch (aBitmap->AlphaFormat()) {
    case afDefined:
      PreMultiplyBitmap();
      FTransparencyType = IMAGE_TRANSPARENCY_ALPHA;
      break;
    case afPremultiplied: FTransparencyType = IMAGE_TRANSPARENCY_ALPHA; break;
    case afIgnored:
      if (aBitmap->Transparent())
        SetTransparency(IMAGE_TRANSPARENCY_COLORKEY, aBitmap->TransparentColor());
      else
        FTransparencyType = IMAGE_TRANSPARENCY_NONE;
      break;
  }
}

// The caller prepares the bitmap: unless it is 32 bit and of the frame's size, nothing is written
// and no error is told.
void TImageFrame::SaveToBitmap(TBitmap* aBitmap) const {
  if (aBitmap == nullptr || FBufferBits == nullptr || aBitmap->PixelFormat() != pf32bit ||
      aBitmap->Width() != FWidth || aBitmap->Height() != FHeight)
    return;
  for (int Y = 0; Y < FHeight; ++Y) std::memcpy(aBitmap->ScanLine(Y), Row(Y), std::size_t(FScanLineSize));
  switch (FTransparencyType) {
    case IMAGE_TRANSPARENCY_COLORKEY:
      aBitmap->SetTransparent(true);
      aBitmap->SetTransparentColor(FTransparentColor);
      aBitmap->SetAlphaFormat(afIgnored);
      break;
    case IMAGE_TRANSPARENCY_ALPHA: aBitmap->SetAlphaFormat(afDefined); break;
    default:
      aBitmap->SetTransparent(false);
      aBitmap->SetAlphaFormat(afIgnored);
      break;
  }
}

void TImageFrame::SaveBufferBitsToStream(QIODevice* aStream) const {
  if (aStream == nullptr || FBufferBits == nullptr || FBufferSize == 0) return;
  // Counts rows as they lie in memory and asks for the image row at each place. This uses the
  // mapping backwards, which works for one that is its own inverse, as a top to bottom flip is.
  for (int MemoryRow = 0; MemoryRow < FHeight; ++MemoryRow)
    aStream->write(reinterpret_cast<const char*>(Row(MemoryRowOfImageRow(FHeight, MemoryRow))), FScanLineSize);
  // Rewound so that the caller can read the stream from its start.
  aStream->seek(0);
}

// Replaces whatever bitmap aRslBitmap held with a new one, still without the frame's pixels, that
// carries the frame's transparency. aRotated matters only for an opaque frame: the rotations then
// set the transparent colour and alpha format explicitly, while the flips leave the bitmap's
// defaults.
void TImageFrame::MakeResultBitmap(std::unique_ptr<TBitmap>& aRslBitmap, int aWidth, int aHeight,
                                   bool aRotated) const {
  aRslBitmap = std::make_unique<TBitmap>();
  aRslBitmap->SetPixelFormat(pf32bit);
  aRslBitmap->SetSize(aWidth, aHeight);
  switch (FTransparencyType) {
    case IMAGE_TRANSPARENCY_COLORKEY: aRslBitmap->SetTransparentColor(FTransparentColor); break;
    case IMAGE_TRANSPARENCY_ALPHA: aRslBitmap->SetAlphaFormat(afDefined); break;
    default:
      if (aRotated) {
        aRslBitmap->SetTransparentMode(tmFixed);
        aRslBitmap->SetTransparentColor(clNone);
        aRslBitmap->SetAlphaFormat(afIgnored);
      }
      break;
  }
}

namespace {

// Fills aResult, whose size is (aSwap ? H x W : W x H), with the frame pixel that
// aMap names for each result pixel.
template <class TMap>
void Transform(const quint32* aBits, int aWidth, int aHeight, TBitmap& aResult, TMap aMap) {
  if (aBits == nullptr) return;
  for (int Y = 0; Y < aHeight; ++Y)
    for (int X = 0; X < aWidth; ++X) {
      // X and Y walk the frame, and aMap gives the place in the result where that pixel goes. Each
      // map used below is one to one, so every result pixel is written once.
      const TPoint To = aMap(X, Y);
      if (quint32* Line = aResult.ScanLine(To.Y)) Line[To.X] = aBits[qsizetype(Y) * aWidth + X];
    }
}

}  // namespace

// Row 0 goes to row H - 1: with 4 rows, 0 and 3 change places, as do 1 and 2.
void TImageFrame::VerticalFlipToBitmap(std::unique_ptr<TBitmap>& aRslBitmap) const {
  MakeResultBitmap(aRslBitmap, FWidth, FHeight, false);
  const int H = FHeight;
  Transform(FBufferBits, FWidth, FHeight, *aRslBitmap, [H](int X, int Y) { return TPoint{X, H - 1 - Y}; });
}

void TImageFrame::HorizontalFlipToBitmap(std::unique_ptr<TBitmap>& aRslBitmap) const {
  MakeResultBitmap(aRslBitmap, FWidth, FHeight, false);
  const int W = FWidth;
  Transform(FBufferBits, FWidth, FHeight, *aRslBitmap, [W](int X, int Y) { return TPoint{W - 1 - X, Y}; });
}

// Nothing moves, so whole rows are copied instead of single pixels; it does not pass through
// Transform and needs its own test for an empty frame.
void TImageFrame::Rotate0ToBitmap(std::unique_ptr<TBitmap>& aRslBitmap) const {
  MakeResultBitmap(aRslBitmap, FWidth, FHeight, true);
  if (FBufferBits == nullptr) return;
  for (int Y = 0; Y < FHeight; ++Y)
    if (quint32* Line = aRslBitmap->ScanLine(Y)) std::memcpy(Line, Row(Y), std::size_t(FScanLineSize));
}

// A quarter turn counter-clockwise, with the result's sides swapped. In a frame 3 wide and 2 high,
// the top left pixel (0, 0) goes to (0, 2), the bottom left of a result 2 wide and 3 high.
void TImageFrame::Rotate90ToBitmap(std::unique_ptr<TBitmap>& aRslBitmap) const {
  MakeResultBitmap(aRslBitmap, FHeight, FWidth, true);
  const int W = FWidth;
  Transform(FBufferBits, FWidth, FHeight, *aRslBitmap, [W](int X, int Y) { return TPoint{Y, W - 1 - X}; });
}

// Both axes are mirrored, so the size stays: in a 3 by 2 frame (0, 0) goes to (2, 1).
void TImageFrame::Rotate180ToBitmap(std::unique_ptr<TBitmap>& aRslBitmap) const {
  MakeResultBitmap(aRslBitmap, FWidth, FHeight, true);
  const int W = FWidth;
  const int H = FHeight;
  Transform(FBufferBits, FWidth, FHeight, *aRslBitmap, [W, H](int X, int Y) { return TPoint{W - 1 - X, H - 1 - Y}; });
}

// A quarter turn clockwise, the reverse of Rotate90ToBitmap: in a 3 by 2 frame (0, 0) goes to (1,
// 0), the top right, and (2, 1) to (0, 2).
void TImageFrame::Rotate270ToBitmap(std::unique_ptr<TBitmap>& aRslBitmap) const {
  MakeResultBitmap(aRslBitmap, FHeight, FWidth, true);
  const int H = FHeight;
  Transform(FBufferBits, FWidth, FHeight, *aRslBitmap, [H](int X, int Y) { return TPoint{H - 1 - Y, X}; });
}
