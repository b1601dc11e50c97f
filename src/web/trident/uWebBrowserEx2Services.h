#pragma once
// What the browser wrapper hands the control for its service queries: the window
// services a popup's page moves and resizes its form through, and the download
// manager the control gives its downloads to. Each passes the call to the wrapper
// while it lives; once the wrapper is gone the control's late calls are answered and
// dropped.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserHost.h"

class TWebBrowserEx2;

namespace trident {

class TWebBrowserEx2Services final
    : public com::TComObject<TWebBrowserEx2Services, webbrowser::IHTMLOMWindowServices,
                             webbrowser::IDownloadManager> {
 public:
  explicit TWebBrowserEx2Services(TWebBrowserEx2& aWrapper) : fWrapper(&aWrapper) {}
  void Detach() { fWrapper = nullptr; }

  // IHTMLOMWindowServices: S_OK whatever became of the move.
  webbrowser::HRESULT moveTo(std::int32_t aX, std::int32_t aY) override;
  webbrowser::HRESULT moveBy(std::int32_t aX, std::int32_t aY) override;
  webbrowser::HRESULT resizeTo(std::int32_t aX, std::int32_t aY) override;
  webbrowser::HRESULT resizeBy(std::int32_t aX, std::int32_t aY) override;
  // IDownloadManager
  webbrowser::HRESULT Download(webbrowser::LPCWSTR aUrl, std::uint32_t aBindVerb, std::uint32_t aBindFlags,
                               webbrowser::LPCWSTR aRedirect, webbrowser::HWND aWindow) override;

 private:
  TWebBrowserEx2* fWrapper;  // not held: the wrapper owns this object
};

}  // namespace trident
