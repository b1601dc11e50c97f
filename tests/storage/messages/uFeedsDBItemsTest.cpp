// feeds.db items: each stored once per subscription by its hash, the age cut-off
// of storing and deleting under a still clock, the shortened descriptions, the
// list orders, the stored page and its read mark, the flag toggles and the label
// rules.
#include <atomic>
#include <thread>
#include <vector>

#include "foundation/uDateTime.h"
#include "storage/messages/FeedsDBTestSupport.h"
#include "storage/messages/uFeedItemsCutOff.h"
#include "storage/messages/uMessageDBMessages.h"
#include "support/ReplyWindow.h"

namespace {

// Dates are doubles that count days, so an hour is a 24th of 1.
constexpr double kHour = 1.0 / 24.0;

// Gives each test a fresh subscription to hang its items on, and turns lists into strings so that
// an order can be compared in one line.
class FeedsDBItems : public FeedsDBTest {
 protected:
  void SetUp() override {
    FeedsDBTest::SetUp();
    feed = Subscribe(QStringLiteral("news"), RootID());
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs with an invalid
    // feed id.
    ASSERT_GT(feed, 0);
  }
  QString Titles(int aOrder) {
    TFastObjectList<TFeedItem> List;
    // A failed call gives a word of its own, because an empty list would otherwise look the same
    // as a failure.
    if (!thread->GetFeedItems(List, feed, aOrder)) return QStringLiteral("failed");
    QStringList Result;
    for (int I = 0; I < List.Count(); ++I) Result << List[I]->Title;
    return Result.join(QLatin1Char(' '));
  }
  // Looks the id up by title, so a title must occur once among the stored items.
  int ItemID(const QString& aTitle) {
    return Cli(QStringLiteral("SELECT id FROM items WHERE fitm_title='%1';").arg(aTitle)).toInt();
  }
  int feed = -1;
};

}  // namespace

TEST_F(FeedsDBItems, TheSameFeedTwiceStoresEachItemOnceAndAChangedTextIsANewItem) {
  // Plays one download of the feed. Titles and dates stay the same from call to call, so the
  // second description is the one thing that can change an item's hash.
  const auto Fetch = [&](const QString& aSecondDescription) {
    std::vector<std::unique_ptr<TFeedItem>> Items;
    Items.push_back(Item(feed, QStringLiteral("first"), clock.Now()));
    Items.push_back(Item(feed, QStringLiteral("second"), clock.Now(), aSecondDescription));
    return StoreItems(std::move(Items));
  };
  EXPECT_EQ(Fetch(QStringLiteral("About it")), 2);
  // 0 means that no row was added; a failure would be -1.
  EXPECT_EQ(Fetch(QStringLiteral("About it")), 0) << "nothing new, and still a success";
  // The corrected text does not update the old row but is added beside it, which makes three rows
  // out of two titles.
  EXPECT_EQ(Fetch(QStringLiteral("Corrected")), 1);
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM items;")), QStringLiteral("3"));

  // Items of a subscription that is not stored go nowhere.
  std::vector<std::unique_ptr<TFeedItem>> Stray;
  Stray.push_back(Item(feed + 100, QStringLiteral("stray"), clock.Now()));
  EXPECT_EQ(StoreItems(std::move(Stray)), -1);
  // An empty page cannot be stored: the walk ends there, what came before stays.
  std::vector<std::unique_ptr<TFeedItem>> Broken;
  Broken.push_back(Item(feed, QStringLiteral("fine"), clock.Now()));
  Broken.push_back(Item(feed, QStringLiteral("empty page"), clock.Now()));
  // The page is cleared on the middle item, so the batch has one item before the failure and one
  // after it.
  Broken.back()->HTML.clear();
  Broken.push_back(Item(feed, QStringLiteral("never reached"), clock.Now()));
  // The result is -1 although "fine" has been stored: the count of stored items is lost when the
  // walk fails.
  EXPECT_EQ(StoreItems(std::move(Broken)), -1);
  // The ids 1 to 3 belong to the items stored earlier in this test, so the condition shows this
  // batch alone.
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(fitm_title, ' ') FROM items WHERE id>3;")), QStringLiteral("fine"));
}

TEST_F(FeedsDBItems, EachAgeSettingKeepsWhatIsYoungerThanItsCutOff) {
  const double Now = clock.Now();
  // Setting 0 means that nothing is deleted by age, and the call still succeeds.
  EXPECT_TRUE(thread->AutoDeleteItems(0));
  for (int Age = 1; Age <= 11; ++Age) {
    SCOPED_TRACE(Age);
    const double CutOff = FeedItemsCutOff(Age, Now);
    // A cut-off of 0 would mean no limit, and the checks below would then say nothing about this
    // setting.
    ASSERT_GT(CutOff, 0);
    Cli(QStringLiteral("DELETE FROM items;"));
    std::vector<std::unique_ptr<TFeedItem>> Items;
    // The two items lie one hour on either side of the cut-off. For setting 1 that is 23 and 25
    // hours before now.
    Items.push_back(Item(feed, QStringLiteral("young%1").arg(Age), CutOff + kHour));
    Items.push_back(Item(feed, QStringLiteral("old%1").arg(Age), CutOff - kHour));
    // Without a cut-off argument both are stored, so the old item is really there to be deleted.
    ASSERT_EQ(StoreItems(std::move(Items)), 2);
    ASSERT_TRUE(thread->AutoDeleteItems(Age));
    EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(fitm_title) FROM items;")), QStringLiteral("young%1").arg(Age));
    // Storing with the same cut-off leaves the old one out.
    std::vector<std::unique_ptr<TFeedItem>> Again;
    // The old item was deleted just before, so its hash is no longer in the table. It is the
    // cut-off that keeps it out here, not the check for duplicates.
    Again.push_back(Item(feed, QStringLiteral("old%1").arg(Age), CutOff - kHour));
    EXPECT_EQ(StoreItems(std::move(Again), CutOff), 0);
  }
  // Outside the table nothing goes, and that is a success.
  EXPECT_TRUE(thread->AutoDeleteItems(12));
  // The remaining row is young11 from the last round of the loop.
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM items;")), QStringLiteral("1"));

  // The case of the setting 4 (168 hours): an item of 200 hours.
  std::vector<std::unique_ptr<TFeedItem>> Late;
  // 200 hours are 8 days and 8 hours, past the 7 days of setting 4.
  Late.push_back(Item(feed, QStringLiteral("late"), Now - 200 * kHour));
  EXPECT_EQ(StoreItems(std::move(Late), FeedItemsCutOff(4, Now)), 0);
  // One day later, setting 1 cuts off at the former Now. The remaining young11 is nearly a year
  // old and goes.
  clock.Set(Now + 1);  // the thread's own clock decides what AutoDeleteItems removes
  ASSERT_TRUE(thread->AutoDeleteItems(1));
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM items;")), QStringLiteral("0"));
}

TEST_F(FeedsDBItems, LongDescriptionsAreCutAt160Characters) {
  struct TRow {
    int Length;
    QString Stored;
  };
  // The limit applies to the text before the dots are added: 160 characters stay as they are,
  // while 161 become 160 plus three dots, 163 in all.
  const std::vector<TRow> Rows = {
      {159, QString(159, QLatin1Char('d'))},
      {160, QString(160, QLatin1Char('d'))},
      {161, QString(160, QLatin1Char('d')) + QStringLiteral("...")},
      {400, QString(160, QLatin1Char('d')) + QStringLiteral("...")},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Length);
    std::vector<std::unique_ptr<TFeedItem>> Items;
    // The length goes into the title, so that each row can be queried by itself.
    Items.push_back(
        Item(feed, QStringLiteral("t%1").arg(Row.Length), clock.Now(), QString(Row.Length, QLatin1Char('d'))));
    ASSERT_EQ(StoreItems(std::move(Items)), 1);
    EXPECT_EQ(Cli(QStringLiteral("SELECT fitm_description FROM items WHERE fitm_title='t%1';").arg(Row.Length)),
              Row.Stored);
  }
}

TEST_F(FeedsDBItems, TheListIsOrderedByTheFirstKeyOfThePackedSortOrder) {
  // The dates run a, b, c from oldest to newest, and the descriptions x, y, z belong to c, a, b.
  // Sorting by description therefore gives an order that neither title nor date can give.
  std::vector<std::unique_ptr<TFeedItem>> Items;
  Items.push_back(Item(feed, QStringLiteral("b"), clock.Now() - 2, QStringLiteral("z")));
  Items.push_back(Item(feed, QStringLiteral("c"), clock.Now() - 1, QStringLiteral("x")));
  Items.push_back(Item(feed, QStringLiteral("a"), clock.Now() - 3, QStringLiteral("y")));
  ASSERT_EQ(StoreItems(std::move(Items)), 3);
  struct TRow {
    int Order;
    const char* Titles;
  };
  // Each bit names a key together with its direction. 0x12 combines 0x10 and 0x02: the date alone
  // would give "c b a", so "c a b" shows that the description decides.
  const std::vector<TRow> Rows = {
      {0x80, "c b a"},  // title, descending
      {0x40, "a b c"},  // title, ascending
      {0x10, "c a b"},  // description, ascending
      {0x02, "c b a"},  // date, descending
      {0x01, "a b c"},  // date, ascending
      {0x12, "c a b"},  // description comes before date
  };
  for (const TRow& Row : Rows) EXPECT_EQ(Titles(Row.Order), QLatin1String(Row.Titles)) << Row.Order;
  // Bits 2 and 3 mean nothing: no ordering clause, as with no bits at all.
  EXPECT_EQ(Titles(0x0C), Titles(0x00));
  // SQL promises no order without an ordering clause, so the titles are sorted here before they
  // are compared.
  QStringList Unordered = Titles(0x00).split(QLatin1Char(' '));
  Unordered.sort();
  EXPECT_EQ(Unordered.join(QLatin1Char(' ')), QStringLiteral("a b c"));

  TFastObjectList<TFeedItem> List;
  // Subscription id 0 is refused, not answered with an empty list.
  EXPECT_FALSE(thread->GetFeedItems(List, 0, 0));
  ASSERT_TRUE(thread->GetFeedItems(List, feed, 0x40));
  EXPECT_EQ(List[0]->SubscriptionID, -1) << "the list carries no subscription";
  EXPECT_TRUE(List[0]->HTML.isEmpty()) << "nor the page";
  EXPECT_EQ(List[0]->Flags, MSG_FLAG_TEXT);
}

TEST_F(FeedsDBItems, ThePageIsStoredCompressedAndReadingItMarksTheItemRead) {
  std::vector<std::unique_ptr<TFeedItem>> Items;
  Items.push_back(Item(feed, QStringLiteral("page"), clock.Now()));
  // The text mixes umlauts, a dash, Japanese characters and an emoji that takes two UTF-16 units,
  // so a lossy conversion on the way in or out would show.
  Items.back()->HTML = QStringLiteral("<p>Grüße – 東京 🚀</p>");
  ASSERT_EQ(StoreItems(std::move(Items)), 1);
  const int ID = ItemID(QStringLiteral("page"));
  EXPECT_EQ(Cli(QStringLiteral("SELECT hex(substr(fitm_html, 1, 2)), fitm_read FROM items;")),
            QStringLiteral("789C|0")) << "one zlib stream at the default level";

  // The string starts filled to show that the content replaces it and is not appended.
  QString Page = QStringLiteral("left over");
  ASSERT_TRUE(thread->GetFeedItemContent(Page, ID));
  EXPECT_EQ(Page, QStringLiteral("<p>Grüße – 東京 🚀</p>"));
  TFastObjectList<TFeedItem> List;
  ASSERT_TRUE(thread->GetFeedItems(List, feed, 0));
  // The seen flag in the list is put together from two columns: the stored flags stay at 128, and
  // fitm_read supplies the read state.
  EXPECT_EQ(List[0]->Flags, MSG_FLAG_TEXT | MSG_FLAG_SEEN);
  EXPECT_EQ(Cli(QStringLiteral("SELECT fitm_flags, fitm_read FROM items;")), QStringLiteral("128|1"));

  // A page that does not inflate gives nothing and leaves the item unread.
  Cli(QStringLiteral("UPDATE items SET fitm_html=x'789C0102', fitm_read=0;"));
  // The blob begins with the same two header bytes as a good page, so the failure comes from the
  // data behind them.
  EXPECT_FALSE(thread->GetFeedItemContent(Page, ID));
  // Page still held the text of the successful read, so the failing call has to empty it.
  EXPECT_TRUE(Page.isEmpty());
  EXPECT_EQ(Cli(QStringLiteral("SELECT fitm_read FROM items;")), QStringLiteral("0"));
  // An id without a row fails too.
  EXPECT_FALSE(thread->GetFeedItemContent(Page, ID + 1));
}

TEST_F(FeedsDBItems, TogglingFlipsEachSelectedItemOnItsOwn) {
  std::vector<std::unique_ptr<TFeedItem>> Items;
  Items.push_back(Item(feed, QStringLiteral("read"), clock.Now()));
  // The seen flag is passed among the item's flags, but storing moves it into the column
  // fitm_read.
  Items.back()->Flags |= MSG_FLAG_SEEN;
  Items.push_back(Item(feed, QStringLiteral("unread"), clock.Now()));
  ASSERT_EQ(StoreItems(std::move(Items)), 2);
  // The unknown id stands between two known ones, so the second item is reached just when the walk
  // goes on past it.
  TIntegerDynArray Selection{ItemID(QStringLiteral("read")), 999, ItemID(QStringLiteral("unread"))};
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(fitm_flags || '/' || fitm_read, ' ') FROM items;")),
            QStringLiteral("128/1 128/0")) << "the read bit is kept apart from the flags";

  ASSERT_TRUE(thread->ToggleMessageFlags(MSG_FLAG_SEEN, Selection)) << "an unknown id is skipped";
  // The states have swapped, 1/0 to 0/1. The items are not set to one common value.
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(fitm_flags || '/' || fitm_read, ' ') FROM items;")),
            QStringLiteral("128/0 128/1"));
  // This label bit is 32768, so 128 becomes 32896. Unlike the seen flag it is kept in fitm_flags,
  // and fitm_read does not move.
  ASSERT_TRUE(thread->ToggleMessageFlags(MSG_FLAG_LABEL0 << 3, Selection));
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(fitm_flags || '/' || fitm_read, ' ') FROM items;")),
            QStringLiteral("32896/0 32896/1"));
  TIntegerDynArray None;
  // An empty selection counts as success when toggling, but as failure when deleting.
  EXPECT_TRUE(thread->ToggleMessageFlags(MSG_FLAG_SEEN, None));

  EXPECT_FALSE(thread->DeleteItems(None));
  TIntegerDynArray First{Selection[0]};
  ASSERT_TRUE(thread->DeleteItems(First));
  EXPECT_EQ(Cli(QStringLiteral("SELECT fitm_title FROM items;")), QStringLiteral("unread"));
}

TEST_F(FeedsDBItems, SixteenLabelRulesRoundTripAndAnIndexOutsideTheRangeIsIgnored) {
  TArticlesFlagsCfgArray Rules;
  for (int I = 0; I < kLabelCount; ++I) {
    // Leaves the rules 0, 5, 10 and 15 at their defaults.
    if (I % 5 == 0) continue;  // empty rules are stored too
    Rules[static_cast<std::size_t>(I)] = {I % 2 == 0 ? LABEL_FIELD_SENDER : LABEL_FIELD_RECIPIENTS, I,
                                          QStringLiteral("find %1").arg(I), QStringLiteral("label %1").arg(I)};
  }
  ASSERT_TRUE(thread->SetArtFlags(Rules));
  ASSERT_TRUE(thread->SetArtFlags(Rules)) << "a second save replaces the rows";
  // There are 16 rows after two saves, not 32, and they belong to account 0.
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*), sum(aflg_accountid) FROM artflags;")), QStringLiteral("16|0"));
  // The indices 16 and -1 lie just outside the valid 0 to 15. The rows are put in directly because
  // saving the array cannot produce them.
  Cli(QStringLiteral("INSERT INTO artflags (aflg_accountid, aflg_index, aflg_field, aflg_image, aflg_search, "
                     "aflg_descr) VALUES (0, 16, 1, 1, 'beyond', 'beyond'), (0, -1, 1, 1, 'before', 'before');"));

  TArticlesFlagsCfgArray Read;
  // Rule 0 was saved empty, so loading has to clear this text; the comparison below would find it
  // otherwise.
  Read[0].SearchStr = QStringLiteral("left over");
  ASSERT_TRUE(thread->GetArtFlags(Read));
  for (int I = 0; I < kLabelCount; ++I) {
    const auto& Want = Rules[static_cast<std::size_t>(I)];
    const auto& Got = Read[static_cast<std::size_t>(I)];
    EXPECT_EQ(Got.Field, Want.Field) << I;
    EXPECT_EQ(Got.ImageIdx, Want.ImageIdx) << I;
    EXPECT_EQ(Got.SearchStr, Want.SearchStr) << I;
    EXPECT_EQ(Got.Description, Want.Description) << I;
  }
}

TEST_F(FeedsDBItems, CallersOnOtherThreadsShareTheFileWithTheThreadsOwnRequests) {
  // Two feed jobs store and the tab reads while the thread saves staged subscriptions.
  // The root is read first: the command-line reader would hold the file while the jobs write.
  const int Root = RootID();
  // Both callers count into this one variable, so it has to be atomic.
  std::atomic<int> Stored{0};
  std::vector<std::thread> Callers;
  for (int Caller = 0; Caller < 2; ++Caller) {
    // Caller is captured by value because the loop changes it while the threads run. The rest is
    // captured by reference and must outlive them, which the joins below ensure.
    Callers.emplace_back([&, Caller] {
      for (int Round = 0; Round < 10; ++Round) {
        std::vector<std::unique_ptr<TFeedItem>> Items;
        // Caller and round make each title unique, so no item is dropped as a duplicate: 2 callers
        // times 10 rounds give the 20 expected below.
        Items.push_back(Item(feed, QStringLiteral("c%1r%2").arg(Caller).arg(Round), clock.Now()));
        if (StoreItems(std::move(Items)) == 1) ++Stored;
        TFastObjectList<TFeedItem> List;
        // The result is dropped on purpose: the read is there to compete for the file, and the
        // checks rest on what was stored.
        static_cast<void>(thread->GetFeedItems(List, feed, 0x02));
      }
    });
  }
  TReplyWindow Window;
  TFeedSubscription Subscription;
  Subscription.id = feed;
  Subscription.FolderID = Root;
  Subscription.Link = QStringLiteral("http://127.0.0.1/feed.xml");
  for (int Round = 0; Round < 10; ++Round) {
    Subscription.name = QStringLiteral("news %1").arg(Round);
    // Each round stages, posts and then waits for the answer, so the next round does not replace
    // the staged data before it has been written.
    thread->SetFeedSubscription(Subscription);
    win::PostThreadMessage(thread->ThreadID(), FEEDSDB_SAVE_SUBSCRIPTION_MSG,
                           static_cast<win::WPARAM>(Window.Handle()), feed);
    EXPECT_EQ(Window.Await(FEEDSDB_SUBSCRIPTION_SAVED_MSG), 1);
  }
  // The joins come before the totals are read, since the callers may still be storing when the
  // last save is answered.
  for (std::thread& Caller : Callers) Caller.join();
  EXPECT_EQ(Stored.load(), 20);
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM items;")), QStringLiteral("20"));
  // After the mixed calls the thread must be back at idle, with no busy or error state left over.
  EXPECT_EQ(thread->Status(), THREAD_STATUS_IDLE);
}
