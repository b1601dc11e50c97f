#pragma once
// The feed reader's items and folder tree as feeds.db fills them and the feed tab,
// the feed jobs and the OPML import use them. Plain data without a lock: whoever
// shares one guards it.
#include <QString>
#include <memory>

#include "foundation/uFastList.h"
#include "foundation/uMessageRecords.h"
#include "foundation/uRecordTypes.h"

// One item of a feed. The feed job fills the texts, the hash of Title,
// Description, Contents, Link and guid joined, and the label bits plus 0x80.
class TFeedItem {
 public:
  int id = -1;              // row in feeds.db; -1 while not stored
  int SubscriptionID = -1;  // -1 while not known
  QString Title;
  QString Description;
  QString Contents;
  QString HTML;  // the complete page of the item
  QString Link;
  QString guid;
  TDateTime Date = 0;  // UTC
  int Flags = 0;
  quint64 Hash = 0;
};

// One node of the feed folder tree; it owns its sub-folders.
class TFeedFolder {
 public:
  TFeedFolder() = default;
  TFeedFolder(const TFeedFolder&) = delete;
  TFeedFolder& operator=(const TFeedFolder&) = delete;

  // Appends the node; false for none.
  bool AddSubFolder(std::unique_ptr<TFeedFolder> aFolder);
  // Sizes the subscription array: new entries get the subscription defaults.
  bool SetSubscriptionsLength(int aCount);

  int FID = -1;
  int FParentFolderID = -1;
  QString FName;
  TDateTime FDate = 0;
  TFastObjectList<TFeedFolder> FSubFolders;
  TFeedSubscriptionArray FSubscriptions;
  bool FNew = false;  // not stored yet
  bool FModified = false;
  bool FDeleted = false;
};
