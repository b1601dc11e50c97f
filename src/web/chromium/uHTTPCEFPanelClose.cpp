// The Chromium tab's closing question, its settings refresh and gesture
// settings, its Tor status text, and the user agent its page requests carry.
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/uCEFStringMultimap.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Gestures.h"
#include "service/manager/uManagerSettings.h"
#include "web/common/uKeyMouseGestureEngine.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "ui/controls/uStatusBarEx.h"
#include "web/chromium/uCEFPageHelpers.h"
#include "web/chromium/uCEFGestureSettings.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/common/uButtonBar.h"

namespace {

constexpr int kSlotTorConnecting = 1773;
constexpr int kSlotTorConnected = 1774;
constexpr int kTorBootstrapDone = 100;
// The CEFWBProxyType of the Tor network.
constexpr int kProxyTypeTorNetwork = 100;

}  // namespace

// --- Closing ---------------------------------------------------------------------------------------

bool THTTPCEFPanel::CloseQuery(bool aMustClose) {
  (void)TWebPanel::CloseQuery(aMustClose);
  if (FWebBrowser != nullptr && Initializing() && FWebBrowser->HasClientHandler()) {
    // The runtime is making the browser: freeing the tab now would pull the panel
    // and the container from under it. The close runs once the browser exists.
    FDeferredClose = aMustClose ? TDeferredClose::Forced : TDeferredClose::Asked;
    return false;
  }
  if (CanUnload()) {
    FCanUnload = true;
    return true;
  }
  // The tab goes once the runtime reports the browser closed; the tools' browser goes first.
  HideDevTools();
  CloseBrowser(aMustClose);
  return false;
}

void THTTPCEFPanel::RunDeferredClose() {
  const TDeferredClose Close = std::exchange(FDeferredClose, TDeferredClose::None);
  if (Close != TDeferredClose::None) CloseBrowser(Close == TDeferredClose::Forced);
}

// --- Settings ----------------------------------------------------------------------------------------

void THTTPCEFPanel::UpdateCfg() {
  TWebPanel::UpdateCfg();
  ApplyBrowserConfig(true);
  ApplyGestureSettings();
  if (TDMSettings* Settings = ManagerSettings(DownloadManager())) {
    FUseGestures = FGestureEngine && Settings->UseGestures();
    if (TButtonBar* Bar = ButtonBar()) {
      Bar->SetShowTor(Settings->CEFWBProxyType() == kProxyTypeTorNetwork);
      Bar->SetTorEnabled(TorConnected());
    }
  }
  if (FStatusBar != nullptr && FStatusBar->Visible()) FStatusBar->Repaint();
}

void THTTPCEFPanel::ApplyGestureSettings() {
  if (TDMSettings* Settings = ManagerSettings(DownloadManager()))
    ApplyCEFGestureSettings(*Settings, FGestureEngine.get(), FUseGestures, FWebBrowserContainer, GestureManager());
}

// --- Tor ---------------------------------------------------------------------------------------------

void THTTPCEFPanel::RefreshTorBootstrapProgress(int aProgress) {
  SetStatusBarText(aProgress >= kTorBootstrapDone ? Tr(kSlotTorConnected)
                                                  : Tr(kSlotTorConnecting) + QStringLiteral(" %1%").arg(aProgress));
  if (TButtonBar* Bar = ButtonBar()) {
    Bar->SetShowTor(true);
    Bar->SetTorEnabled(aProgress == kTorBootstrapDone && TorConnected());
  }
  if (FStatusBar != nullptr && FStatusBar->Visible()) FStatusBar->Repaint();
}

// --- Request headers (any thread) -------------------------------------------------------------------

void THTTPCEFPanel::ApplyUserAgentHeader(const TRefPtr<ICefRequest>& aRequest) {
  if (!aRequest) return;
  if (UAImpersonator() != 999) {
    (void)ReplaceRequestHeader(aRequest, QStringLiteral("User-Agent"), UAImpersonatorText());
    return;
  }
  // The per-domain rules, when dynamic user agents are on; else the runtime's own.
  const QString Rule = FCalls ? FCalls->DynamicUserAgent(aRequest->GetUrl()) : QString();
  if (!Rule.isEmpty()) (void)ReplaceRequestHeader(aRequest, QStringLiteral("User-Agent"), Rule);
}

bool THTTPCEFPanel::ReplaceRequestHeader(const TRefPtr<ICefRequest>& aRequest, const QString& aName,
                                         const QString& aValue) {
  return ReplaceCEFRequestHeader(aRequest, aName, aValue);
}
