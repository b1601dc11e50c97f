// Text out, metrics and extents of the device context.
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gfx/DeviceContext.h"

namespace gfx {

// Metrics, extents and text output share this font, so measured widths include the same character
// extra as the drawn text.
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
  // The part of the cell above the nominal size: ascent 13 and descent 4 with a pixel size of 14
  // leave 3.
  metrics.tmInternalLeading = std::max(0, metrics.tmHeight - font.pixelSize());
  metrics.tmExternalLeading = std::max(0, fm.leading());
  metrics.tmAveCharWidth = fm.averageCharWidth();
  metrics.tmMaxCharWidth = fm.maxWidth();
  metrics.tmWeight = font.weight();
  metrics.tmItalic = font.italic() ? 1 : 0;
  return true;
}

// The height is the same ascent plus descent that ExtTextOutW uses for the cell it fills behind
// the text.
bool TDeviceContext::GetTextExtentPoint32W(const QString& text, SIZE& size) const {
  const QFontMetrics fm(TextFont());
  size.cx = fm.horizontalAdvance(text);
  size.cy = fm.ascent() + fm.descent();
  return true;
}

bool TDeviceContext::GetGlyphMetrics(char32_t character, GLYPHMETRICS& metrics) const {
  // Cleared first, so that a failure or a blank glyph leaves zeros and no stale values.
  metrics = GLYPHMETRICS();
  const QRawFont raw = QRawFont::fromFont(CurrentFont()->Font());
  if (!raw.isValid()) return false;
  // A character beyond the 16-bit range becomes a surrogate pair in the string; the first glyph of
  // the result is the one measured.
  const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUcs4(&character, 1));
  if (glyphs.isEmpty()) return false;
  const quint32 glyph = glyphs.front();
  const QList<QPointF> advances = raw.advancesForGlyphIndexes(QList<quint32>{glyph});
  if (!advances.isEmpty()) metrics.gmCellIncX = static_cast<short>(std::lround(advances.front().x()));
  // The outline's bounds, y downwards from the baseline; the box holds every
  // pixel the outline touches (scaling noise below a thousandth of a pixel
  // does not widen it).
  const QRectF bounds = raw.pathForGlyph(glyph).boundingRect();
  // A blank glyph such as a space still succeeds, with its advance set and a zero box.
  if (bounds.isEmpty()) return true;
  constexpr double kNoise = 1e-3;
  // The nudge goes inwards on each side: a left edge of 0.9995 floors to 1 instead of 0, and a
  // right edge of 7.0004 ceils to 7 instead of 8.
  const int left = static_cast<int>(std::floor(bounds.left() + kNoise));
  const int top = static_cast<int>(std::floor(bounds.top() + kNoise));
  const int right = static_cast<int>(std::ceil(bounds.right() - kNoise));
  const int bottom = static_cast<int>(std::ceil(bounds.bottom() - kNoise));
  metrics.gmBlackBoxX = static_cast<UINT>(right - left);
  metrics.gmBlackBoxY = static_cast<UINT>(bottom - top);
  // The origin's y counts upwards from the baseline, so a top of -10 is reported as 10.
  metrics.gmptGlyphOrigin = TPoint{left, -top};
  return true;
}

QString TDeviceContext::GetTextFaceW() const { return FaceName(CurrentFont()->LogFont()); }

bool TDeviceContext::TextOutW(int x, int y, const QString& text) {
  return ExtTextOutW(x, y, 0, nullptr, text, nullptr);
}

// The order matters: the rectangle is filled, the clip is narrowed, the cell background is painted
// within that clip, and the text goes on top. QPainter writes straight to the image here, so the
// mix mode set by SetROP2 plays no part.
bool TDeviceContext::ExtTextOutW(int x, int y, UINT options, const TRect* rect, const QString& text,
                                 const int* widths) {
  QImage* image = Surface();
  if (image == nullptr) return false;
  if ((options & (ETO_OPAQUE | ETO_CLIPPED)) != 0 && rect == nullptr) return false;
  const QPoint shift = Shift();
  const QFont font = TextFont();
  const QFontMetrics fm(font);
  const QColor background(GetRValue(FState.BkColor), GetGValue(FState.BkColor), GetBValue(FState.BkColor));
  const qint64 ox = qint64(x) + shift.x();
  const qint64 oy = qint64(y) + shift.y();
  QRect box;
  if (rect != nullptr)
    box = BoundedRect(qint64(rect->Left) + shift.x(), qint64(rect->Top) + shift.y(),
                      qint64(rect->Right) - rect->Left, qint64(rect->Bottom) - rect->Top);

  // With widths, where each UTF-16 unit starts from the origin; otherwise the
  // font's advances (its spacing includes the character extra) in one run.
  std::vector<qint64> starts(std::size_t(text.size()) + 1, 0);
  // Widths 5, 7, 6 give starts 0, 5, 12, 18; the extra last entry is the width of the whole run.
  if (widths != nullptr)
    for (int i = 0; i < text.size(); ++i) starts[std::size_t(i) + 1] = starts[std::size_t(i)] + widths[i];
  const qint64 runWidth = widths != nullptr ? starts.back() : fm.horizontalAdvance(text);
  // A negative run width is raised to 0, which makes the cell empty and skips its background,
  // while the text is still drawn.
  const QRect cell = BoundedRect(ox, oy, std::max<qint64>(runWidth, 0), fm.ascent() + fm.descent());

  QPainter painter(image);
  const QRegion allowed = ClipFor(image->rect());
  // The painter is not translated, so the region and every position below are in surface pixels,
  // with the shift already added.
  painter.setClipRegion(allowed);
  if ((options & ETO_OPAQUE) && !box.isEmpty()) painter.fillRect(box, background);
  if (options & ETO_CLIPPED) painter.setClipRegion(allowed & QRegion(box));
  // Returning only after the fill lets a call with empty text paint the rectangle alone.
  if (text.isEmpty()) return true;
  if (FState.BkMode == OPAQUE && !cell.isEmpty()) painter.fillRect(cell, background);
  painter.setFont(font);
  painter.setPen(QColor(GetRValue(FState.TextColor), GetGValue(FState.TextColor), GetBValue(FState.TextColor)));
  // QPainter places text by its baseline while y is the cell's top: a top of 20 with ascent 13
  // gives 33.
  const double baseline = double(oy + fm.ascent());
  if (widths == nullptr) {
    painter.drawText(QPointF(double(ox), baseline), text);
    return true;
  }
  // Each character at its own place; a surrogate pair whole at its first unit.
  for (int i = 0; i < text.size(); ++i) {
    // The low surrogate's width still counts: widths 8, 0, 6 for a pair and a letter put the pair
    // at 0 and the letter at 8. An unpaired surrogate is drawn by itself.
    const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    painter.drawText(QPointF(double(ox + starts[std::size_t(i)]), baseline), text.mid(i, pair ? 2 : 1));
    if (pair) ++i;
  }
  return true;
}

}  // namespace gfx
