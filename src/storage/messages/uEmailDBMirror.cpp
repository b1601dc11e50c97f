// email.db: the mirror of an IMAP server's mailbox tree below the account's
// Inbox, and the stored messages addressed by the server's unique ids.
#include <QHash>
#include <QSet>

#include "platform/net/ImapClient.h"
#include "storage/core/uDBColumnNames.h"
#include "storage/messages/uDBBusyScope.h"
#include "storage/messages/uEmailDBColumns.h"
#include "storage/messages/uEmailDBThread.h"

namespace {

using namespace dbcol;

// The closing semicolon is part of the text, so this must come last in a statement. Its
// placeholder is therefore the last one too: the folder id is parameter 10 in StoreMailboxStatus
// and 2 in StoreUIDNext.
QString WhereID() { return QStringLiteral(" WHERE (") + id + QStringLiteral("=?);"); }

// The path's segments: the text before each separator, then the rest. An empty
// separator keeps the path whole.
QStringList SplitMailboxPath(const QString& aPath, const QString& aSeparator) {
  // QString::split with an empty separator would cut between all characters, so a server without a
  // hierarchy separator would yield a folder for each letter. With "/" the path "Work/2023" gives
  // "Work" and "2023".
  if (aSeparator.isEmpty()) return {aPath};
  return aPath.split(aSeparator);
}

// A server's flag names as a stored message-flag word.
int FlagWord(const QList<QByteArray>& aFlags) {
  // Names are compared in lower case because IMAP flags ignore case. A name outside this list adds
  // no bit, so "\Seen \Flagged $Label" gives MSG_FLAG_SEEN | MSG_FLAG_FLAGGED.
  int Word = 0;
  for (const QByteArray& Flag : aFlags) {
    const QByteArray Name = Flag.toLower();
    if (Name == "\\answered") Word |= MSG_FLAG_ANSWERED;
    else if (Name == "\\flagged") Word |= MSG_FLAG_FLAGGED;
    else if (Name == "\\deleted") Word |= MSG_FLAG_DELETED;
    else if (Name == "\\draft") Word |= MSG_FLAG_DRAFT;
    else if (Name == "\\recent") Word |= MSG_FLAG_RECENT;
    else if (Name == "\\seen") Word |= MSG_FLAG_SEEN;
  }
  return Word;
}

// A number the server did not tell is stored as an empty text or 0.
QString NumberText(qint64 aValue) { return aValue < 0 ? QString() : QString::number(aValue); }
// The cap is applied before the cast, which could not hold a larger value: -1 becomes 0, 12 stays
// 12 and 3000000000 becomes INT_MAX.
int Count(qint64 aValue) { return aValue < 0 ? 0 : static_cast<int>(qMin<qint64>(aValue, INT_MAX)); }

// The status a selection stores. A mailbox that is to be downloaded keeps no
// UIDNEXT until its download reaches its end (StoreUIDNext): stored in the same
// step as the rest, a kill before that end leaves the next check downloading
// again instead of taking the mailbox for unchanged.
net::TImapMailbox StatusAsStored(const net::TImapMailbox& aStatus, TIMAP4SearchType aSearchType) {
  net::TImapMailbox Stored = aStatus;
  // -1 is the "not told" value, which NumberText turns into an empty text. WalkMailboxPath reads
  // that empty text on the next check as an unfinished download.
  if (aSearchType != TIMAP4SearchType::imap4NoDownload) Stored.UidNext = -1;
  return Stored;
}

}  // namespace

// --- Internal steps (the caller holds the mutex) ---------------------------------------------

int TEmailDBThread::ChildFolderByName(int aAccountID, int aParentID, const QString& aName) {
  // Looks for a direct child only, by exact name. With an account id of 0 or less the account
  // condition is left out and the parent id alone limits the search. The result is 0 when there is
  // no such child.
  const bool ByAccount = aAccountID > 0;
  bool Found = false;
  const qint64 FolderID = QueryInt(
      QStringLiteral("SELECT ") + id + QStringLiteral(" FROM folders WHERE ") +
          (ByAccount ? QStringLiteral("(") + fld_accountid + QStringLiteral("=?) AND ") : QString()) +
          QStringLiteral("(") + fld_parentid + QStringLiteral("=?) AND (") + fld_name + QStringLiteral("=?);"),
      [&](sqlite3_stmt* aStatement) {
        // The placeholders shift with the optional condition: with an account they are 1 account,
        // 2 parent, 3 name; without one they are 1 parent, 2 name.
        int Index = 1;
        if (ByAccount && !BindInt64(aStatement, Index++, aAccountID)) return false;
        return BindInt64(aStatement, Index, aParentID) && BindText(aStatement, Index + 1, aName);
      },
      Found);
  return Found ? static_cast<int>(FolderID) : 0;
}

// Overwrites the whole stored status of one folder, including values the server did not tell,
// which become empty or 0. WalkMailboxPath passes the status through StatusAsStored first, so a
// pending download also clears the stored UIDNEXT here.
bool TEmailDBThread::StoreMailboxStatus(int aFolderID, const net::TImapMailbox& aMailBox) {
  // Bound texts must outlive the statement's step.
  const QString Validity = NumberText(aMailBox.UidValidity);
  // UIDVALIDITY and UIDNEXT are kept as text so that "not told" stays distinct from a number: -1
  // gives an empty text, 120 gives "120".
  const QString Next = NumberText(aMailBox.UidNext);
  return InTransaction([&] {
    return RunStatement(
        QStringLiteral("UPDATE folders SET ") + fld_uidvalidity + QStringLiteral("=?, ") + fld_attributes +
            QStringLiteral("=?, ") + fld_chngflags + QStringLiteral("=?, ") + fld_flags + QStringLiteral("=?, ") +
            fld_recentmsgs + QStringLiteral("=?, ") + fld_state + QStringLiteral("=?, ") + fld_totalmsgs +
            QStringLiteral("=?, ") + fld_unseenmsgs + QStringLiteral("=?, ") + fld_uidnext + QStringLiteral("=?") +
            WhereID(),
        [&](sqlite3_stmt* aStatement) {
          // The bind order has to follow the SET list above, with the folder id last. The
          // attributes column is reset to 0, and the permanent flags go to the column of
          // changeable flags, apart from the mailbox's own flags.
          return BindText(aStatement, 1, Validity) && BindInt64(aStatement, 2, 0) &&
                 BindInt64(aStatement, 3, FlagWord(aMailBox.PermanentFlags)) &&
                 BindInt64(aStatement, 4, FlagWord(aMailBox.Flags)) &&
                 BindInt64(aStatement, 5, Count(aMailBox.Recent)) &&
                 BindInt64(aStatement, 6, aMailBox.ReadOnly ? 1 : 0) &&
                 BindInt64(aStatement, 7, Count(aMailBox.Exists)) &&
                 BindInt64(aStatement, 8, Count(aMailBox.Unseen)) && BindText(aStatement, 9, Next) &&
                 BindInt64(aStatement, 10, aFolderID);
        });
  });
}

// Goes down from the account's Inbox one segment at a time and returns the id of the last
// segment's folder, or 0. aStatus concerns the last segment only. aSearchType is written only when
// that folder already exists and its row could be read, so the caller must set it to a sensible
// value beforehand.
int TEmailDBThread::WalkMailboxPath(int aAccountID, const QString& aPath, const QString& aSeparator, bool aCreate,
                                    const net::TImapMailbox* aStatus, TIMAP4SearchType& aSearchType) {
  const int RemoteRoot = FolderIDOfType(aAccountID, EMAIL_FOLDER_INBOX);
  if (RemoteRoot <= 0 || aPath.isEmpty()) return 0;
  const QStringList Segments = SplitMailboxPath(aPath, aSeparator);
  int Current = RemoteRoot;
  for (qsizetype I = 0; I < Segments.size(); ++I) {
    // Stopping here gives 0 even if earlier segments were found or created; rows already inserted
    // are not taken back by this function.
    if (Terminated()) return 0;
    const bool Last = I == Segments.size() - 1;
    const int Existing = ChildFolderByName(aAccountID, Current, Segments[I]);
    if (Existing > 0) {
      Current = Existing;
      // Folders on the way to the last one are just passed through, and without a status an
      // existing last folder keeps its stored values.
      if (!Last || aStatus == nullptr) continue;
      // The server's UIDVALIDITY and UIDNEXT against the stored ones decide what
      // to download; a new UIDVALIDITY makes every stored message invalid.
      QString StoredValidity;
      QString StoredNext;
      TSQLiteStatement Statement;
      // If this row cannot be read, aSearchType keeps the caller's value. With the
      // imap4DownloadRecent set by CreateIMAPSubFolder, the folder is then treated as one still to
      // be downloaded.
      if (PrepareStatement(QStringLiteral("SELECT ") + fld_uidvalidity + QLatin1Char(',') + fld_uidnext +
                               QStringLiteral(" FROM folders") + WhereID(),
                           Statement) &&
          BindInt64(Statement, 1, Current) && StepStatement(Statement) == SQLITE_ROW) {
        StoredValidity = ColumnText(Statement, 0);
        StoredNext = ColumnText(Statement, 1);
        // Traced with stored validity "7" and next "120": a server telling 7 and 120 needs no
        // download, 7 and 125 downloads the new messages, and 8 with any next value drops the
        // stored messages and starts over.
        const QString Validity = NumberText(aStatus->UidValidity);
        // A folder whose last download did not reach its end has no UIDNEXT: it
        // is downloaded as the first time, the stored rows skipped.
        if (StoredValidity.isEmpty() || StoredNext.isEmpty()) {
          aSearchType = TIMAP4SearchType::imap4DownloadRecent;
        } else if (Validity != StoredValidity) {
          // The delete comes before the new UIDVALIDITY is stored below. If the program ends
          // between the two steps, the next check still sees the old value and repeats the delete,
          // which does no harm on an empty folder.
          static_cast<void>(InTransaction([&] {
            return RunStatement(QStringLiteral("DELETE FROM messages WHERE (") + msg_folderid + QStringLiteral("=?);"),
                                [&](sqlite3_stmt* aDelete) { return BindInt64(aDelete, 1, Current); });
          }));
          aSearchType = TIMAP4SearchType::imap4DownloadRecent;
        } else if (NumberText(aStatus->UidNext) != StoredNext) {
          // The texts are compared for difference, not for order. A server that tells no UIDNEXT
          // gives an empty text, which differs from the stored one and so also leads here.
          aSearchType = TIMAP4SearchType::imap4DownloadNew;
        } else {
          aSearchType = TIMAP4SearchType::imap4NoDownload;
        }
      }
      // The SELECT is closed first, so that no read of the folder row is still open while that
      // same row is updated.
      Statement.Finalize();
      // Has to follow the comparison, since it replaces the very values that were compared.
      // Depending on the search type just chosen, it stores the server's UIDNEXT or clears it.
      static_cast<void>(StoreMailboxStatus(Current, StatusAsStored(*aStatus, aSearchType)));
      continue;
    }
    if (!aCreate) return 0;
    // A segment whose insert failed leaves the later ones without a parent.
    if (Last && aStatus != nullptr) {
      // A new folder has no earlier status to compare with, so aSearchType is still the caller's.
      // With imap4DownloadRecent the UIDNEXT is inserted empty and is filled in by StoreUIDNext
      // later.
      Current = InsertFolderRow(aAccountID, Current, EMAIL_FOLDER_USER, true, Segments[I],
                                NumberText(aStatus->UidValidity),
                                NumberText(StatusAsStored(*aStatus, aSearchType).UidNext), 0,
                                FlagWord(aStatus->PermanentFlags), FlagWord(aStatus->Flags), Count(aStatus->Recent),
                                aStatus->ReadOnly ? 1 : 0, Count(aStatus->Exists), Count(aStatus->Unseen), 0);
    } else {
      // Folders between the Inbox and the mailbox are created by name alone, as is the last one
      // when the caller has no status for it. A later call with a status finds an empty
      // UIDVALIDITY and asks for a download.
      Current = InsertFolderRow(aAccountID, Current, EMAIL_FOLDER_USER, true, Segments[I]);
    }
    if (Current <= 0) return 0;
  }
  return Current;
}

// --- Public operations ----------------------------------------------------------------------

bool TEmailDBThread::StoreIMAPFolders(int aAccountID, const QString& aSeparator, QStringList& aMailBoxes) {
  // Works in two passes: it creates a folder for each listed path, then reads the tree back and
  // moves mirrored folders that the server no longer lists below the archive. The second pass
  // relies on the first, as both compare by the same path text.
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aAccountID <= 0) return false;
  const TDBBusyScope Busy(*this);
  const int RemoteRoot = FolderIDOfType(aAccountID, EMAIL_FOLDER_INBOX);
  if (RemoteRoot <= 0) return false;
  // WalkMailboxPath needs a variable for the search type but leaves it alone when no status is
  // given.
  TIMAP4SearchType Unused = TIMAP4SearchType::imap4DownloadRecent;
  for (const QString& MailBox : aMailBoxes) {
    if (Terminated()) return false;
    // A path that cannot be created is skipped, so that one bad name does not keep the others from
    // being mirrored.
    static_cast<void>(WalkMailboxPath(aAccountID, MailBox, aSeparator, true, nullptr, Unused));
  }

  const int ArchiveID = FolderIDOfType(aAccountID, EMAIL_FOLDER_ARCHIVE);
  // Without an archive folder there is nowhere to move vanished mailboxes, so the call ends with
  // the creations alone.
  if (ArchiveID <= 0) return !Terminated();
  TEmailFolderArray Folders;
  // Read after the creations so that new folders are included. This is a snapshot: the moves made
  // below do not change it or the two indexes built from it.
  if (!ReadFolders(Folders, aAccountID)) return !Terminated();
  QHash<int, QList<int>> Children;  // parent id -> indexes into Folders
  QHash<int, int> IndexOf;          // folder id -> index
  for (qsizetype I = 0; I < Folders.size(); ++I) {
    Children[Folders[I].parentid].append(static_cast<int>(I));
    IndexOf.insert(Folders[I].id, static_cast<int>(I));
  }
  // The path of a mirrored folder from the names of its type-0 ancestors; empty
  // when its chain does not end at the remote root.
  const auto PathOf = [&](int aIndex) {
    QStringList Names;
    QSet<int> Seen;
    int Current = aIndex;
    // Seen ends the climb if parent links form a circle. The climb then stops on a user folder,
    // whose id is not the Inbox's, and the result is empty.
    while (Folders[Current].FldrType == EMAIL_FOLDER_USER && !Seen.contains(Current)) {
      Seen.insert(Current);
      Names.prepend(Folders[Current].name);
      const auto Parent = IndexOf.constFind(Folders[Current].parentid);
      // The parent is not among the account's folders, so the chain cannot lead to the Inbox.
      if (Parent == IndexOf.constEnd()) return QString();
      Current = *Parent;
    }
    // The Inbox's own name is not part of the path: Inbox > Work > 2023 gives "Work/2023" with "/"
    // as separator, the form in which the server lists it.
    return Folders[Current].id == RemoteRoot ? Names.join(aSeparator) : QString();
  };
  // The tree is walked level by level from the Inbox's direct children. Folders outside that
  // subtree, such as those already in the archive, are not reached.
  QList<int> Pending = Children.value(RemoteRoot);
  QSet<int> Handled;
  while (!Pending.isEmpty() && !Terminated()) {
    const int Index = Pending.takeFirst();
    // A child that is not a user folder is passed over together with everything below it.
    if (Handled.contains(Index) || Folders[Index].FldrType != EMAIL_FOLDER_USER) continue;
    Handled.insert(Index);
    const QString Path = PathOf(Index);
    if (Path.isEmpty()) continue;
    bool Listed = false;
    // A folder is kept if it is listed itself or lies on the way to a listed one. With "/" the
    // folder "Work" is kept by "Work/2023", but "Workshop" does not keep it, because the separator
    // must follow the name.
    for (qsizetype I = aMailBoxes.size() - 1; I >= 0 && !Listed; --I)
      Listed = aMailBoxes[I] == Path || aMailBoxes[I].startsWith(Path + aSeparator);
    if (Listed) {
      // Only kept folders have their children checked. A folder moved to the archive takes its
      // subtree along through the parent links, so queuing the children too would pull that
      // subtree apart.
      Pending.append(Children.value(Folders[Index].id));
    } else {
      // A mailbox gone from the server keeps its local messages in the archive;
      // a move that fails leaves it where it is.
      static_cast<void>(SetFolderParent(Folders[Index].id, ArchiveID));
    }
  }
  return !Terminated();
}

int TEmailDBThread::CreateIMAPSubFolder(int aAccountID, const QString& aMailBoxName, const QString& aMailBoxSeparator,
                                        const net::TImapMailbox& aMailBox, TIMAP4SearchType& aSearchType) {
  // Set before the checks, because WalkMailboxPath does not write it for a newly created folder.
  // It also holds when the call returns 0.
  aSearchType = TIMAP4SearchType::imap4DownloadRecent;
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aAccountID <= 0) return 0;
  const TDBBusyScope Busy(*this);
  return WalkMailboxPath(aAccountID, aMailBoxName, aMailBoxSeparator, true, &aMailBox, aSearchType);
}

int TEmailDBThread::CreateIMAPSubFolder(int aAccountID, const QString& aMailBoxName,
                                        const QString& aMailBoxSeparator, TIMAP4SearchType& aSearchType) {
  // Without a status there is nothing to compare, so this stays the answer for new and existing
  // folders alike. An existing folder's stored UIDVALIDITY and UIDNEXT are left untouched.
  aSearchType = TIMAP4SearchType::imap4DownloadRecent;
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aAccountID <= 0) return 0;
  const TDBBusyScope Busy(*this);
  return WalkMailboxPath(aAccountID, aMailBoxName, aMailBoxSeparator, true, nullptr, aSearchType);
}

// Looks the path up without creating anything: the first absent segment gives 0. Unlike the
// creating calls, an empty separator is refused here instead of taking the path as one name.
int TEmailDBThread::GetIMAPSubFolderID(int aAccountID, const QString& aMailBox, const QString& aMailBoxSeparator) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aAccountID <= 0 || aMailBoxSeparator.isEmpty()) return 0;
  const TDBBusyScope Busy(*this);
  TIMAP4SearchType Unused = TIMAP4SearchType::imap4DownloadRecent;
  return WalkMailboxPath(aAccountID, aMailBox, aMailBoxSeparator, false, nullptr, Unused);
}

// The reverse of WalkMailboxPath: builds the path upwards by putting each parent's name in front.
// A folder that is not a user folder, such as the Inbox itself, succeeds with an empty path.
bool TEmailDBThread::GetFolderPath(int aFolderID, const QString& aSeparator, QString& aPath) {
  aPath.clear();
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0) return false;
  const TDBBusyScope Busy(*this);
  // The outputs are written only when the row was read. aID is passed by value, so the loop below
  // can give Parent both as the folder to read and as the place for that folder's own parent.
  const auto ReadFolder = [&](int aID, int& aType, int& aParent, QString& aName) {
    TSQLiteStatement Statement;
    if (!PrepareStatement(QStringLiteral("SELECT ") + fld_type + QLatin1Char(',') + fld_parentid + QLatin1Char(',') +
                              fld_name + QStringLiteral(" FROM folders") + WhereID(),
                          Statement) ||
        !BindInt64(Statement, 1, aID) || StepStatement(Statement) != SQLITE_ROW)
      return false;
    aType = ColumnInt(Statement, 0);
    aParent = ColumnInt(Statement, 1);
    aName = ColumnText(Statement, 2);
    return true;
  };
  int Type = 0;
  int Parent = 0;
  QString Name;
  if (!ReadFolder(aFolderID, Type, Parent, Name)) return false;
  if (Type != EMAIL_FOLDER_USER) return true;
  aPath = Name;
  // With no separator there are no levels to join, so the folder's own name is the whole path,
  // just as SplitMailboxPath keeps such a path whole.
  if (aSeparator.isEmpty()) return true;
  // The starting folder counts as visited, so a parent chain that leads back to it ends the loop.
  QSet<int> Seen{aFolderID};
  while (Parent > 0 && !Seen.contains(Parent) && !Terminated()) {
    Seen.insert(Parent);
    // The first ancestor that is not a user folder ends the path and its name is left out. For
    // Inbox > Work > 2023 the path grows from "2023" to "Work/2023" and stops at the Inbox.
    if (!ReadFolder(Parent, Type, Parent, Name) || Type != EMAIL_FOLDER_USER) break;
    aPath = Name + aSeparator + aPath;
  }
  return true;
}

// Climbs to the nearest ancestor that is not a user folder and judges by its type, so a mirrored
// folder stops being remote once StoreIMAPFolders has moved it below the archive.
bool TEmailDBThread::FolderIsRemote(int aFolderID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0) return false;
  const TDBBusyScope Busy(*this);
  QSet<int> Seen;
  int Current = aFolderID;
  while (Current > 0 && !Seen.contains(Current) && !Terminated()) {
    Seen.insert(Current);
    const int Type = TypeOf(Current);
    // The Inbox itself gives false: only folders below it count as remote.
    if (Type != EMAIL_FOLDER_USER) return Type == EMAIL_FOLDER_INBOX && Current != aFolderID;
    bool Found = false;
    Current = ParentOf(Current, Found);
    if (!Found) return false;
  }
  return false;
}

// Hands out the stored texts as they are. True with an empty aUIDNext means that the folder exists
// but that no finished download is on record for it.
bool TEmailDBThread::GetUIDValidatyNext(int aFolderID, QString& aUIDValidaty, QString& aUIDNext) {
  aUIDValidaty.clear();
  aUIDNext.clear();
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0) return false;
  const TDBBusyScope Busy(*this);
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT ") + fld_uidvalidity + QLatin1Char(',') + fld_uidnext +
                            QStringLiteral(" FROM folders") + WhereID(),
                        Statement) ||
      !BindInt64(Statement, 1, aFolderID) || StepStatement(Statement) != SQLITE_ROW)
    return false;
  aUIDValidaty = ColumnText(Statement, 0);
  aUIDNext = ColumnText(Statement, 1);
  return true;
}

// The closing step of a download. Once this value is stored, the next check can find the mailbox
// unchanged; calling it before the messages are stored would make an interrupted download look
// complete. A negative value clears the text again.
bool TEmailDBThread::StoreUIDNext(int aFolderID, qint64 aUIDNext) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0) return false;
  const TDBBusyScope Busy(*this);
  const QString Next = NumberText(aUIDNext);
  return InTransaction([&] {
    return RunStatement(QStringLiteral("UPDATE folders SET ") + fld_uidnext + QStringLiteral("=?") + WhereID(),
                        [&](sqlite3_stmt* aStatement) {
                          return BindText(aStatement, 1, Next) && BindInt64(aStatement, 2, aFolderID);
                        });
  });
}

// Sorts the folder's messages by internal date, latest first, and reads just the first row. A
// folder without messages gives false and leaves aDate at 0.
bool TEmailDBThread::GetLastInternalDate(int aFolderID, TDateTime& aDate) {
  aDate = 0;
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0) return false;
  const TDBBusyScope Busy(*this);
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT ") + msg_internaldate + QStringLiteral(" FROM messages WHERE (") +
                            msg_folderid + QStringLiteral("=?) ORDER BY ") + msg_internaldate +
                            QStringLiteral(" DESC;"),
                        Statement) ||
      !BindInt64(Statement, 1, aFolderID) || StepStatement(Statement) != SQLITE_ROW)
    return false;
  aDate = DBTextToDateTime(ColumnText(Statement, 0));
  return true;
}

int TEmailDBThread::MessagesExists(int aAccountID, const QString& aUID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aAccountID <= 0 || aUID.isEmpty()) return -1;
  const TDBBusyScope Busy(*this);
  // The account is matched through the message's folder. Both queries below share this text and
  // the binding, so the placeholder order has to stay account first, then unique id.
  const QString Where = QStringLiteral(" FROM messages, folders WHERE (folders.") + id + QStringLiteral("=messages.") +
                        msg_folderid + QStringLiteral(") AND (folders.") + fld_accountid +
                        QStringLiteral("=?) AND (messages.") + msg_uid + QStringLiteral("=?);");
  const auto Bind = [&](sqlite3_stmt* aStatement) {
    return BindInt64(aStatement, 1, aAccountID) && BindText(aStatement, 2, aUID);
  };
  bool Found = false;
  // COUNT gives a row even when nothing matches, so Found alone does not tell that the message
  // exists; the number has to be checked too.
  const qint64 Count = QueryInt(QStringLiteral("SELECT COUNT(*)") + Where, Bind, Found);
  if (!Found || Count <= 0) return -1;
  // Not found is -1 here, while the folder lookups above use 0. Unique ids are unique only within
  // one mailbox, so if several folders of the account hold the same one, the query's first row
  // decides and no order is set.
  const qint64 FolderID = QueryInt(QStringLiteral("SELECT folders.") + id + Where, Bind, Found);
  return Found ? static_cast<int>(FolderID) : -1;
}

// The folder id alone selects the rows; the account id only has to be positive.
bool TEmailDBThread::MessagesExists(int aAccountID, int aFolderID, const QString& aUID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aAccountID <= 0 || aUID.isEmpty()) return false;
  const TDBBusyScope Busy(*this);
  bool Found = false;
  const qint64 Count = QueryInt(QStringLiteral("SELECT COUNT(*) FROM messages WHERE (") + msg_folderid +
                                    QStringLiteral("=?) AND (") + msg_uid + QStringLiteral("=?);"),
                                [&](sqlite3_stmt* aStatement) {
                                  return BindInt64(aStatement, 1, aFolderID) && BindText(aStatement, 2, aUID);
                                },
                                Found);
  return Found && Count > 0;
}

// aRsltID keeps its former value when nothing is found, so callers should go by the returned bool.
bool TEmailDBThread::GetMessageID(int aParentFolderID, const QString& aUID, int& aRsltID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aParentFolderID <= 0) return false;
  const TDBBusyScope Busy(*this);
  bool Found = false;
  const qint64 MessageID = QueryInt(QStringLiteral("SELECT ") + id + QStringLiteral(" FROM messages WHERE (") +
                                        msg_folderid + QStringLiteral("=?) AND (") + msg_uid + QStringLiteral("=?);"),
                                    [&](sqlite3_stmt* aStatement) {
                                      return BindInt64(aStatement, 1, aParentFolderID) && BindText(aStatement, 2, aUID);
                                    },
                                    Found);
  if (Found) aRsltID = static_cast<int>(MessageID);
  return Found;
}

// GetMessageID locks the same mutex again, so DB_Mutex must allow its holder to lock it more than
// once. It also makes the Refused check for this method. A result of 0 can mean no flags, no such
// message or a failed read.
int TEmailDBThread::GetMessageFlags(int aFolderID, const QString& aMessageUID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  int MessageID = 0;
  if (!Lock.Locked() || !GetMessageID(aFolderID, aMessageUID, MessageID)) return 0;
  const TDBBusyScope Busy(*this);
  int Flags = 0;
  return ReadMessageFlags(MessageID, Flags) ? Flags : 0;
}

// Translates the unique id to a row id and stores by that. The mutex is held across both steps, so
// no other holder can move or delete the message in between.
bool TEmailDBThread::SetMessageFlags(int aFolderID, const QString& aMessageUID, int aFlags) {
  const TDBMutexLock Lock(DB_Mutex.get());
  int MessageID = 0;
  if (!Lock.Locked() || !GetMessageID(aFolderID, aMessageUID, MessageID)) return false;
  const TDBBusyScope Busy(*this);
  return StoreMessageFlags(MessageID, aFlags);
}

bool TEmailDBThread::MoveMessage(int aDstFolderID, int aSrcFolderID, const QStringList& aSelectionUIDs) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aDstFolderID <= 0 || aSrcFolderID <= 0 || aSelectionUIDs.isEmpty())
    return false;
  const TDBBusyScope Busy(*this);
  // The source folder is part of the condition because the same unique id can occur in several
  // folders. An id that is not in the source folder matches no row, which SQLite does not treat as
  // an error.
  const QString SQL = QStringLiteral("UPDATE messages SET ") + msg_folderid + QStringLiteral("=? WHERE (") + msg_uid +
                      QStringLiteral("=?) AND (") + msg_folderid + QStringLiteral("=?);");
  return InTransaction([&] {
    for (const QString& UID : aSelectionUIDs) {
      if (Terminated() || !RunStatement(SQL, [&](sqlite3_stmt* aStatement) {
            return BindInt64(aStatement, 1, aDstFolderID) && BindText(aStatement, 2, UID) &&
                   BindInt64(aStatement, 3, aSrcFolderID);
          }))
        return false;
    }
    return true;
  });
}

// The folder limits the delete for the same reason as in MoveMessage. Ids without a stored message
// are passed over, and an empty list runs no statement.
bool TEmailDBThread::DeleteMessage(const QStringList& aMsgsUIDs, int aFolderID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0) return false;
  const TDBBusyScope Busy(*this);
  const QString SQL = QStringLiteral("DELETE FROM messages WHERE (") + msg_folderid + QStringLiteral("=?) AND (") +
                      msg_uid + QStringLiteral("=?);");
  return InTransaction([&] {
    for (const QString& UID : aMsgsUIDs) {
      if (Terminated() || !RunStatement(SQL, [&](sqlite3_stmt* aStatement) {
            return BindInt64(aStatement, 1, aFolderID) && BindText(aStatement, 2, UID);
          }))
        return false;
    }
    return true;
  });
}

// aUIDs names the messages to keep in the folder; stored ones missing from it go to the archive.
// With 5, 6 and 9 stored and 5 and 9 listed, 6 is moved. An empty list moves every stored message
// that has a unique id.
bool TEmailDBThread::ArchiveMessages(int aAccountID, int aFolderID, QStringList& aUIDs) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aAccountID <= 0 || aFolderID <= 0) return false;
  const TDBBusyScope Busy(*this);
  const int ArchiveID = FolderIDOfType(aAccountID, EMAIL_FOLDER_ARCHIVE);
  if (ArchiveID <= 0) return false;
  const QSet<QString> Listed(aUIDs.cbegin(), aUIDs.cend());
  return InTransaction([&] {
    // The row ids are gathered first, and the inner block closes the SELECT before the updates
    // begin. Those updates change the column the SELECT filters on, so running them during the
    // scan would alter the set being read.
    TIntegerDynArray Gone;
    {
      TSQLiteStatement Statement;
      if (!PrepareStatement(QStringLiteral("SELECT ") + id + QLatin1Char(',') + msg_uid +
                                QStringLiteral(" FROM messages WHERE (") + msg_folderid + QStringLiteral("=?);"),
                            Statement) ||
          !BindInt64(Statement, 1, aFolderID))
        return true;
      while (!Terminated() && StepStatement(Statement) == SQLITE_ROW) {
        const QString UID = ColumnText(Statement, 1);
        // A message without a unique id cannot be compared with the list, so it stays where it is.
        if (!UID.isEmpty() && !Listed.contains(UID)) Gone.append(ColumnInt(Statement, 0));
      }
    }
    const QString SQL = QStringLiteral("UPDATE messages SET ") + msg_folderid + QStringLiteral("=?") + WhereID();
    for (const int MessageID : Gone) {
      // Each move stands alone: a message that cannot be moved stays in its folder and the
      // remaining ones are still tried.
      static_cast<void>(RunStatement(SQL, [&](sqlite3_stmt* aStatement) {
        return BindInt64(aStatement, 1, ArchiveID) && BindInt64(aStatement, 2, MessageID);
      }));
    }
    return true;
  });
}

bool TEmailDBThread::StoreHeader(int aAccountID, const TArticle& aMessage, int aFolderID, int aFlags) {
  // The shared pointer keeps the article access alive for the whole call, and without one the
  // header's fields cannot be read.
  const std::shared_ptr<IArticleAccess> Access = Articles();
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aAccountID <= 0 || aFolderID <= 0 || !Access) return false;
  const TDBBusyScope Busy(*this);
  const TArticleFields Fields = Access->Fields(aMessage);
  // Both texts are kept in locals because the binding needs them until the insert has run.
  const QString DateText = DateTimeToDBText(Fields.Date);
  const QString InternalDateText = DateTimeToDBText(Fields.IMAPInternalDate);
  return InTransaction([&] {
    // With OR ROLLBACK a constraint violation ends the surrounding transaction in SQLite, not just
    // this insert.
    return RunStatement(
        QStringLiteral("INSERT OR ROLLBACK INTO messages (") + msg_folderid + QStringLiteral(", ") + msg_uid +
            QStringLiteral(", ") + msg_subject + QStringLiteral(", ") + msg_from_name + QStringLiteral(", ") +
            msg_from_address + QStringLiteral(", ") + msg_date + QStringLiteral(", ") + msg_flags +
            QStringLiteral(", ") + msg_read + QStringLiteral(", ") + msg_to + QStringLiteral(", ") +
            msg_internaldate + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"),
        [&](sqlite3_stmt* aStatement) {
          // The seen bit is taken out of the flag word and stored as 0 or 1 in msg_read. Flags
          // with seen and answered set give a flag word of just MSG_FLAG_ANSWERED and a read value
          // of 1.
          return BindInt64(aStatement, 1, aFolderID) && BindText(aStatement, 2, Fields.UID) &&
                 BindText(aStatement, 3, Fields.Subject) && BindText(aStatement, 4, Fields.FromName) &&
                 BindText(aStatement, 5, Fields.FromAddress) && BindText(aStatement, 6, DateText) &&
                 BindInt64(aStatement, 7, aFlags & ~MSG_FLAG_SEEN) &&
                 BindInt64(aStatement, 8, (aFlags & MSG_FLAG_SEEN) != 0 ? 1 : 0) &&
                 BindText(aStatement, 9, Fields.Recipients) && BindText(aStatement, 10, InternalDateText);
        });
  });
}

// Stores new headers and changed flags of one folder in a single step. An empty batch succeeds
// without a transaction, but only after the checks, so a refused database still gives false.
bool TEmailDBThread::StoreHeaders(int aAccountID, int aFolderID, const TEmailHeaderBatch& aBatch) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aAccountID <= 0 || aFolderID <= 0) return false;
  if (aBatch.IsEmpty()) return true;
  const TDBBusyScope Busy(*this);
  // Each statement is compiled once for the batch; a row that fails takes the
  // whole batch back, so a message is never stored in part.
  return AllOrNothing([&] {
    TSQLiteStatement Insert;
    // Prepared only when there are rows; with no headers the loop below does not run and the
    // statement stays unused.
    if (!aBatch.Headers.isEmpty() &&
        !PrepareStatement(QStringLiteral("INSERT INTO messages (") + msg_folderid + QStringLiteral(", ") + msg_uid +
                              QStringLiteral(", ") + msg_subject + QStringLiteral(", ") + msg_from_name +
                              QStringLiteral(", ") + msg_from_address + QStringLiteral(", ") + msg_date +
                              QStringLiteral(", ") + msg_flags + QStringLiteral(", ") + msg_read +
                              QStringLiteral(", ") + msg_to + QStringLiteral(", ") + msg_internaldate +
                              QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"),
                          Insert))
      return false;
    for (const TEmailHeaderBatch::TNewHeader& Row : aBatch.Headers) {
      // Stopping midway counts as failure, so the rows already inserted from this batch are taken
      // back as well.
      if (Terminated()) return false;
      const TArticleFields& Fields = Row.Fields;
      // Bound texts must outlive the statement's step.
      const QString DateText = DateTimeToDBText(Fields.Date);
      const QString InternalDateText = DateTimeToDBText(Fields.IMAPInternalDate);
      // SQLite accepts new bindings only after a stepped statement has been reset, hence the
      // rewind before each row. The chain stops at the first failure, and an insert has succeeded
      // only when its step gives SQLITE_DONE.
      if (!RewindStatement(Insert) || !BindInt64(Insert, 1, aFolderID) || !BindText(Insert, 2, Fields.UID) ||
          !BindText(Insert, 3, Fields.Subject) || !BindText(Insert, 4, Fields.FromName) ||
          !BindText(Insert, 5, Fields.FromAddress) || !BindText(Insert, 6, DateText) ||
          !BindInt64(Insert, 7, Row.Flags & ~MSG_FLAG_SEEN) ||
          !BindInt64(Insert, 8, (Row.Flags & MSG_FLAG_SEEN) != 0 ? 1 : 0) || !BindText(Insert, 9, Fields.Recipients) ||
          !BindText(Insert, 10, InternalDateText) || StepStatement(Insert) != SQLITE_DONE)
        return false;
    }
    TSQLiteStatement Update;
    if (!aBatch.FlagChanges.isEmpty() &&
        !PrepareStatement(QStringLiteral("UPDATE messages SET ") + msg_flags + QStringLiteral("=?, ") + msg_read +
                              QStringLiteral("=?") + WhereID(),
                          Update))
      return false;
    // Changes are addressed by the stored row id, not by the server's unique id. They run after
    // the inserts in the same unit, so a failed change also takes back the new headers.
    for (const TEmailHeaderBatch::TFlagChange& Change : aBatch.FlagChanges) {
      if (Terminated()) return false;
      // The seen bit lives in msg_read alone.
      if (!RewindStatement(Update) || !BindInt64(Update, 1, Change.Flags & ~MSG_FLAG_SEEN) ||
          !BindInt64(Update, 2, (Change.Flags & MSG_FLAG_SEEN) != 0 ? 1 : 0) ||
          !BindInt64(Update, 3, Change.MessageID) || StepStatement(Update) != SQLITE_DONE)
        return false;
    }
    return true;
  });
}
