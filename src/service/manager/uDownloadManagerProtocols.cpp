// The URL-scheme rules: which application gets an address of a scheme the program
// does not show itself. The web tabs read them and the hidden window's handlers
// replace them, all on the main thread, under ProtocolListCS.
#include "service/manager/uDownloadManager.h"
#include "storage/settings/uProtocolList.h"
#include "storage/settings/uSettingsDBThread.h"

bool TDownloadManager::LoadProtocolList() {
  TSettingsDBThread* Settings = SettingsDBThread();
  const TCSGuard Guard(&ProtocolListCS);
  // Without the settings thread the rules stay as they are.
  return Guard && Settings != nullptr && Settings->CopyToProtocolList(FProtocolList);
}

bool TDownloadManager::CopyToProtocolList(std::unique_ptr<TProtocolList>& aList) {
  const TCSGuard Guard(&ProtocolListCS);
  if (!Guard) return false;
  if (!aList) aList = std::make_unique<TProtocolList>();
  aList->ClearAndFree();
  // A missing list answers like an empty one.
  return !FProtocolList || aList->CopyFrom(FProtocolList.get());
}

bool TDownloadManager::SearchProtocolScheme(qint32 aScheme, QString& aPath, QString& aSchemeStr, int& aAction) {
  aPath.clear();
  aSchemeStr.clear();
  aAction = kProtocolActionSystemDefault;
  const TCSGuard Guard(&ProtocolListCS);
  if (!Guard || !FProtocolList) return false;
  const int Index = FProtocolList->SearchScheme(aScheme);
  if (Index < 0) return false;
  const TProtocolItem* Rule = (*FProtocolList)[Index];
  aPath = Rule->Path;
  aSchemeStr = Rule->SchemeStr();
  aAction = Rule->Action;
  return true;
}

bool TDownloadManager::SearchProtocolScheme(const QString& aSchemeStr, QString& aPath, qint32& aScheme,
                                            int& aAction) {
  aPath.clear();
  aScheme = kProtocolSchemeNone;
  aAction = kProtocolActionSystemDefault;
  const TCSGuard Guard(&ProtocolListCS);
  if (!Guard || !FProtocolList) return false;
  const int Index = FProtocolList->SearchScheme(aSchemeStr);
  if (Index < 0) return false;
  const TProtocolItem* Rule = (*FProtocolList)[Index];
  aPath = Rule->Path;
  aScheme = Rule->Scheme;
  aAction = Rule->Action;
  return true;
}

QString TDownloadManager::SearchProtocolPath(qint32 aScheme) {
  const TCSGuard Guard(&ProtocolListCS);
  if (!Guard || !FProtocolList) return {};
  const int Index = FProtocolList->SearchScheme(aScheme);
  return Index >= 0 ? (*FProtocolList)[Index]->Path : QString();
}

bool TDownloadManager::SaveProtocolList(const TProtocolList* aList) {
  TSettingsDBThread* Settings = SettingsDBThread();
  // Nothing to hand over to: the rules are not saved, and that is no failure.
  if (Settings == nullptr) return true;
  if (!Settings->CopyFromProtocolList(aList)) return false;
  return PostThreadMsg(ThreadID(TManagedThread::SettingsDB), SETTINGSDB_SAVE_PROTOCOLS_MSG, DMWindowHandle(), 0);
}

bool TDownloadManager::RefreshProtocolList() {
  return PostThreadMsg(ThreadID(TManagedThread::SettingsDB), SETTINGSDB_LOAD_PROTOCOLS_MSG, DMWindowHandle(), 0);
}
