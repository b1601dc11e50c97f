// The channel sub-tab: the conversation view with its rules and gaps, the
// nickname list and the modes that change it, and the two menus.
#include "irc/ui/uChatChannelPanel.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextEdit>

#include "ChatHostDouble.h"
#include "DialogTestSupport.h"
#include "irc/ui/uChatListDrawing.h"
#include "irc/ui/uChatTypedLine.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

// Fixture with one channel sub-tab for #chat. The panel's parent is the page and not the host, so
// requests and calls arrive in the double only if the panel looks further up than its direct
// parent.
class ChatChannelPanel : public testing::Test {
 protected:
  void SetUp() override {
    Host = TComponent::CreateOwned<TChatHostDouble>(*Main.Form);
    Host->SetParent(Main.Form.get());
    Host->SetBounds(0, 0, 640, 480);
    Host->Page()->SetBounds(0, 0, 640, 480);
    Panel = TComponent::CreateOwned<TChatChannelPanel>(*Host->Page());
    Panel->SetParent(Host->Page());
    Panel->SetAlign(alClient);
    Panel->AfterCreation();
    Panel->SetChannel(QStringLiteral("#chat"));
    // The prefixes are those of a names reply: @ marks an operator, + a voiced user. The list
    // keeps them as flags and not as part of the name, and quill, the host's own nickname, starts
    // as operator.
    const QStringList Names{QStringLiteral("@quill"), QStringLiteral("+bob"), QStringLiteral("alice"),
                            QStringLiteral("Zed")};
    ASSERT_TRUE(Panel->CopyFromNicknames(&Names));
  }
  QString View() const { return Panel->ChatMem()->TextEdit()->toPlainText(); }
  // Flags are read from the selected row, so this moves the list's selection as a side effect. The
  // lookup is exact in case, and a name that is not listed gives index -1, no selection.
  quint32 FlagsOf(const QString& aNickname) {
    const QStringList Names = Panel->Nicknames();
    Panel->NicknamesLb()->SetItemIndex(static_cast<int>(Names.indexOf(aNickname)));
    return Panel->SelectedFlags();
  }
  // Feeds a mode change by quill through the same entry as the other messages. The result is the
  // panel's word that it handled the message, false for a bare +.
  bool Mode(const QString& aMode, const QString& aParams) {
    TIRCMessageChannelMode M;
    M.Nickname = QStringLiteral("quill");
    M.Channel = QStringLiteral("#chat");
    M.Mode = aMode;
    M.Params = aParams;
    return Panel->ProcessIRCMessage(&M);
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TChatHostDouble* Host = nullptr;
  TChatChannelPanel* Panel = nullptr;
};

TEST_F(ChatChannelPanel, TypedLinesAreSaidAndShownOnlyOnceSent) {
  // Said is what has to be queued, empty for nothing. A doubled slash is the way to say a line
  // that starts with one, so //join #x goes out as /join #x, while a single slash is taken as a
  // command.
  const struct {
    QString Typed, Said;
  } kCases[] = {
      {QStringLiteral("hello all"), QStringLiteral("hello all")},
      {QStringLiteral("//join #x"), QStringLiteral("/join #x")},
      {QStringLiteral("/join #x"), QString()},
      {QString(), QString()},
  };
  for (const auto& Case : kCases) {
    SCOPED_TRACE(qPrintable(Case.Typed));
    Host->Requests.clear();
    Panel->ChatEdt()->SetText(Case.Typed);
    Panel->SendChatText();
    const auto Said = Host->Queued<TIRCMessageSay>();
    ASSERT_EQ(Said.size(), Case.Said.isEmpty() ? 0u : 1u);
    if (!Said.empty()) {
      EXPECT_EQ(Said[0]->Message, Case.Said);
      EXPECT_EQ(Said[0]->Channel, QStringLiteral("#chat"));
    }
  }
  EXPECT_TRUE(View().contains(ChatUnknownCommandNotice(QStringLiteral("/join"))));
  // The thread's word that it was sent shows the own line, formatting removed.
  TIRCMessageSay Sent;
  Sent.Nickname = QStringLiteral("quill");
  Sent.Channel = QStringLiteral("#chat");
  // The \x02 is the IRC bold code, which has to be gone from the view.
  Sent.Message = QStringLiteral("/join #x \x02" "now");
  EXPECT_TRUE(Panel->ProcessIRCMessage(&Sent));
  EXPECT_TRUE(View().contains(QStringLiteral("quill : /join #x now"))) << qPrintable(View());
}

TEST_F(ChatChannelPanel, EntriesEndInAGapOrARuleAndWhoListingsAreFramed) {
  const auto LastRule = [&] {
    // The separator paragraph before the last (empty) one.
    QTextBlock Block = Panel->ChatMem()->Document()->lastBlock().previous();
    // Read from the block itself, because toPlainText turns no-break spaces into ordinary ones and
    // the rule is made of them.
    return Block.text();
  };
  TIRCConfig Config = Panel->Config();
  ASSERT_TRUE(Config.AddLine);  // the fresh record's value, without a manager
  Panel->AddChatString(QStringLiteral("with a rule"));
  EXPECT_EQ(LastRule(), QString(640, QChar(0x00A0)));
  TIRCMessageWho Empty;
  EXPECT_TRUE(Panel->ProcessIRCMessage(&Empty));
  EXPECT_TRUE(View().contains(QStringLiteral("Nickname not found.")));
  EXPECT_EQ(LastRule(), QString(640, QChar(0x00A0)));
  TIRCMessageWho Listing;
  // Each result becomes a line of its own.
  Listing.WhoResults = {QStringLiteral("alice H :0 Alice"), QStringLiteral("bob G :0 Bob")};
  EXPECT_TRUE(Panel->ProcessIRCMessage(&Listing));
  EXPECT_TRUE(View().contains(QStringLiteral("alice H :0 Alice\nbob G :0 Bob")));
}

TEST_F(ChatChannelPanel, ModesChangeTheListAndTheChannelFlags) {
  // Sorted by character code, so the capital Z comes before the lower-case letters.
  EXPECT_EQ(Panel->Nicknames(), (QStringList{"Zed", "alice", "bob", "quill"}));
  EXPECT_TRUE(NicknameLook(FlagsOf(QStringLiteral("quill"))).Bold);
  // +o makes alice bold; -o+v regular in the voice colour.
  EXPECT_TRUE(Mode(QStringLiteral("+o"), QStringLiteral("alice")));
  EXPECT_TRUE(NicknameLook(FlagsOf(QStringLiteral("alice"))).Bold);
  // Both letters work on the one name given: o is taken away and v added, so alice ends voiced and
  // no longer bold.
  EXPECT_TRUE(Mode(QStringLiteral("-o+v"), QStringLiteral("alice")));
  const TNicknameLook Voiced = NicknameLook(FlagsOf(QStringLiteral("alice")));
  EXPECT_FALSE(Voiced.Bold);
  EXPECT_TRUE(Voiced.VoiceColor);
  // +ov for two names finds nobody but is still shown.
  const QString Before = View();
  EXPECT_TRUE(Mode(QStringLiteral("+ov"), QStringLiteral("Zed bob")));
  EXPECT_EQ(FlagsOf(QStringLiteral("Zed")), 0u);
  EXPECT_NE(View(), Before);
  // +ntl sets two flags and ignores the limit; "+" alone is neither applied nor shown.
  EXPECT_TRUE(Mode(QStringLiteral("+ntl"), QStringLiteral("10")));
  // Compared as a whole and not bit by bit, so a further flag set by the l would fail here.
  EXPECT_EQ(Panel->ChannelFlags(), TChatChannelPanel::kNoOutsideMsgs | TChatChannelPanel::kTopicByOper);
  const QString AfterModes = View();
  EXPECT_FALSE(Mode(QStringLiteral("+"), QString()));
  EXPECT_EQ(View(), AfterModes);
  // An away operator stays bold, not italic.
  EXPECT_TRUE(Panel->UpdateUserMode(QStringLiteral("+a"), QStringLiteral("quill")));
  // The away state is set on top of the operator flag; the operator look wins, and the bare away
  // flag below gives the italic one.
  const TNicknameLook AwayOperator = NicknameLook(FlagsOf(QStringLiteral("quill")));
  EXPECT_TRUE(AwayOperator.Bold);
  EXPECT_FALSE(AwayOperator.Italic);
  EXPECT_TRUE(NicknameLook(TIRCNicknameInfo::kAway).Italic);
}

TEST_F(ChatChannelPanel, PartsQuitsAndRenamesFindTheirUser) {
  TIRCMessageQuit Stranger;
  Stranger.Nickname = QStringLiteral("nobody");
  const QString Before = View();
  // A quit names no channel, so the panel has to tell by its own list whether it is concerned;
  // here it must report false and show nothing.
  EXPECT_FALSE(Panel->ProcessIRCMessage(&Stranger));
  EXPECT_EQ(View(), Before);
  // After alice becomes zed, a part of zed removes the entry.
  EXPECT_TRUE(Panel->UpdateNickname(QStringLiteral("alice"), QStringLiteral("zed")));
  // Zed and zed are two users here: names are told apart by case, so the rename gives no clash and
  // the part below removes only the lower-case one.
  EXPECT_EQ(Panel->Nicknames(), (QStringList{"Zed", "bob", "quill", "zed"}));
  TIRCMessagePart Part;
  Part.Nickname = QStringLiteral("zed");
  Part.Channel = QStringLiteral("#chat");
  EXPECT_TRUE(Panel->ProcessIRCMessage(&Part));
  EXPECT_EQ(Panel->Nicknames(), (QStringList{"Zed", "bob", "quill"}));
  TIRCMessageKick Kick;
  Kick.Nickname = QStringLiteral("quill");
  Kick.Channel = QStringLiteral("#chat");
  // The user to remove is Target; Nickname is the one who kicks and stays in the list.
  Kick.Target = QStringLiteral("bob");
  EXPECT_TRUE(Panel->ProcessIRCMessage(&Kick));
  EXPECT_EQ(Panel->Nicknames(), (QStringList{"Zed", "quill"}));
  // A topic shows cleaned; an empty one shows the channel.
  TIRCMessageTopic Topic;
  Topic.Topic = QStringLiteral("\x02" "Welcome");
  EXPECT_TRUE(Panel->ProcessIRCMessage(&Topic));
  EXPECT_EQ(Panel->TopicText(), QStringLiteral("Welcome"));
  Topic.Topic.clear();
  EXPECT_TRUE(Panel->ProcessIRCMessage(&Topic));
  EXPECT_EQ(Panel->TopicText(), QStringLiteral("#chat"));
}

TEST_F(ChatChannelPanel, AnActionAndATopicChangeShowAsWhatTheyAre) {
  TIRCMessagePrivateMessage Action;
  Action.Nickname = QStringLiteral("bob");
  Action.Target = QStringLiteral("#chat");
  // The \x01 pair frames an action inside an ordinary private message. The literal is split after
  // the first because a hex escape takes as many hex digits as follow, and the A and C of ACTION
  // would be read as part of it.
  Action.Msg = QStringLiteral("\x01" "ACTION waves \x02" "hello\x01");
  EXPECT_TRUE(Panel->ProcessIRCMessage(&Action));
  EXPECT_TRUE(View().contains(QStringLiteral("* bob waves hello"))) << qPrintable(View());
  EXPECT_FALSE(View().contains(QStringLiteral("ACTION"))) << qPrintable(View());
  // A change by someone is told in the conversation as well.
  TIRCMessageTopic Changed;
  Changed.Nickname = QStringLiteral("alice");
  Changed.Channel = QStringLiteral("#chat");
  Changed.Topic = QStringLiteral("\x02" "Release day");
  EXPECT_TRUE(Panel->ProcessIRCMessage(&Changed));
  EXPECT_EQ(Panel->TopicText(), QStringLiteral("Release day"));
  EXPECT_TRUE(View().contains(QStringLiteral("Channel topic : Release day"))) << qPrintable(View());
}

TEST_F(ChatChannelPanel, MenusShowTheOperatorItemsOnlyToAnOperator) {
  Panel->PrepareChannelMenu();
  // The nicknames menu is about the selected user, so a row is chosen before it is prepared; row 0
  // is Zed, who has no flags.
  Panel->NicknamesLb()->SetItemIndex(0);
  Panel->PrepareNicknamesMenu();
  // quill is operator (the names reply said so); #chat is no local channel.
  EXPECT_EQ(TChatChannelPanel::VisibleCaptions(*Panel->ChannelMenu()),
            (QStringList{"Away", "Edit topic...", "Invite user...", "Nickname change...", "Search user...", "-",
                         "Invite only", "Moderated", "No outside messages", "Quiet", "Private", "Secret",
                         "Server ReOp", "Topic by operator"}));
  EXPECT_EQ(TChatChannelPanel::VisibleCaptions(*Panel->NicknamesMenu()),
            (QStringList{"User information", "Private message", "Assign operator status", "Kick user",
                         "Grant voice privilege"}));
  ASSERT_TRUE(Panel->UpdateUserMode(QStringLiteral("-o"), QStringLiteral("quill")));
  // Visibility is worked out when a menu is prepared, so both are prepared again after the loss of
  // operator status. The separator goes along with the mode items it sets off.
  Panel->PrepareChannelMenu();
  Panel->PrepareNicknamesMenu();
  EXPECT_EQ(TChatChannelPanel::VisibleCaptions(*Panel->ChannelMenu()),
            (QStringList{"Away", "Nickname change...", "Search user..."}));
  EXPECT_EQ(TChatChannelPanel::VisibleCaptions(*Panel->NicknamesMenu()),
            (QStringList{"User information", "Private message"}));
}

TEST_F(ChatChannelPanel, MenuActionsSendOnlyWhatTheyShould) {
  // Finds an item by caption and clicks it without looking at its visibility. A caption that is
  // not there clicks nothing, so a wrong one shows only in the checks that follow.
  const auto Click = [](TPopupMenu* aMenu, const QString& aCaption) {
    for (int I = 0; I < aMenu->Items().Count(); ++I)
      if (aMenu->Items().Items(I)->Caption() == aCaption) aMenu->Items().Items(I)->Click();
  };
  // Runs an action that opens an input box, with the box answered by aText and OK. As the answer
  // holds only while Runner exists, the action must open the box before it returns.
  const auto Answer = [&](const QString& aText, const std::function<void()>& aAction) {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm);
      ASSERT_NE(Box, nullptr);
      Box->Edit1->SetText(aText);
      Box->OkBtnClick(Box->OkBtn);
    });
    aAction();
  };
  // Away with an empty away text ends the away state.
  Click(Panel->ChannelMenu(), QStringLiteral("Away"));
  ASSERT_EQ(Host->Queued<TIRCMessageAway>().size(), 1u);
  EXPECT_FALSE(Host->Queued<TIRCMessageAway>()[0]->UserAway);
  // Empty texts send nothing; a long or badly started nickname is refused.
  Answer(QString(), [&] { Click(Panel->ChannelMenu(), QStringLiteral("Edit topic...")); });
  Answer(QString(), [&] { Click(Panel->ChannelMenu(), QStringLiteral("Invite user...")); });
  // Row 1 is alice in the order Zed, alice, bob, quill; the selection stays for the user actions
  // at the end.
  Panel->NicknamesLb()->SetItemIndex(1);
  Answer(QString(), [&] { Click(Panel->NicknamesMenu(), QStringLiteral("Kick user")); });
  EXPECT_TRUE(Host->Queued<TIRCMessageTopic>().empty());
  EXPECT_TRUE(Host->Queued<TIRCMessageInvite>().empty());
  EXPECT_TRUE(Host->Queued<TIRCMessageKick>().empty());
  Answer(QStringLiteral("1abc"), [&] { Click(Panel->ChannelMenu(), QStringLiteral("Nickname change...")); });
  EXPECT_TRUE(Host->Queued<TIRCMessageNicknameChange>().empty());
  ASSERT_FALSE(Service->Boxes.empty());
  EXPECT_EQ(Service->Boxes.back().Text, QStringLiteral("The nickname is not valid."));
  Answer(QStringLiteral("newname12345"), [&] { Click(Panel->ChannelMenu(), QStringLiteral("Nickname change...")); });
  ASSERT_EQ(Host->Queued<TIRCMessageNicknameChange>().size(), 1u);
  // A long name is cut and not refused: the 12 characters of newname12345 become the first 9.
  EXPECT_EQ(Host->Queued<TIRCMessageNicknameChange>()[0]->NewNickname, QStringLiteral("newname12"));
  // The selected user (alice) is offered operator status and voice.
  Panel->PrepareNicknamesMenu();
  Click(Panel->NicknamesMenu(), QStringLiteral("Assign operator status"));
  Click(Panel->NicknamesMenu(), QStringLiteral("Grant voice privilege"));
  ASSERT_EQ(Host->Queued<TIRCMessageUserMode>().size(), 1u);
  EXPECT_EQ(Host->Queued<TIRCMessageUserMode>()[0]->Mode, QStringLiteral("0"));
  EXPECT_EQ(Host->Queued<TIRCMessageUserMode>()[0]->Host, QStringLiteral("#chat"));
  ASSERT_EQ(Host->Queued<TIRCMessageUserVoice>().size(), 1u);
  EXPECT_TRUE(Host->Queued<TIRCMessageUserVoice>()[0]->Activate);
  Click(Panel->NicknamesMenu(), QStringLiteral("Private message"));
  // This goes to the host as a call and not as a queued request, so it is looked up in Calls.
  EXPECT_TRUE(Host->Calls.contains(QStringLiteral("SearchPrivChannelTabPage(alice)")));
}

}  // namespace
