// How the tab row paints its strip into its back buffer: background, menu item,
// tabs, add-tab item and close icons. Unselected tabs are flat rectangles with
// separators; the selected tab is a rounded shape drawn at a larger scale and
// stretched down with halftone averaging, so that its corners come out smooth,
// and left open toward the page so that it joins it.
#include <algorithm>
#include <cmath>

#include "platform/gfx/GdiObjects.h"
#include "ui/tabs/uTabRow.h"
#include "ui/uDrawFills.h"
#include "ui/uDrawLines.h"
#include "ui/uDrawSupport.h"

namespace {

// Rectangles that do not meet give a reversed result (columns 0 to 9 with 12 to 20 give 12 to 9),
// which callers test for emptiness before drawing.
TRect Intersect(const TRect& A, const TRect& B) {
  return TRect{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
               std::min(A.Bottom, B.Bottom)};
}

// A straight line of one pixel, end point left out.
void Line(gfx::HDC aDC, int X1, int Y1, int X2, int Y2, TColor aColor) {
  DrawLine(TPoint{X1, Y1}, TPoint{X2, Y2}, aColor, aDC);
}

// A quarter arc of radius r in a pen t wide, counter-clockwise from the radial
// through (XS, YS) to the one through (XE, YE), in the square whose left top
// corner is (X, Y).
void QuarterArc(gfx::HDC aDC, int X, int Y, int r, int t, TColor aColor, int XS, int YS, int XE, int YE) {
  const TSelection<gfx::HPEN> Pen(aDC, gfx::CreatePen(gfx::PS_SOLID, t, ColorToRGB(aColor)));
  aDC->Arc(X, Y, X + 2 * r, Y + 2 * r, XS, YS, XE, YE);
}

// The three closed sides of the selected tab's outline on R (inclusive): t
// lines of one pixel for each straight side, a quarter arc of radius r for
// each outer corner, its square inset by t div 2 so that the pen stays inside R.
void DrawShapeOutline(gfx::HDC aDC, TTabPosition aPosition, const TRect& R, int r, int t, TColor aAcross,
                      TColor aOuter) {
  // With t = 3 the inset is 1: a pen centred on pixel 1 covers pixels 0 to 2, the same three the
  // loops fill, so arcs and straight sides meet without a step.
  const int In = t / 2;
  const int D = 2 * r;
  switch (aPosition) {
    case tpTop:
      // Ends carry a + 1 because Line leaves its end point out. aAcross colours the two sides that
      // run to the page, aOuter the side away from it and the arcs.
      for (int I = 0; I < t; ++I) {
        Line(aDC, R.Left + I, R.Top + r, R.Left + I, R.Bottom + 1, aAcross);
        Line(aDC, R.Right - I, R.Top + r, R.Right - I, R.Bottom + 1, aAcross);
        Line(aDC, R.Left + r, R.Top + I, R.Right - r + 1, R.Top + I, aOuter);
      }
      QuarterArc(aDC, R.Left + In, R.Top + In, r, t, aOuter, R.Left + In + r, R.Top + In, R.Left + In,
                 R.Top + In + r);
      // Right + 1 makes the inclusive edge the exclusive one of the arc's square: Right = 299, r =
      // 19 and t = 3 give a square from 261 to 299.
      QuarterArc(aDC, R.Right + 1 - In - D, R.Top + In, r, t, aOuter, R.Right + 1 - In, R.Top + In + r,
                 R.Right + 1 - In - r, R.Top + In);
      break;
    case tpBottom:
      for (int I = 0; I < t; ++I) {
        Line(aDC, R.Left + I, R.Top, R.Left + I, R.Bottom - r + 1, aAcross);
        Line(aDC, R.Right - I, R.Top, R.Right - I, R.Bottom - r + 1, aAcross);
        Line(aDC, R.Left + r, R.Bottom - I, R.Right - r + 1, R.Bottom - I, aOuter);
      }
      QuarterArc(aDC, R.Left + In, R.Bottom + 1 - In - D, r, t, aOuter, R.Left + In, R.Bottom + 1 - In - r,
                 R.Left + In + r, R.Bottom + 1 - In);
      QuarterArc(aDC, R.Right + 1 - In - D, R.Bottom + 1 - In - D, r, t, aOuter, R.Right + 1 - In - r,
                 R.Bottom + 1 - In, R.Right + 1 - In, R.Bottom + 1 - In - r);
      break;
    case tpLeft:
      for (int I = 0; I < t; ++I) {
        Line(aDC, R.Left + r, R.Top + I, R.Right + 1, R.Top + I, aAcross);
        Line(aDC, R.Left + r, R.Bottom - I, R.Right + 1, R.Bottom - I, aAcross);
        Line(aDC, R.Left + I, R.Top + r, R.Left + I, R.Bottom - r + 1, aOuter);
      }
      QuarterArc(aDC, R.Left + In, R.Top + In, r, t, aOuter, R.Left + In + r, R.Top + In, R.Left + In,
                 R.Top + In + r);
      QuarterArc(aDC, R.Left + In, R.Bottom + 1 - In - D, r, t, aOuter, R.Left + In, R.Bottom + 1 - In - r,
                 R.Left + In + r, R.Bottom + 1 - In);
      break;
    case tpRight:
      for (int I = 0; I < t; ++I) {
        Line(aDC, R.Left, R.Top + I, R.Right - r + 1, R.Top + I, aAcross);
        Line(aDC, R.Left, R.Bottom - I, R.Right - r + 1, R.Bottom - I, aAcross);
        Line(aDC, R.Right - I, R.Top + r, R.Right - I, R.Bottom - r + 1, aOuter);
      }
      QuarterArc(aDC, R.Right + 1 - In - D, R.Top + In, r, t, aOuter, R.Right + 1 - In, R.Top + In + r,
                 R.Right + 1 - In - r, R.Top + In);
      QuarterArc(aDC, R.Right + 1 - In - D, R.Bottom + 1 - In - D, r, t, aOuter, R.Right + 1 - In - r,
                 R.Bottom + 1 - In, R.Right + 1 - In, R.Bottom + 1 - In - r);
      break;
  }
}

}  // namespace

// Each channel grows by a fifth, rounded and held at 255: 100 becomes 120, 213 gives 256 and so
// 255. Black stays black.
TColor TTabRow::LightenColor(TColor aColor) {
  const TColor RGB = ColorToRGB(aColor);
  const auto Channel = [](int C) {
    const int V = static_cast<int>(std::nearbyint(C + C * 0.2));
    return V > 254 ? 255 : V;
  };
  return gfx::RGB(Channel(gfx::GetRValue(RGB)), Channel(gfx::GetGValue(RGB)), Channel(gfx::GetBValue(RGB)));
}

// Adds thirds of the channel distance to the fill, so the result is never darker than aFill,
// whichever colour is brighter. The division comes first and drops the remainder: fill 210 and
// border 100 give 36, so one third yields 246 and two thirds 282, held at 255.
TColor TTabRow::SelectedTabBlend(TColor aFill, TColor aBorder, int aThirds) {
  const TColor F = ColorToRGB(aFill);
  const TColor B = ColorToRGB(aBorder);
  const auto Channel = [aThirds](int FC, int BC) { return std::min(255, FC + (std::abs(FC - BC) / 3) * aThirds); };
  return gfx::RGB(Channel(gfx::GetRValue(F), gfx::GetRValue(B)), Channel(gfx::GetGValue(F), gfx::GetGValue(B)),
                  Channel(gfx::GetBValue(F), gfx::GetBValue(B)));
}

// --- Lines and fills against a clip rectangle (both inclusive)

void TTabRow::FillClipped(const TRect& aRect, const TRect& aClipRect, TColor aColor) {
  const TRect Area = Intersect(aRect, aClipRect);
  if (!InclusiveRectIsEmpty(Area)) FillRectColor(MemDC(), Area, aColor);
}

void TTabRow::DrawLeftSide(const TRect& aRect, const TRect& aClipRect, TColor aColor) {
  DrawLineClipped(TPoint{aRect.Left, aRect.Top}, TPoint{aRect.Left, aRect.Bottom + 1}, aClipRect, MemDC(), aColor);
}

void TTabRow::DrawTopSide(const TRect& aRect, const TRect& aClipRect, TColor aColor) {
  DrawLineClipped(TPoint{aRect.Left, aRect.Top}, TPoint{aRect.Right + 1, aRect.Top}, aClipRect, MemDC(), aColor);
}

void TTabRow::DrawRightSide(const TRect& aRect, const TRect& aClipRect, TColor aColor) {
  DrawLineClipped(TPoint{aRect.Right, aRect.Top}, TPoint{aRect.Right, aRect.Bottom + 1}, aClipRect, MemDC(),
                  aColor);
}

void TTabRow::DrawBottomSide(const TRect& aRect, const TRect& aClipRect, TColor aColor) {
  DrawLineClipped(TPoint{aRect.Left, aRect.Bottom}, TPoint{aRect.Right + 1, aRect.Bottom}, aClipRect, MemDC(),
                  aColor);
}

// The page lies opposite the strip's own position: tabs at the left have it on their right.
void TTabRow::DrawPageSide(const TRect& aRect, const TRect& aClipRect, TColor aColor) {
  switch (FTabPosition) {
    case tpLeft: DrawRightSide(aRect, aClipRect, aColor); break;
    case tpTop: DrawBottomSide(aRect, aClipRect, aColor); break;
    case tpRight: DrawLeftSide(aRect, aClipRect, aColor); break;
    case tpBottom: DrawTopSide(aRect, aClipRect, aColor); break;
  }
}

// --- The strip

void TTabRow::DrawTabs() {
  if (MemDC() == nullptr || FDestroyingTabs.load()) return;
  switch (FTabPosition) {
    case tpLeft: DrawTabsLeft(); break;
    case tpTop: DrawTabsTop(); break;
    case tpRight: DrawTabsRight(); break;
    case tpBottom: DrawTabsBottom(); break;
  }
  FNeedsRedraw = false;
  // Drawn off the screen, before the tabs a window adds until it opens.
  FStaleWhileHidden = !Showing();
}

void TTabRow::DrawTabsLeft() { DrawStrip(); }

void TTabRow::DrawTabsTop() { DrawStrip(); }

void TTabRow::DrawTabsRight() { DrawStrip(); }

void TTabRow::DrawTabsBottom() { DrawStrip(); }

// The paint order decides what covers what: background, menu item, unselected tabs, add-tab item,
// selected tab. A slot's place depends on the visible index alone, so hidden tabs leave no gap.
void TTabRow::DrawStrip() {
  const bool Flat = Horizontal();
  if (FDestroyingTabs.load() || (Flat ? FTabHeight : FTabWidth) <= 0) return;
  DrawBackground();
  if (FHasMenu) DrawMenu();
  const int Item = Flat ? GetItemWidth() : GetItemHeight();
  const int ClipStart = Flat ? FClipRect.Left : FClipRect.Top;
  const int ClipEnd = Flat ? FClipRect.Right : FClipRect.Bottom;
  // Items span the strip's whole depth.
  const auto ItemRect = [&](int aStart, int aLength) {
    return Flat ? TRect{aStart, 0, aStart + aLength - 1, Height() - 1}
                : TRect{0, aStart, Width() - 1, aStart + aLength - 1};
  };
  const auto Overlaps = [&](int aStart, int aLength) { return aStart + aLength - 1 >= ClipStart && aStart < ClipEnd; };

  int SelectedIndex = -1;
  const int Count = GetTabCount();
  for (int I = 0; I < Count; ++I) {
    int V = -1;
    if (!GetVisibleItemPageIndex(I, V)) continue;
    // FLastSelectIdx counts visible tabs, so it is compared with V and not with the list index I.
    if (V == FLastSelectIdx) {
      SelectedIndex = I;  // drawn last, over its neighbours
      continue;
    }
    // With items of 100, a clip from 30 to 330 and a scroll of 50, visible tab 0 starts at -20 and
    // still reaches 79, tab 3 starts at 280, and tab 4, at 380, is skipped.
    const int Start = V * Item + ClipStart - FScrollPos;
    if (Overlaps(Start, Item)) DrawTabItem(I, V, ItemRect(Start, Item), FClipRect);
  }
  const int Visible = GetVisibleTabCount();
  const int AddLength = Flat ? GetAddTabWidth() : GetAddTabHeight();
  const int AddStart = Visible * Item + ClipStart - FScrollPos;
  if (FAllowTabAdd && Overlaps(AddStart, AddLength)) DrawAddTab(ItemRect(AddStart, AddLength), FClipRect);
  if (SelectedIndex >= 0 && FLastSelectIdx >= 0 && FLastSelectIdx < Visible) {
    const int Start = FLastSelectIdx * Item + ClipStart - FScrollPos;
    if (Overlaps(Start, Item)) DrawTabItem(SelectedIndex, FLastSelectIdx, ItemRect(Start, Item), FClipRect);
  }
}

// The page-side line is laid along the whole strip first and stays visible where no item covers
// it; unselected items draw their piece again after their own fill.
void TTabRow::DrawBackground() {
  gfx::HDC DC = MemDC();
  DC->FillRect(ClientRect(), gfx::GetStockBrush(gfx::WHITE_BRUSH));
  const int W = Width();
  const int H = Height();
  switch (FTabPosition) {
    case tpLeft: Line(DC, W - 1, 0, W - 1, H, FSelectedBorder); break;
    case tpTop: Line(DC, 0, H - 1, W, H - 1, FSelectedBorder); break;
    case tpRight: Line(DC, 0, 0, 0, H, FSelectedBorder); break;
    case tpBottom: Line(DC, 0, 0, W, 0, FSelectedBorder); break;
  }
}

void TTabRow::DrawMenu() {
  if (FLastLocation == kLocationMenu) DrawMenuBackground();
  DrawMenuIcon();
}

void TTabRow::DrawMenuBackground() {
  TRect R = FMenuClipRect;
  // The last row, or on an upright strip the last column, is left out. The line must follow the
  // fill, which would cover it.
  if (Horizontal())
    R.Bottom -= 1;
  else
    R.Right -= 1;
  FillClipped(R, R, FHoverBkg);
  DrawPageSide(R, R, FSelectedBorder);
}

void TTabRow::DrawMenuIcon() {}

// The visible count is the slot just past the last tab. Calling DrawTab directly leaves out the
// close icon, and the false leaves out the highlight.
void TTabRow::DrawAddTab(const TRect& aRect, const TRect& aClipRect) {
  const int Visible = GetVisibleTabCount();
  DrawTab(Visible, Visible, aRect, aClipRect, false);
}

void TTabRow::DrawTabItem(int aIndex, int aPageIndex, const TRect& aRect, const TRect& aClipRect) {
  if (FDestroyingTabs.load()) return;
  DrawTab(aIndex, aPageIndex, aRect, aClipRect, true);
  if (FAllowTabClose && aPageIndex < GetVisibleTabCount()) DrawCloseIcon(aPageIndex, aRect, aClipRect);
}

void TTabRow::DrawTab(int aIndex, int aPageIndex, const TRect& aRect, const TRect& aClipRect, bool aIsTab) {
  TColor Color = ColorToRGB(GetTabBkgColor(aIndex, aPageIndex, aIsTab));
  // Only tabs are highlighted: the add-tab item shares its list index with
  // whatever hidden tab follows the visible ones.
  if (aIsTab && GetItemHighlighted(aIndex)) Color = LightenColor(Color);
  if (aPageIndex == FLastSelectIdx) {
    // This fill colours the corners outside the arcs, and it wipes the page-side line of
    // DrawBackground, which has the border colour and would stop the shape's flood fill short of
    // the page.
    FillClipped(aRect, aClipRect, ColorToRGB(FNormalBkg));
    DrawSelectedTabShape(aRect, aClipRect, ColorToRGB(FSelectedBorder), Color);
    return;
  }
  FillClipped(aRect, aClipRect, Color);
  // The tab just before the selected one draws no separator, since the rounded shape's own side
  // follows it: with FLastSelectIdx = 2, items 0 and 3 draw one and item 1 does not.
  if (aPageIndex + 1 != FLastSelectIdx) {
    if (Horizontal())
      DrawRightSide(aRect, aClipRect, FNormalBorder);
    else
      DrawBottomSide(aRect, aClipRect, FNormalBorder);
  }
  DrawPageSide(aRect, aClipRect, FSelectedBorder);
}

void TTabRow::DrawSelectedTabShape(const TRect& aRect, const TRect& aClipRect, TColor aBorderColor,
                                   TColor aFillColor) {
  gfx::HDC DC = MemDC();
  // Each screen pixel becomes a block of S by S: with S = 3, a tab of 100 by 30 is drawn at 300 by
  // 90.
  const int S = ScaleToScreen(3);
  const int W = InclusiveRectWidth(aRect);
  const int H = InclusiveRectHeight(aRect);
  if (DC == nullptr || W <= 0 || H <= 0 || S <= 0) return;
  const TRect Shown = Intersect(aRect, aClipRect);
  gfx::HBITMAP Large = gfx::CreateDIBSection(W * S, H * S);
  std::unique_ptr<gfx::TDeviceContext> LargeDC = gfx::CreateCompatibleDC(DC);
  if (!Large || !LargeDC) return;
  const TSelection<gfx::HBITMAP> Selected(LargeDC.get(), Large);
  const int OldMode = DC->SetStretchBltMode(gfx::HALFTONE);
  LargeDC->SetStretchBltMode(gfx::HALFTONE);

  // The buffer under the tab, enlarged; only the part inside the buffer can be
  // read, and only the part inside the clip is brought back.
  const TRect Buffer{0, 0, DCWidth() - 1, DCHeight() - 1};
  // A tab scrolled to Left = -20 has 20 columns outside the buffer; with S = 3 the copy then
  // starts at column 60 of the large bitmap, so the picture stays aligned with the tab.
  const TRect Source = Intersect(aRect, Buffer);
  if (!InclusiveRectIsEmpty(Source))
    LargeDC->StretchBlt((Source.Left - aRect.Left) * S, (Source.Top - aRect.Top) * S, InclusiveRectWidth(Source) * S,
                        InclusiveRectHeight(Source) * S, DC, Source.Left, Source.Top, InclusiveRectWidth(Source),
                        InclusiveRectHeight(Source), gfx::SRCCOPY);

  // Both are in enlarged pixels: values of 19 and 3 with S = 3 end up as a radius of about 6 and a
  // border of 1.
  const int Radius = ScaleToScreen(19);
  const int Thickness = ScaleToScreen(3);
  const TRect R{0, 0, W * S - 1, H * S - 1};
  DrawShapeOutline(LargeDC.get(), FTabPosition, R, Radius, Thickness, aBorderColor, aBorderColor);
  {
    // The fill spreads from the middle until it meets aBorderColor, so the outline must already be
    // drawn in exactly that colour, or the fill would run into the corners. On the open side only
    // the bitmap's edge stops it. The inner outline comes later because the fill would paint over
    // it.
    const TSelection<gfx::HBRUSH> Brush(LargeDC.get(), gfx::CreateSolidBrush(ColorToRGB(aFillColor)));
    LargeDC->ExtFloodFill((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2, ColorToRGB(aBorderColor),
                          gfx::FLOODFILLBORDER);
  }
  // Taking Thickness off the radius keeps both arcs round one centre: with radius 19 and thickness
  // 3, 0 + 1 + 19 and 3 + 1 + 16 both give 20. The sides get the one-third blend, the outer edge
  // and corners the two-thirds one.
  const TRect Inner{R.Left + Thickness, R.Top + Thickness, R.Right - Thickness, R.Bottom - Thickness};
  DrawShapeOutline(LargeDC.get(), FTabPosition, Inner, Radius - Thickness, Thickness,
                   SelectedTabBlend(aFillColor, aBorderColor, 1), SelectedTabBlend(aFillColor, aBorderColor, 2));

  // The source offset is scaled by S as well, so a clipped tab shows the same pixels it would show
  // unclipped.
  if (!InclusiveRectIsEmpty(Shown))
    DC->StretchBlt(Shown.Left, Shown.Top, InclusiveRectWidth(Shown), InclusiveRectHeight(Shown), LargeDC.get(),
                   (Shown.Left - aRect.Left) * S, (Shown.Top - aRect.Top) * S, InclusiveRectWidth(Shown) * S,
                   InclusiveRectHeight(Shown) * S, gfx::SRCCOPY);
  // The back buffer's context is shared with the other drawing methods, so its former mode is put
  // back.
  DC->SetStretchBltMode(OldMode);
}

void TTabRow::DrawCloseIcon(int aPageIndex, const TRect& aRect, const TRect& aClipRect) {
  TBitmap* Bitmap = FCloseBitmap.get();
  if (Bitmap == nullptr || Bitmap->Width() <= 0 || Bitmap->Height() <= 0) return;
  const int H = Bitmap->Height();
  const int Margin = ScaleToScreen(4);
  // Under themes an unselected tab is drawn lower than the selected one, and its
  // icon follows it.
  const bool Pulled = FCanUseThemes && aPageIndex != FLastSelectIdx;
  const int Offset = Pulled ? FBkgTabOffset : 0;
  int X = 0;
  // A pulled icon moves toward the page in each case: right for tabs at the left, left for tabs at
  // the right, down at the top, up at the bottom.
  if (FTabPosition == tpLeft)
    X = aRect.Left + Margin + Offset;
  else
    X = aRect.Right - H - Margin - (FTabPosition == tpRight ? Offset : 0);
  // Centred in an inclusive height: a tab from 0 to 29 and an icon of 16 give 7, with 7 rows free
  // above and below.
  int Y = aRect.Top + (aRect.Bottom - aRect.Top - H + 1) / 2;
  if (FTabPosition == tpTop) Y += Offset;
  if (FTabPosition == tpBottom) Y -= Offset;
  const TRect Icon = Intersect(TRect{X, Y, X + H - 1, Y + H - 1}, aClipRect);
  if (InclusiveRectIsEmpty(Icon)) return;
  // The images are squares of side H in a row: the first serves under the pointer, the last
  // otherwise. A bitmap of 32 by 16 is read from 0 or from 16.
  const int SourceX = FOverCloseIcon && aPageIndex == FLastHoverIdx ? 0 : Bitmap->Width() - H;
  // Taken before the canvas handle is fetched and held until the copy is done.
  const TCanvasLock Lock(Bitmap->Canvas());
  MemDC()->TransparentBlt(Icon.Left, Icon.Top, InclusiveRectWidth(Icon), InclusiveRectHeight(Icon),
                          Bitmap->Canvas().Handle(), SourceX + Icon.Left - X, Icon.Top - Y, InclusiveRectWidth(Icon),
                          InclusiveRectHeight(Icon), ColorToRGB(Bitmap->TransparentColor()));
}
