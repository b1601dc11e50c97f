// email.db: stored messages addressed by their row id, and the header query of the
// message list.
#include "foundation/uDateTime.h"
#include "storage/core/uDBColumnNames.h"
#include "storage/messages/uDBBusyScope.h"
#include "storage/messages/uEmailDBColumns.h"
#include "storage/messages/uEmailDBThread.h"
#include "storage/messages/uStoredMessage.h"

namespace {

using namespace dbcol;

// The id's placeholder is the last one of the statement: 1 in the SELECTs, 2 when moving a
// message, 3 when storing flags, 14 in UpdateMessage.
QString WhereID() { return QStringLiteral(" WHERE (") + id + QStringLiteral("=?);"); }

// The one sort key of a packed order: the first field that is 1 (ascending) or 2
// (descending), looked at in the order subject, sender, recipients, date.
QString OrderClause(int aOrder) {
  // Each key has two bits: 6 and 7 for the subject, 4 and 5 for the sender's name, 2 and 3 for the
  // recipients, 0 and 1 for the date. An order of 33 is binary 100001: the subject field is 0, the
  // sender field is 2, so the list is sorted by sender descending and the date field is not
  // reached.
  const std::pair<int, QLatin1String> Keys[] = {{6, msg_subject}, {4, msg_from_name}, {2, msg_to}, {0, msg_date}};
  for (const auto& [Shift, Column] : Keys) {
    const int Field = (aOrder >> Shift) & 3;
    if (Field == 1) return QStringLiteral(" ORDER BY ") + Column + QStringLiteral(" ASC");
    if (Field == 2) return QStringLiteral(" ORDER BY ") + Column + QStringLiteral(" DESC");
  }
  // Without a field of 1 or 2 the query gets no ORDER BY, and the sequence of the rows is up to
  // SQLite.
  return {};
}

// Lets the text match anywhere in the column: "bob" becomes "%bob%". The LIKE of SQLite ignores
// the case of ASCII letters by default.
QString LikeText(const QString& aText) { return QLatin1Char('%') + aText + QLatin1Char('%'); }

}  // namespace

// --- Internal steps (the caller holds the mutex) ---------------------------------------------

bool TEmailDBThread::ReadMessageFlags(int aMessageID, int& aFlags) {
  // Puts the one flag value used in memory together from two columns; StoreMessageFlags takes it
  // apart again. A missing row gives false and leaves aFlags as it was.
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT ") + msg_flags + QStringLiteral(", ") + msg_read +
                            QStringLiteral(" FROM messages") + WhereID(),
                        Statement) ||
      !BindInt64(Statement, 1, aMessageID) || StepStatement(Statement) != SQLITE_ROW)
    return false;
  // The bit is removed first, so that msg_read alone decides, even if the stored flags carry it.
  aFlags = ColumnInt(Statement, 0) & ~MSG_FLAG_SEEN;
  if (ColumnInt(Statement, 1) != 0) aFlags |= MSG_FLAG_SEEN;
  return true;
}

// Replaces the whole flag value of the message. SetMessageFlagBits is the way to change single
// bits and keep the rest.
bool TEmailDBThread::StoreMessageFlags(int aMessageID, int aFlags) {
  // The seen bit lives in msg_read alone.
  return InTransaction([&] {
    return RunStatement(QStringLiteral("UPDATE messages SET ") + msg_flags + QStringLiteral("=?, ") + msg_read +
                            QStringLiteral("=?") + WhereID(),
                        [&](sqlite3_stmt* aStatement) {
                          return BindInt64(aStatement, 1, aFlags & ~MSG_FLAG_SEEN) &&
                                 BindInt64(aStatement, 2, (aFlags & MSG_FLAG_SEEN) != 0 ? 1 : 0) &&
                                 BindInt64(aStatement, 3, aMessageID);
                        });
  });
}

// Reads, changes and writes back. Between the two statements the caller's mutex keeps other
// holders from changing the flags, which would otherwise be lost. With flags 5 and bits 4,
// clearing gives 1 and setting leaves 5.
bool TEmailDBThread::SetMessageFlagBits(int aMessageID, int aBits, bool aSet) {
  int Flags = 0;
  if (!ReadMessageFlags(aMessageID, Flags)) return false;
  return StoreMessageFlags(aMessageID, aSet ? (Flags | aBits) : (Flags & ~aBits));
}

// One transaction for the whole list: the first failure, or a request to terminate, makes the
// lambda return false and thereby fails the group instead of leaving half of the selection moved.
bool TEmailDBThread::MoveMessagesTo(const TIntegerDynArray& aIDs, int aDstFolderID) {
  const QString SQL = QStringLiteral("UPDATE messages SET ") + msg_folderid + QStringLiteral("=?") + WhereID();
  return InTransaction([&] {
    for (const int MessageID : aIDs) {
      if (Terminated() || !RunStatement(SQL, [&](sqlite3_stmt* aStatement) {
            return BindInt64(aStatement, 1, aDstFolderID) && BindInt64(aStatement, 2, MessageID);
          }))
        return false;
    }
    return true;
  });
}

// Fills an article from the compressed data of its row. aSignatureID may be null for a caller that
// doesn't need it, as in the export. It is written before the data is checked, so it can be set
// although the result is false.
bool TEmailDBThread::LoadStoredMessage(int aMessageID, TArticle& aMessage, int* aSignatureID) {
  const std::shared_ptr<IArticleAccess> Access = Articles();
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT ") + msg_datastream + QStringLiteral(", ") + msg_signatureid +
                            QStringLiteral(" FROM messages") + WhereID(),
                        Statement) ||
      !BindInt64(Statement, 1, aMessageID) || StepStatement(Statement) != SQLITE_ROW)
    return false;
  if (aSignatureID != nullptr) *aSignatureID = ColumnInt(Statement, 1);
  // The pointer belongs to SQLite and is valid only until the statement is stepped, reset or
  // finalized. QByteArray(Data, Size) makes a copy for that reason. The size is asked after the
  // blob, so that it fits the form the value then has.
  const auto* Data = static_cast<const char*>(SQLite3().sqlite3_column_blob(Statement, 0));
  const int Size = SQLite3().sqlite3_column_bytes(Statement, 0);
  // SQLite returns a null pointer for an empty blob. A row can exist without message data;
  // GetMessageUID reports that through aHasMessage.
  if (Data == nullptr || Size <= 0 || !Access) return false;
  return LoadFromCompressedStream(*Access, aMessage, QByteArray(Data, Size));
}

// Stores a new message unless an equal one is found. The duplicate test applies to messages
// without a UID; one with a UID goes straight to the insert. A duplicate is a success: the result
// is true, aMsgExists is set and no row is added, so callers that care must look at both.
bool TEmailDBThread::InsertMessageRow(IArticleAccess& aArticles, const TArticle& aMessage, int aFolderID,
                                      int aMsgFlags, int aSignatureID, bool& aMsgExists) {
  const TArticleFields Fields = aArticles.Fields(aMessage);
  // The date is compared as text in the duplicate test and stored as the same text in the insert.
  // Both have to use this one conversion, or equal dates would not match.
  const QString DateText = DateTimeToDBText(Fields.Date);
  const QString InternalDateText = DateTimeToDBText(Fields.IMAPInternalDate);
  if (Fields.UID.isEmpty()) {
    // Messages from elsewhere (composed, imported) have no server id: an equal one
    // is one with the same subject, sender address and date.
    bool Found = false;
    const qint64 Count = QueryInt(QStringLiteral("SELECT COUNT(*) FROM messages WHERE (") + msg_folderid +
                                      QStringLiteral("=?) AND (") + msg_subject + QStringLiteral("=?) AND (") +
                                      msg_from_address + QStringLiteral("=?) AND (") + msg_date +
                                      QStringLiteral("=?);"),
                                  [&](sqlite3_stmt* aStatement) {
                                    return BindInt64(aStatement, 1, aFolderID) &&
                                           BindText(aStatement, 2, Fields.Subject) &&
                                           BindText(aStatement, 3, Fields.FromAddress) &&
                                           BindText(aStatement, 4, DateText);
                                  },
                                  Found);
    // A failed query must not pass for "no duplicate", or the message could be stored twice.
    if (!Found) return false;
    if (Count > 0) {
      aMsgExists = true;
      return true;
    }
  }
  QByteArray Stream;
  // Compressing comes before the transaction, so the database is not kept in a write while it
  // runs, and a failure here leaves nothing to undo.
  if (!SaveToCompressedStream(aArticles, aMessage, Stream)) return false;
  return InTransaction([&] {
    return RunStatement(
        QStringLiteral("INSERT OR ROLLBACK INTO messages (") + msg_folderid + QStringLiteral(", ") + msg_uid +
            QStringLiteral(", ") + msg_subject + QStringLiteral(", ") + msg_from_name + QStringLiteral(", ") +
            msg_from_address + QStringLiteral(", ") + msg_date + QStringLiteral(", ") + msg_flags +
            QStringLiteral(", ") + msg_read + QStringLiteral(", ") + msg_datastream + QStringLiteral(", ") +
            msg_signatureid + QStringLiteral(", ") + msg_text + QStringLiteral(", ") + msg_to + QStringLiteral(", ") +
            msg_internaldate + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"),
        [&](sqlite3_stmt* aStatement) {
          // The numbers follow the column list above, 1 to 13. The flags go into two columns as in
          // StoreMessageFlags: 7 without the seen bit, 8 with it as 0 or 1.
          return BindInt64(aStatement, 1, aFolderID) && BindText(aStatement, 2, Fields.UID) &&
                 BindText(aStatement, 3, Fields.Subject) && BindText(aStatement, 4, Fields.FromName) &&
                 BindText(aStatement, 5, Fields.FromAddress) && BindText(aStatement, 6, DateText) &&
                 BindInt64(aStatement, 7, aMsgFlags & ~MSG_FLAG_SEEN) &&
                 BindInt64(aStatement, 8, (aMsgFlags & MSG_FLAG_SEEN) != 0 ? 1 : 0) &&
                 BindBlob(aStatement, 9, Stream) && BindInt64(aStatement, 10, aSignatureID) &&
                 BindText(aStatement, 11, Fields.MsgViewerText) && BindText(aStatement, 12, Fields.Recipients) &&
                 BindText(aStatement, 13, InternalDateText);
        });
  });
}

// Gives the subfolder of the archive named after the year and creates it on first use. For 2023
// the first message inserts a folder "2023" and the next one of that year finds it. 0 means that
// it could neither be found nor created.
int TEmailDBThread::YearFolder(int aArchiveID, int aYear) {
  const QString Name = QString::number(aYear);
  const int Existing = ChildFolderByName(0, aArchiveID, Name);
  if (Existing > 0) return Existing;
  bool Found = false;
  // The new folder has to belong to the same account as the archive it lies in, so the account is
  // read from there.
  const int AccountID = AccountOfFolder(aArchiveID, Found);
  // No transaction of its own: ArchiveMessages calls this from inside the one it has opened.
  return Found ? InsertFolderRow(AccountID, aArchiveID, EMAIL_FOLDER_USER, false, Name) : 0;
}

// --- Public operations ----------------------------------------------------------------------

bool TEmailDBThread::GetHeaders(int aFolderID, int aOrder, const TFilterParameters& aFilterParameters,
                                TEmailHeaderInfoArray& aHeaderArray) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0) return false;
  const TDBBusyScope Busy(*this);
  bool Found = false;
  // The count ignores the filter and so gives an upper limit for the rows of the query below. With
  // 100 messages and a filter that 7 of them pass, the array has 100 entries and the first 7 are
  // marked as used. Callers go by Used and not by the size.
  const qint64 Count = QueryInt(QStringLiteral("SELECT COUNT(*) FROM messages WHERE (") + msg_folderid +
                                    QStringLiteral("=?);"),
                                [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aFolderID); }, Found);
  if (!Found) return false;
  if (Count == 0) return true;
  aHeaderArray.clear();
  aHeaderArray.resize(Count);

  const TFilterParameters& F = aFilterParameters;
  // The loop at the end reads these columns by position, 0 for the subject to 9 for the internal
  // date. The list and the loop have to change together.
  QString SQL = QStringLiteral("SELECT ") + msg_subject + QLatin1Char(',') + msg_from_name + QLatin1Char(',') +
                msg_from_address + QLatin1Char(',') + msg_date + QLatin1Char(',') + id + QLatin1Char(',') + msg_uid +
                QLatin1Char(',') + msg_flags + QLatin1Char(',') + msg_read + QLatin1Char(',') + msg_to +
                QLatin1Char(',') + msg_internaldate + QStringLiteral(" FROM messages WHERE (") + msg_folderid +
                QStringLiteral("=?) ");
  // The values bound after the folder id, in the order of their clauses.
  QStringList Texts;
  // An empty filter field adds no clause. The clauses hold placeholders and the values go into
  // Texts, so the filter text itself does not become part of the SQL.
  if (!F.MsgFrom.isEmpty()) {
    SQL += QStringLiteral(" AND ((") + msg_from_name + QStringLiteral(" LIKE ?) OR (") + msg_from_address +
           QStringLiteral(" LIKE ?))");
    // Added twice because the clause has two placeholders, one for the name and one for the
    // address.
    Texts << LikeText(F.MsgFrom) << LikeText(F.MsgFrom);
  }
  if (!F.MsgTo.isEmpty()) {
    SQL += QStringLiteral(" AND (") + msg_to + QStringLiteral(" LIKE ?)");
    Texts << LikeText(F.MsgTo);
  }
  if (!F.MsgSubject.isEmpty()) {
    SQL += QStringLiteral(" AND (") + msg_subject + QStringLiteral(" LIKE ?)");
    Texts << LikeText(F.MsgSubject);
  }
  if (!F.MsgText.isEmpty()) {
    SQL += QStringLiteral(" AND (") + msg_text + QStringLiteral(" LIKE ?)");
    Texts << LikeText(F.MsgText);
  }
  // An upper bound given as a day takes that whole day in.
  if (F.MsgDateFrom != 0 && F.MsgDateTo != 0) {
    // The dates are compared as text, which works as long as the text sorts in order of time.
    // Adding 1.0 moves the limit by one day: an upper bound of 3 March, 00:00 becomes 4 March,
    // 00:00, and a message of 3 March, 18:30 is found. BETWEEN includes both ends.
    SQL += QStringLiteral(" AND (") + msg_date + QStringLiteral(" BETWEEN ? AND ?)");
    Texts << DateTimeToDBText(F.MsgDateFrom) << DateTimeToDBText(F.MsgDateTo + 1.0);
  } else if (F.MsgDateFrom != 0) {
    SQL += QStringLiteral(" AND (") + msg_date + QStringLiteral(" >= ?)");
    Texts << DateTimeToDBText(F.MsgDateFrom);
  } else if (F.MsgDateTo != 0) {
    SQL += QStringLiteral(" AND (") + msg_date + QStringLiteral(" <= ?)");
    Texts << DateTimeToDBText(F.MsgDateTo + 1.0);
  }
  SQL += OrderClause(aOrder) + QLatin1Char(';');

  TSQLiteStatement Statement;
  // A query that fails after the count leaves every entry unused; the answer stays true.
  if (!PrepareStatement(SQL, Statement) || !BindInt64(Statement, 1, aFolderID)) return true;
  for (qsizetype I = 0; I < Texts.size(); ++I) {
    // Number 1 is the folder id, so the first text has number 2. Filtering by sender "bob" and
    // subject "plan" gives three texts: "%bob%" at 2 and 3, "%plan%" at 4.
    if (!BindText(Statement, static_cast<int>(I) + 2, Texts[I])) return true;
  }
  qsizetype Row = 0;
  // Row < Count keeps the writes inside the array. Entries behind the last row read keep their
  // initial state.
  while (Row < Count && !Terminated() && StepStatement(Statement) == SQLITE_ROW) {
    TEmailHeaderInfo& Header = aHeaderArray[Row++];
    Header.Subject = ColumnText(Statement, 0);
    Header.From_name = ColumnText(Statement, 1);
    Header.From_address = ColumnText(Statement, 2);
    Header.Date = DBTextToDateTime(ColumnText(Statement, 3));
    Header.ID = ColumnInt(Statement, 4);
    Header.UID = ColumnText(Statement, 5);
    // The same joining of two columns as in ReadMessageFlags, done here so that the list needs no
    // further query per message.
    Header.Flags = ColumnInt(Statement, 6) & ~MSG_FLAG_SEEN;
    if (ColumnInt(Statement, 7) != 0) Header.Flags |= MSG_FLAG_SEEN;
    Header.Recipients = ColumnText(Statement, 8);
    Header.IMAPInternalDate = DBTextToDateTime(ColumnText(Statement, 9));
    Header.Used = true;
  }
  return true;
}

bool TEmailDBThread::GetMsgIDs(int aFolderID, TIntegerDynArray& aIDArray) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0) return false;
  const TDBBusyScope Busy(*this);
  const auto Bind = [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aFolderID); };
  const QString Where = QStringLiteral(" FROM messages WHERE (") + msg_folderid + QStringLiteral("=?);");
  bool Found = false;
  const qint64 Count = QueryInt(QStringLiteral("SELECT COUNT(*)") + Where, Bind, Found);
  // An empty folder gives false here, unlike in GetSubFolderIDs, so callers cannot tell it from a
  // failed query by the result.
  if (!Found || Count == 0) return false;
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT ") + id + Where, Statement) || !Bind(Statement)) return false;
  aIDArray.clear();
  while (aIDArray.size() < Count && !Terminated() && StepStatement(Statement) == SQLITE_ROW)
    aIDArray.append(ColumnInt(Statement, 0));
  return !aIDArray.isEmpty();
}

// Counts the rows whose msg_read is 0 and does not use the unseen number kept with the folder. The
// result is set to 0 first, so it is defined on failure too.
bool TEmailDBThread::UnReadCount(int aFolderID, int& aRsltCount) {
  aRsltCount = 0;
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0) return false;
  bool Found = false;
  const qint64 Count = QueryInt(QStringLiteral("SELECT COUNT(*) FROM messages WHERE ((") + msg_folderid +
                                    QStringLiteral("=?) AND (") + msg_read + QStringLiteral("=?));"),
                                [&](sqlite3_stmt* aStatement) {
                                  return BindInt64(aStatement, 1, aFolderID) && BindInt64(aStatement, 2, 0);
                                },
                                Found);
  if (Found) aRsltCount = static_cast<int>(Count);
  return Found;
}

bool TEmailDBThread::GetMessage(int aMessageID, TArticle& aMessage, bool aSetRead, int& aSignatureID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aMessageID <= 0) return false;
  const TDBBusyScope Busy(*this);
  if (!LoadStoredMessage(aMessageID, aMessage, &aSignatureID)) return false;
  // The message is already loaded, so failing to mark it as read does not turn the result into
  // false.
  if (aSetRead) static_cast<void>(SetMessageFlagBits(aMessageID, MSG_FLAG_SEEN, true));
  return true;
}

// Reads the facts about a message without unpacking it. On failure aRsltUID is empty and aFolderID
// is -1, while aFlags and aHasMessage are not written.
bool TEmailDBThread::GetMessageUID(int aMessageID, QString& aRsltUID, int& aFolderID, int& aFlags,
                                   bool& aHasMessage) {
  aRsltUID.clear();
  aFolderID = -1;
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aMessageID <= 0) return false;
  const TDBBusyScope Busy(*this);
  {
    // The block ends the life of Statement, so the query is finished before the update below
    // starts its transaction.
    TSQLiteStatement Statement;
    if (!PrepareStatement(QStringLiteral("SELECT ") + msg_uid + QStringLiteral(", ") + msg_folderid +
                              QStringLiteral(", ") + msg_flags + QStringLiteral(", ") + msg_read +
                              QStringLiteral(", ") + msg_datastream + QStringLiteral(" FROM messages") + WhereID(),
                          Statement) ||
        !BindInt64(Statement, 1, aMessageID) || StepStatement(Statement) != SQLITE_ROW)
      return false;
    aRsltUID = ColumnText(Statement, 0);
    aFolderID = ColumnInt(Statement, 1);
    // These are the flags from before the message is marked as read below, so the caller can still
    // see that it was unread.
    aFlags = ColumnInt(Statement, 2) & ~MSG_FLAG_SEEN;
    if (ColumnInt(Statement, 3) != 0) aFlags |= MSG_FLAG_SEEN;
    // Asks for the length alone; the data is not copied.
    aHasMessage = SQLite3().sqlite3_column_bytes(Statement, 4) > 0;
  }
  // Asking for the UID marks the message as read in any case, while GetMessage leaves that to
  // aSetRead.
  static_cast<void>(SetMessageFlagBits(aMessageID, MSG_FLAG_SEEN, true));
  return true;
}

bool TEmailDBThread::GetSignatureID(int aMessageID, int& aSignatureID) {
  // 0 is also what remains when no row was found. The return value tells that case from a stored
  // 0.
  aSignatureID = 0;
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aMessageID <= 0) return false;
  const TDBBusyScope Busy(*this);
  bool Found = false;
  const qint64 Value =
      QueryInt(QStringLiteral("SELECT ") + msg_signatureid + QStringLiteral(" FROM messages") + WhereID(),
               [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aMessageID); }, Found);
  if (Found) aSignatureID = static_cast<int>(Value);
  return Found;
}

bool TEmailDBThread::SetMessageFlags(int aMessageID, int aFlags) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aMessageID <= 0) return false;
  const TDBBusyScope Busy(*this);
  return StoreMessageFlags(aMessageID, aFlags);
}

// Flips the given bits for each message on its own, so a mixed selection stays mixed: toggling the
// seen bit makes read messages unread and unread ones read. Every message has its own transaction,
// and after a false the earlier ones stay changed.
bool TEmailDBThread::ToggleMessageFlags(int aFlags, TIntegerDynArray& aSelection) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return false;
  const TDBBusyScope Busy(*this);
  for (const int MessageID : aSelection) {
    if (Terminated()) return false;
    int Flags = 0;
    // An id without a row is passed over and does not stop the rest of the selection.
    if (!ReadMessageFlags(MessageID, Flags)) continue;
    if (!StoreMessageFlags(MessageID, Flags ^ aFlags)) return false;
  }
  return true;
}

// The locked entry to InsertMessageRow, used by the import too. aMsgExists is reset before the
// checks, so a failed call does not report a duplicate.
bool TEmailDBThread::InsertMessage(const TArticle& aMessage, int aFolderID, int aMsgFlags, int aSignatureID,
                                   bool aSetStatus, bool& aMsgExists) {
  aMsgExists = false;
  const std::shared_ptr<IArticleAccess> Access = Articles();
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0 || !Access) return false;
  // aSetStatus lets a running job, which has a busy scope of its own, insert without touching the
  // status.
  const TDBBusyScope Busy(*this, aSetStatus);
  return InsertMessageRow(*Access, aMessage, aFolderID, aMsgFlags, aSignatureID, aMsgExists);
}

// Writes the whole row anew, including folder, flags and signature. Callers have to pass the
// current value for whatever should stay. There is no test for an equal message as there is in the
// insert.
bool TEmailDBThread::UpdateMessage(const TArticle& aMessage, int aMessageID, int aFolderID, int aMsgFlags,
                                   int aSignatureID) {
  const std::shared_ptr<IArticleAccess> Access = Articles();
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aMessageID <= 0 || !Access) return false;
  const TDBBusyScope Busy(*this);
  const TArticleFields Fields = Access->Fields(aMessage);
  const QString DateText = DateTimeToDBText(Fields.Date);
  const QString InternalDateText = DateTimeToDBText(Fields.IMAPInternalDate);
  QByteArray Stream;
  if (!SaveToCompressedStream(*Access, aMessage, Stream)) return false;
  return InTransaction([&] {
    return RunStatement(
        QStringLiteral("UPDATE messages SET ") + msg_uid + QStringLiteral("=?, ") + msg_subject +
            QStringLiteral("=?, ") + msg_from_name + QStringLiteral("=?, ") + msg_from_address +
            QStringLiteral("=?, ") + msg_date + QStringLiteral("=?, ") + msg_datastream + QStringLiteral("=?, ") +
            msg_signatureid + QStringLiteral("=?, ") + msg_flags + QStringLiteral("=?, ") + msg_read +
            QStringLiteral("=?, ") + msg_folderid + QStringLiteral("=?, ") + msg_text + QStringLiteral("=?, ") +
            msg_to + QStringLiteral("=?, ") + msg_internaldate + QStringLiteral("=?") + WhereID(),
        [&](sqlite3_stmt* aStatement) {
          // 1 to 13 follow the SET list, whose order differs from that of the insert, and 14 is
          // the row id from WhereID.
          return BindText(aStatement, 1, Fields.UID) && BindText(aStatement, 2, Fields.Subject) &&
                 BindText(aStatement, 3, Fields.FromName) && BindText(aStatement, 4, Fields.FromAddress) &&
                 BindText(aStatement, 5, DateText) && BindBlob(aStatement, 6, Stream) &&
                 BindInt64(aStatement, 7, aSignatureID) && BindInt64(aStatement, 8, aMsgFlags & ~MSG_FLAG_SEEN) &&
                 BindInt64(aStatement, 9, (aMsgFlags & MSG_FLAG_SEEN) != 0 ? 1 : 0) &&
                 BindInt64(aStatement, 10, aFolderID) && BindText(aStatement, 11, Fields.MsgViewerText) &&
                 BindText(aStatement, 12, Fields.Recipients) && BindText(aStatement, 13, InternalDateText) &&
                 BindInt64(aStatement, 14, aMessageID);
        });
  });
}

bool TEmailDBThread::MoveMessage(int aMessageID, int aDstFolderID, TIntegerDynArray& aSelection) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aMessageID <= 0 || aDstFolderID <= 0) return false;
  const TDBBusyScope Busy(*this);
  // A selection that isn't empty replaces the single id. aMessageID is then not moved unless it is
  // in the selection, yet it still has to be above 0 to pass the check.
  return MoveMessagesTo(aSelection.isEmpty() ? TIntegerDynArray{aMessageID} : aSelection, aDstFolderID);
}

// Finds the target step by step: from the message to its folder, from there to the account and to
// the account's Trash. If a step finds nothing, nothing is moved.
bool TEmailDBThread::TrashMessage(int aMessageID, TIntegerDynArray& aSelection) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aMessageID <= 0) return false;
  const TDBBusyScope Busy(*this);
  const int FolderID = FolderOfMessage(aMessageID);
  if (FolderID <= 0) return false;
  bool Found = false;
  const int AccountID = AccountOfFolder(FolderID, Found);
  const int TrashID = Found ? FolderIDOfType(AccountID, EMAIL_FOLDER_TRASH) : 0;
  // The whole selection goes to the Trash of the first message's account.
  return TrashID > 0 && MoveMessage(aMessageID, TrashID, aSelection);
}

// Moves messages into the archive's year folders by the year of their date. It works per message:
// one that has no row, no date or no year folder is passed over, and the others still move. On
// return aSelection holds the ids that were moved.
bool TEmailDBThread::ArchiveMessages(int aAccountID, int aMessageID, TIntegerDynArray& aSelection) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aAccountID <= 0) return false;
  const TDBBusyScope Busy(*this);
  const int ArchiveID = FolderIDOfType(aAccountID, EMAIL_FOLDER_ARCHIVE);
  if (ArchiveID <= 0) return false;
  // A copy is needed because aSelection is an output as well and is overwritten at the end.
  const TIntegerDynArray IDs = aSelection.isEmpty() ? TIntegerDynArray{aMessageID} : aSelection;
  TIntegerDynArray Moved;
  const QString DateSQL = QStringLiteral("SELECT ") + msg_date + QStringLiteral(" FROM messages") + WhereID();
  const QString MoveSQL = QStringLiteral("UPDATE messages SET ") + msg_folderid + QStringLiteral("=?") + WhereID();
  const bool Committed = InTransaction([&] {
    for (const int MessageID : IDs) {
      // Leaving by break still reaches the return true below, so the messages moved up to then are
      // kept. MoveMessagesTo gives up the whole group in the same case.
      if (Terminated()) break;
      if (MessageID <= 0) continue;
      TDateTimeParts Parts;
      double Date = 0;
      {
        // The block ends the query before YearFolder and the move write to the database.
        TSQLiteStatement Statement;
        if (!PrepareStatement(DateSQL, Statement) || !BindInt64(Statement, 1, MessageID) ||
            StepStatement(Statement) != SQLITE_ROW)
          continue;
        Date = DBTextToDateTime(ColumnText(Statement, 0));
      }
      // A message without a date stays where it is.
      if (Date == 0 || !DecodeDateTime(Date, Parts)) continue;
      // Asked for each message, as a selection may span years: one from 2021 and one from 2023 go
      // into two folders. The folder is inserted in the same transaction as the move.
      const int YearID = YearFolder(ArchiveID, Parts.Year);
      // An id is noted as moved after its update succeeded.
      if (YearID > 0 && RunStatement(MoveSQL, [&](sqlite3_stmt* aStatement) {
            return BindInt64(aStatement, 1, YearID) && BindInt64(aStatement, 2, MessageID);
          }))
        Moved.append(MessageID);
    }
    return true;
  });
  // The caller acts on the server for the messages that moved and no others.
  aSelection = Committed ? Moved : TIntegerDynArray();
  return Committed;
}

// Removes the row itself and does not go by way of the Trash; TrashMessage does that.
bool TEmailDBThread::DeleteMessage(int aMessageID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aMessageID <= 0) return false;
  const TDBBusyScope Busy(*this);
  return InTransaction([&] {
    return RunStatement(QStringLiteral("DELETE FROM messages") + WhereID(),
                        [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aMessageID); });
  });
}

bool TEmailDBThread::DeleteMessage(TIntegerDynArray& aSelection) {
  const TDBMutexLock Lock(DB_Mutex.get());
  // An empty selection is refused, so true means that there was something to delete.
  if (!Lock.Locked() || Refused() || aSelection.isEmpty()) return false;
  const TDBBusyScope Busy(*this);
  const QString SQL = QStringLiteral("DELETE FROM messages") + WhereID();
  // One transaction for the whole selection, as in MoveMessagesTo: a failure at any id, or a
  // request to terminate, fails the group.
  return InTransaction([&] {
    for (const int MessageID : aSelection) {
      if (Terminated() ||
          !RunStatement(SQL, [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, MessageID); }))
        return false;
    }
    return true;
  });
}
