// Languages, translations and per-domain user agents in settings.db, and the
// requests that read and save them.
#include <memory>

#include "foundation/uSystemInfo.h"
#include "platform/win/Messages.h"
#include "storage/core/uDBColumnNames.h"
#include "storage/settings/uSettingsDBThread.h"

using namespace dbcol;

namespace {
QString Q(const char* aText) { return QString::fromLatin1(aText); }
constexpr int kEnglishCode = 9;
}  // namespace

// --- User agents ------------------------------------------------------------------

bool TSettingsDBThread::SelectUserAgents(TUserAgentList& aList) {
  bool result = false;
  aList.ClearAndFree();
  if (!Refused()) {
    SetStatus(THREAD_STATUS_BUSY);
    TSQLiteStatement statement;
    if (PrepareStatement(Q("SELECT * FROM useragent ORDER BY ") + ua_domain + Q(" ASC;"), statement)) {
      // Columns: id, ua_domain, ua_type, ua_text. A second rule for a domain is dropped.
      while (!Terminated() && StepStatement(statement) == SQLITE_ROW)
        aList.AddItem(static_cast<int>(ColumnInt64(statement, 0)), static_cast<int>(ColumnInt64(statement, 2)),
                      ColumnText(statement, 1), ColumnText(statement, 3));
      ResetStatement(statement);
      result = !Terminated();
    }
  }
  SetStatus(THREAD_STATUS_IDLE);
  return result;
}

bool TSettingsDBThread::LoadUserAgentList(TUserAgentList& aList) {
  TDBMutexLock lock(DB_Mutex.get());
  return lock.Locked() && SelectUserAgents(aList);
}

bool TSettingsDBThread::DeleteAllUserAgents() {
  return !Terminated() && ExecuteSQL(Q("DELETE FROM useragent;")) == SQLITE_DONE;
}

bool TSettingsDBThread::InsertUserAgents(const TUserAgentList* aList) {
  if (aList == nullptr || Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(Q("INSERT INTO useragent (") + ua_domain + Q(", ") + ua_type + Q(", ") + ua_text +
                            Q(") VALUES (?, ?, ?);"),
                        statement))
    return false;
  bool ok = true;
  for (int i = 0; ok && i < aList->Count() && !Terminated(); ++i) {
    const TUserAgentItem* rule = (*aList)[i];
    if (rule == nullptr) continue;
    ok = BindText(statement, 1, rule->domain) && BindInt64(statement, 2, rule->uatype) &&
         BindText(statement, 3, rule->text) && StepStatement(statement) == SQLITE_DONE;
    ResetStatement(statement);
  }
  return ok && !Terminated();
}

bool TSettingsDBThread::SaveUserAgentList(const TUserAgentList* aList) {
  return StoreInTransaction([&] { return DeleteAllUserAgents() && InsertUserAgents(aList); });
}

// --- Languages --------------------------------------------------------------------

bool TSettingsDBThread::SelectLanguages(TLanguageList& aList) {
  if (Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(Q("SELECT * FROM languages ORDER BY ") + lang_name + Q(";"), statement)) return false;
  // Columns: id, lang_name, lang_code, lang_subcode.
  while (!Terminated() && StepStatement(statement) == SQLITE_ROW)
    aList.AddLanguage(ColumnText(statement, 1), static_cast<int>(ColumnInt64(statement, 0)),
                      static_cast<int>(ColumnInt64(statement, 2)), static_cast<int>(ColumnInt64(statement, 3)));
  ResetStatement(statement);
  return aList.Count() > 0;
}

bool TSettingsDBThread::SelectLanguages(TTranslationList& aList) {
  if (Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(Q("SELECT * FROM languages ORDER BY ") + lang_name + Q(";"), statement)) return false;
  while (!Terminated() && StepStatement(statement) == SQLITE_ROW) {
    auto translation = std::make_unique<TTranslations>();
    translation->SetLangName(ColumnText(statement, 1));
    translation->SetLangID(static_cast<int>(ColumnInt64(statement, 0)));
    translation->SetLangCode(static_cast<int>(ColumnInt64(statement, 2)));
    translation->SetLangSubCode(static_cast<int>(ColumnInt64(statement, 3)));
    if (aList.Add(translation.get()) >= 0) translation.release();
  }
  ResetStatement(statement);
  return aList.Count() > 0;
}

int TSettingsDBThread::SelectFirstLanguageID() {
  if (Refused()) return kNoLanguageID;
  TSQLiteStatement statement;
  if (!PrepareStatement(Q("SELECT * FROM languages ORDER BY ") + id + Q(";"), statement) ||
      StepStatement(statement) != SQLITE_ROW)
    return kNoLanguageID;
  return static_cast<int>(ColumnInt64(statement, 0));
}

int TSettingsDBThread::SearchLanguageID(int aCode, int aSubCode) {
  if (Refused()) return kNoLanguageID;
  TSQLiteStatement statement;
  if (!PrepareStatement(Q("SELECT * FROM languages WHERE ((") + lang_code + Q("=?) AND (") + lang_subcode +
                            Q("=?));"),
                        statement) ||
      !BindInt64(statement, 1, aCode) || !BindInt64(statement, 2, aSubCode) ||
      StepStatement(statement) != SQLITE_ROW)
    return kNoLanguageID;
  return static_cast<int>(ColumnInt64(statement, 0));
}

bool TSettingsDBThread::SelectLanguageInfo(int aID, int& aCode, int& aSubCode, QString& aName) {
  aCode = 0;
  aSubCode = 0;
  aName.clear();
  if (Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(Q("SELECT * FROM languages WHERE (") + id + Q("=?);"), statement) ||
      !BindInt64(statement, 1, aID) || StepStatement(statement) != SQLITE_ROW)
    return false;
  aName = ColumnText(statement, 1);
  aCode = static_cast<int>(ColumnInt64(statement, 2));
  aSubCode = static_cast<int>(ColumnInt64(statement, 3));
  return true;
}

int TSettingsDBThread::InsertLanguage(int aCode, int aSubCode, const QString& aName) {
  if (Terminated()) return -1;
  TSQLiteStatement statement;
  if (!PrepareStatement(Q("INSERT INTO languages (") + lang_name + Q(", ") + lang_code + Q(", ") + lang_subcode +
                            Q(") VALUES (?, ?, ?);"),
                        statement) ||
      !BindText(statement, 1, aName) || !BindInt64(statement, 2, aCode) || !BindInt64(statement, 3, aSubCode) ||
      StepStatement(statement) != SQLITE_DONE)
    return -1;
  return static_cast<int>(SQLite3().sqlite3_last_insert_rowid(db));
}

int TSettingsDBThread::InsertLanguageFromTranslation(const TTranslations* aTranslation) {
  if (aTranslation == nullptr) return -1;
  return InsertLanguage(aTranslation->LangCode(), aTranslation->LangSubCode(), aTranslation->LangName());
}

bool TSettingsDBThread::DeleteAllLanguages() {
  return !Terminated() && ExecuteSQL(Q("DELETE FROM languages;")) == SQLITE_DONE;
}

// --- Translations -----------------------------------------------------------------

bool TSettingsDBThread::SelectTranslationTexts(TTranslations* aTranslation) {
  if (aTranslation == nullptr || aTranslation->LangID() < 0 || Refused()) return false;
  TSQLiteStatement statement;
  if (!PrepareStatement(Q("SELECT * FROM translations WHERE (") + trans_lang_id + Q(" = ?);"), statement) ||
      !BindInt64(statement, 1, aTranslation->LangID()))
    return false;
  int rows = 0;
  // Columns: id, trans_lang_id, trans_field, trans_text.
  while (!Terminated() && StepStatement(statement) == SQLITE_ROW) {
    aTranslation->SetItem(static_cast<int>(ColumnInt64(statement, 2)), ColumnText(statement, 3));
    ++rows;
  }
  ResetStatement(statement);
  return rows > 0;
}

int TSettingsDBThread::CountTranslationTexts(int aLangID) {
  if (Terminated()) return 0;
  TSQLiteStatement statement;
  if (!PrepareStatement(Q("SELECT COUNT(*) FROM translations WHERE (") + trans_lang_id + Q("=?);"), statement) ||
      !BindInt64(statement, 1, aLangID) || StepStatement(statement) != SQLITE_ROW)
    return 0;
  return static_cast<int>(ColumnInt64(statement, 0));
}

bool TSettingsDBThread::DeleteTranslationTexts(int aLangID) {
  if (aLangID < 0 || Terminated()) return false;
  TSQLiteStatement statement;
  return PrepareStatement(Q("DELETE FROM translations WHERE (") + trans_lang_id + Q("=?);"), statement) &&
         BindInt64(statement, 1, aLangID) && StepStatement(statement) == SQLITE_DONE;
}

bool TSettingsDBThread::InsertTranslationTexts(const TTranslations* aTranslation, bool aBusy) {
  if (aTranslation == nullptr || aTranslation->LangID() <= 0 || Refused()) return false;
  int stored = 0;
  if (aBusy) SetStatus(THREAD_STATUS_BUSY);
  TSQLiteStatement statement;
  if (PrepareStatement(Q("INSERT INTO translations (") + trans_lang_id + Q(", ") + trans_field + Q(", ") +
                           trans_text + Q(") VALUES (?, ?, ?);"),
                       statement)) {
    const int langID = aTranslation->LangID();
    // A row that fails does not stop the others: a language left incomplete is
    // written again at a later open, since its row count is then wrong.
    for (int slot = 0; slot < TTranslations::Count() && !Terminated(); ++slot) {
      const QString text = aTranslation->GetItem(slot);
      if (text.isEmpty()) continue;
      if (BindInt64(statement, 1, langID) && BindInt64(statement, 2, slot) && BindText(statement, 3, text) &&
          StepStatement(statement) == SQLITE_DONE)
        ++stored;
      ResetStatement(statement);
    }
  }
  if (aBusy) SetStatus(THREAD_STATUS_IDLE);
  return stored > 0;
}

bool TSettingsDBThread::StoreTranslations(TTranslationList* aList) {
  bool result = false;
  {
    TDBMutexLock lock(DB_Mutex.get());
    if (!lock.Locked() || Terminated() || aList == nullptr) return false;
    TTransactionScope transaction(*this);
    if (!transaction.Begun()) return false;
    SetStatus(THREAD_STATUS_BUSY);
    bool ok = aList->Count() > 0 && DeleteAllLanguages();
    for (int i = 0; ok && i < aList->Count() && !Terminated(); ++i) {
      TTranslations* translation = (*aList)[i];
      if (translation == nullptr) continue;
      const int langID = InsertLanguageFromTranslation(translation);
      translation->SetLangID(langID);
      ok = langID > 0 && InsertTranslationTexts(translation, false);
    }
    result = ok && !Terminated() && transaction.Commit();
  }
  SetStatus(THREAD_STATUS_IDLE);
  return result;
}

bool TSettingsDBThread::LoadAllTranslations(TTranslationList& aList) {
  TDBMutexLock lock(DB_Mutex.get());
  if (!lock.Locked() || !SelectLanguages(aList)) return false;
  for (int i = aList.Count() - 1; i >= 0; --i)
    if (Terminated() || !SelectTranslationTexts(aList[i])) return false;
  return !Terminated();
}

int TSettingsDBThread::FindBestLanguageID(bool aBusy) {
  int result = kNoLanguageID;
  {
    TDBMutexLock lock(DB_Mutex.get());
    if (!lock.Locked()) return kNoLanguageID;
    if (aBusy) SetStatus(THREAD_STATUS_BUSY);
    const int languageID = FUILanguage ? FUILanguage() : GetUserUILanguage();
    const int primary = languageID & 0x3FF;
    const int subLanguage = (languageID >> 10) & 0x3F;
    result = SearchLanguageID(primary, subLanguage);
    if (result < 0) result = SearchLanguageID(primary, 0);
    if (result < 0) result = SearchLanguageID(kEnglishCode, 0);
    if (result < 0) result = SelectFirstLanguageID();
  }
  if (aBusy) SetStatus(THREAD_STATUS_IDLE);
  return result;
}

bool TSettingsDBThread::ApplyUITranslation(int aLangID, bool aBusy) {
  if (Terminated() || aLangID < 0) return false;
  auto translation = std::make_unique<TTranslations>();
  translation->SetLangID(aLangID);
  bool loaded;
  {
    TDBMutexLock lock(DB_Mutex.get());
    if (aBusy) SetStatus(THREAD_STATUS_BUSY);
    loaded = lock.Locked() && SelectTranslationTexts(translation.get());
    if (aBusy) SetStatus(THREAD_STATUS_IDLE);
  }
  int code = 0, subCode = 0;
  QString name;
  bool info;
  {
    TDBMutexLock lock(DB_Mutex.get());
    info = lock.Locked() && SelectLanguageInfo(aLangID, code, subCode, name);
  }
  if (!loaded || !info) return false;
  TTranslationsEx& global = GlobalTranslations();
  global.LoadFromTranslations(translation.get());
  global.SetLangName(name);
  global.SetLangCode(code);
  global.SetLangSubCode(subCode);
  return true;
}

bool TSettingsDBThread::LoadUITranslation(win::HWND aWindow, int aLangID, bool aBusy) {
  bool result = false;
  int langID = aLangID;
  if (langID < 0) langID = FindBestLanguageID(aBusy);
  result = ApplyUITranslation(langID, aBusy);
  if (aWindow != 0) {
    Reply(aWindow, MDM_UI_LANGUAGE_LOADED, result);
  } else if (FSettings != nullptr) {
    FSettings->SetUILangID(langID);
  }
  return result;
}

bool TSettingsDBThread::LoadFallbackUITranslation() {
  const int best = FindBestLanguageID(false);
  if (ApplyUITranslation(best, false)) return true;
  // The best match may be a language of the user's without texts; English is
  // always there, the table check puts it back at every open.
  int english;
  {
    TDBMutexLock lock(DB_Mutex.get());
    english = lock.Locked() ? SearchLanguageID(kEnglishCode, 0) : kNoLanguageID;
  }
  return english != best && ApplyUITranslation(english, false);
}

// --- Language requests ------------------------------------------------------------

void TSettingsDBThread::DoGetLanguages(win::HWND aWindow) {
  if (Terminated()) {
    Reply(aWindow, SETTINGSDB_LANGUAGES_LOADED_MSG, false);
    return;
  }
  TDBMutexLock lock(DB_Mutex.get());
  TCSGuard guard(ResultCS.get());
  bool result = false;
  if (lock.Locked() && guard) {
    if (FLanguagesList)
      FLanguagesList->ClearAndFree();
    else
      FLanguagesList = std::make_unique<TLanguageList>();
    result = SelectLanguages(*FLanguagesList);
  }
  // Posted while both are held, so the list is complete when the reply is read.
  Reply(aWindow, SETTINGSDB_LANGUAGES_LOADED_MSG, result);
}

void TSettingsDBThread::DoGetAllTranslations(win::HWND aWindow) {
  bool result = false;
  if (!Terminated()) {
    TTranslationList translations;
    result = LoadAllTranslations(translations) && CopyFromTranslationList(&translations);
  }
  Reply(aWindow, SETTINGSDB_TRANSLATIONS_LOADED_MSG, result);
}

void TSettingsDBThread::DoSaveTranslations(win::HWND aWindow) {
  bool result = false;
  if (!Terminated()) {
    std::unique_ptr<TTranslationList> translations;
    result = CopyToTranslationList(translations) && StoreTranslations(translations.get());
  }
  Reply(aWindow, SETTINGSDB_TRANSLATIONS_SAVED_MSG, result);
}
