// feeds.db: the folder tree and the subscriptions, and the scheduler's update jobs
// that follow the stored intervals.
#include "foundation/uDateTime.h"
#include "storage/core/uDBColumnNames.h"
#include "storage/messages/uFeedsDBColumns.h"
#include "storage/messages/uFeedsDBThread.h"
#include "storage/messages/uMessageDBMessages.h"
#include "platform/win/Messages.h"

namespace {

using namespace dbcol;

constexpr quint32 kMinute = 60000;  // milliseconds
// Colours keep only their low 24 bits, both when read and when bound for a write: 0xFF123456
// becomes 0x123456.
constexpr TColor kColorMask = 0xFFFFFF;

// In this table ffld_folderid holds the id of the parent folder, not the row's own id. The root is
// the row whose parent is -1, which ReadRootFolder binds here.
QString SelectRootFolder() {
  return QStringLiteral("SELECT * FROM folders WHERE (") + ffld_folderid + QStringLiteral("=?);");
}

// The columns after the id, as SELECT * gives them.
void ReadSubscriptionRow(sqlite3_stmt* aStatement, TFeedSubscription& aSubscription) {
  // The columns are read by position, so a statement passed here must select the whole row in
  // table order, and a column put in between would shift every index after it. Unread is no column
  // of the table; LoadSubscriptions counts it separately.
  aSubscription.id = ColumnInt(aStatement, 0);
  aSubscription.FolderID = ColumnInt(aStatement, 1);
  aSubscription.name = ColumnText(aStatement, 2);
  aSubscription.Link = ColumnText(aStatement, 3);
  aSubscription.update = static_cast<quint32>(ColumnInt64(aStatement, 4));
  aSubscription.color = static_cast<TColor>(ColumnInt64(aStatement, 5)) & kColorMask;
  aSubscription.AnnType = static_cast<quint8>(ColumnInt64(aStatement, 6));
}

}  // namespace

// Takes the first row with parent -1 and fails when there is none. The caller must hold the mutex.
// FParentFolderID is left as it was.
bool TFeedsDBThread::ReadRootFolder(TFeedFolder& aFolder) {
  TSQLiteStatement Statement;
  if (!PrepareStatement(SelectRootFolder(), Statement) || !BindInt64(Statement, 1, -1) ||
      StepStatement(Statement) != SQLITE_ROW)
    return false;
  // Column 1, the parent, is skipped because the query already fixed it at -1.
  aFolder.FID = ColumnInt(Statement, 0);
  aFolder.FName = ColumnText(Statement, 2);
  aFolder.FDate = DBTextToDateTime(ColumnText(Statement, 3));
  return true;
}

// Builds the tree depth first: each child is attached to its parent and then filled by a recursive
// call, while the statement of the level above stays open on its current row. A database error at
// any depth fails the whole load, whereas a terminating thread just ends the loop. The folder's
// own subscriptions come after its subfolders.
bool TFeedsDBThread::LoadChildren(TFeedFolder& aFolder, bool aGetSubscriptions) {
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT * FROM folders WHERE (") + ffld_folderid +
                            QStringLiteral("=?) ORDER BY ") + ffld_name + QLatin1Char(';'),
                        Statement) ||
      !BindInt64(Statement, 1, aFolder.FID))
    return false;
  while (!Terminated()) {
    const int Step = StepStatement(Statement);
    if (Step == SQLITE_DONE) break;
    if (Step != SQLITE_ROW) return false;
    auto Child = std::make_unique<TFeedFolder>();
    Child->FID = ColumnInt(Statement, 0);
    Child->FParentFolderID = ColumnInt(Statement, 1);
    Child->FName = ColumnText(Statement, 2);
    Child->FDate = DBTextToDateTime(ColumnText(Statement, 3));
    Child->FNew = false;
    // The reference is taken before the move, because Child is empty afterwards while the folder
    // itself lives on in the parent's list.
    TFeedFolder& Added = *Child;
    if (!aFolder.AddSubFolder(std::move(Child))) return false;
    if (!LoadChildren(Added, aGetSubscriptions)) return false;
  }
  return !aGetSubscriptions || LoadSubscriptions(aFolder);
}

bool TFeedsDBThread::LoadSubscriptions(TFeedFolder& aFolder) {
  // The count and the select share this binding, so both look at the same folder.
  const auto BindFolder = [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aFolder.FID); };
  const qint64 Count = CountRows(
      QStringLiteral("SELECT COUNT(*) FROM subscriptions WHERE (") + fsub_folderid + QStringLiteral("=?);"),
      BindFolder);
  // A negative count means that the query failed; 0 is a normal empty folder and needs no array.
  if (Count < 0) return false;
  if (Count == 0) return true;
  if (!aFolder.SetSubscriptionsLength(static_cast<int>(Count))) return false;
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT * FROM subscriptions WHERE (") + fsub_folderid +
                            QStringLiteral("=?) ORDER BY ") + fsub_name + QLatin1Char(';'),
                        Statement) ||
      !BindFolder(Statement))
    return false;
  qsizetype Row = 0;
  // The test against Count keeps the index inside the array, whose length was set from the earlier
  // count.
  while (Row < Count && !Terminated() && StepStatement(Statement) == SQLITE_ROW) {
    TFeedSubscription& Subscription = aFolder.FSubscriptions[Row++];
    ReadSubscriptionRow(Statement, Subscription);
    // One more query per subscription counts its items with fitm_read 0. A count that fails shows
    // as 0 unread and does not fail the load.
    const qint64 Unread = CountRows(QStringLiteral("SELECT COUNT(*) FROM items WHERE ((") + fitm_subscriptionid +
                                        QStringLiteral("=?) AND (") + fitm_read + QStringLiteral("=?));"),
                                    [&](sqlite3_stmt* aCount) {
                                      return BindInt64(aCount, 1, Subscription.id) && BindInt64(aCount, 2, 0);
                                    });
    Subscription.Unread = Unread > 0 ? static_cast<quint32>(Unread) : 0;
  }
  return true;
}

// The mutex is held over the whole recursion, so that no other holder of it can change the tree
// between two levels. Without aGetSubscriptions only the folders are filled in.
bool TFeedsDBThread::GetAllFolders(TFeedFolder& aRootFolder, bool aGetSubscriptions) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || !Usable()) return false;
  const TBusy Busy(*this);
  return ReadRootFolder(aRootFolder) && LoadChildren(aRootFolder, aGetSubscriptions);
}

// Returns the new row's id, or -1 on failure. With OR ROLLBACK a constraint violation undoes the
// whole open transaction, not just this row.
int TFeedsDBThread::InsertFolderRow(int aParentID, const QString& aName, TDateTime aDate) {
  const QString Date = DateTimeToDBText(aDate);
  const bool Done = RunStatement(QStringLiteral("INSERT OR ROLLBACK INTO folders (") + ffld_folderid +
                                     QStringLiteral(", ") + ffld_name + QStringLiteral(", ") + ffld_date +
                                     QStringLiteral(") VALUES (?, ?, ?);"),
                                 [&](sqlite3_stmt* aStatement) {
                                   return BindInt64(aStatement, 1, aParentID) && BindText(aStatement, 2, aName) &&
                                          BindText(aStatement, 3, Date);
                                 });
  // SQLite keeps the last row id per connection, so it must be read before another insert runs;
  // the mutex held by the callers sees to that.
  return Done ? static_cast<int>(SQLite3().sqlite3_last_insert_rowid(db)) : -1;
}

// The folder is a parameter of its own because StoreBranch inserts under ids that were only just
// assigned, which the subscription's FolderID does not hold yet. Returns the new id or -1, as
// InsertFolderRow does.
int TFeedsDBThread::InsertSubscriptionRow(const TFeedSubscription& aSubscription, int aFolderID) {
  const bool Done = RunStatement(
      QStringLiteral("INSERT OR ROLLBACK INTO subscriptions (") + fsub_folderid + QStringLiteral(", ") + fsub_name +
          QStringLiteral(", ") + fsub_link + QStringLiteral(", ") + fsub_update + QStringLiteral(", ") + fsub_color +
          QStringLiteral(", ") + fsub_anntype + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?);"),
      [&](sqlite3_stmt* aStatement) {
        return BindInt64(aStatement, 1, aFolderID) && BindText(aStatement, 2, aSubscription.name) &&
               BindText(aStatement, 3, aSubscription.Link) && BindInt64(aStatement, 4, aSubscription.update) &&
               BindInt64(aStatement, 5, aSubscription.color & kColorMask) &&
               BindInt64(aStatement, 6, aSubscription.AnnType);
      });
  return Done ? static_cast<int>(SQLite3().sqlite3_last_insert_rowid(db)) : -1;
}

bool TFeedsDBThread::StoreBranch(TFeedFolder& aFolder) {
  // This also catches a failed insert one level up: the child then has FID -1, its StoreBranch
  // call returns false here, and that false travels up to SetAllFolders.
  if (aFolder.FID <= 0) return false;
  for (int I = 0; I < aFolder.FSubFolders.Count(); ++I) {
    if (Terminated()) return false;
    TFeedFolder& Child = *aFolder.FSubFolders[I];
    // A parent's row must exist before its children are stored, since each child row carries the
    // parent's new id. The ids the tree came with are overwritten on the way down.
    Child.FParentFolderID = aFolder.FID;
    Child.FID = InsertFolderRow(aFolder.FID, Child.FName, Child.FDate);
    if (!StoreBranch(Child)) return false;
  }
  // A subscription that fails to go in does not stop the branch.
  for (const TFeedSubscription& Subscription : aFolder.FSubscriptions)
    static_cast<void>(InsertSubscriptionRow(Subscription, aFolder.FID));
  return true;
}

// Hangs the given tree as a new branch below the stored root; the folders already in the file
// stay. The tree's FID and FParentFolderID values are changed to those of the new rows, even when
// the transaction is rolled back later.
bool TFeedsDBThread::SetAllFolders(TFeedFolder& aRootFolder) {
  bool Stored = false;
  {
    const TDBMutexLock Lock(DB_Mutex.get());
    if (!Lock.Locked() || !Usable()) return false;
    const TBusy Busy(*this);
    TTransactionScope Transaction(*this);
    if (!Transaction.Begun()) return false;
    TFeedFolder Root;
    if (!ReadRootFolder(Root)) return false;
    aRootFolder.FParentFolderID = Root.FID;
    aRootFolder.FID = InsertFolderRow(Root.FID, aRootFolder.FName, aRootFolder.FDate);
    if (!StoreBranch(aRootFolder)) return false;  // the scope rolls the branch back
    Stored = Transaction.Commit();
  }
  // This has to wait until the block above has released the mutex: AddFeedJobs takes it again to
  // read the subscriptions and then calls the scheduler without it.
  if (Stored) AddFeedJobs();
  return Stored;
}

bool TFeedsDBThread::AddFolder(const QString& aName, int aParentID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || !Usable()) return false;
  const TBusy Busy(*this);
  // A parent of -1 has no row to look for, so the check is left out for it. A count of 0 (no such
  // folder) and a negative one (failed query) both refuse the insert.
  if (aParentID != -1 &&
      CountRows(QStringLiteral("SELECT COUNT(*) FROM folders WHERE (") + id + QStringLiteral("=?);"),
                [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aParentID); }) <= 0)
    return false;
  TTransactionScope Transaction(*this);
  if (!Transaction.Begun()) return false;
  const int NewID = InsertFolderRow(aParentID, aName, FClock());
  // Commit stands first so that the transaction is ended even when the insert gave -1; only then
  // does the id decide the result.
  return Transaction.Commit() && NewID > 0;
}

bool TFeedsDBThread::EditFolder(const QString& aName, int aID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || !Usable()) return false;
  const TBusy Busy(*this);
  TTransactionScope Transaction(*this);
  if (!Transaction.Begun()) return false;
  const bool Done =
      RunStatement(QStringLiteral("UPDATE folders SET ") + ffld_name + QStringLiteral("=? WHERE (") + id +
                       QStringLiteral("=?);"),
                   [&](sqlite3_stmt* aStatement) {
                     return BindText(aStatement, 1, aName) && BindInt64(aStatement, 2, aID);
                   });
  // As in AddFolder, the commit is tried whether or not the statement succeeded, and both must
  // hold for true.
  return Transaction.Commit() && Done;
}

// The folder itself counts as a match, so a move onto itself is caught too. Example: with 5 below
// 3 below root 1, asking for (5, 3) visits 5 and 3 and gives true; asking for (3, 5) visits 3 and
// 1, reaches the root's parent -1 and gives false.
bool TFeedsDBThread::IsFolderOrBelow(int aFolderID, int aAncestorID) {
  // Walks up from aFolderID; a file that already holds a loop ends the walk too.
  QSet<int> Seen;
  int Current = aFolderID;
  while (Current > 0 && !Seen.contains(Current) && !Terminated()) {
    if (Current == aAncestorID) return true;
    Seen.insert(Current);
    TSQLiteStatement Statement;
    if (!PrepareStatement(QStringLiteral("SELECT ") + ffld_folderid + QStringLiteral(" FROM folders WHERE (") + id +
                              QStringLiteral("=?);"),
                          Statement) ||
        !BindInt64(Statement, 1, Current) || StepStatement(Statement) != SQLITE_ROW)
      return false;
    Current = ColumnInt(Statement, 0);
  }
  return false;
}

// The check for a loop and the update run under the same mutex, so no other holder can move a
// folder between them.
bool TFeedsDBThread::MoveFolder(int aID, int aDestFolderID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || !Usable()) return false;
  // Below itself the folder would leave the tree, and every walk up it would loop.
  if (IsFolderOrBelow(aDestFolderID, aID)) return false;
  TTransactionScope Transaction(*this);
  if (!Transaction.Begun()) return false;
  const bool Done =
      RunStatement(QStringLiteral("UPDATE folders SET ") + ffld_folderid + QStringLiteral("=? WHERE (") + id +
                       QStringLiteral("=?);"),
                   [&](sqlite3_stmt* aStatement) {
                     return BindInt64(aStatement, 1, aDestFolderID) && BindInt64(aStatement, 2, aID);
                   });
  return Transaction.Commit() && Done;
}

bool TFeedsDBThread::DeleteFolder(int aID) {
  if (aID <= 0) return false;
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || !Usable()) return false;
  const TBusy Busy(*this);
  // A single statement needs no explicit transaction: SQLite applies it completely or not at all.
  return RunStatement(QStringLiteral("DELETE FROM folders WHERE (") + id + QStringLiteral("=?);"),
                      [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aID); });
}

// False is also the answer when the mutex or the database cannot be used or the count fails, so it
// does not prove that the row is missing.
bool TFeedsDBThread::SubscriptionExists(int aID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || !Usable()) return false;
  return CountRows(QStringLiteral("SELECT COUNT(*) FROM subscriptions WHERE (") + id + QStringLiteral("=?);"),
                   [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aID); }) > 0;
}

// The stored interval is in minutes and the scheduler gets milliseconds: 30 becomes 1800000. The
// subscription's id names the job, so the row must have been stored and its id filled in before
// this call.
void TFeedsDBThread::RegisterJob(const TFeedSubscription& aSubscription) {
  if (FJobs == nullptr) return;
  // The scheduler's own lock is taken there: the mutex is never held here.
  static_cast<void>(FJobs->JobSched_AddJobSchedulerItem(aSubscription.id, aSubscription.update * kMinute,
                                                        JOB_TYPE_FEED));
}

// Stores the subscription under its own FolderID and writes the new row's id back into the
// caller's record, or -1 when nothing was stored.
bool TFeedsDBThread::InsertSubsciption(TFeedSubscription& aSubscription) {
  {
    const TDBMutexLock Lock(DB_Mutex.get());
    if (!Lock.Locked() || !Usable()) return false;
    const TBusy Busy(*this);
    TTransactionScope Transaction(*this);
    if (!Transaction.Begun()) return false;
    aSubscription.id = InsertSubscriptionRow(aSubscription, aSubscription.FolderID);
    // Without the commit the row does not exist, so the id it was given must not reach the caller
    // or the scheduler.
    if (!Transaction.Commit()) aSubscription.id = -1;
  }
  // One test covers both a failed insert and a failed commit. The block above has ended by now, so
  // the mutex is free for RegisterJob.
  if (aSubscription.id <= 0) return false;
  RegisterJob(aSubscription);
  return true;
}

// Leaves a subscription for SaveSubscription to pick up. There is one slot only: a second call
// before the save replaces the first value.
void TFeedsDBThread::SetFeedSubscription(const TFeedSubscription& aValue) {
  TCSGuard Guard(FeedSubscriptionCS.get());
  if (Guard) FFeedSubscription = aValue;
}

// Stores the staged subscription: an id below 1 inserts a new row, any other id updates that row.
// The mutex is taken before FeedSubscriptionCS, and code that needs both must keep this order to
// avoid a deadlock.
void TFeedsDBThread::SaveSubscription(win::HWND aReplyWnd, int aID) {
  bool Saved = false;
  TFeedSubscription Subscription;
  {
    const TDBMutexLock Lock(DB_Mutex.get());
    bool Staged = false;
    {
      TCSGuard Guard(FeedSubscriptionCS.get());
      // The id must match the request, because the slot may hold another subscription by now. In
      // that case nothing is written and the reply reports failure.
      if (Guard && FFeedSubscription.id == aID) {
        // Working on a copy lets the slot's lock go before the database work starts.
        Subscription = FFeedSubscription;
        Staged = true;
      }
    }
    if (Lock.Locked() && Usable() && Staged) {
      const TBusy Busy(*this);
      TTransactionScope Transaction(*this);
      if (Transaction.Begun()) {
        if (Subscription.id < 1) {
          // The new row's id names the update job below.
          Subscription.id = InsertSubscriptionRow(Subscription, Subscription.FolderID);
          Saved = Subscription.id > 0;
        } else {
          Saved = RunStatement(
              QStringLiteral("UPDATE subscriptions SET ") + fsub_folderid + QStringLiteral("=?, ") + fsub_name +
                  QStringLiteral("=?, ") + fsub_link + QStringLiteral("=?, ") + fsub_update + QStringLiteral("=?, ") +
                  fsub_color + QStringLiteral("=?, ") + fsub_anntype + QStringLiteral("=? WHERE (") + id +
                  QStringLiteral("=?);"),
              [&](sqlite3_stmt* aStatement) {
                return BindInt64(aStatement, 1, Subscription.FolderID) && BindText(aStatement, 2, Subscription.name) &&
                       BindText(aStatement, 3, Subscription.Link) && BindInt64(aStatement, 4, Subscription.update) &&
                       BindInt64(aStatement, 5, Subscription.color & kColorMask) &&
                       BindInt64(aStatement, 6, Subscription.AnnType) && BindInt64(aStatement, 7, Subscription.id);
              });
        }
        // Commit is on the left so that it runs even if the statement failed; the other way round
        // && would skip it.
        Saved = Transaction.Commit() && Saved;
      }
    }
  }
  // An interval of 0 takes the job out.
  if (Saved) RegisterJob(Subscription);
  // The reply goes out on every path, also when the mutex was not obtained or nothing was staged,
  // so the window is not left waiting. Its first parameter is 1 for saved and 0 for not saved.
  if (aReplyWnd != 0) win::PostMessage(aReplyWnd, FEEDSDB_SUBSCRIPTION_SAVED_MSG, Saved ? 1 : 0, 0);
}

// Reads the subscriptions of all folders as a flat list in no fixed order, without their Unread
// counts. False stands for a failure as well as for a table without rows; the array is emptied
// first in either case.
bool TFeedsDBThread::GetFeedSubscriptions(TFeedSubscriptionArray& aSubscriptions) {
  aSubscriptions.clear();
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || !Usable()) return false;
  const TBusy Busy(*this);
  const qint64 Count = CountRows(QStringLiteral("SELECT COUNT(*) FROM subscriptions;"), {});
  if (Count <= 0) return false;
  // The array gets its full length up front and the loop below fills it by index, stopping at
  // Count.
  aSubscriptions.resize(Count);
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT * FROM subscriptions;"), Statement)) return false;
  qsizetype Row = 0;
  while (Row < Count && !Terminated() && StepStatement(Statement) == SQLITE_ROW)
    ReadSubscriptionRow(Statement, aSubscriptions[Row++]);
  return true;
}

// The output values stay untouched when no row is found. A row with an empty link does fill them
// but still returns false, since there is no address to fetch.
bool TFeedsDBThread::GetSubscriptionInfo(QString& aURI, QString& aName, int aID, TColor& aColor, quint8& aType) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || !Usable()) return false;
  const TBusy Busy(*this);
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT * FROM subscriptions WHERE (") + id + QStringLiteral("=?);"),
                        Statement) ||
      !BindInt64(Statement, 1, aID) || StepStatement(Statement) != SQLITE_ROW)
    return false;
  TFeedSubscription Row;
  ReadSubscriptionRow(Statement, Row);
  aURI = Row.Link;
  aName = Row.name;
  aColor = Row.color;
  aType = Row.AnnType;
  return !aURI.isEmpty();
}

// Only the folder column changes. The id stays, and with it the link to the items and the name of
// the update job, so the scheduler need not be told. No check for loops is needed, as nothing
// hangs below a subscription in the folder tree.
bool TFeedsDBThread::MoveFeed(int aID, int aDestFolderID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || !Usable()) return false;
  TTransactionScope Transaction(*this);
  if (!Transaction.Begun()) return false;
  const bool Done =
      RunStatement(QStringLiteral("UPDATE subscriptions SET ") + fsub_folderid + QStringLiteral("=? WHERE (") + id +
                       QStringLiteral("=?);"),
                   [&](sqlite3_stmt* aStatement) {
                     return BindInt64(aStatement, 1, aDestFolderID) && BindInt64(aStatement, 2, aID);
                   });
  return Transaction.Commit() && Done;
}

bool TFeedsDBThread::DeleteFeedSubscription(int aID) {
  if (aID <= 0) return false;
  bool Deleted = false;
  {
    const TDBMutexLock Lock(DB_Mutex.get());
    if (!Lock.Locked() || !Usable()) return false;
    const TBusy Busy(*this);
    Deleted = RunStatement(QStringLiteral("DELETE FROM subscriptions WHERE (") + id + QStringLiteral("=?);"),
                           [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aID); });
  }
  // The job is taken out only after the row is gone, and outside the block, so that the mutex is
  // not held while the scheduler takes its own lock.
  if (Deleted && FJobs != nullptr) static_cast<void>(FJobs->JobSched_AddJobSchedulerItem(aID, 0, JOB_TYPE_FEED));
  return Deleted;
}

// Registers the update jobs from a copy of the table: GetFeedSubscriptions has released the mutex
// by the time the scheduler is called.
void TFeedsDBThread::AddFeedJobs() {
  if (FJobs == nullptr) return;
  TFeedSubscriptionArray Subscriptions;
  if (!GetFeedSubscriptions(Subscriptions)) return;
  for (qsizetype I = Subscriptions.size() - 1; I >= 0 && !Terminated(); --I) {
    const TFeedSubscription& Subscription = Subscriptions[I];
    // Subscriptions with interval 0 or without a link are passed over; unlike in SaveSubscription,
    // a 0 here does not take an existing job out.
    if (Subscription.update > 0 && !Subscription.Link.isEmpty()) RegisterJob(Subscription);
  }
}
