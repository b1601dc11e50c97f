// What the Chromium tab does for its navigation bar and its bookmark explorer:
// navigation, bookmarking, zoom, printing, the settings, the Tor and QR-code
// commands, the bar's check-box items and switches, and where the focus goes
// when the tab is entered, left and shown again.
#include "bookmarks/ui/uBookmarkExplorer.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "chromium/wrappers/uCEFValueInterfaces.h"
#include "foundation/uProductAddresses.h"
#include "foundation/uMutexWrapper.h"
#include "platform/vcl/Forms.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uWarningPanel.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTypes.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/common/uButtonBar.h"

namespace {

// The bar's check-box items that ask the browser.
constexpr int kTagDownloadImages = 1;
constexpr int kTagExecuteScripts = 6;
constexpr int kTagOffline = 9;

}  // namespace

// FWebBrowser has to exist before this is called, as its events are set without a check. They come
// before the button bar's, so a tab without a bar still gets them. The bar's handlers test
// FWebBrowser on each click instead.
void THTTPCEFPanel::AssignToolbarEvents() {
  // The runtime's thread: the cookie store's deletion reaches the main thread as a message.
  FWebBrowser->OnCookiesDeleted = [this](TChromiumCore&, int aCount) {
    (void)SendCompMessage(CEF_COOKIES_DELETED, 1, static_cast<win::LPARAM>(aCount));
  };
  // The runtime's threads: a capture's answer carries its bytes in the "data" string.
  FWebBrowser->OnDevToolsMethodResult = [this](TChromiumCore&, TCefBrowserArg, int aMessageID, bool aSuccess,
                                               const TRefPtr<ICefValue>& aResult) {
    // The certificate request gets the first look at each answer; one it claims must not reach the
    // capture code below.
    if (TakePageCertificateAnswer(aMessageID, aSuccess, aResult)) return;
    const TRefPtr<ICefDictionaryValue> Result =
        aResult && aResult->GetType() == VTYPE_DICTIONARY ? aResult->GetDictionary() : nullptr;
    // A missing dictionary or a "data" entry that is not a string leaves Data empty. The result is
    // still passed on with its message ID and success flag, so a failed call is reported too.
    const QString Data = Result && Result->GetType(QStringLiteral("data")) == VTYPE_STRING
                             ? Result->GetString(QStringLiteral("data"))
                             : QString();
    WriteDevToolsMethodResult(aMessageID, aSuccess, Data);
  };
  FWebBrowser->OnTextResultAvailable = [this](TChromiumCore&, const QString& aText) { WritePageTextResult(aText); };
  TButtonBar* Bar = ButtonBar();
  if (Bar == nullptr) return;
  Bar->OnDownloadImages = [this](TObject*, bool aValue) {
    if (FWebBrowser != nullptr) FWebBrowser->SetLoadImagesAutomatically(aValue);
  };
  Bar->OnExecuteScripts = [this](TObject*, bool aValue) {
    if (FWebBrowser != nullptr) FWebBrowser->SetJavascriptEnabled(aValue);
  };
  Bar->OnOffline = [this](TObject*, bool aValue) {
    if (FWebBrowser != nullptr) FWebBrowser->SetOffline(aValue);
  };
}

// --- Navigation -------------------------------------------------------------------------------------

void THTTPCEFPanel::ButtonBarAddBookmark(TObject*) {
  // Read once, so the address that is stored and the one checked afterwards are the same even if
  // the page moves on in between.
  const QString Address = CurrentURI();
  if (AddBookmark(Address, AvailableTitle(), QString::number(ResFavIconURIHash()))) CheckBookmarkedURI(Address);
}

void THTTPCEFPanel::StopNavigation() {
  if (FWebBrowser != nullptr) FWebBrowser->StopLoad();
  // Taken only after StopLoad has returned, so the browser is not called with the browser-info
  // mutex held. Without the lock the flag stays as it was.
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) FFirstCompleted = false;
}

void THTTPCEFPanel::ButtonBarStop(TObject* Sender) {
  TWebPanel::ButtonBarStop(Sender);
  StopNavigation();
  SetPendingURI(QString());
  // The empty text goes through the pending task, where it replaces a text the runtime stored but
  // the handler has not shown yet. Setting the bar directly would let that older text appear
  // afterwards.
  PendingTaskStatusBar(QString());
}

void THTTPCEFPanel::ButtonBarBack(TObject* Sender) {
  TWebPanel::ButtonBarBack(Sender);
  if (FWebBrowser == nullptr) return;
  // The page's resources are released and its state reset before the browser moves.
  // BeforeNavigation gets an empty address, as the history entry's address is not looked up here.
  UnregisterFromResources();
  // A page state that could not be reset leaves the browser where it is.
  if (!BeforeNavigation(QString(), true, true)) return;
  FWebBrowser->GoBack();
  // Raises PT_STATUS, so the main thread's handler refreshes the tab.
  PendingTaskStatus();
}

void THTTPCEFPanel::ButtonBarForward(TObject* Sender) {
  TWebPanel::ButtonBarForward(Sender);
  if (FWebBrowser == nullptr) return;
  UnregisterFromResources();
  if (!BeforeNavigation(QString(), true, true)) return;
  FWebBrowser->GoForward();
  PendingTaskStatus();
}

void THTTPCEFPanel::ButtonBarBackHist(TObject*) {
  // The old entries go first, since the new ones arrive later by event and would otherwise be
  // added to them.
  ClearLocalHistory();
  // The entries come back as the navigation-visitor event, which shows the list.
  if (FWebBrowser != nullptr) FWebBrowser->GetNavigationEntries(false);
}

void THTTPCEFPanel::ButtonBarReload(TObject* Sender) {
  TWebPanel::ButtonBarReload(Sender);
  if (FWebBrowser == nullptr) return;
  // A posted form reloads by script, so the form is neither sent again nor asked about.
  if (LastReqMethodPOST())
    ReloadByScript(false);
  else
    FWebBrowser->Reload();
  PendingTaskStatus();
}

bool THTTPCEFPanel::GoHome(bool aLoadInitByUser) {
  // The panels are hidden even when there is no home page to load. False means that the settings
  // are missing or the home page is empty, and the current page then stays.
  HideAllPanels();
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr || Settings->HomePage().isEmpty()) return false;
  LoadNewURI(Settings->HomePage(), aLoadInitByUser);
  return true;
}

void THTTPCEFPanel::ButtonBarHome(TObject*) { (void)GoHome(true); }

void THTTPCEFPanel::ButtonBarServerInfo(TObject* Sender) {
  TWebPanel::ButtonBarServerInfo(Sender);
  QByteArray Certificate;
  // The certificate is shown only when the lock icon is set and the scheme is secure; with either
  // missing, the plain server information appears. If no stored certificate can be copied, or it
  // is empty, the page is asked for one, and the answer comes later through
  // OnDevToolsMethodResult.
  if (!SecureLockIcon() || !SecureURIScheme())
    ShowServerInfo();
  else if (CopyServerCertificate(Certificate) && !Certificate.isEmpty())
    ShowCertificateDialog(Certificate);
  else
    RequestPageCertificate();
}

void THTTPCEFPanel::ButtonBarFeed(TObject*) {
  if (TButtonBar* Bar = ButtonBar()) Bar->ShowFeedPanel(FeedItemsCount());
}

void THTTPCEFPanel::ButtonBarPrint(TObject*) {
  if (FWebBrowser != nullptr) FWebBrowser->Print();
}

// --- Settings, zoom and tools -----------------------------------------------------------------------

void THTTPCEFPanel::ButtonBarIntSettings(TObject* Sender) {
  TWebPanel::ButtonBarIntSettings(Sender);
  ShowConfigDialog(1, -1);
}

void THTTPCEFPanel::ButtonBarAdvSettings(TObject* Sender) {
  TWebPanel::ButtonBarAdvSettings(Sender);
  (void)OpenURI(QStringLiteral("chrome://flags/"), true);
}

void THTTPCEFPanel::ButtonBarIncZoom(TObject*) { (void)IncZoomStep(); }
void THTTPCEFPanel::ButtonBarDecZoom(TObject*) { (void)DecZoomStep(); }
void THTTPCEFPanel::ButtonBarResetZoom(TObject*) { (void)ResetZoomStep(); }
void THTTPCEFPanel::ButtonBarInspectElement(TObject*) { (void)SwitchDevTools(); }
void THTTPCEFPanel::ButtonBarSaveAsImage(TObject*) { SaveAsImage(); }

void THTTPCEFPanel::ButtonBarGetMIBooleanValue(TObject*, int aTag, bool& aValue) {
  // Set first, so a missing browser or a tag not listed below shows as unchecked. A new check-box
  // item needs a case here as well as a handler in AssignToolbarEvents.
  aValue = false;
  if (FWebBrowser == nullptr) return;
  switch (aTag) {
    case kTagDownloadImages: aValue = FWebBrowser->LoadImagesAutomatically(); break;
    case kTagExecuteScripts: aValue = FWebBrowser->JavascriptEnabled(); break;
    case kTagOffline: aValue = FWebBrowser->Offline(); break;
    default: break;
  }
}

void THTTPCEFPanel::ButtonBarTorShowLog(TObject*) {
  if (TBrowserTabPage* Page = ParentBrowserPage()) (void)Page->ShowTorConnectionLog();
}

void THTTPCEFPanel::ButtonBarTorShowWarnings(TObject*) {
  if (TBrowserTabPage* Page = ParentBrowserPage()) (void)Page->ShowTorConnectionWarnings();
}

void THTTPCEFPanel::ButtonBarTorChangeIP(TObject*) {
  if (TBrowserTabPage* Page = ParentBrowserPage()) (void)Page->ChangeIPTor();
}

void THTTPCEFPanel::OpenTorPage(const QString& aURI) {
  (void)RequestNewTab_Web(DefaultWebBrowserPageType(), aURI, QString(), QString(), false, false, false, -1);
}

// Like the connection check, opens in a new foreground tab of the default browser page type, with
// no referrer, so the current page stays open.
void THTTPCEFPanel::ButtonBarTorRequestBridge(TObject*) { OpenTorPage(TorBridgeRequestURI()); }
void THTTPCEFPanel::ButtonBarTorCheckConnection(TObject*) { OpenTorPage(TorConnectionCheckURI()); }

void THTTPCEFPanel::ButtonBarTorConfiguration(TObject*) { ShowNetworkConfig(); }

// --- The bookmark explorer --------------------------------------------------------------------------

bool THTTPCEFPanel::BookmarkCommandsUsable() { return BarShownOrFullScreen() && BookmarkExplorer() != nullptr; }

// Uses BookmarkExplorer() without a check, so callers must have asked BookmarkCommandsUsable()
// first, as the three below do.
void THTTPCEFPanel::OpenBookmarkInBackground(int aPageType) {
  (void)RequestNewTab_Web(aPageType, BookmarkExplorer()->SelectedBookmarkURI(), QString(), QString(), true, false,
                          false, -1);
}

void THTTPCEFPanel::BookmarkExplorerItemClick(TObject* Sender, TShiftState aShift) {
  if (BookmarkCommandsUsable()) {
    // With Ctrl the bookmark opens in a background tab of this tab's own page type, so a private
    // tab opens another private one; without it, the bookmark loads in this tab.
    if (aShift.testFlag(ssCtrl))
      OpenBookmarkInBackground(ParentPageType());
    else
      (void)OpenURI(BookmarkExplorer()->SelectedBookmarkURI(), true);
  }
  // The base handler runs last and in every case, so the selected address has been read before it
  // can change the explorer.
  TWebPanel::BookmarkExplorerItemClick(Sender, aShift);
}

void THTTPCEFPanel::BookmarkExplorerOpenBookmark(TObject* Sender) {
  if (BookmarkCommandsUsable()) (void)OpenURI(BookmarkExplorer()->SelectedBookmarkURI(), true);
  TWebPanel::BookmarkExplorerOpenBookmark(Sender);
}

void THTTPCEFPanel::BookmarkExplorerOpenBookmarkBkg(TObject* Sender) {
  if (BookmarkCommandsUsable()) OpenBookmarkInBackground(ParentPageType());
  TWebPanel::BookmarkExplorerOpenBookmarkBkg(Sender);
}

void THTTPCEFPanel::BookmarkExplorerOpenBookmarkIncognito(TObject* Sender) {
  // The page type is fixed to private here, whatever type this tab has.
  if (BookmarkCommandsUsable()) OpenBookmarkInBackground(kPageTypeChromiumWebPrivate);
  TWebPanel::BookmarkExplorerOpenBookmarkIncognito(Sender);
}

int THTTPCEFPanel::FeedInfoLbxDataFind(const QString& aText) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock || !FFeedTitles) return -1;
  // Of equal titles the last one counts: looking for "A" in "A", "B", "A" gives 2. An unknown
  // title gives -1, the same answer as a missing list or a failed lock.
  return static_cast<int>(FFeedTitles->lastIndexOf(aText));
}

// --- Focus ------------------------------------------------------------------------------------------

void THTTPCEFPanel::SetFocusedComponent() {
  TButtonBar* Bar = ButtonBar();
  // The first match wins: a visible warning, then a page with a main frame, then the button bar,
  // and last the browser without a frame. While a warning is visible, nothing behind it gets the
  // focus, even if the panel itself is missing.
  if (WarningVisible()) {
    if (WarningPanel() != nullptr) WarningPanel()->SetFocusedComponent();
  } else if (Showing() && HasValidMainFrame()) {
    // FWebBrowser is used unchecked here, so HasValidMainFrame() must stay false whenever there is
    // no browser.
    FWebBrowser->SetFocus(true);
  } else if (VisibleButtons() && Bar != nullptr && Bar->CanFocus()) {
    Bar->SetFocusedComponent();
  } else if (Showing() && FWebBrowser != nullptr) {
    FWebBrowser->SetFocus(true);
  }
}

void THTTPCEFPanel::SetNextCompFocused() {
  TButtonBar* Bar = ButtonBar();
  // The panel holding the tab decides first. The browser is not a candidate on this path, so the
  // focus moves on from the page instead of returning to it.
  if (TTabContentsPanel* Holder = TabContentsParent()) {
    Holder->SetNextCompFocused();
  } else if (WarningVisible()) {
    if (WarningPanel() != nullptr) WarningPanel()->SetFocusedComponent();
  } else if (VisibleButtons() && Bar != nullptr && Bar->CanFocus()) {
    Bar->SetFocusedComponent();
  }
}

void THTTPCEFPanel::UnFocus() {
  // A container already at alNone has been shrunk before and is skipped. The alignment has to go
  // before the sizes below, because an aligned control is sized by its parent, which would undo
  // the zero width and height.
  if (FWebBrowserContainer != nullptr && FWebBrowserContainer->Align() != alNone) {
    // The browser's window shrinks away instead of being hidden, so the page keeps
    // its state while another tab is shown.
    FWebBrowserContainer->SetAlign(alNone);
    FWebBrowserContainer->SetWidth(0);
    FWebBrowserContainer->SetHeight(0);
  }
  TWebPanel::UnFocus();
}

bool THTTPCEFPanel::ShowPageID(int) {
  if (FWebBrowserContainer != nullptr && FWebBrowserContainer->Align() != alClient)
    FWebBrowserContainer->SetAlign(alClient);
  // Needs no saved size: alClient above makes the container fill its parent again, which reverses
  // the 0 by 0 left by UnFocus. The answer is true even when there is no container.
  return true;
}
