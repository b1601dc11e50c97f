#include "service/manager/uHTTPConfigDlgCalls.h"

#include "service/manager/uDownloadManager.h"

namespace {

class THTTPConfigDlgCalls final : public IHTTPConfigDlgCalls {
 public:
  explicit THTTPConfigDlgCalls(TDownloadManager& aManager) : FManager(aManager) {}
  void HTTP_GetConfigInfo(THTTPConfigInfo& aConfigInfo, QStringList& aContentTypes, QStringList& aActions) override {
    FManager.HTTP_GetConfigInfo(aConfigInfo, aContentTypes, aActions);
  }
  void HTTP_SetConfigInfo(const THTTPConfigInfo& aConfigInfo) override { FManager.HTTP_SetConfigInfo(aConfigInfo); }
  void AddSafeBrowsingJobs() override { FManager.AddSafeBrowsingJobs(); }
  bool CopyStartupPagesToList(QStringList& aList) override { return FManager.CopyStartupPagesToList(aList); }
  bool CopyStartupPagesFromList(const QStringList& aList) override {
    return FManager.CopyStartupPagesFromList(aList);
  }
  void SaveStartupPages() override { FManager.SaveStartupPages(); }
  bool CopyToProtocolList(std::unique_ptr<TProtocolList>& aList) override {
    return FManager.CopyToProtocolList(aList);
  }
  bool SaveProtocolList(const TProtocolList* aList) override { return FManager.SaveProtocolList(aList); }
  void Cache_FullCheck(win::HWND aHandle) override { FManager.Cache_FullCheck(aHandle); }
  void Cookies_FullCheck(win::HWND aHandle) override { FManager.Cookies_FullCheck(aHandle); }
  void Bookmark_FullCheck(win::HWND aHandle) override { FManager.Bookmark_FullCheck(aHandle); }
  void Phishtank_FullCheck(win::HWND aHandle) override { FManager.Phishtank_FullCheck(aHandle); }
  void Cache_Delete(win::HWND aHandle) override { FManager.Cache_Delete(aHandle); }
  bool History_DeleteOldHistoryItems(win::HWND aHandle, bool aDeleteAll) override {
    return FManager.History_DeleteOldHistoryItems(aHandle, aDeleteAll);
  }
  void Cookies_Delete(win::HWND aHandle) override { FManager.Cookies_Delete(aHandle); }
  void RefreshSpeedDialInfo() override { FManager.RefreshSpeedDialInfo(); }

 private:
  TDownloadManager& FManager;
};

}  // namespace

std::unique_ptr<IHTTPConfigDlgCalls> CreateHTTPConfigDlgCalls(TDownloadManager* aManager) {
  if (aManager == nullptr) return nullptr;
  return std::make_unique<THTTPConfigDlgCalls>(*aManager);
}
