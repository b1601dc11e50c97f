#include "irc/ui/uChatTabHeader.h"

#include <exception>

#include "app/uPageTypes.h"
#include "irc/uIRCLog.h"
#include "irc/ui/uChatTabOwner.h"
#include "ui/tabs/uTabBody.h"
#include "ui/tabs/uTabPage.h"

TChatTabHeader::TChatTabHeader(TComponent* AOwner) : TTabHeader(AOwner) {}

IChatTabOwner* TChatTabHeader::Owner() const { return dynamic_cast<IChatTabOwner*>(Parent()); }

void TChatTabHeader::InitializeIndexes() {
  FServerPageID = -1;
  FServerPageIndex = -1;
}

bool TChatTabHeader::AddTab(int aPageType, const QString& aCaption, int& aPageID, int& aPageIndex) {
  TTabBody* Body = TabBody();
  if (Body == nullptr) return false;
  bool Shown = false;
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
    for (int PageIndex = MaxPageIndex(); PageIndex >= 0; --PageIndex) {
      const int Index = SearchPageIndex(PageIndex);
      if (Index < 0) continue;
      Found = true;
      ItemMouseUp(Index, false, false);
    }
  } catch (const std::exception& E) {
    qCWarning(lcIrc) << "the chat sub-tabs could not all be closed:" << E.what();
  }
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
  TTabHeader::MouseDown(aButton, aShift, aX, aY);
  HideAllPanels();
}
