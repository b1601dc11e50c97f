#pragma once
// The window that shows a new window a WebView2 page opened with a size or a
// position, when popups do not open as tabs: one WebView2 browser in its window
// parent inside the popup base's chrome. It holds the new-window request and its
// deferral until its own browser exists, then hands that browser over; it places
// itself from the page's window features; it classifies every address as the tab
// does, applies the whole settings push when its browser is made, and shares with
// the tab the new-window decision, ad blocking, downloads and the reaction to a
// failed browser process.
//
// Main thread, as the browser and its events. Locks: the base's two named mutexes,
// never both at once (the handlers raise pending tasks only after the browser-
// information mutex is released).
#include <QString>
#include <atomic>
#include <memory>

#include "platform/runtimes/webview2/api/uWebView2CoreWebViewEvents.h"
#include "web/common/uPopUpBrowserFrm.h"
#include "web/webview2/uWV2DownloadRequest.h"
#include "web/webview2/uWV2NewWindowRequest.h"

class IHTTPWV2PanelCalls;
class TWVBrowser;
class TWVWindowParent;

// To the window itself: the waiting download asks for its file; the blocked address
// held in the base is a phishing (1) or malware (2) page, WPARAM the kind.
constexpr win::UINT WV2_POPUP_DOWNLOAD_ASK_PATH = 33637;
constexpr win::UINT WV2_POPUP_BLOCKED_URI = 33601;
// The bit this window adds to the base's: the address changed.
constexpr quint32 PENDINGTASK_WV2_URI = 0x40;

class TPopUpBrowserWV2Frm : public TPopUpBrowserFrm, public IWV2PopupBrowserForm {
 public:
  explicit TPopUpBrowserWV2Frm(TComponent* AOwner);
  ~TPopUpBrowserWV2Frm() override;

  // --- IWV2PopupBrowserForm
  void SetArgs(std::shared_ptr<IWV2NewWindowArgsLink> aArgs) override;
  // Before the browser exists the features are kept and applied once it does.
  void ApplyWindowFeatures() override;

  // --- The base's operations this window fills
  void AfterCreation() override;
  void UpdateCfg() override;
  void BrowserRefresh(bool aIgnoreCache) override;
  void IncZoomStep() override;
  void DecZoomStep() override;
  void IncZoomPct() override { IncZoomStep(); }
  void DecZoomPct() override { DecZoomStep(); }
  int GetExternalProtocolAction(const QString& aURI, QString& aAppPath) override;

  // True from construction until the browser's creation ended.
  bool Initializing();
  bool InitializedBrowser() const;
  bool HoldsNewWindow() const { return FNewWindow.Held(); }
  bool DownloadWaiting() const { return FDownload.Waiting(); }
  // nullptr until the contents are built.
  TWVBrowser* WebBrowser() const { return FWebBrowser.get(); }
  TWVWindowParent* WebBrowserContainer() const { return FWebBrowserContainer; }

 protected:
  void WndProc(TMessage& aMessage) override;
  QString GetDocumentURL() override;
  bool GetBrowserVisible() override;
  bool GetBrowserEnabled() override;
  int GetParentPageType() override;
  void SetBrowserVisible(bool aValue) override;
  void SetBrowserEnabled(bool aValue) override;
  void CreateObjects() override;
  void DestroyObjects() override;
  bool LoadNewURI(const QString& aURI) override;
  bool BrowserLoadURL(const QString& aURL) override;
  void StopNavigation() override;
  void StopLoad() override;
  bool BeforeNavigation(const QString& aURI, bool aLock) override;
  void UpdateStatus() override;
  void HideWebBrowser() override;
  void ShowWebBrowser() override;
  void BrowserPrint() override;
  void BrowserBack() override;
  void BrowserForward() override;
  void BrowserStop() override;
  void BrowserHome() override;
  bool ResetZoomStep() override;

 private:
  void CreateWebBrowser();
  void ApplyBrowserConfig();
  // OnShow: the browser is made in its window parent, private in a private window.
  void CreateBrowser();
  void SetInitializing(bool aValue);
  // --- uPopUpBrowserWV2FrmEvents.cpp
  void WireBrowserEvents();
  void AfterCreated();
  void NewWindowRequested(webview2::ICoreWebView2NewWindowRequestedEventArgs* aArgs);
  void NavigationStarting(webview2::ICoreWebView2NavigationStartingEventArgs* aArgs);
  void SourceChanged();
  void DocumentTitleChanged();
  void FullScreenElementChanged();
  void ProcessFailed();
  void FrameNavigationStarting(webview2::ICoreWebView2NavigationStartingEventArgs* aArgs);
  void WebResourceRequested(webview2::ICoreWebView2WebResourceRequestedEventArgs* aArgs);
  void DownloadStarting(webview2::ICoreWebView2DownloadStartingEventArgs* aArgs);
  void AskDownloadPath();
  void ShowBlockedURI(quint32 aKind);
  void HandlePendingTasks();
  void PendingTaskURI() { RaisePendingTask(PENDINGTASK_WV2_URI, nullptr); }

  // The service object's calls; nullptr without it.
  std::unique_ptr<IHTTPWV2PanelCalls> FCalls;
  std::unique_ptr<TWVBrowser> FWebBrowser;
  TWVWindowParent* FWebBrowserContainer = nullptr;  // owned as a component
  TWV2NewWindowRequest FNewWindow;
  TWV2DownloadRequest FDownload;
  // The window features wait for the browser: its form calls need it made.
  bool FFeaturesPending = false;
  // Read by the handlers, which all run on the main thread.
  std::atomic<bool> FInitializing{true};
};
