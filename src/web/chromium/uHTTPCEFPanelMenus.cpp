// The four menus the Chromium tab's status bar opens (proxy, ad blocker, popup
// blocker, the tab's user agent) as built: one table of their items with what
// each does when clicked, read again when the language changes.
#include <iterator>

#include "i18n/uTranslations.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPopupMenuEx.h"
#include "web/chromium/uHTTPCEFPanel.h"

namespace {

// Builds the four status bar menus from one constant table and binds each item to its action.
// CreateStatusMenus appends the rows in table order to the menu each row names, and
// StatusMenuAction turns a row's action into the click handler. TranslateStatusMenus later walks
// the same table and finds each item by its position in its menu, so the items must keep the
// number and order of their rows. Menu and action cross the panel's methods as plain ints, since
// both enums are local to this file.
enum class TStatusMenu { Proxy, AdBlocker, PopupBlocker, UserAgent };

// What an item does when clicked (uHTTPCEFPanelStatusMenus.cpp).
enum class TMenuAction {
  None,
  ProxyMode,
  NetworkConfig,
  AdBlockerDisabled,
  AdBlockerMedia,
  AdBlockerAll,
  AdBlockerConfig,
  PopupBlockerMode,
  UserAgent,
  DynamicUAEnabled,
  DynamicUADomains,
};

// One menu item. The Tag is copied to the item, and the handlers for ProxyMode, PopupBlockerMode
// and UserAgent receive that item as sender; the other actions ignore the sender, so their rows
// carry 0.
struct TMenuRow {
  TStatusMenu Menu;
  int CaptionSlot;  // 0: a separator
  int Tag;
  bool Radio;
  TMenuAction Action;
};

// In each menu's order. The user-agent Tags are the tab's UAImpersonator values
// (1 has no item).
constexpr TMenuRow kMenuRows[] = {
    {TStatusMenu::Proxy, 1414, 0, true, TMenuAction::ProxyMode},
    {TStatusMenu::Proxy, 1415, 1, true, TMenuAction::ProxyMode},
    {TStatusMenu::Proxy, 1416, 2, true, TMenuAction::ProxyMode},
    {TStatusMenu::Proxy, 1417, 3, true, TMenuAction::ProxyMode},
    {TStatusMenu::Proxy, 1772, 100, true, TMenuAction::ProxyMode},
    {TStatusMenu::Proxy, 0, 0, false, TMenuAction::None},
    {TStatusMenu::Proxy, 164, 0, false, TMenuAction::NetworkConfig},
    {TStatusMenu::AdBlocker, 1398, 0, true, TMenuAction::AdBlockerDisabled},
    {TStatusMenu::AdBlocker, 579, 0, true, TMenuAction::AdBlockerMedia},
    {TStatusMenu::AdBlocker, 580, 0, true, TMenuAction::AdBlockerAll},
    {TStatusMenu::AdBlocker, 0, 0, false, TMenuAction::None},
    {TStatusMenu::AdBlocker, 164, 0, false, TMenuAction::AdBlockerConfig},
    {TStatusMenu::PopupBlocker, 1576, 0, true, TMenuAction::PopupBlockerMode},
    {TStatusMenu::PopupBlocker, 1577, 1, true, TMenuAction::PopupBlockerMode},
    {TStatusMenu::PopupBlocker, 1578, 2, true, TMenuAction::PopupBlockerMode},
    {TStatusMenu::UserAgent, 1934, 999, true, TMenuAction::UserAgent},
    {TStatusMenu::UserAgent, 1935, 0, true, TMenuAction::UserAgent},
    {TStatusMenu::UserAgent, 1936, 2, true, TMenuAction::UserAgent},
    {TStatusMenu::UserAgent, 1937, 3, true, TMenuAction::UserAgent},
    {TStatusMenu::UserAgent, 1938, 4, true, TMenuAction::UserAgent},
    {TStatusMenu::UserAgent, 1939, 5, true, TMenuAction::UserAgent},
    {TStatusMenu::UserAgent, 1941, 6, true, TMenuAction::UserAgent},
    {TStatusMenu::UserAgent, 0, 0, false, TMenuAction::None},
    {TStatusMenu::UserAgent, 1933, 0, false, TMenuAction::DynamicUAEnabled},
    {TStatusMenu::UserAgent, 1024, 0, false, TMenuAction::NetworkConfig},
    {TStatusMenu::UserAgent, 1940, 0, false, TMenuAction::DynamicUADomains},
};

// A caption of "-" is what makes an item a separator; slot 0 is never looked up as a text.
QString CaptionOf(const TMenuRow& aRow) { return aRow.CaptionSlot == 0 ? QStringLiteral("-") : Tr(aRow.CaptionSlot); }

}  // namespace

// Null for a number outside the enum, and for each menu until CreateStatusMenus has filled its
// field.
TPopupMenuEx* THTTPCEFPanel::StatusMenu(int aMenu) const {
  switch (static_cast<TStatusMenu>(aMenu)) {
    case TStatusMenu::Proxy: return FProxyMenu;
    case TStatusMenu::AdBlocker: return FAdBlockerMenu;
    case TStatusMenu::PopupBlocker: return FPopupBlockerMenu;
    case TStatusMenu::UserAgent: return FDynamicUAMenu;
  }
  return nullptr;
}

void THTTPCEFPanel::CreateStatusMenus() {
  // The four menus are created together, so the first one stands for all: a second call changes
  // nothing.
  if (FProxyMenu != nullptr) return;
  // The loop runs over the addresses of the fields, so each new menu, owned by the panel, lands in
  // its own field. It must finish before the rows are added, because StatusMenu reads those
  // fields.
  for (TPopupMenuEx** Menu : {&FProxyMenu, &FAdBlockerMenu, &FPopupBlockerMenu, &FDynamicUAMenu}) {
    *Menu = TComponent::CreateOwned<TPopupMenuEx>(*this);
    (*Menu)->SetBiDiMode(bdLeftToRight);
    (*Menu)->SetAlignment(paLeft);
    // Opened from the status bar: above the point.
    (*Menu)->SetVAlignment(pvaBottom);
  }
  for (const TMenuRow& Row : kMenuRows) {
    TMenuItem* Item = StatusMenu(static_cast<int>(Row.Menu))->Items().Add(TComponent::Create<TMenuItemEx>());
    Item->SetCaption(CaptionOf(Row));
    Item->SetTag(Row.Tag);
    Item->SetRadioItem(Row.Radio);
    // A separator gets an empty handler here.
    Item->OnClick = StatusMenuAction(static_cast<int>(Row.Action));
  }
  AssignStatusMenuPopups();
}

void THTTPCEFPanel::TranslateStatusMenus() {
  if (FProxyMenu == nullptr) return;
  // One counter per menu, not one for the table: the row with slot 579 is the ninth of the table
  // but the second of its menu, so it finds its item at Index[1] == 1.
  int Index[4] = {0, 0, 0, 0};
  for (const TMenuRow& Row : kMenuRows) {
    const int Menu = static_cast<int>(Row.Menu);
    // The counter advances for separators too, and also when no item is found; otherwise the
    // captions after it would shift by one.
    if (TMenuItem* Item = StatusMenu(Menu)->Items().Items(Index[Menu]++)) Item->SetCaption(CaptionOf(Row));
  }
}

// The handlers capture the panel itself, which owns the menus that hold them. An unknown action
// number yields an empty handler, as None does.
TNotifyEvent THTTPCEFPanel::StatusMenuAction(int aAction) {
  switch (static_cast<TMenuAction>(aAction)) {
    case TMenuAction::None: return {};
    case TMenuAction::ProxyMode: return [this](TObject* aSender) { ProxyItemClick(aSender); };
    case TMenuAction::NetworkConfig: return [this](TObject*) { ShowNetworkConfig(); };
    case TMenuAction::AdBlockerDisabled: return [this](TObject*) { AdBlockerItemClick(TAdBlockerType::Disabled); };
    case TMenuAction::AdBlockerMedia: return [this](TObject*) { AdBlockerItemClick(TAdBlockerType::Media); };
    case TMenuAction::AdBlockerAll: return [this](TObject*) { AdBlockerItemClick(TAdBlockerType::All); };
    case TMenuAction::AdBlockerConfig: return [this](TObject*) { ShowAdBlockerConfig(); };
    case TMenuAction::PopupBlockerMode: return [this](TObject* aSender) { PopupBlockerItemClick(aSender); };
    case TMenuAction::UserAgent: return [this](TObject* aSender) { DynamicUAItemClick(aSender); };
    case TMenuAction::DynamicUAEnabled: return [this](TObject*) { DynamicUAEnabledClick(); };
    case TMenuAction::DynamicUADomains: return [this](TObject*) { ShowDynamicUADomainConfig(); };
  }
  return {};
}
