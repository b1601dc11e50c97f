#include "platform/gfx/FontMapping.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <algorithm>

#include "platform/gfx/FaceNameTable.h"

namespace gfx {
namespace {

constexpr int kDefaultPixelSize = 12;
// A damaged description must not make the rasteriser build giant glyphs.
constexpr int kMaxPixelSize = 2000;

// Asking the font database whether a family is installed goes through
// fontconfig's alias rules and costs far more than the text it is asked for;
// pages select the same few faces over and over, so each name is resolved once
// per font database.
class TFaceNameCache {
 public:
  // Empty when the face was not resolved yet; aGeneration then says which font
  // database the caller's answer will be about.
  QString Find(const QString& face, quint64& aGeneration) {
    const QMutexLocker lock(&FMutex);
    WatchFontDatabase();
    aGeneration = FGeneration;
    const auto known = FFamilies.constFind(face);
    return known == FFamilies.constEnd() ? QString() : known.value();
  }
  // An answer found while the database changed is not kept.
  void Store(const QString& face, const QString& family, quint64 aGeneration) {
    const QMutexLocker lock(&FMutex);
    if (aGeneration == FGeneration) FFamilies.insert(face, family);
  }

 private:
  // The application whose font database the answers came from: a new one (or
  // fonts added to it) may know other families.
  void WatchFontDatabase() {
    QGuiApplication* const application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == FWatched.data()) return;
    Forget();
    FWatched = application;
    if (application == nullptr) return;
    QObject::connect(
        application, &QGuiApplication::fontDatabaseChanged, application,
        [this] {
          const QMutexLocker lock(&FMutex);
          Forget();
        },
        Qt::DirectConnection);
  }
  void Forget() {
    FFamilies.clear();
    ++FGeneration;
  }

  // Guards FFamilies, FGeneration and FWatched: fonts are made on the engines'
  // threads and on the GUI thread. Never held while the font database is asked.
  QMutex FMutex;
  QHash<QString, QString> FFamilies;  // face name as asked -> family drawn
  quint64 FGeneration = 0;
  QPointer<QGuiApplication> FWatched;
};

TFaceNameCache& FaceNameCache() {
  static TFaceNameCache cache;
  return cache;
}

QString ResolveFaceName(const QString& face) {
  const QString trimmed = face.trimmed();
  // The font database needs the GUI application; without one only the table helps.
  if (!trimmed.isEmpty() && QGuiApplication::instance() != nullptr &&
      QFontDatabase::hasFamily(trimmed))
    return trimmed;
  const QString mapped = DefaultFamilyOfFace(trimmed);
  return mapped.isEmpty() ? FallbackFamily() : mapped;
}

}  // namespace

QString MapFaceName(const QString& face) {
  TFaceNameCache& cache = FaceNameCache();
  quint64 generation = 0;
  QString family = cache.Find(face, generation);
  if (family.isEmpty()) {
    family = ResolveFaceName(face);
    cache.Store(face, family, generation);
  }
  return family;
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
