/*
 * Checks outlines and straight lines on tiny surfaces through text maps of the ink. A plain line
 * leaves out its end point, while an outline larger than one pixel colours the whole border of its
 * inclusive rectangle. The clipped line must keep the rule for the end point and stay inside its
 * inclusive clip.
 */
#include "ui/uDrawLines.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace {

using gfx::RGB;

constexpr TColor kInk = RGB(255, 128, 0);

TEST(DrawLinesTest, RectOutlineColoursTheWholeOutlineOfAnInclusiveRectangle) {
  struct Row {
    const char* name;
    TRect rect;
    const char* map;
  };
  const Row rows[] = {
      {"3 x 3 ring", {1, 0, 3, 2}, ".###.|.#.#.|.###."},
      {"2 x 2 fully coloured", {0, 0, 1, 1}, "##...|##...|....."},
      // Each of its four lines starts and ends on the same pixel.
      {"1 x 1 stays blank", {2, 1, 2, 1}, ".....|.....|....."},
      {"one row", {0, 2, 4, 2}, ".....|.....|#####"},
  };
  for (const Row& row : rows) {
    TSurface s(5, 3, 0);
    // Taken before the call to check that the routine selects it back; a pen left selected would
    // colour whatever the caller draws next.
    const gfx::HPEN pen = s.DC->CurrentPen();
    DrawRectOutline(s.DC.get(), row.rect, kInk);
    EXPECT_EQ(InkMap(s.Image, kInk), row.map) << row.name;
    EXPECT_EQ(s.DC->CurrentPen(), pen) << row.name;
  }
}

TEST(DrawLinesTest, DrawLineUsesTheColourAndLeavesOutTheEnd) {
  TSurface s(5, 1, 0);
  DrawLine(TPoint{0, 0}, TPoint{4, 0}, clHighlight, s.DC.get());
  EXPECT_EQ(InkMap(s.Image, ColorToRGB(clHighlight)), "####.");
}

TEST(DrawLinesTest, ClippedLinesKeepTheirPartInsideTheClip) {
  struct Row {
    const char* name;
    TPoint from, to;
    const char* map;
  };
  // Clip rectangle: columns 2 to 5, rows 1 to 4 of an 8 x 6 surface.
  const TRect clip{2, 1, 5, 4};
  // The end point is left out where it lies inside the clip: (3, 1) to (3, 4) colours rows 1 to 3.
  // A line that runs past the clip colours the clip's last row or column too, so (4, 0) to (4, 6)
  // colours rows 1 to 4.
  const Row rows[] = {
      {"vertical, both inside", {3, 1}, {3, 4}, "........|...#....|...#....|...#....|........|........"},
      {"vertical, only the end inside", {3, 0}, {3, 3}, "........|...#....|...#....|........|........|........"},
      {"vertical, only the start inside", {3, 3}, {3, 6}, "........|........|........|...#....|...#....|........"},
      {"vertical, across", {4, 0}, {4, 6}, "........|....#...|....#...|....#...|....#...|........"},
      {"vertical, beside", {6, 0}, {6, 6}, "........|........|........|........|........|........"},
      {"horizontal, only the end inside", {0, 2}, {4, 2}, "........|........|..##....|........|........|........"},
      {"horizontal, only the start inside", {4, 2}, {8, 2}, "........|........|....##..|........|........|........"},
      {"horizontal, across", {0, 4}, {8, 4}, "........|........|........|........|..####..|........"},
      {"horizontal, above", {0, 0}, {8, 0}, "........|........|........|........|........|........"},
  };
  for (const Row& row : rows) {
    TSurface s(8, 6, 0);
    DrawLineClipped(row.from, row.to, clip, s.DC.get(), kInk);
    EXPECT_EQ(InkMap(s.Image, kInk), row.map) << row.name;
  }
}

}  // namespace
