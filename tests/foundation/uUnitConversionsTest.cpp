/*
 * Checks the conversions between millimetres, points, inches and pixels against worked results.
 * Functions that return whole numbers round to the nearest one, with halves going away from zero,
 * while those that return inches keep the fraction. Pixels count 96 to the inch, so 96 pixels are
 * 25.4 mm and come out as 25.
 */
#include <gtest/gtest.h>

#include "foundation/uUnitConversions.h"

TEST(UnitConversions, WholeNumbersRoundHalfAwayFromZero) {
  // 25 mm is 94.49 pixels and gives 94; 210 mm is 793.7 and gives 794. 1/64 inch is exact in a
  // float, so 1.5 pixels is a true tie.
  const struct {
    const char* Name;
    int Result;
    int Expected;
  } Rows[] = {
      {"MillimetersToPoints(10)", MillimetersToPoints(10), 28},
      {"PointsToMillimeters(28)", PointsToMillimeters(28), 10},
      {"InchesToPixels(0.5)", InchesToPixels(0.5f), 48},
      {"InchesToPixels(1/64): 1.5 goes up", InchesToPixels(0.015625f), 2},
      {"InchesToPixels(-1/64): -1.5 goes down", InchesToPixels(-0.015625f), -2},
      {"InchesToPixels(0)", InchesToPixels(0.0f), 0},
      {"PixelsToMillimeters(96)", PixelsToMillimeters(96), 25},
      {"PixelsToMillimeters(-96)", PixelsToMillimeters(-96), -25},
      {"MillimetersToPixels(25)", MillimetersToPixels(25), 94},
      {"MillimetersToPixels(210)", MillimetersToPixels(210), 794},
      {"MillimetersToPixels(0)", MillimetersToPixels(0), 0},
      {"InchesToPoints(1)", InchesToPoints(1.0f), 72},
      {"InchesToPoints(0.5)", InchesToPoints(0.5f), 36},
      {"PointsToMillimeters(72)", PointsToMillimeters(72), 25},
      {"MillimetersToPoints(-10)", MillimetersToPoints(-10), -28},
  };
  for (const auto& R : Rows) EXPECT_EQ(R.Result, R.Expected) << R.Name;
}

TEST(UnitConversions, InchesKeepTheirFraction) {
  EXPECT_FLOAT_EQ(PixelsToInches(48), 0.5f);
  EXPECT_FLOAT_EQ(PixelsToInches(-144), -1.5f);
  EXPECT_FLOAT_EQ(MillimetersToInches(254), 10.0f);
  EXPECT_FLOAT_EQ(MillimetersToInches(10), static_cast<float>(10 / 25.4));
  // The factor is slightly below 1/72, so 72 points give about 0.9963 inches rather than 1.
  EXPECT_FLOAT_EQ(PointsToInches(72), static_cast<float>(72 * 0.0138370001));
  EXPECT_FLOAT_EQ(PointsToInches(36), static_cast<float>(36 * 0.0138370001)) << "half an inch stays half an inch";
  EXPECT_EQ(PointsToInches(0), 0.0f);
}
