/*
 * Moves bookmark rows between one SQLite table and the windows that show or edit them. Callers on
 * other threads put bookmarks into a queue and post a message; the database thread takes what is
 * queued, writes it under DB_Mutex and reports the outcome. Reading goes the other way: a select
 * fills one result list, and a caller empties it by taking its rows. Each queue's lock is held
 * across both the push and the post. LookUpRoot supplies the root id on which folder reads fall
 * back and from which whole-tree saves start.
 */
#include "bookmarks/uCommonBookmarksDBThread.h"

#include <unordered_map>
#include <unordered_set>

#include "foundation/uDateTime.h"
#include "platform/win/Messages.h"
#include "service/manager/uBookmarkDBThreadLinks.h"
#include "storage/core/uStorageLog.h"

TCommonBookmarksDBThread::TCommonBookmarksDBThread(IDatabaseOwner* aDownloadManagerObj)
    : TCommonCacheDBThread(aDownloadManagerObj) {}

TCommonBookmarksDBThread::~TCommonBookmarksDBThread() {
  // The thread ends first, so no handler is running when the locks are marked. They are null when
  // AfterConstruction never ran, hence the test in the loop.
  StopThread();
  for (TCriticalSectionWrapper* CS : {BmkListCS.get(), HasPendingBookmarksCS.get(), RsltBookmarkListCS.get(),
                                      SaveListCS.get(), BookmarkCS.get()})
    if (CS != nullptr) CS->MarkDestroyed();
  if (RsltBookmarkList) RsltBookmarkList->ClearAndFree();
}

void TCommonBookmarksDBThread::AfterConstruction() {
  TCommonCacheDBThread::AfterConstruction();
  // The queues and the result list depend on these locks, so none of their methods may be called
  // before this step.
  HasPendingBookmarksCS = std::make_unique<TCriticalSectionWrapper>();
  RsltBookmarkListCS = std::make_unique<TCriticalSectionWrapper>();
  BmkListCS = std::make_unique<TCriticalSectionWrapper>();
  SaveListCS = std::make_unique<TCriticalSectionWrapper>();
  BookmarkCS = std::make_unique<TCriticalSectionWrapper>();
}

// --- Reading rows -----------------------------------------------------------------

bool TCommonBookmarksDBThread::SelectAllRows(win::HWND aHandle, const QString& aSQL, const TRowReader& aRead,
                                             bool aReady) {
  bool Result = false;
  {
    // DB_Mutex comes before the list lock. Both are released at the end of this block, before the
    // answer is posted, so a window that reacts at once does not have to wait for them.
    TDBMutexLock Lock(DB_Mutex.get());
    TCSGuard Guard(RsltBookmarkListCS.get());
    if (Lock.Locked() && Guard && !Refused() && aReady) {
      TBusy Busy(*this);
      TSQLiteStatement Statement;
      if (PrepareStatement(aSQL, Statement)) {
        // The old list is dropped only after the statement was prepared: a select that fails
        // earlier answers 0 and leaves the previous rows in place. A select without rows also
        // answers 0, but leaves a new, empty list.
        TBookmarkList& Rows = NewResultList();
        while (!Terminated() && StepStatement(Statement) == SQLITE_ROW) Rows.Add(aRead(Statement).release());
        Result = Rows.Count() > 0;
      }
    }
  }
  // Answered in every case, so the window never waits for good.
  if (aHandle != 0) win::PostMessage(aHandle, BOOKMARKS_SELECTED_MSG, Result ? 1 : 0, 0);
  return Result;
}

bool TCommonBookmarksDBThread::SelectFolderOrRoot(int aParentID, TCommonBookmark& aFolder, bool& aReplaced,
                                                  const TFolderReader& aRead, const TFolderReader& aReadChildren) {
  // Cleared ahead of the early returns, so a failed call does not report a replacement.
  aReplaced = false;
  TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return false;
  TBusy Busy(*this);
  aFolder.FreeChildren();
  aFolder.Initialize();
  int ID = aParentID;
  if (!aRead(ID, aFolder)) {
    // The folder went meanwhile: the root stands in for it.
    ID = RootBookmarkID();
    if (!aRead(ID, aFolder)) return false;
    aReplaced = true;
  }
  // ID is the folder that was really read. If 42 is asked for but gone and the root is 1, aRead
  // fails on 42 and succeeds on 1, and the children of 1 are loaded.
  return aReadChildren(ID, aFolder);
}

bool TCommonBookmarksDBThread::ReadRowByID(int aID, TCommonBookmark& aBookmark, const TRowReader& aRead) {
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT * FROM bookmarks WHERE (id=?);"), Statement) ||
      !BindInt64(Statement, 1, aID) || StepStatement(Statement) != SQLITE_ROW)
    return false;
  // The object from aRead is a temporary, freed at the end of this statement. When there is no
  // row, aBookmark has not been touched.
  aBookmark.CopyBookmark(aRead(Statement).get());
  return true;
}

bool TCommonBookmarksDBThread::ReadChildRows(const QString& aSQL, int aParentID, TCommonBookmark& aParent,
                                             const TRowReader& aRead, bool aReplace) {
  TSQLiteStatement Statement;
  if (!PrepareStatement(aSQL, Statement) || !BindInt64(Statement, 1, aParentID)) return false;
  // The old children go only once the statement is prepared and bound; a failure before that
  // leaves the parent as it was.
  if (aReplace) aParent.FreeChildren();
  // Starting at SQLITE_ROW makes a stop before the first step count as incomplete. Only
  // SQLITE_DONE is success: an empty folder returns true with no children, while a stop after two
  // rows returns false with those two already in aParent.
  int Step = SQLITE_ROW;
  while (!Terminated() && (Step = StepStatement(Statement)) == SQLITE_ROW)
    aParent.Children().Add(aRead(Statement).release());
  return Step == SQLITE_DONE;
}

// --- The update queue -------------------------------------------------------------

bool TCommonBookmarksDBThread::QueueBookmarkUpdate(std::unique_ptr<TCommonBookmark> aCopy, win::HWND aHandle) {
  // The lock spans push and post. The entry removed after a failed post is therefore the one just
  // added, and the database thread cannot take it before the outcome is known.
  TCSGuard Guard(BookmarkCS.get());
  if (!Guard || Terminated()) return false;
  FPendingUpdates.push_back({std::move(aCopy), aHandle});
  if (win::PostThreadMessage(ThreadID(), BOOKMARKS_UPDATE_MSG, static_cast<win::WPARAM>(aHandle), 0)) return true;
  FPendingUpdates.pop_back();
  return false;
}

bool TCommonBookmarksDBThread::WriteQueuedBookmarkUpdate(win::HWND aHandle,
                                                         const std::function<bool(const TCommonBookmark&)>& aWrite) {
  TPendingUpdate Update;
  {
    // The lock covers only the taking of the entry and is released before DB_Mutex is requested,
    // so callers can queue further edits during a slow write.
    TCSGuard Guard(BookmarkCS.get());
    if (Guard && !FPendingUpdates.empty()) {
      Update = std::move(FPendingUpdates.front());
      FPendingUpdates.pop_front();
    }
  }
  bool Result = false;
  if (Update.Bookmark) {
    TDBMutexLock Lock(DB_Mutex.get());
    // The update has left the queue by now and is not put back: after a failed write the 0 in the
    // answer is all that remains of it.
    Result = Lock.Locked() && aWrite(*Update.Bookmark);
  }
  if (aHandle != 0) win::PostMessage(aHandle, BOOKMARKS_UPDATED_MSG, Result ? 1 : 0, 0);
  return Result;
}

// --- The result list ------------------------------------------------------------

TBookmarkList& TCommonBookmarksDBThread::NewResultList() {
  // ClearResultList takes the list lock while the caller already holds it, so that lock has to
  // admit the same thread twice. The Copy methods rely on this too.
  ClearResultList();
  RsltBookmarkList = std::make_unique<TBookmarkList>();
  RsltBookmarkListID = BOOKMARKS_ALL_ROWS;
  return *RsltBookmarkList;
}

void TCommonBookmarksDBThread::ClearResultList() {
  TCSGuard Guard(RsltBookmarkListCS.get());
  if (!Guard) return;
  // Frees every row still in the list. Code that hands rows out must first clear the list or null
  // their slots, or the new owner would be left with freed objects.
  if (RsltBookmarkList) RsltBookmarkList->ClearAndFree();
  RsltBookmarkList.reset();
  RsltBookmarkListID = BOOKMARKS_ALL_ROWS;
}

bool TCommonBookmarksDBThread::CopyAllResults(TBookmarkList& aRsltList) {
  TCSGuard Guard(RsltBookmarkListCS.get());
  if (!Guard || Terminated() || !RsltBookmarkList || RsltBookmarkListID != BOOKMARKS_ALL_ROWS) return false;
  // The rows change owner: the result list lets go of them without freeing.
  aRsltList.AddItems(RsltBookmarkList.get());
  RsltBookmarkList->Clear();
  // The list is empty by now, so this only drops it; a second call then finds no list and returns
  // false.
  ClearResultList();
  return true;
}

bool TCommonBookmarksDBThread::CopyResultsParentID(int aParentID, TCommonBookmark& aParentBookmark) {
  TCSGuard Guard(RsltBookmarkListCS.get());
  if (!Guard || Terminated() || !RsltBookmarkList || aParentID != RsltBookmarkListID) return false;
  aParentBookmark.FreeChildren();
  TBookmarkList& Rows = *RsltBookmarkList;
  int Moved = 0;
  for (; Moved < Rows.Count() && !Terminated(); ++Moved) {
    aParentBookmark.Children().Add(Rows[Moved]);
    // The null slot keeps ClearResultList from freeing a row that now belongs to the parent. If
    // the thread is told to end after 3 of 10 rows, the parent keeps those 3, the other 7 are
    // freed, and the call still returns true.
    Rows[Moved] = nullptr;
  }
  ClearResultList();
  return true;
}

bool TCommonBookmarksDBThread::CopySingleResult(std::unique_ptr<TCommonBookmark>& aBookmark, int aID) {
  // Emptied before any check, so a refused call does not leave the caller with an earlier object.
  aBookmark.reset();
  TCSGuard Guard(RsltBookmarkListCS.get());
  if (!Guard || Terminated() || (aID >= 0 && aID != RsltBookmarkListID) || !RsltBookmarkList ||
      RsltBookmarkList->Count() == 0)
    return false;
  aBookmark.reset((*RsltBookmarkList)[0]);
  (*RsltBookmarkList)[0] = nullptr;
  // Frees the second and later rows; the first one has left its slot.
  ClearResultList();
  return aBookmark != nullptr;
}

bool TCommonBookmarksDBThread::SaveAllResults(win::HWND aHandle, const TFastList<TCommonBookmark>& aList) {
  if (Terminated()) return false;
  // A copy of its own: a select-all or another window's save that comes before
  // this one is handled can neither take nor replace it, and the caller may free
  // or edit its objects at once.
  TSaveJob Job;
  // The cloning runs before SaveListCS is taken, so a large tree holds up neither the database
  // thread nor another window's save.
  Job.Handle = aHandle;
  Job.Tree = std::make_unique<TBookmarkList>();
  for (int I = 0; I < aList.Count(); ++I)
    if (aList[I] != nullptr) Job.Tree->Add(aList[I]->Clone().release());
  TCSGuard Guard(SaveListCS.get());
  if (!Guard || Terminated()) {
    Job.Tree->ClearAndFree();
    return false;
  }
  FSaveJobs.push_back(std::move(Job));
  if (win::PostThreadMessage(ThreadID(), BOOKMARKS_SAVE_ALL_MSG, static_cast<win::WPARAM>(aHandle), 0)) return true;
  // SaveListCS is still held, so back() is the job pushed above. Its clones are freed here because
  // no message will ever lead to them.
  FSaveJobs.back().Tree->ClearAndFree();
  FSaveJobs.pop_back();
  return false;
}

// --- Save-all ---------------------------------------------------------------------

bool TCommonBookmarksDBThread::SaveAllBookmarks(win::HWND aHandle) {
  TSaveJob Job;
  {
    TCSGuard Guard(SaveListCS.get());
    if (Guard && !FSaveJobs.empty()) {
      Job = std::move(FSaveJobs.front());
      FSaveJobs.pop_front();
    }
  }
  bool Result = false;
  {
    // SaveListCS is released by now, so windows can hand in more trees during a long save. A
    // failed job is not queued again; the window has to hand its tree in once more.
    TDBMutexLock Lock(DB_Mutex.get());
    Result = Lock.Locked() && Job.Tree && StoreAllBookmarks(*Job.Tree);
  }
  if (Job.Tree) Job.Tree->ClearAndFree();
  if (aHandle != 0) win::PostMessage(aHandle, BOOKMARKS_SAVED_MSG, Result ? 1 : 0, 0);
  return Result;
}

bool TCommonBookmarksDBThread::StoreAllBookmarks(const TFastList<TCommonBookmark>& aTree) {
  if (Refused()) return false;
  const int RootID = RootBookmarkID();
  // The children of each folder by its id in the handed-in tree, in list order
  // (the caller sorts by parent and position).
  std::unordered_map<int, std::vector<const TCommonBookmark*>> ChildrenOf;
  int Entries = 0;
  for (int I = 0; I < aTree.Count(); ++I) {
    const TCommonBookmark* Entry = aTree[I];
    if (Entry == nullptr || Entry->BookmarkType() == BOOKMARK_TYPE_ROOT) continue;
    ChildrenOf[Entry->ParentID()].push_back(Entry);
    // Counts what has to be written, for the comparison after the walk. An empty tree counts 0,
    // passes that comparison and leaves only the root in the table.
    ++Entries;
  }

  TTransactionScope Transaction(*this);
  if (!Transaction.Begun()) return false;
  SetStatus(THREAD_STATUS_BUSY);
  const QString Prefix = ColumnPrefix();
  const QString Now = DateTimeToDBText(NowUTC());
  // The old rows must go before the new ones come in, or the insert trigger would number new
  // entries after old ones with the same parent.
  bool Result = RunStatement(QStringLiteral("DELETE FROM bookmarks WHERE NOT(") + Prefix + QStringLiteral("type=0);"),
                             {}) &&
                RunStatement(QStringLiteral("UPDATE bookmarks SET ") + Prefix +
                                 QStringLiteral("last_modified=? WHERE (id=?);"),
                             [&](sqlite3_stmt* S) { return BindText(S, 1, Now) && BindInt64(S, 2, RootID); });
  TSQLiteStatement Insert;
  Result = Result && PrepareStatement(InsertSQL(), Insert);

  // Depth first from the root, each folder written before its children so that they
  // get its new id. The walk keeps its own stack: a deep tree needs no deep recursion.
  struct TLevel {
    // Points into ChildrenOf or at kNone. Neither changes during the walk, so the pointer stays
    // valid while Stack grows.
    const std::vector<const TCommonBookmark*>* Children;
    std::size_t Next;
    int NewParentID;
  };
  std::unordered_set<const TCommonBookmark*> Written;
  std::vector<TLevel> Stack;
  static const std::vector<const TCommonBookmark*> kNone;
  auto ChildrenOfID = [&](int aID) -> const std::vector<const TCommonBookmark*>* {
    const auto Found = ChildrenOf.find(aID);
    return Found == ChildrenOf.end() ? &kNone : &Found->second;
  };
  if (Result) Stack.push_back({ChildrenOfID(RootID), 0, RootID});
  while (Result && !Stack.empty() && !Terminated()) {
    // A reference into Stack, which the push_back at the end of the turn may invalidate by moving
    // the storage; Level is used only before that.
    TLevel& Level = Stack.back();
    if (Level.Next >= Level.Children->size()) {
      Stack.pop_back();
      continue;
    }
    const TCommonBookmark* Entry = (*Level.Children)[Level.Next++];
    // An entry reached twice (a folder whose id repeats) is written once.
    if (!Written.insert(Entry).second) continue;
    Result = BindInsertRow(Insert, *Entry, Level.NewParentID, Now) && StepStatement(Insert) == SQLITE_DONE;
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so the reset
    // comes before the next row.
    ResetStatement(Insert);
    if (!Result) break;
    // The walk looks children up by old id but writes them under the new one. If folder 5 goes in
    // as row 12, its level lists the children of 5 and binds 12 as their parent.
    const int NewID = static_cast<int>(SQLite3().sqlite3_last_insert_rowid(db));
    // A folder that bears the root's id is written but not entered: its level would be the root's
    // own child list, and entries still waiting there would land beneath it. Two folders sharing
    // id 5 also share one child list, and the first one reached gets all of it.
    if (Entry->BookmarkType() == BOOKMARK_TYPE_FOLDER && Entry->ID() != RootID)
      Stack.push_back({ChildrenOfID(Entry->ID()), 0, NewID});
  }
  // Entries that hang under no folder reached from the root would be lost without
  // a word: the save fails instead and the table keeps what it had.
  if (Result && static_cast<int>(Written.size()) != Entries) {
    // Example: of 10 entries, two folders name each other as parent. The walk from the root never
    // meets them, writes 8, and the save is refused with 2 reported.
    qCWarning(lcStorage) << FileName() << "a bookmark save was refused:" << Entries - static_cast<int>(Written.size())
                         << "entries hang under no folder of the tree";
    Result = false;
  }
  // A stop request during the walk also skips the commit, so a half-written tree does not replace
  // the old one.
  Result = Result && !Terminated() && Transaction.Commit();
  SetStatus(THREAD_STATUS_IDLE);
  return Result;
}

bool TCommonBookmarksDBThread::InsertBookmarkRow(TCommonBookmark& aBookmark, bool aUseTransaction) {
  if (Refused() || !IsOwnKind(aBookmark)) return false;
  std::unique_ptr<TTransactionScope> Transaction;
  // A lone insert gets its own transaction. The pending batch passes false because it has already
  // begun one, and SQLite does not nest BEGIN.
  if (aUseTransaction) {
    Transaction = std::make_unique<TTransactionScope>(*this);
    if (!Transaction->Begun()) return false;
  }
  SetStatus(THREAD_STATUS_BUSY);
  const QString Date = DateTimeToDBText(aBookmark.LastModified());
  bool Result = RunStatement(InsertSQL(), [&](sqlite3_stmt* S) {
    return BindInsertRow(S, aBookmark, aBookmark.ParentID(), Date);
  });
  if (Result) {
    const qint64 NewID = SQLite3().sqlite3_last_insert_rowid(db);
    // From here the object carries its row id, which LookUpRoot relies on after creating a root.
    aBookmark.SetID(static_cast<int>(NewID));
    Result = NewID > 0;
  }
  if (Transaction) Result = Transaction->Commit() && Result;
  SetStatus(THREAD_STATUS_IDLE);
  return Result;
}

// --- Opening ------------------------------------------------------------------------

bool TCommonBookmarksDBThread::LookUpRoot(std::unique_ptr<TCommonBookmark> aRoot) {
  bool Found = false;
  // The root is the row whose type is 0. When one is found, aRoot is freed unused; an id of 0
  // counts as not found.
  const qint64 ID = QueryInt(QStringLiteral("SELECT id FROM bookmarks WHERE (") + ColumnPrefix() +
                                 QStringLiteral("type=0);"),
                             {}, Found);
  if (Found && ID != 0) {
    SetRootBookmarkID(static_cast<int>(ID));
    return true;
  }
  if (!aRoot) return false;
  aRoot->SetRoot();
  if (!InsertBookmarkRow(*aRoot, true)) return false;
  SetRootBookmarkID(aRoot->ID());
  return true;
}

bool TCommonBookmarksDBThread::CreateTriggers(const QString& aPrefix) {
  const QString P = aPrefix;
  // The insert trigger runs with the new row already in the table, so MAX sees that row too. With
  // siblings at 1 and 2, a row inserted with position 0 gets 3; a first child inserted with 0 gets
  // 1. The insert and update triggers also copy the row's date to its parent. IF NOT EXISTS keeps
  // a trigger the file already has, so a changed text here does not reach existing files.
  return ExecuteSQL(QStringLiteral("CREATE TRIGGER IF NOT EXISTS bookmarks_bef_del BEFORE DELETE ON bookmarks FOR EACH "
                                   "ROW WHEN (OLD.") +
                    P + QStringLiteral("type=1) BEGIN DELETE FROM bookmarks WHERE (") + P +
                    QStringLiteral("parent_id=OLD.id); END")) == SQLITE_DONE &&
         ExecuteSQL(QStringLiteral("CREATE TRIGGER IF NOT EXISTS bookmarks_aft_ins AFTER INSERT ON bookmarks FOR EACH "
                                   "ROW BEGIN UPDATE bookmarks SET ") +
                    P + QStringLiteral("position=(SELECT MAX(") + P + QStringLiteral("position) + 1 FROM bookmarks WHERE (") +
                    P + QStringLiteral("parent_id=NEW.") + P + QStringLiteral("parent_id)) WHERE (id=NEW.id); UPDATE "
                                                               "bookmarks SET ") +
                    P + QStringLiteral("last_modified=NEW.") + P + QStringLiteral("last_modified WHERE (id=NEW.") + P +
                    QStringLiteral("parent_id); END")) == SQLITE_DONE &&
         ExecuteSQL(QStringLiteral("CREATE TRIGGER IF NOT EXISTS bookmarks_aft_upd AFTER UPDATE ON bookmarks FOR EACH "
                                   "ROW BEGIN UPDATE bookmarks SET ") +
                    P + QStringLiteral("last_modified=NEW.") + P + QStringLiteral("last_modified WHERE (id=NEW.") + P +
                    QStringLiteral("parent_id); END")) == SQLITE_DONE;
}

// --- The pending queue --------------------------------------------------------------

void TCommonBookmarksDBThread::AddPendingBookmark(std::unique_ptr<TCommonBookmark> aBookmark) {
  // This lock stays held while NotifyPendingBookmarks takes HasPendingBookmarksCS, the same order
  // as in InsertPendingBookmarks; the reverse order in one of them could deadlock. An object
  // refused here is freed on return.
  TCSGuard Guard(BmkListCS.get());
  if (!Guard || Terminated() || !aBookmark) return;
  FBmkList.push_back(std::move(aBookmark));
  NotifyPendingBookmarks();
}

void TCommonBookmarksDBThread::NotifyPendingBookmarks() {
  TCSGuard Guard(HasPendingBookmarksCS.get());
  // Five additions made before the thread gets to them cause one message: the first sets the mark,
  // the other four return here.
  if (!Guard || FHasPendingBookmarks) return;
  // A request that cannot be posted leaves the mark clear, so the next addition
  // tries again.
  FHasPendingBookmarks = win::PostThreadMessage(ThreadID(), BOOKMARKS_STORE_PENDING_MSG, 0, 0);
}

void TCommonBookmarksDBThread::ClearPendingBookmarks() {
  TCSGuard Guard(BmkListCS.get());
  if (Guard) FBmkList.clear();
}

int TCommonBookmarksDBThread::PendingBookmarkCount() {
  TCSGuard Guard(BmkListCS.get());
  return Guard ? static_cast<int>(FBmkList.size()) : 0;
}

void TCommonBookmarksDBThread::InsertPendingBookmarks() {
  bool Result = false;
  {
    // All three locks are held for the whole batch, so nothing is added or cleared while Done
    // counts through FBmkList. Threads that add a bookmark meanwhile wait for the commit.
    TDBMutexLock Lock(DB_Mutex.get());
    TCSGuard ListGuard(BmkListCS.get());
    TCSGuard PendingGuard(HasPendingBookmarksCS.get());
    if (!Lock.Locked() || !ListGuard || !PendingGuard || Terminated() || FBmkList.empty()) return;
    // From here on the next addition posts again, whatever this batch does: a
    // batch that cannot be written keeps its bookmarks for that next try.
    FHasPendingBookmarks = false;
    if (Status() == THREAD_STATUS_ERROR) return;
    TTransactionScope Transaction(*this);
    if (!Transaction.Begun()) {
      SendDMMessage(DM_REFRESH_DOCKED_BOOKMARKS_MSG, 0, 0);
      return;
    }
    std::size_t Done = 0;
    Result = true;
    for (; Done < FBmkList.size(); ++Done) {
      TCommonBookmark& Bookmark = *FBmkList[Done];
      // An object of another kind can never be written: it is dropped, not retried.
      if (!IsOwnKind(Bookmark)) continue;
      if (!InsertBookmarkRow(Bookmark, false)) {
        Result = false;
        break;
      }
    }
    if (Transaction.Commit()) {
      // With five queued and the fourth failing, Done is 3: the first three are committed and
      // leave the queue, two stay, and the report is 0. Skipped objects count in Done and leave
      // with them. After a failed commit nothing is erased.
      FBmkList.erase(FBmkList.begin(), FBmkList.begin() + static_cast<std::ptrdiff_t>(Done));
    } else {
      Result = false;
    }
  }
  SendDMMessage(DM_REFRESH_DOCKED_BOOKMARKS_MSG, Result ? 1 : 0, 0);
}

QString TCommonBookmarksDBThread::WalkBookmarkPath(TCommonBookmark& aRow, const std::function<bool(int)>& aReadParent) {
  QString Path;
  // A broken chain (a parent pointing back down) must not walk for ever: no path
  // is deeper than the table has rows.
  const qint64 MaxDepth = CountRows(QStringLiteral("SELECT COUNT(*) FROM bookmarks;"), {});
  // In a table of 10 rows, two folders that name each other as parent end the walk after 11 turns.
  for (qint64 Depth = 0; aRow.BookmarkType() != BOOKMARK_TYPE_ROOT && Depth <= MaxDepth; ++Depth) {
    Path.prepend(aRow.Name() + QLatin1Char('\\'));
    // Each parent is read over aRow, so the caller does not get its starting row back. A missing
    // parent ends the walk with the part of the path found so far.
    if (!aReadParent(aRow.ParentID())) break;
  }
  // For C inside B inside A the turns build C\, then B\C\, then A\B\C\, and the result is \A\B\C\.
  // The root adds no name, so the root itself gives a single backslash.
  return QLatin1Char('\\') + Path;
}
