#include "platform/runtimes/qtwebengine/uQtProfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QWebEngineProfile>

namespace qtengine {

std::unique_ptr<QWebEngineProfile> ProfileOnFolder(const QString& aFolder, const QString& aCacheFolder) {
  const QString path = QDir::cleanPath(QDir(aFolder).absolutePath());
  const QString name = QStringLiteral("quill-") +
                       QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256)
                                               .toHex()
                                               .left(16));
  auto profile = std::make_unique<QWebEngineProfile>(name);
  profile->setPersistentStoragePath(path);
  profile->setCachePath(aCacheFolder.isEmpty() ? path : QDir::cleanPath(QDir(aCacheFolder).absolutePath()));
  return profile;
}

std::unique_ptr<QWebEngineProfile> OffTheRecordProfile() { return std::make_unique<QWebEngineProfile>(); }

}  // namespace qtengine
