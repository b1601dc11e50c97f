/*
 * Runs a Chromium component in a window parent of no size and turns the runtime's events into
 * calls of plain callables, with the runtime's objects reduced to values or small adapters. The
 * constructor wires the events and builds the window, and CreateBrowser then needs both. The first
 * preferences event loads the blank page, and each one settles whether the network counts as
 * closed, which the download handler checks. Closing takes two steps if the Close callable asks
 * for a delay: CloseBrowser notes the request, and DestroyContainer finishes it. The flags shared
 * between these calls and the runtime's threads are atomic.
 */
#include "app/uChromiumBkgBrowser.h"

#include "app/uAppLog.h"
#include "chromium/component/uCEFStringMultimap.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "chromium/wrappers/uCEFDownloadCallbacks.h"
#include "chromium/wrappers/uCEFDownloadItem.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "resources/downloads/uFileDownloaderManagerThread.h"

namespace {

// The runtime's proxy modes that send traffic through a proxy the user chose:
// detected, a fixed server, a script. Direct and the system's own are none.
bool ProxyConfigured(int aProxyType) { return aProxyType == 1 || aProxyType == 3 || aProxyType == 4; }

// Reads the item's state into a report while the runtime's callback is still running, so receivers
// work on a snapshot and need not hold the runtime's item.
TCEFDownloadReport ReportOf(ICefDownloadItem& aItem) {
  TCEFDownloadReport Report;
  Report.ID = aItem.GetId();
  Report.URL = aItem.GetUrl();
  Report.OriginalURL = aItem.GetOriginalUrl();
  Report.RecBytes = aItem.GetReceivedBytes();
  Report.TotalBytes = aItem.GetTotalBytes();
  Report.Speed = aItem.GetCurrentSpeed();
  Report.Percent = aItem.GetPercentComplete();
  Report.IsValid = aItem.IsValid();
  Report.IsInProgress = aItem.IsInProgress();
  Report.IsComplete = aItem.IsComplete();
  Report.IsCanceled = aItem.IsCanceled();
  return Report;
}

// The runtime's answer to a starting download, as the module sees it.
class TBeforeDownloadCallback final : public ICefBeforeDownloadCallbackLink {
 public:
  explicit TBeforeDownloadCallback(const TRefPtr<ICefBeforeDownloadCallback>& aCallback) : FCallback(aCallback) {}
  void Cont(const QString& aDownloadPath, bool aShowDialog) override {
    if (FCallback) FCallback->Cont(aDownloadPath, aShowDialog);
  }

 private:
  TRefPtr<ICefBeforeDownloadCallback> FCallback;
};

// A request's headers through the runtime's header map.
class TRequestHeaders final : public IRequestHeaders {
 public:
  explicit TRequestHeaders(const TRefPtr<ICefRequest>& aRequest) : FRequest(aRequest) {}
  QString URL() const override { return FRequest->GetUrl(); }
  // The map is a sequence of pairs, so a header name that occurs twice gives two entries, in the
  // runtime's order, and neither value is lost.
  THeaderMap GetHeaderMap() const override {
    THeaderMap Map;
    const TRefPtr<TCefStringMultimapOwn> Headers = MakeCounted<TCefStringMultimapOwn>();
    FRequest->GetHeaderMap(*Headers);
    for (std::size_t I = 0; I < Headers->GetSize(); ++I) Map.emplace_back(Headers->GetKey(I), Headers->GetValue(I));
    return Map;
  }
  // Builds a new runtime map from aMap alone. To change one header, read the map, alter that entry
  // and pass the whole of it back.
  void SetHeaderMap(const THeaderMap& aMap) override {
    const TRefPtr<TCefStringMultimapOwn> Headers = MakeCounted<TCefStringMultimapOwn>();
    for (const auto& [Key, Value] : aMap) (void)Headers->Append(Key, Value);
    FRequest->SetHeaderMap(*Headers);
  }

 private:
  TRefPtr<ICefRequest> FRequest;
};

}  // namespace

TCEFBkgBrowser::TCEFBkgBrowser(const QString& aName, TWinControl& aParent, TCEFBkgBrowserEvents aEvents)
    : FEvents(std::move(aEvents)), FChromium(TComponent::Create<TChromium>()) {
  FChromium->SetName(aName);
  // The events are wired before the window exists and before anyone can call CreateBrowser, so
  // AfterCreated cannot be missed.
  WireEvents();
  FContainer = TComponent::Create<TCEFLinkedWindowParent>();
  FContainer->SetParent(&aParent);
  FContainer->SetBounds(0, 0, 0, 0);
  FContainer->SetChromium(FChromium.get());
  // The runtime needs the window before it is asked for the browser.
  (void)FContainer->Handle();
}

// Resets the container directly and not through DestroyContainer, so destruction does not ask the
// runtime to close its browsers even after CloseBrowser was called.
TCEFBkgBrowser::~TCEFBkgBrowser() { FContainer.reset(); }

QString TCEFBkgBrowser::Name() const { return FChromium->Name(); }

void TCEFBkgBrowser::DestroyContainer() {
  FContainer.reset();
  // The window the runtime closes with is gone: a close the module delayed in
  // CEFClose ends here, as the window's end ends it where the runtime owns it.
  // (The component counts a closing browser as gone, so the close goes to the
  // runtime's browser directly.)
  if (FCloseAsked.load()) FChromium->CloseAllBrowsers();
}

bool TCEFBkgBrowser::Initialized() const { return FChromium->Initialized(); }

// After DestroyContainer there is no window to create a browser in, and this returns false without
// asking the component.
bool TCEFBkgBrowser::CreateBrowser() { return FContainer && FChromium->CreateBrowser(FContainer.get(), Name()); }

void TCEFBkgBrowser::CloseBrowser(bool aForceClose) {
  // Set before the component is asked, since the close event may arrive on another thread;
  // DestroyContainer must find the flag by then to finish a delayed close.
  FCloseAsked.store(true);
  FChromium->CloseBrowser(aForceClose);
}

// The module starts none while the network is closed.
void TCEFBkgBrowser::StartDownload(const QString& aURL) { FChromium->StartDownload(aURL); }

bool TCEFBkgBrowser::VisitAllCookies(int aID) { return FChromium->VisitAllCookies(aID); }

bool TCEFBkgBrowser::DeleteCookies(const QString& aURL, const QString& aName) {
  return FChromium->DeleteCookies(aURL, aName);
}

bool TCEFBkgBrowser::FlushCookieStore(bool aFlushImmediately) {
  return FChromium->FlushCookieStore(aFlushImmediately);
}

void TCEFBkgBrowser::PrefsUpdated() {
  // A refused write of "no proxy" lets nothing past a proxy: only a refused
  // configured proxy closes the network.
  const bool Closed = !FChromium->ProxyPrefsAccepted() && ProxyConfigured(FChromium->ProxyType());
  // The exchange returns the previous state, so only a change is logged: three refusals in a row
  // give one warning, and the next accepted write gives one info line.
  if (FNetworkClosed.exchange(Closed) != Closed) {
    if (Closed)
      qCWarning(lcApp, "hidden browser: the runtime refused the configured proxy; no URL request or download goes "
                       "through it until the proxy is taken");
    else
      qCInfo(lcApp, "hidden browser: the runtime took the proxy; URL requests and downloads go on");
  }
  // Only the first preferences event loads the page; later writes leave the browser on what it
  // shows. It is loaded even while the network is closed.
  if (!FBlankPageAsked.exchange(true)) FChromium->LoadURL(QString::fromLatin1(kBlankPage));
}

// The handlers capture this, which holds because the component is owned by this object. A callable
// that was not set is skipped, and the runtime then gets the handler's default answer.
void TCEFBkgBrowser::WireEvents() {
  TChromium& C = *FChromium;
  C.OnAfterCreated = [this](TChromiumCore&, TCefBrowserArg) {
    if (FEvents.AfterCreated) FEvents.AfterCreated();
  };
  C.OnPrefsUpdated = [this](TChromiumCore&) { PrefsUpdated(); };
  C.OnLoadEnd = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg aFrame, int) {
    // Ends of subframe loads are dropped, so LoadEnd stands for the whole page. Load errors below
    // are passed on from any frame.
    if (aFrame && aFrame->IsMain() && FEvents.LoadEnd) FEvents.LoadEnd();
  };
  C.OnLoadError = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg, int, const QString&, const QString& aURL) {
    if (FEvents.LoadError) FEvents.LoadError(aURL);
  };
  C.OnResourceResponse = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg, TCefRequestArg aRequest,
                                TCefResponseArg aResponse, bool& aResult) {
    // False lets the runtime go on with the response unchanged; the callable only observes the
    // address and status.
    aResult = false;
    if (aRequest && aResponse && FEvents.ResourceResponse)
      FEvents.ResourceResponse(aRequest->GetUrl(), aResponse->GetStatus());
  };
  C.OnClose = [this](TChromiumCore&, TCefBrowserArg aBrowser, TCefCloseBrowserAction& aAction) {
    int Action = 0;
    // The event can concern a browser other than the hidden one, so the identifiers are compared
    // and the callable is told which case it is. An action of 1 delays the close; any other value,
    // including the initial 0 when no callable is set, lets it proceed.
    const bool Ours = aBrowser && aBrowser->GetIdentifier() == FChromium->BrowserId();
    if (FEvents.Close) FEvents.Close(Ours, Action);
    aAction = Action == 1 ? TCefCloseBrowserAction::cbaDelay : TCefCloseBrowserAction::cbaClose;
  };
  C.OnBeforeClose = [this](TChromiumCore&, TCefBrowserArg) {
    if (FEvents.BeforeClose) FEvents.BeforeClose();
  };
  C.OnCookiesVisited = [this](TChromiumCore&, const TCookie& aCookie, int aCount, int aTotal, int, bool& aDelete,
                              bool& aResult) {
    if (FEvents.CookiesVisited) FEvents.CookiesVisited(aCookie, aCount, aTotal, aDelete, aResult);
  };
  C.OnCookieVisitorDestroyed = [this](TChromiumCore&, int) {
    if (FEvents.CookieVisitorDestroyed) FEvents.CookieVisitorDestroyed();
  };
  C.OnCookiesDeleted = [this](TChromiumCore&, int) {
    if (FEvents.CookiesDeleted) FEvents.CookiesDeleted();
  };
  C.OnCookiesFlushed = [this](TChromiumCore&) {
    if (FEvents.CookiesFlushed) FEvents.CookiesFlushed();
  };
  C.OnBeforeDownload = [this](TChromiumCore&, TCefBrowserArg, const TRefPtr<ICefDownloadItem>& aItem, const QString&,
                              const TRefPtr<ICefBeforeDownloadCallback>& aCallback) {
    // The server's suggested name is never used: the download list gives the path.
    if (!aItem || !FEvents.BeforeDownload) return;
    if (NetworkClosed()) {
      qCWarning(lcApp, "hidden browser: a download was not continued: the configured proxy was refused");
      return;
    }
    // The adapter lives on the stack, so the pointer is valid only during the call: the callable
    // must call Cont before it returns and must not keep the pointer.
    TBeforeDownloadCallback Callback(aCallback);
    FEvents.BeforeDownload(ReportOf(*aItem), &Callback);
  };
  C.OnDownloadUpdated = [this](TChromiumCore&, TCefBrowserArg, const TRefPtr<ICefDownloadItem>& aItem,
                               const std::shared_ptr<ICefDownloadItemCallback>& aCallback) {
    // Updates are not held back by a closed network, so a download already running still reports
    // its progress and its end. The shared callback may be kept after the event.
    if (aItem && FEvents.DownloadUpdated) FEvents.DownloadUpdated(ReportOf(*aItem), aCallback);
  };
  C.OnGetAuthCredentials = [this](TChromiumCore&, TCefBrowserArg, const QString& aOriginUrl, bool aIsProxy,
                                  const QString& aHost, int aPort, const QString& aRealm, const QString& aScheme,
                                  const std::shared_ptr<ICefAuthCallback>& aCallback, bool& aResult) {
    // Without a callable the result is false, which tells the runtime that no credentials will
    // come.
    aResult = FEvents.GetAuthCredentials &&
              FEvents.GetAuthCredentials(aOriginUrl, aIsProxy, aHost, aPort, aRealm, aScheme, aCallback);
  };
  C.OnBeforeResourceLoad = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg, TCefRequestArg aRequest,
                                  const TRefPtr<ICefCallback>&, TCefReturnValue& aResult) {
    // Returning here leaves aResult as the component set it. Below, the callable's integer is cast
    // without a check, so it must be a valid TCefReturnValue.
    if (!aRequest || !FEvents.BeforeResourceLoad) return;
    TRequestHeaders Headers(aRequest);
    aResult = static_cast<TCefReturnValue>(FEvents.BeforeResourceLoad(&Headers));
  };
}
