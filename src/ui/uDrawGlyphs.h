#pragma once
// Small smoothed triangles for menus: drawn ten times larger in a copy of the
// target and reduced back, so that their edges blend with the background.
#include "foundation/uMessageWords.h"
#include "platform/gfx/Colors.h"
#include "platform/gfx/DeviceContext.h"

// Directions: 0 left, 1 up, 2 right, 3 down. Other directions draw nothing.
constexpr int kArrowLeft = 0;
constexpr int kArrowUp = 1;
constexpr int kArrowRight = 2;
constexpr int kArrowDown = 3;

// A triangle with a margin of 4 pixels inside the rectangle; only the part
// inside the clip rectangle (edges inclusive) changes.
void DrawArrowGlyph(gfx::HDC dc, const TRect& rect, const TRect& clipRect, TColor color, int direction);
// A triangle in the largest centred square of the rectangle: its base spans the
// square's side and its height is half of it.
void DrawSmoothTriangle(gfx::HDC dc, const TRect& rect, TColor color, int direction);
