// The server sub-tab: joining by name or from the list, the join refusals and
// forwards that close or rename a channel sub-tab, the log of what the server
// says (from a real IRC thread on a scripted server), and the channel list.
#include "irc/ui/uChatServerPanel.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "ChatHostDouble.h"
#include "DialogTestSupport.h"
#include "IRCThreadFixture.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/EditMemo.h"
#include "platform/vcl/ListControls.h"
#include "support/ScriptedIrcServer.h"
#include "support/TextDump.h"
#include "ui/controls/uListBoxEx.h"

namespace {

class ChatServerPanel : public testing::Test {
 protected:
  void SetUp() override {
    Host = TComponent::CreateOwned<TChatHostDouble>(*Main.Form);
    Host->SetParent(Main.Form.get());
    Host->SetBounds(0, 0, 640, 480);
    Host->Page()->SetBounds(0, 0, 640, 480);
    Panel = TComponent::CreateOwned<TChatServerPanel>(*Host->Page());
    Panel->SetParent(Host->Page());
    Panel->SetAlign(alClient);
    Panel->AfterCreation();
  }
  QStringList Log() const { return Panel->LogMem()->Lines(); }
  void TypeAndJoin(const QString& aText) {
    Panel->ChannelEdt()->SetText(aText);
    Panel->JoinTypedChannel();
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TChatHostDouble* Host = nullptr;
  TChatServerPanel* Panel = nullptr;
};

TEST_F(ChatServerPanel, TypedNamesJoinOnlyWhenValidAndAnOpenTabIsOnlyShown) {
  const QString kBadName = QStringLiteral("The name of the channel is incorrect.");
  const struct {
    QString Typed;
    QString Joined;  // empty: refused with the log line
  } kCases[] = {
      {QStringLiteral("  #chan  "), QStringLiteral("#chan")},
      {QStringLiteral("&local"), QStringLiteral("&local")},
      {QStringLiteral("chan"), QString()},
      {QStringLiteral("#a,b"), QString()},
      {QStringLiteral("#") + QString(200, QLatin1Char('x')), QString()},
      {QString(), QString()},
  };
  for (const auto& Case : kCases) {
    SCOPED_TRACE(qPrintable(Case.Typed));
    Host->Requests.clear();
    const qsizetype LogLines = Log().size();
    TypeAndJoin(Case.Typed);
    EXPECT_TRUE(Panel->ChannelEdt()->Text().isEmpty());
    const auto Joins = Host->Queued<TIRCMessageJoin>();
    if (Case.Joined.isEmpty()) {
      EXPECT_TRUE(Joins.empty());
      ASSERT_EQ(Log().size(), LogLines + 1);
      EXPECT_EQ(Log().last(), kBadName);
    } else {
      ASSERT_EQ(Joins.size(), 1u);
      EXPECT_EQ(Joins[0]->Channel, Case.Joined);
      EXPECT_EQ(Joins[0]->PageID, Host->NextPageID - 1);
    }
  }
  // A sub-tab of that exact name exists: it is shown, nothing is sent; a name
  // differing in case is another sub-tab here.
  Host->Requests.clear();
  Host->Calls.clear();
  TypeAndJoin(QStringLiteral("#chan"));
  EXPECT_EQ(Host->Calls, QStringList{QStringLiteral("ShowChannelTab(#chan)")});
  EXPECT_TRUE(Host->Requests.empty());
  Panel->JoinChannel(QStringLiteral("#Chan"));
  EXPECT_EQ(Host->Queued<TIRCMessageJoin>().size(), 1u);
  // A sub-tab that cannot be made: the error box, nothing sent.
  Host->Requests.clear();
  Host->RefuseTabs = true;
  Panel->JoinChannel(QStringLiteral("#new"));
  EXPECT_TRUE(Host->Requests.empty());
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Title, QStringLiteral("Channel error"));
  EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("There was an error creating the channel."));
}

TEST_F(ChatServerPanel, JoinRefusalsCloseAndForwardsRenameTheirSubTab) {
  const struct {
    qint32 Code;
    QString Text;
    QStringList Calls;
  } kCases[] = {
      {474, QStringLiteral("quill #chan :Cannot join channel (+b)"), {QStringLiteral("CloseChannelTab(#chan)")}},
      {403, QStringLiteral("quill #gone :No such channel"), {QStringLiteral("CloseChannelTab(#gone)")}},
      {476, QStringLiteral("quill bad :Bad Channel Mask"), {QStringLiteral("CloseChannelTab(bad)")}},
      {470, QStringLiteral("quill #old #new :Forwarding to another channel"),
       {QStringLiteral("RenameChannelTab(#old,#new)")}},
      // The new name has no channel prefix: nothing renamed.
      {470, QStringLiteral("quill #old new :Forwarding"), {}},
      // A one-word text names no channel.
      {474, QStringLiteral("quill"), {}},
      // The channel must be followed by more.
      {471, QStringLiteral("quill #full"), {}},
      {401, QStringLiteral("quill bob :No such nick"), {}},
  };
  for (const auto& Case : kCases) {
    SCOPED_TRACE(Case.Code);
    Host->Calls.clear();
    TIRCMessageServerError Error;
    Error.ErrorCode = Case.Code;
    Error.ErrorMessage = Case.Text;
    const qsizetype LogLines = Log().size();
    EXPECT_TRUE(Panel->ProcessIRCMessage(&Error));
    EXPECT_EQ(Host->Calls, Case.Calls);
    EXPECT_EQ(Log().size(), LogLines + 1);
    EXPECT_EQ(Log().last(), Error.AsString());
  }
}

TEST_F(ChatServerPanel, AWelcomeNamesTheNicknameBeforeItsLineAndEmptyTextsAddNothing) {
  TIRCMessageServerWelcome Welcome;
  Welcome.Nickname = QStringLiteral("quill_2");
  Welcome.Msg = QStringLiteral("Welcome to the net quill_2");
  EXPECT_TRUE(Panel->ProcessIRCMessage(&Welcome));
  EXPECT_EQ(Host->Nickname, QStringLiteral("quill_2"));
  EXPECT_EQ(Log(), QStringList{Welcome.Msg});
  // No text form (a WHO result reaches a channel, never the log), an empty MOTD.
  TIRCMessageWho Who;
  TIRCMessageMOTD Motd;
  EXPECT_TRUE(Panel->ProcessIRCMessage(&Who));
  EXPECT_TRUE(Panel->ProcessIRCMessage(&Motd));
  EXPECT_FALSE(Panel->ProcessIRCMessage(nullptr));
  EXPECT_EQ(Log().size(), 1);
  // Wallops lose their formatting; a channel mode goes to its channel first.
  TIRCMessageWallops Wallops;
  Wallops.Msg = QStringLiteral("\x02" "bold\x02 \x03" "4red");
  TIRCMessageChannelMode Mode;
  Mode.Channel = QStringLiteral("#chan");
  Mode.Mode = QStringLiteral("+nt");
  EXPECT_TRUE(Panel->ProcessIRCMessage(&Wallops));
  EXPECT_TRUE(Panel->ProcessIRCMessage(&Mode));
  EXPECT_TRUE(Host->Calls.contains(QStringLiteral("ProcessChannelModeMessage(#chan,+nt)")));
  EXPECT_EQ(Log().mid(1), (QStringList{QStringLiteral("bold red"), Mode.AsString()}));
  // A 005 reply is one line, not a line per token.
  TIRCMessageISupport Support;
  Support.Parameters = {QStringLiteral("CHANTYPES=#&"), QStringLiteral("PREFIX=(ov)@+"), QStringLiteral("NICKLEN=9")};
  EXPECT_TRUE(Panel->ProcessIRCMessage(&Support));
  EXPECT_EQ(Log().mid(3), QStringList{QStringLiteral("CHANTYPES=#& PREFIX=(ov)@+ NICKLEN=9")});
}

TEST_F(ChatServerPanel, EnterInTheChannelEditIsNoCharacter) {
  for (const QChar Key : {QChar(13), QChar(27)}) {
    QChar Typed = Key;
    Panel->ChannelEdt()->OnKeyPress(Panel->ChannelEdt(), Typed);
    EXPECT_TRUE(Typed.isNull());
  }
  QChar Letter = QLatin1Char('a');
  Panel->ChannelEdt()->OnKeyPress(Panel->ChannelEdt(), Letter);
  EXPECT_EQ(Letter, QLatin1Char('a'));
}

// The panel fed by a real IRC thread on the scripted server.
class ChatServerPanelOnServer : public ChatServerPanel {
 protected:
  void SetUp() override {
    ChatServerPanel::SetUp();
    SetTestServer(Irc.Tab.Server, Server.Port(), QStringLiteral("quill"));
    ASSERT_TRUE(Irc.Start());
    ASSERT_EQ(Irc.Connect(), 1) << qPrintable(Irc.Thread->LastErrorMsg());
    ASSERT_TRUE(Server.WaitForRegistration());
  }
  // Shows every result the thread hands over until aLine was logged.
  bool ShowUntilLogged(const QString& aLine) {
    int Shown = 0;
    return Irc.CollectUntil([&](const TIRCMessageList& aList) {
      for (; Shown < aList.Count(); ++Shown) static_cast<void>(Panel->ProcessIRCMessage(aList[Shown]));
      return Log().contains(aLine);
    });
  }

  TScriptedIrcServer Server;
  TIRCThreadFixture Irc;
};

TEST_F(ChatServerPanelOnServer, TheServersWordsMakeTheLog) {
  Host->ChannelTabs = {QStringLiteral("#banned"), QStringLiteral("#old")};
  Server.Send(":irc.test.invalid 474 quill #banned :Cannot join channel (+b)\r\n"
              ":irc.test.invalid 470 quill #old #new :Forwarding to another channel\r\n"
              ":irc.test.invalid NOTICE quill :last words\r\n");
  ASSERT_TRUE(ShowUntilLogged(QStringLiteral("last words"))) << qPrintable(Log().join('\n'));
  EXPECT_EQ(Host->ChannelTabs, QStringList{QStringLiteral("#new")});
  EXPECT_EQ(Host->Nickname, QStringLiteral("quill"));
  EXPECT_TRUE(MatchesExpectedFile(Log().join('\n').toUtf8() + '\n',
                                  QStringLiteral(QUILL_TEST_DATA_DIR "/irc/ui/data/server-log.expected")));
}

TEST_F(ChatServerPanelOnServer, ChannelListCopiesAddUpSortedUntilUpdate) {
  // Copies on each notice until the list holds aTotal channels: a batch may
  // arrive in more than one read.
  const auto Batch = [&](const QByteArray& aLines, qsizetype aTotal) {
    Irc.Tab.Window().Clear();
    Server.Send(aLines);
    ASSERT_TRUE(RunQtUntil(
        [&] {
          if (Irc.Tab.Window().CountOf(IRC_SERVER_LIST_MSG) > 0) {
            Irc.Tab.Window().Clear();
            Panel->CopyServerList(Irc.Thread.get());
          }
          return Panel->Channels().size() >= aTotal;
        },
        10000));
  };
  Batch(":irc.test.invalid 322 quill #zeta 3 :z\r\n:irc.test.invalid 322 quill #Beta 12 :\x02" "b\r\n", 2);
  Batch(":irc.test.invalid 322 quill #alpha 1 :a\r\n:irc.test.invalid 322 quill #[x] 1 :x\r\n"
        ":irc.test.invalid 322 quill #gamma 7 :g\r\n", 5);
  // Only A to Z fold: "[" sorts after the letters.
  EXPECT_EQ(Panel->Channels(), (QStringList{"#alpha", "#Beta", "#gamma", "#zeta", "#[x]"}));
  EXPECT_EQ(Panel->ChannelsLb()->Count(), 5);
  Panel->ChannelsLb()->SetItemIndex(1);
  EXPECT_EQ(Panel->SelectedChannel(), QStringLiteral("#Beta"));
  // Picking from the list joins without the name check.
  Panel->JoinChannel(Panel->SelectedChannel());
  ASSERT_EQ(Host->Queued<TIRCMessageJoin>().size(), 1u);

  Panel->RequestChannelList();
  EXPECT_TRUE(Panel->Channels().isEmpty());
  EXPECT_EQ(Panel->ChannelsLb()->Count(), 0);
  EXPECT_EQ(Host->Queued<TIRCMessageServerList>().size(), 1u);
  // Anything but the thread is ignored.
  Panel->CopyServerList(nullptr);
  EXPECT_TRUE(Panel->Channels().isEmpty());
}

}  // namespace
