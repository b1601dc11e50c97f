// The WebView2 popup window: its browser and window parent, the base's operations
// filled with calls on the browser, the new-window request it receives and the
// window features it places itself by.
#include "web/webview2/uPopUpBrowserWV2Frm.h"
#include "web/webview2/uPopUpBrowserWV2FrmMaker.h"

#include <QWidget>

#include "service/manager/uHTTPWV2PanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/pages/uPageTypes.h"
#include "web/webview2/uHTTPWV2PanelLog.h"
#include "web/webview2/uWV2BrowserConfig.h"
#include "web/webview2/uWV2ProtocolAction.h"
#include "webview2/uWVBrowser.h"
#include "webview2/uWVCoreWebView2WindowFeatures.h"
#include "webview2/ui/uWVOwnerForm.h"
#include "webview2/ui/uWVWindowParent.h"

TCustomForm* CreateWV2PopupForm(TComponent& aOwner) { return TComponent::CreateOwned<TPopUpBrowserWV2Frm>(aOwner); }

TPopUpBrowserWV2Frm::TPopUpBrowserWV2Frm(TComponent* AOwner) : TPopUpBrowserFrm(AOwner) {
  // The window parent and the browser component already exist by now; the runtime's browser waits
  // for the show, when CreateBrowser hands it the parent's handle.
  OnShow = [this](TObject*) { CreateBrowser(); };
}

TPopUpBrowserWV2Frm::~TPopUpBrowserWV2Frm() {
  // The browser's shutdown needs this window's overrides, which end with this destructor.
  BeforeDestruction();
  // Inside this destructor the call reaches this class's version. From the base's destructor only
  // the base's would run, and the ordered release below would be skipped.
  DestroyObjects();
}

// --- Contents

void TPopUpBrowserWV2Frm::CreateObjects() {
  TPopUpBrowserFrm::CreateObjects();
  // Made before CreateWebBrowser, which ends in ApplyBrowserConfig: without FCalls that step
  // returns silently and no settings are pushed.
  FCalls = CreateHTTPWV2PanelCalls(DownloadManager());
  CreateWebBrowser();
}

// Makes the component side only, with no runtime browser behind it yet. Each half has its own null
// check, so a second call keeps what exists and just pushes the settings again.
void TPopUpBrowserWV2Frm::CreateWebBrowser() {
  if (!FWebBrowser) {
    FWebBrowser = std::make_unique<TWVBrowser>();
    FWebBrowser->SetOwnerForm(std::make_unique<TWVOwnerForm>(this));
    // The events are connected before CreateBrowser can run, so neither the creation's success nor
    // its error is missed.
    WireBrowserEvents();
  }
  if (FWebBrowserContainer == nullptr) {
    FWebBrowserContainer = TComponent::CreateOwned<TWVWindowParent>(*this);
    FWebBrowserContainer->SetParent(this);
    FWebBrowserContainer->SetAlign(alClient);
    FWebBrowserContainer->SetTabStop(true);
    FWebBrowserContainer->SetTabOrder(0);
    FWebBrowserContainer->SetDoubleBuffered(false);
    FWebBrowserContainer->SetColor(clWhite);
    FWebBrowserContainer->SetBrowser(FWebBrowser.get());
  }
  ApplyBrowserConfig();
}

void TPopUpBrowserWV2Frm::DestroyObjects() {
  // The browser first (its field cleared before it goes), then every request it left.
  if (const std::unique_ptr<TWVBrowser> Going = std::move(FWebBrowser)) {
    // The parent drops its pointer while Going still holds the browser, which is destroyed at the
    // end of this if statement. On a repeated call Going is null and the block is skipped.
    if (FWebBrowserContainer != nullptr) FWebBrowserContainer->SetBrowser(nullptr);
  }
  FDownload.Release();
  FNewWindow.Release();
  // FDownload was started with *FCalls, so the calls are freed only after the browser is gone and
  // the download is released.
  FCalls.reset();
  TPopUpBrowserFrm::DestroyObjects();
}

void TPopUpBrowserWV2Frm::AfterCreation() {
  TPopUpBrowserFrm::AfterCreation();
  FInitializedPopup = true;
  (void)Handle();
  // The results are dropped because the calls matter for the handles themselves: the form's first,
  // then that of the parent inside it, which CreateBrowser passes to the runtime.
  if (FWebBrowserContainer != nullptr) (void)FWebBrowserContainer->Handle();
}

// The adapter lives on the stack for this one call. The push runs when the component is made,
// again in AfterCreated and on each UpdateCfg, and does nothing without a browser or FCalls.
void TPopUpBrowserWV2Frm::ApplyBrowserConfig() {
  if (!FWebBrowser || !FCalls) return;
  TWV2BrowserConfig Config(*FWebBrowser);
  FCalls->CopyWV2WebBrowserConfig(&Config);
}

void TPopUpBrowserWV2Frm::UpdateCfg() {
  TPopUpBrowserFrm::UpdateCfg();
  ApplyBrowserConfig();
}

void TPopUpBrowserWV2Frm::CreateBrowser() {
  // A later show finds the browser initialized and returns, so hiding and showing the window again
  // does not make a second one.
  if (FWebBrowserContainer == nullptr || !FWebBrowser || FWebBrowser->Initialized()) return;
  // WebView2 fixes the profile and the private mode when the browser is made, so both must be set
  // before the call below.
  if (PrivateMode()) {
    FWebBrowser->IsInPrivateModeEnabled = true;
    FWebBrowser->SetProfileName(QStringLiteral("PrivateMode"));
  }
  if (!FWebBrowser->CreateBrowser(FWebBrowserContainer->Handle(), true))
    qCWarning(lcWebWebView2) << "the runtime did not take the popup's browser";
}

// --- The request and the window features

void TPopUpBrowserWV2Frm::SetArgs(std::shared_ptr<IWV2NewWindowArgsLink> aArgs) { FNewWindow.Take(aArgs); }

// May run twice: a call before the browser exists only sets FFeaturesPending, and AfterCreated
// then calls again. That second call has to come before FNewWindow.Complete, since the features
// are read from the held request.
void TPopUpBrowserWV2Frm::ApplyWindowFeatures() {
  const std::unique_ptr<TCoreWebView2WindowFeatures> Features = FNewWindow.Features();
  if (!Features || !Features->Initialized()) return;
  // The browser moves and sizes its form only once it exists.
  FFeaturesPending = !InitializedBrowser();
  if (FFeaturesPending) return;
  // Position first, measured with the window's size at that moment, then the size.
  if (Features->HasPosition()) {
    FWebBrowser->SetFormLeftTo(static_cast<int>(Features->Left()));
    FWebBrowser->SetFormTopTo(static_cast<int>(Features->Top()));
  }
  // Size and position are independent. A page that opens a window with width=400,height=300 and no
  // left or top skips the block above and gets only the two resize calls.
  if (Features->HasSize()) {
    FWebBrowser->ResizeFormWidthTo(static_cast<int>(Features->Width()));
    FWebBrowser->ResizeFormHeightTo(static_cast<int>(Features->Height()));
  }
}

// --- Properties

bool TPopUpBrowserWV2Frm::Initializing() { return FInitializing.load(); }

void TPopUpBrowserWV2Frm::SetInitializing(bool aValue) { FInitializing.store(aValue); }

// A non-null FWebBrowser is not enough, as the component exists before the runtime's browser.
// After a failed creation this stays false, and AfterCreated completes the request with a null
// view.
bool TPopUpBrowserWV2Frm::InitializedBrowser() const { return FWebBrowser && FWebBrowser->Initialized(); }

QString TPopUpBrowserWV2Frm::GetDocumentURL() { return FWebBrowser ? FWebBrowser->Source() : QString(); }

bool TPopUpBrowserWV2Frm::GetBrowserVisible() {
  return FWebBrowserContainer != nullptr && FWebBrowserContainer->Visible();
}

bool TPopUpBrowserWV2Frm::GetBrowserEnabled() {
  return FWebBrowserContainer != nullptr && FWebBrowserContainer->Enabled();
}

int TPopUpBrowserWV2Frm::GetParentPageType() {
  return PrivateMode() ? kPageTypeWebView2WebPrivate : kPageTypeWebView2Web;
}

void TPopUpBrowserWV2Frm::SetBrowserVisible(bool aValue) {
  if (FWebBrowserContainer != nullptr) FWebBrowserContainer->SetVisible(aValue);
}

void TPopUpBrowserWV2Frm::SetBrowserEnabled(bool aValue) {
  if (FWebBrowserContainer != nullptr) FWebBrowserContainer->SetEnabled(aValue);
}

// Returns the action code for aURI and may fill aAppPath with the program to launch.
// NavigationStarting cancels every action except the local, internal and checked loads.
int TPopUpBrowserWV2Frm::GetExternalProtocolAction(const QString& aURI, QString& aAppPath) {
  return WV2ExternalProtocolAction(aURI, FCalls.get(), aAppPath);
}

void TPopUpBrowserWV2Frm::HideWebBrowser() {
  if (FWebBrowserContainer == nullptr) return;
  FWebBrowserContainer->SetVisible(false);
  // Lowering the widget as well puts it beneath its siblings in the form; ShowWebBrowser raises it
  // again. The widget may be null, so it is tested apart from the container.
  if (FWebBrowserContainer->Widget() != nullptr) FWebBrowserContainer->Widget()->lower();
}

void TPopUpBrowserWV2Frm::ShowWebBrowser() {
  if (FWebBrowserContainer == nullptr) return;
  FWebBrowserContainer->SetVisible(true);
  if (FWebBrowserContainer->Widget() != nullptr) FWebBrowserContainer->Widget()->raise();
}

// --- Navigation and the command messages

bool TPopUpBrowserWV2Frm::LoadNewURI(const QString& aURI) {
  if (aURI.isEmpty()) return false;
  FStopping = false;
  // The order matters: the title and address are reset before Navigate, so events of the new
  // navigation find the new state. An empty address has already returned and changes nothing.
  if (!BeforeNavigation(aURI, true) || !BrowserLoadURL(aURI)) return false;
  PendingTaskStatus();
  return true;
}

bool TPopUpBrowserWV2Frm::BrowserLoadURL(const QString& aURL) { return FWebBrowser && FWebBrowser->Navigate(aURL); }

void TPopUpBrowserWV2Frm::StopNavigation() {
  if (FWebBrowser) {
    // FStopping is true only while StopLoad runs.
    FStopping = true;
    StopLoad();
  }
  FStopping = false;
}

void TPopUpBrowserWV2Frm::StopLoad() {
  if (FWebBrowser) (void)FWebBrowser->Stop();
}

// Resets the title, address, lock and status text for the page to come. This version always
// returns true, so the callers' tests on it never hold a navigation back.
bool TPopUpBrowserWV2Frm::BeforeNavigation(const QString& aURI, bool aLock) {
  // Each state setter takes the browser-information mutex itself.
  FStatusText.clear();
  SetCurrentTitle(QString());
  SetCurrentURI(aURI);
  SetShowLock(false);
  if (aLock) PendingTaskURI();
  return true;
}

// Runs at the start of HandlePendingTasks. The status event raised at a navigation's end therefore
// leads to the else branch, once the browser no longer reports that it is navigating.
void TPopUpBrowserWV2Frm::UpdateStatus() {
  if (FWebBrowser && FWebBrowser->IsNavigating())
    SetStatus(2);
  else
    UpdateStatusFromPendingURI();
}

void TPopUpBrowserWV2Frm::BrowserPrint() {
  if (FWebBrowser) (void)FWebBrowser->Print();
}

void TPopUpBrowserWV2Frm::BrowserBack() {
  // The target of a step through the history is not known here, so the address is cleared.
  // SourceChanged then sees a source that differs from the empty address and fills in the real
  // one.
  if (FWebBrowser && BeforeNavigation(QString(), true)) (void)FWebBrowser->GoBack();
}

void TPopUpBrowserWV2Frm::BrowserForward() {
  if (FWebBrowser && BeforeNavigation(QString(), true)) (void)FWebBrowser->GoForward();
}

// Skips BeforeNavigation, because the address and title stay those of the same page.
void TPopUpBrowserWV2Frm::BrowserRefresh(bool aIgnoreCache) {
  if (!FWebBrowser) return;
  if (aIgnoreCache)
    (void)FWebBrowser->RefreshIgnoreCache();
  else
    (void)FWebBrowser->Refresh();
  PendingTaskStatus();
}

void TPopUpBrowserWV2Frm::BrowserStop() {
  StopNavigation();
  // Cleared before the status task is raised, since UpdateStatus falls back on the pending address
  // once nothing is navigating.
  SetPendingURI(QString());
  PendingTaskStatus();
}

void TPopUpBrowserWV2Frm::BrowserHome() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  // Loads directly rather than through LoadNewURI: the shown address is emptied first and
  // SourceChanged sets it when the page arrives.
  if (Settings != nullptr && BeforeNavigation(QString(), true)) (void)BrowserLoadURL(Settings->HomePage());
}

void TPopUpBrowserWV2Frm::IncZoomStep() {
  if (FWebBrowser) FWebBrowser->IncZoomStep();
}

void TPopUpBrowserWV2Frm::DecZoomStep() {
  if (FWebBrowser) FWebBrowser->DecZoomStep();
}

// Reports true even when there is no browser to reset.
bool TPopUpBrowserWV2Frm::ResetZoomStep() {
  if (FWebBrowser) FWebBrowser->ResetZoom();
  return true;
}

// The window's own three messages end here and never reach the base. Moves go to the base first,
// so the browser is told after the base has handled the new place.
void TPopUpBrowserWV2Frm::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case TAB_PENDING_TASK: HandlePendingTasks(); return;
    case WV2_POPUP_DOWNLOAD_ASK_PATH: AskDownloadPath(); return;
    case WV2_POPUP_BLOCKED_URI: ShowBlockedURI(static_cast<quint32>(aMessage.WParam)); return;
    case win::WM_MOVE:
    case win::WM_MOVING:
      // The browser places its own popups (a select's list, say) by the window's place.
      TPopUpBrowserFrm::WndProc(aMessage);
      if (FWebBrowser) (void)FWebBrowser->NotifyParentWindowPositionChanged();
      return;
    default: TPopUpBrowserFrm::WndProc(aMessage); return;
  }
}
