#include "storage/core/uWebDBThread.h"

#include <QScopeGuard>

#include "foundation/uFileNames.h"
#include "foundation/uStartUpFlags.h"
#include "foundation/uStoredPasswords.h"
#include "platform/win/Messages.h"
#include "storage/core/uDBColumnNames.h"

namespace {

using namespace dbcol;

void Reply(win::HWND aWindow, win::UINT aMsg, bool aSuccess, win::LPARAM aLParam) {
  if (aWindow != 0) win::PostMessage(aWindow, aMsg, aSuccess ? 1 : 0, aLParam);
}

// A request's answer, posted when the handler's scope ends: the window that waits
// for it hears "failed" also when the handler throws (the request loop logs that).
class TAnswer {
 public:
  TAnswer(win::HWND aWindow, win::UINT aMsg, win::LPARAM aLParam) : FWindow(aWindow), FMsg(aMsg), FLParam(aLParam) {}
  TAnswer(const TAnswer&) = delete;
  TAnswer& operator=(const TAnswer&) = delete;
  ~TAnswer() { Reply(FWindow, FMsg, Success, FLParam); }
  bool Success = false;

 private:
  const win::HWND FWindow;
  const win::UINT FMsg;
  const win::LPARAM FLParam;
};

// A host row's choice when a request does not give one: ask.
constexpr int kAskAutofill = 2;

QString HostsByName() {
  return QStringLiteral("SELECT * FROM hosts WHERE (") + webh_host + QStringLiteral("=?) AND (") + webh_port +
         QStringLiteral("=?) AND (") + webh_realm + QStringLiteral("=?);");
}

QString AutofillOfHost() {
  return QStringLiteral(" FROM autofill WHERE (") + webaf_hostid + QStringLiteral("=?)");
}

QString AutofillOfHostAndNames() {
  return AutofillOfHost() + QStringLiteral(" AND (") + webaf_name1 + QStringLiteral("=?) AND (") + webaf_name2 +
         QStringLiteral("=?)");
}

// A host's logins are offered in the order they were saved.
QString InStoredOrder() { return QStringLiteral(" ORDER BY ") + id + u';'; }

}  // namespace

TWebDBThread::TWebDBThread(IDatabaseOwner* aDownloadManagerObj) : TDatabaseThread(aDownloadManagerObj) {
  // A portable copy on a read-only folder keeps its logins for this run only.
  if (PortableMode() && !DataFolderWritable())
    FDBPath = QStringLiteral(":memory:");
  else
    FDBPath = GetAppDataFolder() + QStringLiteral("web.db");
}

TWebDBThread::~TWebDBThread() {
  StopThread();
  ClearAll();
  if (RequestCS) RequestCS->MarkDestroyed();
  if (ResultsCS) ResultsCS->MarkDestroyed();
}

void TWebDBThread::AfterConstruction() {
  TDatabaseThread::AfterConstruction();
  RequestCS = std::make_unique<TCriticalSectionWrapper>();
  ResultsCS = std::make_unique<TCriticalSectionWrapper>();
}

void TWebDBThread::ClearAll() {
  {
    TCSGuard guard(ResultsCS.get());
    if (guard) {
      FHostAutoFillResultsArray.clear();
      FHostResultArray.clear();
    }
  }
  TCSGuard guard(RequestCS.get());
  if (guard) {
    FHostArray.clear();
    FAFArray.clear();
  }
}

QString TWebDBThread::GetMutexName() const { return QStringLiteral("Quillmere_webdb_mutex"); }

QString TWebDBThread::GetThreadsInfo() const { return FormatThreadsInfo(QStringLiteral("WEBDB (")); }

// --- Opening ------------------------------------------------------------------------

bool TWebDBThread::CheckTables() {
  if (!TDatabaseThread::CheckTables()) return false;
  if (!TableExists(QStringLiteral("hosts")) && !CreateHostsTable()) return false;
  if (!TableExists(QStringLiteral("autofill")) && !CreateAutofillTable()) return false;
  return CreateTrigger();
}

bool TWebDBThread::CreateHostsTable() {
  if (Refused()) return false;
  SendDMMessage(DB_CREATING_MSG, 0, 0);
  return ExecuteSQL(QStringLiteral("CREATE TABLE hosts (") + id + QStringLiteral(" INTEGER PRIMARY KEY,") +
                    webh_host + QStringLiteral(" TEXT,") + webh_port + QStringLiteral(" INTEGER,") + webh_realm +
                    QStringLiteral(" TEXT,") + webh_autofill + QStringLiteral(" INTEGER);")) == SQLITE_DONE;
}

bool TWebDBThread::CreateAutofillTable() {
  if (Refused()) return false;
  SendDMMessage(DB_CREATING_MSG, 0, 0);
  return ExecuteSQL(QStringLiteral("CREATE TABLE autofill (") + id + QStringLiteral(" INTEGER PRIMARY KEY,") +
                    webaf_hostid + QStringLiteral(" INTEGER,") + webaf_type + QStringLiteral(" INTEGER,") +
                    webaf_name1 + QStringLiteral(" TEXT,") + webaf_value1 + QStringLiteral(" TEXT,") + webaf_name2 +
                    QStringLiteral(" TEXT,") + webaf_value2 + QStringLiteral(" TEXT);")) == SQLITE_DONE;
}

bool TWebDBThread::CreateTrigger() {
  if (Refused()) return false;
  // Deleting a host takes its rows with it, also when every host goes at once.
  return ExecuteSQL(QStringLiteral("CREATE TRIGGER IF NOT EXISTS hosts_bef_del BEFORE DELETE ON hosts FOR EACH ROW "
                                   "BEGIN DELETE FROM autofill WHERE (") +
                    webaf_hostid + QStringLiteral("=OLD.id); END")) == SQLITE_DONE;
}

// --- The message loop -------------------------------------------------------------------

void TWebDBThread::Execute() {
  win::MSG msg;
  win::PeekMessage(msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  const bool opened = FDownloadManagerObj != nullptr && OpenDatabase(false);
  SetStatus(opened ? THREAD_STATUS_IDLE : THREAD_STATUS_ERROR);
  if (FDownloadManagerObj != nullptr) FDownloadManagerObj->NextStatus(DM_STATUS_WEBDB_READY, opened);
  if (!opened) return;
  ServeRequests([this](const win::MSG& aMsg) { HandleMessage(aMsg); });
}

void TWebDBThread::HandleMessage(const win::MSG& aMsg) {
  const auto window = static_cast<win::HWND>(aMsg.wParam);
  const int id = static_cast<int>(aMsg.lParam);
  switch (aMsg.message) {
    case WEBDB_SELECT_HOST_MSG: DoSelectHost(id); break;
    case WEBDB_INSERT_HOST_MSG: DoInsertHost(id); break;
    case WEBDB_UPDATE_HOST_MSG: DoUpdateHost(id); break;
    case WEBDB_DELETE_HOST_MSG: DoDeleteHost(window, id); break;
    case WEBDB_SELECT_AUTOFILL_MSG: DoSelectAutofill(id); break;
    case WEBDB_INSERT_AUTOFILL_MSG: DoInsertAutofill(id); break;
    case WEBDB_UPDATE_AUTOFILL_MSG: DoUpdateAutofill(id); break;
    case WEBDB_DELETE_AUTOFILL_MSG: DoDeleteAutofill(window, id); break;
    case WEBDB_CHECK_AUTOFILL_MSG: DoCheckAutofill(id); break;
    case WEBDB_DELETE_ALL_HOSTS_MSG:
      DoDeleteAll(window, QStringLiteral("DELETE FROM hosts;"), WEBDB_DELETE_ALL_HOSTS_DONE_MSG);
      break;
    case WEBDB_DELETE_ALL_AUTOFILL_MSG:
      DoDeleteAll(window, QStringLiteral("DELETE FROM autofill;"), WEBDB_DELETE_ALL_AUTOFILL_DONE_MSG);
      break;
    case WEBDB_DELETE_LOGIN_AUTOFILL_MSG:
      DoDeleteAll(window,
                  QStringLiteral("DELETE FROM autofill WHERE (") + webaf_type + QStringLiteral("=1) OR (") +
                      webaf_type + QStringLiteral("=2) OR (") + webaf_type + QStringLiteral("=3);"),
                  WEBDB_DELETE_LOGIN_AUTOFILL_DONE_MSG);
      break;
    case WEBDB_SELECT_ALL_HOSTS_MSG: DoSelectAllHosts(id); break;
    case DB_FULL_CHECK_MSG: CheckIntegrity(true, window); break;
    case DB_QUICK_CHECK_MSG: CheckIntegrity(false, window); break;
    default: break;
  }
}

// --- Storing requests ---------------------------------------------------------------------

int TWebDBThread::QueueHostRequest(win::UINT aMsg, THostData aData) {
  int reqID = 0;
  {
    TCSGuard guard(RequestCS.get());
    if (!guard) return -1;
    reqID = ++FReqIDGen;
    aData.ReqID = reqID;
    FHostArray.append(aData);
  }
  // The answer comes by the reply; a post that fails leaves the request waiting.
  win::PostThreadMessage(ThreadID(), aMsg, 0, reqID);
  return reqID;
}

int TWebDBThread::QueueAutofillRequest(win::UINT aMsg, TAutoFillData aData) {
  int reqID = 0;
  {
    TCSGuard guard(RequestCS.get());
    if (!guard) return -1;
    reqID = ++FReqIDGen;
    aData.ReqID = reqID;
    FAFArray.append(aData);
  }
  win::PostThreadMessage(ThreadID(), aMsg, 0, reqID);
  return reqID;
}

bool TWebDBThread::PostDirect(win::UINT aMsg, win::HWND aHandle, win::LPARAM aLParam) {
  return win::PostThreadMessage(ThreadID(), aMsg, static_cast<win::WPARAM>(aHandle), aLParam);
}

int TWebDBThread::SelectAllHosts(win::HWND aHandle) {
  return QueueHostRequest(WEBDB_SELECT_ALL_HOSTS_MSG, THostData{0, 0, QStringLiteral("*"), 0, {}, kAskAutofill, aHandle});
}

int TWebDBThread::SelectHost(const QString& aHost, int aPort, const QString& aRealm, win::HWND aHandle) {
  return QueueHostRequest(WEBDB_SELECT_HOST_MSG, THostData{0, 0, aHost, aPort, aRealm, kAskAutofill, aHandle});
}

int TWebDBThread::SelectHost(int aHostID, win::HWND aHandle) {
  return QueueHostRequest(WEBDB_SELECT_HOST_MSG, THostData{0, aHostID, {}, 0, {}, kAskAutofill, aHandle});
}

int TWebDBThread::InsertHost(const QString& aHost, int aPort, const QString& aRealm, int aAutofill,
                             win::HWND aHandle) {
  return QueueHostRequest(WEBDB_INSERT_HOST_MSG, THostData{0, 0, aHost, aPort, aRealm, aAutofill, aHandle});
}

int TWebDBThread::UpdateHost(int aID, int aAutofill, win::HWND aHandle) {
  return QueueHostRequest(WEBDB_UPDATE_HOST_MSG, THostData{0, aID, {}, 0, {}, aAutofill, aHandle});
}

int TWebDBThread::CheckAutofill(const QString& aHost, const QString& aUsername, const QString& aPassword,
                                const QString& aRealm, int aPort, win::HWND aHandle) {
  return QueueAutofillRequest(WEBDB_CHECK_AUTOFILL_MSG, TAutoFillData{0, 0, 0, aHost, aPort, aRealm, kAskAutofill, 0,
                                                                      aUsername, {}, aPassword, {}, aHandle});
}

int TWebDBThread::SelectAutofill(const QString& aHost, const QString& aRealm, int aPort, win::HWND aHandle) {
  return QueueAutofillRequest(WEBDB_SELECT_AUTOFILL_MSG,
                              TAutoFillData{0, 0, 0, aHost, aPort, aRealm, kAskAutofill, 0, {}, {}, {}, {}, aHandle});
}

int TWebDBThread::SelectAutofill(int aHostID, win::HWND aHandle) {
  return QueueAutofillRequest(WEBDB_SELECT_AUTOFILL_MSG,
                              TAutoFillData{0, 0, aHostID, {}, 0, {}, kAskAutofill, 0, {}, {}, {}, {}, aHandle});
}

int TWebDBThread::InsertAutofill(int aHostID, const QString& aHost, int aPort, const QString& aRealm, int aAutofill,
                                 int aFieldType, const QString& aName1, const QString& aValue1,
                                 const QString& aName2, const QString& aValue2, win::HWND aHandle) {
  return QueueAutofillRequest(WEBDB_INSERT_AUTOFILL_MSG,
                              TAutoFillData{0, 0, aHostID, aHost, aPort, aRealm, aAutofill, aFieldType, aName1,
                                            aValue1, aName2, aValue2, aHandle});
}

int TWebDBThread::UpdateAutofill(int aID, int aHostID, int aFieldType, const QString& aName1, const QString& aValue1,
                                 const QString& aName2, const QString& aValue2, win::HWND aHandle) {
  return QueueAutofillRequest(WEBDB_UPDATE_AUTOFILL_MSG,
                              TAutoFillData{0, aID, aHostID, {}, 0, {}, kAskAutofill, aFieldType, aName1, aValue1,
                                            aName2, aValue2, aHandle});
}

bool TWebDBThread::DeleteHost(int aID, win::HWND aHandle) { return PostDirect(WEBDB_DELETE_HOST_MSG, aHandle, aID); }

bool TWebDBThread::DeleteAllHosts(win::HWND aHandle) { return PostDirect(WEBDB_DELETE_ALL_HOSTS_MSG, aHandle, 0); }

bool TWebDBThread::DeleteAutofill(int aID, win::HWND aHandle) {
  return PostDirect(WEBDB_DELETE_AUTOFILL_MSG, aHandle, aID);
}

bool TWebDBThread::DeleteAllAutoFill(win::HWND aHandle) {
  return PostDirect(WEBDB_DELETE_ALL_AUTOFILL_MSG, aHandle, 0);
}

bool TWebDBThread::DeleteLoginAutoFill(win::HWND aHandle) {
  return PostDirect(WEBDB_DELETE_LOGIN_AUTOFILL_MSG, aHandle, 0);
}

// --- Copying answers out ----------------------------------------------------------------

bool TWebDBThread::CopySelectHostResults(int aReqID, THostData& aHost) {
  if (aReqID <= 0) return false;
  TCSGuard guard(RequestCS.get());
  if (!guard) return false;
  for (qsizetype i = 0; i < FHostArray.size(); ++i) {
    if (FHostArray[i].ReqID != aReqID) continue;
    aHost = FHostArray.takeAt(i);
    return true;
  }
  return false;
}

bool TWebDBThread::CopySelectAllHostsResults(int aReqID, THostCfgArray& aResult) {
  if (aReqID <= 0) return false;
  TCSGuard guard(ResultsCS.get());
  if (!guard) return false;
  for (qsizetype i = 0; i < FHostResultArray.size(); ++i) {
    if (FHostResultArray[i].ReqID != aReqID) continue;
    aResult = FHostResultArray.takeAt(i).ResArray;
    return true;
  }
  return false;
}

bool TWebDBThread::CopyCheckAutofillResults(int aReqID, THostAutoFillResultItem& aResult) {
  if (aReqID <= 0) return false;
  TCSGuard guard(ResultsCS.get());
  if (!guard) return false;
  for (qsizetype i = 0; i < FHostAutoFillResultsArray.size(); ++i) {
    if (FHostAutoFillResultsArray[i].ReqID != aReqID) continue;
    aResult = FHostAutoFillResultsArray.takeAt(i);
    return true;
  }
  return false;
}

bool TWebDBThread::CopyAutofillResults(int aReqID, TAutoFillResultsArray& aArray) {
  THostAutoFillResultItem item;
  if (!CopyCheckAutofillResults(aReqID, item)) return false;
  aArray = item.ResArray;
  return true;
}

// --- Requests inside the thread --------------------------------------------------------

bool TWebDBThread::FindHostRequest(int aReqID, THostData& aData) {
  TCSGuard guard(RequestCS.get());
  if (!guard) return false;
  for (const THostData& item : FHostArray) {
    if (item.ReqID != aReqID) continue;
    aData = item;
    return true;
  }
  return false;
}

bool TWebDBThread::FindAutofillRequest(int aReqID, TAutoFillData& aData) {
  TCSGuard guard(RequestCS.get());
  if (!guard) return false;
  for (const TAutoFillData& item : FAFArray) {
    if (item.ReqID != aReqID) continue;
    aData = item;
    return true;
  }
  return false;
}

void TWebDBThread::RemoveRequest(TRequestList aList, int aReqID) {
  TCSGuard guard(RequestCS.get());
  if (!guard) return;
  if (aList == TRequestList::rlHosts) {
    FHostArray.removeIf([aReqID](const THostData& aItem) { return aItem.ReqID == aReqID; });
  } else {
    FAFArray.removeIf([aReqID](const TAutoFillData& aItem) { return aItem.ReqID == aReqID; });
  }
}

void TWebDBThread::StoreSelectHostAnswer(const THostData& aData) {
  TCSGuard guard(RequestCS.get());
  if (!guard) return;
  for (THostData& item : FHostArray) {
    if (item.ReqID == aData.ReqID) item = aData;
  }
}

void TWebDBThread::AddAutofillAnswer(const THostAutoFillResultItem& aItem) {
  TCSGuard guard(ResultsCS.get());
  if (guard) FHostAutoFillResultsArray.append(aItem);
}

void TWebDBThread::AddHostListAnswer(const THostResultItem& aItem) {
  TCSGuard guard(ResultsCS.get());
  if (guard) FHostResultArray.append(aItem);
}

// --- Statement routines ----------------------------------------------------------------

bool TWebDBThread::SearchHost(THostData& aData) {
  if (Terminated()) return false;
  TSQLiteStatement statement;
  if (aData.ID < 1 && !aData.Host.isEmpty()) {
    if (!PrepareStatement(HostsByName(), statement) || !BindText(statement, 1, aData.Host) ||
        !BindInt64(statement, 2, aData.Port) || !BindText(statement, 3, aData.Realm) ||
        StepStatement(statement) != SQLITE_ROW)
      return false;
    aData.ID = ColumnInt(statement, 0);
    aData.Autofill = ColumnInt(statement, 4);
    return true;
  }
  if (aData.ID < 1) return false;
  if (!PrepareStatement(QStringLiteral("SELECT * FROM hosts WHERE (") + id + QStringLiteral("=?);"), statement) ||
      !BindInt64(statement, 1, aData.ID) || StepStatement(statement) != SQLITE_ROW)
    return false;
  aData.Host = ColumnText(statement, 1);
  aData.Port = ColumnInt(statement, 2);
  aData.Realm = ColumnText(statement, 3);
  aData.Autofill = ColumnInt(statement, 4);
  return true;
}

int TWebDBThread::SearchHostID(const QString& aHost, int aPort, const QString& aRealm) {
  if (Terminated()) return -1;
  TSQLiteStatement statement;
  if (!PrepareStatement(HostsByName(), statement) || !BindText(statement, 1, aHost) ||
      !BindInt64(statement, 2, aPort) || !BindText(statement, 3, aRealm))
    return -1;
  return StepStatement(statement) == SQLITE_ROW ? ColumnInt(statement, 0) : -1;
}

int TWebDBThread::InsertHostRow(const QString& aHost, int aPort, const QString& aRealm, int aAutofill) {
  if (Terminated()) return -1;
  TTransactionScope transaction(*this);
  if (!transaction.Begun()) return -1;
  qint64 newID = -1;
  {
    TSQLiteStatement statement;
    if (PrepareStatement(QStringLiteral("INSERT OR ROLLBACK INTO hosts (") + webh_host + QStringLiteral(", ") +
                             webh_port + QStringLiteral(", ") + webh_realm + QStringLiteral(", ") + webh_autofill +
                             QStringLiteral(") VALUES (?, ?, ?, ?);"),
                         statement) &&
        BindText(statement, 1, aHost) && BindInt64(statement, 2, aPort) && BindText(statement, 3, aRealm) &&
        BindInt64(statement, 4, aAutofill) && StepStatement(statement) == SQLITE_DONE)
      newID = SQLite3().sqlite3_last_insert_rowid(db);
  }
  return newID > 0 && transaction.Commit() ? static_cast<int>(newID) : -1;
}

bool TWebDBThread::RunWithID(const QString& aSQL, int aID) {
  if (Terminated()) return false;
  TSQLiteStatement statement;
  return PrepareStatement(aSQL, statement) && BindInt64(statement, 1, aID) && StepStatement(statement) == SQLITE_DONE;
}

template <class TBind>
qint64 TWebDBThread::CountRows(const QString& aSQL, const TBind& aBind) {
  if (Terminated()) return -1;
  TSQLiteStatement statement;
  if (!PrepareStatement(aSQL, statement) || !aBind(static_cast<sqlite3_stmt*>(statement)) ||
      StepStatement(statement) != SQLITE_ROW)
    return -1;
  return ColumnInt64(statement, 0);
}

template <class TBind>
bool TWebDBThread::ReadAutofillRows(const QString& aSQL, const TBind& aBind, qint64 aMax,
                                    TAutoFillResultsArray& aRows) {
  if (Terminated()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(aSQL, statement) || !aBind(static_cast<sqlite3_stmt*>(statement))) return false;
  while (aRows.size() < aMax && !Terminated() && StepStatement(statement) == SQLITE_ROW) {
    aRows.append(TAutoFillResults{ColumnInt(statement, 0), ColumnInt(statement, 2), ColumnText(statement, 3),
                                  ColumnText(statement, 4), ColumnText(statement, 5),
                                  DecryptStoredPassword(ColumnText(statement, 6))});
  }
  return true;
}

// --- Handlers ------------------------------------------------------------------------------
//
// Each handler answers its request when its scope ends, and a failing one answers
// "failed"; the request loop logs the failure and rolls back what it left open.

void TWebDBThread::DoSelectHost(int aReqID) {
  TDBMutexLock lock(DB_Mutex.get());
  THostData data;
  if (!FindHostRequest(aReqID, data)) return;
  TAnswer answer(data.Handle, WEBDB_SELECT_HOST_DONE_MSG, aReqID);
  answer.Success = lock.Locked() && SearchHost(data);
  // The entry carries the answer until it is copied out.
  if (answer.Success) StoreSelectHostAnswer(data);
}

void TWebDBThread::DoInsertHost(int aReqID) {
  TDBMutexLock lock(DB_Mutex.get());
  THostData data;
  if (!FindHostRequest(aReqID, data)) return;
  const auto removed = qScopeGuard([&] { RemoveRequest(TRequestList::rlHosts, aReqID); });
  TAnswer answer(data.Handle, WEBDB_INSERT_HOST_DONE_MSG, aReqID);
  answer.Success = lock.Locked() && InsertHostRow(data.Host, data.Port, data.Realm, data.Autofill) > 0;
}

void TWebDBThread::DoUpdateHost(int aReqID) {
  TDBMutexLock lock(DB_Mutex.get());
  THostData data;
  if (!FindHostRequest(aReqID, data)) return;
  const auto removed = qScopeGuard([&] { RemoveRequest(TRequestList::rlHosts, aReqID); });
  TAnswer answer(data.Handle, WEBDB_UPDATE_HOST_DONE_MSG, aReqID);
  if (!lock.Locked() || Terminated()) return;
  TTransactionScope transaction(*this);
  if (!transaction.Begun()) return;
  bool done = false;
  {
    TSQLiteStatement statement;
    if (PrepareStatement(QStringLiteral("UPDATE hosts SET ") + webh_autofill + QStringLiteral("=?   WHERE (") + id +
                             QStringLiteral("=?);"),
                         statement)) {
      done = BindInt64(statement, 1, data.Autofill) && BindInt64(statement, 2, data.ID) &&
             StepStatement(statement) == SQLITE_DONE;
    }
  }
  answer.Success = done && transaction.Commit();
}

void TWebDBThread::DoDeleteHost(win::HWND aHandle, int aID) {
  TDBMutexLock lock(DB_Mutex.get());
  TAnswer answer(aHandle, WEBDB_DELETE_HOST_DONE_MSG, 0);
  answer.Success = lock.Locked() && aID > 0 && Status() != THREAD_STATUS_ERROR &&
                   RunWithID(QStringLiteral("DELETE FROM hosts WHERE (") + id + QStringLiteral("=?);"), aID);
}

void TWebDBThread::DoDeleteAutofill(win::HWND aHandle, int aID) {
  TDBMutexLock lock(DB_Mutex.get());
  TAnswer answer(aHandle, WEBDB_DELETE_AUTOFILL_DONE_MSG, 0);
  answer.Success = lock.Locked() && aID > 0 && Status() != THREAD_STATUS_ERROR &&
                   RunWithID(QStringLiteral("DELETE FROM autofill WHERE (") + id + QStringLiteral("=?);"), aID);
}

void TWebDBThread::DoDeleteAll(win::HWND aHandle, const QString& aSQL, win::UINT aReply) {
  TDBMutexLock lock(DB_Mutex.get());
  TAnswer answer(aHandle, aReply, 0);
  answer.Success = lock.Locked() && Status() != THREAD_STATUS_ERROR && ExecuteSQL(aSQL) == SQLITE_DONE;
}

void TWebDBThread::DoSelectAutofill(int aReqID) {
  TDBMutexLock lock(DB_Mutex.get());
  TAutoFillData data;
  if (!FindAutofillRequest(aReqID, data)) return;
  const auto removed = qScopeGuard([&] { RemoveRequest(TRequestList::rlAutofill, aReqID); });
  TAnswer answer(data.Handle, WEBDB_SELECT_AUTOFILL_DONE_MSG, aReqID);
  int hostID = data.HostID;
  if (lock.Locked() && hostID <= 0) hostID = SearchHostID(data.Host, data.Port, data.Realm);
  if (!lock.Locked() || hostID <= 0) return;
  const auto bindHost = [&hostID](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, hostID); };
  const qint64 count = CountRows(QStringLiteral("SELECT COUNT(*)") + AutofillOfHost() + u';', bindHost);
  THostAutoFillResultItem rows{aReqID, 0, {}, 0, {}, kAskAutofill, {}};
  if (count > 0 &&
      ReadAutofillRows(QStringLiteral("SELECT *") + AutofillOfHost() + InStoredOrder(), bindHost, count, rows.ResArray) &&
      !rows.ResArray.isEmpty()) {
    AddAutofillAnswer(rows);
    answer.Success = true;
  }
}

void TWebDBThread::DoCheckAutofill(int aReqID) {
  TDBMutexLock lock(DB_Mutex.get());
  TAutoFillData data;
  if (!FindAutofillRequest(aReqID, data)) return;
  const auto removed = qScopeGuard([&] { RemoveRequest(TRequestList::rlAutofill, aReqID); });
  TAnswer answer(data.Handle, WEBDB_CHECK_AUTOFILL_DONE_MSG, aReqID);
  THostData host{aReqID, data.HostID, data.Host, data.Port, data.Realm, kAskAutofill, data.Handle};
  if (!lock.Locked() || !SearchHost(host) || host.ID <= 0) return;
  const auto bindHostAndNames = [&host, &data](sqlite3_stmt* aStatement) {
    return BindInt64(aStatement, 1, host.ID) && BindText(aStatement, 2, data.Name1) &&
           BindText(aStatement, 3, data.Name2);
  };
  THostAutoFillResultItem rows{aReqID, host.ID, host.Host, host.Port, host.Realm, host.Autofill, {}};
  const qint64 count = CountRows(QStringLiteral("SELECT COUNT(*)") + AutofillOfHostAndNames() + u';', bindHostAndNames);
  answer.Success = count < 1 || ReadAutofillRows(QStringLiteral("SELECT *") + AutofillOfHostAndNames() + InStoredOrder(),
                                                 bindHostAndNames, count, rows.ResArray);
  if (answer.Success) AddAutofillAnswer(rows);
}

void TWebDBThread::DoInsertAutofill(int aReqID) {
  TDBMutexLock lock(DB_Mutex.get());
  TAutoFillData data;
  if (!FindAutofillRequest(aReqID, data)) return;
  const auto removed = qScopeGuard([&] { RemoveRequest(TRequestList::rlAutofill, aReqID); });
  TAnswer answer(data.Handle, WEBDB_INSERT_AUTOFILL_DONE_MSG, aReqID);
  QString protectedValue;
  // A password that cannot be protected is not stored at all.
  if (!lock.Locked() || !EncryptStoredPassword(data.Value2, protectedValue)) return;
  int hostID = data.HostID;
  if (hostID <= 0) hostID = InsertHostRow(data.Host, data.Port, data.Realm, data.Autofill);
  if (hostID <= 0 || Terminated()) return;
  TTransactionScope transaction(*this);
  if (!transaction.Begun()) return;
  qint64 newID = -1;
  {
    TSQLiteStatement statement;
    if (PrepareStatement(QStringLiteral("INSERT OR ROLLBACK INTO autofill (") + webaf_hostid + QStringLiteral(", ") +
                             webaf_type + QStringLiteral(", ") + webaf_name1 + QStringLiteral(", ") + webaf_value1 +
                             QStringLiteral(", ") + webaf_name2 + QStringLiteral(", ") + webaf_value2 +
                             QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?);"),
                         statement) &&
        BindInt64(statement, 1, hostID) && BindInt64(statement, 2, data.FieldType) &&
        BindText(statement, 3, data.Name1) && BindText(statement, 4, data.Value1) &&
        BindText(statement, 5, data.Name2) && BindText(statement, 6, protectedValue) &&
        StepStatement(statement) == SQLITE_DONE)
      newID = SQLite3().sqlite3_last_insert_rowid(db);
  }
  answer.Success = newID > 0 && transaction.Commit();
}

void TWebDBThread::DoUpdateAutofill(int aReqID) {
  TDBMutexLock lock(DB_Mutex.get());
  TAutoFillData data;
  if (!FindAutofillRequest(aReqID, data)) return;
  const auto removed = qScopeGuard([&] { RemoveRequest(TRequestList::rlAutofill, aReqID); });
  TAnswer answer(data.Handle, WEBDB_UPDATE_AUTOFILL_DONE_MSG, aReqID);
  QString protectedValue;
  if (!lock.Locked() || !EncryptStoredPassword(data.Value2, protectedValue) || Terminated()) return;
  TTransactionScope transaction(*this);
  if (!transaction.Begun()) return;
  bool done = false;
  {
    TSQLiteStatement statement;
    if (PrepareStatement(QStringLiteral("UPDATE autofill SET ") + webaf_hostid + QStringLiteral("=?, ") + webaf_type +
                             QStringLiteral("=?, ") + webaf_name1 + QStringLiteral("=?, ") + webaf_value1 +
                             QStringLiteral("=?, ") + webaf_name2 + QStringLiteral("=?, ") + webaf_value2 +
                             QStringLiteral("=?   WHERE (") + id + QStringLiteral("=?);"),
                         statement)) {
      done = BindInt64(statement, 1, data.HostID) && BindInt64(statement, 2, data.FieldType) &&
             BindText(statement, 3, data.Name1) && BindText(statement, 4, data.Value1) &&
             BindText(statement, 5, data.Name2) && BindText(statement, 6, protectedValue) &&
             BindInt64(statement, 7, data.ID) && StepStatement(statement) == SQLITE_DONE;
    }
  }
  answer.Success = done && transaction.Commit();
}

void TWebDBThread::DoSelectAllHosts(int aReqID) {
  TDBMutexLock lock(DB_Mutex.get());
  THostData data;
  if (!FindHostRequest(aReqID, data)) return;
  const auto removed = qScopeGuard([&] { RemoveRequest(TRequestList::rlHosts, aReqID); });
  TAnswer answer(data.Handle, WEBDB_SELECT_ALL_HOSTS_DONE_MSG, aReqID);
  const qint64 count =
      lock.Locked() ? CountRows(QStringLiteral("SELECT COUNT(*) FROM hosts;"), [](sqlite3_stmt*) { return true; }) : -1;
  THostResultItem rows{aReqID, {}};
  bool done = false;
  if (count > 0) {
    TSQLiteStatement statement;
    if (!Terminated() &&
        PrepareStatement(QStringLiteral("SELECT * FROM hosts ORDER BY ") + webh_host + u';', statement)) {
      while (rows.ResArray.size() < count && !Terminated() && StepStatement(statement) == SQLITE_ROW) {
        rows.ResArray.append(THostCfgItem{ColumnInt(statement, 0), ColumnText(statement, 1), ColumnInt(statement, 2),
                                          ColumnText(statement, 3), ColumnInt(statement, 4)});
      }
      done = true;
    }
  } else {
    // An empty table answers this request with an empty list, and leaves the
    // answers other requests wait to copy alone.
    done = count == 0;
  }
  if (done) AddHostListAnswer(rows);
  answer.Success = done;
}
