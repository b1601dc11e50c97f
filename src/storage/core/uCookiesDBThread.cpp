#include "storage/core/uCookiesDBThread.h"

#include "foundation/uDateTime.h"
#include "foundation/uFileNames.h"
#include "foundation/uStartUpFlags.h"
#include "foundation/uURI.h"
#include "platform/win/Messages.h"
#include "storage/core/uDBColumnNames.h"

namespace {
QString Q(QLatin1String aText) { return QString(aText); }

void Reply(win::HWND aWindow, win::UINT aMsg, bool aSuccess, win::LPARAM aLParam) {
  if (aWindow != 0) win::PostMessage(aWindow, aMsg, aSuccess ? 1 : 0, aLParam);
}

// Booleans are stored as 0 or 1 and read back as true only for exactly 1.
bool ColumnFlag(sqlite3_stmt* aStatement, int aColumn) { return ColumnInt64(aStatement, aColumn) == 1; }

bool PassesThirdPartyRule(ICookiesOwner* aOwner, const QString& aDomain, const QStringList& aDocHosts) {
  return aOwner->Check3rdPtyDomain(aDomain, aDocHosts);
}
bool PassesThirdPartyRule(ICookiesOwner* aOwner, const QString& aDomain, const QString& aDocHost) {
  return aOwner->Check3rdPtyDomain(aDomain, aDocHost);
}
}  // namespace

TCookiesDBThread::TCookiesDBThread(IDatabaseOwner* aDownloadManagerObj, ICookiesOwner* aCookiesOwner)
    : TDatabaseThread(aDownloadManagerObj), FCookiesOwner(aCookiesOwner) {
  // A portable copy on a read-only folder keeps its cookies for this run only.
  if (PortableMode() && !DataFolderWritable())
    FDBPath = QStringLiteral(":memory:");
  else
    FDBPath = GetAppDataFolder() + QStringLiteral("cookies.db");
}

TCookiesDBThread::~TCookiesDBThread() {
  StopThread();
  {
    TCSGuard guard(RsltCookieListCS.get());
    if (guard) RsltCookieList.reset();
  }
  if (RsltCookieListCS) RsltCookieListCS->MarkDestroyed();
}

void TCookiesDBThread::AfterConstruction() {
  TDatabaseThread::AfterConstruction();
  RsltCookieListCS = std::make_unique<TCriticalSectionWrapper>();
}

QString TCookiesDBThread::GetMutexName() const { return QStringLiteral("Quillmere_cookiesdb_mutex"); }

QString TCookiesDBThread::GetThreadsInfo() const { return FormatThreadsInfo(QStringLiteral("CookiesDB (")); }

// --- Opening ------------------------------------------------------------------

bool TCookiesDBThread::CheckTables() {
  if (!TDatabaseThread::CheckTables()) return false;
  if (!TableExists(Q(QLatin1String("cookies"))) && !CreateCookiesTable()) return false;
  return DeleteExpiredCookies();
}

bool TCookiesDBThread::CreateCookiesTable() {
  if (Refused()) return false;
  SendDMMessage(DB_CREATING_MSG, 0, 0);
  using namespace dbcol;
  return ExecuteSQL(QStringLiteral("CREATE TABLE cookies (") + id + QStringLiteral(" INTEGER PRIMARY KEY,") + ck_name +
                    QStringLiteral(" TEXT,") + ck_value + QStringLiteral(" TEXT,") + ck_domain +
                    QStringLiteral(" TEXT,") + ck_path + QStringLiteral(" TEXT,") + ck_creation +
                    QStringLiteral(" TEXT,") + ck_expires + QStringLiteral(" TEXT,") + ck_httponly +
                    QStringLiteral(" INTEGER,") + ck_secure + QStringLiteral(" INTEGER,") + ck_hostonly +
                    QStringLiteral(" INTEGER);")) == SQLITE_DONE;
}

bool TCookiesDBThread::DeleteExpiredCookies() {
  if (Refused() || !BeginTransaction()) return false;
  bool deleted = false;
  {
    TSQLiteStatement statement;
    const QString now = DateTimeToDBText(NowUTC());
    deleted = PrepareStatement(QStringLiteral("DELETE FROM cookies WHERE (") + dbcol::ck_expires +
                                   QStringLiteral("<?);"),
                               statement) &&
              BindText(statement, 1, now) && StepStatement(statement) == SQLITE_DONE;
  }
  if (deleted) return CommitTransaction();
  RollbackTransaction();
  return false;
}

void TCookiesDBThread::Execute() {
  win::MSG msg;
  win::PeekMessage(msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  const bool opened = FDownloadManagerObj != nullptr && FCookiesOwner != nullptr && OpenDatabase(false);
  SetStatus(opened ? THREAD_STATUS_IDLE : THREAD_STATUS_ERROR);
  if (FDownloadManagerObj != nullptr) FDownloadManagerObj->NextStatus(DM_STATUS_COOKIESDB_READY, opened);
  if (!opened) return;
  ServeRequests([this](const win::MSG& aMsg) { HandleMessage(aMsg); });
}

void TCookiesDBThread::HandleMessage(const win::MSG& aMsg) {
  const auto window = static_cast<win::HWND>(aMsg.wParam);
  switch (aMsg.message) {
    case DB_FULL_CHECK_MSG: CheckIntegrity(true, window); break;
    case DB_QUICK_CHECK_MSG: CheckIntegrity(false, window); break;
    case COOKIESDB_DELETE_ALL_MSG: DeleteAllCookies(window); break;
    case COOKIESDB_DELETE_MSG: DeleteCookieByID(window, static_cast<qint64>(aMsg.lParam)); break;
    case COOKIESDB_SELECT_ALL_MSG: SelectAllCookies(window); break;
    default: break;
  }
}

// --- Storing ------------------------------------------------------------------

bool TCookiesDBThread::DeleteCookie(const QString& aName, const QString& aDomain, const QString& aPath) {
  if (Refused()) return false;
  using namespace dbcol;
  TSQLiteStatement statement;
  return PrepareStatement(QStringLiteral("DELETE FROM cookies WHERE (") + ck_name + QStringLiteral("=?) AND (") +
                              ck_domain + QStringLiteral("=?) AND (") + ck_path + QStringLiteral("=?);"),
                          statement) &&
         BindText(statement, 1, aName) && BindText(statement, 2, aDomain) && BindText(statement, 3, aPath) &&
         StepStatement(statement) == SQLITE_DONE;
}

bool TCookiesDBThread::InsertCookie(const TBrowserCookie& aCookie) {
  if (Refused()) return false;
  using namespace dbcol;
  const QString creation = DateTimeToDBText(aCookie.Creation);
  const QString expires = DateTimeToDBText(aCookie.Expires);
  TSQLiteStatement statement;
  return PrepareStatement(QStringLiteral("INSERT OR ROLLBACK INTO cookies (") + ck_name + QStringLiteral(", ") +
                              ck_value + QStringLiteral(", ") + ck_domain + QStringLiteral(", ") + ck_path +
                              QStringLiteral(", ") + ck_creation + QStringLiteral(", ") + ck_expires +
                              QStringLiteral(", ") + ck_httponly + QStringLiteral(", ") + ck_secure +
                              QStringLiteral(", ") + ck_hostonly +
                              QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);"),
                          statement) &&
         BindText(statement, 1, aCookie.Name) && BindText(statement, 2, aCookie.Value) &&
         BindText(statement, 3, aCookie.Domain) && BindText(statement, 4, aCookie.Path) &&
         BindText(statement, 5, creation) && BindText(statement, 6, expires) &&
         BindInt64(statement, 7, aCookie.HTTPonly ? 1 : 0) && BindInt64(statement, 8, aCookie.Secure ? 1 : 0) &&
         BindInt64(statement, 9, aCookie.HostOnly ? 1 : 0) && StepStatement(statement) == SQLITE_DONE;
}

bool TCookiesDBThread::ReplaceCookie(const TBrowserCookie& aCookie) {
  if (Refused()) return false;
  TTransactionScope transaction(*this);
  if (!transaction.Begun()) return false;
  // Both or neither: a failed insert must not cost the user the cookie it replaces.
  return DeleteCookie(aCookie.Name, aCookie.Domain, aCookie.Path) && InsertCookie(aCookie) && transaction.Commit();
}

bool TCookiesDBThread::StoreCookie(const TBrowserCookie& aCookie) {
  TDBMutexLock lock(DB_Mutex.get());
  return lock.Locked() && ReplaceCookie(aCookie);
}

bool TCookiesDBThread::RemoveCookie(const QString& aName, const QString& aDomain, const QString& aPath) {
  TDBMutexLock lock(DB_Mutex.get());
  return lock.Locked() && DeleteCookie(aName, aDomain, aPath);
}

// --- Reading ------------------------------------------------------------------

std::unique_ptr<TBrowserCookie> TCookiesDBThread::CookieFromRow(sqlite3_stmt* aStatement) {
  auto cookie = std::make_unique<TBrowserCookie>();
  cookie->MustFree = true;
  cookie->Name = ColumnText(aStatement, 1);
  cookie->Value = ColumnText(aStatement, 2);
  cookie->Domain = ColumnText(aStatement, 3);
  cookie->Path = ColumnText(aStatement, 4);
  cookie->Creation = DBTextToDateTime(ColumnText(aStatement, 5));
  cookie->Expires = DBTextToDateTime(ColumnText(aStatement, 6));
  cookie->HTTPonly = ColumnFlag(aStatement, 7);
  cookie->Secure = ColumnFlag(aStatement, 8);
  cookie->HostOnly = ColumnFlag(aStatement, 9);
  return cookie;
}

template <class TDocHosts>
bool TCookiesDBThread::SelectCookies(const TURI& aURI, const TDocHosts& aDocHosts, TCookieList& aCookieList) {
  TDBMutexLock lock(DB_Mutex.get());
  bool added = false;
  if (!lock.Locked() || Refused() || FCookiesOwner == nullptr) return false;
  using namespace dbcol;
  // The pre-selection: unexpired, the domain a character tail of the host, the path
  // a leading part of the folder path. The exact scope test follows in memory.
  TSQLiteStatement statement;
  const QString now = DateTimeToDBText(NowUTC());
  const QString host = aURI.Host();
  const QString folder = aURI.FolderPath();
  if (!PrepareStatement(QStringLiteral("SELECT * FROM cookies WHERE (") + ck_expires +
                            QStringLiteral(" >= ?) AND (") + ck_domain +
                            QStringLiteral("= SUBSTR(?, LENGTH(?) - LENGTH(") + ck_domain +
                            QStringLiteral(") + 1, LENGTH(") + ck_domain + QStringLiteral("))) AND (") + ck_path +
                            QStringLiteral("= SUBSTR(?, 1, LENGTH(") + ck_path + QStringLiteral(")));"),
                        statement) ||
      !BindText(statement, 1, now) || !BindText(statement, 2, host) || !BindText(statement, 3, host) ||
      !BindText(statement, 4, folder))
    return false;
  while (!Terminated() && StepStatement(statement) == SQLITE_ROW) {
    std::unique_ptr<TBrowserCookie> cookie = CookieFromRow(statement);
    if (!cookie->CheckScope(aURI) || !PassesThirdPartyRule(FCookiesOwner, cookie->Domain, aDocHosts)) continue;
    aCookieList.Add(cookie.get());
    cookie.release();
    added = true;
  }
  return added;
}

bool TCookiesDBThread::GetCookies(const TURI& aURI, const QStringList& aDocHosts, TCookieList& aCookieList) {
  return SelectCookies(aURI, aDocHosts, aCookieList);
}

bool TCookiesDBThread::GetCookies(const TURI& aURI, const QString& aDocHost, TCookieList& aCookieList) {
  return SelectCookies(aURI, aDocHost, aCookieList);
}

// --- Requests -----------------------------------------------------------------

bool TCookiesDBThread::DeleteAllCookies(win::HWND aReplyWnd) {
  TDBMutexLock lock(DB_Mutex.get());
  bool result = false;
  if (lock.Locked() && !Refused()) {
    TTransactionScope transaction(*this);
    if (transaction.Begun()) {
      SetStatus(THREAD_STATUS_BUSY);
      const int step = ExecuteSQL(QStringLiteral("DELETE FROM cookies;"));
      result = step == SQLITE_ROW || step == SQLITE_DONE;
      SetStatus(THREAD_STATUS_IDLE);
      // Without a result the scope rolls the transaction back.
      if (result) result = transaction.Commit();
    }
  }
  Reply(aReplyWnd, COOKIESDB_ALL_DELETED_MSG, result, 0);
  return result;
}

bool TCookiesDBThread::DeleteCookieByID(win::HWND aReplyWnd, qint64 aID) {
  TDBMutexLock lock(DB_Mutex.get());
  bool result = false;
  if (lock.Locked() && !Refused()) {
    TTransactionScope transaction(*this);
    if (transaction.Begun()) {
      SetStatus(THREAD_STATUS_BUSY);
      TSQLiteStatement statement;
      const QString idText = QString::number(aID);
      result = PrepareStatement(QStringLiteral("DELETE FROM cookies WHERE (") + dbcol::id + QStringLiteral("=?);"),
                                statement) &&
               BindText(statement, 1, idText) && StepStatement(statement) == SQLITE_DONE;
      statement.Finalize();
      SetStatus(THREAD_STATUS_IDLE);
      // Without a result the scope rolls the transaction back.
      if (result) result = transaction.Commit();
    }
  }
  Reply(aReplyWnd, COOKIESDB_DELETED_MSG, result, static_cast<win::LPARAM>(aID));
  return result;
}

bool TCookiesDBThread::SelectAllCookies(win::HWND aReplyWnd) {
  TDBMutexLock lock(DB_Mutex.get());
  TCSGuard guard(RsltCookieListCS.get());
  bool result = false;
  if (lock.Locked() && guard && !Refused()) {
    SetStatus(THREAD_STATUS_BUSY);
    using namespace dbcol;
    TSQLiteStatement statement;
    if (PrepareStatement(QStringLiteral("SELECT * FROM cookies ORDER BY ") + ck_domain + u',' + ck_path + u',' +
                             ck_name + u';',
                         statement)) {
      RsltCookieList = std::make_unique<TOwnedCookies>();
      while (!Terminated() && StepStatement(statement) == SQLITE_ROW) {
        std::unique_ptr<TBrowserCookie> cookie = CookieFromRow(statement);
        cookie->ID = static_cast<qint32>(ColumnInt64(statement, 0));
        RsltCookieList->Add(cookie.get());
        cookie.release();
        result = true;
      }
    }
    SetStatus(THREAD_STATUS_IDLE);
  }
  // Still under both locks: CopyResults waits for the result lock.
  Reply(aReplyWnd, COOKIESDB_SELECT_ALL_DONE_MSG, result, 0);
  return result;
}

bool TCookiesDBThread::CopyResults(TFastList<TBrowserCookie>& aCookieList) {
  TCSGuard guard(RsltCookieListCS.get());
  if (!guard || !RsltCookieList) return false;
  for (int i = 0; i < RsltCookieList->Count(); ++i) aCookieList.Add((*RsltCookieList)[i]);
  // The receiver owns the cookies now: the emptied list frees none of them.
  RsltCookieList->Clear();
  RsltCookieList.reset();
  return true;
}
