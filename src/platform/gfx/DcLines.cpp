// Lines of the device context.
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "platform/gfx/DeviceContext.h"

namespace gfx {
namespace {

// Minor-axis offset of step k on a line of the given major and minor extents:
// the nearest pixel, halves toward the end point. Wide arithmetic, since steps
// times extents can exceed 64 bits for coordinates near the integer limits.
qint64 MinorOffset(qint64 k, qint64 major, qint64 minor) {
  const __int128 num = __int128(2) * k * std::llabs(minor) + major;
  const qint64 offset = static_cast<qint64>(num / (__int128(2) * major));
  return minor < 0 ? -offset : offset;
}

}  // namespace

bool TDeviceContext::LineTo(int x, int y) {
  const QImage* image = Surface();
  const QPoint shift = Shift();
  const TPoint from{FState.Position.X + shift.x(), FState.Position.Y + shift.y()};
  FState.Position = TPoint{x, y};
  if (image == nullptr) return false;
  x += shift.x();
  y += shift.y();
  const TGdiPen& pen = *FState.Pen;
  if (pen.Style == PS_NULL || FState.Rop2 == R2_NOP) return true;

  if (pen.Width > 1) {
    const int margin = std::min(pen.Width, 1000);
    const QRect reach = image->rect().adjusted(-margin, -margin, margin, margin);
    const qint64 left = std::max<qint64>(std::min(from.X, x) - qint64(margin), reach.left());
    const qint64 top = std::max<qint64>(std::min(from.Y, y) - qint64(margin), reach.top());
    const qint64 right = std::min<qint64>(std::max(from.X, x) + qint64(margin), reach.right());
    const qint64 bottom = std::min<qint64>(std::max(from.Y, y) + qint64(margin), reach.bottom());
    if (right < left || bottom < top) return true;
    const QRect bounds{QPoint(int(left), int(top)), QPoint(int(right), int(bottom))};
    const int width = margin;
    PaintFigure(
        bounds,
        [&](QPainter& p) {
          p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
          p.drawLine(QPointF(from.X + 0.5, from.Y + 0.5), QPointF(x + 0.5, y + 0.5));
        },
        nullptr);
    return true;
  }

  const qint64 dx = qint64(x) - from.X;
  const qint64 dy = qint64(y) - from.Y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const qint64 major = xMajor ? std::llabs(dx) : std::llabs(dy);
  const qint64 minor = xMajor ? dy : dx;
  const int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const qint64 majorStart = xMajor ? from.X : from.Y;
  const qint64 minorStart = xMajor ? from.Y : from.X;
  // Only the steps whose major coordinate lies on the surface are walked, so a
  // line with far-away ends costs no more than one across the surface.
  const qint64 limit = xMajor ? image->width() : image->height();
  qint64 kFirst = 0;
  qint64 kEnd = major;  // the end point is left out
  if (majorSign > 0) {
    kFirst = std::max<qint64>(kFirst, -majorStart);
    kEnd = std::min<qint64>(kEnd, limit - majorStart);
  } else {
    kFirst = std::max<qint64>(kFirst, majorStart - (limit - 1));
    kEnd = std::min<qint64>(kEnd, majorStart + 1);
  }
  QImage& surface = *Surface();
  for (qint64 k = kFirst; k < kEnd; ++k) {
    const qint64 a = majorStart + majorSign * k;
    const qint64 b = minorStart + MinorOffset(k, major, minor);
    const qint64 px = xMajor ? a : b;
    const qint64 py = xMajor ? b : a;
    if (px < 0 || py < 0 || px >= surface.width() || py >= surface.height()) continue;
    if (!InClip(int(px), int(py))) continue;
    MixPixel(reinterpret_cast<std::uint32_t*>(surface.scanLine(int(py)))[px], pen.Color);
  }
  return true;
}

}  // namespace gfx
