// What the service object gives the cache database thread: its resource IDs, two
// settings read under the configuration lock, and the maker of cached copies.
#include "resources/elements/uResourceCache.h"
#include "service/manager/uDownloadManager.h"

quint32 TDownloadManager::GetNextResourceID() {
  return static_cast<quint32>(NextIdentifier(ResIDGeneratorCS, FResIDGenerator));
}

qint64 TDownloadManager::MaxDatabaseSize() {
  const TCSGuard Guard(&ConfigCS);
  return Guard ? FMaxDatabaseSize : 0;
}

int TDownloadManager::MaxHistoryLongevity() {
  const TCSGuard Guard(&ConfigCS);
  // During tear-down no rule applies: 0 would delete every row.
  return Guard ? FMaxHistoryLongevity : -1;
}

ICachedElementFactory* TDownloadManager::CachedElementFactory() {
  std::call_once(FCachedElementFactoryOnce, [this] {
    FCachedElementFactory = std::make_shared<TCachedElementFactory>([this] { return GetNextResourceID(); });
  });
  return FCachedElementFactory.get();
}
