// email.db: its tables, index and triggers as a new file gets them, and the
// upgrades of files that older releases wrote.
#include <QStringList>
#include <utility>
#include <vector>

#include "storage/core/uDBColumnNames.h"
#include "storage/core/uStorageLog.h"
#include "storage/messages/uEmailDBColumns.h"
#include "storage/messages/uEmailDBThread.h"
#include "storage/messages/uStoredMessage.h"

namespace {

using namespace dbcol;
using TColumns = std::vector<std::pair<QLatin1String, QLatin1String>>;

// The declared type sets SQLite's column affinity: a TEXT column turns a number stored in it into
// text, an INTEGER column turns numeric text into a number, and a BLOB column keeps values as they
// come.
const QLatin1String kInteger("INTEGER");
const QLatin1String kText("TEXT");
const QLatin1String kBlob("BLOB");

// "CREATE TABLE name (col TYPE,col TYPE);": the columns joined without a blank.
QString CreateTableSQL(const QString& aName, const TColumns& aColumns) {
  // INTEGER PRIMARY KEY makes this column an alias of SQLite's rowid, so an insert that leaves it
  // out gets a number by itself. The triggers below spell the column out as OLD.id.
  QString SQL = QStringLiteral("CREATE TABLE ") + aName + QStringLiteral(" (") + id +
                QStringLiteral(" INTEGER PRIMARY KEY");
  // The comma can lead every entry because the key column stands before the first one. Columns a
  // INTEGER and b TEXT append ",a INTEGER,b TEXT". Names go in unquoted, so they must be plain
  // identifiers that are not SQL keywords.
  for (const auto& [Name, Type] : aColumns) SQL += QLatin1Char(',') + Name + QLatin1Char(' ') + Type;
  return SQL + QStringLiteral(");");
}

}  // namespace

// Brings each table to the present layout: a missing table is created whole, an existing one is
// upgraded when a marker column is missing. The first step that fails ends the check with false. A
// column added later needs both its place in the CREATE list and an upgrade with its own marker
// test here.
bool TEmailDBThread::CheckTables() {
  if (!TDatabaseThread::CheckTables()) return false;

  if (TableExists(QStringLiteral("accounts"))) {
    if (!ColumnExists(QStringLiteral("accounts"), acc_syncperiod) && !UpgradeAccounts()) return false;
  } else if (!CreateAccountsTable()) {
    return false;
  }

  if (TableExists(QStringLiteral("folders"))) {
    if (!ColumnExists(QStringLiteral("folders"), fld_extraflags) && !UpgradeFolders()) return false;
  } else if (!CreateFoldersTable()) {
    return false;
  }

  if (TableExists(QStringLiteral("messages"))) {
    // The two tests run in this order, so a file that lacks both columns goes through both
    // upgrades in turn, each in its own transaction.
    if (!ColumnExists(QStringLiteral("messages"), msg_to) && !UpgradeMessagesTo()) return false;
    if (!ColumnExists(QStringLiteral("messages"), msg_internaldate) && !UpgradeMessagesInternalDate()) return false;
  } else if (!CreateMessagesTable() || !CreateMessagesIndex()) {
    return false;
  }

  // These two tables have no upgrade path: only their existence is tested, so a column added to
  // their CREATE lists would not reach a file that already has them.
  if (!TableExists(QStringLiteral("artflags")) && !CreateArtFlagsTable()) return false;
  if (!TableExists(QStringLiteral("filters")) && !CreateFiltersTable()) return false;
  // The triggers come last because SQLite refuses a trigger on a table that does not exist yet.
  return CreateTriggers();
}

bool TEmailDBThread::CreateAccountsTable() {
  if (Refused()) return false;
  SendDMMessage(DB_CREATING_MSG, 0, 0);
  // SQLITE_DONE is what a step returns when a statement has run to its end; a comparison with
  // SQLITE_OK would take success for failure. The last two columns are those UpgradeAccounts adds,
  // in the same order.
  return ExecuteSQL(CreateTableSQL(
             QStringLiteral("accounts"),
             {{acc_name, kText},         {acc_address, kText},      {acc_replyto, kText},
              {acc_in_user, kText},      {acc_in_password, kText},  {acc_in_host, kText},
              {acc_in_port, kInteger},   {acc_in_type, kInteger},   {acc_in_secauth, kInteger},
              {acc_in_usetls, kInteger}, {acc_delmsgs, kInteger},   {acc_out_user, kText},
              {acc_out_password, kText}, {acc_out_host, kText},     {acc_out_port, kInteger},
              {acc_out_secauth, kInteger}, {acc_out_usetls, kInteger}, {acc_keepalive, kInteger},
              {acc_default, kInteger},   {acc_signatureid, kInteger}, {acc_vcardid, kInteger},
              {acc_color, kInteger},     {acc_anntype, kInteger},   {acc_lastcheck, kText},
              {acc_syncperiod, kInteger}, {acc_downloadhdr, kInteger}})) == SQLITE_DONE;
}

// The tree is held by the parent id in each row. Neither that id nor the account id is declared as
// a foreign key, so removing dependent rows rests on the triggers. UIDVALIDITY and UIDNEXT are
// text, as GetUIDValidatyNext hands them out as strings.
bool TEmailDBThread::CreateFoldersTable() {
  if (Refused()) return false;
  SendDMMessage(DB_CREATING_MSG, 0, 0);
  return ExecuteSQL(CreateTableSQL(QStringLiteral("folders"),
                                   {{fld_accountid, kInteger},
                                    {fld_parentid, kInteger},
                                    {fld_type, kInteger},
                                    {fld_name, kText},
                                    {fld_uidvalidity, kText},
                                    {fld_attributes, kInteger},
                                    {fld_chngflags, kInteger},
                                    {fld_flags, kInteger},
                                    {fld_recentmsgs, kInteger},
                                    {fld_state, kInteger},
                                    {fld_totalmsgs, kInteger},
                                    {fld_unseenmsgs, kInteger},
                                    {fld_uidnext, kText},
                                    {fld_extraflags, kInteger}})) == SQLITE_DONE;
}

// The data stream column holds the compressed article, from which BackFillRecipients can derive
// the recipients and the viewer text again. The last two columns are the ones the upgrades append,
// in the order CheckTables runs them.
bool TEmailDBThread::CreateMessagesTable() {
  if (Refused()) return false;
  SendDMMessage(DB_CREATING_MSG, 0, 0);
  return ExecuteSQL(CreateTableSQL(QStringLiteral("messages"),
                                   {{msg_folderid, kInteger},
                                    {msg_uid, kText},
                                    {msg_subject, kText},
                                    {msg_from_name, kText},
                                    {msg_from_address, kText},
                                    {msg_date, kText},
                                    {msg_flags, kInteger},
                                    {msg_datastream, kBlob},
                                    {msg_signatureid, kInteger},
                                    {msg_read, kInteger},
                                    {msg_text, kText},
                                    {msg_to, kText},
                                    {msg_internaldate, kText}})) == SQLITE_DONE;
}

// IF NOT EXISTS goes by the name alone: an index called messages_idx stays as it is even when its
// columns differ. An upgrade that changes the columns must therefore drop it first, and every
// column named here must exist before the call. The folder id leads, so the index mainly serves
// queries that name a folder.
bool TEmailDBThread::CreateMessagesIndex() {
  if (Refused()) return false;
  return ExecuteSQL(QStringLiteral("CREATE INDEX IF NOT EXISTS messages_idx ON messages (") + msg_folderid +
                    QStringLiteral(", ") + msg_subject + QStringLiteral(", ") + msg_from_name +
                    QStringLiteral(", ") + msg_from_address + QStringLiteral(", ") + msg_to +
                    QStringLiteral(", ") + msg_date + QStringLiteral(");")) == SQLITE_DONE;
}

bool TEmailDBThread::CreateArtFlagsTable() {
  if (Refused()) return false;
  SendDMMessage(DB_CREATING_MSG, 0, 0);
  return ExecuteSQL(CreateTableSQL(QStringLiteral("artflags"), {{aflg_accountid, kInteger},
                                                                {aflg_index, kInteger},
                                                                {aflg_field, kInteger},
                                                                {aflg_image, kInteger},
                                                                {aflg_search, kText},
                                                                {aflg_descr, kText}})) == SQLITE_DONE;
}

// A filter is removed through its folder id, not its account id: folders_bef_del deletes it with
// the folder it points to, and deleting an account gets there by deleting that account's folders.
bool TEmailDBThread::CreateFiltersTable() {
  if (Refused()) return false;
  SendDMMessage(DB_CREATING_MSG, 0, 0);
  return ExecuteSQL(CreateTableSQL(QStringLiteral("filters"), {{efil_accountid, kInteger},
                                                               {efil_field, kInteger},
                                                               {efil_search, kText},
                                                               {efil_descr, kText},
                                                               {efil_folderid, kInteger}})) == SQLITE_DONE;
}

// Deleting an account deletes its folders, which fires the folder trigger for each of them. With
// folder 2 inside 1 and 3 inside 2, deleting 1 deletes 2, whose own trigger deletes 3; without
// recursive triggers 3 would stay behind. SQLite keeps that setting per connection, not in the
// file. An existing trigger is not replaced, so a changed text here needs a drop or a new name.
bool TEmailDBThread::CreateTriggers() {
  if (Refused()) return false;
  // With recursive triggers on, deleting a folder takes its whole subtree along.
  return ExecuteSQL(QStringLiteral("CREATE TRIGGER IF NOT EXISTS accounts_bef_del BEFORE DELETE ON accounts FOR EACH "
                                   "ROW BEGIN DELETE FROM folders WHERE (") +
                    fld_accountid + QStringLiteral("=OLD.id); DELETE FROM artflags WHERE (") + aflg_accountid +
                    QStringLiteral("=OLD.id); END")) == SQLITE_DONE &&
         ExecuteSQL(QStringLiteral("CREATE TRIGGER IF NOT EXISTS folders_bef_del BEFORE DELETE ON folders FOR EACH "
                                   "ROW BEGIN DELETE FROM folders WHERE (") +
                    fld_parentid + QStringLiteral("=OLD.id); DELETE FROM filters WHERE (") + efil_folderid +
                    QStringLiteral("=OLD.id); DELETE FROM messages WHERE (") + msg_folderid +
                    QStringLiteral("=OLD.id); END")) == SQLITE_DONE;
}

// --- Upgrades ---------------------------------------------------------------------------
// Each is chosen by the absence of the first column it adds, so a half-done upgrade
// would never be chosen again: every one runs in one transaction.

bool TEmailDBThread::UpgradeAccounts() {
  if (Refused()) return false;
  SendDMMessage(DB_UPGRADING_MSG, 0, 0);
  return AllOrNothing([this] {
    // The columns must exist before the UPDATE that names them can be prepared, and the chain
    // stops at the first step that fails.
    return AddColumn(QStringLiteral("accounts"), acc_syncperiod, kInteger) &&
           AddColumn(QStringLiteral("accounts"), acc_downloadhdr, kInteger) &&
           RunStatement(QStringLiteral("UPDATE accounts SET ") + acc_syncperiod + QStringLiteral("=?, ") +
                            acc_downloadhdr + QStringLiteral("=?;"),
                        [](sqlite3_stmt* aStatement) {
                          // Without a WHERE clause the statement gives every existing account 6 as
                          // its sync period and 1 as its header download setting. Parameters count
                          // from 1.
                          return BindInt64(aStatement, 1, 6) && BindInt64(aStatement, 2, 1);
                        });
  });
}

bool TEmailDBThread::UpgradeFolders() {
  if (Refused()) return false;
  SendDMMessage(DB_UPGRADING_MSG, 0, 0);
  // Existing rows get no value of their own here; a NULL in this column reads as 0 through
  // SQLite's integer column functions.
  return AllOrNothing([this] { return AddColumn(QStringLiteral("folders"), fld_extraflags, kInteger); });
}

bool TEmailDBThread::UpgradeMessagesTo() {
  if (Refused()) return false;
  SendDMMessage(DB_UPGRADING_MSG, 0, 0);
  return AllOrNothing([this] {
    // The index goes first, since CreateMessagesIndex would keep the old one of the same name.
    // Filling the column while no index exists also spares an index change for each updated row.
    return DropIndex(QStringLiteral("messages_idx")) && AddColumn(QStringLiteral("messages"), msg_to, kText) &&
           BackFillRecipients() && CreateMessagesIndex();
  });
}

bool TEmailDBThread::UpgradeMessagesInternalDate() {
  if (Refused()) return false;
  SendDMMessage(DB_UPGRADING_MSG, 0, 0);
  return AllOrNothing([this] {
    // The new column is not part of the index; dropping and creating it gives the file the present
    // column list whatever it had before. The stored rows get no internal date.
    return DropIndex(QStringLiteral("messages_idx")) &&
           AddColumn(QStringLiteral("messages"), msg_internaldate, kText) && CreateMessagesIndex();
  });
}

// Unpacks stored articles and writes their recipients and viewer text into the rows. A message
// that can't be read is passed over; false, which undoes the whole upgrade, is kept for a failed
// count or SELECT and for a terminating thread.
bool TEmailDBThread::BackFillRecipients() {
  bool Found = false;
  const qint64 Count = QueryInt(QStringLiteral("SELECT COUNT(*) FROM messages;"), {}, Found);
  if (!Found) return false;
  if (Count == 0) return true;
  const std::shared_ptr<IArticleAccess> Access = Articles();
  if (!Access) {
    // The mail client registers its message model before the threads start; a
    // program without one keeps the rows as they are.
    qCWarning(lcStorage) << "email.db: no message model, the recipients of older messages stay empty";
    return true;
  }
  TSQLiteStatement Select;
  if (!PrepareStatement(QStringLiteral("SELECT ") + id + QLatin1Char(',') + msg_datastream +
                            QStringLiteral(" FROM messages;"),
                        Select))
    return false;
  const QString Update = QStringLiteral("UPDATE messages SET ") + msg_to + QStringLiteral("=?,") + msg_text +
                         QStringLiteral("=? WHERE (") + id + QStringLiteral("=?);");
  qint64 Row = 0;
  // The loop updates the table it is reading, and SQLite does not define whether a running SELECT
  // sees such changes. The count taken beforehand bounds the loop, and rows that are skipped count
  // too.
  while (Row < Count && !Terminated() && StepStatement(Select) == SQLITE_ROW) {
    ++Row;
    const qint64 MessageID = ColumnInt64(Select, 0);
    // The pointer belongs to SQLite and holds only until the next step of this statement, hence
    // the copy into a QByteArray below. The size is asked for after the blob, the order SQLite
    // advises.
    const auto* Data = static_cast<const char*>(SQLite3().sqlite3_column_blob(Select, 1));
    const int Size = SQLite3().sqlite3_column_bytes(Select, 1);
    // SQLite gives a null pointer for a NULL as well as for an empty blob, so a row without a
    // stored article keeps its columns untouched.
    if (Data == nullptr || Size <= 0) continue;
    const std::shared_ptr<TArticle> Article = Access->NewArticle();
    if (!Article || !LoadFromCompressedStream(*Access, *Article, QByteArray(Data, Size))) continue;
    const TArticleFields Fields = Access->Fields(*Article);
    // A single update that fails leaves that row as it was; the rest go on.
    static_cast<void>(RunStatement(Update, [&](sqlite3_stmt* aStatement) {
      return BindText(aStatement, 1, Fields.Recipients) && BindText(aStatement, 2, Fields.MsgViewerText) &&
             BindInt64(aStatement, 3, MessageID);
    }));
  }
  // A stop in mid-run must not count as done: the rollback takes msg_to away again, so the next
  // check chooses this upgrade anew.
  return !Terminated();
}
