// The language manager's requests to the settings database thread: the
// service object only passes them on and copies the lists across.
#include "foundation/uDisplayMetrics.h"
#include "foundation/uFileNames.h"
#include "foundation/uSystemInfo.h"
#include "i18n/uLanguageCodes.h"
#include "i18n/uLanguageList.h"
#include "platform/win/DialogService.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uLanguageDefaults.h"
#include "storage/core/uMessageNumbers.h"
#include "storage/settings/uSettingsDBThread.h"

bool TDownloadManager::Settings_UpdateTranslation(win::HWND aHandle, int aLangID) {
  return PostThreadMsg(ThreadID(TManagedThread::SettingsDB), SETTINGSDB_LOAD_UI_TRANSLATION_MSG,
                       static_cast<win::WPARAM>(aHandle), static_cast<win::LPARAM>(aLangID));
}

bool TDownloadManager::Settings_Vacuum(win::HWND aHandle) {
  return PostThreadMsg(ThreadID(TManagedThread::SettingsDB), DB_VACUUM_MSG, static_cast<win::WPARAM>(aHandle), 0);
}

bool TDownloadManager::Settings_GetAllLanguages(win::HWND aHandle) {
  return PostThreadMsg(ThreadID(TManagedThread::SettingsDB), SETTINGSDB_GET_ALL_TRANSLATIONS_MSG,
                       static_cast<win::WPARAM>(aHandle), 0);
}

bool TDownloadManager::Settings_SetAllLanguages(win::HWND aHandle, const TTranslationList* aList) {
  TSettingsDBThread* Thread = SettingsDBThread();
  const win::DWORD ID = ThreadID(TManagedThread::SettingsDB);
  if (Thread == nullptr || ID == 0) return false;
  return Thread->CopyFromTranslationList(aList) &&
         PostThreadMsg(ID, SETTINGSDB_SAVE_TRANSLATIONS_MSG, static_cast<win::WPARAM>(aHandle), 0);
}

bool TDownloadManager::Settings_CopyToTranslationsList(std::unique_ptr<TTranslationList>& aDstList) {
  TSettingsDBThread* Thread = SettingsDBThread();
  if (Thread == nullptr) return false;
  return Thread->CopyToTranslationList(aDstList);
}

bool TDownloadManager::Settings_GetLanguages(win::HWND aHandle) {
  return PostThreadMsg(ThreadID(TManagedThread::SettingsDB), SETTINGSDB_GET_LANGUAGES_MSG,
                       static_cast<win::WPARAM>(aHandle), 0);
}

bool TDownloadManager::Settings_CopyLanguagesList(std::unique_ptr<TLanguageList>& aDstList) {
  TSettingsDBThread* Thread = SettingsDBThread();
  if (Thread == nullptr) return false;
  return Thread->CopyToLanguagesList(aDstList);
}

bool TDownloadManager::CopyStylesToList(QStringList& aList) {
  if (!AreStylesEnabled()) return false;
  const std::shared_ptr<IDialogService> Screen = DialogService();
  QStringList Names;
  if (!Screen || !Screen->StyleNames(Names) || Names.isEmpty()) return false;
  aList = Names;
  return true;
}

int TDownloadManager::SearchLanguage(int aLangCode, int aSubLangCode) {
  return FLanguageCodes ? FLanguageCodes->SearchWinLangCode(aLangCode, aSubLangCode) : 0;
}

int TDownloadManager::SearchLanguage(const QString& aLangStr) {
  return FLanguageCodes ? FLanguageCodes->SearchLanguageCode(aLangStr, true) : 0;
}

QString TDownloadManager::GetLanguageDescription(int aIndex) {
  return FLanguageCodes ? FLanguageCodes->GetDescription(aIndex) : QString();
}

bool TDownloadManager::GetAllLanguageDescriptions(QStringList& aDescriptions) {
  return FLanguageCodes && FLanguageCodes->GetAllLanguageDescriptions(&aDescriptions);
}

QString TDownloadManager::GetDefaultDicPath() { return GetAppDataFolder() + QStringLiteral("dict/"); }

QString TDownloadManager::BuildAcceptLanguageList() {
  return FLanguageCodes ? ::BuildAcceptLanguageList(*FLanguageCodes, GetUserUILanguage()) : QString();
}

QString TDownloadManager::GetDefaultDicLanguage() {
  if (!FLanguageCodes) return QStringLiteral("en_US");
  return ::GetDefaultDicLanguage(*FLanguageCodes, GetUserUILanguage(), GetDefaultDicPath());
}
