/*
 * Draws small bitmaps onto a one-colour surface and checks which pixels changed and what colour
 * they took. Rectangles passed to the drawing functions include their right and bottom edges,
 * while the expected rectangles, like those of FillRect, stop one short of them: {0, 0, 59, 59} is
 * a box of 60 by 60 and is reported as {0, 0, 60, 60} when filled. The bounds prove position and
 * size, and a sample from the middle proves that the right part of the bitmap was drawn.
 */
#include "ui/uDrawBitmaps.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace {

using gfx::RGB;

constexpr TColor kBack = RGB(255, 255, 255);
// The transparent colour, which is neither painted nor used as background, so a bitmap without it
// covers its whole target and a bitmap with it shows a hole.
constexpr TColor kKey = RGB(255, 0, 255);
constexpr TColor kPaint = RGB(0, 0, 160);

// A bitmap of one colour whose transparent colour is another.
std::unique_ptr<TBitmap> SolidBitmap(int w, int h, TColor color) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(w, h);
  bitmap->Canvas().Brush().Color = color;
  bitmap->Canvas().FillRect(TRect{0, 0, w, h});
  bitmap->SetTransparentColor(kKey);
  return bitmap;
}

TEST(DrawBitmapsTest, AspectFitCentresAndScales) {
  struct Row {
    const char* name;
    int bw, bh;
    TRect rect;
    bool natural;
    TRect drawn;  // device rectangle
  };
  // The scale is the smaller of the two ratios and the rest is split evenly. 100 x 50 in a 60 x 60
  // box becomes 60 x 30 with (60 - 30) / 2 = 15 rows above. In a 50 x 50 box it becomes 50 x 25,
  // and the odd 25 spare rows put 12 above it. The natural flag only prevents enlarging, so it has
  // no effect there.
  const Row rows[] = {
      {"wide bitmap in a square", 100, 50, {0, 0, 59, 59}, false, {0, 15, 60, 45}},
      {"natural size when it fits", 100, 50, {0, 0, 199, 99}, true, {50, 25, 150, 75}},
      {"enlarged without the flag", 100, 50, {0, 0, 199, 99}, false, {0, 0, 200, 100}},
      {"tall bitmap in a wide box", 20, 40, {10, 0, 109, 39}, false, {50, 0, 70, 40}},
      {"natural flag but too big", 100, 50, {0, 0, 49, 49}, true, {0, 12, 50, 37}},
  };
  for (const Row& row : rows) {
    TSurface s(220, 110, kBack);
    auto bitmap = SolidBitmap(row.bw, row.bh, kPaint);
    DrawBitmapAspectFit(bitmap.get(), s.DC.get(), row.rect, row.natural);
    EXPECT_EQ(ChangedBounds(s.Image, kBack), row.drawn) << row.name;
    EXPECT_EQ(s.At((row.drawn.Left + row.drawn.Right) / 2, (row.drawn.Top + row.drawn.Bottom) / 2), kPaint)
        << row.name;
  }
}

// All calls share one surface, so a single stray pixel from any of them would show. The odd
// rectangles are empty by inclusive edges: from 5 to 4 is a width of 0, and from 9 to 0 a height
// of -8.
TEST(DrawBitmapsTest, NothingFromMissingOrEmptyInputs) {
  TSurface s(20, 20, kBack);
  auto bitmap = SolidBitmap(4, 4, kPaint);
  TBitmap empty;
  DrawBitmapAspectFit(nullptr, s.DC.get(), TRect{0, 0, 9, 9}, false);
  DrawBitmapAspectFit(&empty, s.DC.get(), TRect{0, 0, 9, 9}, false);
  DrawBitmapAspectFit(bitmap.get(), nullptr, TRect{0, 0, 9, 9}, false);
  DrawBitmapAspectFit(bitmap.get(), s.DC.get(), TRect{5, 0, 4, 9}, false);
  DrawSquareStripImage(bitmap.get(), s.DC.get(), TRect{0, 9, 9, 0}, false, false);
  DrawTransparentBitmapRect(bitmap.get(), s.DC.get(), TRect{0, 0, 9, 9}, TRect{3, 0, 2, 3});
  EXPECT_EQ(ChangedBounds(s.Image, kBack), (TRect{0, 0, 0, 0}));
  EXPECT_FALSE(DrawTransparentBitmapClipped(s.DC.get(), TRect{0, 0, 3, 3}, TRect{0, 0, 9, 9}, nullptr));
}

// A strip of two 16 x 16 squares: red on the left, green on the right.
std::unique_ptr<TBitmap> Strip() {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(32, 16);
  bitmap->Canvas().Brush().Color = RGB(200, 0, 0);
  bitmap->Canvas().FillRect(TRect{0, 0, 16, 16});
  bitmap->Canvas().Brush().Color = RGB(0, 200, 0);
  bitmap->Canvas().FillRect(TRect{16, 0, 32, 16});
  bitmap->SetTransparentColor(kKey);
  return bitmap;
}

TEST(DrawBitmapsTest, SquareStripDrawsOneSquare) {
  struct Row {
    const char* name;
    TRect rect;
    bool natural, second;
    TRect drawn;
  };
  // The square's side is the shorter side of the box: 40 x 20 gives 20, centred from x = 10 to 30.
  // At natural size it stays 16, with margins of (40 - 16) / 2 = 12 and (20 - 16) / 2 = 2.
  const Row rows[] = {
      {"second, fitted", {0, 0, 39, 19}, false, true, {10, 0, 30, 20}},
      {"second, natural size", {0, 0, 39, 19}, true, true, {12, 2, 28, 18}},
      {"first, tall box", {0, 0, 9, 29}, false, false, {0, 10, 10, 20}},
      {"square box", {5, 5, 24, 24}, false, false, {5, 5, 25, 25}},
  };
  for (const Row& row : rows) {
    TSurface s(50, 40, kBack);
    auto strip = Strip();
    DrawSquareStripImage(strip.get(), s.DC.get(), row.rect, row.natural, row.second);
    EXPECT_EQ(ChangedBounds(s.Image, kBack), row.drawn) << row.name;
    const TColor expected = row.second ? RGB(0, 200, 0) : RGB(200, 0, 0);
    EXPECT_EQ(s.At((row.drawn.Left + row.drawn.Right) / 2, (row.drawn.Top + row.drawn.Bottom) / 2), expected)
        << row.name;
  }
}

TEST(DrawBitmapsTest, ClippedIconCopiesOnlyItsVisiblePart) {
  // A 16 x 16 icon whose pixel (x, y) is RGB(x * 10, y * 10, 5), with a keyed corner.
  TBitmap icon;
  icon.SetSize(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) icon.ScanLine(y)[x] = gfx::PixelOf(RGB(x * 10, y * 10, 5));
  // Set after the loop, which would otherwise overwrite the corner with an ordinary colour.
  icon.ScanLine(15)[15] = gfx::PixelOf(kKey);
  icon.SetTransparentColor(kKey);
  TSurface s(40, 40, kBack);
  const TRect placement{10, 10, 25, 25};
  // The placement covers 10 to 25, and the clip cuts off columns 10 to 12, so drawing starts at
  // source column 13 - 10 = 3. The icon must keep its place and not slide or shrink into the clip.
  // A clip from column 26 on misses it by one and returns false.
  ASSERT_TRUE(DrawTransparentBitmapClipped(s.DC.get(), placement, TRect{13, 0, 39, 39}, &icon));
  EXPECT_EQ(ChangedBounds(s.Image, kBack), (TRect{13, 10, 26, 26}));
  EXPECT_EQ(s.At(13, 10), RGB(30, 0, 5)) << "source column 3 at destination column 13";
  EXPECT_EQ(s.At(24, 20), RGB(140, 100, 5));
  EXPECT_EQ(s.At(25, 25), kBack) << "the transparent colour stays out";
  EXPECT_FALSE(DrawTransparentBitmapClipped(s.DC.get(), placement, TRect{26, 0, 39, 39}, &icon))
      << "nothing visible";
}

TEST(DrawBitmapsTest, RectCopyStretchesInTheCurrentMode) {
  auto strip = Strip();
  TSurface s(40, 40, kBack);
  // This mode drops or repeats pixels without blending, so the 16 x 16 half doubled to 32 x 32
  // keeps its exact green up to the last pixel.
  s.DC->SetStretchBltMode(gfx::COLORONCOLOR);
  DrawTransparentBitmapRect(strip.get(), s.DC.get(), TRect{0, 0, 31, 31}, TRect{16, 0, 31, 15});
  EXPECT_EQ(ChangedBounds(s.Image, kBack), (TRect{0, 0, 32, 32}));
  EXPECT_EQ(s.At(31, 31), RGB(0, 200, 0));
  EXPECT_EQ(s.DC->GetStretchBltMode(), gfx::COLORONCOLOR);
}

}  // namespace
