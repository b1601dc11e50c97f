// Status, the status bar and its parts, show and hide, full screen and the mouse
// wheel of the legacy tab's panel.
#include "bookmarks/ui/uBookmarkExplorer.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Messages.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/uDrawBitmaps.h"
#include "web/common/uButtonBar.h"
#include "web/trident/uHTTPIEPanel.h"
#include "web/trident/uHTTPIEPanelStatusBar.h"

namespace {
// Keeps what the tab shows in step with its control: busy or idle state, status bar, full-screen
// layout and wheel input. Status combines the control's own activity with an address still waiting
// under StatusCS. The status bar has a text part followed by two icon parts, and painting, hints
// and clicks rely on the same widths, set in Resize. The bar control only passes its events on to
// the panel, which decides what they mean. FVisibleStatusBar holds the wanted visibility and gates
// text, painting and pointer handling.
constexpr int kSlotConnectionInfo = 1495;  // "Connection information"
constexpr int kSlotPopupBlocker = 1575;    // "Popup blocker"
// "Block all popup windows", "Allow all popup windows", "Allow user generated popup windows"
constexpr int kSlotPopupModes = 1576;
// The status-bar indicators of the base: the connection, then the pop-up blocker's three modes.
constexpr int kIndicatorConnection = 0;
// The mode is added to this: mode 2 draws indicator 6 and takes its hint text from slot 1578.
constexpr int kIndicatorPopupBlocker = 4;
// Unscaled width; it goes through Scaled before it is compared with pointer positions or taken off
// the bar's width.
constexpr int kIconPartWidth = 30;
}  // namespace

// --- Status -------------------------------------------------------------------------------------------

void THTTPIEPanel::UpdateStatus() {
  bool Busy = FWebBrowser != nullptr && FWebBrowser->Occupied();
  if (!Busy) {
    const TCSGuard Guard(StatusCS.get());
    // An address not yet handed over counts as busy even while the control is idle. If the lock is
    // not obtained, the tab counts as idle.
    Busy = Guard && !FPendingURI.isEmpty();
  }
  SetStatus(Busy ? kPanelStatusBusy : kPanelStatusIdle);
  if (ButtonBar() != nullptr) ButtonBar()->SetLoading(Busy);
}

void THTTPIEPanel::ResetStatus(bool aBusy) {
  {
    const TCSGuard Guard(StatusCS.get());
    if (Guard) {
      // Idle needs a worker at rest and an existing, unoccupied control. Otherwise aBusy decides:
      // true sets busy, false leaves the status as it was. ThreadReady passes true, so a tab
      // leaves the initialising state even when its control is still occupied.
      if (FThread && FWebBrowser != nullptr && FThread->Status() == THREAD_STATUS_IDLE && !FWebBrowser->Occupied())
        SetStatus(kPanelStatusIdle);
      else if (aBusy)
        SetStatus(kPanelStatusBusy);
    }
  }
  RefreshTabs();
  // The cursor is shared by the whole screen, so only the selected tab may change it.
  if (ParentBrowserPage() != nullptr && SelectedPageID() == PageID()) SetScreenCursor();
}

// --- Show and hide ------------------------------------------------------------------------------------

void THTTPIEPanel::HideWebBrowser() {
  if (FWebBrowser != nullptr) FWebBrowser->SetVisible_(false);
  // The bar does not go with the browser: it keeps following its own setting, even behind the
  // speed dial.
  if (FStatusBar != nullptr) FStatusBar->SetVisible(FVisibleStatusBar);
}

void THTTPIEPanel::ShowWebBrowser() {
  if (FStatusBar != nullptr) FStatusBar->SetVisible(FVisibleStatusBar);
  if (FWebBrowser != nullptr) FWebBrowser->SetVisible_(true);
}

void THTTPIEPanel::SetVisibleStatusBar(bool aValue) {
  // Stored before the null test, so the choice holds even while there is no bar to apply it to.
  FVisibleStatusBar = aValue;
  if (FStatusBar == nullptr) return;
  FStatusBar->SetEnabled(aValue);
  FStatusBar->SetVisible(aValue);
}

QString THTTPIEPanel::StatusBarText() {
  if (!FVisibleStatusBar || FStatusBar == nullptr || FStatusBar->Panels().empty()) return {};
  return FStatusBar->Panels().front().Text;
}

void THTTPIEPanel::SetStatusBarText(const QString& aValue) {
  // Text set while the bar is switched off is dropped here, not kept for when it returns.
  if (!FVisibleStatusBar || FStatusBar == nullptr || FStatusBar->Panels().empty()) return;
  FStatusBar->Panels().front().Text = aValue;
  FStatusBar->Invalidate();
}

void THTTPIEPanel::UpdateFullScreenLayout() {
  TBrowserTabPage* Page = ParentBrowserPage();
  // The page tells the state before the switch: what shows now is what goes.
  const bool WasFullScreen = Page != nullptr && Page->IsFullScreen();
  SetVisibleButtons(WasFullScreen);
  if (FStatusBar != nullptr) FStatusBar->SetVisible(WasFullScreen);
  if (Page != nullptr) Page->SetVisibleTabs(WasFullScreen);
  // Sent last, because the lines above depend on the page still reporting the old state.
  SendSwitchToFullScreen(0);
}

void THTTPIEPanel::Resize() {
  TWebPanel::Resize();
  // The text part takes what the two icon parts leave. At a scale of 1, a bar 800 wide gives a
  // text part of 740; the pop-up blocker then answers at 741 to 770 and the connection part beyond
  // 770.
  if (FStatusBar != nullptr && !FStatusBar->Panels().empty())
    FStatusBar->Panels().front().Width = FStatusBar->Width() - Scaled(2 * kIconPartWidth);
}

// --- The status bar's parts ---------------------------------------------------------------------------

void THTTPIEPanel::StatusBarDrawPanel(gfx::HDC aDC, int aPanel, const TRect& aRect) {
  if (!FVisibleStatusBar || FStatusBar == nullptr) return;
  TBitmap* Picture = nullptr;
  if (aPanel == 1) {
    const int Mode = PopUpBlocker();
    // A mode outside 0 to 2 has no picture, so the part is left unpainted.
    if (Mode < 0 || Mode > 2) return;
    Picture = IndicatorBitmap(kIndicatorPopupBlocker + Mode);
  } else if (aPanel == 2) {
    Picture = IndicatorBitmap(kIndicatorConnection);
  }
  if (Picture == nullptr) return;
  // Clears the whole part first, since a picture fitted by its proportions may not cover the
  // previous one.
  aDC->FillRect(aRect, gfx::CreateSolidBrush(ColorToRGB(FStatusBar->Color())));
  DrawBitmapAspectFit(Picture, aDC, aRect, false);
}

void THTTPIEPanel::StatusBarMouseMove(int aX, int) {
  if (!FVisibleStatusBar || FStatusBar == nullptr || DownloadManager() == nullptr || FStatusBar->Panels().size() < 2)
    return;
  const int TextEnd = FStatusBar->Panels().front().Width;
  if (aX <= TextEnd) {
    // Over the text the icon hint must go and the tab's own cursor return, or both would linger
    // after the pointer leaves an icon.
    FStatusBar->SetHint(QString());
    FStatusBar->SetShowHint(false);
    SetScreenCursor();
    return;
  }
  if (aX > TextEnd + Scaled(kIconPartWidth)) {
    FStatusBar->SetHint(Tr(kSlotConnectionInfo));
  } else {
    const int Mode = PopUpBlocker();
    // An unknown mode leaves the text after the colon empty rather than reading a slot outside the
    // three modes.
    const QString ModeText = Mode >= 0 && Mode <= 2 ? Tr(kSlotPopupModes + Mode) : QString();
    FStatusBar->SetHint(Tr(kSlotPopupBlocker) + QStringLiteral(" : ") + ModeText);
  }
  ::SetScreenCursor(crHandPoint);
  FStatusBar->SetShowHint(true);
}

void THTTPIEPanel::StatusBarMouseUp(int aX, int) {
  TDownloadManager* Manager = DownloadManager();
  if (!FVisibleStatusBar || FStatusBar == nullptr || Manager == nullptr || FStatusBar->Panels().size() < 3) return;
  const int TextEnd = FStatusBar->Panels().front().Width;
  if (aX <= TextEnd) return;
  // Uses the same borders as StatusBarMouseMove, so a click acts on the part whose hint is
  // showing. Change both together.
  if (aX > TextEnd + Scaled(kIconPartWidth)) {
    LoadConnectionInfo();
    return;
  }
  IncPopUpBlocker();
  // The mode's picture is drawn in StatusBarDrawPanel, so the bar must be painted again to show
  // the new mode.
  FStatusBar->Repaint();
}

// Keeps a reference to the panel, which must therefore outlive any event or paint of this bar.
THTTPIEStatusBar::THTTPIEStatusBar(TComponent* AOwner, THTTPIEPanel& aPanel) : TStatusBarEx(AOwner), FPanel(aPanel) {
  OnDrawPanel = [this](gfx::HDC aDC, int aPanel, const TRect& aRect) { FPanel.StatusBarDrawPanel(aDC, aPanel, aRect); };
}

void THTTPIEStatusBar::MouseMove(TShiftState aShift, int aX, int aY) {
  TStatusBarEx::MouseMove(aShift, aX, aY);
  FPanel.StatusBarMouseMove(aX, aY);
}

void THTTPIEStatusBar::MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  TStatusBarEx::MouseUp(aButton, aShift, aX, aY);
  FPanel.StatusBarMouseUp(aX, aY);
}

// --- The mouse wheel ----------------------------------------------------------------------------------

void THTTPIEPanel::HandleMouseWheelMsg(TMessage& aMessage, bool& aHandled) {
  TWebPanel::HandleMouseWheelMsg(aMessage, aHandled);
  if (aHandled || FWebBrowser == nullptr) return;
  // The message packs screen x in the low word and y in the high word, both signed. On a monitor
  // left of the primary one, 0xFFF6 must become -10, not 65526.
  const TPoint Screen{static_cast<qint16>(aMessage.LParam & 0xFFFF),
                      static_cast<qint16>((aMessage.LParam >> 16) & 0xFFFF)};
  const TPoint Origin = ClientToScreen(TPoint{0, 0});
  const TPoint Point{Screen.X - Origin.X, Screen.Y - Origin.Y};
  const auto Inside = [](const TRect& aRect, const TPoint& aPoint) {
    return aPoint.X >= aRect.Left && aPoint.X < aRect.Right && aPoint.Y >= aRect.Top && aPoint.Y < aRect.Bottom;
  };
  TButtonBar* Bar = ButtonBar();
  TBookmarkExplorer* Explorer = BookmarkExplorer();
  // An undocked explorer can lie over the page, so the wheel there must not scroll the document
  // beneath. The message is then left unhandled.
  if (Explorer != nullptr && BookmarksExplorerVisible() && Bar != nullptr && !Bar->DockedBookmarks()) {
    const TRect Bounds = Explorer->BoundsRect();
    const TPoint TopLeft{Bounds.Left, Bounds.Top};
    // The bounds are relative to the explorer's parent, while the pointer is in screen
    // coordinates.
    const TPoint Corner = Explorer->Parent() != nullptr ? Explorer->Parent()->ClientToScreen(TopLeft) : TopLeft;
    const TRect OnScreen{Corner.X, Corner.Y, Corner.X + Bounds.Right - Bounds.Left,
                         Corner.Y + Bounds.Bottom - Bounds.Top};
    if (Inside(OnScreen, Screen)) return;
  }
  if (!Inside(FWebBrowser->BoundsRect(), Point)) return;
  // The wheel goes to the document's own window with both parameters unchanged, since the position
  // in a wheel message is meant to be in screen coordinates.
  const win::HWND Document = FWebBrowser->IEServerHWND();
  if (!Document) return;
  (void)win::SendMessage(Document, win::WM_MOUSEWHEEL, aMessage.WParam, aMessage.LParam);
  // Set only once the document has received the message; every earlier return leaves the flag as
  // the base class set it.
  aHandled = true;
}
