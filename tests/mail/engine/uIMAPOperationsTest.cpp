// The IMAP thread's message and folder commands against dovecot on loopback, once
// with MOVE and UIDPLUS announced and once without either; Python's imaplib checks
// the server's state after each command.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "IMAPAccountFixture.h"
#include "ImaplibPeer.h"
#include "mail/uArticle.h"
#include "mail/uEmailMessages.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "storage/messages/uEmailFolderTypes.h"
#include "support/MailServers.h"

namespace {

// Runs IMAP commands against two dovecot servers that live as long as the suite, then compares the
// messages posted to the tab, the rows in the local database and the mailboxes as imaplib sees
// them. A test prepares the server through Imaplib where it needs to, calls OpenAccount to mirror
// it, selects messages or fills the tab's fields under its lock, and sends the command with Run.
// The servers keep what a test did to them, so each test has a user of its own in this list, and a
// new test needs a new name here.
const char* const kUsers[] = {"move", "append", "trash", "toggle", "folders", "rename", "out", "other",
                              "gone", "marked", "archive", "names"};

// dovecot's own list without MOVE and UIDPLUS.
constexpr char kPlainCapabilities[] =
    "imap_capability = IMAP4rev1 SASL-IR LOGIN-REFERRALS ID ENABLE IDLE SORT THREAD=REFERENCES MULTIAPPEND "
    "UNSELECT CHILDREN NAMESPACE LIST-EXTENDED I18NLEVEL=1 ESEARCH SEARCHRES WITHIN CONTEXT=SEARCH LIST-STATUS "
    "SPECIAL-USE LITERAL+\n";

// The parameter picks the server: true for dovecot's own capabilities, false for
// kPlainCapabilities. The servers are static and shared; F and Inbox are made anew for each test.
class IMAPOperationsTest : public testing::TestWithParam<bool> {
 protected:
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    for (const bool Extended : {true, false}) {
      // A reference to the static pointer, so that the assignment below lands in the class and not
      // in a local copy.
      auto*& Server = Extended ? sExtended : sPlain;
      Server = new TDovecotServer(sFolder->path() + (Extended ? QStringLiteral("/ext") : QStringLiteral("/plain")));
      // The tests spell paths such as A/B/C and split LIST lines at "/", so both servers must use
      // this separator.
      Server->AddConfig("namespace inbox {\n  inbox = yes\n  separator = /\n}\n");
      if (!Extended) Server->AddConfig(kPlainCapabilities);
      for (const char* User : kUsers) {
        const QString Name = QString::fromLatin1(User);
        Server->AddUser(Name, QStringLiteral("secret"));
        // In a fresh INBOX these three get the UIDs 1 to 3, which the tests name as literals.
        for (int I = 1; I <= 3; ++I) Server->AddMessage(Name, SampleMessage("inbox " + QByteArray::number(I)));
      }
      ASSERT_TRUE(Server->Start()) << Server->Error().toStdString();
    }
  }
  static void TearDownTestSuite() {
    // The servers go before the folder that holds their data. Deleting a null pointer does
    // nothing, so this also holds when the setup stopped half way.
    delete sExtended;
    delete sPlain;
    delete sFolder;
    sExtended = sPlain = nullptr;
    sFolder = nullptr;
  }

  TDovecotServer& Server() const { return GetParam() ? *sExtended : *sPlain; }
  // Runs a Python snippet as the given user on the server under test. A failed script is recorded
  // as a test failure, but the output is still returned and the test goes on.
  QByteArray Imaplib(const QString& aUser, const QByteArray& aSnippet) {
    const TImaplibResult Result = RunImaplib(Server().ImapPort(), aUser, aSnippet);
    EXPECT_TRUE(Result.Ok) << Result.Errors.toStdString();
    return Result.Output;
  }
  // Connected, INBOX checked (its three messages stored as headers) and the
  // mailbox list mirrored.
  void OpenAccount(const QString& aUser, int aInboxCount = 3) {
    // Mailboxes a test wants mirrored must exist on the server before this call, since the folder
    // list is fetched once here. Messages outside INBOX are not loaded by it; a test calls
    // LoadFolder for those.
    ASSERT_TRUE(F.Open(Server().ImapPort(), aUser, true, true, 0));
    F.Run(EMAIL_CHECK_ACCOUNT_MSG, 0, 0, EMAIL_ACCOUNTCHECKED_MSG);
    ASSERT_EQ(F.Run(EMAIL_IMAP_GET_FOLDERS_MSG, 0, 0, EMAIL_IMAP_FOLDERS_MSG).back().Msg, EMAIL_IMAP_FOLDERS_MSG);
    Inbox = F.Folder(QStringLiteral("INBOX"));
    ASSERT_GT(Inbox, 0);
    ASSERT_EQ(F.UIDs(Inbox).size(), aInboxCount);
  }
  // Turns a folder and UID into the database's message ID, or 0 when there is no such row. Used as
  // an argument of Run, it is looked up before the command can move or delete the row.
  int IdOf(int aFolderID, const QString& aUID) {
    int ID = 0;
    return EmailDatabaseCalls(F.Manager)->EMAIL_GetMessageID(aFolderID, aUID, ID) ? ID : 0;
  }
  // The reply to a command that succeeded: the account's ID is in WPARAM.
  TPostedMessage Done(win::UINT aMsg) const { return {aMsg, static_cast<win::WPARAM>(F.AccountID), 0}; }
  // The reply to a command that failed: here WPARAM holds the error code and the account's ID
  // moves to LPARAM.
  TPostedMessage Failed(int aCode) const {
    return {EMAIL_STATUS_MSG, static_cast<win::WPARAM>(aCode), static_cast<win::LPARAM>(F.AccountID)};
  }
  // Returns the replies posted for the command. Tests of a failure also pass the success message
  // as aDone and get the status message back in its place. Comparing the whole vector, not just
  // its last entry, also shows that nothing else was reported.
  std::vector<TPostedMessage> Run(win::UINT aMsg, qint64 aWParam, qint64 aLParam, win::UINT aDone) {
    return F.Run(aMsg, static_cast<win::WPARAM>(aWParam), static_cast<win::LPARAM>(aLParam), aDone);
  }

  static QTemporaryDir* sFolder;
  static TDovecotServer* sExtended;
  static TDovecotServer* sPlain;
  TIMAPAccountFixture F;
  int Inbox = 0;
};

QTemporaryDir* IMAPOperationsTest::sFolder = nullptr;
TDovecotServer* IMAPOperationsTest::sExtended = nullptr;
TDovecotServer* IMAPOperationsTest::sPlain = nullptr;

const QString kMove = QStringLiteral("move");

TEST_P(IMAPOperationsTest, AMessageMovesBetweenTwoRemoteFolders) {
  Imaplib(kMove, "M.create('Done')\n");
  OpenAccount(kMove);
  const int Done = F.Folder(QStringLiteral("Done"));
  ASSERT_GT(Done, 0);
  F.Select(Inbox, {QStringLiteral("2")});
  // The local variable Done hides the method of that name, hence this->.
  EXPECT_EQ(Run(EMAIL_MOVE_MESSAGE_MSG, IdOf(Inbox, QStringLiteral("2")), Done, EMAIL_MESSAGE_MOVED_MSG),
            (std::vector<TPostedMessage>{this->Done(EMAIL_MESSAGE_MOVED_MSG)}));
  // UID 2 has left INBOX. For the target only the number of messages is checked, as the moved one
  // gets a new UID there.
  EXPECT_EQ(Imaplib(kMove, "print(uids('INBOX'), len(uids('Done')))\n"), "[1, 3] 1");
  EXPECT_EQ(F.UIDs(Inbox), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
}

TEST_P(IMAPOperationsTest, LocalMessagesAreAppendedInTurnAndAnUnreadableOneIsSkipped) {
  const QString User = QStringLiteral("append");
  OpenAccount(User);
  const int Local = F.AddLocalFolder(QStringLiteral("Kept"));
  ASSERT_GT(Local, 0);
  const int First = F.StoreMessage(Local, SampleMessage("local one"));
  const int Second = F.StoreMessage(Local, SampleMessage("local two"));
  // 999999 names no stored message: it cannot be loaded and is passed over.
  F.SelectIDs(Local, {First, 999999, Second});
  EXPECT_EQ(Run(EMAIL_MOVE_MESSAGE_MSG, First, Inbox, EMAIL_MESSAGE_MOVED_MSG),
            (std::vector<TPostedMessage>{Done(EMAIL_MESSAGE_MOVED_MSG)}));
  // INBOX held three messages, so the two appended ones become 4 and 5, in the order of the
  // selection and with no gap for the one that was skipped.
  EXPECT_EQ(Imaplib(User,
                    "M.select('INBOX')\n"
                    "print(M.search(None, 'SUBJECT', '\"local one\"')[1][0].decode(),"
                    " M.search(None, 'SUBJECT', '\"local two\"')[1][0].decode())\n"),
            "4 5");
  // Both rows have left the local folder: this is a move, not a copy.
  EXPECT_TRUE(F.Headers(Local).isEmpty());
}

TEST_P(IMAPOperationsTest, ATrashedRemoteMessageLeavesTheServerAndStaysInTheLocalTrash) {
  const QString User = QStringLiteral("trash");
  OpenAccount(User);
  const int Trash = F.SpecialFolder(EMAIL_FOLDER_TRASH);
  F.Select(Inbox, {QStringLiteral("1")});
  // LPARAM is the folder the message comes from; the local trash is not named in the command.
  EXPECT_EQ(Run(EMAIL_TRASH_MESSAGE_MSG, IdOf(Inbox, QStringLiteral("1")), Inbox, EMAIL_MESSAGE_TRASHED_MSG),
            (std::vector<TPostedMessage>{Done(EMAIL_MESSAGE_TRASHED_MSG)}));
  EXPECT_EQ(Imaplib(User, "print(uids('INBOX'))\n"), "[2, 3]");
  const TEmailHeaderInfoArray Trashed = F.Headers(Trash);
  ASSERT_EQ(Trashed.size(), 1);
  // Only a header was stored: the body was fetched before the server copy went.
  EXPECT_TRUE(F.HasWholeMessage(Trashed[0].ID));
}

TEST_P(IMAPOperationsTest, ALabelStaysLocalAndTheReadStateReachesTheServer) {
  const QString User = QStringLiteral("toggle");
  OpenAccount(User);
  F.Select(Inbox, {QStringLiteral("1"), QStringLiteral("3")});
  // No message is named in the command: WPARAM is the account, and the messages are those of the
  // selection. LPARAM 3 is the label.
  EXPECT_EQ(Run(EMAIL_TOGGLE_FLAG_MSG, F.AccountID, 3, EMAIL_FLAG_TOGGLED_MSG),
            (std::vector<TPostedMessage>{Done(EMAIL_FLAG_TOGGLED_MSG)}));
  const QByteArray Unseen = "M.select('INBOX')\nprint(M.search(None, 'UNSEEN')[1][0].decode())\n";
  EXPECT_EQ(Imaplib(User, Unseen), "1 2 3");
  // Label n is kept as the bit 0x1000 << n, so label 3 is 0x8000.
  EXPECT_NE(EmailDatabaseCalls(F.Manager)->EMAIL_GetMessageFlags(Inbox, QStringLiteral("3")) & (0x1000 << 3), 0);
  EXPECT_EQ(Run(EMAIL_TOGGLE_FLAG_MSG, F.AccountID, EMAIL_READ_STATE_FLAG, EMAIL_FLAG_TOGGLED_MSG),
            (std::vector<TPostedMessage>{Done(EMAIL_FLAG_TOGGLED_MSG)}));
  // Messages 1 and 3 were selected and are now read, which leaves 2 as the only unseen one.
  EXPECT_EQ(Imaplib(User, Unseen), "2");
  // 0x20 is the bit of the read state in the stored flags, so the local row agrees with the
  // server.
  EXPECT_NE(EmailDatabaseCalls(F.Manager)->EMAIL_GetMessageFlags(Inbox, QStringLiteral("1")) & 0x20, 0);
}

TEST_P(IMAPOperationsTest, FoldersAreAddedOnTheServerOnlyUnderItsMailboxes) {
  const QString User = QStringLiteral("folders");
  OpenAccount(User);
  const int Root = F.SpecialFolder(EMAIL_FOLDER_INBOX);
  // The order matters: Q1 goes under Projects, whose ID is not known until the second entry has
  // been added. Its parent is therefore given as -1 and looked up in the loop.
  const struct {
    qint64 Parent;
    QString Name;
  } Adds[] = {{static_cast<qint64>(EMAIL_ADD_FOLDER_TOP), QStringLiteral("Private")},
              {Root, QStringLiteral("Projects")},
              {-1, QStringLiteral("Q1")}};
  for (const auto& Add : Adds) {
    const qint64 Parent = Add.Parent == -1 ? F.Folder(QStringLiteral("Projects")) : Add.Parent;
    {
      // The new folder's details are handed over through the tab. The block ends before Run, so
      // the lock is not held while the thread works on the command.
      const std::lock_guard Guard(F.Tab->Lock);
      F.Tab->AddParent = static_cast<qint32>(Parent);
      F.Tab->AddAccount = F.AccountID;
      F.Tab->AddName = Add.Name;
    }
    EXPECT_EQ(Run(EMAIL_ADD_FOLDER_MSG, Parent, F.AccountID, EMAIL_FOLDER_ADDED_MSG),
              (std::vector<TPostedMessage>{Done(EMAIL_FOLDER_ADDED_MSG)}))
        << Add.Name.toStdString();
    EXPECT_GT(F.FolderNamed(Add.Name), 0);
  }
  // Each LIST line is cut at the separator to leave the name. Private is missing because a
  // top-level folder is local, while Q1 carries its parent's path.
  EXPECT_EQ(Imaplib(User, "print(sorted(l.decode().split(' \"/\" ')[1] for l in M.list()[1]))\n"),
            "['INBOX', 'Projects', 'Projects/Q1']");
}

TEST_P(IMAPOperationsTest, ARenameKeepsTheParentPathAndAMoveUnderALocalFolderDeletesTheMailbox) {
  const QString User = QStringLiteral("rename");
  Imaplib(User, "M.create('A/B/C')\nM.append('A/B/C', None, None, b'Subject: deep\\r\\n\\r\\nbody\\r\\n')\n");
  OpenAccount(User);
  const int C = F.Folder(QStringLiteral("A/B/C"));
  ASSERT_GT(C, 0);
  {
    const std::lock_guard Guard(F.Tab->Lock);
    F.Tab->RenameFolder = C;
    // Just the last part of the path is given; the thread has to put A/B/ in front of it.
    F.Tab->RenameTo = QStringLiteral("D");
  }
  EXPECT_EQ(Run(EMAIL_RENAME_FOLDER_MSG, C, F.AccountID, EMAIL_FOLDER_RENAMED_MSG),
            (std::vector<TPostedMessage>{Done(EMAIL_FOLDER_RENAMED_MSG)}));
  const QByteArray List = "print(sorted(l.decode().split(' \"/\" ')[1] for l in M.list()[1]))\n";
  EXPECT_EQ(Imaplib(User, List), "['A', 'A/B', 'A/B/D', 'INBOX']");
  // The path leads to the same folder ID as before, so the row was renamed and not replaced by a
  // new one.
  EXPECT_EQ(F.Folder(QStringLiteral("A/B/D")), C);

  // Under a local folder the mailbox goes; its message stays, whole, in the store.
  F.LoadFolder(C);
  ASSERT_EQ(F.UIDs(C).size(), 1);
  const int Local = F.AddLocalFolder(QStringLiteral("Shelf"));
  EXPECT_EQ(Run(EMAIL_MOVE_FOLDER_MSG, C, Local, EMAIL_FOLDER_MOVED_MSG),
            (std::vector<TPostedMessage>{Done(EMAIL_FOLDER_MOVED_MSG)}));
  // A and A/B were only the path of A/B/D: they go with it.
  EXPECT_EQ(Imaplib(User, List), "['INBOX']");
  EXPECT_EQ(F.WholeMessages(C), 1);
}

TEST_P(IMAPOperationsTest, AHeaderOnlyMessageOfALocalFolderCannotBeOpened) {
  const QString User = QStringLiteral("out");
  OpenAccount(User);
  // Moved out of the server: whole in the local folder, so it opens.
  const int Local = F.AddLocalFolder(QStringLiteral("Out"));
  F.Select(Inbox, {QStringLiteral("1")});
  EXPECT_EQ(Run(EMAIL_MOVE_MESSAGE_MSG, IdOf(Inbox, QStringLiteral("1")), Local, EMAIL_MESSAGE_MOVED_MSG),
            (std::vector<TPostedMessage>{Done(EMAIL_MESSAGE_MOVED_MSG)}));
  EXPECT_EQ(Imaplib(User, "print(uids('INBOX'))\n"), "[2, 3]");
  const TEmailHeaderInfoArray Moved = F.Headers(Local);
  ASSERT_EQ(Moved.size(), 1);
  // Unlike the replies built by Done, this one carries the message's ID in LPARAM.
  EXPECT_EQ(Run(EMAIL_GET_MESSAGE_MSG, Moved[0].ID, 0, EMAIL_MESSAGE_LOADED_MSG),
            (std::vector<TPostedMessage>{{EMAIL_MESSAGE_LOADED_MSG, static_cast<win::WPARAM>(F.AccountID),
                                          static_cast<win::LPARAM>(Moved[0].ID)}}));
  // A row of a local folder with its header alone.
  TArticle Header;
  ASSERT_TRUE(Header.LoadFromPlainText("Subject: header only\r\n\r\n"));
  ASSERT_TRUE(EmailDatabaseCalls(F.Manager)->EMAIL_StoreHeader(F.AccountID, Header, Local, 0));
  int HeaderOnly = 0;
  // EMAIL_StoreHeader does not hand back the new row's ID, so the row is found by its subject.
  for (const TEmailHeaderInfo& Row : F.Headers(Local))
    if (Row.Subject == QStringLiteral("header only")) HeaderOnly = Row.ID;
  // A local folder has no server copy from which the missing body could be fetched, so the load
  // ends in an error.
  EXPECT_EQ(Run(EMAIL_GET_MESSAGE_MSG, HeaderOnly, 0, EMAIL_MESSAGE_LOADED_MSG),
            (std::vector<TPostedMessage>{Failed(esLoadMessage)}));
  // A header-only row of a mirrored folder is fetched whole, and read.
  const int Remote = IdOf(Inbox, QStringLiteral("2"));
  EXPECT_EQ(Run(EMAIL_GET_MESSAGE_MSG, Remote, 0, EMAIL_MESSAGE_LOADED_MSG).back().Msg, EMAIL_MESSAGE_LOADED_MSG);
  EXPECT_TRUE(F.HasWholeMessage(Remote));
  // This search answers with sequence numbers: UID 1 has left INBOX, so UID 2 is now message 1.
  EXPECT_EQ(Imaplib(User, "M.select('INBOX')\nprint(M.search(None, 'SEEN')[1][0].decode())\n"), "1");
}

// The UID commands go to the messages' own mailbox, whatever a check selected.
TEST_P(IMAPOperationsTest, ADeleteHitsTheMessagesOwnMailboxAfterACheckSelectedInbox) {
  const QString User = QStringLiteral("other");
  Imaplib(User, "M.create('Other')\nM.append('Other', None, None, b'Subject: other\\r\\n\\r\\nbody\\r\\n')\n");
  OpenAccount(User);
  const int Other = F.Folder(QStringLiteral("Other"));
  F.LoadFolder(Other);
  ASSERT_EQ(F.UIDs(Other), QStringList{QStringLiteral("1")});
  // Puts INBOX back as the selected mailbox. Both mailboxes hold a UID 1, so a delete sent without
  // selecting Other again would hit the wrong message.
  F.Run(EMAIL_CHECK_ACCOUNT_MSG, 0, 0, EMAIL_ACCOUNTCHECKED_MSG);
  F.Select(Other, {QStringLiteral("1")});
  EXPECT_EQ(Run(EMAIL_DELETE_MESSAGE_MSG, IdOf(Other, QStringLiteral("1")), Other, EMAIL_MESSAGE_DELETED_MSG),
            (std::vector<TPostedMessage>{Done(EMAIL_MESSAGE_DELETED_MSG)}));
  EXPECT_EQ(Imaplib(User, "print(uids('INBOX'), uids('Other'))\n"), "[1, 2, 3] []");
  EXPECT_TRUE(F.UIDs(Other).isEmpty());
}

TEST_P(IMAPOperationsTest, AMailboxMadeAgainSinceItWasOpenedAbortsTheCommand) {
  const QString User = QStringLiteral("gone");
  Imaplib(User, "M.create('Other')\nM.append('Other', None, None, b'Subject: other\\r\\n\\r\\nbody\\r\\n')\n");
  OpenAccount(User);
  const int Other = F.Folder(QStringLiteral("Other"));
  F.LoadFolder(Other);
  // The new mailbox again has a message with UID 1, so the UID alone cannot show that it is a
  // different one; a changed UIDVALIDITY can.
  Imaplib(User, "M.delete('Other')\nM.create('Other')\nM.append('Other', None, None, b'Subject: new\\r\\n\\r\\nb\\r\\n')\n");
  F.Select(Other, {QStringLiteral("1")});
  EXPECT_EQ(Run(EMAIL_DELETE_MESSAGE_MSG, IdOf(Other, QStringLiteral("1")), Other, EMAIL_MESSAGE_DELETED_MSG),
            (std::vector<TPostedMessage>{Failed(esDeleteMessages)}));
  // Neither the new message on the server nor the old local row was touched.
  EXPECT_EQ(Imaplib(User, "print(uids('Other'))\n"), "[1]");
  EXPECT_EQ(F.UIDs(Other), QStringList{QStringLiteral("1")});
}

TEST_P(IMAPOperationsTest, AMessageAnotherClientMarkedDeletedSurvivesOurDelete) {
  const QString User = QStringLiteral("marked");
  OpenAccount(User);
  // The backslash is escaped twice, for C++ and for Python, so that the server gets \Deleted. The
  // flag is set after the account was opened, as another client would do it.
  Imaplib(User, "M.select('INBOX')\nM.uid('STORE', '3', '+FLAGS', '(\\\\Deleted)')\n");
  F.Select(Inbox, {QStringLiteral("1")});
  EXPECT_EQ(Run(EMAIL_DELETE_MESSAGE_MSG, IdOf(Inbox, QStringLiteral("1")), Inbox, EMAIL_MESSAGE_DELETED_MSG),
            (std::vector<TPostedMessage>{Done(EMAIL_MESSAGE_DELETED_MSG)}));
  // Without UIDPLUS ours stays marked rather than taking the other one along.
  EXPECT_EQ(Imaplib(User, "print(uids('INBOX'))\n"), GetParam() ? "[2, 3]" : "[1, 2, 3]");
  // The local row of UID 1 goes in both cases, even where the server still holds the marked
  // message.
  EXPECT_EQ(F.UIDs(Inbox), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
}

TEST_P(IMAPOperationsTest, AnArchiveDeletesOnTheServerOnlyTheMessagesItMoved) {
  const QString User = QStringLiteral("archive");
  // Without a Date header there is no year to file the message under. It becomes UID 4, hence the
  // count of four below.
  Imaplib(User, "M.append('INBOX', None, None, b'Subject: undated\\r\\n\\r\\nbody\\r\\n')\n");
  OpenAccount(User, 4);
  F.Select(Inbox, {QStringLiteral("1"), QStringLiteral("4")});
  EXPECT_EQ(Run(EMAIL_ARCHIVE_MSG, IdOf(Inbox, QStringLiteral("1")), F.AccountID, EMAIL_ARCHIVED_MSG),
            (std::vector<TPostedMessage>{Done(EMAIL_ARCHIVED_MSG)}));
  // The undated message stays in INBOX, here and on the server.
  EXPECT_EQ(Imaplib(User, "print(uids('INBOX'))\n"), "[2, 3, 4]");
  EXPECT_EQ(F.UIDs(Inbox), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
  // The folder is named after the year of the message's date. It holds one message, so the undated
  // one was not filed there either.
  const int Year = F.FolderNamed(QStringLiteral("2026"));
  ASSERT_GT(Year, 0);
  ASSERT_EQ(F.Headers(Year).size(), 1);
  EXPECT_TRUE(F.HasWholeMessage(F.Headers(Year)[0].ID));
}

TEST_P(IMAPOperationsTest, MailboxNamesWithAnyLettersRoundTrip) {
  const QString User = QStringLiteral("names");
  OpenAccount(User);
  const int Root = F.SpecialFolder(EMAIL_FOLDER_INBOX);
  // The umlauts and ß have to be encoded for the server, while the quotes and the backslash have
  // to be escaped in the quoted string of the command.
  const QString Odd = QStringLiteral("Grüße \"zitiert\" \\ Ordner");
  {
    const std::lock_guard Guard(F.Tab->Lock);
    F.Tab->AddParent = Root;
    F.Tab->AddAccount = F.AccountID;
    F.Tab->AddName = Odd;
  }
  EXPECT_EQ(Run(EMAIL_ADD_FOLDER_MSG, Root, F.AccountID, EMAIL_FOLDER_ADDED_MSG).back().Msg, EMAIL_FOLDER_ADDED_MSG);
  // The server holds it in modified UTF-7.
  EXPECT_TRUE(Imaplib(User, "print([l.decode() for l in M.list()[1]])\n").contains("Gr&APwA3w-e"));
  const int Folder = F.FolderNamed(Odd);
  ASSERT_GT(Folder, 0);
  // Here a backslash stands right before a quote, so escaping the two in the wrong order would
  // change the name.
  const QString Renamed = QStringLiteral("Ärger ' \\\" ok");
  {
    const std::lock_guard Guard(F.Tab->Lock);
    F.Tab->RenameFolder = Folder;
    F.Tab->RenameTo = Renamed;
  }
  EXPECT_EQ(Run(EMAIL_RENAME_FOLDER_MSG, Folder, F.AccountID, EMAIL_FOLDER_RENAMED_MSG).back().Msg,
            EMAIL_FOLDER_RENAMED_MSG);
  // Listed back by the thread itself: the same name, the same folder.
  EXPECT_EQ(Run(EMAIL_IMAP_GET_FOLDERS_MSG, 0, 0, EMAIL_IMAP_FOLDERS_MSG).back().Msg, EMAIL_IMAP_FOLDERS_MSG);
  // A name decoded differently from the one stored would show up as another folder, with another
  // ID.
  EXPECT_EQ(F.Folder(Renamed), Folder);
  EXPECT_EQ(F.Folder(Odd), 0);
}

// testing::Bool() runs each test with false and with true; the function supplies the last part of
// the test's name, which must be unique and may hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutMove, IMAPOperationsTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& aInfo) {
                           return aInfo.param ? std::string("MoveAndUidPlus") : std::string("Neither");
                         });

}  // namespace
