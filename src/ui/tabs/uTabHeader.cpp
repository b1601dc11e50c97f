/*
 * Keeps one record for each tab, with its ID, position, visibility, highlight and colour, and
 * turns clicks and calls into selection, reordering and closing. The list is in order of adding; a
 * tab's place in the strip is its page index, and the selection is stored as such an index, not as
 * an ID. Changes of position go to the attached body as well, so that pages and tabs agree.
 * Closing requests meet in ItemMouseUp, which asks the page, works out the next selection and has
 * RemoveTab drop the page before its record. Lookups find nothing until CreateObjects has made the
 * list.
 */
#include "ui/tabs/uTabHeader.h"

#include <cstdlib>
#include <exception>

#include "foundation/uDisplayMetrics.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Messages.h"
#include "ui/tabs/uTabBody.h"
#include "ui/tabs/uTabMessages.h"
#include "ui/tabs/uTabPage.h"
#include "ui/tabs/uTabsLog.h"

namespace {

// Two colours whose brightness differs by more than this read well together.
constexpr int kContrastBrightness = 85;

// The plain mean of the three channels, from 0 to 255: red 255, green 128 and blue 0 give 383 / 3
// = 127. ColorToRGB comes first because system colours such as clMenuText are not RGB values
// themselves.
int Brightness(TColor aColor) {
  const TColor RGB = ColorToRGB(aColor);
  return (gfx::GetRValue(RGB) + gfx::GetGValue(RGB) + gfx::GetBValue(RGB)) / 3;
}

}  // namespace

TTabHeader::TTabHeader(TComponent* AOwner) : TTabRow(AOwner) {}

TTabHeader::~TTabHeader() {
  try {
    DestroyObjects();
  } catch (const std::exception& E) {
    qCWarning(lcTabs, "tab header: freeing its objects failed: %s", E.what());
  }
  // Clears the body's link back, so that its forwarders fall to their defaults and do not call a
  // freed header.
  if (FTabBody != nullptr && FTabBody->FTabHeader == this) FTabBody->FTabHeader = nullptr;
}

void TTabHeader::CreateObjects() {
  TTabRow::CreateObjects();
  FTabInfoList = std::make_unique<TTabInfoList>();
}

// Undoes CreateObjects in reverse: the records go first, then what the row made.
void TTabHeader::DestroyObjects() {
  if (FTabInfoList) {
    while (!FTabInfoList->empty()) FTabInfoList->pop_back();
    FTabInfoList.reset();
  }
  TTabRow::DestroyObjects();
}

// Answers nullptr for an index outside the list, and so for the -1 of a failed search. This lets
// the callers pass a search result straight in and test the pointer alone.
TTabInfo* TTabHeader::TabInfo(int aListIndex) const {
  if (!FTabInfoList || aListIndex < 0 || aListIndex >= TabInfoCount()) return nullptr;
  return (*FTabInfoList)[static_cast<std::size_t>(aListIndex)].get();
}

// --- Lookups

int TTabHeader::GetPageIDIndex(int aPageID) const {
  // AddTabInfo moves a known ID and does not add it twice, so at most one record can match.
  for (int I = TabInfoCount() - 1; I >= 0; --I)
    if (TabInfo(I)->PageID() == aPageID) return I;
  return -1;
}

// Tabs hidden through SetTabVisible share one position, so a search for that value finds whichever
// is nearest to the end of the list.
int TTabHeader::SearchPageIndex(int aPageIndex) const {
  for (int I = TabInfoCount() - 1; I >= 0; --I)
    if (TabInfo(I)->PageIndex() == aPageIndex) return I;
  return -1;
}

TTabInfo* TTabHeader::InfoOfPageIndex(int aPageIndex) const { return TabInfo(SearchPageIndex(aPageIndex)); }

int TTabHeader::GetPageIndexPageID(int aPageIndex) const {
  const TTabInfo* Info = InfoOfPageIndex(aPageIndex);
  return Info != nullptr ? Info->PageID() : -1;
}

// On a miss both results are -1, so no earlier value of the caller's survives.
bool TTabHeader::SearchPageIDInfo(int aPageID, int& aPageIndex, int& aListIndex) const {
  aListIndex = GetPageIDIndex(aPageID);
  aPageIndex = aListIndex >= 0 ? TabInfo(aListIndex)->PageIndex() : -1;
  return aListIndex >= 0;
}

bool TTabHeader::GetTabVisible(int aPageID) {
  const TTabInfo* Info = TabInfo(GetPageIDIndex(aPageID));
  // An ID without a tab counts as visible, while GetTabHighlighted answers false for one.
  return Info != nullptr ? Info->TabVisible() : true;
}

bool TTabHeader::GetTabHighlighted(int aPageID) {
  const TTabInfo* Info = TabInfo(GetPageIDIndex(aPageID));
  return Info != nullptr && Info->Highlighted();
}

// Hidden tabs are left out. With no visible tab the result is -1, so that adding 1 gives the
// position for the next tab, 0 in an empty strip.
int TTabHeader::MaxPageIndex() const {
  int Result = -1;
  for (int I = 0; I < TabInfoCount(); ++I)
    if (TabInfo(I)->TabVisible() && TabInfo(I)->PageIndex() > Result) Result = TabInfo(I)->PageIndex();
  return Result;
}

int TTabHeader::MinPageIndex() const {
  const int First = FirstVisiblePageIdx();
  // Turns the "none" value of FirstVisiblePageIdx into the -1 that MaxPageIndex uses.
  return First == INT_MAX ? -1 : First;
}

int TTabHeader::FirstVisiblePageIdx() const {
  int Result = INT_MAX;
  for (int I = 0; I < TabInfoCount(); ++I)
    if (TabInfo(I)->TabVisible() && TabInfo(I)->PageIndex() < Result) Result = TabInfo(I)->PageIndex();
  return Result;
}

int TTabHeader::LastVisiblePageIdx() const {
  int Result = INT_MIN;
  for (int I = 0; I < TabInfoCount(); ++I)
    if (TabInfo(I)->TabVisible() && TabInfo(I)->PageIndex() > Result) Result = TabInfo(I)->PageIndex();
  return Result;
}

// Finds the tab by its position, not by its place in the list: tabs listed at positions 2, 0 and 1
// give the ID of the first record.
int TTabHeader::LastPageID() const {
  int Result = -1;
  int Highest = INT_MIN;
  for (int I = 0; I < TabInfoCount(); ++I) {
    const TTabInfo* Info = TabInfo(I);
    if (Info->TabVisible() && (Result < 0 || Info->PageIndex() > Highest)) {
      Highest = Info->PageIndex();
      Result = Info->PageID();
    }
  }
  return Result;
}

// --- The row's questions

int TTabHeader::GetTabCount() { return TabInfoCount(); }

int TTabHeader::GetVisibleTabCount() {
  int Result = 0;
  for (int I = 0; I < TabInfoCount(); ++I)
    if (TabInfo(I)->TabVisible()) ++Result;
  return Result;
}

int TTabHeader::GetItemPageIndex(int aIndex) {
  const TTabInfo* Info = TabInfo(aIndex);
  return Info != nullptr ? Info->PageIndex() : -1;
}

bool TTabHeader::GetItemVisible(int aIndex) {
  const TTabInfo* Info = TabInfo(aIndex);
  // An index that has no record is left to the row to answer.
  return Info != nullptr ? Info->TabVisible() : TTabRow::GetItemVisible(aIndex);
}

bool TTabHeader::GetVisibleItemPageIndex(int aIndex, int& aPageIndex) {
  const TTabInfo* Info = TabInfo(aIndex);
  if (Info == nullptr || !Info->TabVisible()) {
    aPageIndex = -1;
    return false;
  }
  aPageIndex = Info->PageIndex();
  return true;
}

bool TTabHeader::GetItemHighlighted(int aIndex) {
  const TTabInfo* Info = TabInfo(aIndex);
  return Info != nullptr && Info->Highlighted();
}

QString TTabHeader::GetTabHint() {
  if (!ShowHint() || FTabBody == nullptr || HoverPageID() < 0) return QString();
  return FTabBody->GetTabHint(HoverPageID());
}

TColor TTabHeader::GetTabBkgColor(int aIndex, int aPageIndex, bool aIsTab) {
  const TColor Row = TTabRow::GetTabBkgColor(aIndex, aPageIndex, aIsTab);
  if (!aIsTab || !FTabInfoList) return Row;
  // A negative list index means that the caller knows just the position, so the record is looked
  // up by that.
  const TTabInfo* Info = aIndex < 0 ? InfoOfPageIndex(aPageIndex) : TabInfo(aIndex);
  // clNone marks a tab without a colour of its own, which takes the row's.
  return Info != nullptr && Info->Color() != clNone ? Info->Color() : Row;
}

TColor TTabHeader::GetTabTextColor(int aIndex, int aPageIndex) {
  return ContrastTextColor(GetTabBkgColor(aIndex, aPageIndex, true), clMenuText);
}

// The wanted colour stays when it stands out enough. Text of brightness 0 on a background of 200
// differs by 200 and is kept; text of 50 on 100 differs by 50 and becomes white, as 100 is under
// 128.
TColor TTabHeader::ContrastTextColor(TColor aBkgColor, TColor aTextColor) {
  const int Background = Brightness(aBkgColor);
  if (std::abs(Background - Brightness(aTextColor)) > kContrastBrightness) return aTextColor;
  return Background >= 128 ? clBlack : clWhite;
}

bool TTabHeader::GetAcceptDragAndDrop() {
  // Dragging needs as many tabs as listed pages. One page with three tabs fails this, and so does
  // a closed page still waiting in the body after its tab has gone.
  return FTabInfoList && FTabBody != nullptr && TabInfoCount() == FTabBody->PageListCount();
}

int TTabHeader::AddClick() { return -1; }

void TTabHeader::DoOnLastTabClosed() {}

// --- Changes

void TTabHeader::TabInfoListChanged() {
  if (!OnTabInfoListChanged) return;
  // Tabs can change on another thread, but the handler is run on the main one.
  if (win::IsMainThread())
    OnTabInfoListChanged(this);
  else
    win::RunOnMainThread([this] { OnTabInfoListChanged(this); });
}

bool TTabHeader::AddTabInfo(int aPageID, int aPageIndex, bool aTabVisible) {
  if (!FTabInfoList) return false;
  // A known ID is just moved: its visibility stays as it was and no change is announced.
  if (TTabInfo* Info = TabInfo(GetPageIDIndex(aPageID))) {
    Info->SetPageIndex(aPageIndex);
    return true;
  }
  FTabInfoList->push_back(std::make_unique<TTabInfo>(aPageID, aPageIndex, aTabVisible));
  TabInfoListChanged();
  return true;
}

void TTabHeader::UpdatePageIndex(int aPageID, int aPageIndex) {
  if (TTabInfo* Info = TabInfo(GetPageIDIndex(aPageID))) Info->SetPageIndex(aPageIndex);
}

// Closes the gap a removed tab leaves: after position 2 of 0 to 4 goes, 3 and 4 become 2 and 3.
void TTabHeader::DecPageIndex(int ToPageIndex) {
  for (int I = 0; I < TabInfoCount(); ++I)
    if (TabInfo(I)->PageIndex() > ToPageIndex) TabInfo(I)->SetPageIndex(TabInfo(I)->PageIndex() - 1);
}

void TTabHeader::SetTabColor(int aPageIndex, TColor aValue) {
  if (TTabInfo* Info = InfoOfPageIndex(aPageIndex)) Info->SetColor(aValue);
}

void TTabHeader::SetTabHighlighted(int aPageID, bool aValue) {
  if (FTabBody == nullptr) return;
  if (TTabInfo* Info = TabInfo(GetPageIDIndex(aPageID))) Info->SetHighlighted(aValue);
}

void TTabHeader::SetTabVisible(int aPageID, bool aValue) {
  if (FTabBody == nullptr) return;
  TTabInfo* Info = TabInfo(GetPageIDIndex(aPageID));
  if (Info == nullptr) return;
  // Taken before the change: a tab shown again goes to the end of the strip.
  const int Next = MaxPageIndex() + 1;
  Info->SetTabVisible(aValue);
  Info->SetPageIndex(aValue ? Next : kHiddenPageIndex);
  // The page keeps its own hidden state and position, so both are passed on to match the record.
  FTabBody->SetNewPageHidden(!aValue, aPageID);
  FTabBody->SetNewPageIndex(Info->PageIndex(), aPageID);
}

// Moves one tab and shifts those between by one. From 1 to 3, the tab at 1 gets 3, the one at 2
// gets 1 and the one at 3 gets 2; 0 and 4 stay. From 3 to 1, the tabs at 1 and 2 move up instead.
void TTabHeader::ReorderPageIndex(int NewPageIndex, int OldPageIndex) {
  if (FTabInfoList && FTabBody != nullptr && NewPageIndex >= 0 && OldPageIndex >= 0 &&
      NewPageIndex != OldPageIndex) {
    for (int I = 0; I < TabInfoCount(); ++I) {
      TTabInfo* Info = TabInfo(I);
      if (!Info->TabVisible()) continue;
      // Read once, so the tests below use the position before the move and a tab shifts at most
      // one time.
      const int Old = Info->PageIndex();
      int New = Old;
      if (Old == OldPageIndex)
        New = NewPageIndex;
      else if (OldPageIndex < NewPageIndex && Old > OldPageIndex && Old <= NewPageIndex)
        New = Old - 1;
      else if (NewPageIndex < OldPageIndex && Old >= NewPageIndex && Old < OldPageIndex)
        New = Old + 1;
      if (New == Old) continue;
      Info->SetPageIndex(New);
      FTabBody->SetNewPageIndex(New, Info->PageID());
    }
  }
  RefreshTabs(false);
}

bool TTabHeader::AddPageType(int aPageType, bool aSwitchToNewPage, int& aPageID, int& aPageIndex,
                             const QString& aTabName, int aTask, bool aHidden) {
  aPageID = -1;
  aPageIndex = -1;
  if (!FTabInfoList || FTabBody == nullptr) return false;
  // Worked out before the page exists, because adding it registers a tab and would raise
  // MaxPageIndex.
  const int PageIndex = aHidden ? kHiddenPageIndex : MaxPageIndex() + 1;
  const int PageID = FTabBody->AddPageType(aPageType, PageIndex, aSwitchToNewPage, aTabName, aTask, aHidden);
  if (PageID < 0) return false;
  aPageID = PageID;
  aPageIndex = PageIndex;
  return true;
}

// The body acts first and can refuse by not knowing the ID, in which case the tab stays. A page
// that merely starts waiting counts as removed, so its tab goes now.
bool TTabHeader::RemoveTab(int aPageID, bool aDetach) {
  if (FTabBody == nullptr) return false;
  if (!(aDetach ? FTabBody->DetachPageID(aPageID) : FTabBody->RemovePageID(aPageID))) return false;
  if (!FTabInfoList) return true;
  // Searched for after the body's call, so that the index is right even if the list changed during
  // it.
  const int ListIndex = GetPageIDIndex(aPageID);
  if (ListIndex < 0) return false;
  const TTabInfo* Info = TabInfo(ListIndex);
  // Only a visible tab leaves a gap to close: a hidden one holds the lowest
  // integer, and lowering everything above it would shift every tab.
  if (Info->TabVisible() && Info->PageIndex() != kHiddenPageIndex) {
    const int PageIndex = Info->PageIndex();
    // Pages and records are lowered alike, or the two would disagree on positions. Both steps come
    // before the erase, which frees the record that Info points to.
    if (FTabBody != nullptr) FTabBody->DecPageIndex(PageIndex);
    DecPageIndex(PageIndex);
  }
  FTabInfoList->erase(FTabInfoList->begin() + ListIndex);
  TabInfoListChanged();
  return true;
}

bool TTabHeader::RemovePageID(int aPageID) { return RemoveTab(aPageID, false); }

bool TTabHeader::DetachPageID(int aPageID) { return RemoveTab(aPageID, true); }

bool TTabHeader::HasPageType(int aPageType) { return FTabBody != nullptr && FTabBody->HasPageType(aPageType); }

// --- Selection

void TTabHeader::ShowPageID(int aPageID) {
  if (FTabBody == nullptr || !FTabInfoList) return;
  int PageIndex = -1;
  int ListIndex = -1;
  // A tab at the selected position is not shown again. Methods that set FLastSelectIdx themselves
  // therefore call RefreshAll, which has no such test.
  if (!SearchPageIDInfo(aPageID, PageIndex, ListIndex) || PageIndex == FLastSelectIdx) return;
  FPrevSelectIdx = FLastSelectIdx;
  FLastSelectIdx = PageIndex;
  FTabBody->ShowPageID(aPageID);
  RefreshTabs(false);
}

void TTabHeader::ShowPageIndex(int aPageIndex) {
  const int PageID = GetPageIndexPageID(aPageIndex);
  if (PageID >= 0) ShowPageID(PageID);
}

void TTabHeader::RefreshAll() {
  // Brings up the page at the selected position, which may have been set just before without going
  // through ShowPageID.
  if (FTabBody != nullptr && SelectedPageID() >= 0) FTabBody->ShowPageID(SelectedPageID());
  RefreshTabs(false);
}

void TTabHeader::ShowFirst() {
  if (GetVisibleTabCount() < 1) return;
  FLastHoverIdx = FLastSelectIdx = 0;
  RefreshAll();
}

void TTabHeader::ShowSecond() {
  if (GetVisibleTabCount() < 2) return;
  FLastHoverIdx = FLastSelectIdx = 1;
  RefreshAll();
}

// Unlike SelectTabIdx, this does not scroll the chosen tab into view.
void TTabHeader::ShowTabIdx(int aIndex) {
  if (aIndex >= GetVisibleTabCount()) return;
  FLastHoverIdx = FLastSelectIdx = aIndex;
  RefreshAll();
}

void TTabHeader::SelectTabIdx(int aTabIdx) {
  if (aTabIdx < 0 || aTabIdx >= GetVisibleTabCount()) return;
  // The hover index follows the selection, so both name the same tab after a choice made without
  // the mouse.
  FLastHoverIdx = FLastSelectIdx = aTabIdx;
  ScrollToSelected();
  RefreshAll();
}

// Wraps round: with three tabs at 0 to 2, the step after 2 goes to the first.
void TTabHeader::SelectNextTab() {
  if (FLastSelectIdx < GetVisibleTabCount() - 1) {
    FPrevSelectIdx = FLastSelectIdx;
    ++FLastSelectIdx;
    ScrollToSelected();
    RefreshAll();
  } else {
    SelectFirstTab();
  }
}

void TTabHeader::SelectPrevTab() {
  // Both 0 and the -1 of no selection lead to the last tab.
  if (FLastSelectIdx > 0) {
    FPrevSelectIdx = FLastSelectIdx;
    --FLastSelectIdx;
    ScrollToSelected();
    RefreshAll();
  } else {
    SelectLastTab();
  }
}

void TTabHeader::SelectFirstTab() {
  if (GetVisibleTabCount() > 0) SelectTabIdx(FirstVisiblePageIdx());
}

void TTabHeader::SelectLastTab() {
  if (GetVisibleTabCount() > 0) SelectTabIdx(LastVisiblePageIdx());
}

void TTabHeader::SetFocusedComponent() { ShowPageID(SelectedPageID()); }

void TTabHeader::UpdateTranslation() {
  if (FTabBody != nullptr) {
    // A page's texts are its own: one that fails leaves the strip as it was.
    FTabBody->UpdateTranslation();
  }
  RefreshAll();
}

// --- Closing

bool TTabHeader::CloseQuery(bool aMustClose) { return FTabBody != nullptr && FTabBody->CloseQuery(aMustClose); }

void TTabHeader::CloseCurrentTab() { ClosePageIndex(FLastSelectIdx, true); }

// A position without a tab gives -1, which ItemMouseUp ignores.
void TTabHeader::ClosePageIndex(int aPageIndex, bool aRefresh) { ItemMouseUp(SearchPageIndex(aPageIndex), aRefresh, false); }

void TTabHeader::ClosePageID(int aPageID, bool aRefresh, bool aMustClose) {
  ItemMouseUp(GetPageIDIndex(aPageID), aRefresh, aMustClose);
}

// The flag goes up first, which stops the tabs from being drawn. Then the pages lose their delay,
// so that they can be freed without waiting.
void TTabHeader::ForcedPanelsDestruction() {
  SetDestroyingTabs(true);
  if (FTabBody != nullptr) FTabBody->ClearDelayedDestruction();
}

bool TTabHeader::CanClosePage(int aPageID, bool aMustClose) {
  if (FTabBody == nullptr) return true;
  int ListIndex = -1;
  TTabPage* Page = FTabBody->SearchPageID(aPageID, ListIndex);
  // A tab without a page has nobody to refuse, so it can be closed.
  return Page == nullptr || Page->CanClosePageID(aPageID, aMustClose);
}

// After a close the tabs move under a pointer that may stand still, so the hover is worked out
// anew. With the strip's origin at 100, 50 on the screen, a cursor at 130, 60 becomes 30, 10 in
// the strip.
void TTabHeader::RetestHover() {
  TPoint Cursor;
  if (GetMouseCursorPos(Cursor)) {
    const TPoint Origin = ClientToScreen(TPoint{0, 0});
    SetLocation(Cursor.X - Origin.X, Cursor.Y - Origin.Y);
  } else {
    FLastHoverIdx = -1;
  }
}

// The common path for closing by click and by call. Nothing has changed yet when the closing
// switch, a hidden tab or the page's refusal ends it.
void TTabHeader::ItemMouseUp(int aIndex, bool aRefresh, bool aMustClose) {
  if (!FAllowTabClosing) return;
  const TTabInfo* Info = TabInfo(aIndex);
  if (Info == nullptr || !Info->TabVisible()) return;
  // Copied now, because RemovePageID below frees the record.
  const int PageID = Info->PageID();
  const int Closed = Info->PageIndex();
  if (!CanClosePage(PageID, aMustClose)) return;
  TTabRow::ItemMouseUp(aIndex, aRefresh, aMustClose);
  // Counted before the removal, so 1 means that the closing tab is the last visible one.
  const int Visible = GetVisibleTabCount();
  if (Visible == 1) DoOnLastTabClosed();
  // The tab after a closed selected one moves into its place; the last one
  // hands the selection to the one before it.
  const int Selected = FLastSelectIdx;
  // With tabs 0 to 3 and 2 selected, closing 0 gives 1, as the selected tab moves down. Closing 2
  // keeps 2, now the former 3. With 3 selected, closing 3 gives 2. Closing a lone tab at 0 gives
  // -1, no selection.
  int NewSelection = Selected;
  if (Closed < Selected)
    NewSelection = Selected - 1;
  else if (Closed == Selected && Closed >= Visible - 1)
    NewSelection = Selected == 0 ? -1 : Selected - 1;
  RemovePageID(PageID);
  RetestHover();
  // Stored after the removal and the hover test, so that neither can leave a different selection
  // behind.
  FLastSelectIdx = NewSelection;
  ScrollToSelected();
  // When neither holds, the new selection is stored, but its page is not brought up here.
  if (aRefresh || FNeedsRedraw) {
    SetScreenCursor(crDefault);
    RefreshAll();
  }
}

// --- Input

void TTabHeader::RefreshVisualIndexes() {
  TTabRow::RefreshVisualIndexes();
  if (!FTabInfoList) return;
  // The add item counts as the position after the last tab: with three tabs at 0 to 2 it is 3.
  if (FLastHoverIdx == GetVisibleTabCount()) {
    AddClick();
    return;
  }
  // With nothing selected, or no tab at that position, there is nothing to close or show.
  const int ListIndex = SearchPageIndex(FLastSelectIdx);
  if (ListIndex < 0) return;
  if (FOverCloseIcon) {
    // Only a press and a release on the same tab close it.
    if (FMouseDownPageID >= 0 && FMouseDownPageID == FMouseUpPageID) ItemMouseUp(ListIndex, true, false);
  } else {
    ScrollToSelected();
    RefreshAll();
  }
}

void TTabHeader::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  // Both IDs are set before the row handles the press, so its handling sees this press and no
  // release left from an earlier one.
  FMouseUpPageID = -1;
  FMouseDownPageID = HoverPageID();
  TTabRow::MouseDown(aButton, aShift, aX, aY);
}

void TTabHeader::MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  // The release is noted by ID, not by position, because positions shift when a tab closes. Both
  // marks are cleared once the row is done, so the next click starts fresh.
  FMouseUpPageID = HoverPageID();
  TTabRow::MouseUp(aButton, aShift, aX, aY);
  FMouseDownPageID = -1;
  FMouseUpPageID = -1;
}

void TTabHeader::DoEnter() {
  TTabRow::DoEnter();
  ShowPageID(SelectedPageID());
}

void TTabHeader::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == TAB_SWITCH_TO_PAGE) {
    // LParam carries the page ID; one without a tab selects nothing.
    ShowPageID(static_cast<int>(aMessage.LParam));
    // A page that asked for the switch (a new tab, a hand-over) comes into
    // view, with the add item after it, as a chosen one does; a strip not on
    // the screen yet has no extent to scroll in.
    if (Showing()) ScrollToSelected();
    return;
  }
  TTabRow::WndProc(aMessage);
}

// --- Drawing

void TTabHeader::DrawTabItem(int aIndex, int aPageIndex, const TRect& aRect, const TRect& aClipRect) {
  // Nothing is painted once the destruction of the tabs has begun, as their pages may be going.
  if (FDestroyingTabs.load()) return;
  // The row paints first, so the page's contents come on top of its background.
  TTabRow::DrawTabItem(aIndex, aPageIndex, aRect, aClipRect);
  const TTabInfo* Info = TabInfo(aIndex);
  if (FTabBody == nullptr || Info == nullptr || !Info->TabVisible()) return;
  // The shift below works on a copy; the clipping rectangle stays as given.
  TRect R = aRect;
  if (FCanUseThemes && aPageIndex != FLastSelectIdx) {
    // Under themes an unselected tab sits lower, away from the strip's outside.
    switch (FTabPosition) {
      case tpLeft: R.Left += FBkgTabOffset; break;
      case tpTop: R.Top += FBkgTabOffset; break;
      case tpRight: R.Right -= FBkgTabOffset; break;
      case tpBottom: R.Bottom -= FBkgTabOffset; break;
    }
  }
  // The text colour is derived from this tab's own background, so a tab with its own colour stays
  // readable.
  FTabBody->DrawTab(MemDC(), Info->PageID(), R, aClipRect, Info->Highlighted(), GetTabTextColor(aIndex, aPageIndex));
}
