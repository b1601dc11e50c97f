// The chat tab's inner strip and body with the real sub-pages and panels:
// where each message goes, highlighting, closing all and one, and the names
// compared as the server folds them.
#include "irc/ui/uChatTabBody.h"

#include <gtest/gtest.h>

#include <QTextEdit>

#include "DialogTestSupport.h"
#include "ui/pages/uBrowserTabPage.h"
#include "irc/uIRCMessage.h"
#include "irc/ui/uChatChannelPanel.h"
#include "irc/ui/uChatPrivChannelPanel.h"
#include "irc/ui/uChatServerPanel.h"
#include "irc/ui/uChatTabHeader.h"
#include "irc/ui/uChatTabOwner.h"
#include "platform/vcl/EditMemo.h"
#include "platform/vcl/RichEdit.h"

namespace {

// The chat tab as its strip sees it: it records what goes up.
class TChatOwnerDouble final : public TWinControl, public IChatTabOwner {
 public:
  using TWinControl::TWinControl;
  // Moves the message into Requests, so the caller's pointer is null afterwards, and reports it as
  // accepted. Nothing is sent.
  bool AddPendingMsg(std::unique_ptr<TIRCMessage>& aMessage) override {
    Requests.push_back(std::move(aMessage));
    return true;
  }
  QString Nickname() override { return Nick; }
  void SetNickname(const QString& aNickname) override { Nick = aNickname; }
  int ChatStatus() override { return 0; }
  void SetChatCursor() override {}
  // arg() writes the flag as 1 or 0, so a disconnect that also sends its message is recorded as
  // "DisconnectIRC(1)".
  void DisconnectIRC(bool aSendMsg) override { Calls << QStringLiteral("DisconnectIRC(%1)").arg(aSendMsg); }
  void PartChannel(const QString& aChannel) override { Calls << QStringLiteral("PartChannel(%1)").arg(aChannel); }
  void HideAllPanels(bool) override {}
  // Only records the request and closes nothing, so a test can tell a posted close from one the
  // strip carried out itself.
  bool PostCloseAllTabs() override {
    Calls << QStringLiteral("PostCloseAllTabs");
    return true;
  }

  QString Nick = QStringLiteral("Nick");
  QStringList Calls;
  std::vector<std::unique_ptr<TIRCMessage>> Requests;
};

// Builds the strip and the body under a recording owner. Owner, Header and Body are plain pointers
// to components created as owned below Main.Form, so the fixture never deletes them. Main is
// declared first and therefore destroyed last.
class ChatTabBody : public testing::Test {
 protected:
  // Header and Body must know each other before either AfterCreation runs, and the server sub-tab
  // comes last because it needs both. Each test thus starts with one server sub-tab for irc.test.
  void SetUp() override {
    Owner = TComponent::CreateOwned<TChatOwnerDouble>(*Main.Form);
    Owner->SetParent(Main.Form.get());
    Owner->SetBounds(0, 0, 800, 500);
    Header = TComponent::CreateOwned<TChatTabHeader>(*Owner);
    Header->SetParent(Owner);
    Header->SetAlign(alLeft);
    Header->SetWidth(180);
    Body = TComponent::CreateOwned<TChatTabBody>(*Owner);
    Body->SetParent(Owner);
    Body->SetAlign(alClient);
    Header->SetTabBody(Body);
    Body->SetTabHeader(Header);
    Header->AfterCreation();
    Body->AfterCreation();
    ASSERT_TRUE(Header->AddServerTab(QStringLiteral("irc.test")));
  }
  // Gives the new sub-tab's page id. A refused sub-tab fails the test but doesn't stop it, so the
  // id may then still be -1.
  int AddChannel(const QString& aChannel) {
    int PageID = -1;
    EXPECT_TRUE(Header->AddChannelTab(aChannel, PageID));
    return PageID;
  }
  // Looks the page up anew on every call, so a test can hold on to an id while pages come and go.
  // The list index is required by the search and dropped here.
  TTabPage* Page(int aPageID) const {
    int ListIndex = -1;
    return Body->SearchPageID(aPageID, ListIndex);
  }
  // The plain text of the page's chat view. A page with neither a channel nor a private panel
  // gives an empty string, so a check that some text is absent also passes for such a page.
  static QString ViewOf(TTabPage* aPage) {
    if (TChatChannelPanel* Channel = ChannelPanelOf(aPage)) return Channel->ChatMem()->TextEdit()->toPlainText();
    if (TChatPrivChannelPanel* Private = PrivatePanelOf(aPage)) return Private->ChatMem()->TextEdit()->toPlainText();
    return QString();
  }
  // The caller owns the message. Where a test writes Said(...).get() inside a call, the temporary
  // lives until that whole expression ends, which is long enough for the body to process it.
  static std::unique_ptr<TIRCMessagePrivateMessage> Said(const QString& aFrom, const QString& aTarget,
                                                         const QString& aText) {
    auto M = std::make_unique<TIRCMessagePrivateMessage>();
    M->Nickname = aFrom;
    M->Target = aTarget;
    M->Msg = aText;
    return M;
  }
  // Counts the recorded PartChannel calls by their prefix, whatever channel they name.
  int Parts() const {
    return static_cast<int>(std::count_if(Owner->Calls.begin(), Owner->Calls.end(),
                                          [](const QString& C) { return C.startsWith(QStringLiteral("PartChannel")); }));
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TChatOwnerDouble* Owner = nullptr;
  TChatTabHeader* Header = nullptr;
  TChatTabBody* Body = nullptr;
};

// Follows one body through channel, broadcast and private messages. The steps build on each other:
// the highlight left on #chat by the first messages is what the later check sees cleared, and the
// private page made for alice is reused.
TEST_F(ChatTabBody, MessagesGoWhereTheyBelongUnderTheServersFolding) {
  ASSERT_NE(ServerPanelOf(Body->ServerPage()), nullptr);
  const int Chat = AddChannel(QStringLiteral("#chat"));
  const int Other = AddChannel(QStringLiteral("#other"));
  ASSERT_NE(ChannelPanelOf(Page(Chat)), nullptr);
  // #Chat reaches #chat (rfc1459 folding until the server names another).
  EXPECT_TRUE(Body->ProcessPrivChannelMessage(Said("alice", "#Chat", "hi").get()));
  EXPECT_TRUE(ViewOf(Page(Chat)).contains(QStringLiteral("alice : hi")));
  // #other was added last and is the one shown, so a message to #chat has to mark its sub-tab.
  EXPECT_TRUE(Page(Chat)->Highlighted());
  EXPECT_FALSE(ViewOf(Page(Other)).contains(QStringLiteral("hi")));
  // A channel without a sub-tab, or someone else's nickname: dropped.
  EXPECT_FALSE(Body->ProcessPrivChannelMessage(Said("alice", "#none", "lost").get()));
  EXPECT_FALSE(Body->ProcessPrivChannelMessage(Said("alice", "Someone", "lost").get()));
  // "*" reaches every channel sub-tab.
  EXPECT_TRUE(Body->ProcessPrivChannelMessage(Said("server", "*", "to all").get()));
  EXPECT_TRUE(ViewOf(Page(Chat)).contains(QStringLiteral("to all")));
  EXPECT_TRUE(ViewOf(Page(Other)).contains(QStringLiteral("to all")));
  // A message to NICK is the own Nick's: a private sub-tab is made and selected.
  EXPECT_TRUE(Body->ProcessPrivChannelMessage(Said("alice", "NICK", "psst").get()));
  // The private page is found under the sender's name, alice, not under the target, which is the
  // own nickname.
  TBrowserTabPage* Private = Body->PrivatePage(QStringLiteral("alice"));
  ASSERT_NE(Private, nullptr);
  EXPECT_EQ(Body->SelectedPageID(), Private->PageID());
  // The new private sub-tab is the selected one, so its first message leaves no highlight.
  EXPECT_FALSE(Private->Highlighted());
  EXPECT_TRUE(ViewOf(Private).contains(QStringLiteral("alice : psst")));
  // Another message reuses it; highlighted only once another sub-tab is shown.
  Header->ShowPageID(Chat);
  EXPECT_TRUE(Body->ProcessPrivChannelMessage(Said("alice", "Nick", "again").get()));
  EXPECT_EQ(Body->PrivatePage(QStringLiteral("alice")), Private);
  EXPECT_TRUE(Private->Highlighted());
  // Showing #chat took away the highlight it had from the earlier messages.
  EXPECT_FALSE(Page(Chat)->Highlighted());
  Header->ShowPageID(Private->PageID());
  EXPECT_FALSE(Private->Highlighted());
  // Under ascii folding "[" and "{" differ.
  TIRCMessageISupport Support;
  // Both settings stand in one string parted by a blank, so the body has to find CASEMAPPING
  // behind CHANTYPES.
  Support.Parameters = {QStringLiteral("CHANTYPES=# CASEMAPPING=ascii")};
  EXPECT_TRUE(Body->ProcessServerMessage(&Support));
  EXPECT_EQ(Body->CaseMapping(), TChatCaseMapping::Ascii);
}

// Two sub-tabs may bear the same channel name. Both the message and the close go to the later one,
// Second, and First stays reachable by name afterwards.
TEST_F(ChatTabBody, TheNewestOfTwoNamesakesReceivesAndIsClosed) {
  const int First = AddChannel(QStringLiteral("#dup"));
  const int Second = AddChannel(QStringLiteral("#dup"));
  EXPECT_TRUE(Body->ProcessPrivChannelMessage(Said("bob", "#dup", "which").get()));
  EXPECT_TRUE(ViewOf(Page(Second)).contains(QStringLiteral("which")));
  EXPECT_FALSE(ViewOf(Page(First)).contains(QStringLiteral("which")));
  EXPECT_TRUE(Body->CloseChannelTab(QStringLiteral("#dup")));
  // Lets queued work of the close run before the pages are searched again.
  Pump();
  EXPECT_EQ(Body->ChannelPage(QStringLiteral("#dup"))->PageID(), First);
  // Closing a channel sub-tab parts from the channel exactly once, although a namesake is still
  // open.
  EXPECT_EQ(Parts(), 1);
}

// Covers names that change after a sub-tab exists: the channel's own spelling, a nickname in the
// channel's list and the name of a private sub-tab.
TEST_F(ChatTabBody, JoinEchoesTakeTheServersSpellingAndRenamesReachEveryList) {
  const int Chat = AddChannel(QStringLiteral("#chat"));
  TIRCMessageJoin Join;
  // "nick" folds to the own "Nick", which makes this join the echo of the user's own.
  Join.Nickname = QStringLiteral("nick");
  Join.Channel = QStringLiteral("#Chat");
  EXPECT_TRUE(Body->ProcessChannelMessage(&Join, Join.Channel));
  EXPECT_EQ(ChannelPanelOf(Page(Chat))->Channel(), QStringLiteral("#Chat"));
  const QStringList Names{QStringLiteral("alice"), QStringLiteral("Nick")};
  ASSERT_TRUE(ChannelPanelOf(Page(Chat))->CopyFromNicknames(&Names));
  ASSERT_TRUE(Body->SearchPrivChannelTabPage(QStringLiteral("alice")));
  // alice becomes zed: the list renames her and her private sub-tab follows,
  // so a later part of zed finds her.
  EXPECT_TRUE(Body->UpdateNickname(QStringLiteral("alice"), QStringLiteral("zed")));
  // The list is in order again after the rename: alice stood before Nick, zed stands behind.
  EXPECT_EQ(ChannelPanelOf(Page(Chat))->Nicknames(), (QStringList{"Nick", "zed"}));
  EXPECT_NE(Body->PrivatePage(QStringLiteral("zed")), nullptr);
  EXPECT_EQ(Body->PrivatePage(QStringLiteral("alice")), nullptr);
  TIRCMessagePart Part;
  Part.Nickname = QStringLiteral("zed");
  // The panel now holds "#Chat", so this part reaches it only through folding.
  Part.Channel = QStringLiteral("#chat");
  EXPECT_TRUE(Body->ProcessChannelMessage(&Part, Part.Channel));
  EXPECT_EQ(ChannelPanelOf(Page(Chat))->Nicknames(), QStringList{"Nick"});
}

// Closing everything ends the connection once with its message instead of leaving channel by
// channel, and the strip can be filled again afterwards.
TEST_F(ChatTabBody, ClosingTheServerSubTabClosesAllWithoutParting) {
  AddChannel(QStringLiteral("#one"));
  AddChannel(QStringLiteral("#two"));
  // Drops what the set-up and the added channels recorded, so the checks below see only the calls
  // made by closing.
  Owner->Calls.clear();
  EXPECT_TRUE(Header->CloseAllTabs());
  Pump();
  EXPECT_EQ(Body->VisiblePageCount(), 0);
  EXPECT_EQ(Parts(), 0);
  EXPECT_TRUE(Owner->Calls.contains(QStringLiteral("DisconnectIRC(1)")));
  EXPECT_FALSE(Owner->Calls.contains(QStringLiteral("PostCloseAllTabs")));
  // With no sub-tab left there is nothing to close, and the call says so.
  EXPECT_FALSE(Header->CloseAllTabs());
  // A new server sub-tab takes over the server messages.
  ASSERT_TRUE(Header->AddServerTab(QStringLiteral("irc.again")));
  TIRCMessageNotice Notice;
  Notice.Notice = QStringLiteral("back");
  EXPECT_TRUE(Body->ProcessServerMessage(&Notice));
  // The log holds exactly this one line, so nothing of the closed server sub-tab has carried over.
  EXPECT_EQ(ServerPanelOf(Body->ServerPage())->LogMem()->Lines(), QStringList{QStringLiteral("back")});
  EXPECT_EQ(ServerPanelOf(Body->ServerPage())->ChatServer(), QStringLiteral("irc.again"));
}

}  // namespace
