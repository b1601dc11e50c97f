#include "platform/gfx/FontMapping.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <array>

namespace gfx {
namespace {

constexpr auto kSans = "DejaVu Sans";
constexpr auto kSerif = "DejaVu Serif";
constexpr auto kMono = "DejaVu Sans Mono";
constexpr int kDefaultPixelSize = 12;
// A damaged description must not make the rasteriser build giant glyphs.
constexpr int kMaxPixelSize = 2000;

struct TFaceMapping {
  const char* Windows;
  const char* Here;
};

constexpr std::array<TFaceMapping, 29> kFaces = {{
    {"Tahoma", kSans},
    {"Segoe UI", kSans},
    {"MS Sans Serif", kSans},
    {"Microsoft Sans Serif", kSans},
    {"MS Shell Dlg", kSans},
    {"MS Shell Dlg 2", kSans},
    {"Arial", kSans},
    {"Verdana", kSans},
    {"Calibri", kSans},
    {"Helvetica", kSans},
    {"Trebuchet MS", kSans},
    {"Lucida Sans Unicode", kSans},
    {"System", kSans},
    {"sans-serif", kSans},
    {"Times New Roman", kSerif},
    {"Times", kSerif},
    {"Georgia", kSerif},
    {"Cambria", kSerif},
    {"MS Serif", kSerif},
    {"Book Antiqua", kSerif},
    {"Palatino Linotype", kSerif},
    {"serif", kSerif},
    {"Courier New", kMono},
    {"Courier", kMono},
    {"Consolas", kMono},
    {"Lucida Console", kMono},
    {"Fixedsys", kMono},
    {"Terminal", kMono},
    {"monospace", kMono},
}};

}  // namespace

QString MapFaceName(const QString& face) {
  const QString trimmed = face.trimmed();
  // The font database needs the GUI application; without one only the table helps.
  if (!trimmed.isEmpty() && QGuiApplication::instance() != nullptr &&
      QFontDatabase::hasFamily(trimmed))
    return trimmed;
  for (const TFaceMapping& m : kFaces)
    if (trimmed.compare(QLatin1String(m.Windows), Qt::CaseInsensitive) == 0)
      return QString::fromLatin1(m.Here);
  return QString::fromLatin1(kSans);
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
