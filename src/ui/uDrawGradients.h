#pragma once
// Gradient fills, the gradient band of tab headers and the gradient progress bar.
#include <QtGlobal>

#include "foundation/uMessageWords.h"
#include "platform/gfx/Colors.h"
#include "platform/gfx/DeviceContext.h"

// The rectangle's Right and Bottom are exclusive here. Answers whether the
// device took the gradient.
bool FillGradientHorz(gfx::HDC dc, const TRect& rect, TColor leftColor, TColor rightColor);
void FillGradientVert(gfx::HDC dc, const TRect& rect, TColor topColor, TColor bottomColor);
// Edge colour to main colour over the first third, main colour in the middle,
// back to the edge colour over the last third of the inclusive rectangle;
// optionally clipped. Answers whether both gradients were taken.
bool FillHorzGradientBand(const TRect& rect, const TRect& clipRect, gfx::HDC dc, TColor mainColor, TColor edgeColor,
                          bool clipped);
// A bar (Right and Bottom exclusive) with a background, insets (four widths in
// a TRect), an optional frame (clNone: none), an inner colour and, for the done
// part, a vertical gradient from the edge colour to a centre band and back.
// The position is not reduced by the minimum; a done part under 2 pixels is
// not drawn.
void DrawGradientProgressBar(gfx::HDC dc, const TRect& barRect, const TRect& insets, TColor bkgColor,
                             TColor innerColor, TColor frameColor, TColor edgeColor, TColor centreColor,
                             qint64 position, qint64 minimum, qint64 maximum);
