// email.db and signatures.db as files: the schema a new file gets (read back by the
// sqlite3 tool against committed golden files), the upgrade of files older
// releases wrote, and the thread frame around them: a file that cannot be opened,
// a failed integrity check, portable mode on a read-only folder and the status text.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/uStartUpFlags.h"
#include "platform/win/Messages.h"
#include "storage/messages/EmailDBTestSupport.h"
#include "storage/messages/uDBBusyScope.h"
#include "storage/messages/uMessageDBMessages.h"
#include "storage/messages/uSignatureDBThread.h"
#include "storage/messages/uStoredMessage.h"
#include "support/ReplyWindow.h"

namespace {

// Reads the file without text translation, so callers compare bytes, line ends included. A golden
// file that cannot be opened gives an empty array, which shows up as a failed comparison against
// the tool's output.
QByteArray Golden(const QString& aName) {
  QFile File(EmailTestData() + QStringLiteral("golden/") + aName);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// The thread's own connection, for the pragmas that belong to a connection and not
// to the file.
class TProbeEmailDBThread : public TEmailDBThread {
 public:
  using TEmailDBThread::TEmailDBThread;
  // Stopped here, before the object stops being a probe: the thread's own end still
  // calls through the object's virtual functions.
  ~TProbeEmailDBThread() override { StopThread(); }
  // Value starts at -1, which none of the expected settings equals. The read's own result is
  // dropped, so a read that leaves Value alone still fails the comparison, even for busy_timeout,
  // where 0 is expected.
  qint64 Pragma(const QString& aName) {
    qint64 Value = -1;
    // The database thread is running while the test calls this, so the shared connection is used
    // only under its mutex.
    const TDBMutexLock Lock(DB_Mutex.get());
    static_cast<void>(ReadPragmaInt(QStringLiteral("PRAGMA ") + aName + QLatin1Char(';'), Value));
    return Value;
  }
};

// The tables as a release before the recipients, IMAP dates, sync settings and
// folder flags wrote them.
const char kOldSchema[] =
    "CREATE TABLE dbversion (id INTEGER PRIMARY KEY,dbv_major INTEGER,dbv_minor INTEGER,dbv_build INTEGER);"
    "INSERT INTO dbversion VALUES (1,2,5,0);"
    "CREATE TABLE accounts (id INTEGER PRIMARY KEY,acc_name TEXT,acc_address TEXT,acc_replyto TEXT,acc_in_user TEXT,"
    "acc_in_password TEXT,acc_in_host TEXT,acc_in_port INTEGER,acc_in_type INTEGER,acc_in_secauth INTEGER,"
    "acc_in_usetls INTEGER,acc_delmsgs INTEGER,acc_out_user TEXT,acc_out_password TEXT,acc_out_host TEXT,"
    "acc_out_port INTEGER,acc_out_secauth INTEGER,acc_out_usetls INTEGER,acc_keepalive INTEGER,acc_default INTEGER,"
    "acc_signatureid INTEGER,acc_vcardid INTEGER,acc_color INTEGER,acc_anntype INTEGER,acc_lastcheck TEXT);"
    "INSERT INTO accounts (id,acc_name) VALUES (1,'Home'),(2,'Work');"
    "CREATE TABLE folders (id INTEGER PRIMARY KEY,fld_accountid INTEGER,fld_parentid INTEGER,fld_type INTEGER,"
    "fld_name TEXT,fld_uidvalidity TEXT,fld_attributes INTEGER,fld_chngflags INTEGER,fld_flags INTEGER,"
    "fld_recentmsgs INTEGER,fld_state INTEGER,fld_totalmsgs INTEGER,fld_unseenmsgs INTEGER,fld_uidnext TEXT);"
    "INSERT INTO folders (id,fld_accountid,fld_parentid,fld_type,fld_name) VALUES (1,1,-1,7,''),(2,1,1,1,'');"
    "CREATE TABLE messages (id INTEGER PRIMARY KEY,msg_folderid INTEGER,msg_uid TEXT,msg_subject TEXT,"
    "msg_from_name TEXT,msg_from_address TEXT,msg_date TEXT,msg_flags INTEGER,msg_datastream BLOB,"
    "msg_signatureid INTEGER,msg_read INTEGER,msg_text TEXT);"
    "CREATE INDEX messages_idx ON messages (msg_folderid, msg_subject, msg_from_name, msg_from_address, msg_date);"
    "CREATE TABLE artflags (id INTEGER PRIMARY KEY,aflg_accountid INTEGER,aflg_index INTEGER,aflg_field INTEGER,"
    "aflg_image INTEGER,aflg_search TEXT,aflg_descr TEXT);"
    "CREATE TABLE filters (id INTEGER PRIMARY KEY,efil_accountid INTEGER,efil_field INTEGER,efil_search TEXT,"
    "efil_descr TEXT,efil_folderid INTEGER);";

// Each test gets its own data folder and starts the thread itself through Start(), because several
// tests must first put a file, a folder or start-up flags in place.
class EmailDBFileTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.Valid()); }
  // The portable test sets the flags to (true, false), and they live outside the fixture. Without
  // this reset they would carry over to tests that run later in the same process.
  void TearDown() override { SetStartUpFlags(false, true); }
  // Builds a new thread, starts it and returns true only if it reaches IDLE. The assignment
  // creates the new thread before it destroys an old one, so call thread.reset() first when one
  // exists; otherwise two threads would hold the same file for a moment.
  bool Start() {
    thread = CreateDatabaseThread<TProbeEmailDBThread>(&owner, &owner, &articles);
    thread->Start();
    // The wait ends on any status other than INITIALIZING. A failed open therefore returns false
    // as soon as the thread reports ERROR, without running to the time limit.
    win::RunUntil([&] { return thread->Status() != THREAD_STATUS_INITIALIZING; }, 30000);
    return thread->Status() == THREAD_STATUS_IDLE;
  }
  // The name is appended without a separator, so DataFolder() has to end in one.
  QString File() const { return folder.DataFolder() + QStringLiteral("email.db"); }
  // Trimming drops the newline after the last row but keeps those between rows, so two rows read
  // "1|6|1\n2|6|1". Statements that return no rows give an empty string, which is what callers
  // assert after writing.
  QString Cli(const QString& aSQL) const { return QString::fromUtf8(SQLiteCli(File(), aSQL)).trimmed(); }
  // Writes the old file with the sqlite3 tool: two stored messages made from real
  // message texts, and one row of an older header-only download.
  void WriteOldFile() {
    // The CREATE statements need a data folder that has no email.db yet, so this runs before
    // Start(). A failing ASSERT in here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(Cli(QString::fromLatin1(kOldSchema)).isEmpty());
    // The first text names two recipients. The second leaves the argument out and gets MakeEml's
    // default, Ann Reader, which the upgrade test expects to find in msg_to.
    const QList<QByteArray> Texts = {
        MakeEml(QStringLiteral("Minutes"), QStringLiteral("Bob Writer <bob@example.test>"),
                QStringLiteral("Mon, 02 Jan 2023 10:00:00 +0000"), QStringLiteral("The minutes are attached."),
                QStringLiteral("Ann Reader <ann@example.test>, Cy <cy@example.test>")),
        MakeEml(QStringLiteral("Lunch"), QStringLiteral("cy@example.test"),
                QStringLiteral("Tue, 03 Jan 2023 12:00:00 +0000"), QStringLiteral("Noon?"))};
    for (qsizetype I = 0; I < Texts.size(); ++I) {
      QByteArray Stream;
      ASSERT_TRUE(CompressMessageText(Texts[I], Stream));
      // The compressed text passes through a scratch file because the INSERT below loads it with
      // readfile(), a function of the sqlite3 tool and not of SQL itself.
      const QString Blob = scratch.filePath(QStringLiteral("m%1.z").arg(I));
      QFile Out(Blob);
      ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
      Out.write(Stream);
      // Closing flushes the buffered bytes. The sqlite3 tool opens the file by its path and would
      // otherwise miss what is still in Out's buffer.
      Out.close();
      // msg_text is 'old' on purpose: after the upgrade the text must come from the stored stream,
      // and a row the upgrade passed over would still show 'old'.
      ASSERT_TRUE(Cli(QStringLiteral("INSERT INTO messages (msg_folderid,msg_subject,msg_datastream,msg_text) "
                                     "VALUES (2,'m%1',readfile('%2'),'old');")
                          .arg(I)
                          .arg(Blob))
                      .isEmpty());
    }
    // No msg_datastream is given, so it is NULL and there is nothing to rebuild recipients or text
    // from. The upgrade has to leave this row's text alone.
    ASSERT_TRUE(Cli(QStringLiteral("INSERT INTO messages (msg_folderid,msg_subject,msg_text) "
                                   "VALUES (2,'header only','old text');"))
                    .isEmpty());
  }

  TSettingsTestFolder folder;
  QTemporaryDir scratch;
  TEmailDBTestOwner owner;
  TEmlArticleSource articles;
  std::unique_ptr<TProbeEmailDBThread> thread;
};

}  // namespace

TEST_F(EmailDBFileTest, NewFilesHaveTheSchemasOfTheGoldenFilesThePragmasAndTheVersionStamp) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(owner.StatusOf(DM_STATUS_EMAILDB_READY), 1);
  EXPECT_EQ(owner.CountMessages(DB_CREATING_MSG), 6) << "dbversion and the five tables";
  // The settings that belong to the connection, read on the thread's own.
  EXPECT_EQ(thread->Pragma(QStringLiteral("temp_store")), 2);
  // In SQLite's numbering temp_store 2 is MEMORY and synchronous 2 is FULL.
  EXPECT_EQ(thread->Pragma(QStringLiteral("synchronous")), 2);
  // With no busy timeout SQLite reports a locked file at once and does not wait for it.
  EXPECT_EQ(thread->Pragma(QStringLiteral("busy_timeout")), 0);
  EXPECT_EQ(thread->Pragma(QStringLiteral("recursive_triggers")), 1);
  thread.reset();
  EXPECT_EQ(SQLiteCli(File(), QStringLiteral(".schema")), Golden(QStringLiteral("email.schema")));
  // auto_vacuum is kept in the file, so the tool can read it back. Switching it on works without a
  // VACUUM only before the first table exists, which makes its place in the creation order matter.
  EXPECT_EQ(Cli(QStringLiteral("PRAGMA auto_vacuum;")), QStringLiteral("1"));
  // WAL is the one journal mode that stays with the file, so a fresh connection answering "delete"
  // shows that the file was not switched to it.
  EXPECT_EQ(Cli(QStringLiteral("PRAGMA journal_mode;")), QStringLiteral("delete"));
  EXPECT_EQ(Cli(QStringLiteral("SELECT dbv_major, dbv_minor, dbv_build FROM dbversion;")), QStringLiteral("3|3|0"));

  // This thread is made on the stack and not by CreateDatabaseThread, so AfterConstruction() is
  // called by hand, before Start().
  TSignatureDBThread Signatures(&owner, {});
  Signatures.AfterConstruction();
  Signatures.Start();
  win::RunUntil([&] { return Signatures.Status() != THREAD_STATUS_INITIALIZING; }, 30000);
  EXPECT_EQ(owner.StatusOf(DM_STATUS_SIGNATUREDB_READY), 1);
  const QString SignatureFile = folder.DataFolder() + QStringLiteral("signatures.db");
  EXPECT_EQ(SQLiteCli(SignatureFile, QStringLiteral(".schema")), Golden(QStringLiteral("signatures.schema")));
  EXPECT_EQ(QString::fromUtf8(SQLiteCli(SignatureFile, QStringLiteral("PRAGMA auto_vacuum;"))).trimmed(),
            QStringLiteral("1"));

  // A second open finds everything and creates nothing.
  owner.ClearMessages();
  ASSERT_TRUE(Start());
  // The owner's records were cleared before this open, so the six creation messages of the first
  // one do not count here.
  EXPECT_EQ(owner.CountMessages(DB_CREATING_MSG), 0);
  EXPECT_EQ(owner.CountMessages(DB_UPGRADING_MSG), 0);
}

TEST_F(EmailDBFileTest, AnOldFileIsUpgradedInOneOpenAndItsMessagesGetRecipientsAndViewerText) {
  ASSERT_TRUE(scratch.isValid());
  WriteOldFile();
  ASSERT_TRUE(Start());
  EXPECT_EQ(owner.CountMessages(DB_UPGRADING_MSG), 4) << "accounts, folders, then messages twice";
  thread.reset();
  // Rows that were there before the upgrade must get values too, not just the new columns: both
  // accounts read 6 and 1.
  EXPECT_EQ(Cli(QStringLiteral("SELECT id, acc_syncperiod, acc_downloadhdr FROM accounts ORDER BY id;")),
            QStringLiteral("1|6|1\n2|6|1"));
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM pragma_table_info('folders') WHERE name='fld_extraflags';")),
            QStringLiteral("1"));
  // m0 and m1 show the body from their streams in place of 'old', with the message's own line end.
  // No row gets an internal date, because the old file held none.
  EXPECT_EQ(Cli(QStringLiteral("SELECT msg_subject, msg_to, msg_text, msg_internaldate IS NULL FROM messages "
                               "ORDER BY id;")),
            QStringLiteral("m0|Ann Reader <ann@example.test>, Cy <cy@example.test>|The minutes are attached.\r\n|1\n"
                           "m1|Ann Reader <ann@example.test>|Noon?\r\n|1\n"
                           "header only||old text|1"));
  // The tool prints NULL and an empty string alike, so the row above cannot tell them apart. This
  // query shows that msg_to is really NULL for the row without a stream.
  EXPECT_EQ(Cli(QStringLiteral("SELECT msg_to IS NULL FROM messages WHERE msg_subject='header only';")),
            QStringLiteral("1"));
  // The old index had no msg_to. SQLite cannot add a column to an index, so the upgrade has to
  // drop it and create it anew; sqlite_master holds the text of the new statement.
  EXPECT_EQ(Cli(QStringLiteral("SELECT sql FROM sqlite_master WHERE name='messages_idx';")),
            QStringLiteral("CREATE INDEX messages_idx ON messages (msg_folderid, msg_subject, msg_from_name, "
                           "msg_from_address, msg_to, msg_date)"));
  EXPECT_EQ(Cli(QStringLiteral("SELECT dbv_major, dbv_minor, dbv_build FROM dbversion;")), QStringLiteral("3|3|0"));
}

TEST_F(EmailDBFileTest, AnUpgradeThatFailsAfterItsFirstColumnLeavesTheFileAsItWasAndRunsAgainAtTheNextOpen) {
  ASSERT_TRUE(scratch.isValid());
  WriteOldFile();
  // The last step of the accounts upgrade fails after both columns were added.
  ASSERT_TRUE(Cli(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON accounts BEGIN "
                                 "SELECT RAISE(ABORT, 'injected'); END;"))
                  .isEmpty());
  // Taken after the trigger was created, because .schema lists a table's triggers with it. Taken
  // earlier, it would differ from the later output even after a perfect rollback.
  const QString Before = Cli(QStringLiteral(".schema accounts"));
  EXPECT_FALSE(Start());
  EXPECT_EQ(owner.StatusOf(DM_STATUS_EMAILDB_READY), 0);
  thread.reset();
  // Adding columns fires no trigger, so only the UPDATE after them fails. SQLite rolls back schema
  // changes with the transaction, so both columns must be gone. Had one stayed, the next open
  // would fail on adding it again as a duplicate.
  EXPECT_EQ(Cli(QStringLiteral(".schema accounts")), Before);
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM pragma_table_info('accounts') WHERE name='acc_syncperiod';")),
            QStringLiteral("0"));

  ASSERT_TRUE(Cli(QStringLiteral("DROP TRIGGER refuse;")).isEmpty());
  owner.ClearStatuses();
  ASSERT_TRUE(Start());
  thread.reset();
  EXPECT_EQ(Cli(QStringLiteral("SELECT acc_syncperiod, acc_downloadhdr FROM accounts WHERE id=2;")),
            QStringLiteral("6|1"));
}

TEST_F(EmailDBFileTest, AFileThatCannotBeOpenedFailsTheReadyBitAndEveryCall) {
  ASSERT_TRUE(QDir().mkpath(File()));  // a folder where the file should be
  EXPECT_FALSE(Start());
  EXPECT_EQ(owner.StatusOf(DM_STATUS_EMAILDB_READY), 0);
  // Start() also returns false when the wait runs out; the ERROR status shows that the open itself
  // failed.
  EXPECT_EQ(thread->Status(), THREAD_STATUS_ERROR);
  TEmailFolderArray Folders;
  EXPECT_FALSE(thread->GetFolders(Folders, -1));
  EXPECT_FALSE(thread->AddFolder(EMAIL_ROOT_FOLDER_PARENT, 1, QStringLiteral("x")));
  EXPECT_EQ(thread->GetFolderType(1), EMAIL_FOLDER_NONE);
  EXPECT_EQ(thread->GetFolderAccountID(1), -1);
  // -1 stands apart from 0 here, so a caller can tell a failed lookup from a message that is not
  // stored.
  EXPECT_EQ(thread->MessagesExists(1, QStringLiteral("uid")), -1);
  TFastList<TEmailConfig> Accounts;
  EXPECT_FALSE(thread->GetAccounts(Accounts));
  // The thread ended without serving requests.
  TReplyWindow Window;
  win::PostThreadMessage(thread->ThreadID(), DB_QUICK_CHECK_MSG, static_cast<win::WPARAM>(Window.Handle()), 0);
  // Await gives -1 when no reply arrives. The wait is short because silence is the expected
  // outcome, and a test that waited longer would only be slower.
  EXPECT_EQ(Window.Await(DB_CHECK_DONE_MSG, 300), -1);
}

TEST_F(EmailDBFileTest, ADamagedPageFailsTheCheckAndTheDatabaseStaysFailed) {
  ASSERT_TRUE(Start());
  TFastList<TEmailConfig> List;
  auto Config = std::make_unique<TEmailConfig>();
  // The list only borrows the pointer: Config stays the owner, and Config->ID is still read after
  // List.Clear().
  List.Add(Config.get());
  ASSERT_TRUE(thread->SetAccounts(List));
  List.Clear();
  const int Inbox = thread->GetFolderID(Config->ID, EMAIL_FOLDER_INBOX);
  for (int I = 0; I < 40; ++I) {
    // The subject is a column of messages_idx, so long subjects fill the index: ten of 200 and
    // thirty of 220 characters, about 8600 in all.
    const auto Article = articles.Model->FromText(MakeEml(QStringLiteral("Message %1 ").arg(I).repeated(20),
                                                          QStringLiteral("a@example.test"),
                                                          QStringLiteral("Mon, 02 Jan 2023 10:00:00 +0000"),
                                                          QStringLiteral("body %1").arg(I)));
    bool Exists = false;
    ASSERT_TRUE(thread->InsertMessage(*Article, Inbox, 0, 0, true, Exists));
  }
  // The file may be overwritten only after the thread has closed it. The next open then reads the
  // damaged page from disk and not from an old connection's cache.
  thread.reset();
  // The index's first page, as the sqlite3 tool names it, is overwritten with zeros.
  const qint64 Root = Cli(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='messages_idx';")).toLongLong();
  const qint64 PageSize = Cli(QStringLiteral("PRAGMA page_size;")).toLongLong();
  // Page 1 holds the file header and the schema table, and zeroing it would stop the file from
  // opening at all. This also catches a failed query, which toLongLong() turns into 0.
  ASSERT_GT(Root, 1);
  ASSERT_GT(PageSize, 0);
  {
    QFile Damaged(File());
    ASSERT_TRUE(Damaged.open(QIODevice::ReadWrite));
    // SQLite numbers pages from 1, so page 5 at a page size of 4096 starts at byte 16384.
    ASSERT_TRUE(Damaged.seek((Root - 1) * PageSize));
    ASSERT_EQ(Damaged.write(QByteArray(PageSize, '\0')), PageSize);
  }
  // Confirms with the tool's own check that the write did damage the file; without that the
  // results below would prove nothing about the thread.
  EXPECT_NE(Cli(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));

  ASSERT_TRUE(Start()) << "the open runs no check";
  TReplyWindow Window;
  win::PostThreadMessage(thread->ThreadID(), DB_FULL_CHECK_MSG, static_cast<win::WPARAM>(Window.Handle()), 0);
  EXPECT_EQ(Window.Await(DB_CHECK_DONE_MSG), 0);
  EXPECT_EQ(thread->Status(), THREAD_STATUS_ERROR);
  TEmailFolderArray Folders;
  // The damage lies in an index of the messages table, yet calls about folders fail as well: a
  // failed check closes the whole database, not just the broken part.
  EXPECT_FALSE(thread->GetFolders(Folders, -1));
  EXPECT_FALSE(thread->DeleteFolder(Inbox, Config->ID));
  EXPECT_EQ(thread->GetFolderType(Inbox), EMAIL_FOLDER_NONE);
  // A second check is refused as well: the file stays failed until the restart.
  win::PostThreadMessage(thread->ThreadID(), DB_QUICK_CHECK_MSG, static_cast<win::WPARAM>(Window.Handle()), 0);
  EXPECT_EQ(Window.Await(DB_CHECK_DONE_MSG), 0);
}

TEST_F(EmailDBFileTest, PortableModeOnAReadOnlyFolderWorksInMemoryAndWritesNoFile) {
  // The flags come before the constructor because the path is already settled when DBPath() is
  // read below, before any Start().
  SetStartUpFlags(true, false);
  thread = CreateDatabaseThread<TProbeEmailDBThread>(&owner, &owner, &articles);
  EXPECT_EQ(thread->DBPath(), QStringLiteral(":memory:"));
  TSignatureDBThread Signatures(&owner, {});
  EXPECT_EQ(Signatures.DBPath(), QStringLiteral(":memory:"));
  // This thread was only made to look at its path and never started. Start() builds another one.
  thread.reset();
  ASSERT_TRUE(Start());
  TFastList<TEmailConfig> List;
  auto Config = std::make_unique<TEmailConfig>();
  List.Add(Config.get());
  EXPECT_TRUE(thread->SetAccounts(List));
  List.Clear();
  EXPECT_GT(thread->GetFolderID(Config->ID, EMAIL_FOLDER_INBOX), 0);
  thread.reset();
  // The folder itself stays writable and only the flags say otherwise, so a stray file would
  // really appear here. Hidden files count too, and the thread is ended first so that anything
  // written on closing is seen.
  EXPECT_TRUE(QDir(folder.DataFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(EmailDBFileTest, TheStatusTextNamesTheThreadAndItsStatus) {
  ASSERT_TRUE(Start());
  const QString Prefix = QStringLiteral("EMAILDB (%1) - Status: ").arg(thread->ThreadID());
  EXPECT_EQ(thread->ThreadsInfo(), Prefix + QStringLiteral("'IDLE'"));
  {
    // The scope turns the status to BUSY for its lifetime and gives IDLE back at the closing
    // brace, which the next check relies on.
    const TDBBusyScope Busy(*thread);
    EXPECT_EQ(thread->ThreadsInfo(), Prefix + QStringLiteral("'BUSY'"));
  }
  EXPECT_EQ(thread->ThreadsInfo(), Prefix + QStringLiteral("'IDLE'"));
  TSignatureDBThread Signatures(&owner, {});
  // Start() is left out on purpose, so the status remains INITIALIZING while the thread ID is
  // already there to print.
  Signatures.AfterConstruction();
  EXPECT_EQ(Signatures.ThreadsInfo(),
            QStringLiteral("SIGNATUREDB (%1) - Status: 'INITIALIZING'").arg(Signatures.ThreadID()));
}
