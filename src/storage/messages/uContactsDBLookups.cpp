// contacts.db: the small questions other tabs ask: the contact of an address and
// its photo, a contact's name or card by id, the suggestions of an address field
// and the completion of a recipient list. Every value is bound; the typed text of
// the suggestions keeps its own % and _ as the wildcards users know from it.
#include <QBuffer>
#include <QScopeGuard>

#include "platform/win/Messages.h"
#include "storage/core/uDBColumnNames.h"
#include "storage/messages/uContactsDBColumns.h"
#include "storage/messages/uContactsDBThread.h"
#include "storage/messages/uMessageDBMessages.h"

namespace {

using namespace dbcol;

// The answer is posted, not sent, so the database thread does not wait for the window to handle
// it. A zero window means no reply; otherwise the message's first parameter is 1 for success and 0
// for failure.
void Reply(win::HWND aWindow, win::UINT aMsg, bool aSuccess) {
  if (aWindow != 0) win::PostMessage(aWindow, aMsg, aSuccess ? 1 : 0, 0);
}

// The left join keeps a contact without addresses as one row with a NULL address, and gives a
// contact with three addresses three rows.
QString JoinedContacts() {
  return QStringLiteral(" FROM contacts LEFT OUTER JOIN emails ON (contacts.") + id + QStringLiteral("=emails.") +
         cem_contactid + QStringLiteral(")");
}

}  // namespace

// Takes no lock itself, so the caller must hold DB_Mutex. The result -1 stands for an unknown
// address as well as for a stopped thread or a failed statement. The comparison is exact, upper
// and lower case included, because the column is created without a collation of its own.
int TContactsDBThread::SearchContactID(const QString& aAddress) {
  if (Terminated()) return -1;
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT * FROM emails WHERE (") + cem_email + QStringLiteral("=?);"),
                        Statement) ||
      !BindText(Statement, 1, aAddress) || StepStatement(Statement) != SQLITE_ROW)
    return -1;
  // Index 1 relies on the column order in CheckTables: the row's own id is 0, the contact's id is
  // 1.
  return ColumnInt(Statement, 1);
}

int TContactsDBThread::SearchEmail(const QString& aAddress) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked()) return -1;
  return SearchContactID(aAddress);
}

// Both queries run under one hold of the mutex, so no other holder can delete the contact between
// finding its id and reading its row. aPhoto is written only on success.
bool TContactsDBThread::SearchContactPhoto(const QString& aAddress, QByteArray& aPhoto) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked()) return false;
  const int ContactID = SearchContactID(aAddress);
  if (ContactID <= 0 || Terminated()) return false;
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT * FROM contacts WHERE (") + id + QStringLiteral("=?);"), Statement) ||
      !BindInt64(Statement, 1, ContactID) || StepStatement(Statement) != SQLITE_ROW)
    return false;
  std::unique_ptr<QBuffer> Stream;
  // Column 3 is the photo in the CREATE TABLE order: id, folder, name, photo, card.
  if (!ColumnToStream(Statement, 3, Stream)) return false;
  aPhoto = Stream->data();
  return true;
}

// The caller must hold DB_Mutex. A statement that fails to prepare or bind also gives nullopt,
// while a row that was found gives a value even when its text is empty.
std::optional<QString> TContactsDBThread::FirstText(const QString& aSQL, const QString& aParameter) {
  TSQLiteStatement Statement;
  if (!PrepareStatement(aSQL, Statement) || !BindText(Statement, 1, aParameter) ||
      StepStatement(Statement) != SQLITE_ROW)
    return std::nullopt;
  return ColumnText(Statement, 0);
}

// Works in two steps so that the two locks are not held together: the name is read under DB_Mutex,
// then published under FullNameCS with the id it belongs to. A failed look-up leaves the previous
// pair in place, and CopyFullName recognises it by that id.
void TContactsDBThread::GetFullName(win::HWND aReplyWnd, int aContactID) {
  std::optional<QString> Name;
  {
    const TDBMutexLock Lock(DB_Mutex.get());
    if (Lock.Locked() && !Refused() && aContactID > 0) {
      SetStatus(THREAD_STATUS_BUSY);
      // Declared after the lock, so it runs first on leaving the scope: the status is idle again
      // before the mutex is released.
      const auto Idle = qScopeGuard([this] { SetStatus(THREAD_STATUS_IDLE); });
      TSQLiteStatement Statement;
      if (PrepareStatement(QStringLiteral("SELECT ") + con_name + QStringLiteral(" FROM contacts WHERE (") + id +
                               QStringLiteral("=?);"),
                           Statement) &&
          BindInt64(Statement, 1, aContactID) && StepStatement(Statement) == SQLITE_ROW)
        Name = ColumnText(Statement, 0);
    }
  }
  if (Name) {
    TCSGuard Guard(FullNameCS.get());
    // Without the lock the name cannot be handed over, so it is dropped and the reply reports
    // failure instead of pointing the caller to an older result.
    if (!Guard) Name.reset();
    else {
      FFullName = *Name;
      FFullNameID = aContactID;
    }
  }
  Reply(aReplyWnd, CONTACTSDB_GET_FULLNAME_DONE_MSG, Name.has_value());
}

// Follows the same two steps as GetFullName, with VCardCS guarding the card and its id, but leaves
// the thread's status alone.
void TContactsDBThread::GetVCard(win::HWND aReplyWnd, int aContactID) {
  std::optional<QString> Card;
  {
    const TDBMutexLock Lock(DB_Mutex.get());
    if (Lock.Locked() && !Refused()) {
      TSQLiteStatement Statement;
      if (PrepareStatement(QStringLiteral("SELECT ") + con_vcard + QStringLiteral(" FROM contacts WHERE (") + id +
                               QStringLiteral("=?);"),
                           Statement) &&
          BindInt64(Statement, 1, aContactID) && StepStatement(Statement) == SQLITE_ROW)
        Card = ColumnText(Statement, 0);
    }
  }
  if (Card) {
    TCSGuard Guard(VCardCS.get());
    if (!Guard) Card.reset();
    else {
      FVCardStr = *Card;
      FVCardID = aContactID;
    }
  }
  Reply(aReplyWnd, CONTACTSDB_GET_VCARD_DONE_MSG, Card.has_value());
}

// Holds ACDataCS through the whole query, so CopySearchStr cannot change the text while its
// results are being collected. The reply reports success once both locks are held: the lists were
// replaced, possibly by empty ones, as for a blank text.
void TContactsDBThread::SearchACData(win::HWND aReplyWnd, bool aSearchEmail) {
  bool Done = false;
  {
    const TDBMutexLock Lock(DB_Mutex.get());
    TCSGuard Guard(ACDataCS.get());
    if (Lock.Locked() && Guard) {
      Done = true;
      FACNames.clear();
      FACEmails.clear();
      if (!FACSearchStr.trimmed().isEmpty() && !Refused()) {
        SetStatus(THREAD_STATUS_BUSY);
        const auto Idle = qScopeGuard([this] { SetStatus(THREAD_STATUS_IDLE); });
        // Trimming only decides whether the text is blank; the pattern keeps its spaces. "ann"
        // becomes "%ann%" and finds Joanna, while " ann" needs a space before it.
        const QString Pattern = QLatin1Char('%') + FACSearchStr + QLatin1Char('%');
        TSQLiteStatement Statement;
        if (PrepareStatement(QStringLiteral("SELECT contacts.") + con_name + QStringLiteral(", emails.") + cem_email +
                                 JoinedContacts() + QStringLiteral(" WHERE (") +
                                 (aSearchEmail ? QStringLiteral("emails.") + cem_email
                                               : QStringLiteral("contacts.") + con_name) +
                                 QStringLiteral(" LIKE ?);"),
                             Statement) &&
            BindText(Statement, 1, Pattern)) {
          while (!Terminated() && StepStatement(Statement) == SQLITE_ROW) {
            FACNames << ColumnText(Statement, 0);
            FACEmails << ColumnText(Statement, 1);
          }
        }
      }
    }
  }
  Reply(aReplyWnd, CONTACTSDB_SEARCH_AC_DONE_MSG, Done);
}

// Fills in the missing half of each entry: the name for a bare address, the address for a bare
// name. Entries with both or neither stay as they are, and so do those without a match. Success
// means that there was a list to work on, not that something was found.
void TContactsDBThread::UpdateAddresses(win::HWND aReplyWnd) {
  bool Done = false;
  {
    const TDBMutexLock Lock(DB_Mutex.get());
    TCSGuard Guard(AddressArrayCS.get());
    if (Lock.Locked() && Guard && !FAddressArray.isEmpty()) {
      Done = true;
      const bool Searching = !Refused();
      // Refusal is asked once before the loop, termination before each entry; a stop leaves the
      // remaining entries unchanged.
      for (qsizetype I = FAddressArray.size() - 1; I >= 0 && Searching && !Terminated(); --I) {
        TEmailHeaderLbxItem& Item = FAddressArray[I];
        const bool HasEmail = !Item.eMail.trimmed().isEmpty();
        const bool HasName = !Item.Name.trimmed().isEmpty();
        if (HasEmail && !HasName) {
          SetStatus(THREAD_STATUS_BUSY);
          const std::optional<QString> Name =
              FirstText(QStringLiteral("SELECT contacts.") + con_name + JoinedContacts() +
                            QStringLiteral(" WHERE (emails.") + cem_email + QStringLiteral("=?);"),
                        Item.eMail);
          SetStatus(THREAD_STATUS_IDLE);
          if (Name) Item.Name = *Name;
        } else if (!HasEmail && HasName) {
          // Among equal preferences the address the card lists first, as the card itself ranks them.
          SetStatus(THREAD_STATUS_BUSY);
          // The lowest preference value wins, then the lowest row id. Of the rows with id 4 and
          // preference 1, id 5 and preference 0, id 6 and preference 0, the address of row 5 is
          // taken.
          const std::optional<QString> Email =
              FirstText(QStringLiteral("SELECT emails.") + cem_email + JoinedContacts() +
                            QStringLiteral(" WHERE (contacts.") + con_name + QStringLiteral("=?) ORDER BY emails.") +
                            cem_preferred + QStringLiteral(", emails.id;"),
                        Item.Name);
          SetStatus(THREAD_STATUS_IDLE);
          if (Email) Item.eMail = *Email;
        }
      }
    }
  }
  Reply(aReplyWnd, CONTACTSDB_UPDATE_ADDRESSES_DONE_MSG, Done);
}
