// A new bookmarks.db as an outside reader sees it: the statements and triggers, the
// default tree and tiles, and what the triggers do to positions, dates and subtrees.
#include <QDir>
#include <QFile>

#include "bookmarks/BookmarksDBTestSupport.h"
#include "platform/gfx/ImageCodec.h"

namespace {

using BookmarksDBSchema = BookmarksDBTest;

TEST_F(BookmarksDBSchema, NewFileMatchesTheGoldenSchema) {
  QFile Golden(BookmarksTestData() + QStringLiteral("golden/bookmarks.schema"));
  ASSERT_TRUE(Golden.open(QIODevice::ReadOnly));
  const QByteArray Actual = Cli(QStringLiteral(".schema"));
  EXPECT_EQ(Actual.toStdString(), Golden.readAll().toStdString());
  if (HasFailure()) {
    // What the file holds, for a reviewer to compare with the committed statements.
    QFile Out(QDir::temp().filePath(QStringLiteral("bookmarks.schema.actual")));
    if (Out.open(QIODevice::WriteOnly)) Out.write(Actual);
  }
  EXPECT_EQ(thread->ThreadsInfo(),
            QStringLiteral("BookmarksDB (%1) - Status: 'IDLE'").arg(thread->ThreadID()));
  EXPECT_EQ(owner.StatusOf(DM_STATUS_BOOKMARKSDB_READY), 1);
}

TEST_F(BookmarksDBSchema, DefaultTreeHasItsCountsAndOrder) {
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks;")), 68);
  EXPECT_EQ(CliValue(QStringLiteral("SELECT bk_type, COUNT(*) FROM bookmarks GROUP BY bk_type;")),
            QStringLiteral("0|1\n1|4\n2|63"));
  const int Root = thread->RootBookmarkID();
  EXPECT_EQ(CliInt(QStringLiteral("SELECT id FROM bookmarks WHERE bk_type=0;")), Root);
  EXPECT_EQ(CliValue(QStringLiteral("SELECT bk_name, bk_uri, bk_parent_id, bk_position FROM bookmarks WHERE bk_type=0;")),
            QStringLiteral("root|root|-1|0"));
  // Three folders and fourteen bookmarks at the root, the folders first, positions from 1.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(bk_type || ':' || bk_position, ' ') FROM (SELECT * FROM "
                                    "bookmarks WHERE bk_parent_id=%1 ORDER BY bk_position);")
                         .arg(Root)),
            QStringLiteral("1:1 1:2 1:3 2:4 2:5 2:6 2:7 2:8 2:9 2:10 2:11 2:12 2:13 2:14 2:15 2:16 2:17"));
  // The shopping folder holds the nested folder first, then two bookmarks.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(bk_name, ',') FROM (SELECT c.bk_name FROM bookmarks c JOIN "
                                    "bookmarks p ON c.bk_parent_id=p.id WHERE p.bk_name='Shopping' ORDER BY "
                                    "c.bk_position);")),
            QStringLiteral("eBay,AliExpress,Booking"));
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks c JOIN bookmarks p ON c.bk_parent_id=p.id WHERE "
                                  "p.bk_name='eBay';")),
            12);
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks c JOIN bookmarks p ON c.bk_parent_id=p.id WHERE "
                                  "p.bk_name='Search engines';")),
            30);
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks c JOIN bookmarks p ON c.bk_parent_id=p.id WHERE "
                                  "p.bk_name='Quillmere' AND p.bk_type=1;")),
            5);
  // Every row carries the zero date, the root too through the trigger.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT DISTINCT bk_last_modified FROM bookmarks;")),
            QStringLiteral("1899-12-30 00:00:00"));
  // No default address carries a referral or tracking parameter.
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks WHERE bk_uri LIKE '%?%';")), 0);
}

TEST_F(BookmarksDBSchema, DefaultTilesDecodeAsSnapshotsOfTheirSize) {
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(spd_position, ',') FROM speeddial;")),
            QStringLiteral("0,1,2"));
  std::vector<std::unique_ptr<TSpeedDialItem>> Tiles;
  ASSERT_TRUE(thread->CopyToSpeedDial(Tiles));
  ASSERT_EQ(Tiles.size(), 3u);
  const QStringList Titles = {QStringLiteral("Quillmere"), QStringLiteral("Forum"), QStringLiteral("Help")};
  for (std::size_t I = 0; I < Tiles.size(); ++I) {
    const TSpeedDialItem& Tile = *Tiles[I];
    EXPECT_EQ(Tile.Position(), static_cast<int>(I));
    EXPECT_EQ(Tile.Title(), Titles[static_cast<int>(I)]);
    EXPECT_TRUE(Tile.URI().startsWith(QStringLiteral("https://"))) << Tile.URI().toStdString();
    EXPECT_TRUE(Tile.Snapshot().startsWith("BM"));
    gfx::TImageData Snapshot;
    ASSERT_TRUE(gfx::DecodeImage(Tile.Snapshot(), Snapshot));
    EXPECT_EQ(Snapshot.Width, 256);
    EXPECT_EQ(Snapshot.Height, 188);
    gfx::TImageData Icon;
    EXPECT_TRUE(gfx::DecodeImage(Tile.FavIcon(), Icon));
    EXPECT_EQ(Tile.FavIcon(), Tiles[0]->FavIcon());
    EXPECT_TRUE(Tile.CustomImg().isEmpty());
    EXPECT_EQ(Tile.UsedImg(), 0);
  }
}

TEST_F(BookmarksDBSchema, TriggersKeepPositionsDatesAndSubtrees) {
  const int Root = thread->RootBookmarkID();
  TBookmark Folder;
  Folder.SetBookmarkType(BOOKMARK_TYPE_FOLDER);
  Folder.SetName(QStringLiteral("F"));
  Folder.SetParentID(Root);
  ASSERT_TRUE(thread->InsertBookmark(Folder));

  // An insert into an empty folder passes 1; the trigger stores 2.
  TBookmark First;
  First.SetURI(QStringLiteral("https://first.test/"));
  First.SetParentID(Folder.ID());
  First.SetLastModified(TDateTime(36526.5));  // 2000-01-01 12:00:00, older than the folder's date
  ASSERT_TRUE(thread->InsertBookmark(First));
  EXPECT_EQ(First.Position(), 1);
  EXPECT_EQ(CliInt(QStringLiteral("SELECT bk_position FROM bookmarks WHERE id=%1;").arg(First.ID())), 2);
  // Its date went up to every ancestor, the root included.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT DISTINCT bk_last_modified FROM bookmarks WHERE id IN (%1, %2);")
                         .arg(Folder.ID())
                         .arg(Root)),
            QStringLiteral("2000-01-01 12:00:00"));

  // Deleting the folder removes its whole subtree; a bookmark delete only itself.
  const int Before = CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks;"));
  ASSERT_TRUE(thread->SyncBookmarkDeletion(Folder.ID()));
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks;")), Before - 2);
  const int Credit = CliInt(QStringLiteral("SELECT id FROM bookmarks WHERE bk_name='SQLite';"));
  ASSERT_TRUE(thread->SyncBookmarkDeletion(Credit));
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks;")), Before - 3);
  EXPECT_TRUE(thread->SyncBookmarkDeletion(999999));  // no such row: the statement still ran
}

}  // namespace
