/*
 * Turns a page type into a page object for the main window, and passes new-item counts to the
 * mail, news and feed panels. CreateMainHostPage returns a page that belongs to aOwner, with
 * private mode already set where the type asks for it. The three update methods share one helper
 * that looks for INewItemsPanel on the page's panel.
 */
#include "ui/pages/uBrowserTabPages.h"

#include "ui/pages/uTabContentsPanel.h"

TBrowserTabPage* CreateMainHostPage(int aPageType, TComponent& aOwner) {
  if (!IsMainHostPageType(aPageType)) return nullptr;
  TBrowserTabPage* Page = nullptr;
  switch (aPageType) {
    case 1:
      Page = TComponent::CreateOwned<THTTPTabPage>(aOwner);
      break;
    case 2:
      Page = TComponent::CreateOwned<TEmailTabPage>(aOwner);
      break;
    case 3:
      Page = TComponent::CreateOwned<TNNTPTabPage>(aOwner);
      break;
    case 4:
      Page = TComponent::CreateOwned<TFeedTabPage>(aOwner);
      break;
    case 5:
      Page = TComponent::CreateOwned<TWhoisTabPage>(aOwner);
      break;
    case 6:
      Page = TComponent::CreateOwned<TDNSTabPage>(aOwner);
      break;
    case 7:
      Page = TComponent::CreateOwned<TTelnetTabPage>(aOwner);
      break;
    case 8:
      Page = TComponent::CreateOwned<TChatTabPage>(aOwner);
      break;
    case 9:
      Page = TComponent::CreateOwned<TNNTPMsgEditorTabPage>(aOwner);
      break;
    case 10:
      Page = TComponent::CreateOwned<TEmailMsgEditorTabPage>(aOwner);
      break;
    case 11:
      Page = TComponent::CreateOwned<TMessageViewerTabPage>(aOwner);
      break;
    case 14:
      Page = TComponent::CreateOwned<TTextAttTabPage>(aOwner);
      break;
    case 15:
      Page = TComponent::CreateOwned<TMediaPlayerTabPage>(aOwner);
      break;
    case 16:
      Page = TComponent::CreateOwned<TFTPTabPage>(aOwner);
      break;
    case 17:
      Page = TComponent::CreateOwned<TSelectorTabPage>(aOwner);
      break;
    case 21:
      Page = TComponent::CreateOwned<TTextTabPage>(aOwner);
      break;
    // Both numbers of a pair build the same class, whose constructor picks the even row. Type 23
    // starts as 22, and the private flag set after the switch makes it report 23; CreateObjects
    // looks for the panel factory under that number.
    case 22:
    case 23:
      Page = TComponent::CreateOwned<THTTPIETabPage>(aOwner);
      break;
    case 24:
    case 25:
      Page = TComponent::CreateOwned<THTTPCEFTabPage>(aOwner);
      break;
    case 26:
    case 27:
      Page = TComponent::CreateOwned<THTTPWV2TabPage>(aOwner);
      break;
    default:
      return nullptr;
  }
  // Before anything else reads its page type.
  if (IsPrivateWebPageType(aPageType)) static_cast<TWebTabPage*>(Page)->SetPrivateMode(true);
  return Page;
}

namespace {
void PassNewItems(TTabContentsPanel* aPanel, int aJobID, int aCount) {
  if (auto* Panel = dynamic_cast<INewItemsPanel*>(aPanel)) Panel->UpdateNewItems(aJobID, aCount);
}
}  // namespace

void TEmailTabPage::UpdatePanelEmail(int aJobID, int aCount) { PassNewItems(Panel(), aJobID, aCount); }

void TNNTPTabPage::UpdatePanelNNTP(int aJobID, int aCount) { PassNewItems(Panel(), aJobID, aCount); }

void TFeedTabPage::UpdatePanelFeed(int aJobID, int aCount) { PassNewItems(Panel(), aJobID, aCount); }
