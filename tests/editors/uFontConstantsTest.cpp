/*
 * Checks the table of eight font rows that ties HTML pixel heights to point sizes at a given
 * resolution. A TFontDim is built for one resolution; the tests read its rows directly, then
 * search them by size or height for the nearest one. The edge cases are ties, values outside the
 * table, NaN and a resolution of zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "foundation/uFontConstants.h"

namespace {
// One expected row. The height scales with the resolution while the point size does not: 13 pixels
// at 96 dpi become 13 * 120 / 96 = 16.25 at 120, and both are 13 * 72 / 96 = 9.75 points.
struct TRowCase {
  int Row;
  int HTMLHeight;
  float At96;
  float At120;
  float Size;
};

// All these values are multiples of a quarter, which a float holds exactly, so the test can
// compare with EXPECT_EQ.
constexpr TRowCase kRows[] = {
    {0, 9, 9, 11.25f, 6.75f},   {1, 10, 10, 12.5f, 7.5f}, {2, 13, 13, 16.25f, 9.75f}, {3, 16, 16, 20, 12},
    {4, 18, 18, 22.5f, 13.5f},  {5, 24, 24, 30, 18},      {6, 32, 32, 40, 24},         {7, 48, 48, 60, 36},
};
}  // namespace

TEST(FontDim, RowsAt96And120Dpi) {
  const TFontDim at96(96);
  const TFontDim at120(120);
  for (const TRowCase& row : kRows) {
    SCOPED_TRACE(row.Row);
    EXPECT_EQ(at96.GetFontItem(row.Row).HTMLHeight, row.HTMLHeight);
    EXPECT_EQ(at96.GetFontItem(row.Row).CustomHeight, row.At96);
    EXPECT_EQ(at96.GetFontItem(row.Row).Size, row.Size);
    EXPECT_EQ(at120.GetFontItem(row.Row).HTMLHeight, row.HTMLHeight);
    EXPECT_EQ(at120.GetFontItem(row.Row).CustomHeight, row.At120);
    EXPECT_EQ(at120.GetFontItem(row.Row).Size, row.Size);
  }
  // A row number outside 0 to 7 yields an all-zero row and is not clamped to the nearest end.
  for (const int outside : {-1, 8}) {
    EXPECT_EQ(at96.GetFontItem(outside).HTMLHeight, 0);
    EXPECT_EQ(at96.GetFontItem(outside).CustomHeight, 0.0f);
    EXPECT_EQ(at96.GetFontItem(outside).Size, 0.0f);
  }
}

TEST(FontDim, NearestRowSearchesTieToTheLowerRow) {
  const TFontDim dim(96);
  // 7.125 lies halfway between 6.75 and 7.5 and goes to row 0; 10.875 lies halfway between 9.75
  // and 12 and goes to row 2. Values beyond either end take the end row.
  const std::pair<float, int> sizes[] = {{12, 3}, {7, 0},    {7.125f, 0}, {7.5f, 1}, {10.875f, 2},
                                         {100, 7}, {0, 0},   {-5, 0},     {36, 7},   {9, 2}};
  for (const auto& [size, row] : sizes) EXPECT_EQ(dim.GetFontSizeIndex(size), row) << size;
  EXPECT_EQ(dim.GetFontHeightIndex(17), 3);
  EXPECT_EQ(dim.GetFontHeightIndex(14), 2);
  EXPECT_EQ(dim.GetFontHeightIndex(16), 3);
  EXPECT_EQ(TFontDim(120).GetFontHeightIndex(16), 2);  // nearer 16.25 than 12.5
  EXPECT_EQ(dim.GetFontHeight(12), 16);
  EXPECT_EQ(dim.GetFontHeight(10.5f), 13);
  EXPECT_EQ(dim.GetFontHeight(-0.5f), 9);  // no size known: the smallest row
  EXPECT_EQ(dim.GetFontSize(16), 12.0f);
  EXPECT_EQ(dim.GetFontSize(9), 6.75f);
  EXPECT_EQ(dim.GetFontSize(15), 12.0f);
  EXPECT_EQ(dim.GetFontSize(17), 12.0f);
  // NaN compares false with everything, and the search must still end on a valid row.
  EXPECT_EQ(dim.GetFontSizeIndex(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(FontDim, HalfPointSizesOfTheRTFWriterAtEveryResolution) {
  for (const int dpi : {72, 96, 108, 120, 144, 192}) {
    const TFontDim dim(dpi);
    int halfPoints[8] = {};
    // HTMLHeight is the same at every resolution, so the sizes must be too. Rounding goes away
    // from zero on a half: 6.75 points doubled is 13.5 and becomes 14, and 9.75 becomes 20.
    for (int i = 0; i < 8; ++i) halfPoints[i] = static_cast<int>(std::lround(dim.GetFontSize(dim.GetFontItem(i).HTMLHeight) * 2));
    EXPECT_EQ(std::vector<int>(halfPoints, halfPoints + 8), (std::vector<int>{14, 15, 20, 24, 27, 36, 48, 72})) << dpi;
  }
}

TEST(FontDim, ZeroResolutionLeavesEveryRowZero) {
  const TFontDim dim(0);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(dim.GetFontItem(i).HTMLHeight, 0);
    EXPECT_EQ(dim.GetFontItem(i).CustomHeight, 0.0f);
    EXPECT_EQ(dim.GetFontItem(i).Size, 0.0f);
  }
  EXPECT_EQ(dim.GetFontHeightIndex(0), 0);
  EXPECT_EQ(dim.GetFontHeightIndex(-3), 0);
  // All eight rows are zero and equally far from 5, yet the last row is the answer, because the
  // value lies above the table. Zero and negative values give row 0.
  EXPECT_EQ(dim.GetFontHeightIndex(5), 7);
  EXPECT_EQ(dim.GetFontSizeIndex(0), 0);
  EXPECT_EQ(dim.GetFontSizeIndex(0.5f), 7);
  EXPECT_EQ(dim.GetFontHeight(12), 0);
  EXPECT_EQ(dim.GetFontSize(0), 0.0f);
  EXPECT_EQ(dim.GetFontSize(16), 0.0f);
}
