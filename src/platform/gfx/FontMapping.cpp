#include "platform/gfx/FontMapping.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>

#include "platform/gfx/FaceNameTable.h"

namespace gfx {
namespace {

constexpr int kDefaultPixelSize = 12;
// A damaged description must not make the rasteriser build giant glyphs.
constexpr int kMaxPixelSize = 2000;

}  // namespace

QString MapFaceName(const QString& face) {
  const QString trimmed = face.trimmed();
  // The font database needs the GUI application; without one only the table helps.
  if (!trimmed.isEmpty() && QGuiApplication::instance() != nullptr &&
      QFontDatabase::hasFamily(trimmed))
    return trimmed;
  const QString mapped = DefaultFamilyOfFace(trimmed);
  return mapped.isEmpty() ? FallbackFamily() : mapped;
}

QFont QFontFromLogFont(const LOGFONTW& logFont) {
  QFont font(MapFaceName(FaceName(logFont)));
  font.setStyleStrategy(logFont.lfQuality == NONANTIALIASED_QUALITY ? QFont::NoAntialias
                                                                    : QFont::PreferDefault);
  const int weight = logFont.lfWeight <= 0 ? FW_NORMAL : std::clamp(logFont.lfWeight, 100, 900);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(logFont.lfItalic != 0);
  font.setUnderline(logFont.lfUnderline != 0);
  font.setStrikeOut(logFont.lfStrikeOut != 0);
  if (logFont.lfHeight < 0) {
    font.setPixelSize(logFont.lfHeight < -kMaxPixelSize ? kMaxPixelSize : -logFont.lfHeight);
  } else if (logFont.lfHeight > 0) {
    // A cell height: scale the character height so that ascent plus descent fit.
    const int cell = std::min(logFont.lfHeight, kMaxPixelSize);
    font.setPixelSize(cell);
    const QFontMetrics metrics(font);
    const int natural = metrics.ascent() + metrics.descent();
    if (natural > cell) font.setPixelSize(std::max(1, cell * cell / natural));
  } else {
    font.setPixelSize(kDefaultPixelSize);
  }
  return font;
}

}  // namespace gfx
