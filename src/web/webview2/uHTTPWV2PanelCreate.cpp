// What the WebView2 tab builds and frees: its locks, status bar, bar set-up,
// browser component with its window parent, and the worker thread; the browser
// window's creation; the settings push.
#include <utility>

#include "bookmarks/ui/uCommonBookmarkExplorer.h"
#include "chromium/component/uCEFUrlRequestClientComponent.h"
#include "foundation/uMutexWrapper.h"
#include "html/document/uImageResourceElement.h"
#include "platform/win/LastError.h"
#include "platform/win/Messages.h"
#include "service/manager/uBrowserEngineLinks.h"
#include "service/manager/uHTTPWV2PanelCalls.h"
#include "ui/controls/uStatusBarEx.h"
#include "web/chromium/uPendingURLRequestManager.h"
#include "web/common/uButtonBar.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "web/webview2/uHTTPWV2PanelLog.h"
#include "web/webview2/uHTTPWV2StatusBar.h"
#include "web/webview2/uHTTPWV2Thread.h"
#include "web/webview2/uWV2BrowserConfig.h"
#include "webview2/uWVBrowser.h"
#include "webview2/uWVCoreWebView2Args.h"
#include "webview2/uWVCoreWebView2Deferral.h"
#include "webview2/ui/uWVWindowParent.h"

namespace {

constexpr int kStatusBarHeight = 22;
constexpr int kStatusBarIconPanels = 4;
constexpr int kStatusBarIconPanelWidth = 30;
constexpr int kStatusBarIconPanelsWidth = 120;

}  // namespace

// --- Building ---------------------------------------------------------------------------------------

void THTTPWV2Panel::CreateObjects() {
  TWebPanel::CreateObjects();
  FCalls = CreateHTTPWV2PanelCalls(DownloadManager());
  // What was built so far stays; DestroyObjects frees it.
  if (!CreateLocks()) return;
  InitFeedLists();
  CreateStatusBar();
  CreateStatusMenus();
  if (ButtonBar() != nullptr) SetUpButtonBar();
  CreateURLRequestClient();
  CreateWebBrowser();
  if (TBookmarkExplorer* Explorer = BookmarkExplorer()) Explorer->SetIncognitoModeAvailable(true);
  // The worker posts its replies to the panel's window, so only a panel that has
  // one gets its thread.
  if (HandleAllocated() && !FThread) CreateThread();
}

std::unique_ptr<TMutexWrapper> THTTPWV2Panel::MakeMutex(const QString& aName) {
  return std::make_unique<TMutexWrapper>(aName);
}

bool THTTPWV2Panel::CreateLocks() {
  const QString Prefix = QStringLiteral("Quillmere") + QString::number(WebBrowserID());
  try {
    FPendingTaskMutex = MakeMutex(Prefix + QStringLiteral("_peta_mutex"));
    FBrowserInfoMutex = MakeMutex(Prefix + QStringLiteral("_brin_mutex"));
  } catch (const win::EOSError& E) {
    qCWarning(lcWebWebView2) << "the tab was not built completely:" << E.what();
    return false;
  }
  return true;
}

void THTTPWV2Panel::CreateStatusBar() {
  FStatusBar = TComponent::CreateOwned<THTTPWV2StatusBar>(*this, *this);
  FStatusBar->SetParent(this);
  FStatusBar->SetAlign(alBottom);
  FStatusBar->SetSizeGrip(false);
  FStatusBar->SetColor(clBtnFace);
  FStatusBar->SetDoubleBuffered(true);
  FStatusBar->SetTabStop(false);
  FStatusBar->SetTabOrder(2);
  FStatusBar->SetHeight(ScaleToScreen(kStatusBarHeight));
  FStatusBar->AddPanel(QString(), FStatusBar->Width() - ScaleToScreen(kStatusBarIconPanelsWidth));
  for (int I = 0; I < kStatusBarIconPanels; ++I) FStatusBar->AddPanel(QString(), ScaleToScreen(kStatusBarIconPanelWidth));
  FStatusBar->SetVisible(FVisibleStatusBar);
  FStatusBar->SetEnabled(FVisibleStatusBar);
}

void THTTPWV2Panel::SetUpButtonBar() {
  TButtonBar& Bar = *ButtonBar();
  Bar.SetForwardEnabled(false);
  Bar.SetBackEnabled(false);
  TranslateButtonBarFilters();
  Bar.SetShowTor(false);
  Bar.SetTorEnabled(false);
  Bar.OnExecuteScripts = [this](TObject*, bool aValue) {
    if (FWebBrowser) FWebBrowser->SetScriptEnabled(aValue);
  };
  Bar.OnOffline = [this](TObject*, bool aValue) {
    if (FWebBrowser) FWebBrowser->SetOffline(aValue);
  };
  DisableRefusedSiteItems();
}

void THTTPWV2Panel::CreateWebBrowser() {
  if (!FWebBrowser) {
    FWebBrowser = std::make_unique<TWVBrowser>();
    WireBrowserEvents();
  }
  if (FWebBrowserContainer != nullptr) return;
  FWebBrowserContainer = TComponent::CreateOwned<TWVWindowParent>(*this);
  FWebBrowserContainer->SetParent(this);
  FWebBrowserContainer->SetAlign(alClient);
  FWebBrowserContainer->SetTabStop(true);
  FWebBrowserContainer->SetTabOrder(1);
  FWebBrowserContainer->SetDoubleBuffered(false);
  FWebBrowserContainer->SetColor(clWhite);
  FWebBrowserContainer->SetBrowser(FWebBrowser.get());
  // The runtime's window needs its parent's at once.
  (void)FWebBrowserContainer->Handle();
}

void THTTPWV2Panel::CreateThread() {
  FOwnHandle.store(Handle());
  // Read by the worker on its own thread, so fixed before it starts.
  FThreadServiceObject = DownloadManager();
  FThreadPrivateMode = PrivateMode();
  FThread = std::make_unique<THTTPWV2Thread>(this);
  FThreadID = FThread->ThreadID();
  FThread->Start();
}

// --- The browser window ---------------------------------------------------------------------------------

void THTTPWV2Panel::CreateBrowser() {
  CheckVisibleWebBookmarks();
  if (FWebBrowserContainer == nullptr || !FWebBrowser || FWebBrowser->Initialized()) return;
  if (PrivateMode()) {
    FWebBrowser->IsInPrivateModeEnabled = true;
    FWebBrowser->SetProfileName(QStringLiteral("PrivateMode"));
  }
  if (!FWebBrowser->CreateBrowser(FWebBrowserContainer->Handle(), true))
    qCWarning(lcWebWebView2) << "the runtime did not take the tab's browser";
}

void THTTPWV2Panel::ApplyBrowserConfig() {
  if (!FWebBrowser || !FCalls) return;
  TWV2BrowserConfig Config(*FWebBrowser);
  FCalls->CopyWV2WebBrowserConfig(&Config);
}

// --- Freeing ----------------------------------------------------------------------------------------

void THTTPWV2Panel::DestroyThread() {
  // The thread id goes first: nothing is posted to a thread that is ending.
  FThreadID = 0;
  if (const std::unique_ptr<THTTPWV2Thread> Stopping = std::move(FThread)) Stopping->Stop();
}

void THTTPWV2Panel::DestroyObjects() {
  // Nothing of the other threads reaches the window from here on.
  FOwnHandle.store(0);
  FBrowserMade.store(false);
  if (TBookmarkExplorer* Explorer = BookmarkExplorer()) Explorer->FinalizeDragAndDrop();
  if (TButtonBar* Bar = ButtonBar()) Bar->FinalizeDragAndDrop();
  // The component first (it waits for a call on the runtime's thread), then the
  // queue it fed, then the worker the queue hands bytes to.
  FURLReqClient.reset();
  FURLRequestManager.reset();
  DestroyThread();
  // A request still waiting for this tab is answered as it stands: the runtime
  // never waits for a tab that has gone.
  FDownload.Release();
  FNewWindow.Release();
  {
    TWV2PanelLock Lock(FBrowserInfoMutex);
    FFavIcon.reset();
    FFeedTitles.reset();
    FFeedURIs.reset();
  }
  // Each field is empty before its lock goes, so a late reader runs unguarded
  // instead of reaching a freed lock.
  FPendingTaskMutex.reset();
  FBrowserInfoMutex.reset();
  FCalls.reset();
  TWebPanel::DestroyObjects();
}
