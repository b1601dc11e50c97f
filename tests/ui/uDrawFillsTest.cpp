/*
 * Checks solid fills on tiny surfaces by turning the pixels into text maps, one character a pixel,
 * and comparing them with the expected picture. Rectangles count both edges, so {0, 0, 0, 0} is
 * one pixel, and a clipped fill covers only what its rectangles share.
 */
#include "ui/uDrawFills.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace {

using gfx::RGB;

constexpr TColor kInk = RGB(30, 60, 90);

TEST(DrawFillsTest, FillRectColorCoversTheInclusiveRectangle) {
  TSurface s(5, 4, 0);
  const gfx::HBRUSH brush = s.DC->CurrentBrush();
  FillRectColor(s.DC.get(), TRect{1, 1, 3, 2}, kInk);
  EXPECT_EQ(InkMap(s.Image, kInk), ".....|.###.|.###.|.....");
  EXPECT_EQ(s.DC->CurrentBrush(), brush) << "the previous brush is selected back";
  FillRectColor(s.DC.get(), TRect{4, 0, 2, 3}, RGB(1, 1, 1));
  FillRectColor(nullptr, TRect{0, 0, 1, 1}, kInk);
  // Compared with the background rather than with the ink, so a stray pixel in another colour,
  // such as RGB(1, 1, 1), would show.
  EXPECT_EQ(ChangeMap(s.Image, 0), ".....|.###.|.###.|.....") << "reversed rectangles draw nothing";
  FillSysColorRect(s.DC.get(), TRect{0, 3, 4, 3}, gfx::COLOR_HIGHLIGHT);
  EXPECT_EQ(s.At(4, 3), ColorToRGB(clHighlight));
  FillRectColor(s.DC.get(), TRect{0, 0, 0, 0}, clBtnFace);
  EXPECT_EQ(s.At(0, 0), ColorToRGB(clBtnFace)) << "system colours are converted";
}

TEST(DrawFillsTest, FillRectClippedFillsTheCommonPart) {
  struct Row {
    const char* name;
    TRect rect, clip, view;
    bool clipped;
    const char* map;
  };
  const TRect all{0, 0, 5, 3};
  // The order is rectangle, clip, view, and the view counts even when the flag is off. In the
  // second row, columns 0 to 5, 2 to 5 and 0 to 3 share 2 to 3, and the rows share 1 to 2.
  const Row rows[] = {
      {"not clipped: the view decides", {1, 0, 4, 2}, {9, 9, 9, 9}, {0, 1, 2, 3}, false, "......|.##...|.##..."},
      {"clipped: clip and view", {0, 0, 5, 2}, {2, 0, 5, 3}, {0, 1, 3, 3}, true, "......|..##..|..##.."},
      {"only the right column shared", {0, 0, 2, 2}, {2, 0, 8, 8}, all, true, "..#...|..#...|..#..."},
      {"outside the view, not clipped", {0, 0, 2, 2}, {0, 0, 5, 3}, {4, 0, 5, 3}, false, "......|......|......"},
      {"outside the clip", {0, 0, 1, 1}, {3, 0, 5, 3}, all, true, "......|......|......"},
      {"empty rectangle", {3, 0, 2, 2}, all, all, false, "......|......|......"},
      {"clip and view touch at a corner", {0, 0, 5, 3}, {0, 0, 2, 1}, {2, 1, 5, 3}, true, "......|..#...|......"},
  };
  for (const Row& row : rows) {
    TSurface s(6, 3, 0);
    FillRectClipped(row.rect, row.clip, row.view, kInk, row.clipped, s.DC.get());
    EXPECT_EQ(InkMap(s.Image, kInk), row.map) << row.name;
  }
}

}  // namespace
