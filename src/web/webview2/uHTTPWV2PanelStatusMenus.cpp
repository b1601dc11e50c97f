// The three menus the WebView2 tab's status bar opens (the tab's user agent, the
// ad blocker, the popup blocker): one table of their items with what each does
// when clicked, the check marks of the settings as they stand when one opens, and
// the tab's user agent the user-agent menu chooses.
#include "foundation/uUserAgents.h"
#include "i18n/uTranslations.h"
#include "service/manager/uManagerSettings.h"
#include "service/settings/uDMSettings.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPopupMenuEx.h"
#include "ui/pages/uPageModuleLinks.h"
#include "web/chromium/uHTTPCEFPanelLinks.h"
#include "web/common/uStatusBarMenus.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "webview2/uWVBrowser.h"

namespace {

enum class TStatusMenu { UserAgent, AdBlocker, PopupBlocker };

// What an item does when clicked.
enum class TMenuAction { None, UserAgent, AdBlockerMode, AdBlockerConfig, PopupBlockerMode, BrowserConfig };

struct TMenuRow {
  TStatusMenu Menu;
  int CaptionSlot;  // 0: a separator
  int Tag;          // the UAImpersonator value, the ad-block mode or the popup mode
  bool Radio;
  TMenuAction Action;
};

// In each menu's order. The user-agent tags are the tab's UAImpersonator values
// (1 has no item).
constexpr TMenuRow kMenuRows[] = {
    {TStatusMenu::UserAgent, 1934, 999, true, TMenuAction::UserAgent},
    {TStatusMenu::UserAgent, 1935, 0, true, TMenuAction::UserAgent},
    {TStatusMenu::UserAgent, 1936, 2, true, TMenuAction::UserAgent},
    {TStatusMenu::UserAgent, 1937, 3, true, TMenuAction::UserAgent},
    {TStatusMenu::UserAgent, 1938, 4, true, TMenuAction::UserAgent},
    {TStatusMenu::UserAgent, 1939, 5, true, TMenuAction::UserAgent},
    {TStatusMenu::UserAgent, 1941, 6, true, TMenuAction::UserAgent},
    {TStatusMenu::UserAgent, 0, 0, false, TMenuAction::None},
    {TStatusMenu::UserAgent, 1024, 0, false, TMenuAction::BrowserConfig},
    {TStatusMenu::AdBlocker, 1398, static_cast<int>(TAdBlockerType::Disabled), true, TMenuAction::AdBlockerMode},
    {TStatusMenu::AdBlocker, 579, static_cast<int>(TAdBlockerType::Media), true, TMenuAction::AdBlockerMode},
    {TStatusMenu::AdBlocker, 580, static_cast<int>(TAdBlockerType::All), true, TMenuAction::AdBlockerMode},
    {TStatusMenu::AdBlocker, 0, 0, false, TMenuAction::None},
    {TStatusMenu::AdBlocker, 164, 0, false, TMenuAction::AdBlockerConfig},
    {TStatusMenu::PopupBlocker, 1576, 0, true, TMenuAction::PopupBlockerMode},
    {TStatusMenu::PopupBlocker, 1577, 1, true, TMenuAction::PopupBlockerMode},
    {TStatusMenu::PopupBlocker, 1578, 2, true, TMenuAction::PopupBlockerMode},
};

// The one group of each menu's radio items: checking one unchecks the others.
constexpr quint8 kRadioGroup = 1;
// The settings dialog's Ad Blocker tab.
constexpr int kConfigAdBlockerTab = 4;
// The program-wide agent's index that keeps the runtime's own agent.
constexpr int kWV2OrigUserAgentIdx = 5;

QString CaptionOf(const TMenuRow& aRow) { return aRow.CaptionSlot == 0 ? QStringLiteral("-") : Tr(aRow.CaptionSlot); }

// The agent a UAImpersonator value names; empty for a value without one.
QString ImpersonatorText(int aValue, TDMSettings& aSettings) {
  switch (aValue) {
    case 0: return GetUserAgent(0);
    case 2: return GetUserAgent(2);
    case 3: return GetUserAgent(3);
    case 4: return GetUserAgent(5);
    case 5: return GetUserAgent(4);
    case 6: return GetUserAgent(1);
    case kWV2DefaultUAImpersonator: {
      const QString Agent = aSettings.WV2WBUserAgent();
      return aSettings.WV2WBUserAgentIdx() == kWV2OrigUserAgentIdx || Agent.isEmpty() ? aSettings.WV2WBOrigUserAgent()
                                                                                       : Agent;
    }
    default: return {};
  }
}

}  // namespace

void THTTPWV2Panel::CreateStatusMenus() {
  if (FDynamicUAMenu != nullptr) return;
  for (TPopupMenuEx** Menu : {&FDynamicUAMenu, &FAdBlockerMenu, &FPopupBlockerMenu}) {
    *Menu = TComponent::CreateOwned<TPopupMenuEx>(*this);
    (*Menu)->SetBiDiMode(bdLeftToRight);
    (*Menu)->SetAlignment(paLeft);
    // Opened from the status bar: above the point.
    (*Menu)->SetVAlignment(pvaBottom);
  }
  TPopupMenuEx* const Menus[] = {FDynamicUAMenu, FAdBlockerMenu, FPopupBlockerMenu};
  for (const TMenuRow& Row : kMenuRows) {
    TMenuItem* Item = Menus[static_cast<int>(Row.Menu)]->Items().Add(TComponent::Create<TMenuItemEx>());
    Item->SetCaption(CaptionOf(Row));
    Item->SetTag(Row.Tag);
    Item->SetRadioItem(Row.Radio);
    if (Row.Radio) Item->SetGroupIndex(kRadioGroup);
    Item->OnClick = StatusMenuAction(static_cast<int>(Row.Action));
  }
  FDynamicUAMenu->OnPopup = [this](TObject*) { DynamicUAMenuPopup(); };
  FAdBlockerMenu->OnPopup = [this](TObject*) { AdBlockerMenuPopup(); };
  FPopupBlockerMenu->OnPopup = [this](TObject*) { PopupBlockerMenuPopup(); };
}

void THTTPWV2Panel::TranslateStatusMenus() {
  if (FDynamicUAMenu == nullptr) return;
  TPopupMenuEx* const Menus[] = {FDynamicUAMenu, FAdBlockerMenu, FPopupBlockerMenu};
  int Index[3] = {0, 0, 0};
  for (const TMenuRow& Row : kMenuRows) {
    const int Menu = static_cast<int>(Row.Menu);
    if (TMenuItem* Item = Menus[Menu]->Items().Items(Index[Menu]++)) Item->SetCaption(CaptionOf(Row));
  }
}

TNotifyEvent THTTPWV2Panel::StatusMenuAction(int aAction) {
  switch (static_cast<TMenuAction>(aAction)) {
    case TMenuAction::None: return {};
    case TMenuAction::UserAgent: return [this](TObject* aSender) { DynamicUAItemClick(aSender); };
    case TMenuAction::AdBlockerMode: return [this](TObject* aSender) { AdBlockerItemClick(aSender); };
    case TMenuAction::AdBlockerConfig:
      return [this](TObject*) {
        HideAllPanels();
        ShowConfigDialog(0, kConfigAdBlockerTab);
      };
    case TMenuAction::PopupBlockerMode: return [this](TObject* aSender) { PopupBlockerItemClick(aSender); };
    case TMenuAction::BrowserConfig:
      return [this](TObject*) {
        HideAllPanels();
        ShowConfigDialog(0, -1);
      };
  }
  return {};
}

// --- Ad blocker

void THTTPWV2Panel::AdBlockerMenuPopup() {
  SetStatusBarText(QString());
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  const TAdBlockerType Type = Settings != nullptr ? Settings->AdBlockerType() : TAdBlockerType::Disabled;
  CheckMenuTag(FAdBlockerMenu, Type == TAdBlockerType::Media || Type == TAdBlockerType::All
                               ? static_cast<int>(Type)
                               : static_cast<int>(TAdBlockerType::Disabled));
}

void THTTPWV2Panel::AdBlockerItemClick(TObject* aSender) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  const int Mode = MenuItemTag(aSender);
  if (Settings == nullptr || Mode < 0) return;
  Settings->SetAdBlockerType(static_cast<TAdBlockerType>(Mode));
  RepaintVisibleStatusBar();
  // The pages loaded so far were filtered by the old rule, also when it stayed.
  if (auto* Module = dynamic_cast<ICEFPanelModule*>(MainDataModule())) Module->RefreshAllBrowsers();
}

// --- Popup blocker

void THTTPWV2Panel::PopupBlockerMenuPopup() {
  SetStatusBarText(QString());
  const int Mode = PopUpBlocker();
  CheckMenuTag(FPopupBlockerMenu, Mode == 0 || Mode == 1 ? Mode : 2);
}

void THTTPWV2Panel::PopupBlockerItemClick(TObject* aSender) {
  const int Mode = MenuItemTag(aSender);
  if (DownloadManager() == nullptr || Mode < 0 || Mode == PopUpBlocker()) return;
  SetPopUpBlocker(Mode);
  RepaintVisibleStatusBar();
  if (IPageModule* Pages = MainDataModule()) Pages->UpdateAllCfg();
}

// --- The tab's user agent

void THTTPWV2Panel::DynamicUAMenuPopup() { CheckMenuTag(FDynamicUAMenu, UAImpersonator()); }

void THTTPWV2Panel::DynamicUAItemClick(TObject* aSender) {
  // Only this tab's next requests carry it; the page is not reloaded.
  const int Value = MenuItemTag(aSender);
  if (Value >= 0) SetUAImpersonator(Value);
}

void THTTPWV2Panel::SetUAImpersonator(int aValue) {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  if (!Lock) return;
  FUAImpersonator = aValue;
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr) return;
  FUAImpersonatorText = ImpersonatorText(aValue, *Settings);
  if (FWebBrowser)
    FWebBrowser->SetUserAgent(FUAImpersonatorText.isEmpty() ? Settings->WV2WBOrigUserAgent() : FUAImpersonatorText);
}
