// The two browser requests of the WebView2 tab that are answered after their
// event: a page that opens a window (blocked, or handed to a new tab or popup that
// completes the request once its own browser exists) and a file download (to the
// external download manager, into the downloads folder, or to the file the user
// picks behind the request's deferral). Main thread.
#include <QDir>
#include <QFileInfo>

#include "foundation/uFileNames.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Messages.h"
#include "service/manager/uHTTPWV2PanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "web/common/uPageFiles.h"
#include "ui/pages/uPageModuleLinks.h"
#include "ui/pages/uPageTabBody.h"
#include "web/common/uPopUpModuleLinks.h"
#include "web/webview2/uHTTPWV2NewWindowArgs.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "web/webview2/uHTTPWV2PanelLog.h"
#include "webview2/uWVBrowser.h"
#include "webview2/uWVCoreWebView2.h"
#include "webview2/uWVCoreWebView2Args.h"
#include "webview2/uWVCoreWebView2Deferral.h"
#include "webview2/uWVCoreWebView2DownloadOperation.h"
#include "webview2/uWVCoreWebView2WindowFeatures.h"

namespace {

constexpr int kSlotBlockedPopup = 1574;  // "Blocked popup window"
constexpr int kSlotAllFiles = 580;       // "All files"
constexpr int kPopUpBlockerAllowAll = 1;
constexpr int kPopUpBlockerAllowUser = 2;

// The name the runtime suggests, without a folder and cleaned for a file name.
QString SuggestedName(const QString& aResultFilePath) {
  return SanitizeFileName(QFileInfo(aResultFilePath).fileName());
}

// aName inside aFolder; empty when the joined path would leave it.
QString JoinInside(const QString& aFolder, const QString& aName) {
  if (aFolder.isEmpty() || aName.isEmpty()) return {};
  const QString Folder = QDir::cleanPath(aFolder);
  const QString Joined = QDir::cleanPath(Folder + QLatin1Char('/') + aName);
  return Joined.startsWith(Folder + QLatin1Char('/')) ? Joined : QString();
}

}  // namespace

// --- New windows ---------------------------------------------------------------------------------------

void THTTPWV2Panel::NewWindowRequested(webview2::ICoreWebView2NewWindowRequestedEventArgs* aArgs) {
  if (aArgs == nullptr || Leaving()) return;
  auto Args = std::make_unique<TCoreWebView2NewWindowRequestedEventArgs>(aArgs);
  const int Blocker = PopUpBlocker();
  if (Blocker != kPopUpBlockerAllowAll && (Blocker != kPopUpBlockerAllowUser || !Args->IsUserInitiated())) {
    PendingTaskStatusBar(Tr(kSlotBlockedPopup) + QStringLiteral(" : ") + Args->URI());
    Args->SetHandled(true);
    return;
  }
  bool AsTab = PopUpsAsTabs();
  if (!AsTab) {
    const TCoreWebView2WindowFeatures Features(Args->WindowFeatures().Get());
    AsTab = !Features.HasSize() && !Features.HasPosition();
  }
  // The receiver takes the wrapper; when none does, it goes with the link and the
  // runtime answers the request by its own default.
  const auto Link = std::make_shared<TWV2NewWindowArgsLink>(std::move(Args));
  bool Received = false;
  if (AsTab) {
    if (TPageTabBody* Body = EnclosingBody()) Received = Body->RequestNewTab_Web_WV2(Link, false, PrivateMode());
  } else if (auto* Module = dynamic_cast<IPopupModule*>(MainDataModule())) {
    Received = Module->RequestNewPopup_Web_WV2(Link, PrivateMode());
  }
  if (!Received) qCDebug(lcWebWebView2) << "no window took the page's new window";
}

void THTTPWV2Panel::SetArgs(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs) {
  auto* Link = dynamic_cast<TWV2NewWindowArgsLink*>(aArgs.get());
  if (Link == nullptr) return;
  FNewWindowDeferral.reset();
  FNewWindowArgs = Link->Take();
  // The runtime waits for this tab's browser from now on.
  if (FNewWindowArgs) FNewWindowDeferral = std::make_unique<TCoreWebView2Deferral>(FNewWindowArgs->Deferral().Get());
}

void THTTPWV2Panel::NavigateWithArgs(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs) {
  SetArgs(aArgs);
  if (SpeedDialVisible()) HideSpeedDial();
  ShowWebBrowser();
  CreateBrowser();
}

void THTTPWV2Panel::CompleteNewWindow() {
  const std::unique_ptr<TCoreWebView2NewWindowRequestedEventArgs> Args = std::move(FNewWindowArgs);
  TCoreWebView2* View = FWebBrowser ? FWebBrowser->CoreWebView2() : nullptr;
  if (Args && FNewWindowDeferral && View != nullptr) {
    Args->SetNewWindow(View->BaseIntf());
    Args->SetHandled(true);
  }
  // Arguments and deferral go, whatever the runtime makes of the answer.
  ReleaseDeferral(FNewWindowDeferral);
}

// --- Downloads -----------------------------------------------------------------------------------------

void THTTPWV2Panel::DownloadStarting(webview2::ICoreWebView2DownloadStartingEventArgs* aArgs) {
  // While one download waits for its file, the others keep the runtime's own handling.
  if (aArgs == nullptr || Leaving() || !FCalls || FDownloadArgs) return;
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr) return;
  FDownloadArgs = std::make_unique<TCoreWebView2DownloadStartingEventArgs>(aArgs);
  bool Finished = true;
  TCoreWebView2DownloadOperation Operation(FDownloadArgs->DownloadOperation().Get(), 0);
  if (Operation.Initialized()) {
    if (FCalls->ExecuteEDM(Operation.URI())) {
      FDownloadArgs->SetHandled(true);
      (void)Operation.Cancel();
    } else if (FCalls->AskForDownloadDir()) {
      FDownloadDeferral = std::make_unique<TCoreWebView2Deferral>(FDownloadArgs->Deferral().Get());
      Finished = !win::PostMessage(Handle(), WV2_WEB_DOWNLOAD_ASK_PATH, 0, 0);
      // Without the question the runtime keeps its own path, and is told so at once.
      if (Finished) ReleaseDeferral(FDownloadDeferral);
    } else {
      const QString Path = JoinInside(Settings->DownloadsDir(), SuggestedName(FDownloadArgs->ResultFilePath()));
      if (!Path.isEmpty()) FDownloadArgs->SetResultFilePath(Path);
    }
    SetPendingURI(QString());
    PendingTaskStatus();
  }
  // A request not left waiting is done with: the next download is handled again.
  if (Finished) FreeDownload();
}

void THTTPWV2Panel::AskDownloadPath() {
  if (Leaving() || !FDownloadArgs || !FDownloadDeferral) return;
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  TCoreWebView2DownloadOperation Operation(FDownloadArgs->DownloadOperation().Get(), 0);
  TSaveDialog Dialog(Application()->MainForm());
  Dialog.SetFilter(Tr(kSlotAllFiles) + QStringLiteral("|*.*"));
  Dialog.SetFileName(SuggestedName(FDownloadArgs->ResultFilePath()));
  if (Settings != nullptr) Dialog.SetInitialDir(Settings->DownloadsDir());
  bool Chosen = Dialog.Execute(ParentFormHandle()) && !Dialog.FileName().isEmpty();
  if (Chosen)
    Chosen = MayReplaceFile(Dialog.FileName(), [this](const QString& aCaption, const QString& aText) {
      return ShowQuestionMsg(aCaption, aText);
    });
  if (Chosen) {
    FDownloadArgs->SetResultFilePath(Dialog.FileName());
  } else if (Operation.Initialized()) {
    (void)Operation.Cancel();
  }
  // Cancelled or not, the runtime is told the answer is final, so it never waits for ever.
  ReleaseDeferral(FDownloadDeferral);
  FreeDownload();
}

void THTTPWV2Panel::FreeDownload() {
  FDownloadDeferral.reset();
  FDownloadArgs.reset();
}

void THTTPWV2Panel::ReleaseDeferral(std::unique_ptr<TCoreWebView2Deferral>& aDeferral) {
  if (const std::unique_ptr<TCoreWebView2Deferral> Open = std::move(aDeferral); Open && !Open->Complete())
    qCWarning(lcWebWebView2) << "the runtime did not take a request's answer";
}

void THTTPWV2Panel::ButtonBarDownloads(TObject*) {
  if (FWebBrowser && FWebBrowser->Initialized() && !FWebBrowser->IsDefaultDownloadDialogOpen())
    (void)FWebBrowser->OpenDefaultDownloadDialog();
}
