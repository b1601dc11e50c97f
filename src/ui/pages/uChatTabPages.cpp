// What the chat tab and its sub-pages add to the standard page: their panels
// take the captions as server, channel and nickname, and the end of a server
// or channel sub-page ends the connection or leaves the channel.
#include <exception>

#include "ui/pages/uPagesLog.h"
#include "ui/pages/uBrowserTabPages.h"
#include "ui/pages/uPagePanelAccess.h"

namespace {
IChatTabBody* ChatBody(const TBrowserTabPage& aPage) { return dynamic_cast<IChatTabBody*>(aPage.Parent()); }
}  // namespace

QString TChatTabPage::URI() { return PanelAddress(*this); }

bool TChatTabPage::OpenURI(const QString& aURI) { return PanelOpenURI(*this, aURI); }

bool TChatTabPage::RemovePageID(int aPageID) {
  try {
    // The sub-pages must not part their channels one by one.
    if (auto* Chat = PanelAs<IChatPanel>(*this)) Chat->SetClosingTab();
  } catch (const std::exception& E) {
    qCWarning(lcPages, "chat page: its inner tabs could not be told of the close: %s", E.what());
  }
  return TBrowserTabPage::RemovePageID(aPageID);
}

TChatServerTabPage::~TChatServerTabPage() {
  try {
    if (IChatTabBody* Chat = ChatBody(*this)) {
      Chat->DisconnectIRC(true);
      Chat->SendCloseAllTabs();
    }
  } catch (const std::exception& E) {
    qCWarning(lcPages, "chat server page: the chat could not be ended: %s", E.what());
  }
}

void TChatServerTabPage::SetCustomCaption(const QString& aValue) {
  TBrowserTabPage::SetCustomCaption(aValue);
  if (auto* Server = PanelAs<IChatServerPanel>(*this)) Server->SetChatServer(aValue);
}

TChatChannelTabPage::~TChatChannelTabPage() {
  try {
    if (IChatTabBody* Chat = ChatBody(*this)) Chat->PartChannel(Channel());
  } catch (const std::exception& E) {
    qCWarning(lcPages, "chat channel page: the channel could not be left: %s", E.what());
  }
}

QString TChatChannelTabPage::Channel() {
  auto* Channel = PanelAs<IChatChannelPanel>(*this);
  return Channel != nullptr ? Channel->Channel() : QString();
}

void TChatChannelTabPage::SetChannel(const QString& aChannel) {
  if (auto* Channel = PanelAs<IChatChannelPanel>(*this)) Channel->SetChannel(aChannel);
}

void TChatChannelTabPage::SetCustomCaption(const QString& aValue) {
  TBrowserTabPage::SetCustomCaption(aValue);
  SetChannel(aValue);
}

void TChatPrivChannelTabPage::SetCustomCaption(const QString& aValue) {
  TBrowserTabPage::SetCustomCaption(aValue);
  if (auto* Private = PanelAs<IChatPrivChannelPanel>(*this)) Private->SetDstNickname(aValue);
}
