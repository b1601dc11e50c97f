// The legacy tab's commands: the bar's commands it takes over, the bookmark
// explorer's open commands, bookmarking the page, the speed dial and the
// engine's settings dialog.
#include "bookmarks/ui/uBookmarkExplorer.h"
#include "foundation/uDateTime.h"
#include "html/document/uImageResourceElement.h"
#include "html/document/uSpeedDialPictures.h"
#include "platform/vcl/Forms.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "service/manager/uHTTPIEPanelCalls.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageModuleLinks.h"
#include "web/common/uButtonBar.h"
#include "web/trident/uHTTPIEPanel.h"
#include "web/trident/uIEPrintPreview.h"
#include "web/trident/uTridentConfigDlg.h"
#include "web/trident/uTridentLog.h"

namespace {
// The settings dialog's pages the commands open.
constexpr int kConfigSpeedDialPage = 5;
}  // namespace

// --- The bar ---------------------------------------------------------------------------------------

void THTTPIEPanel::ButtonBarAddBookmark(TObject*) {
  // The address is read once, so the bookmark and the check after it concern the same page. The
  // check runs only when the bookmark was added.
  const QString Address = CurrentURI();
  if (AddBookmark(Address, AvailableTitle(), QString::number(ResFavIconURIHash()))) CheckBookmarkedURI(Address);
}

void THTTPIEPanel::ButtonBarSearch(TObject*) {
  // The browser is null until CreateWebBrowser has made it and again once DestroyObjects has taken
  // it, so the command does nothing then.
  if (FWebBrowser != nullptr) (void)FWebBrowser->Search();
}

void THTTPIEPanel::ButtonBarServerInfo(TObject*) {
  if (FWebBrowser != nullptr) (void)FWebBrowser->ShowCertificateDlg();
}

void THTTPIEPanel::ButtonBarFeed(TObject*) {
  // The count is read under BrowserInfoCS, because the worker stores the feed lists from its own
  // thread.
  if (TButtonBar* Bar = ButtonBar()) Bar->ShowFeedPanel(FeedItemsCount());
}

void THTTPIEPanel::ButtonBarPrint(TObject*) {
  if (FWebBrowser != nullptr) (void)FWebBrowser->Print();
}

void THTTPIEPanel::ButtonBarPrintPreview(TObject*) {
  if (FWebBrowser != nullptr) (void)ShowPagePrintPreview(*FWebBrowser, ParentFormHandle());
}

void THTTPIEPanel::ButtonBarIntSettings(TObject* Sender) {
  TWebPanel::ButtonBarIntSettings(Sender);
  // The desktop has no control panel of the engine's: its own dialog's Network page.
  ShowConfigDialog(0, -1);
}

void THTTPIEPanel::ButtonBarAdvSettings(TObject* Sender) {
  TWebPanel::ButtonBarAdvSettings(Sender);
  ShowConfigDialog(1, -1);
}

void THTTPIEPanel::SpeedDialConfiguration(TObject*) { ShowConfigDialog(0, kConfigSpeedDialPage); }

// Only whether aDefaultPage is zero reaches the launcher: the advanced settings pass 1, which
// arrives as true, while the speed dial command passes 0 and picks its page with tab index 5.
void THTTPIEPanel::ShowConfigDialog(int aDefaultPage, int aTabIdx) {
  TWebPanel::ShowConfigDialog(aDefaultPage, aTabIdx);
  // Without the service object's calls no dialog opens, though the base's part has already run.
  if (!FIECalls) return;
  TTridentConfigDlgLauncher Launcher;
  // When the launcher returns false, neither the speed dial nor the configuration is refreshed.
  if (!Launcher.Execute(GetParentForm(this), aDefaultPage != 0, aTabIdx)) return;
  FIECalls->RefreshSpeedDialInfo();
  if (IPageModule* Module = MainDataModule()) Module->UpdateAllCfg();
}

// --- Bookmarks ---------------------------------------------------------------------------------------

bool THTTPIEPanel::BookmarksAllowed() {
  TBrowserTabPage* Page = ParentBrowserPage();
  // Hidden buttons block the bookmark commands unless the page is full screen. The explorer test
  // must stay, because both open helpers use the explorer without checking it.
  return (VisibleButtons() || (Page != nullptr && Page->IsFullScreen())) && InsideBrowserTab() &&
         BookmarkExplorer() != nullptr;
}

// Call only after BookmarksAllowed returned true; a missing explorer would be dereferenced here.
void THTTPIEPanel::OpenBookmarkHere() { (void)OpenURI(BookmarkExplorer()->SelectedBookmarkURI(), true); }

// Has the same precondition as OpenBookmarkHere. The page type comes from this panel, so a
// bookmark opened from a private tab (23) gets a private tab too.
void THTTPIEPanel::OpenBookmarkInBackground() {
  (void)TWebPanel::RequestNewTab_Web(SameEnginePageType(), BookmarkExplorer()->SelectedBookmarkURI(), QString(),
                                     QString(), true, false, false, -1);
}

void THTTPIEPanel::BookmarkExplorerItemClick(TObject* Sender, TShiftState aShift) {
  if (BookmarksAllowed()) {
    if (aShift.testFlag(ssCtrl))
      OpenBookmarkInBackground();
    else
      OpenBookmarkHere();
  }
  // The base handler runs even when opening was not allowed.
  TWebPanel::BookmarkExplorerItemClick(Sender, aShift);
}

void THTTPIEPanel::BookmarkExplorerOpenBookmark(TObject* Sender) {
  if (BookmarksAllowed()) OpenBookmarkHere();
  TWebPanel::BookmarkExplorerOpenBookmark(Sender);
}

void THTTPIEPanel::BookmarkExplorerOpenBookmarkBkg(TObject* Sender) {
  if (BookmarksAllowed()) OpenBookmarkInBackground();
  TWebPanel::BookmarkExplorerOpenBookmarkBkg(Sender);
}

void THTTPIEPanel::InsertPageBookmark() {
  IBookmarkDatabaseCalls* Bookmarks = BookmarkDatabaseCalls(DownloadManager());
  if (Bookmarks == nullptr) return;
  // Without an explorer there is no current folder to ask for, and -1 is passed instead.
  const int Folder = BookmarkExplorer() != nullptr ? BookmarkExplorer()->ParentBookmarkID() : -1;
  Bookmarks->Bookmark_Insert(CurrentURI(), AvailableTitle(), 2, Folder, -1, ResFavIconURIHash(), NowUTC());
}

// --- The speed dial ----------------------------------------------------------------------------------

bool THTTPIEPanel::UpdateSpeedDialItem(int aPosition) {
  if (!FIECalls) return false;
  // The large icon, else the favicon: copied, so no lock is held while the tile is stored.
  std::unique_ptr<TImageResourceElement> Icon;
  {
    // The icon copies are replaced under this lock, so Source is valid only inside this block. If
    // the lock can't be taken, Source stays null and the tile is stored without a picture.
    const TCSGuard Guard(StatusCS.get());
    TImageResourceElement* Source = nullptr;
    // An icon counts only with a nonzero id and contents. With large id 7 still empty and favicon
    // id 9 filled, the favicon is taken.
    if (Guard && FBigFavIconID != 0 && FBigFavIcon && FBigFavIcon->HasContents)
      Source = FBigFavIcon.get();
    else if (Guard && FFavIconID != 0 && FFavIcon && FFavIcon->HasContents)
      Source = FFavIcon.get();
    if (Source != nullptr) {
      Icon = std::make_unique<TImageResourceElement>(0u, false);
      // A failed copy is dropped, so the tile gets no picture but its address and title are still
      // stored.
      if (!Icon->CopyResource(Source)) Icon.reset();
    }
  }
  std::unique_ptr<TSpeedDialElementPicture> Picture;
  if (Icon) Picture = std::make_unique<TSpeedDialElementPicture>(*Icon);
  // Picture stays owned here and is null when no icon was usable. A failed store returns before
  // the refresh is requested.
  if (!FIECalls->UpdateSpeedDialInfo(aPosition, DocumentURL(), DocumentTitle(), Picture.get())) return false;
  RequestSpeedDialRefresh();
  return true;
}
