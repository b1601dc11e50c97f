// contacts.db: the whole tree loaded into records and saved back as a difference
// driven by the status bits, the root's date that tells whether another window
// saved in between, and the single contact stored on its own.
#include <QScopeGuard>

#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "storage/core/uDBColumnNames.h"
#include "storage/messages/uContactsDBColumns.h"
#include "storage/messages/uContactsDBThread.h"
#include "storage/messages/uMessageDBMessages.h"

namespace {

using namespace dbcol;

// CheckTables names a newly created root row from the constant of the same name in
// uContactsDBThread.cpp; the two must stay equal for the stored and the displayed name to come
// from the same text.
constexpr int kRootFolderNameSlot = 329;

// Posts the reply when the request's scope ends, also when it throws (the request
// loop logs that).
class TReply {
 public:
  TReply(win::HWND aWindow, win::UINT aMsg) : FWindow(aWindow), FMsg(aMsg) {}
  // A copy would post a second reply from its own destructor.
  TReply(const TReply&) = delete;
  TReply& operator=(const TReply&) = delete;
  ~TReply() {
    if (FWindow != 0) win::PostMessage(FWindow, FMsg, Success ? 1 : 0, 0);
  }
  // Starts as false, so an early return reports failure without further code; a request sets it
  // only where its work counts as done.
  bool Success = false;

 private:
  const win::HWND FWindow;
  const win::UINT FMsg;
};

}  // namespace

// Returns the new row's id, or -1 on failure; a parent of -1 makes the row the root. With OR
// ROLLBACK a constraint violation undoes the whole open transaction, not just this row.
int TContactsDBThread::InsertFolderRow(int aParentID, const QString& aName, TDateTime aDate) {
  // Converted outside the lambda, so the text lives until the statement has run.
  const QString Date = DateTimeToDBText(aDate);
  const bool Done = RunStatement(QStringLiteral("INSERT OR ROLLBACK INTO folders (") + cfld_folderid +
                                     QStringLiteral(", ") + cfld_name + QStringLiteral(", ") + cfld_date +
                                     QStringLiteral(") VALUES (?, ?, ?);"),
                                 [&](sqlite3_stmt* aStatement) {
                                   return BindInt64(aStatement, 1, aParentID) && BindText(aStatement, 2, aName) &&
                                          BindText(aStatement, 3, Date);
                                 });
  // SQLite keeps this id per connection and changes it with the next insert, so it has to be read
  // at once.
  return Done ? static_cast<int>(SQLite3().sqlite3_last_insert_rowid(db)) : -1;
}

// The parent is written along with name and date. The root record must therefore carry -1 as its
// parent, or GetRootFolderID would no longer find the row and CheckTables would add another root.
bool TContactsDBThread::UpdateFolderRow(const TStoredContactFolder& aFolder) {
  const QString Date = DateTimeToDBText(aFolder.Date);
  return RunStatement(QStringLiteral("UPDATE folders SET ") + cfld_folderid + QStringLiteral("=?, ") + cfld_name +
                          QStringLiteral("=?, ") + cfld_date + QStringLiteral("=? WHERE (") + id +
                          QStringLiteral("=?);"),
                      [&](sqlite3_stmt* aStatement) {
                        return BindInt64(aStatement, 1, aFolder.ParentFolderID) &&
                               BindText(aStatement, 2, aFolder.Name) && BindText(aStatement, 3, Date) &&
                               BindInt64(aStatement, 4, aFolder.ID);
                      });
}

bool TContactsDBThread::DeleteRow(const QString& aTable, int aID) {
  // Turns away the -1 that a failed insert leaves in a record, as well as the 0 of an id that was
  // not set.
  if (aID <= 0) return false;
  // aTable is one of the program's own table names, never outside text.
  return RunStatement(QStringLiteral("DELETE FROM ") + aTable + QStringLiteral(" WHERE (") + id +
                          QStringLiteral("=?);"),
                      [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aID); });
}

// Stores the new row id in the record, which InsertContactEmails then uses to link the addresses.
// After a failure the id is -1.
bool TContactsDBThread::InsertContact(TStoredContact& aContact) {
  const bool Done = RunStatement(
      QStringLiteral("INSERT OR ROLLBACK INTO contacts (") + con_folderid + QStringLiteral(", ") + con_name +
          QStringLiteral(", ") + con_photo + QStringLiteral(", ") + con_vcard +
          QStringLiteral(") VALUES (?, ?, ?, ?);"),
      [&](sqlite3_stmt* aStatement) {
        // Without a photo, parameter 3 stays unbound, which SQLite stores as NULL.
        return BindInt64(aStatement, 1, aContact.ParentFolderID) && BindText(aStatement, 2, aContact.FullName) &&
               (aContact.Photo.isEmpty() || BindBlob(aStatement, 3, aContact.Photo)) &&
               BindText(aStatement, 4, aContact.VCard);
      });
  aContact.ID = Done ? static_cast<int>(SQLite3().sqlite3_last_insert_rowid(db)) : -1;
  return aContact.ID > 0;
}

// Rewrites the whole row. An empty photo leaves parameter 3 unbound and thus sets the column to
// NULL, so a record whose photo was not loaded would erase the stored one.
bool TContactsDBThread::UpdateContact(const TStoredContact& aContact) {
  return RunStatement(QStringLiteral("UPDATE contacts SET ") + con_folderid + QStringLiteral("=?, ") + con_name +
                          QStringLiteral("=?, ") + con_photo + QStringLiteral("=?, ") + con_vcard +
                          QStringLiteral("=? WHERE (") + id + QStringLiteral("=?);"),
                      [&](sqlite3_stmt* aStatement) {
                        return BindInt64(aStatement, 1, aContact.ParentFolderID) &&
                               BindText(aStatement, 2, aContact.FullName) &&
                               (aContact.Photo.isEmpty() || BindBlob(aStatement, 3, aContact.Photo)) &&
                               BindText(aStatement, 4, aContact.VCard) && BindInt64(aStatement, 5, aContact.ID);
                      });
}

// Needed on its own when a contact is modified: the delete trigger does not fire on an update, so
// the old addresses would remain beside the new ones.
bool TContactsDBThread::DeleteContactEmails(int aContactID) {
  if (aContactID <= 0) return false;
  return RunStatement(QStringLiteral("DELETE FROM emails WHERE (") + cem_contactid + QStringLiteral("=?);"),
                      [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aContactID); });
}

// The contact must have its row id already. Rows go in by list order, so their ids rise in the
// card's order, which UpdateAddresses uses to choose between equal preferences. The result is
// false only when the database refuses requests.
bool TContactsDBThread::InsertContactEmails(const TStoredContact& aContact) {
  if (Refused()) return false;
  for (const TStoredEmail& Email : aContact.Emails) {
    // A single address that does not go in leaves the others to go in.
    static_cast<void>(RunStatement(QStringLiteral("INSERT OR ROLLBACK INTO emails (") + cem_contactid +
                                       QStringLiteral(", ") + cem_email + QStringLiteral(", ") + cem_preferred +
                                       QStringLiteral(") VALUES (?, ?, ?);"),
                                   [&](sqlite3_stmt* aStatement) {
                                     return BindInt64(aStatement, 1, aContact.ID) &&
                                            BindText(aStatement, 2, Email.Address) &&
                                            BindInt64(aStatement, 3, Email.Preferred);
                                   }));
  }
  return true;
}

// Here -1 has two uses: bound as the parent it selects the root, and returned it means that no
// root was found or the query failed.
int TContactsDBThread::GetRootFolderID() {
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT ") + id + QStringLiteral(" FROM folders WHERE (") + cfld_folderid +
                            QStringLiteral("=?);"),
                        Statement) ||
      !BindInt64(Statement, 1, -1) || StepStatement(Statement) != SQLITE_ROW)
    return -1;
  return ColumnInt(Statement, 0);
}

void TContactsDBThread::TellVCardsRemoved(const QList<int>& aRemoved) {
  // Calling an empty std::function throws, so a thread created without the callback has to stop
  // here.
  if (!FVCardRemoved) return;
  for (const int ContactID : aRemoved) FVCardRemoved(ContactID);
}

// --- Load -------------------------------------------------------------------

bool TContactsDBThread::LoadFolderContacts(TStoredContactFolder& aFolder) {
  // Rows are appended, so the folder should arrive with an empty contact list. The indexes below
  // follow the column order in CheckTables.
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT * FROM contacts WHERE (") + con_folderid +
                            QStringLiteral("=?) ORDER BY ") + con_name + QLatin1Char(';'),
                        Statement) ||
      !BindInt64(Statement, 1, aFolder.ID))
    return false;
  while (!Terminated() && StepStatement(Statement) == SQLITE_ROW) {
    TStoredContact Contact;
    Contact.ID = ColumnInt(Statement, 0);
    Contact.ParentFolderID = ColumnInt(Statement, 1);
    Contact.FullName = ColumnText(Statement, 2);
    // The pointer belongs to SQLite and is valid only until the statement moves on, hence the copy
    // into a byte array. A NULL column and an empty blob both give a null pointer and leave the
    // photo empty.
    const void* Photo = SQLite3().sqlite3_column_blob(Statement, 3);
    const int PhotoSize = SQLite3().sqlite3_column_bytes(Statement, 3);
    if (Photo != nullptr && PhotoSize > 0) Contact.Photo = QByteArray(static_cast<const char*>(Photo), PhotoSize);
    Contact.VCard = ColumnText(Statement, 4);
    aFolder.Contacts.push_back(std::move(Contact));
  }
  return true;
}

bool TContactsDBThread::LoadSubFolders(TStoredContactFolder& aFolder) {
  // Each level keeps its own statement open while it descends, so a tree five levels deep has
  // several queries active at once. The recursion ends at a folder without subfolders.
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT * FROM folders WHERE (") + cfld_folderid +
                            QStringLiteral("=?) ORDER BY ") + cfld_name + QLatin1Char(';'),
                        Statement) ||
      !BindInt64(Statement, 1, aFolder.ID))
    return false;
  bool Whole = true;
  while (!Terminated() && StepStatement(Statement) == SQLITE_ROW) {
    TStoredContactFolder Folder;
    Folder.ID = ColumnInt(Statement, 0);
    Folder.ParentFolderID = ColumnInt(Statement, 1);
    Folder.Name = ColumnText(Statement, 2);
    Folder.Date = DBTextToDateTime(ColumnText(Statement, 3));
    // The call stands before && on purpose: the other way round, one failed part would keep all
    // later folders from being loaded. Once false, Whole stays false.
    Whole = LoadFolderContacts(Folder) && Whole;
    Whole = LoadSubFolders(Folder) && Whole;
    aFolder.SubFolders.push_back(std::move(Folder));
  }
  return Whole;
}

// Builds the tree in a local record and moves it into FRootFolder at the end, so an early return
// leaves the earlier tree intact. The database mutex is taken before ContactsCS, as the lock order
// demands.
void TContactsDBThread::LoadTree(win::HWND aReplyWnd) {
  const TDBMutexLock Lock(DB_Mutex.get());
  TCSGuard Guard(ContactsCS.get());
  // The reply goes out while the tree lock is held: the caller's copy waits for it.
  TReply Reply(aReplyWnd, CONTACTSDB_SELECT_ALL_DONE_MSG);
  if (!Lock.Locked() || !Guard || Refused()) return;
  SetStatus(THREAD_STATUS_BUSY);
  const auto Idle = qScopeGuard([this] { SetStatus(THREAD_STATUS_IDLE); });
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT * FROM folders WHERE (") + cfld_folderid + QStringLiteral("=?);"),
                        Statement) ||
      !BindInt64(Statement, 1, -1))
    return;
  // Set before the row is fetched, so a database without a root still answers with success, and a
  // subfolder that fails to load does not change the answer.
  Reply.Success = true;
  // Without a root row the tree stays as it was.
  if (StepStatement(Statement) != SQLITE_ROW) return;
  TStoredContactFolder Root;
  Root.ID = ColumnInt(Statement, 0);
  Root.ParentFolderID = -1;
  // The root is named in the language of the moment, whatever its row says.
  Root.Name = GlobalTranslations().GetItem(kRootFolderNameSlot);
  Root.Date = DBTextToDateTime(ColumnText(Statement, 3));
  // Every column needed from the root row must be read before this point; the recursion below runs
  // statements of its own.
  Statement.Finalize();
  // A part that failed to load leaves the rest of the tree loaded.
  static_cast<void>(LoadSubFolders(Root));
  static_cast<void>(LoadFolderContacts(Root));
  FRootFolder = std::move(Root);
}

// --- Save -------------------------------------------------------------------

void TContactsDBThread::PurgeFolder(const TStoredContactFolder& aFolder, QList<int>& aRemoved) {
  // The trigger took the rows of a stored folder already; every stored contact of
  // the branch is still reported, also one moved into a new folder before it went.
  for (auto Contact = aFolder.Contacts.rbegin(); Contact != aFolder.Contacts.rend() && !Terminated(); ++Contact) {
    // A contact that is not old is neither deleted nor reported.
    if (!Contact->IsOld()) continue;
    // For a contact whose row the trigger already took, this matches nothing and changes nothing.
    // It matters for one that was moved in memory while its row still names another folder.
    static_cast<void>(DeleteRow(QStringLiteral("contacts"), Contact->ID));
    static_cast<void>(DeleteContactEmails(Contact->ID));
    aRemoved.append(Contact->ID);
  }
  for (auto Folder = aFolder.SubFolders.rbegin(); Folder != aFolder.SubFolders.rend() && !Terminated(); ++Folder) {
    // The descent below does not depend on this test. A new folder has no row to delete, yet a
    // stored folder moved into it, say with id 12, must still go, and its contacts must still be
    // reported.
    if (Folder->IsOld()) static_cast<void>(DeleteRow(QStringLiteral("folders"), Folder->ID));
    PurgeFolder(*Folder, aRemoved);
  }
}

// Goes through the contacts first and then the subfolders, writing each parent before its children
// because they need its id. Ids of deleted contacts collect in aRemoved for SaveTree to report
// after the commit.
void TContactsDBThread::SaveFolderContents(TStoredContactFolder& aFolder, QList<int>& aRemoved) {
  // What a single statement answers does not stop the save; the next item goes on.
  for (TStoredContact& Contact : aFolder.Contacts) {
    if (Terminated()) return;
    // The parent comes from the record's place in the tree. It reaches the row only through an
    // insert or an update, so a moved contact must also carry the modified bit.
    Contact.ParentFolderID = aFolder.ID;
    if (Contact.IsNew()) {
      // A contact created and deleted between two saves has no row, so there is nothing to do.
      // Addresses follow only a successful insert, which supplies the id they refer to.
      if (!Contact.IsDeleted() && InsertContact(Contact)) static_cast<void>(InsertContactEmails(Contact));
    } else if (Contact.IsDeleted()) {
      static_cast<void>(DeleteRow(QStringLiteral("contacts"), Contact.ID));
      static_cast<void>(DeleteContactEmails(Contact.ID));
      aRemoved.append(Contact.ID);
    } else if (Contact.IsModified()) {
      static_cast<void>(UpdateContact(Contact));
      // Addresses are not compared but replaced as a whole, so this delete has to come before the
      // insert.
      static_cast<void>(DeleteContactEmails(Contact.ID));
      static_cast<void>(InsertContactEmails(Contact));
    }
  }
  for (TStoredContactFolder& Folder : aFolder.SubFolders) {
    if (Terminated()) return;
    Folder.ParentFolderID = aFolder.ID;
    if (Folder.IsNew()) {
      if (Folder.IsDeleted()) {
        // The folder itself was not stored, but stored contacts and folders may have been moved
        // into it; these are removed and reported here.
        PurgeFolder(Folder, aRemoved);
      } else {
        // The id is put into the record because its contents take their parent from there: if the
        // insert returns 17, the contacts and subfolders are saved with parent 17.
        Folder.ID = InsertFolderRow(Folder.ParentFolderID, Folder.Name, Folder.Date);
        // A folder that did not go in is skipped with its contents.
        if (Folder.ID > 0) SaveFolderContents(Folder, aRemoved);
      }
    } else if (Folder.IsDeleted()) {
      static_cast<void>(DeleteRow(QStringLiteral("folders"), Folder.ID));
      // Runs even though the folder's row is gone, because the trigger cannot report which
      // contacts it removed.
      PurgeFolder(Folder, aRemoved);
    } else {
      // An unmodified folder is still entered, since the items below it carry status bits of their
      // own.
      if (Folder.IsModified()) static_cast<void>(UpdateFolderRow(Folder));
      SaveFolderContents(Folder, aRemoved);
    }
  }
}

void TContactsDBThread::SaveTree(win::HWND aReplyWnd) {
  // Declared first and so destroyed last: the reply goes out after both locks are released and
  // after the removed cards have been reported.
  TReply Reply(aReplyWnd, CONTACTSDB_SAVE_ALL_DONE_MSG);
  QList<int> Removed;
  {
    const TDBMutexLock Lock(DB_Mutex.get());
    if (!Lock.Locked() || Refused()) return;
    TCSGuard Guard(ContactsCS.get());
    if (!Guard) return;
    // Declared after the two locks, so a rollback on leaving the block happens while both are
    // still held.
    TTransactionScope Transaction(*this);
    if (!Transaction.Begun()) return;
    SetStatus(THREAD_STATUS_BUSY);
    const auto Idle = qScopeGuard([this] { SetStatus(THREAD_STATUS_IDLE); });
    // The root has no parent in the tree, so SaveFolderContents does not write it. Its row also
    // carries the date that CheckRootDate compares, which is why it is written on every save,
    // whatever its status bits say.
    if (!UpdateFolderRow(FRootFolder)) return;  // the scope rolls back
    SaveFolderContents(FRootFolder, Removed);
    // A stop request ends the loops below the root early. Returning here without a commit keeps a
    // half-saved tree out of the file.
    if (Terminated()) return;
    Reply.Success = Transaction.Commit();
  }
  // Only what was committed is told, and not under our mutex: the e-mail database
  // takes its own.
  if (Reply.Success) TellVCardsRemoved(Removed);
}

// Adds the staged contact as a new row in the given folder, whatever id the record held before.
// Refusal or a failed lock leaves it staged, so the request can be repeated without another
// CopyContact.
void TContactsDBThread::SaveContact(win::HWND aReplyWnd, int aFolderID) {
  TReply Reply(aReplyWnd, CONTACTSDB_SAVE_CONTACT_DONE_MSG);
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return;
  TCSGuard Guard(ContactsCS.get());
  if (!Guard || !FVCard) return;
  TTransactionScope Transaction(*this);
  if (!Transaction.Begun()) return;
  TStoredContact& Contact = *FVCard;
  Contact.ParentFolderID = aFolderID;
  if (InsertContact(Contact) && InsertContactEmails(Contact)) Reply.Success = Transaction.Commit();
  // Empties the slot whether or not the commit succeeded, so a repeated request cannot store the
  // contact twice. Contact refers into this slot and must not be used after this line.
  FVCard.reset();
}

void TContactsDBThread::CheckRootDate(win::HWND aReplyWnd) {
  TReply Reply(aReplyWnd, CONTACTSDB_CHECK_ROOT_DATE_DONE_MSG);
  // Read before the mutex is taken; FolderDate holds its lock only for the copy, so the two are
  // not held together.
  const TDateTime Expected = FolderDate();
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return;
  const int RootID = GetRootFolderID();
  if (RootID <= 0) return;
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT ") + cfld_date + QStringLiteral(" FROM folders WHERE (") + id +
                            QStringLiteral("=?);"),
                        Statement) ||
      !BindInt64(Statement, 1, RootID) || StepStatement(Statement) != SQLITE_ROW)
    return;
  // A stored date of 0 counts as a mismatch even when the expected one is 0 too; otherwise an
  // unreadable date and one that was not set would pass for an unchanged tree.
  const TDateTime Stored = DBTextToDateTime(ColumnText(Statement, 0));
  // Both sides were parsed from the same whole-second text when nobody saved in between.
  Reply.Success = Stored != 0 && Stored == Expected;
}
