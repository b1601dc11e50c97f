// The two browser requests of the WebView2 tab that are answered after their
// event: a page that opens a window (blocked, or handed to a new tab or popup that
// completes the request once its own browser exists) and a file download (to the
// external download manager, into the downloads folder, or to the file the user
// picks behind the request's deferral). Main thread.
#include "foundation/uDisplayedURI.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "service/manager/uHTTPWV2PanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/pages/uPageModuleLinks.h"
#include "ui/pages/uPageTabBody.h"
#include "web/common/uPopUpModuleLinks.h"
#include "web/webview2/uHTTPWV2NewWindowArgs.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "web/webview2/uHTTPWV2PanelLog.h"
#include "webview2/uWVBrowser.h"
#include "webview2/uWVCoreWebView2.h"
#include "webview2/uWVCoreWebView2Args.h"
#include "webview2/uWVCoreWebView2WindowFeatures.h"

namespace {

constexpr int kSlotBlockedPopup = 1574;  // "Blocked popup window"

}  // namespace

// --- New windows ---------------------------------------------------------------------------------------

void THTTPWV2Panel::NewWindowRequested(webview2::ICoreWebView2NewWindowRequestedEventArgs* aArgs) {
  if (aArgs == nullptr || Leaving()) return;
  auto Args = std::make_unique<TCoreWebView2NewWindowRequestedEventArgs>(aArgs);
  const TCoreWebView2WindowFeatures Features(Args->WindowFeatures().Get());
  const TWV2NewWindowTarget Target = WV2NewWindowTarget(PopUpBlocker(), Args->IsUserInitiated(), PopUpsAsTabs(),
                                                        Features.HasSize(), Features.HasPosition());
  if (Target == TWV2NewWindowTarget::Blocked) {
    PendingTaskStatusBar(Tr(kSlotBlockedPopup) + QStringLiteral(" : ") + DisplayedAddress(Args->URI()));
    Args->SetHandled(true);
    return;
  }
  // The receiver takes the wrapper; when none does, it goes with the link and the
  // runtime answers the request by its own default.
  const auto Link = std::make_shared<TWV2NewWindowArgsLink>(std::move(Args));
  bool Received = false;
  if (Target == TWV2NewWindowTarget::Tab) {
    if (TPageTabBody* Body = EnclosingBody()) Received = Body->RequestNewTab_Web_WV2(Link, false, PrivateMode());
  } else if (auto* Module = dynamic_cast<IPopupModule*>(MainDataModule())) {
    Received = Module->RequestNewPopup_Web_WV2(Link, PrivateMode());
  }
  if (!Received) qCDebug(lcWebWebView2) << "no window took the page's new window";
}

void THTTPWV2Panel::SetArgs(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs) { FNewWindow.Take(aArgs); }

void THTTPWV2Panel::NavigateWithArgs(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs) {
  SetArgs(aArgs);
  if (SpeedDialVisible()) HideSpeedDial();
  ShowWebBrowser();
  CreateBrowser();
}

void THTTPWV2Panel::CompleteNewWindow() {
  TCoreWebView2* View = FWebBrowser ? FWebBrowser->CoreWebView2() : nullptr;
  // Without a view of its own the tab leaves the window to the runtime.
  if (View != nullptr)
    FNewWindow.Complete(View->BaseIntf());
  else
    FNewWindow.Release();
}

// --- Downloads -----------------------------------------------------------------------------------------

void THTTPWV2Panel::DownloadStarting(webview2::ICoreWebView2DownloadStartingEventArgs* aArgs) {
  if (Leaving() || !FCalls) return;
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr) return;
  if (!FDownload.Start(aArgs, *FCalls, *Settings, [this] { return win::PostMessage(Handle(), WV2_WEB_DOWNLOAD_ASK_PATH, 0, 0); }))
    return;
  SetPendingURI(QString());
  PendingTaskStatus();
}

void THTTPWV2Panel::AskDownloadPath() {
  if (Leaving()) return;
  FDownload.AskPath(ManagerSettings(DownloadManager()), ParentFormHandle(),
                    [this](const QString& aCaption, const QString& aText) { return ShowQuestionMsg(aCaption, aText); });
}

void THTTPWV2Panel::ButtonBarDownloads(TObject*) {
  if (FWebBrowser && FWebBrowser->Initialized() && !FWebBrowser->IsDefaultDownloadDialogOpen())
    (void)FWebBrowser->OpenDefaultDownloadDialog();
}
