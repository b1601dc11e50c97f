// The tabs that were open when the program last closed and the user's start-up
// pages: the settings database thread hands them over at start, the first tabbed
// window opens them, the settings dialogs edit the start-up pages. Both lists go
// once the saved tabs were restored.
#include "service/manager/uDownloadManager.h"
#include "storage/settings/uTabInfoList.h"

// The caller must hold TabInfoListCS. The result is an index into the list, not a page index, and
// holds only while the lock is kept. The search runs from the end, so the last of several entries
// with the same page index wins.
int TDownloadManager::SearchTabInfo(int aPageIndex) const {
  if (!FTabInfoList) return -1;
  for (int I = FTabInfoList->Count() - 1; I >= 0; --I) {
    const TTabInfoItem* Item = (*FTabInfoList)[I];
    if (Item != nullptr && Item->PageIndex == aPageIndex) return I;
  }
  return -1;
}

// Search and copy share one lock, so the entry cannot go in between. On false the outputs are
// unchanged.
bool TDownloadManager::ReadTabInfo(int aPageIndex, int& aPageType, int& aTabPageIndex, QString& aURI,
                                   qint32& aColor) {
  const TCSGuard Guard(&TabInfoListCS);
  if (!Guard) return false;
  const int Index = SearchTabInfo(aPageIndex);
  if (Index < 0) return false;
  const TTabInfoItem* Item = (*FTabInfoList)[Index];
  aPageType = Item->PageType;
  aTabPageIndex = Item->PageIndex;
  aURI = Item->URI;
  aColor = Item->Color;
  return true;
}

int TDownloadManager::TabInfoCount() {
  const TCSGuard Guard(&TabInfoListCS);
  return Guard && FTabInfoList ? FTabInfoList->Count() : 0;
}

bool TDownloadManager::CopyTabInfoFromList(const TTabInfoList& aList) {
  const TCSGuard Guard(&TabInfoListCS);
  if (!Guard) return false;
  if (!FTabInfoList) FTabInfoList = std::make_unique<TTabInfoList>();
  return FTabInfoList->CopyFrom(&aList);
}

// Creates the caller's list if it has none. Without saved tabs that list is emptied and the result
// is false, so old entries are not taken for saved ones.
bool TDownloadManager::CopyTabInfoToList(std::unique_ptr<TTabInfoList>& aList) {
  const TCSGuard Guard(&TabInfoListCS);
  if (!Guard) return false;
  if (!aList) aList = std::make_unique<TTabInfoList>();
  if (!FTabInfoList) {
    aList->ClearAndFree();
    return false;
  }
  return aList->CopyFrom(FTabInfoList.get());
}

// Frees both lists under one lock. Afterwards the counts are zero, and a later copy into either
// creates it anew.
void TDownloadManager::DestroyTabInfoFromList() {
  const TCSGuard Guard(&TabInfoListCS);
  if (!Guard) return;
  FStartupPages.reset();
  FTabInfoList.reset();
}

bool TDownloadManager::ReadStartupPage(int aIndex, QString& aURI) {
  const TCSGuard Guard(&TabInfoListCS);
  if (!Guard || !FStartupPages || aIndex < 0 || aIndex >= FStartupPages->size()) return false;
  aURI = FStartupPages->at(aIndex);
  return true;
}

int TDownloadManager::StartupPageCount() {
  const TCSGuard Guard(&TabInfoListCS);
  return Guard && FStartupPages ? static_cast<int>(FStartupPages->size()) : 0;
}

bool TDownloadManager::CopyStartupPagesFromList(const QStringList& aList) {
  const TCSGuard Guard(&TabInfoListCS);
  if (!Guard) return false;
  FStartupPages = std::make_unique<QStringList>(aList);
  return true;
}

// Having no start-up pages is a valid answer here: the list comes back empty with true, unlike in
// CopyTabInfoToList. False means only that the lock was not taken.
bool TDownloadManager::CopyStartupPagesToList(QStringList& aList) {
  const TCSGuard Guard(&TabInfoListCS);
  if (!Guard) return false;
  aList.clear();
  if (FStartupPages) aList.append(*FStartupPages);
  return true;
}

// The message carries no pages, so changed ones must be stored with CopyStartupPagesFromList
// before this call.
void TDownloadManager::SaveStartupPages() {
  PostThreadMsg(ThreadID(TManagedThread::SettingsDB), SETTINGSDB_SAVE_STARTUP_PAGES_MSG, 0, 0);
}
