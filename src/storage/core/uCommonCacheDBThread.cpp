#include "storage/core/uCommonCacheDBThread.h"

#include "platform/win/Messages.h"
#include "storage/core/uDBColumnNames.h"

TCommonCacheDBThread::TCommonCacheDBThread(IDatabaseOwner* aDownloadManagerObj)
    : TDatabaseThread(aDownloadManagerObj) {}

TCommonCacheDBThread::~TCommonCacheDBThread() {
  StopThread();
  FreeResourceList();
  if (RscListCS) RscListCS->MarkDestroyed();
  if (HasPendingResourcesCS) HasPendingResourcesCS->MarkDestroyed();
}

void TCommonCacheDBThread::AfterConstruction() {
  FRscList = std::make_unique<std::vector<std::unique_ptr<TResourceInfoItem>>>();
  RscListCS = std::make_unique<TCriticalSectionWrapper>();
  HasPendingResourcesCS = std::make_unique<TCriticalSectionWrapper>();
  TDatabaseThread::AfterConstruction();
}

void TCommonCacheDBThread::FreeResourceList() {
  TCSGuard guard(RscListCS.get());
  if (!guard) return;
  FRscList.reset();
  FQueuedBytes = 0;
}

bool TCommonCacheDBThread::CheckTables() {
  if (!TDatabaseThread::CheckTables()) return false;
  return TableExists(QStringLiteral("cache")) || CreateCacheTable();
}

bool TCommonCacheDBThread::CreateCacheTable() {
  if (Refused()) return false;
  SendDMMessage(DB_CREATING_MSG, 0, 0);
  const QString integerPrimaryKey = QStringLiteral(" INTEGER PRIMARY KEY,");
  const QString integerUnique = QStringLiteral(" INTEGER UNIQUE,");
  const QString blob = QStringLiteral(" BLOB,");
  const QString text = QStringLiteral(" TEXT,");
  const QString integer = QStringLiteral(" INTEGER,");
  return ExecuteSQL(QStringLiteral("CREATE TABLE cache (") + dbcol::id + integerPrimaryKey + dbcol::rsc_urihash +
                    integerUnique + dbcol::rsc_datastream + blob + dbcol::rsc_lastmodified + text +
                    dbcol::rsc_expires + text + dbcol::rsc_date + text + dbcol::rsc_responsetime + text +
                    dbcol::rsc_requesttime + text + dbcol::rsc_age + integer + dbcol::rsc_etag + text +
                    dbcol::rsc_cachecontrol + text + dbcol::rsc_charset + text + dbcol::rsc_contenttype +
                    QStringLiteral(" TEXT);")) == SQLITE_DONE;
}

// --- Queueing ---------------------------------------------------------------

void TCommonCacheDBThread::StoreResourceElement(ICacheSource* aResourceElement) {
  if (Terminated() || aResourceElement == nullptr) return;
  auto item = std::make_unique<TResourceInfoItem>(*aResourceElement);
  QByteArray buffer;
  if (!aResourceElement->CopyToBuffer(buffer) || buffer.isEmpty()) return;
  item->SetBuffer(std::move(buffer));
  // A full queue leaves the resource uncached; it is fetched again next time.
  static_cast<void>(AddResourceInfoItem(std::move(item)));
}

bool TCommonCacheDBThread::AddResourceInfoItem(std::unique_ptr<TResourceInfoItem> aItem) {
  TCSGuard guard(RscListCS.get());
  if (!guard || Terminated() || !FRscList || !aItem) return false;
  if (static_cast<int>(FRscList->size()) >= kMaxQueuedResources ||
      FQueuedBytes + aItem->BufferLength() > kMaxQueuedResourceBytes)
    return false;
  FQueuedBytes += aItem->BufferLength();
  FRscList->push_back(std::move(aItem));
  SignalPendingResources();
  return true;
}

void TCommonCacheDBThread::SignalPendingResources() {
  TCSGuard guard(HasPendingResourcesCS.get());
  if (!guard || FHasPendingResources) return;
  // A request that cannot be posted leaves the flag clear, so the next store tries again.
  FHasPendingResources = win::PostThreadMessage(ThreadID(), DB_STORE_RESOURCES_MSG, 0, 0);
}

int TCommonCacheDBThread::PendingResourceCount() {
  TCSGuard guard(RscListCS.get());
  return guard && FRscList ? static_cast<int>(FRscList->size()) : 0;
}

bool TCommonCacheDBThread::HasPendingResources() {
  TCSGuard guard(HasPendingResourcesCS.get());
  return guard && FHasPendingResources;
}

// --- Storing ----------------------------------------------------------------

bool TCommonCacheDBThread::StorePendingResources() {
  TDBMutexLock lock(DB_Mutex.get());
  return lock.Locked() && InsertPendingResources();
}

bool TCommonCacheDBThread::InsertPendingResources() {
  TCSGuard listGuard(RscListCS.get());
  TCSGuard pendingGuard(HasPendingResourcesCS.get());
  if (!listGuard || !pendingGuard || Terminated() || !FRscList || FRscList->empty()) return false;
  // The batch stays queued and the next store posts a new request: a file that is
  // locked or damaged for a while pauses caching instead of ending it for the run.
  if (Status() == THREAD_STATUS_ERROR) {
    FHasPendingResources = false;
    return false;
  }
  TTransactionScope transaction(*this);
  if (!transaction.Begun()) {
    FHasPendingResources = false;
    return false;
  }
  SetStatus(THREAD_STATUS_BUSY);
  bool result = true;
  FHasPendingResources = false;
  {
    const QString separator = QStringLiteral(", ");
    TSQLiteStatement statement;
    result = PrepareStatement(QStringLiteral("INSERT OR REPLACE INTO cache (") + dbcol::rsc_urihash + separator +
                                  dbcol::rsc_datastream + separator + dbcol::rsc_lastmodified + separator +
                                  dbcol::rsc_expires + separator + dbcol::rsc_date + separator +
                                  dbcol::rsc_responsetime + separator + dbcol::rsc_requesttime + separator +
                                  dbcol::rsc_age + separator + dbcol::rsc_etag + separator + dbcol::rsc_cachecontrol +
                                  separator + dbcol::rsc_charset + separator + dbcol::rsc_contenttype +
                                  QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"),
                              statement);
    for (const std::unique_ptr<TResourceInfoItem>& item : *FRscList) {
      if (!result || Terminated()) break;
      // Bound without a copy: each text lives until the statement is reset below.
      const QString lastModified = DateTimeToDBText(item->LastModified());
      const QString expires = DateTimeToDBText(item->Expires());
      const QString date = DateTimeToDBText(item->Date());
      const QString responseTime = DateTimeToDBText(item->ResponseTime());
      const QString requestTime = DateTimeToDBText(item->RequestTime());
      const bool bound =
          BindInt64(statement, 1, static_cast<qint64>(item->Hash())) && BindBlob(statement, 2, item->Buffer()) &&
          BindText(statement, 3, lastModified) && BindText(statement, 4, expires) && BindText(statement, 5, date) &&
          BindText(statement, 6, responseTime) && BindText(statement, 7, requestTime) &&
          BindInt64(statement, 8, item->Age()) && BindText(statement, 9, item->ETag()) &&
          BindText(statement, 10, item->CacheControl()) && BindText(statement, 11, item->CharSet()) &&
          BindText(statement, 12, item->ContentType());
      result = bound && StepStatement(statement) == SQLITE_DONE;
      ResetStatement(statement);
    }
  }
  FRscList->clear();
  FQueuedBytes = 0;
  // What went in before a failure is kept; a commit that fails keeps nothing.
  result = transaction.Commit() && result;
  SetStatus(THREAD_STATUS_IDLE);
  return result;
}

// --- Clearing ---------------------------------------------------------------

bool TCommonCacheDBThread::ClearCache(win::HWND aReplyWnd) {
  bool result = false;
  {
    TDBMutexLock lock(DB_Mutex.get());
    result = lock.Locked() && DeleteCache();
  }
  if (aReplyWnd != 0) win::PostMessage(aReplyWnd, DB_CACHE_CLEARED_MSG, result ? 1 : 0, 0);
  return result;
}

bool TCommonCacheDBThread::DeleteCache() {
  bool result = false;
  if (!Refused()) {
    TTransactionScope transaction(*this);
    if (transaction.Begun()) {
      SetStatus(THREAD_STATUS_BUSY);
      result = ExecuteSQL(QStringLiteral("DELETE FROM cache;")) == SQLITE_DONE;
      result = transaction.Commit() && result;
    }
  }
  SetStatus(THREAD_STATUS_IDLE);
  return result;
}

bool TCommonCacheDBThread::HandleMessage(const win::MSG& aMsg) {
  switch (aMsg.message) {
    // A batch that cannot go in is kept or dropped as InsertPendingResources says.
    case DB_STORE_RESOURCES_MSG: static_cast<void>(StorePendingResources()); return true;
    case DB_CLEAR_CACHE_MSG: ClearCache(static_cast<win::HWND>(aMsg.wParam)); return true;
    default: return false;
  }
}
