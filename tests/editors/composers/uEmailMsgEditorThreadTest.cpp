// The e-mail composer's worker thread against the SMTP helper on loopback and a
// temporary email.db: the send and its Sent copy, a refused recipient, a server
// whose certificate names another host, the stop, drafts and templates, the .eml
// file, and the account read.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <mutex>

#include "MailEngineHarness.h"
#include "TaskThreadSupport.h"
#include "editors/composers/uEmailMsgEditorThread.h"
#include "editors/composers/uEmailMsgEditorThreadLink.h"
#include "editors/composers/uMsgEditorMessages.h"
#include "editors/uArticleInfo.h"
#include "foundation/uCertificates.h"
#include "foundation/uEmailConfig.h"
#include "mail/uArticle.h"
#include "mail/uEmailPostResourceElement.h"
#include "storage/messages/uEmailFolderTypes.h"
#include "support/ExternalTool.h"
#include "support/MailServers.h"
#include "support/TestCertificates.h"
#include "service/manager/uEmailDatabaseCalls.h"

namespace {

// The composer as its thread sees it: the record, the chosen account and the
// window the answers come to.
class TComposerPanelDouble final : public IEmailMsgEditorThreadPanel {
 public:
  win::HWND Handle() override { return Window.Handle(); }
  qint32 PageID() const override { return 1; }
  // Reads as 0 while no thread exists, which covers the time before SetUp has made one.
  win::DWORD WorkerThreadID() const override { return Thread ? Thread->ThreadID() : 0; }
  // The worker calls this from its own thread while the test may be reading, hence the lock here
  // and in the other methods that touch the shared fields.
  void SetResponseText(const QString& aText) override {
    const std::lock_guard Guard(Lock);
    ResponseText = aText;
  }
  bool CopyToRscElement(TEmailPostResourceElement& aRscElement) override {
    // The worker does not keep hold of the record: it gets a copy made under the lock and works on
    // that.
    const std::lock_guard Guard(Lock);
    return aRscElement.CopyFromInfo(Info, false);
  }
  bool CopyToArticle(TArticle& aArticle, qint32& aID, qint32& aSignatureID, QString& aSaveFileName,
                     QString& aURI) override {
    const std::lock_guard Guard(Lock);
    // Besides the article the worker needs these values: the ID decides whether a draft is
    // rewritten, and the file name says where the .eml file goes.
    aID = Info.ID;
    aSignatureID = Info.SignatureID;
    aSaveFileName = Info.SaveFileName;
    aURI = Info.URI();
    return aArticle.CopyFromInfo(Info, false);
  }
  // Read without the lock, so a test sets AccountID only while no command is running.
  qint32 ConfigID() override { return AccountID; }
  void SetEmailConfigList(const TFastList<TEmailConfig>* aList) override {
    const std::lock_guard Guard(Lock);
    // Each answer replaces the earlier one, and a null list leaves no accounts. Only the addresses
    // are copied out, so the list is not needed after the call.
    Accounts.clear();
    for (int I = 0; aList != nullptr && I < aList->Count(); ++I) Accounts.append((*aList)[I]->Address);
  }

  // Needs the record's recipient list, so CreateRecipients has to run first, as it does in SetUp.
  // The list takes over the released item.
  void AddRecipient(const QString& aAddress, TRecipientKind aKind) {
    auto Item = std::make_unique<TRecipientItem>();
    Item->SetAddress(aAddress);
    Item->SetKind(aKind);
    Info.Recipients()->Add(Item.release());
  }
  // Posts a command and pumps until the thread answered with one more message.
  TPostedMessage Command(win::UINT aMsg, int aTimeout = 20000) {
    // Counted before the command is posted, so that even an immediate answer lies behind this mark
    // and is not missed.
    const std::size_t Before = Window.Received().size();
    EXPECT_TRUE(win::PostThreadMessage(Thread->ThreadID(), aMsg, 0, 0));
    EXPECT_TRUE(win::RunUntil([&] {
      // A send reports its progress before it ends. Those messages are skipped, and the first
      // other one counts as the answer.
      for (std::size_t I = Before; I < Window.Received().size(); ++I)
        if (Window.Received()[I].Msg != MSGEDITOR_PROGRESS_MSG) return true;
      return false;
    }, aTimeout));
    for (std::size_t I = Before; I < Window.Received().size(); ++I)
      if (Window.Received()[I].Msg != MSGEDITOR_PROGRESS_MSG) return Window.Received()[I];
    // Reached only when the wait timed out. The failure is already noted above, and the blank
    // message then fails the caller's own comparison as well.
    return {};
  }

  std::mutex Lock;  // guards Info, ResponseText and Accounts
  // The tests change the record between commands, after Command has returned with the answer and
  // before the next one is posted.
  TArticleInfo Info;
  QString ResponseText;
  QStringList Accounts;
  qint32 AccountID = 0;
  TWindowRecorder Window;
  // Declared last and so destroyed first, while the window, the record and the lock that it uses
  // still exist.
  std::unique_ptr<TEmailMsgEditorThread> Thread;
};

// The certificates are made once for the whole suite, while each test gets its own engine, worker
// thread and record. A test calls UseServer to connect an account to its server, then posts
// commands through FPanel and checks the answer, the server's files and the database.
class EmailMsgEditorThreadTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    sCerts = new TTestCertificateSet;
    ASSERT_TRUE(
        WriteTestCertificateSet(sFolder->path() + QStringLiteral("/certs"), QStringLiteral("localhost"), *sCerts));
    // With the test root trusted, a certificate issued under it can be accepted, which leaves the
    // host name as the thing that the wrong-host test depends on.
    ASSERT_TRUE(AddUserTrustedRoot(sCerts->Root->Cert.get()));
  }
  static void TearDownTestSuite() {
    delete sCerts;
    delete sFolder;
  }

  void SetUp() override {
    FManager = &FHarness.Start();
    FPanel.Thread = std::make_unique<TEmailMsgEditorThread>(&FPanel);
    FPanel.Thread->SetDownloadManager(FManager);
    FPanel.Thread->Start();
    // A thread can be sent messages only once it has a message queue. The ready message shows that
    // it has, so nothing may be posted before this wait is over.
    ASSERT_TRUE(FPanel.Window.AwaitCount(1));
    EXPECT_EQ(FPanel.Window.Received()[0].Msg, MSGEDITOR_THREAD_READY_MSG);
    FPanel.Info.FromAddress = QStringLiteral("alice@test.invalid");
    FPanel.Info.FromName = QStringLiteral("Alice");
    FPanel.Info.Subject = QStringLiteral("Quarterly figures");
    FPanel.Info.Text = QStringLiteral("The figures.");
    FPanel.Info.Date = 45418.3;
    // Must come before the recipients are added, because AddRecipient puts them into this list.
    // One of each kind lets the tests follow To, CC and BCC separately.
    FPanel.Info.CreateRecipients();
    FPanel.AddRecipient(QStringLiteral("bob@test.invalid"), TRecipientKind::rkTo);
    FPanel.AddRecipient(QStringLiteral("carol@test.invalid"), TRecipientKind::rkCC);
    FPanel.AddRecipient(QStringLiteral("dave@test.invalid"), TRecipientKind::rkBCC);
  }
  void TearDown() override {
    // The thread works with the manager, so it has to be gone before the harness stops it.
    FPanel.Thread.reset();
    FHarness.Stop();
  }

  void UseServer(TSmtpHelperServer& aServer, const TServerIdentityFiles& aIdentity) {
    // The identity is set before the start, and the account is made after it, when the port is
    // known. A failed ASSERT in here leaves only this helper, not the test that called it.
    aServer.SetTls(aIdentity);
    ASSERT_TRUE(aServer.Start(QStringLiteral("alice"), QStringLiteral("secret"))) << aServer.Error().toStdString();
    MakeAccount(FAccount, QStringLiteral("Work"));
    SetServer(FAccount.Incoming, EMAIL_ACCTYPE_POP3, 1, EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
    // The host name has to be localhost, the name the good certificate was made for. An address in
    // its place would fail the name check.
    SetServer(FAccount.Outgoing, EMAIL_ACCTYPE_SMTP, aServer.ImplicitTlsPort(), EMAIL_USETLS_IMPLICIT,
              EMAIL_SECAUTH_USER_PASSWORD, QStringLiteral("secret"), QStringLiteral("localhost"));
    FPanel.AccountID = FHarness.AddAccount(FAccount);
    ASSERT_GT(FPanel.AccountID, 0);
  }
  // Looks in the folders of FPanel.AccountID, so it is of use only after UseServer has stored the
  // account.
  int Folder(int aType) { return EmailDatabaseCalls(FManager)->EMAIL_GetFolderID(FPanel.AccountID, aType); }
  TIntegerDynArray IDsIn(int aType) {
    TIntegerDynArray IDs;
    static_cast<void>(EmailDatabaseCalls(FManager)->EMAIL_GetMsgIDs(Folder(aType), IDs));
    return IDs;
  }

  static QTemporaryDir* sFolder;
  static TTestCertificateSet* sCerts;
  TMailEngineHarness FHarness;
  TDownloadManager* FManager = nullptr;
  TEmailConfig FAccount;
  // Declared after the harness, so the panel and its thread are destroyed before it.
  TComposerPanelDouble FPanel;
};

QTemporaryDir* EmailMsgEditorThreadTest::sFolder = nullptr;
TTestCertificateSet* EmailMsgEditorThreadTest::sCerts = nullptr;

TEST_F(EmailMsgEditorThreadTest, SendDeliversEveryKindAndFilesTheCopyInSent) {
  TSmtpHelperServer Server(sFolder->path() + QStringLiteral("/send"));
  UseServer(Server, sCerts->Good);
  const TPostedMessage Answer = FPanel.Command(MSGEDITOR_SEND_MSG);
  ASSERT_EQ(Answer.Msg, MSGEDITOR_SENT_MSG) << FPanel.ResponseText.toStdString();

  const QByteArray Received = Server.Message(1);
  // The line breaks on both sides pin down the whole header line, so an extra address or a display
  // name would fail.
  EXPECT_TRUE(Received.contains("\r\nTo: bob@test.invalid\r\n")) << Received.constData();
  EXPECT_TRUE(Received.contains("\r\nCc: carol@test.invalid\r\n")) << Received.constData();
  // Both the header and the address must be missing from the transmitted text. The hidden
  // recipient appears only in the envelope checked next, which lists the sender first and then all
  // three recipients.
  EXPECT_FALSE(Received.contains("Bcc")) << Received.constData();
  EXPECT_FALSE(Received.contains("dave@")) << Received.constData();
  EXPECT_EQ(Server.Envelope(1),
            (QList<QByteArray>{"alice@test.invalid", "bob@test.invalid", "carol@test.invalid", "dave@test.invalid"}));

  // The Sent copy keeps the hidden recipient for its sender.
  const TIntegerDynArray Sent = IDsIn(EMAIL_FOLDER_SENT);
  ASSERT_EQ(Sent.size(), 1);
  TArticle Stored;
  int SignatureID = 0;
  ASSERT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_GetMessage(Sent[0], Stored, SignatureID, false));
  EXPECT_EQ(Stored.Message().Subject, QStringLiteral("Quarterly figures"));
  // The stored copy differs from the transmitted text in this one respect: it still names the
  // hidden recipient.
  ASSERT_EQ(Stored.Message().Bcc.size(), 1);
  EXPECT_EQ(Stored.Message().Bcc[0].Address, QStringLiteral("dave@test.invalid"));
  bool Progress = false;
  // Command skips progress messages, so the recorder's full list is searched for at least one.
  for (const TPostedMessage& M : FPanel.Window.Received()) Progress = Progress || M.Msg == MSGEDITOR_PROGRESS_MSG;
  EXPECT_TRUE(Progress);
}

TEST_F(EmailMsgEditorThreadTest, RefusedRecipientGivesCodeFiveWithTheServersAnswer) {
  TSmtpHelperServer Server(sFolder->path() + QStringLiteral("/refused"));
  // Only bob is refused and the other two are not, yet the whole send counts as failed and no copy
  // is filed in Sent.
  Server.SetRefusedRecipient(QStringLiteral("bob@test.invalid"));
  UseServer(Server, sCerts->Good);
  const TPostedMessage Answer = FPanel.Command(MSGEDITOR_SEND_MSG);
  EXPECT_EQ(Answer.Msg, MSGEDITOR_ERROR_MSG);
  EXPECT_EQ(Answer.WParam, static_cast<win::WPARAM>(kComposerErrorRefused));
  EXPECT_TRUE(FPanel.ResponseText.contains(QStringLiteral("550"))) << FPanel.ResponseText.toStdString();
  EXPECT_TRUE(IDsIn(EMAIL_FOLDER_SENT).empty());
}

TEST_F(EmailMsgEditorThreadTest, WrongHostCertificateFailsTheSend) {
  TSmtpHelperServer Server(sFolder->path() + QStringLiteral("/wronghost"));
  UseServer(Server, sCerts->WrongHost);
  const TPostedMessage Answer = FPanel.Command(MSGEDITOR_SEND_MSG);
  EXPECT_EQ(Answer.Msg, MSGEDITOR_ERROR_MSG);
  // The code is the same as for a refused recipient, so the text is what tells the two apart.
  EXPECT_EQ(Answer.WParam, static_cast<win::WPARAM>(kComposerErrorRefused));
  EXPECT_FALSE(FPanel.ResponseText.isEmpty());
  EXPECT_TRUE(FPanel.ResponseText.contains(QStringLiteral("certificate"), Qt::CaseInsensitive))
      << FPanel.ResponseText.toStdString();
  // The server names its message files by number. Without a first file, the transfer ended before
  // any message was handed over.
  EXPECT_FALSE(QFile::exists(Server.Messages() + QStringLiteral("/1.eml")));
}

TEST_F(EmailMsgEditorThreadTest, DraftsAreReplacedAndTemplatesAlwaysAdded) {
  TSmtpHelperServer Server(sFolder->path() + QStringLiteral("/store"));
  UseServer(Server, sCerts->Good);
  TPostedMessage Answer = FPanel.Command(MSGEDITOR_SAVE_DRAFT_MSG);
  // The middle value is 1 for what goes into the database, both drafts and templates, and 0 for
  // the .eml file.
  EXPECT_EQ(Answer, (TPostedMessage{MSGEDITOR_SAVED_MSG, 1, kSavedDraft}));
  const TIntegerDynArray Drafts = IDsIn(EMAIL_FOLDER_DRAFT);
  ASSERT_EQ(Drafts.size(), 1);

  // Opened from Draft: the stored draft is rewritten, with both hidden kinds kept.
  FPanel.Info.ID = Drafts[0];
  FPanel.Info.Subject = QStringLiteral("Second thoughts");
  Answer = FPanel.Command(MSGEDITOR_SAVE_DRAFT_MSG);
  EXPECT_EQ(Answer.Msg, MSGEDITOR_SAVED_MSG);
  // The list of IDs is the same as before, so the draft was changed in its place and neither
  // deleted nor stored a second time.
  ASSERT_EQ(IDsIn(EMAIL_FOLDER_DRAFT), Drafts);
  TArticle Stored;
  int SignatureID = 0;
  ASSERT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_GetMessage(Drafts[0], Stored, SignatureID, false));
  EXPECT_EQ(Stored.Message().Subject, QStringLiteral("Second thoughts"));
  TArticleInfo Reopened;
  ASSERT_TRUE(Stored.CopyToInfo(Reopened, false));
  QStringList Kinds;
  for (int I = 0; I < Reopened.Recipients()->Count(); ++I) {
    const TRecipientItem* R = (*Reopened.Recipients())[I];
    Kinds.append(QStringLiteral("%1 %2").arg(static_cast<int>(R->Kind())).arg(R->Address()));
  }
  // All three kinds survive the way through the database and back, and their numbers follow To, CC
  // and BCC.
  EXPECT_EQ(Kinds, (QStringList{"1 bob@test.invalid", "2 carol@test.invalid", "3 dave@test.invalid"}));

  // The record still carries the ID of the stored draft, but a template save pays no heed to it:
  // the folder holds one entry after the first round and two after the second.
  for (int Round = 1; Round <= 2; ++Round) {
    // The composer dates every save anew.
    FPanel.Info.Date += 1.0 / 24;
    Answer = FPanel.Command(MSGEDITOR_SAVE_TEMPLATE_MSG);
    EXPECT_EQ(Answer, (TPostedMessage{MSGEDITOR_SAVED_MSG, 1, kSavedTemplate}));
    EXPECT_EQ(IDsIn(EMAIL_FOLDER_TEMPLATE).size(), static_cast<std::size_t>(Round));
  }
}

TEST_F(EmailMsgEditorThreadTest, SavedFileReadsBackEqualToTheRecord) {
  TSmtpHelperServer Server(sFolder->path() + QStringLiteral("/file"));
  UseServer(Server, sCerts->Good);
  QTemporaryDir Out;
  FPanel.Info.SaveFileName = Out.filePath(QStringLiteral("figures.eml"));
  // Letters outside ASCII make the subject go through header encoding. Two independent readers
  // must then decode it to the same text.
  FPanel.Info.Subject = QStringLiteral("Grüße");
  const TPostedMessage Answer = FPanel.Command(MSGEDITOR_SAVE_FILE_MSG);
  ASSERT_EQ(Answer, (TPostedMessage{MSGEDITOR_SAVED_MSG, 0, kSavedFile}));

  // GMime, through the message model.
  TArticle Read;
  ASSERT_TRUE(Read.LoadFromFile(FPanel.Info.SaveFileName));
  TArticleInfo Back;
  ASSERT_TRUE(Read.CopyToInfo(Back, false));
  EXPECT_EQ(Back.Subject, FPanel.Info.Subject);
  EXPECT_EQ(Back.FromAddress, FPanel.Info.FromAddress);
  // Trimmed because the body may come back from the file with a line break at its end.
  EXPECT_EQ(Back.Text.trimmed(), FPanel.Info.Text);
  // Three recipients, so the file keeps the BCC one as well, unlike the transmitted message.
  EXPECT_EQ(Back.Recipients()->Count(), 3);

  // Python's e-mail package.
  const TToolResult Python = RunTool(
      QStringLiteral("/usr/bin/python3"),
      {QStringLiteral("-c"),
       QStringLiteral("import sys, email, email.policy\n"
                      "m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.default)\n"
                      "print(m['Subject']); print(m['To']); print(m['Cc']); print(m['Bcc'])\n"
                      "print(m.get_content().strip())\n"),
       FPanel.Info.SaveFileName});
  ASSERT_TRUE(Python.finished);
  // The script prints five lines. Taking the first five drops the empty piece that the split
  // leaves after the last line break.
  EXPECT_EQ(QString::fromUtf8(Python.output).split(QLatin1Char('\n')).mid(0, 5),
            (QStringList{"Grüße", "bob@test.invalid", "carol@test.invalid", "dave@test.invalid", "The figures."}))
      << Python.errors.constData();

  // A folder that cannot take the file gives code 4.
  FPanel.Info.SaveFileName = Out.filePath(QStringLiteral("missing/folder/x.eml"));
  // Missing folders are not created: the save fails with the file error and its last value is 0.
  EXPECT_EQ(FPanel.Command(MSGEDITOR_SAVE_FILE_MSG), (TPostedMessage{MSGEDITOR_ERROR_MSG, kComposerErrorFile, 0}));
}

TEST_F(EmailMsgEditorThreadTest, AccountsAndTheirFailures) {
  TSmtpHelperServer Server(sFolder->path() + QStringLiteral("/accounts"));
  UseServer(Server, sCerts->Good);
  // The answer carries no data. The addresses arrive through SetEmailConfigList before it, so they
  // can be checked as soon as it is there.
  EXPECT_EQ(FPanel.Command(MSGEDITOR_LOAD_ACCOUNTS_MSG).Msg, MSGEDITOR_ACCOUNTS_LOADED_MSG);
  EXPECT_EQ(FPanel.Accounts, QStringList{"alice@test.invalid"});

  // An account that is gone gives code 7 for the send and for the draft.
  FPanel.AccountID = 999;
  // No account has this ID. Both commands need one, the send for its server and the draft for its
  // folder, and they fail with the same code.
  EXPECT_EQ(FPanel.Command(MSGEDITOR_SEND_MSG), (TPostedMessage{MSGEDITOR_ERROR_MSG, kComposerErrorAccount, 0}));
  EXPECT_EQ(FPanel.Command(MSGEDITOR_SAVE_DRAFT_MSG), (TPostedMessage{MSGEDITOR_ERROR_MSG, kComposerErrorAccount, 0}));
}

TEST_F(EmailMsgEditorThreadTest, StopAnswersSoTheSendBitClears) {
  TSmtpHelperServer Server(sFolder->path() + QStringLiteral("/stop"));
  UseServer(Server, sCerts->Good);
  // Posted directly and not through Command, which would wait for the send to finish. With the
  // stop right behind it, the send may still be queued, under way or already done.
  EXPECT_TRUE(win::PostThreadMessage(FPanel.Thread->ThreadID(), MSGEDITOR_SEND_MSG, 0, 0));
  EXPECT_TRUE(win::PostThreadMessage(FPanel.Thread->ThreadID(), MSGEDITOR_STOP_MSG, 0, 0));
  // Whether the stop overtook the transfer or not, it is answered, and a task it
  // dropped says nothing more.
  const TPostedMessage Stopped{MSGEDITOR_ERROR_MSG, kComposerErrorStopped, 0};
  // Searches all messages and not just the last, because a finished send may have put its own
  // answer or progress before the stop's.
  auto Has = [&] {
    for (const TPostedMessage& M : FPanel.Window.Received())
      if (M == Stopped) return true;
    return false;
  };
  ASSERT_TRUE(win::RunUntil(Has, 20000));
  const std::size_t Count = FPanel.Window.Received().size();
  // The condition never holds, so this simply pumps for 300 milliseconds and gives a late message
  // the time to arrive. The count must not change in between.
  win::RunUntil([] { return false; }, 300);
  EXPECT_EQ(FPanel.Window.Received().size(), Count);
}

}  // namespace
