// The four menus the Chromium tab's status bar opens (proxy, ad blocker, popup
// blocker, the tab's user agent) as built: one table of their items, read again
// when the language changes. What the items do when the menus open or are
// clicked comes with the status bar's handlers.
#include <iterator>

#include "i18n/uTranslations.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPopupMenuEx.h"
#include "web/chromium/uHTTPCEFPanel.h"

namespace {

enum class TStatusMenu { Proxy, AdBlocker, PopupBlocker, UserAgent };

struct TMenuRow {
  TStatusMenu Menu;
  int CaptionSlot;  // 0: a separator
  int Tag;
  bool Radio;
};

// In each menu's order. The user-agent Tags are the tab's UAImpersonator values
// (1 has no item).
constexpr TMenuRow kMenuRows[] = {
    {TStatusMenu::Proxy, 1414, 0, true},
    {TStatusMenu::Proxy, 1415, 1, true},
    {TStatusMenu::Proxy, 1416, 2, true},
    {TStatusMenu::Proxy, 1417, 3, true},
    {TStatusMenu::Proxy, 1772, 100, true},
    {TStatusMenu::Proxy, 0, 0, false},
    {TStatusMenu::Proxy, 164, 0, false},
    {TStatusMenu::AdBlocker, 1398, 0, true},
    {TStatusMenu::AdBlocker, 579, 0, true},
    {TStatusMenu::AdBlocker, 580, 0, true},
    {TStatusMenu::AdBlocker, 0, 0, false},
    {TStatusMenu::AdBlocker, 164, 0, false},
    {TStatusMenu::PopupBlocker, 1576, 0, true},
    {TStatusMenu::PopupBlocker, 1577, 1, true},
    {TStatusMenu::PopupBlocker, 1578, 2, true},
    {TStatusMenu::UserAgent, 1934, 999, true},
    {TStatusMenu::UserAgent, 1935, 0, true},
    {TStatusMenu::UserAgent, 1936, 2, true},
    {TStatusMenu::UserAgent, 1937, 3, true},
    {TStatusMenu::UserAgent, 1938, 4, true},
    {TStatusMenu::UserAgent, 1939, 5, true},
    {TStatusMenu::UserAgent, 1941, 6, true},
    {TStatusMenu::UserAgent, 0, 0, false},
    {TStatusMenu::UserAgent, 1933, 0, false},
    {TStatusMenu::UserAgent, 1024, 0, false},
    {TStatusMenu::UserAgent, 1940, 0, false},
};

QString CaptionOf(const TMenuRow& aRow) { return aRow.CaptionSlot == 0 ? QStringLiteral("-") : Tr(aRow.CaptionSlot); }

}  // namespace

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
  if (FProxyMenu != nullptr) return;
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
  }
}

void THTTPCEFPanel::TranslateStatusMenus() {
  if (FProxyMenu == nullptr) return;
  int Index[4] = {0, 0, 0, 0};
  for (const TMenuRow& Row : kMenuRows) {
    const int Menu = static_cast<int>(Row.Menu);
    if (TMenuItem* Item = StatusMenu(Menu)->Items().Items(Index[Menu]++)) Item->SetCaption(CaptionOf(Row));
  }
}
