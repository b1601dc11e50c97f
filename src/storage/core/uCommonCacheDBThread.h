#pragma once
// The database thread of a file with a cache table: fetched resources stored by
// the hash of their address, so a later request can be answered without the
// network. The cache database and the bookmark databases derive from it.
//
// Storing is asynchronous: StoreResourceElement runs on any thread, copies what
// must be stored into an entry and queues it; the first entry of a batch posts one
// store request to the thread, which writes every entry queued by then in one
// transaction.
// Lock order: DB_Mutex, then RscListCS, then HasPendingResourcesCS.
#include <memory>
#include <vector>

#include "storage/core/uCachedResource.h"
#include "storage/core/uDatabaseThread.h"
#include "storage/core/uResourceInfoItem.h"

// Entries wait only while a batch is written or the file is locked or damaged; a
// healthy thread drains the queue far faster than pages arrive. The bounds keep a
// stalled file from holding a copy of everything fetched for the rest of the run:
// further entries are dropped until the queue drains.
constexpr int kMaxQueuedResources = 16384;
constexpr qint64 kMaxQueuedResourceBytes = 256LL * 1024 * 1024;

class TCommonCacheDBThread : public TDatabaseThread {
 public:
  explicit TCommonCacheDBThread(IDatabaseOwner* aDownloadManagerObj);
  ~TCommonCacheDBThread() override;

  // The base's set-up, then the queue and its two locks.
  void AfterConstruction() override;
  // dbversion, then the cache table (created when missing).
  [[nodiscard]] bool CheckTables() override;
  [[nodiscard]] bool CreateCacheTable();

  // Any thread. Queues a copy of the element's data and metadata; an element
  // without data, or with too much to store, leaves nothing behind.
  void StoreResourceElement(ICacheSource* aResourceElement);
  // False (the entry is dropped) while terminating or when the queue is full.
  [[nodiscard]] bool AddResourceInfoItem(std::unique_ptr<TResourceInfoItem> aItem);
  // Posts a store request unless one is on its way.
  void SignalPendingResources();
  // The queued entries in one transaction, under the database mutex. False when
  // an entry failed (those before it are kept, the rest are dropped) or nothing
  // could be written; a batch that could not begin stays queued for the next store.
  [[nodiscard]] bool StorePendingResources();
  [[nodiscard]] bool InsertPendingResources();
  // Deletes every cached resource under the mutex and replies DB_CACHE_CLEARED_MSG
  // to a non-zero window.
  bool ClearCache(win::HWND aReplyWnd);
  [[nodiscard]] bool DeleteCache();

  int PendingResourceCount();
  // A store request is on its way to the thread.
  bool HasPendingResources();

 protected:
  // The cache table's requests; false for a message of another table.
  virtual bool HandleMessage(const win::MSG& aMsg);

 private:
  void FreeResourceList();

  std::unique_ptr<TCriticalSectionWrapper> RscListCS;              // guards FRscList and FQueuedBytes
  std::unique_ptr<TCriticalSectionWrapper> HasPendingResourcesCS;  // guards FHasPendingResources
  // Waiting entries in arrival order; null until set-up and after tear-down.
  std::unique_ptr<std::vector<std::unique_ptr<TResourceInfoItem>>> FRscList;
  qint64 FQueuedBytes = 0;
  bool FHasPendingResources = false;
};
