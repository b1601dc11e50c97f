/*
 * Builds the cache database thread through the shared factory; the caller owns it.
 */
#include "service/manager/uCacheDBStarter.h"

#include "storage/core/uCacheDBThread.h"

std::unique_ptr<win::TThread> NewCacheDBThread(IDatabaseOwner* aOwner, ICacheDBOwner* aCacheOwner) {
  return CreateDatabaseThread<TCacheDBThread>(aOwner, aCacheOwner);
}
