#include "service/manager/uHTTPWV2PanelCalls.h"

#include "service/manager/uDownloadManager.h"

namespace {

class THTTPWV2PanelCalls final : public IHTTPWV2PanelCalls {
 public:
  explicit THTTPWV2PanelCalls(TDownloadManager& aManager) : FManager(aManager) {}
  void CopyWV2WebBrowserConfig(IWebView2BrowserConfig* aBrowser) override {
    FManager.CopyWV2WebBrowserConfig(aBrowser);
  }

 private:
  TDownloadManager& FManager;
};

}  // namespace

std::unique_ptr<IHTTPWV2PanelCalls> CreateHTTPWV2PanelCalls(TDownloadManager* aManager) {
  if (aManager == nullptr) return nullptr;
  return std::make_unique<THTTPWV2PanelCalls>(*aManager);
}
