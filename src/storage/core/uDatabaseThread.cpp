#include "storage/core/uDatabaseThread.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

#include "foundation/uStateNames.h"
#include "platform/win/DamagedFiles.h"
#include "platform/win/LastError.h"
#include "platform/win/Messages.h"
#include "platform/win/PlatformLog.h"
#include "storage/core/uDBColumnNames.h"
#include "storage/core/uStorageLog.h"

namespace {
constexpr qint64 kMSecsPerDay = 86400000;

// Day 0 of the day count.
qint64 DayZeroJulian() { return QDate(1899, 12, 30).toJulianDay(); }

bool StepIsRowOrDone(int aResult) { return aResult == SQLITE_ROW || aResult == SQLITE_DONE; }

quint32 VersionNumber(int aMajor, int aMinor, int aBuild) {
  return static_cast<quint32>(aMajor) * 1000000u + static_cast<quint32>(aMinor) * 1000u +
         static_cast<quint32>(aBuild);
}
}  // namespace

// --- Statements and columns -------------------------------------------------

void TSQLiteStatement::Finalize() {
  if (FHandle != nullptr) SQLite3().sqlite3_finalize(FHandle);
  FHandle = nullptr;
}

void TSQLiteStatement::Reset(sqlite3_stmt* aHandle) {
  Finalize();
  FHandle = aHandle;
}

qint64 ColumnInt64(sqlite3_stmt* aStatement, int aColumn) {
  return aStatement == nullptr ? 0 : SQLite3().sqlite3_column_int64(aStatement, aColumn);
}

int ColumnInt(sqlite3_stmt* aStatement, int aColumn) {
  return aStatement == nullptr ? 0 : SQLite3().sqlite3_column_int(aStatement, aColumn);
}

QString ColumnText(sqlite3_stmt* aStatement, int aColumn) {
  if (aStatement == nullptr) return {};
  const void* text = SQLite3().sqlite3_column_text16(aStatement, aColumn);
  if (text == nullptr) return {};
  return QString::fromUtf16(static_cast<const char16_t*>(text));
}

// --- Life and status --------------------------------------------------------

TDatabaseThread::TDatabaseThread(IDatabaseOwner* aDownloadManagerObj)
    : TBaseThread(true), FDownloadManagerObj(aDownloadManagerObj) {}

TDatabaseThread::~TDatabaseThread() {
  StopThread();
  CloseDatabase();
  if (StatusCS) StatusCS->MarkDestroyed();
  StatusCS.reset();
  DB_Mutex.reset();
}

void TDatabaseThread::AfterConstruction() {
  StatusCS = std::make_unique<TCriticalSectionWrapper>();
  try {
    DB_Mutex = std::make_unique<TMutex>(GetMutexName());
  } catch (const win::EOSError& E) {
    // Without its mutex the file is never opened: the thread then reports failure.
    qCWarning(lcStorage).noquote() << FileName() << "gets no mutex:" << E.what();
    DB_Mutex.reset();
  }
}

void TDatabaseThread::StopThread() {
  if (!Started() || Finished()) return;
  Terminate();
  win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
  WaitFor();
}

int TDatabaseThread::Status() const {
  TCSGuard guard(StatusCS.get());
  return guard ? FStatus : 0;
}

void TDatabaseThread::SetStatus(int aValue) {
  TCSGuard guard(StatusCS.get());
  if (guard) FStatus = aValue;
}

bool TDatabaseThread::StopProcessing() const {
  TCSGuard guard(StatusCS.get());
  return guard && FStopProcessing;
}

void TDatabaseThread::SetStopProcessing(bool aValue) {
  TCSGuard guard(StatusCS.get());
  if (!guard) return;
  // A stop is only meaningful while something runs.
  if (!aValue || FStatus == THREAD_STATUS_BUSY) FStopProcessing = aValue;
}

QString TDatabaseThread::GetThreadsInfo() const { return {}; }

QString TDatabaseThread::FileName() const {
  return FDBPath.isEmpty() ? QStringLiteral("(no database file)") : QFileInfo(FDBPath).fileName();
}

void TDatabaseThread::ServeRequests(const std::function<void(const win::MSG&)>& aHandler) {
  win::MSG msg;
  while (!Terminated() && win::GetMessage(msg, 0, 0, 0)) {
    if (msg.message == win::WM_QUIT) break;
    // The thread body's boundary: a request that fails is logged and the loop goes
    // on. What the failed request left behind is put right here, so that the next
    // one finds no transaction open and the thread not busy.
    try {
      aHandler(msg);
    } catch (...) {
      qCWarning(lcStorage).noquote() << QStringLiteral("%1: request 0x%2 failed:")
                                            .arg(FileName())
                                            .arg(msg.message, 4, 16, QLatin1Char('0'))
                                     << CurrentExceptionText();
      // The request's own mutex lock went with the unwinding: a transaction found
      // open once the mutex is held again is the one the request left.
      const TDBMutexLock lock(DB_Mutex.get());
      if (lock.Locked() && FInTransaction) static_cast<void>(RollbackTransaction());
      if (Status() == THREAD_STATUS_BUSY) SetStatus(THREAD_STATUS_IDLE);
    }
    win::DispatchMessage(msg);
  }
}

QString TDatabaseThread::GetMutexName() const { return {}; }

QString TDatabaseThread::FormatThreadsInfo(const QString& aPrefix) const {
  return aPrefix + QString::number(ThreadID()) + QStringLiteral(") - Status: '") + ThreadStatusToStr(Status()) +
         QLatin1Char('\'');
}

TDatabaseThread::TDBMutexLock::TDBMutexLock(TMutex* aMutex) {
  if (aMutex == nullptr) return;
  try {
    aMutex->Acquire();
    FMutex = aMutex;
  } catch (const win::EOSError& E) {
    qCWarning(lcStorage).noquote() << "a database mutex could not be taken:" << E.what();
  }
}

TDatabaseThread::TDBMutexLock::~TDBMutexLock() {
  if (FMutex == nullptr) return;
  try {
    FMutex->Release();
  } catch (const win::EOSError& E) {
    // Taken by this thread a moment ago: nothing is left to repair.
    qCWarning(lcStorage).noquote() << "a database mutex could not be released:" << E.what();
  }
}

// --- Opening and closing ----------------------------------------------------

bool TDatabaseThread::OpenDatabase(bool aCheckIntegrity) {
  TDBMutexLock lock(DB_Mutex.get());
  // An empty path would give SQLite's private temporary database: settings that
  // look saved and are gone at the close.
  if (FDBPath.isEmpty() || !lock.Locked() || FDownloadManagerObj == nullptr || SQLite3().sqlite3_open16 == nullptr)
    return false;
  if (!OpenConnection()) return false;
  if (IsUnfinishedCreation()) {
    CloseDatabase();
    QString movedTo;
    if (!win::MoveDamagedFileAside(FDBPath, movedTo)) {
      qCWarning(lcStorage).noquote() << QStringLiteral("%1: the unfinished file in %2 could not be moved aside")
                                            .arg(FileName(), QFileInfo(FDBPath).absolutePath());
      return false;
    }
    qCWarning(lcStorage).noquote() << QStringLiteral("%1: its creation never finished; moved aside as %2, made again")
                                          .arg(FileName(), movedTo);
    // The open played back any journal it had; one still there would be played into
    // the new file.
    static_cast<void>(QFile::remove(FDBPath + QStringLiteral("-journal")));
    if (!OpenConnection()) return false;
  }
  if (!CreateOrCheckSchema(aCheckIntegrity)) {
    qCWarning(lcStorage).noquote()
        << QStringLiteral("%1 in %2 cannot be opened").arg(FileName(), QFileInfo(FDBPath).absolutePath());
    return false;
  }
  FPageSize = ReadPageSize();
  return true;
}

bool TDatabaseThread::OpenConnection() {
  CloseDatabase();
  sqlite3* handle = nullptr;
  const int rc = SQLite3().sqlite3_open16(FDBPath.utf16(), &handle);
  db = handle;
  if (rc != SQLITE_OK || db == nullptr) return false;
  // The pragmas come before the schema's transaction: auto_vacuum only takes effect
  // before the first table, and journal_mode cannot change inside a transaction.
  return SetAutoVacuum(1) && SetJournalMode(0) && SetTempStore(2) && SetSynchronous(2) && SetBusyTimeout(0) &&
         SetRecursiveTriggers(true);
}

bool TDatabaseThread::IsUnfinishedCreation() {
  // Files of an earlier release made their tables one autocommit at a time and wrote
  // the stamp last: a kill in between left an empty dbversion table. Without a row in
  // any other table nothing of the user's is in such a file.
  if (!TableExists(QStringLiteral("dbversion")) || ReadDBVersion()) return false;
  TSQLiteStatement tables;
  if (!PrepareStatement(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name<>'dbversion' AND "
                                       "name NOT LIKE 'sqlite\\_%' ESCAPE '\\';"),
                        tables))
    return false;
  QStringList names;
  while (StepStatement(tables) == SQLITE_ROW) names.append(ColumnText(tables, 0));
  for (const QString& name : names) {
    // The name comes from the file: quoted as an identifier, it cannot be more.
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    TSQLiteStatement rows;
    if (!PrepareStatement(QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"%1\");").arg(quoted), rows) ||
        StepStatement(rows) != SQLITE_ROW || ColumnInt64(rows, 0) != 0)
      return false;
  }
  return true;
}

bool TDatabaseThread::CreateOrCheckSchema(bool aCheckIntegrity) {
  // The schema, what the checks change and the stamp are one transaction: a kill part
  // way leaves the file as it was, never tables without a stamp. The units of work
  // the checks run inside it become savepoints.
  const bool fresh = lcStorageCreation().isDebugEnabled() && !TableExists(QStringLiteral("dbversion"));
  if (fresh) qCDebug(lcStorageCreation).noquote() << FileName() << "is new: making its tables";
  if (ExecuteSQL(QStringLiteral("BEGIN EXCLUSIVE TRANSACTION;")) != SQLITE_DONE) return false;
  FSchemaTransaction = true;
  const bool built = CheckTables() && (!aCheckIntegrity || IntegrityCheck(DB_INTEGRITY_CHECK_MAX_ERRORS)) &&
                     UpdateDBVersion() && !FInTransaction;
  FSchemaTransaction = false;
  FInTransaction = false;
  if (TransactionEndedByLibrary()) return false;
  if (built && ExecuteSQL(QStringLiteral("COMMIT;")) == SQLITE_DONE) {
    if (fresh) qCDebug(lcStorageCreation).noquote() << FileName() << "made";
    return true;
  }
  if (!TransactionEndedByLibrary()) static_cast<void>(ExecuteSQL(QStringLiteral("ROLLBACK;")));
  return false;
}

void TDatabaseThread::CloseDatabase() {
  if (db == nullptr) return;
  SQLite3().sqlite3_close(db);
  db = nullptr;
  FInTransaction = false;
}

bool TDatabaseThread::ResetDatabase() {
  if (FDBPath.isEmpty()) return false;
  CloseDatabase();
  if (!QFile::exists(FDBPath) || !QFile::remove(FDBPath)) return false;
  return OpenDatabase(false);
}

// --- Statements -------------------------------------------------------------

bool TDatabaseThread::PrepareStatement(const QString& aSQL, TSQLiteStatement& aStatement) const {
  aStatement.Finalize();
  if (db == nullptr) return false;
  sqlite3_stmt* statement = nullptr;
  const int rc = SQLite3().sqlite3_prepare16_v2(db, aSQL.utf16(), -1, &statement, nullptr);
  aStatement.Reset(statement);
  // Every statement is the program's own text: one that does not compile is a damaged
  // file or a fault of ours, never a matter of the data.
  if (rc != SQLITE_OK)
    qCWarning(lcStorage).noquote() << QStringLiteral("%1: statement \"%2\" does not compile: %3")
                                          .arg(FileName(), aSQL, QString::fromUtf8(SQLite3().sqlite3_errmsg(db)));
  return rc == SQLITE_OK && statement != nullptr;
}

int TDatabaseThread::StepStatement(sqlite3_stmt* aStatement) {
  if (aStatement == nullptr) return SQLITE_MISUSE;
  const int rc = SQLite3().sqlite3_step(aStatement);
  // Busy files, broken constraints and damaged pages alike: the caller answers its
  // failure, the log says what the library saw.
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    qCWarning(lcStorage).noquote() << "a database statement failed:"
                                   << SQLite3().sqlite3_errmsg(SQLite3().sqlite3_db_handle(aStatement));
  return rc;
}

bool TDatabaseThread::RewindStatement(sqlite3_stmt* aStatement) {
  return SQLite3().sqlite3_reset(aStatement) == SQLITE_OK;
}

bool TDatabaseThread::ClearStatementBindings(sqlite3_stmt* aStatement) {
  return SQLite3().sqlite3_clear_bindings(aStatement) == SQLITE_OK;
}

bool TDatabaseThread::ResetStatement(sqlite3_stmt* aStatement) {
  if (aStatement == nullptr) return false;
  const bool rewound = RewindStatement(aStatement);
  const bool cleared = ClearStatementBindings(aStatement);
  return rewound && cleared;
}

bool TDatabaseThread::BindInt64(sqlite3_stmt* aStatement, int aIndex, qint64 aValue) {
  return aStatement != nullptr && SQLite3().sqlite3_bind_int64(aStatement, aIndex, aValue) == SQLITE_OK;
}

bool TDatabaseThread::BindDouble(sqlite3_stmt* aStatement, int aIndex, double aValue) {
  return aStatement != nullptr && SQLite3().sqlite3_bind_double(aStatement, aIndex, aValue) == SQLITE_OK;
}

bool TDatabaseThread::BindText(sqlite3_stmt* aStatement, int aIndex, const QString& aText) {
  return aStatement != nullptr &&
         SQLite3().sqlite3_bind_text16(aStatement, aIndex, aText.utf16(), -1, SQLITE_STATIC) == SQLITE_OK;
}

bool TDatabaseThread::BindBlob(sqlite3_stmt* aStatement, int aIndex, const QByteArray& aData) {
  return aStatement != nullptr && SQLite3().sqlite3_bind_blob(aStatement, aIndex, aData.constData(),
                                                              static_cast<int>(aData.size()), SQLITE_STATIC) ==
                                      SQLITE_OK;
}

int TDatabaseThread::ExecuteSQL(const QString& aSQL) {
  if (Terminated()) return 0;
  TSQLiteStatement statement;
  if (!PrepareStatement(aSQL, statement)) return 0;
  return StepStatement(statement);
}

int TDatabaseThread::ReadPragmaInt(const QString& aSQL, qint64& aValue) {
  aValue = 0;
  if (Refused()) return 0;
  TSQLiteStatement statement;
  if (!PrepareStatement(aSQL, statement)) return 0;
  const int rc = StepStatement(statement);
  if (rc == SQLITE_ROW) aValue = ColumnInt64(statement, 0);
  return rc;
}

// --- Schema -----------------------------------------------------------------

bool TDatabaseThread::TableExists(const QString& aName) {
  if (Refused()) return false;
  // The name is bound, so no text of it ever becomes SQL.
  TSQLiteStatement statement;
  if (!PrepareStatement(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=?;"), statement) ||
      !BindText(statement, 1, aName))
    return false;
  return StepStatement(statement) == SQLITE_ROW && ColumnText(statement, 0) == aName;
}

bool TDatabaseThread::GetTableColumns(const QString& aTable, QStringList& aList) {
  aList.clear();
  if (Terminated()) return false;
  // The table-valued form of PRAGMA table_info takes the name as a parameter.
  TSQLiteStatement statement;
  if (!PrepareStatement(QStringLiteral("SELECT name FROM pragma_table_info(?);"), statement) ||
      !BindText(statement, 1, aTable))
    return false;
  while (!Terminated() && StepStatement(statement) == SQLITE_ROW) aList.append(ColumnText(statement, 0));
  return !aList.isEmpty();
}

bool TDatabaseThread::ColumnExists(const QString& aTable, const QString& aColumn) {
  QStringList columns;
  return GetTableColumns(aTable, columns) && columns.contains(aColumn, Qt::CaseInsensitive);
}

bool TDatabaseThread::AddColumn(const QString& aTable, const QString& aColumn, const QString& aType) {
  return ExecuteSQL(QStringLiteral("ALTER TABLE ") + aTable + QStringLiteral(" ADD COLUMN ") + aColumn +
                    QLatin1Char(' ') + aType + QLatin1Char(';')) == SQLITE_DONE;
}

bool TDatabaseThread::DropIndex(const QString& aName) {
  return ExecuteSQL(QStringLiteral("DROP INDEX IF EXISTS ") + aName + QLatin1Char(';')) == SQLITE_DONE;
}

// --- Pragmas ----------------------------------------------------------------

namespace {
const char* AutoVacuumWord(int aMode) {
  switch (aMode) {
    case 1: return "FULL";
    case 2: return "INCREMENTAL";
    default: return "NONE";
  }
}
const char* JournalModeWord(int aMode) {
  switch (aMode) {
    case 0: return "DELETE";
    case 1: return "TRUNCATE";
    case 2: return "PERSIST";
    case 3: return "MEMORY";
    case 4: return "WAL";
    default: return "OFF";
  }
}
const char* TempStoreWord(int aMode) {
  switch (aMode) {
    case 1: return "FILE";
    case 2: return "MEMORY";
    default: return "DEFAULT";
  }
}
const char* SynchronousWord(int aMode) {
  switch (aMode) {
    case 1: return "NORMAL";
    case 2: return "FULL";
    default: return "OFF";
  }
}
}  // namespace

bool TDatabaseThread::SetAutoVacuum(int aMode) {
  if (Refused()) return false;
  return StepIsRowOrDone(ExecuteSQL(QStringLiteral("PRAGMA auto_vacuum=%1;").arg(QLatin1String(AutoVacuumWord(aMode)))));
}

bool TDatabaseThread::SetJournalMode(int aMode) {
  if (Refused()) return false;
  return StepIsRowOrDone(
      ExecuteSQL(QStringLiteral("PRAGMA journal_mode=%1;").arg(QLatin1String(JournalModeWord(aMode)))));
}

bool TDatabaseThread::SetTempStore(int aMode) {
  if (Refused()) return false;
  return StepIsRowOrDone(ExecuteSQL(QStringLiteral("PRAGMA temp_store=%1;").arg(QLatin1String(TempStoreWord(aMode)))));
}

bool TDatabaseThread::SetSynchronous(int aMode) {
  if (Refused()) return false;
  return StepIsRowOrDone(
      ExecuteSQL(QStringLiteral("PRAGMA synchronous=%1;").arg(QLatin1String(SynchronousWord(aMode)))));
}

bool TDatabaseThread::SetRecursiveTriggers(bool aValue) {
  if (Refused()) return false;
  return StepIsRowOrDone(ExecuteSQL(aValue ? QStringLiteral("PRAGMA recursive_triggers=true;")
                                           : QStringLiteral("PRAGMA recursive_triggers=false;")));
}

bool TDatabaseThread::SetBusyTimeout(int aMilliseconds) {
  return db != nullptr && SQLite3().sqlite3_busy_timeout(db, aMilliseconds) == SQLITE_OK;
}

int TDatabaseThread::ReadPageSize() {
  qint64 value = 0;
  return ReadPragmaInt(QStringLiteral("PRAGMA page_size;"), value) == SQLITE_ROW ? static_cast<int>(value) : 0;
}

qint64 TDatabaseThread::ReadPageCount() {
  qint64 value = 0;
  return ReadPragmaInt(QStringLiteral("PRAGMA page_count;"), value) == SQLITE_ROW ? value : 0;
}

// --- Versions ---------------------------------------------------------------

bool TDatabaseThread::CheckTables() {
  return CheckDBVersionTable();
}

bool TDatabaseThread::CheckDBVersionTable() {
  return TableExists(QStringLiteral("dbversion")) ? ReadDBVersion() : CreateDBVersionTable();
}

bool TDatabaseThread::CreateDBVersionTable() {
  if (Refused()) return false;
  SendDMMessage(DB_CREATING_MSG, 0, 0);
  return ExecuteSQL(QStringLiteral("CREATE TABLE dbversion (") + dbcol::id + QStringLiteral(" INTEGER PRIMARY KEY,") +
                    dbcol::dbv_major + QStringLiteral(" INTEGER,") + dbcol::dbv_minor + QStringLiteral(" INTEGER,") +
                    dbcol::dbv_build + QStringLiteral(" INTEGER);")) == SQLITE_DONE;
}

bool TDatabaseThread::ReadDBVersion() {
  if (Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(QStringLiteral("SELECT * FROM dbversion;"), statement) ||
      StepStatement(statement) != SQLITE_ROW)
    return false;
  FDBVersionMajor = static_cast<int>(ColumnInt64(statement, 1));
  FDBVersionMinor = static_cast<int>(ColumnInt64(statement, 2));
  FDBVersionBuild = static_cast<int>(ColumnInt64(statement, 3));
  return true;
}

bool TDatabaseThread::DeleteDBVersion() {
  if (Refused()) return false;
  return ExecuteSQL(QStringLiteral("DELETE FROM dbversion;")) == SQLITE_DONE;
}

bool TDatabaseThread::InsertDBVersion() {
  if (Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(QStringLiteral("INSERT INTO dbversion (") + dbcol::dbv_major + QStringLiteral(", ") +
                            dbcol::dbv_minor + QStringLiteral(", ") + dbcol::dbv_build +
                            QStringLiteral(") VALUES (?, ?, ?);"),
                        statement))
    return false;
  if (!BindInt64(statement, 1, FDBVersionMajor) || !BindInt64(statement, 2, FDBVersionMinor) ||
      !BindInt64(statement, 3, FDBVersionBuild))
    return false;
  return StepStatement(statement) == SQLITE_DONE && SQLite3().sqlite3_last_insert_rowid(db) > 0;
}

bool TDatabaseThread::UpdateDBVersion() {
  if (FDBVersionMajor == DB_VERSION_MAJOR && FDBVersionMinor == DB_VERSION_MINOR &&
      FDBVersionBuild == DB_VERSION_BUILD)
    return true;
  // The old stamp goes only together with the new one coming: a file without a stamp
  // could not be opened again.
  TTransactionScope transaction(*this);
  if (!transaction.Begun() || !DeleteDBVersion()) return false;
  FDBVersionMajor = DB_VERSION_MAJOR;
  FDBVersionMinor = DB_VERSION_MINOR;
  FDBVersionBuild = DB_VERSION_BUILD;
  return InsertDBVersion() && transaction.Commit();
}

bool TDatabaseThread::IsDBVersionOlder(int aMajor, int aMinor, int aBuild) const {
  return VersionNumber(FDBVersionMajor, FDBVersionMinor, FDBVersionBuild) < VersionNumber(aMajor, aMinor, aBuild);
}

// --- Transactions -----------------------------------------------------------

bool TDatabaseThread::TransactionEndedByLibrary() const {
  return db != nullptr && SQLite3().sqlite3_get_autocommit(db) != 0;
}

bool TDatabaseThread::BeginTransaction() {
  // A flag that outlived its transaction (the library rolled it back when a
  // statement failed) must not lock out every later unit of work.
  if (FInTransaction && TransactionEndedByLibrary()) FInTransaction = false;
  if (FInTransaction) return false;
  if (ExecuteSQL(FSchemaTransaction ? QStringLiteral("SAVEPOINT unit;") : QStringLiteral("BEGIN EXCLUSIVE TRANSACTION;")) !=
      SQLITE_DONE)
    return false;
  FInTransaction = true;
  return true;
}

bool TDatabaseThread::CommitTransaction() {
  if (!FInTransaction) return false;
  if (ExecuteSQL(FSchemaTransaction ? QStringLiteral("RELEASE unit;") : QStringLiteral("COMMIT;")) == SQLITE_DONE) {
    FInTransaction = false;
    return true;
  }
  // A failed commit may leave the transaction open: end it here, so that the unit
  // of work fails as a whole and the next transaction can begin.
  RollbackTransaction();
  return false;
}

bool TDatabaseThread::RollbackTransaction() {
  if (!FInTransaction) return false;
  // A statement that failed with a full disk, an I/O error or no memory may have
  // made the library roll the whole transaction back already; a ROLLBACK would
  // then fail and leave the flag set for the rest of the session.
  if (FSchemaTransaction) {
    // Undoes the unit only; the schema's transaction goes on without it.
    if (!TransactionEndedByLibrary() && (ExecuteSQL(QStringLiteral("ROLLBACK TO unit;")) != SQLITE_DONE ||
                                         ExecuteSQL(QStringLiteral("RELEASE unit;")) != SQLITE_DONE)) {
      if (!TransactionEndedByLibrary()) return false;
    }
    FInTransaction = false;
    return true;
  }
  if (!TransactionEndedByLibrary() && ExecuteSQL(QStringLiteral("ROLLBACK;")) != SQLITE_DONE) {
    if (!TransactionEndedByLibrary()) return false;
  }
  FInTransaction = false;
  return true;
}

// --- Maintenance ------------------------------------------------------------

bool TDatabaseThread::IntegrityCheck(int aMaxErrors) {
  if (Terminated()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(QStringLiteral("PRAGMA integrity_check(%1);").arg(aMaxErrors), statement)) return false;
  return StepStatement(statement) == SQLITE_ROW && ColumnText(statement, 0).toLower() == QLatin1String("ok");
}

bool TDatabaseThread::QuickCheck(int aMaxErrors) {
  if (Terminated()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(QStringLiteral("PRAGMA quick_check(%1);").arg(aMaxErrors), statement)) return false;
  return StepStatement(statement) == SQLITE_ROW && ColumnText(statement, 0).toLower() == QLatin1String("ok");
}

bool TDatabaseThread::CheckIntegrity(bool aFull, win::HWND aReplyWnd) {
  bool result = false;
  {
    TDBMutexLock lock(DB_Mutex.get());
    if (lock.Locked() && !Terminated() && Status() != THREAD_STATUS_ERROR) {
      SetStatus(THREAD_STATUS_BUSY);
      result = aFull ? IntegrityCheck(DB_INTEGRITY_CHECK_MAX_ERRORS) : QuickCheck(DB_INTEGRITY_CHECK_MAX_ERRORS);
      SetStatus(result ? THREAD_STATUS_IDLE : THREAD_STATUS_ERROR);
    }
    if (aReplyWnd != 0) win::PostMessage(aReplyWnd, DB_CHECK_DONE_MSG, result ? 1 : 0, 0);
  }
  return result;
}

bool TDatabaseThread::Vacuum(win::HWND aReplyWnd) {
  bool result = false;
  {
    TDBMutexLock lock(DB_Mutex.get());
    if (lock.Locked() && !Refused()) result = StepIsRowOrDone(ExecuteSQL(QStringLiteral("VACUUM;")));
    if (aReplyWnd != 0) win::PostMessage(aReplyWnd, DB_VACUUM_DONE_MSG, result ? 1 : 0, 0);
  }
  return result;
}

// --- Conversions ------------------------------------------------------------

QString TDatabaseThread::DateTimeToDBText(double aDateTime) {
  if (!std::isfinite(aDateTime)) return {};
  double whole = std::trunc(aDateTime);
  // The time of day is the distance from the day's start, also before day 0.
  qint64 msecs = std::llround(std::fabs(aDateTime - whole) * static_cast<double>(kMSecsPerDay));
  if (msecs >= kMSecsPerDay) {
    msecs -= kMSecsPerDay;
    whole += aDateTime < 0 ? -1 : 1;
  }
  if (std::fabs(whole) > 3.0e6) return {};  // beyond any four-digit year
  const QDate date = QDate::fromJulianDay(DayZeroJulian() + static_cast<qint64>(whole));
  if (!date.isValid() || date.year() < 1 || date.year() > 9999) return {};
  const qint64 seconds = msecs / 1000;
  // Written digit by digit: a news group's headers pass through here by the
  // hundred thousand.
  char text[] = "0000-00-00 00:00:00";
  const auto put = [&text](int aEnd, qint64 aValue, int aDigits) {
    for (int i = 0; i < aDigits; ++i, aValue /= 10) text[aEnd - i] = static_cast<char>('0' + aValue % 10);
  };
  put(3, date.year(), 4);
  put(6, date.month(), 2);
  put(9, date.day(), 2);
  put(12, seconds / 3600, 2);
  put(15, (seconds / 60) % 60, 2);
  put(18, seconds % 60, 2);
  return QString::fromLatin1(text, sizeof(text) - 1);
}

namespace {

// 0 for a date or time that does not exist.
double DayCount(int aYear, int aMonth, int aDay, int aHours, int aMinutes, int aSeconds) {
  const QDate date(aYear, aMonth, aDay);
  if (!date.isValid() || aHours > 23 || aMinutes > 59 || aSeconds > 59) return 0;
  const double days = static_cast<double>(date.toJulianDay() - DayZeroJulian());
  const double time = (aHours * 3600.0 + aMinutes * 60.0 + aSeconds) / 86400.0;
  // Before day 0 the time still counts forward from the day's start.
  return days < 0 ? days - time : days + time;
}

// The digits of aText[aFrom, aFrom + aCount) when all are ASCII digits, else -1.
int DigitsAt(const QString& aText, int aFrom, int aCount) {
  int value = 0;
  for (int i = aFrom; i < aFrom + aCount; ++i) {
    const char16_t c = aText[i].unicode();
    if (c < u'0' || c > u'9') return -1;
    value = value * 10 + (c - u'0');
  }
  return value;
}

// The day count of the text DateTimeToDBText writes, read without the pattern
// (every stored header's date is read back so); false for any other text.
bool ReadWrittenDBText(const QString& aText, double& aValue) {
  if (aText.size() != 19 || aText[4] != u'-' || aText[7] != u'-' || aText[10] != u' ' || aText[13] != u':' ||
      aText[16] != u':')
    return false;
  const int year = DigitsAt(aText, 0, 4);
  const int month = DigitsAt(aText, 5, 2);
  const int day = DigitsAt(aText, 8, 2);
  const int hours = DigitsAt(aText, 11, 2);
  const int minutes = DigitsAt(aText, 14, 2);
  const int seconds = DigitsAt(aText, 17, 2);
  if (year < 0 || month < 0 || day < 0 || hours < 0 || minutes < 0 || seconds < 0) return false;
  aValue = DayCount(year, month, day, hours, minutes, seconds);
  return true;
}

}  // namespace

double TDatabaseThread::DBTextToDateTime(const QString& aText) {
  if (double value = 0; ReadWrittenDBText(aText, value)) return value;
  static const QRegularExpression pattern(
      QStringLiteral(R"(^\s*(\d{1,4})-(\d{1,2})-(\d{1,2})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
  if (aText.isEmpty()) return 0;
  const QRegularExpressionMatch match = pattern.match(aText);
  if (!match.hasMatch()) return 0;
  return DayCount(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                  match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
}

bool TDatabaseThread::ColumnToStream(sqlite3_stmt* aStatement, int aColumn, std::unique_ptr<QBuffer>& aStream) {
  if (aStatement == nullptr || aColumn < 0) return false;
  const void* blob = SQLite3().sqlite3_column_blob(aStatement, aColumn);
  const int size = SQLite3().sqlite3_column_bytes(aStatement, aColumn);
  if (size <= 0 || blob == nullptr) return false;
  if (!aStream) aStream = std::make_unique<QBuffer>();
  if (aStream->isOpen()) aStream->close();
  aStream->setData(static_cast<const char*>(blob), size);
  if (!aStream->open(QIODevice::ReadWrite)) return false;
  aStream->seek(0);
  return true;
}

bool TDatabaseThread::GraphicToBlob(const gfx::TImageData* aGraphic, QByteArray& aBuffer) {
  aBuffer.clear();
  if (aGraphic == nullptr || aGraphic->Empty()) return false;
  aBuffer = gfx::EncodeBMP32(*aGraphic);
  return !aBuffer.isEmpty();
}

// --- Notices ----------------------------------------------------------------

void TDatabaseThread::SendDMMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  if (Terminated() || FDownloadManagerObj == nullptr) return;
  FDownloadManagerObj->SendDMMessage(aMsg, aWParam, aLParam);
}

// --- Statement helpers -------------------------------------------------------------------

bool TDatabaseThread::RunStatement(const QString& aSQL, const std::function<bool(sqlite3_stmt*)>& aBind) {
  if (Terminated()) return false;
  TSQLiteStatement Statement;
  return PrepareStatement(aSQL, Statement) && (!aBind || aBind(Statement)) && StepStatement(Statement) == SQLITE_DONE;
}

qint64 TDatabaseThread::QueryInt(const QString& aSQL, const std::function<bool(sqlite3_stmt*)>& aBind,
                                 bool& aFound) {
  aFound = false;
  if (Terminated()) return 0;
  TSQLiteStatement Statement;
  if (!PrepareStatement(aSQL, Statement) || (aBind && !aBind(Statement))) return 0;
  if (StepStatement(Statement) != SQLITE_ROW) return 0;
  aFound = true;
  return ColumnInt64(Statement, 0);
}

qint64 TDatabaseThread::CountRows(const QString& aSQL, const std::function<bool(sqlite3_stmt*)>& aBind) {
  bool Found = false;
  const qint64 Value = QueryInt(aSQL, aBind, Found);
  return Found ? Value : -1;
}

bool TDatabaseThread::InTransaction(const std::function<bool()>& aWork) {
  TTransactionScope Transaction(*this);
  if (!Transaction.Begun()) return false;
  const bool Result = aWork();
  return Transaction.Commit() && Result;
}

bool TDatabaseThread::AllOrNothing(const std::function<bool()>& aWork) {
  TTransactionScope Transaction(*this);
  if (!Transaction.Begun()) return false;
  if (!aWork()) return false;  // the scope rolls back
  return Transaction.Commit();
}
