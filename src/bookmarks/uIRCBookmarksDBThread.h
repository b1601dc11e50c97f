#pragma once
// The thread of ircbookmarks.db: the IRC bookmark tree, one root, a folder per IRC
// network and the server bookmarks inside them, each with the connection and
// identity settings of an IRC server profile. The password column holds protected
// text only. An existing table is used as it stands: there is no upgrade.
#include "bookmarks/uBookmarkKindDBThread.h"
#include "bookmarks/uIRCBookmark.h"

constexpr unsigned DM_STATUS_IRCBOOKMARKSDB_READY = 0x40;

class TIRCBookmarksDBThread : public TBookmarkKindDBThreadOf<TIRCBookmark, IIRCBookmarksDBThread> {
 public:
  explicit TIRCBookmarksDBThread(IDatabaseOwner* aDownloadManagerObj);
  ~TIRCBookmarksDBThread() override;

  QString GetMutexName() const override { return QStringLiteral("Quillmere_ircbookmarksdb_mutex"); }

 protected:
  std::span<const TBookmarkColumn> Columns() const override;
  QString ColumnPrefix() const override { return QStringLiteral("ircbk_"); }
  bool BindInsertRow(sqlite3_stmt* aStatement, const TCommonBookmark& aBookmark, int aParentID,
                     const QString& aDate) override;
  void ReadColumns(TRowReader& aReader, TCommonBookmark& aBookmark) const override;
  unsigned ReadyBit() const override { return DM_STATUS_IRCBOOKMARKSDB_READY; }
  QString ThreadsInfoPrefix() const override { return QStringLiteral("IRCBookmarksDB ("); }
  // The root, then a folder per network with its servers, every server under the
  // identity built from the login name.
  bool CreateDefaultBookmarks() override;
  // The name of the user logged on, whose identity the default servers carry.
  virtual QString LoginUserName() const;
};
