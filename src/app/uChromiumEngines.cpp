/*
 * Links the main module to the Chromium runtime by implementing the engine interface it asks for
 * browsers, URL requests, popups and request contexts. Objects that need a running runtime are
 * created only once the application object reports that it is initialized; before that callers get
 * null. Browser and request events go straight to the module through a raw pointer, on whatever
 * thread the runtime uses. Calls for WebView2 are forwarded to the engines object wrapped at
 * registration, so one object serves both.
 */
#include "app/uChromiumEngines.h"

#include <QByteArray>

#include "app/uChromiumBkgBrowser.h"
#include "app/uMainDataModule.h"
#include "app/uMainModuleServices.h"
#include "chromium/component/uCEFUrlRequestClientComponent.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFChromiumBrowserConfig.h"
#include "chromium/wrappers/uCEFApplicationCore.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "chromium/wrappers/uCEFRequestContext.h"
#include "chromium/wrappers/uCEFUrlRequest.h"
#include "service/manager/uDownloadManager.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/chromium/uPopUpBrowserCEFFrmMaker.h"

namespace {

class TURLRequest final : public IURLRequest {
 public:
  explicit TURLRequest(TRefPtr<ICefUrlRequest> aRequest) : FRequest(std::move(aRequest)) {}
  // Needs no null check: CreateRequest returns early when the runtime gives no request, so a
  // wrapper is built only around a real one.
  void Cancel() override { FRequest->Cancel(); }

 private:
  TRefPtr<ICefUrlRequest> FRequest;
};

// The module's URL requests through the runtime's URL-request component; its
// events come on the runtime's thread and go to the module as they are.
class TURLRequestClient final : public IURLRequestClient {
 public:
  // The handlers hold the bare module pointer, so the module must outlive this client and any
  // request still running through it.
  explicit TURLRequestClient(TMainDataModule* aModule) {
    FComponent.OnCreateURLRequest = [aModule](TCEFUrlRequestClientComponent&) { aModule->URLRequestCreate(); };
    FComponent.OnDownloadData = [aModule](TCEFUrlRequestClientComponent&, TCEFUrlRequestClientComponent::TRequestArg,
                                          const void* aData, std::uint64_t aLength) {
      // The runtime's buffer is valid only during the callback; this QByteArray constructor copies
      // the bytes, so the module may keep them.
      aModule->URLRequestData(QByteArray(static_cast<const char*>(aData), static_cast<qsizetype>(aLength)));
    };
    FComponent.OnDownloadProgress = [aModule](TCEFUrlRequestClientComponent&,
                                              TCEFUrlRequestClientComponent::TRequestArg, std::int64_t,
                                              std::int64_t) { aModule->URLRequestProgress(); };
    FComponent.OnRequestComplete = [aModule](TCEFUrlRequestClientComponent&,
                                             TCEFUrlRequestClientComponent::TRequestArg aRequest) {
      const TRefPtr<ICefResponse> Response = aRequest ? aRequest->GetResponse() : TRefPtr<ICefResponse>();
      // Success needs both a finished transfer and status 200. A 404 page that arrives whole has
      // UR_SUCCESS but still counts as failed, and so does a 204. A missing request or response
      // gives false as well.
      aModule->URLRequestComplete(aRequest && aRequest->GetRequestStatus() == UR_SUCCESS && Response &&
                                  Response->GetStatus() == 200);
    };
    // Credentials are never offered: the answer goes to another party's service.
  }

  void AddURLRequest() override { FComponent.AddURLRequest(); }

  // Null means that the runtime refused the request object or the request itself, so the caller
  // must check before it uses the result.
  std::unique_ptr<IURLRequest> CreateRequest(const QString& aURL, const QString& aMethod, int aFlags) override {
    const TRefPtr<ICefRequest> Request = TCefRequestRef::New();
    if (!Request) return nullptr;
    Request->SetUrl(aURL);
    Request->SetMethod(aMethod);
    Request->SetFlags(aFlags);
    // The runtime starts the request as it creates it, so the address, method and flags have to be
    // set by now. The empty last argument names no request context, and the runtime then uses the
    // global one.
    TRefPtr<ICefUrlRequest> Started = TCefUrlRequestRef::New(Request, FComponent.Client(), {});
    if (!Started) return nullptr;
    return std::make_unique<TURLRequest>(std::move(Started));
  }

 private:
  TCEFUrlRequestClientComponent FComponent;
};

// The lambdas keep only the module pointer, so the module has to outlive the browser that gets
// these events. Arguments taken by reference, such as the close action and the cookie flags, carry
// the module's answer back to the runtime.
TCEFBkgBrowserEvents ModuleEvents(TMainDataModule* aModule) {
  TCEFBkgBrowserEvents E;
  E.AfterCreated = [aModule] { aModule->CEFAfterCreated(); };
  E.LoadEnd = [aModule] { aModule->CEFLoadEnd(); };
  E.LoadError = [aModule](const QString& aURL) { aModule->CEFLoadError(aURL); };
  E.ResourceResponse = [aModule](const QString& aURL, int aStatus) { aModule->CEFResourceResponse(aURL, aStatus); };
  E.Close = [aModule](bool aOurs, int& aAction) { aModule->CEFClose(aOurs, aAction); };
  E.BeforeClose = [aModule] { aModule->CEFBeforeClose(); };
  E.CookiesVisited = [aModule](const TCookie& aCookie, int aCount, int aTotal, bool& aDelete, bool& aResult) {
    aModule->CEFCookiesVisited(aCookie, aCount, aTotal, aDelete, aResult);
  };
  E.CookieVisitorDestroyed = [aModule] { aModule->CEFCookieVisitorDestroyed(); };
  E.CookiesDeleted = [aModule] { aModule->CEFCookiesDeleted(); };
  E.CookiesFlushed = [aModule] { aModule->CEFCookiesFlushed(); };
  E.BeforeDownload = [aModule](const TCEFDownloadReport& aItem, ICefBeforeDownloadCallbackLink* aCallback) {
    aModule->CEFBeforeDownload(aItem, aCallback);
  };
  E.DownloadUpdated = [aModule](const TCEFDownloadReport& aItem, std::shared_ptr<ICefDownloadItemCallback> aCallback) {
    aModule->CEFDownloadUpdated(aItem, std::move(aCallback));
  };
  E.GetAuthCredentials = [aModule](const QString& aOriginUrl, bool aIsProxy, const QString& aHost, int aPort,
                                   const QString& aRealm, const QString& aScheme,
                                   std::shared_ptr<ICefAuthCallback> aCallback) {
    return aModule->CEFGetAuthCredentials(aOriginUrl, aIsProxy, aHost, aPort, aRealm, aScheme, std::move(aCallback));
  };
  E.BeforeResourceLoad = [aModule](IRequestHeaders* aRequest) { return aModule->CEFBeforeResourceLoad(aRequest); };
  return E;
}

class TChromiumEngines final : public IBrowserEngines {
 public:
  // The wrapped engines may be null; the WebView2 calls below then return null or do nothing.
  explicit TChromiumEngines(std::shared_ptr<IBrowserEngines> aWebView2) : FWebView2(std::move(aWebView2)) {}

  // The Chromium popups are the program's Chromium popup window; the other
  // engines' come from the makers their modules registered.
  IPopupFormFactory* PopupForms() override {
    // Registration comes first, so the factory returned already knows the Chromium popup. The
    // caller gets a pointer to a shared object and does not own it.
    RegisterChromiumPopupForm();
    return &RegisteredPopupForms();
  }

  // An application object that exists is not enough: until its status is initialized, browsers,
  // URL requests and contexts are refused.
  bool ChromiumAvailable() const override {
    const TCefApplicationCore* App = GlobalCEFApp();
    return App != nullptr && App->Status() == TCefAplicationStatus::asInitialized;
  }

  // The module asks with itself as the parent: its events hear the browser.
  std::unique_ptr<ICEFBkgBrowser> CreateChromiumBrowser(const QString& aName, TWinControl& aParent) override {
    auto* const Module = dynamic_cast<TMainDataModule*>(&aParent);
    // A parent that is not the main module is refused, since the browser's events would have no
    // receiver.
    if (Module == nullptr || !ChromiumAvailable()) return nullptr;
    return std::make_unique<TCEFBkgBrowser>(aName, aParent, ModuleEvents(Module));
  }

  void CopyChromiumConfig(TDownloadManager& aManager, IBkgBrowser& aBrowser, bool aUpdate) override {
    auto* const Browser = dynamic_cast<TCEFBkgBrowser*>(&aBrowser);
    // A browser of another engine is passed over silently, because only TCEFBkgBrowser has the
    // component that the settings are written to.
    if (Browser == nullptr) return;
    // The adapter exists only for this call, so the manager must finish copying before it returns.
    TChromiumBrowserConfig Config(Browser->Chromium());
    aManager.CopyCEFWebBrowserConfig(&Config, aUpdate);
  }

  int ChromiumChildProcessCount() const override {
    const TCefApplicationCore* App = GlobalCEFApp();
    // Zero stands both for no application object and for no child processes, so it does not show
    // whether the runtime is running.
    return App != nullptr ? App->ChildProcessesCount() : 0;
  }

  std::unique_ptr<IURLRequestClient> CreateURLRequestClient(TWinControl& aOwner) override {
    auto* const Module = dynamic_cast<TMainDataModule*>(&aOwner);
    if (Module == nullptr || !ChromiumAvailable()) return nullptr;
    return std::make_unique<TURLRequestClient>(Module);
  }

  void ChromiumAppSettings(TCefRequestContextSettingsLink& aSettings) const override {
    const TCefApplicationCore* App = GlobalCEFApp();
    // Without an application object the caller's settings stay as they were; otherwise just these
    // three fields are overwritten, and the cache path and cookie schemes remain the caller's.
    if (App == nullptr) return;
    aSettings.AcceptLanguageList = App->AcceptLanguageList;
    aSettings.PersistSessionCookies = App->PersistSessionCookies;
    aSettings.PersistUserPreferences = App->PersistUserPreferences;
  }

  // The context goes to the tab that asked with its handler, as the tab's own
  // shared contexts go.
  std::shared_ptr<ICefRequestContextLink> NewRequestContext(
      const TCefRequestContextSettingsLink& aSettings,
      std::shared_ptr<ICefRequestContextHandlerLink> aHandler) override {
    if (!ChromiumAvailable()) return nullptr;
    // A null handler or one of another class makes the cast give null, and the context is then
    // created without a handler; this is not treated as a failure.
    const auto* Handler = dynamic_cast<const TCefRequestContextHandlerLinkValue*>(aHandler.get());
    TRefPtr<ICefRequestContext> Context = TCefRequestContextRef::New(
        aSettings.CachePath, aSettings.AcceptLanguageList, aSettings.CookieableSchemesList,
        aSettings.CookieableSchemesExcludeDefaults, aSettings.PersistSessionCookies,
        aSettings.PersistUserPreferences, Handler != nullptr ? Handler->Handler : nullptr);
    if (!Context) return nullptr;
    // The link value takes over the counted reference, so the context lives at least as long as
    // the shared pointer the tab holds.
    return std::make_shared<TCefRequestContextLinkValue>(std::move(Context));
  }

  // The WebView2 half.
  std::unique_ptr<IWV2BkgBrowser> CreateWebView2Browser(const QString& aName, bool aPrivateMode,
                                                        TWinControl& aParent) override {
    return FWebView2 ? FWebView2->CreateWebView2Browser(aName, aPrivateMode, aParent) : nullptr;
  }
  const IWebView2Loader* WebView2Loader() const override { return FWebView2 ? FWebView2->WebView2Loader() : nullptr; }
  void CopyWebView2Config(TDownloadManager& aManager, IBkgBrowser& aBrowser) override {
    if (FWebView2) FWebView2->CopyWebView2Config(aManager, aBrowser);
  }

 private:
  std::shared_ptr<IBrowserEngines> FWebView2;
};

}  // namespace

std::shared_ptr<IBrowserEngines> MakeChromiumEngines(std::shared_ptr<IBrowserEngines> aWebView2) {
  return std::make_shared<TChromiumEngines>(std::move(aWebView2));
}

// Wraps the engines that are the default at this moment, so the WebView2 engines must be
// registered earlier for their calls to be forwarded.
void RegisterChromiumEngines() { SetDefaultBrowserEngines(MakeChromiumEngines(TMainModuleServices::Defaults().Engines)); }
