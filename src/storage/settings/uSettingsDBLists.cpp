// The lists of settings.db other than languages and user agents: their statement
// routines, the transactions that replace or extend a whole list, and the reads
// under the database mutex.
#include <algorithm>

#include "foundation/uStoredPasswords.h"
#include "storage/core/uDBColumnNames.h"
#include "storage/settings/uSettingsDBThread.h"

using namespace dbcol;

namespace {
QString Q(const char* aText) { return QString::fromLatin1(aText); }

// Colours keep their low 29 bits; clNone (0x1FFFFFFF) passes unchanged.
constexpr qint64 kColorMask = 0x1FFFFFFF;
}  // namespace

// --- Transactions -----------------------------------------------------------------

bool TSettingsDBThread::RunTransaction(const std::function<bool()>& aWork) {
  TTransactionScope transaction(*this);
  return transaction.Begun() && aWork() && !Terminated() && transaction.Commit();
}

bool TSettingsDBThread::StoreInTransaction(const std::function<bool()>& aWork) {
  bool result = false;
  {
    TDBMutexLock lock(DB_Mutex.get());
    if (!lock.Locked() || Terminated()) return false;
    TTransactionScope transaction(*this);
    if (!transaction.Begun()) return false;
    SetStatus(THREAD_STATUS_BUSY);
    result = aWork() && !Terminated() && transaction.Commit();
  }
  SetStatus(THREAD_STATUS_IDLE);
  return result;
}

bool TSettingsDBThread::SaveTabInfoList(const TTabInfoList* aList, int aFormID) {
  if (aList == nullptr) return false;
  return StoreInTransaction([&] { return DeleteFormTabs(aFormID) && InsertTabInfoList(aList); });
}

bool TSettingsDBThread::DeleteTabInfoList(int aFormID) {
  return StoreInTransaction([&] { return aFormID > 0 ? DeleteFormTabs(aFormID) : DeleteAllTabs(); });
}

bool TSettingsDBThread::StoreStartupPages(const QStringList* aList) {
  if (aList == nullptr) return false;
  return StoreInTransaction([&] { return DeleteAllStartupPages() && InsertStartupPages(aList); });
}

bool TSettingsDBThread::StoreProtocols(const TProtocolList* aList) {
  if (aList == nullptr) return false;
  return StoreInTransaction([&] { return DeleteAllProtocols() && InsertProtocols(aList); });
}

bool TSettingsDBThread::StoreContentTypes(const TContentTypeActionList* aList) {
  if (aList == nullptr) return false;
  return StoreInTransaction([&] { return DeleteAllContentTypes() && InsertContentTypes(aList); });
}

bool TSettingsDBThread::StoreAdBlockHosts(const QStringList* aList) {
  return StoreInTransaction([&] { return DeleteAllAdBlockHosts() && InsertAdBlockHosts(aList); });
}

bool TSettingsDBThread::AppendAdBlockHosts(const QStringList* aList) {
  return StoreInTransaction([&] { return InsertAdBlockHosts(aList); });
}

bool TSettingsDBThread::StoreCookieAllowHosts(const QStringList* aList) {
  return StoreInTransaction([&] { return DeleteAllCookieAllowHosts() && InsertCookieAllowHosts(aList); });
}

bool TSettingsDBThread::AppendCookieAllowHosts(const QStringList* aList) {
  return StoreInTransaction([&] { return InsertCookieAllowHosts(aList); });
}

// --- Reads under the mutex --------------------------------------------------------

bool TSettingsDBThread::LoadTabInfoList(TTabInfoList& aList) {
  TDBMutexLock lock(DB_Mutex.get());
  return lock.Locked() && SelectTabInfoList(aList);
}

bool TSettingsDBThread::LoadStartupPages(QStringList& aList) {
  TDBMutexLock lock(DB_Mutex.get());
  return lock.Locked() && SelectStartupPages(aList);
}

bool TSettingsDBThread::LoadAdBlockHosts(TAdBlockerDomains& aHosts) {
  TDBMutexLock lock(DB_Mutex.get());
  return lock.Locked() && SelectAdBlockHosts(aHosts);
}

bool TSettingsDBThread::LoadCookieAllowHosts(QStringList& aList) {
  TDBMutexLock lock(DB_Mutex.get());
  return lock.Locked() && SelectCookieAllowHosts(aList);
}

bool TSettingsDBThread::LoadContentTypes(TContentTypeActionList& aList) {
  TDBMutexLock lock(DB_Mutex.get());
  return lock.Locked() && SelectContentTypes(aList);
}

// --- Selects ----------------------------------------------------------------------
// A select empties its destination first and succeeds also without rows; one whose
// statement does not compile fails, so that an empty list never replaces a live one.

bool TSettingsDBThread::SelectTabInfoList(TTabInfoList& aList) {
  aList.ClearAndFree();
  if (Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(Q("SELECT * FROM tabs ORDER BY ") + tabs_formid + Q(", ") + tabs_index + Q(" ASC;"),
                        statement))
    return false;
  // Columns: id, tabs_type, tabs_url, tabs_index, tabs_color, tabs_formid.
  while (!Terminated() && StepStatement(statement) == SQLITE_ROW) {
    aList.AddItem(static_cast<int>(ColumnInt64(statement, 0)), static_cast<int>(ColumnInt64(statement, 1)),
                  static_cast<int>(ColumnInt64(statement, 3)),
                  DecryptStoredPassword(ColumnText(statement, 2)).trimmed(),
                  static_cast<qint32>(ColumnInt64(statement, 4) & kColorMask),
                  static_cast<int>(ColumnInt64(statement, 5)));
  }
  ResetStatement(statement);
  return !Terminated();
}

bool TSettingsDBThread::SelectStartupPages(QStringList& aList) {
  aList.clear();
  if (Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(Q("SELECT * FROM startuppages ORDER BY ") + id + Q(" ASC;"), statement)) return false;
  while (!Terminated() && StepStatement(statement) == SQLITE_ROW)
    aList.append(DecryptStoredPassword(ColumnText(statement, 1)).trimmed());
  ResetStatement(statement);
  return !Terminated();
}

bool TSettingsDBThread::SelectAdBlockHosts(TAdBlockerDomains& aHosts) {
  aHosts.clear();
  if (Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(Q("SELECT * FROM adblock;"), statement)) return false;
  while (!Terminated() && StepStatement(statement) == SQLITE_ROW) {
    const QString host = ColumnText(statement, 1);
    // The table allows repeats (the append path does not look); the set keeps one.
    if (!host.isEmpty() && !aHosts.contains(host)) aHosts.insert(host, true);
  }
  ResetStatement(statement);
  return !Terminated();
}

bool TSettingsDBThread::SelectCookieAllowHosts(QStringList& aList) {
  aList.clear();
  if (Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(Q("SELECT * FROM cookieallow;"), statement)) return false;
  while (!Terminated() && StepStatement(statement) == SQLITE_ROW) {
    const QString host = ColumnText(statement, 1);
    if (!host.isEmpty()) aList.append(host);
  }
  ResetStatement(statement);
  std::sort(aList.begin(), aList.end(),
            [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
  return !Terminated();
}

bool TSettingsDBThread::SelectProtocols(TProtocolList& aList) {
  aList.ClearAndFree();
  if (Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(Q("SELECT * FROM protocols;"), statement)) return false;
  // Columns: id, prot_scheme, prot_path, prot_schemestr, prot_action.
  while (!Terminated() && StepStatement(statement) == SQLITE_ROW) {
    aList.AddItem(static_cast<int>(ColumnInt64(statement, 0)), static_cast<qint32>(ColumnInt64(statement, 1)),
                  static_cast<int>(ColumnInt64(statement, 4)), ColumnText(statement, 2), ColumnText(statement, 3));
  }
  ResetStatement(statement);
  aList.SortList();
  return !Terminated();
}

bool TSettingsDBThread::SelectContentTypes(TContentTypeActionList& aList) {
  aList.ClearAndFree();
  if (Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(Q("SELECT * FROM mime;"), statement)) return false;
  // Columns: id, mime_type, mime_typestr, mime_subtype, mime_subtypestr, mime_action.
  while (!Terminated() && StepStatement(statement) == SQLITE_ROW) {
    aList.AddContentTypeAction(ColumnText(statement, 2), ColumnText(statement, 4),
                               static_cast<qint32>(ColumnInt64(statement, 1)),
                               static_cast<qint32>(ColumnInt64(statement, 3)),
                               static_cast<qint32>(ColumnInt64(statement, 5)));
  }
  ResetStatement(statement);
  aList.SortList();
  return !Terminated();
}

// --- Deletes ----------------------------------------------------------------------

bool TSettingsDBThread::DeleteFormTabs(int aFormID) {
  if (Refused()) return false;
  TSQLiteStatement statement;
  return PrepareStatement(Q("DELETE FROM tabs WHERE (") + tabs_formid + Q("=?);"), statement) &&
         BindInt64(statement, 1, aFormID) && StepStatement(statement) == SQLITE_DONE;
}

bool TSettingsDBThread::DeleteAllTabs() { return !Refused() && ExecuteSQL(Q("DELETE FROM tabs;")) == SQLITE_DONE; }
bool TSettingsDBThread::DeleteAllStartupPages() {
  return !Refused() && ExecuteSQL(Q("DELETE FROM startuppages;")) == SQLITE_DONE;
}
bool TSettingsDBThread::DeleteAllAdBlockHosts() {
  return !Refused() && ExecuteSQL(Q("DELETE FROM adblock;")) == SQLITE_DONE;
}
bool TSettingsDBThread::DeleteAllCookieAllowHosts() {
  return !Refused() && ExecuteSQL(Q("DELETE FROM cookieallow;")) == SQLITE_DONE;
}
bool TSettingsDBThread::DeleteAllProtocols() {
  return !Refused() && ExecuteSQL(Q("DELETE FROM protocols;")) == SQLITE_DONE;
}
bool TSettingsDBThread::DeleteAllContentTypes() {
  return !Refused() && ExecuteSQL(Q("DELETE FROM mime;")) == SQLITE_DONE;
}

// --- Inserts ----------------------------------------------------------------------
// One statement for the whole list, reset and cleared after each row; the first row
// that fails ends the walk. An empty list succeeds.

bool TSettingsDBThread::InsertTabInfoList(const TTabInfoList* aList) {
  if (aList == nullptr || Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(Q("INSERT OR ROLLBACK INTO tabs (") + tabs_type + Q(", ") + tabs_url + Q(", ") +
                            tabs_index + Q(", ") + tabs_color + Q(", ") + tabs_formid +
                            Q(") VALUES (?, ?, ?, ?, ?);"),
                        statement))
    return false;
  bool ok = true;
  for (int i = 0; ok && i < aList->Count() && !Terminated(); ++i) {
    const TTabInfoItem* item = (*aList)[i];
    if (item == nullptr) continue;
    // An address that cannot be protected is not stored at all: the save fails.
    QString url;
    ok = EncryptStoredPassword(item->URI, url) && BindInt64(statement, 1, item->PageType) &&
         BindText(statement, 2, url) &&
         BindInt64(statement, 3, item->PageIndex) && BindInt64(statement, 4, item->Color & kColorMask) &&
         BindInt64(statement, 5, item->FormID) && StepStatement(statement) == SQLITE_DONE;
    ResetStatement(statement);
  }
  return ok && !Terminated();
}

bool TSettingsDBThread::InsertStartupPages(const QStringList* aList) {
  if (aList == nullptr || Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(Q("INSERT OR ROLLBACK INTO startuppages (") + stup_url + Q(") VALUES (?);"), statement))
    return false;
  bool ok = true;
  for (int i = 0; ok && i < aList->size() && !Terminated(); ++i) {
    QString url;
    ok = EncryptStoredPassword(aList->at(i), url) && BindText(statement, 1, url) &&
         StepStatement(statement) == SQLITE_DONE;
    ResetStatement(statement);
  }
  return ok && !Terminated();
}

bool TSettingsDBThread::InsertHosts(const QStringList* aList, const QString& aSQL) {
  if (aList == nullptr || Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(aSQL, statement)) return false;
  bool ok = true;
  for (int i = 0; ok && i < aList->size() && !Terminated(); ++i) {
    ok = BindText(statement, 1, aList->at(i)) && StepStatement(statement) == SQLITE_DONE;
    ResetStatement(statement);
  }
  return ok && !Terminated();
}

bool TSettingsDBThread::InsertAdBlockHosts(const QStringList* aList) {
  return InsertHosts(aList, Q("INSERT OR ROLLBACK INTO adblock (") + adblck_host + Q(") VALUES (?);"));
}

bool TSettingsDBThread::InsertCookieAllowHosts(const QStringList* aList) {
  return InsertHosts(aList, Q("INSERT OR ROLLBACK INTO cookieallow (") + cookiealw_host + Q(") VALUES (?);"));
}

bool TSettingsDBThread::InsertProtocols(const TProtocolList* aList) {
  if (aList == nullptr || Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(Q("INSERT OR ROLLBACK INTO protocols (") + prot_scheme + Q(", ") + prot_path + Q(", ") +
                            prot_schemestr + Q(", ") + prot_action + Q(") VALUES (?, ?, ?, ?);"),
                        statement))
    return false;
  bool ok = true;
  for (int i = 0; ok && i < aList->Count() && !Terminated(); ++i) {
    const TProtocolItem* item = (*aList)[i];
    if (item == nullptr) continue;
    const QString schemeStr = item->SchemeStr();
    ok = BindInt64(statement, 1, item->Scheme) && BindText(statement, 2, item->Path) &&
         BindText(statement, 3, schemeStr) && BindInt64(statement, 4, item->Action) &&
         StepStatement(statement) == SQLITE_DONE;
    ResetStatement(statement);
  }
  return ok && !Terminated();
}

bool TSettingsDBThread::InsertContentTypes(const TContentTypeActionList* aList) {
  if (aList == nullptr || Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(Q("INSERT OR ROLLBACK INTO mime (") + mime_type + Q(", ") + mime_typestr + Q(", ") +
                            mime_subtype + Q(", ") + mime_subtypestr + Q(", ") + mime_action +
                            Q(") VALUES (?, ?, ?, ?, ?);"),
                        statement))
    return false;
  bool ok = true;
  for (int i = 0; ok && i < aList->Count() && !Terminated(); ++i) {
    const TContentTypeAction* item = (*aList)[i];
    if (item == nullptr) continue;
    ok = BindInt64(statement, 1, item->MimeType()) && BindText(statement, 2, item->MimeTypeStr()) &&
         BindInt64(statement, 3, item->MimeSubType()) && BindText(statement, 4, item->MimeSubTypeStr()) &&
         BindInt64(statement, 5, item->Action()) && StepStatement(statement) == SQLITE_DONE;
    ResetStatement(statement);
  }
  return ok && !Terminated();
}
