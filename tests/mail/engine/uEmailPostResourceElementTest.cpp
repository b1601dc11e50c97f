// The send task through the service object's fetch and task children: SMTP to the
// aiosmtpd helper on loopback (STARTTLS and implicit TLS, with AUTH) and to
// smtp-sink (no log-in), then filed in the account's Sent folder of email.db.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "MailEngineHarness.h"
#include "TaskThreadSupport.h"
#include "editors/uArticleInfo.h"
#include "foundation/uCertificates.h"
#include "mail/uArticle.h"
#include "mail/uEmailPostResourceElement.h"
#include "resources/elements/uOwnerInfo.h"
#include "storage/core/uMessageNumbers.h"
#include "storage/messages/uEmailFolderTypes.h"
#include "support/ExternalTool.h"
#include "support/MailServers.h"
#include "support/TestCertificates.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "service/manager/uResourceTasks.h"

namespace {

// Has a recipient in each of To, Cc and Bcc, so the envelope and the headers can be told apart.
// The body line with a leading full stop has to be doubled on the SMTP wire and restored by the
// server; a slip there changes the received bytes.
const QByteArray kMessage =
    "From: Alice <alice@test.invalid>\r\nTo: Bob <bob@test.invalid>\r\nCc: carol@test.invalid\r\n"
    "Bcc: Dave <dave@test.invalid>\r\nSubject: Quarterly figures\r\n"
    "Date: Mon, 06 May 2024 07:08:09 +0000\r\nMessage-ID: <q1@test.invalid>\r\n\r\n"
    ".A line that begins with a full stop.\r\nThe figures.\r\n";

// The composer as the send task's owner: its thread takes the task notices.
class TComposerDouble final : public IResourceTabPanel {
 public:
  explicit TComposerDouble(qint32 aPageID = 1) : FPageID(aPageID) {}
  win::HWND Handle() override { return Window.Handle(); }
  qint32 PageID() const override { return FPageID; }
  win::DWORD WorkerThreadID() const override { return Thread.ThreadID(); }
  void SetResponseText(const QString&) override {}

  // The done notices that came so far.
  int DoneNotices() {
    // Counts the whole record each time, so a caller who waits for a new notice has to compare
    // with an earlier count, as Send does.
    int Count = 0;
    for (const TPostedMessage& Message : Thread.Received()) Count += Message.Msg == POST_TASK_DONE_MSG ? 1 : 0;
    return Count;
  }

  // Two separate inboxes: Window records what is posted to the composer's window, Thread what is
  // posted to its worker thread. The done notices are counted in Thread, the wizard's result is
  // read from Window.
  TWindowRecorder Window;
  TMessageSink Thread;

 private:
  const qint32 FPageID;
};

// Keeps the certificates for the whole suite and gives each test a service object, account and
// composer of its own. A test starts a server, stores an account that points at it, makes a task
// with NewTask and passes it to Send, then looks at the server and at the account's folders.
class EmailPostTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    sCerts = new TTestCertificateSet;
    ASSERT_TRUE(
        WriteTestCertificateSet(sFolder->path() + QStringLiteral("/certs"), QStringLiteral("localhost"), *sCerts));
    // The servers' Good certificate has to pass the client's check, so the set's root is made a
    // trusted one before the first test runs.
    ASSERT_TRUE(AddUserTrustedRoot(sCerts->Root->Cert.get()));
  }
  static void TearDownTestSuite() {
    delete sCerts;
    delete sFolder;
    sCerts = nullptr;
    sFolder = nullptr;
  }

  void SetUp() override { FManager = &FHarness.Start(); }
  // The order matters: each task is first taken off the pending list and told to stop, then the
  // service object with its threads ends, and only then are the tasks freed. Freeing them earlier
  // could leave a thread with a dangling pointer.
  void TearDown() override {
    for (auto& Task : FTasks) {
      ResourceTasks(FManager)->RemoveResourceFromPending(Task->ID());
      Task->StopThreadUsage(false);
    }
    FHarness.Stop();
    FTasks.clear();
  }

  // A stored account whose outgoing server is the helper; localhost so that the
  // test certificates' name matches.
  int StoredAccount(int aPort, int aUseTLS) {
    MakeAccount(FAccount, QStringLiteral("Work"));
    // The incoming server is a filler on port 1; these tests only send.
    SetServer(FAccount.Incoming, EMAIL_ACCTYPE_POP3, 1, EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
    SetServer(FAccount.Outgoing, EMAIL_ACCTYPE_SMTP, aPort, aUseTLS, EMAIL_SECAUTH_USER_PASSWORD,
              QStringLiteral("secret"), QStringLiteral("localhost"));
    // Also writes the new id into FAccount, which NewTask and Folder read. Each call adds a
    // further account, so a loop that calls this gets fresh, empty folders on every pass.
    return FHarness.AddAccount(FAccount);
  }

  // An empty aText leaves the task without a message, for a test of just that or for one that
  // fills the task itself. The returned reference stays good when later tasks are added: FTasks
  // may move its pointers, but not the objects they point to.
  TEmailPostResourceElement& NewTask(const QByteArray& aText, qint32 aMessageID = -1, bool aConfigCheck = false) {
    auto Task = std::make_unique<TEmailPostResourceElement>(ResourceTasks(FManager)->GetNextResourceID(), FManager);
    Task->SetConfig(FAccount);
    Task->SetConfigCheck(aConfigCheck);
    if (!aText.isEmpty()) {
      TArticle Message;
      EXPECT_TRUE(Message.LoadFromPlainText(aText));
      EXPECT_TRUE(Task->CopyFromMessage(&Message));
    }
    if (aMessageID > 0) {
      // A stored draft or template: the record carries its id.
      TArticleInfo Info;
      TArticle Message;
      EXPECT_TRUE(Message.LoadFromPlainText(aText));
      EXPECT_TRUE(Message.CopyToInfo(Info, false));
      // Set after CopyToInfo, so that the id passed in is the one that reaches the task through
      // CopyFromInfo; the check below makes sure it did.
      Info.ID = aMessageID;
      EXPECT_TRUE(Task->CopyFromInfo(Info, false));
      EXPECT_EQ(Task->MessageID(), aMessageID);
    }
    EXPECT_TRUE(Task->AddTabContentsPanel(&FComposer, OWNER_TYPE_EDITORPANEL));
    FTasks.push_back(std::move(Task));
    return *FTasks.back();
  }

  // Sends through the fetch children and waits for the end (and the composer's notice).
  quint8 Send(TEmailPostResourceElement& aTask) {
    // Taken before the send, because notices of earlier tasks stay in the record: with two there
    // already, the wait below ends at the third.
    const int Before = FComposer.DoneNotices();
    EXPECT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_SendMessage(&aTask));
    // The wait must end on a failure status too, since the tests of failed sends come through here
    // and compare the returned status themselves.
    EXPECT_TRUE(AwaitElementStatus(&aTask, RES_STATUS_OK, true));
    // A configuration check sends the composer no done notice, so waiting for one would run into
    // the 10 second limit.
    if (!aTask.ConfigCheck()) {
      EXPECT_TRUE(win::RunUntil([&] { return FComposer.DoneNotices() > Before; }, 10000));
    }
    return aTask.Status();
  }

  // Looks in the latest stored account. The result is 0 once the folder has been deleted.
  int Folder(int aType) { return EmailDatabaseCalls(FManager)->EMAIL_GetFolderID(FAccount.ID, aType); }
  // The store answers false for an empty folder.
  int CountIn(int aFolderID) {
    TIntegerDynArray IDs;
    return EmailDatabaseCalls(FManager)->EMAIL_GetMsgIDs(aFolderID, IDs) ? static_cast<int>(IDs.size()) : 0;
  }
  // The only message of the folder; 0 when it holds another number.
  int OnlyMessage(int aFolderID) {
    TIntegerDynArray IDs;
    return EmailDatabaseCalls(FManager)->EMAIL_GetMsgIDs(aFolderID, IDs) && IDs.size() == 1 ? IDs[0] : 0;
  }
  int StoreIn(int aFolderType, const QByteArray& aText) {
    TArticle Message;
    EXPECT_TRUE(Message.LoadFromPlainText(aText));
    bool Exists = false;
    EXPECT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_InsertMessage(Message, Folder(aFolderType), 0, 0, Exists));
    // The insert gives no id here, so the row is found as the folder's only message. The folder
    // must therefore be empty beforehand: with one message already in it there would be two, and
    // the result would be 0.
    return OnlyMessage(Folder(aFolderType));
  }

  static QTemporaryDir* sFolder;
  static TTestCertificateSet* sCerts;
  TMailEngineHarness FHarness;
  TDownloadManager* FManager = nullptr;
  // The account stored last, with its id; NewTask copies it into the task.
  TEmailConfig FAccount;
  TComposerDouble FComposer;
  // Owns every task of the test until TearDown has stopped the service object.
  std::vector<std::unique_ptr<TEmailPostResourceElement>> FTasks;
};

QTemporaryDir* EmailPostTest::sFolder = nullptr;
TTestCertificateSet* EmailPostTest::sCerts = nullptr;

// One server takes all three TLS modes in turn, and its messages are numbered from 1 across them,
// so the second case reads message 2.
TEST_F(EmailPostTest, SentBytesAreTheMessageWithoutBccAndTheEnvelopeHasEveryRecipient) {
  TSmtpHelperServer Server(sFolder->path() + QStringLiteral("/bytes"));
  Server.SetTls(sCerts->Good);
  ASSERT_TRUE(Server.Start(QStringLiteral("alice"), QStringLiteral("secret"))) << Server.Error().toStdString();
  struct TCase {
    const char* Name;
    int Port;
    int UseTLS;
  };
  // The two STARTTLS modes share the plain port, where the connection is upgraded; implicit TLS
  // needs the server's other port.
  const TCase Cases[] = {{"STARTTLS", Server.Port(), EMAIL_USETLS_STARTTLS},
                         {"STARTTLS when offered", Server.Port(), EMAIL_USETLS_STARTTLS_OFFER},
                         {"implicit TLS", Server.ImplicitTlsPort(), EMAIL_USETLS_IMPLICIT}};
  int Number = 0;
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    ASSERT_GT(StoredAccount(Case.Port, Case.UseTLS), 0);
    TEmailPostResourceElement& Task = NewTask(kMessage);
    ASSERT_EQ(Send(Task), RES_STATUS_OK) << Task.ResponseText.toStdString();
    EXPECT_EQ(Task.SendOutcome(), TEmailSendOutcome::soSentAndFiled);
    ++Number;
    const QByteArray Received = Server.Message(Number);
    TArticle Expected;
    ASSERT_TRUE(Expected.LoadFromPlainText(kMessage));
    // The expected bytes come from the same message with only its Bcc list emptied, so a change to
    // any other header or to the body fails the comparison.
    Expected.EditMessage().Bcc.clear();
    EXPECT_EQ(Received, Expected.SaveToPlainText());
    EXPECT_FALSE(Received.contains("Bcc:")) << Received.constData();
    EXPECT_FALSE(Received.contains("dave@")) << Received.constData();
    // The sender comes first, then the recipients in the order To, Cc, Bcc. Dave is in the
    // envelope although no header names him: that is how a blind copy reaches him.
    EXPECT_EQ(Server.Envelope(Number),
              (QList<QByteArray>{"alice@test.invalid", "bob@test.invalid", "carol@test.invalid", "dave@test.invalid"}));
  }
}

// Python's e-mail package reads what smtp-sink received as another client would.
const char* kReplyReader =
    "import sys,email,email.policy\n"
    "m=email.message_from_bytes(sys.stdin.buffer.read(),policy=email.policy.default)\n"
    "f=m['From'].addresses[0]\n"
    "print(m['Message-ID'].strip());print(m['In-Reply-To'].strip());print(' '.join(m['References'].split()))\n"
    "print(f.display_name);print(f.addr_spec)\n";

// Checks the headers a reply gets from its record and the account. The record names the message
// answered and gives the sender's bare address; the display name has to come from the account.
TEST_F(EmailPostTest, AReplyThreadsAndNamesItsSenderWithoutALogIn) {
  TSmtpSinkServer Sink(sFolder->path() + QStringLiteral("/reply"));
  ASSERT_TRUE(Sink.Start()) << Sink.Error().toStdString();
  MakeAccount(FAccount, QStringLiteral("Work"));
  FAccount.Name = QStringLiteral("Alice Example");
  FAccount.Address = QStringLiteral("alice@test.invalid");
  SetServer(FAccount.Incoming, EMAIL_ACCTYPE_POP3, 1, EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
  // smtp-sink offers no log-in: the account has none either.
  SetServer(FAccount.Outgoing, EMAIL_ACCTYPE_SMTP, Sink.Port(), EMAIL_USETLS_NONE, EMAIL_SECAUTH_NONE, QString(),
            QStringLiteral("127.0.0.1"));
  // SetServer fills in a user, which has to go as well for an account without a log-in.
  FAccount.Outgoing.user.clear();
  ASSERT_GT(FHarness.AddAccount(FAccount), 0);

  TArticleInfo Info;
  // With this action MessageID is the id of the message answered, not of the new one. It becomes
  // In-Reply-To and is added to the end of References: p0 and p1 give "p0 p1".
  Info.EditorAction = kEditorActionReply;
  Info.MessageID = QStringLiteral("<p1@test.invalid>");
  Info.References = QStringLiteral("<p0@test.invalid>");
  Info.FromAddress = QStringLiteral("alice@test.invalid");
  Info.Subject = QStringLiteral("Re: Plans");
  Info.Text = QStringLiteral("> The plans.\r\nAgreed.");
  auto Recipient = std::make_unique<TRecipientItem>();
  Recipient->SetAddress(QStringLiteral("eve@test.invalid"));
  Info.Recipients()->Add(Recipient.release());
  // The task starts empty and is filled from the record below, so no ready-made message can supply
  // the headers under test.
  TEmailPostResourceElement& Task = NewTask(QByteArray());
  ASSERT_TRUE(Task.CopyFromInfo(Info, false));
  ASSERT_EQ(Send(Task), RES_STATUS_OK) << Task.ResponseText.toStdString();
  ASSERT_EQ(Sink.Dumps().size(), 1);

  const TToolResult Read =
      RunTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(kReplyReader)},
              Sink.Dumps().first());
  ASSERT_TRUE(Read.finished && Read.exitCode == 0) << Read.errors.constData() << Sink.Dumps().first().constData();
  const QStringList Lines = QString::fromUtf8(Read.output).split(QLatin1Char('\n'));
  // The five printed lines split into six parts, the last one empty after the final line break.
  // Fewer than five would make the reads up to Lines[4] run past the end.
  ASSERT_GE(Lines.size(), 5) << Read.output.constData();
  // The reply's own id is newly made in the domain of the sender's address, and must not be the id
  // of the message it answers.
  EXPECT_TRUE(Lines[0].startsWith(QLatin1Char('<')) && Lines[0].endsWith(QStringLiteral("@test.invalid>")))
      << Lines[0].toStdString();
  EXPECT_NE(Lines[0], QStringLiteral("<p1@test.invalid>"));
  EXPECT_EQ(Lines[1], QStringLiteral("<p1@test.invalid>"));
  EXPECT_EQ(Lines[2], QStringLiteral("<p0@test.invalid> <p1@test.invalid>"));
  EXPECT_EQ(Lines[3], QStringLiteral("Alice Example"));
  EXPECT_EQ(Lines[4], QStringLiteral("alice@test.invalid"));

  // The copy in Sent carries the same headers.
  TArticle Filed;
  int SignatureID = 0;
  ASSERT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_GetMessage(OnlyMessage(Folder(EMAIL_FOLDER_SENT)), Filed, SignatureID,
                                                             false));
  EXPECT_EQ(Filed.Message().From.Name, QStringLiteral("Alice Example"));
  // The filed copy must carry the very id that was sent; an answer from the recipient refers to
  // that id.
  EXPECT_EQ(Filed.Message().MsgId, Lines[0]);
}

// Sends the same message three times, as new, as a draft and as a template. The parts share one
// Sent folder, so the first two delete their row at the end; OnlyMessage would give 0 if one were
// left over.
TEST_F(EmailPostTest, FilingFollowsWhereTheMessageWasStored) {
  TSmtpHelperServer Server(sFolder->path() + QStringLiteral("/filing"));
  Server.SetTls(sCerts->Good);
  ASSERT_TRUE(Server.Start(QStringLiteral("alice"), QStringLiteral("secret"))) << Server.Error().toStdString();
  ASSERT_GT(StoredAccount(Server.ImplicitTlsPort(), EMAIL_USETLS_IMPLICIT), 0);
  const int Sent = Folder(EMAIL_FOLDER_SENT);
  ASSERT_GT(Sent, 0);

  // A new message: a new row in Sent, read.
  ASSERT_EQ(Send(NewTask(kMessage)), RES_STATUS_OK);
  const int NewRow = OnlyMessage(Sent);
  ASSERT_GT(NewRow, 0);
  TArticle Stored;
  int SignatureID = 0;
  ASSERT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_GetMessage(NewRow, Stored, SignatureID, false));
  EXPECT_EQ(Stored.Subject(), QStringLiteral("Quarterly figures"));
  // Starts at -1 so that the 0 expected below can only come from the call.
  int Unread = -1;
  ASSERT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_UnReadCount(Sent, Unread));
  EXPECT_EQ(Unread, 0);
  ASSERT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_DeleteMessage(NewRow));

  // A draft: that very row is rewritten and moves into Sent.
  const int Draft = StoreIn(EMAIL_FOLDER_DRAFT, kMessage);
  ASSERT_GT(Draft, 0);
  ASSERT_EQ(Send(NewTask(kMessage, Draft)), RES_STATUS_OK);
  // The same id is now in Sent: the row moved, and no second one was made.
  EXPECT_EQ(OnlyMessage(Sent), Draft);
  EXPECT_EQ(CountIn(Folder(EMAIL_FOLDER_DRAFT)), 0);
  ASSERT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_DeleteMessage(Draft));

  // A template stays, and Sent gets a new row.
  const int Template = StoreIn(EMAIL_FOLDER_TEMPLATE, kMessage);
  ASSERT_GT(Template, 0);
  ASSERT_EQ(Send(NewTask(kMessage, Template)), RES_STATUS_OK);
  EXPECT_EQ(OnlyMessage(Folder(EMAIL_FOLDER_TEMPLATE)), Template);
  const int Copy = OnlyMessage(Sent);
  EXPECT_GT(Copy, 0);
  // A different id shows that the template was copied, where a draft would have been moved.
  EXPECT_NE(Copy, Template);
}

TEST_F(EmailPostTest, WithoutASentFolderTheMessageIsSentButReportedAsNotFiled) {
  TSmtpHelperServer Server(sFolder->path() + QStringLiteral("/nosent"));
  Server.SetTls(sCerts->Good);
  ASSERT_TRUE(Server.Start(QStringLiteral("alice"), QStringLiteral("secret"))) << Server.Error().toStdString();
  ASSERT_GT(StoredAccount(Server.ImplicitTlsPort(), EMAIL_USETLS_IMPLICIT), 0);
  // Deleting the folder leaves the send itself able to work, so that only the filing can fail; the
  // next line makes sure that it is really gone.
  ASSERT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_DeleteFolder(Folder(EMAIL_FOLDER_SENT), FAccount.ID));
  ASSERT_EQ(Folder(EMAIL_FOLDER_SENT), 0);
  TEmailPostResourceElement& Task = NewTask(kMessage);
  // The status is an error although the server has the message, as the last check shows. The
  // status alone can't tell the two apart; SendOutcome does.
  EXPECT_EQ(Send(Task), RES_STATUS_PROCESSING_ERROR);
  EXPECT_FALSE(Task.HasContents);
  // Its own outcome: the composer must not offer to send it again.
  EXPECT_EQ(Task.SendOutcome(), TEmailSendOutcome::soSentNotFiled);
  EXPECT_FALSE(Server.Message(1).isEmpty());
}

TEST_F(EmailPostTest, AnEmptyMessageIsNotSentAndATestStoresNothing) {
  TSmtpHelperServer Server(sFolder->path() + QStringLiteral("/empty"));
  Server.SetTls(sCerts->Good);
  ASSERT_TRUE(Server.Start(QStringLiteral("alice"), QStringLiteral("secret"))) << Server.Error().toStdString();
  ASSERT_GT(StoredAccount(Server.ImplicitTlsPort(), EMAIL_USETLS_IMPLICIT), 0);
  TEmailPostResourceElement& Empty = NewTask(QByteArray());
  // A task without a message ends as a failed send, and Send still waits for the composer's done
  // notice.
  EXPECT_EQ(Send(Empty), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_EQ(Empty.SendOutcome(), TEmailSendOutcome::soNotSent);

  // The account wizard's test: the wizard hears of it, the composer does not, and
  // nothing is sent or filed.
  TEmailPostResourceElement& Test = NewTask(kMessage, -1, true);
  // Its page id is 2, so that it differs from the composer, which has 1 and is an owner of the
  // same task.
  TComposerDouble Wizard(2);
  ASSERT_TRUE(Test.AddTabContentsPanel(&Wizard, OWNER_TYPE_EMAILPANEL));
  // Counted after the empty send, whose notice is already in the record.
  const int DoneBefore = FComposer.DoneNotices();
  EXPECT_EQ(Send(Test), RES_STATUS_OK);
  EXPECT_TRUE(Wizard.Window.AwaitCount(1));
  EXPECT_EQ(Wizard.Window.Received().back(),
            (TPostedMessage{EMAIL_CONFIG_CHECKED_MSG, static_cast<win::WPARAM>(Test.ID()), 1}));
  // Nothing can be awaited for a notice that must not come, so messages are handled for 300 ms to
  // let a late one arrive. The condition is never true, so the result says nothing and is dropped.
  static_cast<void>(win::RunUntil([] { return false; }, 300));
  EXPECT_EQ(FComposer.DoneNotices(), DoneBefore);
  EXPECT_EQ(CountIn(Folder(EMAIL_FOLDER_SENT)), 0);
  // Covers both tasks: the server's first message would be there if either had been sent.
  EXPECT_TRUE(Server.Message(1).isEmpty());
}

// Tries each of three bad certificates in each of the three TLS modes, nine sends in all. STARTTLS
// when offered is among them because a refused certificate must not make it go on without TLS.
TEST_F(EmailPostTest, ABadCertificateFailsTheSendWithItsTextAndFilesNothing) {
  struct TLeaf {
    const char* Name;
    const TServerIdentityFiles* Identity;
  };
  const TLeaf Leaves[] = {
      {"expired", &sCerts->Expired}, {"wrong host", &sCerts->WrongHost}, {"untrusted root", &sCerts->UntrustedRoot}};
  int Index = 0;
  for (const TLeaf& Leaf : Leaves) {
    TSmtpHelperServer Server(sFolder->path() + QStringLiteral("/bad%1").arg(++Index));
    Server.SetTls(*Leaf.Identity);
    ASSERT_TRUE(Server.Start(QStringLiteral("alice"), QStringLiteral("secret"))) << Server.Error().toStdString();
    for (const int UseTLS : {EMAIL_USETLS_IMPLICIT, EMAIL_USETLS_STARTTLS, EMAIL_USETLS_STARTTLS_OFFER}) {
      SCOPED_TRACE(testing::Message() << Leaf.Name << ", usetls " << UseTLS);
      // A new account on each pass, so the count in Sent further down concerns this send alone.
      ASSERT_GT(StoredAccount(UseTLS == EMAIL_USETLS_IMPLICIT ? Server.ImplicitTlsPort() : Server.Port(), UseTLS), 0);
      TEmailPostResourceElement& Task = NewTask(kMessage);
      EXPECT_EQ(Send(Task), RES_STATUS_DOWNLOAD_ERROR);
      EXPECT_EQ(Task.SendOutcome(), TEmailSendOutcome::soNotSent);
      // The text shown to the user has to name the certificate as the cause; the status is the
      // same as for other failed sends.
      EXPECT_TRUE(Task.ResponseText.contains(QStringLiteral("certificate"), Qt::CaseInsensitive))
          << Task.ResponseText.toStdString();
      EXPECT_EQ(CountIn(Folder(EMAIL_FOLDER_SENT)), 0);
    }
    // Asked once after the three modes: a message let through by one of them would be number 1.
    EXPECT_TRUE(Server.Message(1).isEmpty());
  }
}

}  // namespace
