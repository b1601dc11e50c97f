/*
 * Answers two DevTools capture commands, reporting success or an error object through a callback.
 * The screenshot is grabbed, encoded and answered before its function returns. The snapshot is
 * asynchronous: a save is started, the matching download is picked out of the profile's signal and
 * followed to its end, and the file is read back. A shared snapshot object ties these steps
 * together, and its first Finish settles the answer.
 */
#include "platform/runtimes/qtwebengine/uQtPageCaptures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWidget>
#include <memory>
#include <utility>

namespace qtengine {
namespace {

// A snapshot the engine has not written by then is given up.
constexpr int CSnapshotTimeoutMs = 60000;

QJsonObject InvalidParameters(const QString& aWhat) {
  return DevToolsError(-32602, QStringLiteral("Invalid parameters: %1").arg(aWhat));
}

// One snapshot under way: its folder, its answer (given once), and the watcher whose
// connections end with it.
struct TSnapshot {
  QTemporaryDir Folder;
  QString Path;
  TCaptureDone Done;
  QObject* Watcher = nullptr;  // owned by the page

  void Finish(bool aSuccess, const QJsonObject& aResult) {
    if (!Done) return;
    // Done is emptied before the call, so a time-out after a finished download, or the reverse,
    // finds nothing to answer. Deleting the watcher drops the connections and with them their
    // shares of the snapshot; the temporary folder goes with the last share.
    const TCaptureDone done = std::exchange(Done, {});
    Watcher->deleteLater();
    done(aSuccess, aResult);
  }
};

void Follow(const std::shared_ptr<TSnapshot>& aSnapshot, QWebEngineDownloadRequest& aDownload) {
  QWebEngineDownloadRequest* download = &aDownload;
  // Connected before accept() so that the end of a quick download is not missed.
  QObject::connect(download, &QWebEngineDownloadRequest::isFinishedChanged, aSnapshot->Watcher,
                   [aSnapshot, download] {
                     if (!download->isFinished()) return;
                     QFile file(aSnapshot->Path);
                     if (download->state() != QWebEngineDownloadRequest::DownloadCompleted ||
                         !file.open(QIODevice::ReadOnly)) {
                       aSnapshot->Finish(false, DevToolsError(-32000, QStringLiteral("The page could not be saved")));
                       return;
                     }
                     // The file is read in full here, while the captured snapshot still keeps its
                     // folder on disk.
                     aSnapshot->Finish(true, {{"data", QString::fromUtf8(file.readAll())}});
                   });
  aDownload.accept();
}

}  // namespace

QJsonObject DevToolsError(int aCode, const QString& aMessage) { return {{"code", aCode}, {"message", aMessage}}; }

void CaptureScreenshot(QWidget& aView, const QJsonObject& aParams, const TCaptureDone& aDone) {
  const QString format = aParams.value(QLatin1String("format")).toString(QStringLiteral("png"));
  if (format != QLatin1String("png") && format != QLatin1String("jpeg")) {
    aDone(false, InvalidParameters(QStringLiteral("format")));
    return;
  }
  const QImage picture = aView.grab().toImage();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // Minus one leaves the quality to Qt; it stands for PNG and for a JPEG request whose quality is
  // missing or no integer.
  const int quality = format == QLatin1String("jpeg") ? aParams.value(QLatin1String("quality")).toInt(-1) : -1;
  // A null picture, as from a view without any area, fails here before anything is encoded.
  if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) ||
      !picture.save(&buffer, format == QLatin1String("png") ? "PNG" : "JPEG", quality)) {
    aDone(false, DevToolsError(-32000, QStringLiteral("Unable to capture screenshot")));
    return;
  }
  aDone(true, {{"data", QString::fromLatin1(bytes.toBase64())}});
}

void CaptureSnapshot(QWebEnginePage& aPage, const QJsonObject& aParams, TCaptureDone aDone) {
  if (aParams.value(QLatin1String("format")).toString(QStringLiteral("mhtml")) != QLatin1String("mhtml")) {
    aDone(false, InvalidParameters(QStringLiteral("format")));
    return;
  }
  auto snapshot = std::make_shared<TSnapshot>();
  if (!snapshot->Folder.isValid()) {
    aDone(false, DevToolsError(-32000, QStringLiteral("No folder to save the page in")));
    return;
  }
  snapshot->Path = snapshot->Folder.filePath(QStringLiteral("page.mhtml"));
  snapshot->Done = std::move(aDone);
  // The page owns the watcher, so a page that goes takes the connections and the timer with it.
  snapshot->Watcher = std::make_unique<QObject>(&aPage).release();
  // The save-page download the engine starts for this path is the snapshot's: the
  // downloads of the page's own never come here.
  QObject::connect(aPage.profile(), &QWebEngineProfile::downloadRequested, snapshot->Watcher,
                   [snapshot, page = &aPage](QWebEngineDownloadRequest* aDownload) {
                     if (aDownload == nullptr || !aDownload->isSavePageDownload() || aDownload->page() != page ||
                         QDir(aDownload->downloadDirectory()).filePath(aDownload->downloadFileName()) !=
                             snapshot->Path)
                       return;
                     Follow(snapshot, *aDownload);
                   });
  // The watcher is the timer's context, so a snapshot finished earlier also drops its pending
  // time-out.
  QTimer::singleShot(CSnapshotTimeoutMs, snapshot->Watcher, [snapshot] {
    snapshot->Finish(false, DevToolsError(-32000, QStringLiteral("The page was not saved in time")));
  });
  aPage.save(snapshot->Path, QWebEngineDownloadRequest::MimeHtmlSaveFormat);
}

}  // namespace qtengine
