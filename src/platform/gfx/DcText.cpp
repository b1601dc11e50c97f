// Text out, metrics and extents of the device context.
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/gfx/DeviceContext.h"

namespace gfx {

QFont TDeviceContext::TextFont() const {
  QFont font = CurrentFont()->Font();
  if (FState.CharExtra != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, FState.CharExtra);
  // A black-and-white bitmap has no shades to smooth with.
  if (Monochrome()) font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

bool TDeviceContext::GetTextMetricsW(TEXTMETRICW& metrics) const {
  const QFont font = TextFont();
  const QFontMetrics fm(font);
  metrics.tmAscent = fm.ascent();
  metrics.tmDescent = fm.descent();
  metrics.tmHeight = fm.ascent() + fm.descent();
  metrics.tmInternalLeading = std::max(0, metrics.tmHeight - font.pixelSize());
  metrics.tmExternalLeading = std::max(0, fm.leading());
  metrics.tmAveCharWidth = fm.averageCharWidth();
  metrics.tmMaxCharWidth = fm.maxWidth();
  metrics.tmWeight = font.weight();
  metrics.tmItalic = font.italic() ? 1 : 0;
  return true;
}

bool TDeviceContext::GetTextExtentPoint32W(const QString& text, SIZE& size) const {
  const QFontMetrics fm(TextFont());
  size.cx = fm.horizontalAdvance(text);
  size.cy = fm.ascent() + fm.descent();
  return true;
}

QString TDeviceContext::GetTextFaceW() const { return FaceName(CurrentFont()->LogFont()); }

bool TDeviceContext::TextOutW(int x, int y, const QString& text) {
  QImage* image = Surface();
  if (image == nullptr) return false;
  const QFont font = TextFont();
  const QFontMetrics fm(font);
  const QRect cell = BoundedRect(x, y, fm.horizontalAdvance(text), fm.ascent() + fm.descent());
  if (cell.isEmpty()) return true;
  QPainter painter(image);
  painter.setClipRegion(ClipFor(image->rect()));
  if (FState.BkMode == OPAQUE)
    painter.fillRect(cell, QColor(GetRValue(FState.BkColor), GetGValue(FState.BkColor), GetBValue(FState.BkColor)));
  painter.setFont(font);
  painter.setPen(QColor(GetRValue(FState.TextColor), GetGValue(FState.TextColor), GetBValue(FState.TextColor)));
  painter.drawText(QPoint(x, y + fm.ascent()), text);
  return true;
}

}  // namespace gfx
