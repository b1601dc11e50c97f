// Figures of the device context: QPainter rasterises them (no antialiasing)
// into masks, our own code writes the masks with the pen's mix mode and the
// brush's pattern, inside the clip.
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gfx/DeviceContext.h"

namespace gfx {
namespace {

// Bounds of a figure spanning [left, right] x [top, bottom] plus a pen margin,
// kept to the surface (and that margin around it).
QRect FigureBounds(qint64 left, qint64 top, qint64 right, qint64 bottom, int margin, const QRect& surface) {
  // The reach is inclusive: a 100 x 50 surface with margin 1 spans -1..100 by -1..50. Clamping to
  // it keeps a mask little larger than the surface, however far the figure extends.
  const QRect reach = surface.adjusted(-margin, -margin, margin, margin);
  left = std::max<qint64>(left - margin, reach.left());
  top = std::max<qint64>(top - margin, reach.top());
  right = std::min<qint64>(right + margin, reach.right());
  bottom = std::min<qint64>(bottom + margin, reach.bottom());
  // A figure wholly beyond the reach ends up with crossed edges; the null rectangle makes
  // PaintFigure return at once.
  if (right < left || bottom < top) return QRect();
  return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

// The cap limits both the stroke width and the margin around the mask, so the two must come from
// the same clamp or a thick outline would be cut off.
int PenMargin(const TGdiPen& pen) { return std::clamp(pen.Width, 1, 1000); }

// One-pixel pens are cosmetic (width 0 in Qt): exactly one pixel wide.
QPen MaskPen(const TGdiPen& pen) {
  return QPen(Qt::white, pen.Width > 1 ? PenMargin(pen) : 0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

// ForEachSpan yields only pixels inside the mask's rectangle, the surface and the clip, so the
// mask lookup needs no bounds test of its own.
void TDeviceContext::MixMask(const QImage& mask, const QPoint& origin,
                             const std::function<COLORREF(int x, int y)>& colorAt) {
  ForEachSpan(QRect(origin, mask.size()), [&](std::uint32_t* row, int y, int x0, int x1) {
    // Mask rows count from origin: with origin (10, 20), surface pixel (12, 23) reads byte 2 of
    // row 3.
    const uchar* bits = mask.constScanLine(y - origin.y());
    for (int x = x0; x < x1; ++x)
      if (bits[x - origin.x()] >= 128) MixPixel(row[x], colorAt(x, y));
  });
}

// The fill is written before the outline, so a copying pen covers the fill along the edge. Both go
// through MixPixel; under R2_XORPEN a pixel set in both masks is therefore mixed twice. An empty
// callback skips its part.
void TDeviceContext::PaintFigure(const QRect& bounds, const std::function<void(QPainter&)>& drawOutline,
                                 const std::function<void(QPainter&)>& drawFill) {
  if (bounds.isEmpty() || Surface() == nullptr) return;
  auto render = [&](const std::function<void(QPainter&)>& draw) {
    QImage mask(bounds.size(), QImage::Format_Alpha8);
    // A new QImage has undefined contents, so it must be cleared before drawing.
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Lets the callbacks draw in surface coordinates although the mask starts at the top left of
    // bounds.
    painter.translate(-bounds.topLeft());
    draw(painter);
    // The painter has to release the mask before it is returned, since locals are destroyed only
    // after the return value is made.
    painter.end();
    return mask;
  };
  const TGdiBrush& brush = *FState.Brush;
  if (drawFill && brush.Style != BS_NULL)
    MixMask(render(drawFill), bounds.topLeft(), [&](int x, int y) { return BrushColorAt(brush, x, y); });
  const TGdiPen& pen = *FState.Pen;
  if (drawOutline && pen.Style != PS_NULL)
    MixMask(render(drawOutline), bounds.topLeft(), [&](int, int) { return pen.Color; });
}

bool TDeviceContext::Polygon(const TPoint* points, int count) {
  const QImage* image = Surface();
  if (image == nullptr || points == nullptr || count < 2) return false;
  QPolygon polygon;
  const QPoint shift = Shift();
  // Sums are taken in 64 bits so that adding the shift cannot wrap; the first point seeds all four
  // edges.
  qint64 left = qint64(points[0].X) + shift.x(), right = left, top = qint64(points[0].Y) + shift.y(), bottom = top;
  for (int i = 0; i < count; ++i) {
    const qint64 px = qint64(points[i].X) + shift.x();
    const qint64 py = qint64(points[i].Y) + shift.y();
    polygon << QPoint(int(px), int(py));
    left = std::min(left, px);
    right = std::max(right, px);
    top = std::min(top, py);
    bottom = std::max(bottom, py);
  }
  const TGdiPen pen = *FState.Pen;
  PaintFigure(
      FigureBounds(left, top, right, bottom, PenMargin(pen), image->rect()),
      [&](QPainter& p) {
        p.setPen(MaskPen(pen));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(polygon);
      },
      [&](QPainter& p) {
        // Without a pen the fill mask holds the interior alone; odd-even filling leaves areas that
        // the outline encloses twice empty.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(polygon, Qt::OddEvenFill);
      });
  return true;
}

bool TDeviceContext::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
  const QImage* image = Surface();
  if (image == nullptr) return false;
  const QPoint shift = Shift();
  left += shift.x();
  right += shift.x();
  xStart += shift.x();
  xEnd += shift.x();
  top += shift.y();
  bottom += shift.y();
  yStart += shift.y();
  yEnd += shift.y();
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  // Right and bottom are exclusive: left 10 and right 20 give w = 9, so the curve runs from pixel
  // 10 to pixel 19.
  const double w = double(right) - left - 1;
  const double h = double(bottom) - top - 1;
  // Equal edges give -1: there is nothing to draw, yet the call succeeds. A box one pixel wide
  // gives 0 and is still drawn.
  if (w < 0 || h < 0) return true;
  const double cx = left + w / 2;
  const double cy = top + h / 2;
  // Qt measures ellipse angles on the circle the ellipse is stretched from; the
  // radials through the two points are turned into such angles.
  auto angleOf = [&](int px, int py) {
    // The y term is negated because surface y grows downwards while Qt's angles run
    // counter-clockwise. With w = 20, h = 10 and centre (10, 5), point (20, 0) gives atan2(1, 1),
    // 45 degrees, not the 26.6 seen on the surface. The 0.5 floor avoids dividing by zero in a
    // flat box.
    return std::atan2(-(py - cy) / std::max(h / 2, 0.5), (px - cx) / std::max(w / 2, 0.5)) * 180 /
           std::numbers::pi;
  };
  const double start = angleOf(xStart, yStart);
  // From 90 to 0 degrees the difference is -90, which becomes 270, the long way round through the
  // left. Coinciding radials give 0 and so a full 360.
  double span = angleOf(xEnd, yEnd) - start;
  while (span <= 0) span += 360;
  const TGdiPen pen = *FState.Pen;
  const QRectF box(left, top, w, h);
  PaintFigure(
      FigureBounds(left, top, right, bottom, PenMargin(pen), image->rect()),
      [&](QPainter& p) {
        p.setPen(MaskPen(pen));
        // Qt takes arc angles in sixteenths of a degree, so 90 degrees is passed as 1440.
        p.drawArc(box, int(std::lround(start * 16)), int(std::lround(span * 16)));
      },
      nullptr);
  return true;
}

bool TDeviceContext::RoundRect(int left, int top, int right, int bottom, int width, int height) {
  const QImage* image = Surface();
  if (image == nullptr) return false;
  left += Shift().x();
  right += Shift().x();
  top += Shift().y();
  bottom += Shift().y();
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  const QRectF box(left, top, double(right) - left - 1, double(bottom) - top - 1);
  if (box.width() < 0 || box.height() < 0) return true;
  // Width and height are the diameters of the corner ellipse, so 10 gives a radius of 5; a
  // negative size counts like a positive one.
  const double rx = std::abs(width) / 2.0;
  const double ry = std::abs(height) / 2.0;
  const TGdiPen pen = *FState.Pen;
  PaintFigure(
      FigureBounds(left, top, right, bottom, PenMargin(pen), image->rect()),
      [&](QPainter& p) {
        p.setPen(MaskPen(pen));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box, rx, ry);
      },
      [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, rx, ry);
      });
  return true;
}

}  // namespace gfx
