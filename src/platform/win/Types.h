#pragma once
// The geometry the Windows headers and the class library's base unit gave
// every unit: points, sizes and rectangles in pixels.
//
// One rectangle convention: a TRect is exclusive on the right and bottom, as on
// Windows. Right and Bottom are the first column and row outside, so the width is
// Right - Left, a rectangle with Right == Left is empty, and two rectangles that
// share an edge do not overlap. Some drawing and layout routines of the program
// are defined over inclusive rectangles instead (Right and Bottom the last pixel
// inside); they keep their values in a TRect but touch them only through the
// InclusiveRect helpers below, so that a rectangle never changes convention
// without a name saying so.

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Width then height, in pixels.
struct TSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

// Right and Bottom exclusive (above).
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

// --- Inclusive rectangles: Right and Bottom are the last column and row inside;
// an empty one has Right below Left or Bottom below Top.
constexpr int InclusiveRectWidth(const TRect& r) { return r.Right - r.Left + 1; }
constexpr int InclusiveRectHeight(const TRect& r) { return r.Bottom - r.Top + 1; }
constexpr bool InclusiveRectIsEmpty(const TRect& r) { return r.Right < r.Left || r.Bottom < r.Top; }
// The same pixels as an exclusive rectangle, for the device and the window layer.
constexpr TRect InclusiveRectToExclusive(const TRect& r) { return TRect{r.Left, r.Top, r.Right + 1, r.Bottom + 1}; }
// The same pixels as an inclusive rectangle.
constexpr TRect InclusiveRectFromExclusive(const TRect& r) { return TRect{r.Left, r.Top, r.Right - 1, r.Bottom - 1}; }
