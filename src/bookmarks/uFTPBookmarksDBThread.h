#pragma once
// The thread of ftpbookmarks.db: the FTP bookmark tree, one root, folders and
// server bookmarks, each server with every connection setting of an FTP site
// profile. Both password columns hold protected text only.
#include "bookmarks/uBookmarkKindDBThread.h"
#include "bookmarks/uFTPBookmark.h"

constexpr unsigned DM_STATUS_FTPBOOKMARKSDB_READY = 0x20;

class TFTPBookmarksDBThread : public TBookmarkKindDBThreadOf<TFTPBookmark, IFTPBookmarksDBThread> {
 public:
  explicit TFTPBookmarksDBThread(IDatabaseOwner* aDownloadManagerObj);
  ~TFTPBookmarksDBThread() override;

  QString GetMutexName() const override { return QStringLiteral("Quillmere_ftpbookmarksdb_mutex"); }

 protected:
  std::span<const TBookmarkColumn> Columns() const override;
  QString ColumnPrefix() const override { return QStringLiteral("ftpbk_"); }
  bool BindInsertRow(sqlite3_stmt* aStatement, const TCommonBookmark& aBookmark, int aParentID,
                     const QString& aDate) override;
  void ReadColumns(TRowReader& aReader, TCommonBookmark& aBookmark) const override;
  unsigned ReadyBit() const override { return DM_STATUS_FTPBOOKMARKSDB_READY; }
  QString ThreadsInfoPrefix() const override { return QStringLiteral("FTPBookmarksDB ("); }
  bool CreateDefaultBookmarks() override;
  // A table of an older release lacks the last twenty columns: they are added.
  bool CheckExistingTable() override;

 private:
  // Adds the missing later columns and gives every row their values, all in one
  // transaction: a table left half-way would be read by the wrong positions.
  [[nodiscard]] bool UpgradeBookmarksTable();
};
