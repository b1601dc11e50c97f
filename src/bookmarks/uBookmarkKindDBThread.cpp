// The shared body of the FTP, IRC and media bookmark threads: opening, the request
// loop, select-all, folder and path queries, updates, deletes and the queue of new
// bookmarks.
#include "bookmarks/uBookmarkKindDBThread.h"

#include "foundation/uFileNames.h"
#include "foundation/uStartUpFlags.h"
#include "foundation/uStoredPasswords.h"
#include "platform/win/Messages.h"
#include "storage/core/uStorageLog.h"

// --- Row binding ------------------------------------------------------------------------

TBookmarkKindDBThread::TRowBinder& TBookmarkKindDBThread::TRowBinder::Int(qint64 aValue) {
  FOk = FOk && BindInt64(FStatement, FNext, aValue);
  ++FNext;
  return *this;
}

TBookmarkKindDBThread::TRowBinder& TBookmarkKindDBThread::TRowBinder::Text(const QString& aValue) {
  FOk = FOk && BindText(FStatement, FNext, aValue);
  ++FNext;
  return *this;
}

TBookmarkKindDBThread::TRowBinder& TBookmarkKindDBThread::TRowBinder::Secret(const QString& aPlain) {
  QString Stored;
  // A value that cannot be protected is never stored in its place: the row fails.
  FOk = FOk && EncryptStoredPassword(aPlain, Stored) &&
        SQLite3().sqlite3_bind_text16(FStatement, FNext, Stored.utf16(), -1, SQLITE_TRANSIENT) == SQLITE_OK;
  ++FNext;
  return *this;
}

QString TBookmarkKindDBThread::TRowReader::Secret() { return DecryptStoredPassword(Text()); }

// --- Construction -------------------------------------------------------------------------

TBookmarkKindDBThread::TBookmarkKindDBThread(IDatabaseOwner* aDownloadManagerObj, const QString& aFileName)
    : TCommonBookmarksDBThread(aDownloadManagerObj) {
  if (PortableMode() && !DataFolderWritable())
    FDBPath = QStringLiteral(":memory:");
  else
    FDBPath = GetAppDataFolder() + aFileName;
}

TBookmarkKindDBThread::~TBookmarkKindDBThread() { StopThread(); }

QString TBookmarkKindDBThread::GetThreadsInfo() const { return FormatThreadsInfo(ThreadsInfoPrefix()); }

bool TBookmarkKindDBThread::CheckTables() {
  if (!TCommonBookmarksDBThread::CheckTables()) return false;
  if (TableExists(QStringLiteral("bookmarks"))) return CheckExistingTable() && LookUpRoot(NewBookmark());
  return CreateBookmarksTable() && CreateTriggers(ColumnPrefix()) && CreateDefaultBookmarks();
}

bool TBookmarkKindDBThread::CreateBookmarksTable() {
  if (Refused()) return false;
  SendDMMessage(DB_CREATING_MSG, 0, 0);
  QString SQL = QStringLiteral("CREATE TABLE bookmarks (id INTEGER PRIMARY KEY");
  for (const TBookmarkColumn& Column : Columns())
    SQL += QLatin1Char(',') + QLatin1String(Column.Name) + QLatin1Char(' ') + QLatin1String(Column.Type);
  return ExecuteSQL(SQL + QStringLiteral(");")) == SQLITE_DONE;
}

bool TBookmarkKindDBThread::CreateRootBookmark() {
  std::unique_ptr<TCommonBookmark> Root = NewBookmark();
  Root->SetRoot();
  if (!InsertBookmarkRow(*Root, true)) return false;
  SetRootBookmarkID(Root->ID());
  return true;
}

// --- The thread body ------------------------------------------------------------------------

void TBookmarkKindDBThread::Execute() {
  win::MSG Msg;
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  const bool Opened = FDownloadManagerObj != nullptr && OpenDatabase(false);
  SetStatus(Opened ? THREAD_STATUS_IDLE : THREAD_STATUS_ERROR);
  if (FDownloadManagerObj != nullptr) FDownloadManagerObj->NextStatus(ReadyBit(), Opened);
  if (!Opened) return;
  ServeRequests([this](const win::MSG& aMsg) { HandleMessage(aMsg); });
}

bool TBookmarkKindDBThread::HandleMessage(const win::MSG& aMsg) {
  const auto Window = static_cast<win::HWND>(aMsg.wParam);
  // These files keep no cache of their own: the cache table's requests are not served.
  switch (aMsg.message) {
    case DB_FULL_CHECK_MSG: CheckIntegrity(true, Window); return true;
    case DB_QUICK_CHECK_MSG: CheckIntegrity(false, Window); return true;
    case BOOKMARKS_SAVE_ALL_MSG: SaveAllBookmarks(Window); return true;
    case BOOKMARKS_STORE_PENDING_MSG: InsertPendingBookmarks(); return true;
    case BOOKMARKS_SELECT_ALL_MSG: SelectAllBookmarks(Window); return true;
    case BOOKMARKS_UPDATE_MSG: UpdatePendingBookmark(Window); return true;
    case BOOKMARKS_DELETE_MSG: DeleteBookmarkMsg(Window, static_cast<int>(aMsg.lParam)); return true;
    default: return false;
  }
}

// --- Rows ---------------------------------------------------------------------------------------

QString TBookmarkKindDBThread::InsertSQL() const {
  QStringList Names;
  QStringList Marks;
  for (const TBookmarkColumn& Column : Columns()) {
    Names << QLatin1String(Column.Name);
    Marks << QStringLiteral("?");
  }
  return QStringLiteral("INSERT INTO bookmarks (") + Names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
         Marks.join(QStringLiteral(", ")) + QStringLiteral(");");
}

QString TBookmarkKindDBThread::UpdateSQL() const {
  QStringList Sets;
  for (const TBookmarkColumn& Column : Columns()) Sets << QLatin1String(Column.Name) + QStringLiteral("=?");
  return QStringLiteral("UPDATE bookmarks SET ") + Sets.join(QStringLiteral(", ")) +
         QStringLiteral("   WHERE (id=?);");
}

std::unique_ptr<TCommonBookmark> TBookmarkKindDBThread::ReadBookmark(sqlite3_stmt* aStatement) const {
  std::unique_ptr<TCommonBookmark> Bookmark = NewBookmark();
  Bookmark->SetID(ColumnInt(aStatement, 0));
  TRowReader Reader(aStatement);
  ReadColumns(Reader, *Bookmark);
  return Bookmark;
}

bool TBookmarkKindDBThread::SelectBookmark(int aID, TCommonBookmark& aBookmark) {
  return ReadRowByID(aID, aBookmark, [this](sqlite3_stmt* aRow) { return ReadBookmark(aRow); });
}

bool TBookmarkKindDBThread::SelectChildBookmarks(TCommonBookmark& aBookmark) {
  return ReadChildRows(QStringLiteral("SELECT * FROM bookmarks WHERE (") + ColumnPrefix() +
                           QStringLiteral("parent_id = ?)  ORDER BY ") + ColumnPrefix() + QStringLiteral("position;"),
                       aBookmark.ID(), aBookmark, [this](sqlite3_stmt* aRow) { return ReadBookmark(aRow); }, false);
}

// --- Select-all ----------------------------------------------------------------------------------

bool TBookmarkKindDBThread::SelectAllBookmarks(win::HWND aHandle) {
  return SelectAllRows(aHandle,
                       QStringLiteral("SELECT * FROM bookmarks ORDER BY ") + ColumnPrefix() +
                           QStringLiteral("parent_id,") + ColumnPrefix() + QStringLiteral("position;"),
                       [this](sqlite3_stmt* aRow) { return ReadBookmark(aRow); });
}

// --- Operations on the caller's thread ---------------------------------------------------------

bool TBookmarkKindDBThread::SelectParentBookmark(int aParentID, TCommonBookmark& aBookmark, bool& aReplaced) {
  return SelectFolderOrRoot(
      aParentID, aBookmark, aReplaced, [this](int aID, TCommonBookmark& aRow) { return SelectBookmark(aID, aRow); },
      [this](int, TCommonBookmark& aFolder) { return SelectChildBookmarks(aFolder); });
}

bool TBookmarkKindDBThread::GetFullBookmarkPath(int aBookmarkID, QString& aPath) {
  aPath.clear();
  TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return false;
  TBusy Busy(*this);
  std::unique_ptr<TCommonBookmark> Row = NewBookmark();
  if (!SelectBookmark(aBookmarkID, *Row)) return false;
  aPath = WalkBookmarkPath(*Row, [&](int aParentID) { return SelectBookmark(aParentID, *Row); });
  return true;
}

bool TBookmarkKindDBThread::DeleteBookmarkRow(int aID) {
  if (aID <= 0) return false;
  TBusy Busy(*this);
  return RunStatement(QStringLiteral("DELETE FROM bookmarks WHERE (id=?);"),
                      [&](sqlite3_stmt* S) { return BindInt64(S, 1, aID); });
}

bool TBookmarkKindDBThread::SyncBookmarkDeletion(int aID) {
  TDBMutexLock Lock(DB_Mutex.get());
  return Lock.Locked() && !Refused() && DeleteBookmarkRow(aID);
}

bool TBookmarkKindDBThread::DeleteBookmarkMsg(win::HWND aHandle, int aID) {
  const bool Result = SyncBookmarkDeletion(aID);
  if (aHandle != 0) win::PostMessage(aHandle, BOOKMARKS_DELETED_MSG, Result ? 1 : 0, 0);
  return Result;
}

// --- Queued work ------------------------------------------------------------------------------------

void TBookmarkKindDBThread::StoreBookmark(const TCommonBookmark& aBookmark) {
  if (Terminated() || !IsOwnKind(aBookmark) || !AcceptsNewBookmark(aBookmark)) return;
  std::unique_ptr<TCommonBookmark> Copy = aBookmark.Clone();
  if (Copy->ParentID() < 0) Copy->SetParentID(RootBookmarkID());
  AddPendingBookmark(std::move(Copy));
}

bool TBookmarkKindDBThread::AsyncBookmarkUpdate(const TCommonBookmark& aBookmark, win::HWND aHandle) {
  // Folders have no host or address: they change only through save-all.
  if (!IsOwnKind(aBookmark) || !aBookmark.HasContent()) return false;
  return QueueBookmarkUpdate(aBookmark.Clone(), aHandle);
}

bool TBookmarkKindDBThread::UpdatePendingBookmark(win::HWND aHandle) {
  return WriteQueuedBookmarkUpdate(aHandle, [this](const TCommonBookmark& aRow) { return UpdateBookmarkRow(aRow); });
}

bool TBookmarkKindDBThread::UpdateBookmarkRow(const TCommonBookmark& aBookmark) {
  if (Refused()) return false;
  TBusy Busy(*this);
  const QString Date = DateTimeToDBText(aBookmark.LastModified());
  const int IDParameter = static_cast<int>(Columns().size()) + 1;
  return InTransaction([&] {
    return RunStatement(UpdateSQL(), [&](sqlite3_stmt* S) {
      return BindInsertRow(S, aBookmark, aBookmark.ParentID(), Date) && BindInt64(S, IDParameter, aBookmark.ID());
    });
  });
}
