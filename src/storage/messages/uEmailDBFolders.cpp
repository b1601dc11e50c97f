// email.db: the folder tree of every account.
#include <QSet>

#include "storage/core/uDBColumnNames.h"
#include "storage/messages/uDBBusyScope.h"
#include "storage/messages/uEmailDBColumns.h"
#include "storage/messages/uEmailDBThread.h"

namespace {

using namespace dbcol;

// The order is shared with two other places: InsertFolderRow binds its values 1 to 14 in this
// order, and ReadFolders reads them back at the same numbers, since column 0 is the id. The id is
// left out here so that SQLite assigns it. A column added in the middle shifts the numbers in both
// methods.
QString FolderColumnsSQL() {
  return fld_accountid + QStringLiteral(", ") + fld_parentid + QStringLiteral(", ") + fld_type +
         QStringLiteral(", ") + fld_name + QStringLiteral(", ") + fld_uidvalidity + QStringLiteral(", ") +
         fld_attributes + QStringLiteral(", ") + fld_chngflags + QStringLiteral(", ") + fld_flags +
         QStringLiteral(", ") + fld_recentmsgs + QStringLiteral(", ") + fld_state + QStringLiteral(", ") +
         fld_totalmsgs + QStringLiteral(", ") + fld_unseenmsgs + QStringLiteral(", ") + fld_uidnext +
         QStringLiteral(", ") + fld_extraflags;
}

// Ends the statement with its semicolon, so it has to be the last piece of the SQL. Its
// placeholder takes the number after those of the SET part: 1 in a SELECT or DELETE, 2 in an
// UPDATE of one column.
QString WhereID() { return QStringLiteral(" WHERE (") + id + QStringLiteral("=?);"); }

}  // namespace

// --- Internal steps (the caller holds the mutex) ---------------------------------------------

int TEmailDBThread::InsertFolderRow(int aAccountID, int aParentID, int aType, bool aOwnTransaction,
                                    const QString& aName, const QString& aUIDValidity, const QString& aUIDNext,
                                    int aAttributes, int aChngFlags, int aFlags, int aRecent, int aState,
                                    int aTotal, int aUnseen, int aExtraFlags) {
  // 0 stands for "no folder" in the result, as row ids in use here are positive. Callers test for
  // a value above 0.
  if (aAccountID <= 0 || Terminated()) return 0;
  qint64 NewID = 0;
  // The steps are kept in a lambda so that the same code runs either in a transaction of its own
  // or inside one the caller has opened.
  const auto Insert = [&] {
    TSQLiteStatement Statement;
    // With OR ROLLBACK a constraint conflict undoes the whole open transaction, not just this row.
    // A caller that passed false for aOwnTransaction then loses its earlier rows as well and has
    // to give up its group.
    if (!PrepareStatement(QStringLiteral("INSERT OR ROLLBACK INTO folders (") + FolderColumnsSQL() +
                              QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"),
                          Statement))
      return false;
    // The chain stops at the first bind that fails, so the statement is not stepped with a value
    // missing. An INSERT returns no rows, hence SQLITE_DONE is the success code and not
    // SQLITE_ROW.
    if (!BindInt64(Statement, 1, aAccountID) || !BindInt64(Statement, 2, aParentID) ||
        !BindInt64(Statement, 3, aType) || !BindText(Statement, 4, aName) || !BindText(Statement, 5, aUIDValidity) ||
        !BindInt64(Statement, 6, aAttributes) || !BindInt64(Statement, 7, aChngFlags) ||
        !BindInt64(Statement, 8, aFlags) || !BindInt64(Statement, 9, aRecent) || !BindInt64(Statement, 10, aState) ||
        !BindInt64(Statement, 11, aTotal) || !BindInt64(Statement, 12, aUnseen) ||
        !BindText(Statement, 13, aUIDNext) || !BindInt64(Statement, 14, aExtraFlags) ||
        StepStatement(Statement) != SQLITE_DONE)
      return false;
    // The value belongs to the connection and is replaced by the next insert, so it is read
    // directly after the step, while the caller still holds the mutex.
    NewID = SQLite3().sqlite3_last_insert_rowid(db);
    return NewID > 0;
  };
  // AddFolder passes true because it does a single insert. CreateAccountFolders and YearFolder
  // pass false and leave the transaction to their callers.
  const bool Done = aOwnTransaction ? AllOrNothing(Insert) : Insert();
  // Done decides, not NewID: the id can already be set when the transaction around the insert
  // still reports a failure.
  return Done ? static_cast<int>(NewID) : 0;
}

// Builds the fixed folders of a new account: the root first, because its new id is the parent of
// the others. The folders get an empty name and are told apart by type. No transaction is opened
// here, so taking back the rows inserted before a failure is up to the caller's transaction.
bool TEmailDBThread::CreateAccountFolders(int aAccountID) {
  // The root has the parent id -1. HasAncestor walks on only while the parent id is above 0, so
  // this value ends the walk at the top of the tree.
  const int RootID = InsertFolderRow(aAccountID, -1, EMAIL_FOLDER_ROOT, false, QString());
  if (RootID <= 0) return false;
  for (const int Type : {EMAIL_FOLDER_INBOX, EMAIL_FOLDER_SENT, EMAIL_FOLDER_DRAFT, EMAIL_FOLDER_TEMPLATE,
                         EMAIL_FOLDER_TRASH, EMAIL_FOLDER_ARCHIVE}) {
    if (InsertFolderRow(aAccountID, RootID, Type, false, QString()) <= 0) return false;
  }
  return true;
}

// Reads the folders of one account, or of all accounts when aAccountID is negative. It counts
// first to size the array once and then fills it by position, using the same condition for both
// queries.
bool TEmailDBThread::ReadFolders(TEmailFolderArray& aFolderArray, int aAccountID) {
  const bool OneAccount = aAccountID >= 0;
  const QString Where = OneAccount ? QStringLiteral(" WHERE (") + fld_accountid + QStringLiteral("=?)") : QString();
  // Without the WHERE clause the SQL has no placeholder, and binding number 1 would fail with a
  // range error. For all accounts the lambda therefore reports success without binding.
  const auto Bind = [&](sqlite3_stmt* aStatement) { return !OneAccount || BindInt64(aStatement, 1, aAccountID); };
  bool Found = false;
  const qint64 Count = QueryInt(QStringLiteral("SELECT COUNT(*) FROM folders") + Where + QLatin1Char(';'), Bind, Found);
  if (!Found) return false;
  // No rows is a valid answer and not a failure.
  if (Count == 0) return true;
  TSQLiteStatement Statement;
  // SELECT * is read by position below, so the table's column order has to be the id followed by
  // the order of FolderColumnsSQL. Sorting by parent puts the roots (-1) first and keeps siblings
  // together. Folders with equal names, such as the unnamed ones from CreateAccountFolders, are
  // ordered by type.
  if (!PrepareStatement(QStringLiteral("SELECT * FROM folders") + Where + QStringLiteral(" ORDER BY ") + fld_parentid +
                            QLatin1Char(',') + fld_name + QLatin1Char(',') + fld_type + QLatin1Char(';'),
                        Statement) ||
      !Bind(Statement))
    return false;
  aFolderArray.clear();
  aFolderArray.resize(Count);
  qsizetype Row = 0;
  // Row < Count keeps the writes inside the array if the table has grown since the count. Row also
  // ends as the number of entries filled: with 5 counted and 3 read it is 3, and the array is cut
  // to 3.
  while (Row < Count && !Terminated() && StepStatement(Statement) == SQLITE_ROW) {
    TEmailFolder& Folder = aFolderArray[Row++];
    Folder.id = ColumnInt(Statement, 0);
    Folder.accountid = ColumnInt(Statement, 1);
    Folder.parentid = ColumnInt(Statement, 2);
    Folder.FldrType = ColumnInt(Statement, 3);
    Folder.name = ColumnText(Statement, 4);
    Folder.uidvalidity = ColumnText(Statement, 5);
    Folder.attributes = ColumnInt(Statement, 6);
    Folder.chngflags = ColumnInt(Statement, 7);
    Folder.flags = ColumnInt(Statement, 8);
    Folder.recentmsgs = ColumnInt(Statement, 9);
    Folder.state = ColumnInt(Statement, 10);
    Folder.totalmsgs = ColumnInt(Statement, 11);
    Folder.unseenmsgs = ColumnInt(Statement, 12);
    Folder.uidnext = ColumnText(Statement, 13);
    // These three marks have no column in the table. They describe the copy in memory, which
    // starts out equal to its row.
    Folder.deleted = false;
    Folder.modified = false;
    Folder.used = true;
    Folder.extraflags = ColumnInt(Statement, 14);
  }
  // Rows that vanished between the count and the read leave unused entries.
  aFolderArray.resize(Row);
  return true;
}

// Finds a folder by its role in the account, 0 if there is none. The query has no ORDER BY, so the
// answer is only definite for types an account has once, like the root or the Trash, and not for
// EMAIL_FOLDER_USER.
int TEmailDBThread::FolderIDOfType(int aAccountID, int aType) {
  if (aAccountID <= 0 || aType < 0) return 0;
  bool Found = false;
  const qint64 FolderID = QueryInt(QStringLiteral("SELECT ") + id + QStringLiteral(" FROM folders WHERE (") +
                                       fld_accountid + QStringLiteral("=?) AND (") + fld_type + QStringLiteral("=?);"),
                                   [&](sqlite3_stmt* aStatement) {
                                     return BindInt64(aStatement, 1, aAccountID) && BindInt64(aStatement, 2, aType);
                                   },
                                   Found);
  return Found ? static_cast<int>(FolderID) : 0;
}

// aFound is needed beside the result because a root's parent id of -1 is a real value and must not
// be confused with a missing folder.
int TEmailDBThread::ParentOf(int aFolderID, bool& aFound) {
  return static_cast<int>(
      QueryInt(QStringLiteral("SELECT ") + fld_parentid + QStringLiteral(" FROM folders") + WhereID(),
               [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aFolderID); }, aFound));
}

// A missing folder gives EMAIL_FOLDER_NONE, which ImportMessages uses as its test for whether the
// target folder exists.
int TEmailDBThread::TypeOf(int aFolderID) {
  bool Found = false;
  const qint64 Type = QueryInt(QStringLiteral("SELECT ") + fld_type + QStringLiteral(" FROM folders") + WhereID(),
                               [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aFolderID); }, Found);
  return Found ? static_cast<int>(Type) : EMAIL_FOLDER_NONE;
}

// The link from a message to the folder tree: TrashMessage and MessageHasFlagParent start from
// this id. 0 means that no folder was found.
int TEmailDBThread::FolderOfMessage(int aMessageID) {
  bool Found = false;
  const qint64 FolderID =
      QueryInt(QStringLiteral("SELECT ") + msg_folderid + QStringLiteral(" FROM messages") + WhereID(),
               [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aMessageID); }, Found);
  return Found ? static_cast<int>(FolderID) : 0;
}

int TEmailDBThread::AccountOfFolder(int aFolderID, bool& aFound) {
  return static_cast<int>(
      QueryInt(QStringLiteral("SELECT ") + fld_accountid + QStringLiteral(" FROM folders") + WhereID(),
               [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aFolderID); }, aFound));
}

// Climbs from aStart by one parent query per level. aStart itself is not compared, so callers that
// want equality to count test it themselves. With the chain 7, 4, 1, -1, the call (7, 1) visits 4,
// then 1, and gives true; (7, 9) visits 4 and 1, meets -1 and gives false.
bool TEmailDBThread::HasAncestor(int aStart, int aAncestor) {
  // A file an older release damaged may hold a cycle: a folder met twice ends the
  // walk instead of looping for ever.
  QSet<int> Seen;
  bool Found = false;
  int Current = ParentOf(aStart, Found);
  while (Found && Current > 0 && !Terminated() && !Seen.contains(Current)) {
    if (Current == aAncestor) return true;
    Seen.insert(Current);
    Current = ParentOf(Current, Found);
  }
  return false;
}

// The walk starts at the new parent and looks for the folder being moved. With 7 below 4 and 4
// below 1, moving 4 below 7 finds 4 as the parent of 7 and is refused. Moving 7 directly below 1
// finds nothing above 1 but -1 and goes ahead.
bool TEmailDBThread::SetFolderParent(int aFolderID, int aParentID) {
  // The tree stays free of cycles: a folder never goes below itself.
  if (aParentID == aFolderID || (aParentID > 0 && HasAncestor(aParentID, aFolderID))) return false;
  return AllOrNothing([&] {
    return RunStatement(QStringLiteral("UPDATE folders SET ") + fld_parentid + QStringLiteral("=?") + WhereID(),
                        [&](sqlite3_stmt* aStatement) {
                          // The numbers follow the SQL text: the new parent belongs to SET and
                          // comes first, the folder's id belongs to WHERE. Both are integers, so
                          // swapping them would raise no error and change the wrong row.
                          return BindInt64(aStatement, 1, aParentID) && BindInt64(aStatement, 2, aFolderID);
                        });
  });
}

// --- Public operations ----------------------------------------------------------------------

bool TEmailDBThread::GetFolders(TEmailFolderArray& aFolderArray, int aAccountID) {
  // The public operations take the mutex before they touch the database and give up if it can't be
  // had. Locals are destroyed in reverse order, so the busy scope declared after the lock ends
  // while the mutex is still held.
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return false;
  const TDBBusyScope Busy(*this);
  // Any negative account means all accounts and is brought to the one value -1. An account id of 0
  // is passed on and does filter.
  return ReadFolders(aFolderArray, aAccountID < 0 ? -1 : aAccountID);
}

// Lists the direct children, not the whole subtree. A folder without children gives true; false
// means that the question could not be answered.
bool TEmailDBThread::GetSubFolderIDs(int aFolderID, TIntegerDynArray& aIDArray) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0) return false;
  const TDBBusyScope Busy(*this);
  const auto Bind = [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aFolderID); };
  const QString Where = QStringLiteral(" FROM folders WHERE (") + fld_parentid + QStringLiteral("=?);");
  bool Found = false;
  const qint64 Count = QueryInt(QStringLiteral("SELECT COUNT(*)") + Where, Bind, Found);
  if (!Found) return false;
  if (Count == 0) return true;
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT ") + id + Where, Statement) || !Bind(Statement)) return false;
  aIDArray.clear();
  while (aIDArray.size() < Count && !Terminated() && StepStatement(Statement) == SQLITE_ROW)
    aIDArray.append(ColumnInt(Statement, 0));
  // The count was above 0 at this point, so an empty list means that the read failed or was
  // stopped.
  return !aIDArray.isEmpty();
}

bool TEmailDBThread::AddFolder(int aParentFolderID, int aAccountID, const QString& aFolderName) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aAccountID <= 0) return false;
  const TDBBusyScope Busy(*this);
  int ParentID = aParentFolderID;
  // The caller may name the top level without knowing the root's id. If the account has no root,
  // the lookup gives 0 and the next check refuses, so no folder is stored outside the tree.
  if (ParentID == EMAIL_ROOT_FOLDER_PARENT) ParentID = FolderIDOfType(aAccountID, EMAIL_FOLDER_ROOT);
  if (ParentID <= 0) return false;
  return InsertFolderRow(aAccountID, ParentID, EMAIL_FOLDER_USER, true, aFolderName) > 0;
}

bool TEmailDBThread::RenameFolder(int aFolderID, const QString& aName) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0) return false;
  const TDBBusyScope Busy(*this);
  return InTransaction([&] {
    return RunStatement(QStringLiteral("UPDATE folders SET ") + fld_name + QStringLiteral("=?") + WhereID(),
                        [&](sqlite3_stmt* aStatement) {
                          return BindText(aStatement, 1, aName) && BindInt64(aStatement, 2, aFolderID);
                        });
  });
}

// The check for a cycle and the update in SetFolderParent run under this one lock, so no other
// holder of the mutex can change the tree between them.
bool TEmailDBThread::MoveFolder(int aFolderID, int aParentFolderID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0) return false;
  const TDBBusyScope Busy(*this);
  return SetFolderParent(aFolderID, aParentFolderID);
}

// The account is not needed because the row id alone addresses the folder.
bool TEmailDBThread::DeleteFolder(int aFolderID, int /*aAccountID*/) {
  const TDBMutexLock Lock(DB_Mutex.get());
  // A failed database is not written to, not even to delete.
  if (!Lock.Locked() || Refused() || aFolderID <= 0) return false;
  return InTransaction([&] {
    // The trigger takes the subtree, its messages and the filters into it along.
    return RunStatement(QStringLiteral("DELETE FROM folders") + WhereID(),
                        [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aFolderID); });
  });
}

// Only the folder's parent changes; its messages and subfolders refer to its id and so come along
// untouched. The Trash itself, or a folder that contains it, is refused by the cycle check in
// SetFolderParent.
bool TEmailDBThread::TrashFolder(int aFolderID, int aAccountID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0 || aAccountID <= 0) return false;
  const TDBBusyScope Busy(*this);
  const int TrashID = FolderIDOfType(aAccountID, EMAIL_FOLDER_TRASH);
  return TrashID > 0 && SetFolderParent(aFolderID, TrashID);
}

// Removes the direct subfolders and the messages of the folder but keeps the folder. Both deletes
// share one transaction, and && skips the second when the first fails. One Bind serves both, as
// each statement has the folder id as its single placeholder.
bool TEmailDBThread::EmptyFolder(int aFolderID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0) return false;
  const TDBBusyScope Busy(*this);
  const auto Bind = [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aFolderID); };
  return InTransaction([&] {
    return RunStatement(QStringLiteral("DELETE FROM folders WHERE (") + fld_parentid + QStringLiteral("=?);"), Bind) &&
           RunStatement(QStringLiteral("DELETE FROM messages WHERE (") + msg_folderid + QStringLiteral("=?);"), Bind);
  });
}

// Replaces the whole value. To change one bit, the caller has to pass the other bits along.
bool TEmailDBThread::UpdateFolderExtraFlags(int aFolderID, int aExtraFlags) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0) return false;
  const TDBBusyScope Busy(*this);
  return InTransaction([&] {
    return RunStatement(QStringLiteral("UPDATE folders SET ") + fld_extraflags + QStringLiteral("=?") + WhereID(),
                        [&](sqlite3_stmt* aStatement) {
                          return BindInt64(aStatement, 1, aExtraFlags) && BindInt64(aStatement, 2, aFolderID);
                        });
  });
}

bool TEmailDBThread::GetFolderName(int aFolderID, QString& aName) {
  // Cleared before the checks, so that a false result leaves no old name behind. True with an
  // empty name is possible too, because the fixed folders are created without one.
  aName.clear();
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0) return false;
  const TDBBusyScope Busy(*this);
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT ") + fld_name + QStringLiteral(" FROM folders") + WhereID(),
                        Statement) ||
      !BindInt64(Statement, 1, aFolderID) || StepStatement(Statement) != SQLITE_ROW)
    return false;
  aName = ColumnText(Statement, 0);
  return true;
}

int TEmailDBThread::GetFolderType(int aFolderID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0) return EMAIL_FOLDER_NONE;
  const TDBBusyScope Busy(*this);
  return TypeOf(aFolderID);
}

// Two different answers for "no account": -1 when the question could not be asked (no lock, a
// refusing database, an invalid id) and 0 when the lookup found no folder.
int TEmailDBThread::GetFolderAccountID(int aFolderID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0) return -1;
  const TDBBusyScope Busy(*this);
  bool Found = false;
  const int AccountID = AccountOfFolder(aFolderID, Found);
  return Found ? AccountID : 0;
}

// The two overloads differ in what they look up: with two arguments a folder by account and type,
// with one argument the folder that holds a message.
int TEmailDBThread::GetFolderID(int aAccountID, int aFlag) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return 0;
  const TDBBusyScope Busy(*this);
  return FolderIDOfType(aAccountID, aFlag);
}

int TEmailDBThread::GetFolderID(int aMessageID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aMessageID <= 0) return 0;
  const TDBBusyScope Busy(*this);
  return FolderOfMessage(aMessageID);
}

// Tells whether the folder lies somewhere below the account's folder of the given type. The folder
// of that type does not count as being below itself.
bool TEmailDBThread::FolderHasFlagParent(int aAccountID, int aFolderID, int aParentFlag) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aAccountID <= 0 || aFolderID <= 0) return false;
  const TDBBusyScope Busy(*this);
  const int FlagFolder = FolderIDOfType(aAccountID, aParentFlag);
  if (FlagFolder <= 0 || FlagFolder == aFolderID) return false;
  return HasAncestor(aFolderID, FlagFolder);
}

bool TEmailDBThread::MessageHasFlagParent(int aAccountID, int aMessageID, int aParentFlag) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aAccountID <= 0 || aMessageID <= 0) return false;
  const TDBBusyScope Busy(*this);
  const int MessageFolder = FolderOfMessage(aMessageID);
  const int FlagFolder = FolderIDOfType(aAccountID, aParentFlag);
  if (MessageFolder <= 0 || FlagFolder <= 0) return false;
  // Unlike FolderHasFlagParent, equality counts: a message directly in the Trash is in the Trash.
  // If the Trash is 6 and the message is in folder 9 below it, HasAncestor finds 6 as the parent
  // of 9.
  return MessageFolder == FlagFolder || HasAncestor(MessageFolder, FlagFolder);
}
