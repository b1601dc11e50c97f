// The content-type actions: what the program does with a resource of each media
// type. Look-ups come from engine threads, fetch threads and the main thread at
// once and take the read side of the list's lock; edits, loads and saves the write
// side. The configuration's Modified flag is set only after the write side is left,
// so the configuration lock is never taken inside it.
#include <QReadLocker>
#include <QWriteLocker>

#include "foundation/uContentType.h"
#include "service/manager/uDownloadManager.h"
#include "storage/settings/uContentTypeActionList.h"
#include "storage/settings/uSettingsDBThread.h"

TSettingsDBThread* TDownloadManager::SettingsDBThread() {
  return dynamic_cast<TSettingsDBThread*>(FThreads[static_cast<std::size_t>(TManagedThread::SettingsDB)].get());
}

bool TDownloadManager::LoadContentTypeActionList() {
  TSettingsDBThread* Settings = SettingsDBThread();
  bool Defaulted = false;
  {
    const QWriteLocker Locker(&ContentTypeActionList_MREW);
    if (!FContentTypeActionList) FContentTypeActionList = std::make_unique<TContentTypeActionList>();
    if (Settings == nullptr || !Settings->CopyToContenTypesList(FContentTypeActionList) ||
        FContentTypeActionList->Count() == 0) {
      FContentTypeActionList->ClearAndFree();
      (void)FContentTypeActionList->SetDefaultValues();
      Defaulted = true;
    }
  }
  // The defaults are saved with the configuration.
  if (Defaulted) SetConfigModified(true);
  return true;
}

bool TDownloadManager::SaveContentTypeActionList() {
  TSettingsDBThread* Settings = SettingsDBThread();
  const QWriteLocker Locker(&ContentTypeActionList_MREW);
  if (Settings == nullptr || !FContentTypeActionList) return false;
  if (!Settings->CopyFromContenTypesList(FContentTypeActionList.get())) return false;
  return PostThreadMsg(ThreadID(TManagedThread::SettingsDB), SETTINGSDB_SAVE_CONTENT_TYPES_MSG, 0, 0);
}

int TDownloadManager::GetContentTypeAction(const TContentType& aContentType) {
  const QReadLocker Locker(&ContentTypeActionList_MREW);
  return FContentTypeActionList ? FContentTypeActionList->SearchAction(&aContentType) : kContentTypeActionDefault;
}

int TDownloadManager::GetContentTypeAction(const QString& aContentType) {
  TContentType ContentType;
  ContentType.SetAsString(aContentType);
  return GetContentTypeAction(ContentType);
}

bool TDownloadManager::GetContentTypeActionInfo(QString& aName, int& aAction, int aIndex) {
  const QReadLocker Locker(&ContentTypeActionList_MREW);
  qint32 Action = 0;
  if (!FContentTypeActionList || !FContentTypeActionList->GetContentTypeActionInfo(aName, Action, aIndex)) return false;
  aAction = Action;
  return true;
}

bool TDownloadManager::EditContentTypeAction(const QString& aName, int aAction, int aIndex) {
  bool Edited = false;
  {
    const QWriteLocker Locker(&ContentTypeActionList_MREW);
    Edited = FContentTypeActionList && FContentTypeActionList->EditContentTypeAction(aName, aAction, aIndex);
  }
  if (Edited) SetConfigModified(true);
  return Edited;
}

bool TDownloadManager::CreateContentTypeAction(const QString& aName, int aAction) {
  bool Created = false;
  {
    const QWriteLocker Locker(&ContentTypeActionList_MREW);
    Created = FContentTypeActionList && FContentTypeActionList->CreateContentTypeAction(aName, aAction);
  }
  if (Created) SetConfigModified(true);
  return Created;
}

bool TDownloadManager::DeleteContentTypeAction(int aIndex) {
  {
    const QWriteLocker Locker(&ContentTypeActionList_MREW);
    if (!FContentTypeActionList) return false;
    // An index outside the list removes nothing, and still counts as an edit.
    FContentTypeActionList->DeleteContentTypeAction(aIndex);
  }
  SetConfigModified(true);
  return true;
}

bool TDownloadManager::SortContentTypeAction() {
  {
    const QWriteLocker Locker(&ContentTypeActionList_MREW);
    if (!FContentTypeActionList) return false;
    FContentTypeActionList->SortList();
  }
  SetConfigModified(true);
  return true;
}

bool TDownloadManager::CopyContentTypeActions(QStringList& aNames, QStringList& aActions) {
  const QReadLocker Locker(&ContentTypeActionList_MREW);
  if (!FContentTypeActionList) return false;
  for (int I = 0; I < FContentTypeActionList->Count(); ++I) {
    const TContentTypeAction* Entry = (*FContentTypeActionList)[I];
    if (Entry == nullptr) continue;
    aNames.append(Entry->AsString());
    aActions.append(QString::number(Entry->Action()));
  }
  return true;
}
