// What the fetch and task threads ask of the service object besides the lists:
// the storing of fetched elements in the disk caches, the image list as the text
// kind sees it, and the user downloads a fetch hands over.
#include <mutex>
#include <shared_mutex>

#include "resources/elements/uResourceCache.h"
#include "resources/elements/uResourceElement.h"
#include "resources/elements/uResourceKindViews.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uResourceHashSearch.h"
#include "service/manager/uServiceLog.h"
#include "storage/core/uCacheDBThread.h"

void TDownloadManager::PublishCacheThread(TManagedThread aThread, win::TThread* aDatabase) {
  if (aThread != TManagedThread::CacheDB && aThread != TManagedThread::BookmarksDB) return;
  const std::unique_lock Locker(CacheThreadsLock);
  if (aThread == TManagedThread::CacheDB) {
    FCacheDBThread = dynamic_cast<TCacheDBThread*>(aDatabase);
  } else {
    FBookmarksDBThread = dynamic_cast<TCommonCacheDBThread*>(aDatabase);
  }
}

void TDownloadManager::StoreResourceElement(TResourceElement* aElement) {
  if (aElement == nullptr || !aElement->SaveToCache) return;
  const std::shared_lock Locker(CacheThreadsLock);
  if (FCacheDBThread == nullptr || FBookmarksDBThread == nullptr) return;
  TResourceCacheSource Source(*aElement);
  FCacheDBThread->StoreResourceElement(&Source);
  // A favicon also goes to the bookmarks, which show it.
  if (aElement->IsImage() && aElement->IsFavIcon()) FBookmarksDBThread->StoreResourceElement(&Source);
}

std::unique_ptr<TResourceElement> TDownloadManager::CreateImageResource() {
  return NewKindElement(TCachedElementKind::Image);
}

TResourceElement* TDownloadManager::AddImageResource(std::unique_ptr<TResourceElement> aImage, bool& aAdded) {
  aAdded = false;
  if (!aImage) return nullptr;
  const TCSGuard Guard(&DMImagesCS);
  if (!Guard || !FImageResourceList) return nullptr;
  int Index = 0;
  if (TResourceElement* Listed = FindListedResource(*FImageResourceList, *aImage, Index)) return Listed;
  aAdded = true;
  TResourceElement* Added = aImage.release();
  FImageResourceList->Insert(Index, Added);
  return Added;
}

void TDownloadManager::DecodeAndAnimateImage(TResourceElement* aImage) {
  if (aImage == nullptr) return;
  aImage->ProcessElement();
  if (auto* Image = dynamic_cast<IImageResourceKind*>(aImage)) Image->StartAnimation();
}
