// The shared speed-dial grid against a double of the bookmarks database thread:
// finding, adding, editing, moving and clearing cells, the empty slots a cleared
// cell leaves, and the save (a copy of the tiles, then 33173) after every change.
#include <gtest/gtest.h>

#include "FacadeTestDoubles.h"
#include "ManagerTestDoubles.h"
#include "platform/win/Messages.h"
#include "service/manager/uDownloadManager.h"

namespace {

constexpr win::DWORD kPatience = 5000;

class SpeedDialList : public testing::Test {
 protected:
  void SetUp() override {
    Manager.SetThreadFactory(TManagedThread::BookmarksDB, DatabaseThreadDoubleFactory(TManagedThread::BookmarksDB, Log));
    Manager.StartThread(TManagedThread::BookmarksDB);
    // A thread can be posted to only once it has a message queue, so the first post is repeated
    // until it succeeds. Without this, early saves could be lost. WM_APP + 2 differs from the
    // marker that Saves counts, so it does not upset that count.
    ASSERT_TRUE(win::RunUntil(
        [&] { return win::PostThreadMessage(Manager.ThreadID(TManagedThread::BookmarksDB), win::WM_APP + 2, 0, 0); },
        kPatience));
  }
  // Stops the thread while the log, the owner and the folders still exist.
  void TearDown() override { Manager.StopAllThreads(); }

  // The saves the thread got so far (after whatever was posted before).
  int Saves() {
    // Posts a marker behind the saves and waits until the log shows it. Posted messages arrive in
    // order, so every save posted earlier is in the log by then. Sentinels holds the number of
    // markers from earlier calls: the first call waits for one, the second for two.
    const int Before = Sentinels;
    EXPECT_TRUE(win::PostThreadMessage(Manager.ThreadID(TManagedThread::BookmarksDB), win::WM_APP + 1, 0, 0));
    int Count = 0;
    EXPECT_TRUE(win::RunUntil(
        [&] {
          int Seen = 0;
          // Each poll reads the whole log again, so the count starts afresh. The result is the
          // total since the test began, not since the last call.
          Count = 0;
          for (const TReceivedCommand& Got : Log->ReceivedCommands()) {
            Seen += Got.Msg == win::WM_APP + 1 ? 1 : 0;
            Count += Got.Msg == SPEED_DIAL_SAVE_MSG ? 1 : 0;
          }
          return Seen > Before;
        },
        kPatience));
    ++Sentinels;
    return Count;
  }
  // "position=address" of the cells 0 to 11; "-" for an empty cell.
  QStringList Grid() {
    QStringList Cells;
    for (int P = 0; P < 12; ++P) {
      QString URI, Title;
      Cells.append(Manager.GetSpeedDialInfo(P, URI, Title) ? URI.section(QLatin1Char('/'), 2, 2) : QStringLiteral("-"));
    }
    return Cells;
  }
  static QString Site(int aIndex) { return QStringLiteral("https://site%1.test/").arg(aIndex); }

  // Shared with the thread's double, which records into it from its own thread.
  std::shared_ptr<TFacadeLog> Log = std::make_shared<TFacadeLog>();
  TPrivateDataFolders Folders;
  TMainModuleDouble Owner;
  TDownloadManager Manager{&Owner};
  int Sentinels = 0;
};

TEST_F(SpeedDialList, TilesMoveBothWaysAndEveryChangeIsSaved) {
  for (int P = 0; P < 6; ++P) ASSERT_TRUE(Manager.AddSpeedDialInfo(P, Site(P), QStringLiteral("t")));
  EXPECT_EQ(Saves(), 6);
  EXPECT_FALSE(Manager.AddSpeedDialInfo(3, Site(9), QString())) << "the cell is taken";
  EXPECT_FALSE(Manager.AddSpeedDialInfo(7, QStringLiteral("site.test"), QString())) << "not a full address";

  // Moving a tile from 2 to 5 takes it out and shifts the tiles of 3, 4 and 5 one cell to the
  // left. The move back from 5 to 2 shifts them to the right again and restores the first order.
  ASSERT_TRUE(Manager.SetSpeedDialPosition(2, 5));
  EXPECT_EQ(Grid().mid(0, 7), QStringList({"site0.test", "site1.test", "site3.test", "site4.test", "site5.test",
                                           "site2.test", "-"}));
  ASSERT_TRUE(Manager.SetSpeedDialPosition(5, 2));
  EXPECT_EQ(Grid().mid(0, 7), QStringList({"site0.test", "site1.test", "site2.test", "site3.test", "site4.test",
                                           "site5.test", "-"}));
  // A move onto itself, from a negative cell or to cell 12 is refused, as the grid runs from 0 to
  // 11.
  for (const auto& Move : {std::pair{3, 3}, std::pair{-1, 2}, std::pair{2, 12}})
    EXPECT_FALSE(Manager.SetSpeedDialPosition(Move.first, Move.second)) << Move.first << "->" << Move.second;
  // Six adds and two moves make 8; the refused adds and moves saved nothing.
  EXPECT_EQ(Saves(), 8);
  EXPECT_TRUE(Manager.SpeedDial_URIExists(Site(4)));
  // This search compares the letter case, unlike EditSpeedDialInfo, which treats an address in
  // other letter case as the same page.
  EXPECT_FALSE(Manager.SpeedDial_URIExists(Site(4).toUpper()));
}

TEST_F(SpeedDialList, AClearedCellKeepsItsSlot) {
  // One more than the grid has cells: the thirteenth address, site12, must not turn up anywhere.
  std::vector<TSpeedDialItem> Items(13);
  std::vector<const TSpeedDialItem*> Given;
  for (int I = 0; I < 13; ++I) {
    // Cell 4 gets something that is no address and cell 7 a null pointer. Both leave a gap in the
    // grid, and the tiles behind them keep their cells instead of moving up.
    Items[I].SetURI(I == 4 ? QStringLiteral("no address") : Site(I));
    Items[I].SetPosition(40 + I);  // the list's order decides the cells
    Given.push_back(I == 7 ? nullptr : &Items[I]);
  }
  ASSERT_TRUE(Manager.SetSpeedDialList(Given));
  EXPECT_EQ(Grid(), QStringList({"site0.test", "site1.test", "site2.test", "site3.test", "-", "site5.test",
                                 "site6.test", "-", "site8.test", "site9.test", "site10.test", "site11.test"}));
  EXPECT_FALSE(Manager.CheckSpeedDialLength()) << "two cells were never filled";
  ASSERT_TRUE(Manager.AddSpeedDialInfo(4, Site(40), QString()));
  ASSERT_TRUE(Manager.AddSpeedDialInfo(7, Site(70), QString()));
  // The check wants exactly one slot for each of the 12 cells: ten slots were too few, and the two
  // adds complete them.
  EXPECT_TRUE(Manager.CheckSpeedDialLength());
  ASSERT_TRUE(Manager.ClearSpeedDialInfo(5));
  QString URI, Title;
  EXPECT_FALSE(Manager.GetSpeedDialInfo(5, URI, Title));
  EXPECT_TRUE(Manager.CheckSpeedDialLength()) << "the slot stays";
  EXPECT_FALSE(Manager.ClearSpeedDialInfo(5));
  // Cell 5 already has its emptied slot, and the new tile comes on top of it. That makes 13 slots,
  // so the length check fails although all 12 cells are filled.
  ASSERT_TRUE(Manager.AddSpeedDialInfo(5, Site(50), QString()));
  EXPECT_FALSE(Manager.CheckSpeedDialLength()) << "the new tile is appended";
  // One save for the whole list, two for the first adds, one for the clearing and one for the last
  // add. Clearing cell 5 a second time changed nothing and saved nothing.
  EXPECT_EQ(Saves(), 5);
}

TEST_F(SpeedDialList, PicturesGoWithANewAddressAndTheSavedCopyHasThem) {
  ASSERT_TRUE(Manager.SetSpeedDialInfo(2, Site(2), QStringLiteral("Two"), "BMsnap", "BMicon", QByteArray(), 2));
  QString URI, Title;
  // The old contents show that the call overwrites its output even when the cell has no custom
  // picture.
  QByteArray Snapshot, FavIcon, Custom = "stale";
  qint32 Used = 0;
  ASSERT_TRUE(Manager.GetSpeedDialInfo(2, URI, Title, Snapshot, FavIcon, Custom, Used));
  EXPECT_EQ(Snapshot, QByteArray("BMsnap"));
  EXPECT_EQ(FavIcon, QByteArray("BMicon"));
  EXPECT_TRUE(Custom.isEmpty());
  EXPECT_EQ(Used, 2);
  // Only the letter case differs: the same page keeps its pictures.
  ASSERT_TRUE(Manager.EditSpeedDialInfo(2, Site(2).toUpper(), QStringLiteral("Renamed")));
  ASSERT_TRUE(Manager.GetSpeedDialInfo(2, URI, Title, Snapshot, FavIcon, Custom, Used));
  EXPECT_EQ(Title, QStringLiteral("Renamed"));
  // The edit took the new title but kept the address in its old spelling.
  EXPECT_EQ(URI, Site(2));
  EXPECT_EQ(FavIcon, QByteArray("BMicon"));
  ASSERT_TRUE(Manager.EditSpeedDialInfo(2, Site(3), QStringLiteral("Three")));
  ASSERT_TRUE(Manager.GetSpeedDialInfo(2, URI, Title, Snapshot, FavIcon, Custom, Used));
  EXPECT_TRUE(Snapshot.isEmpty() && FavIcon.isEmpty());
  // With the pictures gone, the choice of picture falls back from 2 to 0 as well, so the cell does
  // not point at a snapshot it no longer has.
  EXPECT_EQ(Used, 0);
  ASSERT_TRUE(Manager.SpeedDialSetUsedImg(2, 1));
  ASSERT_TRUE(Manager.GetSpeedDialInfo(2, Used));
  EXPECT_EQ(Used, 1);
  EXPECT_EQ(Saves(), 4);
  // The thread took the one tile, at its cell.
  EXPECT_EQ(Log->TakeCalls().last(), QStringLiteral("bookmarks CopyFromSpeedDial([2])"));
}

// A picture whose bitmap stream is its name; an empty name is a picture without contents.
class TPictureDouble final : public ISpeedDialImage {
 public:
  explicit TPictureDouble(QByteArray aBytes) : FBytes(std::move(aBytes)) {}
  // Returns false for a picture without contents and leaves the stream untouched, so the caller
  // has to go by the result.
  bool SaveToBitmapStream(QByteArray& aStream) const override {
    if (FBytes.isEmpty()) return false;
    aStream = FBytes;
    return true;
  }

 private:
  QByteArray FBytes;
};

TEST_F(SpeedDialList, PicturesGivenAsImagesBecomeBitmapStreams) {
  const TPictureDouble Snapshot("BMsnap"), Icon("BMicon"), Custom("BMmine"), Empty("");
  ASSERT_TRUE(Manager.UpdateSpeedDialInfo(1, Site(1), QStringLiteral("One"), &Snapshot, &Icon, &Custom, 2));
  QString URI, Title;
  QByteArray Shot, FavIcon, Mine;
  qint32 Used = 0;
  ASSERT_TRUE(Manager.GetSpeedDialInfo(1, URI, Title, Shot, FavIcon, Mine, Used));
  // Joining the three streams checks them in one go: a swapped or missing picture would change the
  // text.
  EXPECT_EQ(Shot + FavIcon + Mine, QByteArray("BMsnapBMiconBMmine"));
  EXPECT_EQ(Used, 2);
  // A web panel hands in the favicon alone: the other pictures go, an empty one too.
  ASSERT_TRUE(Manager.UpdateSpeedDialInfo(1, Site(1), QStringLiteral("One"), nullptr, &Icon, &Empty, 0));
  ASSERT_TRUE(Manager.GetSpeedDialInfo(1, URI, Title, Shot, FavIcon, Mine, Used));
  EXPECT_TRUE(Shot.isEmpty() && Mine.isEmpty());
  EXPECT_EQ(FavIcon, QByteArray("BMicon"));
  EXPECT_FALSE(Manager.UpdateSpeedDialInfo(2, QStringLiteral("one"), QString(), nullptr, &Icon, nullptr, 0));

  // The user's own picture: shown from now on.
  Manager.SpeedDial_UpdateCustomImg(1, Custom);
  // Cell 9 holds no tile, so the call does nothing and causes no save.
  Manager.SpeedDial_UpdateCustomImg(9, Custom);
  ASSERT_TRUE(Manager.GetSpeedDialInfo(1, URI, Title, Shot, FavIcon, Mine, Used));
  EXPECT_EQ(Mine, QByteArray("BMmine"));
  EXPECT_EQ(Used, 1);
  // Two accepted updates and one custom picture make 3; the refused address added none.
  EXPECT_EQ(Saves(), 3);

  // A favicon for the table goes to the thread only; the list learns of it later.
  Log->TakeCalls();
  // Taking the calls above emptied the log, so only these two requests can show up in it. The one
  // with a null picture must not reach the thread, which leaves a single entry.
  Manager.SpeedDial_UpdateFavIcon(Site(1), Site(5), &Snapshot);
  Manager.SpeedDial_UpdateFavIcon(Site(1), Site(5), nullptr);
  EXPECT_EQ(Log->TakeCalls(), QStringList{QStringLiteral("bookmarks UpdateFavIcon('%1', '%2', 'BMsnap')")
                                              .arg(Site(1), Site(5))});
  ASSERT_TRUE(Manager.GetSpeedDialInfo(1, URI, Title, Shot, FavIcon, Mine, Used));
  // The tile in cell 1 still has its old icon, although its address was one of the two given.
  EXPECT_EQ(FavIcon, QByteArray("BMicon"));
}

}  // namespace
