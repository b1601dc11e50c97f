// web.db: the schema as the sqlite3 tool reads it, queued requests with their
// replies and answers, the login rows with their protected passwords, and the
// deletes with the trigger that takes a host's rows along.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/win/Messages.h"
#include "storage/core/uWebDBThread.h"
#include "storage/settings/SettingsTestSupport.h"
#include "support/ExternalTool.h"

namespace {

const QString kHost = QStringLiteral("www.example.test");
const QString kRealm = QStringLiteral("Members");

// The -1 values mean that no reply came, which keeps a missing reply apart from a real 0 (failed
// or nothing found) and from 1.
struct TReply {
  int WParam = -1;
  int LParam = -1;
};

class WebDB : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    ASSERT_TRUE(Start());
  }
  // Starts a thread on web.db in the test folder and waits until it is idle. After thread.reset()
  // it can be called again to open the existing file a second time.
  bool Start() {
    thread = CreateDatabaseThread<TWebDBThread>(&owner);
    thread->Start();
    win::RunUntil([&] { return thread->Status() != THREAD_STATUS_INITIALIZING; }, 30000);
    return thread->Status() == THREAD_STATUS_IDLE;
  }
  TReply Await(win::UINT aReply) {
    const TRecordedMessage Msg = window.AwaitMessage(aReply);
    // A message number of 0 means the wait ran out. In a real reply WParam carries the outcome
    // and, for the queries, LParam the request ID under which the answer is kept.
    return Msg.Msg == 0 ? TReply{} : TReply{static_cast<int>(Msg.WParam), static_cast<int>(Msg.LParam)};
  }
  // Stores an HTTP login (a new host row when aHostID is 0) and waits for the reply.
  int InsertLogin(const QString& aHost, const QString& aUser, const QString& aPassword, int aHostID = 0,
                  int aType = WEBAF_TYPE_HTTP_LOGIN, int aPort = 443) {
    // A result of 0 or less means the request was not queued, so no reply would come and waiting
    // is pointless. The literal 2 is the autofill setting given to a newly made host; a later test
    // reads it back.
    if (thread->InsertAutofill(aHostID, aHost, aPort, kRealm, 2, aType, QString(), aUser, QString(), aPassword,
                               window.Handle()) <= 0)
      return -1;
    return Await(WEBDB_INSERT_AUTOFILL_DONE_MSG).WParam;
  }
  // The check-autofill answer of HTTP logins (empty field names).
  bool Check(const QString& aHost, THostAutoFillResultItem& aAnswer, int aPort = 443) {
    const int ReqID = thread->CheckAutofill(aHost, QString(), QString(), kRealm, aPort, window.Handle());
    const TReply Reply = Await(WEBDB_CHECK_AUTOFILL_DONE_MSG);
    EXPECT_EQ(Reply.LParam, ReqID);
    // Copies only after a reply of 1, and copying removes the answer, so repeated checks leave
    // none behind. After any other reply aAnswer keeps its old content, so callers must look at
    // the result first.
    return Reply.WParam == 1 && thread->CopyCheckAutofillResults(ReqID, aAnswer);
  }
  QString File() const { return folder.DataFolder() + QStringLiteral("web.db"); }
  QByteArray Cli(const QString& aSQL) { return SQLiteCli(File(), aSQL); }

  TSettingsTestFolder folder;
  TRecordingDatabaseOwner owner;
  TReplyWindow window;
  // Declared last and so destroyed first, while the window it replies to, the owner it reports to
  // and the folder with its file still exist.
  std::unique_ptr<TWebDBThread> thread;
};

}  // namespace

TEST_F(WebDB, ANewFileHasExactlyTheTablesAndTheTriggerAndALaterRunCreatesNothing) {
  EXPECT_EQ(owner.StatusOf(DM_STATUS_WEBDB_READY), 1);
  EXPECT_EQ(owner.CountMessages(DB_CREATING_MSG), 3) << "dbversion, hosts and autofill";
  thread.reset();
  // Split into lines so that each statement can be looked for on its own, whatever their order and
  // whatever else the schema holds.
  const QList<QByteArray> Schema = Cli(QStringLiteral(".schema")).split('\n');
  EXPECT_TRUE(Schema.contains("CREATE TABLE hosts (id INTEGER PRIMARY KEY,webh_host TEXT,webh_port INTEGER,"
                              "webh_realm TEXT,webh_autofill INTEGER);"));
  EXPECT_TRUE(Schema.contains("CREATE TABLE autofill (id INTEGER PRIMARY KEY,webaf_hostid INTEGER,webaf_type INTEGER,"
                              "webaf_name1 TEXT,webaf_value1 TEXT,webaf_name2 TEXT,webaf_value2 TEXT);"));
  // The library keeps a trigger's text without its "IF NOT EXISTS".
  EXPECT_TRUE(Schema.contains("CREATE TRIGGER hosts_bef_del BEFORE DELETE ON hosts FOR EACH ROW BEGIN DELETE FROM "
                              "autofill WHERE (webaf_hostid=OLD.id); END;"))
      << Cli(QStringLiteral(".schema")).toStdString();

  // Forgets the three messages of the first run, so the count below covers the second run alone.
  owner.ClearMessages();
  ASSERT_TRUE(Start());
  EXPECT_EQ(owner.CountMessages(DB_CREATING_MSG), 0);
}

TEST_F(WebDB, RequestIDsCountFromOneAcrossHostAndLoginRequestsAndEachAnswerIsCopiedOnce) {
  const int First = thread->SelectAllHosts(window.Handle());
  EXPECT_EQ(First, 1);
  EXPECT_EQ(Await(WEBDB_SELECT_ALL_HOSTS_DONE_MSG).LParam, 1);
  EXPECT_EQ(InsertLogin(kHost, QStringLiteral("ann"), QStringLiteral("pw")), 1);  // request 2
  // This is request 3. Both inserts reply with a WParam of 1, which is the outcome and not an ID.
  // The next two requests therefore get 4 and 5.
  EXPECT_EQ(InsertLogin(QStringLiteral("b.example.test"), QStringLiteral("bob"), QStringLiteral("pw")), 1);

  // Two answers wait; the second is taken first and the first stays.
  const int A = thread->SelectAllHosts(window.Handle());
  const int B = thread->SelectAllHosts(window.Handle());
  EXPECT_EQ(A, 4);
  EXPECT_EQ(B, 5);
  // Both replies are awaited before copying, so both answers are stored when the later one is
  // taken first.
  Await(WEBDB_SELECT_ALL_HOSTS_DONE_MSG);
  Await(WEBDB_SELECT_ALL_HOSTS_DONE_MSG);
  THostCfgArray Hosts;
  ASSERT_TRUE(thread->CopySelectAllHostsResults(B, Hosts));
  ASSERT_EQ(Hosts.size(), 2);
  EXPECT_EQ(Hosts[0].Host, QStringLiteral("b.example.test"));  // sorted by name
  EXPECT_EQ(Hosts[1].Host, kHost);
  EXPECT_EQ(Hosts[1].Realm, kRealm);
  EXPECT_EQ(Hosts[1].Port, 443);
  EXPECT_FALSE(thread->CopySelectAllHostsResults(B, Hosts)) << "copied once";
  EXPECT_TRUE(thread->CopySelectAllHostsResults(A, Hosts));
  // Neither 0 nor 99 was handed out as an ID, and asking for them simply fails.
  EXPECT_FALSE(thread->CopySelectAllHostsResults(0, Hosts));
  EXPECT_FALSE(thread->CopySelectAllHostsResults(99, Hosts));
}

TEST_F(WebDB, AnEmptyHostTableAnswersWithAnEmptyListAndLeavesOtherAnswersWaiting) {
  InsertLogin(kHost, QStringLiteral("ann"), QStringLiteral("pw"));
  // This answer is deliberately not copied yet; it has to outlast the delete and the next query.
  const int Full = thread->SelectAllHosts(window.Handle());
  EXPECT_EQ(Await(WEBDB_SELECT_ALL_HOSTS_DONE_MSG).WParam, 1);
  ASSERT_TRUE(thread->DeleteAllHosts(window.Handle()));
  EXPECT_EQ(Await(WEBDB_DELETE_ALL_HOSTS_DONE_MSG).WParam, 1);

  const int Empty = thread->SelectAllHosts(window.Handle());
  const TReply Reply = Await(WEBDB_SELECT_ALL_HOSTS_DONE_MSG);
  // An empty table is still a successful query here, with an answer to collect. Selecting login
  // rows differs: finding none gives a reply of 0 and no answer.
  EXPECT_EQ(Reply.WParam, 1);
  EXPECT_EQ(Reply.LParam, Empty);
  // Starts with one item, so the list can only be empty afterwards if the copy really replaced its
  // content.
  THostCfgArray Hosts{THostCfgItem{}};
  ASSERT_TRUE(thread->CopySelectAllHostsResults(Empty, Hosts));
  EXPECT_TRUE(Hosts.isEmpty());
  ASSERT_TRUE(thread->CopySelectAllHostsResults(Full, Hosts)) << "the earlier answer still waits";
  // The answer is a snapshot from the time of the query: it still has the one host although its
  // row has been deleted since.
  EXPECT_EQ(Hosts.size(), 1);
}

TEST_F(WebDB, PasswordsAreStoredProtectedAndReadBackOpen) {
  const QString Password = QStringLiteral("Sw0rdfish-9174");
  ASSERT_EQ(InsertLogin(kHost, QStringLiteral("ann"), Password), 1);
  THostAutoFillResultItem Answer;
  ASSERT_TRUE(Check(kHost, Answer));
  ASSERT_EQ(Answer.ResArray.size(), 1);
  EXPECT_EQ(Answer.ResArray[0].Value1, QStringLiteral("ann"));
  // The password comes back in the clear through the thread, while the tool below sees the column
  // as it lies in the file.
  EXPECT_EQ(Answer.ResArray[0].Value2, Password);
  EXPECT_EQ(Answer.ResArray[0].FieldType, WEBAF_TYPE_HTTP_LOGIN);
  thread.reset();

  // Neither the tool nor a search of the raw file finds the password.
  const QByteArray Stored = Cli(QStringLiteral("SELECT webaf_value1, webaf_value2 FROM autofill;")).trimmed();
  // Only the password is protected; the user name stays readable.
  EXPECT_TRUE(Stored.startsWith("ann|")) << Stored.toStdString();
  EXPECT_FALSE(Stored.contains(Password.toUtf8()));
  // With -a grep treats the binary file as text and with -c it prints the number of matching
  // lines, so 0 means not found.
  const TToolResult Grep = RunTool(QStringLiteral("/bin/grep"), {QStringLiteral("-c"), QStringLiteral("-a"), Password, File()});
  EXPECT_EQ(Grep.output.trimmed(), QByteArray("0"));
  QFile Raw(File());
  ASSERT_TRUE(Raw.open(QIODevice::ReadOnly));
  const QByteArray Bytes = Raw.readAll();
  // SQLite can hold text as UTF-16, where a UTF-8 search would miss it, so the raw bytes are
  // searched in both forms. A QString counts 16-bit units, hence twice its size in bytes.
  const QByteArray Utf16(reinterpret_cast<const char*>(Password.utf16()), Password.size() * 2);
  EXPECT_FALSE(Bytes.contains(Utf16));
  EXPECT_FALSE(Bytes.contains(Password.toUtf8()));
}

TEST_F(WebDB, CheckAndSelectAnswerAsTheHostAndItsRowsAllow) {
  THostAutoFillResultItem Answer;
  EXPECT_FALSE(Check(kHost, Answer)) << "a host that is not stored: reply 0, no answer";

  ASSERT_GT(thread->InsertHost(kHost, 443, kRealm, 1, window.Handle()), 0);
  ASSERT_EQ(Await(WEBDB_INSERT_HOST_DONE_MSG).WParam, 1);
  ASSERT_TRUE(Check(kHost, Answer)) << "a stored host without rows";
  // The reply is 1 as soon as the host exists. The answer then gives its row ID and autofill
  // setting, even with no login rows to list.
  EXPECT_GT(Answer.ID, 0);
  EXPECT_EQ(Answer.Autofill, 1);
  EXPECT_TRUE(Answer.ResArray.isEmpty());

  const int Select = thread->SelectAutofill(kHost, kRealm, 443, window.Handle());
  EXPECT_EQ(Await(WEBDB_SELECT_AUTOFILL_DONE_MSG).WParam, 0) << "no rows";
  TAutoFillResultsArray Rows;
  // After a reply of 0 nothing was stored under this ID, so there is nothing to copy.
  EXPECT_FALSE(thread->CopyAutofillResults(Select, Rows));

  // A form login on the same host is not an HTTP login: check finds no row for it.
  ASSERT_GT(thread->InsertAutofill(Answer.ID, QString(), 0, QString(), 2, WEBAF_TYPE_FORM_LOGIN, QStringLiteral("user"),
                                   QStringLiteral("ann"), QStringLiteral("pass"), QStringLiteral("x"), window.Handle()),
            0);
  ASSERT_EQ(Await(WEBDB_INSERT_AUTOFILL_DONE_MSG).WParam, 1);
  ASSERT_TRUE(Check(kHost, Answer));
  EXPECT_TRUE(Answer.ResArray.isEmpty());
  // Selecting by host ID does not filter by type, so it returns the form login that the check
  // passed over.
  ASSERT_GT(thread->SelectAutofill(Answer.ID, window.Handle()), 0);
  const TReply Reply = Await(WEBDB_SELECT_AUTOFILL_DONE_MSG);
  ASSERT_EQ(Reply.WParam, 1);
  // Uses the ID from the reply in place of the one returned by the call; both name the same
  // request.
  ASSERT_TRUE(thread->CopyAutofillResults(Reply.LParam, Rows));
  ASSERT_EQ(Rows.size(), 1);
  EXPECT_EQ(Rows[0].Name1, QStringLiteral("user"));

  // Host names match exactly: capitals make another host.
  EXPECT_FALSE(Check(QStringLiteral("WWW.Example.Test"), Answer));
  EXPECT_FALSE(Check(kHost, Answer, 8443)) << "another port is another host";
}

TEST_F(WebDB, ASelectHostEntryKeepsItsAnswerOrTheRequestUntilCopied) {
  const int Missing = thread->SelectHost(kHost, 443, kRealm, window.Handle());
  EXPECT_EQ(Await(WEBDB_SELECT_HOST_DONE_MSG).WParam, 0);
  THostData Data;
  // Unlike the login queries, a host that is not found still leaves an entry to copy. It echoes
  // the host that was asked for, and the ID of 0 marks it as not stored.
  ASSERT_TRUE(thread->CopySelectHostResults(Missing, Data));
  EXPECT_EQ(Data.ID, 0);
  EXPECT_EQ(Data.Host, kHost);
  EXPECT_FALSE(thread->CopySelectHostResults(Missing, Data));

  InsertLogin(kHost, QStringLiteral("ann"), QStringLiteral("pw"));
  const int Found = thread->SelectHost(kHost, 443, kRealm, window.Handle());
  EXPECT_EQ(Await(WEBDB_SELECT_HOST_DONE_MSG).WParam, 1);
  ASSERT_TRUE(thread->CopySelectHostResults(Found, Data));
  EXPECT_GT(Data.ID, 0);
  EXPECT_EQ(Data.Autofill, 2);

  // This request names no host, realm or port, so the values checked below must have been read
  // from the row and cannot be an echo.
  const int ByID = thread->SelectHost(Data.ID, window.Handle());
  EXPECT_EQ(Await(WEBDB_SELECT_HOST_DONE_MSG).WParam, 1);
  THostData Again;
  ASSERT_TRUE(thread->CopySelectHostResults(ByID, Again));
  EXPECT_EQ(Again.Host, kHost);
  EXPECT_EQ(Again.Realm, kRealm);
  EXPECT_EQ(Again.Port, 443);

  ASSERT_GT(thread->UpdateHost(Data.ID, 0, window.Handle()), 0);
  EXPECT_EQ(Await(WEBDB_UPDATE_HOST_DONE_MSG).WParam, 1);
  // Read with the outside tool while the thread is still running; the reply awaited just before
  // tells that the update is done.
  EXPECT_EQ(Cli(QStringLiteral("SELECT webh_autofill FROM hosts;")).trimmed(), QByteArray("0"));
}

TEST_F(WebDB, AnUpdatedPasswordReplacesTheRowAndDeletesTakeTheirRows) {
  InsertLogin(kHost, QStringLiteral("ann"), QStringLiteral("old"));
  THostAutoFillResultItem Answer;
  ASSERT_TRUE(Check(kHost, Answer));
  // value(0) gives a default item if the list is empty, where indexing would be out of range.
  const TAutoFillResults Row = Answer.ResArray.value(0);
  ASSERT_GT(thread->UpdateAutofill(Row.ID, Answer.ID, WEBAF_TYPE_HTTP_LOGIN, QString(), QStringLiteral("ann"),
                                   QString(), QStringLiteral("new"), window.Handle()),
            0);
  EXPECT_EQ(Await(WEBDB_UPDATE_AUTOFILL_DONE_MSG).WParam, 1);
  ASSERT_TRUE(Check(kHost, Answer));
  // Still one row, so the update changed the existing login and did not add another.
  ASSERT_EQ(Answer.ResArray.size(), 1);
  EXPECT_EQ(Answer.ResArray[0].Value2, QStringLiteral("new"));

  // A second insert without a host ID makes a second host row; look-ups take the first.
  InsertLogin(kHost, QStringLiteral("bob"), QStringLiteral("pw"));
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM hosts;")).trimmed(), QByteArray("2"));
  // Given a host ID, the insert adds its row to the first host and makes no third one. Type 4 only
  // has to differ from the HTTP login type, so that the next delete passes over it.
  InsertLogin(kHost, QStringLiteral("kept"), QStringLiteral("pw"), Answer.ID, 4);

  // Removes ann's and bob's rows, which belong to different hosts, so the delete is not tied to
  // one host.
  ASSERT_TRUE(thread->DeleteLoginAutoFill(window.Handle()));
  EXPECT_EQ(Await(WEBDB_DELETE_LOGIN_AUTOFILL_DONE_MSG).WParam, 1);
  EXPECT_EQ(Cli(QStringLiteral("SELECT webaf_value1 FROM autofill;")).trimmed(), QByteArray("kept"))
      << "rows of other types stay";

  // The remaining row, "kept", belongs to this host and must go with it. Of the two hosts, the one
  // made for bob is left.
  ASSERT_TRUE(thread->DeleteHost(Answer.ID, window.Handle()));
  EXPECT_EQ(Await(WEBDB_DELETE_HOST_DONE_MSG).WParam, 1);
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM autofill;")).trimmed(), QByteArray("0")) << "the trigger";
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM hosts;")).trimmed(), QByteArray("1"));

  // Gives the last delete a login row to take along, since bob's host has none any more.
  InsertLogin(kHost, QStringLiteral("carl"), QStringLiteral("pw"));
  ASSERT_TRUE(thread->DeleteAllHosts(window.Handle()));
  EXPECT_EQ(Await(WEBDB_DELETE_ALL_HOSTS_DONE_MSG).WParam, 1);
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM autofill;")).trimmed(), QByteArray("0"));
  // An ID of 0 is accepted into the queue, and the refusal comes only with the reply.
  ASSERT_TRUE(thread->DeleteHost(0, window.Handle()));
  EXPECT_EQ(Await(WEBDB_DELETE_HOST_DONE_MSG).WParam, 0) << "no row ID";
}
