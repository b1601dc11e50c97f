/*
 * Checks the smoothed arrows mainly by how much ink they leave, since their edge pixels are blends
 * of ink and background. Darkness measures one pixel against white, Profile adds that up per
 * column and row, and the arrow test reads the direction from which end of the profile is heavier.
 * The clip test compares two drawings pixel by pixel, and the triangle test looks at bounds.
 */
#include "ui/uDrawGlyphs.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace {

using gfx::RGB;

constexpr TColor kBack = RGB(255, 255, 255);
constexpr TColor kInk = RGB(0, 0, 0);

// Darkness of a pixel over white: 0 untouched, 255 full ink.
int Darkness(const TSurface& s, int x, int y) { return 255 - gfx::GetRValue(s.At(x, y)); }

// Ink summed per column and per row of a rectangle.
struct TProfile {
  std::vector<int> Columns, Rows;
};
TProfile Profile(const TSurface& s, const TRect& r) {
  // Both ends of r count, so {4, 4, 11, 11} gives 8 columns and 8 rows, and index 0 is its left or
  // top edge.
  TProfile p{std::vector<int>(std::size_t(InclusiveRectWidth(r))), std::vector<int>(std::size_t(InclusiveRectHeight(r)))};
  for (int y = r.Top; y <= r.Bottom; ++y)
    for (int x = r.Left; x <= r.Right; ++x) {
      p.Columns[std::size_t(x - r.Left)] += Darkness(s, x, y);
      p.Rows[std::size_t(y - r.Top)] += Darkness(s, x, y);
    }
  return p;
}

TEST(DrawGlyphsTest, ArrowGlyphPointsItsWayInsideTheMargin) {
  struct Row {
    const char* name;
    int direction;
  };
  const Row rows[] = {{"left", kArrowLeft}, {"up", kArrowUp}, {"right", kArrowRight}, {"down", kArrowDown}};
  for (const Row& row : rows) {
    TSurface s(16, 16, kBack);
    DrawArrowGlyph(s.DC.get(), TRect{0, 0, 15, 15}, TRect{0, 0, 15, 15}, kInk, row.direction);
    // A 16 x 16 rectangle draws in the 8 x 8 square at (4, 4).
    const TRect drawn = ChangedBounds(s.Image, kBack);
    EXPECT_GE(drawn.Left, 4) << row.name;
    EXPECT_GE(drawn.Top, 4) << row.name;
    EXPECT_LE(drawn.Right, 12) << row.name;
    EXPECT_LE(drawn.Bottom, 12) << row.name;
    const TProfile p = Profile(s, TRect{4, 4, 11, 11});
    const bool horizontal = row.direction == kArrowLeft || row.direction == kArrowRight;
    // A left or right arrow changes its width from column to column, an up or down arrow from row
    // to row, so only that profile tells tip from base.
    const std::vector<int>& along = horizontal ? p.Columns : p.Rows;
    // The base is heavy, the tip light: ink falls off toward the pointed side.
    int first = 0;
    while (first < 8 && along[std::size_t(first)] == 0) ++first;
    int last = 7;
    while (last >= 0 && along[std::size_t(last)] == 0) --last;
    // With nothing drawn the scans end at first = 8 and last = -1, so this check also stops the
    // indexing below from leaving the profile.
    ASSERT_LT(first, last) << row.name;
    const bool pointsForward = row.direction == kArrowRight || row.direction == kArrowDown;
    if (pointsForward)
      EXPECT_GT(along[std::size_t(first)], along[std::size_t(last)]) << row.name;
    else
      EXPECT_LT(along[std::size_t(first)], along[std::size_t(last)]) << row.name;
    EXPECT_LE(last - first + 1, 6) << row.name << ": about half the square deep";
    // Measured across the arrow's direction, where the base may miss one of the square's 8 pixels
    // at most.
    const int base = horizontal ? drawn.Bottom - drawn.Top : drawn.Right - drawn.Left;
    EXPECT_GE(base, 7) << row.name << ": the base spans the square";
  }
}

TEST(DrawGlyphsTest, EdgesAreSmoothed) {
  TSurface s(16, 16, kBack);
  DrawArrowGlyph(s.DC.get(), TRect{0, 0, 15, 15}, TRect{0, 0, 15, 15}, kInk, kArrowRight);
  // Counts pixels between ink and background; the limits of 20 and 235 keep out those that are
  // nearly empty or nearly full.
  int partial = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) partial += Darkness(s, x, y) > 20 && Darkness(s, x, y) < 235;
  EXPECT_GT(partial, 3);
}

TEST(DrawGlyphsTest, ClipKeepsThePixelsOutsideIt) {
  TSurface whole(16, 16, kBack);
  DrawArrowGlyph(whole.DC.get(), TRect{0, 0, 15, 15}, TRect{0, 0, 15, 15}, kInk, kArrowRight);
  TSurface half(16, 16, kBack);
  // Columns 0 to 7 must equal the unclipped drawing, so the clip cuts the arrow and does not
  // shrink or move it.
  DrawArrowGlyph(half.DC.get(), TRect{0, 0, 15, 15}, TRect{0, 0, 7, 15}, kInk, kArrowRight);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      EXPECT_EQ(half.At(x, y), x <= 7 ? whole.At(x, y) : kBack) << x << "," << y;
  TSurface none(16, 16, kBack);
  DrawArrowGlyph(none.DC.get(), TRect{0, 0, 15, 15}, TRect{20, 20, 30, 30}, kInk, kArrowRight);
  EXPECT_EQ(ChangedBounds(none.Image, kBack), (TRect{0, 0, 0, 0}));
}

TEST(DrawGlyphsTest, TriangleUsesTheLargestCentredSquare) {
  TSurface s(40, 20, kBack);
  // The rectangle is 40 x 16, so the square is 16 wide and starts at (40 - 16) / 2 = 12, which
  // allows exclusive bounds of at most {12, 2, 28, 18}.
  DrawSmoothTriangle(s.DC.get(), TRect{0, 2, 39, 17}, kInk, kArrowDown);
  const TRect drawn = ChangedBounds(s.Image, kBack);
  EXPECT_GE(drawn.Left, 12);
  EXPECT_LE(drawn.Right, 28);
  EXPECT_GE(drawn.Top, 2);
  EXPECT_LE(drawn.Bottom, 18);
  TSurface t(20, 20, kBack);
  DrawSmoothTriangle(t.DC.get(), TRect{0, 0, 19, 19}, kInk, 7);
  DrawSmoothTriangle(t.DC.get(), TRect{5, 5, 4, 9}, kInk, kArrowUp);
  DrawSmoothTriangle(t.DC.get(), TRect{15, 15, 30, 30}, kInk, kArrowUp);
  EXPECT_EQ(ChangedBounds(t.Image, kBack), (TRect{0, 0, 0, 0})) << "no direction, no area, or off the surface";
}

}  // namespace
