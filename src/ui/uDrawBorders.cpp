/*
 * Paints one side of a box border as a stack of one-pixel lines, running from the outer edge
 * inward. The four public functions pack their arguments into a TEdge for DrawEdge, which splits
 * double, groove and ridge into two bands and hands each band to PaintBand. There each line is
 * mitred or extended, opened by ApplyGap on the top side, cut into dots or dashes by PatternPieces
 * and finally clipped. Spans exclude their end, as LineTo does, so the two fit without adjustment.
 * PaintBand restores the pen or raster mode it changed.
 */
#include "ui/uDrawBorders.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ui/uDrawColors.h"
#include "ui/uDrawLines.h"
#include "ui/uDrawSupport.h"

namespace {

enum class TSide { Left, Top, Right, Bottom };

// Near sides count their lines upward from the rectangle's coordinate and far sides downward. The
// same split decides which sides are shaded dark or light.
bool IsNear(TSide side) { return side == TSide::Left || side == TSide::Top; }

// Lightens each channel separately with integer division: 100 gives 100 - 70 + 178 = 208, and 0
// gives 178. A channel of 255 would reach 258, so the result is capped before it can spill into
// the next channel.
TColor LightShade(TColor color) {
  const TColor rgb = ColorToRGB(color);
  TColor result = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int c = static_cast<int>((rgb >> shift) & 0xFF);
    result |= static_cast<TColor>(std::min(255, c - 7 * (c / 10) + 178)) << shift;
  }
  return result;
}

// The pen colours of a band: the outermost line's and every other line's.
struct TPenColors {
  TColor Outer;
  TColor Others;
};

TPenColors PenColors(int style, TSide side, TColor color) {
  const bool nearSide = IsNear(side);
  switch (style) {
    case 8:
    case 9: {
      // Inset is dark on the near sides and light on the far ones; outset is the reverse.
      const TColor shade = (style == 8) == nearSide ? DarkenColor45(color) : LightShade(color);
      return {shade, shade};
    }
    // The native edges use fixed colours and ignore the one passed in.
    case 10:
      return nearSide ? TPenColors{gfx::RGB(128, 128, 128), gfx::RGB(64, 64, 64)}
                      : TPenColors{gfx::RGB(255, 255, 255), gfx::RGB(212, 208, 200)};
    case 11:
      return nearSide ? TPenColors{gfx::RGB(255, 255, 255), gfx::RGB(212, 208, 200)}
                      : TPenColors{gfx::RGB(64, 64, 64), gfx::RGB(128, 128, 128)};
    default:
      return {ColorToRGB(color), ColorToRGB(color)};
  }
}

// Wide, so that coordinates with extensions near the integer limits cannot wrap.
struct TSpan {
  qint64 Start;
  qint64 End;  // not drawn
};

// Both gap columns themselves are drawn. For a line from 0 to 100 with a gap of 10 to 30 the
// result is 0 to 11 and 30 to 100, leaving columns 11 to 29 blank. A line clear of the gap comes
// back whole, and one lying strictly inside it yields nothing.
std::vector<TSpan> ApplyGap(qint64 s, qint64 e, qint64 g1, qint64 g2) {
  const qint64 last = e - 1;
  if ((g1 == kNoBorderGap && g2 == kNoBorderGap) || (g1 >= s && g1 >= last) || (s >= g2 && last >= g2)) return {{s, e}};
  if (s <= g1 && g1 <= last && g2 >= last) return {{s, g1 + 1}};
  if (g1 <= s && s <= g2 && g2 <= last) return {{g2, e}};
  if (g1 >= s && g2 <= last) return {{s, g1 + 1}, {g2, e}};
  return {};
}

// The pieces of one line that the style draws, anchored at the line's unmitred
// start, each cut to the span. Only the pattern steps that reach the span are
// visited, so a band across a huge box costs no more than its visible part.
std::vector<TSpan> PatternPieces(int style, int unit, qint64 anchor, qint64 unmitredEnd, const TSpan& span) {
  std::vector<TSpan> pieces;
  auto add = [&](qint64 from, qint64 to) {
    const qint64 a = std::max<qint64>(from, span.Start);
    const qint64 b = std::min<qint64>(to, span.End);
    if (b > a) pieces.push_back({a, b});
  };
  if (style != 2 && style != 3) {
    add(span.Start, span.End);
    return pieces;
  }
  const qint64 length = std::llabs(unmitredEnd - anchor);
  // Rounded up, so a partial unit at the end counts as a piece and is cut to the span.
  const qint64 count = (length + unit - 1) / unit;
  // Piece k covers [anchor + k * unit, anchor + (k + 1) * unit) (dashes count
  // from 1, so theirs is k - 1).
  const qint64 firstStep = std::max<qint64>(0, (span.Start - anchor) / unit - 1);
  // The first and last steps keep a spare piece at each end; add drops whatever falls outside the
  // span.
  const qint64 lastStep = std::min<qint64>(count, (span.End - anchor) / unit + 1);
  if (style == 2) {
    // Starting from an even step keeps the dots in place whichever part of the line is visible.
    for (qint64 k = firstStep - firstStep % 2; k < lastStep; k += 2) add(anchor + k * unit, anchor + (k + 1) * unit);
  } else {
    for (qint64 k = std::max<qint64>(1, firstStep); k <= std::min(count, lastStep + 1); ++k) {
      // Three units are drawn and the fourth is left blank, except among the last two, so that a
      // line does not end in a gap. With a unit of 2 and a length of 20 there are 10 pieces; 4 and
      // 8 are skipped, leaving 0 to 6, 8 to 14 and 16 to 20.
      if (k % 4 == 0 && k != count && k != count - 1) continue;
      add(anchor + (k - 1) * unit, anchor + k * unit);
    }
  }
  return pieces;
}

// Holds what stays the same for both bands of a split side. ClipRect is a reference, so the
// caller's rectangle must outlive the edge.
struct TEdge {
  TSide Side;
  TColor Color;
  int StartExtension;
  int EndExtension;
  const TRect& ClipRect;
  bool Clipped;
  int GapStart;
  int GapEnd;
  gfx::HDC DC;
};

void PaintBand(const TEdge& edge, int style, const TRect& rect, const TRect& widths) {
  const bool vertical = edge.Side == TSide::Left || edge.Side == TSide::Right;
  const int width = edge.Side == TSide::Left    ? widths.Left
                    : edge.Side == TSide::Top   ? widths.Top
                    : edge.Side == TSide::Right ? widths.Right
                                                : widths.Bottom;
  // Must come before the mitre ratios, which divide by the width.
  if (width <= 0) return;
  // Mitre ratios: the neighbour's width over this side's width.
  const int before = vertical ? widths.Top : widths.Left;
  const int after = vertical ? widths.Bottom : widths.Right;
  const float startRatio = static_cast<float>(static_cast<double>(before) / width);
  const float endRatio = static_cast<float>(static_cast<double>(after) / width);
  const qint64 first = vertical ? rect.Top : rect.Left;
  const qint64 lastCoord = vertical ? rect.Bottom : rect.Right;

  gfx::HDC dc = edge.DC;
  TRect box;
  if (dc->GetClipBox(box) == gfx::RGN_ERROR) return;
  // Lines and parts of lines outside what can be drawn on draw nothing: only
  // the lines across it are walked, and each is cut to it, so bad sizes cannot
  // stall.
  const qint64 acrossFirst = vertical ? box.Left : box.Top;
  const qint64 acrossEnd = vertical ? box.Right : box.Bottom;
  const qint64 alongFirst = vertical ? box.Top : box.Left;
  const qint64 alongEnd = vertical ? box.Bottom : box.Right;
  const bool growing = IsNear(edge.Side);
  const qint64 base = edge.Side == TSide::Left    ? rect.Left
                      : edge.Side == TSide::Top   ? rect.Top
                      : edge.Side == TSide::Right ? rect.Right
                                                  : rect.Bottom;
  const qint64 firstLine = std::max<qint64>(0, growing ? acrossFirst - base : base - (acrossEnd - 1));
  const qint64 endLine = std::min<qint64>(width, growing ? acrossEnd - base : base - acrossFirst + 1);

  const bool invert = edge.Color == kInvertBorderColor;
  const TPenColors colors = PenColors(style, edge.Side, edge.Color);
  int savedMix = 0;
  gfx::HPEN original;
  // R2_NOT ignores the pen's colour, so no pen is created. Drawing a pixel twice would restore it,
  // so the pieces of a line must not overlap.
  if (invert)
    savedMix = dc->SetROP2(gfx::R2_NOT);
  else
    original = dc->SelectObject(gfx::CreatePen(gfx::PS_SOLID, 1, colors.Outer));
  bool innerPen = false;

  for (int i = static_cast<int>(firstLine); i < endLine; ++i) {
    if (i >= 1 && !innerPen && !invert && colors.Others != colors.Outer) {
      dc->SelectObject(gfx::CreatePen(gfx::PS_SOLID, 1, colors.Others));
      innerPen = true;
    }
    const float step = static_cast<float>(i);
    const int fixed = static_cast<int>(growing ? base + i : base - i);
    qint64 start = first + Rnd(step * startRatio);
    qint64 end = lastCoord - Rnd(step * endRatio) + 1;
    qint64 anchor = first;
    qint64 unmitredEnd = lastCoord + 1;
    // A positive extension replaces the mitre: each line then starts at the same extended point,
    // and the pattern's anchor moves with it.
    if (edge.StartExtension > 0) start = anchor = first - edge.StartExtension;
    if (edge.EndExtension > 0) end = unmitredEnd = lastCoord + edge.EndExtension + 1;
    // On a short box the two mitres can cross before the band is complete.
    if (end < start) continue;

    const std::vector<TSpan> spans = edge.Side == TSide::Top ? ApplyGap(start, end, edge.GapStart, edge.GapEnd)
                                                             : std::vector<TSpan>{{start, end}};
    for (const TSpan& whole : spans) {
      // Cutting to the clip box, with one spare pixel at each end, also brings the 64-bit ends
      // into the range of the int casts below.
      const TSpan span{std::max<qint64>(whole.Start, alongFirst - 1), std::min<qint64>(whole.End, alongEnd + 1)};
      if (span.End <= span.Start) continue;
      for (const TSpan& piece : PatternPieces(style, width, anchor, unmitredEnd, span)) {
        const int a = static_cast<int>(piece.Start);
        const int b = static_cast<int>(piece.End);
        TPoint from = vertical ? TPoint{fixed, a} : TPoint{a, fixed};
        TPoint to = vertical ? TPoint{fixed, b} : TPoint{b, fixed};
        if (edge.Clipped && !ClipLinePiece(from, to, edge.ClipRect)) continue;
        dc->MoveToEx(from.X, from.Y);
        dc->LineTo(to.X, to.Y);
      }
    }
  }

  if (invert)
    dc->SetROP2(savedMix);
  else
    dc->SelectObject(original);
}

void DrawEdge(const TEdge& edge, int style, const TRect& rect, const TRect& widths) {
  if (edge.DC == nullptr) return;
  if (style >= 5 && style <= 7) {
    const int kind = style == 5 ? 3 : 2;
    TRect outer{};
    // SplitBorderSide reads each full width from here and replaces it with the inner band's. All
    // four sides are split, not only the painted one, because the mitres need the neighbours'
    // widths in the same band.
    TRect inner = widths;
    TRect innerRect{};
    SplitBorderSide(outer.Left, inner.Left, innerRect.Left, rect.Left, true, kind);
    SplitBorderSide(outer.Top, inner.Top, innerRect.Top, rect.Top, true, kind);
    SplitBorderSide(outer.Right, inner.Right, innerRect.Right, rect.Right, false, kind);
    SplitBorderSide(outer.Bottom, inner.Bottom, innerRect.Bottom, rect.Bottom, false, kind);
    // Double is two solid bands, groove is inset around outset, and ridge is outset around inset.
    const int outerStyle = style == 5 ? 4 : style == 6 ? 8 : 9;
    const int innerStyle = style == 5 ? 4 : style == 6 ? 9 : 8;
    PaintBand(edge, outerStyle, rect, outer);
    PaintBand(edge, innerStyle, innerRect, inner);
    return;
  }
  if (style < 2 || style > 11) return;
  PaintBand(edge, style, rect, widths);
}

}  // namespace

// A near side at 10 with width 5 splits in halves into an outer band of 2 and an inner one of 3
// starting at 12. With width 6, thirds give two bands of 2, at 10 and 14, with 2 blank lines
// between.
void SplitBorderSide(int& outerWidth, int& sideWidth, int& innerCoord, int coord, bool nearSide, int splitKind) {
  const int w = sideWidth;
  int moveBy = w;
  if (splitKind == 2) {
    outerWidth = w / 2;
    sideWidth = w - outerWidth;
    moveBy = outerWidth;
  } else if (splitKind == 3) {
    const int third = Rnd(w / 3.0);
    // A width of 1 rounds to a third of 0, so the outer band takes the single line and the inner
    // one vanishes.
    outerWidth = third <= 0 && w > 0 ? 1 : third;
    sideWidth = third;
    moveBy = w - outerWidth;
  } else {
    outerWidth = w;
    sideWidth = 0;
  }
  innerCoord = nearSide ? coord + moveBy : coord - moveBy;
}

void DrawBorderLeft(TColor color, int startExtension, int endExtension, int style, const TRect& rect,
                    const TRect& clipRect, const TRect& widths, bool clipped, gfx::HDC dc) {
  DrawEdge(TEdge{TSide::Left, color, startExtension, endExtension, clipRect, clipped, kNoBorderGap, kNoBorderGap, dc},
           style, rect, widths);
}

// The gap columns are in the same coordinates as the rectangle, not relative to its left edge.
void DrawBorderTop(TColor color, int startExtension, int endExtension, int style, const TRect& rect,
                   const TRect& clipRect, const TRect& widths, bool clipped, int gapStart, int gapEnd, gfx::HDC dc) {
  DrawEdge(TEdge{TSide::Top, color, startExtension, endExtension, clipRect, clipped, gapStart, gapEnd, dc}, style,
           rect, widths);
}

void DrawBorderRight(TColor color, int startExtension, int endExtension, int style, const TRect& rect,
                     const TRect& clipRect, const TRect& widths, bool clipped, gfx::HDC dc) {
  DrawEdge(TEdge{TSide::Right, color, startExtension, endExtension, clipRect, clipped, kNoBorderGap, kNoBorderGap, dc},
           style, rect, widths);
}

// Lines step upward from the rectangle's bottom, mitred against the left width at the start and
// the right width at the end.
void DrawBorderBottom(TColor color, int startExtension, int endExtension, int style, const TRect& rect,
                      const TRect& clipRect, const TRect& widths, bool clipped, gfx::HDC dc) {
  DrawEdge(TEdge{TSide::Bottom, color, startExtension, endExtension, clipRect, clipped, kNoBorderGap, kNoBorderGap,
                 dc},
           style, rect, widths);
}
