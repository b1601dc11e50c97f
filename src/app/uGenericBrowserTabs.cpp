/*
 * Runs the tab strip and page body of a tabbed window on generic pages. Strip and body each find
 * the main data module through the tabbed form that owns them, and fall back or return early
 * without it. Clicks, start-up parameters, duplicates and posted messages all meet in
 * AddNamedPage, which adds a page, captions it and then shows it. Closing the window runs through
 * CloseQuery, which may ask first and then closes page by page. The body needs its download
 * manager set before it can restore or save window settings.
 */
#include "app/uGenericBrowserTabs.h"

#include "app/uExitConfirmation.h"

#include <exception>

#include "app/uAppLog.h"
#include "app/uMainDataModule.h"
#include "app/uTabPageLinks.h"
#include "app/uTabbedForm.h"
#include "app/uWindowPlacement.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "service/manager/uDownloadManager.h"
#include "storage/settings/uTabInfoList.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/tabs/uTabBody.h"
#include "ui/tabs/uTabPage.h"
#include "ui/tabs/uTabSplitter.h"

namespace {

// The strip's own messages: close the selected tab; open a tab (WParam 1:
// close the selected one, LParam the page type).
constexpr win::UINT TAB_CLOSE_CURRENT_TAB_MSG = 33946;
constexpr win::UINT TAB_OPEN_NEW_TAB_MSG = 33947;

constexpr int kNewTabSlot = 1631;  // "New tab"
// The new-tab page, which a blank tab is.
constexpr int kNewTabPageType = 17;
// Both ends are valid types: OpenBlankPageType accepts 1 and 27 and refuses 0 and 28.
constexpr int kFirstPageType = 1;
constexpr int kLastPageType = 27;
constexpr int kCloseIcon = 50;
constexpr int kCloseIconSide = 12;
// A handed-over line is a caption here; a long one is cut for the strip.
constexpr int kMaxCaptionLength = 200;

QString NewTabCaption() { return GlobalTranslations().GetItem(kNewTabSlot); }

// A switch line: "-x" or "/x".
bool IsSwitch(const QString& aLine) {
  // The length test comes first, so an empty line is never indexed. "-n" passes, while "-new" has
  // four characters and ends up as a caption.
  return aLine.size() == 2 && (aLine[0] == QLatin1Char('-') || aLine[0] == QLatin1Char('/'));
}

// A page that knows its page type; it is a browser page as far as moving
// between windows and saving the open tabs go.
class TGenericBrowserTabPage final : public TGenericTabPage, public IBrowserTabPage {
 public:
  TGenericBrowserTabPage(TComponent* AOwner, int aPageType) : TGenericTabPage(AOwner), FPageType(aPageType) {}

  void ReadOpenTabInfo(TTabInfoList& aList) override {
    // Hidden pages leave no entry, so the list holds just the tabs a user could see.
    if (Hidden()) return;
    const TTabBody* Body = TabBody();
    const TTabHeader* Header = Body != nullptr ? Body->TabHeader() : nullptr;
    TColor Color = Body != nullptr ? Body->GetTabColor(PageIndex()) : clNone;
    // A colour equal to one of the strip's own three is stored as clNone. Only a colour that
    // differs from the strip's look is kept, so a saved tab does not carry today's theme colours
    // along.
    if (Header != nullptr &&
        (Color == Header->SelectedBkg() || Color == Header->HoverBkg() || Color == Header->NormalBkg()))
      Color = clNone;
    const auto* Form = Body != nullptr ? dynamic_cast<const TTabbedForm*>(Body->Owner()) : nullptr;
    // The form id tells the windows apart in a shared list; it is 0 when the body's owner is not a
    // tabbed form.
    aList.AddItem(0, FPageType, PageIndex(), QString(), Color, Form != nullptr ? Form->FormID() : 0);
  }

 protected:
  int GetPageType() override { return FPageType; }

 private:
  const int FPageType;
};

}  // namespace

// --- The strip

TGenericBrowserTabHeader::TGenericBrowserTabHeader(TComponent* AOwner) : TTabHeader(AOwner) {}

TTabbedForm* TGenericBrowserTabHeader::Window() const { return dynamic_cast<TTabbedForm*>(Owner()); }

TMainDataModule* TGenericBrowserTabHeader::Module() const {
  // Null when the strip's owner is not a tabbed form, so callers test the result before using it.
  const TTabbedForm* Form = Window();
  return Form != nullptr ? Form->MainDataModule() : nullptr;
}

void TGenericBrowserTabHeader::SetDownloadManager(TDownloadManager* aManager) {
  FDownloadManager = aManager;
  // Themes need all three: a manager, styles enabled and a style other than the default. Passing a
  // null manager therefore turns them off.
  SetCanUseThemes(aManager != nullptr && AreStylesEnabled() && !aManager->DefaultStyle());
}

int TGenericBrowserTabHeader::AddNamedPage(int aPageType, const QString& aCaption, bool aSwitchToNewPage) {
  int PageID = -1;
  int PageIndex = -1;
  // AddPageType fills in PageID, by which the page is looked up again below. When it refuses, no
  // page is captioned or shown.
  if (!AddPageType(aPageType, aSwitchToNewPage, PageID, PageIndex, aCaption, 0, false)) return -1;
  int ListIndex = -1;
  TTabPage* Made = TabBody()->SearchPageID(PageID, ListIndex);
  if (auto* Page = dynamic_cast<TGenericTabPage*>(Made))
    Page->SetTabCaption(aCaption);
  else if (Made != nullptr && aCaption != NewTabCaption())
    // A page of the family shows a caption of its own where its kind lets it.
    Made->SetCustomCaption(aCaption);
  // Showing comes last, so the page already has its caption when it appears.
  if (aSwitchToNewPage) ShowPageID(PageID);
  return PageID;
}

void TGenericBrowserTabHeader::AddInitialPage() {
  const TMainDataModule* Owner = Module();
  // The parameters serve one window only: AddParametersAndPage marks them used, and a strip asking
  // after that gets a plain new-tab page.
  if (Owner != nullptr && !Owner->UsedParameters() && Owner->ParameterCount() > 0)
    AddParametersAndPage();
  else
    AddNamedPage(kNewTabPageType, NewTabCaption(), true);
}

void TGenericBrowserTabHeader::AddParametersAndPage() {
  TMainDataModule* Owner = Module();
  if (Owner == nullptr) return;
  // Each line stands for the page it asks for: a switch for a new tab, any
  // other line (untrusted, as a command line is) only as a caption.
  const int Count = Owner->ParameterCount();
  // Counts the pages that were really made, since AddNamedPage can refuse a line with -1.
  int Opened = 0;
  for (int I = 0; I < Count; ++I) {
    const QString Line = Owner->GetParameters(I);
    // The lines "-n", "" and "example" give two new-tab pages and one web page captioned
    // "example". Each is shown as it is added, so the last one stays selected.
    const bool Blank = IsSwitch(Line) || Line.isEmpty();
    const QString Caption = Blank ? NewTabCaption() : Line.left(kMaxCaptionLength);
    // A line that names something opens where an address would, in a web page.
    const int PageType = Blank ? kNewTabPageType : Owner->GetDefaultWebPageType();
    if (AddNamedPage(PageType, Caption, true) >= 0) ++Opened;
  }
  // With no lines, or none that opened, the window still gets one page to show.
  if (Opened == 0) AddNamedPage(kNewTabPageType, NewTabCaption(), true);
  // Set even when every line was refused, so the same lines are not tried again by the next
  // window.
  Owner->SetUsedParameters(true);
}

bool TGenericBrowserTabHeader::OpenBlankPageType(int aPageType) {
  if (aPageType < kFirstPageType || aPageType > kLastPageType) return false;
  return AddNamedPage(aPageType, NewTabCaption(), true) >= 0;
}

void TGenericBrowserTabHeader::UpdateTabPosition(int aSide) {
  static constexpr TAlign kAligns[] = {alLeft, alTop, alRight, alBottom};
  // The side indexes kAligns below, so this check has to come first, and the table's order must
  // match left, top, right, bottom of TTabPosition.
  if (aSide < tpLeft || aSide > tpBottom) return;
  const auto Side = static_cast<TTabPosition>(aSide);
  SetTabPosition(Side);
  SetAlign(kAligns[aSide]);
  if (FSplitter != nullptr) {
    // The splitter is moved before it is aligned, because its place relative to the strip decides
    // on which side of it the alignment puts it. A left strip at 0 that is 200 wide puts the
    // splitter at 200; a right strip at 800 puts it at 799.
    FSplitter->SetTabPosition(Side);
    // The splitter stands on the body's side of the strip.
    if (Side == tpLeft) FSplitter->SetLeft(Left() + Width());
    if (Side == tpTop) FSplitter->SetTop(Top() + Height());
    if (Side == tpRight) FSplitter->SetLeft(Left() - 1);
    if (Side == tpBottom) FSplitter->SetTop(Top() - 1);
    FSplitter->SetAlign(kAligns[aSide]);
  }
  if (TTabbedForm* Form = Window()) Form->SetVisibleTabs(Form->VisibleTabs());
  TrimAndDraw();
}

void TGenericBrowserTabHeader::SetNewScrollPos() {
  ScrollToSelected();
  RefreshTabs(false);
}

void TGenericBrowserTabHeader::DrawLastHoverTab(TBitmap& aBitmap, int& XOffset, int& YOffset) {
  // Every early return leaves both offsets as the caller passed them, so they are meaningful only
  // after a full copy.
  if (LastHoverIdx() < 0 || LastHoverIdx() >= VisibleTabCount()) return;
  TRect Tab;
  GetTabRect(LastHoverIdx(), Tab);
  // The part of the tab inside the strip's visible area, as drawn there.
  const TRect& Clip = ClipRect();
  const int Left = std::max(Tab.Left, Clip.Left);
  const int Top = std::max(Tab.Top, Clip.Top);
  // Right and Bottom are inclusive here, hence the last pixel Width() - 1 as a limit and the + 1
  // in the sizes. A tab from 10 to 109 gives a picture 100 pixels wide.
  const int Right = std::min(Tab.Right, std::min(Clip.Right, Width() - 1));
  const int Bottom = std::min(Tab.Bottom, std::min(Clip.Bottom, Height() - 1));
  if (Right < Left || Bottom < Top) return;
  std::unique_ptr<TBitmap> Strip;
  // The pixels come from a snapshot of the whole strip, of which only the clipped tab is copied,
  // row by row.
  if (!TakeSnapshot(Strip) || !Strip) return;
  aBitmap.SetPixelFormat(pf32bit);
  aBitmap.SetSize(Right - Left + 1, Bottom - Top + 1);
  for (int Y = 0; Y < aBitmap.Height(); ++Y) {
    const std::uint32_t* From = Strip->ScanLine(Top + Y);
    std::uint32_t* To = aBitmap.ScanLine(Y);
    if (From == nullptr || To == nullptr) return;
    // The end pointer is one past Right, as std::copy leaves out its end; the row then fills the
    // bitmap's width exactly.
    std::copy(From + Left, From + Right + 1, To);
  }
  // Nothing of the tab is left out of the picture.
  aBitmap.SetTransparentColor(clNone);
  XOffset = Left;
  YOffset = Top;
}

bool TGenericBrowserTabHeader::HoverCanDuplicate() {
  // Without a body the type is 0, which lies in none of the ranges and so answers false. The
  // new-tab page, 17, is left out as well.
  const int Type = TabBody() != nullptr ? TabBody()->HoverPageType() : 0;
  return (Type >= 1 && Type <= 8) || Type == 15 || Type == 16 || Type == 18 || (Type >= 22 && Type <= 27);
}

void TGenericBrowserTabHeader::DuplicateLastSelectedTab() {
  if (TabBody() == nullptr) return;
  int ListIndex = -1;
  auto* Page = dynamic_cast<TGenericTabPage*>(TabBody()->SearchPageID(SelectedPageID(), ListIndex));
  if (Page == nullptr) return;
  // Read before the new page is added: that page is shown at once, and LastSelectIdx is asked
  // again afterwards to colour the copy. Type, caption and colour are carried over, not the page's
  // contents.
  const TColor Color = GetTabColor(LastSelectIdx());
  if (AddNamedPage(Page->PageType(), Page->TabCaption(), true) >= 0) SetTabColor(LastSelectIdx(), Color);
}

void TGenericBrowserTabHeader::ClosedOtherTabs() {
  const int Keep = SelectedPageID();
  // The ids are gathered before anything closes, because closing pages changes the list being
  // walked. Ids stay valid where indexes would shift.
  std::vector<int> Others;
  for (int I = 0; I < TabInfoCount(); ++I) {
    const TTabInfo* Info = TabInfo(I);
    if (Info != nullptr && Info->TabVisible() && Info->PageID() != Keep) Others.push_back(Info->PageID());
  }
  for (const int PageID : Others) ClosePageID(PageID, false, false);
  RefreshAll();
}

bool TGenericBrowserTabHeader::SendCloseCurrentTab() {
  // Posted, not sent: the caller returns before the tab closes, which suits a call made from
  // inside the page that is to go. False without a window handle or when posting fails.
  return HandleAllocated() && win::PostMessage(Handle(), TAB_CLOSE_CURRENT_TAB_MSG, 0, 0);
}

bool TGenericBrowserTabHeader::SendOpenNewTab(int aType, bool aClosePresentTab) {
  // True means only that the request was queued; whether the page opens is decided later in
  // WndProc.
  return HandleAllocated() && win::PostMessage(Handle(), TAB_OPEN_NEW_TAB_MSG, aClosePresentTab ? 1 : 0, aType);
}

// The task number is ignored here, as these pages are all added with task 0.
int TGenericBrowserTabHeader::AddClick(int aType, int) { return AddNamedPage(aType, NewTabCaption(), true); }

int TGenericBrowserTabHeader::AddClick() { return AddClick(kNewTabPageType, 0); }

void TGenericBrowserTabHeader::LoadBitmaps() {
  // The inherited load runs first; without an image library or a close bitmap its result stands.
  TTabHeader::LoadBitmaps();
  // The icon when the pointer is on it, its grey copy otherwise.
  if (GlobalImgLibrary != nullptr && CloseBitmap() != nullptr)
    GlobalImgLibrary->LoadImage(kCloseIcon, CloseBitmap(), clWhite, true, kCloseIconSide, kCloseIconSide);
}

void TGenericBrowserTabHeader::CloseAllPages() {
  // Raised before the first page closes, so the closing code can tell a full shutdown from single
  // tabs going. Nothing here lowers it again.
  SetClosingTabs(true);
  std::vector<int> Visible;
  for (int I = 0; I < TabInfoCount(); ++I) {
    const TTabInfo* Info = TabInfo(I);
    if (Info != nullptr && Info->TabVisible()) Visible.push_back(Info->PageID());
  }
  for (const int PageID : Visible) ClosePageID(PageID, false, true);
}

bool TGenericBrowserTabHeader::CloseQuery(bool aMustClose) {
  TMainDataModule* Owner = Module();
  // One tab and no active download skips the question and ends in the inherited CloseQuery(false).
  // With three tabs a yes, or a setting that asks for no question, turns aMustClose on and closes
  // every page.
  if (!aMustClose && (VisibleTabCount() > 1 || (Owner != nullptr && Owner->GetHasActiveDownloads()))) {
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
  // Comes after the question, so a refused exit does not announce a closing, and before the pages
  // go, so the handler still finds them.
  if (FOnClosingAllTabs) FOnClosingAllTabs(this);
  if (aMustClose) {
    CloseAllPages();
    // False although the closing goes ahead: the pages are closed here, and DoOnLastTabClosed
    // hides the form.
    return false;
  }
  return TTabHeader::CloseQuery(false);
}

void TGenericBrowserTabHeader::MenuClick() {
  TMainDataModule* Owner = Module();
  if (Owner == nullptr) return;
  // The top-right corner of a left strip, the bottom-left corner of a top
  // strip, the top-left corner otherwise.
  const TPoint Corner = TabPosition() == tpLeft  ? TPoint{Width(), 0}
                        : TabPosition() == tpTop ? TPoint{0, Height()}
                                                 : TPoint{0, 0};
  Owner->ShowTabbedFormMenu(ClientToScreen(Corner));
}

void TGenericBrowserTabHeader::DoOnLastTabClosed() {
  if (TTabbedForm* Form = Window()) Form->HideForm();
}

void TGenericBrowserTabHeader::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case TAB_SELECT_NEXT_TAB:
      SelectNextTab();
      return;
    case TAB_SELECT_PREV_TAB:
      SelectPrevTab();
      return;
    case TAB_SELECT_TAB_IDX:
      SelectTabIdx(static_cast<int>(aMessage.LParam));
      return;
    case TAB_SELECT_LAST_TAB:
      SelectLastTab();
      return;
    case TAB_CLOSE_CURRENT_TAB_MSG:
      CloseCurrentTab();
      return;
    case TAB_OPEN_NEW_TAB_MSG: {
      // Taken before AddClick, which selects the new page; read later, it would name the page just
      // opened. The old page closes only once the new one exists, so a refused type costs no tab.
      const int Present = SelectedPageID();
      if (AddClick(static_cast<int>(aMessage.LParam), 0) >= 0 && aMessage.WParam != 0 && Present >= 0)
        ClosePageID(Present, true, false);
      return;
    }
    default:
      TTabHeader::WndProc(aMessage);
  }
}

// --- The body

TGenericBrowserTabBody::TGenericBrowserTabBody(TComponent* AOwner) : TGenericTabBody(AOwner) {}

TMainDataModule* TGenericBrowserTabBody::Module() const {
  const auto* Form = dynamic_cast<const TTabbedForm*>(Owner());
  return Form != nullptr ? Form->MainDataModule() : nullptr;
}

int TGenericBrowserTabBody::GetNextPageID() {
  TMainDataModule* Owner = Module();
  // The three id methods choose their source by the same test. They must keep to one counter, or
  // ids could repeat or a page's name could stop matching its id.
  return Owner != nullptr ? Owner->NextPageID() : TGenericTabBody::GetNextPageID();
}

int TGenericBrowserTabBody::GetPageIDGen() {
  const TMainDataModule* Owner = Module();
  return Owner != nullptr ? Owner->LastPageID() : TGenericTabBody::GetPageIDGen();
}

void TGenericBrowserTabBody::IncPageIDGen() {
  if (TMainDataModule* Owner = Module())
    Owner->IncPageIDGen();
  else
    TGenericTabBody::IncPageIDGen();
}

TTabPage* TGenericBrowserTabBody::AddPage(int aPageType, bool aSwitchToNewPage, int aTask, bool aHidden) {
  auto* Page = TComponent::CreateOwned<TGenericBrowserTabPage>(*this, aPageType);
  Page->SetParent(this);
  // Uses the counter's current value without advancing it: at 12 the page is named "Page12".
  Page->SetName(QStringLiteral("Page%1").arg(GetPageIDGen()));
  Page->SetTabStop(true);
  Page->SetDefaultTask(aTask);
  Page->SetHidden(aHidden);
  Page->SetSwitchToThisPage(aSwitchToNewPage);
  Page->SetTabBody(this);
  // A new child widget is stacked above its siblings, so a page opened in the background would
  // cover the one on show.
  if (!aSwitchToNewPage) Page->Widget()->lower();
  return Page;
}

void TGenericBrowserTabBody::UpdateFormSettings() {
  if (FDownloadManager == nullptr) return;
  auto* Form = dynamic_cast<TTabbedForm*>(Owner());
  // The strip is placed even when the body has no tabbed form; only the window's bounds and state
  // need one.
  if (auto* Strip = dynamic_cast<IBrowserTabHeader*>(TabHeader())) Strip->UpdateTabPosition(FDownloadManager->TabPosition());
  if (Form == nullptr) return;
  // The saved rectangle is fitted to the monitors present now, which may differ from those it was
  // saved on. SetBounds takes a size, so edges 100 and 900 become a width of 800.
  const TRect Bounds = PlaceWindowRect(FDownloadManager->WindowRect(), Monitors());
  Form->SetBounds(Bounds.Left, Bounds.Top, Bounds.Right - Bounds.Left, Bounds.Bottom - Bounds.Top);
  // Applied after the bounds, so a maximized window has a normal size to return to. Values other
  // than 1 and 2 leave the state alone.
  const int State = FDownloadManager->WindowState();
  if (State == 2) Form->SetWindowState(wsMaximized);
  if (State == 1) Form->SetWindowState(wsNormal);
}

void TGenericBrowserTabBody::SaveWindowConfig(int aState, const TRect& aRect) {
  if (FDownloadManager == nullptr) return;
  FDownloadManager->SetWindowState(aState);
  // The state is stored every time, the rectangle only for state 0; in other states the last
  // stored rectangle survives.
  if (aState == 0) FDownloadManager->SetWindowRect(aRect);
}

bool TGenericBrowserTabBody::ReadOpenTabInfo(TTabInfoList& aList) {
  try {
    // Pages without the browser page interface are skipped. After a failure the list may already
    // hold the entries of earlier pages, so false means incomplete, not empty.
    for (int I = 0; I < PageListCount(); ++I)
      if (auto* Page = dynamic_cast<IBrowserTabPage*>(Pages(I))) Page->ReadOpenTabInfo(aList);
    return true;
  } catch (const std::exception& E) {
    qCWarning(lcApp, "reading the open tabs failed: %s", E.what());
    return false;
  }
}

// --- The factory

TTabHeader* TGenericBrowserTabFactory::CreateTabHeader(TCustomForm& aOwner) {
  // The form becomes the owner, and it is through that ownership that Window() and Module() find
  // their way back.
  return TComponent::CreateOwned<TGenericBrowserTabHeader>(aOwner);
}

TTabBody* TGenericBrowserTabFactory::CreateTabBody(TCustomForm& aOwner) {
  return TComponent::CreateOwned<TGenericBrowserTabBody>(aOwner);
}
