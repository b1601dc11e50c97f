/*
 * Keeps cache.db on a worker thread: Execute opens the file, reports the outcome to the owner and
 * then serves posted requests, which HandleMessage hands to handlers. A handler takes DB_Mutex and
 * calls statement routines that rely on it being held, and changes to rows run inside a
 * transaction. Visits travel from SetHistoryItemInfo through an in-memory queue to
 * StoreQueuedHistory, and come back through LoadHistory into FHistoryData, from which CopyToData
 * serves callers. Cached copies skip the message loop and are read on the caller's thread under
 * the same mutex. AfterConstruction has to run before history is queued or read, since it creates
 * the lock for both.
 */
#include "storage/core/uCacheDBThread.h"

#include <QBuffer>
#include <QDate>
#include <cmath>
#include <limits>

#include "foundation/uDateTime.h"
#include "foundation/uFileNames.h"
#include "foundation/uStartUpFlags.h"
#include "platform/win/Messages.h"
#include "storage/core/uDBColumnNames.h"
#include "storage/core/uStorageLog.h"

namespace {

// The same day and time one calendar month earlier; the day is cut to the length
// of that month (31 March goes back to 28 or 29 February).
TDateTime DecCalendarMonth(TDateTime aDateTime) {
  TDateTimeParts parts;
  // A date that cannot be split or put together again gives 0, which DeleteOldHistory takes as
  // "delete nothing".
  if (!DecodeDateTime(aDateTime, parts)) return 0;
  // January wraps to December of the year before. The month has to be final before the day is cut,
  // because the cut depends on that month's length.
  if (--parts.Month < 1) {
    parts.Month = 12;
    --parts.Year;
  }
  const int daysInMonth = QDate(parts.Year, parts.Month, 1).daysInMonth();
  if (parts.Day > daysInMonth) parts.Day = daysInMonth;
  double result = 0;
  return TryEncodeDateTime(parts, result) ? result : 0;
}

// How many of the oldest ids one trim removes: about 2 % of the id span, or 1 % of
// the id of a lone row, each rounded in single precision as the stored files have
// always been trimmed.
qint64 TrimCount(qint64 aLowest, qint64 aHighest) {
  // Ids 101 to 1101 span 1000 and give 20. A lone row with id 500 gives 5, but one with id 30
  // gives 0.3, which rounds to 0, so that row stays.
  const float x = aHighest > aLowest ? static_cast<float>(static_cast<double>(aHighest - aLowest) * 0.02)
                                     : static_cast<float>(static_cast<double>(aLowest) * 0.01);
  if (x == 0.0f) return 0;
  // The cast below drops the fraction, so adding half with the sign of x rounds to the nearest
  // whole number, halves going away from zero.
  const float rounded = x < 0.0f ? x - 0.5f : x + 0.5f;
  // The limits are tested before the cast because converting an out-of-range float to an integer
  // is undefined. The test is >= since the largest qint32 becomes 2^31 as a float, one more than
  // fits.
  if (rounded >= static_cast<float>(std::numeric_limits<qint32>::max())) return std::numeric_limits<qint32>::max();
  if (rounded <= static_cast<float>(std::numeric_limits<qint32>::min())) return std::numeric_limits<qint32>::min();
  return static_cast<qint32>(rounded);
}

}  // namespace

// --- The history queue --------------------------------------------------------

void THistoryInfoList::AddHistoryItem(const QString& aURI, const QString& aTitle, TDateTime aDate,
                                      TDateTime aTabDate, TDateTime aURIDate) {
  FItems.push_back(THistoryInfo{aURI, aTitle, aDate, aTabDate, aURIDate});
}

// When the queue is empty aItem keeps its old content, so callers must go by the result alone.
bool THistoryInfoList::PopFront(THistoryInfo& aItem) {
  if (FItems.empty()) return false;
  aItem = std::move(FItems.front());
  FItems.pop_front();
  return true;
}

TDateTime HistoryCutOff(int aMaxHistoryLongevity, TDateTime aNow) {
  // Choices 2 to 10: one to six days, then one, two and three weeks.
  static constexpr int kHours[] = {24, 48, 72, 96, 120, 144, 168, 336, 504};
  // A cut-off one day ahead lies after visits stored just now, so these are deleted along with the
  // older ones.
  if (aMaxHistoryLongevity == HISTORY_LONGEVITY_NONE) return aNow + 1.0;
  // Choice 2 uses the first entry, 24 hours or 1.0 day; choice 8 uses the seventh, 168 hours or
  // 7.0 days. The range test and the table length must change together.
  if (aMaxHistoryLongevity >= 2 && aMaxHistoryLongevity <= 10) return aNow - kHours[aMaxHistoryLongevity - 2] / 24.0;
  if (aMaxHistoryLongevity == HISTORY_LONGEVITY_ONE_MONTH) return DecCalendarMonth(aNow);
  // The session choice and unknown values end here, and 0 makes DeleteOldHistory leave the rows
  // alone.
  return 0;
}

// --- Life ---------------------------------------------------------------------

TCacheDBThread::TCacheDBThread(IDatabaseOwner* aDownloadManagerObj, ICacheDBOwner* aCacheOwner)
    : TCommonCacheDBThread(aDownloadManagerObj), FCacheOwner(aCacheOwner) {
  // A portable copy on a read-only folder keeps its cache and history in memory only.
  if (PortableMode() && !DataFolderWritable())
    FDBPath = QStringLiteral(":memory:");
  else
    FDBPath = GetAppDataFolder() + QStringLiteral("cache.db");
}

// The thread is stopped first, while the members and overrides of this class that its handlers use
// still exist. The history objects are then freed under their lock, and only after that is the
// lock marked destroyed. The pointer is tested because it stays null if AfterConstruction never
// ran.
TCacheDBThread::~TCacheDBThread() {
  StopThread();
  FreeHistoryObjects();
  if (HistoryDataCS) HistoryDataCS->MarkDestroyed();
}

void TCacheDBThread::AfterConstruction() {
  TCommonCacheDBThread::AfterConstruction();
  HistoryDataCS = std::make_unique<TCriticalSectionWrapper>();
}

void TCacheDBThread::FreeHistoryObjects() {
  TCSGuard guard(HistoryDataCS.get());
  if (!guard) return;
  FHistoryData.reset();
  FHistoryInfoList.reset();
}

QString TCacheDBThread::GetMutexName() const { return QStringLiteral("Quillmere_cachedb_mutex"); }

QString TCacheDBThread::GetThreadsInfo() const { return FormatThreadsInfo(QStringLiteral("CacheDB (")); }

TDateTime TCacheDBThread::NowUTCValue() const { return FClock ? FClock() : NowUTC(); }

void TCacheDBThread::Execute() {
  win::MSG msg;
  // On Windows a thread gets its message queue with its first message call. Peeking before the
  // slow opening lets requests posted in the meantime wait in the queue instead of being rejected.
  win::PeekMessage(msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  const bool opened = FDownloadManagerObj != nullptr && OpenDatabase(false);
  SetStatus(opened ? THREAD_STATUS_IDLE : THREAD_STATUS_ERROR);
  // The owner is told about a failure as well as a success, so its start-up does not wait in vain.
  // The status is set beforehand, so that it is already right when the owner reacts.
  if (FDownloadManagerObj != nullptr) FDownloadManagerObj->NextStatus(DM_STATUS_CACHEDB_READY, opened);
  SetPriority(win::TThreadPriority::tpLower);
  // After a failed opening the thread ends here and serves no requests.
  if (!opened) return;
  ServeRequests([this](const win::MSG& aMsg) { HandleMessage(aMsg); });
}

bool TCacheDBThread::HandleMessage(const win::MSG& aMsg) {
  // WPARAM is read as the reply window for each message, but the size check and the storing of
  // history make no use of it.
  const auto window = static_cast<win::HWND>(aMsg.wParam);
  switch (aMsg.message) {
    case DB_FULL_CHECK_MSG: CheckIntegrity(true, window); return true;
    case DB_QUICK_CHECK_MSG: CheckIntegrity(false, window); return true;
    case DB_CHECK_SIZE_MSG: CheckCacheSize(); return true;
    case DB_SELECT_HISTORY_MSG: LoadHistory(window); return true;
    case DB_DELETE_HISTORY_MSG: DeleteOldHistory(window, aMsg.lParam != 0); return true;
    case DB_STORE_HISTORY_MSG: StoreQueuedHistory(); return true;
    default: return TCommonCacheDBThread::HandleMessage(aMsg);
  }
}

// --- Tables -------------------------------------------------------------------

bool TCacheDBThread::CheckTables() {
  // The history table is looked at only when the base's tables are in order.
  return TCommonCacheDBThread::CheckTables() && CheckHistoryTable();
}

bool TCacheDBThread::CheckHistoryTable() {
  if (!TableExists(QStringLiteral("history"))) return CreateHistoryTable();
  const QString table = QStringLiteral("history");
  if (ColumnExists(table, dbcol::his_tabdate) && ColumnExists(table, dbcol::his_uridate)) return true;
  return AddHistoryDateColumns();
}

// The column order matters: SelectAllHistory selects * and reads address, title and date as
// columns 1 to 3, so a new column belongs at the end. The INTEGER PRIMARY KEY makes id the SQLite
// rowid, which InsertHistoryItem relies on when it checks the last inserted rowid.
bool TCacheDBThread::CreateHistoryTable() {
  if (Refused()) return false;
  const QString text = QStringLiteral(" TEXT,");
  const QString real = QStringLiteral(" REAL,");
  return ExecuteSQL(QStringLiteral("CREATE TABLE history (") + dbcol::id + QStringLiteral(" INTEGER PRIMARY KEY,") +
                    dbcol::his_uri + text + dbcol::his_title + text + dbcol::his_date + text +
                    dbcol::his_tabdate + real + dbcol::his_uridate + QStringLiteral(" REAL);")) == SQLITE_DONE;
}

bool TCacheDBThread::AddHistoryDateColumns() {
  // Sent before the first change, so the receiver knows of the upgrade while it is still running.
  SendDMMessage(DB_UPGRADING_MSG, 0, 0);
  const QString table = QStringLiteral("history");
  const QString type = QStringLiteral("REAL");
  for (const QLatin1String& column : {dbcol::his_tabdate, dbcol::his_uridate}) {
    // A row that holds NULL in these columns is never found by SearchHistoryID, since = is not
    // true for NULL in SQL; a visit then gets a new row.
    if (!ColumnExists(table, column) && !AddColumn(table, column, type)) return false;
  }
  return true;
}

// --- Cached copies ------------------------------------------------------------

bool TCacheDBThread::GetImageResourceElement(const TURI* aURI, std::unique_ptr<ICachedElement>& aResource) {
  return GetResourceElement(TCachedElementKind::Image, aURI, aResource);
}

bool TCacheDBThread::GetTextResourceElement(const TURI* aURI, std::unique_ptr<ICachedElement>& aResource) {
  return GetResourceElement(TCachedElementKind::Text, aURI, aResource);
}

bool TCacheDBThread::GetStyleResourceElement(const TURI* aURI, std::unique_ptr<ICachedElement>& aResource) {
  return GetResourceElement(TCachedElementKind::Style, aURI, aResource);
}

bool TCacheDBThread::GetFeedResourceElement(const TURI* aURI, std::unique_ptr<ICachedElement>& aResource) {
  return GetResourceElement(TCachedElementKind::Feed, aURI, aResource);
}

bool TCacheDBThread::GetResourceElement(TCachedElementKind aKind, const TURI* aURI,
                                        std::unique_ptr<ICachedElement>& aResource) {
  // Emptied first, so an early failure cannot leave the caller with an element from a previous
  // call.
  aResource.reset();
  if (aURI == nullptr || FCacheOwner == nullptr) return false;
  // The owner is asked before the database mutex is taken, because it may need its own locks to
  // answer.
  ICachedElementFactory* factory = FCacheOwner->CachedElementFactory();
  if (factory == nullptr) return false;
  TDBMutexLock lock(DB_Mutex.get());
  if (!lock.Locked() || Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(QStringLiteral("SELECT * FROM cache WHERE (") + dbcol::rsc_urihash + QStringLiteral("=?);"),
                        statement) ||
      !BindInt64(statement, 1, static_cast<qint64>(aURI->Hash())) || StepStatement(statement) != SQLITE_ROW)
    return false;
  aResource = factory->CreateCachedElement(aKind);
  if (!aResource) return false;
  std::unique_ptr<QBuffer> stream;
  // The columns are read by position from SELECT *, so the numbers here must follow the column
  // order of the cache table. A body that cannot be read does not fail the call; the element then
  // comes back with its other fields only. The buffer is freed when this function returns, so an
  // element must not keep the pointer.
  if (ColumnToStream(statement, 2, stream)) aResource->LoadFromStream(stream.get());
  aResource->SetCacheDates(DBTextToDateTime(ColumnText(statement, 3)), DBTextToDateTime(ColumnText(statement, 4)),
                           DBTextToDateTime(ColumnText(statement, 5)), DBTextToDateTime(ColumnText(statement, 6)),
                           DBTextToDateTime(ColumnText(statement, 7)));
  aResource->SetCacheAge(ColumnInt64(statement, 8));
  aResource->SetCacheETag(ColumnText(statement, 9));
  aResource->SetCacheControlRawValue(ColumnText(statement, 10));
  // The type first, so that the stored charset overrides a charset parameter of it.
  aResource->SetCacheContentType(ColumnText(statement, 12));
  aResource->SetCacheCharSet(ColumnText(statement, 11));
  aResource->SetIsCacheCopy(true);
  ClearStatementBindings(statement);
  return true;
}

// --- Size ---------------------------------------------------------------------

void TCacheDBThread::CheckCacheSize() {
  // Read before the mutex is taken, as the owner may take locks of its own. Without an owner the
  // limit is 0 and nothing is checked.
  const qint64 maxSize = FCacheOwner != nullptr ? FCacheOwner->MaxDatabaseSize() : 0;
  if (maxSize <= 0) return;
  TDBMutexLock lock(DB_Mutex.get());
  if (!lock.Locked()) return;
  // The size is the page count times the page size: 30000 pages of 4096 bytes make 122880000
  // bytes. One check trims at most once, so a file far above the limit needs several checks.
  if (maxSize < ReadPageCount() * FPageSize) TrimCache();
}

bool TCacheDBThread::ReadCacheID(const QString& aFunction, qint64& aID) {
  aID = 0;
  if (Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(QStringLiteral("SELECT ") + aFunction + QLatin1Char('(') + dbcol::id +
                            QStringLiteral(") FROM cache;"),
                        statement))
    return false;
  // MIN and MAX return one row even for an empty table, holding NULL, which SQLite reads as the
  // integer 0. TrimCount then gets 0 for both ends and returns 0, so nothing is deleted.
  const int step = StepStatement(statement);
  if (step == SQLITE_ROW) aID = ColumnInt64(statement, 0);
  return step == SQLITE_ROW || step == SQLITE_DONE;
}

// The caller holds DB_Mutex, and both bounds and the delete share one transaction. With ids 101 to
// 1101 the count is 20 and ids up to 121 go; gaps in the ids mean fewer rows. A lone row with id
// 500 gives 5, and the limit 505 removes that row.
void TCacheDBThread::TrimCache() {
  if (Terminated()) return;
  TTransactionScope transaction(*this);
  if (!transaction.Begun()) return;
  qint64 lowest = 0;
  qint64 highest = 0;
  if (ReadCacheID(QStringLiteral("MIN"), lowest) && ReadCacheID(QStringLiteral("MAX"), highest)) {
    const qint64 count = TrimCount(lowest, highest);
    // A delete that fails is tried again at the next size check.
    if (count > 0) static_cast<void>(DeleteCacheUpToID(lowest + count));
  }
  // A trim that does not commit is tried again at the next size check.
  static_cast<void>(transaction.Commit());
}

bool TCacheDBThread::DeleteCacheUpToID(qint64 aID) {
  if (Refused()) return false;
  SetStatus(THREAD_STATUS_BUSY);
  bool result = false;
  TSQLiteStatement statement;
  if (PrepareStatement(QStringLiteral("DELETE FROM cache WHERE (") + dbcol::id + QStringLiteral("<=?);"), statement) &&
      BindInt64(statement, 1, aID))
    result = StepStatement(statement) == SQLITE_DONE;
  ResetStatement(statement);
  SetStatus(THREAD_STATUS_IDLE);
  return result;
}

// --- History: storing ---------------------------------------------------------

void TCacheDBThread::SetHistoryItemInfo(const QString& aURI, const QString& aTitle, TDateTime aDate,
                                        TDateTime aTabDate, TDateTime aURIDate) {
  TCSGuard guard(HistoryDataCS.get());
  if (!guard) return;
  // The queue is made with the first entry, so PopHistoryItem has to allow for a null list.
  if (!FHistoryInfoList) FHistoryInfoList = std::make_unique<THistoryInfoList>();
  FHistoryInfoList->AddHistoryItem(aURI, aTitle, aDate, aTabDate, aURIDate);
}

// The lock is held for one removal only and is free again before the entry is stored.
// StoreHistoryItem can thus take DB_Mutex without breaking the lock order.
bool TCacheDBThread::PopHistoryItem(THistoryInfo& aItem) {
  TCSGuard guard(HistoryDataCS.get());
  return guard && FHistoryInfoList && FHistoryInfoList->PopFront(aItem);
}

// On termination the loop stops between two entries and the rest stay in the queue.
void TCacheDBThread::StoreQueuedHistory() {
  THistoryInfo item;
  while (!Terminated() && PopHistoryItem(item)) {
    // The entry has already left the queue, so a visit that fails to store is logged and not tried
    // again.
    if (!StoreHistoryItem(item)) qCWarning(lcStorage).noquote() << FileName() << "could not record a visit";
  }
  // The longevity rule is applied after each batch, without a reply window. Under the "none"
  // choice this removes the visits just written.
  DeleteOldHistory(0, false);
}

// The mutex covers both the search and the write, so no other thread can add the same pair of
// dates in between. A new title for the page shown in a tab keeps both dates and updates the row;
// a new address brings another address date and gets a new row.
bool TCacheDBThread::StoreHistoryItem(const THistoryInfo& aItem) {
  TDBMutexLock lock(DB_Mutex.get());
  if (!lock.Locked()) return false;
  // Runs whatever the status was: a visit is worth recording also after a failed check.
  SetStatus(THREAD_STATUS_BUSY);
  bool result = false;
  const qint64 id = SearchHistoryID(aItem.TabDate, aItem.URIDate);
  result = id > 0 ? UpdateHistoryItem(id, aItem.URI, aItem.Title, aItem.Date) : InsertHistoryItem(aItem);
  SetStatus(THREAD_STATUS_IDLE);
  return result;
}

// Gives 0 both for "no such row" and for a failed search, and StoreHistoryItem inserts in either
// case. The dates are bound as raw doubles to REAL columns, so equality is exact; passing them
// through text could change the last digits and miss the row.
qint64 TCacheDBThread::SearchHistoryID(TDateTime aTabDate, TDateTime aURIDate) {
  if (Refused()) return 0;
  TSQLiteStatement statement;
  if (!PrepareStatement(QStringLiteral("SELECT ") + dbcol::id + QStringLiteral(" FROM ") +
                            QStringLiteral("history") + QStringLiteral(" WHERE (") + dbcol::his_tabdate +
                            QStringLiteral("=?) AND ") + QLatin1Char('(') + dbcol::his_uridate + QStringLiteral("=?);"),
                        statement) ||
      !BindDouble(statement, 1, aTabDate) || !BindDouble(statement, 2, aURIDate))
    return 0;
  return StepStatement(statement) == SQLITE_ROW ? ColumnInt64(statement, 0) : 0;
}

bool TCacheDBThread::InsertHistoryItem(const THistoryInfo& aItem) {
  TTransactionScope transaction(*this);
  if (!transaction.Begun()) return false;
  bool result = false;
  const QString separator = QStringLiteral(", ");
  const QString date = DateTimeToDBText(aItem.Date);
  TSQLiteStatement statement;
  // With OR ROLLBACK, SQLite itself rolls back the transaction when a constraint is violated.
  if (PrepareStatement(QStringLiteral("INSERT OR ROLLBACK INTO history (") + dbcol::his_uri + separator +
                           dbcol::his_title + separator + dbcol::his_date + separator + dbcol::his_tabdate +
                           separator + dbcol::his_uridate + QStringLiteral(") VALUES (?, ?, ?, ?, ?);"),
                       statement) &&
      BindText(statement, 1, aItem.URI) && BindText(statement, 2, aItem.Title) && BindText(statement, 3, date) &&
      BindDouble(statement, 4, aItem.TabDate) && BindDouble(statement, 5, aItem.URIDate))
    result = StepStatement(statement) == SQLITE_DONE && SQLite3().sqlite3_last_insert_rowid(db) > 0;
  ClearStatementBindings(statement);
  // Commit stands on the left so that it is called even when the insert failed; the other way
  // round, && would skip it.
  return transaction.Commit() && result;
}

bool TCacheDBThread::UpdateHistoryItem(qint64 aID, const QString& aURI, const QString& aTitle, TDateTime aDate) {
  // Ids found by SearchHistoryID are above 0, so 0 or less means there is no row to change.
  if (aID <= 0 || Terminated()) return false;
  TTransactionScope transaction(*this);
  if (!transaction.Begun()) return false;
  bool result = false;
  const QString date = DateTimeToDBText(aDate);
  TSQLiteStatement statement;
  if (PrepareStatement(QStringLiteral("UPDATE history SET ") + dbcol::his_uri + QStringLiteral("=?, ") +
                           dbcol::his_title + QStringLiteral("=?, ") + dbcol::his_date + QStringLiteral("=?  ") +
                           QStringLiteral(" WHERE (") + dbcol::id + QStringLiteral("=?);"),
                       statement) &&
      BindText(statement, 1, aURI) && BindText(statement, 2, aTitle) && BindText(statement, 3, date) &&
      BindInt64(statement, 4, aID))
    result = StepStatement(statement) == SQLITE_DONE;
  ResetStatement(statement);
  return transaction.Commit() && result;
}

// --- History: deleting --------------------------------------------------------

bool TCacheDBThread::DeleteOldHistory(win::HWND aReplyWnd, bool aDeleteAll) {
  // Stays false when the cut-off is 0 or the mutex is not obtained. It becomes true when the
  // delete ran and was committed, even if no row matched.
  bool result = false;
  // Read before the mutex: the service object takes its own locks to answer.
  const TDateTime cutOff =
      !aDeleteAll && FCacheOwner != nullptr ? HistoryCutOff(FCacheOwner->MaxHistoryLongevity(), NowUTCValue()) : 0;
  TDBMutexLock lock(DB_Mutex.get());
  if (lock.Locked()) {
    if (aDeleteAll)
      result = DeleteAllHistory();
    else if (cutOff != 0)
      result = DeleteHistoryBefore(cutOff);
  }
  // The window gets an answer in each case, so it need not guess whether the request was handled.
  // Posting only queues the message, so holding the mutex here does not make the thread wait for
  // the window.
  if (aReplyWnd != 0) win::PostMessage(aReplyWnd, DB_HISTORY_DELETED_MSG, result ? 1 : 0, 0);
  return result;
}

bool TCacheDBThread::DeleteAllHistory() { return DeleteHistory(QStringLiteral("DELETE FROM history;"), nullptr); }

bool TCacheDBThread::DeleteHistoryBefore(TDateTime aCutOff) {
  // Database date texts order like the dates they stand for.
  const QString cutOff = DateTimeToDBText(aCutOff);
  // A date without a text form ends the call before a statement is run. The comparison below is
  // strict, so a row dated exactly at the cut-off stays.
  if (cutOff.isEmpty()) return false;
  return DeleteHistory(QStringLiteral("DELETE FROM history WHERE (") + dbcol::his_date + QStringLiteral("<?);"),
                       &cutOff);
}

// A null aCutOffText means that the statement has no parameter to bind.
bool TCacheDBThread::DeleteHistory(const QString& aSQL, const QString* aCutOffText) {
  bool result = false;
  if (!Refused()) {
    TTransactionScope transaction(*this);
    if (transaction.Begun()) {
      SetStatus(THREAD_STATUS_BUSY);
      TSQLiteStatement statement;
      if (PrepareStatement(aSQL, statement) && (aCutOffText == nullptr || BindText(statement, 1, *aCutOffText)))
        result = StepStatement(statement) == SQLITE_DONE;
      ClearStatementBindings(statement);
      // The statement is closed before the commit, so that it is no longer open on the transaction
      // when that ends.
      statement.Finalize();
      result = transaction.Commit() && result;
    }
  }
  // Also reached when the delete was refused or the transaction did not begin, so the status ends
  // as idle on each path.
  SetStatus(THREAD_STATUS_IDLE);
  return result;
}

// --- History: reading ---------------------------------------------------------

bool TCacheDBThread::LoadHistory(win::HWND aReplyWnd) {
  bool result = false;
  {
    // The inner block frees the database mutex before the reply is posted, so a window that reacts
    // at once does not find it still held for this query.
    TDBMutexLock lock(DB_Mutex.get());
    result = lock.Locked() && SelectAllHistory();
  }
  if (aReplyWnd != 0) win::PostMessage(aReplyWnd, DB_HISTORY_SELECTED_MSG, result ? 1 : 0, 0);
  return result;
}

// Called with DB_Mutex held, it takes the history lock second, as the lock order demands. It keeps
// that lock for the whole query, so SetHistoryItemInfo and CopyToData wait meanwhile and cannot
// see half-filled lists.
bool TCacheDBThread::SelectAllHistory() {
  TCSGuard guard(HistoryDataCS.get());
  if (!guard || Refused()) return false;
  SetStatus(THREAD_STATUS_BUSY);
  int rows = 0;
  TSQLiteStatement statement;
  if (PrepareStatement(QStringLiteral("SELECT *  FROM history ORDER BY ") + dbcol::his_date + QStringLiteral(" DESC;"),
                       statement)) {
    if (!FHistoryData) FHistoryData = std::make_unique<THistoryData>();
    // Reached only once the statement is prepared; if preparing fails, the rows of the previous
    // query remain.
    FHistoryData->URISL.clear();
    FHistoryData->TitleSL.clear();
    FHistoryData->DateSL.clear();
    while (!Terminated() && StepStatement(statement) == SQLITE_ROW) {
      // The three lists grow together, so one index stands for the same row in each of them.
      FHistoryData->URISL.append(ColumnText(statement, 1));
      FHistoryData->TitleSL.append(ColumnText(statement, 2));
      // Stored dates are UTC; they are turned into local time here, and the list holds finished
      // display text.
      FHistoryData->DateSL.append(DateTimeToLocalStr(UTCToLocal(DBTextToDateTime(ColumnText(statement, 3)))));
      ++rows;
    }
  }
  SetStatus(THREAD_STATUS_IDLE);
  // An empty history counts as false, just like a failed query, although the old rows have been
  // cleared by then.
  return rows > 0;
}

// Copying under the lock makes all three lists come from the same query. After a query without
// rows the result is false, yet aHistoryData has been overwritten with empty lists.
bool TCacheDBThread::CopyToData(THistoryData& aHistoryData) {
  TCSGuard guard(HistoryDataCS.get());
  if (!guard || !FHistoryData) return false;
  aHistoryData.URISL = FHistoryData->URISL;
  aHistoryData.TitleSL = FHistoryData->TitleSL;
  aHistoryData.DateSL = FHistoryData->DateSL;
  return !aHistoryData.URISL.isEmpty() && !aHistoryData.TitleSL.isEmpty() && !aHistoryData.DateSL.isEmpty();
}
