// The database functions of feeds.db: direct calls into the feed database thread,
// the cut-off of the feed reader's AutoDelete setting and the staged subscription.
#include "foundation/uDateTime.h"
#include "foundation/uMailHelpers.h"
#include "service/manager/uDownloadManager.h"
#include "storage/messages/uFeedItemsCutOff.h"
#include "storage/messages/uFeedsDBOperations.h"
#include "storage/messages/uMessageDBMessages.h"

// False covers both a missing feed thread and a failed read, and in the first case aRootFolder is
// left as the caller passed it. The other direct bool calls in this group follow the same pattern.
bool TDownloadManager::Feeds_GetAllFolders(TFeedFolder& aRootFolder, bool aGetSubscriptions) {
  auto Thread = FeedsDBThread();
  return Thread && Thread->GetAllFolders(aRootFolder, aGetSubscriptions);
}

bool TDownloadManager::Feeds_SetAllFolders(TFeedFolder& aRootFolder) {
  auto Thread = FeedsDBThread();
  return Thread && Thread->SetAllFolders(aRootFolder);
}

bool TDownloadManager::Feeds_AddFolder(const QString& aName, int aParentID) {
  auto Thread = FeedsDBThread();
  return Thread && Thread->AddFolder(aName, aParentID);
}

bool TDownloadManager::Feeds_EditFolder(const QString& aName, int aFolderID) {
  auto Thread = FeedsDBThread();
  return Thread && Thread->EditFolder(aName, aFolderID);
}

bool TDownloadManager::Feeds_MoveFolder(int aFolderID, int aDestFolderID) {
  auto Thread = FeedsDBThread();
  return Thread && Thread->MoveFolder(aFolderID, aDestFolderID);
}

// Deletes first and purges afterwards. True means that the folder is gone and the purge has been
// posted; the scheduler does its part later on its own thread.
bool TDownloadManager::Feeds_DeleteFolder(int aFolderID) {
  // Looked up before the delete, so that a folder is not removed when nobody could drop the jobs
  // of its subscriptions.
  const win::DWORD SchedulerID = ThreadID(TManagedThread::JobScheduler);
  if (SchedulerID == 0) return false;
  {
    // The block releases the handle before the post, and a failed delete leaves without a purge,
    // since no jobs have lost their subscription.
    auto Thread = FeedsDBThread();
    if (!Thread || !Thread->DeleteFolder(aFolderID)) return false;
  }
  // The scheduler drops the jobs of the subscriptions that went with the folder.
  return PostThreadMsg(SchedulerID, JOB_SCHEDULER_PURGE_MSG, 0, 0);
}

bool TDownloadManager::Feeds_SubscriptionExists(int aID) {
  auto Thread = FeedsDBThread();
  return Thread && Thread->SubscriptionExists(aID);
}

bool TDownloadManager::Feeds_InsertSubsciption(TFeedSubscription& aSubscription) {
  auto Thread = FeedsDBThread();
  return Thread && Thread->InsertSubsciption(aSubscription);
}

bool TDownloadManager::Feeds_DeleteFeedSubscription(int aID) {
  auto Thread = FeedsDBThread();
  return Thread && Thread->DeleteFeedSubscription(aID);
}

bool TDownloadManager::Feeds_MoveFeed(int aID, int aDestFolderID) {
  auto Thread = FeedsDBThread();
  return Thread && Thread->MoveFeed(aID, aDestFolderID);
}

// The ID to look up sits in the middle of the parameters, with outputs on both sides. Without a
// thread none of the outputs is written.
bool TDownloadManager::Feeds_GetSubscriptionInfo(QString& aURI, QString& aName, int aID, TColor& aColor,
                                                 quint8& aType) {
  auto Thread = FeedsDBThread();
  return Thread && Thread->GetSubscriptionInfo(aURI, aName, aID, aColor, aType);
}

// A subscription does not fit into the two integers of a thread message, so it is staged on the
// thread object and the message carries only the window handle and the ID. With no thread the
// function returns silently and nothing is posted.
void TDownloadManager::Feeds_SaveSubscription(win::HWND aHandle, TFeedSubscription& aSubscription) {
  {
    auto Thread = FeedsDBThread();
    if (!Thread) return;
    // Staged before the post, because the thread may pick up the save command as soon as it
    // arrives.
    Thread->SetFeedSubscription(aSubscription);
  }
  PostThreadMsg(ThreadID(TManagedThread::FeedsDB), FEEDSDB_SAVE_SUBSCRIPTION_MSG, static_cast<win::WPARAM>(aHandle),
                static_cast<win::LPARAM>(aSubscription.id));
}

bool TDownloadManager::Feeds_GetFeedItems(TFastList<TFeedItem>& aItemList, int aID, int aOrder) {
  auto Thread = FeedsDBThread();
  return Thread && Thread->GetFeedItems(aItemList, aID, aOrder);
}

// aNewItems is filled by the thread's call only; without a thread it keeps the caller's value, so
// set it to 0 beforehand if it is read regardless of the result.
bool TDownloadManager::Feeds_InsertFeedItemList(TFastList<TFeedItem>& aItemList, quint32& aNewItems) {
  // Worked out once for the whole list, so all items are measured against the same moment, even if
  // storing them takes a while.
  const TDateTime CutOff = FeedItemsCutOff(FeedConfig().AutoDelete, Now());
  auto Thread = FeedsDBThread();
  return Thread && Thread->InsertFeedItemList(aItemList, CutOff, aNewItems);
}

bool TDownloadManager::Feeds_AutoDeleteItems() {
  // Passes the raw setting on, unlike Feeds_InsertFeedItemList, which computes a date first; the
  // thread has to derive its own cut-off here.
  const int AutoDelete = FeedConfig().AutoDelete;
  auto Thread = FeedsDBThread();
  return Thread && Thread->AutoDeleteItems(AutoDelete);
}

bool TDownloadManager::Feeds_GetFeedItemContent(QString& aContent, int aID) {
  auto Thread = FeedsDBThread();
  return Thread && Thread->GetFeedItemContent(aContent, aID);
}

bool TDownloadManager::Feeds_DeleteItems(TIntegerDynArray& aSelection) {
  auto Thread = FeedsDBThread();
  return Thread && Thread->DeleteItems(aSelection);
}

bool TDownloadManager::Feeds_ToggleMessageFlags(int aLabelIndex, TIntegerDynArray& aSelection) {
  // Uses the same label translation as the e-mail side. An index that yields 0 ends the call
  // before the thread is involved, so the selected items stay as they are.
  const int Flag = LabelIndexToFlag(aLabelIndex);
  if (Flag == 0) return false;
  auto Thread = FeedsDBThread();
  return Thread && Thread->ToggleMessageFlags(Flag, aSelection);
}

bool TDownloadManager::Feeds_GetArtFlags(TArticlesFlagsCfgArray& aItemArray) {
  auto Thread = FeedsDBThread();
  return Thread && Thread->GetArtFlags(aItemArray);
}

// Hands the whole array over in one call; false means that there was no thread or that the thread
// reported a failure.
bool TDownloadManager::Feeds_SetArtFlags(TArticlesFlagsCfgArray& aItemArray) {
  auto Thread = FeedsDBThread();
  return Thread && Thread->SetArtFlags(aItemArray);
}
