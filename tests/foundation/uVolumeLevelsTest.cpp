/*
 * Checks the conversions between power ratios, decibels, percentages and engine volumes. An engine
 * volume is in hundredths of a decibel, from 0 for full volume down to -10000 for silence.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/uVolumeLevels.h"

TEST(VolumeLevels, DecibelsAndPowerRatios) {
  EXPECT_FLOAT_EQ(DbToPowerRatio(0), 1.0f);
  EXPECT_FLOAT_EQ(DbToPowerRatio(-10), 0.1f);
  EXPECT_FLOAT_EQ(DbToPowerRatio(20), 100.0f);
  EXPECT_FLOAT_EQ(PowerRatioToDb(0.1f), -10.0f);
  EXPECT_FLOAT_EQ(PowerRatioToDb(1), 0.0f);
  // Zero and negative ratios have no logarithm, so they give the floor of -100 dB.
  EXPECT_FLOAT_EQ(PowerRatioToDb(0), -100.0f);
  EXPECT_FLOAT_EQ(PowerRatioToDb(-3), -100.0f);
}

TEST(VolumeLevels, EngineVolumeToPercent) {
  // -300 is -3 dB, a ratio of 0.501, so 50 %. Volumes above 0 are not capped: 100 is +1 dB and
  // gives 126.
  const struct {
    int Volume;
    int Percent;
  } Rows[] = {{0, 100}, {-300, 50}, {-1000, 10}, {-2000, 1}, {-4000, 0}, {-10000, 0}, {-30, 93}, {100, 126}};
  for (const auto& Row : Rows) EXPECT_EQ(VolumeToPercent(Row.Volume), Row.Percent) << Row.Volume;
}

TEST(VolumeLevels, PercentToEngineVolume) {
  // Results are whole decibels: 25 % is -6.02 dB and becomes -600. Percentages outside 0 to 100
  // are clamped.
  const struct {
    int Percent;
    int Volume;
  } Rows[] = {{-5, -10000}, {0, -10000}, {1, -2000}, {10, -1000}, {50, -300}, {99, 0}, {100, 0}, {150, 0}, {25, -600}};
  for (const auto& Row : Rows) EXPECT_EQ(PercentToVolume(Row.Percent), Row.Volume) << Row.Percent;
}

// Whole decibels lose at most half a decibel, about 12 % of the power, on the way
// back, so a slider never jumps further than that.
TEST(VolumeLevels, PercentSurvivesTheRoundTripWithinHalfADecibel) {
  for (int Percent = 1; Percent <= 100; ++Percent) {
    const int Back = VolumeToPercent(PercentToVolume(Percent));
    // 75 % is -1.25 dB, goes to -100 and returns as 79, within the 10 allowed. Rounding the margin
    // up leaves at least one point for small percentages.
    EXPECT_NEAR(Back, Percent, std::ceil(Percent * 0.13)) << Percent;
  }
}
