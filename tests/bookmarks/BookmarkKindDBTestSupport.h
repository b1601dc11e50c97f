#pragma once
// What the tests of ftpbookmarks.db, ircbookmarks.db and mpbookmarks.db share: a
// data folder of the test's own, the kind's thread started on it with a recording
// owner, a reply window, the sqlite3 and grep tools as outside readers of the file,
// and a way to lay an older file down before the thread opens it.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <memory>
#include <vector>

#include "bookmarks/BookmarksDBTestSupport.h"
#include "bookmarks/uFTPBookmarksDBThread.h"
#include "bookmarks/uIRCBookmarksDBThread.h"
#include "bookmarks/uMPBookmarksDBThread.h"
#include "foundation/uMutexWrapper.h"
#include "platform/win/Messages.h"
#include "support/ExternalTool.h"

// The kinds: thread, bookmark class, file and ready bit.
struct TFTPKind {
  using Thread = TFTPBookmarksDBThread;
  using Bookmark = TFTPBookmark;
  static constexpr unsigned ReadyBit = DM_STATUS_FTPBOOKMARKSDB_READY;
  static QString FileName() { return QStringLiteral("ftpbookmarks.db"); }
};
struct TIRCKind {
  using Thread = TIRCBookmarksDBThread;
  using Bookmark = TIRCBookmark;
  static constexpr unsigned ReadyBit = DM_STATUS_IRCBOOKMARKSDB_READY;
  static QString FileName() { return QStringLiteral("ircbookmarks.db"); }
};
struct TMPKind {
  using Thread = TMPBookmarksDBThread;
  using Bookmark = TMPBookmark;
  static constexpr unsigned ReadyBit = DM_STATUS_MPBOOKMARKSDB_READY;
  static QString FileName() { return QStringLiteral("mpbookmarks.db"); }
};

template <class TKind, class TThread = typename TKind::Thread>
class BookmarkKindDBTest : public testing::Test {
 protected:
  using TBookmarkOfKind = typename TKind::Bookmark;

  void SetUp() override { ASSERT_TRUE(folder.Valid()); }
  void TearDown() override { Stop(); }

  // Starts a thread on the folder's file; true when it opened.
  bool Start() {
    owner.ClearStatuses();
    thread = CreateDatabaseThread<TThread>(&owner);
    thread->Start();
    win::RunUntil([&] { return owner.StatusOf(TKind::ReadyBit) >= 0; }, 30000);
    return owner.StatusOf(TKind::ReadyBit) == 1 && thread->Status() == THREAD_STATUS_IDLE;
  }
  void Stop() { thread.reset(); }

  QString File() const { return folder.DataFolder() + TKind::FileName(); }
  // Runs SQL (or a ".read" of a fixture script) on the file with the sqlite3 tool.
  // While the thread runs, the tool waits for the file's named mutex as every user of
  // the file does: the thread waits for nobody, so a read of the tool between its
  // steps would make one of its writes find the file locked.
  QByteArray Cli(const QString& aSQL) const {
    if (!thread) return SQLiteCli(File(), aSQL);
    TMutexWrapper FileLock(thread->GetMutexName());
    FileLock.Acquire();
    QByteArray Output = SQLiteCli(File(), aSQL);
    FileLock.Release();
    return Output;
  }
  QString CliValue(const QString& aSQL) const { return QString::fromUtf8(Cli(aSQL)).trimmed(); }
  int CliInt(const QString& aSQL) const { return CliValue(aSQL).toInt(); }
  // Lays a committed fixture script down as the file.
  void Seed(const QString& aFixture) const { Cli(QStringLiteral(".read ") + BookmarksTestData() + aFixture); }
  // How many lines of the file and its journals hold the text, as grep counts them.
  int GrepCount(const QString& aText) const {
    int Count = 0;
    for (const QString& Suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal")}) {
      if (!QFile::exists(File() + Suffix)) continue;
      const QStringList Arguments = {QStringLiteral("-c"), QStringLiteral("-a"), QStringLiteral("-F"), aText,
                                     File() + Suffix};
      Count += QString::fromUtf8(RunTool(QStringLiteral("/usr/bin/grep"), Arguments).output).trimmed().toInt();
    }
    return Count;
  }

  // Posts a command with the reply window and waits for its answer's WPARAM.
  int Request(win::UINT aMsg, win::UINT aReply, win::LPARAM aLParam = 0) {
    if (!win::PostThreadMessage(thread->ThreadID(), aMsg, static_cast<win::WPARAM>(window.Handle()), aLParam))
      return -2;
    return window.Await(aReply, 30000);
  }
  // Every row, read by a select-all and taken out.
  std::vector<std::unique_ptr<TBookmarkOfKind>> SelectAll() {
    std::vector<std::unique_ptr<TBookmarkOfKind>> Rows;
    if (Request(BOOKMARKS_SELECT_ALL_MSG, BOOKMARKS_SELECTED_MSG) != 1) return Rows;
    TBookmarkList List;
    if (!thread->CopyAllResults(List)) return Rows;
    for (int I = 0; I < List.Count(); ++I) Rows.emplace_back(dynamic_cast<TBookmarkOfKind*>(List[I]));
    List.Clear();
    return Rows;
  }
  // The row of aID as the thread reads it; nullptr without one.
  std::unique_ptr<TBookmarkOfKind> Row(int aID) {
    for (auto& Entry : SelectAll())
      if (Entry->ID() == aID) return std::move(Entry);
    return nullptr;
  }
  // The id of the first row of that name, as the sqlite3 tool finds it.
  int IDOf(const QString& aName, const QString& aPrefix) const {
    return CliInt(
        QStringLiteral("SELECT id FROM bookmarks WHERE %1name='%2' ORDER BY id LIMIT 1;").arg(aPrefix, aName));
  }

  TSettingsTestFolder folder;
  TRecordingDatabaseOwner owner;
  TReplyWindow window;
  std::unique_ptr<TThread> thread;
};
