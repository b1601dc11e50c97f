// Drawing a frame: stretched onto a rectangle, fitted into one, or tiled over a
// page.
#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "foundation/uMessageWords.h"
#include "foundation/uNumberConversions.h"
#include "html/document/uImageFrame.h"
#include "html/dom/uHtmlLog.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Half away from zero, in single precision, then cut toward zero.
int RoundSingle(float aValue) {
  const float Moved = aValue > 0 ? aValue + 0.5f : (aValue < 0 ? aValue - 0.5f : 0.0f);
  const qint64 Whole = TruncSingle(Moved);
  return static_cast<int>(std::clamp<qint64>(Whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A ratio of 1 is unscaled, and one of 0 never scales.
bool Scales(float aRatio) { return aRatio != 1.0f && aRatio != 0.0f; }

int Scaled(int aSize, float aRatio) { return Scales(aRatio) ? RoundSingle(static_cast<float>(aSize) * aRatio) : aSize; }

int Unscaled(int aValue, float aRatio) {
  return Scales(aRatio) ? RoundSingle(static_cast<float>(aValue) / aRatio) : aValue;
}

int Truncated(int aValue, float aRatio) {
  if (!Scales(aRatio)) return aValue;
  const qint64 Whole = TruncSingle(static_cast<float>(aValue) / aRatio);
  return static_cast<int>(std::clamp<qint64>(Whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

gfx::BLENDFUNCTION SourceOver() {
  gfx::BLENDFUNCTION Blend;
  Blend.BlendOp = gfx::AC_SRC_OVER;
  Blend.SourceConstantAlpha = 255;
  Blend.AlphaFormat = gfx::AC_SRC_ALPHA;
  return Blend;
}

// Remainder with the sign of the dividend, as the tiling arithmetic wants it.
int Remainder(qint64 aValue, int aDivisor) { return static_cast<int>(aValue % aDivisor); }

// A big tiling is split into bands of rows, one per thread, as Qt's own raster
// engine splits its fills: one thread alone cannot read and write a whole page as
// fast as the memory allows. Each band has at least this many rows and pixels.
constexpr int kBandRows = 64;
constexpr qint64 kBandPixels = 65536;

// The threads that blend the bands of a big tiling, started at the first one. Built
// on the standard library's own locks, which the thread sanitizer follows, so that
// the hand-over of the page between threads is seen. One tiling uses them at a
// time; a second one meanwhile blends its bands on its own thread.
class TBandWorkers {
 public:
  static TBandWorkers& Instance() {
    static TBandWorkers Workers;
    return Workers;
  }
  TBandWorkers(const TBandWorkers&) = delete;
  TBandWorkers& operator=(const TBandWorkers&) = delete;
  ~TBandWorkers() {
    {
      const std::lock_guard Guard(FLock);
      FStopping = true;
    }
    FWake.notify_all();
    for (std::thread& Thread : FThreads) Thread.join();
  }

  // The most bands worth making: the workers and the calling thread.
  int MaxBands() const { return static_cast<int>(FThreads.size()) + 1; }

  // Runs aBand(0) to aBand(aCount - 1), the calling thread taking its share.
  void Run(int aCount, const std::function<void(int)>& aBand) {
    const std::unique_lock Turn(FTurn, std::try_to_lock);
    if (!Turn.owns_lock() || FThreads.empty()) {
      for (int B = 0; B < aCount; ++B) aBand(B);
      return;
    }
    {
      const std::lock_guard Guard(FLock);
      FBand = &aBand;
      FCount = aCount;
      FNext = 0;
      FDone = 0;
    }
    FWake.notify_all();
    std::unique_lock Guard(FLock);
    while (FNext < FCount) {
      const int B = FNext++;
      Guard.unlock();
      aBand(B);
      Guard.lock();
      ++FDone;
    }
    FFinished.wait(Guard, [this] { return FDone == FCount; });
    FBand = nullptr;
  }

 private:
  TBandWorkers() {
    const unsigned Cores = std::thread::hardware_concurrency();
    const unsigned Count = std::min(Cores > 1 ? Cores - 1 : 0u, 15u);
    try {
      for (unsigned I = 0; I < Count; ++I) FThreads.push_back(std::thread([this] { Work(); }));
    } catch (const std::system_error&) {
      // With fewer threads the caller blends more of the bands itself.
      qCWarning(lcHtml) << "only" << FThreads.size() << "threads could be started to tile pictures";
    }
  }

  void Work() {
    std::unique_lock Guard(FLock);
    while (true) {
      FWake.wait(Guard, [this] { return FStopping || (FBand != nullptr && FNext < FCount); });
      if (FStopping) return;
      const int B = FNext++;
      const std::function<void(int)>& Band = *FBand;
      Guard.unlock();
      Band(B);
      Guard.lock();
      if (++FDone == FCount) FFinished.notify_one();
    }
  }

  // Held by the one tiling that uses the workers.
  std::mutex FTurn;
  // Guards everything below it but the thread list, which only the constructor and
  // destructor touch. Taken inside FTurn.
  std::mutex FLock;
  std::condition_variable FWake;
  std::condition_variable FFinished;
  const std::function<void(int)>* FBand = nullptr;
  int FCount = 0;
  int FNext = 0;
  int FDone = 0;
  bool FStopping = false;
  std::vector<std::thread> FThreads;
};

// A row of a narrow tile is repeated up to this many pixels before it is blended, so
// that it too blends four pixels at a time.
constexpr int kShortestRun = 64;

// A run of premultiplied pixels over the page. Each colour byte becomes the source's
// plus what shows through of the page's, added in eight bits; the page keeps its
// alpha byte, and a wholly clear source pixel leaves the page as it is.
void BlendRun(quint32* aDest, const quint32* aSource, qsizetype aCount, const TAlphaTable& aBlend) {
  qsizetype I = 0;
#if defined(__SSE2__)
  // What shows through, (C * (255 - A) + 127) / 255 as the table holds it, is
  // (T * 257) >> 16 with T = C * (255 - A) + 128: the same value for every byte and
  // alpha, in sixteen bits.
  const __m128i Zero = _mm_setzero_si128();
  const __m128i Half = _mm_set1_epi16(128);
  const __m128i Scale = _mm_set1_epi16(257);
  const __m128i LowByte = _mm_set1_epi16(0xFF);
  const __m128i AlphaByte = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i Opaque = _mm_set1_epi32(255);
  const auto Mix = [&](__m128i aDest16, __m128i aSource16, __m128i aInverse16) {
    const __m128i T = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(aDest16, aInverse16), Half), Scale);
    return _mm_and_si128(_mm_add_epi16(T, aSource16), LowByte);
  };
  for (; I + 4 <= aCount; I += 4) {
    const __m128i S = _mm_loadu_si128(reinterpret_cast<const __m128i*>(aSource + I));
    const __m128i D = _mm_loadu_si128(reinterpret_cast<const __m128i*>(aDest + I));
    const __m128i A = _mm_srli_epi32(S, 24);
    // 255 - A in each sixteen-bit half of a pixel's lane, then in each of its four bytes' lanes.
    const __m128i Inverse = _mm_sub_epi32(Opaque, A);
    const __m128i Inverse16 = _mm_or_si128(Inverse, _mm_slli_epi32(Inverse, 16));
    const __m128i Low =
        Mix(_mm_unpacklo_epi8(D, Zero), _mm_unpacklo_epi8(S, Zero), _mm_unpacklo_epi32(Inverse16, Inverse16));
    const __m128i High =
        Mix(_mm_unpackhi_epi8(D, Zero), _mm_unpackhi_epi8(S, Zero), _mm_unpackhi_epi32(Inverse16, Inverse16));
    const __m128i Mixed =
        _mm_or_si128(_mm_andnot_si128(AlphaByte, _mm_packus_epi16(Low, High)), _mm_and_si128(D, AlphaByte));
    const __m128i Clear = _mm_cmpeq_epi32(A, Zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(aDest + I),
                     _mm_or_si128(_mm_and_si128(Clear, D), _mm_andnot_si128(Clear, Mixed)));
  }
#endif
  for (; I < aCount; ++I) {
    const quint32 S = aSource[I];
    const quint32 A = S >> 24;
    if (A == 255) {
      aDest[I] = (aDest[I] & 0xFF000000u) | (S & 0xFFFFFFu);
    } else if (A != 0) {
      const auto& Through = aBlend[A];
      const quint32 D = aDest[I];
      aDest[I] = (D & 0xFF000000u) | ((((S >> 16) + Through[(D >> 16) & 0xFFu]) & 0xFFu) << 16) |
                 ((((S >> 8) + Through[(D >> 8) & 0xFFu]) & 0xFFu) << 8) | ((S + Through[D & 0xFFu]) & 0xFFu);
    }
  }
}

}  // namespace

void TImageFrame::StretchDraw(gfx::HDC aDestHDC, const TRect& aSource, const TRect& aDest) const {
  if (aDestHDC == nullptr || !FBitmap) return;
  const int SourceWidth = InclusiveRectWidth(aSource);
  const int SourceHeight = InclusiveRectHeight(aSource);
  const int DestWidth = InclusiveRectWidth(aDest);
  const int DestHeight = InclusiveRectHeight(aDest);
  if (SourceWidth < 1 || SourceHeight < 1 || DestWidth < 1 || DestHeight < 1) return;
  const auto Memory = gfx::CreateCompatibleDC(aDestHDC);
  Memory->SelectObject(FBitmap);
  switch (FTransparencyType) {
    case IMAGE_TRANSPARENCY_NONE:
      if (SourceWidth == DestWidth && SourceHeight == DestHeight) {
        aDestHDC->BitBlt(aDest.Left, aDest.Top, DestWidth, DestHeight, Memory.get(), aSource.Left, aSource.Top,
                         gfx::SRCCOPY);
      } else {
        aDestHDC->SetStretchBltMode(gfx::HALFTONE);
        aDestHDC->StretchBlt(aDest.Left, aDest.Top, DestWidth, DestHeight, Memory.get(), aSource.Left, aSource.Top,
                             SourceWidth, SourceHeight, gfx::SRCCOPY);
      }
      break;
    case IMAGE_TRANSPARENCY_COLORKEY:
      aDestHDC->SetStretchBltMode(gfx::HALFTONE);
      aDestHDC->TransparentBlt(aDest.Left, aDest.Top, DestWidth, DestHeight, Memory.get(), aSource.Left, aSource.Top,
                               SourceWidth, SourceHeight, ColorToRGB(FTransparentColor));
      break;
    case IMAGE_TRANSPARENCY_ALPHA:
      aDestHDC->SetStretchBltMode(gfx::HALFTONE);
      aDestHDC->AlphaBlend(aDest.Left, aDest.Top, DestWidth, DestHeight, Memory.get(), aSource.Left, aSource.Top,
                           SourceWidth, SourceHeight, SourceOver());
      break;
    default: break;
  }
}

void TImageFrame::DrawImage(gfx::HDC aDestHDC, const TRect& aDestRect, const TRect& aClipRect, bool aIsClipped,
                            float aRatio) {
  if (!aIsClipped) {
    StretchDraw(aDestHDC, TRect{0, 0, FWidth - 1, FHeight - 1}, aDestRect);
    return;
  }
  if (!RectsIntersect(aDestRect, aClipRect)) return;
  const int DestWidth = InclusiveRectWidth(aDestRect);
  const int DestHeight = InclusiveRectHeight(aDestRect);
  if (DestWidth < 1 || DestHeight < 1) return;
  const int W = Scaled(FWidth, aRatio);
  const int H = Scaled(FHeight, aRatio);
  TRect Source{0, 0, W - 1, H - 1};
  TRect Drawn = aDestRect;
  if (aClipRect.Left > aDestRect.Left) {
    Source.Left = static_cast<int>(qint64(aClipRect.Left - aDestRect.Left) * W / DestWidth);
    Drawn.Left = aClipRect.Left;
  }
  if (aClipRect.Top > aDestRect.Top) {
    Source.Top = static_cast<int>(qint64(aClipRect.Top - aDestRect.Top) * H / DestHeight);
    Drawn.Top = aClipRect.Top;
  }
  if (aDestRect.Right > aClipRect.Right) {
    Source.Right = static_cast<int>(W - qint64(aDestRect.Right - aClipRect.Right) * W / DestWidth - 1);
    Drawn.Right = aClipRect.Right;
  }
  if (aDestRect.Bottom > aClipRect.Bottom) {
    Source.Bottom = static_cast<int>(H - qint64(aDestRect.Bottom - aClipRect.Bottom) * H / DestHeight - 1);
    Drawn.Bottom = aClipRect.Bottom;
  }
  Source = TRect{Truncated(Source.Left, aRatio), Truncated(Source.Top, aRatio), Truncated(Source.Right, aRatio),
                 Truncated(Source.Bottom, aRatio)};
  StretchDraw(aDestHDC, Source, Drawn);
}

void TImageFrame::FitImageOnRect(gfx::HDC DestHDC, const TRect& DestRect) {
  const TRect Inner{DestRect.Left + 2, DestRect.Top + 2, DestRect.Right - 2, DestRect.Bottom - 2};
  const int RectWidth = InclusiveRectWidth(Inner);
  const int RectHeight = InclusiveRectHeight(Inner);
  if (RectWidth < 1 || RectHeight < 1) return;
  const float R = GetAspectRatio();
  const float Q = static_cast<float>(RectWidth) / static_cast<float>(RectHeight);
  if (std::abs(R) <= 0.015f || std::abs(Q) <= 0.015f) return;
  int Width;
  int Height;
  if (R > Q) {
    Width = std::min(FWidth, RectWidth);
    Height = RoundSingle(static_cast<float>(Width) / R);
  } else {
    Height = std::min(FHeight, RectHeight);
    Width = RoundSingle(static_cast<float>(Height) * R);
  }
  const int Left = Inner.Left + (RectWidth - Width) / 2;
  const int Top = Inner.Top + (RectHeight - Height) / 2;
  StretchDraw(DestHDC, TRect{0, 0, FWidth - 1, FHeight - 1}, TRect{Left, Top, Left + Width - 1, Top + Height - 1});
}

void TImageFrame::TileBitmap(gfx::HDC DestHDC, int DestScanlineSize, int DestBitmapHeight, quint8* DestBufferBits,
                             const TRect& RectDest, float aRatio, TPoint& Offset) {
  if (FWidth == 0 || FHeight == 0 || FBufferBits == nullptr) return;
  switch (FTransparencyType) {
    case IMAGE_TRANSPARENCY_NONE: TileWithBrush(DestHDC, RectDest, aRatio, Offset); break;
    case IMAGE_TRANSPARENCY_COLORKEY:
      if (!FHasOpaquePoints) return;
      if (FUseGDI || aRatio != 1.0f)
        TileThroughPlatform(DestHDC, RectDest, aRatio, Offset);
      else
        TileIntoBuffer(DestScanlineSize, DestBitmapHeight, DestBufferBits, RectDest, Offset);
      break;
    case IMAGE_TRANSPARENCY_ALPHA:
      if (!FHasOpaquePoints) return;
      if (!FUseGDI && aRatio == 1.0f)
        TileIntoBuffer(DestScanlineSize, DestBitmapHeight, DestBufferBits, RectDest, Offset);
      else
        TileThroughPlatform(DestHDC, RectDest, aRatio, Offset);
      break;
    default: break;
  }
}

void TImageFrame::TileWithBrush(gfx::HDC aDestHDC, const TRect& aRectDest, float aRatio, const TPoint& aOffset) {
  if (aDestHDC == nullptr) return;
  const int TileWidth = Scaled(FWidth, aRatio);
  const int TileHeight = Scaled(FHeight, aRatio);
  if (TileWidth < 1 || TileHeight < 1) return;
  const std::lock_guard Guard(FBrushLock);
  if (!FBrush || !BrushDIB || BrushDIB->Header.biWidth != TileWidth) {
    FBrush.reset();
    BrushDIB.reset();
    auto DIB = std::make_unique<TBrushDIB>();
    DIB->Header.biWidth = TileWidth;
    DIB->Header.biHeight = TileHeight;
    DIB->Header.biBitCount = 32;
    DIB->Data.resize(std::size_t(TileWidth) * std::size_t(TileHeight));
    if (!Scales(aRatio)) {
      for (int Y = 0; Y < FHeight; ++Y)
        std::memcpy(DIB->Data.data() + std::size_t(MemoryRowOfImageRow(FHeight, Y)) * std::size_t(FWidth), Row(Y),
                    std::size_t(FScanLineSize));
    } else {
      TImageFrame Tile;
      if (!Tile.CreateBitmap(TileWidth, TileHeight)) return;
      const auto Memory = gfx::CreateCompatibleDC(aDestHDC);
      Memory->SelectObject(Tile.FBitmap);
      DrawImage(Memory.get(), TRect{0, 0, TileWidth - 1, TileHeight - 1}, TRect{}, false, 1.0f);
      for (int Y = 0; Y < TileHeight; ++Y)
        std::memcpy(DIB->Data.data() + std::size_t(MemoryRowOfImageRow(TileHeight, Y)) * std::size_t(TileWidth),
                    Tile.Row(Y), std::size_t(TileWidth) * 4);
    }
    // The brush takes the packed form: the header straight before the pixels.
    std::vector<quint8> Packed(sizeof(gfx::BITMAPINFOHEADER) + DIB->Data.size() * 4);
    std::memcpy(Packed.data(), &DIB->Header, sizeof(gfx::BITMAPINFOHEADER));
    std::memcpy(Packed.data() + sizeof(gfx::BITMAPINFOHEADER), DIB->Data.data(), DIB->Data.size() * 4);
    FBrush = gfx::CreateDIBPatternBrushPt(Packed.data(), gfx::DIB_RGB_COLORS);
    if (!FBrush) return;
    BrushDIB = std::move(DIB);
  }
  const int Width = InclusiveRectWidth(aRectDest);
  const int Height = InclusiveRectHeight(aRectDest);
  if (Width < 1 && Height < 1) return;
  const gfx::HBRUSH Old = aDestHDC->SelectObject(FBrush);
  TPoint OldOrigin;
  aDestHDC->SetBrushOrgEx(aOffset.X, aOffset.Y, &OldOrigin);
  aDestHDC->PatBlt(aRectDest.Left, aRectDest.Top, Width, Height, gfx::PATCOPY);
  aDestHDC->SelectObject(Old);
  aDestHDC->SetBrushOrgEx(OldOrigin.X, OldOrigin.Y);
}

void TImageFrame::TileThroughPlatform(gfx::HDC aDestHDC, const TRect& aRectDest, float aRatio,
                                      const TPoint& aOffset) const {
  if (aDestHDC == nullptr || aRectDest.Right < aRectDest.Left || aRectDest.Bottom < aRectDest.Top) return;
  const auto Memory = gfx::CreateCompatibleDC(aDestHDC);
  Memory->SelectObject(FBitmap);
  aDestHDC->SetStretchBltMode(gfx::COLORONCOLOR);
  const int W = Scaled(FWidth, aRatio);
  const int H = Scaled(FHeight, aRatio);
  if (W < 1 || H < 1) return;
  const int DX = Remainder(qint64(aOffset.X) - aRectDest.Left, W);
  const int DY = Remainder(qint64(aOffset.Y) - aRectDest.Top, H);
  const qint64 FirstX = qint64(aRectDest.Left) + (DX != 0 ? DX : W) - W;
  const qint64 FirstY = qint64(aRectDest.Top) + (DY != 0 ? DY : H) - H;
  const quint32 Key = ColorToRGB(FTransparentColor);
  for (qint64 Y = FirstY; Y <= aRectDest.Bottom; Y += H) {
    for (qint64 X = FirstX; X <= aRectDest.Right; X += W) {
      const int CutLeft = static_cast<int>(std::max<qint64>(0, aRectDest.Left - X));
      const int CutTop = static_cast<int>(std::max<qint64>(0, aRectDest.Top - Y));
      const int Width = static_cast<int>(std::min<qint64>(X + W - 1, aRectDest.Right) - (X + CutLeft) + 1);
      const int Height = static_cast<int>(std::min<qint64>(Y + H - 1, aRectDest.Bottom) - (Y + CutTop) + 1);
      if (Width <= 0 || Height <= 0) continue;
      // The source part, kept inside the frame where rounding would reach past it.
      const int SourceLeft = std::min(Unscaled(CutLeft, aRatio), FWidth - 1);
      const int SourceTop = std::min(Unscaled(CutTop, aRatio), FHeight - 1);
      const int SourceWidth = std::clamp(Unscaled(Width, aRatio), 1, FWidth - SourceLeft);
      const int SourceHeight = std::clamp(Unscaled(Height, aRatio), 1, FHeight - SourceTop);
      const int AtX = static_cast<int>(X + CutLeft);
      const int AtY = static_cast<int>(Y + CutTop);
      if (FTransparencyType == IMAGE_TRANSPARENCY_COLORKEY)
        aDestHDC->TransparentBlt(AtX, AtY, Width, Height, Memory.get(), SourceLeft, SourceTop, SourceWidth,
                                 SourceHeight, Key);
      else
        aDestHDC->AlphaBlend(AtX, AtY, Width, Height, Memory.get(), SourceLeft, SourceTop, SourceWidth, SourceHeight,
                             SourceOver());
    }
  }
}

void TImageFrame::TileIntoBuffer(int aScanlineSize, int aBitmapHeight, quint8* aBufferBits, const TRect& aRectDest,
                                 TPoint& aOffset) const {
  const int W = FWidth;
  const int H = FHeight;
  int OX = Remainder(qint64(aOffset.X) - aRectDest.Left, W);
  if (OX < 0) OX += W;
  int OY = Remainder(qint64(aOffset.Y) - aRectDest.Top, H);
  if (OY < 0) OY += H;
  aOffset = TPoint{OX, OY};
  if (aBufferBits == nullptr || aScanlineSize < 4 || aBitmapHeight < 1) return;
  // Only the part of the rectangle that lies inside the buffer is written.
  const TRect Inside{std::max(aRectDest.Left, 0), std::max(aRectDest.Top, 0),
                     std::min(aRectDest.Right, aScanlineSize / 4 - 1), std::min(aRectDest.Bottom, aBitmapHeight - 1)};
  if (InclusiveRectIsEmpty(Inside)) return;
  const int FirstColumn = static_cast<int>(((OX == 0 ? 0 : W - OX) + qint64(Inside.Left - aRectDest.Left)) % W);
  const int FirstRow = static_cast<int>(((OY == 0 ? 0 : H - OY) + qint64(Inside.Top - aRectDest.Top)) % H);
  const quint32 Key = ColorToRGB(FTransparentColor) & 0xFFFFFFu;
  const TAlphaTable& Blend = BlendTable();
  const bool Keyed = FTransparencyType == IMAGE_TRANSPARENCY_COLORKEY;
  const int Repeats = std::max(1, kShortestRun / W);
  const int Period = W * Repeats;
  // The rows from aTop to aBottom; no two bands share a row of the page.
  const auto Band = [&](int aTop, int aBottom) {
    std::array<quint32, kShortestRun> Repeated;
    int ImageRow = static_cast<int>((FirstRow + qint64(aTop - Inside.Top)) % H);
    for (int Y = aTop; Y <= aBottom; ++Y) {
      quint32* Dest = reinterpret_cast<quint32*>(aBufferBits + qsizetype(aScanlineSize) * Y) + Inside.Left;
      quint32* const End = Dest + (Inside.Right - Inside.Left + 1);
      const quint32* Source = Row(ImageRow);
      int Column = FirstColumn;
      if (Keyed) {
        for (; Dest != End; ++Dest) {
          const quint32 S = Source[Column];
          if (gfx::ColorOfPixel(S) != Key) *Dest = (*Dest & 0xFF000000u) | (S & 0xFFFFFFu);
          if (++Column == W) Column = 0;
        }
      } else {
        if (Repeats > 1) {
          for (int R = 0; R < Repeats; ++R) std::memcpy(Repeated.data() + R * W, Source, std::size_t(W) * 4);
          Source = Repeated.data();
        }
        // Whole runs of the (repeated) row, the first from where the row starts.
        while (Dest != End) {
          const qsizetype Count = std::min<qsizetype>(Period - Column, End - Dest);
          BlendRun(Dest, Source + Column, Count, Blend);
          Dest += Count;
          Column = 0;
        }
      }
      if (++ImageRow == H) ImageRow = 0;
    }
  };
  const int Rows = Inside.Bottom - Inside.Top + 1;
  const qint64 Pixels = qint64(Rows) * (Inside.Right - Inside.Left + 1);
  const qint64 Wanted = std::min<qint64>(Rows / kBandRows, Pixels / kBandPixels);
  if (Wanted < 2) {
    Band(Inside.Top, Inside.Bottom);
    return;
  }
  TBandWorkers& Workers = TBandWorkers::Instance();
  const int Bands = static_cast<int>(std::min<qint64>(Wanted, Workers.MaxBands()));
  // Band B covers the rows from Inside.Top + Rows * B / Bands on.
  const auto TopOf = [&](int aBand) { return Inside.Top + static_cast<int>(qint64(Rows) * aBand / Bands); };
  Workers.Run(Bands, [&](int aBand) { Band(TopOf(aBand), TopOf(aBand + 1) - 1); });
}
