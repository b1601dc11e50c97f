#pragma once
// The media player's volume between the engine's scale, -10000 (silence) to 0 (full)
// in hundredths of a decibel, and the 0 to 100 percent of the power the user sees.

// 10 to the power (aDb / 10).
float DbToPowerRatio(float aDb);
// 10 times the decimal logarithm of the ratio; -100 for a ratio of 0 or less.
float PowerRatioToDb(float aRatio);
// 0 gives 100, -300 gives 50, -10000 gives 0.
int VolumeToPercent(int aVolume);
// 0 or less gives -10000, 100 or more gives 0; otherwise whole decibels times 100.
int PercentToVolume(int aPercent);
