// What the Chromium tab builds and frees, the runtime browser's creation, the
// container's gesture handler and the classification of an address's scheme.
#include <exception>
#include <utility>

#include "bookmarks/ui/uCommonBookmarkExplorer.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "chromium/component/uCEFCertSelectionInfo.h"
#include "chromium/component/uCEFFileDialogInfo.h"
#include "chromium/component/uCEFUrlRequestClientComponent.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uMutexWrapper.h"
#include "foundation/uURI.h"
#include "foundation/uURLProtocols.h"
#include "html/document/uImageResourceElement.h"
#include "platform/vcl/Gestures.h"
#include "platform/win/Messages.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "storage/settings/uProtocolList.h"
#include "ui/controls/uStatusBarEx.h"
#include "ui/pages/uPageModuleLinks.h"
#include "ui/pages/uPageTabBody.h"
#include "ui/tabs/uTabPage.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uCEFPageHelpers.h"
#include "web/chromium/uCEFBrowserParts.h"
#include "web/chromium/uCEFGestureSettings.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/chromium/uHTTPCEFStatusBar.h"
#include "web/common/uButtonBar.h"
#include "web/common/uExternalProtocol.h"
#include "web/common/uKeyMouseGestureEngine.h"
#include "web/common/uPopUpModuleLinks.h"

namespace {

constexpr int kStatusBarHeight = 22;
constexpr int kStatusBarPanelCount = 6;
constexpr int kStatusBarIconPanelWidth = 30;
constexpr int kStatusBarIconPanelsWidth = 150;
// The CEFWBProxyType of the Tor network.
constexpr int kProxyTypeTor = 100;

}  // namespace

// --- Building ---------------------------------------------------------------------------------------

void THTTPCEFPanel::CreateObjects() {
  TWebPanel::CreateObjects();
  FCalls = CreateHTTPCEFPanelCalls(DownloadManager());
  // What was built so far stays; DestroyObjects frees it.
  if (!CreateLocks()) return;
  InitFeedLists();
  CreateDialogInfos();
  CreateStatusBar();
  CreateStatusMenus();
  if (ButtonBar() != nullptr) SetUpButtonBar();
  CreateURLRequestClient();
  CreateWebBrowser();
  CreateDevToolsPanel();
  CreateSearchPanel();
  if (TBookmarkExplorer* Explorer = BookmarkExplorer()) Explorer->SetIncognitoModeAvailable(true);
  // The worker posts its answers to the panel's window, so only a panel that has
  // one gets its thread.
  if (HandleAllocated()) CreateThread();
}

bool THTTPCEFPanel::CreateLocks() {
  FBlockedPopUp.Open();
  FServerInfoCS = std::make_unique<TCriticalSectionWrapper>();
  FDevToolsMethodCS = std::make_unique<TCriticalSectionWrapper>();
  const QString Prefix = QStringLiteral("Quillmere") + QString::number(WebBrowserID());
  try {
    FPendingTaskMutex = std::make_unique<TMutexWrapper>(Prefix + QStringLiteral("_peta_mutex"));
    FBrowserInfoMutex = std::make_unique<TMutexWrapper>(Prefix + QStringLiteral("_brin_mutex"));
  } catch (const std::exception& E) {
    qCWarning(lcWebChromium) << "the tab was not built completely:" << E.what();
    return false;
  }
  return true;
}

void THTTPCEFPanel::CreateDialogInfos() {
  FCertSelectionInfo = std::make_unique<TCEFCertSelectionInfo>();
  FFileDialogInfo = std::make_unique<TCEFFileDialogInfo>();
  TranslateDialogInfos();
}

void THTTPCEFPanel::CreateStatusBar() {
  auto* Bar = TComponent::CreateOwned<THTTPCEFStatusBar>(*this);
  AssignStatusBarPainting(*Bar);
  FStatusBar = Bar;
  FStatusBar->SetParent(this);
  FStatusBar->SetAlign(alBottom);
  FStatusBar->SetSizeGrip(false);
  FStatusBar->SetColor(clBtnFace);
  FStatusBar->SetDoubleBuffered(true);
  FStatusBar->SetTabStop(false);
  FStatusBar->SetTabOrder(2);
  FStatusBar->SetHeight(ScaleToScreen(kStatusBarHeight));
  FStatusBar->AddPanel(QString(), FStatusBar->Width() - ScaleToScreen(kStatusBarIconPanelsWidth));
  for (int I = 1; I < kStatusBarPanelCount; ++I) FStatusBar->AddPanel(QString(), ScaleToScreen(kStatusBarIconPanelWidth));
  FStatusBar->SetVisible(FVisibleStatusBar);
  FStatusBar->SetEnabled(FVisibleStatusBar);
}

void THTTPCEFPanel::SetUpButtonBar() {
  TButtonBar& Bar = *ButtonBar();
  Bar.SetBackEnabled(false);
  Bar.SetForwardEnabled(false);
  TranslateButtonBarFilters();
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  Bar.SetShowTor(Settings != nullptr && Settings->CEFWBProxyType() == kProxyTypeTor);
  Bar.SetTorEnabled(TorConnected());
  DisableRefusedSiteItems();
}


void THTTPCEFPanel::CreateWebBrowser() {
  if (FWebBrowser != nullptr || FWebBrowserContainer != nullptr || FGestureEngine) return;
  const TCEFBrowserParts Parts = MakeCEFBrowserParts(*this, *this, WebBrowserID(), 1);
  FWebBrowser = Parts.Browser;
  FWebBrowserContainer = Parts.Container;
  FWebBrowserContainer->OnResize = [this](TObject* Sender) { WebBrowserContainerResize(Sender); };
  // The runtime's window needs its parent's at once.
  (void)FWebBrowserContainer->Handle();

  FGestureEngine = std::make_unique<TKeyMouseGestureEngine>(*FWebBrowserContainer);
  if (!InstallGestureEngine()) FGestureEngine.reset();

  ApplyBrowserConfig(false);
  AssignBrowserEvents();
}

bool THTTPCEFPanel::InstallGestureEngine() {
  if (!FGestureEngine || FWebBrowserContainer == nullptr) return false;
  if (GestureManagerOf(*FWebBrowserContainer) == nullptr) InitGestureManager();
  FGestureEngine->OnGesture = [this](TWinControl& aTarget, const TGestureEventInfo& aInfo) {
    bool Handled = false;
    WebBrowserContainerGesture(&aTarget, aInfo, Handled);
  };
  return true;
}

void THTTPCEFPanel::InitGestureManager() {
  if (TGestureManager* Manager = GestureManager()) SetGestureManager(*FWebBrowserContainer, Manager);
}

TGestureManager* THTTPCEFPanel::GestureManager() const {
  const auto* Module = dynamic_cast<const IPopupModule*>(MainDataModule());
  return Module != nullptr ? Module->GestureManager() : nullptr;
}

ICEFPanelModule* THTTPCEFPanel::PanelModule() const { return dynamic_cast<ICEFPanelModule*>(MainDataModule()); }

// The other events come with the handlers that answer them.
void THTTPCEFPanel::AssignBrowserEvents() {
  FWebBrowser->OnAfterCreated = [this](TChromiumCore&, TCefBrowserArg aBrowser) { WebBrowserAfterCreated(aBrowser); };
  AssignPageEvents();
  AssignToolbarEvents();
  FWebBrowser->OnProcessMessageReceived = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg aFrame, TCefProcessId,
                                                  const TRefPtr<ICefProcessMessage>& aMessage, bool& aHandled) {
    WebBrowserProcessMessageReceived(aFrame, aMessage, aHandled);
  };
  FWebBrowser->OnRenderProcessTerminated = [this](TChromiumCore&, TCefBrowserArg aBrowser, TCefTerminationStatus aStatus) {
    WebBrowserRenderProcessTerminated(aBrowser, aStatus);
  };
  AssignDialogMenuKeyEvents();
}

void THTTPCEFPanel::WebBrowserContainerResize(TObject*) { HideAutoFill(true); }

// --- Freeing ----------------------------------------------------------------------------------------

void THTTPCEFPanel::DestroyObjects() {
  try {
    FJSDialog.Clear();
    FBeforeUnload.Clear();
    // A login submission still held goes on before the browser goes.
    FAutoFill.Release();
    ResetHostAutoFill();
    FreeFavIcon(true);
    {
      TPanelMutexLock Lock(FBrowserInfoMutex);
      FFeedTitles.reset();
      FFeedURIs.reset();
    }
    if (FServerInfoCS) {
      TCSGuard Guard(FServerInfoCS.get());
      FLastHeaderNames.reset();
      FLastHeaderValues.reset();
    }
    {
      TPanelMutexLock Lock(FBrowserInfoMutex);
      FCertificate.reset();
      FCertSelectionInfo.reset();
      FFileDialogInfo.reset();
      FCertErrors.Clear();
      FDownloads.Clear();
    }
    // No fetch starts or ends from here on; the worker goes after the component
    // whose completions reach it.
    FClosingCEFBrowser.store(true);
    FURLReqClient.reset();
    FURLRequestManager.reset();
    DestroyThread();
    // Each field is empty before its lock goes, so a late reader runs unguarded
    // instead of reaching a freed lock.
    FPendingTaskMutex.reset();
    FBrowserInfoMutex.reset();
    FBlockedPopUp.Close();
    for (auto* Section : {&FServerInfoCS, &FDevToolsMethodCS}) {
      if (*Section) (*Section)->MarkDestroyed();
      Section->reset();
    }
  } catch (const std::exception& E) {
    qCWarning(lcWebChromium) << "the tab did not free everything:" << E.what();
  }
  TWebPanel::DestroyObjects();
}

// --- The runtime browser ----------------------------------------------------------------------------

void THTTPCEFPanel::CreateBrowserIfNeeded() {
  CheckVisibleWebBookmarks();
  if (FWebBrowserContainer == nullptr || FWebBrowser == nullptr || FWebBrowser->Initialized()) return;
  TRefPtr<ICefRequestContext> Context;
  if (PrivateMode() && !GetSharedPrivateContext(Context, FWebBrowser->ReqContextHandler())) {
    // A private tab never browses in the global context, whose cookies and
    // cache outlive the session: it stays without a browser instead.
    SetStatus(kPanelStatusError);
    SetStatusBarText(GetErrorText(kNoPrivateContextError));
    RefreshTabs();
    return;
  }
  const TTabPage* Page = ParentPage();
  if (!FWebBrowser->CreateBrowser(FWebBrowserContainer, Page != nullptr ? Page->TabName() : QString(), Context))
    qCWarning(lcWebChromium) << "the runtime did not take the tab's browser";
}

bool THTTPCEFPanel::GetSharedPrivateContext(TRefPtr<ICefRequestContext>& aContext,
                                            const TRefPtr<ICefRequestContextHandler>& aHandler) {
  aContext = nullptr;
  ICEFPanelModule* Module = PanelModule();
  if (Module == nullptr) return false;
  std::shared_ptr<ICefRequestContextLink> Link;
  if (!Module->CreateSharedPrvCtxt(Link, std::make_shared<TCefRequestContextHandlerLinkValue>(aHandler))) return false;
  const auto* Value = dynamic_cast<const TCefRequestContextLinkValue*>(Link.get());
  if (Value == nullptr || !Value->Context) return false;
  aContext = Value->Context;
  return true;
}

void THTTPCEFPanel::WebBrowserAfterCreated(const TRefPtr<ICefBrowser>&) {
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (Lock) FInitializing = false;
  }
  if (HandleAllocated()) (void)win::PostMessage(Handle(), CEF_BROWSER_CREATED, 0, 0);
}

bool THTTPCEFPanel::Initializing() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock ? FInitializing : true;
}

// --- Gestures ---------------------------------------------------------------------------------------

void THTTPCEFPanel::WebBrowserContainerGesture(TObject*, const TGestureEventInfo& aEventInfo, bool& aHandled) {
  aHandled = false;
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr) return;
  try {
    RunCEFGestureAction(*Settings, aEventInfo.GestureID,
                        {[this] { BrowserBack(); }, [this] { BrowserForward(); }, [this] { BrowserRefresh(false); },
                         [this] { BrowserStop(); }, [this] { BrowserHome(); }, [this] { BrowserRefresh(true); },
                         [this] { BrowserFavorites(); }, [this] { BrowserSearch(); },
                         [this] {
                           if (TPageTabBody* Body = EnclosingBody())
                             (void)Body->SendOpenNewTab(DefaultWebBrowserPageType(), false);
                         },
                         [this] { CloseCurrentTab(); },
                         [this] {
                           if (TPageTabBody* Body = EnclosingBody()) Body->ReopenClosedTab();
                         }});
  } catch (const std::exception& E) {
    qCWarning(lcWebChromium) << "a gesture's action failed:" << E.what();
  }
}

// --- Schemes ----------------------------------------------------------------------------------------

int THTTPCEFPanel::GetExternalProtocolAction(const QString& aURI, QString& aPath) {
  return CEFExternalProtocolAction(FCalls.get(), aURI, aPath);
}
