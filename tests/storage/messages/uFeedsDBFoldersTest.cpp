// feeds.db as a file and its folder tree: the schema of a new file against the
// committed golden file, the root row and its language, the tree read back sorted,
// branches stored from a tree, the subscriptions with their update jobs, and the
// moves that would put a folder below itself.
#include <QFile>

#include "i18n/uTranslations.h"
#include "storage/messages/FeedsDBTestSupport.h"
#include "storage/messages/uMessageDBMessages.h"
#include "support/ReplyWindow.h"

namespace {

// A file that cannot be opened gives an empty array, so a missing golden file shows up as a failed
// comparison.
QByteArray Golden(const QString& aName) {
  QFile File(EmailTestData() + QStringLiteral("golden/") + aName);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// Names of a loaded tree, depth first: folders as "[name]", subscriptions as
// "name(unread)".
QString Outline(const TFeedFolder& aFolder) {
  QString Result = QLatin1Char('[') + aFolder.FName;
  // Subfolders are written before the folder's own subscriptions, each by a recursive call, so
  // nesting and order both show in one string.
  for (int I = 0; I < aFolder.FSubFolders.Count(); ++I) Result += QLatin1Char(' ') + Outline(*aFolder.FSubFolders[I]);
  for (const TFeedSubscription& Subscription : aFolder.FSubscriptions)
    Result += QStringLiteral(" %1(%2)").arg(Subscription.name).arg(Subscription.Unread);
  return Result + QLatin1Char(']');
}

using FeedsDBFolders = FeedsDBTest;

}  // namespace

TEST_F(FeedsDBFolders, ANewFileHasTheGoldenSchemaAndOneRootAndAMissingRootComesBack) {
  EXPECT_EQ(owner.StatusOf(DM_STATUS_FEEDSDB_READY), 1);
  EXPECT_EQ(owner.CountMessages(DB_CREATING_MSG), 5) << "dbversion and the four tables";
  // The thread object is gone from here on, so no call through thread is possible until Start()
  // has run again.
  thread.reset();
  EXPECT_EQ(SQLiteCli(File(), QStringLiteral(".schema")), Golden(QStringLiteral("feeds.schema")));
  EXPECT_EQ(Cli(QStringLiteral("SELECT ffld_folderid, ffld_name, ffld_date FROM folders;")),
            QStringLiteral("-1|Subscriptions|2023-03-15 12:00:00"));

  // Forgets the five creation messages of the first start, so that the count below covers the
  // second start alone.
  owner.ClearMessages();
  ASSERT_TRUE(Start());
  thread.reset();
  EXPECT_EQ(owner.CountMessages(DB_CREATING_MSG), 0);
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM folders;")), QStringLiteral("1")) << "a second start adds nothing";

  // Without its root row the file gets a new one, in the language of the moment.
  Cli(QStringLiteral("DELETE FROM folders;"));
  GlobalTranslations().DefaultSpanishValues();
  const QString Spanish = GlobalTranslations().GetItem(451);
  // The result is kept instead of asserted at once: a failed ASSERT would leave the test with the
  // Spanish texts still set for the tests after it.
  const bool Started = Start();
  GlobalTranslations().DefaultEnglishValues();
  ASSERT_TRUE(Started);
  thread.reset();
  // If both languages had the same text, the next check could not tell which one was used for the
  // new root row.
  EXPECT_NE(Spanish, QStringLiteral("Subscriptions"));
  EXPECT_EQ(Cli(QStringLiteral("SELECT ffld_folderid, ffld_name FROM folders;")), QStringLiteral("-1|") + Spanish);
}

TEST_F(FeedsDBFolders, TheTreeComesBackSortedAtEveryLevelWithUnreadCounts) {
  const int Root = RootID();
  // Names go in against the alphabet at each level (Zebra before Alpha, Moon before Lake, news
  // before blog), so insertion order cannot pass for sorted order.
  ASSERT_TRUE(thread->AddFolder(QStringLiteral("Zebra"), Root));
  ASSERT_TRUE(thread->AddFolder(QStringLiteral("Alpha"), Root));
  // AddFolder reports success but no id, so the id is looked up by name. This needs names that
  // occur once in the file.
  const int Zebra = Cli(QStringLiteral("SELECT id FROM folders WHERE ffld_name='Zebra';")).toInt();
  ASSERT_TRUE(thread->AddFolder(QStringLiteral("Moon"), Zebra));
  ASSERT_TRUE(thread->AddFolder(QStringLiteral("Lake"), Zebra));
  EXPECT_FALSE(thread->AddFolder(QStringLiteral("Orphan"), 999)) << "the parent must exist";
  const int News = Subscribe(QStringLiteral("news"), Zebra);
  ASSERT_GT(Subscribe(QStringLiteral("blog"), Zebra), 0);
  ASSERT_GT(Subscribe(QStringLiteral("top"), Root), 0);
  // Both items belong to news and are unread, which gives news(2) in the outline while blog and
  // top stay at 0.
  std::vector<std::unique_ptr<TFeedItem>> Items;
  Items.push_back(Item(News, QStringLiteral("one"), clock.Now()));
  Items.push_back(Item(News, QStringLiteral("two"), clock.Now()));
  ASSERT_EQ(StoreItems(std::move(Items)), 2);

  TFeedFolder Tree;
  ASSERT_TRUE(thread->GetAllFolders(Tree, true));
  EXPECT_EQ(Tree.FID, Root);
  EXPECT_EQ(Outline(Tree),
            QStringLiteral("[Subscriptions [Alpha] [Zebra [Lake] [Moon] blog(0) news(2)] top(0)]"));
  // Index 1 is Zebra after sorting, although it was added first.
  EXPECT_EQ(Tree.FSubFolders[1]->FParentFolderID, Root);
  EXPECT_FALSE(Tree.FSubFolders[1]->FNew);

  // With false as the second argument the folders come back in the same order, but without their
  // subscriptions.
  TFeedFolder Bare;
  ASSERT_TRUE(thread->GetAllFolders(Bare, false));
  EXPECT_EQ(Outline(Bare), QStringLiteral("[Subscriptions [Alpha] [Zebra [Lake] [Moon]]]"));

  // Without a root row nothing is loaded.
  Cli(QStringLiteral("UPDATE folders SET ffld_folderid=0 WHERE ffld_folderid=-1;"));
  // A failed load must leave the passed tree as a fresh one: id -1 and no subfolders.
  TFeedFolder Untouched;
  EXPECT_FALSE(thread->GetAllFolders(Untouched, true));
  EXPECT_EQ(Untouched.FID, -1);
  EXPECT_EQ(Untouched.FSubFolders.Count(), 0);
}

TEST_F(FeedsDBFolders, StoringATreeTwiceGivesTwoBranchesAndEveryQualifyingSubscriptionAJob) {
  // The tree holds one subscription that qualifies for a job and two that do not: Physics has a
  // link and the preset interval, "No address" has no link, and Manual has the interval 0.
  TFeedFolder Import;
  Import.FName = QStringLiteral("Imported");
  auto Child = std::make_unique<TFeedFolder>();
  Child->FName = QStringLiteral("Science");
  // The length has to be set first, because the entries are then filled in by index.
  ASSERT_TRUE(Child->SetSubscriptionsLength(2));
  Child->FSubscriptions[0].name = QStringLiteral("Physics");
  Child->FSubscriptions[0].Link = QStringLiteral("http://127.0.0.1/physics.xml");
  Child->FSubscriptions[1].name = QStringLiteral("No address");
  ASSERT_TRUE(Import.AddSubFolder(std::move(Child)));
  ASSERT_TRUE(Import.SetSubscriptionsLength(1));
  Import.FSubscriptions[0].name = QStringLiteral("Manual");
  Import.FSubscriptions[0].Link = QStringLiteral("http://127.0.0.1/manual.xml");
  Import.FSubscriptions[0].update = 0;

  ASSERT_TRUE(thread->SetAllFolders(Import));
  // Storing writes the new folder id back into the tree. It is saved here because the second call
  // overwrites it.
  const int FirstID = Import.FID;
  ASSERT_TRUE(thread->SetAllFolders(Import));
  EXPECT_NE(Import.FID, FirstID);
  // The import went in without a parent being named, and the branch was hung below the root.
  EXPECT_EQ(Import.FParentFolderID, RootID());

  TFeedFolder Tree;
  ASSERT_TRUE(thread->GetAllFolders(Tree, true));
  EXPECT_EQ(Outline(Tree), QStringLiteral("[Subscriptions [Imported [Science No address(0) Physics(0)] Manual(0)] "
                                          "[Imported [Science No address(0) Physics(0)] Manual(0)]]"));
  // Each store registers every job again: physics twice after the first, then both copies.
  std::vector<int> JobIDs;
  for (const auto& Job : owner.Jobs()) {
    // Physics sets no interval of its own and gets 30 minutes; jobs count in milliseconds, so that
    // is 1800000.
    EXPECT_EQ(Job.Interval, 30u * 60000u);
    EXPECT_EQ(Job.Type, JOB_TYPE_FEED);
    JobIDs.push_back(Job.ID);
  }
  const QString Physics = Cli(QStringLiteral("SELECT group_concat(id, ' ') FROM subscriptions WHERE "
                                             "fsub_name='Physics' ORDER BY id;"));
  const QStringList Ids = Physics.split(QLatin1Char(' '));
  // Both ids must be there before the list is indexed below.
  ASSERT_EQ(Ids.size(), 2);
  // If the two copies of Physics had the ids 2 and 5, the jobs would be 2, 5, 2. The first store
  // finds just copy 2; the second walks back from 5 to 2 and registers both.
  EXPECT_EQ(JobIDs, (std::vector<int>{Ids[0].toInt(), Ids[1].toInt(), Ids[0].toInt()}))
      << "walked from the last subscription to the first";
}

TEST_F(FeedsDBFolders, SavingASubscriptionAnswersTheWindowAndKeepsItsJobInStep) {
  // The last argument is the update interval in minutes. Subscribing registers the first job by
  // itself, before any window is involved.
  const int ID = Subscribe(QStringLiteral("Weather"), RootID(), 15);
  ASSERT_GT(ID, 0);
  ASSERT_EQ(owner.Jobs().size(), 1u);
  EXPECT_EQ(owner.Jobs()[0].Interval, 15u * 60000u);

  TReplyWindow Window;
  TFeedSubscription Changed;
  Changed.id = ID;
  Changed.FolderID = RootID();
  Changed.name = QStringLiteral("Weather now");
  Changed.Link = QStringLiteral("http://127.0.0.1/weather.xml");
  Changed.update = 0;
  // The top byte is there to be dropped: 0x7F123456 is stored as 0x123456, which the database
  // shows as 1193046.
  Changed.color = 0x7F123456;
  // This call just stages the data. The row is written when the thread handles the save message,
  // which carries the window to answer and the id expected to be staged.
  thread->SetFeedSubscription(Changed);

  // A request for another id than the staged one writes nothing.
  win::PostThreadMessage(thread->ThreadID(), FEEDSDB_SAVE_SUBSCRIPTION_MSG, static_cast<win::WPARAM>(Window.Handle()),
                         ID + 1);
  // A refusal is answered as well, with both parameters 0, so a waiting window learns of it.
  const TRecordedMessage Refused = Window.AwaitMessage(FEEDSDB_SUBSCRIPTION_SAVED_MSG);
  EXPECT_EQ(Refused.WParam, 0u);
  EXPECT_EQ(Refused.LParam, 0);
  EXPECT_EQ(Cli(QStringLiteral("SELECT fsub_name FROM subscriptions;")), QStringLiteral("Weather"));

  // The data is not staged again: the refused request left it in place, and the matching id now
  // gets it written.
  win::PostThreadMessage(thread->ThreadID(), FEEDSDB_SAVE_SUBSCRIPTION_MSG, static_cast<win::WPARAM>(Window.Handle()),
                         ID);
  // Waiting for the answer comes before the query, since the save runs on the other thread.
  EXPECT_EQ(Window.Await(FEEDSDB_SUBSCRIPTION_SAVED_MSG), 1);
  EXPECT_EQ(Cli(QStringLiteral("SELECT fsub_name, fsub_update, fsub_color FROM subscriptions;")),
            QStringLiteral("Weather now|0|%1").arg(0x123456));
  // The owner's list is a log of job messages, not the set of active jobs, so taking a job out
  // adds a second entry.
  ASSERT_EQ(owner.Jobs().size(), 2u);
  EXPECT_EQ(owner.Jobs()[1].ID, ID);
  EXPECT_EQ(owner.Jobs()[1].Interval, 0u) << "interval 0 takes the job out";

  QString Address;
  QString Name;
  TColor Color = 0;
  quint8 Type = 0;
  EXPECT_TRUE(thread->GetSubscriptionInfo(Address, Name, ID, Color, Type));
  EXPECT_EQ(Color, 0x123456u);
  EXPECT_EQ(Type, 1);
  // The link is emptied directly in the file, so the next call finds the row but no address to
  // fetch from.
  Cli(QStringLiteral("UPDATE subscriptions SET fsub_link='';"));
  EXPECT_FALSE(thread->GetSubscriptionInfo(Address, Name, ID, Color, Type)) << "filled, but without an address";
  EXPECT_EQ(Name, QStringLiteral("Weather now"));

  EXPECT_FALSE(thread->DeleteFeedSubscription(0));
  ASSERT_TRUE(thread->DeleteFeedSubscription(ID));
  EXPECT_FALSE(thread->SubscriptionExists(ID));
  // Deleting the subscription reports interval 0 for its job once more, as the last entry of the
  // log.
  EXPECT_EQ(owner.Jobs().back().Interval, 0u);
}

TEST_F(FeedsDBFolders, ANewSubscriptionSavedFromTheDialogGetsItsUpdateJob) {
  TReplyWindow Window;
  TFeedSubscription Added;
  // The id -1 stands for a subscription not stored yet. The message below has to carry the same -1
  // to match the staged data.
  Added.id = -1;
  Added.FolderID = RootID();
  Added.name = QStringLiteral("Tides");
  Added.Link = QStringLiteral("http://127.0.0.1/tides.xml");
  Added.update = 20;
  thread->SetFeedSubscription(Added);
  win::PostThreadMessage(thread->ThreadID(), FEEDSDB_SAVE_SUBSCRIPTION_MSG, static_cast<win::WPARAM>(Window.Handle()),
                         -1);
  EXPECT_EQ(Window.Await(FEEDSDB_SUBSCRIPTION_SAVED_MSG), 1);
  // The database assigns the id, so it is read back by name; the job must bear this id and not the
  // staged -1.
  const int ID = Cli(QStringLiteral("SELECT id FROM subscriptions WHERE fsub_name='Tides';")).toInt();
  ASSERT_GT(ID, 0);
  ASSERT_EQ(owner.Jobs().size(), 1u);
  EXPECT_EQ(owner.Jobs()[0].ID, ID);
  EXPECT_EQ(owner.Jobs()[0].Interval, 20u * 60000u);
}

TEST_F(FeedsDBFolders, DeletingAFolderTakesItsWholeSubtreeWithSubscriptionsAndItems) {
  ASSERT_TRUE(thread->AddFolder(QStringLiteral("Outer"), RootID()));
  const int Outer = Cli(QStringLiteral("SELECT id FROM folders WHERE ffld_name='Outer';")).toInt();
  ASSERT_TRUE(thread->AddFolder(QStringLiteral("Inner"), Outer));
  const int Inner = Cli(QStringLiteral("SELECT id FROM folders WHERE ffld_name='Inner';")).toInt();
  // The feed sits two levels below the root, inside Inner, so removing just the direct content of
  // Outer would leave rows behind.
  const int Feed = Subscribe(QStringLiteral("deep"), Inner);
  std::vector<std::unique_ptr<TFeedItem>> Items;
  Items.push_back(Item(Feed, QStringLiteral("kept?"), clock.Now()));
  ASSERT_EQ(StoreItems(std::move(Items)), 1);

  EXPECT_FALSE(thread->DeleteFolder(0));
  ASSERT_TRUE(thread->DeleteFolder(Outer));
  // The one folder left is the root row; the item went with its subscription.
  EXPECT_EQ(Cli(QStringLiteral("SELECT (SELECT count(*) FROM folders), (SELECT count(*) FROM subscriptions), "
                               "(SELECT count(*) FROM items);")),
            QStringLiteral("1|0|0"));
}

TEST_F(FeedsDBFolders, AFolderIsNeverMovedBelowItself) {
  // Builds the chain A, B, C, each folder inside the one before, so that C is an indirect
  // descendant of A.
  ASSERT_TRUE(thread->AddFolder(QStringLiteral("A"), RootID()));
  const int A = Cli(QStringLiteral("SELECT id FROM folders WHERE ffld_name='A';")).toInt();
  ASSERT_TRUE(thread->AddFolder(QStringLiteral("B"), A));
  const int B = Cli(QStringLiteral("SELECT id FROM folders WHERE ffld_name='B';")).toInt();
  ASSERT_TRUE(thread->AddFolder(QStringLiteral("C"), B));
  const int C = Cli(QStringLiteral("SELECT id FROM folders WHERE ffld_name='C';")).toInt();

  EXPECT_FALSE(thread->MoveFolder(A, A));
  EXPECT_FALSE(thread->MoveFolder(A, C)) << "a descendant";
  // The refused moves must not have touched the row: A still hangs below the root.
  EXPECT_EQ(Cli(QStringLiteral("SELECT ffld_folderid FROM folders WHERE id=%1;").arg(A)),
            QString::number(RootID()));
  // The order of these two moves matters. Once C hangs at the root, A may go below it, giving
  // root, C, A, B; before that the same move would have closed a circle.
  EXPECT_TRUE(thread->MoveFolder(C, RootID()));
  EXPECT_TRUE(thread->MoveFolder(A, C)) << "C no longer lies below A";

  const int Feed = Subscribe(QStringLiteral("moved"), RootID());
  ASSERT_TRUE(thread->MoveFeed(Feed, B));
  EXPECT_EQ(Cli(QStringLiteral("SELECT fsub_folderid FROM subscriptions;")), QString::number(B));
}

TEST_F(FeedsDBFolders, AfterAFailedCheckTheNextBusyCallRecovers) {
  // What a failed integrity check leaves behind.
  thread->SetStatus(THREAD_STATUS_ERROR);
  TArticlesFlagsCfgArray Rules;
  // One rule differs from the defaults; the same array is passed again at the end of the test.
  Rules[0].Field = LABEL_FIELD_SUBJECT;
  EXPECT_FALSE(thread->SetArtFlags(Rules)) << "refused while in error";
  // The refused call must not clear the error by itself.
  EXPECT_EQ(thread->Status(), THREAD_STATUS_ERROR);
  EXPECT_TRUE(thread->SubscriptionExists(-5) == false);
  TFeedFolder Tree;
  EXPECT_TRUE(thread->GetAllFolders(Tree, true));
  EXPECT_EQ(thread->Status(), THREAD_STATUS_IDLE);
  // The very call refused above now succeeds with the same rules, so the status alone had blocked
  // it.
  EXPECT_TRUE(thread->SetArtFlags(Rules));
}
