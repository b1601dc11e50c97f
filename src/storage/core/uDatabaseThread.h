#pragma once
// Base of every thread that owns one SQLite database file. Work a caller needs at
// once runs on the caller's thread under the file's named mutex; maintenance and
// requests that answer later are posted to the thread, which replies to the window
// given in WPARAM. The base opens the file with fixed pragmas, keeps the dbversion
// stamp, runs exclusive transactions and thin statement operations, and answers the
// integrity check and the vacuum. Subclasses write their own thread body: force the
// queue, open, report the ready bit, then serve messages until WM_QUIT.
//
// Each operation answers false, 0 or an empty text for what it meets in the file; a
// fault of the program (no memory, a failing owner) is not caught on the way but
// where the request loop of the thread body or the caller's boundary logs it.
// Lock order: DB_Mutex before any lock of the subclass; StatusCS alone.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "foundation/uBaseThread.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "platform/win/ImageData.h"
#include "platform/win/WinTypes.h"
#include "storage/core/uDatabaseOwner.h"
#include "storage/core/uMessageNumbers.h"
#include "storage/core/uSQLite3Lib.h"
#include "storage/core/uTimeoutMutex.h"

class QBuffer;

// The stamp written into every file this release opens.
constexpr int DB_VERSION_MAJOR = 3;
constexpr int DB_VERSION_MINOR = 3;
constexpr int DB_VERSION_BUILD = 0;

// The most errors an integrity check lists; only its first answer is read.
constexpr int DB_INTEGRITY_CHECK_MAX_ERRORS = 200;

// A prepared statement, finalised when it goes (on every path of its routine).
class TSQLiteStatement {
 public:
  TSQLiteStatement() = default;
  TSQLiteStatement(const TSQLiteStatement&) = delete;
  TSQLiteStatement& operator=(const TSQLiteStatement&) = delete;
  ~TSQLiteStatement() { Finalize(); }

  operator sqlite3_stmt*() const { return FHandle; }
  void Finalize();
  // Finalises what it holds and takes a new handle.
  void Reset(sqlite3_stmt* aHandle);

 private:
  sqlite3_stmt* FHandle = nullptr;
};

// Column reads; indexes start at 0. Integer columns are read as 64-bit values.
qint64 ColumnInt64(sqlite3_stmt* aStatement, int aColumn);
int ColumnInt(sqlite3_stmt* aStatement, int aColumn);
// UTF-16 text; empty for NULL.
QString ColumnText(sqlite3_stmt* aStatement, int aColumn);

class TDatabaseThread : public TBaseThread {
 public:
  // Suspended, status 1. The subclass constructor sets FDBPath, leaving it empty
  // when there is no folder the database may go in.
  explicit TDatabaseThread(IDatabaseOwner* aDownloadManagerObj);
  ~TDatabaseThread() override;

  // Runs once the whole constructor chain has run (CreateDatabaseThread calls it):
  // the status lock and the named mutex of GetMutexName.
  virtual void AfterConstruction();

  int Status() const;  // 0 once the lock is gone
  void SetStatus(int aValue);
  int PageSize() const { return FPageSize; }
  QString ThreadsInfo() const { return GetThreadsInfo(); }
  // Setting true takes effect only while the status is 2 (busy).
  bool StopProcessing() const;
  void SetStopProcessing(bool aValue);
  const QString& DBPath() const { return FDBPath; }
  int DBVersionMajor() const { return FDBVersionMajor; }
  int DBVersionMinor() const { return FDBVersionMinor; }
  int DBVersionBuild() const { return FDBVersionBuild; }
  bool InTransaction() const { return FInTransaction; }

  virtual QString GetThreadsInfo() const;
  // Opens FDBPath under the mutex: pragmas, CheckTables, optional integrity check,
  // the 3.3.0 stamp and the page size; the tables, the checks and the stamp in one
  // transaction. A file whose creation never finished (an empty stamp, no rows) is
  // moved aside as "<name>.damaged-<date>" and made again. On failure an opened
  // connection stays open. False at once for an empty FDBPath (no data folder could
  // be named).
  [[nodiscard]] virtual bool OpenDatabase(bool aCheckIntegrity);
  // Closes, deletes the file and opens it again (without an integrity check); false
  // when the file is missing or cannot be deleted, the connection then closed.
  [[nodiscard]] virtual bool ResetDatabase();
  // Creates or checks the tables; the base handles dbversion. An override runs
  // the inherited check first and fails when it fails.
  [[nodiscard]] virtual bool CheckTables();
  virtual QString GetMutexName() const;
  // Status 2 while it checks, then 0, or 3 when the check failed; refused (false)
  // in status 3. Replies DB_CHECK_DONE_MSG to a non-zero window.
  virtual bool CheckIntegrity(bool aFull, win::HWND aReplyWnd);
  // Replies DB_VACUUM_DONE_MSG to a non-zero window; the status stays.
  bool Vacuum(win::HWND aReplyWnd);
  void CloseDatabase();
  [[nodiscard]] bool IntegrityCheck(int aMaxErrors);
  [[nodiscard]] bool QuickCheck(int aMaxErrors);

  // Schema. All refuse while terminating; TableExists also in status 3.
  [[nodiscard]] bool TableExists(const QString& aName);
  // Creates or clears aList; true when at least one column name was read.
  [[nodiscard]] bool GetTableColumns(const QString& aTable, QStringList& aList);
  [[nodiscard]] bool ColumnExists(const QString& aTable, const QString& aColumn);
  // Identifiers are the program's own constants, never outside text.
  [[nodiscard]] bool AddColumn(const QString& aTable, const QString& aColumn, const QString& aType);
  [[nodiscard]] bool DropIndex(const QString& aName);

  // Pragmas, refused while terminating and in status 3.
  [[nodiscard]] bool SetAutoVacuum(int aMode);     // 1 FULL, 2 INCREMENTAL, other NONE
  [[nodiscard]] bool SetJournalMode(int aMode);    // 0 DELETE, 1 TRUNCATE, 2 PERSIST, 3 MEMORY, 4 WAL, other OFF
  [[nodiscard]] bool SetTempStore(int aMode);      // 1 FILE, 2 MEMORY, other DEFAULT
  [[nodiscard]] bool SetSynchronous(int aMode);    // 1 NORMAL, 2 FULL, other OFF
  [[nodiscard]] bool SetRecursiveTriggers(bool aValue);
  [[nodiscard]] bool SetBusyTimeout(int aMilliseconds);
  [[nodiscard]] int ReadPageSize();
  [[nodiscard]] qint64 ReadPageCount();

  // The dbversion row.
  [[nodiscard]] bool CheckDBVersionTable();
  [[nodiscard]] bool CreateDBVersionTable();
  [[nodiscard]] bool ReadDBVersion();
  [[nodiscard]] bool DeleteDBVersion();
  [[nodiscard]] bool InsertDBVersion();
  [[nodiscard]] bool UpdateDBVersion();
  // The stored version (major * 1,000,000 + minor * 1,000 + build, unsigned) is
  // below the given one.
  bool IsDBVersionOlder(int aMajor, int aMinor, int aBuild) const;

  // Exclusive transactions, never nested: a begin while one is open, or a commit
  // or rollback with none open, answers false and changes nothing. A commit that
  // fails is rolled back, so the open transaction never outlives its unit of work.
  // A transaction the library ended by itself after a failed statement counts as
  // rolled back: the rollback answers true and the next begin is not refused.
  [[nodiscard]] bool BeginTransaction();
  [[nodiscard]] bool CommitTransaction();
  bool RollbackTransaction();

  // Statements. Text and blob parameters are bound without a copy: the caller's
  // value must stay alive and unchanged until the statement is reset or finalised,
  // so temporaries are refused at compile time. Parameter indexes start at 1.
  [[nodiscard]] bool PrepareStatement(const QString& aSQL, TSQLiteStatement& aStatement) const;
  static int StepStatement(sqlite3_stmt* aStatement);
  static bool ResetStatement(sqlite3_stmt* aStatement);
  static bool RewindStatement(sqlite3_stmt* aStatement);
  static bool ClearStatementBindings(sqlite3_stmt* aStatement);
  [[nodiscard]] static bool BindInt64(sqlite3_stmt* aStatement, int aIndex, qint64 aValue);
  [[nodiscard]] static bool BindDouble(sqlite3_stmt* aStatement, int aIndex, double aValue);
  [[nodiscard]] static bool BindText(sqlite3_stmt* aStatement, int aIndex, const QString& aText);
  [[nodiscard]] static bool BindText(sqlite3_stmt* aStatement, int aIndex, QString&& aText) = delete;
  [[nodiscard]] static bool BindBlob(sqlite3_stmt* aStatement, int aIndex, const QByteArray& aData);
  [[nodiscard]] static bool BindBlob(sqlite3_stmt* aStatement, int aIndex, QByteArray&& aData) = delete;

  // "yyyy-mm-dd hh:nn:ss" of a day count (days since 1899-12-30, time as the
  // fraction), whatever the user's locale; empty when it cannot be formatted.
  static QString DateTimeToDBText(double aDateTime);
  // The day count of such a text (the seconds may be left out, so may the time);
  // 0 for an empty text or one that does not parse.
  static double DBTextToDateTime(const QString& aText);
  // The column's blob into aStream (a new buffer when it is null, else emptied),
  // rewound to 0. False, with aStream untouched, for an empty or NULL blob.
  [[nodiscard]] static bool ColumnToStream(sqlite3_stmt* aStatement, int aColumn, std::unique_ptr<QBuffer>& aStream);
  // The picture as a 32-bit BMP file, to be bound with BindBlob; false, with aBuffer
  // empty, for a missing picture or one without pixels.
  [[nodiscard]] static bool GraphicToBlob(const gfx::TImageData* aGraphic, QByteArray& aBuffer);

  // Posts a notice to the central service object; nothing while terminating.
  void SendDMMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);

 protected:
  // Holds DB_Mutex for a scope; Locked() is false when there is no mutex or the
  // wait failed, and then nothing is released.
  class TDBMutexLock {
   public:
    explicit TDBMutexLock(TMutex* aMutex);
    TDBMutexLock(const TDBMutexLock&) = delete;
    TDBMutexLock& operator=(const TDBMutexLock&) = delete;
    ~TDBMutexLock();
    bool Locked() const { return FMutex != nullptr; }

   private:
    TMutex* FMutex = nullptr;
  };

  // An exclusive transaction for one scope: it is rolled back when the scope ends
  // before Commit, also when an exception leaves the scope.
  class TTransactionScope {
   public:
    explicit TTransactionScope(TDatabaseThread& aThread) : FThread(aThread), FOpen(aThread.BeginTransaction()) {}
    TTransactionScope(const TTransactionScope&) = delete;
    TTransactionScope& operator=(const TTransactionScope&) = delete;
    ~TTransactionScope() {
      if (FOpen) static_cast<void>(FThread.RollbackTransaction());  // nothing is left to do when it fails
    }
    bool Begun() const { return FOpen; }
    // CommitTransaction's answer (a failed commit is rolled back there).
    [[nodiscard]] bool Commit() {
      FOpen = false;
      return FThread.CommitTransaction();
    }

   private:
    TDatabaseThread& FThread;
    bool FOpen;
  };

  // --- Statement helpers of the database threads; the caller holds the mutex, and
  // each refuses while the thread ends.
  // Runs a statement that yields no rows; true when it ran to its end.
  bool RunStatement(const QString& aSQL, const std::function<bool(sqlite3_stmt*)>& aBind);
  // The first column of the first row as an integer; aFound false without a row.
  qint64 QueryInt(const QString& aSQL, const std::function<bool(sqlite3_stmt*)>& aBind, bool& aFound);
  // The same, -1 without a row (for COUNT(*) and the like).
  qint64 CountRows(const QString& aSQL, const std::function<bool(sqlite3_stmt*)>& aBind);
  // Runs aWork inside its own transaction and commits what it wrote, also when a
  // step failed; the result is aWork's and the commit's. An exception rolls back.
  bool InTransaction(const std::function<bool()>& aWork);
  // The same, but a failed step rolls the whole transaction back.
  bool AllOrNothing(const std::function<bool()>& aWork);

  // The ThreadsInfo text: prefix, thread id, ") - Status: " and the quoted name.
  QString FormatThreadsInfo(const QString& aPrefix) const;
  // Refusal rule of most routines.
  bool Refused() const { return Terminated() || Status() == THREAD_STATUS_ERROR; }
  // The file's name, for log lines.
  QString FileName() const;
  // The request loop of a thread body, until WM_QUIT or termination: each message
  // goes to aHandler, then to its window. A request that throws is logged under
  // quill.storage, an open transaction it left is rolled back and a busy status
  // goes back to idle; the loop goes on.
  void ServeRequests(const std::function<void(const win::MSG&)>& aHandler);
  // Ends a thread body that still runs (terminate, WM_QUIT, wait): a subclass
  // calls it in its own destructor, before the members its body uses go.
  void StopThread();
  // Runs one statement without parameters; its step result (0 when it did not
  // compile or the thread terminates).
  int ExecuteSQL(const QString& aSQL);
  // The connection has no transaction open, whatever FInTransaction says.
  bool TransactionEndedByLibrary() const;
  [[nodiscard]] int ReadPragmaInt(const QString& aSQL, qint64& aValue);
  // Opens the connection afresh with the fixed pragmas.
  [[nodiscard]] bool OpenConnection();
  // An empty dbversion table and no row in any other table.
  [[nodiscard]] bool IsUnfinishedCreation();
  // CheckTables, the integrity check and the stamp as one transaction.
  [[nodiscard]] bool CreateOrCheckSchema(bool aCheckIntegrity);

  std::unique_ptr<TCriticalSectionWrapper> StatusCS;
  int FStatus = THREAD_STATUS_INITIALIZING;  // under StatusCS
  int FPageSize = 0;
  QString FDBPath;
  sqlite3* db = nullptr;
  std::unique_ptr<TMutex> DB_Mutex;
  IDatabaseOwner* const FDownloadManagerObj;
  bool FInTransaction = false;
  // While the schema's transaction is open, units of work are savepoints inside it.
  bool FSchemaTransaction = false;
  bool FStopProcessing = false;  // under StatusCS
  int FDBVersionMajor = 0;
  int FDBVersionMinor = 0;
  int FDBVersionBuild = 0;
};

// Constructs a database thread and runs its AfterConstruction.
template <class T, class... Args>
std::unique_ptr<T> CreateDatabaseThread(Args&&... aArgs) {
  auto thread = std::make_unique<T>(std::forward<Args>(aArgs)...);
  thread->AfterConstruction();
  return thread;
}
