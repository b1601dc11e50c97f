/*
 * Fits a gesture's points into a square with one common factor for both axes, so the drawing keeps
 * its proportions.
 */
#include "web/chromium/uGesturePoints.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounding to the nearest integer, ties to the even one.
int RoundEven(double aValue) { return static_cast<int>(std::nearbyint(aValue)); }

}  // namespace

bool ScaleGesturePoints(const std::vector<TPoint>& aPoints, int aSide, std::vector<TPoint>& aScaled) {
  aScaled.clear();
  if (aPoints.empty()) return false;
  int MaxX = 0;
  int MaxY = 0;
  for (const TPoint& Point : aPoints) {
    MaxX = std::max(MaxX, Point.X);
    MaxY = std::max(MaxY, Point.Y);
  }
  double Scale = 1.0;
  int DX = 0;
  int DY = 0;
  // Skipped when both maxima are 0, which would divide by zero. With aSide 100 and maxima 50 and
  // 20, Scale is 2, DX is 0 and DY is (100 - 40) / 2 = 30.
  if (MaxX != 0 || MaxY != 0) {
    Scale = static_cast<double>(aSide) / std::max(MaxX, MaxY);
    DX = (aSide - RoundEven(MaxX * Scale)) / 2;
    DY = (aSide - RoundEven(MaxY * Scale)) / 2;
  }
  aScaled.reserve(aPoints.size());
  for (const TPoint& Point : aPoints)
    aScaled.push_back(TPoint{DX + RoundEven(Point.X * Scale), DY + RoundEven(Point.Y * Scale)});
  return true;
}
