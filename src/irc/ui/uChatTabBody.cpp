/*
 * Routes each incoming IRC message to the server, channel or private sub-tab it concerns, and
 * passes the panels' requests up to the chat tab that is this body's parent. No sub-tab pointers
 * are stored here: lookups walk the page list or ask the header for the server page's ID, and
 * names are compared under FCaseMapping, which an ISUPPORT message can change. Incoming messages
 * meet in Deliver, except those for every channel, which go straight to the panels. Owner and
 * Header may both be null, so the calls that go through them test for that first.
 */
#include "irc/ui/uChatTabBody.h"

#include <exception>

#include "ui/pages/uBrowserTabPages.h"
#include "ui/pages/uPageTypes.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "irc/uIRCLog.h"
#include "irc/uIRCMessage.h"
#include "irc/ui/uChatChannelPanel.h"
#include "irc/ui/uChatPrivChannelPanel.h"
#include "irc/ui/uChatServerPanel.h"
#include "irc/ui/uChatTabHeader.h"
#include "irc/ui/uChatTabOwner.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uDownloadManager.h"

namespace {
constexpr int kSlotPageName = 633;  // "Tab"
// A target that stands for all open channel sub-tabs and is therefore tested before any lookup by
// name.
const QString kEveryChannel = QStringLiteral("*");

// Gives null for a null page, a page of another class or a page holding another kind of panel.
// Callers can therefore pass a lookup result unchecked and use the answer as a test of the page's
// kind.
template <class TPanel>
TPanel* PanelOf(const TTabPage* aPage) {
  const auto* Page = dynamic_cast<const TBrowserTabPage*>(aPage);
  return Page != nullptr ? dynamic_cast<TPanel*>(Page->Panel()) : nullptr;
}
}  // namespace

TChatServerPanel* ServerPanelOf(const TTabPage* aPage) { return PanelOf<TChatServerPanel>(aPage); }
TChatChannelPanel* ChannelPanelOf(const TTabPage* aPage) { return PanelOf<TChatChannelPanel>(aPage); }
TChatPrivChannelPanel* PrivatePanelOf(const TTabPage* aPage) { return PanelOf<TChatPrivChannelPanel>(aPage); }

TChatTabBody::TChatTabBody(TComponent* AOwner) : TTabBody(AOwner) {}

// Pages that already exist are not told of the new manager here; AddPage hands the stored one to
// the pages it makes later. A null value clears the pointer and leaves the header's theme setting
// as it was.
void TChatTabBody::SetDownloadManager(TDownloadManager* aValue) {
  FDownloadManager = aValue;
  if (aValue == nullptr) return;
  if (auto* Header = dynamic_cast<TChatTabHeader*>(TabHeader()))
    Header->SetCanUseThemes(AreStylesEnabled() && !aValue->DefaultStyle());
}

IChatTabOwner* TChatTabBody::Owner() const { return dynamic_cast<IChatTabOwner*>(Parent()); }

TChatTabHeader* TChatTabBody::Header() const { return dynamic_cast<TChatTabHeader*>(TabHeader()); }

// The answer depends on the mapping in force at the moment of the call, so two spellings that
// differ now may count as one name after the server's ISUPPORT message.
bool TChatTabBody::Same(const QString& aLeft, const QString& aRight) const {
  return SameChatName(aLeft, aRight, FCaseMapping);
}

void TChatTabBody::CreateControls() {
  TTabBody::CreateControls();
  auto* Back = TComponent::CreateOwned<TPanel>(*this);
  Back->SetParent(this);
  Back->SetAlign(alClient);
  Back->SetShowCaption(false);
  Back->SetColor(clWhite);
  // The panel fills the whole body, so it has to lie at the bottom of the stacking order or it
  // would cover its sibling controls.
  Back->Widget()->lower();
}

// Makes the three chat page types here and leaves any other type to the base class. The body owns
// the new page. A null result means the setup threw, and the reason is only in the log, so callers
// must test for it.
TTabPage* TChatTabBody::AddPage(int aPageType, bool aSwitchToNewPage, int aTask, bool aHidden) {
  TBrowserTabPage* Page = nullptr;
  switch (aPageType) {
    case kPageTypeChatServer: Page = TComponent::CreateOwned<TChatServerTabPage>(*this); break;
    case kPageTypeChatChannel: Page = TComponent::CreateOwned<TChatChannelTabPage>(*this); break;
    case kPageTypeChatPrivChannel: Page = TComponent::CreateOwned<TChatPrivChannelTabPage>(*this); break;
    default: return TTabBody::AddPage(aPageType, aSwitchToNewPage, aTask, aHidden);
  }
  try {
    Page->SetParent(this);
    // With the word "Tab" and the number 7 the page is named "Tab7".
    Page->SetName(GlobalTranslations().GetItem(kSlotPageName) + QString::number(GetPageIDGen()));
    Page->SetSwitchToThisPage(aSwitchToNewPage);
    Page->SetTabBody(this);
    Page->SetDownloadManager(FDownloadManager);
    // A new page starts beneath its siblings, the white back panel included, and stays covered
    // until it is raised.
    Page->Widget()->lower();
    Page->SetDefaultTask(aTask);
  } catch (const std::exception& E) {
    qCWarning(lcIrc) << "a chat sub-page could not be set up:" << E.what();
    return nullptr;
  }
  return Page;
}

// --- Finding sub-tabs ----------------------------------------------------------------

TBrowserTabPage* TChatTabBody::ServerPage() const {
  const TChatTabHeader* Strip = Header();
  // A negative ID means that the header has no server page.
  if (Strip == nullptr || Strip->ServerPageID() < 0) return nullptr;
  int ListIndex = -1;
  TTabPage* Page = SearchPageID(Strip->ServerPageID(), ListIndex);
  // The panel test also justifies the cast, since only a TBrowserTabPage can yield a panel.
  return ServerPanelOf(Page) != nullptr ? static_cast<TBrowserTabPage*>(Page) : nullptr;
}

// Searches from the end of the list, so the last match wins if a name should occur twice. An empty
// name matches nothing.
TBrowserTabPage* TChatTabBody::ChannelPage(const QString& aChannel) const {
  if (aChannel.isEmpty()) return nullptr;
  for (int I = PageListCount() - 1; I >= 0; --I) {
    TTabPage* Page = Pages(I);
    // A page on its way out counts as missing, so messages no longer reach it and its name can be
    // given to a new sub-tab.
    if (Page == nullptr || Page->WaitingDestruction()) continue;
    if (TChatChannelPanel* Panel = ChannelPanelOf(Page); Panel != nullptr && Same(Panel->Channel(), aChannel))
      return static_cast<TBrowserTabPage*>(Page);
  }
  return nullptr;
}

// Works like ChannelPage, but the key is the nickname of the other party in the conversation.
TBrowserTabPage* TChatTabBody::PrivatePage(const QString& aDstNickname) const {
  if (aDstNickname.isEmpty()) return nullptr;
  for (int I = PageListCount() - 1; I >= 0; --I) {
    TTabPage* Page = Pages(I);
    if (Page == nullptr || Page->WaitingDestruction()) continue;
    if (TChatPrivChannelPanel* Panel = PrivatePanelOf(Page); Panel != nullptr && Same(Panel->DstNickname(), aDstNickname))
      return static_cast<TBrowserTabPage*>(Page);
  }
  return nullptr;
}

TBrowserTabPage* TChatTabBody::FindOrAddPrivatePage(const QString& aDstNickname) {
  if (aDstNickname.isEmpty()) return nullptr;
  if (TBrowserTabPage* Page = PrivatePage(aDstNickname)) return Page;
  TChatTabHeader* Strip = Header();
  int PageID = -1;
  if (Strip == nullptr) return nullptr;
  // The returned flag is not needed: PageID stays -1 unless the header sets it, and the page found
  // under that ID must still prove to hold a private panel.
  static_cast<void>(Strip->AddPrivChannelTab(aDstNickname, PageID));
  int ListIndex = -1;
  TTabPage* Page = PageID >= 0 ? SearchPageID(PageID, ListIndex) : nullptr;
  return PrivatePanelOf(Page) != nullptr ? static_cast<TBrowserTabPage*>(Page) : nullptr;
}

// --- Routing ------------------------------------------------------------------------

bool TChatTabBody::Deliver(TBrowserTabPage* aPage, const TIRCMessage* aMessage) {
  if (aPage == nullptr) return false;
  // Set before the panel sees the message, so the sub-tab is highlighted even if the panel then
  // returns false. The loop for every channel does it the other way round.
  aPage->SetHighlighted(true);
  if (TChatServerPanel* Server = ServerPanelOf(aPage)) return Server->ProcessIRCMessage(aMessage);
  if (TChatChannelPanel* Channel = ChannelPanelOf(aPage)) return Channel->ProcessIRCMessage(aMessage);
  if (TChatPrivChannelPanel* Private = PrivatePanelOf(aPage)) return Private->ProcessIRCMessage(aMessage);
  return false;
}

bool TChatTabBody::ProcessServerMessage(const TIRCMessage* aMessage) {
  // The mapping is taken before delivery and does not depend on a server page being there, because
  // channel and private lookups need it too.
  if (const auto* Support = dynamic_cast<const TIRCMessageISupport*>(aMessage))
    FCaseMapping = CaseMappingFromISupport(Support->Parameters, FCaseMapping);
  return Deliver(ServerPage(), aMessage);
}

// Corrects the caption once the server confirms the user's own join. If the sub-tab was opened as
// "#qt" and the JOIN says "#Qt", the caption becomes "#Qt"; joins by other people change nothing.
void TChatTabBody::TakeServerSpelling(TBrowserTabPage* aPage, const TIRCMessage* aMessage) {
  const auto* Join = dynamic_cast<const TIRCMessageJoin*>(aMessage);
  TChatChannelPanel* Panel = ChannelPanelOf(aPage);
  if (Join == nullptr || Panel == nullptr || Panel->Channel() == Join->Channel) return;
  if (Same(Join->Nickname, GetNickname())) aPage->SetCustomCaption(Join->Channel);
}

bool TChatTabBody::ProcessChannelMessage(const TIRCMessage* aMessage, const QString& aChannel) {
  if (aChannel == kEveryChannel) return ProcessChannelMessage(aMessage);
  TBrowserTabPage* Page = ChannelPage(aChannel);
  // A message for a channel without a sub-tab is dropped.
  if (Page == nullptr) return false;
  // Done before delivery, so the panel handles the join with the caption already corrected.
  TakeServerSpelling(Page, aMessage);
  return Deliver(Page, aMessage);
}

// True means that the loop reached the end, not that a panel took the message, so it is also the
// answer with no channel open. An exception ends the loop, and the pages nearer the start of the
// list then miss the message.
bool TChatTabBody::ProcessChannelMessage(const TIRCMessage* aMessage) {
  try {
    for (int I = PageListCount() - 1; I >= 0; --I) {
      TTabPage* Page = Pages(I);
      TChatChannelPanel* Panel = ChannelPanelOf(Page);
      // Highlights just the sub-tabs whose panel accepted the message.
      if (Panel != nullptr && Panel->ProcessIRCMessage(aMessage)) Page->SetHighlighted(true);
    }
    return true;
  } catch (const std::exception& E) {
    qCWarning(lcIrc) << "a message for every channel stopped:" << E.what();
    return false;
  }
}

// The order of the tests decides the route. For a user called ann, a message to "#qt" goes to that
// channel's sub-tab if it is open, and one from bob to ann goes to the sub-tab "bob", made if
// missing. A message to a name that is neither an open channel nor ann is dropped.
bool TChatTabBody::ProcessPrivChannelMessage(const TIRCMessage* aMessage) {
  const auto* Message = dynamic_cast<const TIRCMessagePrivateMessage*>(aMessage);
  if (Message == nullptr) return false;
  if (Message->Target == kEveryChannel) return ProcessChannelMessage(aMessage);
  if (TBrowserTabPage* Channel = ChannelPage(Message->Target)) return Deliver(Channel, aMessage);
  if (!Same(Message->Target, GetNickname())) return false;
  return Deliver(FindOrAddPrivatePage(Message->Nickname), aMessage);
}

// Files the message under its target, where ProcessPrivChannelMessage uses the sender: one from
// ann to bob lands in the sub-tab "bob".
bool TChatTabBody::PostProcessPrivChannelMessage(const TIRCMessage* aMessage) {
  const auto* Message = dynamic_cast<const TIRCMessagePrivateMessage*>(aMessage);
  if (Message == nullptr) return false;
  return Deliver(FindOrAddPrivatePage(Message->Target), aMessage);
}

void TChatTabBody::CopyServerList(TIRCThread* aThread) {
  // Without a server page nothing is taken from the thread.
  if (TChatServerPanel* Server = ServerPanelOf(ServerPage())) Server->CopyServerList(aThread);
}

void TChatTabBody::ClearServerPage() {
  if (TChatServerPanel* Server = ServerPanelOf(ServerPage())) Server->ClearPanel();
}

void TChatTabBody::EnableButtons(bool aEnabled) {
  for (int I = PageListCount() - 1; I >= 0; --I) {
    TTabPage* Page = Pages(I);
    if (TChatServerPanel* Server = ServerPanelOf(Page)) Server->EnableButtons(aEnabled);
    if (TChatChannelPanel* Channel = ChannelPanelOf(Page)) Channel->EnableButtons(aEnabled);
    if (TChatPrivChannelPanel* Private = PrivatePanelOf(Page)) Private->EnableButtons(aEnabled);
  }
}

// Being away is passed on as a user mode, "+a" or "-a", to each channel panel; server and private
// panels are not told.
void TChatTabBody::SetAwayStatus(const QString& aNickname, bool aIsAway) {
  for (int I = PageListCount() - 1; I >= 0; --I)
    if (TChatChannelPanel* Channel = ChannelPanelOf(Pages(I)))
      Channel->UpdateUserMode(aIsAway ? QStringLiteral("+a") : QStringLiteral("-a"), aNickname);
}

// Handles a nickname change seen in the sub-tabs, while the overload with one argument sets the
// connection's own nickname. Each channel panel gets both names, but a private sub-tab is renamed
// only if its partner is the one who changed: from bob to rob, the sub-tab "bob" becomes "rob".
bool TChatTabBody::UpdateNickname(const QString& aOldNickname, const QString& aNewNickname) {
  try {
    for (int I = PageListCount() - 1; I >= 0; --I) {
      TTabPage* Page = Pages(I);
      if (TChatChannelPanel* Channel = ChannelPanelOf(Page)) {
        Channel->UpdateNickname(aOldNickname, aNewNickname);
      } else if (TChatPrivChannelPanel* Private = PrivatePanelOf(Page);
                 Private != nullptr && Same(Private->DstNickname(), aOldNickname)) {
        Page->SetCustomCaption(aNewNickname);
      }
    }
    return true;
  } catch (const std::exception& E) {
    qCWarning(lcIrc) << "a nickname change stopped:" << E.what();
    return false;
  }
}

// The pages share one try block, so a page that throws keeps the ones before it in the list from
// taking the settings.
void TChatTabBody::UpdateCfg() {
  try {
    for (int I = PageListCount() - 1; I >= 0; --I)
      if (auto* Page = dynamic_cast<TBrowserTabPage*>(Pages(I))) Page->UpdateCfg();
  } catch (const std::exception& E) {
    qCWarning(lcIrc) << "the chat sub-tabs could not all take the settings:" << E.what();
  }
}

// --- Up to the chat tab ---------------------------------------------------------------

void TChatTabBody::DisconnectIRC(bool aSendMsg) {
  if (IChatTabOwner* Chat = Owner()) Chat->DisconnectIRC(aSendMsg);
}

void TChatTabBody::SendCloseAllTabs() {
  if (TChatTabHeader* Strip = Header()) Strip->SendCloseAllTabs();
}

void TChatTabBody::PartChannel(const QString& aChannel) {
  TChatTabHeader* Strip = Header();
  // While the header is closing all sub-tabs, no request to leave a single channel goes up.
  if (Strip == nullptr || Strip->ClosingAllTabs()) return;
  if (IChatTabOwner* Chat = Owner()) Chat->PartChannel(aChannel);
}

bool TChatTabBody::AddPendingMsg(std::unique_ptr<TIRCMessage>& aMessage) {
  IChatTabOwner* Chat = Owner();
  // Without an owner the message is left untouched, so the caller still holds it.
  return Chat != nullptr && Chat->AddPendingMsg(aMessage);
}

QString TChatTabBody::GetNickname() {
  IChatTabOwner* Chat = Owner();
  return Chat != nullptr ? Chat->Nickname() : QString();
}

bool TChatTabBody::UpdateNickname(const QString& aNickname) {
  if (IChatTabOwner* Chat = Owner(); Chat != nullptr && !aNickname.isEmpty()) Chat->SetNickname(aNickname);
  return true;
}

int TChatTabBody::ChatPanelStatus() {
  IChatTabOwner* Chat = Owner();
  return Chat != nullptr ? Chat->ChatStatus() : 0;
}

void TChatTabBody::SetScreenCursor() {
  if (IChatTabOwner* Chat = Owner()) Chat->SetChatCursor();
}

void TChatTabBody::HideAllPanels() {
  if (TChatTabHeader* Strip = Header()) Strip->HideAllPanels();
}

bool TChatTabBody::AddChannelTab(const QString& aChannel, int& aPageID) {
  TChatTabHeader* Strip = Header();
  return Strip != nullptr && Strip->AddChannelTab(aChannel, aPageID);
}

bool TChatTabBody::ShowChannelTab(const QString& aChannel) {
  TBrowserTabPage* Page = ChannelPage(aChannel);
  TChatTabHeader* Strip = Header();
  if (Page == nullptr || Strip == nullptr) return false;
  Strip->ShowPageID(Page->PageID());
  return true;
}

// A page already waiting for destruction is not found, so closing it again gives false.
bool TChatTabBody::CloseChannelTab(const QString& aChannel) {
  TBrowserTabPage* Page = ChannelPage(aChannel);
  if (Page == nullptr) return false;
  ClosePageID(Page->PageID(), true);
  return true;
}

// Only the caption changes; the page and its panel stay, so a user forwarded from "#qt" to "##qt"
// goes on in the same sub-tab.
bool TChatTabBody::RenameChannelTab(const QString& aOldChannel, const QString& aNewChannel) {
  if (aOldChannel.isEmpty() || aNewChannel.isEmpty()) return false;
  TBrowserTabPage* Page = ChannelPage(aOldChannel);
  if (Page == nullptr) return false;
  Page->SetCustomCaption(aNewChannel);
  RefreshTabs();
  return true;
}

void TChatTabBody::ProcessChannelModeMessage(const QString& aChannel, const QString& aMode) {
  // A channel without a sub-tab yields a null page and then a null panel, so its mode change is
  // ignored.
  if (TChatChannelPanel* Channel = ChannelPanelOf(ChannelPage(aChannel))) Channel->UpdateChannelMode(aMode);
}

bool TChatTabBody::SearchPrivChannelTabPage(const QString& aDstNickname) {
  return FindOrAddPrivatePage(aDstNickname) != nullptr;
}
