/*
 * Presents one hidden browser through two interfaces, one for the main module and one for the
 * settings push. Calls are forwarded to the TWebView2HiddenBrowser held as a member; added here
 * are the name, a guard on the user agent and the conversion of the event record and its cookies.
 * Events travel the other way, through functions handed over at construction.
 */
#include "app/uWebView2BkgBrowser.h"

#include "app/uWebView2HiddenBrowser.h"
#include "service/manager/uBrowserEngineLinks.h"

namespace {

class TWV2BkgBrowser final : public IWV2BkgBrowser, public IWebView2BrowserConfig {
 public:
  TWV2BkgBrowser(const QString& aName, bool aPrivateMode, TWinControl& aParent, TWV2BkgBrowserEvents aEvents)
      : FName(aName), FBrowser(aPrivateMode, aParent, HiddenEvents(std::move(aEvents))) {}

  QString Name() const override { return FName; }
  void DestroyContainer() override { FBrowser.DestroyContainer(); }
  bool Initialized() const override { return FBrowser.Initialized(); }
  bool CreateBrowser() override { return FBrowser.CreateBrowser(); }

  QString UserAgent() const override { return FBrowser.UserAgent(); }
  bool ClearCache() override { return FBrowser.ClearCache(); }
  bool GetCookies(const QString& aURI) override { return FBrowser.GetCookies(aURI); }
  // The Domain is not compared: the Handle alone picks the cookie, so one kept from an earlier
  // answer must not be passed.
  void DeleteCookie(const TWV2Cookie& aCookie) override { FBrowser.DeleteCookie(aCookie.Handle); }
  void DeleteAllCookies() override { FBrowser.DeleteAllCookies(); }
  bool IsInPrivateModeEnabled() const override { return FBrowser.IsInPrivateModeEnabled(); }
  bool ClearDataForOrigin(const QString& aOrigin) override { return FBrowser.ClearDataForOrigin(aOrigin); }

  void SetScriptEnabled(bool aValue) override { FBrowser.SetScriptEnabled(aValue); }
  void SetIsPasswordAutosaveEnabled(bool aValue) override { FBrowser.SetIsPasswordAutosaveEnabled(aValue); }
  void SetIsGeneralAutofillEnabled(bool aValue) override { FBrowser.SetIsGeneralAutofillEnabled(aValue); }
  // The engine's own agent is recorded only once the start-up is over, so the push
  // at creation may bring none: the browser then keeps its own instead of an empty one.
  void SetUserAgent(const QString& aValue) override {
    if (!aValue.isEmpty()) FBrowser.SetUserAgent(aValue);
  }

 private:
  // Taken by value so that the functions can be moved out one by one. Three have the same
  // signature on both sides; the cookie event needs a converter because the two cookie structs are
  // distinct types.
  [[nodiscard]] static TWebView2HiddenBrowser::TEvents HiddenEvents(TWV2BkgBrowserEvents aEvents) {
    TWebView2HiddenBrowser::TEvents events;
    events.AfterCreated = std::move(aEvents.AfterCreated);
    events.InitializationError = std::move(aEvents.InitializationError);
    events.ClearDataForOriginCompleted = std::move(aEvents.ClearDataForOriginCompleted);
    // Without a handler the event stays empty, which the inner browser tests before it calls.
    if (aEvents.GetCookiesCompleted)
      events.GetCookiesCompleted = [completed = std::move(aEvents.GetCookiesCompleted)](
                                       bool aResult, const std::vector<TWebView2HiddenBrowser::TCookie>& aCookies) {
        // Order and handles are kept: three cookies arrive with the handles 0, 1 and 2.
        std::vector<TWV2Cookie> cookies;
        cookies.reserve(aCookies.size());
        for (const auto& cookie : aCookies) cookies.push_back(TWV2Cookie{cookie.Domain, cookie.Handle});
        completed(aResult, cookies);
      };
    return events;
  }

  QString FName;
  TWebView2HiddenBrowser FBrowser;
};

}  // namespace

std::unique_ptr<IWV2BkgBrowser> MakeWebView2BkgBrowser(const QString& aName, bool aPrivateMode, TWinControl& aParent,
                                                       TWV2BkgBrowserEvents aEvents) {
  return std::make_unique<TWV2BkgBrowser>(aName, aPrivateMode, aParent, std::move(aEvents));
}

IWebView2BrowserConfig* WebView2BrowserConfig(IBkgBrowser& aBrowser) {
  // A cast across from one interface to the other, which works because TWV2BkgBrowser implements
  // both.
  return dynamic_cast<IWebView2BrowserConfig*>(&aBrowser);
}
