/*
 * Passes the own engine's web tab's private-data deletions and its speed-dial update on to the
 * central service object, through an adapter that holds only a reference to it.
 */
#include "service/manager/uHTTPPanelCalls.h"

#include "service/manager/uDownloadManager.h"

namespace {

class THTTPPanelCalls final : public IHTTPPanelCalls {
 public:
  explicit THTTPPanelCalls(TDownloadManager& aManager) : FManager(aManager) {}
  void Bookmark_Cache_Delete(win::HWND aHandle) override { FManager.Bookmark_Cache_Delete(aHandle); }
  void Cookies_Delete(win::HWND aHandle) override { FManager.Cookies_Delete(aHandle); }
  bool History_DeleteOldHistoryItems(win::HWND aHandle, bool aDeleteAll) override {
    return FManager.History_DeleteOldHistoryItems(aHandle, aDeleteAll);
  }
  void Cache_Delete(win::HWND aHandle) override { FManager.Cache_Delete(aHandle); }
  bool Web_DeleteLoginAutoFill(win::HWND aHandle) override { return FManager.Web_DeleteLoginAutoFill(aHandle); }
  bool UpdateSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle) override {
    // All three picture arguments are null, the favicon included, unlike the other web tabs'
    // versions, which pass on an icon from the caller.
    return FManager.UpdateSpeedDialInfo(aPosition, aURI, aTitle, nullptr, nullptr, nullptr, 0);
  }

 private:
  TDownloadManager& FManager;
};

}  // namespace

std::unique_ptr<IHTTPPanelCalls> CreateHTTPPanelCalls(TDownloadManager* aManager) {
  // Checked here because the adapter's reference needs a real manager.
  if (aManager == nullptr) return nullptr;
  return std::make_unique<THTTPPanelCalls>(*aManager);
}
