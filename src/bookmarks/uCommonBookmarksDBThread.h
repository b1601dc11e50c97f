#pragma once
// Base of the bookmark database threads (web, FTP, IRC and media bookmarks). Each
// file holds one table "bookmarks" with one root row, folders and bookmarks, whose
// positions and dates three triggers keep; the cache table of the base serves the
// web bookmarks' favicons.
//
// What it adds to the cache-database base:
// - the result list: the rows of the last select-all, which a window takes with
//   the Copy operations;
// - save-all: a window hands in its whole tree (the thread keeps a copy of it), the
//   thread deletes every row but the root and writes the tree again, all or nothing;
// - the queue of new bookmarks that any thread fills and the thread writes in one
//   transaction per batch;
// - the queue of edited bookmarks, each written by its own message.
//
// Lock order: DB_Mutex, then RsltBookmarkListCS or SaveListCS; BmkListCS before
// HasPendingBookmarksCS; BookmarkCS is never held with the mutex.
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "bookmarks/uBookmarkList.h"
#include "storage/core/uCommonCacheDBThread.h"

// Commands the bookmark database threads post to themselves.
constexpr win::UINT BOOKMARKS_STORE_PENDING_MSG = 33154;

// The tag of a result list that holds every row.
constexpr int BOOKMARKS_ALL_ROWS = -2147483648;

class TCommonBookmarksDBThread : public TCommonCacheDBThread {
 public:
  explicit TCommonBookmarksDBThread(IDatabaseOwner* aDownloadManagerObj);
  ~TCommonBookmarksDBThread() override;

  void AfterConstruction() override;

  int RootBookmarkID() const { return FRootBookmarkID.load(); }

  // --- The result list, on the caller's thread.
  // Moves every row of the last select-all to aRsltList; false when there is none.
  [[nodiscard]] bool CopyAllResults(TBookmarkList& aRsltList);
  // Moves the rows into aParentBookmark's children (freeing its old ones) when
  // aParentID is the list's tag.
  [[nodiscard]] bool CopyResultsParentID(int aParentID, TCommonBookmark& aParentBookmark);
  // Hands the first row over (aBookmark empty otherwise) when aID is negative or
  // the list's tag, and drops the rest.
  [[nodiscard]] bool CopySingleResult(std::unique_ptr<TCommonBookmark>& aBookmark, int aID);
  // Takes a copy of the tree (the caller keeps its own objects) and posts
  // BOOKMARKS_SAVE_ALL_MSG; each hand-in is saved by its own message, in order.
  [[nodiscard]] bool SaveAllResults(win::HWND aHandle, const TFastList<TCommonBookmark>& aList);
  // Empties and frees the result list (its rows with it).
  void ClearResultList();

  // --- The pending queue, on any thread.
  // Queues the object (the queue owns it) and posts one store request per batch.
  void AddPendingBookmark(std::unique_ptr<TCommonBookmark> aBookmark);
  void NotifyPendingBookmarks();
  void ClearPendingBookmarks();
  int PendingBookmarkCount();

  // --- The update queue, on any thread: each update waits for its own
  // BOOKMARKS_UPDATE_MSG, so two quick edits both land.
  // Queues the copy and posts the message; false, with nothing queued, once the
  // thread ends or when the message cannot be posted.
  [[nodiscard]] bool QueueBookmarkUpdate(std::unique_ptr<TCommonBookmark> aCopy, win::HWND aHandle);

  // --- Handlers, on the database thread.
  // Writes the oldest queued update through aWrite under the mutex and replies
  // BOOKMARKS_UPDATED_MSG with 1 or 0 to aHandle (none for 0); false for an empty
  // queue or a failed write.
  bool WriteQueuedBookmarkUpdate(win::HWND aHandle, const std::function<bool(const TCommonBookmark&)>& aWrite);
  // Saves the oldest handed-in tree and replies BOOKMARKS_SAVED_MSG with 1 or 0.
  bool SaveAllBookmarks(win::HWND aHandle);
  void InsertPendingBookmarks();

 protected:
  // Status 2 for one operation, then 0; a failed database stays failed.
  class TBusy {
   public:
    explicit TBusy(TDatabaseThread& aThread) : FThread(aThread) { FThread.SetStatus(THREAD_STATUS_BUSY); }
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;
    ~TBusy() {
      if (FThread.Status() != THREAD_STATUS_ERROR) FThread.SetStatus(THREAD_STATUS_IDLE);
    }

   private:
    TDatabaseThread& FThread;
  };

  // One row of the kind's table as an object of its class.
  using TRowReader = std::function<std::unique_ptr<TCommonBookmark>(sqlite3_stmt* aStatement)>;
  // The folder aParentID, emptied first, read by aRead (id, row) with its children by
  // aReadChildren (id, folder); the root stands in (aReplaced) for a folder that
  // went meanwhile. Takes the mutex.
  using TFolderReader = std::function<bool(int aID, TCommonBookmark& aFolder)>;
  bool SelectFolderOrRoot(int aParentID, TCommonBookmark& aFolder, bool& aReplaced, const TFolderReader& aRead,
                          const TFolderReader& aReadChildren);
  // The row with the id aID, read with aRead, copied into aBookmark; false for none.
  // Under the mutex.
  [[nodiscard]] bool ReadRowByID(int aID, TCommonBookmark& aBookmark, const TRowReader& aRead);
  // The rows of aSQL, read with aRead, become the result list; BOOKMARKS_SELECTED_MSG
  // answers aHandle with 1 when there was a row, 0 otherwise, in every case, so the
  // window never waits for good. aReady false: the thread cannot select yet (0).
  bool SelectAllRows(win::HWND aHandle, const QString& aSQL, const TRowReader& aRead, bool aReady = true);
  // The rows of aSQL for the parent id aParentID, read with aRead, become aParent's
  // children (its old ones go first when aReplace); false for a failed statement.
  // Under the mutex.
  [[nodiscard]] bool ReadChildRows(const QString& aSQL, int aParentID, TCommonBookmark& aParent,
                                   const TRowReader& aRead, bool aReplace);

  // Deletes every row but the root, re-dates the root and writes the oldest
  // handed-in tree from the root down through a parent-to-children map, so the
  // order of ids in the list does not matter. All or nothing: an entry that hangs
  // under no folder reached from the root, or a row that does not go in, rolls the
  // whole save back. Under the mutex.
  [[nodiscard]] virtual bool StoreAllBookmarks(const TFastList<TCommonBookmark>& aTree);
  // Inserts one object of the thread's own kind with its own parent, date and
  // position, and writes the new row id into it. Under the mutex.
  [[nodiscard]] virtual bool InsertBookmarkRow(TCommonBookmark& aBookmark, bool aUseTransaction);
  // The kind's insert statement (every column but id, in table order) and the
  // binding of one row to it with the given parent id and date text; the bound
  // values live as long as aBookmark and aDate.
  virtual QString InsertSQL() const = 0;
  [[nodiscard]] virtual bool BindInsertRow(sqlite3_stmt* aStatement, const TCommonBookmark& aBookmark,
                                           int aParentID, const QString& aDate) = 0;
  // The kind's column prefix ("bk_" in bookmarks.db).
  virtual QString ColumnPrefix() const = 0;
  // Whether the object is of the thread's own kind.
  virtual bool IsOwnKind(const TCommonBookmark& aBookmark) const = 0;
  // Reads the root's id, creating the root when the table has none (aRoot is a
  // fresh object of the thread's kind).
  [[nodiscard]] bool LookUpRoot(std::unique_ptr<TCommonBookmark> aRoot);
  // The three triggers of the table, with the column prefix of the kind.
  [[nodiscard]] bool CreateTriggers(const QString& aPrefix);
  // The result list after a select-all: a new list under the all-rows tag. The
  // caller holds RsltBookmarkListCS.
  TBookmarkList& NewResultList();
  std::unique_ptr<TCriticalSectionWrapper> RsltBookmarkListCS;  // guards RsltBookmarkList, RsltBookmarkListID

  void SetRootBookmarkID(int aID) { FRootBookmarkID.store(aID); }

  // The folder path from the root down to aRow, as "\Folder\Row\"; aReadParent(id) reads the
  // row with that id into aRow and fails when there is none. Under the mutex.
  QString WalkBookmarkPath(TCommonBookmark& aRow, const std::function<bool(int)>& aReadParent);

 private:
  struct TSaveJob {
    win::HWND Handle = 0;
    std::unique_ptr<TBookmarkList> Tree;  // owns its copies
  };
  struct TPendingUpdate {
    std::unique_ptr<TCommonBookmark> Bookmark;
    win::HWND Handle = 0;
  };

  std::unique_ptr<TCriticalSectionWrapper> BmkListCS;              // guards FBmkList
  std::unique_ptr<TCriticalSectionWrapper> HasPendingBookmarksCS;  // guards FHasPendingBookmarks
  std::unique_ptr<TCriticalSectionWrapper> SaveListCS;             // guards FSaveJobs
  std::unique_ptr<TCriticalSectionWrapper> BookmarkCS;             // guards FPendingUpdates
  std::unique_ptr<TBookmarkList> RsltBookmarkList;  // owns its rows until they are taken
  int RsltBookmarkListID = BOOKMARKS_ALL_ROWS;
  std::atomic<int> FRootBookmarkID{0};
  std::vector<std::unique_ptr<TCommonBookmark>> FBmkList;
  bool FHasPendingBookmarks = false;
  std::deque<TSaveJob> FSaveJobs;
  std::deque<TPendingUpdate> FPendingUpdates;
};
