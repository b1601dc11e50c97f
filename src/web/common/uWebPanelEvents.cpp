// The web panel's answers to the events of its navigation bar, bookmark
// explorer, drop-down lists and timers, and the mouse wheel over the lists.
#include <QFileInfo>
#include <exception>

#include "bookmarks/ui/uBookmarkExplorer.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uEventThread.h"
#include "html/document/uImageResourceElement.h"
#include "html/document/uSpeedDialPictures.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Messages.h"
#include "service/manager/uWebPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageModuleLinks.h"
#include "web/common/uButtonBar.h"
#include "web/common/uQRCodeGenFrm.h"
#include "web/common/uWebCommonLog.h"
#include "web/common/uWebPanel.h"

namespace {

constexpr int kSlotBrowsingInformation = 1624;
constexpr int kSlotEnabled = 1397;
// SpeedDialOpenIncognitoTab picks between these two page types by comparing the default engine
// setting with kEngineWebView2.
constexpr int kPageTypePrivateChromium = 25;
constexpr int kPageTypePrivateWebView2 = 27;
constexpr int kEngineWebView2 = 4;
constexpr int kShortcutFilterIndex = 2;
constexpr int kSlotImageFiles = 1302;

// A dropped or clicked list's row; -1 for none.
int SelectedRow(TListBoxEx* aList) { return aList != nullptr ? aList->ItemIndex() : -1; }

}  // namespace

// FButtonBar must exist before this runs, as it is dereferenced untested. The lambdas hold a plain
// this, so the bar must not fire events once the panel is destroyed.
void TWebPanel::WireButtonBar() {
  TButtonBar& Bar = *FButtonBar;
  Bar.OnAddBookmark = [this](TObject* S) { ButtonBarAddBookmark(S); };
  Bar.OnClearPrivData = [this](TObject* S, int aTag) { ButtonBarClearPrivData(S, aTag); };
  Bar.OnStop = [this](TObject* S) { ButtonBarStop(S); };
  Bar.OnGo = [this](TObject* S, const QString& aURI) { ButtonBarGo(S, aURI); };
  Bar.OnSearchQuery = [this](TObject* S, const QString& aQuery) { ButtonBarSearchQuery(S, aQuery); };
  Bar.OnBack = [this](TObject* S) { ButtonBarBack(S); };
  Bar.OnBackHist = [this](TObject* S) { ButtonBarBackHist(S); };
  Bar.OnForward = [this](TObject* S) { ButtonBarForward(S); };
  Bar.OnReload = [this](TObject* S) { ButtonBarReload(S); };
  Bar.OnHome = [this](TObject* S) { ButtonBarHome(S); };
  Bar.OnSearch = [this](TObject* S) { ButtonBarSearch(S); };
  Bar.OnServerInfo = [this](TObject* S) { ButtonBarServerInfo(S); };
  Bar.OnFeed = [this](TObject* S) { ButtonBarFeed(S); };
  Bar.OnOpenFile = [this](TObject* S, const QString& aName, int aIndex) { ButtonBarOpenFile(S, aName, aIndex); };
  Bar.OnSaveFile = [this](TObject* S, const QString& aName, int aIndex) { ButtonBarSaveFile(S, aName, aIndex); };
  Bar.OnPrint = [this](TObject* S) { ButtonBarPrint(S); };
  Bar.OnPrintToPDF = [this](TObject* S) { ButtonBarPrintToPDF(S); };
  Bar.OnPrintPreview = [this](TObject* S) { ButtonBarPrintPreview(S); };
  Bar.OnIntSettings = [this](TObject* S) { ButtonBarIntSettings(S); };
  Bar.OnAdvSettings = [this](TObject* S) { ButtonBarAdvSettings(S); };
  Bar.OnSearchQueryChange = [this](TObject* S) { ButtonBarSearchQueryChange(S); };
  Bar.OnIncZoom = [this](TObject* S) { ButtonBarIncZoom(S); };
  Bar.OnDecZoom = [this](TObject* S) { ButtonBarDecZoom(S); };
  Bar.OnResetZoom = [this](TObject* S) { ButtonBarResetZoom(S); };
  Bar.OnInspectElement = [this](TObject* S) { ButtonBarInspectElement(S); };
  Bar.OnGetMIBooleanValue = [this](TObject* S, int aTag, bool& aValue) { ButtonBarGetMIBooleanValue(S, aTag, aValue); };
  Bar.OnHatClick = [this](TObject* S) { ButtonBarHatClick(S); };
  Bar.OnSaveAsImage = [this](TObject* S) { ButtonBarSaveAsImage(S); };
  Bar.OnAddSpeedDial = [this](TObject* S) { ButtonBarAddSpeedDial(S); };
  Bar.OnDownloads = [this](TObject* S) { ButtonBarDownloads(S); };
  Bar.OnTorShowLog = [this](TObject* S) { ButtonBarTorShowLog(S); };
  Bar.OnTorShowWarnings = [this](TObject* S) { ButtonBarTorShowWarnings(S); };
  Bar.OnTorChangeIP = [this](TObject* S) { ButtonBarTorChangeIP(S); };
  Bar.OnTorRequestBridge = [this](TObject* S) { ButtonBarTorRequestBridge(S); };
  Bar.OnTorCheckConnection = [this](TObject* S) { ButtonBarTorCheckConnection(S); };
  Bar.OnTorConfiguration = [this](TObject* S) { ButtonBarTorConfiguration(S); };
  Bar.OnQRCodeGenerator = [this](TObject* S) { ButtonBarQRCodeGenerator(S); };
  // The domain lookups have no panel handler of their own: each opens a new tab directly and
  // ignores whether that worked.
  Bar.OnWhois = [this](TObject*, const QString& aDomain) { (void)RequestNewTab_Whois(aDomain); };
  Bar.OnDNS = [this](TObject*, const QString& aDomain) { (void)RequestNewTab_DNS(aDomain); };
  Bar.OnBookmarksClick = [this](TObject* S, int X, int Y) { ButtonBarBookmarksClick(S, X, Y); };
  Bar.OnFloating = [this](TObject* S) { ButtonBarFloating(S); };
  // Both mode changes use the same handler, because either one has to close an explorer still open
  // in the previous mode.
  Bar.OnDocked = [this](TObject* S) { ButtonBarFloating(S); };
  Bar.OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  Bar.OnAnimationSpeedChange = [this](TObject* S) { ButtonBarAnimationSpeedChange(S); };
  Bar.OnAutoNavSpeedChange = [this](TObject* S) { ButtonBarAutoNavSpeedChange(S); };
}

// Needs FBookmarkExplorer to exist. Editing and deleting are sent straight back to the explorer,
// which works on its own selected bookmark; the other events go through the panel's handlers.
void TWebPanel::WireBookmarkExplorer() {
  TBookmarkExplorer& E = *FBookmarkExplorer;
  E.OnItemClick = [this](TObject* S, TShiftState aShift) { BookmarkExplorerItemClick(S, aShift); };
  E.OnDeletedBookmark = [this](TObject* S, bool aResult) { BookmarkExplorerDeletedBookmark(S, aResult); };
  E.OnUpdatedBookmark = [this](TObject* S, bool aResult) { BookmarkExplorerUpdatedBookmark(S, aResult); };
  E.OnOpenBookmark = [this](TObject* S) { BookmarkExplorerOpenBookmark(S); };
  E.OnOpenBookmarkBkg = [this](TObject* S) { BookmarkExplorerOpenBookmarkBkg(S); };
  E.OnOpenBookmarkIncognito = [this](TObject* S) { BookmarkExplorerOpenBookmarkIncognito(S); };
  E.OnAddItem = [this](TObject* S) { BookmarkExplorerAddItem(S); };
  E.OnManageBookmarks = [this](TObject* S) { BookmarkExplorerManageBookmarks(S); };
  E.OnEditBookmark = [this](TObject*) { FBookmarkExplorer->EditSelectedBookmark(); };
  E.OnDeleteBookmark = [this](TObject*) { FBookmarkExplorer->DeleteSelectedBookmark(); };
  E.OnResize = [this](TObject* S) { BookmarkExplorerResize(S); };
  E.OnResult = [this](TObject* S, bool aResult) { BookmarkExplorerResult(S, aResult); };
  E.OnExit = [this](TObject* S) { BookmarkExplorerExit(S); };
  // Leaving with the mouse is treated exactly like losing focus.
  E.OnMouseLeave = [this](TObject* S) { BookmarkExplorerExit(S); };
}

// Expects every entry of FPanels and FLists to be created already. The lists supply text, search
// and drawing through callbacks that read the bar's arrays by row, so the row numbering in OnData,
// OnDataFind and the click handlers has to agree.
void TWebPanel::WireDropDownLists() {
  for (int I = 0; I < kWebDropDownCount; ++I) {
    // Both the panel and the list on it need the hook, since the cursor may enter the list without
    // first touching a bare part of the panel. The timer started here leads to the cursor checks
    // in TimerTick.
    FPanels[I]->OnMouseEnter = [this](TObject*) { SetListBoxTimerEnabled(true); };
    FLists[I]->OnMouseEnter = [this](TObject*) { SetListBoxTimerEnabled(true); };
  }
  TListBoxEx* Auto = AutoCompleteLbx();
  Auto->OnData = [this](TWinControl*, int aIndex, QString& aData) { aData = GetAutoCompleteURI(aIndex); };
  Auto->OnDataFind = [this](TWinControl*, const QString& aText) { return AutoCompleteLbxDataFind(aText); };
  Auto->OnClick = [this](TObject* S) { AutoCompleteLbxClick(S); };
  for (const bool IsGlobal : {true, false}) {
    TListBoxEx* History = IsGlobal ? GlobalHistoryLbx() : LocalHistoryLbx();
    // The row's text is the address alone, which is what HistoryLbxClick navigates to; title and
    // date are fetched only because the lookup returns them. A failed lookup clears the text so
    // that no leftover value is taken for an address.
    History->OnData = [this, IsGlobal](TWinControl*, int aIndex, QString& aData) {
      QString Title, Date;
      const bool Found =
          FButtonBar != nullptr && (IsGlobal ? FButtonBar->GetGlobalHistoryArrayItem(aIndex, aData, Title, Date)
                                             : FButtonBar->GetLocalHistoryArrayItem(aIndex, aData, Title, Date));
      if (!Found) aData.clear();
    };
    // Returns the row of the match directly, with no shift, because the history lists have no
    // extra first row as the autocomplete list does. Without a bar the answer is -1, no match.
    History->OnDataFind = [this, IsGlobal](TWinControl*, const QString& aText) {
      if (FButtonBar == nullptr) return -1;
      return IsGlobal ? FButtonBar->FindGlobalHistoryArrayItem(aText) : FButtonBar->FindLocalHistoryArrayItem(aText);
    };
    // History is captured by value: it is a local of the loop body and a reference to it would
    // dangle by the time of a click.
    History->OnClick = [this, History](TObject*) { HistoryLbxClick(*History); };
  }
  TListBoxEx* Feeds = FeedInfoLbx();
  Feeds->OnData = [this](TWinControl*, int aIndex, QString& aData) {
    QString URI;
    // The text of a feed row is its title, so the address is dropped here and FeedInfoLbxClick
    // looks it up again by row.
    GetFeedInfo(aIndex, URI, aData);
  };
  Feeds->OnDataFind = [this](TWinControl*, const QString& aText) { return FeedInfoLbxDataFind(aText); };
  Feeds->OnClick = [this](TObject* S) { FeedInfoLbxClick(S); };
  // Only the lists with a case that draws in DrawDropDownRow are named here. Adding one means
  // giving it a drawing case there too.
  for (const TWebDropDown Kind :
       {TWebDropDown::AutoComplete, TWebDropDown::GlobalHistory, TWebDropDown::LocalHistory, TWebDropDown::FeedInfo}) {
    DropDownList(Kind)->OnCustomDrawItem = [this, Kind](TWinControl*, int aIndex, const TRect& aRect, TOwnerDrawState,
                                                        unsigned) { DrawDropDownRow(Kind, aIndex, aRect); };
  }
  SuggestionsLbx()->OnClick = [this](TObject* S) { SuggestionsLbxClick(S); };
  AutoFillLbx()->OnClick = [this](TObject* S) { AutoFillLbxClick(S); };
}

// --- Bar events, base behaviour -------------------------------------------------------------------

void TWebPanel::ButtonBarAddBookmark(TObject*) {}

// The tag is ignored, so whichever menu item fired, the same four deletions are requested. The
// bar's window handle is passed to the last three of them.
void TWebPanel::ButtonBarClearPrivData(TObject*, int) {
  if (!FCalls || FButtonBar == nullptr) return;
  const win::HWND Reply = FButtonBar->Handle();
  FCalls->Bookmark_Cache_Delete(0);
  FCalls->Cookies_Delete(Reply);
  (void)FCalls->History_DeleteOldHistoryItems(Reply, true);
  FCalls->Cache_Delete(Reply);
}

void TWebPanel::ButtonBarStop(TObject*) { HideAllPanels(); }

// The open lists are closed first, so none is left hanging over the page while the address loads.
void TWebPanel::ButtonBarGo(TObject*, const QString& aURI) {
  HideAllPanels();
  (void)OpenURI(aURI, true);
}

void TWebPanel::ButtonBarSearchQuery(TObject*, const QString& aQuery) { SearchQuery(aQuery, true); }
void TWebPanel::ButtonBarBack(TObject*) { HideAllPanels(); }
// Unlike plain Back, this opens the per-tab history list instead of closing the panels.
void TWebPanel::ButtonBarBackHist(TObject*) { RequestShowLocalHistory(); }
void TWebPanel::ButtonBarForward(TObject*) { HideAllPanels(); }
void TWebPanel::ButtonBarReload(TObject*) { HideAllPanels(); }
void TWebPanel::ButtonBarHome(TObject*) { HideAllPanels(); }
void TWebPanel::ButtonBarSearch(TObject*) {}
void TWebPanel::ButtonBarServerInfo(TObject*) { HideAllPanels(); }
void TWebPanel::ButtonBarFeed(TObject*) {}

// Either sign is enough to treat the file as a shortcut: "Site.URL" under another filter matches
// because the suffix is lowercased, and a file chosen under filter 2 goes to OpenURLFile whatever
// its extension. "page.html" under filter 1 is loaded as a page.
void TWebPanel::ButtonBarOpenFile(TObject*, const QString& aFileName, int aFilterIndex) {
  // The engine panels put the shortcut filter "*.url" second in the bar's open
  // dialog.
  if (aFilterIndex == kShortcutFilterIndex || QFileInfo(aFileName).suffix().toLower() == QLatin1StringView("url"))
    (void)OpenURLFile(aFileName);
  else
    (void)LoadFromFile(aFileName);
}

void TWebPanel::ButtonBarSaveFile(TObject*, const QString&, int) {}
void TWebPanel::ButtonBarPrint(TObject*) {}
void TWebPanel::ButtonBarPrintToPDF(TObject*) {}
void TWebPanel::ButtonBarPrintPreview(TObject*) {}
void TWebPanel::ButtonBarIntSettings(TObject*) { HideAllPanels(); }
void TWebPanel::ButtonBarAdvSettings(TObject*) { HideAllPanels(); }

void TWebPanel::ButtonBarSearchQueryChange(TObject*) {
  if (FButtonBar == nullptr || !FCalls || !ManagerSettings(DownloadManager())->UseSearchSuggestionService()) return;
  const QString Text = FButtonBar->SearchText();
  // At least three characters must remain after trimming before a query is sent: "ab " counts as
  // two and closes the panels, "abc" is looked up. The query itself gets the untrimmed text.
  if (Text.trimmed().size() > 2)
    (void)FCalls->LoadAutocompleteQuery(Handle(), Text);
  else
    HideAllPanels();
}

void TWebPanel::ButtonBarIncZoom(TObject*) {}
void TWebPanel::ButtonBarDecZoom(TObject*) {}
void TWebPanel::ButtonBarResetZoom(TObject*) {}
void TWebPanel::ButtonBarInspectElement(TObject*) {}
// Answers false for each tag, so the caller's variable is set even when there is nothing to
// report.
void TWebPanel::ButtonBarGetMIBooleanValue(TObject*, int, bool& aValue) { aValue = false; }

void TWebPanel::ButtonBarHatClick(TObject*) {
  if (!FCalls) return;
  // The hat shows only on private tabs, so the notice always says "Enabled".
  (void)FCalls->AddAnnoucerItem(Tr(kSlotBrowsingInformation),
                                Tr(kSlotPrivateMode) + QStringLiteral(" : ") + Tr(kSlotEnabled),
                                static_cast<TColor>(0xFFFFFF), 1, 7, false);
}

void TWebPanel::ButtonBarSaveAsImage(TObject*) {}

void TWebPanel::ButtonBarAddSpeedDial(TObject* Sender) {
  // The menu item's tag carries the speed-dial position.
  if (auto* Item = dynamic_cast<TComponent*>(Sender)) (void)UpdateSpeedDialItem(static_cast<int>(Item->Tag()));
}

void TWebPanel::ButtonBarDownloads(TObject*) {
  if (FCalls) FCalls->ShowDownloadDlg();
}

void TWebPanel::ButtonBarTorShowLog(TObject*) {}
void TWebPanel::ButtonBarTorShowWarnings(TObject*) {}
void TWebPanel::ButtonBarTorChangeIP(TObject*) {}
void TWebPanel::ButtonBarTorRequestBridge(TObject*) {}
void TWebPanel::ButtonBarTorCheckConnection(TObject*) {}
void TWebPanel::ButtonBarTorConfiguration(TObject*) {}

// Every engine shows the same code for the address its page holds.
void TWebPanel::ButtonBarQRCodeGenerator(TObject*) {
  TQRCodeGenFrmViewer().Execute(GetParentForm(this), CurrentURI());
}

// With floating bookmarks a click opens the explorer at the given point. With docked bookmarks the
// button works as a switch: its down state decides between showing and hiding, and the coordinates
// are not used.
void TWebPanel::ButtonBarBookmarksClick(TObject*, int X, int Y) {
  if (FBookmarkExplorer == nullptr || FButtonBar == nullptr) return;
  if (!FButtonBar->DockedBookmarks())
    ShowBookmarkExplorer(X, Y);
  else if (FButtonBar->BookmarksBtnDown())
    ShowDockedBookmarkExplorer();
  else
    HideDockedBookmarkExplorer();
}

// Does nothing unless the explorer is showing. FBookmarkExplorer is not tested before use, so
// BookmarksExplorerVisible() has to be false whenever there is no explorer.
void TWebPanel::ButtonBarFloating(TObject*) {
  if (FGripSplitter == nullptr || !BookmarksExplorerVisible()) return;
  // The splitter is disabled and hidden along with the explorer; otherwise a grip would remain
  // with nothing to resize.
  FGripSplitter->SetEnabled(false);
  FGripSplitter->SetVisible(false);
  FBookmarkExplorer->HideImmediately();
}

// The sender's tag is the speed itself. It goes both to the settings and to the live explorer, so
// the change shows at once. A sender that is not a component, or null, fails the cast and changes
// nothing.
void TWebPanel::ButtonBarAnimationSpeedChange(TObject* Sender) {
  auto* Item = dynamic_cast<TComponent*>(Sender);
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr || FBookmarkExplorer == nullptr || Item == nullptr) return;
  Settings->SetBookmarkAnimSpeed(static_cast<int>(Item->Tag()));
  FBookmarkExplorer->SetAnimationSpeed(static_cast<int>(Item->Tag()));
  // Comes after the setting is stored, so that the update works from the new speed.
  if (IPageModule* Module = MainDataModule()) Module->UpdateAllCfg();
}

// Follows the same steps as ButtonBarAnimationSpeedChange for the auto-navigation speed; a change
// to how one is stored and applied probably belongs in both.
void TWebPanel::ButtonBarAutoNavSpeedChange(TObject* Sender) {
  auto* Item = dynamic_cast<TComponent*>(Sender);
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr || FBookmarkExplorer == nullptr || Item == nullptr) return;
  Settings->SetBookmarkAutoNavSpeed(static_cast<int>(Item->Tag()));
  FBookmarkExplorer->SetAutoNavSpeed(static_cast<int>(Item->Tag()));
  if (IPageModule* Module = MainDataModule()) Module->UpdateAllCfg();
}

// --- Explorer events ------------------------------------------------------------------------------

void TWebPanel::BookmarkExplorerItemClick(TObject*, TShiftState) { HideAllPanels(); }

// The result flag is ignored here and in the update handler below: a refresh is requested even
// after a failure, which brings the shown tree back in line with the stored bookmarks.
void TWebPanel::BookmarkExplorerDeletedBookmark(TObject*, bool) { RequestWebBookmarksExplorerRefresh(); }

void TWebPanel::BookmarkExplorerUpdatedBookmark(TObject*, bool) { RequestWebBookmarksExplorerRefresh(); }

void TWebPanel::BookmarkExplorerOpenBookmark(TObject*) { HideAllPanels(); }
void TWebPanel::BookmarkExplorerOpenBookmarkBkg(TObject*) { HideAllPanels(); }
void TWebPanel::BookmarkExplorerOpenBookmarkIncognito(TObject*) { HideAllPanels(); }
void TWebPanel::BookmarkExplorerDragOver(TObject*, TObject*, int, int, bool& Accept) { Accept = false; }
void TWebPanel::BookmarkExplorerDragDrop(TObject*, TObject*, int, int) {}

// Guards the handlers that add a bookmark or close the explorer. Outside a browser tab it is false
// whatever else holds; inside one, hidden buttons are accepted only while the page is full screen.
// A missing page counts as not full screen.
bool TWebPanel::BarShownOrFullScreen() {
  TBrowserTabPage* Page = ParentBrowserPage();
  return InsideBrowserTab() && (VisibleButtons() || (Page != nullptr && Page->IsFullScreen()));
}

void TWebPanel::BookmarkExplorerAddItem(TObject*) {
  if (BarShownOrFullScreen()) InsertPageBookmark();
}

void TWebPanel::BookmarkExplorerManageBookmarks(TObject*) {
  if (!FCalls) return;
  // Only a true result from the editor triggers the refreshes, and then both views are renewed,
  // the bookmark explorer and the speed dial.
  if (FCalls->ShowBookmarksEditorDlg(ParentFormHandle(), false)) {
    RequestWebBookmarksExplorerRefresh();
    RequestSpeedDialRefresh();
  }
}

// Only a docked width is stored. A resize while floating must not overwrite it, or the explorer
// would come back docked at the floating size.
void TWebPanel::BookmarkExplorerResize(TObject*) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings != nullptr && FBookmarkExplorer != nullptr && FBookmarkExplorer->Docked())
    Settings->SetDockedBookmarksWidth(FBookmarkExplorer->Width());
}

// Both switches take the inverse of aResult: true turns the star off and bars adding, false turns
// both on.
void TWebPanel::BookmarkExplorerResult(TObject*, bool aResult) {
  if (FButtonBar != nullptr) FButtonBar->SetStarIsOn(!aResult);
  if (FBookmarkExplorer != nullptr) FBookmarkExplorer->SetCanAddItem(!aResult);
}

// Serves OnExit and OnMouseLeave alike, so it may run twice for one departure.
void TWebPanel::BookmarkExplorerExit(TObject*) {
  if (BarShownOrFullScreen()) HideBookmarkExplorer(false);
}

// --- Lists ----------------------------------------------------------------------------------------

QString TWebPanel::GetAutoCompleteURI(int aIndex) {
  if (FButtonBar == nullptr) return {};
  // Row 0 stands for the address in the bar, the later rows for the array shifted by one: row 3
  // reads item 2. AutoCompleteLbxDataFind and DrawDropDownRow use the same shift and must change
  // together with this.
  if (aIndex == 0) return FButtonBar->URI();
  QString URI;
  // A row past the end of the array yields an empty string, not whatever the failed lookup left
  // behind.
  if (!FButtonBar->GetAutoCompleteArrayItem(aIndex - 1, URI)) URI.clear();
  return URI;
}

// The reverse of GetAutoCompleteURI: array item 0 is row 1, and no match stays -1 instead of
// becoming row 0. The bar's own address is compared first, so a text that is also in the array
// resolves to row 0.
int TWebPanel::AutoCompleteLbxDataFind(const QString& aText) {
  if (FButtonBar == nullptr) return -1;
  if (aText == FButtonBar->URI()) return 0;
  const int Found = FButtonBar->FindAutoCompleteArrayItem(aText);
  return Found >= 0 ? Found + 1 : -1;
}

// GoToURI takes no address and uses the one in the bar, so the bar has to be updated first. The
// bookmark check runs only if that update reports true. FButtonBar is not tested here; both click
// handlers that call this test it beforehand.
void TWebPanel::GoToListAddress(const QString& aURI) {
  if (UpdateAddressBarURI(aURI)) CheckBookmarkedURI(aURI);
  FButtonBar->GoToURI();
}

void TWebPanel::AutoCompleteLbxClick(TObject*) {
  const int Row = SelectedRow(AutoCompleteLbx());
  // Row 0 is the typed address: clicking it only closes the list.
  if (FButtonBar != nullptr && Row > 0) GoToListAddress(GetAutoCompleteURI(Row));
  // Closing comes last, after the selected row has been read, and happens even when no row was
  // chosen.
  HideAllPanels();
}

void TWebPanel::GlobalHistoryLbxClick(TObject*) { HistoryLbxClick(*GlobalHistoryLbx()); }

void TWebPanel::LocalHistoryLbxClick(TObject*) { HistoryLbxClick(*LocalHistoryLbx()); }

// Row 0 is a real entry here, so every selected row navigates, unlike in the autocomplete list.
// The address is the row's text, as set by the OnData callback in WireDropDownLists.
void TWebPanel::HistoryLbxClick(TListBoxEx& aList) {
  const int Row = SelectedRow(&aList);
  if (FButtonBar != nullptr && Row >= 0) GoToListAddress(aList.ItemText(Row));
  HideAllPanels();
}

void TWebPanel::FeedInfoLbxClick(TObject*) {
  const int Row = SelectedRow(FeedInfoLbx());
  if (Row >= 0) {
    QString URI, Title;
    // Address and title are fetched by row because the list's text holds only the title. This is
    // the same lookup the drawing uses, so the row clicked is the feed subscribed to.
    GetFeedInfo(Row, URI, Title);
    SubscribeToFeed(URI, Title);
  }
  HideAllPanels();
}

void TWebPanel::SuggestionsLbxClick(TObject*) {
  TListBoxEx* List = SuggestionsLbx();
  const int Row = SelectedRow(List);
  if (FButtonBar != nullptr && Row >= 0) {
    // The suggestion is put into the search box first and the query then reads it back, so the box
    // and the search that runs agree.
    FButtonBar->SetSearchText(List->ItemText(Row));
    SearchQuery(FButtonBar->SearchText(), true);
  }
  HideAllPanels();
}

// --- Timers and the wheel -------------------------------------------------------------------------

void TWebPanel::TimerTick(quint32 aThreadID) {
  // Zero is refused before the comparisons, so it cannot match a timer ID field that holds zero.
  // Nothing is touched once the panel is waiting for destruction.
  if (WaitingDestruction() || aThreadID == 0) return;
  // The mouse-exit timer has run out: the cursor stayed away long enough, so the lists are closed.
  if (aThreadID == FMouseExitTimerID.load()) {
    HideAllPanels();
    return;
  }
  // A tick that belongs to neither current timer is dropped, for example a late one from a timer
  // since replaced.
  if (aThreadID != FListBoxTimerID.load()) return;
  for (int I = 0; I < kWebDropDownCount; ++I) {
    TPanel* Panel = FPanels[I];
    if (Panel == nullptr || !Panel->Visible()) continue;
    TPoint Screen{};
    // If the cursor position can't be read, the timers stay as they are and the next tick tries
    // again.
    if (!GetMouseCursorPos(Screen)) return;
    const TPoint Origin = Panel->ClientToScreen(TPoint{0, 0});
    const int X = Screen.X - Origin.X;
    const int Y = Screen.Y - Origin.Y;
    // The far edges are excluded: with a client width of 200, X from 0 to 199 is inside and 200 is
    // outside.
    const bool Inside = X >= 0 && Y >= 0 && X < Panel->ClientWidth() && Y < Panel->ClientHeight();
    // Outside the panel the mouse timer is switched on, inside it is switched off, so a cursor
    // that comes back in time keeps the list open. Only the first visible panel is examined, as
    // the return ends the loop.
    SetMouseTimerEnabled(!Inside);
    return;
  }
  // Reached only when no drop-down panel is visible, so there is nothing left to watch.
  StopTimers();
}

// aPoint must be in the web panel's client coordinates, the same system as the drop-down panel's
// Left and Top; both callers convert it first. True means the wheel event is used up, even if the
// list was already at its end.
bool TWebPanel::ListTakesWheel(TWebDropDown aList, const TPoint& aPoint, int aDelta) {
  TPanel* Panel = DropDownPanel(aList);
  TListBoxEx* List = DropDownList(aList);
  if (Panel == nullptr || List == nullptr || !Panel->Visible()) return false;
  if (aPoint.X < Panel->Left() || aPoint.X >= Panel->Left() + Panel->Width() || aPoint.Y < Panel->Top() ||
      aPoint.Y >= Panel->Top() + Panel->Height())
    return false;
  (void)List->Perform(win::WM_VSCROLL, aDelta < 1 ? win::SB_LINEDOWN : win::SB_LINEUP, 0);
  return true;
}

void TWebPanel::CustomMouseWheelEvent(const TPoint& aScreenPoint, int aDelta) {
  const TPoint Origin = ClientToScreen(TPoint{0, 0});
  const TPoint Point{aScreenPoint.X - Origin.X, aScreenPoint.Y - Origin.Y};
  // The bookmark explorer is asked first; if it takes the scroll, no list below it moves.
  if (FBookmarkExplorer != nullptr && FBookmarkExplorer->CustomScroll(Point, aDelta)) return;
  for (int I = 0; I < kWebDropDownCount; ++I)
    if (ListTakesWheel(static_cast<TWebDropDown>(I), Point, aDelta)) return;
}

void TWebPanel::HandleMouseWheelMsg(TMessage& aMessage, bool& aHandled) {
  const TPoint Origin = ClientToScreen(TPoint{0, 0});
  // The message holds screen coordinates as two signed 16-bit halves. The cast keeps the sign,
  // which matters on a monitor left of or above the primary one: 0xFFF6 has to become -10, not
  // 65526.
  const auto Low = static_cast<std::int16_t>(aMessage.LParam & 0xFFFF);
  const auto High = static_cast<std::int16_t>((aMessage.LParam >> 16) & 0xFFFF);
  const TPoint Point{Low - Origin.X, High - Origin.Y};
  // The wheel distance is the signed high word of WParam: 0xFF88 is -120, a turn towards the user.
  // Unsigned it would read as 65416 and scroll up.
  const int Delta = static_cast<std::int16_t>((aMessage.WParam >> 16) & 0xFFFF);
  for (int I = 0; I < kWebDropDownCount; ++I) {
    if (ListTakesWheel(static_cast<TWebDropDown>(I), Point, Delta)) {
      // aHandled is written only when a list took the wheel; otherwise the caller's value stays
      // and the message can go on to other handling.
      aHandled = true;
      return;
    }
  }
}

// --- Speed dial -----------------------------------------------------------------------------------

void TWebPanel::SpeedDialOpen(TObject*, int aPosition) {
  if (aPosition >= 0) OpenSpeedDialURI(aPosition);
}

void TWebPanel::SpeedDialOpenNewTab(TObject*, int aPosition) {
  QString URI, Title;
  // The tests run left to right, so a negative position never reaches the lookup. A tile without
  // stored details opens no tab.
  if (aPosition < 0 || !FCalls || !FCalls->GetSpeedDialInfo(aPosition, URI, Title)) return;
  (void)RequestNewTab_Web(ParentPageType(), URI, {}, {}, false, false, false, -1);
}

void TWebPanel::SpeedDialOpenIncognitoTab(TObject*, int aPosition) {
  QString URI, Title;
  if (aPosition < 0 || !FCalls || !FCalls->GetSpeedDialInfo(aPosition, URI, Title)) return;
  // The private page type follows the default engine: the setting 4 gives page type 27, and every
  // other value falls back to 25.
  const int PageType = ManagerSettings(DownloadManager())->DefaultWebBrowserEngine() == kEngineWebView2
                           ? kPageTypePrivateWebView2
                           : kPageTypePrivateChromium;
  (void)RequestNewTab_Web(PageType, URI, {}, {}, false, false, false, -1);
}

void TWebPanel::SpeedDialDelete(TObject*, int aPosition) {
  // The position is not checked here; the refresh depends on ClearSpeedDialInfo reporting that it
  // cleared something.
  if (FCalls && FCalls->ClearSpeedDialInfo(aPosition)) RequestSpeedDialRefresh();
}

void TWebPanel::SpeedDialSelectCustomImg(int aPosition) {
  if (!FCalls) return;
  bool Stored = false;
  {
    TOpenDialog Dialog(nullptr);
    Dialog.SetFilter(Tr(kSlotImageFiles) + QStringLiteral("|*.jpg;*.jpeg;*.png;*.gif;*.bmp;*.ico"));
    // A cancelled dialog or a path that isn't an ordinary file ends the method before the tile is
    // touched.
    if (!Dialog.Execute(ParentFormHandle()) || !QFileInfo(Dialog.FileName()).isFile()) return;
    TImageResourceElement Element(0, ManagerSettings(DownloadManager())->UseGDIPlus());
    // The steps depend on each other and stop at the first failure: the file is loaded, then
    // processed, and only then is the width meaningful. An unreadable image therefore leaves the
    // tile's current picture in place.
    if (Element.LoadFromFile(Dialog.FileName()) && Element.ProcessElementNoInc() && Element.Width() > 0) {
      FCalls->SpeedDial_UpdateCustomImg(aPosition, TSpeedDialElementPicture(Element));
      Stored = true;
    }
  }
  // Once the dialog and the element are gone.
  if (Stored) RequestSpeedDialRefresh();
}

// Switches a tile between its available pictures; the speed dials are refreshed only when the
// change was accepted.
void TWebPanel::SpeedDialUseImage(int aPosition, int aImage) {
  if (FCalls && FCalls->SpeedDialSetUsedImg(aPosition, aImage)) RequestSpeedDialRefresh();
}
