/*
 * Checks the common database thread on temporary files: opening and version stamp, transactions,
 * schema questions, maintenance replies, and the conversion of blobs, texts and dates. Most tests
 * drive the object directly, without starting it, so the calls run in the test's own thread and
 * their results are there at once. A file is often prepared or inspected from outside through
 * SQLiteCli, which shows what was committed rather than what the open connection believes. The
 * thread is therefore closed, or not yet opened, when the outside view matters. The date tests at
 * the end use static conversions and need no thread.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "platform/win/Messages.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/core/TestDatabaseThread.h"
#include "support/ReplyWindow.h"

namespace {
class DatabaseThread : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(EnsureSQLite());
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath(QStringLiteral("test.db"));
  }
  // Each call makes a new object on the current path, so a test can close one and open the same
  // file with the next. They all report to the one owner, whose message counts add up over a test.
  std::unique_ptr<TTestDatabaseThread> NewThread() {
    return CreateDatabaseThread<TTestDatabaseThread>(&owner, path, UniqueMutexName());
  }
  // Runs before the thread opens the file, so that OpenDatabase meets an existing database instead
  // of creating one.
  void Fixture(const QString& aSQL) { SQLiteCli(path, aSQL); }

  QTemporaryDir dir;
  QString path;
  TRecordingDatabaseOwner owner;
};

// Used both to build older files and as the expected schema of a new one, so it has to match the
// created text character by character.
const char* const kVersionTable =
    "CREATE TABLE dbversion (id INTEGER PRIMARY KEY,dbv_major INTEGER,dbv_minor INTEGER,dbv_build INTEGER);";

}  // namespace

TEST_F(DatabaseThread, ANewFileGetsTheVersionTableThePragmasAndTheStamp) {
  auto thread = NewThread();
  EXPECT_EQ(thread->Status(), THREAD_STATUS_INITIALIZING);
  ASSERT_TRUE(thread->OpenDatabase(false));
  EXPECT_EQ(owner.CountMessages(DB_CREATING_MSG), 1);
  // A new file has no stamp when the version check runs, so the check sees 0.0.0 and counts it as
  // older than 2.6.0. The real stamp is written afterwards.
  EXPECT_EQ(thread->VersionDuringCheck, (std::array<int, 3>{0, 0, 0}));
  EXPECT_TRUE(thread->OlderThan260DuringCheck);
  EXPECT_EQ(thread->PageSize(), 4096);
  thread->CloseDatabase();
  // What another reader of the file sees.
  EXPECT_EQ(SQLiteCli(path, QStringLiteral("SELECT * FROM dbversion;")), "1|3|3|0\n");
  // The value 1 is SQLite's full auto-vacuum. It is kept in the file and, without a later VACUUM,
  // has to be chosen before the first table is made.
  EXPECT_EQ(SQLiteCli(path, QStringLiteral("PRAGMA auto_vacuum;")), "1\n");
  // Of the journal modes only WAL is kept in the file, so the answer delete on a fresh connection
  // shows that the file was not left in WAL mode.
  EXPECT_EQ(SQLiteCli(path, QStringLiteral("PRAGMA journal_mode;")), "delete\n");
  EXPECT_EQ(SQLiteCli(path, QStringLiteral(".schema dbversion")), QByteArray(kVersionTable) + "\n");
}

TEST_F(DatabaseThread, OlderAndNewerStampsAreRenewed) {
  struct Case {
    const char* name;
    const char* rows;
    bool opens;
    std::array<int, 3> during;
    bool older;
  };
  // The middle case sits on the limit: 2.6.0 itself is not older than 2.6.0. A newer stamp such as
  // 9.9.9 does not stop the opening either; it is replaced by 3.3.0 like the others.
  const Case cases[] = {
      {"older", "INSERT INTO dbversion (dbv_major,dbv_minor,dbv_build) VALUES (2,5,9);", true, {2, 5, 9}, true},
      {"at 2.6.0", "INSERT INTO dbversion (dbv_major,dbv_minor,dbv_build) VALUES (2,6,0);", true, {2, 6, 0}, false},
      {"newer", "INSERT INTO dbversion (dbv_major,dbv_minor,dbv_build) VALUES (9,9,9);", true, {9, 9, 9}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from its own stamp, and the fixture could not create the version table a
    // second time in the same file.
    QFile::remove(path);
    Fixture(QString::fromLatin1(kVersionTable) + QString::fromLatin1(c.rows));
    auto thread = NewThread();
    EXPECT_EQ(thread->OpenDatabase(false), c.opens);
    thread->CloseDatabase();
    // The check has to see the stamp found in the file, not the new one, or an upgrade step could
    // not tell which version it starts from.
    EXPECT_EQ(thread->VersionDuringCheck, c.during);
    EXPECT_EQ(thread->OlderThan260DuringCheck, c.older);
    EXPECT_EQ(SQLiteCli(path, QStringLiteral("SELECT dbv_major, dbv_minor, dbv_build FROM dbversion;")), "3|3|0\n");
  }
  // The version table existed in all three files, so renewing its stamp must not be announced as a
  // creation.
  EXPECT_EQ(owner.CountMessages(DB_CREATING_MSG), 0);
}

// An earlier release wrote the stamp last, one autocommit after the tables: a kill in
// between left an empty dbversion table that no later start could read.
TEST_F(DatabaseThread, AnUnfinishedCreationIsMadeAgainAFileWithRowsKeepsItsError) {
  // The deciding question is whether a table holds a row. Without one the file is set aside and
  // created anew; with one it stays as it is and the opening fails.
  const struct {
    const char* name;
    const char* fixture;
    bool madeAgain;
  } rows[] = {
      {"only the empty stamp", "", true},
      {"empty tables beside it", "CREATE TABLE things (id INTEGER PRIMARY KEY, \"a\"\"b\" TEXT);", true},
      {"a table name that needs quoting", "CREATE TABLE \"we\"\"ird\" (x); INSERT INTO \"we\"\"ird\" VALUES (1);",
       false},
      {"user rows", "CREATE TABLE things (id INTEGER PRIMARY KEY, t TEXT); INSERT INTO things (t) VALUES ('mine');",
       false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A folder for each row, so the search for files set aside finds only what this row produced.
    QTemporaryDir folder;
    // Replaces the fixture's path, because Fixture and NewThread both work on it.
    path = folder.filePath(QStringLiteral("test.db"));
    Fixture(QString::fromLatin1(kVersionTable) + QString::fromLatin1(row.fixture));
    auto thread = NewThread();
    EXPECT_EQ(thread->OpenDatabase(false), row.madeAgain);
    thread->CloseDatabase();
    const QStringList aside = QDir(folder.path()).entryList({QStringLiteral("test.db.damaged-*")}, QDir::Files);
    if (row.madeAgain) {
      EXPECT_EQ(SQLiteCli(path, QStringLiteral("SELECT dbv_major, dbv_minor, dbv_build FROM dbversion;")), "3|3|0\n");
      ASSERT_EQ(aside.size(), 1);
      // The file set aside is the original, still with its empty stamp table, so nothing was
      // deleted to make room for the new one.
      EXPECT_EQ(SQLiteCli(folder.filePath(aside.first()), QStringLiteral("SELECT count(*) FROM dbversion;")), "0\n");
    } else {
      // What the user kept stays where it was, for the start-up to report.
      EXPECT_TRUE(aside.isEmpty());
      EXPECT_EQ(SQLiteCli(path, QStringLiteral("SELECT count(*) FROM dbversion;")), "0\n");
    }
  }
}

TEST_F(DatabaseThread, AVersionChangeIsOneTransaction) {
  // The trigger refuses inserts but not deletions. If the old stamp were removed outside the
  // transaction of the new one, the table would end up empty.
  Fixture(QString::fromLatin1(kVersionTable) +
          QStringLiteral("INSERT INTO dbversion (dbv_major,dbv_minor,dbv_build) VALUES (2,5,9);"
                         "CREATE TRIGGER no_stamp BEFORE INSERT ON dbversion BEGIN SELECT RAISE(ABORT, 'no'); END;"));
  auto thread = NewThread();
  // The new stamp cannot be written: the old one stays, not an empty table.
  EXPECT_FALSE(thread->OpenDatabase(false));
  thread->CloseDatabase();
  EXPECT_EQ(SQLiteCli(path, QStringLiteral("SELECT dbv_major, dbv_minor, dbv_build FROM dbversion;")), "2|5|9\n");
}

TEST_F(DatabaseThread, TransactionsAreNeverNestedAndAFailedCommitEndsTheTransaction) {
  auto thread = NewThread();
  ASSERT_TRUE(thread->OpenDatabase(false));
  // With no transaction open, commit and rollback report failure instead of passing as harmless.
  EXPECT_FALSE(thread->CommitTransaction());
  EXPECT_FALSE(thread->RollbackTransaction());
  ASSERT_TRUE(thread->BeginTransaction());
  // The refused second begin leaves the first transaction open, so its rollback still succeeds.
  EXPECT_FALSE(thread->BeginTransaction());
  EXPECT_TRUE(thread->InTransaction());
  EXPECT_TRUE(thread->RollbackTransaction());
  EXPECT_FALSE(thread->InTransaction());

  // A deferred foreign key makes the commit itself fail, with the transaction open.
  EXPECT_EQ(thread->ExecuteSQL(QStringLiteral("PRAGMA foreign_keys=ON;")), SQLITE_DONE);
  EXPECT_EQ(thread->ExecuteSQL(QStringLiteral("CREATE TABLE p (id INTEGER PRIMARY KEY);")), SQLITE_DONE);
  EXPECT_EQ(thread->ExecuteSQL(
                QStringLiteral("CREATE TABLE c (pid INTEGER REFERENCES p(id) DEFERRABLE INITIALLY DEFERRED);")),
            SQLITE_DONE);
  ASSERT_TRUE(thread->BeginTransaction());
  // Table p has no row 5, but the deferred key is checked at commit, so the insert itself
  // succeeds.
  EXPECT_EQ(thread->ExecuteSQL(QStringLiteral("INSERT INTO c VALUES (5);")), SQLITE_DONE);
  EXPECT_FALSE(thread->CommitTransaction());
  // SQLite keeps the transaction open after such a commit. CommitTransaction has to end it, or the
  // next BeginTransaction would be refused; the count of 0 at the end shows that the row was
  // dropped.
  EXPECT_FALSE(thread->InTransaction());
  ASSERT_TRUE(thread->BeginTransaction());
  EXPECT_TRUE(thread->CommitTransaction());
  thread->CloseDatabase();
  EXPECT_EQ(SQLiteCli(path, QStringLiteral("SELECT count(*) FROM c;")), "0\n");
}

TEST_F(DatabaseThread, SchemaQuestionsBindTheirNames) {
  auto thread = NewThread();
  ASSERT_TRUE(thread->OpenDatabase(false));
  EXPECT_TRUE(thread->TableExists(QStringLiteral("dbversion")));
  // Table names are compared exactly here, although SQLite itself ignores their case in
  // statements.
  EXPECT_FALSE(thread->TableExists(QStringLiteral("DBVERSION")));
  EXPECT_FALSE(thread->TableExists(QStringLiteral("it's")));
  // Pasted into the SQL text, this name would make the condition true for each row. Bound as a
  // value it is just a name that no table has.
  EXPECT_FALSE(thread->TableExists(QStringLiteral("x' OR '1'='1")));
  EXPECT_EQ(thread->ExecuteSQL(QStringLiteral("CREATE TABLE \"it's\" (a INTEGER);")), SQLITE_DONE);
  EXPECT_TRUE(thread->TableExists(QStringLiteral("it's")));

  QStringList columns;
  EXPECT_TRUE(thread->GetTableColumns(QStringLiteral("dbversion"), columns));
  EXPECT_EQ(columns, (QStringList{"id", "dbv_major", "dbv_minor", "dbv_build"}));
  // The list still held the four names from the call before; an unknown table clears it as well as
  // returning false.
  EXPECT_FALSE(thread->GetTableColumns(QStringLiteral("nothing"), columns));
  EXPECT_TRUE(columns.isEmpty());
  // Column names are matched without regard to case, unlike the table names above.
  EXPECT_TRUE(thread->ColumnExists(QStringLiteral("dbversion"), QStringLiteral("DBV_MINOR")));
  EXPECT_FALSE(thread->ColumnExists(QStringLiteral("dbversion"), QStringLiteral("dbv_patch")));
  EXPECT_TRUE(thread->AddColumn(QStringLiteral("dbversion"), QStringLiteral("dbv_patch"), QStringLiteral("INTEGER")));
  EXPECT_TRUE(thread->ColumnExists(QStringLiteral("dbversion"), QStringLiteral("dbv_patch")));
  EXPECT_FALSE(thread->AddColumn(QStringLiteral("dbversion"), QStringLiteral("dbv_patch"), QStringLiteral("INTEGER")));
  // A missing index counts as dropped, so the call can be repeated.
  EXPECT_TRUE(thread->DropIndex(QStringLiteral("no_such_index")));
}

TEST_F(DatabaseThread, StatusThreadsInfoAndTheStopFlag) {
  auto thread = NewThread();
  thread->SetStatus(THREAD_STATUS_IDLE);
  EXPECT_EQ(thread->ThreadsInfo(), QStringLiteral("TestDB (%1) - Status: 'IDLE'").arg(thread->ThreadID()));
  // A stop request counts only while the thread is BUSY. Made in IDLE it is discarded, so it
  // cannot cancel work that starts later.
  thread->SetStopProcessing(true);
  EXPECT_FALSE(thread->StopProcessing());
  thread->SetStatus(THREAD_STATUS_BUSY);
  thread->SetStopProcessing(true);
  EXPECT_TRUE(thread->StopProcessing());
  thread->SetStatus(THREAD_STATUS_IDLE);
  thread->SetStopProcessing(false);
  EXPECT_FALSE(thread->StopProcessing());
  // A number without a name must still give a readable line.
  thread->SetStatus(7);
  EXPECT_EQ(thread->ThreadsInfo(), QStringLiteral("TestDB (%1) - Status: 'UNKNOWN'").arg(thread->ThreadID()));
}

TEST_F(DatabaseThread, IntegrityChecksAndVacuumReply) {
  // Declared outside the blocks, so the one window collects the replies of all three threads.
  TReplyWindow window;
  {
    auto thread = NewThread();
    ASSERT_TRUE(thread->OpenDatabase(false));
    thread->SetStatus(THREAD_STATUS_IDLE);
    EXPECT_TRUE(thread->CheckIntegrity(true, window.Handle()));
    EXPECT_EQ(window.Await(DB_CHECK_DONE_MSG), 1);
    EXPECT_TRUE(thread->Vacuum(window.Handle()));
    EXPECT_EQ(window.Await(DB_VACUUM_DONE_MSG), 1);
    // In error the check is refused and answers 0.
    window.Clear();
    // The window was cleared first; otherwise the 1 from the earlier check could be taken for this
    // answer.
    thread->SetStatus(THREAD_STATUS_ERROR);
    EXPECT_FALSE(thread->CheckIntegrity(false, window.Handle()));
    EXPECT_EQ(window.Await(DB_CHECK_DONE_MSG), 0);
    EXPECT_EQ(thread->Status(), THREAD_STATUS_ERROR);
  }
  // A damaged page: the file opens, the full check fails and leaves status 3.
  window.Clear();
  {
    auto thread = NewThread();
    ASSERT_TRUE(thread->OpenDatabase(false));
    thread->ExecuteSQL(QStringLiteral("CREATE TABLE t (a TEXT);"));
    thread->ExecuteSQL(QStringLiteral("CREATE INDEX t_idx ON t (a);"));
    // One transaction around the 200 inserts spares a separate commit for each row.
    ASSERT_TRUE(thread->BeginTransaction());
    for (int i = 0; i < 200; ++i)
      thread->ExecuteSQL(QStringLiteral("INSERT INTO t VALUES ('row %1 padding padding padding');").arg(i));
    ASSERT_TRUE(thread->CommitTransaction());
    thread->CloseDatabase();
  }
  // Overwrite the index's root page: the tables the open reads stay whole.
  const int rootPage = SQLiteCli(path, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='t_idx';"))
                           .trimmed()
                           .toInt();
  // Page 1 holds the schema and, with auto-vacuum on, page 2 is SQLite's pointer map. Damage to
  // either would reach further than the index this test is after.
  ASSERT_GT(rootPage, 2);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // SQLite counts pages from 1, so page 5 would begin at byte 4 * 4096 = 16384. The page size is
  // the 4096 checked in the first test.
  file.seek(static_cast<qint64>(rootPage - 1) * 4096);
  file.write(QByteArray(4096, '\x5A'));
  file.close();
  auto thread = NewThread();
  ASSERT_TRUE(thread->OpenDatabase(false));
  thread->SetStatus(THREAD_STATUS_IDLE);
  EXPECT_FALSE(thread->CheckIntegrity(true, window.Handle()));
  EXPECT_EQ(window.Await(DB_CHECK_DONE_MSG), 0);
  // The opening succeeded because it does not read the index. The failed check is what turns IDLE
  // into ERROR, and in that state later checks are refused.
  EXPECT_EQ(thread->Status(), THREAD_STATUS_ERROR);
}

TEST_F(DatabaseThread, ResetOfAMissingFileFailsAndLeavesTheConnectionClosed) {
  auto thread = NewThread();
  ASSERT_TRUE(thread->OpenDatabase(false));
  EXPECT_TRUE(thread->ExecuteSQL(QStringLiteral("CREATE TABLE gone (a);")) == SQLITE_DONE);
  // On an existing file the reset empties the database and leaves it open, so the next question
  // about the table can still be asked.
  EXPECT_TRUE(thread->ResetDatabase());
  EXPECT_FALSE(thread->TableExists(QStringLiteral("gone")));
  thread->CloseDatabase();
  ASSERT_TRUE(QFile::remove(path));
  // With the file gone, the reset must not create a new one in its place: it returns false, the
  // connection is null and the path stays free.
  EXPECT_FALSE(thread->ResetDatabase());
  EXPECT_EQ(thread->Connection(), nullptr);
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(DatabaseThread, ColumnToStreamLeavesTheStreamAloneForAnEmptyBlob) {
  auto thread = NewThread();
  ASSERT_TRUE(thread->OpenDatabase(false));
  thread->ExecuteSQL(QStringLiteral("CREATE TABLE b (v BLOB);"));
  // The rows are read back in this order: an empty blob, NULL, then three bytes. The first two
  // count as no content.
  thread->ExecuteSQL(QStringLiteral("INSERT INTO b VALUES (x'');"));
  thread->ExecuteSQL(QStringLiteral("INSERT INTO b VALUES (NULL);"));
  thread->ExecuteSQL(QStringLiteral("INSERT INTO b VALUES (x'00FF10');"));
  TSQLiteStatement statement;
  ASSERT_TRUE(thread->PrepareStatement(QStringLiteral("SELECT v FROM b ORDER BY rowid;"), statement));
  auto stream = std::make_unique<QBuffer>();
  // Marks the buffer, so a call that cleared or replaced it despite returning false would be
  // noticed.
  stream->setData("kept");
  for (int row = 0; row < 2; ++row) {
    ASSERT_EQ(TDatabaseThread::StepStatement(statement), SQLITE_ROW);
    EXPECT_FALSE(TDatabaseThread::ColumnToStream(statement, 0, stream));
    EXPECT_EQ(stream->data(), "kept");
  }
  ASSERT_EQ(TDatabaseThread::StepStatement(statement), SQLITE_ROW);
  EXPECT_FALSE(TDatabaseThread::ColumnToStream(statement, -1, stream));
  EXPECT_TRUE(TDatabaseThread::ColumnToStream(statement, 0, stream));
  // The length is given because the first byte is zero and would end a plain C string at once.
  EXPECT_EQ(stream->data(), QByteArray("\x00\xFF\x10", 3));
  EXPECT_EQ(stream->pos(), 0);
  std::unique_ptr<QBuffer> created;
  // A null pointer gets a new buffer. The same column can be read again, since the statement has
  // not been stepped in between.
  EXPECT_TRUE(TDatabaseThread::ColumnToStream(statement, 0, created));
  ASSERT_TRUE(created);
  EXPECT_EQ(created->data().size(), 3);
}

TEST_F(DatabaseThread, BoundTextAndIntegersRoundTrip) {
  auto thread = NewThread();
  ASSERT_TRUE(thread->OpenDatabase(false));
  thread->ExecuteSQL(QStringLiteral("CREATE TABLE v (t TEXT, i INTEGER);"));
  TSQLiteStatement insert;
  ASSERT_TRUE(thread->PrepareStatement(QStringLiteral("INSERT INTO v VALUES (?, ?);"), insert));
  // Quotes and a semicolon must stay data, the emoji takes four bytes in UTF-8 and two units in a
  // QString, and the last text is null.
  const QString texts[] = {QStringLiteral("plain"), QStringLiteral("quote ' and \" and ; DROP TABLE v;"),
                           QString::fromUtf8("Ümlaut \xF0\x9F\x98\x80 中文"), QString()};
  // Below the 32-bit minimum of -2147483648, so a binding or column read that narrowed the number
  // would change it.
  qint64 number = -5000000000;
  for (const QString& text : texts) {
    EXPECT_TRUE(TDatabaseThread::BindText(insert, 1, text));
    EXPECT_TRUE(TDatabaseThread::BindInt64(insert, 2, number++));
    EXPECT_EQ(TDatabaseThread::StepStatement(insert), SQLITE_DONE);
    // SQLite refuses new values on a statement that has been stepped until it is reset, so without
    // this the second round could not bind.
    EXPECT_TRUE(TDatabaseThread::ResetStatement(insert));
  }
  EXPECT_FALSE(TDatabaseThread::ResetStatement(nullptr));
  TSQLiteStatement select;
  ASSERT_TRUE(thread->PrepareStatement(QStringLiteral("SELECT t, i FROM v ORDER BY rowid;"), select));
  number = -5000000000;
  for (const QString& text : texts) {
    ASSERT_EQ(TDatabaseThread::StepStatement(select), SQLITE_ROW);
    // A null QString equals an empty one, so for the last row this does not tell NULL from an
    // empty text.
    EXPECT_EQ(ColumnText(select, 0), text);
    EXPECT_EQ(ColumnInt64(select, 1), number++);
  }
  // A text that holds no statement does not prepare.
  TSQLiteStatement none;
  // SQLite reports success with a null statement for blank text; PrepareStatement has to turn that
  // into false, or a caller would step nothing.
  EXPECT_FALSE(thread->PrepareStatement(QStringLiteral("   "), none));
  EXPECT_FALSE(thread->PrepareStatement(QStringLiteral("SELEKT 1;"), none));
}

TEST(DatabaseDates, FormatAgreesWithSQLiteAndReadsBack) {
  ASSERT_TRUE(EnsureSQLite());
  // Day counts against SQLite's own calendar (day 0 is Julian day 2415018.5).
  const double days[] = {0.0, 1.5, 44198.0 + (14 * 3600 + 5 * 60 + 9) / 86400.0, 36526.9999884, 2958465.99998,
                         -693593.0, 45000.123456};
  for (const double value : days) {
    SCOPED_TRACE(value);
    // Adding 2415018.5 turns a day count into the Julian day SQLite expects: 0 becomes 2415018.5,
    // which is 1899-12-30 00:00:00. Nine decimals keep the error far below a second.
    const QByteArray expected =
        SQLiteCli(QStringLiteral(":memory:"), QStringLiteral("SELECT datetime(%1);").arg(value + 2415018.5, 0, 'f', 9))
            .trimmed();
    EXPECT_EQ(TDatabaseThread::DateTimeToDBText(value).toLatin1(), expected);
  }
  // Day 44198 is 2021-01-02, and 14 * 3600 + 5 * 60 + 9 = 50709 seconds give 14:05:09.
  EXPECT_EQ(TDatabaseThread::DateTimeToDBText(44198.0 + (14 * 3600 + 5 * 60 + 9) / 86400.0),
            QStringLiteral("2021-01-02 14:05:09"));
  EXPECT_NEAR(TDatabaseThread::DBTextToDateTime(QStringLiteral("2021-01-02 14:05:09")),
              44198.0 + (14 * 3600 + 5 * 60 + 9) / 86400.0, 1e-9);
  // Before day 0 the time still counts from the start of the day.
  EXPECT_EQ(TDatabaseThread::DateTimeToDBText(-1.25), QStringLiteral("1899-12-29 06:00:00"));
  // Here -1.25 is day -1 plus a quarter day forward, so 06:00. Plain arithmetic would read it as
  // six hours before 1899-12-29.
  EXPECT_DOUBLE_EQ(TDatabaseThread::DBTextToDateTime(QStringLiteral("1899-12-29 06:00:00")), -1.25);
  // A value that is no number or lies beyond the calendar gives an empty text instead of a made-up
  // date.
  EXPECT_EQ(TDatabaseThread::DateTimeToDBText(NAN), QString());
  EXPECT_EQ(TDatabaseThread::DateTimeToDBText(1e12), QString());

  // Unreadable text gives 0, the same value as day 0 itself. Time and seconds may be missing,
  // outer blanks and a one-digit month are accepted, but impossible dates, 24:00, a T or slashes
  // as separators and year 0 are not.
  const struct {
    const char* text;
    double value;
  } reads[] = {{"", 0},
               {"word", 0},
               {"2021-02-30 10:00:00", 0},
               {"2021-01-02 24:00:00", 0},
               {"2021-01-02", 44198},
               {"2021-01-02 12:00", 44198.5},
               {" 2021-01-02 12:00:00 ", 44198.5},
               {"2021/01/02 12:00:00", 0},
               {"0001-01-01 00:00:00", -693593},
               {"9999-12-31 12:00:00", 2958465.5},
               {"0000-01-01 00:00:00", 0},
               {"2021-13-01 00:00:00", 0},
               {"2021-01-02 12:60:00", 0},
               {"2021-01-02 12:00:60", 0},
               {"2021-01-02T12:00:00", 0},
               {"2021-01-0x 12:00:00", 0},
               {"2021-1-02 12:00:00 ", 44198.5}};
  for (const auto& read : reads)
    EXPECT_DOUBLE_EQ(TDatabaseThread::DBTextToDateTime(QString::fromLatin1(read.text)), read.value) << read.text;
}
