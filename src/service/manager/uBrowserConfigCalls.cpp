#include "service/manager/uBrowserConfigCalls.h"

#include "service/manager/uDownloadManager.h"

namespace {

class TBrowserConfigCalls final : public IBrowserConfigCalls {
 public:
  explicit TBrowserConfigCalls(TDownloadManager& aManager) : FManager(aManager) {}
  bool CopyAdBlockHostsToList(QStringList& aList) override { return FManager.CopyAdBlockHostsToList(aList); }
  bool CopyAdBlockHostsFromList(const QStringList& aList) override { return FManager.CopyAdBlockHostsFromList(aList); }
  void SaveAdBlockHosts() override { FManager.SaveAdBlockHosts(); }
  bool CopyStartupPagesToList(QStringList& aList) override { return FManager.CopyStartupPagesToList(aList); }
  bool CopyStartupPagesFromList(const QStringList& aList) override {
    return FManager.CopyStartupPagesFromList(aList);
  }
  void SaveStartupPages() override { FManager.SaveStartupPages(); }
  bool CopyToProtocolList(std::unique_ptr<TProtocolList>& aList) override {
    return FManager.CopyToProtocolList(aList);
  }
  bool SaveProtocolList(const TProtocolList* aList) override { return FManager.SaveProtocolList(aList); }
  void AddSafeBrowsingJobs() override { FManager.AddSafeBrowsingJobs(); }
  bool ShowAllowedDomains(win::HWND aParentForm) override { return FManager.ShowAllowedDomains(aParentForm); }
  bool History_DeleteOldHistoryItems(win::HWND aHandle, bool aDeleteAll) override {
    return FManager.History_DeleteOldHistoryItems(aHandle, aDeleteAll);
  }
  void Phishtank_FullCheck(win::HWND aHandle) override { FManager.Phishtank_FullCheck(aHandle); }
  void Bookmark_FullCheck(win::HWND aHandle) override { FManager.Bookmark_FullCheck(aHandle); }

 private:
  TDownloadManager& FManager;
};

}  // namespace

std::unique_ptr<IBrowserConfigCalls> CreateBrowserConfigCalls(TDownloadManager* aManager) {
  if (aManager == nullptr) return nullptr;
  return std::make_unique<TBrowserConfigCalls>(*aManager);
}
