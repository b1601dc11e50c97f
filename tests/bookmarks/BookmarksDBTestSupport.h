#pragma once
// What the bookmarks.db tests share: a data folder of the test's own, the thread
// started on it with a recording owner, a reply window, the sqlite3 tool as the
// outside reader of the file, and small tree builders.
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <vector>

#include "bookmarks/uBookmarksDBThread.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/settings/SettingsTestSupport.h"

// Where the committed fixtures of these tests lie, ending in "/".
QString BookmarksTestData();

class BookmarksDBTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { thread.reset(); }
  // Starts a thread on the folder's bookmarks.db; true when it opened.
  bool Start();
  void Stop() { thread.reset(); }
  QString File() const { return folder.DataFolder() + QStringLiteral("bookmarks.db"); }
  QByteArray Cli(const QString& aSQL) const { return SQLiteCli(File(), aSQL); }
  // The sqlite3 tool's answer, trimmed.
  QString CliValue(const QString& aSQL) const { return QString::fromUtf8(Cli(aSQL)).trimmed(); }
  int CliInt(const QString& aSQL) const { return CliValue(aSQL).toInt(); }
  // Posts a command with the reply window and waits for its answer's WPARAM.
  int Request(win::UINT aMsg, win::UINT aReply, win::LPARAM aLParam = 0);
  // Every row, read by a select-all and taken out; the caller owns them.
  std::vector<std::unique_ptr<TBookmark>> SelectAll();

  TSettingsTestFolder folder;
  TRecordingDatabaseOwner owner;
  TReplyWindow window;
  std::unique_ptr<TBookmarksDBThread> thread;
};

// A web bookmark or folder with the given fields.
std::unique_ptr<TBookmark> MakeBookmark(int aID, int aType, const QString& aName, int aParentID, int aPosition,
                                        const QString& aURI = {});
// Owns the entries of a tree handed to save-all.
struct TTreeFixture {
  std::vector<std::unique_ptr<TBookmark>> Entries;
  TBookmarkList List;  // borrows Entries, sorted by parent and position
  ~TTreeFixture() { List.Clear(); }
  TBookmark& Add(std::unique_ptr<TBookmark> aEntry);
  void Sort() { List.SortBookmarks(); }
};
