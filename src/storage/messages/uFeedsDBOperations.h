#pragma once
// What the feeds.db thread does for the central service object on the caller's
// thread. Each operation holds the file's named mutex for its whole run and
// refuses while the thread terminates or after its database failed; the staged
// subscription takes only the thread's own lock. The feed reader's database
// thread implements it.
#include <QString>

#include "foundation/uFastList.h"
#include "foundation/uMessageRecords.h"
#include "foundation/uRecordTypes.h"

class TFeedFolder;
class TFeedItem;

class IFeedsDBOperations {
 public:
  // The folder tree, optionally with its subscriptions.
  virtual bool GetAllFolders(TFeedFolder& aRootFolder, bool aGetSubscriptions) = 0;
  virtual bool SetAllFolders(TFeedFolder& aRootFolder) = 0;
  virtual bool AddFolder(const QString& aName, int aParentID) = 0;
  virtual bool EditFolder(const QString& aName, int aID) = 0;
  virtual bool MoveFolder(int aID, int aDestFolderID) = 0;
  virtual bool DeleteFolder(int aID) = 0;

  virtual bool SubscriptionExists(int aID) = 0;
  virtual bool InsertSubsciption(TFeedSubscription& aSubscription) = 0;
  virtual bool DeleteFeedSubscription(int aID) = 0;
  virtual bool MoveFeed(int aID, int aDestFolderID) = 0;
  virtual bool GetSubscriptionInfo(QString& aURI, QString& aName, int aID, TColor& aColor, quint8& aType) = 0;
  // Staged for the next FEEDSDB_SAVE_SUBSCRIPTION_MSG.
  virtual void SetFeedSubscription(const TFeedSubscription& aValue) = 0;

  virtual bool GetFeedItems(TFastList<TFeedItem>& aItemList, int aID, int aOrder) = 0;
  // Stores the items not stored yet and not dated before aDate (every item when
  // aDate is 0), counting the new ones.
  virtual bool InsertFeedItemList(TFastList<TFeedItem>& aItemList, TDateTime aDate, quint32& aNewItems) = 0;
  // Deletes the items older than the cut-off of the AutoDelete code.
  virtual bool AutoDeleteItems(int aAutoDelete) = 0;
  virtual bool GetFeedItemContent(QString& aFeedItemContent, int aID) = 0;
  virtual bool DeleteItems(TIntegerDynArray& aSelection) = 0;
  virtual bool ToggleMessageFlags(int aFlags, TIntegerDynArray& aSelection) = 0;
  virtual bool GetArtFlags(TArticlesFlagsCfgArray& aItemArray) = 0;
  virtual bool SetArtFlags(TArticlesFlagsCfgArray& aItemArray) = 0;

 protected:
  ~IFeedsDBOperations() = default;
};
