/*
 * Gives the own engine's settings dialog its calls on the central service object through a thin
 * adapter that keeps no settings or results itself.
 */
#include "service/manager/uHTTPConfigDlgCalls.h"

#include "service/manager/uBrowserSettingsCallsOf.h"

namespace {

// The shared calls, the constructor and FManager come from the template base, so only the calls
// particular to this dialog are written here.
class THTTPConfigDlgCalls final : public TBrowserSettingsCallsOf<IHTTPConfigDlgCalls> {
 public:
  using TBrowserSettingsCallsOf::TBrowserSettingsCallsOf;
  void HTTP_GetConfigInfo(THTTPConfigInfo& aConfigInfo, QStringList& aContentTypes, QStringList& aActions) override {
    FManager.HTTP_GetConfigInfo(aConfigInfo, aContentTypes, aActions);
  }
  void HTTP_SetConfigInfo(const THTTPConfigInfo& aConfigInfo) override { FManager.HTTP_SetConfigInfo(aConfigInfo); }
  void Cache_FullCheck(win::HWND aHandle) override { FManager.Cache_FullCheck(aHandle); }
  void Cookies_FullCheck(win::HWND aHandle) override { FManager.Cookies_FullCheck(aHandle); }
  void Cache_Delete(win::HWND aHandle) override { FManager.Cache_Delete(aHandle); }
  void Cookies_Delete(win::HWND aHandle) override { FManager.Cookies_Delete(aHandle); }
  void RefreshSpeedDialInfo() override { FManager.RefreshSpeedDialInfo(); }
};

}  // namespace

std::unique_ptr<IHTTPConfigDlgCalls> CreateHTTPConfigDlgCalls(TDownloadManager* aManager) {
  // A null manager gives a null result, which the dialog must test before its first call.
  if (aManager == nullptr) return nullptr;
  return std::make_unique<THTTPConfigDlgCalls>(*aManager);
}
