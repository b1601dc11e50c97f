#include "service/manager/uWebNavigationCalls.h"

#include "service/manager/uDownloadManager.h"

namespace {

class TWebNavigationCalls final : public IWebNavigationCalls {
 public:
  explicit TWebNavigationCalls(TDownloadManager& aManager) : FManager(aManager) {}
  bool Bookmark_SearchAutoComplete(win::HWND aHandle, TBookmarkACData& aQuery) override {
    return FManager.Bookmark_SearchAutoComplete(aHandle, aQuery);
  }
  bool Bookmark_CopyToACData(TBookmarkACData& aResults) override { return FManager.Bookmark_CopyToACData(aResults); }
  bool History_SelectAllHistory(win::HWND aHandle) override { return FManager.History_SelectAllHistory(aHandle); }
  bool History_CopyToData(THistoryData& aHistory) override { return FManager.History_CopyToData(aHistory); }
  bool SafeBrowsing_YandexManualCheck(const QString& aURI) override {
    return FManager.SafeBrowsing_YandexManualCheck(aURI);
  }

 private:
  TDownloadManager& FManager;
};

}  // namespace

std::unique_ptr<IWebNavigationCalls> CreateWebNavigationCalls(TDownloadManager* aManager) {
  if (aManager == nullptr) return nullptr;
  return std::make_unique<TWebNavigationCalls>(*aManager);
}
