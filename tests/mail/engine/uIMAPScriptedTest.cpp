// The IMAP thread against scripted servers, for the answers dovecot will not give:
// a refused body fetch before a server copy goes, and a refused SEARCH ALL.
#include <gtest/gtest.h>

#include "IMAPAccountFixture.h"
#include "mail/uEmailMessages.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "storage/messages/uEmailFolderTypes.h"
#include "support/ScriptedServer.h"

namespace {

// Plays the server's side of short IMAP dialogues in which each step pairs the command expected
// from the thread with the answer to send. CheckSteps holds the first three steps and CheckedInbox
// makes the thread go through them, so a test adds its own steps from tag Q0004 on and then runs
// the one command it is about. The PREAUTH greeting announces the capabilities and needs no login,
// which is why the scripts start with SELECT.
const QByteArray kGreeting = "* PREAUTH [CAPABILITY IMAP4rev1 UIDPLUS] ready\r\n";
// UIDVALIDITY and UIDNEXT stay the same in each answer, also in the STATUS of the last test, so
// the thread finds the mailbox it already knows.
const QByteArray kSelected =
    "* 1 EXISTS\r\n* OK [UIDVALIDITY 7] ok\r\n* OK [UIDNEXT 2] ok\r\n* OK [UNSEEN 1] ok\r\n";

// The check of a one-message INBOX: selected, its delimiter asked for, and its
// header fetched (sync period "all messages").
QList<TScriptStep> CheckSteps() {
  // The tags count up with each command, so a step put in between shifts all those after it. {15}
  // is the length in bytes of the header that follows: 11 for "Subject: hi" and 4 for the two line
  // ends.
  return {{"Q0001 SELECT \"INBOX\"", kSelected + "Q0001 OK [READ-WRITE] done\r\n"},
          {"Q0002 LIST \"\" \"\"", "* LIST (\\Noselect) \"/\" \"\"\r\nQ0002 OK done\r\n"},
          {"Q0003 FETCH 1 \\(UID FLAGS INTERNALDATE BODY\\.PEEK\\[HEADER\\]\\)",
           "* 1 FETCH (UID 1 FLAGS () INTERNALDATE \"01-Dec-2026 10:00:00 +0000\" BODY[HEADER] {15}\r\n"
           "Subject: hi\r\n\r\n)\r\nQ0003 OK done\r\n"}};
}

// Connected to the script and INBOX checked; the INBOX folder's id.
int CheckedInbox(TIMAPAccountFixture& aFixture, int aPort) {
  // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to return
  // the folder's ID.
  EXPECT_TRUE(aFixture.Open(aPort, QStringLiteral("scripted"), true, true, 1));
  aFixture.Run(EMAIL_CHECK_ACCOUNT_MSG, 0, 0, EMAIL_ACCOUNTCHECKED_MSG);
  const int Inbox = aFixture.Folder(QStringLiteral("INBOX"));
  EXPECT_EQ(aFixture.UIDs(Inbox), QStringList{QStringLiteral("1")});
  return Inbox;
}

TEST(IMAPScripted, AHeaderOnlyMessageWhoseBodyIsRefusedStaysOnTheServer) {
  const struct {
    const char* Name;
    win::UINT Msg;
    int Code;
  } Commands[] = {{"trash", EMAIL_TRASH_MESSAGE_MSG, esTrashMessages},
                  {"archive", EMAIL_ARCHIVE_MSG, esArchive},
                  {"move to a local folder", EMAIL_MOVE_MESSAGE_MSG, esMoveMessages}};
  // Each command gets a new server and a new account, since a script can be played once and the
  // stored rows must not carry over.
  for (const auto& Command : Commands) {
    SCOPED_TRACE(Command.Name);
    QList<TScriptStep> Steps = CheckSteps();
    // The command selects INBOX again and asks for the whole body, as the check stored the header
    // alone. The refusal comes at that point, before the server copy may go.
    Steps << TScriptStep{"Q0004 SELECT \"INBOX\"", kSelected + "Q0004 OK [READ-WRITE] done\r\n"}
          << TScriptStep{"Q0005 UID FETCH 1 \\(UID FLAGS INTERNALDATE BODY\\.PEEK\\[\\]\\)", "Q0005 NO not now\r\n"};
    TScriptedServer Server(kGreeting, Steps);
    TIMAPAccountFixture F;
    const int Inbox = CheckedInbox(F, Server.Port());
    const int Local = F.AddLocalFolder(QStringLiteral("Local"));
    F.Select(Inbox, {QStringLiteral("1")});
    int ID = 0;
    ASSERT_TRUE(EmailDatabaseCalls(F.Manager)->EMAIL_GetMessageID(Inbox, QStringLiteral("1"), ID));
    // LPARAM differs by command: the account for an archive, the target folder for a move, the
    // source folder for the trash.
    const qint64 LParam = Command.Msg == EMAIL_ARCHIVE_MSG ? F.AccountID
                          : Command.Msg == EMAIL_MOVE_MESSAGE_MSG ? Local
                                                                  : Inbox;
    const std::vector<TPostedMessage> Replies =
        F.Run(Command.Msg, static_cast<win::WPARAM>(ID), static_cast<win::LPARAM>(LParam), EMAIL_STATUS_MSG);
    // The status message is the sole reply, so no success was reported beside it.
    EXPECT_EQ(Replies, (std::vector<TPostedMessage>{{EMAIL_STATUS_MSG, static_cast<win::WPARAM>(Command.Code),
                                                     static_cast<win::LPARAM>(F.AccountID)}}));
    // The script was played to its end, so the body really was asked for and refused.
    EXPECT_TRUE(Server.Finished());
    // Nothing was marked or expunged, and the row stayed where it was.
    EXPECT_FALSE(Server.Received().contains("STORE"));
    EXPECT_FALSE(Server.Received().contains("EXPUNGE"));
    // The row is still in INBOX, and no copy without a body was left in the trash or the local
    // folder.
    EXPECT_EQ(F.UIDs(Inbox), QStringList{QStringLiteral("1")});
    EXPECT_TRUE(F.Headers(F.SpecialFolder(EMAIL_FOLDER_TRASH)).isEmpty());
    EXPECT_TRUE(F.Headers(Local).isEmpty());
  }
}

TEST(IMAPScripted, ARefusedSearchOfAllMessagesBecomesAWalkOfThemAll) {
  QList<TScriptStep> Steps = CheckSteps();
  // The refused SEARCH is followed by the same FETCH by sequence number as in the check, but now
  // the answer has \Seen where the first one had no flags.
  Steps << TScriptStep{"Q0004 NOOP", "Q0004 OK done\r\n"}
        << TScriptStep{"Q0005 STATUS \"INBOX\" \\(MESSAGES RECENT UIDNEXT UIDVALIDITY\\)",
                       "* STATUS INBOX (MESSAGES 1 RECENT 0 UIDNEXT 2 UIDVALIDITY 7)\r\nQ0005 OK done\r\n"}
        << TScriptStep{"Q0006 SEARCH ALL", "Q0006 BAD not here\r\n"}
        << TScriptStep{"Q0007 FETCH 1 \\(UID FLAGS INTERNALDATE BODY\\.PEEK\\[HEADER\\]\\)",
                       "* 1 FETCH (UID 1 FLAGS (\\Seen) INTERNALDATE \"01-Dec-2026 10:00:00 +0000\" BODY[HEADER] {15}\r\n"
                       "Subject: hi\r\n\r\n)\r\nQ0007 OK done\r\n"};
  TScriptedServer Server(kGreeting, Steps);
  TIMAPAccountFixture F;
  const int Inbox = CheckedInbox(F, Server.Port());
  {
    const std::lock_guard Guard(F.Tab->Lock);
    // One search record with its default values, which the script expects to arrive as SEARCH ALL.
    F.Tab->SearchParameters.Search = {TIdIMAP4SearchRec{}};
  }
  const std::vector<TPostedMessage> Replies = F.LoadFolder(Inbox);
  ASSERT_FALSE(Replies.empty());
  // The load ends as a normal one: the refused search is not reported as the final result.
  EXPECT_EQ(Replies.back().Msg, EMAIL_HEADERS_LOADED_MSG);
  EXPECT_TRUE(Server.Finished()) << Server.Received().constData();
  // The walk saw the server's new flag.
  EXPECT_NE(EmailDatabaseCalls(F.Manager)->EMAIL_GetMessageFlags(Inbox, QStringLiteral("1")) & 0x20, 0);
}

}  // namespace
