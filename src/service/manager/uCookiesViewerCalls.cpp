/*
 * Adapts the central service object to the cookies window's narrow interface by plain forwarding,
 * with the same window handle passed on for the replies.
 */
#include "service/manager/uCookiesViewerCalls.h"

#include "service/manager/uDownloadManager.h"

namespace {

class TCookiesViewerCalls final : public ICookiesViewerCalls {
 public:
  explicit TCookiesViewerCalls(TDownloadManager& aManager) : FManager(aManager) {}
  void GetAllCookies(win::HWND aHandle) override { FManager.GetAllCookies(aHandle); }
  bool CopyCookieResults(TFastList<TBrowserCookie>& aCookieList) override {
    return FManager.CopyCookieResults(aCookieList);
  }
  void Cookies_Delete(win::HWND aHandle) override { FManager.Cookies_Delete(aHandle); }
  void Cookies_DeleteByID(win::HWND aHandle, qint64 aID) override { FManager.Cookies_DeleteByID(aHandle, aID); }

 private:
  TDownloadManager& FManager;
};

}  // namespace

std::unique_ptr<ICookiesViewerCalls> CreateCookiesViewerCalls(TDownloadManager* aManager) {
  // Checked before the dereference, as the adapter keeps a reference; the manager stays owned
  // elsewhere and must outlive the result.
  if (aManager == nullptr) return nullptr;
  return std::make_unique<TCookiesViewerCalls>(*aManager);
}
