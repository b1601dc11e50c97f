/*
 * Forwards the favicon, speed dial and GDI+ calls made through IHTTPWV2ThreadCalls to the central
 * TDownloadManager, adding no logic or locking of its own. The adapter class is hidden in the
 * unnamed namespace, so other code gets one from the factory and sees only the interface.
 */
#include "service/manager/uHTTPWV2ThreadCalls.h"

#include "service/manager/uDownloadManager.h"

namespace {

class THTTPWV2ThreadCalls final : public IHTTPWV2ThreadCalls {
 public:
  explicit THTTPWV2ThreadCalls(TDownloadManager& aManager) : FManager(aManager) {}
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
  // A reference without ownership: the manager must outlive this object.
  TDownloadManager& FManager;
};

}  // namespace

std::unique_ptr<IHTTPWV2ThreadCalls> CreateHTTPWV2ThreadCalls(TDownloadManager* aManager) {
  // A null manager gives a null adapter, so callers must test the result.
  if (aManager == nullptr) return nullptr;
  return std::make_unique<THTTPWV2ThreadCalls>(*aManager);
}
