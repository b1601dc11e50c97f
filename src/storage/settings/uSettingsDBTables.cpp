// The schema of settings.db: creating missing tables and columns when the file is
// opened, and the default contents that go into a table created in the same check.
#include <memory>

#include "storage/core/uDBColumnNames.h"
#include "storage/core/uStorageLog.h"
#include "storage/settings/uDefaultAdBlockHosts.h"
#include "storage/settings/uDefaultUserAgentDomains.h"
#include "storage/settings/uSettingsDBThread.h"

using namespace dbcol;

namespace {
QString Q(const char* aText) { return QString::fromLatin1(aText); }

// The built-in languages, in the order they are stored.
struct TBuiltInLanguage {
  int code;
  const char* name;
};
constexpr TBuiltInLanguage kBuiltInLanguages[] = {{9, "English"}, {10, "Spanish"}, {12, "French"}};
}  // namespace

std::unique_ptr<TTranslationsEx> BuiltInTranslation(int aCode) {
  auto translation = std::make_unique<TTranslationsEx>();
  if (aCode == 10)
    translation->DefaultSpanishValues();
  else if (aCode == 12)
    translation->DefaultFrenchValues();
  return translation;
}

int BuiltInTranslationRowCount(int aCode) {
  const std::unique_ptr<TTranslationsEx> translation = BuiltInTranslation(aCode);
  int count = 0;
  for (int slot = 0; slot < TTranslations::Count(); ++slot)
    if (!translation->GetItem(slot).isEmpty()) ++count;
  return count;
}

// --- Creating tables ------------------------------------------------------------

bool TSettingsDBThread::CreateTable(const QString& aSQL) {
  if (Refused()) return false;
  SendDMMessage(DB_CREATING_MSG, 0, 0);
  return ExecuteSQL(aSQL) == SQLITE_DONE;
}

bool TSettingsDBThread::CreateMimeTable() {
  return CreateTable(Q("CREATE TABLE mime (") + id + Q(" INTEGER PRIMARY KEY,") + mime_type + Q(" INTEGER,") +
                     mime_typestr + Q(" TEXT,") + mime_subtype + Q(" INTEGER,") + mime_subtypestr + Q(" TEXT,") +
                     mime_action + Q(" INTEGER);"));
}

bool TSettingsDBThread::CreateProtocolsTable() {
  return CreateTable(Q("CREATE TABLE protocols (") + id + Q(" INTEGER PRIMARY KEY,") + prot_scheme + Q(" INTEGER,") +
                     prot_path + Q(" TEXT,") + prot_schemestr + Q(" TEXT,") + prot_action + Q(" INTEGER);"));
}

bool TSettingsDBThread::CreateLanguagesTable() {
  return CreateTable(Q("CREATE TABLE languages (") + id + Q(" INTEGER PRIMARY KEY,") + lang_name + Q(" TEXT,") +
                     lang_code + Q(" INTEGER,") + lang_subcode + Q(" INTEGER);"));
}

bool TSettingsDBThread::CreateAdblockTable() {
  return CreateTable(Q("CREATE TABLE adblock (") + id + Q(" INTEGER PRIMARY KEY,") + adblck_host + Q(" TEXT);"));
}

bool TSettingsDBThread::CreateCookieAllowTable() {
  return CreateTable(Q("CREATE TABLE cookieallow (") + id + Q(" INTEGER PRIMARY KEY,") + cookiealw_host +
                     Q(" TEXT);"));
}

bool TSettingsDBThread::CreateTabsTable() {
  return CreateTable(Q("CREATE TABLE tabs (") + id + Q(" INTEGER PRIMARY KEY,") + tabs_type + Q(" INTEGER,") +
                     tabs_url + Q(" TEXT,") + tabs_index + Q(" INTEGER,") + tabs_color + Q(" INTEGER,") + tabs_formid +
                     Q(" INTEGER);"));
}

bool TSettingsDBThread::CreateStartupPagesTable() {
  return CreateTable(Q("CREATE TABLE startuppages (") + id + Q(" INTEGER PRIMARY KEY,") + stup_url + Q(" TEXT);"));
}

bool TSettingsDBThread::CreateTranslationsTable() {
  return CreateTable(Q("CREATE TABLE translations (") + id + Q(" INTEGER PRIMARY KEY,") + trans_lang_id +
                     Q(" INTEGER,") + trans_field + Q(" INTEGER,") + trans_text + Q(" TEXT);"));
}

bool TSettingsDBThread::CreateUserAgentTable() {
  return CreateTable(Q("CREATE TABLE useragent (") + id + Q(" INTEGER PRIMARY KEY,") + ua_domain + Q(" TEXT,") +
                     ua_type + Q(" INTEGER,") + ua_text + Q(" TEXT);"));
}

bool TSettingsDBThread::CreateTranslationsIndex() {
  if (Refused()) return false;
  return ExecuteSQL(Q("CREATE INDEX IF NOT EXISTS translations_idx ON translations (") + trans_lang_id + Q(");")) ==
         SQLITE_DONE;
}

bool TSettingsDBThread::CreateLanguagesTrigger() {
  if (Refused()) return false;
  return ExecuteSQL(Q("CREATE TRIGGER IF NOT EXISTS languages_bef_del BEFORE DELETE ON languages FOR EACH ROW BEGIN "
                      "DELETE FROM translations WHERE (") +
                    trans_lang_id + Q("=OLD.") + id + Q("); END")) == SQLITE_DONE;
}

// --- Upgrading tables -------------------------------------------------------------
// Each column is tested and added on its own: ALTER TABLE commits at once, so a file
// may carry the first column of a pair without the second.

bool TSettingsDBThread::AddProtocolsColumns() {
  SendDMMessage(DB_UPGRADING_MSG, 0, 0);
  const QString table = Q("protocols");
  if (!ColumnExists(table, prot_schemestr) && !AddColumn(table, prot_schemestr, Q("TEXT"))) return false;
  return ColumnExists(table, prot_action) || AddColumn(table, prot_action, Q("INTEGER"));
}

bool TSettingsDBThread::AddTabsIndexColumns() {
  SendDMMessage(DB_UPGRADING_MSG, 0, 0);
  const QString table = Q("tabs");
  if (!ColumnExists(table, tabs_index) && !AddColumn(table, tabs_index, Q("INTEGER"))) return false;
  return ColumnExists(table, tabs_color) || AddColumn(table, tabs_color, Q("INTEGER"));
}

bool TSettingsDBThread::AddTabsFormIDColumn() {
  SendDMMessage(DB_UPGRADING_MSG, 0, 0);
  return AddColumn(Q("tabs"), tabs_formid, Q("INTEGER"));
}

// --- Default contents -------------------------------------------------------------

bool TSettingsDBThread::ClearContentTypes() {
  return RunTransaction([this] { return DeleteAllContentTypes(); });
}

bool TSettingsDBThread::ClearProtocols() {
  return RunTransaction([this] { return DeleteAllProtocols(); });
}

bool TSettingsDBThread::InsertDefaultAdblockHosts() {
  return RunTransaction([this] {
    const QStringList hosts = DefaultAdBlockHosts();
    return InsertAdBlockHosts(&hosts);
  });
}

bool TSettingsDBThread::InsertDefaultUserAgents() {
  return RunTransaction([this] {
    TUserAgentList rules;
    return rules.AddItems(DefaultUserAgentDomains(), kUserAgentFirefox, QString()) && InsertUserAgents(&rules);
  });
}

bool TSettingsDBThread::InsertDefaultContentTypes() {
  return RunTransaction([this] {
    TContentTypeActionList actions;
    return actions.SetDefaultValues() && InsertContentTypes(&actions);
  });
}

bool TSettingsDBThread::InsertDefaultProtocols() {
  return RunTransaction([this] {
    // The schemes the program's own clients handle.
    static constexpr struct {
      qint32 scheme;
      const char* text;
    } kDefaults[] = {{24, "dns"},  {34, "ftp"},  {53, "irc"},     {68, "mailto"}, {86, "news"},
                     {88, "nntp"}, {92, "pop"},  {120, "telnet"}, {133, "whois"}};
    TProtocolList rules;
    for (const auto& rule : kDefaults)
      if (!rules.AddItem(0, rule.scheme, kProtocolActionProgram, QString(), Q(rule.text))) return false;
    rules.SortList();
    return InsertProtocols(&rules);
  });
}

bool TSettingsDBThread::InsertDefaultTranslations() {
  TTransactionScope transaction(*this);
  if (!transaction.Begun()) return false;
  for (const TBuiltInLanguage& language : kBuiltInLanguages) {
    const std::unique_ptr<TTranslationsEx> translation = BuiltInTranslation(language.code);
    int langID = SearchLanguageID(language.code, 0);
    if (langID < 0) langID = InsertLanguage(language.code, 0, Q(language.name));
    translation->SetLangID(langID);
    // Texts that do not all go in leave the count short: the check at the next open
    // writes the language again.
    static_cast<void>(InsertTranslationTexts(translation.get(), false));
  }
  return transaction.Commit();
}

// A built-in language whose row count differs from its number of built-in texts is
// incomplete (a failed insert, an older release) and is written again whole; one
// with the right count keeps the user's edits.
bool TSettingsDBThread::CheckBuiltInTranslation(int aCode, const QString& aName) {
  TTransactionScope transaction(*this);
  if (!transaction.Begun()) return false;
  const std::unique_ptr<TTranslationsEx> translation = BuiltInTranslation(aCode);
  translation->SetLangID(SearchLanguageID(aCode, 0));
  // Texts that do not all go in leave the count short: the next open tries again.
  if (translation->LangID() < 0) {
    translation->SetLangID(InsertLanguage(aCode, 0, aName));
    static_cast<void>(InsertTranslationTexts(translation.get(), false));
  } else if (CountTranslationTexts(translation->LangID()) != BuiltInTranslationRowCount(aCode)) {
    if (DeleteTranslationTexts(translation->LangID()))
      static_cast<void>(InsertTranslationTexts(translation.get(), false));
  }
  return transaction.Commit();
}

// --- The checks -------------------------------------------------------------------

bool TSettingsDBThread::CheckMimeTable() {
  if (TableExists(Q("mime"))) {
    if (!IsDBVersionOlder(SETTINGSDB_RESEED_MAJOR, SETTINGSDB_RESEED_MINOR, SETTINGSDB_RESEED_BUILD)) return true;
    return ClearContentTypes() && InsertDefaultContentTypes();
  }
  return CreateMimeTable() && InsertDefaultContentTypes();
}

bool TSettingsDBThread::CheckProtocolsTable() {
  const QString table = Q("protocols");
  if (TableExists(table)) {
    if ((!ColumnExists(table, prot_schemestr) || !ColumnExists(table, prot_action)) && !AddProtocolsColumns())
      qCWarning(lcStorage).noquote() << FileName() << "keeps its protocols table without the newer columns";
    if (!IsDBVersionOlder(SETTINGSDB_RESEED_MAJOR, SETTINGSDB_RESEED_MINOR, SETTINGSDB_RESEED_BUILD)) return true;
    return ClearProtocols() && InsertDefaultProtocols();
  }
  return CreateProtocolsTable() && InsertDefaultProtocols();
}

bool TSettingsDBThread::CheckTabsTable() {
  const QString table = Q("tabs");
  if (!TableExists(table)) return CreateTabsTable();
  if ((!ColumnExists(table, tabs_index) || !ColumnExists(table, tabs_color)) && !AddTabsIndexColumns()) return false;
  return ColumnExists(table, tabs_formid) || AddTabsFormIDColumn();
}

bool TSettingsDBThread::CheckTranslationsTable() {
  if (!TableExists(Q("translations")))
    return CreateTranslationsTable() && InsertDefaultTranslations() && CreateTranslationsIndex();
  for (const TBuiltInLanguage& language : kBuiltInLanguages)
    if (!CheckBuiltInTranslation(language.code, Q(language.name))) return false;
  return true;
}

bool TSettingsDBThread::CheckTables() {
  if (!TDatabaseThread::CheckTables()) return false;
  if (!TableExists(Q("languages")) && !CreateLanguagesTable()) return false;
  if (!TableExists(Q("adblock")) && !(CreateAdblockTable() && InsertDefaultAdblockHosts())) return false;
  if (!TableExists(Q("cookieallow")) && !CreateCookieAllowTable()) return false;
  if (!TableExists(Q("startuppages")) && !CreateStartupPagesTable()) return false;
  if (!TableExists(Q("useragent")) && !(CreateUserAgentTable() && InsertDefaultUserAgents())) return false;
  return CheckMimeTable() && CheckProtocolsTable() && CheckTabsTable() && CheckTranslationsTable() &&
         CreateLanguagesTrigger();
}
