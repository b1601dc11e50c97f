#pragma once
// Which part of a node's box a mouse selection dragged from a start point to an end
// point covers, device pixels: the box from L to R and T to B (inclusive).
#include "platform/win/Types.h"

enum class TSelectionSpan {
  None,
  Whole,
  // From the character at the start point's x to the end of the text.
  FromStartToEnd,
  // From the first character to the character at the end point's x.
  FromBeginningToEnd,
  // From the character at the smaller x to the character at the larger one (or to
  // the end when the span runs past the box).
  Between,
  FromMinToEnd,
  FromBeginningToMax,
};

// The rules in order, the first that holds wins: the box lies between the points'
// lines; the start is on the box's line before it and the end below; the end is on
// its line after it and the start above; both points on its line around it; then
// the partial spans.
inline TSelectionSpan SelectionSpanOf(const TRect& aBox, const TPoint& aStart, const TPoint& aEnd) {
  const int l = aBox.Left;
  const int t = aBox.Top;
  const int r = aBox.Right;
  const int b = aBox.Bottom;
  const auto onLine = [t, b](int y) { return t <= y && y <= b; };
  const int xmin = aStart.X < aEnd.X ? aStart.X : aEnd.X;
  const int xmax = aStart.X < aEnd.X ? aEnd.X : aStart.X;
  if (aStart.Y <= t && aEnd.Y >= b) return TSelectionSpan::Whole;
  if (onLine(aStart.Y) && aStart.X <= l && aEnd.Y >= b) return TSelectionSpan::Whole;
  if (onLine(aEnd.Y) && aEnd.X >= r && aStart.Y <= t) return TSelectionSpan::Whole;
  if (onLine(aStart.Y) && onLine(aEnd.Y) && xmin <= l && xmax >= r) return TSelectionSpan::Whole;
  if (onLine(aStart.Y) && aStart.X <= r && aEnd.Y >= b) return TSelectionSpan::FromStartToEnd;
  if (onLine(aEnd.Y) && aEnd.X >= l && aStart.Y <= t) return TSelectionSpan::FromBeginningToEnd;
  if (!onLine(aStart.Y) || !onLine(aEnd.Y) || xmax < l || xmin > r) return TSelectionSpan::None;
  if (xmin <= l) return TSelectionSpan::FromBeginningToMax;
  if (xmax < r) return TSelectionSpan::Between;
  return TSelectionSpan::FromMinToEnd;
}
