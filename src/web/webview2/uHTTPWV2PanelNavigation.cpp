// How the WebView2 tab opens addresses: a request to show one, a new document
// state, an address opened by how the page asked for it, and the commands of the
// navigation bar, the bookmark explorer, the speed dial, the file-open command
// and the command line.
#include <QFileInfo>
#include <optional>

#include "bookmarks/ui/uBookmarkExplorer.h"
#include "foundation/uDateTime.h"
#include "foundation/uTextHelpers.h"
#include "foundation/uURI.h"
#include "html/document/uImageResourceElement.h"
#include "platform/win/Messages.h"
#include "service/manager/uHTTPWV2PanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageModuleLinks.h"
#include "ui/pages/uPageTypes.h"
#include "ui/tabs/uTabPage.h"
#include "web/common/uButtonBar.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "web/webview2/uHTTPWV2PanelLog.h"
#include "webview2/uWVBrowser.h"

namespace {

constexpr QLatin1StringView kDevToolsNavigationHistory("Page.getNavigationHistory");

// Addresses the command line and shortcut files may give the browser as they are.
bool BrowsableScheme(const QString& aURI) {
  TURI URI;
  URI.SetURI(aURI);
  const qint32 Scheme = URI.Scheme();
  return Scheme == kSchemeFile || Scheme == kSchemeHttp || Scheme == kSchemeHttps;
}

// A relative path is resolved against the process's current directory before it becomes a file
// address.
QString FileAddress(const QString& aPath) {
  TURI URI;
  URI.SetFilePath(QFileInfo(aPath).absoluteFilePath());
  return URI.URI();
}

}  // namespace

// --- Asking for an address -----------------------------------------------------------------------------

bool THTTPWV2Panel::OpenURI(const QString& aURI, bool aLoadInitByUser) {
  // True means the address was accepted, not that it loaded. It is handed to a browser still to be
  // created, parked for later, or announced by a posted message.
  if (!FWebBrowser) return false;
  if (SpeedDialVisible()) {
    HideSpeedDial();
    ShowWebBrowser();
  }
  if (!FWebBrowser->Initialized()) {
    FWebBrowser->DefaultURL = aURI;
    CreateBrowser();
    return true;
  }
  {
    // The lock covers only this block, so it is released before the message is posted. The old
    // page's icon and initial address go together with the new pending address.
    TWV2PanelLock Lock(FBrowserInfoMutex);
    if (!Lock) return false;
    FFavIcon.reset();
    TWebPanel::SetInitialURI(QString());
    FPendingURI = aURI;
    SetLoadInitByUser(aLoadInitByUser);
    // Loaded once the browser exists, or once the tab is no longer delayed.
    if (FInitializing || FDelayed) {
      // No message is posted on this path: the address waits in FPendingURI until the start-up or
      // the delay is over.
      FPendingAction = 2;
      return true;
    }
  }
  return win::PostMessage(Handle(), WV2_WEB_PENDING_ACTION, 0, 0);
}

// The delay is set first because the other overload reads it to choose between parking the address
// and posting the message. Such a load never counts as started by the user.
bool THTTPWV2Panel::OpenURI(int, const QString& aURI, const QString&, bool, bool aDelayed) {
  SetDelayed(aDelayed);
  return OpenURI(aURI, false);
}

// The document state is renewed before the browser is asked to navigate, so a refused navigation
// returns false with the old title, icons and feeds already cleared.
bool THTTPWV2Panel::LoadPendingURI(const QString& aURI, bool aByUser) {
  if (WaitingDestruction() || aURI.isEmpty()) return false;
  UnregisterFromResources();
  if (!BeginDocument(aURI, true, true) || !NavigateTo(aURI, aByUser)) return false;
  PendingTaskStatus();
  return true;
}

// Leaves the document state alone; LoadPendingURI calls BeginDocument before it. A browser not yet
// initialized gets the address as its default and opens it on creation.
bool THTTPWV2Panel::NavigateTo(const QString& aURI, bool aByUser) {
  if (!FWebBrowser) return false;
  if (SpeedDialVisible()) {
    HideSpeedDial();
    ShowWebBrowser();
  }
  if (FWebBrowser->Initialized()) {
    SetLoadInitByUser(aByUser);
    return FWebBrowser->Navigate(aURI);
  }
  FWebBrowser->DefaultURL = aURI;
  CreateBrowser();
  return true;
}

// Resets what is known of the page. With aLock false it neither takes the browser-information lock
// nor raises the pending lock and address tasks.
bool THTTPWV2Panel::BeginDocument(const QString& aURI, bool aInitial, bool aLock) {
  bool Changed = false;
  {
    std::optional<TWV2PanelLock> Lock;
    if (aLock) Lock.emplace(FBrowserInfoMutex);
    if (Lock && !*Lock) return false;
    // A new id makes worker answers for the previous document fail their comparison. After
    // kWV2LastDocID the count starts again at 0.
    FDocID = FDocID >= kWV2LastDocID ? 0 : FDocID + 1;
    {
      // The pending-task lock is taken inside the browser-information lock here; taking them in
      // the opposite order elsewhere could deadlock.
      TWV2PanelLock Tasks(FPendingTaskMutex);
      FPendingErrorTitle.clear();
      FPendingErrorMsg.clear();
      FFailedURL.clear();
      FStatusText.clear();
      FOpenDefAppURI.clear();
    }
    FCurrentTitle.clear();
    FFirstCompleted = true;
    FFavIconURI.clear();
    FBigFavIconURI.clear();
    SetHasSecondaryIcon(false);
    // The same address again keeps its first date and raises no address task. Back and forward
    // pass an empty address, which replaces the current one.
    if (aURI != FCurrentURI) {
      FCurrentURI = aURI;
      FCurrentURIDate = NowUTC();
      Changed = true;
    }
    if (aInitial) TWebPanel::SetInitialURI(aURI);
    if (!FFeedTitles) FFeedTitles = std::make_unique<QStringList>();
    if (!FFeedURIs) FFeedURIs = std::make_unique<QStringList>();
    FFeedTitles->clear();
    FFeedURIs->clear();
  }
  // The bar's window may not have been asked for yet (nothing posted to it before),
  // and the last page's feed sign and lock must go all the same.
  if (TButtonBar* Bar = ButtonBar()) (void)win::PostMessage(Bar->Handle(), BUTTONBAR_HIDE_URI_ICONS, 0, 0);
  // Raised after the block above has released its locks.
  if (aLock) {
    PendingTaskLock(false);
    if (Changed) PendingTaskURI();
  }
  return true;
}

void THTTPWV2Panel::OpenPendingURI(const QString& aURI, const QString& aFrameName, TWV2Disposition aDisposition,
                                   int aShowPageID) {
  // The current document's address goes along as the new tab's referrer.
  const auto NewTab = [&](bool aBkgTab) {
    (void)RequestNewTab_Web(ParentPageType(), aURI, DocumentURL(), aFrameName, aBkgTab, false, false, aShowPageID);
  };
  switch (aDisposition) {
    case TWV2Disposition::CurrentTab:
    case TWV2Disposition::SingletonTab: (void)OpenURI(aURI, false); break;
    case TWV2Disposition::NewForegroundTab: NewTab(false); break;
    case TWV2Disposition::NewBackgroundTab: NewTab(true); break;
    // A popup request becomes a background tab when PopUpBlocker() is not 0; at 0 nothing opens.
    case TWV2Disposition::NewPopup:
      if (PopUpBlocker() != 0) NewTab(true);
      break;
    case TWV2Disposition::NewWindow: (void)OpenInNewTabbedForm(aURI); break;
    case TWV2Disposition::Unknown: break;
  }
}

bool THTTPWV2Panel::OpenInNewTabbedForm(const QString& aURI) {
  IPageModule* Module = MainDataModule();
  // A private tab's window opens private as well.
  return Module != nullptr && Module->RequestNewTabbedForm_URL(aURI, PrivateMode());
}

void THTTPWV2Panel::StopLoading() {
  if (FWebBrowser) (void)FWebBrowser->Stop();
  TWV2PanelLock Lock(FBrowserInfoMutex);
  FFirstCompleted = false;
}

// Also false when the lock cannot be had, so false alone does not prove that loading was stopped.
bool THTTPWV2Panel::FirstCompleted() {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  return Lock && FFirstCompleted;
}

quint64 THTTPWV2Panel::NavigationID() {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  return Lock ? FNavigationID : 0;
}

// --- The navigation bar --------------------------------------------------------------------------------

void THTTPWV2Panel::ButtonBarStop(TObject* Sender) {
  TWebPanel::ButtonBarStop(Sender);
  StopLoading();
  // Drops an address that OpenURI may have parked, so that it does not load after the stop.
  SetPendingURI(QString());
}

void THTTPWV2Panel::ButtonBarBack(TObject* Sender) {
  TWebPanel::ButtonBarBack(Sender);
  if (!FWebBrowser) return;
  UnregisterFromResources();
  // The target address is not known yet, so the document starts with an empty one. This reset
  // stays even if the browser then refuses to go back.
  if (BeginDocument(QString(), true, true) && FWebBrowser->GoBack()) PendingTaskStatus();
}

void THTTPWV2Panel::ButtonBarForward(TObject* Sender) {
  TWebPanel::ButtonBarForward(Sender);
  if (!FWebBrowser) return;
  UnregisterFromResources();
  if (BeginDocument(QString(), true, true) && FWebBrowser->GoForward()) PendingTaskStatus();
}

void THTTPWV2Panel::ButtonBarBackHist(TObject*) {
  // The old list is emptied at once; the new one comes later through DevToolsAnswered, which
  // recognises the answer by its request id.
  ClearLocalHistory();
  if (FWebBrowser &&
      !FWebBrowser->CallDevToolsProtocolMethod(kDevToolsNavigationHistory, QStringLiteral("{}"), kWV2NavigationHistoryID))
    qCWarning(lcWebWebView2) << "the runtime took no history request";
}

void THTTPWV2Panel::ButtonBarReload(TObject* Sender) {
  TWebPanel::ButtonBarReload(Sender);
  // A reload starts no new document here, so the document id and address stay as they are.
  if (FWebBrowser && FWebBrowser->Refresh()) PendingTaskStatus();
}

void THTTPWV2Panel::ReloadSelectedDoc(bool) { ButtonBarReload(this); }

void THTTPWV2Panel::ButtonBarHome(TObject* Sender) {
  TWebPanel::ButtonBarHome(Sender);
  GoHome();
}

void THTTPWV2Panel::GoHome() {
  HideAllDropDowns();
  // An empty home page is refused by LoadPendingURI, and the current page stays.
  if (TDMSettings* Settings = ManagerSettings(DownloadManager())) (void)LoadPendingURI(Settings->HomePage(), false);
}

void THTTPWV2Panel::BrowserRefresh(bool aIgnoreCache) {
  if (!FWebBrowser) return;
  HideAllDropDowns();
  if (!aIgnoreCache) {
    TWebPanel::BrowserRefresh(false);
    return;
  }
  if (FWebBrowser->RefreshIgnoreCache()) PendingTaskStatus();
}

// --- The bookmark explorer -----------------------------------------------------------------------------

bool THTTPWV2Panel::BookmarkCommandsUsable() {
  // The handlers below use BookmarkExplorer() without a test of their own, so they must ask this
  // first.
  return BarShownOrFullScreen() && InsideBrowserTab() && BookmarkExplorer() != nullptr;
}

// The page type decides whether the tab is private.
void THTTPWV2Panel::OpenBookmarkInBackground(int aPageType) {
  (void)RequestNewTab_Web(aPageType, BookmarkExplorer()->SelectedBookmarkURI(), QString(), QString(), true, false,
                          false, -1);
}

void THTTPWV2Panel::BookmarkExplorerItemClick(TObject* Sender, TShiftState aShift) {
  if (BookmarkCommandsUsable()) {
    if (aShift.testFlag(ssCtrl))
      OpenBookmarkInBackground(ParentPageType());
    else
      (void)OpenURI(BookmarkExplorer()->SelectedBookmarkURI(), true);
  }
  // The base class is called even when the command was not usable here.
  TWebPanel::BookmarkExplorerItemClick(Sender, aShift);
}

void THTTPWV2Panel::BookmarkExplorerOpenBookmark(TObject* Sender) {
  if (BookmarkCommandsUsable()) (void)OpenURI(BookmarkExplorer()->SelectedBookmarkURI(), true);
  TWebPanel::BookmarkExplorerOpenBookmark(Sender);
}

void THTTPWV2Panel::BookmarkExplorerOpenBookmarkBkg(TObject* Sender) {
  if (BookmarkCommandsUsable()) OpenBookmarkInBackground(ParentPageType());
  TWebPanel::BookmarkExplorerOpenBookmarkBkg(Sender);
}

void THTTPWV2Panel::BookmarkExplorerOpenBookmarkIncognito(TObject* Sender) {
  if (BookmarkCommandsUsable()) OpenBookmarkInBackground(kPageTypeWebView2WebPrivate);
  TWebPanel::BookmarkExplorerOpenBookmarkIncognito(Sender);
}

// --- Speed dial, files and the command line ------------------------------------------------------------

void THTTPWV2Panel::OpenSpeedDialURI(int aPosition) {
  // A running browser leaves the work to the base class; otherwise the dial's address becomes the
  // first page of a new browser.
  if (FWebBrowser && FWebBrowser->Initialized()) {
    TWebPanel::OpenSpeedDialURI(aPosition);
    return;
  }
  QString URI, Title;
  // If the position yields no address, the speed dial stays visible.
  if (!FWebBrowser || !FCalls || !FCalls->GetSpeedDialInfo(aPosition, URI, Title)) return;
  HideSpeedDial();
  ShowWebBrowser();
  FWebBrowser->DefaultURL = URI;
  CreateBrowser();
}

bool THTTPWV2Panel::LoadFromFile(const QString& aFileName) {
  if (aFileName.isEmpty() || !QFileInfo::exists(aFileName)) return false;
  return OpenURI(FileAddress(aFileName), true);
}

void THTTPWV2Panel::CheckParameters() {
  // Only the last parameter counts, and only once: of three, the one at index 2 is opened. A web
  // or file address is used as it is, a .url file is read for its target, and the rest is taken as
  // a path.
  if (!UsedParameters() && !WaitingDestruction() && ParameterCount() > 0 && FWebBrowser) {
    const QString Parameter = RemoveQuotes(Parameters(ParameterCount() - 1));
    if (BrowsableScheme(Parameter))
      FWebBrowser->DefaultURL = Parameter;
    else if (QFileInfo(Parameter).suffix().toLower() == QLatin1String("url"))
      (void)LoadURLFile(Parameter);
    else
      FWebBrowser->DefaultURL = FileAddress(Parameter);
    SetUsedParameters(true);
  }
  // Runs with or without a parameter, and must follow the choice of DefaultURL.
  CreateBrowser();
}

// Only sets DefaultURL; the caller creates the browser. The result is true even for a missing
// file, which leaves DefaultURL unchanged.
bool THTTPWV2Panel::LoadURLFile(const QString& aPath) {
  if (aPath.isEmpty() || !QFileInfo::exists(aPath) || !FWebBrowser) return true;
  QString Address;
  if (ReadURLFile(aPath, Address) && BrowsableScheme(Address))
    FWebBrowser->DefaultURL = Address;
  else
    // A shortcut to anything else is shown as the file it is.
    FWebBrowser->DefaultURL = FileAddress(aPath);
  return true;
}
