// What the Chromium tab's four status menus do: each opens above its icon of the
// status bar with the check marks of the settings as they stand, and a click stores the chosen proxy mode (with
// Tor started or shut down), ad blocker or popup blocker for every window, the
// tab's own user agent, or opens the settings or the per-domain agents.
#include "foundation/uEngineProxy.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Forms.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPopupMenuEx.h"
#include "ui/controls/uStatusBarEx.h"
#include "ui/pages/uPageModuleLinks.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/common/uStatusBarMenus.h"
#include "web/common/uUserAgentListEditor.h"

namespace {

// The CEFWBProxyType of the Tor network and of the manual proxy.
constexpr int kProxyTor = 100;
constexpr int kProxyManualIndex = 3;
constexpr int kSlotConfigUpdated = 1258;     // "Configuration updated"
constexpr int kSlotRestartNow = 1731;        // "Do you want to restart Quillmere now?"
constexpr int kSlotProxyAtNextStart = 2047;  // a changed proxy takes effect at the next start
// The settings dialog's Ad Blocker page.
constexpr int kConfigAdBlockerPage = 8;
// The user-agent menu's "Use dynamic user agent" item.
constexpr int kDynamicUAEnabledIndex = 8;

}  // namespace

void THTTPCEFPanel::AssignStatusMenuPopups() {
  if (FStatusBar != nullptr)
    FStatusBar->OnMouseUp = [this](TObject*, TMouseButton aButton, TShiftState, int aX, int) {
      StatusBarMouseUp(aButton, aX);
    };
  FProxyMenu->OnPopup = [this](TObject*) { ProxyMenuPopup(); };
  FAdBlockerMenu->OnPopup = [this](TObject*) { AdBlockerMenuPopup(); };
  FPopupBlockerMenu->OnPopup = [this](TObject*) { PopupBlockerMenuPopup(); };
  FDynamicUAMenu->OnPopup = [this](TObject*) { DynamicUAMenuPopup(); };
}

int THTTPCEFPanel::GetStatusPanelAt(int aX) {
  if (!FVisibleStatusBar || FStatusBar == nullptr || DownloadManager() == nullptr) return -1;
  return StatusBarPanelAt(*FStatusBar, aX);
}

int THTTPCEFPanel::GetStatusPanelLeft(int aIndex) const { return StatusBarPanelLeft(*FStatusBar, aIndex); }

void THTTPCEFPanel::StatusBarMouseUp(TMouseButton aButton, int aX) {
  if (aButton != mbLeft) return;
  switch (GetStatusPanelAt(aX)) {
    case 1:
      ShowStatusMenu(FDynamicUAMenu, 1);
      break;
    case 2:
      ShowStatusMenu(FProxyMenu, 2);
      break;
    case 3:
      ShowStatusMenu(FAdBlockerMenu, 3);
      break;
    case 4:
      ShowStatusMenu(FPopupBlockerMenu, 4);
      break;
    case 5:
      ShowExternalIP();
      break;
    default:
      // The text panel does nothing.
      break;
  }
}

void THTTPCEFPanel::ShowStatusMenu(TPopupMenuEx* aMenu, int aPanel) {
  if (aMenu == nullptr || FStatusBar == nullptr) return;
  const TPoint At = FStatusBar->ClientToScreen(TPoint{GetStatusPanelLeft(aPanel), 0});
  aMenu->PopupEx(At.X, At.Y);
}

void THTTPCEFPanel::RepaintVisibleStatusBar() {
  if (FVisibleStatusBar && FStatusBar != nullptr) FStatusBar->Invalidate();
}

// --- Proxy

void THTTPCEFPanel::ProxyMenuPopup() {
  SetStatusBarText(QString());
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr) return;
  CheckMenuTag(FProxyMenu, Settings->CEFWBProxyType());
  if (TMenuItem* Manual = FProxyMenu->Items().Items(kProxyManualIndex))
    Manual->SetEnabled(!Settings->CEFWBProxyServer().isEmpty());
}

void THTTPCEFPanel::SwitchTorForProxy(int aOld, int aNew) {
  ICEFPanelModule* Module = PanelModule();
  if (aOld == aNew || Module == nullptr) return;
  if (aOld == kProxyTor)
    Module->ShutdownTor();
  else if (aNew == kProxyTor)
    Module->StartTor();
}

void THTTPCEFPanel::ProxyItemClick(TObject* aSender) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  const int Mode = MenuItemTag(aSender);
  if (Settings == nullptr || Mode < 0) return;
  const int Old = Settings->CEFWBProxyType();
  Settings->SetCEFWBProxyType(Mode);
  SwitchTorForProxy(Old, Mode);
  RepaintVisibleStatusBar();
  // Every browser takes the proxy, also when the mode stayed.
  if (IPageModule* Pages = MainDataModule()) Pages->UpdateAllCfg();
  (void)AskRestartForProxy();
}

bool THTTPCEFPanel::AskRestartForProxy() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr ||
      !EngineProxyNeedsRestart({Settings->CEFWBProxyType(), Settings->CEFWBProxyScheme(), Settings->CEFWBProxyServer(),
                                Settings->CEFWBProxyPort()}))
    return false;
  const QString Text = Tr(kSlotProxyAtNextStart) + QStringLiteral("\r\n\r\n") + Tr(kSlotRestartNow);
  IPageModule* Pages = MainDataModule();
  if (ShowQuestionMsg(Tr(kSlotConfigUpdated), Text) && Pages != nullptr)
    (void)Pages->SendCompMessage(MDM_RESTART_APPLICATION, 0, 0);
  return true;
}

void THTTPCEFPanel::ShowNetworkConfig() {
  HideAllPanels();
  ShowConfigDialog(0, -1);
}

// --- Ad blocker

void THTTPCEFPanel::AdBlockerMenuPopup() {
  SetStatusBarText(QString());
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  const TAdBlockerType Type = Settings != nullptr ? Settings->AdBlockerType() : TAdBlockerType::Disabled;
  const TAdBlockerType kOrder[] = {TAdBlockerType::Disabled, TAdBlockerType::Media, TAdBlockerType::All};
  for (int I = 0; I < 3; ++I)
    if (TMenuItem* Item = FAdBlockerMenu->Items().Items(I)) Item->SetChecked(kOrder[I] == Type);
}

void THTTPCEFPanel::AdBlockerItemClick(TAdBlockerType aType) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr) return;
  Settings->SetAdBlockerType(aType);
  RepaintVisibleStatusBar();
  // The pages loaded so far were filtered by the old rule.
  if (ICEFPanelModule* Module = PanelModule()) Module->RefreshAllBrowsers();
}

void THTTPCEFPanel::ShowAdBlockerConfig() {
  HideAllPanels();
  ShowConfigDialog(0, kConfigAdBlockerPage);
}

// --- Popup blocker

void THTTPCEFPanel::PopupBlockerMenuPopup() {
  SetStatusBarText(QString());
  const int Mode = PopUpBlocker();
  CheckMenuTag(FPopupBlockerMenu, Mode == 0 || Mode == 1 ? Mode : 2);
}

void THTTPCEFPanel::PopupBlockerItemClick(TObject* aSender) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  const int Mode = MenuItemTag(aSender);
  if (Settings == nullptr || Mode < 0 || Mode == PopUpBlocker()) return;
  SetPopUpBlocker(Mode);
  RepaintVisibleStatusBar();
  if (IPageModule* Pages = MainDataModule()) Pages->UpdateAllCfg();
}

// --- The tab's user agent

void THTTPCEFPanel::DynamicUAMenuPopup() {
  CheckMenuTag(FDynamicUAMenu, UAImpersonator());
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (TMenuItem* Enabled = FDynamicUAMenu->Items().Items(kDynamicUAEnabledIndex))
    Enabled->SetChecked(Settings != nullptr && Settings->UseDynamicUA());
}

void THTTPCEFPanel::DynamicUAItemClick(TObject* aSender) {
  // Only this tab's next requests carry it; the page is not reloaded.
  const int Value = MenuItemTag(aSender);
  if (Value >= 0) SetUAImpersonator(Value);
}

void THTTPCEFPanel::DynamicUAEnabledClick() {
  if (TDMSettings* Settings = ManagerSettings(DownloadManager())) Settings->SetUseDynamicUA(!Settings->UseDynamicUA());
}

void THTTPCEFPanel::ShowDynamicUADomainConfig() {
  TUserAgentListEditorLauncher Launcher;
  (void)Launcher.Execute(GetParentForm(this));
}
