// Pixels, pattern fills, gradients and flood fills of the device context.
#include <algorithm>
#include <vector>

#include "platform/gfx/DeviceContext.h"

namespace gfx {
namespace {

// Channel of a 16-bit gradient at step i of n: both ends exact.
int GradientChannel(int from, int to, qint64 i, qint64 n) {
  // A single step would divide by zero below, so it takes the start colour.
  if (n <= 1) return from >> 8;
  // From 0 to 0xFF00 in 5 steps, step 2 gives 32640 and so 127, and step 4 gives 255. The 64-bit
  // product cannot overflow on wide areas.
  const qint64 value = from + (qint64(to) - from) * i / (n - 1);
  return int(value >> 8) & 0xFF;
}

}  // namespace

COLORREF TDeviceContext::GetPixel(int x, int y) const {
  x += Shift().x();
  y += Shift().y();
  // Coordinates are already in surface pixels here. A pixel outside the clip is reported as
  // CLR_INVALID and not read.
  if (!InClip(x, y)) return CLR_INVALID;
  return ColorOfPixel(reinterpret_cast<const std::uint32_t*>(Surface()->constScanLine(y))[x]);
}

COLORREF TDeviceContext::SetPixel(int x, int y, COLORREF color) {
  x += Shift().x();
  y += Shift().y();
  if (!InClip(x, y)) return CLR_INVALID;
  reinterpret_cast<std::uint32_t*>(Surface()->scanLine(y))[x] = PixelOf(color);
  // Returns the requested colour without its top byte, not a value read back from the surface.
  return color & 0xFFFFFF;
}

bool TDeviceContext::PatBlt(int x, int y, int width, int height, DWORD rop) {
  if (Surface() == nullptr) return false;
  qint64 left = qint64(x) + Shift().x();
  qint64 top = qint64(y) + Shift().y();
  qint64 right = left + width;
  qint64 bottom = top + height;
  // Negative sizes extend to the left or upwards: x 10 with width -4 covers columns 6 to 9.
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  const QRect area = BoundedRect(left, top, right - left, bottom - top);

  const TGdiBrush& brush = *FState.Brush;
  const bool pattern = brush.IsPattern();
  // A plain brush is converted once for the whole area; a pattern is looked up for each pixel by
  // its surface coordinates, not relative to the rectangle.
  const std::uint32_t solid = PixelOf(BrushColorAt(brush, 0, 0));
  switch (rop) {
    case PATCOPY:
      // A null brush paints nothing but still counts as success.
      if (brush.Style == BS_NULL) return true;
      ForEachSpan(area, [&](std::uint32_t* row, int py, int x0, int x1) {
        for (int px = x0; px < x1; ++px) row[px] = pattern ? PixelOf(BrushColorAt(brush, px, py)) : solid;
      });
      return true;
    case PATINVERT:
      if (brush.Style == BS_NULL) return true;
      ForEachSpan(area, [&](std::uint32_t* row, int py, int x0, int x1) {
        // The mask leaves the top byte alone, so repeating the call with the same brush restores
        // the pixels.
        for (int px = x0; px < x1; ++px)
          row[px] ^= (pattern ? PixelOf(BrushColorAt(brush, px, py)) : solid) & 0xFFFFFFu;
      });
      return true;
    case DSTINVERT:
      ForEachSpan(area, [](std::uint32_t* row, int, int x0, int x1) {
        // Inverting would also clear the top byte of an opaque pixel, so it is set again.
        for (int px = x0; px < x1; ++px) row[px] = 0xFF000000u | ~row[px];
      });
      return true;
    case BLACKNESS:
    case WHITENESS: {
      const std::uint32_t value = rop == BLACKNESS ? 0xFF000000u : 0xFFFFFFFFu;
      ForEachSpan(area, [value](std::uint32_t* row, int, int x0, int x1) { std::fill(row + x0, row + x1, value); });
      return true;
    }
    default:
      return false;
  }
}

bool TDeviceContext::FillRect(const TRect& rect, const HBRUSH& brush) {
  if (!brush || Surface() == nullptr) return false;
  // PatBlt paints with the selected brush, so this one is selected for the call and the old one
  // put back afterwards.
  const HBRUSH old = SelectObject(brush);
  // The test is needed because PatBlt would turn a negative size round and paint it. An empty
  // rectangle still returns true.
  if (rect.Right > rect.Left && rect.Bottom > rect.Top)
    PatBlt(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top, PATCOPY);
  SelectObject(old);
  return true;
}

bool TDeviceContext::GradientFill(const TRIVERTEX* vertices, ULONG vertexCount, const GRADIENT_RECT* rects,
                                  ULONG rectCount, ULONG mode) {
  if (Surface() == nullptr || vertices == nullptr || rects == nullptr) return false;
  if (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V) return false;
  for (ULONG m = 0; m < rectCount; ++m) {
    // Checked rectangle by rectangle, so those before a bad index have already been painted when
    // the call fails.
    if (rects[m].UpperLeft >= vertexCount || rects[m].LowerRight >= vertexCount) return false;
    TRIVERTEX a = vertices[rects[m].UpperLeft];
    TRIVERTEX b = vertices[rects[m].LowerRight];
    a.x += Shift().x();
    a.y += Shift().y();
    b.x += Shift().x();
    b.y += Shift().y();
    // Corners in the wrong order are skipped, not swapped.
    if (b.x <= a.x || b.y <= a.y) continue;
    const bool horizontal = mode == GRADIENT_FILL_RECT_H;
    const qint64 origin = horizontal ? a.x : a.y;
    const qint64 steps = horizontal ? qint64(b.x) - a.x : qint64(b.y) - a.y;
    const QRect area = BoundedRect(a.x, a.y, qint64(b.x) - a.x, qint64(b.y) - a.y);
    ForEachSpan(area, [&](std::uint32_t* row, int py, int x0, int x1) {
      for (int px = x0; px < x1; ++px) {
        // The step counts from the rectangle's own edge and not from the start of the span, so
        // clipping does not shift the colours.
        const qint64 i = (horizontal ? px : py) - origin;
        row[px] = PixelOf(RGB(GradientChannel(a.Red, b.Red, i, steps), GradientChannel(a.Green, b.Green, i, steps),
                              GradientChannel(a.Blue, b.Blue, i, steps)));
      }
    });
  }
  return true;
}

bool TDeviceContext::ExtFloodFill(int x, int y, COLORREF color, UINT type) {
  if (type != FLOODFILLBORDER && type != FLOODFILLSURFACE) return false;
  x += Shift().x();
  y += Shift().y();
  if (!InClip(x, y)) return false;
  QImage& image = *Surface();
  const int width = image.width();
  const int height = image.height();
  const COLORREF key = color & 0xFFFFFF;
  auto pixelAt = [&](int px, int py) {
    return ColorOfPixel(reinterpret_cast<const std::uint32_t*>(image.constScanLine(py))[px]);
  };
  auto fillable = [&](int px, int py) {
    // FLOODFILLSURFACE takes pixels equal to the key, FLOODFILLBORDER those that differ from it.
    // The clip limits the area in both modes.
    return InClip(px, py) && ((pixelAt(px, py) == key) == (type == FLOODFILLSURFACE));
  };
  if (!fillable(x, y)) return false;

  // The whole area is found on the untouched image first: painting while
  // searching would let the brush colour change what counts as border.
  struct TSpan {
    int Y, X0, X1;
  };
  std::vector<TSpan> spans;
  // One byte for each pixel of the surface. It keeps a pixel from entering two spans and makes the
  // search end.
  std::vector<std::uint8_t> seen(std::size_t(width) * std::size_t(height), 0);
  std::vector<QPoint> pending{QPoint(x, y)};
  while (!pending.empty()) {
    const QPoint seed = pending.back();
    pending.pop_back();
    const int py = seed.y();
    // A seed may have been covered by another span since it was queued.
    if (seen[std::size_t(py) * width + seed.x()] || !fillable(seed.x(), py)) continue;
    int x0 = seed.x();
    int x1 = seed.x();
    while (x0 > 0 && !seen[std::size_t(py) * width + x0 - 1] && fillable(x0 - 1, py)) --x0;
    while (x1 + 1 < width && !seen[std::size_t(py) * width + x1 + 1] && fillable(x1 + 1, py)) ++x1;
    std::fill(seen.begin() + std::ptrdiff_t(std::size_t(py) * width + x0),
              seen.begin() + std::ptrdiff_t(std::size_t(py) * width + x1 + 1), 1);
    spans.push_back({py, x0, x1 + 1});
    // Only the columns of this span are searched above and below, so the fill does not pass
    // through diagonal gaps. A run that reaches further is widened when its seed is taken up.
    for (const int ny : {py - 1, py + 1}) {
      if (ny < 0 || ny >= height) continue;
      for (int px = x0; px <= x1; ++px)
        if (!seen[std::size_t(ny) * width + px] && fillable(px, ny)) {
          pending.emplace_back(px, ny);
          while (px < x1 && fillable(px + 1, ny)) ++px;  // one seed per run
        }
    }
  }

  const TGdiBrush& brush = *FState.Brush;
  // The search has already succeeded here, so a null brush returns true with the image unchanged.
  if (brush.Style == BS_NULL) return true;
  for (const TSpan& s : spans) {
    auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(s.Y));
    for (int px = s.X0; px < s.X1; ++px) row[px] = PixelOf(BrushColorAt(brush, px, s.Y));
  }
  return true;
}

}  // namespace gfx
