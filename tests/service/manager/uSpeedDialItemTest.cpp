// One speed-dial cell: its fresh state, the copy of another cell with its three
// pictures, and the picture loaders' handling of missing and empty streams.
#include <gtest/gtest.h>

#include <QBuffer>

#include "service/manager/uSpeedDialItem.h"

namespace {

// Gives each picture its own bytes, so a mix-up between them would show, and sets a position and a
// picture choice that differ from those of a fresh cell.
TSpeedDialItem Filled() {
  TSpeedDialItem Item;
  Item.SetURI(QStringLiteral("https://example.test/"));
  Item.SetTitle(QStringLiteral("Example"));
  Item.SetPosition(5);
  Item.SetUsedImg(TSpeedDialItem::USED_IMG_SNAPSHOT);
  Item.LoadSnapshot("BMsnapshot");
  Item.LoadFavIcon("BMicon");
  Item.LoadCustomImg("BMcustom");
  return Item;
}

}  // namespace

TEST(SpeedDialItem, StartsEmptyAndInitializeForgetsEverything) {
  TSpeedDialItem Item = Filled();
  Item.Initialize();
  EXPECT_TRUE(Item.URI().isEmpty());
  EXPECT_TRUE(Item.Title().isEmpty());
  // -1 marks an item that has no place in the grid yet; 0 would be the first cell.
  EXPECT_EQ(Item.Position(), -1);
  EXPECT_EQ(Item.UsedImg(), TSpeedDialItem::USED_IMG_FAVICON);
  EXPECT_TRUE(Item.Snapshot().isEmpty());
  EXPECT_TRUE(Item.FavIcon().isEmpty());
  EXPECT_TRUE(Item.CustomImg().isEmpty());
  const TSpeedDialItem Fresh;
  EXPECT_EQ(Fresh.Position(), -1);
}

TEST(SpeedDialItem, CopyTakesTheThreePicturesAndDropsWhatTheSourceLacks) {
  const TSpeedDialItem Source = Filled();
  TSpeedDialItem Copy;
  ASSERT_TRUE(Copy.CopyFromItem(&Source));
  EXPECT_EQ(Copy.URI(), Source.URI());
  EXPECT_EQ(Copy.Title(), Source.Title());
  EXPECT_EQ(Copy.Position(), 5);
  EXPECT_EQ(Copy.UsedImg(), TSpeedDialItem::USED_IMG_SNAPSHOT);
  EXPECT_EQ(Copy.Snapshot(), QByteArray("BMsnapshot"));
  EXPECT_EQ(Copy.FavIcon(), QByteArray("BMicon"));
  EXPECT_EQ(Copy.CustomImg(), QByteArray("BMcustom"));

  TSpeedDialItem WithoutSnapshot = Filled();
  WithoutSnapshot.DestroySnapshot();
  // The target still holds a snapshot from the first copy. Copying must remove it rather than
  // merge, or the cell would show the picture of another page.
  ASSERT_TRUE(Copy.CopyFromItem(&WithoutSnapshot));
  EXPECT_TRUE(Copy.Snapshot().isEmpty());
  EXPECT_EQ(Copy.FavIcon(), QByteArray("BMicon"));
  // A null source is refused before anything changes, so the cell keeps its address.
  EXPECT_FALSE(Copy.CopyFromItem(nullptr));
  EXPECT_EQ(Copy.URI(), Source.URI());
}

TEST(SpeedDialItem, LoadersCopyTheWholeStreamOrRemoveThePicture) {
  QByteArray Bytes("BM-whole-picture");
  QBuffer Stream(&Bytes);
  ASSERT_TRUE(Stream.open(QIODevice::ReadOnly));
  // The stream is deliberately left at byte 7. The loader must still take it from the start and
  // afterwards put the position back to 7 for the caller.
  ASSERT_TRUE(Stream.seek(7));
  TSpeedDialItem Item = Filled();
  Item.LoadFavIconFromStream(&Stream);
  EXPECT_EQ(Item.FavIcon(), Bytes);
  EXPECT_EQ(Stream.pos(), 7);

  QByteArray Nothing;
  QBuffer Empty(&Nothing);
  ASSERT_TRUE(Empty.open(QIODevice::ReadOnly));
  // Filled() gave the cell a snapshot and a custom picture. An empty stream and a null one both
  // remove the old picture instead of keeping it.
  Item.LoadSnapshotFromStream(&Empty);
  EXPECT_TRUE(Item.Snapshot().isEmpty());
  Item.LoadCustomImgFromStream(nullptr);
  EXPECT_TRUE(Item.CustomImg().isEmpty());
}
