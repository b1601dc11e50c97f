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
// The *_raw texts and Contents are HTML (markup and references as the feed gave
// them, already cleaned by the reader); the others are their plain texts.
class TFeedItem {
 public:
  // Back to the state of a new item.
  void Initialize();
  // Every field, the image included; false for no source.
  [[nodiscard]] bool CopyFromItem(const TFeedItem* aSrcItem);
  // The label bits of the rules (Field 1 tests Title, Field 2 Description, Field 3
  // never matches) plus 0x80.
  void CalculateFlags(const TArticlesFlagsCfgArray& aCfgArray);
  // Builds HTML, the item's page, from the channel and the item.
  bool CalculateContent(const TFeedChannelInfo& aChannelInfo);

  int id = -1;              // row in feeds.db; -1 while not stored
  int SubscriptionID = -1;  // -1 while not known
  QString Title;
  QString Description;
  QString Subtitle;
  QString Contents;
  QString Title_raw;
  QString Description_raw;
  QString Subtitle_raw;
  QString HTML;  // the complete page of the item
  QString Link;
  QString guid;
  TDateTime Date = 0;  // UTC
  int Flags = 0;
  quint64 Hash = 0;
  TFeedImgInfo ImgInfo;  // the item's own image, shown when HasInfo
};

// Feed items carry this bit from the moment the reader builds them.
constexpr int FEED_ITEM_FLAG_BUILT = 0x80;

// A value that goes between double quotes in the item page: " and < become
// references, and so does every & that starts no character reference (a reference
// the feed wrote stays one).
QString FeedAttributeValue(const QString& aText);

// One node of the feed folder tree; it owns its sub-folders.
class TFeedFolder {
 public:
  TFeedFolder() = default;
  // Row data, then deep copies of the sub-folders (stopping at the first that
  // fails) and copies of the subscriptions; the three marks are not copied.
  [[nodiscard]] bool CopyFromFolder(const TFeedFolder* aSrcFolder);
  // Index of the subscription with that id, searched from the last; -1 for none.
  int SearchSubscription(int aID) const;
  // Removes that subscription, keeping the order of the others; false when absent.
  [[nodiscard]] bool DeleteSubscription(int aID);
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
