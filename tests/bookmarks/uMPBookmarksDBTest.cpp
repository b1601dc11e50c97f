// mpbookmarks.db as an outside reader and the media player see it: the statements
// and triggers of a new file, its default playlist, the folder list, renaming, and
// folders the folder selector creates through the queue.
#include <QDir>
#include <QFile>

#include "bookmarks/BookmarkKindDBTestSupport.h"
#include "bookmarks/BookmarkProfileDumps.h"

namespace {

constexpr win::DWORD kPatience = 30000;

using MPBookmarksDB = BookmarkKindDBTest<TMPKind>;

// The names of a folder list in its order.
QString Names(const TBookmarkList& aList) {
  QStringList Result;
  for (int I = 0; I < aList.Count(); ++I) Result << aList[I]->Name();
  return Result.join(QLatin1Char(','));
}

TEST_F(MPBookmarksDB, NewFileMatchesTheGoldenSchemaAndHoldsTheFreeTVPlaylist) {
  ASSERT_TRUE(Start());
  QFile Golden(BookmarksTestData() + QStringLiteral("golden/mpbookmarks.schema"));
  ASSERT_TRUE(Golden.open(QIODevice::ReadOnly));
  const QByteArray Actual = Cli(QStringLiteral(".schema"));
  EXPECT_EQ(Actual.toStdString(), Golden.readAll().toStdString());
  if (HasFailure()) {
    QFile Out(QDir::temp().filePath(QStringLiteral("mpbookmarks.schema.actual")));
    if (Out.open(QIODevice::WriteOnly)) Out.write(Actual);
  }
  EXPECT_EQ(thread->ThreadsInfo(), QStringLiteral("MPBookmarksDB (%1) - Status: 'IDLE'").arg(thread->ThreadID()));
  EXPECT_EQ(thread->GetMutexName(), QStringLiteral("Quillmere_mpbookmarksdb_mutex"));

  const auto Rows = SelectAll();
  ASSERT_EQ(Rows.size(), 2u);
  EXPECT_EQ(DumpCommon(*Rows[0]).section(QLatin1Char('|'), 0, 4),
            QStringLiteral("%1|0|root|-1|0").arg(thread->RootBookmarkID()));
  EXPECT_EQ(Rows[0]->URI(), QStringLiteral("root"));
  EXPECT_EQ(Rows[1]->Name(), QStringLiteral("Free-TV"));
  EXPECT_EQ(Rows[1]->BookmarkType(), BOOKMARK_TYPE_BOOKMARK);
  EXPECT_EQ(Rows[1]->LinkType(), 1);
  EXPECT_EQ(Rows[1]->Position(), 1);
  EXPECT_TRUE(Rows[1]->URI().startsWith(QStringLiteral("https://"))) << Rows[1]->URI().toStdString();
  EXPECT_TRUE(Rows[1]->URI().endsWith(QStringLiteral(".m3u8"))) << Rows[1]->URI().toStdString();
}

TEST_F(MPBookmarksDB, AFolderFromTheQueueIsStoredAndListedWithTheRoot) {
  ASSERT_TRUE(Start());
  TBookmarkList Folders;
  ASSERT_TRUE(thread->SelectAllFolders(Folders));
  EXPECT_EQ(Names(Folders), QStringLiteral("root"));
  Folders.ClearAndFree();

  // The folder selector's new folder has no address, yet it goes in; a folder
  // without a name and a bookmark without an address do not.
  for (const auto& [Type, Name] : {std::pair{BOOKMARK_TYPE_FOLDER, QString()},
                                   std::pair{BOOKMARK_TYPE_BOOKMARK, QStringLiteral("No address")},
                                   std::pair{BOOKMARK_TYPE_FOLDER, QStringLiteral("Shows")}}) {
    TMPBookmark Entry;
    Entry.SetBookmarkType(Type);
    Entry.SetName(Name);
    Entry.SetParentID(-1);
    thread->StoreBookmark(Entry);
  }
  int Shows = 0;
  ASSERT_TRUE(
      win::RunUntil([&] { return (Shows = IDOf(QStringLiteral("Shows"), QStringLiteral("mpbk_"))) > 0; }, kPatience));
  EXPECT_EQ(CliValue(QStringLiteral("SELECT mpbk_type || '|' || mpbk_parent_id || '|' || mpbk_position FROM bookmarks "
                                    "WHERE id=%1;")
                         .arg(Shows)),
            QStringLiteral("1|%1|2").arg(thread->RootBookmarkID()));
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks;")), 3);

  // A folder inside the new one comes after it: by parent, then position.
  TMPBookmark Inner;
  Inner.SetBookmarkType(BOOKMARK_TYPE_FOLDER);
  Inner.SetName(QStringLiteral("Series"));
  Inner.SetParentID(Shows);
  thread->StoreBookmark(Inner);
  ASSERT_TRUE(win::RunUntil([&] { return IDOf(QStringLiteral("Series"), QStringLiteral("mpbk_")) > 0; }, kPatience));
  ASSERT_TRUE(thread->SelectAllFolders(Folders));
  EXPECT_EQ(Names(Folders), QStringLiteral("root,Shows,Series"));
  EXPECT_NE(dynamic_cast<TMPBookmark*>(Folders[1]), nullptr);
  Folders.ClearAndFree();

  // The new folder opens empty; a folder that went gives the root.
  TMPBookmark Opened;
  bool Replaced = true;
  ASSERT_TRUE(thread->SelectParentBookmark(IDOf(QStringLiteral("Series"), QStringLiteral("mpbk_")), Opened, Replaced));
  EXPECT_FALSE(Replaced);
  EXPECT_EQ(Opened.Children().Count(), 0);
  ASSERT_TRUE(thread->SyncBookmarkDeletion(Shows));
  ASSERT_TRUE(thread->SelectParentBookmark(Shows, Opened, Replaced));
  EXPECT_TRUE(Replaced);
  EXPECT_EQ(Opened.Name(), QStringLiteral("root"));
  EXPECT_EQ(Opened.Children().Count(), 1);
}

TEST_F(MPBookmarksDB, AFolderIsRenamedDirectlyButNotThroughAnUpdate) {
  ASSERT_TRUE(Start());
  TMPBookmark Folder;
  Folder.SetBookmarkType(BOOKMARK_TYPE_FOLDER);
  Folder.SetName(QStringLiteral("Radio"));
  Folder.SetParentID(-1);
  thread->StoreBookmark(Folder);
  int ID = 0;
  ASSERT_TRUE(
      win::RunUntil([&] { return (ID = IDOf(QStringLiteral("Radio"), QStringLiteral("mpbk_"))) > 0; }, kPatience));

  std::unique_ptr<TMPBookmark> Entry = Row(ID);
  ASSERT_NE(Entry, nullptr);
  Entry->SetName(QStringLiteral("Stations"));
  EXPECT_FALSE(thread->AsyncBookmarkUpdate(*Entry, window.Handle()));
  Cli(QStringLiteral("UPDATE bookmarks SET mpbk_last_modified='2000-01-01 00:00:00' WHERE mpbk_type=0;"));
  ASSERT_TRUE(thread->SyncBookmarkUpdateName(*Entry));
  EXPECT_EQ(CliValue(QStringLiteral("SELECT mpbk_name FROM bookmarks WHERE id=%1;").arg(ID)),
            QStringLiteral("Stations"));
  // The update trigger carries the row's date up to the root.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT mpbk_last_modified FROM bookmarks WHERE mpbk_type=0;")),
            CliValue(QStringLiteral("SELECT mpbk_last_modified FROM bookmarks WHERE id=%1;").arg(ID)));

  // An id without a row writes nothing and still succeeds.
  TMPBookmark Gone;
  Gone.SetID(4242);
  Gone.SetName(QStringLiteral("Nowhere"));
  EXPECT_TRUE(thread->SyncBookmarkUpdateName(Gone));
  EXPECT_EQ(IDOf(QStringLiteral("Nowhere"), QStringLiteral("mpbk_")), 0);

  // A bookmark with its address is updated through the thread, every field with it.
  std::unique_ptr<TMPBookmark> FreeTV = Row(IDOf(QStringLiteral("Free-TV"), QStringLiteral("mpbk_")));
  ASSERT_NE(FreeTV, nullptr);
  FreeTV->SetURI(QStringLiteral("https://media.example.test/list.m3u8"));
  FreeTV->SetLinkType(3);
  FreeTV->SetParentID(ID);
  ASSERT_TRUE(thread->AsyncBookmarkUpdate(*FreeTV, window.Handle()));
  EXPECT_EQ(window.Await(BOOKMARKS_UPDATED_MSG, kPatience), 1);
  std::unique_ptr<TMPBookmark> Moved = Row(FreeTV->ID());
  ASSERT_NE(Moved, nullptr);
  EXPECT_EQ(DumpMedia(*Moved), QStringLiteral("https://media.example.test/list.m3u8|3"));
  EXPECT_EQ(Moved->ParentID(), ID);
}

}  // namespace
