/*
 * Creates and closes the chat tab's sub-tabs and lays out strip, splitter and body for the side
 * the strip sits on. The three public add methods differ in page type and in what they keep of the
 * new page's numbers; AddTab does the work for them. The chat tab and the service object are
 * looked up at each call, one through the parent and one through the tab body, so a missing one
 * turns the call into nothing. Two flags hold work back: one while all sub-tabs close, the other
 * once the chat tab itself is closing.
 */
#include "irc/ui/uChatTabHeader.h"

#include <exception>

#include "ui/pages/uPageTypes.h"
#include "irc/uIRCLog.h"
#include "irc/ui/uChatTabOwner.h"
#include "irc/ui/uChatTabBody.h"
#include "service/manager/uDownloadManager.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/tabs/uTabPage.h"
#include "ui/tabs/uTabSplitter.h"

namespace {

constexpr int kCloseIcon = 50;
constexpr int kCloseIconSide = 12;
// The splitter beside the strip, at 96 dots per inch.
constexpr int kSplitterSize = 5;

}  // namespace

TChatTabHeader::TChatTabHeader(TComponent* AOwner) : TGenericTabHeader(AOwner) {
  // Unlike the dialogs' strip: the user closes sub-tabs, and the font and the
  // close icon wait for the service object (its style picks their colours).
  FAllowTabClose = true;
  FDelayedCreation = true;
}

// Null when there is no parent or the parent is no chat tab, so callers test the result before
// they use it.
IChatTabOwner* TChatTabHeader::Owner() const { return dynamic_cast<IChatTabOwner*>(Parent()); }

TDownloadManager* TChatTabHeader::Manager() const {
  const auto* Body = dynamic_cast<const TChatTabBody*>(TabBody());
  return Body != nullptr ? Body->DownloadManager() : nullptr;
}

void TChatTabHeader::InitializeIndexes() {
  FServerPageID = -1;
  FServerPageIndex = -1;
}

bool TChatTabHeader::AddTab(int aPageType, const QString& aCaption, int& aPageID, int& aPageIndex) {
  TTabBody* Body = TabBody();
  if (Body == nullptr) return false;
  bool Shown = false;
  // A standard exception is logged and ends here, so the strip is still refreshed below. The
  // caller then gets false, although aPageID may already name a page.
  try {
    if (!AddPageType(aPageType, true, aPageID, aPageIndex, QString(), 0, false)) {
      RefreshAll();
      return false;
    }
    ScrollToPageIndex(aPageIndex);
    int ListIndex = -1;
    if (TTabPage* Page = Body->SearchPageID(aPageID, ListIndex)) Page->SetCustomCaption(aCaption);
    // Through the strip, so that the new sub-tab is also the selected one.
    ShowPageID(aPageID);
    // Success means that the body now shows the new page, not merely that the page was made.
    Shown = Body->ShownPageID() == aPageID;
  } catch (const std::exception& E) {
    qCWarning(lcIrc) << "a chat sub-tab could not be added:" << E.what();
  }
  RefreshAll();
  return Shown;
}

bool TChatTabHeader::AddServerTab(const QString& aServer) {
  int PageID = -1;
  int PageIndex = -1;
  const bool Added = AddTab(kPageTypeChatServer, aServer, PageID, PageIndex);
  // The id decides here, not Added: a page that was made but could not be shown still exists, and
  // its numbers have to be kept.
  if (PageID >= 0) {
    FServerPageID = PageID;
    FServerPageIndex = PageIndex;
  }
  return Added;
}

bool TChatTabHeader::AddChannelTab(const QString& aChannel, int& aPageID) {
  int PageIndex = -1;
  return AddTab(kPageTypeChatChannel, aChannel, aPageID, PageIndex);
}

bool TChatTabHeader::AddPrivChannelTab(const QString& aDstNickname, int& aPageID) {
  int PageIndex = -1;
  return AddTab(kPageTypeChatPrivChannel, aDstNickname, aPageID, PageIndex);
}

bool TChatTabHeader::CloseAllTabs() {
  FClosingAllTabs = true;
  bool Found = false;
  try {
    ScrollToPageIndex(0);
    // Runs from the highest page index down, so that a closed page does not shift those still to
    // be visited.
    for (int PageIndex = MaxPageIndex(); PageIndex >= 0; --PageIndex) {
      const int Index = SearchPageIndex(PageIndex);
      if (Index < 0) continue;
      Found = true;
      ItemMouseUp(Index, false, false);
    }
  } catch (const std::exception& E) {
    qCWarning(lcIrc) << "the chat sub-tabs could not all be closed:" << E.what();
  }
  // Reset after the catch, so that a logged failure cannot leave the flag set and silence
  // SendCloseAllTabs for good.
  FClosingAllTabs = false;
  RefreshAll();
  return Found;
}

void TChatTabHeader::SendCloseAllTabs() {
  if (FClosingAllTabs) return;
  if (IChatTabOwner* Chat = Owner()) Chat->PostCloseAllTabs();
}

void TChatTabHeader::HideAllPanels() {
  if (IChatTabOwner* Chat = Owner()) Chat->HideAllPanels(false);
}

void TChatTabHeader::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  TGenericTabHeader::MouseDown(aButton, aShift, aX, aY);
  HideAllPanels();
}

void TChatTabHeader::DoOnTimerTick() {
  if (FClosingTab || !HandleAllocated()) return;
  TGenericTabHeader::DoOnTimerTick();
}

void TChatTabHeader::LoadBitmaps() {
  TGenericTabHeader::LoadBitmaps();
  if (GlobalImgLibrary == nullptr || CloseBitmap() == nullptr) return;
  const TColor Background = CanUseThemes() ? TCustomUxTheme::GetPanelBkgColor() : clWhite;
  (void)GlobalImgLibrary->LoadImage(kCloseIcon, CloseBitmap(), Background, true, kCloseIconSide, kCloseIconSide);
}

void TChatTabHeader::SetTabPosition(TTabPosition aValue) {
  TGenericTabHeader::SetTabPosition(aValue);
  if (FSplitter != nullptr) FSplitter->SetTabPosition(aValue);
  UpdateTabLayout();
}

// Places the controls by explicit bounds first and aligns them afterwards. With a client width of
// 800, a tab width of 150 and a gap of 5, a strip on the right starts at 650 and its splitter at
// 645, between body and strip.
void TChatTabHeader::UpdateTabLayout() {
  TDownloadManager* Settings = Manager();
  TWinControl* Chat = Parent();
  if (FSplitter == nullptr || TabBody() == nullptr || Settings == nullptr || Chat == nullptr || DestroyingTabs() ||
      ClosingTabs())
    return;
  const int G = ScaleToScreen(kSplitterSize);
  const int W = Chat->ClientWidth();
  const int H = Chat->ClientHeight();
  const int Across = Settings->TabWidth();
  const int Along = Settings->TabHeight();
  // Stays set until the end of the layout; no return may come between this call and the one that
  // resets it.
  FSplitter->SetUpdatingSize(true);
  SetAlign(alNone);
  FSplitter->SetAlign(alNone);
  TabBody()->SetAlign(alNone);
  switch (TabPosition()) {
    case tpLeft:
      SetBounds(0, 0, Across, H);
      FSplitter->SetBounds(Across, 0, G, H);
      SetAlign(alLeft);
      FSplitter->SetAlign(alLeft);
      break;
    case tpTop:
      SetBounds(0, 0, W, Along);
      FSplitter->SetBounds(0, Along, W, G);
      SetAlign(alTop);
      FSplitter->SetAlign(alTop);
      break;
    case tpRight:
      SetBounds(W - Across, 0, Across, H);
      FSplitter->SetBounds(W - Across - G, 0, G, H);
      SetAlign(alRight);
      FSplitter->SetAlign(alRight);
      break;
    case tpBottom:
      SetBounds(0, H - Along, W, Along);
      FSplitter->SetBounds(0, H - Along - G, W, G);
      SetAlign(alBottom);
      FSplitter->SetAlign(alBottom);
      break;
  }
  // The body is aligned last, since it takes the space that strip and splitter leave.
  TabBody()->SetAlign(alClient);
  FSplitter->SetUpdatingSize(false);
  FSplitter->Invalidate();
}
