#pragma once
// What the FTP, IRC and media bookmark databases share beyond the bookmark table
// family: one table "bookmarks" whose columns after the id are the kind's own
// (rows are read by position, so their order is the file format), the thread body
// with its requests, select-all, the folder and path queries, updates, deletes and
// the queue of new bookmarks. Each kind gives its columns, the binding and reading
// of a row, its default content and, where it has one, the upgrade of an older
// table.
//
// The synchronous operations run on the caller's thread under the file's named
// mutex; select-all, save-all, the queued new bookmarks, updates and deletes run on
// the thread and answer a window.
//
// Lock order: DB_Mutex, then RsltBookmarkListCS; BookmarkCS is never held with the
// mutex (an update is taken from its queue first and written afterwards).
#include <QString>
#include <memory>
#include <span>

#include "bookmarks/uCommonBookmarksDBThread.h"
#include "service/manager/uBookmarkDBThreadLinks.h"

// One column of a kind's table after the id, with its SQL type.
struct TBookmarkColumn {
  const char* Name;
  const char* Type;
};

class TBookmarkKindDBThread : public TCommonBookmarksDBThread {
 public:
  // aFileName in the data folder; ":memory:" for a portable copy on a read-only
  // folder, so each run starts with the default content.
  TBookmarkKindDBThread(IDatabaseOwner* aDownloadManagerObj, const QString& aFileName);
  ~TBookmarkKindDBThread() override;

  QString GetThreadsInfo() const override;
  // The cache table base's check, then the kind's table: an existing one is
  // checked by the kind and its root looked up; a new one gets the triggers and
  // the default content.
  [[nodiscard]] bool CheckTables() override;

  // --- On the caller's thread, under the mutex (false while the thread ends or
  // after its database failed).
  // Loads the row aParentID into aBookmark (an object of the kind) with its
  // children; the root when that row went, aReplaced then true.
  bool SelectParentBookmark(int aParentID, TCommonBookmark& aBookmark, bool& aReplaced);
  // "\" + each folder's name + "\" from the root down; "\" for the root; false and
  // empty for an id without a row.
  bool GetFullBookmarkPath(int aBookmarkID, QString& aPath);
  // Deletes the row (a folder with everything below it); false for an id of 0 or below.
  bool SyncBookmarkDeletion(int aID);

  // --- On any thread.
  // Queues a copy for the next batch (a parent below 0 means the root); nothing
  // for an entry the kind does not accept.
  void StoreBookmark(const TCommonBookmark& aBookmark);
  // Queues a copy and posts BOOKMARKS_UPDATE_MSG; false, with nothing posted, for
  // an entry without content. Every queued update is written by its own message,
  // in order, so two quick edits both land.
  bool AsyncBookmarkUpdate(const TCommonBookmark& aBookmark, win::HWND aHandle);

  // --- Handlers, on the thread (public for the tests that drive them).
  bool SelectAllBookmarks(win::HWND aHandle);
  bool UpdatePendingBookmark(win::HWND aHandle);
  bool DeleteBookmarkMsg(win::HWND aHandle, int aID);

 protected:
  // Binds the parameters of one statement in order from 1: Booleans as 1 or 0,
  // integers as 64-bit values, secrets protected (the stored text is copied into
  // the statement). The first failure sticks.
  class TRowBinder {
   public:
    explicit TRowBinder(sqlite3_stmt* aStatement) : FStatement(aStatement) {}
    TRowBinder& Int(qint64 aValue);
    TRowBinder& Bool(bool aValue) { return Int(aValue ? 1 : 0); }
    // The value must stay alive until the statement is stepped.
    TRowBinder& Text(const QString& aValue);
    // A password: its protected form, or a failure when it cannot be protected.
    TRowBinder& Secret(const QString& aPlain);
    bool Ok() const { return FOk; }

   private:
    sqlite3_stmt* FStatement;
    int FNext = 1;
    bool FOk = true;
  };
  // Reads the columns of a row in order from 1 (after the id).
  class TRowReader {
   public:
    explicit TRowReader(sqlite3_stmt* aStatement) : FStatement(aStatement) {}
    int Int() { return ColumnInt(FStatement, FNext++); }
    bool Bool() { return ColumnInt64(FStatement, FNext++) != 0; }
    QString Text() { return ColumnText(FStatement, FNext++); }
    // A password: the plain text, empty for a value that does not open.
    QString Secret();
    TDateTime Date() { return DBTextToDateTime(ColumnText(FStatement, FNext++)); }

   private:
    sqlite3_stmt* FStatement;
    int FNext = 1;
  };

  void Execute() override;
  QString InsertSQL() const override;

  // --- What each kind gives.
  // The columns after the id, in table order.
  virtual std::span<const TBookmarkColumn> Columns() const = 0;
  virtual std::unique_ptr<TCommonBookmark> NewBookmark() const = 0;
  // Reads columns 1 on into an object of the kind.
  virtual void ReadColumns(TRowReader& aReader, TCommonBookmark& aBookmark) const = 0;
  virtual unsigned ReadyBit() const = 0;
  // The start of the ThreadsInfo text, up to the opening parenthesis.
  virtual QString ThreadsInfoPrefix() const = 0;
  // The rows of a new file after its root.
  [[nodiscard]] virtual bool CreateDefaultBookmarks() = 0;
  // Runs on a table that exists, before its root is looked up; false fails the open.
  [[nodiscard]] virtual bool CheckExistingTable() { return true; }
  // Whether a queued insert is taken: an entry with content.
  virtual bool AcceptsNewBookmark(const TCommonBookmark& aBookmark) const { return aBookmark.HasContent(); }

  // A new object of the kind read from the current row of a "SELECT *".
  std::unique_ptr<TCommonBookmark> ReadBookmark(sqlite3_stmt* aStatement) const;
  // Reads the row of aID into aBookmark; false without one. Under the mutex.
  bool SelectBookmark(int aID, TCommonBookmark& aBookmark);
  // Appends the rows whose parent is aBookmark's id to its children; true when the
  // query ran, also for an empty folder. Under the mutex.
  bool SelectChildBookmarks(TCommonBookmark& aBookmark);
  [[nodiscard]] bool CreateBookmarksTable();
  // Inserts a new root in its own transaction and takes its id.
  [[nodiscard]] bool CreateRootBookmark();
  // Inserts one default row of a new file; aUseTransaction for a folder.
  [[nodiscard]] bool AddDefaultBookmark(TCommonBookmark& aBookmark, bool aUseTransaction) {
    return InsertBookmarkRow(aBookmark, aUseTransaction);
  }

 private:
  bool HandleMessage(const win::MSG& aMsg) override;
  QString UpdateSQL() const;
  [[nodiscard]] bool UpdateBookmarkRow(const TCommonBookmark& aBookmark);
  [[nodiscard]] bool DeleteBookmarkRow(int aID);
};

// A kind's thread as the service object's interface for it sees it: the
// interface's calls with the kind's own bookmark class reach the shared operations.
template <class TKind, class ILink>
class TBookmarkKindDBThreadOf : public TBookmarkKindDBThread, public ILink {
 public:
  using TBookmarkKindDBThread::TBookmarkKindDBThread;

  int RootBookmarkID() override { return TCommonBookmarksDBThread::RootBookmarkID(); }
  bool CopyAllResults(TBookmarkList& aRsltList) override { return TCommonBookmarksDBThread::CopyAllResults(aRsltList); }
  // The first row's data into aBookmark.
  bool CopySingleResult(TCommonBookmark& aBookmark, int aID) override {
    std::unique_ptr<TCommonBookmark> First;
    if (!TCommonBookmarksDBThread::CopySingleResult(First, aID)) return false;
    aBookmark.CopyBookmark(First.get());
    return true;
  }
  bool CopyResultsParentID(int aParentID, TCommonBookmark& aParentBookmark) override {
    return TCommonBookmarksDBThread::CopyResultsParentID(aParentID, aParentBookmark);
  }
  bool SaveAllResults(win::HWND aHandle, TBookmarkList& aList) override {
    return TCommonBookmarksDBThread::SaveAllResults(aHandle, aList);
  }
  bool AsyncBookmarkUpdate(const TKind& aBookmark, win::HWND aHandle) override {
    return TBookmarkKindDBThread::AsyncBookmarkUpdate(aBookmark, aHandle);
  }
  bool SelectParentBookmark(int aParentID, TKind& aBookmark, bool& aReplaced) override {
    return TBookmarkKindDBThread::SelectParentBookmark(aParentID, aBookmark, aReplaced);
  }
  bool GetFullBookmarkPath(int aBookmarkID, QString& aPath) override {
    return TBookmarkKindDBThread::GetFullBookmarkPath(aBookmarkID, aPath);
  }
  bool SyncBookmarkDeletion(int aID) override { return TBookmarkKindDBThread::SyncBookmarkDeletion(aID); }
  void StoreBookmark(const TKind& aBookmark) override { TBookmarkKindDBThread::StoreBookmark(aBookmark); }

 protected:
  std::unique_ptr<TCommonBookmark> NewBookmark() const override { return std::make_unique<TKind>(); }
  bool IsOwnKind(const TCommonBookmark& aBookmark) const override {
    return dynamic_cast<const TKind*>(&aBookmark) != nullptr;
  }
};
