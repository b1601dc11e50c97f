#pragma once
// Downloads of the browsers' pages. The engine asks on the main thread and wants the
// answer before its signal returns, so the main thread waits (serving its events)
// while the runtime's UI thread asks the owner: can-download, then before-download
// with the suggested name and the item; the owner's continue with a path saves there
// without a dialog. Each change of the item (bytes, state, pause) is an update with
// the item's figures and a callback through which the owner pauses, resumes or
// cancels it, now or later, from any thread.
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <optional>

#include "platform/runtimes/qtwebengine/uQtKeptAnswers.h"
#include "platform/runtimes/qtwebengine/uQtSignalRelay.h"

class QWebEngineDownloadRequest;
class QWebEnginePage;
class QWebEngineProfile;

namespace qtengine {

class TQtDownloads {
 public:
  // Up to this long the engine's question waits for the owner (who may ask the user).
  static constexpr int CAnswerWaitMs = 60 * 60 * 1000;

  // The relay and the answers outlive the downloads.
  TQtDownloads(TSignalRelay& aRelay, TKeptAnswers& aAnswers) : FRelay(aRelay), FAnswers(aAnswers) {}
  // Profiles and items may outlive the backend: nothing of theirs reaches it after.
  ~TQtDownloads();
  TQtDownloads(const TQtDownloads&) = delete;
  TQtDownloads& operator=(const TQtDownloads&) = delete;

  // Main thread: the downloads of aPage are aBrowser's; its profile's downloads are
  // watched from now on.
  void Watch(int aBrowser, QWebEnginePage& aPage);
  // Whether step aIndex is a download's update (any thread).
  [[nodiscard]] static bool Owns(qsizetype aIndex) { return aIndex >= CFirstIndex; }
  // Main thread: the owner called the item callback of update step aIndex ("pause",
  // "resume" or "cancel").
  void Act(qsizetype aIndex, const QJsonObject& aCall);

  // The item as the runtime's download item reads it.
  [[nodiscard]] static QJsonObject ItemOf(const QWebEngineDownloadRequest& aDownload);

 private:
  void Requested(QWebEngineDownloadRequest& aDownload);
  [[nodiscard]] bool CanDownload(int aBrowser, const QWebEngineDownloadRequest& aDownload);
  // The owner's continue ({"download_path", "show_dialog"}), or nothing.
  [[nodiscard]] std::optional<QJsonObject> AskBeforeDownload(int aBrowser, const QWebEngineDownloadRequest& aDownload);
  void Follow(int aBrowser, QWebEngineDownloadRequest& aDownload);

  TSignalRelay& FRelay;
  TKeptAnswers& FAnswers;
  // The updates' steps are placed beside the kept answers', far above the runtime's
  // own records, so that a call tells by its place alone whether it is ours.
  static constexpr qsizetype CFirstIndex = qsizetype(1) << 41;
  // Main thread only: the profiles watched, the next place and the items by the place
  // of their updates.
  QSet<const QWebEngineProfile*> FWatched;
  qsizetype FNext = CFirstIndex;
  QHash<qsizetype, QPointer<QWebEngineDownloadRequest>> FItems;
  QList<QMetaObject::Connection> FConnections;
};

}  // namespace qtengine
