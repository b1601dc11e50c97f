/*
 * Holds the pages behind a tab strip and carries out their creation, showing and freeing.
 * FPageList is the working list. Pages enter it through SetNewPageSettings and leave it through
 * DropFromList, while their owner components keep the right to free them. Questions about order
 * and selection pass to the header, and each forwarder has a fallback for when none is attached. A
 * close comes from the header into RemovePageID. The page is then either freed at once or stays
 * listed until TAB_PAGE_DESTROY brings its ID back. Removals end by posting TAB_CHECK_LAST_CLOSED,
 * which is handled later from the message queue.
 */
#include "ui/tabs/uTabBody.h"

#include <QWidget>
#include <algorithm>
#include <climits>
#include <exception>

#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "ui/tabs/uTabHeader.h"
#include "ui/tabs/uTabMessages.h"
#include "ui/tabs/uTabPage.h"
#include "ui/tabs/uTabsLog.h"

namespace {

// Translation slot of "Tab", the start of a new page's component name.
constexpr int kTabNameSlot = 633;

}  // namespace

TTabBody::TTabBody(TComponent* AOwner) : TWinControlEx(AOwner) {
  // csOpaque declares that the control fills its whole area, so nothing behind it needs painting.
  SetControlStyle(ControlStyle() | csOpaque);
}

// The order matters. The list goes first and the header link next, so a page that reports its end
// during DestroyComponents finds no list to leave, and no check message is posted to a dying body.
TTabBody::~TTabBody() {
  try {
    // An exception leaving a destructor would end the program, so it is logged here instead.
    // Virtual calls made from here stop at this class: a derived DestroyObjects is not reached.
    DestroyObjects();
  } catch (const std::exception& E) {
    qCWarning(lcTabs, "tab body: freeing its objects failed: %s", E.what());
  }
  // The header's link is cleared only when it still points here, since the header may have been
  // given another body.
  if (FTabHeader != nullptr && FTabHeader->FTabBody == this) FTabHeader->FTabBody = nullptr;
  FTabHeader = nullptr;
  // The pages it owns go now, while the body is still a body they can talk to;
  // pages owned elsewhere forget it.
  TComponent::DestroyComponents();
  for (int I = 0; I < ControlCount(); ++I)
    if (auto* Page = dynamic_cast<TTabPage*>(Controls(I)); Page != nullptr && Page->FTabBody == this)
      Page->FTabBody = nullptr;
}

// The list is made here and not in the constructor, because only after construction does the
// virtual CreateObjects reach an override. FDelayedCreation starts as true, so unless a derived
// class clears it, the controls wait for AfterCreation.
void TTabBody::AfterConstruction() {
  TWinControlEx::AfterConstruction();
  CreateObjects();
  if (!FDelayedCreation) CreateControls();
}

void TTabBody::AfterCreation() {
  if (FDelayedCreation) CreateControls();
}

void TTabBody::CreateControls() {}

void TTabBody::CreateObjects() { FPageList = std::make_unique<std::vector<TTabPage*>>(); }

// The delays are cleared while the list still exists to walk. After the reset PageListCount
// answers 0 and AddPageType answers -1.
void TTabBody::DestroyObjects() {
  ClearDelayedDestruction();
  FPageList.reset();
}

// --- Answered by the header

TTabPosition TTabBody::TabPosition() const { return FTabHeader ? FTabHeader->TabPosition() : tpTop; }
int TTabBody::TabCount() const { return FTabHeader ? FTabHeader->TabCount() : 0; }
int TTabBody::SelectedPageID() const { return FTabHeader ? FTabHeader->SelectedPageID() : -1; }
int TTabBody::HoverPageID() const { return FTabHeader ? FTabHeader->HoverPageID() : -1; }
int TTabBody::PrevSelectedPageID() const { return FTabHeader ? FTabHeader->PrevSelectedPageID() : -1; }
int TTabBody::MaxPageIndex() const { return FTabHeader ? FTabHeader->MaxPageIndex() : -1; }
int TTabBody::TabCloseIconWidth() const {
  return FTabHeader ? FTabHeader->TabCloseIconWidth() : ScaleToScreen(12);
}
bool TTabBody::AllowTabAdd() const { return FTabHeader ? FTabHeader->AllowTabAdd() : true; }
bool TTabBody::AllowTabClosing() const { return FTabHeader ? FTabHeader->AllowTabClosing() : true; }
void TTabBody::SetAllowTabClosing(bool aValue) {
  if (FTabHeader) FTabHeader->SetAllowTabClosing(aValue);
}
bool TTabBody::DestroyingTabs() const { return FTabHeader ? FTabHeader->DestroyingTabs() : false; }
bool TTabBody::ClosingTabs() const { return FTabHeader ? FTabHeader->ClosingTabs() : false; }
bool TTabBody::CanUseThemes() const { return FTabHeader ? FTabHeader->CanUseThemes() : false; }

// --- Answered by the pages

TTabPage* TTabBody::Pages(int aListIndex) const {
  if (aListIndex < 0 || aListIndex >= PageListCount()) return nullptr;
  return (*FPageList)[static_cast<std::size_t>(aListIndex)];
}

// Goes from the header's selected ID to the page that accepts it, and from there to its type. The
// answer is 0 when no page accepts the ID.
int TTabBody::SelectedPageType() {
  int Index = -1;
  TTabPage* Page = SearchPageID(SelectedPageID(), Index);
  return Page != nullptr ? Page->PageType() : 0;
}

int TTabBody::HoverPageType() {
  int Index = -1;
  TTabPage* Page = SearchPageID(HoverPageID(), Index);
  return Page != nullptr ? Page->PageType() : 0;
}

int TTabBody::VisiblePageCount() const {
  int Result = 0;
  for (int I = 0; I < PageListCount(); ++I)
    if (!Pages(I)->Hidden()) ++Result;
  return Result;
}

// Starting at INT_MAX lets the first page that is not hidden win the comparison, and leaves
// INT_MAX as the answer when there is none.
int TTabBody::FirstVisiblePageIdx() const {
  int Result = INT_MAX;
  for (int I = 0; I < PageListCount(); ++I)
    if (!Pages(I)->Hidden()) Result = std::min(Result, Pages(I)->PageIndex());
  return Result;
}

int TTabBody::LastVisiblePageIdx() const {
  int Result = INT_MIN;
  for (int I = 0; I < PageListCount(); ++I)
    if (!Pages(I)->Hidden()) Result = std::max(Result, Pages(I)->PageIndex());
  return Result;
}

// --- Forwarded to the header

void TTabBody::RefreshAll() {
  if (FTabHeader) FTabHeader->RefreshAll();
}
void TTabBody::RefreshTabs() {
  if (FTabHeader) FTabHeader->RefreshTabs(false);
}
void TTabBody::CloseCurrentTab() {
  if (FTabHeader) FTabHeader->CloseCurrentTab();
}
void TTabBody::ClosePageIndex(int aPageIndex) {
  if (FTabHeader) FTabHeader->ClosePageIndex(aPageIndex, false);
}
void TTabBody::ClosePageID(int aPageID, bool aRefresh) {
  if (FTabHeader) FTabHeader->ClosePageID(aPageID, aRefresh, false);
}
void TTabBody::ReorderPageIndex(int NewPageIndex, int OldPageIndex) {
  if (FTabHeader) FTabHeader->ReorderPageIndex(NewPageIndex, OldPageIndex);
}
void TTabBody::UpdatePageIndex(int aPageID, int aPageIndex) {
  if (FTabHeader) FTabHeader->UpdatePageIndex(aPageID, aPageIndex);
}
void TTabBody::SetTabVisible(int aPageID, bool aValue) {
  if (FTabHeader) FTabHeader->SetTabVisible(aPageID, aValue);
}
void TTabBody::SetTabHighlighted(int aPageID, bool aValue) {
  if (FTabHeader) FTabHeader->SetTabHighlighted(aPageID, aValue);
}
bool TTabBody::GetTabVisible(int aPageID) const { return FTabHeader ? FTabHeader->GetTabVisible(aPageID) : true; }
bool TTabBody::GetTabHighlighted(int aPageID) const {
  return FTabHeader ? FTabHeader->GetTabHighlighted(aPageID) : true;
}
TColor TTabBody::GetTabColor(int aPageIndex) const {
  return FTabHeader ? FTabHeader->GetTabColor(aPageIndex) : clNone;
}
int TTabBody::GetPageIndex(int aPageID) const {
  int PageIndex = -1;
  int ListIndex = -1;
  if (FTabHeader && FTabHeader->SearchPageIDInfo(aPageID, PageIndex, ListIndex)) return PageIndex;
  return -1;
}
// This index counts in the header's tab list, not in FPageList as with the two-argument overload.
// The two can differ, because a page with several IDs is one list entry but has several tabs.
int TTabBody::SearchPageID(int aPageID) const { return FTabHeader ? FTabHeader->GetPageIDIndex(aPageID) : -1; }

// --- Pages

TTabPage* TTabBody::SearchPageID(int aPageID, int& aArrayIndex) const {
  // Each page is asked whether the ID is one of its own, since a page can answer to more than its
  // PageID().
  for (int I = PageListCount() - 1; I >= 0; --I) {
    if (Pages(I)->SearchPageID(aPageID)) {
      aArrayIndex = I;
      return Pages(I);
    }
  }
  aArrayIndex = -1;
  return nullptr;
}

TTabPage* TTabBody::SearchPageType(int aPageType, int& aIndex) {
  for (int I = PageListCount() - 1; I >= 0; --I) {
    TTabPage* Page = Pages(I);
    // A page waiting for its destruction is passed over, so that AddPageType does not put a new
    // tab on a page about to be freed.
    if (Page->PageType() == aPageType && !Page->WaitingDestruction()) {
      aIndex = I;
      return Page;
    }
  }
  aIndex = -1;
  return nullptr;
}

bool TTabBody::HasPageType(int aPageType) {
  int Index = -1;
  return SearchPageType(aPageType, Index) != nullptr;
}

// Steps first and reads afterwards: with the generator at 1 the first call gives 2 and the next 3.
// Both steps are virtual, so a derived body can keep its numbers elsewhere.
int TTabBody::GetNextPageID() {
  IncPageIDGen();
  return GetPageIDGen();
}

int TTabBody::GetPageIDGen() { return FPageIDGen; }

void TTabBody::IncPageIDGen() { ++FPageIDGen; }

// The type is ignored here; a derived body can override this to choose a page class by it.
TTabPage* TTabBody::AddPage(int, bool aSwitchToNewPage, int aTask, bool aHidden) {
  TTabPage* Page = TComponent::CreateOwned<TTabPage>(*this);
  Page->SetParent(this);
  // The generator is read without being advanced, so naming a page uses up no ID.
  Page->SetName(GlobalTranslations().GetItem(kTabNameSlot) + QString::number(GetPageIDGen()));
  Page->SetSwitchToThisPage(aSwitchToNewPage);
  Page->SetTabStop(true);
  Page->SetDefaultTask(aTask);
  Page->SetHidden(aHidden);
  Page->SetTabBody(this);
  // A new page goes to the bottom of its siblings, so it does not cover the page on view before it
  // is shown.
  Page->Widget()->lower();
  return Page;
}

// Adds either a page or just another ID to an existing one. If a page of the type takes several
// IDs and the generator stands at 2, the call gives that page ID 3, adds a tab for it and returns
// 3. Otherwise a new page is made. aPageIndex serves the added ID alone, as a new page gets its
// position in SetNewPageSettings.
int TTabBody::AddPageType(int aType, int aPageIndex, bool aSwitchToNewPage, const QString& aTabName, int aTask,
                          bool aHidden) {
  if (!FPageList) return -1;
  int Index = -1;
  TTabPage* Page = SearchPageType(aType, Index);
  bool IsNew = false;
  if (Page == nullptr || !Page->HasMultiplePageIDs()) {
    Page = AddPage(aType, aSwitchToNewPage, aTask, aHidden);
    if (Page == nullptr) return -1;
    Page->SetTabName(aTabName);
    IsNew = true;
  }
  int Result = -1;
  // A page with a single ID has its tab registered by SetNewPageSettings, which leaves pages with
  // several IDs out. That is why the two branches below call AddTabInfo and this one does not.
  if (!Page->HasMultiplePageIDs()) {
    Result = Page->PageID();
  } else if (IsNew) {
    Result = Page->PageID();
    if (FTabHeader) FTabHeader->AddTabInfo(Result, Page->PageIndex(), true);
  } else {
    const int PageID = GetNextPageID();
    Page->AddPageID(PageID, aPageIndex);
    if (FTabHeader) FTabHeader->AddTabInfo(PageID, aPageIndex, true);
    Result = PageID;
  }
  // Both calls come after the tab is registered, so the page's own code can already find its ID in
  // an attached header.
  if (IsNew)
    Page->AfterCreation();
  else
    Page->CheckLoadDefault();
  return Result;
}

// Can be called again for the same page: it is listed once, and a position or ID it already has is
// kept. Without a header nothing happens and the page stays unlisted.
void TTabBody::SetNewPageSettings(TTabPage* aPage) {
  if (aPage == nullptr || FTabHeader == nullptr || !FPageList) return;
  if (std::find(FPageList->begin(), FPageList->end(), aPage) == FPageList->end()) FPageList->push_back(aPage);
  // MaxPageIndex counts visible tabs and is -1 for an empty strip, so the first page gets 0, and
  // one added after positions 0 to 2 gets 3. A hidden page takes the shared hidden value instead.
  if (aPage->FPageIndex == -1) aPage->FPageIndex = aPage->Hidden() ? kHiddenPageIndex : FTabHeader->MaxPageIndex() + 1;
  if (aPage->FPageID < 0) aPage->FPageID = GetNextPageID();
  if (!aPage->HasMultiplePageIDs()) FTabHeader->AddTabInfo(aPage->FPageID, aPage->FPageIndex, !aPage->Hidden());
}

// Takes the route through the header, whose DetachPageID calls back into this body to unlist the
// page and then closes the gap in the strip.
void TTabBody::RemovePageSettings(TTabPage* aPage) {
  if (aPage != nullptr && FTabHeader != nullptr && !aPage->HasMultiplePageIDs())
    FTabHeader->DetachPageID(aPage->PageID());
}

// The same round trip as RemovePageSettings, but through RemovePageID, which can end in the page
// being freed.
void TTabBody::RemoveTabPage(TTabPage* aTabPage) {
  if (aTabPage != nullptr && FTabHeader != nullptr) FTabHeader->RemovePageID(aTabPage->PageID());
}

bool TTabBody::DropFromList(TTabPage* aPage) {
  if (!FPageList) return false;
  const auto Found = std::find(FPageList->begin(), FPageList->end(), aPage);
  if (Found == FPageList->end()) return false;
  FPageList->erase(Found);
  return true;
}

// The page stays alive with its owner; it just stops being listed and counted here.
bool TTabBody::DetachPageID(int aPageID) {
  int Index = -1;
  TTabPage* Page = SearchPageID(aPageID, Index);
  if (Page == nullptr || !DropFromList(Page)) return false;
  PostCheckLastClosed();
  return true;
}

// True means that the page was found, not that it is gone. The header relies on this to drop the
// tab at once, even when the page refuses to be freed now and stays listed to wait.
bool TTabBody::RemovePageID(int aPageID) {
  int Index = -1;
  TTabPage* Page = SearchPageID(aPageID, Index);
  if (Page == nullptr) return false;
  if (Page->FDestroying) {
    // Its own destruction asked: it only leaves the list, it is being freed.
    DropFromList(Page);
  } else if (Page->RemovePageID(aPageID)) {
    DropFromList(Page);
    // Page must not be used after this call, as its owner has normally deleted it.
    FreePage(Page);
  }
  // Posted and not called, so that the header can finish taking out its tab before OnLastTabClosed
  // runs.
  PostCheckLastClosed();
  return true;
}

void TTabBody::FreePage(TTabPage* aPage) {
  // Set before anything else, so that a removal asked for by the page's own destruction takes the
  // first branch of RemovePageID and does not free it twice.
  aPage->FDestroying = true;
  // The hook runs while the page is still whole; the flag after it records that the closing was
  // announced.
  DoOnPageClosed(aPage);
  aPage->FClosedNotified = true;
  TComponent* Owner = aPage->Owner();
  if (Owner == nullptr || !Owner->FreeComponent(aPage))
    qCWarning(lcTabs, "tab body: page %d has no owner that could free it", aPage->PageID());
}

void TTabBody::PageDestroyed(TTabPage* aPage) {
  // A page freed through FreePage has normally left the list before this, so the check is not
  // posted a second time for it.
  if (DropFromList(aPage)) PostCheckLastClosed();
}

bool TTabBody::ShowPageID(int aPageID) {
  int Index = -1;
  TTabPage* Page = SearchPageID(aPageID, Index);
  if (Page == nullptr) return false;
  Page->SetHighlighted(false);
  // Kept before FShownPageID is overwritten, as the page shown until now must still be found
  // below.
  const int Previous = FShownPageID;
  bool Result = false;
  if (Page->ShowPageID(aPageID)) {
    FShownPageID = aPageID;
    Result = true;
  }
  // The old page loses the focus after the new one was asked to show. Moving between two IDs of
  // one page finds Old equal to Page and leaves the focus alone.
  if (aPageID != Previous) {
    TTabPage* Old = SearchPageID(Previous, Index);
    if (Old != nullptr && Old != Page && !Old->HasMultiplePageIDs()) Old->UnFocus();
  }
  return Result;
}

void TTabBody::SetNewPageIndex(int aNewPageIndex, int aPageID) {
  for (int I = PageListCount() - 1; I >= 0; --I)
    if (Pages(I)->SetPageIndexForID(aNewPageIndex, aPageID)) return;
}

void TTabBody::SetNewPageHidden(bool aNewPageHidden, int aPageID) {
  for (int I = 0; I < PageListCount(); ++I)
    if (Pages(I)->PageID() == aPageID) Pages(I)->SetHidden(aNewPageHidden);
}

bool TTabBody::PageIndexExists(int aPageIndex, int aPageID) {
  for (int I = 0; I < PageListCount(); ++I)
    if (Pages(I)->PageIndexExists(aPageIndex, aPageID)) return true;
  return false;
}

void TTabBody::DecPageIndex(int ToPageIndex) {
  // Walks the child controls and not FPageList, so a page that has left the list but is still a
  // child is renumbered too.
  for (int I = 0; I < ControlCount(); ++I)
    if (auto* Page = dynamic_cast<TTabPage*>(Controls(I))) Page->DecPageIndex(ToPageIndex);
}

QString TTabBody::GetTabHint(int aPageID) {
  int Index = -1;
  TTabPage* Page = SearchPageID(aPageID, Index);
  return Page != nullptr ? Page->GetTabCaption(aPageID) : QString();
}

void TTabBody::DrawTab(gfx::HDC DestDC, int aPageID, const TRect& aRect, const TRect& aClipRect, bool aHighlighted,
                       TColor aFontColor) {
  // While the tabs are being destroyed no page is asked to draw.
  if (DestroyingTabs()) return;
  int Index = -1;
  if (TTabPage* Page = SearchPageID(aPageID, Index))
    Page->DrawTabContents(DestDC, aPageID, aRect, aClipRect, aHighlighted, aFontColor);
}

bool TTabBody::IncWaitStatus() { return false; }

bool TTabBody::CloseQuery(bool aMustClose) {
  if (!FPageList) return true;
  bool Result = true;
  // Suppose three pages would answer yes, no, yes from the end of the list. Without aMustClose the
  // loop stops after the second and returns false. With it the third is asked as well, and its yes
  // is returned.
  for (int I = PageListCount() - 1; I >= 0; --I) {
    if (!aMustClose && !Result) break;
    Result = Pages(I)->CloseQuery(aMustClose);
  }
  return Result;
}

void TTabBody::UpdateTranslation() {
  for (int I = PageListCount() - 1; I >= 0; --I) Pages(I)->UpdateTranslation();
}

void TTabBody::ClearDelayedDestruction() {
  // Pages still waiting after a close are in the list too and are reached here.
  for (int I = 0; I < PageListCount(); ++I) Pages(I)->SetDelayedDestruction(false);
}

void TTabBody::DoOnPageClosed(TTabPage*) {}

// --- Messages

void TTabBody::PostCheckLastClosed() { win::PostMessage(Handle(), TAB_CHECK_LAST_CLOSED, 0, 0); }

void TTabBody::CheckLastClosed() {
  // Counted when the message arrives, not when it was posted, so a page added in between prevents
  // the event.
  if (FTabHeader == nullptr || VisiblePageCount() > 0) return;
  bool MustCloseImmediately = false;
  if (OnLastTabClosed) OnLastTabClosed(this, MustCloseImmediately);
  // The header is tested again because the event's handler may have detached it.
  if (MustCloseImmediately && FTabHeader != nullptr) FTabHeader->ForcedPanelsDestruction();
}

// The second stage of a delayed close. The message carries an ID and not a pointer, so a page
// freed in the meantime is simply not found.
void TTabBody::PageDestroyMessage(bool aComponentsFreed, int aPageID) {
  int Index = -1;
  if (TTabPage* Page = SearchPageID(aPageID, Index)) {
    // With its components still there, the page's delay is switched off first, so that freeing it
    // does not start another wait.
    if (!aComponentsFreed) Page->SetDelayedDestruction(false);
    DropFromList(Page);
    FreePage(Page);
  }
  PostCheckLastClosed();
}

void TTabBody::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case TAB_PAGE_DESTROY: PageDestroyMessage(aMessage.WParam != 0, static_cast<int>(aMessage.LParam)); return;
    case TAB_CHECK_LAST_CLOSED: CheckLastClosed(); return;
    default: TWinControlEx::WndProc(aMessage);
  }
}
