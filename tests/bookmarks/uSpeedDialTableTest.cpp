// The speed-dial table: the upgrade of older files, storing and loading the tiles,
// and pictures stored by address.
#include "bookmarks/BookmarksDBTestSupport.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/win/Messages.h"
#include "service/manager/uSpeedDialItem.h"

namespace {

// A picture of 4 by 3 pixels in one colour, given as 0xAARRGGBB. Different colours give different
// bytes, so tests can tell pictures apart. EXPECT is used because an ASSERT can't stand in a
// function that returns a value.
QByteArray SmallBitmap(quint32 aColour) {
  gfx::TImageData Image;
  EXPECT_TRUE(Image.Resize(4, 3, aColour));
  return gfx::EncodeBMP32(Image);
}

std::unique_ptr<TSpeedDialItem> Tile(int aPosition, const QString& aURI) {
  auto Item = std::make_unique<TSpeedDialItem>();
  Item->SetPosition(aPosition);
  Item->SetURI(aURI);
  Item->SetTitle(QStringLiteral("tile %1").arg(aPosition));
  return Item;
}

using SpeedDialTable = BookmarksDBTest;

TEST_F(SpeedDialTable, OlderFilesAreUpgradedColumnByColumn) {
  // Notices is the number of upgrade messages the owner gets, which is not one for each missing
  // column: the first table lacks three columns and gives two messages, the second lacks only
  // spd_usedimg and gives one.
  struct TCase {
    const char* Name;
    const char* Create;
    int Notices;
  };
  const TCase Cases[] = {
      {"address, title, position and snapshot only",
       "CREATE TABLE speeddial (id INTEGER PRIMARY KEY,spd_uri TEXT,spd_title TEXT,spd_position INTEGER,spd_snapshot "
       "BLOB);",
       2},
      {"the custom picture already there",
       "CREATE TABLE speeddial (id INTEGER PRIMARY KEY,spd_uri TEXT,spd_title TEXT,spd_position INTEGER,spd_snapshot "
       "BLOB,spd_favicon BLOB,spd_customimg BLOB);",
       1},
  };
  for (const TCase& Case : Cases) {
    // The table is replaced while the thread is stopped, so that the next start finds the old
    // layout and upgrades it.
    Stop();
    Cli(QStringLiteral("DROP TABLE speeddial;"));
    Cli(QString::fromLatin1(Case.Create));
    Cli(QStringLiteral("INSERT INTO speeddial (spd_uri, spd_title, spd_position) VALUES ('https://old.test/', 'old', 4);"));
    // Drops what earlier starts sent, so that only this start's messages are counted.
    owner.ClearMessages();
    ASSERT_TRUE(Start()) << Case.Name;
    EXPECT_EQ(owner.CountMessages(DB_UPGRADING_MSG), Case.Notices) << Case.Name;
    // Both old layouts must end with the same columns in the same order.
    EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(name) FROM pragma_table_info('speeddial');")),
              QStringLiteral("id,spd_uri,spd_title,spd_position,spd_snapshot,spd_favicon,spd_customimg,spd_usedimg"))
        << Case.Name;
    // The old row survives, and its new column holds 0. A NULL would print as nothing after the
    // tool's | separator.
    EXPECT_EQ(CliValue(QStringLiteral("SELECT spd_uri, spd_usedimg FROM speeddial;")),
              QStringLiteral("https://old.test/|0"))
        << Case.Name;
  }
}

TEST_F(SpeedDialTable, StoreAndLoadTheTiles) {
  std::vector<std::unique_ptr<TSpeedDialItem>> Owned;
  Owned.push_back(Tile(0, QStringLiteral("https://a.test/")));
  // A tile at position -1 has no place in the table, so three tiles go in and two come back.
  Owned.push_back(Tile(-1, QStringLiteral("https://nowhere.test/")));
  Owned.push_back(Tile(5, QStringLiteral("https://b.test/")));
  Owned.back()->LoadCustomImg(SmallBitmap(0xFF00FF00));
  Owned.back()->SetUsedImg(TSpeedDialItem::USED_IMG_CUSTOM);
  // Plain pointers for the call; Owned keeps the tiles alive.
  std::vector<const TSpeedDialItem*> Tiles;
  for (const auto& Item : Owned) Tiles.push_back(Item.get());

  ASSERT_TRUE(thread->CopyFromSpeedDial(Tiles));
  // CopyFromSpeedDial only hands the tiles over, and this message has them written. Nothing waits
  // for the save itself: the load that follows must already see its rows.
  ASSERT_TRUE(win::PostThreadMessage(thread->ThreadID(), SPEED_DIAL_SAVE_MSG, 0, 0));
  ASSERT_EQ(Request(SPEED_DIAL_LOAD_MSG, DM_REFRESH_SPEED_DIAL_MSG), 1);
  std::vector<std::unique_ptr<TSpeedDialItem>> Loaded;
  ASSERT_TRUE(thread->CopyToSpeedDial(Loaded));
  ASSERT_EQ(Loaded.size(), 2u);
  EXPECT_EQ(Loaded[0]->URI(), QStringLiteral("https://a.test/"));
  EXPECT_TRUE(Loaded[0]->Snapshot().isEmpty());
  EXPECT_EQ(Loaded[1]->Position(), 5);
  // Index 1 here is index 2 in Owned, because the tile between was not stored. The picture must
  // come back byte for byte.
  EXPECT_EQ(Loaded[1]->CustomImg(), Owned[2]->CustomImg());
  EXPECT_EQ(Loaded[1]->UsedImg(), TSpeedDialItem::USED_IMG_CUSTOM);
  // A tile without a snapshot is stored as NULL, not as an empty blob.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT COUNT(*) FROM speeddial WHERE spd_snapshot IS NULL;")),
            QStringLiteral("2"));

  // An empty list empties the table; the next load answers 0.
  ASSERT_TRUE(thread->CopyFromSpeedDial({}));
  ASSERT_TRUE(win::PostThreadMessage(thread->ThreadID(), SPEED_DIAL_SAVE_MSG, 0, 0));
  EXPECT_EQ(Request(SPEED_DIAL_LOAD_MSG, DM_REFRESH_SPEED_DIAL_MSG), 0);
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM speeddial;")), 0);
  // Loaded still holds the two tiles from before, so the call has to empty it, and it returns true
  // even though there is nothing to hand over.
  ASSERT_TRUE(thread->CopyToSpeedDial(Loaded));
  EXPECT_TRUE(Loaded.empty());
}

TEST_F(SpeedDialTable, PicturesGoToTheTilesOfEitherAddress) {
  const QByteArray Icon = SmallBitmap(0xFFFF0000);
  const QByteArray Snapshot = SmallBitmap(0xFF0000FF);
  const QString Home = QStringLiteral("https://quillmere.example/");
  const QString Forum = QStringLiteral("https://forum.quillmere.example/");
  // The tile at position 2 is not addressed below, so its icon must stay as it is now.
  const QString Before = CliValue(QStringLiteral("SELECT hex(spd_favicon) FROM speeddial WHERE spd_position=2;"));

  // One match out of the two addresses is enough: the first is on no tile, the second belongs to
  // the tile at position 0.
  EXPECT_TRUE(thread->UpdateSpeedDialFavIcon(QStringLiteral("https://elsewhere.test/"), Home, Icon));
  EXPECT_TRUE(thread->UpdateSpeedDialSnapshot(Forum, QStringLiteral("https://forum.quillmere.example"), Snapshot));
  // An address found on no tile is no error. True means that the picture was accepted, not that a
  // tile changed.
  EXPECT_TRUE(thread->UpdateSpeedDialFavIcon(QStringLiteral("https://none.test/"), QStringLiteral("https://none.test/"),
                                             Icon));
  // Empty data and bytes that can't be decoded are refused.
  EXPECT_FALSE(thread->UpdateSpeedDialFavIcon(Home, Home, QByteArray()));
  EXPECT_FALSE(thread->UpdateSpeedDialSnapshot(Home, Home, QByteArray("BM not a picture")));

  // SQLite's hex() writes capitals, hence toUpper. Home is also the address of the refused empty
  // icon above, which must not have replaced this one.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT hex(spd_favicon) FROM speeddial WHERE spd_position=0;")),
            QString::fromLatin1(Icon.toHex().toUpper()));
  EXPECT_EQ(CliValue(QStringLiteral("SELECT hex(spd_snapshot) FROM speeddial WHERE spd_position=1;")),
            QString::fromLatin1(Snapshot.toHex().toUpper()));
  EXPECT_EQ(CliValue(QStringLiteral("SELECT hex(spd_favicon) FROM speeddial WHERE spd_position=2;")), Before);
}

}  // namespace
