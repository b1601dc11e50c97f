// The painting of the address box's zones: the highlight of the one under the
// mouse, the zone bitmaps and the drop-down arrow.
#include <algorithm>
#include <cmath>

#include "ui/controls/uEditBoxCommon.h"
#include "ui/controls/uURIEditEx.h"
#include "ui/uDrawSupport.h"

void TURIEditEx::PaintZones(gfx::HDC aDC) {
  // Adds a height test to the one the layout uses, so a zone may keep its room and yet draw
  // nothing.
  const auto Drawable = [](const std::unique_ptr<TBitmap>& aBitmap) {
    return IsUsableBitmap(aBitmap.get()) && aBitmap->Height() > 0;
  };
  const TRect Left = FavIconRect();
  if (FShowLock && Drawable(FLock)) {
    // In each zone the highlight goes down before the picture, which would otherwise be covered by
    // it.
    DrawHotZone(aDC, kLocationFavIcon, Left);
    DrawZoneBitmap(FLock.get(), aDC, Left, false, true);
  } else if (!FShowLock && FShowFavIcon && Drawable(FFavIcon)) {
    DrawHotZone(aDC, kLocationFavIcon, Left);
    DrawZoneBitmap(FFavIcon.get(), aDC, Left, false, true);
  }
  if (FShowHat && Drawable(FHat)) {
    DrawHotZone(aDC, kLocationHat, HatRect());
    DrawZoneBitmap(FHat.get(), aDC, HatRect(), false, true);
  }
  if (FShowTor && Drawable(FTorIcon)) {
    DrawHotZone(aDC, kLocationTor, TorRect());
    // FTorEnabled chooses between the bitmap's two frames.
    DrawZoneBitmap(FTorIcon.get(), aDC, TorRect(), true, FTorEnabled);
  }
  if (FShowStar && FAddBookmark) {
    const TRect Star = StarRect();
    const int FrameWidth = FAddBookmark->Width() / 2;
    const int FrameHeight = FAddBookmark->Height();
    // Centres the frame in the zone, counting the bottom pixel in: a frame 16 high in a zone from
    // 3 to 22 starts at 5.
    const int Y = Star.Top + (Star.Bottom - Star.Top - FrameHeight + 1) / 2;
    // The inactive star is the right half of the bitmap. It serves both for a star that is off and
    // for a disabled box, and gets no highlight.
    int SourceX = FrameWidth;
    if (FStarIsOn && Enabled()) {
      DrawHotZone(aDC, kLocationStar, Star);
      SourceX = 0;
    }
    if (FrameWidth > 0 && FrameHeight > 0) {
      TCanvasLock Lock(FAddBookmark->Canvas());
      aDC->TransparentBlt(Star.Left, Y, FrameWidth, FrameHeight, FAddBookmark->Canvas().Handle(), SourceX, 0,
                          FrameWidth, FrameHeight, ColorToRGB(FAddBookmark->TransparentColor()));
    }
  }
  if (FShowFeed && Drawable(FFeed)) {
    DrawHotZone(aDC, kLocationFeed, FeedRect());
    DrawZoneBitmap(FFeed.get(), aDC, FeedRect(), false, true);
  }
  if (FShowArrow) {
    const TRect Arrow = ArrowRect();
    DrawHotZone(aDC, kLocationArrow, Arrow);
    // The highlight fills the whole zone, the arrow a narrower part: a zone 16 wide leaves it 8.
    DrawArrow(aDC, TRect{Arrow.Left + 4, Arrow.Top, Arrow.Right - 4, Arrow.Bottom});
  }
}

void TURIEditEx::DrawArrow(gfx::HDC aDC, const TRect& aRect) const {
  const int W = InclusiveRectWidth(aRect);
  const int H = InclusiveRectHeight(aRect);
  if (W <= 0 || H <= 0) return;
  // The arrow lives in the largest centred square: for 8 by 20 the side is 8, six pixels below the
  // top, and the enlarged drawing is 80 wide.
  const int Side = std::min(W, H);
  const int Left = aRect.Left + (W - Side) / 2;
  const int Top = aRect.Top + (H - Side) / 2;
  const int S = Side * 10;
  // One pixel more than S each way, because the triangle's corners reach coordinate S itself.
  gfx::HBITMAP Section = gfx::CreateDIBSection(S + 1, S + 1);
  if (!Section) return;
  std::unique_ptr<gfx::TDeviceContext> Memory = gfx::CreateCompatibleDC(aDC);
  if (!Memory) return;
  Memory->SelectObject(Section);
  // The triangle is drawn over the real background, so its smoothed edges
  // blend into it when the square is shrunk back.
  Memory->SetStretchBltMode(gfx::HALFTONE);
  Memory->StretchBlt(0, 0, S, S, aDC, Left, Top, Side, Side, gfx::SRCCOPY);
  // E is both the tip's horizontal position and the triangle's height. With S at 80 it is 40, the
  // top edge lies at 20, and the corners are (0, 20), (80, 20) and (40, 59).
  const int E = std::max((S + 1) / 2, 10);
  const int TriangleTop = (S + 1 - E) / 2;
  const TPoint Points[] = {{0, TriangleTop}, {S, TriangleTop}, {E, TriangleTop + E - 1}, {0, TriangleTop}};
  const gfx::COLORREF Color = ColorToRGB(FArrowColor);
  {
    // The outline pen has the fill's colour, so the border does not show as a separate line.
    TSelection<gfx::HPEN> Pen(Memory.get(), gfx::CreatePen(gfx::PS_SOLID, 1, Color));
    TSelection<gfx::HBRUSH> Brush(Memory.get(), gfx::CreateSolidBrush(Color));
    Memory->Polygon(Points, 4);
  }
  // Halftone averages the source pixels when shrinking, and this is what turns the hard edges into
  // smooth ones.
  TStretchModeScope Mode(aDC, gfx::HALFTONE);
  aDC->StretchBlt(Left, Top, Side, Side, Memory.get(), 0, 0, S, S, gfx::SRCCOPY);
}
