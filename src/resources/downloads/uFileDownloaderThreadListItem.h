#pragma once
// One row of the user's download list as the file-downloader manager thread keeps
// it: a download run by a downloader thread of the program's own (item type 0,
// which the row owns), or one that a Chromium browser runs (types 1 and 2), which
// the row follows through the engine's reports and drives through the engine's
// callback. Every field is touched under the manager thread's list mutex; the
// status also has a lock of its own, so that it can be read while it is set.
#include <QString>
#include <memory>

#include "foundation/uChromiumTypes.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uRecordTypes.h"
#include "foundation/uTransferRecords.h"
#include "resources/downloads/uFileDownloaderOwner.h"
#include "platform/win/WinTypes.h"

class TFileDownloaderChildThread;

class TFileDownloaderThreadListItem {
 public:
  TFileDownloaderThreadListItem() = default;
  TFileDownloaderThreadListItem(const TFileDownloaderThreadListItem&) = delete;
  TFileDownloaderThreadListItem& operator=(const TFileDownloaderThreadListItem&) = delete;
  // Frees the downloader thread, which waits for its end.
  ~TFileDownloaderThreadListItem();

  quint16 ID = 0;
  // The downloader thread of a type-0 row; null for types 1 and 2.
  std::unique_ptr<TFileDownloaderChildThread> Thread;
  win::DWORD ThreadID = 0;
  quint32 ThreadCounter = 0;
  qint64 WorkCountMax = -1;  // -1 until a size is reported
  qint64 WorkCount = -1;     // -1 before the first report
  QString URI;
  QString FileName;
  QString FullPath;
  QString Directory;
  TDateTime StartTime = 0;
  int ItemType = 0;
  int PageID = 0;
  quint32 CEFID = 0;
  // The latest callback of an unfinished Chromium download.
  std::shared_ptr<ICefDownloadItemCallback> CEFCallBack;
  qint64 CEFSpeed = 0;
  int CEFPercent = 0;
  QString CEFHost;
  QString CEFRealm;
  QString CEFUserName;
  QString CEFPassword;
  QString CEFOriginalURI;

  // 1 downloading, 2 waiting for a login, 3 finished, 4 failed, 5 cancelled.
  int Status() const;
  // From below 3 to 3 the row becomes complete; above 2 it stops downloading.
  void SetStatus(int aValue);
  bool Downloading() const;
  bool Completed() const;
  const QString& LastErrorMessage() const { return FLastErrorMessage; }

  // Its address or its address before redirects equals one of the two (exactly);
  // an empty text equals nothing.
  bool CheckURL(const QString& aURL, const QString& aOriginalURL) const;
  bool CheckURL(const QString& aURL) const;
  // Type 0: a soft stop of the download; types 1 and 2: the engine cancels it.
  void Cancel();
  // Types 1 and 2 only: the engine pauses or resumes the download.
  void Pause();
  void Resume();
  // A login of the host and realm was answered. Type 0: the downloader thread
  // looks at it again; types 1 and 2: a row waiting for exactly that login runs on.
  void ResumeDownload(const QString& aHost, const QString& aRealm);
  // Asks the downloader thread to end (a hard stop also breaks off its transfer
  // at once); its connection goes when the thread ends, on its own thread.
  void StopAndDisconnect(bool aSoftStop);
  // Ends what runs the download: type 0 stops softly and waits for the thread;
  // types 1 and 2 have the engine cancel it. Then frees the thread.
  void StopThread();
  void DestroyThread();
  // The downloader thread's last error text becomes the row's.
  void CopyLastErrorMessage();
  // Type 0 waiting for a login: the thread looks at the login again.
  void ContinueAfterLogin();
  void CEFCancel();
  void CEFPause();
  void CEFResume();
  // Drops the engine's callback of a completed download.
  void ReleaseCallBack() { CEFCallBack.reset(); }
  // The copy the downloads window reads.
  void CopyTo(TDownloaderThreadInfo& aInfo) const;

 private:
  mutable TCriticalSectionWrapper StatusCS;  // guards FStatus, FDownloading and FCompleted
  int FStatus = DOWNLOAD_ROW_UNLISTED;
  bool FDownloading = true;
  bool FCompleted = false;
  QString FLastErrorMessage;
};
