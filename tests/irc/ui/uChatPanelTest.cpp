// The chat tab end to end against ngircd on loopback: an irc address opens the
// server and channel sub-tabs, a second client (an IRC thread the test drives)
// joins, speaks, gets voice, changes nickname, writes privately and parts, and
// closing the server sub-tab disconnects without parting.
#include "irc/ui/uChatPanel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextEdit>

#include "DialogTestSupport.h"
#include "IRCThreadFixture.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uShell.h"
#include "irc/ui/uChatChannelPanel.h"
#include "irc/ui/uChatPrivChannelPanel.h"
#include "irc/ui/uChatServerPanel.h"
#include "irc/ui/uChatTabBody.h"
#include "irc/ui/uChatTabHeader.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/EditMemo.h"
#include "platform/vcl/RichEdit.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/controls/uListBoxEx.h"
#include "support/IrcServers.h"

namespace {

class ChatPanel : public testing::Test {
 protected:
  void SetUp() override {
    if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    Panel = TComponent::CreateOwned<TChatPanel>(*Main.Form);
    Panel->SetParent(Main.Form.get());
    Panel->SetBounds(0, 0, 900, 600);
  }
  static bool WaitFor(const std::function<bool()>& aDone, int aTimeoutMs = 15000) {
    return RunQtUntil(aDone, aTimeoutMs);
  }
  TChatChannelPanel* Channel(const QString& aName) const {
    return ChannelPanelOf(Panel->TabBody()->ChannelPage(aName));
  }
  static QString ViewOf(TRichEdit* aView) { return aView != nullptr ? aView->TextEdit()->toPlainText() : QString(); }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TChatPanel* Panel = nullptr;
};

TEST_F(ChatPanel, AFreshTabWaitsForItsThreadAndNamesItselfNew) {
  Panel->AfterCreation();
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("New instant messaging (IRC) tab"));
  ASSERT_TRUE(WaitFor([&] { return !Panel->Initializing(); }));
  // Not an irc address, or none with a host: nothing happens.
  EXPECT_TRUE(Panel->OpenURI(QStringLiteral("http://127.0.0.1/%23x"), false));
  EXPECT_TRUE(Panel->OpenURI(QStringLiteral("irc:///%23x"), false));
  Pump(100);
  EXPECT_EQ(Panel->TabBody()->VisiblePageCount(), 0);
  EXPECT_TRUE(Service->Boxes.empty());
}

TEST_F(ChatPanel, TwoClientsOnNgircd) {
  QTemporaryDir Folder;
  TNgircdServer Server(Folder.path());
  ASSERT_TRUE(Server.Start()) << qPrintable(Server.Error());
  Panel->AfterCreation();
  ASSERT_TRUE(WaitFor([&] { return !Panel->Initializing(); }));
  ASSERT_TRUE(Panel->OpenURI(QStringLiteral("irc://127.0.0.1:%1/%23test").arg(Server.Port()), false));
  ASSERT_TRUE(WaitFor([&] { return Panel->Connected() && Channel(QStringLiteral("#test")) != nullptr; }));
  // While a task runs the tab is busy and its tool buttons are disabled. A local
  // server answers the connection's own tasks faster than a test can look, so one
  // is run here as the thread runs it (a task number no real task uses).
  constexpr int kTestTask = 7;
  ASSERT_TRUE(WaitFor([&] { return Panel->Status() != kPanelStatusBusy; }));
  EXPECT_TRUE(Panel->ConnectBtn()->Enabled());
  Panel->IncludeTask(kTestTask);
  EXPECT_EQ(Panel->Status(), kPanelStatusBusy);
  EXPECT_FALSE(Panel->ConnectBtn()->Enabled());
  EXPECT_FALSE(Panel->ConfigBtn()->Enabled());
  Panel->ExcludeTask(kTestTask);
  EXPECT_NE(Panel->Status(), kPanelStatusBusy);
  EXPECT_TRUE(Panel->ConnectBtn()->Enabled());
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("127.0.0.1"));
  const QString Own = QStringLiteral("Quillmere_") + GetWindowsUserName().replace(' ', '_');
  TChatChannelPanel* Test = Channel(QStringLiteral("#test"));
  ASSERT_TRUE(WaitFor([&] { return Test->Nicknames().contains(Own); })) << qPrintable(Test->Nicknames().join(' '));
  EXPECT_NE(ServerPanelOf(Panel->TabBody()->ServerPage()), nullptr);

  // The second client joins and speaks.
  TIRCThreadFixture Bob;
  SetTestServer(Bob.Tab.Server, Server.Port(), QStringLiteral("bob"));
  ASSERT_TRUE(Bob.Start());
  ASSERT_EQ(Bob.Connect(), 1);
  const auto Queue = [&](auto aMessage) { ASSERT_NE(Bob.Queue(std::move(aMessage)), 0u); };
  auto Join = std::make_unique<TIRCMessageJoin>();
  Join->Channel = QStringLiteral("#test");
  Queue(std::move(Join));
  ASSERT_TRUE(WaitFor([&] { return Test->Nicknames().contains(QStringLiteral("bob")); }));
  auto Say = std::make_unique<TIRCMessageSay>();
  Say->Channel = QStringLiteral("#test");
  Say->Message = QStringLiteral("hello from bob");
  Queue(std::move(Say));
  ASSERT_TRUE(WaitFor([&] { return ViewOf(Test->ChatMem()).contains(QStringLiteral("bob : hello from bob")); }));

  // The tab, channel operator, gives bob voice; bob becomes zed and writes privately.
  auto Voice = std::make_unique<TIRCMessageUserVoice>();
  Voice->Nickname = QStringLiteral("bob");
  Voice->Channel = QStringLiteral("#test");
  Voice->Activate = true;
  std::unique_ptr<TIRCMessage> Request = std::move(Voice);
  ASSERT_TRUE(Panel->AddPendingMsg(Request));
  ASSERT_TRUE(WaitFor([&] {
    const int Index = static_cast<int>(Test->Nicknames().indexOf(QStringLiteral("bob")));
    Test->NicknamesLb()->SetItemIndex(Index);
    return Index >= 0 && (Test->SelectedFlags() & TIRCNicknameInfo::kVoice) != 0;
  }));
  auto Rename = std::make_unique<TIRCMessageNicknameChange>();
  Rename->OldNickname = QStringLiteral("bob");
  Rename->NewNickname = QStringLiteral("zed");
  Queue(std::move(Rename));
  ASSERT_TRUE(WaitFor([&] { return Test->Nicknames().contains(QStringLiteral("zed")); }))
      << qPrintable(Test->Nicknames().join(' '));
  auto Private = std::make_unique<TIRCMessagePrivateMessage>();
  Private->Target = Own;
  Private->Msg = QStringLiteral("just for you");
  Queue(std::move(Private));
  ASSERT_TRUE(WaitFor([&] { return Panel->TabBody()->PrivatePage(QStringLiteral("zed")) != nullptr; }));
  TChatPrivChannelPanel* Conversation = PrivatePanelOf(Panel->TabBody()->PrivatePage(QStringLiteral("zed")));
  ASSERT_TRUE(WaitFor([&] { return ViewOf(Conversation->ChatMem()).contains(QStringLiteral("zed : just for you")); }));

  // zed parts: found under the new name.
  auto Part = std::make_unique<TIRCMessagePart>();
  Part->Channel = QStringLiteral("#test");
  Queue(std::move(Part));
  ASSERT_TRUE(WaitFor([&] { return !Test->Nicknames().contains(QStringLiteral("zed")); }));

  // Update fills the channel list.
  TChatServerPanel* Log = ServerPanelOf(Panel->TabBody()->ServerPage());
  ASSERT_TRUE(WaitFor([&] { return Panel->Status() == kPanelStatusIdle; }));
  Log->RequestChannelList();
  ASSERT_TRUE(WaitFor([&] { return Log->Channels().contains(QStringLiteral("#test")); }));
  EXPECT_FALSE(Log->LogMem()->Lines().isEmpty());

  // The picture of it, for the documentation.
  Panel->TabHeader()->ShowPageID(Panel->TabBody()->ChannelPage(QStringLiteral("#test"))->PageID());
  Pump(100);
  EXPECT_TRUE(Panel->Widget()->grab().save(QDir::temp().filePath(QStringLiteral("quill-chat-tab.png"))));

  // Closing the server sub-tab closes all and disconnects, without PART.
  Panel->TabHeader()->ClosePageID(Panel->TabHeader()->ServerPageID(), true, false);
  ASSERT_TRUE(WaitFor([&] { return !Panel->Connected(); }));
  EXPECT_EQ(Panel->TabBody()->VisiblePageCount(), 0);
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("New instant messaging (IRC) tab"));
  EXPECT_TRUE(Service->Boxes.empty()) << qPrintable(Service->Boxes.front().Text);
}

}  // namespace

namespace {

TEST_F(ChatPanel, AJoinWithoutPrefixClosesItsTabAndAWhoisShowsItsBox) {
  QTemporaryDir Folder;
  TNgircdServer Server(Folder.path());
  ASSERT_TRUE(Server.Start()) << qPrintable(Server.Error());
  Panel->AfterCreation();
  ASSERT_TRUE(WaitFor([&] { return !Panel->Initializing(); }));
  ASSERT_TRUE(Panel->OpenURI(QStringLiteral("irc://127.0.0.1:%1/test").arg(Server.Port()), false));
  // The thread refuses a name without a channel prefix: the sub-tab made for it goes.
  ASSERT_TRUE(WaitFor([&] { return !Service->Boxes.empty(); }));
  EXPECT_EQ(Service->Boxes[0].Title, QStringLiteral("Network error"));
  EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("There was an error joining the channel."));
  Pump(100);
  EXPECT_EQ(Panel->TabBody()->ChannelPage(QStringLiteral("test")), nullptr);
  EXPECT_NE(Panel->TabBody()->ServerPage(), nullptr);
  // A whois of the own nickname answers in a box.
  auto WhoIs = std::make_unique<TIRCMessageWhoIs>();
  WhoIs->Nickname = Panel->Nickname();
  std::unique_ptr<TIRCMessage> Request = std::move(WhoIs);
  ASSERT_TRUE(Panel->AddPendingMsg(Request));
  ASSERT_TRUE(WaitFor([&] { return Service->Boxes.size() >= 2; }));
  EXPECT_EQ(Service->Boxes[1].Title, QStringLiteral("User information"));
  EXPECT_TRUE(Service->Boxes[1].Text.contains(Panel->Nickname())) << qPrintable(Service->Boxes[1].Text);
}

}  // namespace
