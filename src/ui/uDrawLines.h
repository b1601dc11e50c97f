#pragma once
// One-pixel solid lines; like every line here they leave out their end point.
#include "foundation/uMessageWords.h"
#include "platform/gfx/Colors.h"
#include "platform/gfx/DeviceContext.h"

void DrawLine(const TPoint& from, const TPoint& to, TColor color, gfx::HDC dc);
// Colours every pixel of the inclusive rectangle's outline with four lines, so
// a rectangle of one pixel stays blank.
void DrawRectOutline(gfx::HDC dc, const TRect& rect, TColor color);
// For horizontal and vertical lines given from their left or upper end: draws
// the part of the line inside the clip rectangle (edges inclusive).
void DrawLineClipped(const TPoint& from, const TPoint& to, const TRect& clipRect, gfx::HDC dc, TColor color);

// The clipping rule of DrawLineClipped, which the border edges use for their
// pieces too: moves the ends onto the part of [from, to) inside the clip; false
// when no part lies inside.
bool ClipLinePiece(TPoint& from, TPoint& to, const TRect& clipRect);
