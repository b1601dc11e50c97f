// The fetch threads' mail checks and newsgroup checks through the service object:
// its own fetch children store through its database functions into an email.db
// double (messages as MIME bytes through a double of the mail client's message
// model) and ask a newsgroups.db double; dovecot and scripted servers on loopback.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "FetchManagerHarness.h"
#include "MailboxDoubles.h"
#include "platform/net/Pop3Client.h"
#include "resources/elements/uResourceElement.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uMessageModelLink.h"
#include "storage/messages/EmlArticleDouble.h"
#include "storage/messages/uEmailFolderTypes.h"
#include "storage/core/uJobRegistry.h"
#include "support/MailServers.h"
#include "support/ScriptedServer.h"

namespace {

// Runs mail and newsgroup checks from the fetch side to the store and compares the new-item count,
// the final status and the stored content. A test starts its server, starts the service object
// with the chosen database threads, sets a message model where messages are to be stored, and then
// lets CheckMail run one check to its end. The fixture shares the call log, the mailbox pointer
// and the check counter among these steps. The three messages differ in subject, sender and date,
// so a match on those fields never confuses one with another.
const QByteArray kInvoice =
    "From: Shop <shop@test.invalid>\r\nTo: alice@test.invalid\r\nSubject: Invoice 1\r\n"
    "Date: Mon, 06 May 2024 07:08:09 +0000\r\n\r\nYour invoice.\r\n";
const QByteArray kMeeting =
    "From: The Boss <boss@test.invalid>\r\nTo: alice@test.invalid\r\nSubject: Meeting today\r\n"
    "Date: Mon, 06 May 2024 08:08:09 +0000\r\n\r\nAt ten.\r\n";
const QByteArray kNotes =
    "From: A Friend <friend@test.invalid>\r\nTo: alice@test.invalid\r\nSubject: Notes\r\n"
    "Date: Mon, 06 May 2024 09:08:09 +0000\r\n\r\nThe notes.\r\n";

// The ID of 12 suits the mailbox double. With the real email.db the caller has to replace it by
// the ID the database gave, after this call, because the call overwrites it.
void MakePop3Account(TEmailConfig& aAccount, int aPort) {
  aAccount.ID = 12;
  aAccount.Name = QStringLiteral("Home");
  aAccount.Address = QStringLiteral("alice@test.invalid");
  aAccount.Incoming.user = QStringLiteral("alice");
  aAccount.Incoming.password = QStringLiteral("secret");
  aAccount.Incoming.host = QStringLiteral("127.0.0.1");
  aAccount.Incoming.port = aPort;
  aAccount.Incoming.acctype = EMAIL_ACCTYPE_POP3;
  aAccount.DelMsgs = false;
}

// The message model as the mail client will register it: one object that the
// checks store through and the database reads and writes messages with.
class TEmlMessageModel : public TEmlArticleModel, public IMessageModel {
 public:
  // The qualified name calls the base version directly; an unqualified call would resolve to this
  // override and recurse without end.
  std::shared_ptr<TArticle> NewArticle() override { return TEmlArticleModel::NewArticle(); }
  std::shared_ptr<TArticle> ArticleFromText(const QByteArray& aText, const QString& aUID) override {
    return FromText(aText, aUID);
  }
  QByteArray ArticleText(const TArticle& aArticle) override { return aArticle.Text; }
};

class MessageStores : public testing::Test {
 protected:
  // Stops the service object while the fixture's log and folder still exist, also when a failed
  // ASSERT has cut the test short.
  void TearDown() override { FHarness.Stop(); }

  // The service object with its own fetch children, the email.db row a mailbox
  // double and the newsgroups.db row the facade tests' double.
  TDownloadManager& Start() {
    return FHarness.Start(false, false, true, [&](TManagerFixture& aManager) {
      aManager.SetThreadFactory(TManagedThread::EmailDB, [&](TDownloadManager& aOwner) -> std::unique_ptr<win::TThread> {
        auto Thread = std::make_unique<TMailboxDBDouble>(aOwner, FLog);
        // A borrowed pointer: the thread object itself is handed to the service object, so this is
        // usable only until the harness stops. It stays null in a test that installs the real
        // email.db thread.
        FMailbox = Thread.get();
        return Thread;
      });
      aManager.SetThreadFactory(TManagedThread::NNTPDB, [&](TDownloadManager& aOwner) -> std::unique_ptr<win::TThread> {
        // The ready bit is set by hand as the double is created, so that start-up does not wait
        // for a report from it.
        aOwner.NextStatus(ManagedThreadRow(TManagedThread::NNTPDB).ReadyBit, true);
        return std::make_unique<TDatabaseThreadDouble>(QStringLiteral("newsgroups"), FLog);
      });
    });
  }

  // Runs the scheduled new-mail check of the account; the new count and the
  // element's final status.
  int CheckMail(const TEmailConfig& aAccount, int& aStatus, QString* aResponse = nullptr) {
    TDownloadManager& Manager = FHarness.Manager();
    EXPECT_TRUE(Manager.LoadEmail(aAccount));
    qint32 JobID = 0;
    // The counter goes up with each check, so the first passes 0 and the second 1, and a later
    // check is not answered with an earlier one's element. A test that runs mail checks another
    // way would put it out of step.
    const qint32 ID = FinishedJob(FHarness, JOB_TYPE_EMAIL, JobID, FMailChecks++);
    EXPECT_GT(ID, 0);
    // Starting at -1 keeps a count that was never filled in apart from a true result of 0.
    int NewItems = -1, Color = 0, AnnType = 0;
    QString Name, Response;
    EXPECT_TRUE(Manager.GetEmailResourceInfo(ID, NewItems, aStatus, Name, Color, AnnType, Response));
    if (aResponse != nullptr) *aResponse = Response;
    // The element is dropped only after its count, status and response have been copied out,
    // because ID refers to it.
    Manager.RemoveResourceFromPending(ID);
    Manager.RemoveEmailResource(ID);
    return NewItems;
  }

  QTemporaryDir FFolder;
  std::shared_ptr<TFacadeLog> FLog = std::make_shared<TFacadeLog>();
  TMailboxDBDouble* FMailbox = nullptr;
  int FMailChecks = 0;
  // Declared last and so destroyed first: the thread factories capture the fixture by reference
  // and use FLog.
  TFetchManagerHarness FHarness;
};

TEST_F(MessageStores, APop3CheckStoresThroughTheDatabaseFunctionsOnceByUid) {
  TDovecotServer Dovecot(FFolder.path() + QStringLiteral("/mail"));
  Dovecot.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
  for (const QByteArray& Message : {kInvoice, kMeeting, kNotes}) Dovecot.AddMessage(QStringLiteral("alice"), Message);
  ASSERT_TRUE(Dovecot.Start()) << Dovecot.Error().toStdString();
  TDownloadManager& Manager = Start();
  ASSERT_NE(FMailbox, nullptr);
  TEmailConfig Account;
  MakePop3Account(Account, Dovecot.Pop3Port());

  // Without the mail client's message model nothing can be stored: the check fails.
  int Status = 0;
  QString Response;
  EXPECT_EQ(CheckMail(Account, Status, &Response), 0);
  EXPECT_EQ(Status, RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_FALSE(Response.isEmpty());
  EXPECT_TRUE(FMailbox->Stored().empty());

  Manager.SetMessageModel(std::make_shared<TMessageModelDouble>());
  // The failed check above left no message marked as known, so all three still count as new.
  EXPECT_EQ(CheckMail(Account, Status), 3);
  EXPECT_EQ(Status, RES_STATUS_OK);
  const auto Stored = FMailbox->Stored();
  ASSERT_EQ(Stored.size(), 3u);
  QStringList UIDs;
  for (const auto& Message : Stored) {
    EXPECT_EQ(Message.FolderID, TMailboxDBDouble::kInboxID);
    EXPECT_FALSE(Message.Article.UID.isEmpty());
    UIDs.append(Message.Article.UID);
  }
  // Messages are stored in the order they were added to the server, so index 1 is the meeting.
  EXPECT_EQ(Stored[1].Article.Text, kMeeting);
  // The size stays 3 only if the three UIDs differ, which the next check relies on to recognise
  // them.
  UIDs.removeDuplicates();
  EXPECT_EQ(UIDs.size(), 3);

  // Known by their UIDs: nothing is retrieved again.
  EXPECT_EQ(CheckMail(Account, Status), 0);
  EXPECT_EQ(Status, RES_STATUS_OK);
  EXPECT_EQ(FMailbox->Stored().size(), 3u);

  // With DelMsgs the stored messages leave the server.
  Account.DelMsgs = true;
  // The count is 0 because nothing is new, yet the check still has work to do: it deletes the
  // messages stored by the earlier check.
  EXPECT_EQ(CheckMail(Account, Status), 0);
  // A separate POP3 session asks the server itself, so the proof does not rest on what the check
  // reported. Count starts at -1, so the 0 has to come from the STAT reply.
  net::TPop3Client Client;
  Client.Settings().Host = QStringLiteral("127.0.0.1");
  Client.Settings().Port = Dovecot.Pop3Port();
  Client.Settings().User = QStringLiteral("alice");
  Client.Settings().Password = QStringLiteral("secret");
  ASSERT_TRUE(Client.Connect().Ok());
  int Count = -1;
  qint64 Size = -1;
  ASSERT_TRUE(Client.Stat(Count, Size).Ok());
  EXPECT_EQ(Count, 0);
  (void)Client.Quit();
}

TEST_F(MessageStores, APop3CheckStoresIntoTheRealEmailDatabaseAndASecondCheckStoresNothing) {
  TDovecotServer Dovecot(FFolder.path() + QStringLiteral("/mail"));
  Dovecot.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
  for (const QByteArray& Message : {kInvoice, kMeeting, kNotes}) Dovecot.AddMessage(QStringLiteral("alice"), Message);
  ASSERT_TRUE(Dovecot.Start()) << Dovecot.Error().toStdString();
  TDownloadManager& Manager = FHarness.Start(false, false, true, [&](TManagerFixture& aManager) {
    // The program's own email.db thread, in the harness's private data folder.
    aManager.SetThreadFactory(TManagedThread::EmailDB, {});
    aManager.SetThreadFactory(TManagedThread::NNTPDB, [&](TDownloadManager& aOwner) -> std::unique_ptr<win::TThread> {
      aOwner.NextStatus(ManagedThreadRow(TManagedThread::NNTPDB).ReadyBit, true);
      return std::make_unique<TDatabaseThreadDouble>(QStringLiteral("newsgroups"), FLog);
    });
  });
  Manager.SetMessageModel(std::make_shared<TEmlMessageModel>());
  // The account as the account dialog stores it: email.db gives it its folders.
  TFastList<TEmailConfig> List;
  auto Stored = std::make_unique<TEmailConfig>();
  MakePop3Account(*Stored, Dovecot.Pop3Port());
  // An ID of 0 goes in and a positive one must come back: EMAIL_SetAccounts writes it into the
  // object through the pointer in the list. Stored keeps owning that object.
  Stored->ID = 0;
  List.Add(Stored.get());
  ASSERT_TRUE(Manager.EMAIL_SetAccounts(&List));
  List.Clear();
  ASSERT_GT(Stored->ID, 0);
  TEmailConfig Account;
  MakePop3Account(Account, Dovecot.Pop3Port());
  // Must follow MakePop3Account, which has just set 12. With the wrong ID the check would not
  // reach the folders created for the stored account.
  Account.ID = Stored->ID;

  int Status = 0;
  EXPECT_EQ(CheckMail(Account, Status), 3);
  EXPECT_EQ(Status, RES_STATUS_OK);
  const int Inbox = Manager.EMAIL_GetFolderID(Account.ID, EMAIL_FOLDER_INBOX);
  ASSERT_GT(Inbox, 0);
  TEmailHeaderInfoArray Headers;
  ASSERT_TRUE(Manager.EMAIL_GetHeaders(Inbox, 0x01, Headers, TFilterParameters()));
  ASSERT_EQ(Headers.size(), 3);
  EXPECT_EQ(Headers[1].Subject, QStringLiteral("Meeting today"));
  EXPECT_EQ(Headers[1].From_name, QStringLiteral("The Boss"));
  for (const TEmailHeaderInfo& Header : Headers) EXPECT_FALSE(Header.UID.isEmpty());

  EXPECT_EQ(CheckMail(Account, Status), 0);
  EXPECT_EQ(Status, RES_STATUS_OK);
  // Headers still holds the three entries from before, so a size of 3 also shows that the call
  // replaces the array's content instead of appending to it.
  ASSERT_TRUE(Manager.EMAIL_GetHeaders(Inbox, 0, Headers, TFilterParameters()));
  EXPECT_EQ(Headers.size(), 3);
}

TEST_F(MessageStores, WithoutUidlOnlyAStoredCopyOfTheSameTextLeavesTheServer) {
  // The messages end in a line break, so the added dot stands alone on its line and ends the
  // multi-line reply. No line in them starts with a dot, so no dot needs doubling.
  const auto Retr = [](const QByteArray& aMessage) { return "+OK message follows\r\n" + aMessage + ".\r\n"; };
  // The refused CAPA means no UIDL is offered, which leaves the check to compare content. The
  // script has no DELE between RETR 2 and RETR 3: message 2 is read but has to stay on the server.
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
  TDownloadManager& Manager = Start();
  Manager.SetMessageModel(std::make_shared<TMessageModelDouble>());
  // The inbox holds a different message of the meeting's subject, sender and
  // date, and the very notes.
  TTestArticle Other = TMessageModelDouble::Read(kMeeting);
  // Only the text is changed; the fields read from the meeting stay equal, so this copy matches on
  // the headers but not on the content.
  Other.Text = "another text under the same subject, sender and date";
  FMailbox->AddStored(TMailboxDBDouble::kInboxID, Other);
  FMailbox->AddStored(TMailboxDBDouble::kInboxID, TMessageModelDouble::Read(kNotes));
  TEmailConfig Account;
  MakePop3Account(Account, Server.Port());
  Account.DelMsgs = true;
  int Status = 0;
  // Of three messages only the invoice is new. The meeting counts as known by its headers but
  // stays on the server because its text differs, and the notes are deleted as an identical copy.
  EXPECT_EQ(CheckMail(Account, Status), 1);
  EXPECT_EQ(Status, RES_STATUS_OK);
  EXPECT_TRUE(Server.Finished());
  const QByteArray Received = Server.Received();
  EXPECT_FALSE(Received.contains("DELE 2")) << Received.constData();
  EXPECT_TRUE(Received.contains("DELE 3"));
  // Two messages were placed beforehand and one was added by the check, so the invoice is at index
  // 2.
  ASSERT_EQ(FMailbox->Stored().size(), 3u);
  EXPECT_EQ(FMailbox->Stored()[2].Article.Text, kInvoice);
}

TEST_F(MessageStores, ANewsgroupCheckCountsAboveTheStoredMaximumOfTheDatabase) {
  TDownloadManager& Manager = Start();
  struct TCase {
    int StoredMax;
    int NewItems;
  };
  int Index = 0;
  // The group's highest article is 4300. With 4250 stored, 4300 - 4250 = 50 are new; with 4300
  // stored there are none.
  for (const TCase& Case : {TCase{4250, 50}, TCase{4300, 0}}) {
    SCOPED_TRACE(Case.StoredMax);
    // Each case gets its own server, because a script is played once. The dot in the group name is
    // escaped since the expected command is a pattern.
    TScriptedServer Server("200 scripted news server\r\n",
                           {{"CAPABILITIES", "101 Capability list:\r\nVERSION 2\r\nREADER\r\n.\r\n"},
                            {"GROUP test\\.numbers", "211 300 4001 4300 test.numbers\r\n"}});
    // The database knows the server and the group, and the group's highest article.
    FLog->IntAnswer = Case.StoredMax;
    // Empties the log so that the search for MaxArticleNumber below sees this case's calls only.
    FLog->Clear();
    TURI Address;
    Address.SetURI(QStringLiteral("nntp://127.0.0.1:%1/test.numbers").arg(Server.Port()));
    ASSERT_TRUE(Manager.LoadNewsgroup(Address, 5, 0x0000FF, 0));
    qint32 JobID = 0;
    // The index counts the finished newsgroup jobs across both cases, so the second case asks for
    // 1 and not for the first case's element.
    const qint32 ID = FinishedJob(FHarness, JOB_TYPE_NNTP, JobID, Index++);
    ASSERT_GT(ID, 0);
    EXPECT_EQ(JobID, 5);
    int NewItems = -1, Status = 0, Color = 0, AnnType = 0;
    QString Name, Response;
    ASSERT_TRUE(Manager.GetNewsgroupResourceInfo(ID, NewItems, Status, Name, Color, AnnType, Response));
    EXPECT_EQ(Status, RES_STATUS_OK) << Response.toStdString();
    EXPECT_EQ(NewItems, Case.NewItems);
    EXPECT_EQ(Name, QStringLiteral("test.numbers"));
    // The logged number is the answer given, which shows that the count was based on the
    // database's maximum.
    EXPECT_TRUE(FLog->TakeCalls().contains(QStringLiteral("newsgroups MaxArticleNumber(%1)").arg(Case.StoredMax)));
    Manager.RemoveResourceFromPending(ID);
    Manager.RemoveNewsgroupResource(ID);
  }
}

}  // namespace
