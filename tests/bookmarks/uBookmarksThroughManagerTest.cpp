// bookmarks.db as the program runs it: the service object's thread table makes the
// real thread through the factory the program registers, and the service object's
// bookmark and speed-dial functions reach it.
#include <gtest/gtest.h>

#include "ManagerTestDoubles.h"
#include "bookmarks/uBookmarkTree.h"
#include "bookmarks/uBookmarksDBThread.h"
#include "foundation/uProductAddresses.h"
#include "resources/elements/uResourceElement.h"
#include "storage/core/StorageTestSupport.h"
#include "support/manager/ManagerFixture.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "resources/elements/uResourceManagerLink.h"
#include "service/manager/uResourceTasks.h"
#include "service/manager/uSpeedDialCalls.h"

namespace {

// Waits end as soon as their condition holds, so a generous limit costs time only when a test
// fails.
constexpr win::DWORD kPatience = 30000;

// A fetched picture of an image kind of the test's own, marked as a favicon.
class TTestFavIconElement final : public TResourceElement {
 public:
  explicit TTestFavIconElement(quint32 aID) : TResourceElement(aID) {}
  bool IsImage() const override { return true; }
  bool IsFavIcon() const override { return true; }
};

// The tests call the service object's functions and check the effect there or in the database
// file. Start has to come first, because those functions need a running bookmarks thread.
class BookmarksThroughManager : public testing::Test {
 protected:
  void Start(TManagerFixture& aManager) {
    // The factory must be set before StartThread, which uses it to make the real thread.
    aManager.SetThreadFactory(TManagedThread::BookmarksDB, [](TDownloadManager& aOwner) {
      return std::unique_ptr<win::TThread>(CreateDatabaseThread<TBookmarksDBThread>(DatabaseOwner(&aOwner)));
    });
    aManager.StartThread(TManagedThread::BookmarksDB);
    // Starting does not mean ready: the file may still be being opened. Only the bookmarks bit is
    // tested, since other threads may have set theirs.
    ASSERT_TRUE(win::RunUntil([&] { return (aManager.InitializedThreads() & DM_STATUS_BOOKMARKSDB_READY) != 0; },
                              kPatience));
  }
  QString File() const { return FFolders.DataFolder() + QStringLiteral("bookmarks.db"); }

  // The data folder belongs to the fixture and not to a manager, so a second manager in the same
  // test opens the file the first one left.
  TPrivateDataFolders FFolders;
  TMainModuleDouble FOwner;
};

TEST_F(BookmarksThroughManager, RealThreadReportsItsBitAndServesTheFunctions) {
  TManagerFixture M(&FOwner);
  Start(M);
  EXPECT_GT(BookmarkDatabaseCalls(M.Get())->Bookmark_RootBookmarkID(), 0);
  EXPECT_TRUE(BookmarkDatabaseCalls(M.Get())->Bookmark_CheckURI(ProductHomeURI()));
  QString Path;
  ASSERT_TRUE(BookmarkDatabaseCalls(M.Get())->Bookmark_GetFullBookmarkPath(
      BookmarkDatabaseCalls(M.Get())->Bookmark_RootBookmarkID(), Path));
  EXPECT_EQ(Path, QStringLiteral("\\"));
  // The tiles were loaded into the service object's list at start-up.
  QString URI;
  QString Title;
  // Positions count from 0, so 2 is the third default tile.
  ASSERT_TRUE(SpeedDialCalls(M.Get())->GetSpeedDialInfo(2, URI, Title));
  EXPECT_EQ(URI, ProductHelpURI());

  // The web tree the explorers load, held by the service object: a folder's rows
  // are read into its entry of the tree.
  const int Root = BookmarkDatabaseCalls(M.Get())->Bookmark_RootBookmarkID();
  // The manager takes over the tree, which starts with an empty bookmark as its root and the
  // file's root id.
  M.SetRootBookmark(std::make_unique<TBookmarkTree>(std::make_unique<TBookmark>(), Root));
  TBookmark Parent;
  bool Replaced = true;
  ASSERT_TRUE(BookmarkDatabaseCalls(M.Get())->Bookmark_SelectParentBookmark(Root, Parent, Replaced));
  EXPECT_FALSE(Replaced);
  EXPECT_EQ(Parent.Children().Count(), 17);
  // Folders come first among the root's rows, so entry 0 is a folder. The pointer is only borrowed
  // from Parent.
  TCommonBookmark* Folder = Parent.Children()[0];
  // The tree gets a clone, so that one object does not end up in two lists; release hands the
  // clone over to the tree's list.
  auto Copy = Folder->Clone();
  M.RootBookmark()->Root().Children().Add(Copy.release());
  bool HasChildren = true;
  EXPECT_TRUE(BookmarkDatabaseCalls(M.Get())->Bookmark_SearchBookmark(*Folder, HasChildren));
  // The answer is about the tree's entry and not the file: each default folder has rows in the
  // file, but none have been read into this entry. HasChildren starts as true to show that it is
  // set.
  EXPECT_FALSE(HasChildren);
  // The threads stop before the tree is destroyed, so none of them is still running when it goes.
  M.StopAllThreads();
  M.DestroyRootBookmark();
}

TEST_F(BookmarksThroughManager, SpeedDialListIsSavedAndReadBack) {
  {
    // The inner block destroys the first manager before the second one starts, so what the second
    // reports can only come from the file.
    TManagerFixture M(&FOwner);
    Start(M);
    TSpeedDialItem A;
    A.SetURI(QStringLiteral("https://a.test/"));
    A.SetTitle(QStringLiteral("A"));
    TSpeedDialItem B;
    B.SetURI(QStringLiteral("https://b.test/"));
    B.SetTitle(QStringLiteral("B"));
    // The null entry is an empty place and not skipped: B keeps position 2, and no row is written
    // for position 1.
    ASSERT_TRUE(SpeedDialCalls(M.Get())->SetSpeedDialList({&A, nullptr, &B}));
    // The list is written in the background, so the file is polled from outside until it holds
    // just the two new tiles. This also shows that the three default ones are gone.
    ASSERT_TRUE(win::RunUntil(
        [&] {
          return QString::fromUtf8(SQLiteCli(File(), QStringLiteral("SELECT group_concat(spd_position || '=' || "
                                                                    "spd_uri) FROM speeddial;")))
                     .trimmed() == QStringLiteral("0=https://a.test/,2=https://b.test/");
        },
        kPatience));
    M.StopAllThreads();
  }
  TManagerFixture Again(&FOwner);
  Start(Again);
  QString URI;
  QString Title;
  ASSERT_TRUE(SpeedDialCalls(Again.Get())->GetSpeedDialInfo(2, URI, Title));
  EXPECT_EQ(URI, QStringLiteral("https://b.test/"));
  EXPECT_EQ(Title, QStringLiteral("B"));
  // The gap survives the restart: position 1 has no tile, and B has not moved up into it.
  EXPECT_FALSE(SpeedDialCalls(Again.Get())->GetSpeedDialInfo(1, URI, Title));
  Again.StopAllThreads();
}

}  // namespace

namespace {

TEST_F(BookmarksThroughManager, FetchedFavIconGoesToBothCaches) {
  TManagerFixture M(&FOwner);
  M.StartThread(TManagedThread::CacheDB);
  Start(M);
  // Start waits only for the bookmarks thread, so the cache thread started before it needs a wait
  // of its own.
  ASSERT_TRUE(win::RunUntil([&] { return (M.InitializedThreads() & 0x8u) != 0; }, kPatience));
  TTestFavIconElement Element(1);
  Element.SetURI(QStringLiteral("https://icons.test/favicon.ico"));
  // The length is given because the data begins with a zero byte, where a plain C string would
  // end. It is 4 + 11 characters plus the literal's closing zero, 16 in all.
  ASSERT_TRUE(Element.CopyFromBuffer(QByteArray("\x00\x00\x01\x00 icon bytes", 16)));
  ResourceQueue(M.Get())->StoreResourceElement(&Element);
  // One query serves both files, so equal text means equal hash and equal bytes.
  const QString Query = QStringLiteral("SELECT rsc_urihash || ':' || hex(rsc_datastream) FROM cache;");
  const QString CacheFile = FFolders.DataFolder() + QStringLiteral("cache.db");
  QString InBookmarks;
  ASSERT_TRUE(win::RunUntil(
      [&] {
        InBookmarks = QString::fromUtf8(SQLiteCli(File(), Query)).trimmed();
        // The two databases are written by separate threads in no fixed order, so the wait ends
        // only when both have the row.
        return !InBookmarks.isEmpty() && !QString::fromUtf8(SQLiteCli(CacheFile, Query)).trimmed().isEmpty();
      },
      kPatience));
  EXPECT_EQ(QString::fromUtf8(SQLiteCli(CacheFile, Query)).trimmed(), InBookmarks);
  // The colon ends the hash, so this matches the start of the data: its first four bytes, 0, 0, 1,
  // 0, in hex. Two rows that were equal but damaged would fail here.
  EXPECT_TRUE(InBookmarks.contains(QStringLiteral(":00000100"))) << InBookmarks.toStdString();
  M.StopAllThreads();
}

}  // namespace
