// The IMAP connection thread against dovecot on loopback (in clear, STARTTLS and
// implicit TLS with the test certificate authority's leaves), with a recording tab
// and the service object's accepted-certificate list.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "MailEngineHarness.h"
#include "RecordingEmailTab.h"
#include "foundation/TestDialogService.h"
#include "foundation/uCertificates.h"
#include "i18n/uTranslations.h"
#include "mail/uEmailMessages.h"
#include "mail/uIMAPThread.h"
#include "platform/win/Messages.h"
#include "support/CertificateOnlyTlsServer.h"
#include "support/MailServers.h"
#include "support/OpensslServer.h"
#include "support/ScriptedServer.h"
#include "support/TestCertificates.h"

namespace {

// Each test runs its own connection thread and talks to it only by posted commands, reading the
// answers from a recording tab in the order they came. The two dovecot servers and the
// certificates are made once for the suite, while the harness, tab and dialog service are new for
// each test. StartThread comes first, Run then sends one command and collects its replies, and
// StopThread must end one thread before the next is started.
class IMAPThreadTest : public testing::Test {
 protected:
  // The certificates come first, because the TLS server is given one of them. An ASSERT that fails
  // here leaves the servers below it unmade, so their pointers stay null.
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    sCerts = new TTestCertificateSet;
    ASSERT_TRUE(
        WriteTestCertificateSet(sFolder->path() + QStringLiteral("/certs"), QStringLiteral("localhost"), *sCerts));
    // The good leaf has to verify without a question, which needs its root among the trusted ones.
    // The untrusted root case uses a different identity of the same set.
    ASSERT_TRUE(AddUserTrustedRoot(sCerts->Root->Cert.get()));
    sPlain = new TDovecotServer(sFolder->path() + QStringLiteral("/plain"));
    sPlain->AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
    ASSERT_TRUE(sPlain->Start()) << sPlain->Error().toStdString();
    sTls = new TDovecotServer(sFolder->path() + QStringLiteral("/tls"));
    sTls->AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
    sTls->SetTls(sCerts->Good);
    ASSERT_TRUE(sTls->Start()) << sTls->Error().toStdString();
  }
  // The servers go before the temporary folder, since their own folders lie inside it.
  static void TearDownTestSuite() {
    delete sTls;
    delete sPlain;
    delete sCerts;
    delete sFolder;
    sTls = nullptr;
    sPlain = nullptr;
    sCerts = nullptr;
    sFolder = nullptr;
  }

  // The tab is built on the harness's manager, so the harness starts first. The default answer is
  // No: a certificate question that a test did not expect refuses the connection instead of
  // letting it pass.
  void SetUp() override {
    FManager = &FHarness.Start();
    FTab = std::make_unique<TRecordingEmailTab>(FManager);
    FDialogs = std::make_shared<TTestDialogService>();
    FDialogs->BoxAnswer = TMessageBoxResult::No;
    SetDialogService(FDialogs);
  }
  // The order is the reverse of the dependencies. The thread holds a plain pointer to the tab and
  // may raise a dialog, so it has to be finished before either goes, and the tab goes before the
  // manager it was given.
  void TearDown() override {
    StopThread();
    SetDialogService(nullptr);
    FTab.reset();
    FHarness.Stop();
  }

  // Does nothing without a thread, so a test may call it between cases and TearDown may call it
  // again. The connection is broken first, then WM_QUIT is posted to end the message loop, and
  // WaitFor returns once the thread is done.
  void StopThread() {
    if (!FThread) return;
    FThread->TerminateAndDisconnect();
    static_cast<void>(win::PostThreadMessage(FThread->ThreadID(), win::WM_QUIT, 0, 0));
    FThread->WaitFor();
    FThread.reset();
    // Replies posted while the thread was ending are skipped. Otherwise the next thread's first
    // Run would return them as its own.
    FSeen = FTab->Replies().size();
  }

  // The account exists only in this configuration, not in the store, and its ID 42 is what the
  // tests expect back in the replies. The host is the name the certificate set was written for, so
  // the good leaf matches it.
  void StartThread(int aPort, int aUseTLS, int aSecAuth, const QString& aPassword = QStringLiteral("secret")) {
    TEmailConfig Config;
    MakeAccount(Config, QStringLiteral("Work"));
    Config.ID = 42;
    SetServer(Config.Incoming, EMAIL_ACCTYPE_IMAP, aPort, aUseTLS, aSecAuth, aPassword, QStringLiteral("localhost"));
    FThread = std::make_unique<TIMAPThread>(Config, FTab.get());
    FThread->Start();
    // Run posts to the thread's ID, so the thread must be ready for messages before this returns.
    // If it is not within five seconds, the ASSERT ends only this helper and the test itself runs
    // on.
    ASSERT_TRUE(win::RunUntil([this] { return FThread->Ready(); }, 5000));
  }
  // Posts a command and gives the replies up to its end (the toggle's reply, or
  // the failure).
  std::vector<TPostedMessage> Run(win::UINT aMsg, win::UINT aLast) {
    // Both parameters of the command are zero, so whatever else a command needs has to come from
    // the tab or the account.
    EXPECT_TRUE(win::PostThreadMessage(FThread->ThreadID(), aMsg, 0, 0));
    std::vector<TPostedMessage> Result;
    for (;;) {
      // If no further reply arrives, the replies so far are returned. The caller's comparison then
      // fails and shows how far the command came.
      if (!FTab->AwaitReplies(FSeen + 1)) return Result;
      const TPostedMessage Next = FTab->Replies()[FSeen++];
      Result.push_back(Next);
      // A failure normally ends a command, so EMAIL_STATUS_MSG stops the loop as aLast does. A
      // check is different: its failure is collected and reading goes on to
      // EMAIL_ACCOUNTCHECKED_MSG, so that this last reply is not left for the next Run.
      if (Next.Msg == aLast || Next.Msg == EMAIL_STATUS_MSG) {
        if (aLast != EMAIL_ACCOUNTCHECKED_MSG || Next.Msg == aLast) return Result;
      }
    }
  }
  // The connection thread shares this text with the test, so it is copied under the tab's lock.
  QString ResponseText() {
    const std::lock_guard Guard(FTab->Lock);
    return FTab->ResponseText;
  }

  static QTemporaryDir* sFolder;
  static TTestCertificateSet* sCerts;
  static TDovecotServer* sPlain;
  static TDovecotServer* sTls;
  TMailEngineHarness FHarness;
  TDownloadManager* FManager = nullptr;
  std::unique_ptr<TRecordingEmailTab> FTab;
  std::shared_ptr<TTestDialogService> FDialogs;
  std::unique_ptr<TIMAPThread> FThread;
  // Index of the first recorded reply that no Run has returned yet. It only moves forward, and the
  // tab's list is not cleared between commands or threads.
  std::size_t FSeen = 0;
};

QTemporaryDir* IMAPThreadTest::sFolder = nullptr;
TTestCertificateSet* IMAPThreadTest::sCerts = nullptr;
TDovecotServer* IMAPThreadTest::sPlain = nullptr;
TDovecotServer* IMAPThreadTest::sTls = nullptr;

TEST_F(IMAPThreadTest, EachTransportAndLogInConnectsOrFailsAsItMust) {
  struct TCase {
    const char* Name;
    TDovecotServer* Server;
    bool Implicit;
    int UseTLS;
    int SecAuth;
    bool Connects;
  };
  // The plain server has no TLS set, so both STARTTLS modes must fail on it: even "if offered"
  // does not fall back to a log-in in clear.
  const TCase Cases[] = {
      {"clear, LOGIN", sPlain, false, EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD, true},
      {"clear, APOP means LOGIN", sPlain, false, EMAIL_USETLS_NONE, EMAIL_SECAUTH_APOP, true},
      {"clear, CRAM-MD5", sPlain, false, EMAIL_USETLS_NONE, EMAIL_SECAUTH_CRAM_MD5, true},
      {"clear, SASL LOGIN", sPlain, false, EMAIL_USETLS_NONE, EMAIL_SECAUTH_LOGIN, true},
      {"STARTTLS required, none offered", sPlain, false, EMAIL_USETLS_STARTTLS, EMAIL_SECAUTH_USER_PASSWORD, false},
      {"STARTTLS if offered, none offered", sPlain, false, EMAIL_USETLS_STARTTLS_OFFER, EMAIL_SECAUTH_USER_PASSWORD,
       false},
      {"STARTTLS, LOGIN", sTls, false, EMAIL_USETLS_STARTTLS, EMAIL_SECAUTH_USER_PASSWORD, true},
      {"STARTTLS if offered, CRAM-MD5", sTls, false, EMAIL_USETLS_STARTTLS_OFFER, EMAIL_SECAUTH_CRAM_MD5, true},
      {"implicit TLS, LOGIN", sTls, true, EMAIL_USETLS_IMPLICIT, EMAIL_SECAUTH_USER_PASSWORD, true},
      {"implicit TLS, SASL LOGIN", sTls, true, EMAIL_USETLS_IMPLICIT, EMAIL_SECAUTH_LOGIN, true},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    StartThread(Case.Implicit ? Case.Server->ImapsPort() : Case.Server->ImapPort(), Case.UseTLS, Case.SecAuth);
    // The first toggle connects. The last parameter of its replies is the new state, 1 for
    // connected and 0 after the log-out below.
    const std::vector<TPostedMessage> Replies = Run(EMAIL_IMAP_TOGGLE_MSG, EMAIL_IMAP_TOGGLED_MSG);
    if (Case.Connects) {
      EXPECT_EQ(Replies,
                (std::vector<TPostedMessage>{{EMAIL_IMAP_CONNECTED_MSG, 42, 1}, {EMAIL_IMAP_TOGGLED_MSG, 42, 1}}));
      EXPECT_TRUE(FThread->Connected());
      // The second toggle logs out.
      EXPECT_EQ(Run(EMAIL_IMAP_TOGGLE_MSG, EMAIL_IMAP_TOGGLED_MSG),
                (std::vector<TPostedMessage>{{EMAIL_IMAP_CONNECTED_MSG, 42, 0}, {EMAIL_IMAP_TOGGLED_MSG, 42, 0}}));
    } else {
      // A failed connection posts this one reply and no EMAIL_IMAP_CONNECTED_MSG, so the tab never
      // hears of a connection that did not come about.
      EXPECT_EQ(Replies, (std::vector<TPostedMessage>{{EMAIL_STATUS_MSG, esToggleConnection, 42}}));
      EXPECT_FALSE(ResponseText().isEmpty());
    }
    // Checked for both outcomes: the text kept for the user must not hold the password, whichever
    // log-in was used.
    EXPECT_FALSE(ResponseText().contains(QStringLiteral("secret")));
    StopThread();
  }
}

TEST_F(IMAPThreadTest, AWrongPasswordFailsWithoutEchoingIt) {
  StartThread(sPlain->ImapPort(), EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD, QStringLiteral("wrong-pass"));
  // Comparing the whole list also shows that a refused log-in is not reported as connected first.
  EXPECT_EQ(Run(EMAIL_IMAP_TOGGLE_MSG, EMAIL_IMAP_TOGGLED_MSG),
            (std::vector<TPostedMessage>{{EMAIL_STATUS_MSG, esToggleConnection, 42}}));
  EXPECT_FALSE(ResponseText().isEmpty());
  EXPECT_FALSE(ResponseText().contains(QStringLiteral("wrong-pass")));
}

TEST_F(IMAPThreadTest, ACheckOfADisconnectedAccountConnectsAndLogsOutAgain) {
  // A stored account, so that INBOX has its folder to mirror into.
  TEmailConfig Config;
  MakeAccount(Config, QStringLiteral("Checked"));
  SetServer(Config.Incoming, EMAIL_ACCTYPE_IMAP, sPlain->ImapPort(), EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
  const int ID = FHarness.AddAccount(Config);
  ASSERT_GT(ID, 0);
  // StartThread is not used here, because its account 42 has no row in the store.
  FThread = std::make_unique<TIMAPThread>(Config, FTab.get());
  FThread->Start();
  ASSERT_TRUE(win::RunUntil([this] { return FThread->Ready(); }, 5000));
  const auto Account = static_cast<win::WPARAM>(ID);
  const std::vector<TPostedMessage> First = Run(EMAIL_CHECK_ACCOUNT_MSG, EMAIL_ACCOUNTCHECKED_MSG);
  // The four replies are connected, the INBOX result, disconnected and checked. The message
  // printed on failure tests for an empty list before it takes the last reply.
  ASSERT_EQ(First.size(), 4u) << (First.empty() ? 0 : First.back().Msg) << " " << ResponseText().toStdString();
  EXPECT_EQ(First[0], (TPostedMessage{EMAIL_IMAP_CONNECTED_MSG, Account, 1}));
  // The empty INBOX: its first synchronisation finds nothing and says so.
  EXPECT_EQ(First[1].Msg, EMAIL_NEWMSGS_MSG);
  EXPECT_EQ(First[1].LParam, 0);
  EXPECT_EQ(First[2], (TPostedMessage{EMAIL_IMAP_CONNECTED_MSG, Account, 0}));
  EXPECT_EQ(First[3], (TPostedMessage{EMAIL_ACCOUNTCHECKED_MSG, Account, 0}));
  EXPECT_FALSE(FThread->Connected());
  // Connected by the user: the check leaves it open.
  Run(EMAIL_IMAP_TOGGLE_MSG, EMAIL_IMAP_TOGGLED_MSG);
  // No EMAIL_IMAP_CONNECTED_MSG appears on an open connection. This second check also posts a
  // total, which the first one did not, and its refresh carries the same folder key as the first.
  EXPECT_EQ(Run(EMAIL_CHECK_ACCOUNT_MSG, EMAIL_ACCOUNTCHECKED_MSG),
            (std::vector<TPostedMessage>{{EMAIL_TOTALMSGS_MSG, Account, 0},
                                         {EMAIL_NEWMSGS_MSG, First[1].WParam, 0},
                                         {EMAIL_ACCOUNTCHECKED_MSG, Account, 0}}));
  EXPECT_TRUE(FThread->Connected());
}

TEST_F(IMAPThreadTest, DoubtfulCertificatesAreAskedAboutAndRefusedWithTheirProblem) {
  struct TLeaf {
    const char* Name;
    const TServerIdentityFiles* Identity;
  };
  const TLeaf Leaves[] = {{"expired", &sCerts->Expired},
                          {"wrong host", &sCerts->WrongHost},
                          {"untrusted root", &sCerts->UntrustedRoot},
                          {"partial wildcard", &sCerts->PartialWildcard}};
  int Index = 0;
  for (const TLeaf& Leaf : Leaves) {
    SCOPED_TRACE(Leaf.Name);
    // Each leaf gets a server in a folder of its own, leaf1 to leaf4, so no server starts on files
    // left by the one before.
    TDovecotServer Server(sFolder->path() + QStringLiteral("/leaf%1").arg(++Index));
    Server.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
    Server.SetTls(*Leaf.Identity);
    ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
    for (const bool Implicit : {true, false}) {
      // The count is taken before each connection, as the boxes add up over the test. Four leaves
      // over two transports give eight questions: the first run goes from 0 to 1, the last from 7
      // to 8.
      const std::size_t Asked = FDialogs->Boxes.size();
      StartThread(Implicit ? Server.ImapsPort() : Server.ImapPort(),
                  Implicit ? EMAIL_USETLS_IMPLICIT : EMAIL_USETLS_STARTTLS, EMAIL_SECAUTH_USER_PASSWORD);
      // The dialog answers No, as set in SetUp, and the refusal ends like any other failed
      // connection.
      EXPECT_EQ(Run(EMAIL_IMAP_TOGGLE_MSG, EMAIL_IMAP_TOGGLED_MSG),
                (std::vector<TPostedMessage>{{EMAIL_STATUS_MSG, esToggleConnection, 42}}));
      ASSERT_EQ(FDialogs->Boxes.size(), Asked + 1);
      EXPECT_TRUE(FDialogs->Boxes.back().Text.startsWith(QStringLiteral("There is a problem with the certificate.")))
          << FDialogs->Boxes.back().Text.toStdString();
      EXPECT_FALSE(ResponseText().isEmpty());
      StopThread();
    }
  }
}

TEST_F(IMAPThreadTest, AChainThatCannotBeBuiltIsRefusedWithoutAQuestion) {
  // No IMAP server loads such a leaf, so a server that stops after showing it stands in.
  const TTestCert Leaf = MakeUnbuildableChainLeaf(QStringLiteral("localhost"));
  ASSERT_TRUE(Leaf.Cert);
  // With Yes as the answer, a question would let the connection through. The failure therefore
  // shows that the thread refused by itself.
  FDialogs->BoxAnswer = TMessageBoxResult::Yes;
  for (const bool Implicit : {true, false}) {
    SCOPED_TRACE(Implicit ? "implicit TLS" : "STARTTLS");
    // With implicit TLS the handshake comes first, so there is no greeting or script. For STARTTLS
    // the server greets in clear, offers the capability and answers one command before the
    // handshake.
    TCertificateOnlyTlsServer Server(
        {Leaf.Cert.get()}, Implicit ? QByteArray() : QByteArray("* OK [CAPABILITY IMAP4rev1 STARTTLS] ready\r\n"),
        Implicit ? QList<TScriptStep>() : QList<TScriptStep>{{"\\S+ STARTTLS", "{tag} OK begin TLS\r\n"}});
    StartThread(Server.Port(), Implicit ? EMAIL_USETLS_IMPLICIT : EMAIL_USETLS_STARTTLS, EMAIL_SECAUTH_USER_PASSWORD);
    EXPECT_EQ(Run(EMAIL_IMAP_TOGGLE_MSG, EMAIL_IMAP_TOGGLED_MSG),
              (std::vector<TPostedMessage>{{EMAIL_STATUS_MSG, esToggleConnection, 42}}));
    // Without this check the test would also pass if the connection had failed before the
    // certificate was shown.
    EXPECT_TRUE(Server.CertificateSent());
    EXPECT_TRUE(FDialogs->Boxes.empty());
    EXPECT_TRUE(ResponseText().contains(GlobalTranslations().GetItem(635))) << ResponseText().toStdString();
    // The refusal has to come before the log-in, so the password must not have reached the server.
    EXPECT_FALSE(Server.Received().contains("secret"));
    StopThread();
  }
}

TEST_F(IMAPThreadTest, AYesHoldsForThatHostAndPortOnly) {
  TDovecotServer Server(sFolder->path() + QStringLiteral("/yes"));
  Server.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
  Server.SetTls(sCerts->Expired);
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  FDialogs->BoxAnswer = TMessageBoxResult::Yes;
  // Each call uses a new thread, so an answer that still holds in the next call was kept outside
  // the thread. A success ends with EMAIL_IMAP_TOGGLED_MSG, a failure with EMAIL_STATUS_MSG.
  const auto Connect = [&](int aPort, int aUseTLS) {
    StartThread(aPort, aUseTLS, EMAIL_SECAUTH_USER_PASSWORD);
    const std::vector<TPostedMessage> Replies = Run(EMAIL_IMAP_TOGGLE_MSG, EMAIL_IMAP_TOGGLED_MSG);
    StopThread();
    return !Replies.empty() && Replies.back().Msg == EMAIL_IMAP_TOGGLED_MSG;
  };
  EXPECT_TRUE(Connect(Server.ImapsPort(), EMAIL_USETLS_IMPLICIT));
  EXPECT_EQ(FDialogs->Boxes.size(), 1u);
  EXPECT_TRUE(Connect(Server.ImapsPort(), EMAIL_USETLS_IMPLICIT));
  // Still one box: the second connection to the same port used the earlier Yes.
  EXPECT_EQ(FDialogs->Boxes.size(), 1u);
  // The same certificate on the other port is asked about again.
  EXPECT_TRUE(Connect(Server.ImapPort(), EMAIL_USETLS_STARTTLS));
  EXPECT_EQ(FDialogs->Boxes.size(), 2u);
}

TEST_F(IMAPThreadTest, TheGoodLeafConnectsWithoutAQuestion) {
  StartThread(sTls->ImapsPort(), EMAIL_USETLS_IMPLICIT, EMAIL_SECAUTH_USER_PASSWORD);
  EXPECT_EQ(Run(EMAIL_IMAP_TOGGLE_MSG, EMAIL_IMAP_TOGGLED_MSG).back(), (TPostedMessage{EMAIL_IMAP_TOGGLED_MSG, 42, 1}));
  // The default answer is No, but the empty list is the real proof, as it shows that nothing was
  // asked at all.
  EXPECT_TRUE(FDialogs->Boxes.empty());
}

TEST(IMAPIdentificationTest, SixFieldsInTheirOrder) {
  const QByteArray ID = IMAPIdentification();
  EXPECT_TRUE(ID.startsWith("(\"name\" \"Quillmere\" \"version\" \"3.3.0\" \"vendor\" ")) << ID.constData();
  const QList<QByteArray> Names = {"\"name\"", "\"version\"", "\"vendor\"", "\"os\"", "\"os-version\"", "\"contact\""};
  qsizetype From = 0;
  // Each search starts where the last name ended, so a field out of order is not found and indexOf
  // gives -1, below From. The first name is found at 1, after the bracket, and the next search
  // starts at 7. The quotes belong to the names, which keeps "os" from matching inside
  // "os-version".
  for (const QByteArray& Name : Names) {
    const qsizetype At = ID.indexOf(Name, From);
    ASSERT_GE(At, From) << Name.constData();
    From = At + Name.size();
  }
  EXPECT_TRUE(ID.endsWith(')'));
}

}  // namespace

namespace {

TEST_F(IMAPThreadTest, IDGoesOnlyToAServerThatOffersItAndItsAnswerDoesNotMatter) {
  {
    // The script fixes the tags, so it also fixes the order: log-in, ID, log-out. ID is answered
    // with NO and the toggle must still succeed. X-GM-EXT-1 stands only in the answer to the
    // log-in, so the capabilities given there have to be read too.
    TScriptedServer Server("* OK [CAPABILITY IMAP4rev1 ID] ready\r\n",
                           {{"Q0001 LOGIN .*", "Q0001 OK [CAPABILITY IMAP4rev1 ID X-GM-EXT-1] in\r\n"},
                            {"Q0002 ID \\(.*\\)", "Q0002 NO not today\r\n"},
                            {"Q0003 LOGOUT", "* BYE\r\nQ0003 OK bye\r\n"}});
    StartThread(Server.Port(), EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
    EXPECT_EQ(Run(EMAIL_IMAP_TOGGLE_MSG, EMAIL_IMAP_TOGGLED_MSG).back(),
              (TPostedMessage{EMAIL_IMAP_TOGGLED_MSG, 42, 1}));
    EXPECT_TRUE(FThread->SupportsGmailExtensions());
    EXPECT_EQ(Run(EMAIL_IMAP_TOGGLE_MSG, EMAIL_IMAP_TOGGLED_MSG).back(),
              (TPostedMessage{EMAIL_IMAP_TOGGLED_MSG, 42, 0}));
    EXPECT_TRUE(Server.Received().contains("Q0002 ID " + IMAPIdentification() + "\r\n"))
        << Server.Received().constData();
    EXPECT_TRUE(Server.Finished());
    StopThread();
  }
  // Here ID is not offered, and the log-out is expected under the second tag. A command sent in
  // between would take that tag and break the script.
  TScriptedServer Server("* OK [CAPABILITY IMAP4rev1] ready\r\n",
                         {{"Q0001 LOGIN .*", "Q0001 OK [CAPABILITY IMAP4rev1 UIDPLUS] in\r\n"},
                          {"Q0002 LOGOUT", "* BYE\r\nQ0002 OK bye\r\n"}});
  StartThread(Server.Port(), EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
  EXPECT_EQ(Run(EMAIL_IMAP_TOGGLE_MSG, EMAIL_IMAP_TOGGLED_MSG).back(), (TPostedMessage{EMAIL_IMAP_TOGGLED_MSG, 42, 1}));
  EXPECT_FALSE(FThread->SupportsGmailExtensions());
  EXPECT_EQ(Run(EMAIL_IMAP_TOGGLE_MSG, EMAIL_IMAP_TOGGLED_MSG).back(), (TPostedMessage{EMAIL_IMAP_TOGGLED_MSG, 42, 0}));
  EXPECT_FALSE(Server.Received().contains(" ID ")) << Server.Received().constData();
}

TEST_F(IMAPThreadTest, AnAlertReachesTheUserWithTheNextFailure) {
  // The alert comes as an untagged line before the NO, and its text has to be kept until the
  // failure is reported. ID is not offered, so SELECT has the second tag.
  TScriptedServer Server(
      "* OK [CAPABILITY IMAP4rev1] ready\r\n",
      {{"Q0001 LOGIN .*", "Q0001 OK [CAPABILITY IMAP4rev1 UIDPLUS] in\r\n"},
       {"Q0002 SELECT .*", "* OK [ALERT] Your mailbox is over its quota\r\nQ0002 NO cannot open\r\n"},
       {"Q0003 LOGOUT", "* BYE\r\nQ0003 OK bye\r\n"}});
  StartThread(Server.Port(), EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
  const std::vector<TPostedMessage> Replies = Run(EMAIL_CHECK_ACCOUNT_MSG, EMAIL_ACCOUNTCHECKED_MSG);
  // The failure is searched for among the replies, because the check also posts others, and Run
  // reads past it to the end of the check.
  EXPECT_NE(std::find(Replies.begin(), Replies.end(), TPostedMessage{EMAIL_STATUS_MSG, esCheckAccount, 42}),
            Replies.end());
  EXPECT_TRUE(ResponseText().contains(QStringLiteral("Your mailbox is over its quota")))
      << ResponseText().toStdString();
  // The check opened this connection itself, so it closes it after a failure too.
  EXPECT_FALSE(FThread->Connected());
}

TEST_F(IMAPThreadTest, AServerOfTLS11IsRefusedWithoutAQuestion) {
  const QString Folder = sFolder->path() + QStringLiteral("/tls11");
  ASSERT_TRUE(QDir().mkpath(Folder));
  TOpensslServer Server(Folder);
  // OpenSSL permits TLS 1.1 only at security level 0, so the server needs that cipher setting to
  // offer it. The leaf is the good one, which leaves the protocol version as the reason for the
  // refusal.
  ASSERT_TRUE(Server.Start(
      sCerts->Good, {QStringLiteral("-tls1_1"), QStringLiteral("-cipher"), QStringLiteral("DEFAULT:@SECLEVEL=0")}))
      << Server.Error().toStdString();
  StartThread(Server.Port(), EMAIL_USETLS_IMPLICIT, EMAIL_SECAUTH_USER_PASSWORD);
  EXPECT_EQ(Run(EMAIL_IMAP_TOGGLE_MSG, EMAIL_IMAP_TOGGLED_MSG),
            (std::vector<TPostedMessage>{{EMAIL_STATUS_MSG, esToggleConnection, 42}}));
  EXPECT_TRUE(FDialogs->Boxes.empty());
}

}  // namespace

namespace {

TEST_F(IMAPThreadTest, CommandsWithoutTheirFolderOrSelectionFailWithTheirCode) {
  StartThread(sPlain->ImapPort(), EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
  // The commands must fail for want of a folder or selection, not for want of a connection, so the
  // thread is connected first.
  ASSERT_EQ(Run(EMAIL_IMAP_TOGGLE_MSG, EMAIL_IMAP_TOGGLED_MSG).back().LParam, 1);
  // Each command is paired with the code its failure must carry, which tells the tab which action
  // went wrong.
  const std::pair<win::UINT, int> Commands[] = {{EMAIL_LOAD_HEADERS_MSG, esLoadHeaders},
                                                {EMAIL_GET_MESSAGE_MSG, esLoadMessage},
                                                {EMAIL_MOVE_MESSAGE_MSG, esMoveMessages},
                                                {EMAIL_DELETE_MESSAGE_MSG, esDeleteMessages},
                                                {EMAIL_TRASH_MESSAGE_MSG, esTrashMessages},
                                                {EMAIL_DELETE_FOLDER_MSG, esDeleteFolder},
                                                {EMAIL_TRASH_FOLDER_MSG, esTrashFolder},
                                                {EMAIL_RENAME_FOLDER_MSG, esRenameFolder},
                                                {EMAIL_ADD_FOLDER_MSG, esAddFolder},
                                                {EMAIL_MOVE_FOLDER_MSG, esMoveFolder},
                                                {EMAIL_TOGGLE_FLAG_MSG, esToggleFlag},
                                                {EMAIL_IMAP_GET_FOLDERS_MSG, esGetServerFolders},
                                                {EMAIL_ARCHIVE_MSG, esArchive}};
  for (const auto& [Msg, Code] : Commands) {
    // The status is given as the last reply, and the list must hold nothing else: a command posts
    // no progress or result before it fails.
    EXPECT_EQ(Run(Msg, EMAIL_STATUS_MSG),
              (std::vector<TPostedMessage>{{EMAIL_STATUS_MSG, static_cast<win::WPARAM>(Code), 42}}))
        << std::hex << Msg;
  }
  // Failures of this kind leave the connection open, so all the commands above ran on the same
  // one.
  EXPECT_TRUE(FThread->Connected());
}

}  // namespace
