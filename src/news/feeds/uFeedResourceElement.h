#pragma once
// The network job that fetches one feed subscription: the fetch thread downloads
// it as a text, then ProcessElement reads the document into items (TFeedReader),
// stores the new ones in feeds.db and tells the job scheduler.
#include <QString>
#include <memory>

#include "foundation/uFastList.h"
#include "foundation/uFeedRecords.h"
#include "foundation/uMessageRecords.h"
#include "resources/elements/uResourceKindFactories.h"
#include "resources/elements/uTextResourceElement.h"

// The calls the job makes into feeds.db, through the central service object.
class IFeedJobStore {
 public:
  virtual bool GetArtFlags(TArticlesFlagsCfgArray& aRules) = 0;
  virtual bool InsertFeedItemList(TFastList<TFeedItem>& aItemList, quint32& aNewItems) = 0;
  virtual bool SubscriptionExists(int aID) = 0;

 protected:
  ~IFeedJobStore() = default;
};

class TFeedResourceElement final : public TTextResourceElement, public IFeedResourceKind {
 public:
  explicit TFeedResourceElement(quint32 aID) : TTextResourceElement(aID) {}

  bool IsText() const override { return false; }
  bool IsFeed() const override { return true; }
  qint32 ResourceType() const override { return 12; }
  QString DefaultExtension() const override { return QStringLiteral(".xml"); }
  // The host, "_" and the word for a feed; the word alone without a host.
  QString GetDefaultFileName() const override;
  // No media type, a feed type or an XML type.
  bool GetIsExpectedContentType() const override;
  // Tells the job scheduler (owners of type 9); nothing while stopping.
  void OwnerSetCompleted() override;
  // Reads and stores the download: status 3 and contents, or status 6; then the
  // owners are told.
  void ProcessElement() override;

  void SetFeedInfo(const QString& aName, TColor aColor, qint32 aAnnType, qint32 aSubscriptionID) override;
  void GetFeedResult(qint32& aNewItems, QString& aName, TColor& aColor, qint32& aAnnType) const override;

  // Reads the decoded text and stores the items through the store; without a store
  // the reading alone decides.
  [[nodiscard]] bool ParseFeed();

  // The store the job writes to; shared with the kind's factory. None stores nothing.
  std::shared_ptr<IFeedJobStore> Store;

  // Read by the tests and the scheduler's questions after completion.
  const TFastList<TFeedItem>* ItemList() const { return FItemList.get(); }
  qint32 SubscriptionID() const { return FSubscriptionID; }
  qint32 TotalItems() const { return FTotalItems; }
  qint32 NewItems() const { return FNewItems; }

 private:
  std::unique_ptr<TFastObjectList<TFeedItem>> FItemList;
  qint32 FSubscriptionID = -1;
  qint32 FTotalItems = 0;
  qint32 FNewItems = 0;
  QString FName;
  TColor FColor = 0x1FFFFFFF;  // no colour
  quint8 FAnnType = 1;
};
