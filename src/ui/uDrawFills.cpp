#include "ui/uDrawFills.h"

#include <algorithm>

#include "ui/uDrawSupport.h"

namespace {

void FillWithBrush(gfx::HDC dc, const TRect& rect, const gfx::HBRUSH& brush) {
  if (dc == nullptr || !brush || InclusiveRectIsEmpty(rect)) return;
  const TSelection<gfx::HBRUSH> selection(dc, brush);
  dc->PatBlt(rect.Left, rect.Top, InclusiveRectWidth(rect), InclusiveRectHeight(rect), gfx::PATCOPY);
}

TRect Intersection(const TRect& a, const TRect& b) {
  return TRect{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
               std::min(a.Bottom, b.Bottom)};
}

}  // namespace

void FillRectColor(gfx::HDC dc, const TRect& rect, TColor color) {
  if (dc == nullptr || InclusiveRectIsEmpty(rect)) return;
  FillWithBrush(dc, rect, gfx::CreateSolidBrush(ColorToRGB(color)));
}

void FillSysColorRect(gfx::HDC dc, const TRect& rect, int sysColorIndex) {
  FillWithBrush(dc, rect, gfx::GetSysColorBrush(sysColorIndex));
}

void FillRectClipped(const TRect& rect, const TRect& clipRect, const TRect& viewRect, TColor color, bool clipped,
                     gfx::HDC dc) {
  if (InclusiveRectIsEmpty(rect)) return;
  TRect area = rect;
  if (clipped) {
    if (!RectsIntersect(area, clipRect)) return;
    area = Intersection(area, clipRect);
  }
  if (!RectsIntersect(area, viewRect)) return;
  area = Intersection(area, viewRect);
  FillRectColor(dc, area, color);
}
