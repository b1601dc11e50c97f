/*
 * Checks the gradient fills, the three-part band and the progress bar, largely by sampling pixels
 * where one part meets the next. The gradient fills take exclusive rectangles and the band an
 * inclusive one. The progress tests share a fixture: Draw fixes size, insets and colours so that
 * only position and range vary, and Empty builds the same bar without a done part from plain
 * fills.
 */
#include "ui/uDrawGradients.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ui/uDrawFills.h"
#include "ui/uDrawLines.h"

namespace {

using gfx::RGB;

constexpr TColor kBack = RGB(255, 255, 255);

TEST(DrawGradientsTest, GradientRectanglesAreExclusiveAndRunFromTheFirstColour) {
  TSurface s(12, 6, kBack);
  EXPECT_TRUE(FillGradientHorz(s.DC.get(), TRect{1, 1, 11, 3}, RGB(0, 0, 0), RGB(90, 90, 90)));
  EXPECT_EQ(ChangedBounds(s.Image, kBack), (TRect{1, 1, 11, 3}));
  EXPECT_EQ(s.At(1, 1), RGB(0, 0, 0));
  // Column 10 is the last one before the exclusive edge at 11, so the second colour must be
  // reached in full, not just approached.
  EXPECT_EQ(s.At(10, 2), RGB(90, 90, 90));
  FillGradientVert(s.DC.get(), TRect{0, 3, 12, 6}, clBtnFace, RGB(0, 0, 0));
  EXPECT_EQ(s.At(5, 3), ColorToRGB(clBtnFace));
  EXPECT_EQ(s.At(5, 5), RGB(0, 0, 0));
  EXPECT_FALSE(FillGradientHorz(nullptr, TRect{0, 0, 1, 1}, 0, 0));
}

TEST(DrawGradientsTest, BandGoesFromEdgeToMainAndBackOverExactlyItsRectangle) {
  const TColor main = RGB(0, 200, 0);
  const TColor edge = RGB(200, 0, 0);
  TSurface s(40, 8, kBack);
  EXPECT_TRUE(FillHorzGradientBand(TRect{4, 1, 33, 6}, TRect{}, s.DC.get(), main, edge, false));
  EXPECT_EQ(ChangedBounds(s.Image, kBack), (TRect{4, 1, 34, 7}));
  // 30 columns: f = 31 div 3 = 10; a gradient over columns 4 to 12, the main
  // colour over 13 to 23, a gradient back over 23 to 33.
  EXPECT_EQ(s.At(4, 3), edge);
  EXPECT_NE(s.At(5, 3), edge);
  // The range starts at 12, not 13, because the first gradient already ends on the main colour
  // there; the one back starts from it at 23.
  for (int x = 12; x <= 23; ++x) EXPECT_EQ(s.At(x, 3), main) << x;
  EXPECT_NE(s.At(32, 3), edge);
  EXPECT_EQ(s.At(33, 3), edge);
  for (int x = 4; x < 34; ++x) EXPECT_EQ(s.At(x, 1), s.At(x, 6)) << "columns are uniform";
}

TEST(DrawGradientsTest, ClippedBandStaysInsideAndLeavesNoClipRegion) {
  TSurface s(40, 8, kBack);
  s.DC->SelectClipRgn(gfx::CreateRectRgnIndirect(TRect{0, 0, 40, 8}));
  FillHorzGradientBand(TRect{4, 1, 33, 6}, TRect{10, 2, 20, 4}, s.DC.get(), RGB(0, 200, 0), RGB(200, 0, 0), true);
  EXPECT_EQ(ChangedBounds(s.Image, kBack), (TRect{10, 2, 21, 5}));
  // The caller's region, selected above, is gone afterwards rather than put back.
  EXPECT_FALSE(s.DC->HasClipRegion());
}

class ProgressBarTest : public ::testing::Test {
 protected:
  // The download list's colours on a 100 x 14 bar with insets of 2 all round.
  void Draw(qint64 position, qint64 minimum, qint64 maximum, TSurface& s) {
    DrawGradientProgressBar(s.DC.get(), TRect{0, 0, 100, 14}, TRect{2, 2, 2, 2}, kBack, kInner, kFrame, kInner,
                            kCentre, position, minimum, maximum);
  }
  // What the bar shows without any done part.
  QImage Empty() {
    // The fills below cover the whole surface, so (1, 2, 3) can remain only where the tested bar
    // left a pixel unpainted, which breaks the comparison.
    TSurface s(100, 14, RGB(1, 2, 3));
    FillRectColor(s.DC.get(), TRect{0, 0, 99, 13}, kBack);
    // Insets of 2 put the frame on columns 2 to 97 and rows 2 to 11, which leaves 94 x 8 pixels
    // inside, starting at (3, 3).
    DrawRectOutline(s.DC.get(), TRect{2, 2, 97, 11}, kFrame);
    FillRectColor(s.DC.get(), TRect{3, 3, 96, 10}, kInner);
    return s.Image;
  }
  static constexpr TColor kInner = RGB(0xE0, 0xE0, 0xE0);
  static constexpr TColor kFrame = RGB(0x80, 0x80, 0x80);
  static constexpr TColor kCentre = RGB(0xB2, 0xB2, 0xB2);
};

TEST_F(ProgressBarTest, NoBarWithoutARangeOrBelowTwoPixels) {
  struct Row {
    const char* name;
    qint64 position, minimum, maximum;
  };
  // The inside is 94 columns wide: 1 of 94 rounds to a one-pixel bar.
  const Row rows[] = {{"maximum equals minimum", 50, 10, 10},
                      {"maximum below minimum", 50, 10, 5},
                      {"one pixel done", 1, 0, 94},
                      {"nothing done", 0, 0, 94},
                      {"negative position", -500, 0, 94}};
  for (const Row& row : rows) {
    TSurface s(100, 14, RGB(1, 2, 3));
    Draw(row.position, row.minimum, row.maximum, s);
    EXPECT_EQ(s.Image, Empty()) << row.name;
  }
}

TEST_F(ProgressBarTest, DonePartSpansTheRoundedShareAndNeverPassesTheInside) {
  struct Row {
    const char* name;
    qint64 position, maximum;
    int lastColumn;
  };
  // The last column is 3 plus the bar's width less 1. A third of 94 is 31.33, so the bar has 31
  // columns and ends at 33. In the last row 94 x 4e18 would overflow 64 bits; the share is 75.2,
  // so 75 columns.
  const Row rows[] = {
      {"two pixels", 2, 94, 4},
      {"half", 47, 94, 49},
      {"a third rounds", 1, 3, 3 + 31 - 1},
      {"above the maximum", 500, 94, 96},
      {"huge sizes do not wrap", 4'000'000'000'000'000'000, 5'000'000'000'000'000'000, 3 + 75 - 1},
  };
  for (const Row& row : rows) {
    TSurface s(100, 14, RGB(1, 2, 3));
    Draw(row.position, 0, row.maximum, s);
    // Inside rows 3 to 10: band = 9 / 5, the centre colour on rows 7 and 8.
    EXPECT_EQ(s.At(row.lastColumn, 8), kCentre) << row.name;
    // Column 97 is the frame, so a full bar ends next to it and a shorter one next to the inner
    // colour.
    EXPECT_EQ(s.At(row.lastColumn + 1, 8), row.lastColumn == 96 ? kFrame : kInner) << row.name;
    EXPECT_EQ(s.At(3, 3), kInner) << row.name << ": the top row starts at the edge colour";
    EXPECT_EQ(s.At(97, 8), kFrame) << row.name;
  }
}

TEST_F(ProgressBarTest, WithoutFrameOrInnerColourOnlyTheBackgroundShows) {
  TSurface s(20, 6, RGB(1, 2, 3));
  // The inner colour equals the background, clNone leaves out the frame and position 0 the bar, so
  // nothing remains that differs from kBack.
  DrawGradientProgressBar(s.DC.get(), TRect{0, 0, 20, 6}, TRect{0, 0, 0, 0}, kBack, kBack, clNone, kInner, kCentre,
                          0, 0, 10);
  EXPECT_EQ(ChangeMap(s.Image, kBack).find('#'), std::string::npos);
}

}  // namespace
