// Creation, configuration and teardown of the legacy tab's panel.
#include <exception>
#include <utility>

#include "foundation/uDisplayMetrics.h"
#include "html/document/uImageResourceElement.h"
#include "platform/win/Messages.h"
#include "service/manager/uDownloadListCalls.h"
#include "service/manager/uHTTPIEPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "web/common/uButtonBar.h"
#include "web/trident/uHTTPIEPanel.h"
#include "web/trident/uHTTPIEPanelStatusBar.h"
#include "web/trident/uTridentLog.h"

namespace {
// The page colours the control starts from, whatever the desktop's scheme.
const QString kUAStyle = QStringLiteral("body{color:black; background-color:white}");
constexpr int kStatusBarHeight = 22;
constexpr int kIconPartWidth = 30;
}  // namespace

// What the connection information's lookup reports to: the panel's window, page and worker.
class THTTPIEPanel::TResourceLink final : public IResourceWebPanel {
 public:
  explicit TResourceLink(THTTPIEPanel& aPanel) : FPanel(aPanel) {}
  win::HWND Handle() override { return FPanel.Handle(); }
  qint32 PageID() const override { return FPanel.PageID(); }
  win::DWORD WorkerThreadID() const override { return FPanel.ThreadID(); }
  void SetResponseText(const QString& aText) override { FPanel.SetResponseText(aText); }
  void SetResourceInfo(const QString& aText) override { FPanel.SetResourceInfo(aText); }

 private:
  THTTPIEPanel& FPanel;
};

THTTPIEPanel::THTTPIEPanel(TComponent* AOwner) : TWebPanel(AOwner), FCurrentURIDate(QDateTime::currentDateTimeUtc()) {}

THTTPIEPanel::~THTTPIEPanel() {
  BeforeDestruction();
  DestroyObjects();
}

IResourceTabPanel* THTTPIEPanel::ResourceOwner() const { return FResourceLink.get(); }

void THTTPIEPanel::LoadConnectionInfo() {
  if (FIECalls && FResourceLink) (void)FIECalls->ExternalIP_LoadResource(FResourceLink.get(), PageID());
}

TStatusBarEx* THTTPIEPanel::StatusBar() const { return FStatusBar; }

int THTTPIEPanel::Scaled(int aValue) const {
  const int Ppi = GetScreenPixelsPerInch();
  return Ppi > 0 ? MulDiv(aValue, Ppi, 96) : aValue;
}

void THTTPIEPanel::CreateObjects() {
  try {
    TWebPanel::CreateObjects();
    PendingTaskCS = std::make_unique<TCriticalSectionWrapper>();
    StatusCS = std::make_unique<TCriticalSectionWrapper>();
    BrowserInfoCS = std::make_unique<TCriticalSectionWrapper>();
    if (TDMSettings* Settings = ManagerSettings(DownloadManager()))
      FImprovedResponsiveness = Settings->IEWBImpResp();
    FFeedTitles.clear();
    FFeedURIs.clear();
    FIECalls = CreateHTTPIEPanelCalls(DownloadManager());
    FResourceLink = std::make_unique<TResourceLink>(*this);
    CreateStatusBar();
    WireButtonBar();
    CreateWebBrowser();
    StartThread();
  } catch (const std::exception& E) {
    // What was made stays; the operations check for what is missing.
    qCWarning(trident::lcTrident) << "legacy tab: its objects could not all be made:" << E.what();
  }
}

void THTTPIEPanel::CreateStatusBar() {
  FStatusBar = TComponent::CreateOwned<THTTPIEStatusBar>(*this, *this);
  FStatusBar->SetParent(this);
  FStatusBar->SetAlign(alBottom);
  FStatusBar->SetSizeGrip(false);
  FStatusBar->SetColor(clBtnFace);
  FStatusBar->SetDoubleBuffered(true);
  FStatusBar->SetTabStop(false);
  FStatusBar->SetTabOrder(2);
  FStatusBar->SetHeight(Scaled(kStatusBarHeight));
  FStatusBar->Panels().clear();
  (void)FStatusBar->AddPanel(QString(), FStatusBar->Width() - Scaled(2 * kIconPartWidth));
  (void)FStatusBar->AddPanel(QString(), Scaled(kIconPartWidth));
  (void)FStatusBar->AddPanel(QString(), Scaled(kIconPartWidth));
}

void THTTPIEPanel::WireButtonBar() {
  TButtonBar* Bar = ButtonBar();
  if (Bar == nullptr) return;
  Bar->SetBackEnabled(false);
  Bar->SetForwardEnabled(false);
  auto Option = [this](int aTag) { return [this, aTag](TObject*, bool aValue) { BarBoolOption(aTag, aValue); }; };
  Bar->OnDownloadImages = Option(1);
  Bar->OnDownloadVideos = Option(2);
  Bar->OnDownloadBgSounds = Option(3);
  Bar->OnDownloadActiveX = Option(4);
  Bar->OnExecuteActiveX = Option(5);
  Bar->OnExecuteScripts = Option(6);
  Bar->OnExecuteJava = Option(7);
  Bar->OnDownloadFrames = Option(8);
  Bar->OnOffline = Option(9);
  Bar->OnSilent = Option(10);
}

void THTTPIEPanel::CreateWebBrowser() {
  FWebBrowser = TComponent::CreateOwned<TWebBrowserEx2>(*this);
  FWebBrowser->SetParent(this);
  FWebBrowser->SetName(QStringLiteral("WebBrowser") + QString::number(WebBrowserID()));
  FWebBrowser->SetAlign(alClient);
  FWebBrowser->SetTabStop(true);
  FWebBrowser->SetTabOrder(1);
  FWebBrowser->SetSilent(false);
  FWebBrowser->SetDoubleBuffered(false);
  FWebBrowser->SetRegisterAsBrowser(true);
  FWebBrowser->SetIsChildForm(false);
  FWebBrowser->SetUseCustomizedHome(true);
  FWebBrowser->SetPrivateMode(PrivateMode());
  // What the page saves and downloads goes through the program's download list.
  FWebBrowser->SetDownloadList(DownloadListCalls(DownloadManager()));
  FWebBrowser->SetUAStyle(kUAStyle);
  // A private tab's own navigations go as private ones, which keep its pages off
  // the record; a normal tab never offers the private item of the page's menu.
  FWebBrowser->SetAllowPrivateMode(PrivateMode());
  ApplyEngineSettings();
  ApplyProxy(false);
  AssignBrowserEvents();
  AssignMenuEvents();
  // The features need the control's window.
  (void)FWebBrowser->Handle();
  FWebBrowser->SetDefaultFeatures();
}

void THTTPIEPanel::ApplyEngineSettings() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr || FWebBrowser == nullptr) return;
  FWebBrowser->SetCustomizedHome(Settings->HomePage());
  FWebBrowser->SetSessionUserAgent(Settings->IEWBUserAgent());
  FWebBrowser->SetUserAgent(Settings->IEWBUserAgent());
  FWebBrowser->SetDoNotTrack(Settings->IEWBDoNotTrack());
}

void THTTPIEPanel::ApplyProxy(bool aResetOtherwise) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr || FWebBrowser == nullptr) return;
  if (Settings->IEWBUseProxy() && !Settings->IEWBProxyServer().isEmpty() && Settings->IEWBProxyPort() > 0) {
    if (!FWebBrowser->UseProxy(Settings->IEWBProxyServer(), Settings->IEWBProxyPort(), Settings->IEWBProxyUsername(),
                               Settings->IEWBProxyPassword(), QString()))
      qCWarning(trident::lcTrident) << "legacy tab: the proxy could not be set";
  } else if (aResetOtherwise) {
    FWebBrowser->ResetProxySettings();
  }
}

void THTTPIEPanel::StartThread() {
  if (FThread) return;
  // The worker posts its replies to the window, so it must exist first.
  FOwnHandle.store(Handle());
  FThread = std::make_unique<THTTPIEThread>(this);
  FThread->Start();
  FThreadID = FThread->ThreadID();
}

void THTTPIEPanel::UpdateCfg() {
  TWebPanel::UpdateCfg();
  if (TDMSettings* Settings = ManagerSettings(DownloadManager())) {
    FImprovedResponsiveness = Settings->IEWBImpResp();
    ApplyEngineSettings();
    ApplyProxy(true);
  }
  if (FStatusBar != nullptr) FStatusBar->Repaint();
}

// --- Teardown -----------------------------------------------------------------------------------------

void THTTPIEPanel::BeforeDestruction() {
  // The worker's replies have nowhere to go from here on.
  FOwnHandle.store(0);
  ShutdownBrowser();
}

void THTTPIEPanel::ShutdownBrowser() {
  if (FWebBrowser != nullptr) {
    FWebBrowser->SetEnabled(false);
    FWebBrowser->SetVisible_(false);
    FWebBrowser->RemoveBrowserEvents();
    FWebBrowser->BrowserShutdown();
  }
  FStopping = true;
  SetPendingURI(QString());
  if (FWebBrowser != nullptr) {
    FWebBrowser->Stop();
    (void)FWebBrowser->StopDownload();
    (void)FWebBrowser->StopProcessing();
    (void)FWebBrowser->CloseCommand();
  }
  UnregisterFromResources();
  FFirstCompleted = false;
}

void THTTPIEPanel::StopThread() {
  std::unique_ptr<THTTPIEThread> Stopping = std::move(FThread);
  if (!Stopping) return;
  // No lock of the panel is held here: the worker's calls into the panel take them.
  Stopping->Terminate();
  (void)SendPanelThreadMessage(win::WM_QUIT, 0, 0);
  Stopping->StopProcessing();
  FThreadID = 0;
  // On the main thread the wait keeps serving marshalled calls.
  (void)Stopping->WaitFor();
}

void THTTPIEPanel::DestroyObjects() {
  try {
    if (TWebBrowserEx2* Browser = std::exchange(FWebBrowser, nullptr)) static_cast<void>(FreeComponent(Browser));
    StopThread();
    {
      const TCSGuard Guard(BrowserInfoCS.get());
      FFeedTitles.clear();
      FFeedURIs.clear();
    }
    for (auto* Lock : {&PendingTaskCS, &StatusCS, &BrowserInfoCS})
      if (*Lock) (*Lock)->MarkDestroyed();
  } catch (const std::exception& E) {
    qCWarning(trident::lcTrident) << "legacy tab: its objects could not all be freed:" << E.what();
  }
  // The fetches' threads read their owners until the panel has left them. It leaves
  // once the worker, which can still ask for icons, has ended, and before the link goes.
  UnregisterFromResources();
  FResourceLink.reset();
  FIECalls.reset();
  TWebPanel::DestroyObjects();
}
