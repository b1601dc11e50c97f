// The legacy tab's answers to its browser's context menu, keys and focus: the
// items that act on the link, image or text under the menu, the window's bars
// and tabs, the page's files and the speed dial's cells.
#include <functional>

#include "foundation/uURI.h"
#include "foundation/uURLProtocols.h"
#include "platform/win/ClipboardService.h"
#include "service/manager/uHTTPIEPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTabBody.h"
#include "ui/pages/uPageTypes.h"
#include "ui/tabs/uTabPage.h"
#include "web/common/uButtonBar.h"
#include "web/trident/uHTTPIEPanel.h"

namespace {
const QString kMailTo = QStringLiteral("mailto:");
// Shown for a speed dial cell that cannot be read, or that has neither title nor address.
const QString kNoCell = QStringLiteral("---");
}  // namespace

// Tabs opened from the menu take their type from here, so a link followed from a private tab stays
// private.
int THTTPIEPanel::SameEnginePageType() { return PrivateMode() ? kPageTypeIEWebPrivate : kPageTypeIEWeb; }

QString THTTPIEPanel::FixSelectionURI(const QString& aText) {
  TURI URI;
  // Selected text often has blanks around it and no scheme; it is trimmed, and Fix is given http
  // as the scheme to work with.
  URI.SetURI(aText.trimmed());
  URI.Fix(kSchemeHttp, false);
  return URI.DecodedURI();
}

QString THTTPIEPanel::FixSelectionMailTo(const QString& aText) {
  const QString Text = aText.trimmed();
  // Empty text is returned as it is, without the prefix, so the mail item can tell that nothing
  // was selected and open no editor.
  if (Text.isEmpty()) return Text;
  TURI URI;
  URI.SetURI(Text);
  return URI.IsCompleteMailTo() ? Text : kMailTo + Text;
}

void THTTPIEPanel::OpenLinkInNewTab(bool aBkgTab) {
  QString Address;
  // The link is searched at the point stored when the menu opened, not where the mouse is now.
  // Without a link there, no tab is requested.
  if (FWebBrowser == nullptr || !FWebBrowser->SearchLinkURI(Address, FMousePoint) || Address.isEmpty()) return;
  (void)TWebPanel::RequestNewTab_Web(SameEnginePageType(), Address, QString(), QString(), aBkgTab, false, false, -1);
}

void THTTPIEPanel::AssignMenuEvents() {
  // The items that act on a link or picture depend on OnShowContextMenu having stored FMousePoint
  // first. The small helpers below are copied into the handlers, so they outlive this method.
  TWebBrowserEx2& B = *FWebBrowser;
  // The address under the menu's point, handed to aUse when one is there.
  const auto AtPoint = [this](bool (TWebBrowserEx2::*aSearch)(QString&, const TPoint&),
                              const std::function<void(const QString&)>& aUse) {
    QString Address;
    // std::invoke, not ->*: GCC 12's vptr check misreads the panel in a member-pointer call on its member.
    if (FWebBrowser != nullptr && std::invoke(aSearch, FWebBrowser, Address, FMousePoint) && !Address.isEmpty())
      aUse(Address);
  };
  const auto Save = [this](const QString& aURI) {
    // Through the program's download list: nothing it fetches is opened by itself.
    if (FWebBrowser != nullptr) (void)FWebBrowser->DownloadAndSaveFile(aURI);
  };
  B.OnShowContextMenu = [this](TObject*, int X, int Y) {
    const TTabPage* Page = ParentPage();
    if (WaitingDestruction() || FStopping || (Page != nullptr && Page->DestroyingTabs())) return;
    // The menu is placed in screen coordinates, but the searches need a point inside the browser.
    // With the browser's corner at 420,180 a click at 500,300 is stored as 80,120.
    const TPoint Origin = FWebBrowser->ClientToScreen(TPoint{0, 0});
    FMousePoint = TPoint{X - Origin.X, Y - Origin.Y};
    FWebBrowser->ShowCustomPopUpMenu(TPoint{X, Y}, ButtonBar() != nullptr && ButtonBar()->ShowLock());
  };
  B.OnPopupMenuShow = [this](TObject*, bool& aIsFullScreen, bool& aShowingAddressBar, bool& aShowingStatusBar,
                             bool& aShowingTabs, bool& aIsPopUp) {
    // Tells the menu the present state of the bars, the same values the show and hide items below
    // turn over. Without a browser page, full screen and tabs are reported as false.
    const TBrowserTabPage* Page = ParentBrowserPage();
    aIsFullScreen = Page != nullptr && Page->IsFullScreen();
    aShowingAddressBar = VisibleButtons();
    aShowingStatusBar = FVisibleStatusBar;
    aShowingTabs = Page != nullptr && Page->VisibleTabs();
    aIsPopUp = false;
  };
  // The three save items differ only in the search they run at the menu's point; nothing is saved
  // when that search finds no address.
  B.OnSaveImageMIClick = [AtPoint, Save](TObject*) { AtPoint(&TWebBrowserEx2::SearchImageURI, Save); };
  B.OnSaveLinkMIClick = [AtPoint, Save](TObject*) { AtPoint(&TWebBrowserEx2::SearchLinkURI, Save); };
  B.OnSaveBkgImageMIClick = [AtPoint, Save](TObject*) { AtPoint(&TWebBrowserEx2::SearchBkgImageURI, Save); };
  B.OnCopyLinkMIClick = [AtPoint](TObject*) {
    AtPoint(&TWebBrowserEx2::SearchLinkURI, [](const QString& aURI) {
      if (const std::shared_ptr<IClipboardService> Clipboard = ClipboardService()) (void)Clipboard->SetText(aURI);
    });
  };
  B.OnOpenMIClick = [this](TObject*) { (void)FWebBrowser->Open(); };
  B.OnSaveAsMIClick = [this](TObject*) { (void)FWebBrowser->SaveAs(); };
  B.OnSaveAsImageMIClick = [this](TObject*) { SaveAsImage(); };
  B.OnShowCertificateMIClick = [this](TObject* Sender) { ButtonBarServerInfo(Sender); };
  B.OnSaveSourceMIClick = [this](TObject*) { (void)FWebBrowser->SaveSource(); };
  B.OnCopyTextMIClick = [this](TObject*) { FWebBrowser->Keyb_copy(); };
  B.OnCutTextMIClick = [this](TObject*) { FWebBrowser->Keyb_cut(); };
  B.OnPasteTextMIClick = [this](TObject*) { FWebBrowser->Keyb_paste(); };
  B.OnUndoTextMIClick = [this](TObject*) { FWebBrowser->Keyb_undo(); };
  B.OnRedoTextMIClick = [this](TObject*) { FWebBrowser->Keyb_redo(); };
  B.OnSelectAllTextMIClick = [this](TObject*) { (void)FWebBrowser->SelectAllText(); };
  B.OnViewSourceMIClick = [this](TObject*) { ViewSource(); };
  B.OnSearchMIClick = [this](TObject* Sender) { ButtonBarSearch(Sender); };
  B.OnPrintMIClick = [this](TObject* Sender) { ButtonBarPrint(Sender); };
  B.OnPrintPreviewMIClick = [this](TObject* Sender) { ButtonBarPrintPreview(Sender); };
  B.OnOpenLinkTabMIClick = [this](TObject*) { OpenLinkInNewTab(false); };
  B.OnOpenLinkTabBkgMIClick = [this](TObject*) { OpenLinkInNewTab(true); };
  // One handler serves entering, clicking and focusing, so open panels close whichever of these
  // comes first.
  const auto HidePanels = [this](TObject*) { HideAllPanels(); };
  B.OnEnter = HidePanels;
  B.OnClick = HidePanels;
  B.OnFocused = HidePanels;
  B.OnGoToMIClick = [this](TObject*) {
    if (DownloadManager() == nullptr) return;
    // Both selection items read the text when they are clicked. This one opens the result in a
    // background tab and does nothing for an empty address.
    const QString Address = FixSelectionURI(FWebBrowser->TextSelection());
    if (!Address.isEmpty())
      (void)TWebPanel::RequestNewTab_Web(SameEnginePageType(), Address, QString(), QString(), true, false, false, -1);
  };
  B.OnSendEmailMIClick = [this](TObject*) {
    if (DownloadManager() == nullptr) return;
    const QString Address = FixSelectionMailTo(FWebBrowser->TextSelection());
    TPageTabBody* Body = EnclosingBody();
    if (!Address.isEmpty() && Body != nullptr) (void)Body->RequestNewTab_EmailMessageEditor(Address, false);
  };
  B.OnSearchInternetMIClick = [this](TObject*) { SearchQuery(FWebBrowser->TextSelection(), false); };
  B.OnSetAddressBarFocus = [this](TObject*) { SendAddressBarFocused(); };
  B.OnSetSearchBarFocus = [this](TObject*) { SendSearchBarFocused(); };
  B.OnCloseCurrentTab = [this](TObject*) {
    if (TBrowserTabPage* Page = ParentBrowserPage()) Page->SendCloseCurrentTab();
  };
  B.OnOpenNewTab = [this](TObject*) {
    if (TBrowserTabPage* Page = ParentBrowserPage()) Page->SendOpenNewTab(DefaultWebBrowserPageType(), false);
  };
  B.OnHomepageKey = [this](TObject*) { SendBrowserHome(); };
  const auto FullScreen = [this](TObject*) { SendBrowserSwitchToFullScreen(0); };
  B.OnSwitchToFullScreen = FullScreen;
  B.OnFullScreenMIClick = FullScreen;
  // The bar items read the current state and set its opposite, so one item both shows and hides.
  B.OnShowAddressBarMIClick = [this](TObject*) { SetVisibleButtons(!VisibleButtons()); };
  B.OnShowStatusBarMIClick = [this](TObject*) { SetVisibleStatusBar(!FVisibleStatusBar); };
  B.OnShowTabsMIClick = [this](TObject*) {
    if (TBrowserTabPage* Page = ParentBrowserPage()) Page->SetVisibleTabs(!Page->VisibleTabs());
  };
  B.OnAddBookMark = [this](TObject*) { SendAddBookMark(); };
  B.OnSpeedDialCount = [this](TObject*, int& aCount) {
    TDMSettings* Settings = ManagerSettings(DownloadManager());
    // A grid of 3 rows and 4 columns gives 12 entries. Without settings the count is 0.
    aCount = Settings != nullptr ? Settings->SpeedDialRows() * Settings->SpeedDialCols() : 0;
  };
  B.OnSpeedDialCaption = [this](TObject*, int aIndex, QString& aCaption) {
    QString Address;
    QString Title;
    const bool Read = FIECalls && FIECalls->GetSpeedDialInfo(aIndex, Address, Title);
    // The title is preferred, then the address, then the placeholder.
    const QString Name = !Read ? kNoCell : !Title.isEmpty() ? Title : !Address.isEmpty() ? Address : kNoCell;
    // Cells count from 0 but are shown from 1, so index 0 titled "News" reads "#1 News". The name
    // is inserted last, so a title that itself contains "%1" is not filled in again.
    aCaption = QStringLiteral("#%1 %2").arg(aIndex + 1).arg(Name);
  };
  // The message carries the index as it came, counted from 0, not the number shown in the caption.
  B.OnSpeedDialMIClick = [this](TObject*, int aIndex) {
    (void)SendCompMessage(WEB_UPDATE_SPEED_DIAL_ITEM, 0, static_cast<win::LPARAM>(aIndex));
  };
}
