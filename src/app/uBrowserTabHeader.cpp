/*
 * Runs the main window's tab strip: it opens, closes and restores tabs, places strip, splitter and
 * page body around each other, and takes links dropped on it. Close requests and some open
 * requests are posted to the strip's own window and come back through WndProc, so they run after
 * the caller has finished. The form, the body and the main data module are looked up at each call,
 * and a missing one gives a neutral answer. The closed-tab list lives from CreateObjects to
 * DestroyObjects, the drop filter from InstallDropTarget to FinalizeDragAndDrop. Closing the whole
 * window starts in CloseQuery and ends, tab by tab, in DoOnLastTabClosed.
 */
#include "app/uBrowserTabHeader.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <exception>

#include "app/uAppLog.h"
#include "app/uBrowserTabBody.h"
#include "service/manager/uManagerSettings.h"
#include "ui/pages/uBrowserTabPage.h"
#include "app/uExitConfirmation.h"
#include "app/uMainDataModule.h"
#include "ui/pages/uPageTypes.h"
#include "app/uTabbedForm.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uURI.h"
#include "platform/gfx/Canvas.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "storage/settings/uTabInfoList.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/tabs/uTabBody.h"
#include "ui/tabs/uTabPage.h"
#include "ui/tabs/uTabSplitter.h"
#include "ui/uDroppedLinks.h"

const char* const kProductHomePage = "https://quillmere.example/";

namespace {

constexpr int kAddTabHintSlot = 1295;   // "Add a new tab"
constexpr int kMenuTabHintSlot = 1296;  // "Menu"
// ArrangeTabs scales this with rounding: 5 at 96 pixels per inch, (5 * 120 + 48) / 96 = 6 at 120,
// and (5 * 144 + 48) / 96 = 8 at 144.
constexpr int kSplitterSize = 5;        // at 96 pixels per inch
constexpr int kCloseIcon = 50;
constexpr int kAddIcon = 4;
constexpr int kMenuIcon = 145;
constexpr int kSmallIconSide = 12;
constexpr int kMenuIconSide = 16;
// The wait animations move every fifth tick of the 100 ms timer.
constexpr int kTicksPerAnimationStep = 5;
// The links the strip opens; a file list is the window's to take, not the strip's.
constexpr TDroppedLinkRules kStripLinks{dlfMozURL | dlfAnsiURL | dlfUnicodeURL, false};

}  // namespace

// --- Layout arithmetic

TTabArrangement ArrangeTabBounds(int aPosition, int W, int H, int aTabWidth, int aTabHeight, int S) {
  // Right and Bottom are exclusive here, so neighbouring rectangles share an edge value. With W
  // 1000, H 700, a tab height of 30 and S 5, position 1 gives the strip rows 0 to 30, the splitter
  // 30 to 35 and the body 35 to 700.
  TTabArrangement A;
  switch (aPosition) {
    case 0:
      A.Strip = {0, 0, aTabWidth, H};
      A.Splitter = {aTabWidth, 0, aTabWidth + S, H};
      A.Body = {aTabWidth + S, 0, W, H};
      break;
    case 1:
      A.Strip = {0, 0, W, aTabHeight};
      A.Splitter = {0, aTabHeight, W, aTabHeight + S};
      A.Body = {0, aTabHeight + S, W, H};
      break;
    case 2:
      A.Strip = {W - aTabWidth, 0, W, H};
      A.Splitter = {W - aTabWidth - S, 0, W - aTabWidth, H};
      A.Body = {0, 0, W - aTabWidth - S, H};
      break;
    // Position 3, the bottom edge, and any value outside 0 to 2 land here.
    default:
      A.Strip = {0, H - aTabHeight, W, H};
      A.Splitter = {0, H - aTabHeight - S, W, H - aTabHeight};
      A.Body = {0, 0, W, H - aTabHeight - S};
      break;
  }
  return A;
}

int NewScrollPos(int aArea, int aTabSize, int aSelectedIdx, int aScrollPos) {
  // B is where the selected tab starts in the unscrolled row, A the last offset at which a whole
  // tab still fits in the area, and D the scroll position that centres the tab. With an area of
  // 500 and tabs of 100, A is 400; tab 10 starts at 1000, so D is 800 and the tab shows at 200 to
  // 300.
  const int B = aTabSize * aSelectedIdx;
  const int A = aArea - aTabSize;
  const int D = std::max(0, B - A / 2);
  // A tab that fits without scrolling brings the row back to its start: with the same sizes, tab 3
  // starts at 300, below 400, and the result is 0.
  if (B < A) return 0;
  if (B < aScrollPos) return D;
  if (aScrollPos < B - A) return D;
  // The tab is already fully in view, so the row stays still: tab 6 at 600 with a scroll position
  // of 300 shows at 300 to 400 of 500.
  return aScrollPos;
}

// --- Drops

// Sees the drag events of the strip's widget before the widget does.
class TBrowserTabHeader::TDropFilter final : public QObject {
 public:
  explicit TDropFilter(TBrowserTabHeader& aOwner) : FOwner(aOwner) {}

  // Returning true keeps the event from the widget, so the answer set here is the one the drag
  // source gets. All other events pass through untouched.
  bool eventFilter(QObject*, QEvent* aEvent) override {
    switch (aEvent->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
        auto* Drag = static_cast<QDragMoveEvent*>(aEvent);
        const bool Copy = (Drag->possibleActions() & Qt::CopyAction) != 0;
        const bool Accept = aEvent->type() == QEvent::DragEnter ? FOwner.DragEnter(Drag->mimeData(), Copy)
                                                                : FOwner.DragOver(Drag->mimeData(), Copy);
        Answer(*Drag, Accept);
        return true;
      }
      case QEvent::DragLeave: return true;
      case QEvent::Drop: {
        auto* Dropped = static_cast<QDropEvent*>(aEvent);
        Answer(*Dropped, FOwner.Drop(Dropped->mimeData(), (Dropped->possibleActions() & Qt::CopyAction) != 0));
        return true;
      }
      default: return false;
    }
  }

 private:
  // The action is set explicitly and then accepted, so the source is told "copy" even when it
  // proposed a move and does not remove its own data.
  static void Answer(QDropEvent& aEvent, bool aCopy) {
    if (aCopy) {
      aEvent.setDropAction(Qt::CopyAction);
      aEvent.accept();
    } else {
      aEvent.setDropAction(Qt::IgnoreAction);
      aEvent.ignore();
    }
  }

  TBrowserTabHeader& FOwner;
};

// --- The strip

TBrowserTabHeader::TBrowserTabHeader(TComponent* AOwner) : TTabHeader(AOwner) { SetHasMenu(true); }

// The filter holds a reference to this strip, so it must come off the widget before the strip is
// gone. An exception may not leave a destructor, hence the log entry instead.
TBrowserTabHeader::~TBrowserTabHeader() {
  try {
    FinalizeDragAndDrop();
  } catch (const std::exception& E) {
    qCWarning(lcApp, "tab strip: the drop target could not be revoked: %s", E.what());
  }
}

TTabbedForm* TBrowserTabHeader::Window() const { return dynamic_cast<TTabbedForm*>(Owner()); }

TBrowserTabBody* TBrowserTabHeader::Body() const { return dynamic_cast<TBrowserTabBody*>(TabBody()); }

TMainDataModule* TBrowserTabHeader::MainDataModule() const {
  const TTabbedForm* Form = Window();
  return Form != nullptr ? Form->MainDataModule() : nullptr;
}

TTabPage* TBrowserTabHeader::FindPage(int aPageID) const {
  if (TabBody() == nullptr) return nullptr;
  int ListIndex = -1;
  return TabBody()->SearchPageID(aPageID, ListIndex);
}

// The base class finishes first, then the strip takes drops and asks for one hidden Chromium page
// of each kind, normal and private. Such hidden pages are what the body's RequestCEFTabParams
// picks from when a popup needs a client. A page that cannot be made does not stop the start.
void TBrowserTabHeader::AfterCreation() {
  TTabHeader::AfterCreation();
  InstallDropTarget();
  for (const int Type : {kPageTypeChromiumWeb, kPageTypeChromiumWebPrivate}) (void)CreateHiddenCEFPage(Type);
}

// A negative id means that no tab is selected; then nothing is shown.
void TBrowserTabHeader::SetFocusedComponent() {
  if (TabBody() != nullptr && SelectedPageID() >= 0) (void)TabBody()->ShowPageID(SelectedPageID());
}

void TBrowserTabHeader::SetDownloadManager(TDownloadManager* aManager) {
  FDownloadManager = aManager;
  // The null test must stay first, because the settings are read through the manager. Without a
  // manager the strip draws without themes.
  SetCanUseThemes(aManager != nullptr && AreStylesEnabled() && !ManagerSettings(aManager)->DefaultStyle());
}

QString TBrowserTabHeader::Parameters(int aIndex) const {
  const TMainDataModule* Owner = MainDataModule();
  return Owner != nullptr ? Owner->GetParameters(aIndex) : QString();
}

int TBrowserTabHeader::ParameterCount() const {
  const TMainDataModule* Owner = MainDataModule();
  return Owner != nullptr ? Owner->ParameterCount() : 0;
}

// Without a main data module the parameters count as used, which matches ParameterCount giving 0:
// there is nothing left to open.
bool TBrowserTabHeader::UsedParameters() const {
  const TMainDataModule* Owner = MainDataModule();
  return Owner == nullptr || Owner->UsedParameters();
}

void TBrowserTabHeader::SetUsedParameters(bool aValue) {
  if (TMainDataModule* Owner = MainDataModule()) Owner->SetUsedParameters(aValue);
}

bool TBrowserTabHeader::IsFullScreen() const {
  const TTabbedForm* Form = Window();
  return Form != nullptr && Form->IsFullScreen();
}

int TBrowserTabHeader::DefaultWebBrowserPageType() const {
  const TBrowserTabBody* Owner = Body();
  return Owner != nullptr ? Owner->DefaultWebBrowserPageType() : kPageTypeChromiumWeb;
}

int TBrowserTabHeader::DefaultWebBrowserPMPageType() const {
  const TBrowserTabBody* Owner = Body();
  return Owner != nullptr ? Owner->DefaultWebBrowserPMPageType() : kPageTypeChromiumWebPrivate;
}

TWebPageTypes TBrowserTabHeader::WebTypes() const {
  return {DefaultWebBrowserPageType(), DefaultWebBrowserPMPageType()};
}

// Either source is enough: the module's active downloads or the file downloads counted by the
// legacy pages. CloseQuery relies on this to ask even when a single tab is open.
bool TBrowserTabHeader::HasPendingDownloads() const {
  const TMainDataModule* Owner = MainDataModule();
  TBrowserTabBody* Pages = Body();
  return (Owner != nullptr && Owner->GetHasActiveDownloads()) ||
         (Pages != nullptr && Pages->IE_ActiveFileDownloads() > 0);
}

bool TBrowserTabHeader::SelectedCanDuplicate() {
  TTabPage* Page = FindPage(SelectedPageID());
  return Page != nullptr && IsReopenablePageType(Page->PageType());
}

bool TBrowserTabHeader::HoverCanDuplicate() {
  return TabBody() != nullptr && IsReopenablePageType(TabBody()->HoverPageType());
}

bool TBrowserTabHeader::CanReopenTabs() { return FClosedPagesList && FClosedPagesList->Count() > 0; }

int TBrowserTabHeader::FormID() const {
  const TTabbedForm* Form = Window();
  return Form != nullptr ? Form->FormID() : 0;
}

void TBrowserTabHeader::ResetBrowserStatus() {
  if (TMainDataModule* Owner = MainDataModule()) Owner->ResetBrowserStatus();
}

bool TBrowserTabHeader::ShowInstallWebView2Warning() {
  TMainDataModule* Owner = MainDataModule();
  return Owner != nullptr && Owner->ShowInstallWebView2Warning();
}

bool TBrowserTabHeader::SwitchToFullScreen(int aAction) {
  TTabbedForm* Form = Window();
  return Form != nullptr && Form->SwitchToFullScreen(aAction);
}

// --- Posting

bool TBrowserTabHeader::PostToStrip(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  // The strip's message window is made when first asked for on the main thread: a
  // window whose strip got its pages handed over (a tab dragged out) has posted
  // nothing before, and its first close-all must not be lost. Another thread finds
  // the window only once it exists.
  const win::HWND Window = Handle();
  // True means only that the message was queued. Whether the tab opened or closed is not known to
  // the caller.
  return Window != 0 && win::PostMessage(Window, aMsg, aWParam, aLParam);
}

bool TBrowserTabHeader::SendOpenNewTab(int aType, bool aClosePresentTab) {
  return PostToStrip(TAB_OPEN_NEW_TAB, aClosePresentTab ? 1 : 0, aType);
}

bool TBrowserTabHeader::SendClosePageID(int aPageID, bool aRefresh, bool aMustClose) {
  // Bit 1 asks for a refresh and bit 2 forces the close; WndProc takes them apart with the same
  // masks. A forced close with a refresh travels as 3. SendCloseAllPageIDs uses the same bit 2.
  const win::WPARAM Flags = (aRefresh ? 1 : 0) | (aMustClose ? 2 : 0);
  return PostToStrip(TAB_CLOSE_PAGE_ID, Flags, aPageID);
}

bool TBrowserTabHeader::SendCloseAllPageIDs(bool aMustClose) { return PostToStrip(TAB_CLOSE_ALL, aMustClose ? 2 : 0, 0); }

bool TBrowserTabHeader::SendCloseCurrentTab() { return PostToStrip(TAB_CLOSE_CURRENT, 0, 0); }

void TBrowserTabHeader::ClosedOtherTabs() { (void)PostToStrip(TAB_CLOSE_OTHERS, 0, 0); }

// Posts one close message for each visible tab, last to first. Nothing closes during the loop, so
// the indexes stay valid while it runs. Hidden pages are passed over.
void TBrowserTabHeader::CloseAllTabs(bool aMustClose) {
  for (int I = TabInfoCount() - 1; I >= 0; --I)
    if (const TTabInfo* Info = TabInfo(I); Info != nullptr && Info->TabVisible())
      (void)SendClosePageID(Info->PageID(), false, aMustClose);
}

void TBrowserTabHeader::CloseOtherTabs() {
  // The tab to keep is fixed before the loop by its id, because indexes shift once the posted
  // closes are carried out.
  const int Keep = SelectedPageID();
  for (int I = TabInfoCount() - 1; I >= 0; --I)
    if (const TTabInfo* Info = TabInfo(I); Info != nullptr && Info->TabVisible() && Info->PageID() != Keep)
      (void)SendClosePageID(Info->PageID(), I == 0, false);
}

// The receiving end of the Send methods: LParam carries the type, page id or index, WParam the
// flags. A message handled here does not reach the base class, even when it raises; a failure is
// logged and the message loop goes on. Other messages fall through to the base class.
void TBrowserTabHeader::WndProc(TMessage& aMessage) {
  try {
    switch (aMessage.Msg) {
      case TAB_OPEN_NEW_TAB:
        RequestNewTab_Type(static_cast<int>(aMessage.LParam), aMessage.WParam != 0);
        return;
      case TAB_OPEN_HOME_PAGE: {
        // Read before the new tab opens, since opening may move the selection. The old tab is
        // closed only after the home page was requested, so that it need not be the window's last
        // tab, whose closing hides the form.
        const int Previous = SelectedPageID();
        (void)RequestNewTab_Web(DefaultWebBrowserPageType(), QString::fromLatin1(kProductHomePage), QString(),
                                QString(), false, false, false, -1);
        (void)SendClosePageID(Previous, true, false);
        return;
      }
      case TAB_CLOSE_PAGE_ID:
        ClosePageID(static_cast<int>(aMessage.LParam), (aMessage.WParam & 1) != 0, (aMessage.WParam & 2) != 0);
        return;
      case TAB_CLOSE_CURRENT: CloseCurrentTab(); return;
      case TAB_CLOSE_ALL: CloseAllTabs((aMessage.WParam & 2) != 0); return;
      case TAB_CLOSE_OTHERS: CloseOtherTabs(); return;
      case TAB_SELECT_PREV_TAB: SelectPrevTab(); return;
      case TAB_SELECT_NEXT_TAB: SelectNextTab(); return;
      case TAB_SELECT_TAB_IDX: SelectTabIdx(static_cast<int>(aMessage.LParam)); return;
      case TAB_SELECT_LAST_TAB: SelectLastTab(); return;
      default: break;
    }
  } catch (const std::exception& E) {
    qCWarning(lcApp, "tab strip: message %u failed: %s", aMessage.Msg, E.what());
    return;
  }
  TTabHeader::WndProc(aMessage);
}

// --- The closed-tab list

void TBrowserTabHeader::AddClosedPage(int aPageType, const QString& aURI, TColor aColor, int aFormID) {
  // Nothing is remembered while the strip closes or destroys all its tabs, nor for page types that
  // cannot be reopened.
  if (!FClosedPagesList || ClosingTabs() || DestroyingTabs() || !IsReopenablePageType(aPageType)) return;
  // A colour equal to one of the strip's own three backgrounds is no choice of the user, so it is
  // stored as kTabColorNone. A reopened tab then takes whatever background the strip has at that
  // time instead of a fixed old one.
  const bool OwnColor = aColor != SelectedBkg() && aColor != HoverBkg() && aColor != NormalBkg();
  (void)FClosedPagesList->AddItem(0, aPageType, 0, aURI, OwnColor ? static_cast<qint32>(aColor) : kTabColorNone,
                                  aFormID);
}

void TBrowserTabHeader::ReopenClosedTab() {
  if (!CanReopenTabs()) return;
  // The list is used as a stack: the tab closed last comes back first.
  const int Last = FClosedPagesList->Count() - 1;
  const TTabInfoItem* Item = (*FClosedPagesList)[Last];
  int PageID = -1;
  // A failed reopen keeps the entry for the next try.
  if (!RestoreTab(Item->PageType, Item->URI, PageID, static_cast<TColor>(Item->Color))) return;
  // The unique_ptr owns the entry from here on and frees it when the method ends, after the list
  // has let go of it.
  std::unique_ptr<TTabInfoItem> Reopened((*FClosedPagesList)[Last]);
  FClosedPagesList->Delete(Last);
}

// Restores by three groups of page types: Full pages get the whole address, HostOnly pages just
// its host, and Blank pages open without an address. Any other type gives false with aPageID at
// -1, before a tab is made.
bool TBrowserTabHeader::RestoreTab(int aPageType, const QString& aURI, int& aPageID, TColor aColor) {
  aPageID = -1;
  const bool Full = IsWebPageType(aPageType) || aPageType == kPageTypeNNTP || aPageType == kPageTypeTelnet ||
                    aPageType == kPageTypeChat || aPageType == kPageTypeMediaPlayer || aPageType == kPageTypeFTP;
  const bool HostOnly = aPageType == kPageTypeWhois || aPageType == kPageTypeDNS;
  const bool Blank = aPageType == kPageTypeEmail || aPageType == kPageTypeFeed;
  if (!Full && !HostOnly && !Blank) return false;
  int PageIndex = -1;
  if (!AddPageType(aPageType, false, aPageID, PageIndex, QString(), 1, false)) return false;
  // The same test as in AddClosedPage is needed again, because DuplicateLastSelectedTab passes a
  // live tab colour that may be one of the strip's own.
  if (aColor != clNone && static_cast<qint32>(aColor) != kTabColorNone && aColor != SelectedBkg() &&
      aColor != HoverBkg() && aColor != NormalBkg())
    SetTabColor(PageIndex, aColor);
  auto* Page = dynamic_cast<TBrowserTabPage*>(FindPage(aPageID));
  if (Blank) return true;
  // A web tab reopened without its engine comes back in the engine that stands in.
  if (Page == nullptr || Page->PageType() != OpenedPageType(aPageType)) return false;
  if (IsWebPageType(aPageType)) return Page->OpenURI(aPageID, aURI, QString(), false, false);
  if (HostOnly) {
    TURI URI;
    // Whois and DNS pages look up a host name, so scheme and path are dropped from the stored
    // address.
    URI.SetURI(aURI);
    return Page->OpenURI(URI.Host());
  }
  return Page->OpenURI(aURI);
}

void TBrowserTabHeader::DuplicateLastSelectedTab() {
  // The copy is built from type, address and colour only, through the same path as a reopened tab.
  // An e-mail or feed tab therefore gives a fresh page of its kind, without an address.
  auto* Page = dynamic_cast<TBrowserTabPage*>(FindPage(SelectedPageID()));
  if (Page == nullptr) return;
  int PageID = -1;
  (void)RestoreTab(Page->PageType(), Page->URI(), PageID, GetTabColor(Page->PageIndex()));
}

// --- Layout

void TBrowserTabHeader::ArrangeTabs() {
  // Does nothing until splitter, body, download manager and parent all exist, so it can be called
  // early, as SetTabPosition does. It also stays out while tabs are being closed or destroyed.
  TWinControl* Owner = Parent();
  TBrowserTabBody* Pages = Body();
  if (FSplitter == nullptr || Pages == nullptr || FDownloadManager == nullptr || Owner == nullptr || DestroyingTabs() ||
      ClosingTabs())
    return;
  // Scaled and rounded to the nearest pixel.
  const int Size = (kSplitterSize * GetScreenPixelsPerInch() + 48) / 96;
  const int Position = static_cast<int>(TabPosition());
  const TTabArrangement A = ArrangeTabBounds(Position, Owner->ClientWidth(), Owner->ClientHeight(),
                                             ManagerSettings(FDownloadManager)->TabWidth(),
                                             ManagerSettings(FDownloadManager)->TabHeight(), Size);
  // Indexed by the tab position, so the order must match the cases of ArrangeTabBounds: left, top,
  // right, bottom.
  static constexpr TAlign kAligns[] = {alLeft, alTop, alRight, alBottom};
  // Alignment is switched off on all three controls first; an aligned control would be moved by
  // the layout again while the bounds are being set one after another.
  SetAlign(alNone);
  FSplitter->SetAlign(alNone);
  Pages->SetAlign(alNone);
  const auto Place = [](auto& aControl, const TRect& aRect) {
    aControl.SetBounds(aRect.Left, aRect.Top, aRect.Right - aRect.Left, aRect.Bottom - aRect.Top);
  };
  Place(*this, A.Strip);
  Place(*FSplitter, A.Splitter);
  Place(*Pages, A.Body);
  // Alignment returns from the outer edge inwards: strip, splitter, then the body, which takes the
  // remaining space.
  SetAlign(kAligns[Position]);
  FSplitter->SetAlign(kAligns[Position]);
  Pages->SetAlign(alClient);
  FSplitter->Invalidate();
}

void TBrowserTabHeader::SetTabPosition(TTabPosition aValue) {
  // The base class must store the new position first, since ArrangeTabs reads it back through
  // TabPosition().
  TTabHeader::SetTabPosition(aValue);
  if (FSplitter != nullptr) FSplitter->SetTabPosition(aValue);
  ArrangeTabs();
}

void TBrowserTabHeader::UpdateTabPosition(int aValue) {
  // Values outside the four positions are ignored. This also guards ArrangeTabs, which uses the
  // position as an array index.
  if (aValue < tpLeft || aValue > tpBottom) return;
  SetTabPosition(static_cast<TTabPosition>(aValue));
  TrimAndDraw();
}

void TBrowserTabHeader::SetNewScrollPos() {
  const TRect& Clip = ClipRect();
  // The clip rectangle includes its right and bottom pixel, hence the + 1: 0 to 499 is an area of
  // 500.
  const int Area = Horizontal() ? Clip.Right - Clip.Left + 1 : Clip.Bottom - Clip.Top + 1;
  const int Tab = Horizontal() ? TabWidth() : TabHeight();
  const int Pos = NewScrollPos(Area, Tab, LastSelectIdx(), ScrollPos());
  if (Pos != ScrollPos()) SetScrollPos(Pos);
  RefreshTabs(false);
}

void TBrowserTabHeader::DrawLastHoverTab(TBitmap& aBitmap, int& XOffset, int& YOffset) {
  if (LastHoverIdx() < 0 || LastHoverIdx() >= VisibleTabCount()) return;
  TRect Tab;
  GetTabRect(LastHoverIdx(), Tab);
  const TRect& Clip = ClipRect();
  // The tab is cut to the clip rectangle and to the control, so the rows and columns read from the
  // snapshot below lie inside the strip. All edges are inclusive, which is why the widths add 1.
  const int Left = std::max(Tab.Left, Clip.Left);
  const int Top = std::max(Tab.Top, Clip.Top);
  const int Right = std::min(Tab.Right, std::min(Clip.Right, Width() - 1));
  const int Bottom = std::min(Tab.Bottom, std::min(Clip.Bottom, Height() - 1));
  if (Right < Left || Bottom < Top) return;
  std::unique_ptr<TBitmap> Strip;
  if (!TakeSnapshot(Strip) || !Strip) return;
  aBitmap.SetPixelFormat(pf32bit);
  aBitmap.SetSize(Right - Left + 1, Bottom - Top + 1);
  for (int Y = 0; Y < aBitmap.Height(); ++Y) {
    const std::uint32_t* From = Strip->ScanLine(Top + Y);
    std::uint32_t* To = aBitmap.ScanLine(Y);
    if (From == nullptr || To == nullptr) return;
    // Right is the last pixel wanted, so the end pointer stands one past it.
    std::copy(From + Left, From + Right + 1, To);
  }
  // With no transparent colour set, none of the copied pixels is treated as see-through.
  aBitmap.SetTransparentColor(clNone);
  XOffset = Left;
  YOffset = Top;
}

// --- Objects, icons, hints, timer

void TBrowserTabHeader::CreateObjects() {
  TTabHeader::CreateObjects();
  // Starts empty for each strip. AddClosedPage and CanReopenTabs test the pointer, so both may be
  // called before this point or after DestroyObjects.
  FClosedPagesList = std::make_unique<::TTabInfoList>();
  FAddBitmap = std::make_unique<TBitmap>();
  FAddBitmap->SetPixelFormat(pf32bit);
  FMenuBitmap = std::make_unique<TBitmap>();
  FMenuBitmap->SetPixelFormat(pf32bit);
}

void TBrowserTabHeader::DestroyObjects() {
  TTabHeader::DestroyObjects();
  FClosedPagesList.reset();
  FAddBitmap.reset();
  FMenuBitmap.reset();
}

void TBrowserTabHeader::LoadBitmaps() {
  TTabHeader::LoadBitmaps();
  if (GlobalImgLibrary == nullptr) return;
  // The icons are loaded against this background, so it has to follow the theme setting made in
  // SetDownloadManager.
  const TColor Panel = CanUseThemes() ? TCustomUxTheme::GetPanelBkgColor() : clWhite;
  if (CloseBitmap() != nullptr)
    (void)GlobalImgLibrary->LoadImage(kCloseIcon, CloseBitmap(), Panel, true, kSmallIconSide, kSmallIconSide);
  if (FAddBitmap)
    (void)GlobalImgLibrary->LoadImage(kAddIcon, FAddBitmap.get(), Panel, false, kSmallIconSide, kSmallIconSide);
  if (FMenuBitmap)
    (void)GlobalImgLibrary->LoadImage(kMenuIcon, FMenuBitmap.get(), Panel, false, kMenuIconSide, kMenuIconSide);
}

QString TBrowserTabHeader::GetAddTabHint() { return GlobalTranslations().GetItem(kAddTabHintSlot); }

QString TBrowserTabHeader::GetMenuTabHint() { return GlobalTranslations().GetItem(kMenuTabHintSlot); }

// Five ticks of 100 ms make one animation step each half second. The base class runs on every tick
// and comes last, so a redraw asked for by the waiting pages is seen in the same tick.
void TBrowserTabHeader::RedrawIfNeeded() {
  if (DestroyingTabs()) return;
  if (++FRefreshCounter >= kTicksPerAnimationStep) {
    FRefreshCounter = 0;
    if (TabBody() != nullptr && TabBody()->IncWaitStatus()) FNeedsRedraw = true;
  }
  TTabHeader::RedrawIfNeeded();
}

void TBrowserTabHeader::DrawCentredIcon(TBitmap* aBitmap, const TRect& aRect, const TRect& aClipRect) {
  if (aBitmap == nullptr || aBitmap->Width() <= 0 || aBitmap->Height() <= 0) return;
  const int W = aBitmap->Width();
  const int H = aBitmap->Height();
  // Centres the icon in an inclusive rectangle: for 0 to 29, which is 30 wide, a 12 pixel icon
  // starts at 9 and ends at 20.
  const int X = aRect.Left + (InclusiveRectWidth(aRect) - W) / 2;
  const int Y = aRect.Top + (InclusiveRectHeight(aRect) - H) / 2;
  const TRect Icon{std::max(X, aClipRect.Left), std::max(Y, aClipRect.Top), std::min(X + W - 1, aClipRect.Right),
                   std::min(Y + H - 1, aClipRect.Bottom)};
  if (InclusiveRectIsEmpty(Icon)) return;
  const TCanvasLock Lock(aBitmap->Canvas());
  // The source offset skips what the clip cut away. If the icon starts at 9 and the clip at 12,
  // copying begins at source column 3 and covers 9 columns, so the icon is cropped and not
  // squeezed.
  MemDC()->TransparentBlt(Icon.Left, Icon.Top, InclusiveRectWidth(Icon), InclusiveRectHeight(Icon),
                          aBitmap->Canvas().Handle(), Icon.Left - X, Icon.Top - Y, InclusiveRectWidth(Icon),
                          InclusiveRectHeight(Icon), ColorToRGB(aBitmap->TransparentColor()));
}

void TBrowserTabHeader::DrawAddTab(const TRect& aRect, const TRect& aClipRect) {
  TTabHeader::DrawAddTab(aRect, aClipRect);
  DrawCentredIcon(FAddBitmap.get(), aRect, aClipRect);
}

void TBrowserTabHeader::DrawMenuIcon() { DrawCentredIcon(FMenuBitmap.get(), MenuClipRect(), MenuClipRect()); }

void TBrowserTabHeader::MenuClick() {
  TMainDataModule* Owner = MainDataModule();
  if (Owner == nullptr) return;
  // The menu opens at the strip's inner edge for a left strip (top right corner) and a top strip
  // (bottom left corner). For right and bottom strips it starts from the strip's own top left
  // corner.
  const TPoint Corner = TabPosition() == tpLeft  ? TPoint{Width(), 0}
                        : TabPosition() == tpTop ? TPoint{0, Height()}
                                                 : TPoint{0, 0};
  Owner->ShowTabbedFormMenu(ClientToScreen(Corner));
}

void TBrowserTabHeader::DoOnLastTabClosed() {
  // The form disappears before the base class reacts to the last close. This is also the end of
  // the path that CloseQuery starts.
  if (TTabbedForm* Form = Window()) Form->HideForm();
  TTabHeader::DoOnLastTabClosed();
}

void TBrowserTabHeader::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  TTabHeader::MouseDown(aButton, aShift, aX, aY);
  if (TBrowserTabBody* Pages = Body()) Pages->HideAllPanels();
}

// --- Drops

void TBrowserTabHeader::InstallDropTarget() {
  QWidget* Target = Widget();
  // A second call does nothing, and without a widget the flag stays false, so CanDrop refuses all
  // data.
  if (Target == nullptr || FDragDropInitialized) return;
  FDropFilter = std::make_unique<TDropFilter>(*this);
  Target->installEventFilter(FDropFilter.get());
  Target->setAcceptDrops(true);
  FDragDropInitialized = true;
}

void TBrowserTabHeader::FinalizeDragAndDrop() {
  if (!FDragDropInitialized) return;
  if (QWidget* Target = Widget()) {
    // The filter is taken off the widget before it is destroyed below. Clearing the flag makes a
    // second call harmless, such as the one from the destructor.
    Target->removeEventFilter(FDropFilter.get());
    Target->setAcceptDrops(false);
  }
  FDropFilter.reset();
  FDragDropInitialized = false;
}

bool TBrowserTabHeader::CanDrop(const QMimeData* aData) const {
  return FDragDropInitialized && OffersDroppedLink(aData, kStripLinks.Formats);
}

bool TBrowserTabHeader::DragEnter(const QMimeData* aData, bool aSourceAllowsCopy) {
  // The formats are examined once on entry and the result is kept for DragOver, which runs for
  // each mouse move. Drop examines its data anew.
  FCanDrop = CanDrop(aData);
  return FCanDrop && aSourceAllowsCopy;
}

bool TBrowserTabHeader::DragOver(const QMimeData*, bool aSourceAllowsCopy) { return FCanDrop && aSourceAllowsCopy; }

bool TBrowserTabHeader::Drop(const QMimeData* aData, bool aSourceAllowsCopy) {
  FCanDrop = CanDrop(aData);
  const bool Copy = FCanDrop && aSourceAllowsCopy;
  {
    TDroppedLink Link;
    if (FCanDrop && FDownloadManager != nullptr && ReadDroppedLink(aData, kStripLinks, Link))
      (void)RequestNewTab_URL(Link.URL);
  }
  // The answer tells the source whether the drop was taken as a copy, not whether a tab was
  // opened.
  return Copy;
}

// --- Closing

bool TBrowserTabHeader::CloseQuery(bool aMustClose) {
  try {
    // More than one visible tab, or a running download, turns a plain close into a forced close of
    // all tabs. The question comes first only if the setting asks for it; with it off, the tabs
    // close without one.
    if (!aMustClose && (VisibleTabCount() > 1 || HasPendingDownloads())) {
      if (AskCloseSeveralTabs()) {
        try {
          TExitConfirmationViewer Viewer;
          if (!Viewer.Execute(Window())) return false;
        } catch (const std::exception& E) {
          // Nobody said yes: the tabs and running downloads stay.
          qCWarning(lcApp, "tab strip: the exit question failed, which counts as no: %s", E.what());
          return false;
        }
      }
      aMustClose = true;
    }
    // Listeners hear of the closing before the first close message is posted, and also when just
    // one tab is open. A refused question returns earlier and does not reach them.
    if (FOnClosingAllTabs) FOnClosingAllTabs(this);
    // False is returned although the closing goes ahead, because it happens through messages. With
    // three tabs and a yes, TAB_CLOSE_ALL goes out with flag 2, CloseAllTabs posts three forced
    // closes, and the last closed tab hides the form.
    if (aMustClose) {
      (void)SendCloseAllPageIDs(true);
      return false;
    }
    return TTabHeader::CloseQuery(false);
  } catch (const std::exception& E) {
    qCWarning(lcApp, "tab strip: the close query failed: %s", E.what());
    return false;
  }
}
