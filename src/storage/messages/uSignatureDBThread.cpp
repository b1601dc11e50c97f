/*
 * Reads and writes the signatures table of a SQLite database and keeps one list in memory as the
 * answer to load requests. Whole-table calls run on the caller's thread under DB_Mutex. A posted
 * SIGNATURES_LOAD_MSG makes this thread read the table into FSignatureInfoArray and post
 * SIGNATURES_LOADED_MSG, after which the receiver fetches the list with CopyToSignatureInfoArray.
 * A save does not touch that list, so it shows new rows only after another load request.
 */
#include "storage/messages/uSignatureDBThread.h"

#include <QList>
#include <QScopeGuard>

#include "foundation/uFileNames.h"
#include "foundation/uStartUpFlags.h"
#include "platform/win/Messages.h"
#include "storage/core/uDBColumnNames.h"
#include "storage/messages/uDBBusyScope.h"
#include "storage/messages/uEmailDBColumns.h"
#include "storage/messages/uMessageDBMessages.h"

namespace {
using namespace dbcol;
}  // namespace

TSignatureDBThread::TSignatureDBThread(IDatabaseOwner* aDownloadManagerObj, TSignatureDeleted aSignatureDeleted)
    : TDatabaseThread(aDownloadManagerObj), FSignatureDeleted(std::move(aSignatureDeleted)) {
  // An in-memory database ends with its connection, so signatures saved in this mode do not
  // outlast the program.
  if (PortableMode() && !DataFolderWritable())
    FDBPath = QStringLiteral(":memory:");
  else
    FDBPath = GetAppDataFolder() + QStringLiteral("signatures.db");
}

TSignatureDBThread::~TSignatureDBThread() {
  // The thread has to stop while this object is still whole: LoadSignatures, running on it, uses
  // the lock and the array that are taken down below.
  StopThread();
  {
    TCSGuard Guard(SignatureInfoArrayCS.get());
    if (Guard) FSignatureInfoArray.clear();
  }
  if (SignatureInfoArrayCS) SignatureInfoArrayCS->MarkDestroyed();
}

void TSignatureDBThread::AfterConstruction() {
  TDatabaseThread::AfterConstruction();
  // The lock pointer is null until this has run, which is why the destructor tests it before
  // marking it destroyed.
  SignatureInfoArrayCS = std::make_unique<TCriticalSectionWrapper>();
}

QString TSignatureDBThread::GetMutexName() const { return QStringLiteral("Quillmere_signaturesdb_mutex"); }

QString TSignatureDBThread::GetThreadsInfo() const { return FormatThreadsInfo(QStringLiteral("SIGNATUREDB (")); }

bool TSignatureDBThread::CheckTables() {
  if (!TDatabaseThread::CheckTables()) return false;
  if (TableExists(QStringLiteral("signatures"))) return true;
  // Asked after the table lookup, so a refusal that arises during the lookup also stops the CREATE
  // TABLE.
  if (Refused()) return false;
  SendDMMessage(DB_CREATING_MSG, 0, 0);
  // GetSignatureInfoArray reads the columns by position, so id, name and contents must stay in
  // this order. As INTEGER PRIMARY KEY the id is SQLite's row id: inserts leave it out and SQLite
  // assigns it.
  return ExecuteSQL(QStringLiteral("CREATE TABLE signatures (") + id + QStringLiteral(" INTEGER PRIMARY KEY,") +
                    sig_name + QStringLiteral(" TEXT,") + sig_contents + QStringLiteral(" TEXT);")) == SQLITE_DONE;
}

void TSignatureDBThread::Execute() {
  win::MSG Msg;
  // Peeking without removing makes Windows create this thread's message queue, so requests posted
  // while the database is still opening are not lost.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  const bool Opened = FDownloadManagerObj != nullptr && OpenDatabase(false);
  SetStatus(Opened ? THREAD_STATUS_IDLE : THREAD_STATUS_ERROR);
  // Sent before the early return, so the owner also hears of a failed opening.
  if (FDownloadManagerObj != nullptr) FDownloadManagerObj->NextStatus(DM_STATUS_SIGNATUREDB_READY, Opened);
  if (!Opened) return;
  ServeRequests([this](const win::MSG& aMsg) { HandleMessage(aMsg); });
}

void TSignatureDBThread::HandleMessage(const win::MSG& aMsg) {
  // A request carries the window that wants the answer in wParam.
  const auto Window = static_cast<win::HWND>(aMsg.wParam);
  switch (aMsg.message) {
    case DB_FULL_CHECK_MSG: CheckIntegrity(true, Window); break;
    case DB_QUICK_CHECK_MSG: CheckIntegrity(false, Window); break;
    case SIGNATURES_LOAD_MSG: LoadSignatures(Window); break;
    default: break;
  }
}

// Counts the rows, sizes the array once and then fills it. A failure up to the count leaves the
// caller's array as it was; an empty table gives true with an empty array.
bool TSignatureDBThread::GetSignatureInfoArray(TSignatureInfoArray& aSignatureInfoArray) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return false;
  const TDBBusyScope Busy(*this);
  qint64 Count = 0;
  {
    TSQLiteStatement Statement;
    if (!PrepareStatement(QStringLiteral("SELECT COUNT(*) FROM signatures;"), Statement) ||
        StepStatement(Statement) != SQLITE_ROW)
      return false;
    Count = ColumnInt64(Statement, 0);
  }
  aSignatureInfoArray.clear();
  if (Count == 0) return true;
  aSignatureInfoArray.resize(Count);
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT * FROM signatures;"), Statement)) return false;
  qsizetype Row = 0;
  while (Row < Count && !Terminated() && StepStatement(Statement) == SQLITE_ROW) {
    TSignatureInfo& Info = aSignatureInfoArray[Row++];
    Info.id = ColumnInt(Statement, 0);
    Info.name = ColumnText(Statement, 1);
    Info.contents = ColumnText(Statement, 2);
    // With both flags false, an entry with a positive id matches no branch of
    // SetSignatureInfoArray, so saving an unedited list changes no row.
    Info.deleted = false;
    Info.modified = false;
  }
  // Cuts off the blank entries beyond the last row read, should the loop end before Count.
  aSignatureInfoArray.resize(Row);
  return true;
}

// The id and the flags choose the statement: id 0 is inserted, id 7 with modified set is updated,
// id 7 with deleted set is deleted, and id 7 with neither is skipped. New row ids are not written
// back to the array, so the caller must read the list again before saving it a second time.
bool TSignatureDBThread::SetSignatureInfoArray(TSignatureInfoArray& aSignatureInfoArray) {
  QList<int> Deleted;
  {
    const TDBMutexLock Lock(DB_Mutex.get());
    if (!Lock.Locked() || Refused()) return false;
    const TDBBusyScope Busy(*this);
    // Declared after the lock, so on an early return the rollback runs while the mutex is still
    // held.
    TTransactionScope Transaction(*this);
    if (!Transaction.Begun()) return false;
    for (const TSignatureInfo& Info : aSignatureInfoArray) {
      if (Terminated()) return false;
      bool Done = true;
      if (Info.deleted) {
        // An entry deleted before it was ever stored has no row to remove and nobody to tell.
        if (Info.id > 0) {
          Done = RunStatement(QStringLiteral("DELETE FROM signatures WHERE (") + id + QStringLiteral("=?);"),
                              [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, Info.id); });
          if (Done) Deleted.append(Info.id);
        }
      } else if (Info.id <= 0) {
        // The new row id must be positive, because this list takes zero and below to mean not
        // stored yet.
        Done = RunStatement(QStringLiteral("INSERT OR ROLLBACK INTO signatures (") + sig_name + QLatin1Char(',') +
                                sig_contents + QStringLiteral(") VALUES (?, ?);"),
                            [&](sqlite3_stmt* aStatement) {
                              return BindText(aStatement, 1, Info.name) && BindText(aStatement, 2, Info.contents);
                            }) &&
               SQLite3().sqlite3_last_insert_rowid(db) > 0;
      } else if (Info.modified) {
        Done = RunStatement(QStringLiteral("UPDATE signatures SET ") + sig_name + QStringLiteral("=?, ") +
                                sig_contents + QStringLiteral("=? WHERE (") + id + QStringLiteral("=?);"),
                            [&](sqlite3_stmt* aStatement) {
                              return BindText(aStatement, 1, Info.name) && BindText(aStatement, 2, Info.contents) &&
                                     BindInt64(aStatement, 3, Info.id);
                            });
      }
      if (!Done) return false;  // the scope rolls everything back
    }
    if (!Transaction.Commit()) return false;
  }
  // Only deletions that were committed are announced, and not under our mutex:
  // the e-mail database takes its own.
  if (FSignatureDeleted) {
    for (const int SignatureID : Deleted) FSignatureDeleted(SignatureID);
  }
  return true;
}

// True with an empty array can also mean that nothing has been loaded yet.
bool TSignatureDBThread::CopyToSignatureInfoArray(TSignatureInfoArray& aRsltArray) {
  TCSGuard Guard(SignatureInfoArrayCS.get());
  if (!Guard) return false;
  aRsltArray = FSignatureInfoArray;
  return true;
}

bool TSignatureDBThread::CopyFromSignatureInfoArray(const TSignatureInfoArray& aSrcArray) {
  TCSGuard Guard(SignatureInfoArrayCS.get());
  if (!Guard) return false;
  FSignatureInfoArray = aSrcArray;
  return true;
}

void TSignatureDBThread::LoadSignatures(win::HWND aReplyWnd) {
  // Starts false and is declared ahead of the guard that captures it, so a failed or throwing load
  // posts 0. The post leaves at scope exit, after the array is filled, so the receiver can copy at
  // once.
  bool Loaded = false;
  // The answer goes out also when the load throws (the request loop logs that).
  const auto Reply = qScopeGuard([&] {
    if (aReplyWnd != 0) win::PostMessage(aReplyWnd, SIGNATURES_LOADED_MSG, Loaded ? 1 : 0, 0);
  });
  // Reading into a local list lets go of the file's mutex before the array lock is taken, and
  // keeps the previous list when the read fails.
  TSignatureInfoArray Signatures;
  Loaded = GetSignatureInfoArray(Signatures) && CopyFromSignatureInfoArray(Signatures);
}
