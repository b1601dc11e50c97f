#pragma once
// Solid fills of inclusive rectangles.
#include "foundation/uMessageWords.h"
#include "platform/gfx/Colors.h"
#include "platform/gfx/DeviceContext.h"

// Fills Left..Right x Top..Bottom; an empty rectangle fills nothing. No
// clipping of its own.
void FillRectColor(gfx::HDC dc, const TRect& rect, TColor color);
// The same with the brush of a system colour index.
void FillSysColorRect(gfx::HDC dc, const TRect& rect, int sysColorIndex);
// Fills the part of the rectangle inside the view rectangle and, with the
// clipped flag, inside the clip rectangle.
void FillRectClipped(const TRect& rect, const TRect& clipRect, const TRect& viewRect, TColor color, bool clipped,
                     gfx::HDC dc);
