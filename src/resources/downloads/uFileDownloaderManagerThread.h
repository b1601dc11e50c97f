#pragma once
// The thread that owns the user's download list, the rows the downloads window
// shows: downloads run by downloader threads it creates and ends (item type 0),
// downloads the main module's hidden Chromium browser runs for it (type 1), and
// downloads a Chromium tab started itself (type 2), which it follows through the
// engine's reports.
//
// State changes arrive as posted thread messages from the central service object
// (commands of the downloads window, reports of the downloader threads, which
// never take the list mutex); look-ups and the Chromium bookkeeping are direct
// calls that run on the caller's thread. Every access to the list and its rows
// happens under ThreadListMutex, a named mutex that other processes opening the
// same name respect too.
//
// Commands address a row by its download ID: a list index taken when the user
// clicked would name another row once a "remove finished" ran in between.
//
// The part files of the rows not yet finished are kept in a record of the profile,
// whose leftovers (a killed program's) the thread removes when it starts.
//
// Lock order: ThreadListMutex, then the service object's download-request mutex
// (through the owner), then a row's status lock. StatusCS is taken alone.
#include <QString>
#include <memory>
#include <vector>

#include "foundation/uBaseThread.h"
#include "foundation/uChromiumTypes.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uMutexWrapper.h"
#include "foundation/uTransferRecords.h"
#include "resources/downloads/uFileDownloaderRows.h"
#include "resources/downloads/uUnfinishedDownloads.h"

class IFileDownloaderManagerOwner;
class TDownloaderListItem;
class TFileDownloaderChildThread;
class TFileDownloaderThreadListItem;

inline constexpr char kFileDownloaderListMutexName[] = "Quillmere_fdmt_mutex";
// Set beside the row id of a "Waiting" status report: once the row waits, the
// login queue announces its pending logins.
inline constexpr quint32 kFDMTAnnounceLoginFlag = 0x10000;

// What a Chromium browser reports of one of its downloads.
struct TCEFDownloadReport {
  quint32 ID = 0;
  QString URL;
  QString OriginalURL;
  qint64 RecBytes = 0;
  qint64 TotalBytes = 0;
  qint64 Speed = 0;
  int Percent = 0;
  bool IsValid = false;
  bool IsInProgress = false;
  bool IsComplete = false;
  bool IsCanceled = false;
};

class TFileDownloaderManagerThread final : public TBaseThread, public IFileDownloaderRows {
 public:
  // Suspended, with status 1; the owner starts it. Throws when the list mutex
  // cannot be made. aUnfinishedRecord: the file recording the part files of the
  // downloads not finished (none kept when empty).
  explicit TFileDownloaderManagerThread(IFileDownloaderManagerOwner* aDownloadManager,
                                        const QString& aUnfinishedRecord = QString());
  // Frees the rows left, which waits for their downloader threads.
  ~TFileDownloaderManagerThread() override;

  // 1 when created, 0 once the thread runs.
  int Status() const;

  // --- Direct calls, any thread.
  // The index of the newest row whose address equals the text exactly; -1 for none.
  int SearchItem(const QString& aFindString) override;
  // False for an index outside the list.
  bool GetItem(int aIndex, TDownloaderThreadInfo& aItem) override;
  // Some row is still active (status below 3).
  bool HasActiveDownloads() override;
  // The number of rows, whatever their status.
  int ActiveDownloads() override;
  // ResumeDownload with the host and realm on every row, newest first.
  void ResumeDownloads(const QString& aHost, const QString& aRealm) override;

  // The newest Chromium row whose address or address before redirects equals one
  // of the two takes aID as its Chromium ID; its full path goes to aPath.
  bool SearchCEFDownloadItem(const QString& aURL, const QString& aOriginalURL, quint32 aID, QString& aPath);
  // A Chromium report of the newest row with that Chromium ID; true only for the
  // report that made the row complete. aFileName gets the row's file name when
  // the row was found, else it is emptied.
  bool UpdateCEFDownloadItem(const TCEFDownloadReport& aReport, std::shared_ptr<ICefDownloadItemCallback> aCallBack,
                             QString& aFileName);
  // Some row's address before redirects equals the text, letter case ignored.
  bool CEFDownloadItemExists(const QString& aURL);
  // A Chromium download asks for a login: the running Chromium rows of the same
  // protection space (scheme, host and port of aURL) wait for it and keep the
  // credentials; a row that already received bytes only when its address is aURL.
  void SetCEFAuthData(const QString& aURL, const QString& aHost, const QString& aRealm, const QString& aUsername,
                      const QString& aPassword);
  // Some waiting Chromium row holds exactly these four values.
  bool CheckCEFAuthData(const QString& aHost, const QString& aRealm, const QString& aUsername,
                        const QString& aPassword);
  // New credentials for the waiting Chromium rows of that address, or of the same
  // scheme, host, port and realm.
  void UpdateCEFAuthData(const QString& aURI, const QString& aHost, const QString& aRealm, const QString& aUsername,
                         const QString& aPassword);
  // Waiting Chromium rows of the host and realm run on.
  void SetProcessingStatus(const QString& aHost, const QString& aRealm);
  // Active Chromium rows of the address fail.
  void SetProcessingError(const QString& aURL);
  // Lists a download a Chromium tab started (aID from the service object).
  void AddCEFDownloadItem(quint16 aID, int aPageID, quint32 aCEFID, const QString& aURI, const QString& aFileName,
                          const QString& aPath, const QString& aDirectory, int aItemType);
  // At shutdown: stops every download hard, waits for the downloader threads (at
  // most 3,000 ms per batch of 64), frees every row and the list; list operations
  // do nothing afterwards.
  void QuitAllChildThreads();

  // --- The commands of the posted messages, public for the tests.
  void StartPendingDownloads();
  void PauseItem(quint16 aID);
  void ResumeItem(quint16 aID);
  void CancelItem(quint16 aID);
  void SetDownloadStatus(quint16 aID, int aStatus);
  void RemoveFinishedItems();
  void RemoveDownloadItem(quint16 aID);
  void SetWorkCount(quint16 aID, qint64 aCount);
  void SetWorkCountMax(quint16 aID, qint64 aCount);
  void SetStartTime(quint16 aID);

  // A 48-bit count and the ID travel in one posted message: the ID in bits 16 to
  // 31 of WPARAM, bits 32 to 47 of the count in its bits 0 to 15, the low 32 bits
  // of the count in LPARAM.
  static void PackWorkCount(quint16 aID, qint64 aCount, win::WPARAM& aWParam, win::LPARAM& aLParam);
  static void UnpackWorkCount(win::WPARAM aWParam, win::LPARAM aLParam, quint16& aID, qint64& aCount);

 protected:
  void Execute() override;

 private:
  class TListLock;
  using TItems = std::vector<std::unique_ptr<TFileDownloaderThreadListItem>>;

  void HandleMessage(const win::MSG& aMsg);
  // Gives a new row what every row starts with; the caller holds the mutex.
  TFileDownloaderThreadListItem* AddItem(TFileDownloaderThreadListItem* aItem);
  TFileDownloaderThreadListItem* AddFileDownloaderItem(std::unique_ptr<TFileDownloaderChildThread> aThread);
  void AddBrowserDownloadItem(const TDownloaderListItem& aEntry);
  // The newest row with that ID; the caller holds the mutex.
  TFileDownloaderThreadListItem* FindItem(quint16 aID) const;
  int FindIndex(quint16 aID) const;
  void SetStatus(int aValue);
  quint32 NextThreadCounter();
  int ItemCount() const;

  IFileDownloaderManagerOwner* const FDownloadManager;
  std::unique_ptr<TMutexWrapper> ThreadListMutex;  // guards FThreadList and every row in it
  mutable TCriticalSectionWrapper StatusCS;        // guards FStatus
  std::unique_ptr<TItems> FThreadList;             // oldest first; null after QuitAllChildThreads
  TUnfinishedDownloads FUnfinished;                // under ThreadListMutex
  int FStatus = THREAD_STATUS_INITIALIZING;
  quint32 FThreadCounter = 0;  // under ThreadListMutex
};
