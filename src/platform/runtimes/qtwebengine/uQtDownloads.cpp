/*
 * Carries a download from the engine's request to its end, with the owner deciding at each stage.
 * Watch marks a page with its browser and connects its profile once; Requested then reads that
 * mark, asks the owner two questions in turn, sets the target and accepts or cancels. Follow gives
 * an accepted item a place in FItems and raises an update at each change, and Act uses that place
 * to find the item for the owner's pause, resume or cancel. StartDownload enters the same path
 * from the program's side, through the page.
 */
#include "platform/runtimes/qtwebengine/uQtDownloads.h"

#include <QDir>
#include <QFileInfo>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <memory>

#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"
#include "platform/runtimes/qtwebengine/uQtNestedWait.h"
#include "platform/runtimes/qtwebengine/uQtWebEngineBackend.h"

namespace qtengine {
namespace {

// Where a page keeps the browser its downloads belong to.
constexpr char CBrowserProperty[] = "quillBrowser";

// Gives 0 when the download has no page or its page was never marked by Watch, since an unset
// property reads as 0. Requested takes 0 as "not ours".
int BrowserOf(const QWebEngineDownloadRequest& aDownload) {
  const QWebEnginePage* page = aDownload.page();
  return page != nullptr ? page->property(CBrowserProperty).toInt() : 0;
}

}  // namespace

// Builds the figures afresh at each call, so an update shows the item as it is at that moment. The
// path stays empty while the download is only requested, because the owner may still choose
// another target.
QJsonObject TQtDownloads::ItemOf(const QWebEngineDownloadRequest& aDownload) {
  const qint64 total = aDownload.totalBytes(), received = aDownload.receivedBytes();
  const QWebEngineDownloadRequest::DownloadState state = aDownload.state();
  const QString path = aDownload.state() == QWebEngineDownloadRequest::DownloadRequested
                           ? QString()
                           : QDir(aDownload.downloadDirectory()).filePath(aDownload.downloadFileName());
  // The numbers go in as doubles, JSON's number type. The percentage is multiplied before it is
  // divided, so the integer division keeps its value: 512 of 2048 bytes gives 51200 / 2048 = 25. A
  // total of zero or less gives -1 and avoids the division.
  return {{"id", double(aDownload.id())},
          {"url", aDownload.url().toString()},
          {"original_url", aDownload.url().toString()},
          {"suggested_file_name", aDownload.suggestedFileName()},
          {"full_path", path},
          {"mime_type", aDownload.mimeType()},
          {"total_bytes", double(total)},
          {"received_bytes", double(received)},
          // The runtime's "unknown" while the size is.
          {"percent_complete", total > 0 ? int(received * 100 / total) : -1},
          {"is_in_progress", state == QWebEngineDownloadRequest::DownloadInProgress},
          {"is_complete", state == QWebEngineDownloadRequest::DownloadCompleted},
          {"is_canceled", state == QWebEngineDownloadRequest::DownloadCancelled}};
}

// The lambdas capture this, but their context objects are the profiles and items, so Qt would not
// drop the connections when the downloads go.
TQtDownloads::~TQtDownloads() {
  for (const QMetaObject::Connection& connection : std::as_const(FConnections)) QObject::disconnect(connection);
}

void TQtDownloads::Watch(int aBrowser, QWebEnginePage& aPage) {
  // Set before the check for a known profile: a second page of a watched profile needs its own
  // mark but no second connection, which would ask the owner twice.
  aPage.setProperty(CBrowserProperty, aBrowser);
  QWebEngineProfile* profile = aPage.profile();
  if (FWatched.contains(profile)) return;
  FWatched.insert(profile);
  // A destroyed profile leaves the set, so that a new one at the same address is watched again.
  FConnections << QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile,
                                   [this](QWebEngineDownloadRequest* aDownload) { Requested(*aDownload); })
               << QObject::connect(profile, &QObject::destroyed, profile, [this, profile] { FWatched.remove(profile); });
}

void TQtDownloads::Requested(QWebEngineDownloadRequest& aDownload) {
  // A page saved whole is the program's own capture (uQtPageCaptures), which takes
  // its download itself; no page starts one.
  if (aDownload.isSavePageDownload()) return;
  const int browser = BrowserOf(aDownload);
  // What no browser of ours started (or one already gone) is not ours to save.
  if (browser == 0 || !CanDownload(browser, aDownload)) {
    aDownload.cancel();
    return;
  }
  // Asked only after can-download agreed. Both questions block here, because the engine needs the
  // decision before this slot returns.
  const std::optional<QJsonObject> answer = AskBeforeDownload(browser, aDownload);
  // The runtime's rule: a download the owner does not continue is cancelled.
  if (!answer) {
    aDownload.cancel();
    return;
  }
  const QString path = answer->value(QLatin1String("download_path")).toString();
  // A path is split into folder and name: /tmp/a/b.pdf gives /tmp/a and b.pdf. An empty path keeps
  // the engine's own target. Both must be set before accept, after which the engine no longer
  // takes a change.
  if (!path.isEmpty()) {
    const QFileInfo target(path);
    aDownload.setDownloadDirectory(target.absolutePath());
    aDownload.setDownloadFileName(target.fileName());
  }
  // Followed before it is accepted, so that the state change accept causes already reaches the
  // owner.
  Follow(browser, aDownload);
  aDownload.accept();
}

bool TQtDownloads::CanDownload(int aBrowser, const QWebEngineDownloadRequest& aDownload) {
  // Shared with the step's callback, which may still run after the wait here has timed out.
  const auto answer = std::make_shared<TNestedAnswer>();
  const bool raised =
      FRelay.Raise(aBrowser, engine::TStepThread::UI, QStringLiteral("download"), QStringLiteral("can_download"),
                   {{"url", aDownload.url().toString()}, {"request_method", QStringLiteral("GET")}},
                   [answer](const engine::TStepRecord& aRecord) {
                     // No handler lets it go on to before-download.
                     answer->Answer(!aRecord.Delivered || aRecord.Answer.toInt() != 0);
                   });
  // A step that could not be raised, a wait that ended otherwise and a plain no all count as a
  // refusal.
  return raised && answer->Wait(CAnswerWaitMs) == TNestedAnswer::TEnd::Answered && answer->Value().toBool();
}

std::optional<QJsonObject> TQtDownloads::AskBeforeDownload(int aBrowser, const QWebEngineDownloadRequest& aDownload) {
  // Opens a kept answer, whose index travels with the step so that the owner's later call can find
  // it. The owner answers by that call and not by the handler's return value.
  const TKeptAnswers::TOpen open = FAnswers.Open(aBrowser);
  const std::shared_ptr<TNestedAnswer> answer = open.Answer;
  const bool raised =
      FRelay.Raise(aBrowser, engine::TStepThread::UI, QStringLiteral("download"), QStringLiteral("on_before_download"),
                   {{"download_item", ItemOf(aDownload)}, {"suggested_name", aDownload.suggestedFileName()}},
                   [answer](const engine::TStepRecord& aRecord) {
                     // Without a handler no call would ever come, so the wait is ended at once
                     // instead of running its full hour. Unlike can-download, no handler here
                     // means the download is cancelled.
                     if (!aRecord.Delivered) answer->Cancel();
                   },
                   open.Index);
  std::optional<QJsonObject> result;
  if (raised && answer->Wait(CAnswerWaitMs) == TNestedAnswer::TEnd::Answered) {
    const QJsonObject call = answer->Value().toJsonObject();
    if (call.value(QLatin1String("call")).toString() == QLatin1String("cont")) result = call;
  }
  // Reached whether or not the owner answered, so each opened place is closed again.
  FAnswers.Close(open.Index);
  return result;
}

void TQtDownloads::Follow(int aBrowser, QWebEngineDownloadRequest& aDownload) {
  // Places are counted up and not reused, so a late call for an old item cannot reach a newer one.
  const qsizetype index = FNext++;
  FItems.insert(index, &aDownload);
  QWebEngineDownloadRequest* download = &aDownload;
  // Raises the update first and drops the item after, so the owner also hears of the final state.
  const auto update = [this, aBrowser, index, download] {
    (void)FRelay.Raise(aBrowser, engine::TStepThread::UI, QStringLiteral("download"),
                       QStringLiteral("on_download_updated"), {{"download_item", ItemOf(*download)}}, {}, index);
    // The owner's later calls on a finished item reach nothing.
    if (download->isFinished()) FItems.remove(index);
  };
  // The item is the context object of each connection, so update is not called with a dead
  // pointer.
  FConnections << QObject::connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, download, update)
               << QObject::connect(download, &QWebEngineDownloadRequest::totalBytesChanged, download, update)
               << QObject::connect(download, &QWebEngineDownloadRequest::stateChanged, download, update)
               << QObject::connect(download, &QWebEngineDownloadRequest::isPausedChanged, download, update)
               << QObject::connect(download, &QObject::destroyed, download, [this, index] { FItems.remove(index); });
}

void TQtDownloads::Act(qsizetype aIndex, const QJsonObject& aCall) {
  QWebEngineDownloadRequest* download = FItems.value(aIndex);
  // Null for a place that is unknown, finished or whose item is destroyed.
  if (download == nullptr) return;
  const QString call = aCall.value(QLatin1String("call")).toString();
  if (call == QLatin1String("pause"))
    download->pause();
  else if (call == QLatin1String("resume"))
    download->resume();
  else if (call == QLatin1String("cancel"))
    download->cancel();
}

// The page downloads it as a link the user saved would be: its handler is asked.
bool TQtWebEngineBackend::StartDownload(int aBrowser, const QString& aUrl) {
  OnMain([aBrowser, aUrl](TQtWebEngineBackend& aSelf) {
    if (TQtBrowserWindow* window = aSelf.Window(aBrowser)) window->Page().download(QUrl(aUrl));
  });
  // Says only that the request was passed on: a browser without a window is skipped silently on
  // the main thread.
  return true;
}

}  // namespace qtengine
