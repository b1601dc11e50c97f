#pragma once
// Inclusive device rectangles as painting, clipping and hit testing use them:
// Right and Bottom are the last column and row inside.
#include <algorithm>

#include "platform/win/Types.h"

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
constexpr TRect GrowInclusive(const TRect& r, int d) { return TRect{r.Left - d, r.Top - d, r.Right + d, r.Bottom + d}; }
