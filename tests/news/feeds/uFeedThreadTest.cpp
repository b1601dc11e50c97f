/*
 * Runs TFeedThread against a real feeds database and checks the answer to each command. A test
 * posts a command to the coordinator's message queue; the coordinator works through the store and
 * the recording panel, then posts a reply or FEED_ERROR_MSG to the reply window, where Answer
 * picks it up. An error carries its code in WParam and a detail in LParam. The coordinator has to
 * be started and its queue ready before anything is posted, and it has to be stopped before the
 * database goes away.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <mutex>

#include "RecordingFeedPanel.h"
#include "foundation/uMailHelpers.h"
#include "news/feeds/uFeedMessages.h"
#include "news/feeds/uFeedThread.h"
#include "storage/messages/FeedsDBTestSupport.h"
#include "storage/messages/uFeedItemsCutOff.h"
#include "support/ReplyWindow.h"

namespace {

// feeds.db through its thread, as the central service object passes the calls on.
class TDatabaseStore final : public IFeedCoordinatorStore {
 public:
  // Only a reference is kept, so the database thread must outlive this store.
  explicit TDatabaseStore(TFeedsDBThread& aThread) : D(aThread) {}
  // With FailAutoDelete set the call fails before the database is reached, which lets a test force
  // the first step of loading folders to fail.
  bool AutoDeleteItems() override { return !FailAutoDelete && D.AutoDeleteItems(7); }
  bool GetAllFolders(TFeedFolder& aRoot, bool aSubs) override { return D.GetAllFolders(aRoot, aSubs); }
  bool SetAllFolders(TFeedFolder& aRoot) override { return D.SetAllFolders(aRoot); }
  bool DeleteFeedSubscription(int aID) override { return D.DeleteFeedSubscription(aID); }
  bool DeleteFolder(int aID) override { return D.DeleteFolder(aID); }
  bool AddFolder(const QString& aName, int aParentID) override { return D.AddFolder(aName, aParentID); }
  bool EditFolder(const QString& aName, int aID) override { return D.EditFolder(aName, aID); }
  bool GetFeedItems(TFastList<TFeedItem>& aItems, int aID, int aOrder) override {
    return D.GetFeedItems(aItems, aID, aOrder);
  }
  bool GetFeedItemContent(QString& aPage, int aID) override { return D.GetFeedItemContent(aPage, aID); }
  bool ToggleMessageFlags(int aIndex, TIntegerDynArray& aSel) override {
    // Recorded before the conversion, so the index is visible to the test even when it matches no
    // flag and the call returns false.
    ToggledIndex = aIndex;
    const int Flag = LabelIndexToFlag(aIndex);
    return Flag != 0 && D.ToggleMessageFlags(Flag, aSel);
  }
  bool GetArtFlags(TArticlesFlagsCfgArray& aRules) override { return D.GetArtFlags(aRules); }
  bool SetArtFlags(TArticlesFlagsCfgArray& aRules) override { return D.SetArtFlags(aRules); }
  bool MoveFolder(int aID, int aDest) override { return D.MoveFolder(aID, aDest); }
  bool MoveFeed(int aID, int aDest) override { return D.MoveFeed(aID, aDest); }
  bool DeleteItems(TIntegerDynArray& aSel) override { return D.DeleteItems(aSel); }

  // Atomic because the test thread and the coordinator thread both use these fields while the
  // coordinator runs.
  std::atomic<bool> FailAutoDelete{false};
  // -1 means that no toggle has arrived yet.
  std::atomic<int> ToggledIndex{-1};

 private:
  TFeedsDBThread& D;
};

class FeedThread : public FeedsDBTest {
 protected:
  // The base class comes first because it provides the database thread. Store and panel must exist
  // before the coordinator, which gets plain pointers to them, and the folder name is set before
  // Start so that the running thread never sees it change. A thread message can be posted only
  // once the receiving thread has a queue, hence the wait.
  void SetUp() override {
    FeedsDBTest::SetUp();
    Store = std::make_unique<TDatabaseStore>(*thread);
    Panel = std::make_unique<TRecordingFeedPanel>(Window.Handle());
    Coordinator = std::make_unique<TFeedThread>(Panel.get(), Store.get());
    Coordinator->ImportFolderName = QStringLiteral("Imported feed subscriptions");
    Coordinator->Start();
    ASSERT_TRUE(Coordinator->WaitForQueue(10000));
    ASSERT_EQ(Window.Await(FEED_READY_MSG), 0);
  }
  void TearDown() override {
    // Stopped first, because the coordinator may still be calling the database through the store.
    StopCoordinator();
    FeedsDBTest::TearDown();
  }
  // Terminate sets the wish to stop, WM_QUIT wakes a thread that is waiting for messages, and only
  // after WaitFor may the object be destroyed. Without a coordinator this does nothing, so a test
  // may stop its own.
  void StopCoordinator() {
    if (!Coordinator) return;
    Coordinator->Terminate();
    win::PostThreadMessage(Coordinator->ThreadID(), win::WM_QUIT, 0, 0);
    Coordinator->WaitFor();
    Coordinator.reset();
  }
  // A failed assertion here leaves only this helper; the calling test goes on and then fails on
  // the missing answer.
  void Post(win::UINT aMsg, win::WPARAM aWParam = 0, win::LPARAM aLParam = 0) {
    ASSERT_TRUE(win::PostThreadMessage(Coordinator->ThreadID(), aMsg, aWParam, aLParam));
  }
  // The one answer to a command: its reply or FEED_ERROR_MSG, whichever comes.
  TRecordedMessage Answer() {
    // Stays all zero if nothing arrives within 10 seconds, which then fails the caller's
    // comparison. FEED_READY_MSG is skipped because it belongs to the start and not to a command.
    TRecordedMessage Result{0, 0, 0};
    win::RunUntil(
        [&] {
          for (const TRecordedMessage& Message : Window.Messages())
            if (Message.Msg != FEED_READY_MSG) return true;
          return false;
        },
        10000);
    for (const TRecordedMessage& Message : Window.Messages())
      if (Message.Msg != FEED_READY_MSG) {
        Result = Message;
        break;
      }
    // Drops everything recorded so far, so that the next call cannot return an old answer.
    // Commands therefore have to be posted and answered one at a time.
    Window.Clear();
    return Result;
  }

  // Members are destroyed in reverse order: the coordinator goes before the panel and store it
  // points to, and the window goes last.
  TReplyWindow Window;
  std::unique_ptr<TDatabaseStore> Store;
  std::unique_ptr<TRecordingFeedPanel> Panel;
  std::unique_ptr<TFeedThread> Coordinator;
};

}  // namespace

TEST_F(FeedThread, EachCommandGetsItsReplyOrItsFailureCode) {
  const int Root = RootID();
  const int Feed = Subscribe(QStringLiteral("Feed"), Root);
  std::vector<std::unique_ptr<TFeedItem>> Items;
  Items.push_back(Item(Feed, QStringLiteral("one"), clock.Function()()));
  ASSERT_EQ(StoreItems(std::move(Items)), 1);
  // Exactly one item was stored, so the query needs no condition to find its id.
  const int ItemID = Cli(QStringLiteral("SELECT id FROM items;")).toInt();
  // The messages for adding a folder, toggling and deleting items carry no name or selection; the
  // coordinator gets these from the panel.
  Panel->FolderName = QStringLiteral("Added");
  Panel->FolderID = Root;
  Panel->Selection = {ItemID};

  // The rows share one database and depend on their order: the page is read while the item exists,
  // the item is then deleted, and the same request must fail with code 7. The 42 is a mere marker
  // that has to come back in the reply. Moving the root folder into itself fails with code 11 and
  // returns the target's id as the detail.
  const struct {
    const char* Name;
    win::UINT Command;
    win::WPARAM WParam;
    win::LPARAM LParam;
    win::UINT Reply;
    win::WPARAM ReplyWParam;
    win::LPARAM ReplyLParam;
  } Cases[] = {
      {"load folders", FEED_LOAD_FOLDERS_MSG, 0, 0, FEED_FOLDERS_LOADED_MSG, 0, 0},
      {"add folder", FEED_ADD_FOLDER_MSG, 0, 0, FEED_FOLDER_ADDED_MSG, 0, 0},
      {"get items", FEED_GET_ITEMS_MSG, static_cast<win::WPARAM>(Feed), 0, FEED_ITEMS_LOADED_MSG,
       static_cast<win::WPARAM>(Feed), 0},
      {"get page", FEED_GET_ITEM_CONTENT_MSG, static_cast<win::WPARAM>(ItemID), 0, FEED_ITEM_CONTENT_LOADED_MSG, 0,
       static_cast<win::LPARAM>(ItemID)},
      {"toggle read", FEED_TOGGLE_FLAGS_MSG, 0, FEED_READ_FLAG_INDEX, FEED_FLAGS_TOGGLED_MSG, 0, 0},
      {"save labels", FEED_SAVE_ARTFLAGS_MSG, 0, 0, FEED_ARTFLAGS_SAVED_MSG, 0, 0},
      {"load labels", FEED_LOAD_ARTFLAGS_MSG, 0, 0, FEED_ARTFLAGS_LOADED_MSG, 0, 0},
      {"move a folder below itself", FEED_MOVE_FOLDER_MSG, static_cast<win::WPARAM>(Root), Root, FEED_ERROR_MSG, 11,
       Root},
      {"move feed", FEED_MOVE_SUBSCRIPTION_MSG, static_cast<win::WPARAM>(Feed), Root, FEED_SUBSCRIPTION_MOVED_MSG,
       static_cast<win::WPARAM>(Feed), 0},
      {"delete items", FEED_DELETE_ITEMS_MSG, 42, 0, FEED_ITEMS_DELETED_MSG, 42, 0},
      {"page of a deleted item", FEED_GET_ITEM_CONTENT_MSG, static_cast<win::WPARAM>(ItemID), 0, FEED_ERROR_MSG, 7,
       0},
      {"delete subscription", FEED_DELETE_SUBSCRIPTION_MSG, static_cast<win::WPARAM>(Feed), 0,
       FEED_SUBSCRIPTION_DELETED_MSG, static_cast<win::WPARAM>(Feed), 0},
      {"import without a file", FEED_IMPORT_OPML_MSG, 0, 0, FEED_ERROR_MSG, 15, 0},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Post(Case.Command, Case.WParam, Case.LParam);
    const TRecordedMessage Got = Answer();
    EXPECT_EQ(Got.Msg, Case.Reply);
    EXPECT_EQ(Got.WParam, Case.ReplyWParam);
    EXPECT_EQ(Got.LParam, Case.ReplyLParam);
    // The status goes back to idle right after the answer is posted.
    EXPECT_TRUE(win::RunUntil([&] { return Coordinator->Status() == FEED_THREAD_IDLE; }, 5000));
  }
  EXPECT_EQ(Store->ToggledIndex.load(), FEED_READ_FLAG_INDEX);
  // The selection belongs to the user interface, so the coordinator must have it fetched on the
  // main thread and not read it from its own.
  EXPECT_TRUE(Panel->SelectionOnMainThread.load());
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM items;")), QStringLiteral("0"));
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM folders WHERE ffld_name='Added';")), QStringLiteral("1"));
}

TEST_F(FeedThread, FailuresAndStaleHandOvers) {
  Store->FailAutoDelete = true;
  Post(FEED_LOAD_FOLDERS_MSG);
  TRecordedMessage Got = Answer();
  EXPECT_EQ(Got.Msg, FEED_ERROR_MSG);
  EXPECT_EQ(Got.WParam, 1u);
  // The failure has to stop the command before any folder tree reaches the panel.
  EXPECT_EQ(Panel->RootLoads, 0);

  const int Feed = Subscribe(QStringLiteral("Feed"), RootID());
  // Both refusals by the panel give code 6 and differ only in the detail: FEED_ERROR_STALE for an
  // outdated hand-over, 0 for a plain refusal.
  Panel->ItemListAnswer = TFeedHandOver::Stale;
  Post(FEED_GET_ITEMS_MSG, static_cast<win::WPARAM>(Feed));
  Got = Answer();
  EXPECT_EQ(Got.Msg, FEED_ERROR_MSG);
  EXPECT_EQ(Got.WParam, 6u);
  EXPECT_EQ(Got.LParam, FEED_ERROR_STALE);
  Panel->ItemListAnswer = TFeedHandOver::Refused;
  Post(FEED_GET_ITEMS_MSG, static_cast<win::WPARAM>(Feed));
  Got = Answer();
  EXPECT_EQ(Got.WParam, 6u);
  EXPECT_EQ(Got.LParam, 0);

  // An OPML file without a usable body stores nothing.
  QTemporaryDir Dir;
  Panel->FileName = Dir.filePath(QStringLiteral("empty.opml"));
  QFile File(Panel->FileName);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.write("<opml version=\"1.0\"><head/><body/></opml>");
  // Closing writes out the buffered text, so it must happen before the import is posted.
  File.close();
  // Comparing the folder count also proves that no empty import folder is left behind.
  const QString Before = Cli(QStringLiteral("SELECT COUNT(*) FROM folders;"));
  Post(FEED_IMPORT_OPML_MSG);
  Got = Answer();
  EXPECT_EQ(Got.Msg, FEED_ERROR_MSG);
  EXPECT_EQ(Got.WParam, 15u);
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM folders;")), Before);
}

// The import adds a copy below its own folder and does not merge by name or address: two
// subscriptions become four, and there are then two folders called News.
TEST_F(FeedThread, ExportThenImportGivesTheTreeBack) {
  const int Root = RootID();
  ASSERT_TRUE(thread->AddFolder(QStringLiteral("News"), Root));
  const int News = Cli(QStringLiteral("SELECT id FROM folders WHERE ffld_name='News';")).toInt();
  ASSERT_GT(Subscribe(QStringLiteral("First"), News, 30, QStringLiteral("http://127.0.0.1/1.xml")), 0);
  ASSERT_GT(Subscribe(QStringLiteral("Second"), Root, 30, QStringLiteral("http://127.0.0.1/2.xml")), 0);
  QTemporaryDir Dir;
  Panel->FileName = Dir.filePath(QStringLiteral("tree.opml"));
  Post(FEED_EXPORT_OPML_MSG);
  // Waiting for this reply ensures that the file is finished before the import reads the same
  // path.
  EXPECT_EQ(Answer().Msg, FEED_OPML_EXPORTED_MSG);
  Post(FEED_IMPORT_OPML_MSG);
  EXPECT_EQ(Answer().Msg, FEED_OPML_IMPORTED_MSG);
  const QString Imported =
      Cli(QStringLiteral("SELECT id FROM folders WHERE ffld_name='Imported feed subscriptions';"));
  ASSERT_FALSE(Imported.isEmpty());
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM subscriptions;")), QStringLiteral("4"));
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM folders WHERE ffld_name='News';")), QStringLiteral("2"));
}

TEST_F(FeedThread, CommandsQueuedAfterTerminateGetNoAnswer) {
  // The id is taken while the thread is surely alive, for use after Terminate.
  const win::DWORD ID = Coordinator->ThreadID();
  Coordinator->Terminate();
  // Posted directly and without checking the result, because the thread may already have ended and
  // the post may then fail. The Post helper would report that as an error.
  for (int I = 0; I < 5; ++I) win::PostThreadMessage(ID, FEED_LOAD_FOLDERS_MSG, 0, 0);
  win::PostThreadMessage(ID, win::WM_QUIT, 0, 0);
  Coordinator->WaitFor();
  // The condition never holds, so this simply gives late answers 100 ms to reach the window before
  // they are counted.
  win::RunUntil([] { return false; }, 100);
  EXPECT_EQ(Window.CountOf(FEED_FOLDERS_LOADED_MSG), 0);
  EXPECT_EQ(Window.CountOf(FEED_ERROR_MSG), 0);
  // The thread has already been waited for; clearing the pointer makes the stop in TearDown do
  // nothing.
  Coordinator.reset();
}
