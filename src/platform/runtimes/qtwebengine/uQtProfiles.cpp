#include "platform/runtimes/qtwebengine/uQtProfiles.h"

#include "platform/runtimes/qtwebengine/uQtProxyGuard.h"

#include <utility>

#include <QCryptographicHash>
#include <QDir>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace qtengine {

void KeepLocalPagesLocal(QWebEngineProfile& aProfile) {
  // A page opened from a file is a document of the user's disk: were it to read the
  // files beside it, or reach a server, any saved page could read the disk and send
  // what it read out. It still opens itself, and its links still open.
  aProfile.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  aProfile.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
}

namespace {

// A PDF document shows in the page, as the engine's own browser shows it, instead
// of becoming a download; the engine's PDF switch can still turn the viewer off.
// No page of it goes around a proxy the engine could not take.
std::unique_ptr<QWebEngineProfile> ShowingPdf(std::unique_ptr<QWebEngineProfile> aProfile) {
  GuardProxy(*aProfile);
  KeepLocalPagesLocal(*aProfile);
  aProfile->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, true);
  aProfile->settings()->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
  return aProfile;
}

}  // namespace

std::unique_ptr<QWebEngineProfile> ProfileOnFolder(const QString& aFolder, const QString& aCacheFolder) {
  const QString path = QDir::cleanPath(QDir(aFolder).absolutePath());
  const QString name = QStringLiteral("quill-") +
                       QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256)
                                               .toHex()
                                               .left(16));
  auto profile = std::make_unique<QWebEngineProfile>(name);
  profile->setPersistentStoragePath(path);
  profile->setCachePath(aCacheFolder.isEmpty() ? path : QDir::cleanPath(QDir(aCacheFolder).absolutePath()));
  return ShowingPdf(std::move(profile));
}

std::unique_ptr<QWebEngineProfile> OffTheRecordProfile() {
  return ShowingPdf(std::make_unique<QWebEngineProfile>());
}

}  // namespace qtengine
