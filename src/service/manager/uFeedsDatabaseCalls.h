#pragma once
// The central service object's calls on the feeds database (feeds.db) as the
// feed reader and the feed tab make them: direct or posted to the database thread
// as the e-mail calls are. The service object implements it; any thread.
#include <QString>

#include "foundation/uFastList.h"
#include "foundation/uMessageRecords.h"
#include "platform/win/WinTypes.h"

class TDownloadManager;
class TFeedFolder;
class TFeedItem;

class IFeedsDatabaseCalls {
 public:
  virtual bool Feeds_GetAllFolders(TFeedFolder& aRootFolder, bool aGetSubscriptions) = 0;
  virtual bool Feeds_SetAllFolders(TFeedFolder& aRootFolder) = 0;
  virtual bool Feeds_AddFolder(const QString& aName, int aParentID) = 0;
  virtual bool Feeds_EditFolder(const QString& aName, int aFolderID) = 0;
  virtual bool Feeds_MoveFolder(int aFolderID, int aDestFolderID) = 0;
  // Then the scheduler drops the jobs of the subscriptions that went with it; true
  // when the folder was deleted and the scheduler told.
  virtual bool Feeds_DeleteFolder(int aFolderID) = 0;
  virtual bool Feeds_SubscriptionExists(int aID) = 0;
  virtual bool Feeds_InsertSubsciption(TFeedSubscription& aSubscription) = 0;
  virtual bool Feeds_DeleteFeedSubscription(int aID) = 0;
  virtual bool Feeds_MoveFeed(int aID, int aDestFolderID) = 0;
  // Staged: the subscription, then the command with its id.
  virtual void Feeds_SaveSubscription(win::HWND aHandle, TFeedSubscription& aSubscription) = 0;
  virtual bool Feeds_GetFeedItems(TFastList<TFeedItem>& aItemList, int aID, int aOrder) = 0;
  // Items dated before the cut-off of the feed reader's AutoDelete setting are
  // left out.
  virtual bool Feeds_InsertFeedItemList(TFastList<TFeedItem>& aItemList, quint32& aNewItems) = 0;
  virtual bool Feeds_AutoDeleteItems() = 0;
  virtual bool Feeds_GetFeedItemContent(QString& aContent, int aID) = 0;
  virtual bool Feeds_DeleteItems(TIntegerDynArray& aSelection) = 0;
  virtual bool Feeds_ToggleMessageFlags(int aLabelIndex, TIntegerDynArray& aSelection) = 0;
  virtual bool Feeds_GetArtFlags(TArticlesFlagsCfgArray& aItemArray) = 0;
  virtual bool Feeds_SetArtFlags(TArticlesFlagsCfgArray& aItemArray) = 0;
  // Why the subscription's last fetch failed (the server's answer or the reader's
  // error); empty once a fetch worked.
  virtual QString FeedFailure(int aSubscriptionID) const = 0;
  virtual void Feeds_FullCheck(win::HWND aHandle) = 0;

 protected:
  ~IFeedsDatabaseCalls() = default;
};

// The central object as its feed calls; nullptr for a null manager.
IFeedsDatabaseCalls* FeedsDatabaseCalls(TDownloadManager* aManager);
