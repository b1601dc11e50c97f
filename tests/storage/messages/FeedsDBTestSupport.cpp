/*
 * Runs the feeds database thread on a test's own folder and builds the subscriptions and items to
 * store in it. Start has to succeed before Subscribe or StoreItems, while Item needs no thread.
 * Failure is reported as -1, since 0 is a valid count of new items.
 */
#include "storage/messages/FeedsDBTestSupport.h"

#include "foundation/uTextHelpers.h"
#include "platform/win/Messages.h"

void FeedsDBTest::SetUp() {
  ASSERT_TRUE(folder.Valid());
  ASSERT_TRUE(Start());
}

bool FeedsDBTest::Start() {
  thread = CreateDatabaseThread<TFeedsDBThread>(&owner, &owner);
  // Set before Start, so the thread has the fake clock from its first step.
  thread->SetClock(clock.Function());
  thread->Start();
  win::RunUntil([&] { return thread->Status() != THREAD_STATUS_INITIALIZING; }, 30000);
  return thread->Status() == THREAD_STATUS_IDLE;
}

int FeedsDBTest::Subscribe(const QString& aName, int aFolderID, quint32 aUpdate, const QString& aLink) {
  TFeedSubscription Subscription;
  Subscription.FolderID = aFolderID;
  Subscription.name = aName;
  Subscription.Link = aLink;
  Subscription.update = aUpdate;
  return thread->InsertSubsciption(Subscription) ? Subscription.id : -1;
}

std::unique_ptr<TFeedItem> FeedsDBTest::Item(int aSubscriptionID, const QString& aTitle, TDateTime aDate,
                                             const QString& aDescription) {
  auto Result = std::make_unique<TFeedItem>();
  Result->SubscriptionID = aSubscriptionID;
  Result->Title = aTitle;
  Result->Description = aDescription;
  Result->Link = QStringLiteral("http://127.0.0.1/") + aTitle;
  Result->HTML = QStringLiteral("<html><body><h1>") + aTitle + QStringLiteral("</h1></body></html>");
  Result->Date = aDate;
  Result->Flags = MSG_FLAG_TEXT;
  // Contents and guid are not filled here, so title and description decide the hash; two items
  // that differ just in date get the same one.
  Result->Hash = HashString(Result->Title + Result->Description + Result->Contents + Result->Link + Result->guid);
  return Result;
}

int FeedsDBTest::StoreItems(std::vector<std::unique_ptr<TFeedItem>> aItems, TDateTime aCutOff) {
  TFastObjectList<TFeedItem> List;
  for (auto& Entry : aItems) {
    List.Add(Entry.get());
    // Released after Add, so the item has an owner at each moment.
    Entry.release();  // the list holds it now
  }
  quint32 NewItems = 0;
  return thread->InsertFeedItemList(List, aCutOff, NewItems) ? static_cast<int>(NewItems) : -1;
}
