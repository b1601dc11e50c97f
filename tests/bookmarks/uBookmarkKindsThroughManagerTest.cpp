// ftpbookmarks.db, ircbookmarks.db and mpbookmarks.db as the program runs them: the
// service object's thread table makes the real threads through the factories the
// program registers, each reports its ready bit, and the service object's FTP, IRC
// and media bookmark functions reach them.
#include <gtest/gtest.h>

#include "ManagerTestDoubles.h"
#include "bookmarks/BookmarkProfileDumps.h"
#include "bookmarks/uBookmarkTree.h"
#include "bookmarks/uFTPBookmarksDBThread.h"
#include "bookmarks/uIRCBookmarksDBThread.h"
#include "bookmarks/uMPBookmarksDBThread.h"
#include "storage/core/StorageTestSupport.h"
#include "support/manager/ManagerFixture.h"
#include "service/manager/uBookmarkDatabaseCalls.h"

namespace {

// Drives three bookmark database threads through the calls that BookmarkDatabaseCalls returns for
// a running manager. Each test runs Start first, which registers the factories, starts the threads
// and waits until they are ready; it then asks for the root ID, does its work and ends with
// StopAllThreads. Some calls give their answer on return, while others take the handle of FWindow
// and report by a message that the test awaits. The inserts return no ID, so a test polls the
// stored rows until its new entry turns up.
constexpr win::DWORD kPatience = 30000;

class BookmarkKindsThroughManager : public testing::Test {
 protected:
  // The factories have to be in place before StartThread, which builds the thread of a row from
  // them.
  void Start(TManagerFixture& aManager) {
    aManager.SetThreadFactory(TManagedThread::FTPBookmarksDB, [](TDownloadManager& aOwner) {
      return std::unique_ptr<win::TThread>(CreateDatabaseThread<TFTPBookmarksDBThread>(DatabaseOwner(&aOwner)));
    });
    aManager.SetThreadFactory(TManagedThread::IRCBookmarksDB, [](TDownloadManager& aOwner) {
      return std::unique_ptr<win::TThread>(CreateDatabaseThread<TIRCBookmarksDBThread>(DatabaseOwner(&aOwner)));
    });
    aManager.SetThreadFactory(TManagedThread::MPBookmarksDB, [](TDownloadManager& aOwner) {
      return std::unique_ptr<win::TThread>(CreateDatabaseThread<TMPBookmarksDBThread>(DatabaseOwner(&aOwner)));
    });
    for (TManagedThread Row :
         {TManagedThread::FTPBookmarksDB, TManagedThread::IRCBookmarksDB, TManagedThread::MPBookmarksDB})
      aManager.StartThread(Row);
    constexpr unsigned kBits =
        DM_STATUS_FTPBOOKMARKSDB_READY | DM_STATUS_IRCBOOKMARKSDB_READY | DM_STATUS_MPBOOKMARKSDB_READY;
    // The masked value is compared with the whole mask, because a plain non-zero test would pass
    // as soon as the first of the three threads was ready.
    ASSERT_TRUE(win::RunUntil([&] { return (aManager.InitializedThreads() & kBits) == kBits; }, kPatience));
  }
  // The name is appended without a separator, so DataFolder() has to end in one.
  QString File(const char* aName) const { return FFolders.DataFolder() + QLatin1String(aName); }

  TPrivateDataFolders FFolders;
  // The manager in each test gets a pointer to this member. The manager is a local of the test
  // body, so it is gone before the fixture's members are destroyed.
  TMainModuleDouble FOwner;
  TReplyWindow FWindow;
};

TEST_F(BookmarkKindsThroughManager, FTPFunctionsReachTheFTPThread) {
  TManagerFixture M(&FOwner);
  Start(M);
  const int Root = BookmarkDatabaseCalls(M.Get())->FTPBookmark_RootBookmarkID();
  ASSERT_GT(Root, 0);
  TFTPBookmark Parent;
  // Starts as true so that the false expected below can only come from the call itself.
  bool Replaced = true;
  ASSERT_TRUE(BookmarkDatabaseCalls(M.Get())->FTPBookmark_SelectParentBookmark(Root, Parent, Replaced));
  EXPECT_FALSE(Replaced);
  EXPECT_EQ(Parent.Children().Count(), 8);
  QString Path;
  ASSERT_TRUE(BookmarkDatabaseCalls(M.Get())->FTPBookmark_GetFullBookmarkPath(Root, Path));
  EXPECT_EQ(Path, QStringLiteral("\\"));

  // A new site through the queue, then edited and deleted through the thread.
  TFTPBookmark Site;
  FillSite(Site, 9);
  Site.SetName(QStringLiteral("Through the manager"));
  Site.SetParentID(-1);
  BookmarkDatabaseCalls(M.Get())->FTPBookmark_Insert(Site);
  TBookmarkList Rows;
  int ID = 0;
  ASSERT_TRUE(win::RunUntil(
      [&] {
        // The insert is only queued, so one select-all might run too early to see the row; each
        // round therefore asks for a new one. The results may be copied only after the selected
        // message has come in.
        BookmarkDatabaseCalls(M.Get())->FTPBookmark_SelectAll(FWindow.Handle());
        if (FWindow.Await(BOOKMARKS_SELECTED_MSG, kPatience) != 1 ||
            !BookmarkDatabaseCalls(M.Get())->FTPBookmark_CopyAllResults(Rows))
          return false;
        // The name identifies the new row. ID stays 0 until a match is found, and that is what
        // keeps the polling going.
        for (int I = 0; I < Rows.Count(); ++I)
          if (Rows[I]->Name() == Site.Name()) ID = Rows[I]->ID();
        Rows.ClearAndFree();
        return ID > 0;
      },
      kPatience));
  // The update finds its row by ID, so the one just looked up goes into Site, and the real root
  // replaces the -1 that was used for the insert.
  Site.SetID(ID);
  Site.SetParentID(Root);
  Site.SetPort(990);
  ASSERT_TRUE(BookmarkDatabaseCalls(M.Get())->FTPBookmark_UpdateBookmark(Site, FWindow.Handle()));
  EXPECT_EQ(FWindow.Await(BOOKMARKS_UPDATED_MSG, kPatience), 1);
  // Reads the port from the database file with the command line tool, so the check does not depend
  // on what the thread reports. The output is trimmed because it ends in a line break.
  EXPECT_EQ(QString::fromUtf8(SQLiteCli(File("ftpbookmarks.db"),
                                        QStringLiteral("SELECT ftpbk_port FROM bookmarks WHERE id=%1;").arg(ID)))
                .trimmed(),
            QStringLiteral("990"));
  BookmarkDatabaseCalls(M.Get())->FTPBookmark_DeleteBookmark(ID, FWindow.Handle());
  EXPECT_EQ(FWindow.Await(BOOKMARKS_DELETED_MSG, kPatience), 1);

  BookmarkDatabaseCalls(M.Get())->FTPBookmark_FullCheck(FWindow.Handle());
  EXPECT_EQ(FWindow.Await(DB_CHECK_DONE_MSG, kPatience), 1);

  // The tree the service object holds for the FTP explorers, with a site it loaded.
  M.SetRootFTPBookmark(std::make_unique<TBookmarkTree>(std::make_unique<TFTPBookmark>(), Root));
  ASSERT_EQ(M.RootFTPBookmark()->RootID(), Root);
  TCommonBookmark* Loaded = Parent.Children()[0];
  // The tree gets a clone of its own, as Parent still holds the loaded entry. release() hands the
  // clone over to the child list.
  M.RootFTPBookmark()->Root().Children().Add(Loaded->Clone().release());
  // Preset to true, so the false below shows that the search wrote it; a clone carries no
  // children.
  bool HasChildren = true;
  EXPECT_TRUE(BookmarkDatabaseCalls(M.Get())->FTPBookmark_SearchBookmark(*Loaded, HasChildren));
  EXPECT_FALSE(HasChildren);
  M.StopAllThreads();
}

TEST_F(BookmarkKindsThroughManager, IRCFunctionsReachTheIRCThread) {
  TManagerFixture M(&FOwner);
  Start(M);
  const int Root = BookmarkDatabaseCalls(M.Get())->IRCBookmark_RootBookmarkID();
  ASSERT_GT(Root, 0);
  TIRCBookmark Parent;
  bool Replaced = false;
  // No row has the ID -5, so the call answers with a substitute folder and says so in Replaced.
  // The path checked below has a single name in it, which places the substitute's children
  // directly under the root.
  ASSERT_TRUE(BookmarkDatabaseCalls(M.Get())->IRCBookmark_SelectParentBookmark(-5, Parent, Replaced));
  EXPECT_TRUE(Replaced);
  ASSERT_EQ(Parent.Children().Count(), 18);
  const int Freenode = Parent.Children()[0]->ID();
  QString Path;
  ASSERT_TRUE(BookmarkDatabaseCalls(M.Get())->IRCBookmark_GetFullBookmarkPath(Freenode, Path));
  EXPECT_EQ(Path, QStringLiteral("\\Freenode\\"));

  // The whole collection handed back through save-all: the network folder and its
  // two servers only.
  BookmarkDatabaseCalls(M.Get())->IRCBookmark_SelectAll(FWindow.Handle());
  ASSERT_EQ(FWindow.Await(BOOKMARKS_SELECTED_MSG, kPatience), 1);
  TBookmarkList All;
  ASSERT_TRUE(BookmarkDatabaseCalls(M.Get())->IRCBookmark_CopyAllResults(All));
  EXPECT_EQ(All.Count(), 116);
  // Kept only borrows pointers from All. It is therefore emptied with Clear, and All alone frees
  // the entries; freeing through both lists would delete the kept ones twice.
  TBookmarkList Kept;
  for (int I = 0; I < All.Count(); ++I)
    if (All[I]->ID() == Freenode || All[I]->ParentID() == Freenode) Kept.Add(All[I]);
  ASSERT_TRUE(BookmarkDatabaseCalls(M.Get())->IRCBookmark_SaveAll(FWindow.Handle(), Kept));
  Kept.Clear();
  // The entries are freed before the saved message is awaited, so the save must not need them once
  // the call has returned.
  All.ClearAndFree();
  EXPECT_EQ(FWindow.Await(BOOKMARKS_SAVED_MSG, kPatience), 1);
  // Three entries were handed over, the folder and its two servers; the fourth row is the root,
  // which the loop did not pick.
  EXPECT_EQ(QString::fromUtf8(SQLiteCli(File("ircbookmarks.db"), QStringLiteral("SELECT COUNT(*) FROM bookmarks;")))
                .trimmed(),
            QStringLiteral("4"));
  EXPECT_TRUE(BookmarkDatabaseCalls(M.Get())->IRCBookmark_DeleteBookmark(Root + 1));
  M.StopAllThreads();
}

TEST_F(BookmarkKindsThroughManager, MediaFunctionsReachTheMediaThread) {
  TManagerFixture M(&FOwner);
  Start(M);
  const int Root = BookmarkDatabaseCalls(M.Get())->MPBookmark_RootBookmarkID();
  ASSERT_GT(Root, 0);
  TMPBookmark Folder;
  Folder.SetBookmarkType(BOOKMARK_TYPE_FOLDER);
  Folder.SetName(QStringLiteral("Films"));
  Folder.SetParentID(-1);
  BookmarkDatabaseCalls(M.Get())->MPBookmark_Insert(Folder);
  TBookmarkList Folders;
  ASSERT_TRUE(win::RunUntil(
      [&] {
        // Empties the list before each attempt, so folders from an earlier round neither leak nor
        // add to the count of two, which is the root and the new folder.
        Folders.ClearAndFree();
        return BookmarkDatabaseCalls(M.Get())->MPBookmark_SelectAllFolders(Folders) && Folders.Count() == 2;
      },
      kPatience));
  // The new folder comes after the root. Films points into Folders, so that list must stay filled
  // until the last use of Films.
  auto* Films = dynamic_cast<TMPBookmark*>(Folders[1]);
  ASSERT_NE(Films, nullptr);
  Films->SetName(QStringLiteral("Movies"));
  EXPECT_TRUE(BookmarkDatabaseCalls(M.Get())->MPBookmark_UpdateBookmarkName(*Films));
  // The folder has a name but no address. The full update is expected to refuse it, so no message
  // is awaited, while the update of the name alone goes through.
  EXPECT_FALSE(BookmarkDatabaseCalls(M.Get())->MPBookmark_UpdateBookmark(*Films, FWindow.Handle()));
  QString Path;
  ASSERT_TRUE(BookmarkDatabaseCalls(M.Get())->MPBookmark_GetFullBookmarkPath(Films->ID(), Path));
  EXPECT_EQ(Path, QStringLiteral("\\Movies\\"));
  TMPBookmark Parent;
  bool Replaced = true;
  ASSERT_TRUE(BookmarkDatabaseCalls(M.Get())->MPBookmark_SelectParentBookmark(Films->ID(), Parent, Replaced));
  EXPECT_EQ(Parent.Children().Count(), 0);
  EXPECT_TRUE(BookmarkDatabaseCalls(M.Get())->MPBookmark_DeleteBookmark(Films->ID()));
  Folders.ClearAndFree();
  M.StopAllThreads();
}

}  // namespace
