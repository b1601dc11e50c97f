// The language manager's requests to the settings database thread: the
// service object only passes them on and copies the lists across.
#include "service/manager/uDownloadManager.h"
#include "storage/core/uMessageNumbers.h"
#include "storage/settings/uSettingsDBThread.h"

TSettingsDBThread* TDownloadManager::SettingsDBThread() const {
  return dynamic_cast<TSettingsDBThread*>(FThreads[static_cast<std::size_t>(TManagedThread::SettingsDB)].get());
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
