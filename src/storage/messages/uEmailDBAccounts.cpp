// email.db: the accounts with their filters and 16 label rules, and the account
// notices other threads post.
#include <QScopeGuard>
#include <vector>

#include "foundation/uEmailConfig.h"
#include "foundation/uStoredPasswords.h"
#include "i18n/uTranslations.h"
#include "storage/core/uDBColumnNames.h"
#include "storage/core/uStorageLog.h"
#include "storage/messages/uDBBusyScope.h"
#include "storage/messages/uEmailDBColumns.h"
#include "storage/messages/uEmailDBThread.h"

namespace {

using namespace dbcol;

// The account columns after id, in table order.
const QLatin1String kAccountColumns[] = {
    acc_name,        acc_address,     acc_replyto,     acc_in_user,    acc_in_password, acc_in_host,
    acc_in_port,     acc_in_type,     acc_in_secauth,  acc_in_usetls,  acc_delmsgs,     acc_out_user,
    acc_out_password, acc_out_host,   acc_out_port,    acc_out_secauth, acc_out_usetls, acc_keepalive,
    acc_default,     acc_signatureid, acc_vcardid,     acc_color,      acc_anntype,     acc_lastcheck,
    acc_syncperiod,  acc_downloadhdr};

QString InsertAccountSQL() {
  QStringList Names;
  QStringList Marks;
  for (const QLatin1String Column : kAccountColumns) {
    Names << Column;
    Marks << QStringLiteral("?");
  }
  return QStringLiteral("INSERT OR ROLLBACK INTO accounts (") + Names.join(QStringLiteral(", ")) +
         QStringLiteral(") VALUES (") + Marks.join(QStringLiteral(", ")) + QStringLiteral(");");
}

QString UpdateAccountSQL() {
  // The last check is written only by its own notice and by the insert.
  QStringList Sets;
  for (const QLatin1String Column : kAccountColumns) {
    if (Column != acc_lastcheck) Sets << Column + QStringLiteral("=?");
  }
  return QStringLiteral("UPDATE accounts SET ") + Sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE (") + id +
         QStringLiteral("=?);");
}

// The name a filter shows for its target folder: the special folders by their
// translated names, any other by its own.
QString FilterFolderText(int aType, const QString& aName) {
  int Slot = -1;
  switch (aType) {
    case EMAIL_FOLDER_INBOX: Slot = 475; break;
    case EMAIL_FOLDER_SENT: Slot = 473; break;
    case EMAIL_FOLDER_DRAFT: Slot = 474; break;
    case EMAIL_FOLDER_TEMPLATE: Slot = 476; break;
    case EMAIL_FOLDER_TRASH: Slot = 472; break;
    case EMAIL_FOLDER_ARCHIVE: Slot = 1136; break;
    default: return aName;
  }
  return GlobalTranslations().GetItem(Slot);
}

// The protected forms of an account's two passwords, kept alive while they are bound.
struct TStoredAccountTexts {
  QString InPassword;
  QString OutPassword;
  QString LastCheck;
};

}  // namespace

// --- Reading ------------------------------------------------------------------------------

bool TEmailDBThread::LoadAccountRow(sqlite3_stmt* aStatement, TEmailConfig& aConfig) {
  aConfig.ID = ColumnInt(aStatement, 0);
  aConfig.Name = ColumnText(aStatement, 1);
  aConfig.Address = ColumnText(aStatement, 2);
  aConfig.Replyto = ColumnText(aStatement, 3);
  aConfig.Incoming.user = ColumnText(aStatement, 4);
  aConfig.Incoming.password = DecryptStoredPassword(ColumnText(aStatement, 5));
  aConfig.Incoming.host = ColumnText(aStatement, 6);
  aConfig.Incoming.port = ColumnInt(aStatement, 7);
  aConfig.Incoming.acctype = ColumnInt(aStatement, 8);
  aConfig.Incoming.secauth = ColumnInt(aStatement, 9);
  aConfig.Incoming.usetls = ColumnInt(aStatement, 10);
  aConfig.DelMsgs = ColumnInt(aStatement, 11) != 0;
  aConfig.Outgoing.user = ColumnText(aStatement, 12);
  aConfig.Outgoing.password = DecryptStoredPassword(ColumnText(aStatement, 13));
  aConfig.Outgoing.host = ColumnText(aStatement, 14);
  aConfig.Outgoing.port = ColumnInt(aStatement, 15);
  aConfig.Outgoing.secauth = ColumnInt(aStatement, 16);
  aConfig.Outgoing.usetls = ColumnInt(aStatement, 17);
  aConfig.Outgoing.acctype = EMAIL_ACCTYPE_SMTP;
  aConfig.KeepAlive = ColumnInt(aStatement, 18);
  aConfig.DefaultCfg = ColumnInt(aStatement, 19) != 0;
  aConfig.SignatureID = ColumnInt(aStatement, 20);
  aConfig.VCardID = ColumnInt(aStatement, 21);
  aConfig.Color = static_cast<TColor>(ColumnInt64(aStatement, 22) & 0xFFFFFF);
  aConfig.AnnType = static_cast<quint8>(ColumnInt64(aStatement, 23) & 0xFF);
  aConfig.LastCheck = DBTextToDateTime(ColumnText(aStatement, 24));
  aConfig.SyncPeriod = ColumnInt(aStatement, 25);
  aConfig.DownloadHeaders = ColumnInt(aStatement, 26) != 0;
  aConfig.Deleted = false;
  aConfig.Modified = false;
  aConfig.Used = true;
  aConfig.Connected = false;
  aConfig.TotalMsgs = 0;
  aConfig.AvlblMsgs = 0;
  return aConfig.ID > 0;
}

bool TEmailDBThread::LoadLabelRules(TEmailConfig& aConfig) {
  if (aConfig.ID <= 0 || Terminated()) return false;
  ClearArticlesFlagsCfgArray(aConfig.FlagsCfg);
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT * FROM artflags WHERE (") + aflg_accountid +
                            QStringLiteral("=?) ORDER BY ") + aflg_index + QLatin1Char(';'),
                        Statement) ||
      !BindInt64(Statement, 1, aConfig.ID))
    return false;
  while (!Terminated() && StepStatement(Statement) == SQLITE_ROW) {
    const qint64 Index = ColumnInt64(Statement, 2);
    if (Index < 0 || Index >= kLabelCount) continue;
    TArticlesFlagsCfg& Rule = aConfig.FlagsCfg[static_cast<std::size_t>(Index)];
    Rule.Field = ColumnInt(Statement, 3);
    Rule.ImageIdx = ColumnInt(Statement, 4);
    Rule.SearchStr = ColumnText(Statement, 5);
    Rule.Description = ColumnText(Statement, 6);
  }
  return true;
}

bool TEmailDBThread::LoadFilters(TFilterItemArray& aItemArray, int aAccountID) {
  if (Terminated()) return false;
  const auto Bind = [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aAccountID); };
  bool Found = false;
  const qint64 Count = QueryInt(QStringLiteral("SELECT COUNT(*) FROM filters WHERE (") + efil_accountid +
                                    QStringLiteral("=?);"),
                                Bind, Found);
  if (!Found) return false;
  if (Count == 0) return true;
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT filters.*, folders.") + fld_name + QStringLiteral(", folders.") +
                            fld_type + QStringLiteral(" FROM filters LEFT OUTER JOIN folders ON (filters.") +
                            efil_folderid + QStringLiteral("=folders.") + id + QStringLiteral(") WHERE (filters.") +
                            efil_accountid + QStringLiteral("=?);"),
                        Statement) ||
      !Bind(Statement))
    return false;
  aItemArray.clear();
  aItemArray.resize(Count);
  qsizetype Row = 0;
  while (Row < Count && !Terminated() && StepStatement(Statement) == SQLITE_ROW) {
    TFilterItem& Item = aItemArray[Row++];
    Item.ID = ColumnInt(Statement, 0);
    Item.AccountID = ColumnInt(Statement, 1);
    Item.Field = ColumnInt(Statement, 2);
    Item.SearchStr = ColumnText(Statement, 3);
    Item.Description = ColumnText(Statement, 4);
    Item.FolderID = ColumnInt(Statement, 5);
    Item.FolderStr = FilterFolderText(ColumnInt(Statement, 7), ColumnText(Statement, 6));
    Item.deleted = false;
    Item.modified = false;
  }
  aItemArray.resize(Row);
  return true;
}

bool TEmailDBThread::ReadAccountRows(const QString& aSQL, const std::function<bool(sqlite3_stmt*)>& aBind,
                                     TFastList<TEmailConfig>& aConfigList) {
  TSQLiteStatement Statement;
  if (!PrepareStatement(aSQL, Statement) || (aBind && !aBind(Statement))) return false;
  aConfigList.ClearAndFree();
  while (!Terminated() && StepStatement(Statement) == SQLITE_ROW) {
    auto Config = std::make_unique<TEmailConfig>();
    if (!LoadAccountRow(Statement, *Config)) continue;
    aConfigList.Add(Config.release());
  }
  return true;
}

bool TEmailDBThread::GetAccount(int aID, TEmailConfig& aConfig) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aID <= 0) return false;
  const TDBBusyScope Busy(*this);
  TSQLiteStatement Statement;
  return PrepareStatement(QStringLiteral("SELECT * FROM accounts WHERE (") + id + QStringLiteral("=?);"), Statement) &&
         BindInt64(Statement, 1, aID) && StepStatement(Statement) == SQLITE_ROW && LoadAccountRow(Statement, aConfig);
}

bool TEmailDBThread::AccountExists(int aID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aID <= 0) return false;
  const TDBBusyScope Busy(*this);
  bool Found = false;
  const qint64 Count =
      QueryInt(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE (") + id + QStringLiteral("=?);"),
               [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aID); }, Found);
  return Found && Count > 0;
}

int TEmailDBThread::GetAccountKeepAlive(int aID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aID <= 0) return 0;
  const TDBBusyScope Busy(*this);
  bool Found = false;
  const qint64 Value = QueryInt(QStringLiteral("SELECT ") + acc_keepalive + QStringLiteral(" FROM accounts WHERE (") +
                                    id + QStringLiteral("=?);"),
                                [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aID); }, Found);
  return Found ? static_cast<int>(Value) : 0;
}

bool TEmailDBThread::GetDefaultAccount(TEmailConfig& aConfig) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return false;
  const TDBBusyScope Busy(*this);
  TSQLiteStatement Statement;
  return PrepareStatement(QStringLiteral("SELECT * FROM accounts WHERE (") + acc_default + QStringLiteral("=?);"),
                          Statement) &&
         BindInt64(Statement, 1, 1) && StepStatement(Statement) == SQLITE_ROW && LoadAccountRow(Statement, aConfig);
}

bool TEmailDBThread::GetAccountList(TFastList<TEmailConfig>& aConfigList) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return false;
  const TDBBusyScope Busy(*this);
  return ReadAccountRows(QStringLiteral("SELECT * FROM accounts;"), {}, aConfigList) && aConfigList.Count() > 0;
}

bool TEmailDBThread::GetAccounts(TFastList<TEmailConfig>& aConfigList) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return false;
  const TDBBusyScope Busy(*this);
  if (!ReadAccountRows(QStringLiteral("SELECT * FROM accounts;"), {}, aConfigList)) return false;
  // An account whose rules or filters cannot be read is left out.
  for (int I = aConfigList.Count() - 1; I >= 0; --I) {
    TEmailConfig& Config = *aConfigList[I];
    if (LoadLabelRules(Config) && LoadFilters(Config.Filters, Config.ID)) continue;
    aConfigList.FreeAndDeleteRange(I, I);
  }
  return true;
}

bool TEmailDBThread::GetFilters(TFilterItemArray& aItemArray, int aAccountID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return false;
  const TDBBusyScope Busy(*this);
  return LoadFilters(aItemArray, aAccountID);
}

// --- Writing ------------------------------------------------------------------------------

bool TEmailDBThread::StoreFilters(TFilterItemArray& aItemArray) {
  const QString DeleteSQL = QStringLiteral("DELETE FROM filters WHERE (") + id + QStringLiteral("=?);");
  const QString UpdateSQL = QStringLiteral("UPDATE filters SET ") + efil_accountid + QStringLiteral("=?, ") +
                            efil_field + QStringLiteral("=?, ") + efil_search + QStringLiteral("=?, ") + efil_descr +
                            QStringLiteral("=?, ") + efil_folderid + QStringLiteral("=? WHERE (") + id +
                            QStringLiteral("=?);");
  const QString InsertSQL = QStringLiteral("INSERT OR ROLLBACK INTO filters (") + efil_accountid + QLatin1Char(',') +
                            efil_field + QLatin1Char(',') + efil_search + QLatin1Char(',') + efil_descr +
                            QLatin1Char(',') + efil_folderid + QStringLiteral(") VALUES (?, ?, ?, ?, ?);");
  const auto BindItem = [](sqlite3_stmt* aStatement, const TFilterItem& aItem) {
    return BindInt64(aStatement, 1, aItem.AccountID) && BindInt64(aStatement, 2, aItem.Field) &&
           BindText(aStatement, 3, aItem.SearchStr) && BindText(aStatement, 4, aItem.Description) &&
           BindInt64(aStatement, 5, aItem.FolderID);
  };
  for (const TFilterItem& Item : aItemArray) {
    if (Terminated()) return false;
    bool Done = true;
    if (Item.ID > 0 && Item.deleted) {
      Done = RunStatement(DeleteSQL, [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, Item.ID); });
    } else if (Item.ID > 0 && Item.modified) {
      Done = RunStatement(UpdateSQL, [&](sqlite3_stmt* aStatement) {
        return BindItem(aStatement, Item) && BindInt64(aStatement, 6, Item.ID);
      });
    } else if (Item.ID <= 0 && !Item.deleted) {
      Done = RunStatement(InsertSQL, [&](sqlite3_stmt* aStatement) { return BindItem(aStatement, Item); }) &&
             SQLite3().sqlite3_last_insert_rowid(db) > 0;
    }
    if (!Done) return false;
  }
  return true;
}

bool TEmailDBThread::SetFilters(TFilterItemArray& aItemArray) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return false;
  const TDBBusyScope Busy(*this);
  return InTransaction([&] { return StoreFilters(aItemArray); });
}

bool TEmailDBThread::SaveLabelRules(const TEmailConfig& aConfig) {
  if (aConfig.ID <= 0) return false;
  if (!RunStatement(QStringLiteral("DELETE FROM artflags WHERE (") + aflg_accountid + QStringLiteral("=?);"),
                    [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aConfig.ID); }))
    return false;
  const QString SQL = QStringLiteral("INSERT OR ROLLBACK INTO artflags (") + aflg_index + QLatin1Char(',') +
                      aflg_accountid + QLatin1Char(',') + aflg_field + QLatin1Char(',') + aflg_image +
                      QLatin1Char(',') + aflg_search + QLatin1Char(',') + aflg_descr +
                      QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?);");
  // Every account keeps exactly 16 rows, cleared rules included.
  for (int I = 0; I < kLabelCount; ++I) {
    const TArticlesFlagsCfg& Rule = aConfig.FlagsCfg[static_cast<std::size_t>(I)];
    if (!RunStatement(SQL, [&](sqlite3_stmt* aStatement) {
          return BindInt64(aStatement, 1, I) && BindInt64(aStatement, 2, aConfig.ID) &&
                 BindInt64(aStatement, 3, Rule.Field) && BindInt64(aStatement, 4, Rule.ImageIdx) &&
                 BindText(aStatement, 5, Rule.SearchStr) && BindText(aStatement, 6, Rule.Description);
        }))
      return false;  // the whole save is rolled back, so no account keeps fewer rows
  }
  return true;
}

namespace {

// Binds the 26 (insert) or 25 (update, without the last check) account columns
// from parameter 1 on; the texts of aTexts must outlive the statement's step.
bool BindAccount(sqlite3_stmt* aStatement, const TEmailConfig& aConfig, const TStoredAccountTexts& aTexts,
                 bool aWithLastCheck) {
  int I = 1;
  const auto Text = [&](const QString& aValue) { return TDatabaseThread::BindText(aStatement, I++, aValue); };
  const auto Int = [&](qint64 aValue) { return TDatabaseThread::BindInt64(aStatement, I++, aValue); };
  return Text(aConfig.Name) && Text(aConfig.Address) && Text(aConfig.Replyto) && Text(aConfig.Incoming.user) &&
         Text(aTexts.InPassword) && Text(aConfig.Incoming.host) && Int(aConfig.Incoming.port) &&
         Int(aConfig.Incoming.acctype) && Int(aConfig.Incoming.secauth) && Int(aConfig.Incoming.usetls) &&
         Int(aConfig.DelMsgs ? 1 : 0) && Text(aConfig.Outgoing.user) && Text(aTexts.OutPassword) &&
         Text(aConfig.Outgoing.host) && Int(aConfig.Outgoing.port) && Int(aConfig.Outgoing.secauth) &&
         Int(aConfig.Outgoing.usetls) && Int(aConfig.KeepAlive) && Int(aConfig.DefaultCfg ? 1 : 0) &&
         Int(aConfig.SignatureID) && Int(aConfig.VCardID) && Int(aConfig.Color & 0xFFFFFF) && Int(aConfig.AnnType) &&
         (!aWithLastCheck || Text(aTexts.LastCheck)) && Int(aConfig.SyncPeriod) &&
         Int(aConfig.DownloadHeaders ? 1 : 0);
}

// The protected passwords; false when one cannot be protected, which fails the save.
bool ProtectPasswords(const TEmailConfig& aConfig, TStoredAccountTexts& aTexts) {
  if (!EncryptStoredPassword(aConfig.Incoming.password, aTexts.InPassword) ||
      !EncryptStoredPassword(aConfig.Outgoing.password, aTexts.OutPassword)) {
    qCWarning(lcStorage) << "email.db: an account password could not be protected, the accounts are not saved";
    return false;
  }
  return true;
}

}  // namespace

bool TEmailDBThread::InsertAccountRow(TEmailConfig& aConfig) {
  TStoredAccountTexts Texts;
  if (!ProtectPasswords(aConfig, Texts)) return false;
  Texts.LastCheck = DateTimeToDBText(aConfig.LastCheck);
  if (!RunStatement(InsertAccountSQL(),
                    [&](sqlite3_stmt* aStatement) { return BindAccount(aStatement, aConfig, Texts, true); }))
    return false;
  const qint64 NewID = SQLite3().sqlite3_last_insert_rowid(db);
  if (NewID <= 0) return false;
  aConfig.ID = static_cast<int>(NewID);
  return true;
}

bool TEmailDBThread::UpdateAccountRow(const TEmailConfig& aConfig) {
  TStoredAccountTexts Texts;
  if (!ProtectPasswords(aConfig, Texts)) return false;
  return RunStatement(UpdateAccountSQL(), [&](sqlite3_stmt* aStatement) {
    return BindAccount(aStatement, aConfig, Texts, false) && BindInt64(aStatement, 26, aConfig.ID);
  });
}

bool TEmailDBThread::SetAccounts(TFastList<TEmailConfig>& aConfigList) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return false;
  const TDBBusyScope Busy(*this);
  // New accounts get their row ids as they are inserted; a save rolled back gives
  // them their old ids again, so no record names a row that is not there.
  std::vector<std::pair<TEmailConfig*, int>> NewIDs;
  const bool Saved = AllOrNothing([&] {
    for (int I = 0; I < aConfigList.Count(); ++I) {
      if (Terminated()) return false;
      TEmailConfig* Config = aConfigList[I];
      if (Config == nullptr) continue;
      bool Done = true;
      if (Config->ID > 0 && Config->Deleted) {
        // The trigger takes the account's folders, messages, filters and rules along.
        Done = RunStatement(QStringLiteral("DELETE FROM accounts WHERE (") + id + QStringLiteral("=?);"),
                            [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, Config->ID); });
      } else if (Config->ID > 0 && Config->Modified) {
        Done = UpdateAccountRow(*Config) && SaveLabelRules(*Config) && StoreFilters(Config->Filters);
      } else if (Config->ID <= 0 && !Config->Deleted) {
        NewIDs.emplace_back(Config, Config->ID);
        Done = InsertAccountRow(*Config) && SaveLabelRules(*Config) && StoreFilters(Config->Filters) &&
               CreateAccountFolders(Config->ID);
      }
      if (!Done) return false;
    }
    return true;
  });
  if (!Saved) {
    for (const auto& [Config, OldID] : NewIDs) Config->ID = OldID;
  }
  return Saved;
}

// --- Notices from other threads -----------------------------------------------------------------

void TEmailDBThread::ClearAccountSignature(int aSignatureID) {
  if (aSignatureID <= 0) return;
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return;
  const TDBBusyScope Busy(*this);
  static_cast<void>(InTransaction([&] {
    return RunStatement(QStringLiteral("UPDATE accounts SET ") + acc_signatureid + QStringLiteral("=? WHERE (") +
                            acc_signatureid + QStringLiteral("=?);"),
                        [&](sqlite3_stmt* aStatement) {
                          return BindInt64(aStatement, 1, 0) && BindInt64(aStatement, 2, aSignatureID);
                        });
  }));
}

void TEmailDBThread::StoreLastCheck(int aAccountID) {
  if (aAccountID <= 0) return;
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return;
  const TDBBusyScope Busy(*this);
  const QString Now = DateTimeToDBText(FClock ? FClock() : 0);
  static_cast<void>(InTransaction([&] {
    return RunStatement(QStringLiteral("UPDATE accounts SET ") + acc_lastcheck + QStringLiteral("=? WHERE (") + id +
                            QStringLiteral("=?);"),
                        [&](sqlite3_stmt* aStatement) {
                          return BindText(aStatement, 1, Now) && BindInt64(aStatement, 2, aAccountID);
                        });
  }));
}

void TEmailDBThread::ReplaceVCardID(int aOldID, int aNewID) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused()) return;
  const TDBBusyScope Busy(*this);
  static_cast<void>(InTransaction([&] {
    return RunStatement(QStringLiteral("UPDATE accounts SET ") + acc_vcardid + QStringLiteral("=? WHERE (") +
                            acc_vcardid + QStringLiteral("=?);"),
                        [&](sqlite3_stmt* aStatement) {
                          return BindInt64(aStatement, 1, aNewID) && BindInt64(aStatement, 2, aOldID);
                        });
  }));
}

void TEmailDBThread::AddAccountJobs() {
  if (FJobs == nullptr) return;
  TFastList<TEmailConfig> Accounts;
  const auto FreeAccounts = qScopeGuard([&] { Accounts.ClearAndFree(); });
  if (!GetAccountList(Accounts)) return;
  // Registering reaches the scheduler's row: the mutex is not held here.
  for (int I = Accounts.Count() - 1; I >= 0 && !Terminated(); --I) {
    const TEmailConfig& Config = *Accounts[I];
    if (Config.KeepAlive > 0)
      static_cast<void>(FJobs->JobSched_AddJobSchedulerItem(Config.ID, static_cast<quint32>(Config.KeepAlive),
                                                            JOB_TYPE_EMAIL));
  }
}
