#include "ui/uDrawGlyphs.h"

#include <algorithm>

#include "ui/uDrawSupport.h"

void DrawArrowGlyph(gfx::HDC dc, const TRect& rect, const TRect& clipRect, TColor color, int direction) {
  if (dc == nullptr || !RectsIntersect(rect, clipRect)) return;
  const int w = InclusiveRectWidth(rect);
  const int h = InclusiveRectHeight(rect);
  const gfx::HBITMAP copy = gfx::CreateDIBSection(w, h);
  if (!copy) return;
  const auto memory = gfx::CreateCompatibleDC(dc);
  memory->SelectObject(copy);
  memory->BitBlt(0, 0, w, h, dc, rect.Left, rect.Top, gfx::SRCCOPY);
  DrawSmoothTriangle(memory.get(), TRect{4, 4, w - 5, h - 5}, color, direction);
  const int x0 = std::max(rect.Left, clipRect.Left);
  const int y0 = std::max(rect.Top, clipRect.Top);
  const int x1 = std::min(rect.Right, clipRect.Right);
  const int y1 = std::min(rect.Bottom, clipRect.Bottom);
  dc->BitBlt(x0, y0, x1 - x0 + 1, y1 - y0 + 1, memory.get(), x0 - rect.Left, y0 - rect.Top, gfx::SRCCOPY);
}

void DrawSmoothTriangle(gfx::HDC dc, const TRect& rect, TColor color, int direction) {
  if (dc == nullptr || direction < kArrowLeft || direction > kArrowDown) return;
  const int w = InclusiveRectWidth(rect);
  const int h = InclusiveRectHeight(rect);
  if (w <= 0 || h <= 0) return;
  const int side = std::min(w, h);
  const int left = h < w ? rect.Left + (w - h) / 2 : rect.Left;
  const int top = w < h ? rect.Top + (h - w) / 2 : rect.Top;

  const int d = 10 * side + 1;
  const int s = 10 * side;
  const gfx::HBITMAP large = gfx::CreateDIBSection(d, d);
  if (!large) return;
  const auto memory = gfx::CreateCompatibleDC(dc);
  memory->SelectObject(large);
  memory->SetStretchBltMode(gfx::HALFTONE);
  if (!memory->StretchBlt(0, 0, s, s, dc, left, top, side, side, gfx::SRCCOPY)) return;

  const int g = std::max(d / 2, 10);
  const int o = (d - g) / 2;
  TPoint corners[4];
  switch (direction) {
    case kArrowLeft:
      corners[0] = {o + g - 1, s}, corners[1] = {o + g - 1, 0}, corners[2] = {o, g};
      break;
    case kArrowUp:
      corners[0] = {0, o + g - 1}, corners[1] = {s, o + g - 1}, corners[2] = {g, o};
      break;
    case kArrowRight:
      corners[0] = {o, s}, corners[1] = {o, 0}, corners[2] = {o + g - 1, g};
      break;
    default:
      corners[0] = {0, o}, corners[1] = {s, o}, corners[2] = {g, o + g - 1};
      break;
  }
  corners[3] = corners[0];
  const gfx::COLORREF rgb = ColorToRGB(color);
  {
    const TSelection<gfx::HBRUSH> brush(memory.get(), gfx::CreateSolidBrush(rgb));
    const TSelection<gfx::HPEN> pen(memory.get(), gfx::CreatePen(gfx::PS_SOLID, 1, rgb));
    memory->Polygon(corners, 4);
  }
  dc->SetStretchBltMode(gfx::HALFTONE);
  dc->StretchBlt(left, top, side, side, memory.get(), 0, 0, s, s, gfx::SRCCOPY);
}
