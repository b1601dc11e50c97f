/*
 * Joins the web tab's chrome to one document panel that runs the program's own engine. Commands
 * from the bar, the explorer and the tab page go down to the document panel, mostly after the base
 * class has done its part; events and host requests come back up to the bar, the tab body or the
 * page module. The document panel, the bar, the explorer and the settings can each be absent, so
 * methods check for them and return an empty or false answer. The central link may arrive before
 * or after the document panel is created, and it must outlive that panel.
 */
#include "html/webtab/uHTTPPanel.h"

#include <QApplication>
#include <QWidget>
#include <exception>
#include <utility>

#include "bookmarks/ui/uBookmarkExplorer.h"
#include "foundation/uDateTime.h"
#include "html/panel/uDocPanelCentralLink.h"
#include "html/panel/uDocPrintService.h"
#include "html/panel/uHTMLDocPanel.h"
#include "html/webtab/uWebTabLog.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Messages.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "service/manager/uContentTypeActionCalls.h"
#include "service/manager/uHTTPConfigDlgCalls.h"
#include "service/manager/uHTTPPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTabBody.h"
#include "ui/pages/uPageTypes.h"
#include "ui/pages/uPageModuleLinks.h"
#include "web/common/uButtonBar.h"
#include "web/common/uHTTPConfigDlg.h"

namespace {
constexpr int kSlotRenderingEngine = 1297;  // "Quillmere engine"
constexpr int kSlotProxyEnabled = 1397;     // "Enabled"
constexpr int kSlotProxyDisabled = 1398;    // "Disabled"
// The scheme an address without one gets.
constexpr qint32 kDefaultScheme = 43;
// F3 with a key press's data, as the document panel's search takes it.
constexpr quint16 kSearchKey = 114;
constexpr win::LPARAM kSearchKeyData = 1;
// The Ctrl bit of the explorer's shift state.
constexpr int kCtrlBit = 4;
// The busy-arrow cursor while a page loads.
constexpr TCursor kLoadingCursor = static_cast<TCursor>(-19);

// The program's control under a screen point; nullptr over none.
TWinControl* ControlAt(const TPoint& aPoint) {
  // The widget under the point may be an inner part that has no control of its own, so the walk
  // goes up through the parents until one belongs to a control.
  for (QWidget* Widget = QApplication::widgetAt(aPoint.X, aPoint.Y); Widget != nullptr; Widget = Widget->parentWidget())
    if (TWinControl* Control = TWinControl::ControlOfWidget(Widget)) return Control;
  return nullptr;
}
}  // namespace

THTTPPanel::THTTPPanel(TComponent* AOwner) : TWebPanel(AOwner) { SetShowAdvancedCfg(false); }

// A virtual call made in a destructor runs this class's version, not one from a derived class. The
// parts released here are cleared as they go, so an earlier DestroyObjects leaves nothing to free
// twice.
THTTPPanel::~THTTPPanel() { DestroyObjects(); }

// --- Creation ---------------------------------------------------------------------------------------

void THTTPPanel::SetDownloadManager(TDownloadManager* aValue) {
  TWebPanel::SetDownloadManager(aValue);
  // The service calls and the link are built once, for the first manager that is not null. A later
  // manager, or nullptr, reaches the base only and leaves both as they are.
  if (aValue == nullptr || FCentral) return;
  FCalls = CreateHTTPPanelCalls(aValue);
  // Documents made earlier keep the link they were made with.
  FCentral = std::make_unique<TDocPanelCentralLink>(*aValue);
  // Creation and this call can come in either order: if the document panel exists, it gets the
  // link here, otherwise CreateObjects hands it over.
  if (FHTMLDocPanel != nullptr) FHTMLDocPanel->SetDownloadManager(FCentral.get());
}

void THTTPPanel::CreateObjects() {
  TWebPanel::CreateObjects();
  FHTMLDocPanel = TComponent::CreateOwned<THTMLDocPanel>(*this);
  FHTMLDocPanel->SetParent(this);
  FHTMLDocPanel->SetAlign(alClient);
  FHTMLDocPanel->SetTabStop(true);
  FHTMLDocPanel->SetTabOrder(1);
  // The handlers are set before the window handle is made and AfterCreation runs, so an event
  // raised by either of them already finds its handler.
  WireDocPanel();
  if (FCentral) FHTMLDocPanel->SetDownloadManager(FCentral.get());
  // The engine threads post their results to the panel's window from the first load on.
  static_cast<void>(FHTMLDocPanel->Handle());
  FHTMLDocPanel->AfterCreation();
  // A tab that holds several pages registers its own page at once, because the document panel
  // opens an address only into a page it holds.
  if (HasMultiplePageIDs()) (void)FHTMLDocPanel->AddPageID(PageID(), PageIndex());
}

// The member is set to nullptr before the document panel is freed, so a handler that runs during
// the teardown stops at its null check instead of using a panel that is half gone.
void THTTPPanel::DestroyObjects() {
  // The document panel and its documents go before the link they ask.
  if (THTMLDocPanel* Panel = std::exchange(FHTMLDocPanel, nullptr)) static_cast<void>(FreeComponent(Panel));
  FCentral.reset();
  FCalls.reset();
  TWebPanel::DestroyObjects();
}

// The handlers capture this panel by bare pointer. That holds because the document panel is its
// component and DestroyObjects frees it before the rest.
void THTTPPanel::WireDocPanel() {
  THTMLDocPanel& Doc = *FHTMLDocPanel;
  Doc.OnIdle = [this](TObject*) { SetStatus(kPanelStatusIdle); };
  Doc.OnError = [this](TObject*, qint32) {
    if (ButtonBar() != nullptr) ButtonBar()->SetLoading(false);
  };
  // Takes the handler assigned just above, so OnError must be set first; a crash then ends the
  // bar's loading state just as an error does.
  Doc.OnCrash = Doc.OnError;
  Doc.OnLoading = [this](TObject*) {
    if (ButtonBar() != nullptr) ButtonBar()->SetLoading(true);
    ::SetScreenCursor(kLoadingCursor);
  };
  Doc.OnInitialized = [this](TObject*) { DocPanelInitialized(); };
  Doc.OnPrintEnd = [this](TObject*, const QString& aURI, const QString& aStatus) { PrintEnded(aURI, aStatus, false); };
  Doc.OnPrintError = [this](TObject*, const QString& aURI, const QString& aStatus) {
    PrintEnded(aURI, aStatus, true);
  };
  Doc.OnRefreshDocURI = [this](TObject*) {
    if (FHTMLDocPanel == nullptr) return;
    const QString Address = FHTMLDocPanel->Document_URI();
    // The bookmark state is looked up only when the address bar reports that it took the address;
    // otherwise it would describe an address the bar does not show.
    if (UpdateAddressBarURI(Address)) CheckBookmarkedURI(Address);
  };
  Doc.OnDocProcessed = [this](TObject*) {
    if (ButtonBar() == nullptr) return;
    ButtonBar()->SetLoading(false);
    TWebPanel::RefreshTabs();
  };
  Doc.OnEnter = [this](TObject*) { HideAllPanels(); };
  Doc.OnClick = [this](TObject*) { HideAllPanels(); };
  // aCancel is passed on by reference, so the check made before a load can stop that load.
  Doc.OnBeforeLoadURI = [this](TObject*, qint32, const QString& aURI, bool& aCancel) {
    DocPanelBeforeLoadURI(aURI, aCancel);
  };
}

// The start action waits for this event because the document panel must be ready to load. Task 0
// opens the start content, task 2 goes by the parameters, and other tasks leave the panel empty
// for whoever loads into it.
void THTTPPanel::DocPanelInitialized() {
  if (ButtonBar() != nullptr) ButtonBar()->SetEnabledComp(true);
  switch (DefaultTask()) {
    case 0: {
      TDMSettings* Settings = ManagerSettings(DownloadManager());
      // The new-tab setting counts only inside a browser tab; elsewhere, or when no settings can
      // be reached, the default page is loaded.
      if (!InsideBrowserTab() || Settings == nullptr) {
        DoLoadDefault();
        break;
      }
      switch (Settings->NewBrowserTab()) {
        case 0: DoLoadDefault(); break;
        case 1:
          ShowSpeedDial();
          HideWebBrowser();
          break;
        // Any other setting value loads nothing and only brings the bookmarks' visibility up to
        // date. DoLoadDefault makes the same check itself, so case 0 needs no extra call.
        default: CheckVisibleWebBookmarks(); break;
      }
      break;
    }
    case 2: CheckParameters(); break;
    default: break;
  }
}

// --- The tab contents panel's operations ---------------------------------------------------------

int THTTPPanel::SelectedSearchEngine() {
  const int Engine = TWebPanel::SelectedSearchEngine();
  // Inside a browser tab an engine number of 0 becomes 1; other numbers, and 0 outside a browser
  // tab, pass unchanged.
  return Engine == 0 && InsideBrowserTab() ? 1 : Engine;
}

bool THTTPPanel::IncWaitStatus() {
  // Inside a browser tab the wait counters belong to the documents, so the document panel advances
  // them and its answer is returned. DrawIcon later gets the count back through its callback.
  if (!InsideBrowserTab()) return TWebPanel::IncWaitStatus();
  return FHTMLDocPanel != nullptr && FHTMLDocPanel->IncWaitStatus();
}

void THTTPPanel::DoLoadDefault() {
  CheckVisibleWebBookmarks();
  if (FHTMLDocPanel != nullptr) FHTMLDocPanel->LoadDefault();
}

bool THTTPPanel::DrawIcon(gfx::HDC DestDC, int aPageID, const TRect& aRect, const TRect& aClipRect) {
  // The document panel decides first. For a busy document it calls back with the wait count and
  // the status icon is drawn; an idle one draws its own icon. The callback captures by reference,
  // which is sound only while this call runs, so it must not be stored.
  if (FHTMLDocPanel != nullptr &&
      FHTMLDocPanel->DrawFavIcon(DestDC, aPageID, aRect, aClipRect, [&](int aWaitStatus) {
        return DrawStatusIcon(DestDC, aRect, aClipRect, aWaitStatus);
      }))
    return true;
  // The page's own tab icon.
  return TWebPanel::DrawIcon(DestDC, aPageID, aRect, aClipRect);
}

void THTTPPanel::UpdateTranslation() {
  TWebPanel::UpdateTranslation();
  if (FHTMLDocPanel != nullptr) FHTMLDocPanel->UpdateTranslation();
}

void THTTPPanel::SetFocusedComponent() {
  TButtonBar* Bar = ButtonBar();
  // The bar comes first when it is shown and can take the focus. The document panel gets it only
  // while this panel is showing, so a hidden tab does not pull the focus to itself.
  if (VisibleButtons() && Bar != nullptr && Bar->CanFocus()) {
    Bar->SetFocusedComponent();
  } else if (Showing() && FHTMLDocPanel != nullptr && FHTMLDocPanel->CanFocus()) {
    FHTMLDocPanel->SetFocus();
  }
}

void THTTPPanel::SetNextCompFocused() {
  // The document panel gives up the focus and is repainted before the next control takes over, so
  // it is not left drawn as focused.
  if (FHTMLDocPanel != nullptr) {
    FHTMLDocPanel->UnFocus();
    FHTMLDocPanel->Repaint();
  }
  TButtonBar* Bar = ButtonBar();
  // An enclosing contents panel decides what comes next; the own bar is used only when there is
  // none.
  if (TTabContentsPanel* Holder = TabContentsParent()) {
    Holder->SetNextCompFocused();
  } else if (VisibleButtons() && Bar != nullptr && Bar->CanFocus()) {
    Bar->SetFocusedComponent();
  }
}

void THTTPPanel::UpdateCfg() {
  TWebPanel::UpdateCfg();
  if (FHTMLDocPanel != nullptr) FHTMLDocPanel->UpdateCfg();
}

void THTTPPanel::UnFocus() {
  TWebPanel::UnFocus();
  if (FHTMLDocPanel != nullptr) FHTMLDocPanel->UnFocus();
}

// The base gets the message first. After that it goes to the control under the mouse, except over
// a floating bookmark explorer, where it is left unhandled.
void THTTPPanel::HandleMouseWheelMsg(TMessage& aMessage, bool& aHandled) {
  TWebPanel::HandleMouseWheelMsg(aMessage, aHandled);
  if (aHandled) return;
  // The low word holds X and the high word Y, in screen coordinates. The signed 16-bit casts
  // matter on a monitor left of or above the main one: 0xFFF6 must become -10, not 65526.
  const TPoint Point{static_cast<qint16>(aMessage.LParam & 0xFFFF),
                     static_cast<qint16>((aMessage.LParam >> 16) & 0xFFFF)};
  TButtonBar* Bar = ButtonBar();
  TBookmarkExplorer* Explorer = BookmarkExplorer();
  if (Bar != nullptr && !Bar->DockedBookmarks() && BookmarksExplorerVisible() && Explorer != nullptr) {
    const TRect Bounds = Explorer->BoundsRect();
    const TPoint Corner{Bounds.Left, Bounds.Top};
    // The explorer's bounds are relative to its parent while the mouse point is in screen
    // coordinates, so the corner is converted before the two are compared.
    const TPoint TopLeft = Explorer->Parent() != nullptr ? Explorer->Parent()->ClientToScreen(Corner) : Corner;
    const int W = Bounds.Right - Bounds.Left;
    const int H = Bounds.Bottom - Bounds.Top;
    // The right and bottom edges are outside: with a left edge of 100 and a width of 200, X from
    // 100 to 299 counts as over the explorer.
    if (Point.X >= TopLeft.X && Point.X < TopLeft.X + W && Point.Y >= TopLeft.Y && Point.Y < TopLeft.Y + H) return;
  }
  // The document panel scrolls under the mouse even when the focus is elsewhere.
  TWinControl* Under = ControlAt(Point);
  // With no control of the program under the mouse, or only this panel itself, there is nobody to
  // forward to. Sending the message to this panel again could bring it back here.
  if (Under == nullptr || Under == this) return;
  (void)win::SendMessage(Under->Handle(), win::WM_MOUSEWHEEL, aMessage.WParam, aMessage.LParam);
  // SendMessage returns after the target has processed the message. It then counts as handled
  // whatever the target answered, so it is not scrolled a second time.
  aHandled = true;
}

void THTTPPanel::ShowDocument() {
  // Does nothing unless the speed dial is up, so a document hidden for another reason is not
  // revealed by a load.
  if (!SpeedDialVisible()) return;
  HideSpeedDial();
  ShowWebBrowser();
}

bool THTTPPanel::OpenURI(const QString& aURI, bool) {
  ShowDocument();
  if (FHTMLDocPanel == nullptr) return false;
  (void)FHTMLDocPanel->LoadFromURI(aURI, kDefaultScheme, false);
  // True says only that the request was handed to the document panel; the outcome of the load is
  // not reported here.
  return true;
}

bool THTTPPanel::OpenURI(int aPageID, const QString& aURI, const QString& aReferer, bool aBkgTab, bool) {
  ShowDocument();
  if (FHTMLDocPanel == nullptr) return false;
  // A new tab's own page has no history before its first load, and the
  // document panel opens an address only into a page it holds.
  if (aPageID == PageID()) (void)FHTMLDocPanel->AddPageID(aPageID, PageIndex());
  // Here the document panel's own answer is returned, so an address for a page it does not hold
  // can be told apart from one that was opened.
  return FHTMLDocPanel->OpenURI(aPageID, aURI, aReferer, aBkgTab);
}

QString THTTPPanel::GetTabCaption(int aPageID) {
  if (FHTMLDocPanel == nullptr) return {};
  const QString Title = FHTMLDocPanel->GetDocumentTitle(aPageID);
  // A page without a title is named by its address, so the caption stays empty only when both are
  // missing.
  return Title.isEmpty() ? FHTMLDocPanel->GetDocumentURI(aPageID) : Title;
}

// --- The web panel's operations ------------------------------------------------------------------

void THTTPPanel::SetBrowserVisible(bool aValue) {
  if (FHTMLDocPanel != nullptr) FHTMLDocPanel->SetVisible(aValue);
}

QString THTTPPanel::GetTextString() {
  if (FHTMLDocPanel == nullptr) return {};
  // Read once: the next text comes with the next request.
  const QString Text = FHTMLDocPanel->TextString();
  FHTMLDocPanel->ResetTextString();
  return Text;
}

void THTTPPanel::GetFeedInfo(int aIndex, QString& aURI, QString& aTitle) {
  // Both outputs are emptied first, so a caller without a document panel gets empty strings and
  // not the values of an earlier call.
  aURI.clear();
  aTitle.clear();
  if (FHTMLDocPanel != nullptr) FHTMLDocPanel->GetFeedInfoArrayItem(aIndex, aURI, aTitle);
}

bool THTTPPanel::GetBrowserVisible() { return FHTMLDocPanel != nullptr && FHTMLDocPanel->Visible(); }

QString THTTPPanel::GetRenderingEngine() { return GlobalTranslations().GetItem(kSlotRenderingEngine); }

QString THTTPPanel::GetProxyInfo() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr) return {};
  return GlobalTranslations().GetItem(Settings->QuillmereUseProxy() ? kSlotProxyEnabled : kSlotProxyDisabled);
}

void THTTPPanel::ButtonBarAddBookmark(TObject*) {
  if (FHTMLDocPanel == nullptr) return;
  const QString Address = FHTMLDocPanel->Document_URI();
  // The icon hash travels as decimal text. The address is read once, so the bookmark state is
  // checked for the same address that was added, and only if adding it succeeded.
  if (AddBookmark(Address, FHTMLDocPanel->Document_Title(), QString::number(FHTMLDocPanel->Document_FavIconHash())))
    CheckBookmarkedURI(Address);
}

// The base's handling runs first and the document panel is asked second; back, forward, reload and
// home below keep the same order.
void THTTPPanel::ButtonBarStop(TObject* Sender) {
  TWebPanel::ButtonBarStop(Sender);
  if (FHTMLDocPanel != nullptr) FHTMLDocPanel->StopLoading();
}

void THTTPPanel::ButtonBarBack(TObject* Sender) {
  TWebPanel::ButtonBarBack(Sender);
  if (FHTMLDocPanel != nullptr) FHTMLDocPanel->PrevURI(kSelectedID);
}

void THTTPPanel::ButtonBarForward(TObject* Sender) {
  TWebPanel::ButtonBarForward(Sender);
  if (FHTMLDocPanel != nullptr) FHTMLDocPanel->NextURI();
}

void THTTPPanel::ButtonBarReload(TObject* Sender) {
  TWebPanel::ButtonBarReload(Sender);
  if (FHTMLDocPanel != nullptr) FHTMLDocPanel->ReloadURI(kReloadSelected, -1);
}

void THTTPPanel::BrowserRefresh(bool) {
  // The engine's reload always asks the server again.
  ButtonBarReload(nullptr);
}

void THTTPPanel::ButtonBarHome(TObject* Sender) {
  TWebPanel::ButtonBarHome(Sender);
  ShowDocument();
  if (FHTMLDocPanel == nullptr) return;
  const QString Home = FHTMLDocPanel->HomePage();
  // The home address goes into the bar before the load starts. LoadHere works the other way round,
  // because it shows the address that the load returns.
  if (UpdateAddressBarURI(Home)) CheckBookmarkedURI(Home);
  (void)FHTMLDocPanel->LoadFromURI(Home, kDefaultScheme, true);
}

void THTTPPanel::ButtonBarSearch(TObject*) {
  if (FHTMLDocPanel != nullptr) FHTMLDocPanel->SearchText(true, kSearchKey, kSearchKeyData);
}

void THTTPPanel::BrowserSearchNext() {
  // Sends the same key data as the bar's search; only the first argument differs, false here and
  // true there.
  if (FHTMLDocPanel != nullptr) FHTMLDocPanel->SearchText(false, kSearchKey, kSearchKeyData);
}

void THTTPPanel::ButtonBarServerInfo(TObject* Sender) {
  TWebPanel::ButtonBarServerInfo(Sender);
  if (FHTMLDocPanel != nullptr) FHTMLDocPanel->ViewServerInfo(kSelectedID);
}

void THTTPPanel::ButtonBarFeed(TObject*) {
  // The bar's window handle is part of the request, so without a bar nothing is asked.
  if (ButtonBar() != nullptr && FHTMLDocPanel != nullptr) FHTMLDocPanel->SendGetFeedInfo(ButtonBar()->Handle());
}

void THTTPPanel::ButtonBarPrint(TObject*) { Print(); }

void THTTPPanel::ButtonBarIntSettings(TObject* Sender) {
  TWebPanel::ButtonBarIntSettings(Sender);
  ShowConfigDialog(1, -1);
}

void THTTPPanel::SpeedDialConfiguration(TObject*) { ShowConfigDialog(0, 14); }

void THTTPPanel::ShowConfigDialog(int aDefaultPage, int aTabIdx) {
  THTTPConfigDlgLauncher Launcher;
  // Everything below runs only when the dialog reports success; a cancelled dialog saves and
  // refreshes nothing. The launcher takes the page as a yes or no, so the bar's 1 becomes true and
  // the speed dial's 0 becomes false.
  if (!Launcher.Execute(GetParentForm(this), aDefaultPage != 0, aTabIdx)) return;
  // The content-type page changed the central object's list in place.
  if (IContentTypeActionCalls* Calls = ContentTypeActionCalls(DownloadManager()); Calls != nullptr)
    static_cast<void>(Calls->SaveContentTypeActionList());
  if (const auto Calls = CreateHTTPConfigDlgCalls(DownloadManager())) Calls->RefreshSpeedDialInfo();
  // The panels are updated last, after the action list is saved and the speed dial refreshed, so
  // they read the finished state.
  if (IPageModule* Module = MainDataModule()) Module->UpdateAllCfg();
  ShowInfoMsg(GlobalTranslations().GetItem(1258),
              GlobalTranslations().GetItem(1256) + QStringLiteral("\r\n\r\n") + GlobalTranslations().GetItem(1257));
}

void THTTPPanel::ButtonBarSaveAsImage(TObject*) { SavePageAsImage(); }

int THTTPPanel::FeedInfoLbxDataFind(const QString& aText) {
  // Without a document panel the answer is -1, the usual sign for not found, since 0 would be a
  // valid index.
  return FHTMLDocPanel != nullptr ? FHTMLDocPanel->FindFeedInfoArrayItem(aText) : -1;
}

void THTTPPanel::WarningPnlCloseClick(TObject* Sender) {
  TWebPanel::WarningPnlCloseClick(Sender);
  // The base deals with the warning first; the selected page is then loaded again so that the
  // document comes back in its place.
  if (FHTMLDocPanel != nullptr) FHTMLDocPanel->ReloadURI(kReloadSelected, -1);
}

void THTTPPanel::InsertPageBookmark() {
  IBookmarkDatabaseCalls* Bookmarks = BookmarkDatabaseCalls(DownloadManager());
  if (Bookmarks == nullptr || FHTMLDocPanel == nullptr) return;
  // Without an explorer there is no selected folder, and the bookmark goes under parent 0.
  const int Parent = BookmarkExplorer() != nullptr ? BookmarkExplorer()->ParentBookmarkID() : 0;
  Bookmarks->Bookmark_Insert(FHTMLDocPanel->Document_URI(), FHTMLDocPanel->Document_Title(), 2, Parent, -1,
                           FHTMLDocPanel->Document_FavIconHash(), NowUTC());
}

bool THTTPPanel::UpdateSpeedDialItem(int aPosition) {
  // The service calls exist only once a download manager has been set, so before that the item
  // cannot be stored and the answer is false.
  if (!FCalls || FHTMLDocPanel == nullptr) return false;
  if (!FCalls->UpdateSpeedDialInfo(aPosition, FHTMLDocPanel->Document_URI(), FHTMLDocPanel->Document_Title()))
    return false;
  // The refresh is requested only after the new address and title were stored, otherwise the dial
  // would be redrawn with its old entry.
  RequestSpeedDialRefresh();
  return true;
}

bool THTTPPanel::LoadFromFile(const QString& aFileName) {
  ShowDocument();
  if (FHTMLDocPanel == nullptr) return false;
  // Asking for the handle makes sure the window exists before the load, because the engine's
  // threads post their results to it.
  static_cast<void>(FHTMLDocPanel->Handle());
  (void)FHTMLDocPanel->LoadFromFile(aFileName, false);
  return true;
}

void THTTPPanel::HideWebBrowser() {
  if (FHTMLDocPanel == nullptr) return;
  FHTMLDocPanel->SetVisible(false);
  // Besides being hidden, the widget is moved to the bottom of the stack, so it does not cover its
  // siblings; ShowWebBrowser undoes both steps.
  if (QWidget* Widget = FHTMLDocPanel->Widget()) Widget->lower();
}

void THTTPPanel::ShowWebBrowser() {
  if (FHTMLDocPanel == nullptr) return;
  FHTMLDocPanel->SetVisible(true);
  if (QWidget* Widget = FHTMLDocPanel->Widget()) Widget->raise();
}

// --- Bookmarks -----------------------------------------------------------------------------------

bool THTTPPanel::BookmarksAllowed() {
  TBrowserTabPage* Page = ParentBrowserPage();
  // Full screen counts as well as visible buttons, since the bar may be hidden there. The callers
  // use the explorer without a check of their own, so the test for nullptr must stay part of this
  // answer.
  return (VisibleButtons() || (Page != nullptr && Page->IsFullScreen())) && InsideBrowserTab() &&
         BookmarkExplorer() != nullptr;
}

void THTTPPanel::LoadHere(const QString& aURI) {
  ShowDocument();
  if (FHTMLDocPanel == nullptr) return;
  // The bar shows the address the load returns, not the one passed in, because an address without
  // a scheme is given one on the way.
  const QString Loaded = FHTMLDocPanel->LoadFromURI(aURI, kDefaultScheme, true);
  if (UpdateAddressBarURI(Loaded)) CheckBookmarkedURI(Loaded);
}

// The flags ask for a background tab, without a question and without delay. The call names the
// base's version directly.
void THTTPPanel::OpenInBackground(const QString& aURI) {
  (void)TWebPanel::RequestNewTab_Web(kPageTypeOwnEngineWeb, aURI, QString(), QString(), true, false, false, -1);
}

void THTTPPanel::BookmarkExplorerItemClick(TObject* Sender, TShiftState aShift) {
  if (BookmarksAllowed()) {
    const QString Address = BookmarkExplorer()->SelectedBookmarkURI();
    // Only the Ctrl bit is tested, so Ctrl held together with another key still opens a background
    // tab.
    if ((static_cast<int>(aShift) & kCtrlBit) != 0)
      OpenInBackground(Address);
    else
      LoadHere(Address);
  }
  TWebPanel::RefreshTabs();
  // The base's handling comes last, after the selected address has been read, so a change it makes
  // to the explorer cannot alter which bookmark opens. It also runs when bookmarks are not
  // allowed.
  TWebPanel::BookmarkExplorerItemClick(Sender, aShift);
}

void THTTPPanel::BookmarkExplorerOpenBookmark(TObject* Sender) {
  if (BookmarksAllowed()) LoadHere(BookmarkExplorer()->SelectedBookmarkURI());
  TWebPanel::BookmarkExplorerOpenBookmark(Sender);
}

void THTTPPanel::BookmarkExplorerOpenBookmarkBkg(TObject* Sender) {
  if (BookmarksAllowed()) OpenInBackground(BookmarkExplorer()->SelectedBookmarkURI());
  TWebPanel::BookmarkExplorerOpenBookmarkBkg(Sender);
}

// --- What the tab page asks ------------------------------------------------------------------------

QString THTTPPanel::CurrentURI() { return FHTMLDocPanel != nullptr ? FHTMLDocPanel->Document_URI() : QString(); }

bool THTTPPanel::ShowPageID(int aPageID) {
  if (FHTMLDocPanel != nullptr && FHTMLDocPanel->ShowPageID(aPageID)) return true;
  // When the page cannot be shown the bar is reset, so it does not keep the address and marks of
  // the page shown before.
  ButtonBarReset();
  return false;
}

// True means that the last page is gone, not merely that this one was removed. With two pages
// held, removing the first returns false and removing the second returns true.
bool THTTPPanel::RemovePageID(int aPageID) {
  // The bookmarks' visibility is saved before anything is removed, and so also when the removal
  // fails.
  SaveVisibleWebBookmarks();
  if (FHTMLDocPanel == nullptr || !FHTMLDocPanel->RemovePageID(aPageID)) return false;
  if (FHTMLDocPanel->DocHistoryListCount() != 0) return false;
  // Drag and drop is shut down only when no page is left, since the remaining pages still use the
  // same explorer and bar.
  if (BookmarkExplorer() != nullptr) BookmarkExplorer()->FinalizeDragAndDrop();
  if (ButtonBar() != nullptr) ButtonBar()->FinalizeDragAndDrop();
  return true;
}

bool THTTPPanel::SearchPageID(int aPageID) {
  // The search gives an index, so 0 is a hit and only a negative value means the page is not held.
  return FHTMLDocPanel != nullptr && FHTMLDocPanel->SearchPageID(aPageID) >= 0;
}

bool THTTPPanel::AddPageID(int aPageID, int aPageIndex) {
  return FHTMLDocPanel != nullptr && FHTMLDocPanel->AddPageID(aPageID, aPageIndex);
}

QString THTTPPanel::PageURI(int aPageID) {
  return FHTMLDocPanel != nullptr ? FHTMLDocPanel->SearchURI(aPageID) : QString();
}

void THTTPPanel::Print() {
  if (FHTMLDocPanel != nullptr) FHTMLDocPanel->PrintDocument(kSelectedID);
}

void THTTPPanel::ClearPage() {
  if (FHTMLDocPanel == nullptr) return;
  (void)FHTMLDocPanel->DestroySelectedPage();
  // The back buffer is set up again after the page is destroyed, so the order of these two calls
  // matters.
  FHTMLDocPanel->InitializeBackBuffer();
}

bool THTTPPanel::ReadOpenTabInfo(TTabInfoList& aList) {
  return FHTMLDocPanel != nullptr && FHTMLDocPanel->ReadOpenTabInfo(aList);
}

// --- The document panel's host --------------------------------------------------------------------

int THTTPPanel::FormID() {
  TBrowserTabPage* Page = ParentBrowserPage();
  // A panel that is not inside a browser page has no form number and reports 0.
  return Page != nullptr ? Page->FormID() : 0;
}

TColor THTTPPanel::GetTabColor(int aPageIndex) {
  TPageTabBody* Body = EnclosingBody();
  // Outside a tab body the special no-colour value is returned, so the caller can tell it from a
  // real colour.
  return Body != nullptr ? Body->GetTabColor(aPageIndex) : kNoTabColor;
}

bool THTTPPanel::ButtonBarLoading() { return ButtonBar() != nullptr && ButtonBar()->Loading(); }

QString THTTPPanel::ButtonBarURI() { return ButtonBar() != nullptr ? ButtonBar()->URI() : QString(); }

void THTTPPanel::ButtonBarReset() {
  if (ButtonBar() != nullptr) ButtonBar()->Reset();
}

void THTTPPanel::UpdateButtonBar(const QString& aURI, bool aShowFeed, bool aShowLock) {
  TButtonBar* Bar = ButtonBar();
  if (Bar == nullptr) return;
  // The bookmark check follows the address bar's answer, while the feed and lock marks are set in
  // every case, even when the address was not taken.
  if (UpdateAddressBarURI(aURI)) CheckBookmarkedURI(aURI);
  Bar->SetShowFeed(aShowFeed);
  Bar->SetShowLock(aShowLock);
}

void THTTPPanel::SendCloseCurrentTab() {
  // The body's answer is dropped, and without an enclosing body the request has no effect; the
  // document gets no word of either.
  if (TPageTabBody* Body = EnclosingBody()) (void)Body->SendCloseCurrentTab();
}

void THTTPPanel::SendOpenNewTab(int aPageType, bool aClosePresentTab) {
  if (TPageTabBody* Body = EnclosingBody()) (void)Body->SendOpenNewTab(aPageType, aClosePresentTab);
}

bool THTTPPanel::RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer,
                                   const QString& aFrameName, bool aBkgTab, bool aAsk, bool aDelayed,
                                   int aShowPageID) {
  // Passes the document's request to the base unchanged, so a tab asked for by a page and one
  // asked for by the chrome take the same path.
  return TWebPanel::RequestNewTab_Web(aPageType, aURI, aReferer, aFrameName, aBkgTab, aAsk, aDelayed, aShowPageID);
}

// The tab body has no media-player or text request of its own yet.
bool THTTPPanel::RequestNewTab_MultiMediaPlayer(const QString&, const QString&, bool, const QString&) { return false; }

bool THTTPPanel::RequestNewTab_Text(const QStringList& aLines, const QString& aTabCaption) {
  TPageTabBody* Body = EnclosingBody();
  return Body != nullptr && Body->RequestNewTab_Text(aLines, aTabCaption);
}

bool THTTPPanel::RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) {
  TPageTabBody* Body = EnclosingBody();
  return Body != nullptr && Body->RequestNewTab_EmailMessageEditor(aURI, aAsk);
}

bool THTTPPanel::RequestNewTabbedForm_URL(const QString& aURI) {
  IPageModule* Module = MainDataModule();
  // The private mode of this panel goes along, so an address opened from a private tab carries
  // that mode to the new form.
  return Module != nullptr && Module->RequestNewTabbedForm_URL(aURI, PrivateMode());
}

bool THTTPPanel::ExecutePrintDialog(int& aFromPage, int& aToPage, int& aCopies, bool& aPages) {
  // The page range, copies and page choice are references, so what the service writes into them
  // reaches the document panel directly.
  return DocPrintService().ExecutePrintDialog(ParentFormHandle(), aFromPage, aToPage, aCopies, aPages);
}

// The tab page owns the new panel as a component, so the caller must not delete the returned
// pointer.
TTabContentsPanel* CreateHTTPPanel(TBrowserTabPage& aPage) { return TComponent::CreateOwned<THTTPPanel>(aPage); }
