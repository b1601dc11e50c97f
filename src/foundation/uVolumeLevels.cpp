/*
 * Converts between engine volume and percent by way of decibels and the power ratio, rounding to
 * whole numbers at the end of each direction.
 */
#include "foundation/uVolumeLevels.h"

#include <cmath>

namespace {
constexpr int kSilentVolume = -10000;

// Half away from zero, then toward zero.
int RoundHalfAway(float aValue) {
  return static_cast<int>(aValue > 0 ? aValue + 0.5f : aValue - 0.5f);
}
}  // namespace

float DbToPowerRatio(float aDb) { return static_cast<float>(std::pow(10.0, static_cast<double>(aDb) / 10)); }

float PowerRatioToDb(float aRatio) {
  if (aRatio <= 0) return -100;
  return static_cast<float>(10 * std::log10(static_cast<double>(aRatio)));
}

int VolumeToPercent(int aVolume) {
  const float Percent = DbToPowerRatio(static_cast<float>(aVolume / 100.0)) * 100.0f;
  if (Percent == 0) return 0;
  return RoundHalfAway(Percent);
}

int PercentToVolume(int aPercent) {
  if (aPercent <= 0) return kSilentVolume;
  if (aPercent >= 100) return 0;
  const float Db = PowerRatioToDb(static_cast<float>(aPercent / 100.0));
  if (Db == 0) return 0;
  // Rounding to whole decibels loses detail: 50 percent is -3.01 dB and gives -300, while 60
  // percent gives -200, which VolumeToPercent reads back as 63.
  return RoundHalfAway(Db) * 100;
}
