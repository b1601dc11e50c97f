#include "service/manager/uTabWorkerThreadCalls.h"

#include "service/manager/uDownloadManager.h"

namespace {

class TTabWorkerThreadCalls final : public ITabWorkerThreadCalls {
 public:
  explicit TTabWorkerThreadCalls(TDownloadManager& aManager) : FManager(aManager) {}
  void Bookmark_StoreFavIcon(TResourceElement* aElement) override { FManager.Bookmark_StoreFavIcon(aElement); }
  void Bookmark_UpdateFavIconHash(const QString& aURI, quint64 aFavIconHash) override {
    FManager.Bookmark_UpdateFavIconHash(aURI, aFavIconHash);
  }
  void SpeedDial_UpdateFavIcon(const QString& aCurrentURI, const QString& aInitialURI,
                               const ISpeedDialImage* aFavIcon) override {
    FManager.SpeedDial_UpdateFavIcon(aCurrentURI, aInitialURI, aFavIcon);
  }
  bool SpeedDial_URIExists(const QString& aURI) override { return FManager.SpeedDial_URIExists(aURI); }
  bool UseGDIPlus() override { return FManager.UseGDIPlus(); }

 private:
  TDownloadManager& FManager;
};

}  // namespace

std::unique_ptr<ITabWorkerThreadCalls> CreateTabWorkerThreadCalls(TDownloadManager* aManager) {
  if (aManager == nullptr) return nullptr;
  return std::make_unique<TTabWorkerThreadCalls>(*aManager);
}
