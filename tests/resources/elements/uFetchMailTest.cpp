// The fetch child thread's mail checks and sends against dovecot (POP3 and IMAP)
// with seeded maildirs and the aiosmtpd helper on loopback, a scripted POP3 server
// for the answers dovecot never gives, the mail database as a double, and the
// test certificate authority's good and bad certificates.
#include <gtest/gtest.h>

#include <algorithm>

#include <openssl/pem.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "FetchThreadSupport.h"
#include "MailJobSupport.h"
#include "TaskThreadSupport.h"
#include "foundation/uCertificates.h"
#include "platform/net/Pop3Client.h"
#include "resources/elements/uDownloadManagerChildThread.h"
#include "resources/elements/uEmailCheckerResourceElement.h"
#include "storage/core/uMessageNumbers.h"
#include "support/LogCapture.h"
#include "support/MailServers.h"
#include "support/ScriptedServer.h"
#include "support/TestCertificates.h"

namespace {

// Runs mail checks, sends and account tests on real child threads and compares what reaches the
// store, the tab and the server. A typical test starts a server, fills a TEmailConfig with
// MakeAccount, wraps it in a task with NewTask and passes that to Fetch, which queues it on a
// thread and waits for the end. The doubles for database, tab and owner belong to the fixture, so
// calls and notices add up over all tasks of one test. Folder and certificates are made once per
// suite. The three sample messages differ in just the points the filters, labels and flags look
// at.
const QByteArray kInvoice =
    "From: Shop <shop@test.invalid>\nTo: alice@test.invalid\nSubject: Invoice 1\n"
    "Date: Mon, 06 May 2024 07:08:09 +0000\nMessage-ID: <m1@test.invalid>\n\nYour invoice.\n";
// The capital "Meeting" in the subject meets the filter and "boss" in the sender meets the label.
// Changing either text changes the folder and flags expected below.
const QByteArray kMeeting =
    "From: The Boss <boss@test.invalid>\nTo: alice@test.invalid\nSubject: Meeting today\n"
    "Date: Mon, 06 May 2024 08:08:09 +0000\nMessage-ID: <m2@test.invalid>\n\nAt ten.\n";
// The subject has "meeting" in lower case, so a filter that ignored case would wrongly move this
// message. The PDF part is there for the attachment flag.
const QByteArray kNotes =
    "From: A Friend <friend@test.invalid>\nTo: alice@test.invalid\nSubject: notes of the meeting\n"
    "Date: Mon, 06 May 2024 09:08:09 +0000\nMessage-ID: <m3@test.invalid>\nMIME-Version: 1.0\n"
    "Content-Type: multipart/mixed; boundary=b\n\n--b\nContent-Type: text/plain\n\nThe notes.\n--b\n"
    "Content-Type: application/pdf\nContent-Disposition: attachment; filename=notes.pdf\n\n%PDF\n--b--\n";

// Works on its own copy and expects bare line feeds; text that already has "\r\n" would come out
// as "\r\r\n".
QByteArray Crlf(QByteArray aText) { return aText.replace("\n", "\r\n"); }

// The account of the tests: the highest id a new-messages notice carries, user alice.
constexpr qint32 kAccountID = 0xFFFF;
// The account in the upper half of the notice's parameter: 0xFFFF shifted by 16 is 0xFFFF0000.
// Or-ing in a folder fills the lower half, so folder 7 gives 0xFFFF0007.
const win::WPARAM Account16 = win::WPARAM{kAccountID} << 16;

// Fills only the side that the account type uses, Outgoing for SMTP and Incoming for the rest; the
// other side keeps its defaults. Deleting is switched off here, so a test that wants it must set
// DelMsgs after this call.
void MakeAccount(TEmailConfig& aConfig, int aAcctype, const QString& aHost, int aPort, int aUseTls, int aSecAuth,
                 const QString& aPassword = QStringLiteral("secret")) {
  aConfig.ID = kAccountID;
  aConfig.Name = QStringLiteral("Work");
  aConfig.Address = QStringLiteral("alice@test.invalid");
  aConfig.DelMsgs = false;
  TEmailServerConfig& Server = aAcctype == EMAIL_ACCTYPE_SMTP ? aConfig.Outgoing : aConfig.Incoming;
  Server.user = QStringLiteral("alice");
  Server.password = aPassword;
  Server.host = aHost;
  Server.port = aPort;
  Server.acctype = aAcctype;
  Server.usetls = aUseTls;
  Server.secauth = aSecAuth;
}

// The server's own certificate as the thread sees it in the handshake.
struct TX509Free {
  // The certificate comes from OpenSSL and has to go back through X509_free; the default delete of
  // unique_ptr would be wrong for it.
  void operator()(X509* aCert) const { X509_free(aCert); }
};
// Returns the first certificate in the file, or null when the file does not open or holds none, so
// the caller has to check before using it.
std::unique_ptr<X509, TX509Free> ReadLeaf(const QString& aPemFile) {
  QFile File(aPemFile);
  if (!File.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray Pem = File.readAll();
  // The BIO reads straight from Pem's memory without copying it, so Pem must stay alive and
  // unchanged until BIO_free. The parsed certificate is independent of both.
  BIO* Bio = BIO_new_mem_buf(Pem.constData(), static_cast<int>(Pem.size()));
  X509* Cert = PEM_read_bio_X509(Bio, nullptr, nullptr, nullptr);
  BIO_free(Bio);
  return std::unique_ptr<X509, TX509Free>(Cert);
}

// Owns everything a mail task touches: the static folder and certificates for the suite, and fresh
// doubles, elements and threads for each test. Threads and elements are kept in vectors of
// unique_ptr, so the references that NewThread and NewTask return stay valid when the vectors
// grow.
class FetchMailTest : public testing::Test {
 protected:
  // googletest calls this once for each suite, so it runs again for the TLS suite derived from
  // this class, with a new folder and new certificates.
  static void SetUpTestSuite() {
    EnsureGlobalLists();
    sFolder = new QTemporaryDir;
    sCerts = new TTestCertificateSet;
    ASSERT_TRUE(WriteTestCertificateSet(sFolder->path() + QStringLiteral("/certs"), QStringLiteral("localhost"),
                                        *sCerts));
    // The tests that expect sCerts->Good to pass rely on this root being trusted. ASSERT_TRUE
    // stops the setup at the first failing step.
    ASSERT_TRUE(AddUserTrustedRoot(sCerts->Root->Cert.get()));
  }
  static void TearDownTestSuite() {
    delete sCerts;
    delete sFolder;
    // Reset because the derived suite goes through the same static pointers in its own setup and
    // teardown.
    sCerts = nullptr;
    sFolder = nullptr;
  }
  // The owner double hands the threads their mail database, so this has to be set before the first
  // thread starts.
  void SetUp() override { FOwner.Mail = &FStore; }
  void TearDown() override {
    // The threads go first: they were given plain pointers to the elements and could still be
    // using them.
    FThreads.clear();
    FElements.clear();
  }

  static QString Folder(const QString& aName) { return sFolder->path() + QLatin1Char('/') + aName; }

  // Starts a thread and keeps it until TearDown. Its number is the position in the vector plus
  // one, so the first thread of a test is 1. Tests that call this for each fetch run every task on
  // a thread of its own.
  TDownloadManagerChildThread& NewThread() {
    FThreads.push_back(std::make_unique<TDownloadManagerChildThread>(&FOwner, &FLink,
                                                                     static_cast<quint32>(FThreads.size() + 1)));
    FThreads.back()->Start();
    return *FThreads.back();
  }

  // A mail task of the kind for the account, the tab as its owner.
  template <class Kind>
  Kind& NewTask(const TEmailConfig& aAccount, bool aConfigCheck = false) {
    auto Element = std::make_unique<Kind>(static_cast<quint32>(FElements.size() + 1), nullptr);
    Element->SetConfig(aAccount);
    Element->SetConfigCheck(aConfigCheck);
    EXPECT_TRUE(Element->AddTabContentsPanel(&FTab, OWNER_TYPE_EMAILPANEL));
    // Taken before the move, which leaves Element null. The object itself stays where it is, so
    // the reference remains good.
    Kind& Result = *Element;
    FElements.push_back(std::move(Element));
    return Result;
  }

  // Queues an element and blocks until the thread has finished with it. The element has to be
  // idle, so a task is fetched once and a repeated check needs a new task. When the wait runs out,
  // the failure is recorded and the status reached so far is returned, which makes the caller's
  // own comparison fail too.
  static quint8 Fetch(TResourceElement& aElement, TFetchChildThread& aThread) {
    EXPECT_TRUE(aElement.CheckIdleStatus());
    // Set before AddResource, because the running thread may take up the element as soon as it is
    // queued.
    aElement.SetDownloaderThread(&aThread);
    aThread.AddResource(&aElement);
    EXPECT_TRUE(AwaitFetched(aElement, aThread, 30000)) << "element " << aElement.ID() << " at status "
                                                        << int(aElement.Status());
    return aElement.Status();
  }

  // An account test of the server on a new thread: completed or failed.
  quint8 TestAccount(int aAcctype, const QString& aHost, int aPort, int aUseTls, int aSecAuth,
                     const QString& aPassword = QStringLiteral("secret"), QString* aResponse = nullptr) {
    TEmailConfig Account;
    MakeAccount(Account, aAcctype, aHost, aPort, aUseTls, aSecAuth, aPassword);
    // SMTP needs the sending kind of task. The cast gives both branches the same reference type,
    // so Task refers to the element kept in FElements and not to a copy.
    TEmailResourceElement& Task = aAcctype == EMAIL_ACCTYPE_SMTP
                                      ? static_cast<TEmailResourceElement&>(NewTask<TTestSendElement>(Account, true))
                                      : NewTask<TEmailResourceElement>(Account, true);
    const quint8 Status = Fetch(Task, NewThread());
    // Read only after Fetch has returned, when the thread no longer writes the text.
    if (aResponse != nullptr) *aResponse = Task.ResponseText;
    return Status;
  }

  static QTemporaryDir* sFolder;
  static TTestCertificateSet* sCerts;
  TMailStoreDouble FStore;
  TMailTabDouble FTab;
  TFetchOwnerDouble FOwner;
  TFetchLinkDouble FLink;
  std::vector<std::unique_ptr<TResourceElement>> FElements;
  // Declared last and so destroyed first: even without TearDown the threads would go before the
  // elements, the link, the owner, the tab and the store they work with.
  std::vector<std::unique_ptr<TDownloadManagerChildThread>> FThreads;
};

QTemporaryDir* FetchMailTest::sFolder = nullptr;
TTestCertificateSet* FetchMailTest::sCerts = nullptr;

// --- POP3 ------------------------------------------------------------------------------

TEST_F(FetchMailTest, APop3CheckStoresEachMessageOnceAndDeletesOnlyWhenAsked) {
  TDovecotServer Server(Folder(QStringLiteral("pop3")));
  Server.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
  // The order matters: the checks below read Stored[0], Stored[1] and Stored[2] as invoice,
  // meeting and notes.
  for (const QByteArray& Message : {kInvoice, kMeeting, kNotes}) Server.AddMessage(QStringLiteral("alice"), Message);
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();

  TEmailConfig Account;
  MakeAccount(Account, EMAIL_ACCTYPE_POP3, QStringLiteral("127.0.0.1"), Server.Pop3Port(), EMAIL_USETLS_NONE,
              EMAIL_SECAUTH_USER_PASSWORD);
  TFilterItem Filter;
  Filter.Field = 3;  // the subject, letter case counting
  Filter.SearchStr = QStringLiteral("Meeting");
  Filter.FolderID = 7;
  Account.Filters.append(Filter);
  // The first entry of FlagsCfg answers to MSG_FLAG_LABEL0. It looks for "boss" in the sender,
  // which only the second message has.
  Account.FlagsCfg[0].Field = LABEL_FIELD_SENDER;
  Account.FlagsCfg[0].SearchStr = QStringLiteral("boss");
  // All three checks run on this one thread, so it must cope with a second and a third task after
  // finishing the first.
  TDownloadManagerChildThread& Thread = NewThread();

  auto& First = NewTask<TEmailCheckerResourceElement>(Account);
  ASSERT_EQ(Fetch(First, Thread), RES_STATUS_OK) << First.ResponseText.toStdString();
  EXPECT_EQ(First.NewItems(), 3u);
  const auto Stored = FStore.Stored();
  ASSERT_EQ(Stored.size(), 3u);
  // The stored text has the line ends of the wire, while the maildir was seeded with bare line
  // feeds.
  EXPECT_EQ(Stored[0].Text, Crlf(kInvoice));
  EXPECT_EQ(Stored[0].FolderID, 1);
  EXPECT_EQ(Stored[0].Flags, MSG_FLAG_TEXT);
  EXPECT_EQ(Stored[1].FolderID, 7);
  EXPECT_EQ(Stored[1].Flags, MSG_FLAG_LABEL0 | MSG_FLAG_TEXT);
  // The lower-case "meeting" matches no filter; the attachment shows in the flags.
  EXPECT_EQ(Stored[2].FolderID, 1);
  EXPECT_EQ(Stored[2].Flags, MSG_FLAG_ATTACHMENTS | MSG_FLAG_TEXT);
  for (const auto& Message : Stored) EXPECT_FALSE(Message.UID.isEmpty());
  EXPECT_NE(Stored[0].UID, Stored[1].UID);

  // The tab heard of the total, of each stored message and of the checked account.
  ASSERT_TRUE(FTab.Window.AwaitCount(5));
  // In the notices for stored messages the first value carries account and folder and the second a
  // running count: 1 into folder 1, 2 into folder 7, 3 into folder 1. The count runs over the
  // whole check, not per folder.
  EXPECT_EQ(FTab.Window.Received(),
            (std::vector<TPostedMessage>{{EMAIL_TOTALMSGS_MSG, kAccountID, 3},
                                         {EMAIL_NEWMSGS_MSG, Account16 | 1, 1},
                                         {EMAIL_NEWMSGS_MSG, Account16 | 7, 2},
                                         {EMAIL_NEWMSGS_MSG, Account16 | 1, 3},
                                         {EMAIL_ACCOUNTCHECKED_MSG, kAccountID, 0}}));

  // Known by their unique ids: nothing is retrieved again.
  auto& Second = NewTask<TEmailCheckerResourceElement>(Account);
  ASSERT_EQ(Fetch(Second, Thread), RES_STATUS_OK) << Second.ResponseText.toStdString();
  EXPECT_EQ(Second.NewItems(), 0u);
  // Still the three inserts of the first check; the store double keeps counting over all tasks of
  // the test.
  EXPECT_EQ(FStore.Count(QStringLiteral("InsertMessage")), 3);

  // With DelMsgs the stored messages leave the server.
  Account.DelMsgs = true;
  // Deleting does not depend on retrieving in the same check: the messages were stored by the
  // first one, and this one finds nothing new and still removes them.
  auto& Third = NewTask<TEmailCheckerResourceElement>(Account);
  ASSERT_EQ(Fetch(Third, Thread), RES_STATUS_OK) << Third.ResponseText.toStdString();
  EXPECT_EQ(Third.NewItems(), 0u);
  // A separate session looks at the mailbox. POP3 carries out deletions only when the session ends
  // with QUIT, so a count of 0 also shows that the check closed its session properly.
  net::TPop3Client Client;
  Client.Settings().Host = QStringLiteral("127.0.0.1");
  Client.Settings().Port = Server.Pop3Port();
  Client.Settings().User = QStringLiteral("alice");
  Client.Settings().Password = QStringLiteral("secret");
  ASSERT_TRUE(Client.Connect().Ok());
  // Starts at -1 so that a value Stat never wrote cannot pass for the expected 0.
  int Count = -1;
  qint64 Size = -1;
  ASSERT_TRUE(Client.Stat(Count, Size).Ok());
  EXPECT_EQ(Count, 0);
  (void)Client.Quit();
}

// The notice names the folder in 16 bits: a message filed into folder 65,537 once
// refreshed folder 1, the inbox. Now its notice is refused and logged, the others go out.
TEST_F(FetchMailTest, AFolderIdBeyondTheNoticeRefreshesNoOtherFolder) {
  TDovecotServer Server(Folder(QStringLiteral("pop3-wide-folder")));
  Server.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
  for (const QByteArray& Message : {kInvoice, kMeeting}) Server.AddMessage(QStringLiteral("alice"), Message);
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  TEmailConfig Account;
  MakeAccount(Account, EMAIL_ACCTYPE_POP3, QStringLiteral("127.0.0.1"), Server.Pop3Port(), EMAIL_USETLS_NONE,
              EMAIL_SECAUTH_USER_PASSWORD);
  TFilterItem Filter;
  Filter.Field = 3;
  Filter.SearchStr = QStringLiteral("Meeting");
  Filter.FolderID = 0x10001;
  Account.Filters.append(Filter);
  const TLogCapture Log;

  auto& Check = NewTask<TEmailCheckerResourceElement>(Account);
  ASSERT_EQ(Fetch(Check, NewThread()), RES_STATUS_OK) << Check.ResponseText.toStdString();
  const auto Stored = FStore.Stored();
  ASSERT_EQ(Stored.size(), 2u);
  // The store gets the full folder id, 65,537. Only the notice is limited to 16 bits, so the
  // message is filed correctly even though the tab is not told of it.
  EXPECT_EQ(Stored[1].FolderID, 0x10001);
  ASSERT_TRUE(FTab.Window.AwaitCount(3));
  // The running count 2 is missing: it belonged to the refused notice. The total still says 2,
  // since it counts the messages on the server and not the notices.
  EXPECT_EQ(FTab.Window.Received(), (std::vector<TPostedMessage>{{EMAIL_TOTALMSGS_MSG, kAccountID, 2},
                                                                  {EMAIL_NEWMSGS_MSG, Account16 | 1, 1},
                                                                  {EMAIL_ACCOUNTCHECKED_MSG, kAccountID, 0}}));
  EXPECT_EQ(Log.WarningsOf("quill.resources", QStringLiteral("65537")).size(), 1)
      << Log.Warnings().join('\n').toStdString();
}

TEST_F(FetchMailTest, AServerWithoutUidlGivesEveryMessageAndOnlyTrueCopiesAreDeleted) {
  // Builds a whole RETR answer: status line, message, and the line with a single dot that ends it.
  // Dots at the start of a line are not doubled, so the messages used here must have none, and
  // they must end with a line feed for the final dot to stand on its own line.
  const auto Retr = [](const QByteArray& aMessage) { return "+OK message follows\r\n" + Crlf(aMessage) + ".\r\n"; };
  // The script is also the expected conversation. CAPA is refused, so the client learns of no
  // UIDL. DELE 1 comes right after RETR 1, before the next message is retrieved, and no DELE
  // follows RETR 2.
  TScriptedServer Server("+OK scripted\r\n", {{"CAPA", "-ERR unknown command\r\n"},
                                              {"USER alice", "+OK\r\n"},
                                              {"PASS secret", "+OK logged in\r\n"},
                                              {"STAT", "+OK 3 900\r\n"},
                                              {"RETR 1", Retr(kInvoice)},
                                              {"DELE 1", "+OK\r\n"},
                                              {"RETR 2", Retr(kMeeting)},
                                              {"RETR 3", Retr(kNotes)},
                                              {"DELE 3", "+OK\r\n"},
                                              {"QUIT", "+OK bye\r\n"}});
  // The database finds the second and the third equal to stored messages; only
  // the third's stored text is this one.
  FStore.Equal[QStringLiteral("Meeting today")] = "another message of the same subject, sender and date";
  // The database double looks up the stored text by subject. This one equals the retrieved message
  // byte for byte, line ends included.
  FStore.Equal[QStringLiteral("notes of the meeting")] = Crlf(kNotes);
  TEmailConfig Account;
  MakeAccount(Account, EMAIL_ACCTYPE_POP3, QStringLiteral("127.0.0.1"), Server.Port(), EMAIL_USETLS_NONE,
              EMAIL_SECAUTH_USER_PASSWORD);
  Account.DelMsgs = true;
  auto& Check = NewTask<TEmailCheckerResourceElement>(Account);
  ASSERT_EQ(Fetch(Check, NewThread()), RES_STATUS_OK) << Check.ResponseText.toStdString();
  EXPECT_TRUE(Server.Finished());
  // All three messages go to InsertMessage, but only the invoice is new. The meeting equals a
  // stored message in subject, sender and date but not in text, so it is neither stored nor
  // deleted. The notes are a true copy, so they are deleted without being stored again.
  EXPECT_EQ(Check.NewItems(), 1u);
  EXPECT_EQ(FStore.Count(QStringLiteral("InsertMessage")), 3);
  // Without unique ids there is nothing to look up beforehand, so this call is not made and every
  // message has to be retrieved.
  EXPECT_EQ(FStore.Count(QStringLiteral("MessagesExists")), 0);
  ASSERT_EQ(FStore.Stored().size(), 1u);
  EXPECT_TRUE(FStore.Stored()[0].UID.isEmpty());
  const QByteArray Received = Server.Received();
  EXPECT_FALSE(Received.contains("DELE 2")) << Received.constData();
  EXPECT_FALSE(Received.contains("UIDL"));
}

TEST_F(FetchMailTest, TheCheckedNoticeComesBeforeTheCheckIsFinished) {
  TDovecotServer Server(Folder(QStringLiteral("pop3-order")));
  Server.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
  Server.AddMessage(QStringLiteral("alice"), kInvoice);
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  // The tab's task: its last notice (the count -1, or the failure) goes out
  // with the finish, after which the coordinator drops the task.
  struct TCase {
    const char* Password;
    quint8 Status;
    std::size_t Notices;
    TPostedMessage Last;
  };
  // The third value is how many notices the case adds. The good login gives four: the total, the
  // stored message, the checked account and the closing count of -1. The wrong password gives two,
  // the checked account and the network error.
  const TCase Cases[] = {
      {"secret", RES_STATUS_OK, 4, {EMAIL_NEWMSGS_MSG, Account16, -1}},
      {"wrong", RES_STATUS_DOWNLOAD_ERROR, 2, {EMAIL_STATUS_MSG, EMAIL_STATUS_NETWORK_ERROR, kAccountID}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Password);
    TEmailConfig Account;
    MakeAccount(Account, EMAIL_ACCTYPE_POP3, QStringLiteral("127.0.0.1"), Server.Pop3Port(), EMAIL_USETLS_NONE,
                EMAIL_SECAUTH_USER_PASSWORD, QString::fromLatin1(Case.Password));
    // Both cases post to the same tab, so the second has to skip the notices left by the first.
    const std::size_t Before = FTab.Window.Received().size();
    auto& Check = NewTask<TEmailResourceElement>(Account);
    ASSERT_EQ(Fetch(Check, NewThread()), Case.Status) << Check.ResponseText.toStdString();
    ASSERT_TRUE(FTab.Window.AwaitCount(Before + Case.Notices));
    std::vector<TPostedMessage> Ends;
    for (const TPostedMessage& Message : std::vector(FTab.Window.Received().begin() + static_cast<std::ptrdiff_t>(Before),
                                                     FTab.Window.Received().end()))
      if (Message.Msg == EMAIL_ACCOUNTCHECKED_MSG || Message == Case.Last) Ends.push_back(Message);
    // Ends keeps the order of posting, so this comparison fails when the two notices are swapped,
    // when one is absent and when one comes twice.
    EXPECT_EQ(Ends, (std::vector<TPostedMessage>{{EMAIL_ACCOUNTCHECKED_MSG, kAccountID, 0}, Case.Last}));
  }
}

// --- IMAP --------------------------------------------------------------------------------

TEST_F(FetchMailTest, AnImapCheckCountsTheRecentMessagesOfInbox) {
  TDovecotServer Server(Folder(QStringLiteral("imap")));
  Server.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
  for (const QByteArray& Message : {kInvoice, kMeeting}) Server.AddMessage(QStringLiteral("alice"), Message);
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  TEmailConfig Account;
  MakeAccount(Account, EMAIL_ACCTYPE_IMAP, QStringLiteral("127.0.0.1"), Server.ImapPort(), EMAIL_USETLS_NONE,
              EMAIL_SECAUTH_USER_PASSWORD);
  auto& Check = NewTask<TEmailCheckerResourceElement>(Account);
  EXPECT_EQ(Check.ResourceType(), 11);
  // The address is made from the incoming server's host and port and the account's mail address;
  // the login name "alice" alone does not appear in it.
  EXPECT_EQ(Check.URI()->URI(), QStringLiteral("imap://127.0.0.1:%1/alice@test.invalid").arg(Server.ImapPort()));
  ASSERT_EQ(Fetch(Check, NewThread()), RES_STATUS_OK) << Check.ResponseText.toStdString();
  // Both messages are recent because no earlier session has opened this mailbox. IMAP reports a
  // message as recent to one session only, so a second good check here could not expect 2 again.
  EXPECT_EQ(Check.NewItems(), 2u);
  EXPECT_TRUE(FStore.Stored().empty());

  auto& Refused = NewTask<TEmailCheckerResourceElement>(Account);
  TEmailConfig Wrong;
  MakeAccount(Wrong, EMAIL_ACCTYPE_IMAP, QStringLiteral("127.0.0.1"), Server.ImapPort(), EMAIL_USETLS_NONE,
              EMAIL_SECAUTH_USER_PASSWORD, QStringLiteral("not-the-password"));
  // Replaces the good settings that NewTask gave the task. This has to happen before Fetch, while
  // the task is still idle.
  Refused.SetConfig(Wrong);
  EXPECT_EQ(Fetch(Refused, NewThread()), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_FALSE(Refused.ResponseText.isEmpty());
  // The text may tell why the login failed, but it must not repeat the password.
  EXPECT_FALSE(Refused.ResponseText.contains(QStringLiteral("not-the-password")));
}

// --- Log-ins, TLS and account tests --------------------------------------------------------

TEST_F(FetchMailTest, EveryTlsModeAndLogInKindGetsIn) {
  TDovecotServer Server(Folder(QStringLiteral("kinds")));
  Server.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
  Server.AddMessage(QStringLiteral("alice"), kInvoice);
  Server.SetTls(sCerts->Good);
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  const QString Host = QStringLiteral("localhost");
  // Counts through the modes, so it relies on the constants being consecutive, with NONE first and
  // STARTTLS_OFFER last. A mode added after the last one would not be tested.
  for (int UseTls = EMAIL_USETLS_NONE; UseTls <= EMAIL_USETLS_STARTTLS_OFFER; ++UseTls) {
    // Implicit TLS has a port of its own. The two STARTTLS modes begin in clear and share the port
    // of the mode without TLS.
    const int Pop3 = UseTls == EMAIL_USETLS_IMPLICIT ? Server.Pop3sPort() : Server.Pop3Port();
    const int Imap = UseTls == EMAIL_USETLS_IMPLICIT ? Server.ImapsPort() : Server.ImapPort();
    for (const int SecAuth : {EMAIL_SECAUTH_USER_PASSWORD, EMAIL_SECAUTH_APOP, EMAIL_SECAUTH_CRAM_MD5,
                              EMAIL_SECAUTH_LOGIN}) {
      QString Response;
      EXPECT_EQ(TestAccount(EMAIL_ACCTYPE_POP3, Host, Pop3, UseTls, SecAuth, QStringLiteral("secret"), &Response),
                RES_STATUS_OK)
          << "POP3 usetls " << UseTls << " secauth " << SecAuth << ": " << Response.toStdString();
      if (SecAuth == EMAIL_SECAUTH_APOP) continue;  // POP3 only
      EXPECT_EQ(TestAccount(EMAIL_ACCTYPE_IMAP, Host, Imap, UseTls, SecAuth, QStringLiteral("secret"), &Response),
                RES_STATUS_OK)
          << "IMAP usetls " << UseTls << " secauth " << SecAuth << ": " << Response.toStdString();
    }
  }
  // A wrong password fails, and no text repeats it.
  QString Response;
  EXPECT_EQ(TestAccount(EMAIL_ACCTYPE_POP3, Host, Server.Pop3Port(), EMAIL_USETLS_STARTTLS,
                        EMAIL_SECAUTH_USER_PASSWORD, QStringLiteral("wrong-secret"), &Response),
            RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_FALSE(Response.isEmpty());
  EXPECT_FALSE(Response.contains(QStringLiteral("wrong-secret"))) << Response.toStdString();
  // An account test logs in and nothing more: nothing is retrieved or stored.
  EXPECT_EQ(FStore.Count(QString()), 0);
  // The first test's answer; its checked notice may come before it.
  ASSERT_TRUE(FTab.Window.AwaitCount(2));
  const auto Answer = std::find_if(FTab.Window.Received().begin(), FTab.Window.Received().end(),
                                   [](const TPostedMessage& aMessage) { return aMessage.Msg == EMAIL_CONFIG_CHECKED_MSG; });
  ASSERT_NE(Answer, FTab.Window.Received().end());
  // The first account test logged in without TLS and succeeded, so its answer carries 1.
  EXPECT_EQ(Answer->LParam, 1);
}

TEST_F(FetchMailTest, StartTlsIsRequiredEvenWhenOnlyOffered) {
  // SetTls is not called, so this server cannot offer STARTTLS. Both modes must then fail instead
  // of going on in clear with the password, even the one whose name speaks only of an offer.
  TDovecotServer Server(Folder(QStringLiteral("plain")));
  Server.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  const QString Host = QStringLiteral("127.0.0.1");
  for (const int UseTls : {EMAIL_USETLS_STARTTLS, EMAIL_USETLS_STARTTLS_OFFER}) {
    QString Response;
    EXPECT_EQ(TestAccount(EMAIL_ACCTYPE_POP3, Host, Server.Pop3Port(), UseTls, EMAIL_SECAUTH_USER_PASSWORD,
                          QStringLiteral("secret"), &Response),
              RES_STATUS_DOWNLOAD_ERROR)
        << UseTls;
    EXPECT_TRUE(Response.contains(QStringLiteral("STLS"))) << Response.toStdString();
    EXPECT_EQ(TestAccount(EMAIL_ACCTYPE_IMAP, Host, Server.ImapPort(), UseTls, EMAIL_SECAUTH_USER_PASSWORD),
              RES_STATUS_DOWNLOAD_ERROR)
        << UseTls;
  }
  // The same server and login work once TLS is switched off, so the failures above come from the
  // missing STARTTLS alone.
  EXPECT_EQ(TestAccount(EMAIL_ACCTYPE_POP3, Host, Server.Pop3Port(), EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD),
            RES_STATUS_OK);
}

// One kind of bad certificate. It names a member of the certificate set and not the files
// themselves, because the parameters are created before SetUpTestSuite has made the set; the test
// looks the member up through sCerts.
struct TBadCertificate {
  const char* Name;
  TServerIdentityFiles TTestCertificateSet::*Identity;
};

class FetchMailTlsTest : public FetchMailTest, public testing::WithParamInterface<TBadCertificate> {};

TEST_P(FetchMailTlsTest, ABadCertificateIsRefusedUnlessAcceptedForThatPort) {
  const TServerIdentityFiles& Identity = (*sCerts).*(GetParam().Identity);
  // The case name keeps the folders apart, since all cases of the suite work below the same
  // sFolder.
  TDovecotServer Dovecot(Folder(QStringLiteral("dovecot-") + QLatin1String(GetParam().Name)));
  Dovecot.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
  Dovecot.SetTls(Identity);
  ASSERT_TRUE(Dovecot.Start()) << Dovecot.Error().toStdString();
  TSmtpHelperServer Smtp(Folder(QStringLiteral("smtp-") + QLatin1String(GetParam().Name)));
  Smtp.SetTls(Identity);
  ASSERT_TRUE(Smtp.Start(QStringLiteral("alice"), QStringLiteral("secret"))) << Smtp.Error().toStdString();
  const QString Host = QStringLiteral("localhost");
  struct TProtocol {
    int Acctype;
    int StartTlsPort;
    int ImplicitPort;
  };
  const TProtocol Protocols[] = {{EMAIL_ACCTYPE_POP3, Dovecot.Pop3Port(), Dovecot.Pop3sPort()},
                                 {EMAIL_ACCTYPE_IMAP, Dovecot.ImapPort(), Dovecot.ImapsPort()},
                                 {EMAIL_ACCTYPE_SMTP, Smtp.Port(), Smtp.ImplicitTlsPort()}};
  // An acceptance is recorded for a certificate together with host and port, so the test needs the
  // very certificate that the servers present.
  const auto Leaf = ReadLeaf(Identity.CertFile);
  ASSERT_NE(Leaf, nullptr);
  for (const TProtocol& Protocol : Protocols) {
    SCOPED_TRACE(Protocol.Acctype);
    for (const int UseTls : {EMAIL_USETLS_IMPLICIT, EMAIL_USETLS_STARTTLS, EMAIL_USETLS_STARTTLS_OFFER}) {
      const int Port = UseTls == EMAIL_USETLS_IMPLICIT ? Protocol.ImplicitPort : Protocol.StartTlsPort;
      QString Response;
      EXPECT_EQ(TestAccount(Protocol.Acctype, Host, Port, UseTls, EMAIL_SECAUTH_USER_PASSWORD,
                            QStringLiteral("secret"), &Response),
                RES_STATUS_DOWNLOAD_ERROR)
          << "usetls " << UseTls;
      EXPECT_FALSE(Response.isEmpty()) << "usetls " << UseTls;
    }
    // Accepted for the port of implicit TLS: that port connects, the other not.
    ASSERT_TRUE(FOwner.Cert_SetVerified(Leaf.get(), Host, Protocol.ImplicitPort));
    QString Response;
    EXPECT_EQ(TestAccount(Protocol.Acctype, Host, Protocol.ImplicitPort, EMAIL_USETLS_IMPLICIT,
                          EMAIL_SECAUTH_USER_PASSWORD, QStringLiteral("secret"), &Response),
              RES_STATUS_OK)
        << Response.toStdString();
    // Same certificate and same host, only the port differs, and it is still refused: an
    // acceptance does not spread to the other port of the same service.
    EXPECT_EQ(TestAccount(Protocol.Acctype, Host, Protocol.StartTlsPort, EMAIL_USETLS_STARTTLS,
                          EMAIL_SECAUTH_USER_PASSWORD),
              RES_STATUS_DOWNLOAD_ERROR);
  }
  // Nothing reached a server in clear before the refusal: no message was sent.
  EXPECT_FALSE(QFile::exists(Smtp.Messages() + QStringLiteral("/1.eml")));
}

// Each name also goes into the folder names of the servers, so it has to be unique and usable in a
// path.
INSTANTIATE_TEST_SUITE_P(Certificates, FetchMailTlsTest,
                         testing::Values(TBadCertificate{"Expired", &TTestCertificateSet::Expired},
                                         TBadCertificate{"WrongHost", &TTestCertificateSet::WrongHost},
                                         TBadCertificate{"UntrustedRoot", &TTestCertificateSet::UntrustedRoot}),
                         [](const testing::TestParamInfo<TBadCertificate>& aInfo) { return aInfo.param.Name; });

// --- SMTP ---------------------------------------------------------------------------------

TEST_F(FetchMailTest, ASentMessageArrivesByteForByteWithItsProgressInStepsOfTen) {
  TSmtpHelperServer Server(Folder(QStringLiteral("smtp")));
  ASSERT_TRUE(Server.Start(QStringLiteral("alice"), QStringLiteral("secret"))) << Server.Error().toStdString();
  TEmailConfig Account;
  MakeAccount(Account, EMAIL_ACCTYPE_SMTP, QStringLiteral("127.0.0.1"), Server.Port(), EMAIL_USETLS_NONE,
              EMAIL_SECAUTH_USER_PASSWORD);
  auto& Send = NewTask<TTestSendElement>(Account);
  EXPECT_EQ(Send.URI()->URI(), QStringLiteral("smtp://127.0.0.1:%1/alice@test.invalid").arg(Server.Port()));
  QByteArray Text = "From: alice@test.invalid\r\nTo: bob@test.invalid\r\nSubject: A long one\r\n\r\n";
  // Makes about 311,000 bytes: 6000 lines with 48 fixed bytes each are 288,000, and the line
  // numbers add 22,890 digits. A short message would give too few progress steps to compare.
  for (int Line = 0; Line < 6000; ++Line) Text += "Line " + QByteArray::number(Line) + ' ' + QByteArray(40, 'x') + "\r\n";
  // SMTP doubles a dot at the start of a line on the way and the receiver takes it off again. If
  // the sender left that out, the comparison of the whole text below would fail.
  Text += ".a line that starts with a dot\r\n";
  Send.Message.Text = Text;
  Send.Message.Sender = "alice@test.invalid";
  Send.Message.Recipients = {"bob@test.invalid", "carol@test.invalid"};
  ASSERT_EQ(Fetch(Send, NewThread()), RES_STATUS_OK) << Send.ResponseText.toStdString();
  EXPECT_EQ(Server.Message(1), Text);
  // The sender comes first, then the recipients in order. Carol is not in the To header, so this
  // also shows that the envelope is taken from Recipients and not from the text.
  EXPECT_EQ(Server.Envelope(1), (QList<QByteArray>{"alice@test.invalid", "bob@test.invalid", "carol@test.invalid"}));
  const std::vector<qint32> Steps = Send.Statuses();
  ASSERT_GE(Steps.size(), 2u);
  // Each reported step lies at least 10 above the one before, the last included: 90 and then 100
  // is fine, 95 and then 100 is not.
  for (size_t I = 1; I < Steps.size(); ++I) EXPECT_GE(Steps[I], Steps[I - 1] + 10);
  EXPECT_EQ(Steps.back(), 100);

  // Nothing to send fails.
  auto& Empty = NewTask<TTestSendElement>(Account);
  EXPECT_EQ(Fetch(Empty, NewThread()), RES_STATUS_DOWNLOAD_ERROR);
}

}  // namespace
