/*
 * Checks how values are rounded to int and how colours are darkened, by running tables of inputs
 * through the routines and comparing whole colours. The expected shades fit one scheme, in which a
 * rounded share is taken off each channel, so the rounding cases at the top also explain the
 * numbers below them.
 */
#include "ui/uDrawColors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui/uDrawSupport.h"

namespace {

using gfx::RGB;

// A value beyond int gives the nearest end of the range instead of a wrapped number.
TEST(DrawRoundingTest, HalvesGoAwayFromZeroInSinglePrecision) {
  struct Row {
    const char* name;
    double value;
    int expected;
  };
  const Row rows[] = {
      {"zero", 0.0, 0},
      {"half up", 0.5, 1},
      {"half down", -0.5, -1},
      {"below half", 1.49, 1},
      {"two and a half", 2.5, 3},
      {"minus two and a half", -2.5, -3},
      // Kept in single precision first, where it is 0.5 exactly.
      {"single precision", 0.49999999, 1},
      {"beyond the range", 1e12, std::numeric_limits<int>::max()},
      {"below the range", -1e12, std::numeric_limits<int>::min()},
  };
  for (const Row& row : rows) EXPECT_EQ(Rnd(row.value), row.expected) << row.name;
}

TEST(DrawColorsTest, ShadesTreatEveryChannelAlike) {
  struct Row {
    int channel, dark45, dark10;
  };
  // The documented examples and the ends of the range.
  const Row rows[] = {{255, 140, 229}, {200, 110, 180}, {20, 11, 18}, {5, 3, 4}, {2, 1, 2}, {0, 0, 0}};
  // Subtracting the rounded share gives these numbers: 255 x 0.1 = 25.5 rounds to 26, and 255 - 26
  // = 229, while rounding 229.5 itself would give 230.
  for (const Row& row : rows) {
    const int c = row.channel;
    EXPECT_EQ(DarkenColor45(RGB(c, c, c)), RGB(row.dark45, row.dark45, row.dark45)) << c;
    EXPECT_EQ(DarkenColor45(RGB(c, 0, 0)), RGB(row.dark45, 0, 0)) << c;
    EXPECT_EQ(DarkenColor45(RGB(0, 0, c)), RGB(0, 0, row.dark45)) << c;
    EXPECT_EQ(DarkenColor10(RGB(0, c, 0)), RGB(0, row.dark10, 0)) << c;
  }
}

TEST(DrawColorsTest, SystemColoursAreConvertedAndTheHighByteCleared) {
  EXPECT_EQ(DarkenColor45(clBtnFace), DarkenColor45(RGB(212, 208, 200)));
  EXPECT_EQ(DarkenColor10(clWindow), RGB(229, 229, 229));
  EXPECT_EQ(DarkenColor10(0x02FFFFFF) >> 24, 0u);
}

TEST(DrawColorsTest, DarkenByAFactor) {
  struct Row {
    const char* name;
    float factor;
    TColor expected;
  };
  // A factor of -1 doubles each channel: 200 becomes 400 and is held at 255, 100 becomes 200, 1
  // becomes 2.
  const Row rows[] = {
      {"none", 0.0f, RGB(200, 100, 1)},
      {"a quarter", 0.25f, RGB(150, 75, 1)},
      {"half (1 x 0.5 rounds up)", 0.5f, RGB(100, 50, 0)},
      {"all", 1.0f, RGB(0, 0, 0)},
      {"more than all", 3.0f, RGB(0, 0, 0)},
      {"a negative factor stays within each channel", -1.0f, RGB(255, 200, 2)},
  };
  for (const Row& row : rows) EXPECT_EQ(DarkenColorBy(RGB(200, 100, 1), row.factor), row.expected) << row.name;
}

}  // namespace
