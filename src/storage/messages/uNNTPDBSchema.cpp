// newsgroups.db: its tables, index, trigger and the four special local folders as
// a new file gets them, and the upgrade of a servers table of an older release.
#include "storage/messages/uNNTPDBThread.h"

bool TNNTPDBThread::CheckTables() {
  // A connection opened afresh counts its changes from 0: no list read before is
  // merged into.
  FHeadersGeneration = 0;
  if (!TDatabaseThread::CheckTables()) return false;
  // A block of a large group changes more pages than the default cache holds;
  // spilled in the middle of its transaction, each costs another journal sync. The
  // default cache only costs speed, so a refusal is no reason to fail the file.
  (void)ExecuteSQL(QStringLiteral("PRAGMA cache_size=-32768;"));

  if (TableExists(QStringLiteral("servers"))) {
    if (!ColumnExists(QStringLiteral("servers"), QStringLiteral("ser_password")) && !UpgradeServers()) return false;
  } else if (!CreateTable(QStringLiteral("CREATE TABLE servers (id INTEGER PRIMARY KEY,ser_name TEXT UNIQUE,"
                                         "ser_date TEXT,ser_port INTEGER,ser_username TEXT,ser_password TEXT);"))) {
    return false;
  }

  if (!TableExists(QStringLiteral("newsgroups")) &&
      !CreateTable(QStringLiteral("CREATE TABLE newsgroups (id INTEGER PRIMARY KEY,ng_serverid INTEGER,ng_name TEXT,"
                                  "ng_allow INTEGER,ng_subscribed INTEGER,ng_date TEXT,ng_high INTEGER,"
                                  "ng_low INTEGER,ng_color INTEGER,ng_update INTEGER,ng_anntype INTEGER);")))
    return false;

  if (!TableExists(QStringLiteral("articles"))) {
    if (!CreateTable(QStringLiteral("CREATE TABLE articles (id INTEGER PRIMARY KEY,art_newsgroupid INTEGER,"
                                    "art_messageid TEXT,art_subject TEXT,art_from_name TEXT,art_from_address TEXT,"
                                    "art_date TEXT,art_flags INTEGER,art_number INTEGER,art_datastream BLOB);")))
      return false;
    if (Refused() || ExecuteSQL(QStringLiteral("CREATE INDEX IF NOT EXISTS articles_idx ON articles (art_newsgroupid, "
                                               "art_subject, art_from_name, art_from_address, art_date);")) !=
                         SQLITE_DONE)
      return false;
  }

  if (!TableExists(QStringLiteral("folders"))) {
    if (!CreateTable(QStringLiteral(
            "CREATE TABLE folders (id INTEGER PRIMARY KEY,fld_parentid INTEGER,fld_flag INTEGER,fld_name TEXT);")))
      return false;
    if (!InsertDefaultFolders()) return false;
  }

  if (!TableExists(QStringLiteral("localarticles")) &&
      !CreateTable(QStringLiteral("CREATE TABLE localarticles (id INTEGER PRIMARY KEY,lart_folderid INTEGER,"
                                  "lart_messageid TEXT,lart_subject TEXT,lart_from_name TEXT,lart_from_address TEXT,"
                                  "lart_date TEXT,lart_datastream BLOB,lart_signatureid INTEGER,lart_flags INTEGER,"
                                  "lart_uri TEXT);")))
    return false;

  if (!TableExists(QStringLiteral("artflags")) &&
      !CreateTable(QStringLiteral("CREATE TABLE artflags (id INTEGER PRIMARY KEY,aflg_accountid INTEGER,"
                                  "aflg_index INTEGER,aflg_field INTEGER,aflg_image INTEGER,aflg_search TEXT,"
                                  "aflg_descr TEXT);")))
    return false;

  // With recursive triggers on, deleting a folder takes its whole subtree along.
  return !Refused() &&
         ExecuteSQL(QStringLiteral("CREATE TRIGGER IF NOT EXISTS folders_bef_del BEFORE DELETE ON folders FOR EACH ROW "
                                   "BEGIN DELETE FROM folders WHERE (fld_parentid=OLD.id); DELETE FROM localarticles "
                                   "WHERE (lart_folderid=OLD.id); END")) == SQLITE_DONE;
}

bool TNNTPDBThread::CreateTable(const QString& aSQL) {
  if (Refused()) return false;
  SendDMMessage(DB_CREATING_MSG, 0, 0);
  return ExecuteSQL(aSQL) == SQLITE_DONE;
}

bool TNNTPDBThread::InsertDefaultFolders() {
  for (const int Flag : {NNTP_FOLDER_SENT, NNTP_FOLDER_DRAFT, NNTP_FOLDER_TEMPLATE, NNTP_FOLDER_TRASH}) {
    if (!RunStatement(QStringLiteral("INSERT INTO folders (fld_parentid,fld_flag,fld_name) VALUES (?,?,?);"),
                      [Flag](sqlite3_stmt* aStatement) {
                        static const QString Empty(QLatin1String(""));
                        return BindInt64(aStatement, 1, 0) && BindInt64(aStatement, 2, Flag) &&
                               BindText(aStatement, 3, Empty);
                      }))
      return false;
  }
  return true;
}

// A servers table of an older release has neither port nor user nor password. The
// three columns are added in one transaction, so a step that fails leaves the
// table as it was and the next open tries the whole upgrade again.
bool TNNTPDBThread::UpgradeServers() {
  if (Refused()) return false;
  SendDMMessage(DB_UPGRADING_MSG, 0, 0);
  TTransactionScope Transaction(*this);
  if (!Transaction.Begun()) return false;
  if (!AddColumn(QStringLiteral("servers"), QStringLiteral("ser_port"), QStringLiteral("INTEGER")) ||
      !AddColumn(QStringLiteral("servers"), QStringLiteral("ser_username"), QStringLiteral("TEXT")) ||
      !AddColumn(QStringLiteral("servers"), QStringLiteral("ser_password"), QStringLiteral("TEXT")) ||
      !RunStatement(QStringLiteral("UPDATE servers SET ser_port=?;"),
                    [](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, 119); }))
    return false;  // the scope rolls back
  return Transaction.Commit();
}
