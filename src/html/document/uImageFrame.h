#pragma once
// One decoded picture: 32 bits per pixel with one of three kinds of transparency,
// each drawn with its own primitive. An opaque frame is copied, a colour-keyed one
// drawn without its key colour, and one with an alpha channel, whose colours are
// premultiplied by their alpha, is blended. Background images that repeat over a
// page are tiled: small transparent frames pixel by pixel straight into the page's
// buffer, larger ones through the drawing layer, opaque ones with a pattern brush.
//
// Pixels are words 0xAARRGGBB (bytes B, G, R, A) in rows without padding, kept
// top-down; where the stored form is a bottom-up bitmap (the raw-pixel stream,
// the brush's bitmap), rows are turned by MemoryRowOfImageRow. Rectangles given
// to the drawing operations are inclusive: Right and Bottom are the last pixel.
//
// A frame is filled once by the thread that decodes it and only read afterwards,
// except that compositing writes into a fresh copy. Several threads may draw it at
// once (two documents that show the same picture each draw on their own engine
// thread); the one thing drawing changes, the opaque frame's cached pattern brush,
// has a lock of its own.
#include <QtGlobal>
#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/gfx/GdiTypes.h"
#include "platform/gfx/PreMultiply.h"
#include "platform/win/Types.h"

class QIODevice;
namespace gfx {
class TCodecImage;
}

constexpr int IMAGE_TRANSPARENCY_NONE = 0;
constexpr int IMAGE_TRANSPARENCY_COLORKEY = 1;
constexpr int IMAGE_TRANSPARENCY_ALPHA = 2;

// The alpha formats LoadFromBuffer takes.
constexpr quint8 IMAGE_ALPHA_STRAIGHT = 1;       // premultiplied on loading
constexpr quint8 IMAGE_ALPHA_PREMULTIPLIED = 2;  // taken as it is

// Frames of more pixels than these are tiled through the drawing layer: below
// them the pixel loops into the page buffer are quicker.
constexpr qint64 kMaxColorKeyPixelsTiledByHand = 10000;
constexpr qint64 kMaxAlphaPixelsTiledByHand = 900;

// Indexed [alpha][colour]: (colour x alpha + 127) div 255, and
// (colour x (255 - alpha) + 127) div 255. Source-over compositing of premultiplied
// pixels is then: destination = source + blend[source alpha][destination].
using TAlphaTable = std::array<std::array<quint8, 256>, 256>;
const TAlphaTable& PreMultiplyTable();
const TAlphaTable& BlendTable();

// A straight-alpha pixel premultiplied exactly as PreMultiplyTable() does it (each
// colour times alpha over 255, rounded to nearest).
inline quint32 PreMultiplied(quint32 aPixel) { return gfx::PreMultipliedPixel(aPixel); }

// The memory row of image row aRow (from the top) in a bottom-up bitmap.
constexpr int MemoryRowOfImageRow(int aHeight, int aRow) { return aHeight - 1 - aRow; }

// The bitmap behind the cached pattern brush: a header and the bottom-up pixels.
struct TBrushDIB {
  gfx::BITMAPINFOHEADER Header;
  std::vector<quint32> Data;
};

class TImageFrame {
 public:
  TImageFrame() = default;
  TImageFrame(const TImageFrame&) = delete;
  TImageFrame& operator=(const TImageFrame&) = delete;
  ~TImageFrame() = default;

  int TransparencyType() const { return FTransparencyType; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  const gfx::HBITMAP& Bitmap() const { return FBitmap; }
  quint32 BufferSize() const { return FBufferSize; }
  int ScanLineSize() const { return FScanLineSize; }
  // The first pixel of the top row; nullptr without pixels.
  quint32* BufferBits() const { return FBufferBits; }
  TColor TransparentColor() const { return FTransparentColor; }
  bool HasOpaquePoints() const { return FHasOpaquePoints; }
  bool UseGDI() const { return FUseGDI; }
  int FullyTransparentPoints() const { return FFullyTransparentPoints; }
  int PartiallyTransparentPoints() const { return FPartiallyTransparentPoints; }

  // A bitmap of that size (the height's absolute value), all pixels zero. False,
  // with no pixels and a size of 0, when it cannot be made or is beyond the
  // decoder's limits.
  [[nodiscard]] bool CreateBitmap(int aWidth, int aHeight);
  // CreateBitmap without clearing the pixels, for a caller that writes them all.
  [[nodiscard]] bool AllocateBitmap(int aWidth, int aHeight);
  // Takes the source's transparency and counts, then a copy of its pixels. False
  // for a missing or empty source, or when the bitmap cannot be made.
  [[nodiscard]] bool CopyFromImageFrame(const TImageFrame* aSrcImgFrame);
  // Lays the source over this frame, pixel by pixel; nothing for a missing source
  // or one of another size.
  void MergeImageFrame(const TImageFrame* aSrcImgFrame);
  // Width / height; 0 when the height is 0.
  float GetAspectRatio() const;
  void PreMultiplyBitmap();
  // Reads the active frame of a decoded picture, in its pixel format, into this
  // frame, which must have a bitmap of that size. False for an unlisted format,
  // pixels that cannot be had or a palette that cannot be read.
  [[nodiscard]] bool CopyBufferBits(const gfx::TCodecImage* aGPBitmap, quint32 aPixelFormat, int aWidth,
                                    int aHeight);
  // Counts the transparent pixels, and decides from them whether the frame has
  // anything to draw and how it is tiled; a frame with nothing transparent
  // becomes opaque.
  void UpdateGDI();
  // Takes a top-down 32-bit buffer of the frame's size.
  void LoadFromBuffer(const quint8* aBuffer, quint8 aAlphaFormat, bool aTransparent, TColor aTransparentColor);
  // Takes a 32-bit bitmap of the frame's size with what its alpha format or
  // transparent colour says.
  void LoadFromBitmap(TBitmap* aBitmap);
  // Copies the pixels into a 32-bit bitmap of the frame's size; any other is
  // left alone.
  void SaveToBitmap(TBitmap* aBitmap) const;
  // Writes the pixels, bottom row first, and seeks the stream back to 0.
  void SaveBufferBitsToStream(QIODevice* aStream) const;

  void DrawImage(gfx::HDC aDestHDC, const TRect& aDestRect, const TRect& aClipRect, bool aIsClipped,
                 float aRatio);
  // Shrunk to fit inside the rectangle less 2 pixels on each side, centred,
  // never enlarged.
  void FitImageOnRect(gfx::HDC DestHDC, const TRect& DestRect);
  // Repeats the frame over RectDest, one copy's top-left corner on Offset. Small
  // transparent frames at ratio 1 are written straight into DestBufferBits, a
  // top-down 32-bit buffer of DestScanlineSize bytes per row and DestBitmapHeight
  // rows (only its part inside the buffer); the others are drawn on DestHDC.
  void TileBitmap(gfx::HDC DestHDC, int DestScanlineSize, int DestBitmapHeight, quint8* DestBufferBits,
                  const TRect& RectDest, float aRatio, TPoint& Offset);

  // Each replaces aRslBitmap by a new 32-bit bitmap of the frame, turned.
  void VerticalFlipToBitmap(std::unique_ptr<TBitmap>& aRslBitmap) const;
  void HorizontalFlipToBitmap(std::unique_ptr<TBitmap>& aRslBitmap) const;
  void Rotate0ToBitmap(std::unique_ptr<TBitmap>& aRslBitmap) const;
  // A quarter turn anticlockwise.
  void Rotate90ToBitmap(std::unique_ptr<TBitmap>& aRslBitmap) const;
  void Rotate180ToBitmap(std::unique_ptr<TBitmap>& aRslBitmap) const;
  // A quarter turn clockwise.
  void Rotate270ToBitmap(std::unique_ptr<TBitmap>& aRslBitmap) const;

  // For the decoders: the frame's kind of transparency and its key colour.
  void SetTransparency(int aType, TColor aTransparentColor = clNone);

 private:
  quint32* Row(int aRow) const { return FBufferBits + qsizetype(aRow) * FWidth; }
  // The source rectangle of the frame onto the destination, both inclusive, with
  // the primitive of the frame's kind.
  void StretchDraw(gfx::HDC aDestHDC, const TRect& aSource, const TRect& aDest) const;
  void TileWithBrush(gfx::HDC aDestHDC, const TRect& aRectDest, float aRatio, const TPoint& aOffset);
  void TileThroughPlatform(gfx::HDC aDestHDC, const TRect& aRectDest, float aRatio, const TPoint& aOffset) const;
  void TileIntoBuffer(int aScanlineSize, int aBitmapHeight, quint8* aBufferBits, const TRect& aRectDest,
                      TPoint& aOffset) const;
  // A new bitmap of that size in aRslBitmap, with the transparency the frame's
  // kind gives it; aRotated: a quarter or half turn (which fixes an opaque one's
  // transparency off).
  void MakeResultBitmap(std::unique_ptr<TBitmap>& aRslBitmap, int aWidth, int aHeight, bool aRotated) const;
  void Clear();

  int FTransparencyType = IMAGE_TRANSPARENCY_NONE;
  int FHeight = 0;
  int FWidth = 0;
  int FFullyTransparentPoints = 0;
  int FPartiallyTransparentPoints = 0;
  quint32 FBufferSize = 0;
  int FScanLineSize = 0;
  quint32* FBufferBits = nullptr;
  gfx::HBITMAP FBitmap;
  // Guards FBrush and BrushDIB: held while the brush is made and while it tiles.
  std::mutex FBrushLock;
  gfx::HBRUSH FBrush;
  std::unique_ptr<TBrushDIB> BrushDIB;
  TColor FTransparentColor = clNone;
  bool FHasOpaquePoints = true;
  bool FUseGDI = true;
};
