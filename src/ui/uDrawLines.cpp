#include "ui/uDrawLines.h"

#include "ui/uDrawSupport.h"

namespace {

bool Inside(const TPoint& p, const TRect& r) {
  return p.X >= r.Left && p.X <= r.Right && p.Y >= r.Top && p.Y <= r.Bottom;
}

}  // namespace

void DrawLine(const TPoint& from, const TPoint& to, TColor color, gfx::HDC dc) {
  if (dc == nullptr) return;
  const TSelection<gfx::HPEN> pen(dc, gfx::CreatePen(gfx::PS_SOLID, 1, ColorToRGB(color)));
  dc->MoveToEx(from.X, from.Y);
  dc->LineTo(to.X, to.Y);
}

void DrawRectOutline(gfx::HDC dc, const TRect& rect, TColor color) {
  DrawLine(TPoint{rect.Left, rect.Top}, TPoint{rect.Right, rect.Top}, color, dc);
  DrawLine(TPoint{rect.Right, rect.Top}, TPoint{rect.Right, rect.Bottom}, color, dc);
  DrawLine(TPoint{rect.Right, rect.Bottom}, TPoint{rect.Left, rect.Bottom}, color, dc);
  DrawLine(TPoint{rect.Left, rect.Bottom}, TPoint{rect.Left, rect.Top}, color, dc);
}

bool ClipLinePiece(TPoint& from, TPoint& to, const TRect& clipRect) {
  const bool vertical = from.X == to.X;
  const bool startInside = Inside(from, clipRect);
  const bool endInside = Inside(to, clipRect);
  if (startInside && endInside) return true;
  if (endInside) {
    from = vertical ? TPoint{from.X, clipRect.Top} : TPoint{clipRect.Left, from.Y};
    return true;
  }
  if (startInside) {
    to = vertical ? TPoint{from.X, clipRect.Bottom + 1} : TPoint{clipRect.Right + 1, from.Y};
    return true;
  }
  if (vertical) {
    if (clipRect.Left <= from.X && from.X <= clipRect.Right && from.Y < clipRect.Top && to.Y >= clipRect.Bottom) {
      from = TPoint{from.X, clipRect.Top};
      to = TPoint{from.X, clipRect.Bottom + 1};
      return true;
    }
    return false;
  }
  if (clipRect.Top <= from.Y && from.Y <= clipRect.Bottom && from.X < clipRect.Left && to.X >= clipRect.Right) {
    from = TPoint{clipRect.Left, from.Y};
    to = TPoint{clipRect.Right + 1, to.Y};
    return true;
  }
  return false;
}

void DrawLineClipped(const TPoint& from, const TPoint& to, const TRect& clipRect, gfx::HDC dc, TColor color) {
  TPoint start = from;
  TPoint end = to;
  if (ClipLinePiece(start, end, clipRect)) DrawLine(start, end, color, dc);
}
