#pragma once
// The thread of cache.db: the disk cache of fetched resources (the cache table of
// its base) and the browsing history. The central service object is its only
// client: it reads cached copies directly on its own threads, queues history
// entries there too, and posts the rest (stores, size checks, clearing, history
// queries and deletions) to the thread.
//
// One history row stands for one address shown in one tab: the pair (tab date,
// address date), two raw day counts, identifies it; a title change there updates
// the row, a new address or another tab gives a new row.
// Lock order: DB_Mutex, then HistoryDataCS; the base's queue locks stand alone.
#include <QString>
#include <deque>
#include <functional>
#include <memory>

#include "foundation/uBrowserRecords.h"
#include "foundation/uURI.h"
#include "storage/core/uCacheDBOwner.h"
#include "storage/core/uCommonCacheDBThread.h"

// Requests: the size check carries nothing; the others the reply window in WPARAM.
constexpr win::UINT DB_CHECK_SIZE_MSG = 32869;
constexpr win::UINT DB_SELECT_HISTORY_MSG = 33216;
// LPARAM non-zero: delete all history rather than by the longevity rule.
constexpr win::UINT DB_DELETE_HISTORY_MSG = 33218;
constexpr win::UINT DB_STORE_HISTORY_MSG = 33220;
// Replies, WPARAM 1 or 0.
constexpr win::UINT DB_HISTORY_SELECTED_MSG = 33217;
constexpr win::UINT DB_HISTORY_DELETED_MSG = 33219;

// History longevity choices (the settings dialogs list them in this order).
constexpr int HISTORY_LONGEVITY_NONE = 0;
constexpr int HISTORY_LONGEVITY_SESSION = 1;
constexpr int HISTORY_LONGEVITY_ONE_MONTH = 11;

// Queued history entries, oldest first.
class THistoryInfoList {
 public:
  void AddHistoryItem(const QString& aURI, const QString& aTitle, TDateTime aDate, TDateTime aTabDate,
                      TDateTime aURIDate);
  // Takes the oldest entry out; false when there is none.
  [[nodiscard]] bool PopFront(THistoryInfo& aItem);
  int Count() const { return static_cast<int>(FItems.size()); }

 private:
  std::deque<THistoryInfo> FItems;
};

// The UTC date before which DeleteOldHistory deletes rows under a longevity
// choice, now being aNow; 0 for a choice that deletes nothing here.
TDateTime HistoryCutOff(int aMaxHistoryLongevity, TDateTime aNow);

class TCacheDBThread : public TCommonCacheDBThread {
 public:
  // The current UTC time as a day count (NowUTC) unless a test sets another.
  using TClock = std::function<TDateTime()>;

  // aCacheOwner may be null: then no size check, no longevity rule and no cached
  // copies.
  TCacheDBThread(IDatabaseOwner* aDownloadManagerObj, ICacheDBOwner* aCacheOwner);
  ~TCacheDBThread() override;

  void AfterConstruction() override;
  QString GetThreadsInfo() const override;
  // dbversion and cache, then history (created, or given its two date columns).
  [[nodiscard]] bool CheckTables() override;
  QString GetMutexName() const override;

  void SetClock(TClock aClock) { FClock = std::move(aClock); }

  // Cached copies, on the caller's thread under the database mutex: a new element
  // of the kind, filled from the row of the address's hash and marked as a cache
  // copy, without its address and status. False without a row. On failure a
  // created element may be left in aResource for the caller to drop.
  [[nodiscard]] bool GetImageResourceElement(const TURI* aURI, std::unique_ptr<ICachedElement>& aResource);
  [[nodiscard]] bool GetTextResourceElement(const TURI* aURI, std::unique_ptr<ICachedElement>& aResource);
  [[nodiscard]] bool GetStyleResourceElement(const TURI* aURI, std::unique_ptr<ICachedElement>& aResource);
  [[nodiscard]] bool GetFeedResourceElement(const TURI* aURI, std::unique_ptr<ICachedElement>& aResource);

  // Any thread: queues a history entry, stored when DB_STORE_HISTORY_MSG is handled.
  // aDate is the UTC time of the visit; the two other dates identify the row.
  void SetHistoryItemInfo(const QString& aURI, const QString& aTitle, TDateTime aDate, TDateTime aTabDate,
                          TDateTime aURIDate);
  // Any thread, after DB_HISTORY_SELECTED_MSG: the rows of the last query. True
  // when all three lists end non-empty; false before any query.
  [[nodiscard]] bool CopyToData(THistoryData& aHistoryData);

  // The request handlers, run on the thread (callable from any thread).
  void CheckCacheSize();
  void StoreQueuedHistory();
  bool DeleteOldHistory(win::HWND aReplyWnd, bool aDeleteAll);
  bool LoadHistory(win::HWND aReplyWnd);

  // Statement routines; the caller holds DB_Mutex.
  void TrimCache();
  [[nodiscard]] bool DeleteCacheUpToID(qint64 aID);
  [[nodiscard]] bool StoreHistoryItem(const THistoryInfo& aItem);
  [[nodiscard]] qint64 SearchHistoryID(TDateTime aTabDate, TDateTime aURIDate);
  [[nodiscard]] bool InsertHistoryItem(const THistoryInfo& aItem);
  [[nodiscard]] bool UpdateHistoryItem(qint64 aID, const QString& aURI, const QString& aTitle, TDateTime aDate);
  [[nodiscard]] bool DeleteAllHistory();
  [[nodiscard]] bool DeleteHistoryBefore(TDateTime aCutOff);
  [[nodiscard]] bool SelectAllHistory();

 protected:
  void Execute() override;
  bool HandleMessage(const win::MSG& aMsg) override;

 private:
  [[nodiscard]] bool GetResourceElement(TCachedElementKind aKind, const TURI* aURI,
                                        std::unique_ptr<ICachedElement>& aResource);
  [[nodiscard]] bool CheckHistoryTable();
  [[nodiscard]] bool CreateHistoryTable();
  // Adds whichever of the two date columns is missing, one at a time, so a file
  // that got only the first one before opens as well.
  [[nodiscard]] bool AddHistoryDateColumns();
  [[nodiscard]] bool PopHistoryItem(THistoryInfo& aItem);
  // A DELETE on history in its own transaction (status 2 while it runs, 0 after).
  [[nodiscard]] bool DeleteHistory(const QString& aSQL, const QString* aCutOffText);
  [[nodiscard]] bool ReadCacheID(const QString& aFunction, qint64& aID);
  TDateTime NowUTCValue() const;
  void FreeHistoryObjects();

  ICacheDBOwner* const FCacheOwner;
  TClock FClock;
  std::unique_ptr<TCriticalSectionWrapper> HistoryDataCS;  // guards FHistoryData and FHistoryInfoList
  std::unique_ptr<THistoryData> FHistoryData;              // null until the first query
  std::unique_ptr<THistoryInfoList> FHistoryInfoList;      // null until the first entry
};
