#pragma once
// The thread of mpbookmarks.db: the media player's bookmark tree, one root,
// folders and bookmarks of media addresses. Beside the operations every bookmark
// kind has, it renames a row and reads every folder on the caller's thread, for
// the media folder selector.
#include "bookmarks/uBookmarkKindDBThread.h"
#include "bookmarks/uMPBookmark.h"

constexpr unsigned DM_STATUS_MPBOOKMARKSDB_READY = 0x8000;

class TMPBookmarksDBThread : public TBookmarkKindDBThreadOf<TMPBookmark, IMPBookmarksDBThread> {
 public:
  explicit TMPBookmarksDBThread(IDatabaseOwner* aDownloadManagerObj);
  ~TMPBookmarksDBThread() override;

  QString GetMutexName() const override { return QStringLiteral("Quillmere_mpbookmarksdb_mutex"); }

  // --- On the caller's thread, under the mutex.
  // Writes the object's name into the row of its id; a folder too, which has no
  // address. An id without a row writes nothing and still succeeds.
  bool SyncBookmarkUpdateName(TMPBookmark& aBookmark) override;
  // Appends a new object for the root and for every folder, by parent and
  // position; true when at least one came.
  bool SelectAllFolders(TBookmarkList& aBookmarkList) override;

 protected:
  std::span<const TBookmarkColumn> Columns() const override;
  QString ColumnPrefix() const override { return QStringLiteral("mpbk_"); }
  bool BindInsertRow(sqlite3_stmt* aStatement, const TCommonBookmark& aBookmark, int aParentID,
                     const QString& aDate) override;
  void ReadColumns(TRowReader& aReader, TCommonBookmark& aBookmark) const override;
  unsigned ReadyBit() const override { return DM_STATUS_MPBOOKMARKSDB_READY; }
  QString ThreadsInfoPrefix() const override { return QStringLiteral("MPBookmarksDB ("); }
  bool CreateDefaultBookmarks() override;
  // The folder selector creates its folders through the queue: a named folder is
  // taken although it has no address.
  bool AcceptsNewBookmark(const TCommonBookmark& aBookmark) const override;
};
