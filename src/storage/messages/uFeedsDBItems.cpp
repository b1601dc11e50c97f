// feeds.db: the stored items (each once per subscription, known by its hash),
// their pages, read and label flags, the age cut-off and the label rules.
#include "foundation/uStreams.h"
#include "storage/core/uDBColumnNames.h"
#include "storage/messages/uEmailDBColumns.h"
#include "storage/messages/uFeedItemsCutOff.h"
#include "storage/messages/uFeedsDBColumns.h"
#include "storage/messages/uFeedsDBThread.h"

namespace {

using namespace dbcol;

// Moves feed items from a fetched list into the items table and back out to the reader's message
// list. InsertFeedItemList filters by date, looks each candidate up and hands new ones to
// InsertItem, which packs the page. GetFeedItems lists rows without their pages, and
// GetFeedItemContent unpacks one page and marks it read. The public operations take DB_Mutex and
// then test Usable(), while InsertItem, ReadItemFlags and WriteItemFlags take no lock and must be
// called with it held. The read state is a bit of Flags in memory but a separate column on disk.
constexpr int kCodePageUtf16LE = 1200;
constexpr int kReadFlag = 0x20;

// The ORDER BY of the message list's packed sort order: title in bits 6-7,
// description in bits 4-5, date in bits 0-1; 1 ascending, 2 descending. The
// first one set wins.
QString OrderClause(int aOrder) {
  // The table order is the precedence. For aOrder 0x22 the title bits are 0, the description bits
  // are 2, and the result is description descending; the date bits are never reached.
  struct TKey {
    int Shift;
    QLatin1String Column;
  };
  const TKey Keys[] = {{6, fitm_title}, {4, fitm_description}, {0, fitm_date}};
  for (const TKey& Key : Keys) {
    // A field of 0 or 3 matches neither test below and passes the choice on to the next key.
    const int Direction = (aOrder >> Key.Shift) & 3;
    if (Direction == 1) return QStringLiteral(" ORDER BY ") + Key.Column + QStringLiteral(" ASC");
    if (Direction == 2) return QStringLiteral(" ORDER BY ") + Key.Column + QStringLiteral(" DESC");
  }
  // Without a clause SQLite promises no particular row order.
  return {};
}

// A text of exactly 160 characters is stored whole, while one of 161 becomes 160 plus three dots,
// 163 in all. Storing and looking up must both go through here, or a long description would not
// match its own row.
QString CutDescription(const QString& aDescription) {
  if (aDescription.size() <= kFeedDescriptionLength) return aDescription;
  return aDescription.left(kFeedDescriptionLength) + QStringLiteral("...");
}

}  // namespace

// Returns the new row id, or -1 when the page is refused or the statement fails.
int TFeedsDBThread::InsertItem(const TFeedItem& aItem) {
  QByteArray Page;
  // An empty page has nothing to compress: the item is refused.
  if (!StringToBytesEx(aItem.HTML, kCodePageUtf16LE, Page, true)) return -1;
  const QString Description = CutDescription(aItem.Description);
  const QString Date = DateTimeToDBText(aItem.Date);
  const bool Done = RunStatement(
      QStringLiteral("INSERT OR ROLLBACK INTO items (") + fitm_subscriptionid + QStringLiteral(", ") + fitm_html +
          QStringLiteral(", ") + fitm_title + QStringLiteral(", ") + fitm_description + QStringLiteral(", ") +
          fitm_date + QStringLiteral(", ") + fitm_hash + QStringLiteral(", ") + fitm_flags + QStringLiteral(", ") +
          fitm_read + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?);"),
      [&](sqlite3_stmt* aStatement) {
        // The parameter numbers follow the column list above, so a column added there needs its
        // binding at the same position.
        return BindInt64(aStatement, 1, aItem.SubscriptionID) && BindBlob(aStatement, 2, Page) &&
               BindText(aStatement, 3, aItem.Title) && BindText(aStatement, 4, Description) &&
               BindText(aStatement, 5, Date) && BindInt64(aStatement, 6, static_cast<qint64>(aItem.Hash)) &&
               BindInt64(aStatement, 7, aItem.Flags & ~kReadFlag) &&
               BindInt64(aStatement, 8, (aItem.Flags & kReadFlag) != 0 ? 1 : 0);
      });
  // SQLite keeps the last row id per connection, so it has to be read before another insert runs
  // on this one.
  return Done ? static_cast<int>(SQLite3().sqlite3_last_insert_rowid(db)) : -1;
}

// False for an empty list, an unknown subscription, a stop request or a failed insert. Rows stored
// before an early end are still committed.
bool TFeedsDBThread::InsertFeedItemList(TFastList<TFeedItem>& aItemList, TDateTime aDate, quint32& aNewItems) {
  aNewItems = 0;
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || !Usable()) return false;
  // Locals are destroyed in reverse order: the transaction scope ends first, then the status
  // returns to idle, and the mutex is released last.
  const TBusy Busy(*this);
  TTransactionScope Transaction(*this);
  if (!Transaction.Begun()) return false;
  bool Result = false;
  // The subscription is looked up once, by the first item's ID, so the caller should pass items of
  // a single subscription. The count test comes first because aItemList[0] needs an element.
  if (aItemList.Count() > 0 &&
      CountRows(QStringLiteral("SELECT COUNT(*) FROM subscriptions WHERE (") + id + QStringLiteral("=?);"),
                [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aItemList[0]->SubscriptionID); }) >
          0) {
    Result = true;
    for (int I = 0; I < aItemList.Count(); ++I) {
      if (Terminated()) {
        Result = false;
        break;
      }
      const TFeedItem& Item = *aItemList[I];
      // An item dated exactly aDate is kept.
      if (aDate != 0 && Item.Date < aDate) continue;
      // The hash alone collides for texts a few characters apart, and a collision
      // would drop a new item unseen: a stored row is the same item only when its
      // title and description, which the hash is made of, agree too.
      const QString Description = CutDescription(Item.Description);
      // The lookup runs inside the open transaction and so sees rows this loop has just added: an
      // item that appears twice in the list is stored once. It binds the cut description because
      // that is the text InsertItem wrote.
      const bool Stored =
          Item.SubscriptionID > 0 &&
          CountRows(QStringLiteral("SELECT COUNT(*) FROM items WHERE ((") + fitm_subscriptionid +
                        QStringLiteral("=?) AND (") + fitm_hash + QStringLiteral("=?) AND (") + fitm_title +
                        QStringLiteral("=?) AND (") + fitm_description + QStringLiteral("=?));"),
                    [&](sqlite3_stmt* aStatement) {
                      return BindInt64(aStatement, 1, Item.SubscriptionID) &&
                             BindInt64(aStatement, 2, static_cast<qint64>(Item.Hash)) &&
                             BindText(aStatement, 3, Item.Title) &&
                             BindText(aStatement, 4, Description);
                    }) > 0;
      if (Stored) continue;
      ++aNewItems;
      if (InsertItem(Item) <= 0) {
        Result = false;  // what went in before stays
        break;
      }
    }
  }
  // Commit stands on the left of && so that it runs even when Result is false; swapped, a failure
  // would skip it.
  return Transaction.Commit() && Result;
}

// Hash and HTML are not read, which keeps the pages out of the list. An aID of 0 or less returns
// before the list is touched; after the lock and state checks the old contents are freed, so a
// later failure leaves the list empty.
bool TFeedsDBThread::GetFeedItems(TFastList<TFeedItem>& aItemList, int aID, int aOrder) {
  if (aID <= 0) return false;
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || !Usable()) return false;
  const TBusy Busy(*this);
  aItemList.ClearAndFree();
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT ") + id + QLatin1Char(',') + fitm_title + QLatin1Char(',') +
                            fitm_description + QLatin1Char(',') + fitm_date + QLatin1Char(',') + fitm_flags +
                            QLatin1Char(',') + fitm_read + QStringLiteral(" FROM items WHERE (") +
                            fitm_subscriptionid + QStringLiteral("=?)") + OrderClause(aOrder) + QLatin1Char(';'),
                        Statement) ||
      !BindInt64(Statement, 1, aID))
    return false;
  while (!Terminated() && StepStatement(Statement) == SQLITE_ROW) {
    auto Item = std::make_unique<TFeedItem>();
    // Column numbers are positions in the SELECT list above.
    Item->id = ColumnInt(Statement, 0);
    Item->Title = ColumnText(Statement, 1);
    Item->Description = ColumnText(Statement, 2);
    Item->Date = DBTextToDateTime(ColumnText(Statement, 3));
    Item->Flags = ColumnInt(Statement, 4);
    // Rebuilds the in-memory form: a stored 0x03 with the read column set becomes 0x23.
    if (ColumnInt64(Statement, 5) != 0) Item->Flags |= kReadFlag;
    // The unique_ptr gives up the item only after Add has returned, so an exception in Add does
    // not leak it.
    aItemList.Add(Item.get());
    Item.release();  // the list holds it now
  }
  return true;
}

// aFlags is written only on success; a row that does not exist gives false.
bool TFeedsDBThread::ReadItemFlags(int aID, int& aFlags) {
  if (aID <= 0 || Terminated()) return false;
  // After a failed check the status is reset and this one call refused, so a following call can go
  // through.
  if (Status() == THREAD_STATUS_ERROR) {
    SetStatus(THREAD_STATUS_IDLE);
    return false;
  }
  const TBusy Busy(*this);
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT ") + fitm_flags + QStringLiteral(", ") + fitm_read +
                            QStringLiteral(" FROM items WHERE (") + id + QStringLiteral("=?);"),
                        Statement) ||
      !BindInt64(Statement, 1, aID) || StepStatement(Statement) != SQLITE_ROW)
    return false;
  aFlags = ColumnInt(Statement, 0);
  if (ColumnInt64(Statement, 1) != 0) aFlags |= kReadFlag;
  return true;
}

// Takes the combined flags and splits them again: 0x21 is stored as 0x01 with the read column at
// 1. Both columns are replaced, so callers read the flags first and change the bits they mean to.
bool TFeedsDBThread::WriteItemFlags(int aID, int aFlags) {
  if (aID <= 0 || Terminated()) return false;
  if (Status() == THREAD_STATUS_ERROR) {
    SetStatus(THREAD_STATUS_IDLE);
    return false;
  }
  const TBusy Busy(*this);
  TTransactionScope Transaction(*this);
  if (!Transaction.Begun()) return false;
  const bool Done =
      RunStatement(QStringLiteral("UPDATE items SET ") + fitm_flags + QStringLiteral("=?, ") + fitm_read +
                       QStringLiteral("=? WHERE (") + id + QStringLiteral("=?);"),
                   [&](sqlite3_stmt* aStatement) {
                     return BindInt64(aStatement, 1, aFlags & ~kReadFlag) &&
                            BindInt64(aStatement, 2, (aFlags & kReadFlag) != 0 ? 1 : 0) &&
                            BindInt64(aStatement, 3, aID);
                   });
  // Committing comes first here too, so the transaction is finished whether or not the update
  // succeeded.
  return Transaction.Commit() && Done;
}

// The output is emptied at the start and again after a failed unpacking, so the caller never gets
// part of a page.
bool TFeedsDBThread::GetFeedItemContent(QString& aFeedItemContent, int aID) {
  aFeedItemContent.clear();
  if (aID <= 0) return false;
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || !Usable()) return false;
  bool Read = false;
  {
    // The inner block finalizes the statement and ends this TBusy before the flag helpers run, as
    // each of them sets up its own. Setting busy here also clears an error status that would make
    // ReadItemFlags refuse.
    const TBusy Busy(*this);
    TSQLiteStatement Statement;
    if (!PrepareStatement(QStringLiteral("SELECT ") + fitm_html + QStringLiteral(" FROM items WHERE (") + id +
                              QStringLiteral("=?);"),
                          Statement) ||
        !BindInt64(Statement, 1, aID) || StepStatement(Statement) != SQLITE_ROW)
      return false;
    // The blob pointer belongs to the statement and is valid until it is stepped, reset or
    // finalized, so the bytes are copied into Page inside this block.
    const void* Blob = SQLite3().sqlite3_column_blob(Statement, 0);
    const int Size = SQLite3().sqlite3_column_bytes(Statement, 0);
    if (Blob == nullptr || Size <= 0) return false;
    const QByteArray Page(static_cast<const char*>(Blob), Size);
    // A damaged page that inflates beyond the stored-text limit is refused.
    Read = BytesToString(Page, kCodePageUtf16LE, aFeedItemContent, true);
  }
  if (!Read) {
    aFeedItemContent.clear();
    return false;
  }
  int Flags = 0;
  // Marking as read is a side effect whose failure is ignored: the page has been read and is still
  // returned.
  if (ReadItemFlags(aID, Flags)) static_cast<void>(WriteItemFlags(aID, Flags | kReadFlag));
  return true;
}

// Flips the given bits: with aFlags 0x20, an item at 0x21 goes to 0x01 and one at 0x01 to 0x21. An
// ID listed twice ends where it began. Each write has its own transaction, so items changed before
// a failed write stay changed.
bool TFeedsDBThread::ToggleMessageFlags(int aFlags, TIntegerDynArray& aSelection) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || !Usable()) return false;
  for (const int ItemID : aSelection) {
    if (Terminated()) break;
    int Flags = 0;
    // An item whose flags cannot be read, such as one already deleted, is skipped, whereas a
    // failed write ends the run.
    if (!ReadItemFlags(ItemID, Flags)) continue;
    if (!WriteItemFlags(ItemID, Flags ^ aFlags)) return false;
  }
  return true;
}

bool TFeedsDBThread::DeleteItems(TIntegerDynArray& aSelection) {
  if (aSelection.isEmpty()) return false;
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || !Usable()) return false;
  const TBusy Busy(*this);
  // One transaction for the selection; what was deleted before a failure stays.
  return InTransaction([&] {
    for (const int ItemID : aSelection) {
      // An ID of 0 or less ends the run with false, and the IDs after it are not tried.
      if (ItemID <= 0 ||
          !RunStatement(QStringLiteral("DELETE FROM items WHERE (") + id + QStringLiteral("=?);"),
                        [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, ItemID); }))
        return false;
    }
    return true;
  });
}

// Works across all subscriptions, and an item dated exactly at the cut-off stays.
bool TFeedsDBThread::AutoDeleteItems(int aAutoDelete) {
  const TDateTime CutOff = FeedItemsCutOff(aAutoDelete, FClock());
  // A cut-off of 0 means there is nothing to delete, which counts as success and needs no lock.
  if (CutOff == 0) return true;
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || !Usable()) return false;
  const TBusy Busy(*this);
  TTransactionScope Transaction(*this);
  if (!Transaction.Begun()) return false;
  const QString Date = DateTimeToDBText(CutOff);
  // Dates are compared as text, so this relies on DateTimeToDBText writing forms that sort in time
  // order.
  const bool Done = RunStatement(QStringLiteral("DELETE FROM items WHERE (") + fitm_date + QStringLiteral("<?);"),
                                 [&](sqlite3_stmt* aStatement) { return BindText(aStatement, 1, Date); });
  return Transaction.Commit() && Done;
}

bool TFeedsDBThread::GetArtFlags(TArticlesFlagsCfgArray& aItemArray) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || !Usable()) return false;
  if (Status() == THREAD_STATUS_ERROR) {
    SetStatus(THREAD_STATUS_IDLE);
    return false;
  }
  const TBusy Busy(*this);
  // Clearing first leaves the slots without a stored row empty instead of keeping the caller's old
  // rules.
  ClearArticlesFlagsCfgArray(aItemArray);
  TSQLiteStatement Statement;
  // SELECT * ties the column numbers below to the column order of the CREATE TABLE in CheckTables.
  if (!PrepareStatement(QStringLiteral("SELECT * FROM artflags ORDER BY ") + aflg_index + QLatin1Char(';'), Statement))
    return false;
  // Columns: id, account, index, field, image, search, description.
  while (!Terminated() && StepStatement(Statement) == SQLITE_ROW) {
    const qint64 Index = ColumnInt64(Statement, 2);
    // The index comes from the file and is used as an array position, so values outside 0 to
    // kLabelCount - 1 are dropped. If two rows share an index, the later one wins.
    if (Index < 0 || Index >= kLabelCount) continue;
    TArticlesFlagsCfg& Rule = aItemArray[static_cast<std::size_t>(Index)];
    Rule.Field = ColumnInt(Statement, 3);
    Rule.ImageIdx = ColumnInt(Statement, 4);
    Rule.SearchStr = ColumnText(Statement, 5);
    Rule.Description = ColumnText(Statement, 6);
  }
  return true;
}

// Replaces the whole rule set. Unlike GetArtFlags, it refuses on an error status without resetting
// it.
bool TFeedsDBThread::SetArtFlags(TArticlesFlagsCfgArray& aItemArray) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || !Usable() || Status() == THREAD_STATUS_ERROR) return false;
  TTransactionScope Transaction(*this);
  if (!Transaction.Begun()) return false;
  // The old rows go in the same transaction as the new ones; if this fails, the function leaves
  // without committing.
  if (!RunStatement(QStringLiteral("DELETE FROM artflags;"), {})) return false;
  for (int I = 0; I < kLabelCount && !Terminated(); ++I) {
    const TArticlesFlagsCfg& Rule = aItemArray[static_cast<std::size_t>(I)];
    // A row that fails to go in leaves its rule unset; the others still go in.
    static_cast<void>(RunStatement(
        QStringLiteral("INSERT OR ROLLBACK INTO artflags (") + aflg_index + QLatin1Char(',') + aflg_accountid +
            QLatin1Char(',') + aflg_field + QLatin1Char(',') + aflg_image + QLatin1Char(',') + aflg_search +
            QLatin1Char(',') + aflg_descr + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?);"),
        [&](sqlite3_stmt* aStatement) {
          // The loop position is stored as the index, which is how GetArtFlags finds the slot
          // again. The account column is filled with 0 and not read back.
          return BindInt64(aStatement, 1, I) && BindInt64(aStatement, 2, 0) && BindInt64(aStatement, 3, Rule.Field) &&
                 BindInt64(aStatement, 4, Rule.ImageIdx) && BindText(aStatement, 5, Rule.SearchStr) &&
                 BindText(aStatement, 6, Rule.Description);
        }));
  }
  return Transaction.Commit();
}
