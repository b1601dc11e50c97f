/*
 * Connects the program to WebView2. One object owns the loader and reports its state; another
 * makes the hidden browsers and routes their events to the main module. Registration creates a
 * single runtime object and shares it between both links, so the engines see the loader as soon as
 * it has been created. Starting the loader does not wait for the environment, so its outcome is
 * read later from the state queries.
 */
#include "app/uWebView2Link.h"

#include "app/uAppLog.h"
#include "app/uBrowserEngineLinks.h"
#include "app/uBrowserRuntimeLink.h"
#include "app/uMainDataModule.h"
#include "app/uMainModuleServices.h"
#include "app/uWebView2BkgBrowser.h"
#include "service/manager/uDownloadManager.h"
#include "webview2/uWVLoader.h"

namespace {

// Callers ask this object rather than the loader itself, so the queries also work before the
// loader is created and after it is destroyed.
class TWebView2Runtime final : public IWebView2Runtime, public IWebView2Loader {
 public:
  void CreateGlobalWebView2Loader(const TWebView2LoaderSettings& aSettings) override {
    // A second call changes nothing, even with other settings or after a failed start; a new
    // loader needs DestroyGlobalWebView2Loader first.
    if (FLoader) return;
    FLoader = std::make_unique<TWVLoader>();
    TWVLoader& L = *FLoader;
    // The settings must be in place before StartWebView2 below, which starts the runtime with
    // them.
    L.ShowMessageDlg = aSettings.ShowMessageDlg;
    L.SetCurrentDir = aSettings.SetCurrentDir;
    L.HyperlinkAuditing = aSettings.HyperlinkAuditing;
    L.DisableBackgroundNetworking = aSettings.DisableBackgroundNetworking;
    L.SmartScreenProtectionEnabled = aSettings.SmartScreenProtectionEnabled;
    L.Language = aSettings.Language;
    L.EnableGPU = aSettings.EnableGPU;
    L.UserDataFolder = aSettings.UserDataFolder;
    L.AutoplayPolicy = aSettings.AutoplayPolicy;
    L.ProxySettings().NoProxyServer = aSettings.NoProxyServer;
    L.ProxySettings().AutoDetect = aSettings.AutoDetectProxy;
    L.ProxySettings().Server = aSettings.ProxyServer;
    L.BlinkSettings = aSettings.BlinkSettings;
    L.EnableFeatures = aSettings.EnableFeatures;
    L.AdditionalBrowserArguments = aSettings.AdditionalBrowserArguments;
    // The environment comes later from the loop; the log says how it went.
    L.OnEnvironmentCreated = [](TWVLoader&) { qCInfo(lcApp, "start-up: the WebView2 environment is ready"); };
    L.OnInitializationError = [](TWVLoader& aLoader) {
      qCWarning(lcApp, "start-up: the WebView2 environment failed: %s", qUtf8Printable(aLoader.ErrorMessage()));
    };
    // A failure is data: the main module reads it and offers no WebView2 tabs.
    if (!L.StartWebView2())
      qCWarning(lcApp, "start-up: the WebView2 runtime is not available: %s", qUtf8Printable(L.ErrorMessage()));
  }

  void DestroyGlobalWebView2Loader() override { FLoader.reset(); }

  bool Initialized() const override { return FLoader && FLoader->Initialized(); }
  // No loader counts as failed. This is not the opposite of Initialized: while the environment is
  // still being made, both can be false.
  bool Failed() const override { return !FLoader || FLoader->InitializationError(); }
  QString ErrorMessage() const override { return FLoader ? FLoader->ErrorMessage() : QString(); }
  bool SupportsControllerOptions() const override { return FLoader && FLoader->SupportsControllerOptions(); }

 private:
  std::unique_ptr<TWVLoader> FLoader;
};

// The engines as the main module sees them with only the WebView2 binding: no
// Chromium runtime; its hidden WebView2 browsers are the binding's components.
class TWebView2Engines final : public IBrowserEngines {
 public:
  explicit TWebView2Engines(std::shared_ptr<const IWebView2Loader> aLoader) : FLoader(std::move(aLoader)) {}

  bool ChromiumAvailable() const override { return false; }
  std::unique_ptr<ICEFBkgBrowser> CreateChromiumBrowser(const QString&, TWinControl&) override { return nullptr; }
  // The main module asks with itself as the parent: its events hear the browser.
  std::unique_ptr<IWV2BkgBrowser> CreateWebView2Browser(const QString& aName, bool aPrivateMode,
                                                        TWinControl& aParent) override {
    TWV2BkgBrowserEvents events;
    // Under another parent the events stay empty and the browser runs unheard. The closures hold a
    // bare pointer to the module, so the browser must not outlive it.
    if (auto* const module = dynamic_cast<TMainDataModule*>(&aParent)) {
      // The two browsers report to separate methods, which is how the module tells them apart.
      // Cookie answers are wired for the ordinary browser and the end of clearing an origin for
      // the private one; the opposite cases pass without notice.
      if (aPrivateMode) {
        events.AfterCreated = [module] {
          qCInfo(lcApp, "start-up: the private hidden WebView2 browser was created");
          module->WV2PMAfterCreated();
        };
        events.InitializationError = [module] { module->WV2PMInitializationError(); };
        events.ClearDataForOriginCompleted = [module] { module->WV2PMClearDataForOriginCompleted(); };
      } else {
        events.AfterCreated = [module] {
          qCInfo(lcApp, "start-up: the hidden WebView2 browser was created");
          module->WV2AfterCreated();
        };
        events.InitializationError = [module] { module->WV2InitializationError(); };
        events.GetCookiesCompleted = [module](bool aResult, const std::vector<TWV2Cookie>& aCookies) {
          module->WV2GetCookiesCompleted(aResult, aCookies);
        };
      }
    }
    return MakeWebView2BkgBrowser(aName, aPrivateMode, aParent, std::move(events));
  }
  // The pointer stays owned here and is valid as long as this object keeps its share of the
  // runtime.
  const IWebView2Loader* WebView2Loader() const override { return FLoader.get(); }
  void CopyChromiumConfig(TDownloadManager&, IBkgBrowser&, bool) override {}
  void CopyWebView2Config(TDownloadManager& aManager, IBkgBrowser& aBrowser) override {
    // A browser of another engine yields nullptr and is left as it is.
    if (IWebView2BrowserConfig* const config = WebView2BrowserConfig(aBrowser)) aManager.CopyWV2WebBrowserConfig(config);
  }
  int ChromiumChildProcessCount() const override { return 0; }

 private:
  std::shared_ptr<const IWebView2Loader> FLoader;
};

}  // namespace

std::shared_ptr<IBrowserEngines> MakeWebView2Engines(std::shared_ptr<const IWebView2Loader> aLoader) {
  return std::make_shared<TWebView2Engines>(std::move(aLoader));
}

void RegisterWebView2Binding() {
  auto Runtime = std::make_shared<TWebView2Runtime>();
  // The engines take their share first, as a const loader, because the next line moves Runtime
  // away; in the opposite order they would get an empty pointer and report no loader.
  SetDefaultBrowserEngines(MakeWebView2Engines(Runtime));
  SetWebView2Runtime(std::move(Runtime));
}
