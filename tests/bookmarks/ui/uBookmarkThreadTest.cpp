// The web explorer's worker against a real bookmarks.db: folder loads, the hand-over
// to the panel with its id rule, the address check and the silence after terminate.
#include <gtest/gtest.h>

#include "bookmarks/ui/BookmarkServiceFixture.h"
#include "bookmarks/uBookmarkThread.h"
#include "support/ReplyWindow.h"
#include "service/manager/uBookmarkDatabaseCalls.h"

namespace {

// Each test talks to a running worker in two steps: a request is posted to the thread's ID, and
// the answer arrives as a message in Panel. The message says only how the load went. The folder
// itself stays with the worker until CopyToBookmark collects it.
class BookmarkThreadTest : public BookmarkServiceFixture {
 protected:
  void SetUp() override {
    BookmarkServiceFixture::SetUp();
    Thread = std::make_unique<TBookmarkThread>(Service.get(), nullptr, Panel.Handle());
    Thread->Start();
    // Await yields the value carried by the message, or -1 when none comes, so 0 here means the
    // ready message did arrive. Without this wait a test could post to a worker that is not yet
    // listening.
    ASSERT_EQ(Panel.Await(THREAD_READY_MSG), 0);
    EXPECT_EQ(Thread->Status(), THREAD_STATUS_IDLE);
  }
  void TearDown() override {
    // The worker was given a bare pointer to Service, so it has to be gone before the base fixture
    // is torn down.
    Thread.reset();
    BookmarkServiceFixture::TearDown();
  }
  // Asks for a folder and waits for the answer.
  TRecordedMessage Load(int aFolderID) {
    // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and
    // cannot be used in a function that returns one.
    EXPECT_TRUE(win::PostThreadMessage(Thread->ThreadID(), BOOKMARK_LOAD_FOLDER_MSG, 0, aFolderID));
    return Panel.AwaitMessage(BOOKMARK_FOLDER_LOADED_MSG);
  }

  // Declared before Thread, so it is destroyed after it, and the window outlives the worker that
  // posts to it.
  TReplyWindow Panel;
  std::unique_ptr<TBookmarkThread> Thread;
};

TEST_F(BookmarkThreadTest, LoadsAFolderWithItsChildrenAndPath) {
  const int Folder = FirstFolderUnder(RootID());
  ASSERT_GT(Folder, 0);
  const TRecordedMessage Reply = Load(Folder);
  // WParam 1 reports a successful load. LParam stays 0 when the folder asked for is the one
  // loaded, and is 1 when the root was loaded in its place.
  EXPECT_EQ(Reply.WParam, 1u);
  EXPECT_EQ(Reply.LParam, 0);
  std::unique_ptr<TBookmark> Shown;
  ASSERT_TRUE(Thread->CopyToBookmark(Shown, Folder, false));
  ASSERT_TRUE(Shown);
  EXPECT_EQ(Shown->ID(), Folder);
  EXPECT_EQ(Shown->Children().Count(),
            CliInt(QStringLiteral("SELECT count(*) FROM bookmarks WHERE bk_parent_id=%1;").arg(Folder)));
  const QString Name = CliValue(QStringLiteral("SELECT bk_name FROM bookmarks WHERE id=%1;").arg(Folder));
  // The path opens and closes with a backslash: a folder "News" directly under the root gives
  // "\News\", and the root alone gives "\".
  EXPECT_EQ(Thread->BookmarkPath(), QStringLiteral("\\") + Name + QStringLiteral("\\"));
  // Collected: nothing is held any more.
  EXPECT_FALSE(Thread->CopyToBookmark(Shown, Folder, false));
  // A refused copy leaves the caller's bookmark as it was.
  EXPECT_EQ(Shown->ID(), Folder);
}

// The ID is picked while the folder exists and deleted before the request, so the worker meets an
// ID that no longer has a row.
TEST_F(BookmarkThreadTest, AFolderDeletedMeanwhileLoadsTheRootInItsPlace) {
  const int Folder = FirstFolderUnder(RootID());
  ASSERT_TRUE(BookmarkDatabaseCalls(Manager->Get())->Bookmark_DeleteBookmark(Folder));
  const TRecordedMessage Reply = Load(Folder);
  EXPECT_EQ(Reply.WParam, 1u);
  EXPECT_EQ(Reply.LParam, 1);
  EXPECT_EQ(Thread->BookmarkPath(), QStringLiteral("\\"));
  std::unique_ptr<TBookmark> Shown;
  // The ids differ, yet the stand-in root is taken.
  ASSERT_TRUE(Thread->CopyToBookmark(Shown, Folder, true));
  EXPECT_EQ(Shown->ID(), RootID());
  EXPECT_GT(Shown->Children().Count(), 0);
}

TEST_F(BookmarkThreadTest, ASecondLoadReplacesTheFirstAndAStaleCopyIsRefused) {
  const int First = FirstFolderUnder(RootID());
  ASSERT_EQ(Load(First).WParam, 1u);
  ASSERT_EQ(Load(RootID()).WParam, 1u);
  std::unique_ptr<TBookmark> Shown;
  // The worker holds one result, the latest. Asking for the first folder is refused because the
  // IDs differ and the last argument is false. The refusal does not use up the result, so the root
  // can still be collected afterwards.
  EXPECT_FALSE(Thread->CopyToBookmark(Shown, First, false));
  EXPECT_FALSE(Shown);
  ASSERT_TRUE(Thread->CopyToBookmark(Shown, RootID(), false));
  EXPECT_EQ(Shown->ID(), RootID());
}

TEST_F(BookmarkThreadTest, ChecksTheCurrentAddress) {
  const QString Known =
      CliValue(QStringLiteral("SELECT bk_uri FROM bookmarks WHERE bk_type=2 ORDER BY id LIMIT 1;"));
  ASSERT_FALSE(Known.isEmpty());
  TReplyWindow Tab;
  const struct {
    const char* Name;
    QString URI;
    unsigned Expected;
    int Asked;
  } Cases[] = {
      {"bookmarked", Known, 1, 1},
      {"not bookmarked", QStringLiteral("https://nowhere.test/page"), 0, 1},
      {"empty: the database is not asked", QString(), 0, 0},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The counter runs on across the cases. Without the reset, the second case would read 2
    // instead of 1.
    Service->CheckCalls = 0;
    // The request carries only the reply window, so the address has to be set before the message
    // is posted.
    Thread->SetCurrentURI(Case.URI);
    ASSERT_TRUE(win::PostThreadMessage(Thread->ThreadID(), BOOKMARK_CHECK_URI_MSG, Tab.Handle(), 0));
    EXPECT_EQ(Tab.Await(BOOKMARK_URI_CHECKED_MSG), static_cast<int>(Case.Expected));
    EXPECT_EQ(Service->CheckCalls.load(), Case.Asked);
  }
  // The answer went to the window named in the request, not to the panel.
  EXPECT_EQ(Panel.CountOf(BOOKMARK_URI_CHECKED_MSG), 0);
}

TEST_F(BookmarkThreadTest, NothingIsPostedOnceTerminated) {
  Thread->Terminate();
  EXPECT_FALSE(Thread->SendCompMessage(BOOKMARK_FOLDER_LOADED_MSG, 1, 0));
  // A load still queued when the panel began to stop answers nobody.
  win::PostThreadMessage(Thread->ThreadID(), BOOKMARK_LOAD_FOLDER_MSG, 0, RootID());
  // Joining first means the worker can no longer post anything, so the wait below cannot miss a
  // late answer.
  Thread->StopAndWait();
  EXPECT_EQ(Panel.Await(BOOKMARK_FOLDER_LOADED_MSG, 200), -1);
}

TEST(BookmarkThreadTransfer, MovesChildrenWithoutFreeingThem) {
  TBookmark Source;
  Source.SetID(7);
  Source.SetURI(QStringLiteral("https://a.test/"));
  auto* Child = std::make_unique<TBookmark>().release();
  Child->SetID(8);
  Source.Children().Add(Child);
  TBookmark Destination;
  // The destination starts with a child of its own, which shows that the transfer appends: the
  // count becomes 2 and the moved child sits at index 1.
  Destination.Children().Add(std::make_unique<TBookmark>().release());
  ASSERT_TRUE(TCommonBookmarkThread::TransferBookmark(&Destination, &Source));
  EXPECT_EQ(Destination.ID(), 7);
  EXPECT_EQ(Destination.URI(), QStringLiteral("https://a.test/"));
  ASSERT_EQ(Destination.Children().Count(), 2);
  // Comparing pointers proves that the same object was moved and not a copy of it.
  EXPECT_EQ(Destination.Children()[1], Child);
  // The source has to let go of the child, or two lists would hold the same pointer. Plain fields
  // such as the ID are copied and stay in the source.
  EXPECT_EQ(Source.Children().Count(), 0);
  EXPECT_EQ(Source.ID(), 7);
  EXPECT_FALSE(TCommonBookmarkThread::TransferBookmark(nullptr, &Source));
  EXPECT_FALSE(TCommonBookmarkThread::TransferBookmark(&Destination, nullptr));
}

}  // namespace
