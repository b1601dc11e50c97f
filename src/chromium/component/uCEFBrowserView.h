#pragma once
// A view that shows a browser.
#include "chromium/component/uCEFView.h"

class ICefBrowserViewDelegate;
class ICefClient;
class ICefDictionaryValue;
class ICefRequestContext;

class TCefBrowserViewRef : public TCefViewRef, public virtual ICefBrowserView {
 public:
  explicit TCefBrowserViewRef(void* aData) : TCefViewRef(aData) {}
  TRefPtr<ICefBrowser> GetBrowser() override;
  TRefPtr<ICefView> GetChromeToolbar() override;
  void SetPreferAccelerators(bool aPreferAccelerators) override;

  [[nodiscard]] static TRefPtr<ICefBrowserView> UnWrap(void* aData);
  // A browser view over a new browser; null for a null client or delegate, or when
  // the runtime makes none. Extra information and request context may be null.
  [[nodiscard]] static TRefPtr<ICefBrowserView> CreateBrowserView(const TRefPtr<ICefClient>& aClient,
                                                                  const QString& aUrl,
                                                                  const TCefBrowserSettings& aSettings,
                                                                  const TRefPtr<ICefDictionaryValue>& aExtraInfo,
                                                                  const TRefPtr<ICefRequestContext>& aRequestContext,
                                                                  const TRefPtr<ICefBrowserViewDelegate>& aDelegate);
  // The browser view that shows aBrowser; null for a null browser or none.
  [[nodiscard]] static TRefPtr<ICefBrowserView> GetForBrowser(const TRefPtr<ICefBrowser>& aBrowser);

 private:
  [[nodiscard]] cef_browser_view_t* S() const { return Data<cef_browser_view_t>(); }
};
