// The painting of the address box: background, frame, the zones with the
// highlight of the one under the mouse, zone bitmaps and the drop-down arrow.
#include <algorithm>
#include <cmath>
#include <exception>

#include "ui/controls/uEditBoxCommon.h"
#include "ui/controls/uURIEditEx.h"
#include "ui/uDrawSupport.h"

namespace {

// Puts the stretch mode back at the end of a scope.
class TStretchModeScope {
 public:
  TStretchModeScope(gfx::HDC aDC, int aMode) : FDC(aDC), FOld(aDC->SetStretchBltMode(aMode)) {}
  TStretchModeScope(const TStretchModeScope&) = delete;
  TStretchModeScope& operator=(const TStretchModeScope&) = delete;
  ~TStretchModeScope() { FDC->SetStretchBltMode(FOld); }

 private:
  gfx::HDC FDC;
  int FOld;
};

}  // namespace

void TURIEditEx::PaintBox(TPanelEx* aPanel, bool& aDefaultDraw) {
  aDefaultDraw = false;
  TCanvas* Canvas = aPanel->Canvas();
  if (Canvas == nullptr) return;
  try {
    PaintEditBoxFrame(*Canvas, aPanel->Width(), aPanel->Height(), FBkgColor, Themed(), FIsDisabled, FIsFocused,
                      FIsHot);
    gfx::HDC DC = Canvas->Handle();
    const auto Drawable = [](const std::unique_ptr<TBitmap>& aBitmap) {
      return IsUsableBitmap(aBitmap.get()) && aBitmap->Height() > 0;
    };
    const TRect Left = FavIconRect();
    if (FShowLock && Drawable(FLock)) {
      DrawHotZone(DC, kLocationFavIcon, Left);
      DrawZoneBitmap(FLock.get(), DC, Left, false, true);
    } else if (!FShowLock && FShowFavIcon && Drawable(FFavIcon)) {
      DrawHotZone(DC, kLocationFavIcon, Left);
      DrawZoneBitmap(FFavIcon.get(), DC, Left, false, true);
    }
    if (FShowHat && Drawable(FHat)) {
      DrawHotZone(DC, kLocationHat, HatRect());
      DrawZoneBitmap(FHat.get(), DC, HatRect(), false, true);
    }
    if (FShowTor && Drawable(FTorIcon)) {
      DrawHotZone(DC, kLocationTor, TorRect());
      DrawZoneBitmap(FTorIcon.get(), DC, TorRect(), true, FTorEnabled);
    }
    if (FShowStar && FAddBookmark) {
      const TRect Star = StarRect();
      const int FrameWidth = FAddBookmark->Width() / 2;
      const int FrameHeight = FAddBookmark->Height();
      const int Y = Star.Top + (Star.Bottom - Star.Top - FrameHeight + 1) / 2;
      int SourceX = FrameWidth;
      if (FStarIsOn && Enabled()) {
        DrawHotZone(DC, kLocationStar, Star);
        SourceX = 0;
      }
      if (FrameWidth > 0 && FrameHeight > 0) {
        TCanvasLock Lock(FAddBookmark->Canvas());
        DC->TransparentBlt(Star.Left, Y, FrameWidth, FrameHeight, FAddBookmark->Canvas().Handle(), SourceX, 0,
                           FrameWidth, FrameHeight, ColorToRGB(FAddBookmark->TransparentColor()));
      }
    }
    if (FShowFeed && Drawable(FFeed)) {
      DrawHotZone(DC, kLocationFeed, FeedRect());
      DrawZoneBitmap(FFeed.get(), DC, FeedRect(), false, true);
    }
    if (FShowArrow) {
      const TRect Arrow = ArrowRect();
      DrawHotZone(DC, kLocationArrow, Arrow);
      DrawArrow(DC, TRect{Arrow.Left + 4, Arrow.Top, Arrow.Right - 4, Arrow.Bottom});
    }
  } catch (const std::exception&) {
    // A failed paint leaves what was drawn; the next paint starts over.
  }
}

void TURIEditEx::DrawHotZone(gfx::HDC aDC, std::uint8_t aZone, const TRect& aRect) const {
  if (aZone != FLocation) return;
  PaintHotZone(aDC, aRect, Themed(), FBtnBkgColor);
}

void TURIEditEx::DrawZoneBitmap(TBitmap* aBitmap, gfx::HDC aDC, const TRect& aRect, bool aTwoFrames,
                                bool aFirstFrame) {
  if (aBitmap == nullptr || InclusiveRectIsEmpty(aRect)) return;
  const int W = InclusiveRectWidth(aRect);
  const int H = InclusiveRectHeight(aRect);
  const int FrameWidth = aTwoFrames ? aBitmap->Height() : aBitmap->Width();
  const int SourceX = aTwoFrames && !aFirstFrame ? aBitmap->Height() : 0;
  const int SourceHeight = aBitmap->Height();
  if (FrameWidth <= 0 || SourceHeight <= 0) return;
  int X = aRect.Left;
  int Y = aRect.Top;
  int TargetWidth = W;
  int TargetHeight = H;
  if (FrameWidth <= W && SourceHeight <= H) {
    X += (W - FrameWidth) / 2;
    Y += (H - SourceHeight) / 2;
    TargetWidth = FrameWidth;
    TargetHeight = SourceHeight;
  } else {
    // Single precision and halves to even, as the zone's fit has always been
    // computed.
    const float ZoneRatio = static_cast<float>(W) / static_cast<float>(H);
    const float Ratio = static_cast<float>(FrameWidth) / static_cast<float>(SourceHeight);
    if (ZoneRatio > Ratio) {
      TargetWidth = static_cast<int>(std::lrintf(Ratio * static_cast<float>(H)));
      X += (W - TargetWidth) / 2;
    } else if (ZoneRatio < Ratio) {
      TargetHeight = static_cast<int>(std::lrintf(static_cast<float>(W) / Ratio));
      Y += (H - TargetHeight) / 2;
    }
  }
  TStretchModeScope Mode(aDC, gfx::HALFTONE);
  TCanvasLock Lock(aBitmap->Canvas());
  aDC->TransparentBlt(X, Y, TargetWidth, TargetHeight, aBitmap->Canvas().Handle(), SourceX, 0, FrameWidth,
                      SourceHeight, ColorToRGB(aBitmap->TransparentColor()));
}

void TURIEditEx::DrawArrow(gfx::HDC aDC, const TRect& aRect) const {
  const int W = InclusiveRectWidth(aRect);
  const int H = InclusiveRectHeight(aRect);
  if (W <= 0 || H <= 0) return;
  const int Side = std::min(W, H);
  const int Left = aRect.Left + (W - Side) / 2;
  const int Top = aRect.Top + (H - Side) / 2;
  const int S = Side * 10;
  gfx::HBITMAP Section = gfx::CreateDIBSection(S + 1, S + 1);
  if (!Section) return;
  std::unique_ptr<gfx::TDeviceContext> Memory = gfx::CreateCompatibleDC(aDC);
  if (!Memory) return;
  Memory->SelectObject(Section);
  // The triangle is drawn over the real background, so its smoothed edges
  // blend into it when the square is shrunk back.
  Memory->SetStretchBltMode(gfx::HALFTONE);
  Memory->StretchBlt(0, 0, S, S, aDC, Left, Top, Side, Side, gfx::SRCCOPY);
  const int E = std::max((S + 1) / 2, 10);
  const int TriangleTop = (S + 1 - E) / 2;
  const TPoint Points[] = {{0, TriangleTop}, {S, TriangleTop}, {E, TriangleTop + E - 1}, {0, TriangleTop}};
  const gfx::COLORREF Color = ColorToRGB(FArrowColor);
  {
    TSelection<gfx::HPEN> Pen(Memory.get(), gfx::CreatePen(gfx::PS_SOLID, 1, Color));
    TSelection<gfx::HBRUSH> Brush(Memory.get(), gfx::CreateSolidBrush(Color));
    Memory->Polygon(Points, 4);
  }
  TStretchModeScope Mode(aDC, gfx::HALFTONE);
  aDC->StretchBlt(Left, Top, Side, Side, Memory.get(), 0, 0, S, S, gfx::SRCCOPY);
}
