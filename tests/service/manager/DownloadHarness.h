#pragma once
// The file-download dispatcher as the downloader threads and the service object
// meet it, played over the real message layer until the real one exists: a thread
// on the service object's file-downloader row that keeps one row per download,
// starts a downloader thread for each, takes their posted reports, wakes them
// after a login and stops them as the dispatcher does (Terminate, StopDownload,
// WM_QUIT). The test waits on the main thread, which meanwhile answers the
// threads' questions and shows the login dialogs.
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/uBaseThread.h"
#include "foundation/uTransferRecords.h"
#include "resources/downloads/uFileDownloaderRows.h"

class IFileDownloaderManagerOwner;
class TDownloadManager;
class TFileDownloaderChildThread;

class TDispatcherHarness final : public TBaseThread, public IFileDownloaderRows {
 public:
  explicit TDispatcherHarness(TDownloadManager& aManager);
  ~TDispatcherHarness() override;

  // Makes the service object create the harness on its file-downloader row and
  // starts it; the harness lives as long as the service object's threads.
  static TDispatcherHarness* Install(TDownloadManager& aManager);

  // Queues a download of the address into aFolder/aFileName, as a claimed list
  // entry of item type 0; its ID.
  quint16 AddDownload(const QString& aURI, const QString& aFolder, const QString& aFileName,
                      bool aAutoExecute = false);
  // The dispatcher's stop of one download (soft, as on removal of its row).
  void StopDownload(quint16 aID);
  // A copy of the row; an empty one (status 0) when there is none.
  TDownloaderThreadInfo Row(quint16 aID);
  int RowStatus(quint16 aID) { return Row(aID).Status; }
  // Pumps the main thread until the row has the status; false after aTimeoutMs.
  bool WaitForStatus(quint16 aID, int aStatus, int aTimeoutMs = 20000);
  // The statuses a row went through, in order.
  std::vector<int> StatusHistory(quint16 aID);
  // The received counts a row was told, in order.
  std::vector<qint64> WorkHistory(quint16 aID);

  // IFileDownloaderRows
  bool GetItem(int aIndex, TDownloaderThreadInfo& aItem) override;
  int SearchItem(const QString& aText) override;
  int ActiveDownloads() override;
  bool HasActiveDownloads() override;
  void ResumeDownloads(const QString& aHost, const QString& aRealm) override;

 protected:
  void Execute() override;

 private:
  struct TRow {
    quint16 ID = 0;
    TDownloaderThreadInfo Info;
    std::vector<int> History;
    std::vector<qint64> Work;
    std::unique_ptr<TFileDownloaderChildThread> Thread;
  };
  void Handle(const win::MSG& aMsg);
  TRow* Find(quint16 aID);  // under FLock
  void StopThread(TRow& aRow);

  IFileDownloaderManagerOwner& FManager;
  std::mutex FLock;  // guards FRows and FNextID
  std::vector<TRow> FRows;
  quint16 FNextID = 0;
  std::atomic<bool> FReady{false};
};

// The same bytes as `sha256sum` prints them, for a file.
QString FileSha256(const QString& aPath);
