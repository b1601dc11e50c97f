#pragma once
// The edges of a box border in the own HTML engine's border styles. One call
// paints one side: every line of its band, in the side's style and colour,
// mitred where it meets its neighbours (or run on by an extension), optionally
// clipped; the top edge can leave a gap for a fieldset's legend.
//
// Style codes: 2 dotted, 3 dashed, 4 solid, 5 double, 6 groove, 7 ridge,
// 8 inset, 9 outset, 10 native sunken control edge, 11 native raised control
// edge; any other code paints nothing. Rectangles are inclusive; widths holds
// the band widths of the four sides in its Left, Top, Right and Bottom.
#include "foundation/uMessageWords.h"
#include "platform/gfx/Colors.h"
#include "platform/gfx/DeviceContext.h"

// The outline colour "invert": every pixel of the band is inverted.
constexpr TColor kInvertBorderColor = 0x21000000;
// Gap start and end both this value: no gap.
constexpr int kNoBorderGap = -2097152;  // 0xFFE00000

void DrawBorderLeft(TColor color, int startExtension, int endExtension, int style, const TRect& rect,
                    const TRect& clipRect, const TRect& widths, bool clipped, gfx::HDC dc);
// Columns gapStart and gapEnd are drawn, those strictly between them are not.
void DrawBorderTop(TColor color, int startExtension, int endExtension, int style, const TRect& rect,
                   const TRect& clipRect, const TRect& widths, bool clipped, int gapStart, int gapEnd, gfx::HDC dc);
void DrawBorderRight(TColor color, int startExtension, int endExtension, int style, const TRect& rect,
                     const TRect& clipRect, const TRect& widths, bool clipped, gfx::HDC dc);
void DrawBorderBottom(TColor color, int startExtension, int endExtension, int style, const TRect& rect,
                      const TRect& clipRect, const TRect& widths, bool clipped, gfx::HDC dc);

// Splits one side's band for the two-band styles: split kind 2 in halves (the
// outer band the smaller), 3 in thirds (an outer and an inner band of a third
// each, the inner one ending at the border's inner edge). Answers the outer
// band's width, the inner band's width in sideWidth, and the inner rectangle's
// coordinate on that side.
void SplitBorderSide(int& outerWidth, int& sideWidth, int& innerCoord, int coord, bool nearSide, int splitKind);
