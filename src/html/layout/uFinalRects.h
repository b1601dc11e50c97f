#pragma once
// Inclusive device rectangles as painting, clipping and hit testing use them:
// Right and Bottom are the last column and row inside.
#include <QtGlobal>
#include <algorithm>
#include <limits>

#include "platform/win/Types.h"

// Coordinates far off the page saturate at the ends of the integer range: edges are
// summed in 64 bits and clamped, never wrapped.
constexpr int ClampToInt(qint64 aValue) {
  return static_cast<int>(std::clamp<qint64>(aValue, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The two share at least one pixel (touching edges count).
constexpr bool InclusiveRectsOverlap(const TRect& a, const TRect& b) {
  return a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom && b.Top <= a.Bottom;
}
// The larger left and top, the smaller right and bottom; empty when they miss.
constexpr TRect IntersectInclusive(const TRect& a, const TRect& b) {
  return TRect{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
               std::min(a.Bottom, b.Bottom)};
}
// The smaller left and top, the larger right and bottom.
constexpr TRect UniteInclusive(const TRect& a, const TRect& b) {
  return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
               std::max(a.Bottom, b.Bottom)};
}
constexpr bool InclusiveRectContains(const TRect& r, const TPoint& p) {
  return p.X >= r.Left && p.X <= r.Right && p.Y >= r.Top && p.Y <= r.Bottom;
}
constexpr TRect GrowInclusive(const TRect& r, int d) {
  return TRect{ClampToInt(qint64{r.Left} - d), ClampToInt(qint64{r.Top} - d), ClampToInt(qint64{r.Right} + d),
               ClampToInt(qint64{r.Bottom} + d)};
}
// The rectangle from a corner and its extent (the last column is aLeft + aWidth - 1).
constexpr TRect RectFromExtent(qint64 aLeft, qint64 aTop, qint64 aWidth, qint64 aHeight) {
  return TRect{ClampToInt(aLeft), ClampToInt(aTop), ClampToInt(aLeft + aWidth - 1), ClampToInt(aTop + aHeight - 1)};
}
