// newsgroups.db: the cached headers and bodies of newsgroup articles and the news
// reader's 16 label rules.
#include "foundation/uMailHelpers.h"
#include "platform/win/Messages.h"
#include "storage/messages/uMessageDBMessages.h"
#include "storage/messages/uNNTPDBThread.h"
#include "storage/messages/uNNTPStoredHeaders.h"
#include "storage/messages/uStoredMessage.h"

#include <atomic>

namespace {

// The one sort key of a packed order: the first field that is 1 (ascending) or 2
// (descending), looked at in the order subject, sender, date; the recipient field
// has no column here.
QString OrderClause(int aOrder, const QString& aSubject, const QString& aSender, const QString& aDate) {
  // The shift picks a two-bit field of aOrder: bits 6-7 the subject, 4-5 the sender, 0-1 the date.
  // With aOrder 0x50 both the subject and the sender field hold 1, and the subject wins because it
  // is looked at first. With aOrder 2 the first two fields are 0 and the date sorts descending.
  const std::pair<int, const QString*> Keys[] = {{6, &aSubject}, {4, &aSender}, {0, &aDate}};
  for (const auto& [Shift, Column] : Keys) {
    const int Field = (aOrder >> Shift) & 3;
    if (Field == 1) return QStringLiteral(" ORDER BY ") + *Column + QStringLiteral(" ASC");
    if (Field == 2) return QStringLiteral(" ORDER BY ") + *Column + QStringLiteral(" DESC");
  }
  // With no usable field the query gets no ORDER BY, so SQLite is free to return the rows in
  // whatever order it finds them.
  return {};
}

// A text column as stored (a NULL as a null string), which is what SQLite sorts,
// and as ColumnText reads it for showing. The two are one string unless the stored
// text starts with a byte order mark or holds a NUL, which ColumnText takes away or
// stops at.
struct TStoredText {
  QString Stored;
  QString Shown;
};

TStoredText ReadStoredText(sqlite3_stmt* aStatement, int aColumn) {
  // The text has to be fetched before its length: sqlite3_column_text16 may convert the value, and
  // sqlite3_column_bytes16 then gives the size of the UTF-16 form.
  const auto* Text = static_cast<const QChar*>(SQLite3().sqlite3_column_text16(aStatement, aColumn));
  if (Text == nullptr) return {};
  // The length comes in bytes, so half of it is the number of QChars: "News" takes 8 bytes and
  // gives 4. Passing the length keeps text behind an embedded NUL, and building the QString copies
  // the characters before the next step takes SQLite's buffer away.
  QString Stored(Text, SQLite3().sqlite3_column_bytes16(aStatement, aColumn) / 2);
  // Only text with a byte order mark in either byte order or a NUL needs a second read through
  // ColumnText. For the rest both strings share one buffer, which matters when a large newsgroup
  // is read.
  const bool Plain =
      !Stored.startsWith(QChar(0xFEFF)) && !Stored.startsWith(QChar(0xFFFE)) && !Stored.contains(QChar(0));
  QString Shown = Plain ? Stored : ColumnText(aStatement, aColumn);
  return {std::move(Stored), std::move(Shown)};
}

}  // namespace

// The column names are fixed literals and aOrder only chooses among them, so the clause can be
// joined to the SQL text without binding. The two tables hold the same fields under different
// prefixes, and a caller must pass the aLocal that fits the table it selects from.
QString NewsHeaderOrderClause(int aOrder, bool aLocal) {
  return aLocal ? OrderClause(aOrder, QStringLiteral("lart_subject"), QStringLiteral("lart_from_name"),
                              QStringLiteral("lart_date"))
                : OrderClause(aOrder, QStringLiteral("art_subject"), QStringLiteral("art_from_name"),
                              QStringLiteral("art_date"));
}

// --- Internal steps (the caller holds the mutex) ---------------------------------------------

bool TNNTPDBThread::LoadLabelRules(TArticlesFlagsCfgArray& aItemArray, int& aRows) {
  // Both outputs are reset before anything can fail, so a caller never sees rules left from an
  // earlier load. An empty table gives true with aRows 0, which InsertHeaders uses to skip the
  // labelling pass.
  aRows = 0;
  aItemArray.fill(TArticlesFlagsCfg());
  TSQLiteStatement Statement;
  if (Terminated() ||
      !PrepareStatement(QStringLiteral("SELECT aflg_index,aflg_field,aflg_image,aflg_search,aflg_descr FROM artflags "
                                       "ORDER BY aflg_index;"),
                        Statement))
    return false;
  while (!Terminated() && StepStatement(Statement) == SQLITE_ROW) {
    ++aRows;
    const qint64 Index = ColumnInt64(Statement, 0);
    // The stored index is the position in the array, so a row outside 0 to kLabelCount - 1 has no
    // place to go. It is still counted in aRows. If two rows carry the same index, the one read
    // later overwrites the first.
    if (Index < 0 || Index >= kLabelCount) continue;
    TArticlesFlagsCfg& Rule = aItemArray[static_cast<std::size_t>(Index)];
    Rule.Field = ColumnInt(Statement, 1);
    Rule.ImageIdx = ColumnInt(Statement, 2);
    Rule.SearchStr = ColumnText(Statement, 3);
    Rule.Description = ColumnText(Statement, 4);
  }
  return true;
}

// Renews FHeadersGeneration when articles may have changed in a way that is not accounted for.
// sqlite3_total_changes counts the rows changed through this connection, and data_version moves
// when another connection commits, so both are needed. With 40 changes accounted for, one UPDATE
// brings the total to 41, the numbers differ and a new mark is given out.
void TNNTPDBThread::NoteOtherChanges() {
  // Marks are unique across database threads, so a reader's list never matches the
  // mark of another connection.
  static std::atomic<quint64> LastMark{0};
  const qint64 Changes = db != nullptr ? SQLite3().sqlite3_total_changes(db) : -1;
  qint64 Version = -1;
  if (ReadPragmaInt(QStringLiteral("PRAGMA data_version;"), Version) != SQLITE_ROW) Version = -1;
  if (FHeadersGeneration != 0 && Version >= 0 && Changes == FAccountedChanges && Version == FDataVersion) return;
  // The counter is raised before it is used, so the first mark is 1. That leaves 0 free to mean
  // that no mark is valid.
  FHeadersGeneration = ++LastMark;
  FAccountedChanges = Changes;
  FDataVersion = Version;
}

// Runs work that only adds articles, without spoiling the lists that readers hold. If 40 changes
// were accounted for and aWork inserts 25 rows, the total of 65 becomes the accounted number, so
// the next NoteOtherChanges finds no difference and keeps the mark. Work that changes or deletes
// existing rows must not run through here, since a merge picks up nothing but new row ids.
bool TNNTPDBThread::KeepingHeaderLists(const std::function<bool()>& aWork) {
  // This must come before the work. Otherwise changes made earlier by someone else would be
  // counted as part of it, and the lists would wrongly stay valid.
  NoteOtherChanges();
  const quint64 Mark = FHeadersGeneration;
  const bool Done = aWork();
  if (Done && db != nullptr && FHeadersGeneration == Mark) {
    FAccountedChanges = SQLite3().sqlite3_total_changes(db);
  } else {
    // After a failure it is unknown which rows were written. The 0 makes the next NoteOtherChanges
    // give out a new mark, and the readers then read the newsgroup whole.
    FHeadersGeneration = 0;
  }
  return Done;
}

// Stores the headers at indexes aMin to aMax in two passes: the first works out the labels, the
// second inserts the rows in one transaction. The labels are written into the caller's array as
// well, which is why it is not const. If no header is eligible the call still succeeds.
bool TNNTPDBThread::InsertHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aMin, int aMax,
                                  int aMaxArt) {
  if (aNewsgroupID <= 0) return false;
  // Indexes outside the array are left out rather than read.
  const int First = qMax(aMin, 0);
  // For 100 headers, an aMin of -1 and an aMax of 500 become 0 and 99. An empty array gives a Last
  // of -1, so neither loop runs.
  const int Last = qMin(aMax, static_cast<int>(aHeaderArray.size()) - 1);
  // The comparison is strict because aMaxArt stands for an article that is not to be stored again:
  // with aMaxArt 200, number 200 is skipped and 201 goes in. Both passes use this same test, so
  // the headers that get labels are the ones that get stored.
  const auto Eligible = [&](const TNNTPHeaderInfo& aHeader) { return aHeader.Used && aHeader.Number > aMaxArt; };

  // Labels are worked out once, when the header arrives.
  if (!aHeaderArray.isEmpty()) {
    TArticlesFlagsCfgArray Rules;
    int Rows = 0;
    // Without rules, or if they cannot be loaded, the headers keep the Flags the caller gave them
    // and are stored all the same. With rules, Flags is replaced and not added to.
    if (LoadLabelRules(Rules, Rows) && Rows > 0) {
      for (int I = First; I <= Last && !Terminated(); ++I) {
        TNNTPHeaderInfo& Header = aHeaderArray[I];
        if (!Eligible(Header)) continue;
        Header.Flags = GetLabelFlags(Header.From_name + QLatin1Char(' ') + Header.From_address, QString(),
                                     Header.Subject, Rules);
      }
    }
  }

  // Failed is kept apart from the result of Store, because Store returns true after a failed row
  // so that the transaction is still committed. The whole call reports success only if the commit
  // worked and Failed stayed false, and a false result also makes KeepingHeaderLists drop the
  // mark.
  bool Failed = false;
  const auto Store = [&] {
    TSQLiteStatement Insert;
    if (!PrepareStatement(QStringLiteral("INSERT OR ROLLBACK INTO articles (art_newsgroupid,art_messageid,art_subject,"
                                         "art_from_name,art_from_address,art_date,art_flags,art_number) "
                                         "VALUES (?,?,?,?,?,?,?,?);"),
                          Insert))
      return !(Failed = true);
    for (int I = First; I <= Last && !Failed && !Terminated(); ++I) {
      const TNNTPHeaderInfo& Header = aHeaderArray[I];
      if (!Eligible(Header)) continue;
      const QString Date = DateTimeToDBText(Header.Date);
      Failed = !BindInt64(Insert, 1, aNewsgroupID) || !BindText(Insert, 2, Header.MessageID) ||
               !BindText(Insert, 3, Header.Subject) || !BindText(Insert, 4, Header.From_name) ||
               !BindText(Insert, 5, Header.From_address) || !BindText(Insert, 6, Date) ||
               !BindInt64(Insert, 7, Header.Flags) || !BindInt64(Insert, 8, Header.Number) ||
               StepStatement(Insert) != SQLITE_DONE;
      // SQLite refuses new bindings on a statement that has been stepped and not reset. Clearing
      // the bindings then keeps a value of this header from reaching the next row.
      ResetStatement(Insert);
      ClearStatementBindings(Insert);
    }
    // A thread told to stop may have left part of the range unstored, so the call must not report
    // success.
    if (Terminated()) Failed = true;
    // The rows stored before a failure stay.
    return true;
  };
  // New rows only: the readers' lists stay good for a merge.
  return KeepingHeaderLists([&] { return InTransaction(Store) && !Failed; });
}

// Reads a whole newsgroup in the wanted order. The count comes first so that the array is sized
// once. For a newsgroup with no articles the result is true and the array stays as the caller
// passed it.
bool TNNTPDBThread::ReadHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aOrder) {
  if (aNewsgroupID <= 0) return false;
  const auto Bind = [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aNewsgroupID); };
  bool Found = false;
  const qint64 Count =
      QueryInt(QStringLiteral("SELECT COUNT(*) FROM articles WHERE (art_newsgroupid=?);"), Bind, Found);
  if (!Found) return false;
  if (Count == 0) return true;
  TSQLiteStatement Statement;
  if (!PrepareStatement(
          QStringLiteral("SELECT id, art_subject, art_from_name, art_from_address, art_date, "
                         "art_messageid, art_number, art_flags FROM articles WHERE (art_newsgroupid = ?)") +
              NewsHeaderOrderClause(aOrder, false) + QLatin1Char(';'),
          Statement) ||
      !Bind(Statement))
    return false;
  aHeaderArray.clear();
  aHeaderArray.resize(Count);
  // Another connection may commit rows between the count and this query. The limit on Row keeps
  // the index inside the array that was sized from the count.
  for (qint64 Row = 0; Row < Count && !Terminated() && StepStatement(Statement) == SQLITE_ROW; ++Row) {
    TNNTPHeaderInfo& Header = aHeaderArray[Row];
    Header.ID = ColumnInt(Statement, 0);
    Header.Subject = ColumnText(Statement, 1);
    Header.From_name = ColumnText(Statement, 2);
    Header.From_address = ColumnText(Statement, 3);
    Header.Date = DBTextToDateTime(ColumnText(Statement, 4));
    Header.MessageID = ColumnText(Statement, 5);
    Header.Number = ColumnInt(Statement, 6);
    Header.Flags = ColumnInt(Statement, 7);
  }
  return true;
}

// Appends rows to aRows, which should come in empty. With aAfterRowID 0 it reads the newsgroup
// whole and sorted; with 500 it reads only rows from id 501 on, in no set order. Both queries take
// the row id as the first parameter and the newsgroup as the second, so one pair of binds serves
// both, and "? = 0" is simply true in the whole read.
bool TNNTPDBThread::ReadStoredHeaders(int aNewsgroupID, int aOrder, qint64 aAfterRowID, TNNTPStoredHeaders& aRows) {
  // A whole read is GetHeaders' query. The rows after a row id are found by the
  // row id, not by walking the group's part of articles_idx ("+" keeps SQLite from
  // taking the index), and are put in order by the merge.
  const QString Query = aAfterRowID > 0 ? QStringLiteral("WHERE (id > ?) AND (+art_newsgroupid = ?);")
                                        : QStringLiteral("WHERE (? = 0) AND (art_newsgroupid = ?)") +
                                              NewsHeaderOrderClause(aOrder, false) + QLatin1Char(';');
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT id, art_subject, art_from_name, art_from_address, art_date, "
                                       "art_messageid, art_number, art_flags FROM articles ") +
                            Query,
                        Statement) ||
      !BindInt64(Statement, 1, aAfterRowID) || !BindInt64(Statement, 2, aNewsgroupID))
    return false;
  // Starting from the old row id keeps the high mark in place when there are no new rows.
  // Otherwise the next update would fetch rows the list already has.
  aRows.LastRowID = aAfterRowID;
  int Step = SQLITE_ROW;
  while (!Terminated() && (Step = StepStatement(Statement)) == SQLITE_ROW) {
    // One header and one key are added per row, so the same index in Headers and Keys belongs to
    // the same article.
    TNNTPHeaderInfo& Header = aRows.Headers.emplace_back();
    TNNTPStoredHeaders::TSortKey& Key = aRows.Keys.emplace_back();
    const qint64 RowID = ColumnInt64(Statement, 0);
    aRows.LastRowID = qMax(aRows.LastRowID, RowID);
    Header.ID = static_cast<int>(RowID);
    TStoredText Subject = ReadStoredText(Statement, 1);
    TStoredText FromName = ReadStoredText(Statement, 2);
    TStoredText FromAddress = ReadStoredText(Statement, 3);
    TStoredText Date = ReadStoredText(Statement, 4);
    Header.Subject = std::move(Subject.Shown);
    Header.From_name = std::move(FromName.Shown);
    Header.From_address = std::move(FromAddress.Shown);
    Header.Date = DBTextToDateTime(Date.Shown);
    // The keys keep the text as stored because SQLite sorted the whole read by it. New rows merged
    // by the shown text could land in a different place than a fresh query would give them.
    Key = {std::move(Subject.Stored), std::move(FromName.Stored), std::move(FromAddress.Stored),
           std::move(Date.Stored)};
    Header.MessageID = ColumnText(Statement, 5);
    Header.Number = ColumnInt(Statement, 6);
    Header.Flags = ColumnInt(Statement, 7);
  }
  // Only a read that reached the end counts. If the thread is stopped or a step fails, Step is
  // something other than SQLITE_DONE; accepting such a partial read could leave rows below
  // LastRowID that no later update would fetch.
  return Step == SQLITE_DONE;
}

// Finds one header by its message id. ID, Number and Used are not filled in here and keep the
// caller's values. If the message id is stored twice, the lowest row id wins, the same choice
// ArticleRowID and ReadArticle make, so header, flags and body come from one row.
bool TNNTPDBThread::ReadHeader(int aNewsgroupID, const QString& aMessageID, TNNTPHeaderInfo& aHeaderInfo) {
  TSQLiteStatement Statement;
  if (aNewsgroupID < 1 || Terminated() ||
      !PrepareStatement(QStringLiteral("SELECT art_subject,art_from_name,art_from_address,art_date,art_messageid,"
                                       "art_flags FROM articles WHERE (art_newsgroupid=?) AND (art_messageid=?) "
                                       "ORDER BY id LIMIT 1;"),
                        Statement) ||
      !BindInt64(Statement, 1, aNewsgroupID) || !BindText(Statement, 2, aMessageID) ||
      StepStatement(Statement) != SQLITE_ROW)
    return false;
  aHeaderInfo.Subject = ColumnText(Statement, 0);
  aHeaderInfo.From_name = ColumnText(Statement, 1);
  aHeaderInfo.From_address = ColumnText(Statement, 2);
  aHeaderInfo.Date = DBTextToDateTime(ColumnText(Statement, 3));
  aHeaderInfo.MessageID = ColumnText(Statement, 4);
  aHeaderInfo.Flags = ColumnInt(Statement, 5);
  return true;
}

// Turns a message id into the row id that the writing steps work with. 0 means not found, and the
// callers treat 0 or less as failure.
int TNNTPDBThread::ArticleRowID(int aNewsgroupID, const QString& aMessageID) {
  if (aNewsgroupID <= 0) return 0;
  bool Found = false;
  const qint64 ID = QueryInt(QStringLiteral("SELECT id FROM articles WHERE (art_newsgroupid=?) AND (art_messageid=?) "
                                            "ORDER BY id LIMIT 1;"),
                             [&](sqlite3_stmt* aStatement) {
                               return BindInt64(aStatement, 1, aNewsgroupID) && BindText(aStatement, 2, aMessageID);
                             },
                             Found);
  return Found ? static_cast<int>(ID) : 0;
}

bool TNNTPDBThread::WriteArticleRead(int aNewsgroupID, const QString& aMessageID, bool aRead) {
  const int RowID = ArticleRowID(aNewsgroupID, aMessageID);
  if (RowID <= 0) return false;
  bool Found = false;
  const qint64 Flags = QueryInt(QStringLiteral("SELECT art_flags FROM articles WHERE (id=?);"),
                                [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, RowID); }, Found);
  if (!Found) return false;
  // Only the read bit changes, so the label bits in the same number stay. Setting a state the
  // article already has gives the same flags again.
  const qint64 NewFlags = aRead ? (Flags | NNTP_FLAG_READ) : (Flags & ~qint64(NNTP_FLAG_READ));
  // This update does not go through KeepingHeaderLists. It therefore raises the change count past
  // the accounted one, and the next UpdateHeaders reads the list again with the new flags.
  return InTransaction([&] {
    return RunStatement(QStringLiteral("UPDATE articles SET art_flags=? WHERE (id=?);"), [&](sqlite3_stmt* aStatement) {
      return BindInt64(aStatement, 1, NewFlags) && BindInt64(aStatement, 2, RowID);
    });
  });
}

// Adds a body to a header that is already stored; it never inserts a row, so an unknown message id
// fails. The flags are read inside the transaction, so the reading and the update belong together.
bool TNNTPDBThread::WriteArticle(int aNewsgroupID, const QString& aMessageID, const TArticle& aArticle, int aFlags) {
  const int RowID = ArticleRowID(aNewsgroupID, aMessageID);
  const std::shared_ptr<IArticleAccess> Access = Articles();
  if (RowID <= 0 || !Access) return false;
  TTransactionScope Transaction(*this);
  if (!Transaction.Begun()) return false;
  bool Found = false;
  const qint64 Flags = QueryInt(QStringLiteral("SELECT art_flags FROM articles WHERE (id=?);"),
                                [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, RowID); }, Found);
  if (!Found) return false;
  QByteArray Stream;
  // The article is packed before the UPDATE runs, so one that cannot be packed leaves the row's
  // flags and body as they were.
  if (!SaveToCompressedStream(*Access, aArticle, Stream)) return false;
  // Flags can only be added here: stored flags 5 with aFlags 2 become 7, and an aFlags of 0 leaves
  // them alone.
  const qint64 NewFlags = Flags | aFlags;
  const bool Written =
      RunStatement(QStringLiteral("UPDATE articles SET art_flags = ?, art_datastream = ? WHERE (id = ?);"),
                   [&](sqlite3_stmt* aStatement) {
                     return BindInt64(aStatement, 1, NewFlags) && BindBlob(aStatement, 2, Stream) &&
                            BindInt64(aStatement, 3, RowID);
                   });
  return Transaction.Commit() && Written;
}

bool TNNTPDBThread::ReadArticle(int aNewsgroupID, const QString& aMessageID, TArticle& aArticle) {
  const std::shared_ptr<IArticleAccess> Access = Articles();
  TSQLiteStatement Statement;
  if (aNewsgroupID <= 0 || !Access || Terminated() ||
      !PrepareStatement(QStringLiteral("SELECT art_datastream FROM articles WHERE (art_newsgroupid=?) AND "
                                       "(art_messageid=?) ORDER BY id LIMIT 1;"),
                        Statement) ||
      !BindInt64(Statement, 1, aNewsgroupID) || !BindText(Statement, 2, aMessageID) ||
      StepStatement(Statement) != SQLITE_ROW)
    return false;
  // The pointer belongs to SQLite and is valid only while the statement stays on this row. The
  // size is asked for after the blob, and the bytes are copied into a QByteArray for unpacking.
  const auto* Data = static_cast<const char*>(SQLite3().sqlite3_column_blob(Statement, 0));
  const int Size = SQLite3().sqlite3_column_bytes(Statement, 0);
  // A header whose body was never stored has no stream.
  if (Data == nullptr || Size <= 0) return false;
  return LoadFromCompressedStream(*Access, aArticle, QByteArray(Data, Size));
}

// Gives 0 when the newsgroup id is not valid or the query fails. Used as aMaxArt in InsertHeaders,
// 0 lets every positive article number through.
int TNNTPDBThread::ReadMaxArticleNumber(int aNewsgroupID) {
  if (aNewsgroupID <= 0) return 0;
  bool Found = false;
  const qint64 Max = QueryInt(QStringLiteral("SELECT MAX(art_number) FROM articles WHERE (art_newsgroupid=?);"),
                              [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aNewsgroupID); }, Found);
  return Found ? static_cast<int>(Max) : 0;
}

// Header and body share one row, so this removes both. DeleteArticles and DeleteHeaders end here
// and differ in the status rule they open their call with.
bool TNNTPDBThread::DeleteArticleRows(int aNewsgroupID) {
  if (aNewsgroupID <= 0) return false;
  return InTransaction([&] {
    return RunStatement(QStringLiteral("DELETE FROM articles WHERE (art_newsgroupid = ?);"),
                        [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aNewsgroupID); });
  });
}

// --- Headers and articles -------------------------------------------------------------------

bool TNNTPDBThread::StoreHeaders(const QString& aHost, const QString& aNewsgroup, TNNTPHeaderInfoArray& aHeaderArray,
                                 int aMin, int aMax, int aMaxArt) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  // The order of the && matters: the newsgroup may be looked up only once the call is allowed.
  // InsertHeaders then refuses an id of 0 or less.
  return Call.Allowed() && InsertHeaders(NewsgroupIDOf(aHost, aNewsgroup), aHeaderArray, aMin, aMax, aMaxArt);
}

bool TNNTPDBThread::StoreHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aMin, int aMax,
                                 int aMaxArt) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() && InsertHeaders(aNewsgroupID, aHeaderArray, aMin, aMax, aMaxArt);
}

bool TNNTPDBThread::GetHeaders(const QString& aHost, const QString& aNewsgroup, TNNTPHeaderInfoArray& aHeaderArray,
                               int aOrder) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() && ReadHeaders(NewsgroupIDOf(aHost, aNewsgroup), aHeaderArray, aOrder);
}

bool TNNTPDBThread::GetHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aOrder) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() && ReadHeaders(aNewsgroupID, aHeaderArray, aOrder);
}

// Brings a reader's list up to date with as little reading as possible. If the list ends at row id
// 900 and three headers were since stored by InsertHeaders, the mark still matches, only rows
// above 900 are read, and three rows are merged in. A changed flag, a delete, another newsgroup or
// another order makes it read everything again.
bool TNNTPDBThread::UpdateHeaders(int aNewsgroupID, int aOrder, TNNTPStoredHeaders& aHeaders) {
  TNNTPStoredHeaders Rows;
  bool Read = false;
  quint64 Generation = 0;
  {
    const TCallScope Call(*this, TStatusRule::Restoring);
    if (Call.Allowed() && aNewsgroupID > 0) {
      // The mark is renewed before it is compared and before the rows are read. A change that
      // comes later then differs from the Generation noted here and is caught by the next call.
      NoteOtherChanges();
      Generation = FHeadersGeneration;
      const bool Current =
          aHeaders.Generation == Generation && aHeaders.NewsgroupID == aNewsgroupID && aHeaders.Order == aOrder;
      // Old rows must not be mixed with a whole read, so a list that no longer matches is thrown
      // away first, together with its LastRowID.
      if (!Current) aHeaders = TNNTPStoredHeaders{};
      Read = ReadStoredHeaders(aNewsgroupID, aOrder, aHeaders.LastRowID, Rows);
    }
  }
  // A failed read empties the list, so the caller is not left with rows that look current and the
  // next call starts afresh.
  if (!Read) {
    aHeaders = TNNTPStoredHeaders{};
    return false;
  }
  // The merge needs no database: the file is free for the next block meanwhile.
  MergeStoredHeaders(aHeaders, Rows, aOrder);
  // The list is stamped only after the merge, with the mark taken under the call scope. Reading
  // FHeadersGeneration here instead could pick up a later mark and hide a change made during the
  // merge.
  aHeaders.NewsgroupID = aNewsgroupID;
  aHeaders.Order = aOrder;
  aHeaders.Generation = Generation;
  return true;
}

bool TNNTPDBThread::GetHeader(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                              TNNTPHeaderInfo& aHeaderInfo) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() && ReadHeader(NewsgroupIDOf(aHost, aNewsgroup), aMessageID, aHeaderInfo);
}

bool TNNTPDBThread::GetHeader(int aNewsgroupID, const QString& aMessageID, TNNTPHeaderInfo& aHeaderInfo) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() && ReadHeader(aNewsgroupID, aMessageID, aHeaderInfo);
}

bool TNNTPDBThread::SetArticleRead(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                                   bool aRead) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() && WriteArticleRead(NewsgroupIDOf(aHost, aNewsgroup), aMessageID, aRead);
}

bool TNNTPDBThread::SetArticleRead(int aNewsgroupID, const QString& aMessageID, bool aRead) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() && WriteArticleRead(aNewsgroupID, aMessageID, aRead);
}

// Flips the given bits in each selected row: stored flags 5 with aFlags 4 become 1, and a second
// call brings back 5. An id listed twice is flipped twice and ends unchanged. The ids must come
// from the table that aIsLocalFolder names, since both tables number their rows on their own.
bool TNNTPDBThread::ToggleMessageFlags(int aFlags, TIntegerDynArray& aSelection, bool aIsLocalFolder) {
  const TCallScope Call(*this, TStatusRule::Loose);
  if (!Call.Allowed()) return false;
  const QString Read = aIsLocalFolder ? QStringLiteral("SELECT lart_flags FROM localarticles WHERE (id=?);")
                                      : QStringLiteral("SELECT art_flags FROM articles WHERE (id=?);");
  const QString Write = aIsLocalFolder ? QStringLiteral("UPDATE localarticles SET lart_flags=? WHERE (id=?);")
                                       : QStringLiteral("UPDATE articles SET art_flags=? WHERE (id=?);");
  for (const int RowID : aSelection) {
    if (Terminated()) return false;
    bool Found = false;
    const qint64 Flags =
        QueryInt(Read, [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, RowID); }, Found);
    // A row that has since been deleted is passed over, so it does not stop the rest of the
    // selection.
    if (!Found) continue;
    const qint64 NewFlags = Flags ^ aFlags;
    // Each row has a transaction of its own. If one fails the call stops with false, but the rows
    // before it stay flipped.
    if (!InTransaction([&] {
          return RunStatement(Write, [&](sqlite3_stmt* aStatement) {
            return BindInt64(aStatement, 1, NewFlags) && BindInt64(aStatement, 2, RowID);
          });
        }))
      return false;
  }
  return true;
}

// The header has to be stored first, since WriteArticle only updates an existing row.
bool TNNTPDBThread::StoreArticle(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                                 const TArticle& aArticle, int aFlags) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() && WriteArticle(NewsgroupIDOf(aHost, aNewsgroup), aMessageID, aArticle, aFlags);
}

bool TNNTPDBThread::StoreArticle(int aNewsgroupID, const QString& aMessageID, const TArticle& aArticle, int aFlags) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() && WriteArticle(aNewsgroupID, aMessageID, aArticle, aFlags);
}

// False can also mean that the header is there but its body was never stored.
bool TNNTPDBThread::GetArticle(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                               TArticle& aArticle) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() && ReadArticle(NewsgroupIDOf(aHost, aNewsgroup), aMessageID, aArticle);
}

bool TNNTPDBThread::GetArticle(int aNewsgroupID, const QString& aMessageID, TArticle& aArticle) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() && ReadArticle(aNewsgroupID, aMessageID, aArticle);
}

int TNNTPDBThread::MaxArticleNumber(const QString& aHost, const QString& aNewsgroup) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() ? ReadMaxArticleNumber(NewsgroupIDOf(aHost, aNewsgroup)) : 0;
}

int TNNTPDBThread::MaxArticleNumber(int aNewsgroupID) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() ? ReadMaxArticleNumber(aNewsgroupID) : 0;
}

// --- Deletes ----------------------------------------------------------------------------------

bool TNNTPDBThread::DeleteArticles(int aNewsgroupID, int aArtNumber) {
  const TCallScope Call(*this, TStatusRule::Maintenance);
  // The limit itself is kept: with aArtNumber 100 the articles up to 99 go and 100 stays. A limit
  // of 0 or less is refused.
  if (!Call.Allowed() || aNewsgroupID <= 0 || aArtNumber <= 0) return false;
  return InTransaction([&] {
    return RunStatement(QStringLiteral("DELETE FROM articles WHERE (art_number < ?) AND (art_newsgroupid = ?);"),
                        [&](sqlite3_stmt* aStatement) {
                          return BindInt64(aStatement, 1, aArtNumber) && BindInt64(aStatement, 2, aNewsgroupID);
                        });
  });
}

bool TNNTPDBThread::DeleteArticles(int aNewsgroupID) {
  const TCallScope Call(*this, TStatusRule::Maintenance);
  return Call.Allowed() && DeleteArticleRows(aNewsgroupID);
}

bool TNNTPDBThread::DeleteHeaders(int aNewsgroupID) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() && DeleteArticleRows(aNewsgroupID);
}

bool TNNTPDBThread::DeleteArticlesByDate(int aNewsgroupID, TDateTime aDateTime) {
  const TCallScope Call(*this, TStatusRule::Maintenance);
  if (!Call.Allowed() || aNewsgroupID <= 0 || aDateTime <= 0) return false;
  // Bound as text: the stored dates compare as text, an empty one before any.
  const QString Date = DateTimeToDBText(aDateTime);
  // A row whose date is NULL is not deleted, because a comparison with NULL is not true in SQL.
  return InTransaction([&] {
    return RunStatement(QStringLiteral("DELETE FROM articles WHERE (art_date < ?) AND (art_newsgroupid = ?);"),
                        [&](sqlite3_stmt* aStatement) {
                          return BindText(aStatement, 1, Date) && BindInt64(aStatement, 2, aNewsgroupID);
                        });
  });
}

bool TNNTPDBThread::DeleteUnsubsArticles(win::HWND aHandle) {
  bool Deleted = false;
  {
    const TCallScope Call(*this, TStatusRule::Maintenance);
    // Articles whose newsgroup row no longer exists go as well, since their id is not in the
    // subquery's result. If no newsgroup is subscribed the subquery is empty and the whole table
    // is cleared.
    Deleted = Call.Allowed() && InTransaction([&] {
                return RunStatement(QStringLiteral("DELETE FROM articles WHERE articles.art_newsgroupid NOT IN (SELECT "
                                                   "newsgroups.id FROM newsgroups WHERE (ng_subscribed = ?));"),
                                    [](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, 1); });
              });
  }
  // The reply is posted after the block above has ended the call scope, so the window can use the
  // database at once. It is sent on failure too, with 0, so that a waiting window hears back.
  if (aHandle != 0) win::PostMessage(aHandle, NNTPDB_UNSUBSCRIBED_DELETED_MSG, Deleted ? 1 : 0, 0);
  return Deleted;
}

// --- Label rules --------------------------------------------------------------------------------

bool TNNTPDBThread::GetArtFlags(TArticlesFlagsCfgArray& aItemArray) {
  // Filled before the call scope opens, so that a refused call also leaves default rules and not
  // the caller's old ones.
  aItemArray.fill(TArticlesFlagsCfg());
  const TCallScope Call(*this, TStatusRule::Restoring);
  int Rows = 0;
  return Call.Allowed() && LoadLabelRules(aItemArray, Rows);
}

// Replaces the whole rule table in one transaction, so the delete and the new rows take effect
// together. Stored articles keep the flags they have: rules are applied in InsertHeaders, when a
// header arrives, and a changed rule shows only on later ones.
bool TNNTPDBThread::SetArtFlags(TArticlesFlagsCfgArray& aItemArray) {
  const TCallScope Call(*this, TStatusRule::Quiet);
  if (!Call.Allowed()) return false;
  TTransactionScope Transaction(*this);
  if (!Transaction.Begun()) return false;
  if (!RunStatement(QStringLiteral("DELETE FROM artflags;"), {})) return false;
  TSQLiteStatement Insert;
  if (!PrepareStatement(QStringLiteral("INSERT INTO artflags (aflg_accountid,aflg_index,aflg_field,aflg_image,"
                                       "aflg_search,aflg_descr) VALUES (?,?,?,?,?,?);"),
                        Insert))
    return false;
  // A row is written for each index, also for an empty rule, so the position in the array comes
  // back unchanged through aflg_index in LoadLabelRules.
  for (int I = 0; I < kLabelCount; ++I) {
    const TArticlesFlagsCfg& Rule = aItemArray[static_cast<std::size_t>(I)];
    // A failing rule does not stop the others.
    static_cast<void>(BindInt64(Insert, 1, 0) && BindInt64(Insert, 2, I) && BindInt64(Insert, 3, Rule.Field) &&
                      BindInt64(Insert, 4, Rule.ImageIdx) && BindText(Insert, 5, Rule.SearchStr) &&
                      BindText(Insert, 6, Rule.Description) && StepStatement(Insert) == SQLITE_DONE);
    ResetStatement(Insert);
    ClearStatementBindings(Insert);
  }
  // The statement is closed before the commit, so nothing prepared in this transaction is still
  // open when it ends.
  Insert.Finalize();
  return Transaction.Commit();
}
