// The Chromium popup window's construction, the spare's preparation for a
// page's new browser, its first showing (gestures, its own browser), the
// private context it shares, and its closing.
#include "web/chromium/uCEFBrowserParts.h"
#include "web/chromium/uPopUpBrowserCEFFrm.h"

#include <QBuffer>
#include <exception>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "chromium/component/uCEFCertSelectionInfo.h"
#include "chromium/component/uCEFFileDialogInfo.h"
#include "chromium/wrappers/uCEFWindowInfo.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "platform/vcl/Gestures.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uNamedMutexGuard.h"
#include "storage/core/uMessageNumbers.h"
#include "ui/pages/uPageTypes.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uCEFLinkValues.h"
#include "web/chromium/uCEFPageHelpers.h"
#include "web/chromium/uPopUpBrowserCEFFrmMaker.h"
#include "web/common/uKeyMouseGestureEngine.h"
#include "web/common/uPopupFormMakers.h"

namespace {

TCustomForm* MakeChromiumPopup(TComponent& aOwner) { return TComponent::CreateOwned<TPopUpBrowserCEFFrm>(aOwner); }

// A page's requested size, when it gave one: never below the smallest popup.
int RequestedSize(bool aSet, int aValue, int aDefault) {
  if (!aSet) return aDefault;
  return aValue > kMinPopupBrowserSize ? aValue : kMinPopupBrowserSize;
}

}  // namespace

void RegisterChromiumPopupForm() { RegisterPopupFormMaker(TPopupEngine::Chromium, &MakeChromiumPopup); }

TPopUpBrowserCEFFrm::TPopUpBrowserCEFFrm(TComponent* AOwner) : TPopUpBrowserFrm(AOwner) {}

TPopUpBrowserCEFFrm::~TPopUpBrowserCEFFrm() {
  // The browser's shutdown needs this window's overrides, which end with this destructor.
  BeforeDestruction();
  DestroyObjects();
}

void TPopUpBrowserCEFFrm::AfterConstruction() {
  TPopUpBrowserFrm::AfterConstruction();
  OnShow = [this](TObject*) { FormShow(); };
}

void TPopUpBrowserCEFFrm::AfterCreation() {
  TPopUpBrowserFrm::AfterCreation();
  // The runtime puts the page's browser into the container from its own thread:
  // both windows exist before the window becomes the spare.
  (void)Handle();
  if (FWebBrowserContainer != nullptr) (void)FWebBrowserContainer->Handle();
}

void TPopUpBrowserCEFFrm::CreateObjects() {
  TPopUpBrowserFrm::CreateObjects();
  FCalls = CreateHTTPCEFPanelCalls(DownloadManager());
  FServerInfoCS = std::make_unique<TCriticalSectionWrapper>();
  FBlockedPopUp.Open();
  FCertSelectionInfo = std::make_unique<TCEFCertSelectionInfo>();
  FFileDialogInfo = std::make_unique<TCEFFileDialogInfo>();
  CreateSearchPanel();
  CreateDevToolsPanel();
  CreateWebBrowser();
  TranslateControls();
}

void TPopUpBrowserCEFFrm::CreateWebBrowser() {
  if (FWebBrowser != nullptr || FWebBrowserContainer != nullptr) return;
  const TCEFBrowserParts Parts = MakeCEFBrowserParts(*this, *this, WebBrowserID(), 0);
  FWebBrowser = Parts.Browser;
  FWebBrowserContainer = Parts.Container;
  ApplyBrowserConfig(false);
  AssignCloseEvents();
  AssignBrowserEvents();
  AssignContainerEvents();
}

void TPopUpBrowserCEFFrm::FormShow() {
  if (FWebBrowserContainer == nullptr || FGestureEngine) return;
  FGestureEngine = std::make_unique<TKeyMouseGestureEngine>(*FWebBrowserContainer);
  // Without the window's gesture manager no gesture is recognised: the window
  // goes on without an engine.
  if (!InstallGestureEngine()) FGestureEngine.reset();
  AssignContainerEvents();
  ApplyGestureSettings();
  if (FMustCreateBrowser && FWebBrowser != nullptr) {
    FWebBrowser->SetDefaultUrl(FDefaultURL);
    // A browser asked for is closed through the runtime before the window goes.
    if (FWebBrowser->CreateBrowser(FWebBrowserContainer))
      FInitializedPopup = true;
    else
      qCWarning(lcWebChromium) << "the popup window's browser was not created for" << FDefaultURL;
  }
}

bool TPopUpBrowserCEFFrm::InstallGestureEngine() {
  if (!FGestureEngine || FWebBrowserContainer == nullptr) return false;
  if (GestureManagerOf(*FWebBrowserContainer) == nullptr) {
    TGestureManager* Manager = GestureManager();
    if (Manager == nullptr) return false;
    SetGestureManager(*FWebBrowserContainer, Manager);
  }
  return true;
}

bool TPopUpBrowserCEFFrm::NotifyKeyUp(int aKey) {
  return FUseGestures && FGestureEngine && FGestureEngine->NotifyKeyUp(aKey);
}

bool TPopUpBrowserCEFFrm::NotifyKeyDown(int aKey) {
  return FUseGestures && FGestureEngine && FGestureEngine->NotifyKeyDown(aKey);
}

// --- The spare ----------------------------------------------------------------------------------------

bool TPopUpBrowserCEFFrm::HasClientHandler() const { return FWebBrowser != nullptr && FWebBrowser->HasClientHandler(); }

bool TPopUpBrowserCEFFrm::InitializedBrowser() const { return FWebBrowser != nullptr && FWebBrowser->Initialized(); }

bool TPopUpBrowserCEFFrm::CreateClientHandler(const QString&, const QString&, int,
                                              const TCefPopupFeaturesLink& aFeatures, ICefWindowInfoLink& aWindowInfo,
                                              std::shared_ptr<ICefClientLink>& aClient, ICefBrowserSettingsLink&,
                                              bool aPrivateMode) {
  // The component refuses when it already has a client: a spare serves one page.
  TCefWindowInfoLinkValue* Info = MakeCEFPageClient(FWebBrowser, FWebBrowserContainer, aWindowInfo, aClient);
  if (Info == nullptr) return false;
  FInitializedPopup = true;
  const TRect Area = FWebBrowserContainer->ClientRect();
  const int Width = RequestedSize(aFeatures.WidthSet, aFeatures.Width, Area.Right - Area.Left);
  const int Height = RequestedSize(aFeatures.HeightSet, aFeatures.Height, Area.Bottom - Area.Top);
  SetPrivateMode(aPrivateMode);
  const TCefWindowRect Rect{Area.Left, Area.Top, Area.Left + Width, Area.Top + Height};
  InitWindowInfoAsChild(Info->Info, FWebBrowserContainer->Handle(), Rect, QString());
  return true;
}

void TPopUpBrowserCEFFrm::CopyOwnPopUpInfo(TPopUpInfo& aPopUpInfo) {
  const TCefPopupFeaturesLink& Asked = aPopUpInfo.Features;
  FOwnPopUpInfo.x = Asked.X;
  FOwnPopUpInfo.xSet = Asked.XSet ? 1 : 0;
  FOwnPopUpInfo.y = Asked.Y;
  FOwnPopUpInfo.ySet = Asked.YSet ? 1 : 0;
  FOwnPopUpInfo.width = Asked.Width;
  FOwnPopUpInfo.widthSet = Asked.WidthSet ? 1 : 0;
  FOwnPopUpInfo.height = Asked.Height;
  FOwnPopUpInfo.heightSet = Asked.HeightSet ? 1 : 0;
  FOwnPopUpInfo.menuBarVisible = Asked.MenuBarVisible ? 1 : 0;
  FOwnPopUpInfo.statusBarVisible = Asked.StatusBarVisible ? 1 : 0;
  FOwnPopUpInfo.toolBarVisible = Asked.ToolBarVisible ? 1 : 0;
  FOwnPopUpInfo.scrollbarsVisible = Asked.ScrollbarsVisible ? 1 : 0;
}

bool TPopUpBrowserCEFFrm::SharePrivateContext(std::shared_ptr<ICefRequestContextLink>& aContext,
                                              const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) {
  if (ClosingBrowser() || FStopping || !PrivateMode() || FWebBrowser == nullptr) return false;
  const auto* Handler = dynamic_cast<const TCefRequestContextHandlerLinkValue*>(aHandler.get());
  TRefPtr<ICefRequestContext> Shared;
  if (!FWebBrowser->ShareRequestContext(Shared, Handler != nullptr ? Handler->Handler : nullptr) || !Shared)
    return false;
  aContext = std::make_shared<TCefRequestContextLinkValue>(std::move(Shared));
  return true;
}

int TPopUpBrowserCEFFrm::GetExternalProtocolAction(const QString& aURI, QString& aPath) {
  return CEFExternalProtocolAction(FCalls.get(), aURI, aPath);
}

int TPopUpBrowserCEFFrm::GetParentPageType() {
  return PrivateMode() ? kPageTypeChromiumWebPrivate : kPageTypeChromiumWeb;
}

// --- Closing ------------------------------------------------------------------------------------------

bool TPopUpBrowserCEFFrm::CanCloseForm(bool aMustClose) {
  if (GetCanUnload()) return TPopUpBrowserFrm::CanCloseForm(true);
  // The runtime is closing the browser already: its close events end the window.
  if (ClosingBrowser()) return false;
  // Set before the browser is looked for: either the close finds it, or its
  // creation, which comes after, sees the flag.
  FCloseAsked.store(true);
  HideDevTools();
  const bool Reached = FWebBrowser != nullptr && FWebBrowser->HasBrowser();
  CloseBrowser(aMustClose);
  // A close that reached the browser ends the window through its close events; the
  // creation's own event, when the runtime delivers it later, must not ask again.
  if (Reached) FCloseAsked.store(false);
  return false;
}

void TPopUpBrowserCEFFrm::CloseBrowser(bool aForceClose) {
  if (FWebBrowser == nullptr) return;
  FWebBrowser->CloseBrowser(aForceClose);
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (aForceClose && Settings != nullptr && Settings->CEFWBChromeRuntime() && FWebBrowserContainer != nullptr) {
    FreeComponent(FWebBrowserContainer);
    FWebBrowserContainer = nullptr;
  }
}

void TPopUpBrowserCEFFrm::AssignCloseEvents() {
  FWebBrowser->OnClose = [this](TChromiumCore&, TCefBrowserArg aBrowser, TCefCloseBrowserAction& aAction) {
    WebBrowserClose(aBrowser, aAction);
  };
  FWebBrowser->OnBeforeClose = [this](TChromiumCore&, TCefBrowserArg) { WebBrowserBeforeClose(); };
}

void TPopUpBrowserCEFFrm::WebBrowserClose(const TRefPtr<ICefBrowser>& aBrowser, TCefCloseBrowserAction& aAction) {
  // The runtime keeps its window until the main thread frees the container.
  aAction = TCefCloseBrowserAction::cbaDelay;
  MarkClosingBrowser();
  if (FWebBrowser != nullptr && FWebBrowser->IsSameBrowser(aBrowser))
    (void)SendCompMessage(CEF_DESTROY_CONTAINER, 0, 0);
}

void TPopUpBrowserCEFFrm::WebBrowserBeforeClose() {
  if (FCanUnload.load() || FWebBrowser == nullptr || FWebBrowser->HasBrowser()) return;
  // Once only: the second close query lets the window go.
  if (!FCanUnload.exchange(true)) (void)SendCompMessage(win::WM_CLOSE, 0, 0);
}

void TPopUpBrowserCEFFrm::DestroyContainerMsg() {
  if (TCEFLinkedWindowParent* Container = std::exchange(FWebBrowserContainer, nullptr)) (void)FreeComponent(Container);
  // The runtime hears that the window it left to us is gone and ends the browser.
  if (FWebBrowser != nullptr) FWebBrowser->CloseAllBrowsers();
}

void TPopUpBrowserCEFFrm::ClosePopup(TObject* aSender, TCloseAction& aAction) {
  FreeWebBrowser();
  TPopUpBrowserFrm::ClosePopup(aSender, aAction);
}

void TPopUpBrowserCEFFrm::FreeWebBrowser() {
  if (FWebBrowserContainer != nullptr) FWebBrowserContainer->SetChromium(nullptr);

  if (TChromium* Browser = std::exchange(FWebBrowser, nullptr)) FreeComponent(Browser);
}

void TPopUpBrowserCEFFrm::DisableWebBrowser() {
  TPopUpBrowserFrm::DisableWebBrowser();
  if (FWebBrowser != nullptr) FWebBrowser->WasHidden(true);
}

void TPopUpBrowserCEFFrm::DestroyObjects() {
  // A login submission still held goes on before the browser goes.
  FAutoFill.Release();
  {
    TNamedMutexGuard Guard(BrowserInfoLock());
    FJSDialog.Clear();
    FBeforeUnload.Clear();
  }
  FGestureEngine.reset();
  FreeWebBrowser();
  if (std::unique_ptr<TCriticalSectionWrapper> Lock = std::move(FServerInfoCS)) {
    Lock->MarkDestroyed();
    FLastHeaderNames.clear();
    FLastHeaderValues.clear();
  }
  {
    TNamedMutexGuard Guard(BrowserInfoLock());
    FCertificate.reset();
    FCertSelectionInfo.reset();
    FFileDialogInfo.reset();
    FCertErrors.Clear();
    FDownloads.Clear();
  }
  FBlockedPopUp.Close();
  FCalls.reset();
  TPopUpBrowserFrm::DestroyObjects();
}

// --- Messages -----------------------------------------------------------------------------------------

void TPopUpBrowserCEFFrm::WndProc(TMessage& aMessage) {
  try {
    switch (aMessage.Msg) {
      case WEB_SHOW_FIND_BAR: ShowSearchBar(aMessage.WParam != 0); return;
      case CEF_CLOSE_FIND_BAR: CloseSearchBar(); return;
      case CEF_DESTROY_CONTAINER: DestroyContainerMsg(); return;
      case CEF_POPUP_SHOW:
        ApplyOwnPopUpInfo();
        Show();
        return;
      case TAB_PENDING_TASK: HandlePendingTasks(); return;
      case WEB_BLOCKED_URI_WARNING: BlockedURIWarningMsg(static_cast<quint32>(aMessage.WParam)); return;
      case CEF_DOWNLOAD_URL: DownloadURLMsg(); return;
      case CEF_JS_DIALOG: JSDialogMsg(); return;
      case CEF_BEFORE_UNLOAD_DIALOG: BeforeUnloadDialogMsg(); return;
      case CEF_CERTIFICATE_ERROR: CertificateErrorMsg(); return;
      case CEF_PDF_PRINT_FINISHED: PdfPrintFinishedMsg(aMessage.WParam != 0); return;
      case CEF_POPUP_BRING_TO_FRONT: BringToFrontMsg(); return;
      case CEF_POPUP_SWITCH_DEVTOOLS: (void)SwitchDevTools(); return;
      case CEF_SELECT_CLIENT_CERT: SelectClientCertMsg(); return;
      case CEF_RUN_HANDED_CALLS: FHandedCalls.RunAll(); return;
      case CEF_FILE_DIALOG: FileDialogMsg(); return;
      case CEF_BROWSER_CREATED:
        // The browser window the runtime made fills the container.
        if (FWebBrowserContainer != nullptr) FWebBrowserContainer->UpdateSize();
        return;
      case CEF_SAVE_DOWNLOAD: SaveDownloadMsg(); return;
      case CEF_AUTOFILL_ARROW_KEY: AutoFillArrowKeyMsg(static_cast<int>(aMessage.LParam)); return;
      case WEBDB_CHECK_AUTOFILL_DONE_MSG:
        AutoFillCheckedMsg(aMessage.WParam != 0, static_cast<int>(aMessage.LParam));
        return;
      case win::WM_ENTERMENULOOP:
      case win::WM_EXITMENULOOP:
        TPopUpBrowserFrm::WndProc(aMessage);
        MenuLoopMsg(aMessage);
        return;
      case win::WM_MOVE:
      case win::WM_MOVING:
        // The runtime closes its own popups (a select's list, say) when the window moves.
        TPopUpBrowserFrm::WndProc(aMessage);
        if (FWebBrowser != nullptr) FWebBrowser->NotifyMoveOrResizeStarted();
        return;
      default: break;
    }
  } catch (const std::exception& E) {
    qCWarning(lcWebChromium) << "popup window message" << aMessage.Msg << E.what();
    return;
  }
  TPopUpBrowserFrm::WndProc(aMessage);
}
