// The WebView2 tab's status bar: how its panels are painted, the panel under the
// pointer, the hint of an icon panel, and what a left click on one does (its menu
// above it, or the external-address page for the connection panel).
#include <iterator>

#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "service/manager/uHTTPWV2PanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "service/settings/uDMSettings.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPopupMenuEx.h"
#include "ui/pages/uPageTabBody.h"
#include "web/common/uStatusBarMenus.h"
#include "web/common/uStatusBarPainting.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "web/webview2/uHTTPWV2PanelLog.h"
#include "web/webview2/uHTTPWV2StatusBar.h"

namespace {

// The status bar control passes painting, pointer moves and clicks on to its panel, which turns
// the x position into a panel index and acts on it. Index 0 is the status text; 1 to 4 are the
// user agent, ad blocker, popup blocker and connection icons. That numbering is repeated in the
// painting table, the hints and the click handling, so a change of order has to be made in all
// three.
constexpr int kSlotAdBlocker = 1593;        // "Ad blocker"
constexpr int kSlotEnabled = 1594;          // "Enabled"
constexpr int kSlotDisabled = 1595;         // "Disabled"
constexpr int kSlotPopupBlocker = 1575;     // "Popup blocker"
constexpr int kSlotPopupModes = 1576;       // 1576 block all, 1577 allow all, 1578 user generated
constexpr int kSlotConnectionInfo = 1495;   // "Connection information"

}  // namespace

THTTPWV2StatusBar::THTTPWV2StatusBar(TComponent* AOwner, THTTPWV2Panel& aPanel) : TStatusBarEx(AOwner), FPanel(aPanel) {
  // The handler reaches the panel through the FPanel reference, so the panel has to outlive any
  // painting of this bar.
  OnDrawPanel = [this](gfx::HDC aDC, int aPanel, const TRect& aRect) { FPanel.StatusBarDrawPanel(aDC, aPanel, aRect); };
}

void THTTPWV2StatusBar::MouseMove(TShiftState aShift, int aX, int aY) {
  TStatusBarEx::MouseMove(aShift, aX, aY);
  FPanel.StatusBarMouseMove(aX, aY);
}

void THTTPWV2StatusBar::MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  TStatusBarEx::MouseUp(aButton, aShift, aX, aY);
  FPanel.StatusBarMouseUp(aButton, aX, aY);
}

int THTTPWV2Panel::GetStatusBarPanelAt(int aX) const {
  // The answer -1 covers a hidden or missing bar and a missing download manager. Mouse handlers
  // rely on it and do nothing then.
  if (!FVisibleStatusBar || FStatusBar == nullptr || DownloadManager() == nullptr) return -1;
  return StatusBarPanelAt(*FStatusBar, aX);
}

int THTTPWV2Panel::GetStatusBarPanelLeft(int aIndex) const {
  return FStatusBar != nullptr ? StatusBarPanelLeft(*FStatusBar, aIndex) : 0;
}

void THTTPWV2Panel::StatusBarDrawPanel(gfx::HDC aDC, int aPanel, const TRect& aRect) {
  if (!Visible() || HiddenTabPage() || !FVisibleStatusBar || FStatusBar == nullptr) return;
  const bool Themed = StatusBarThemed(*this);
  constexpr TStatusIndicator kIndicators[] = {TStatusIndicator::UserAgent, TStatusIndicator::AdBlocker,
                                              TStatusIndicator::PopupBlocker, TStatusIndicator::Connection};
  // Indicators start at panel 1, hence the shift by one: panel 3 draws kIndicators[2], the popup
  // blocker. Panels past the table's end draw nothing.
  if (aPanel == 0)
    DrawStatusTextPanel(*FStatusBar, aDC, aRect, StatusBarText(), Themed);
  else if (aPanel <= static_cast<int>(std::size(kIndicators)))
    DrawStatusIndicatorPanel(*this, *FStatusBar, kIndicators[aPanel - 1], aDC, aRect, Themed);
}

QString THTTPWV2Panel::StatusBarPanelHint(int aIndex) {
  const QString Separator = QStringLiteral(" : ");
  switch (aIndex) {
    case 1: {
      if (FDynamicUAMenu == nullptr) return {};
      const int Value = UAImpersonator();
      // The hint is the caption of the menu's radio item whose tag equals the current choice.
      // Other items may carry the same tag and are passed over.
      for (int I = 0; I < FDynamicUAMenu->Items().Count(); ++I) {
        TMenuItem* Item = FDynamicUAMenu->Items().Items(I);
        if (Item->RadioItem() && Item->Tag() == Value) return Item->Caption();
      }
      return {};
    }
    case 2: {
      TDMSettings* Settings = ManagerSettings(DownloadManager());
      // Without settings the blocker is shown as disabled.
      const bool On = Settings != nullptr && Settings->AdBlockerType() != TAdBlockerType::Disabled;
      return Tr(kSlotAdBlocker) + Separator + Tr(On ? kSlotEnabled : kSlotDisabled);
    }
    case 3: {
      const int Mode = PopUpBlocker();
      // Modes 0 and 1 select slots 1576 and 1577. Every other value falls to 1578, so an
      // unexpected mode cannot reach an unrelated text.
      return Tr(kSlotPopupBlocker) + Separator + Tr(kSlotPopupModes + (Mode == 0 || Mode == 1 ? Mode : 2));
    }
    case 4: return Tr(kSlotConnectionInfo);
    default: return {};
  }
}

void THTTPWV2Panel::StatusBarMouseMove(int aX, int aY) {
  const int Index = GetStatusBarPanelAt(aX);
  // Past this point FStatusBar is known to exist, because a missing bar has already given -1.
  if (Index < 0) return;
  if (Index == 0) {
    // Over the text panel the cursor goes back to the one for the tab's status, undoing the hand
    // left by an icon panel. Clearing the hint also makes the next icon panel's hint count as new.
    SetScreenCursor();
    FStatusBar->SetHint(QString());
    FStatusBar->SetShowHint(false);
    return;
  }
  ::SetScreenCursor(crHandPoint);
  FStatusBar->SetShowHint(true);
  // The setting shows as the pointer arrives on its panel, not after the usual wait;
  // moves within the same panel leave the shown hint alone.
  const QString Hint = StatusBarPanelHint(Index);
  if (Hint == FStatusBar->Hint()) return;
  FStatusBar->SetHint(Hint);
  // The hint is placed by screen position, while the mouse coordinates are relative to the bar.
  if (TApplication* App = Application()) App->ActivateHint(FStatusBar->ClientToScreen(TPoint{aX, aY}));
}

// Acts when the left button is released, by the panel under the pointer at that moment. Index 0
// and -1 fall to the default.
void THTTPWV2Panel::StatusBarMouseUp(TMouseButton aButton, int aX, int) {
  if (aButton != mbLeft) return;
  switch (GetStatusBarPanelAt(aX)) {
    case 1: ShowStatusMenu(FDynamicUAMenu, 1); break;
    case 2: ShowStatusMenu(FAdBlockerMenu, 2); break;
    case 3: ShowStatusMenu(FPopupBlockerMenu, 3); break;
    case 4: ShowExternalIPPage(); break;
    default: break;
  }
}

void THTTPWV2Panel::ShowStatusMenu(TPopupMenuEx* aMenu, int aPanel) {
  if (aMenu == nullptr || FStatusBar == nullptr) return;
  // The menu is anchored at the panel's left edge and the bar's top, not at the click, so it opens
  // in the same place each time.
  PopupStatusMenu(aMenu, FStatusBar->ClientToScreen(TPoint{GetStatusBarPanelLeft(aPanel), 0}));
}

void THTTPWV2Panel::PopupStatusMenu(TPopupMenuEx* aMenu, const TPoint& aScreenPoint) {
  aMenu->PopupEx(aScreenPoint.X, aScreenPoint.Y);
}

void THTTPWV2Panel::RepaintVisibleStatusBar() {
  // Only marks the bar for repainting; the new state is read when StatusBarDrawPanel runs.
  if (FVisibleStatusBar && FStatusBar != nullptr) FStatusBar->Invalidate();
}

void THTTPWV2Panel::ShowExternalIPPage() {
  // No built-in address: without the service's setting nothing is asked for.
  const QString Address = FCalls ? FCalls->ExternalIPPageURI() : QString();
  TPageTabBody* Body = EnclosingBody();
  // Both an address and an enclosing body are needed; without either the click has no effect.
  if (Address.isEmpty() || Body == nullptr) return;
  if (!Body->RequestURL(Address, PageID())) qCInfo(lcWebWebView2) << "the external address was not asked for";
}
