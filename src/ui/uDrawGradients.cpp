#include "ui/uDrawGradients.h"

#include <algorithm>

#include "ui/uDrawFills.h"
#include "ui/uDrawLines.h"
#include "ui/uDrawSupport.h"

namespace {

gfx::TRIVERTEX Vertex(int x, int y, TColor color) {
  const TColor rgb = ColorToRGB(color);
  return gfx::TRIVERTEX{x,
                        y,
                        static_cast<gfx::COLOR16>(gfx::GetRValue(rgb) << 8),
                        static_cast<gfx::COLOR16>(gfx::GetGValue(rgb) << 8),
                        static_cast<gfx::COLOR16>(gfx::GetBValue(rgb) << 8),
                        0};
}

bool Gradient(gfx::HDC dc, const TRect& rect, TColor first, TColor second, gfx::ULONG mode) {
  if (dc == nullptr) return false;
  const gfx::TRIVERTEX vertices[] = {Vertex(rect.Left, rect.Top, first), Vertex(rect.Right, rect.Bottom, second)};
  const gfx::GRADIENT_RECT mesh{0, 1};
  return dc->GradientFill(vertices, 2, &mesh, 1, mode);
}

}  // namespace

bool FillGradientHorz(gfx::HDC dc, const TRect& rect, TColor leftColor, TColor rightColor) {
  return Gradient(dc, rect, leftColor, rightColor, gfx::GRADIENT_FILL_RECT_H);
}

void FillGradientVert(gfx::HDC dc, const TRect& rect, TColor topColor, TColor bottomColor) {
  Gradient(dc, rect, topColor, bottomColor, gfx::GRADIENT_FILL_RECT_V);
}

bool FillHorzGradientBand(const TRect& rect, const TRect& clipRect, gfx::HDC dc, TColor mainColor, TColor edgeColor,
                          bool clipped) {
  if (dc == nullptr) return false;
  const TClipScope clip(dc, clipRect, clipped);
  // The gradients take exclusive rectangles, the middle fill an inclusive one.
  const TRect device = InclusiveRectToExclusive(rect);
  const int third = (InclusiveRectWidth(rect) + 1) / 3;
  const bool first =
      FillGradientHorz(dc, TRect{rect.Left, rect.Top, rect.Left + third - 1, device.Bottom}, edgeColor, mainColor);
  FillRectColor(dc, TRect{rect.Left + third - 1, rect.Top, rect.Left + 2 * third - 1, rect.Bottom}, mainColor);
  const bool last =
      FillGradientHorz(dc, TRect{rect.Left + 2 * third - 1, rect.Top, device.Right, device.Bottom}, mainColor, edgeColor);
  return first && last;
}

void DrawGradientProgressBar(gfx::HDC dc, const TRect& barRect, const TRect& insets, TColor bkgColor,
                             TColor innerColor, TColor frameColor, TColor edgeColor, TColor centreColor,
                             qint64 position, qint64 minimum, qint64 maximum) {
  if (dc == nullptr) return;
  // From here on r is inclusive, as the fills and the outline take it.
  TRect r = InclusiveRectFromExclusive(barRect);
  FillRectColor(dc, r, bkgColor);
  r = TRect{r.Left + insets.Left, r.Top + insets.Top, r.Right - insets.Right, r.Bottom - insets.Bottom};
  if (frameColor != clNone) {
    DrawRectOutline(dc, r, frameColor);
    r = TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  }
  if (innerColor != bkgColor) FillRectColor(dc, r, innerColor);
  if (maximum <= minimum) return;

  // The product and the span are taken wide: sizes of huge downloads times a
  // width, or a span across the whole 64-bit range, must not wrap.
  const __int128 product = static_cast<__int128>(position) * (qint64(r.Right) - r.Left + 1);
  const __int128 span = static_cast<__int128>(maximum) - minimum;
  const int done = Rnd(static_cast<double>(product) / static_cast<double>(span));
  if (done <= 1) return;

  const int doneRight = static_cast<int>(std::min<qint64>(qint64(r.Left) + done - 1, r.Right));
  const float band = static_cast<float>(r.Bottom - r.Top + 2) / 5.0f;
  const int y1 = Rnd(r.Top + 2 * static_cast<double>(band));
  const int y2 = Rnd(r.Top + 3 * static_cast<double>(band));
  FillGradientVert(dc, TRect{r.Left, r.Top, doneRight + 1, y1}, edgeColor, centreColor);
  FillRectColor(dc, TRect{r.Left, y1, doneRight, y2}, centreColor);
  FillGradientVert(dc, TRect{r.Left, y2, doneRight + 1, r.Bottom + 1}, centreColor, edgeColor);
}
