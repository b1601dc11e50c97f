#include "service/manager/uHTTPIEPanelCalls.h"

#include "service/manager/uDownloadManager.h"

namespace {

class THTTPIEPanelCalls final : public IHTTPIEPanelCalls {
 public:
  explicit THTTPIEPanelCalls(TDownloadManager& aManager) : FManager(aManager) {}
  bool SpeedDial_URIExists(const QString& aURI) override { return FManager.SpeedDial_URIExists(aURI); }
  qint32 ExternalIP_LoadResource(IResourceWebPanel* aOwner, qint32 aPageID) override {
    return FManager.ExternalIP_LoadResource(aOwner, aPageID);
  }

 private:
  TDownloadManager& FManager;
};

}  // namespace

std::unique_ptr<IHTTPIEPanelCalls> CreateHTTPIEPanelCalls(TDownloadManager* aManager) {
  if (aManager == nullptr) return nullptr;
  return std::make_unique<THTTPIEPanelCalls>(*aManager);
}
