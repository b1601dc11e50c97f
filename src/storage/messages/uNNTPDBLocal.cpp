// newsgroups.db: the user's local news folders (sent, draft, template, trash and
// folders of their own) and the articles kept in them.
#include <QSet>

#include "storage/messages/uNNTPDBThread.h"
#include "storage/messages/uStoredMessage.h"

// --- Internal steps (the caller holds the mutex) ---------------------------------------------

int TNNTPDBThread::FolderOfFlag(int aFlag) {
  // Returns -1 when no folder has the flag, and callers accept only ids above 0. Several folders
  // can share a flag, as the user's own all carry NNTP_FOLDER_USER; the lowest id is then taken,
  // so the answer stays the same from call to call.
  if (aFlag < 0) return -1;
  bool Found = false;
  const qint64 ID = QueryInt(QStringLiteral("SELECT id FROM folders WHERE (fld_flag=?) ORDER BY id LIMIT 1;"),
                             [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aFlag); }, Found);
  return Found ? static_cast<int>(ID) : -1;
}

// Returns 0 both for a folder without a parent and for one that does not exist, so a walk up the
// tree ends in either case.
int TNNTPDBThread::ParentOf(int aFolderID) {
  bool Found = false;
  const qint64 Parent = QueryInt(QStringLiteral("SELECT fld_parentid FROM folders WHERE (id=?);"),
                                 [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aFolderID); }, Found);
  return Found ? static_cast<int>(Parent) : 0;
}

// Walks up from the parent of aStart, with one query per level. In the chain 7 in 5 in 2,
// HasAncestor(7, 2) looks at 5, then 2, and returns true. aStart itself is not compared, so
// HasAncestor(7, 7) is false and callers test for equality on their own.
bool TNNTPDBThread::HasAncestor(int aStart, int aAncestor) {
  // A file that already holds a loop must not keep the walk going for ever.
  QSet<int> Seen;
  for (int Current = ParentOf(aStart); Current > 0 && !Terminated(); Current = ParentOf(Current)) {
    if (Current == aAncestor) return true;
    // Coming to a folder a second time means the stored parents form a loop. All of its members
    // have been compared by then, so the answer is no.
    if (Seen.contains(Current)) return false;
    Seen.insert(Current);
  }
  return false;
}

// With 7 in 5 in 2, moving 2 into 7 is refused because 2 is found above 7, while moving 7 straight
// into 2 is fine. A parent of 0 or less has nothing above it, so no walk is needed.
bool TNNTPDBThread::SetFolderParent(int aFolderID, int aParentID) {
  // A folder never goes below itself or one of its own subfolders: the tree would
  // lose the branch and every walk up from it would run in a circle.
  if (aParentID == aFolderID || (aParentID > 0 && HasAncestor(aParentID, aFolderID))) return false;
  return InTransaction([&] {
    return RunStatement(QStringLiteral("UPDATE folders SET fld_parentid=? WHERE (id=?);"),
                        [&](sqlite3_stmt* aStatement) {
                          return BindInt64(aStatement, 1, aParentID) && BindInt64(aStatement, 2, aFolderID);
                        });
  });
}

// Writes a new article when aArticleID is 0 and otherwise overwrites the row with that id. The
// packed article and the columns used for listing are written by one statement, so they cannot
// drift apart.
bool TNNTPDBThread::WriteLocalArticle(const TArticle& aArticle, int aArticleID, int aFolderID, int aSignatureID,
                                      int aFlags, const QString& aURI) {
  const std::shared_ptr<IArticleAccess> Access = Articles();
  if (!Access) return false;
  const bool Insert = aArticleID == 0;
  TTransactionScope Transaction(*this);
  if (!Transaction.Begun()) return false;
  QByteArray Stream;
  // Packing comes before any row is touched, so an article that cannot be packed leaves the stored
  // one as it was.
  if (!SaveToCompressedStream(*Access, aArticle, Stream)) return false;
  // Subject, sender, date and message id are taken from the article itself, so folder lists can
  // show them without unpacking the stream.
  const TArticleFields Fields = Access->Fields(aArticle);
  const QString Date = DateTimeToDBText(Fields.Date);
  const QString SQL =
      Insert ? QStringLiteral("INSERT OR ROLLBACK INTO localarticles (lart_folderid,lart_messageid,lart_subject,"
                              "lart_from_name,lart_from_address,lart_date,lart_datastream,lart_signatureid,lart_flags,"
                              "lart_uri) VALUES (?,?,?,?,?,?,?,?,?,?);")
             : QStringLiteral("UPDATE localarticles SET lart_folderid=?,lart_messageid=?,lart_subject=?,"
                              "lart_from_name=?,lart_from_address=?,lart_date=?,lart_datastream=?,lart_signatureid=?,"
                              "lart_flags=?,lart_uri=? WHERE (id=?);");
  // Both statements name the same ten columns in the same order, so one set of binds serves both,
  // and only the UPDATE has an eleventh parameter, the row id. A new column has to be added at the
  // same place in both texts and here.
  const bool Written = RunStatement(SQL, [&](sqlite3_stmt* aStatement) {
    return BindInt64(aStatement, 1, aFolderID) && BindText(aStatement, 2, Fields.MessageID) &&
           BindText(aStatement, 3, Fields.Subject) && BindText(aStatement, 4, Fields.FromName) &&
           BindText(aStatement, 5, Fields.FromAddress) && BindText(aStatement, 6, Date) &&
           BindBlob(aStatement, 7, Stream) && BindInt64(aStatement, 8, aSignatureID) &&
           BindInt64(aStatement, 9, aFlags) && BindText(aStatement, 10, aURI) &&
           (Insert || BindInt64(aStatement, 11, aArticleID));
  });
  return Transaction.Commit() && Written;
}

// Runs one statement for each chosen article. aSQL must take the article id as its last parameter
// and, exactly when aTargetFolderID is above 0, the folder id before it. A move of article 10 to
// folder 4 binds 4 and 10; a delete passes 0 as the folder and binds just 10.
bool TNNTPDBThread::RunForSelection(const QString& aSQL, int aTargetFolderID, int aSingleID,
                                    const TIntegerDynArray& aSelection) {
  // A selection that is not empty replaces aSingleID altogether; the single id is not added to it.
  const TIntegerDynArray IDs = aSelection.isEmpty() ? TIntegerDynArray{aSingleID} : aSelection;
  // AllDone remembers a failed row while the loop and the commit go on. The caller then gets false
  // although the other rows may have been changed. An id that matches no row is no failure, since
  // the statement still ends with SQLITE_DONE.
  bool AllDone = true;
  const bool Committed = InTransaction([&] {
    TSQLiteStatement Statement;
    if (!PrepareStatement(aSQL, Statement)) return false;
    for (const int ID : IDs) {
      if (Terminated()) return false;
      int Index = 1;
      // One row that fails leaves the others to go on.
      const bool Done = (aTargetFolderID <= 0 || BindInt64(Statement, Index++, aTargetFolderID)) &&
                        BindInt64(Statement, Index, ID) && StepStatement(Statement) == SQLITE_DONE;
      AllDone = AllDone && Done;
      // The statement is used again for the next id, and SQLite takes new bindings only after a
      // reset.
      ResetStatement(Statement);
      ClearStatementBindings(Statement);
    }
    return true;
  });
  return Committed && AllDone;
}

// --- Folders ----------------------------------------------------------------------------------

bool TNNTPDBThread::GetLocalFolders(TNNTPLocalFolderInfoArray& aLocalFoldersArray) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  if (!Call.Allowed()) return false;
  bool Found = false;
  const qint64 Count = QueryInt(QStringLiteral("SELECT COUNT(*) FROM folders;"), {}, Found);
  // An empty folder table is a failure here, unlike an empty folder in GetLocalArtHeaders.
  if (!Found || Count <= 0) return false;
  TSQLiteStatement Statement;
  // Rows are sorted by the parent's id, not by depth. If folder 9 lies in 3 and 3 lies in 7, then
  // 9 comes before 3, so code that builds a tree from this list must not expect a parent to come
  // first.
  if (!PrepareStatement(QStringLiteral("SELECT id,fld_parentid,fld_flag,fld_name FROM folders ORDER BY fld_parentid, "
                                       "fld_flag;"),
                        Statement))
    return false;
  aLocalFoldersArray.clear();
  aLocalFoldersArray.resize(Count);
  // Row is held below Count because another connection could add folders after the count was
  // taken.
  for (qint64 Row = 0; Row < Count && !Terminated() && StepStatement(Statement) == SQLITE_ROW; ++Row) {
    TNNTPLocalFolderInfo& Info = aLocalFoldersArray[Row];
    Info.ID = ColumnInt(Statement, 0);
    Info.ParentID = ColumnInt(Statement, 1);
    Info.Flag = ColumnInt(Statement, 2);
    Info.Name = ColumnText(Statement, 3);
  }
  return true;
}

// A folder made here gets the user flag, so a lookup by the trash flag in FolderOfFlag does not
// pick it up. The new id is not handed back; GetLocalFolders has to be read again to learn it.
bool TNNTPDBThread::AddLocalFolder(int aParentFolderID, const QString& aName) {
  const TCallScope Call(*this, TStatusRule::Loose);
  return Call.Allowed() && InTransaction([&] {
           return RunStatement(
               QStringLiteral("INSERT OR ROLLBACK INTO folders (fld_parentid, fld_flag, fld_name) VALUES (?, ?, ?);"),
               [&](sqlite3_stmt* aStatement) {
                 return BindInt64(aStatement, 1, aParentFolderID) &&
                        BindInt64(aStatement, 2, NNTP_FOLDER_USER) && BindText(aStatement, 3, aName);
               });
         });
}

// Deletes at once and does not go through the trash, which is what TrashLocalFolder is for. Only
// the folder's own row is named here; its subfolders and articles are left to the trigger that
// EmptyTrash also relies on.
bool TNNTPDBThread::DeleteLocalFolder(int aFolderID) {
  const TCallScope Call(*this, TStatusRule::Loose);
  return Call.Allowed() && aFolderID > 0 && InTransaction([&] {
           return RunStatement(QStringLiteral("DELETE FROM folders WHERE (id=?);"),
                               [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aFolderID); });
         });
}

bool TNNTPDBThread::RenameFolder(int aFolderID, const QString& aName) {
  const TCallScope Call(*this, TStatusRule::Quiet);
  return Call.Allowed() && aFolderID > 0 && InTransaction([&] {
           return RunStatement(QStringLiteral("UPDATE folders SET fld_name=? WHERE (id=?);"),
                               [&](sqlite3_stmt* aStatement) {
                                 return BindText(aStatement, 1, aName) && BindInt64(aStatement, 2, aFolderID);
                               });
         });
}

bool TNNTPDBThread::MoveFolder(int aFolderID, int aDestFolderID) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() && aFolderID > 0 && SetFolderParent(aFolderID, aDestFolderID);
}

bool TNNTPDBThread::UpdateFolder(int aFolderID, int aParentFolderID, const QString& aFolder) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  if (!Call.Allowed() || aFolderID <= 0) return false;
  // The same test as in SetFolderParent, repeated because parent and name are written by one
  // statement. A refused move therefore leaves the old name in place too.
  if (aParentFolderID == aFolderID || (aParentFolderID > 0 && HasAncestor(aParentFolderID, aFolderID))) return false;
  return InTransaction([&] {
    return RunStatement(QStringLiteral("UPDATE folders SET fld_parentid=?,fld_name=? WHERE (id=?);"),
                        [&](sqlite3_stmt* aStatement) {
                          return BindInt64(aStatement, 1, aParentFolderID) && BindText(aStatement, 2, aFolder) &&
                                 BindInt64(aStatement, 3, aFolderID);
                        });
  });
}

// Only the parent changes, so subfolders and articles come along and can be moved back with the
// folder. SetFolderParent refuses the trash folder itself and any folder that has the trash
// somewhere below it.
bool TNNTPDBThread::TrashLocalFolder(int aFolderID) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  if (!Call.Allowed() || aFolderID <= 0) return false;
  const int TrashID = FolderOfFlag(NNTP_FOLDER_TRASH);
  return TrashID > 0 && SetFolderParent(aFolderID, TrashID);
}

// Clears the trash but keeps the trash folder. Its subfolders and the articles lying directly in
// it are deleted in one transaction.
bool TNNTPDBThread::EmptyTrash() {
  const TCallScope Call(*this, TStatusRule::Restoring);
  if (!Call.Allowed()) return false;
  const int TrashID = FolderOfFlag(NNTP_FOLDER_TRASH);
  if (TrashID <= 0) return false;
  const auto BindTrash = [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, TrashID); };
  return InTransaction([&] {
    // The trigger takes each subfolder's own subtree and articles along.
    return RunStatement(QStringLiteral("DELETE FROM folders WHERE (fld_parentid=?);"), BindTrash) &&
           RunStatement(QStringLiteral("DELETE FROM localarticles WHERE (lart_folderid=?);"), BindTrash);
  });
}

int TNNTPDBThread::GetFolderID(int aFolderFlag) {
  const TCallScope Call(*this, TStatusRule::Loose);
  return Call.Allowed() ? FolderOfFlag(aFolderFlag) : -1;
}

bool TNNTPDBThread::FolderHasFlagParent(int aFolderID, int aParentFlag) {
  const TCallScope Call(*this, TStatusRule::Loose);
  if (!Call.Allowed() || aFolderID <= 0) return false;
  const int Parent = FolderOfFlag(aParentFlag);
  // The folder must lie below the flagged one and does not count as its own parent. The separate
  // test for equality keeps that true even if the file holds a loop that leads back to the folder.
  return Parent > 0 && aFolderID != Parent && HasAncestor(aFolderID, Parent);
}

// Tells whether an article lies in the flagged folder or anywhere below it. Unlike
// FolderHasFlagParent, the flagged folder itself counts: an article directly in the trash is in
// the trash.
bool TNNTPDBThread::MessageHasFlagParent(int aMessageID, int aParentFlag) {
  const TCallScope Call(*this, TStatusRule::Loose);
  if (!Call.Allowed() || aMessageID <= 0) return false;
  bool Found = false;
  const int Folder = static_cast<int>(
      QueryInt(QStringLiteral("SELECT lart_folderid FROM localarticles WHERE (id=?);"),
               [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aMessageID); }, Found));
  const int Parent = FolderOfFlag(aParentFlag);
  // An article that does not exist, one without a folder and a flag that no folder carries all
  // give false.
  if (!Found || Folder <= 0 || Parent <= 0) return false;
  return Folder == Parent || HasAncestor(Folder, Parent);
}

// --- Local articles ---------------------------------------------------------------------------

bool TNNTPDBThread::InsertLocalArticle(const TArticle& aArticle, int aFolderID, int aSignatureID, int aFlags,
                                       const QString& aURI) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() && aFolderID > 0 && WriteLocalArticle(aArticle, 0, aFolderID, aSignatureID, aFlags, aURI);
}

bool TNNTPDBThread::UpdateLocalArticle(const TArticle& aArticle, int aArticleID, int aFolderID, int aSignatureID,
                                       int aFlags, const QString& aURI) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  // An id of 0 has to be refused here, because WriteLocalArticle would take it as a wish to insert
  // a new article.
  return Call.Allowed() && aFolderID > 0 && aArticleID > 0 &&
         WriteLocalArticle(aArticle, aArticleID, aFolderID, aSignatureID, aFlags, aURI);
}

bool TNNTPDBThread::GetLocalArticle(int aID, TArticle& aArticle, int& aSignatureID, int& aFlags, QString& aURI) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  const std::shared_ptr<IArticleAccess> Access = Articles();
  // Declared after Call, so the statement is destroyed first and is finalized while the call scope
  // still holds.
  TSQLiteStatement Statement;
  if (!Call.Allowed() || aID <= 0 ||
      !PrepareStatement(QStringLiteral("SELECT lart_datastream, lart_signatureid, lart_flags, lart_uri FROM "
                                       "localarticles WHERE (id = ?);"),
                        Statement) ||
      !BindInt64(Statement, 1, aID) || StepStatement(Statement) != SQLITE_ROW)
    return false;
  // These three are set before the article is unpacked. If the stream is missing or cannot be read
  // the result is false, but they already hold the row's values.
  aSignatureID = ColumnInt(Statement, 1);
  aFlags = ColumnInt(Statement, 2);
  aURI = ColumnText(Statement, 3);
  const auto* Data = static_cast<const char*>(SQLite3().sqlite3_column_blob(Statement, 0));
  const int Size = SQLite3().sqlite3_column_bytes(Statement, 0);
  return Access && Data != nullptr && Size > 0 &&
         LoadFromCompressedStream(*Access, aArticle, QByteArray(Data, Size));
}

// aArticleID counts only when aSelArticles is empty. The folder id is tested first because
// RunForSelection takes 0 to mean that the statement has no folder parameter.
bool TNNTPDBThread::MoveLocalArticle(int aArticleID, int aFolderID, TIntegerDynArray& aSelArticles) {
  const TCallScope Call(*this, TStatusRule::Busy);
  return Call.Allowed() && aFolderID > 0 &&
         RunForSelection(QStringLiteral("UPDATE localarticles SET lart_folderid = ? WHERE (id = ?);"), aFolderID,
                         aArticleID, aSelArticles);
}

bool TNNTPDBThread::TrashLocalArticle(int aArticleID, TIntegerDynArray& aSelArticles) {
  const TCallScope Call(*this, TStatusRule::Busy);
  if (!Call.Allowed()) return false;
  // The trash is looked up once for the whole selection, and without a trash folder nothing is
  // moved.
  const int TrashID = FolderOfFlag(NNTP_FOLDER_TRASH);
  return TrashID > 0 && RunForSelection(QStringLiteral("UPDATE localarticles SET lart_folderid = ? WHERE (id = ?);"),
                                        TrashID, aArticleID, aSelArticles);
}

// Removes the rows for good. The folder id of 0 tells RunForSelection to bind the article id as
// the only parameter.
bool TNNTPDBThread::DelLocalArticle(int aID, TIntegerDynArray& aSelArticles) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() &&
         RunForSelection(QStringLiteral("DELETE FROM localarticles WHERE (id = ?);"), 0, aID, aSelArticles);
}

bool TNNTPDBThread::SetLocalArticleRead(int aArticleID, bool aRead) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  if (!Call.Allowed()) return false;
  bool Found = false;
  const qint64 Flags =
      QueryInt(QStringLiteral("SELECT lart_flags FROM localarticles WHERE (id=?);"),
               [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aArticleID); }, Found);
  if (!Found) return false;
  // The other flags of the article are kept; only the read bit is set or taken away.
  const qint64 NewFlags = aRead ? (Flags | NNTP_FLAG_READ) : (Flags & ~qint64(NNTP_FLAG_READ));
  return InTransaction([&] {
    return RunStatement(QStringLiteral("UPDATE localarticles SET lart_flags=? WHERE (id=?);"),
                        [&](sqlite3_stmt* aStatement) {
                          return BindInt64(aStatement, 1, NewFlags) && BindInt64(aStatement, 2, aArticleID);
                        });
  });
}

// Lists one local folder in the wanted order, without touching the stored bodies. An empty folder
// gives true and leaves the array as the caller passed it.
bool TNNTPDBThread::GetLocalArtHeaders(int aFolderID, int aOrder, TNNTPHeaderInfoArray& aHeaderArray) {
  const TCallScope Call(*this, TStatusRule::Busy);
  if (!Call.Allowed() || aFolderID <= 0) return false;
  const auto Bind = [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aFolderID); };
  bool Found = false;
  const qint64 Count =
      QueryInt(QStringLiteral("SELECT COUNT(*) FROM localarticles WHERE (lart_folderid=?);"), Bind, Found);
  if (!Found) return false;
  if (Count == 0) return true;
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT id, lart_subject, lart_from_name, lart_from_address, lart_date, "
                                       "lart_flags FROM localarticles WHERE (lart_folderid = ?)") +
                            NewsHeaderOrderClause(aOrder, true) + QLatin1Char(';'),
                        Statement) ||
      !Bind(Statement))
    return false;
  aHeaderArray.clear();
  aHeaderArray.resize(Count);
  qint64 Row = 0;
  for (; Row < Count && !Terminated() && StepStatement(Statement) == SQLITE_ROW; ++Row) {
    TNNTPHeaderInfo& Header = aHeaderArray[Row];
    Header.ID = ColumnInt(Statement, 0);
    Header.Subject = ColumnText(Statement, 1);
    Header.From_name = ColumnText(Statement, 2);
    Header.From_address = ColumnText(Statement, 3);
    Header.Date = DBTextToDateTime(ColumnText(Statement, 4));
    Header.Flags = ColumnInt(Statement, 5);
    // Local rows are marked as used here, a field that the newsgroup reads above leave alone.
    // MessageID and Number are not read for them.
    Header.Used = true;
  }
  // The folder was found to hold articles, so reading none of them, because the thread is stopping
  // or the first step failed, counts as failure.
  return Row > 0;
}
