#pragma once
// Lengths between screen pixels (96 to the inch), millimetres (25.4 to the inch)
// and printer's points (72.27 to the inch), for the print-margin and size settings.
// Whole-number results are computed in double precision, narrowed to single
// precision and rounded half away from zero. Pure; any thread.
#include <QtGlobal>

float PixelsToInches(int aPixels);
int InchesToPixels(float aInches);
int PixelsToMillimeters(int aPixels);
int MillimetersToPixels(int aMillimeters);
// Keeps the fraction: the dialogs show inches with decimals and the WebView2 print
// settings take fractional inches.
float PointsToInches(int aPoints);
int InchesToPoints(float aInches);
int PointsToMillimeters(int aPoints);
int MillimetersToPoints(int aMillimeters);
float MillimetersToInches(int aMillimeters);
