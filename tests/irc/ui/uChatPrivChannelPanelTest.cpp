// The private-conversation sub-tab: what a typed line becomes, the view keeping
// formatting codes, the kinds it refuses and the input bar at a large scale.
#include "irc/ui/uChatPrivChannelPanel.h"

#include <gtest/gtest.h>

#include <QTextEdit>

#include "ChatHostDouble.h"
#include "DialogTestSupport.h"
#include "i18n/uTranslations.h"
#include "irc/ui/uChatTypedLine.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/StdCtrls.h"

namespace {

// Checks a private conversation panel placed on the page of a host double. Typed text goes through
// SendChatText and is read back from the host's queued requests, while incoming messages go
// through ProcessIRCMessage and are read back from the chat view. Each test calls Make itself, so
// it can change the dialog service's settings before the panel is built.
class ChatPrivChannelPanel : public testing::Test {
 protected:
  void Make() {
    Host = TComponent::CreateOwned<TChatHostDouble>(*Main.Form);
    Host->SetParent(Main.Form.get());
    Host->SetBounds(0, 0, 640, 480);
    Host->Page()->SetBounds(0, 0, 640, 480);
    Panel = TComponent::CreateOwned<TChatPrivChannelPanel>(*Host->Page());
    Panel->SetParent(Host->Page());
    Panel->SetAlign(alClient);
    Panel->AfterCreation();
    // The partner's nickname becomes the Target of each message sent from this panel.
    Panel->SetDstNickname(QStringLiteral("alice"));
  }
  QString View() const { return Panel->ChatMem()->TextEdit()->toPlainText(); }

  TMainFormScope Main;
  TInstalledDialogService Service;
  // Plain pointers: both are created with an owner, Host under the main form and Panel under the
  // host's page, so the fixture does not delete them.
  TChatHostDouble* Host = nullptr;
  TChatPrivChannelPanel* Panel = nullptr;
};

TEST_F(ChatPrivChannelPanel, TypedLinesBecomeMessagesButCommandLinesStayHome) {
  Make();
  const QString Long(500, QLatin1Char('x'));
  // A slash as the very first character marks a command, which is refused with a notice. Doubling
  // it escapes it and one slash is dropped, so "//x" goes out as "/x"; with a space in front the
  // line is ordinary text and keeps that space. The 500 characters must go out as one uncut
  // message.
  const struct {
    QString Typed;
    QString Sent;  // empty: nothing sent
    bool Notice;
  } kCases[] = {
      {QStringLiteral("hello there"), QStringLiteral("hello there"), false},
      {Long, Long, false},
      {QString(), QString(), false},
      {QStringLiteral("/msg NickServ IDENTIFY secret"), QString(), true},
      {QStringLiteral("//x"), QStringLiteral("/x"), false},
      {QStringLiteral(" /not a command"), QStringLiteral(" /not a command"), false},
  };
  for (const auto& Case : kCases) {
    SCOPED_TRACE(qPrintable(Case.Typed.left(40)));
    // The host gathers requests across cases, so the count of one below needs an empty list.
    Host->Requests.clear();
    const QString Before = View();
    Panel->ChatEdt()->SetText(Case.Typed);
    Panel->SendChatText();
    // The edit is emptied in every case, even when the line was refused.
    EXPECT_TRUE(Panel->ChatEdt()->Text().isEmpty());
    const auto Sent = Host->Queued<TIRCMessagePrivateMessage>();
    if (Case.Sent.isEmpty()) {
      EXPECT_TRUE(Sent.empty());
    } else {
      ASSERT_EQ(Sent.size(), 1u);
      EXPECT_EQ(Sent[0]->Msg, Case.Sent);
      EXPECT_EQ(Sent[0]->Target, QStringLiteral("alice"));
      EXPECT_EQ(Sent[0]->Nickname, QStringLiteral("quill"));
    }
    if (Case.Notice) {
      EXPECT_TRUE(View().contains(ChatUnknownCommandNotice(QStringLiteral("/msg")))) << qPrintable(View());
      // The notice names just the command word. The rest of the line may hold a password, so it
      // must not appear in the view.
      EXPECT_FALSE(View().contains(QStringLiteral("secret")));
    } else {
      // The own line waits for the thread's word that it was sent.
      EXPECT_EQ(View(), Before);
    }
  }
}

TEST(ChatUnknownCommandNotice, FollowsTheLanguageAndFallsBackToEnglish) {
  GlobalTranslations().DefaultFrenchValues();
  EXPECT_EQ(ChatUnknownCommandNotice(QStringLiteral("/msg")),
            QString::fromUtf8("La commande /msg est inconnue, rien n'a été envoyé. Commencez la ligne par // pour "
                              "l'envoyer comme texte."));
  // A language file from before the text leaves the slot empty.
  GlobalTranslations().SetItem(2044, QString());
  EXPECT_EQ(ChatUnknownCommandNotice(QStringLiteral("/join")),
            QStringLiteral("The command /join is not known; nothing was sent. Begin the line with // to send it as "
                           "text."));
  // The translations are global, so English is put back for tests that run later in the same
  // process.
  GlobalTranslations().DefaultEnglishValues();
}

TEST_F(ChatPrivChannelPanel, MessagesKeepTheirCodesAndOtherKindsAreRefused) {
  Make();
  TIRCMessagePrivateMessage Message;
  Message.Nickname = QStringLiteral("alice");
  Message.Target = QStringLiteral("quill");
  // The literals are split because a hex escape takes in every hex digit after it: unsplit, the
  // "b" of bold and the "4" would become part of the codes.
  Message.Msg = QStringLiteral("\x02" "bold\x02 and \x03" "4red");
  EXPECT_TRUE(Panel->ProcessIRCMessage(&Message));
  EXPECT_TRUE(View().startsWith(QStringLiteral("alice : \x02" "bold\x02 and \x03" "4red"))) << qPrintable(View());
  const QString Shown = View();
  TIRCMessageSay Say;
  Say.Nickname = QStringLiteral("alice");
  Say.Message = QStringLiteral("to the channel");
  TIRCMessageNotice Notice;
  Notice.Notice = QStringLiteral("a notice");
  // False tells the caller that the panel did not take the message; a null message gets the same
  // answer.
  EXPECT_FALSE(Panel->ProcessIRCMessage(&Say));
  EXPECT_FALSE(Panel->ProcessIRCMessage(&Notice));
  EXPECT_FALSE(Panel->ProcessIRCMessage(nullptr));
  // An empty text or sender shows nothing but is still a private message.
  Message.Msg.clear();
  EXPECT_TRUE(Panel->ProcessIRCMessage(&Message));
  // Shown was taken before the refused kinds, so this also proves that they left no text.
  EXPECT_EQ(View(), Shown);
}

TEST_F(ChatPrivChannelPanel, AtTwiceTheScaleSendStaysInsideTheBar) {
  // 192 is twice the usual 96 pixels per inch, and it is set before Make so that the panel is
  // built at that scale.
  Service->PixelsPerInch = 192;
  Make();
  Panel->ChatPnl()->SetWidth(600);
  Pump();
  // In a bar 600 wide, Send starts at 548 and ends at 594, leaving 6 pixels at the right; the edit
  // ends at 542, 6 before the button.
  EXPECT_EQ(Panel->ChatPnl()->Width() - Panel->SendBtn()->Left(), 52);
  EXPECT_EQ(Panel->SendBtn()->Width(), 46);
  EXPECT_LE(Panel->SendBtn()->Left() + Panel->SendBtn()->Width(), Panel->ChatPnl()->Width());
  EXPECT_EQ(Panel->ChatEdt()->Left() + Panel->ChatEdt()->Width(), Panel->SendBtn()->Left() - 6);
}

}  // namespace
