/*
 * Connects the feed job with feeds.db by registering a factory at the central service object. The
 * jobs it makes share one adapter, which forwards their store calls to that object. Adapter and
 * factory hold a plain reference and pointer into it, so the service object must outlive them and
 * the jobs.
 */
#include "news/feeds/uFeedResourceKind.h"

#include <memory>

#include "news/feeds/uFeedResourceElement.h"
#include "resources/elements/uResourceKindFactories.h"
#include "service/manager/uFeedsDatabaseCalls.h"
#include "service/manager/uManagerInterfaces.h"

namespace {

// feeds.db as the central service object reaches it.
class TManagerFeedStore final : public IFeedJobStore {
 public:
  explicit TManagerFeedStore(IFeedsDatabaseCalls& aManager) : FManager(aManager) {}
  bool GetArtFlags(TArticlesFlagsCfgArray& aRules) override { return FManager.Feeds_GetArtFlags(aRules); }
  bool InsertFeedItemList(TFastList<TFeedItem>& aItemList, quint32& aNewItems) override {
    return FManager.Feeds_InsertFeedItemList(aItemList, aNewItems);
  }
  bool SubscriptionExists(int aID) override { return FManager.Feeds_SubscriptionExists(aID); }

 private:
  IFeedsDatabaseCalls& FManager;
};

}  // namespace

void RegisterFeedResourceKind(TDownloadManager& aManager) {
  auto Store = std::make_shared<TManagerFeedStore>(*FeedsDatabaseCalls(&aManager));
  ITextResourceManager* Texts = TextResourceManager(&aManager);
  // The lambda captures Store by value, so the adapter lives as long as the factory or one of its
  // jobs.
  ResourceKindRegistry(&aManager)->SetFeedResourceFactory(
      [Texts, Store](quint32 aID) -> std::unique_ptr<TResourceElement> {
        auto Element = std::make_unique<TFeedResourceElement>(aID);
        Element->DownloadMgrObj = Texts;
        Element->Store = Store;
        return Element;
      });
}
