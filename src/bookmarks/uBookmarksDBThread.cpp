// The bookmarks.db thread: construction, the thread body with its requests, reading
// rows, select-all, the operations on the caller's thread, favicon hashes,
// completion searches, updates and deletes.
#include "bookmarks/uBookmarksDBThread.h"


#include "foundation/uDateTime.h"
#include "foundation/uFileNames.h"
#include "foundation/uStartUpFlags.h"
#include "platform/win/Messages.h"
#include "resources/elements/uResourceElement.h"
#include "service/manager/uSpeedDialItem.h"
#include "storage/core/uStorageLog.h"

namespace {

// The outer join keeps bookmarks whose icon is not in the cache; their last column is NULL. That
// column follows the eight of bookmarks.*, which is why ReadRow finds the icon at 8.
const QString kSelectWithIcon = QStringLiteral(
    "SELECT bookmarks.*, cache.rsc_datastream FROM bookmarks LEFT OUTER JOIN cache ON "
    "(bookmarks.bk_icon_hash=cache.rsc_urihash)");

QByteArray ColumnBytes(sqlite3_stmt* aStatement, int aColumn) {
  // The blob pointer is valid only until the statement moves on, so the bytes are copied before
  // returning. NULL and a zero-length blob both give an empty array.
  const void* Data = SQLite3().sqlite3_column_blob(aStatement, aColumn);
  const int Size = SQLite3().sqlite3_column_bytes(aStatement, aColumn);
  if (Data == nullptr || Size <= 0) return {};
  return QByteArray(static_cast<const char*>(Data), Size);
}

// Spaces and control characters trimmed from both ends.
bool BlankSearch(const QString& aText) {
  // One character above U+0020 is enough to make the text a search: " a" is not blank, while an
  // empty text or a lone tab is.
  for (const QChar Char : aText)
    if (Char.unicode() > ' ') return false;
  return true;
}

}  // namespace

TBookmarksDBThread::TBookmarksDBThread(IDatabaseOwner* aDownloadManagerObj)
    : TCommonBookmarksDBThread(aDownloadManagerObj) {
  // A portable copy on a read-only folder never writes its file: each run starts
  // with the default content.
  if (PortableMode() && !DataFolderWritable())
    FDBPath = QStringLiteral(":memory:");
  else
    FDBPath = GetAppDataFolder() + QStringLiteral("bookmarks.db");
}

// The thread is stopped first, because its requests use these critical sections. They are null
// when AfterConstruction never ran, hence the check.
TBookmarksDBThread::~TBookmarksDBThread() {
  StopThread();
  for (TCriticalSectionWrapper* CS :
       {HasPendingFavIconsCS.get(), FavIconCS.get(), ACDataCS.get(), SpeedDialCS.get()})
    if (CS != nullptr) CS->MarkDestroyed();
}

// The critical sections are made here, after the base class has done its part; until then the
// pointers are null.
void TBookmarksDBThread::AfterConstruction() {
  TCommonBookmarksDBThread::AfterConstruction();
  ACDataCS = std::make_unique<TCriticalSectionWrapper>();
  FavIconCS = std::make_unique<TCriticalSectionWrapper>();
  HasPendingFavIconsCS = std::make_unique<TCriticalSectionWrapper>();
  SpeedDialCS = std::make_unique<TCriticalSectionWrapper>();
}

QString TBookmarksDBThread::GetMutexName() const { return QStringLiteral("Quillmere_bookmarksdb_mutex"); }

QString TBookmarksDBThread::GetThreadsInfo() const { return FormatThreadsInfo(QStringLiteral("BookmarksDB (")); }

// Brings a file to a usable state in a fixed order. In a new table the triggers must exist before
// the default rows, since the insert trigger passes dates up to the root. The speed-dial table
// comes last and is checked for old and new files alike.
bool TBookmarksDBThread::CheckTables() {
  if (!TCommonBookmarksDBThread::CheckTables()) return false;
  if (TableExists(QStringLiteral("bookmarks"))) {
    // An existing table needs no default content, but without a root row to find the open fails.
    if (!LookUpRoot(std::make_unique<TBookmark>())) return false;
  } else if (!CreateBookmarksTable() || !CreateTriggers(ColumnPrefix()) || !InsertDefaultBookmarks()) {
    return false;
  }
  return CheckSpeedDialTable();
}

// --- The thread body ----------------------------------------------------------------

void TBookmarksDBThread::Execute() {
  win::MSG Msg;
  // Under Win32 rules a thread has no message queue until it first calls such a function, and
  // posting to it fails before that. Peeking without removing creates the queue before the slow
  // open begins.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  const bool Opened = FDownloadManagerObj != nullptr && OpenDatabase(false);
  SetStatus(Opened ? THREAD_STATUS_IDLE : THREAD_STATUS_ERROR);
  // Loaded before the ready status goes out, so the tiles are there when the owner hears of it.
  if (Opened) LoadSpeedDial(0);
  if (FDownloadManagerObj != nullptr) FDownloadManagerObj->NextStatus(DM_STATUS_BOOKMARKSDB_READY, Opened);
  // The owner has been told of the failure by now; the thread ends without serving requests.
  if (!Opened) return;
  ServeRequests([this](const win::MSG& aMsg) { HandleMessage(aMsg); });
}

// Runs one request on this thread. wParam carries the window that wants the answer, 0 for none,
// and lParam a bookmark id or search id where the request has one. Requests not listed here go to
// the cache thread's handler.
bool TBookmarksDBThread::HandleMessage(const win::MSG& aMsg) {
  const auto Window = static_cast<win::HWND>(aMsg.wParam);
  switch (aMsg.message) {
    case DB_FULL_CHECK_MSG: CheckIntegrity(true, Window); break;
    case DB_QUICK_CHECK_MSG: CheckIntegrity(false, Window); break;
    case BOOKMARKS_SAVE_ALL_MSG: SaveAllBookmarks(Window); break;
    case BOOKMARKS_STORE_PENDING_MSG: InsertPendingBookmarks(); break;
    case BOOKMARKS_SELECT_ALL_MSG: SelectAll(Window); break;
    case BOOKMARKS_STORE_FAVICONS_MSG: StoreFavIconHashes(); break;
    case BOOKMARKS_SEARCH_AC_MSG: SearchAutoComplete(Window, static_cast<int>(aMsg.lParam)); break;
    case SPEED_DIAL_LOAD_MSG: LoadSpeedDial(Window); break;
    case SPEED_DIAL_SAVE_MSG: StoreSpeedDial(); break;
    case BOOKMARKS_UPDATE_MSG: WritePendingUpdate(Window); break;
    case BOOKMARKS_DELETE_MSG: {
      const bool Deleted = SyncBookmarkDeletion(static_cast<int>(aMsg.lParam));
      if (Window != 0) win::PostMessage(Window, BOOKMARKS_DELETED_MSG, Deleted ? 1 : 0, 0);
      break;
    }
    default: return TCommonCacheDBThread::HandleMessage(aMsg);
  }
  return true;
}

// --- Rows -----------------------------------------------------------------------------

QString TBookmarksDBThread::InsertSQL() const {
  return QStringLiteral(
      "INSERT INTO bookmarks (bk_type, bk_uri, bk_name, bk_icon_hash, bk_parent_id, bk_last_modified, bk_position) "
      "VALUES (?, ?, ?, ?, ?, ?, ?);");
}

// Also true for classes derived from TBookmark, since dynamic_cast accepts them.
bool TBookmarksDBThread::IsOwnKind(const TCommonBookmark& aBookmark) const {
  return dynamic_cast<const TBookmark*>(&aBookmark) != nullptr;
}

// Fills the parameters of InsertSQL, whose numbers must follow its column list. The parent id and
// the date come from the caller and not from the entry, so an entry can be written under another
// parent than the one it names.
bool TBookmarksDBThread::BindInsertRow(sqlite3_stmt* aStatement, const TCommonBookmark& aBookmark, int aParentID,
                                       const QString& aDate) {
  // An entry of the common kind (a copy that lost its web fields) has no address.
  static const QString kNoURI;
  const auto* Web = dynamic_cast<const TBookmark*>(&aBookmark);
  const QString& URI = Web != nullptr ? Web->URI() : kNoURI;
  // The unsigned hash goes into a signed column bit for bit: a hash with all 64 bits set is stored
  // as -1, and the cast in ReadRow turns it back.
  const quint64 Hash = Web != nullptr ? Web->IconHash() : 0;
  return BindInt64(aStatement, 1, aBookmark.BookmarkType()) && BindText(aStatement, 2, URI) &&
         BindText(aStatement, 3, aBookmark.Name()) && BindInt64(aStatement, 4, static_cast<qint64>(Hash)) &&
         BindInt64(aStatement, 5, aParentID) && BindText(aStatement, 6, aDate) &&
         BindInt64(aStatement, 7, aBookmark.Position());
}

// Builds an entry from a row laid out as bookmarks.*. Pass aWithIcon only for statements made from
// kSelectWithIcon, because a plain SELECT * has no column 8.
std::unique_ptr<TBookmark> TBookmarksDBThread::ReadRow(sqlite3_stmt* aStatement, bool aWithIcon) {
  auto Bookmark = std::make_unique<TBookmark>();
  Bookmark->SetID(ColumnInt(aStatement, 0));
  Bookmark->SetBookmarkType(ColumnInt(aStatement, 1));
  Bookmark->SetURI(ColumnText(aStatement, 2));
  Bookmark->SetName(ColumnText(aStatement, 3));
  // The hash is a 64-bit pattern, stored in the signed column as it is.
  Bookmark->SetIconHash(static_cast<quint64>(ColumnInt64(aStatement, 4)));
  Bookmark->SetParentID(ColumnInt(aStatement, 5));
  Bookmark->SetLastModified(DBTextToDateTime(ColumnText(aStatement, 6)));
  Bookmark->SetPosition(ColumnInt(aStatement, 7));
  // A hash of 0 means no icon, so a cache row that happened to match 0 would not be used.
  if (aWithIcon && Bookmark->IconHash() != 0) Bookmark->SetFavIcon(ColumnBytes(aStatement, 8));
  return Bookmark;
}

// Reads one row into the caller's object, without its children.
bool TBookmarksDBThread::ReadBookmark(int aID, TBookmark& aBookmark) {
  if (!ReadRowByID(aID, aBookmark, [this](sqlite3_stmt* aRow) { return ReadRow(aRow, false); })) return false;
  // Callers such as GetFullBookmarkPath reuse one object for several rows; an icon left from the
  // previous one would otherwise stick to this row.
  aBookmark.SetFavIcon({});
  return true;
}

// Adds the children of aParentID to aParent in position order, each with its icon from the cache.
bool TBookmarksDBThread::ReadChildren(int aParentID, TCommonBookmark& aParent) {
  return ReadChildRows(kSelectWithIcon +
                           QStringLiteral(" WHERE (bookmarks.bk_parent_id = ?)  ORDER BY bookmarks.bk_position;"),
                       aParentID, aParent, [this](sqlite3_stmt* aRow) { return ReadRow(aRow, true); }, true);
}

// --- Select-all -------------------------------------------------------------------------

bool TBookmarksDBThread::SelectAll(win::HWND aHandle) {
  // The order by parent and then position puts the children of one folder next to each other, the
  // same order TBookmarkList::SortBookmarks makes.
  return SelectAllRows(aHandle,
                       kSelectWithIcon + QStringLiteral(" ORDER BY bookmarks.bk_parent_id,bookmarks.bk_position;"),
                       [this](sqlite3_stmt* aRow) { return ReadRow(aRow, true); }, FDownloadManagerObj != nullptr);
}

// The base class hands over an object of its own; its content is copied into the caller's entry
// and the object is freed on return. On failure aBookmark is not touched.
bool TBookmarksDBThread::CopySingleResult(TCommonBookmark& aBookmark, int aID) {
  std::unique_ptr<TCommonBookmark> First;
  if (!TCommonBookmarksDBThread::CopySingleResult(First, aID)) return false;
  aBookmark.CopyBookmark(First.get());
  return true;
}

// --- Operations on the caller's thread --------------------------------------------------

bool TBookmarksDBThread::SelectAllFolders(TBookmarkList& aBookmarkList) {
  TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return false;
  TBusy Busy(*this);
  TSQLiteStatement Statement;
  // The test is for "not a plain bookmark", so rows of every other type come along. The rows
  // arrive sorted as TBookmarkList expects them.
  if (!PrepareStatement(QStringLiteral("SELECT *  FROM bookmarks WHERE (bk_type<>?) ORDER BY bk_parent_id,bk_position;"),
                        Statement) ||
      !BindInt64(Statement, 1, BOOKMARK_TYPE_BOOKMARK))
    return false;
  bool Result = false;
  while (!Terminated() && StepStatement(Statement) == SQLITE_ROW) {
    // The list takes over the released pointer, so the caller must empty it with ClearAndFree.
    // Entries are appended to what the list already holds.
    aBookmarkList.Add(ReadRow(Statement, false).release());
    Result = true;
  }
  return Result;
}

// Adds the entry behind the last child of its parent, so ParentID must be set and any position it
// had is overwritten.
bool TBookmarksDBThread::InsertBookmark(TBookmark& aBookmark) {
  TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return false;
  bool Found = false;
  // The mutex is held over both the query and the insert; otherwise two inserts could read the
  // same maximum and share a position. With a highest position of 4 the new entry gets 5.
  const qint64 Last = QueryInt(QStringLiteral("SELECT MAX(bk_position) FROM bookmarks WHERE (bk_parent_id=?);"),
                               [&](sqlite3_stmt* S) { return BindInt64(S, 1, aBookmark.ParentID()); }, Found);
  aBookmark.SetPosition(static_cast<int>(Last) + 1);
  return InsertBookmarkRow(aBookmark, true);
}

bool TBookmarksDBThread::SyncBookmarkDeletion(int aID) {
  TDBMutexLock Lock(DB_Mutex.get());
  // Row ids start at 1 here, so 0 and negative ids are turned away before any SQL runs.
  if (!Lock.Locked() || Refused() || aID <= 0) return false;
  TBusy Busy(*this);
  return RunStatement(QStringLiteral("DELETE FROM bookmarks WHERE (id=?);"),
                      [&](sqlite3_stmt* S) { return BindInt64(S, 1, aID); });
}

// Writes the name alone, for the row named by ID(); other changes in aBookmark need
// AsyncBookmarkUpdate.
bool TBookmarksDBThread::UpdateBookmarkName(TBookmark& aBookmark) {
  TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return false;
  TBusy Busy(*this);
  return InTransaction([&] {
    return RunStatement(QStringLiteral("UPDATE bookmarks SET bk_name=? WHERE (id=?);"), [&](sqlite3_stmt* S) {
      return BindText(S, 1, aBookmark.Name()) && BindInt64(S, 2, aBookmark.ID());
    });
  });
}

// Passes two readers to the shared folder logic, one for a single row and one for the children.
// aReplaced tells the caller that the root was loaded in place of the folder asked for.
bool TBookmarksDBThread::SelectParentBookmark(int aParentID, TBookmark& aBookmark, bool& aReplaced) {
  aBookmark.SetFavIcon({});
  // The folder handed in is a web bookmark, so every row read into it is one.
  return SelectFolderOrRoot(
      aParentID, aBookmark, aReplaced,
      [this](int aID, TCommonBookmark& aRow) { return ReadBookmark(aID, static_cast<TBookmark&>(aRow)); },
      [this](int aID, TCommonBookmark& aFolder) { return ReadChildren(aID, aFolder); });
}

bool TBookmarksDBThread::GetFullBookmarkPath(int aBookmarkID, QString& aPath) {
  aPath.clear();
  TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return false;
  TBusy Busy(*this);
  TBookmark Row;
  if (!ReadBookmark(aBookmarkID, Row)) return false;
  // Row serves as the cursor: it starts as the bookmark itself, and each call of the reader
  // overwrites it with the next parent up. No list of ancestors is kept.
  aPath = WalkBookmarkPath(Row, [&](int aParentID) { return ReadBookmark(aParentID, Row); });
  return true;
}

bool TBookmarksDBThread::CheckURI(const QString& aURI) {
  // Folders have an empty address: an empty one is no bookmarked page.
  if (aURI.isEmpty()) return false;
  TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return false;
  TBusy Busy(*this);
  bool Found = false;
  // The comparison is exact, including case, so "/Page" and "/page" are different addresses. The
  // first column of SELECT * is the id, which is the number tested below.
  const qint64 ID = QueryInt(QStringLiteral("SELECT * FROM bookmarks WHERE (bk_uri = ?);"),
                             [&](sqlite3_stmt* S) { return BindText(S, 1, aURI); }, Found);
  return Found && ID > 0;
}

// --- Queued work ----------------------------------------------------------------------------

void TBookmarksDBThread::StoreBookmark(const QString& aURI, const QString& aName, int aType, int aParentID,
                                       int aPosition, quint64 aHash, TDateTime aLastModified) {
  // An entry without an address is dropped, so this path cannot store folders that have none.
  if (Terminated() || aURI.isEmpty()) return;
  auto Bookmark = std::make_unique<TBookmark>();
  // An entry without a name shows its address instead of an empty line.
  Bookmark->SetName(aName.isEmpty() ? aURI : aName);
  Bookmark->SetURI(aURI);
  Bookmark->SetBookmarkType(aType);
  Bookmark->SetPosition(aPosition);
  Bookmark->SetIconHash(aHash);
  Bookmark->SetLastModified(aLastModified);
  // A negative parent stands for the top level: -1 becomes the id of the root, while 0 and above
  // are kept.
  Bookmark->SetParentID(aParentID < 0 ? RootBookmarkID() : aParentID);
  AddPendingBookmark(std::move(Bookmark));
}

// The queue gets a copy of its own, so the caller may change or free aBookmark right after the
// call. WritePendingUpdate writes it later on this object's thread.
bool TBookmarksDBThread::AsyncBookmarkUpdate(const TBookmark& aBookmark, win::HWND aHandle) {
  auto Copy = std::make_unique<TBookmark>();
  Copy->CopyBookmark(&aBookmark);
  return QueueBookmarkUpdate(std::move(Copy), aHandle);
}

// Writes the queued entry over its whole row, so a field the caller left unset replaces the stored
// value. The date is the one in the entry, not the time of writing.
bool TBookmarksDBThread::WritePendingUpdate(win::HWND aHandle) {
  return WriteQueuedBookmarkUpdate(aHandle, [this](const TCommonBookmark& aRow) {
    if (Refused()) return false;
    TBusy Busy(*this);
    // The queue holds only the copies made above.
    const auto& Row = static_cast<const TBookmark&>(aRow);
    const QString Date = DateTimeToDBText(Row.LastModified());
    return InTransaction([&] {
      return RunStatement(
          QStringLiteral("UPDATE bookmarks SET bk_type=?, bk_uri=?, bk_name=?, bk_icon_hash=?, bk_parent_id=?, "
                         "bk_last_modified=?, bk_position=?   WHERE (id=?);"),
          [&](sqlite3_stmt* S) {
            return BindInt64(S, 1, Row.BookmarkType()) && BindText(S, 2, Row.URI()) && BindText(S, 3, Row.Name()) &&
                   BindInt64(S, 4, static_cast<qint64>(Row.IconHash())) && BindInt64(S, 5, Row.ParentID()) &&
                   BindText(S, 6, Date) && BindInt64(S, 7, Row.Position()) && BindInt64(S, 8, Row.ID());
          });
    });
  });
}

// Queues a hash for all bookmarks with this address and wakes the thread once per batch: three
// calls before it gets to work post a single message, and StoreFavIconHashes then writes all
// three.
void TBookmarksDBThread::UpdateFavIconHash(const QString& aURI, quint64 aHash) {
  if (Terminated()) return;
  TCSGuard ListGuard(FavIconCS.get());
  if (!ListGuard) return;
  FFavIconList.push_back({aURI, aHash});
  TCSGuard PendingGuard(HasPendingFavIconsCS.get());
  if (!PendingGuard || FHasPendingFavIcons) return;
  // The flag takes the result of the post, so a failed post leaves it false and the next hash
  // tries again.
  FHasPendingFavIcons = win::PostThreadMessage(ThreadID(), BOOKMARKS_STORE_FAVICONS_MSG, 0, 0);
}

bool TBookmarksDBThread::StoreFavIconHashes() {
  bool Result = false;
  {
    // FavIconCS is taken before HasPendingFavIconsCS, as in UpdateFavIconHash; the opposite order
    // in either place could deadlock the two threads.
    TDBMutexLock Lock(DB_Mutex.get());
    TCSGuard ListGuard(FavIconCS.get());
    TCSGuard PendingGuard(HasPendingFavIconsCS.get());
    if (!Lock.Locked() || !ListGuard || !PendingGuard || Terminated() || FFavIconList.empty()) return false;
    // The next hash posts again whatever happens here; what cannot be written now
    // stays queued for that next batch.
    FHasPendingFavIcons = false;
    if (Status() != THREAD_STATUS_ERROR) {
      TTransactionScope Transaction(*this);
      if (Transaction.Begun()) {
        TBusy Busy(*this);
        // One time for the whole batch, so its rows share the same date.
        const QString Now = DateTimeToDBText(NowUTC());
        // Starts as true and is joined with each outcome. RunStatement stands to the left of the
        // "&&" below, so it still runs after an earlier item has failed.
        Result = true;
        for (const TFavIconItem& Item : FFavIconList) {
          if (Terminated()) break;
          // A failed item does not stop the others.
          Result = RunStatement(QStringLiteral("UPDATE bookmarks SET bk_icon_hash=?, bk_last_modified=? WHERE "
                                               "(bk_uri=?);"),
                                [&](sqlite3_stmt* S) {
                                  return BindInt64(S, 1, static_cast<qint64>(Item.hash)) && BindText(S, 2, Now) &&
                                         BindText(S, 3, Item.URI);
                                }) &&
                   Result;
        }
        // The list is cleared only after a successful commit; when the commit fails, the hashes
        // stay for the next batch.
        if (Transaction.Commit())
          FFavIconList.clear();
        else
          Result = false;
      }
    }
  }
  SendDMMessage(DM_FAVICONS_UPDATED_MSG, Result ? 1 : 0, 0);
  return Result;
}

// A null resource removes the icon. When the resource cannot be copied, the bookmark keeps the
// icon it had.
bool TBookmarksDBThread::CopyFromFavIcon(TBookmark& aBookmark, TResourceElement* aSrcResource, bool) {
  if (aSrcResource == nullptr) {
    aBookmark.SetFavIcon({});
    return true;
  }
  QByteArray Bytes;
  if (!aSrcResource->CopyToBuffer(Bytes)) return false;
  aBookmark.SetFavIcon(Bytes);
  return true;
}

// --- Completion -------------------------------------------------------------------------

bool TBookmarksDBThread::CopyFromACData(TBookmarkACData& aSrcACData) {
  // Sets up the search that SearchAutoComplete will run. The old results go at once, because they
  // would not belong to the new SearchID.
  TCSGuard Guard(ACDataCS.get());
  if (!Guard) return false;
  FACData.Results.clear();
  FACData.SearchID = aSrcACData.SearchID;
  FACData.SearchStr = aSrcACData.SearchStr;
  return true;
}

// Hands the results to the search that asked for them: with search 5 stored, a request for search
// 4 gets false and its list is left alone.
bool TBookmarksDBThread::CopyToACData(TBookmarkACData& aDstACData) {
  TCSGuard Guard(ACDataCS.get());
  if (!Guard || aDstACData.SearchID != FACData.SearchID || aDstACData.SearchRslt == nullptr) return false;
  // The caller's list must own its entries, since the old ones are freed here and released copies
  // are added below.
  aDstACData.SearchRslt->ClearAndFree();
  for (const std::unique_ptr<TBookmark>& Result : FACData.Results) {
    auto Copy = std::make_unique<TBookmark>();
    Copy->CopyBookmark(Result.get());
    aDstACData.SearchRslt->Add(Copy.release());
  }
  return true;
}

bool TBookmarksDBThread::SearchAutoComplete(win::HWND aHandle, int aSearchID) {
  bool Result = false;
  {
    // Both locks are held to the end of the search, so SearchID and text cannot change while rows
    // are being collected.
    TDBMutexLock Lock(DB_Mutex.get());
    TCSGuard Guard(ACDataCS.get());
    // A newer search replaced this one: only the latest is carried out.
    if (Lock.Locked() && Guard && aSearchID == FACData.SearchID && !Refused() &&
        !BlankSearch(FACData.SearchStr) && FDownloadManagerObj != nullptr) {
      // The pattern matches anywhere in the address or the name: "qt" becomes "%qt%". SQLite's
      // LIKE ignores case for ASCII letters by default.
      TBusy Busy(*this);
      // The user's "%" and "_" stay wildcards; the text is bound, never part of the SQL.
      const QString Pattern = QLatin1Char('%') + FACData.SearchStr + QLatin1Char('%');
      TSQLiteStatement Statement;
      FACData.Results.clear();
      if (PrepareStatement(kSelectWithIcon + QStringLiteral(" WHERE (bookmarks.bk_type=?) AND ((bookmarks.bk_uri LIKE "
                                                            "?) OR (bookmarks.bk_name LIKE ?))"),
                           Statement) &&
          BindInt64(Statement, 1, BOOKMARK_TYPE_BOOKMARK) && BindText(Statement, 2, Pattern) &&
          BindText(Statement, 3, Pattern)) {
        while (!Terminated() && StepStatement(Statement) == SQLITE_ROW)
          FACData.Results.push_back(ReadRow(Statement, true));
        Result = !FACData.Results.empty();
      }
    }
  }
  // Sent after the locks are released, and also when the search was outdated or found nothing. The
  // search id goes along so that the window can tell which request is answered.
  if (aHandle != 0) win::PostMessage(aHandle, BOOKMARKS_AC_DONE_MSG, Result ? 1 : 0, aSearchID);
  return Result;
}
