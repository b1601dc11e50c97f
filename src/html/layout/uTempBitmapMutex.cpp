/*
 * Fills the surface white only once its background mutex has been obtained.
 */
#include "html/layout/uTempBitmapMutex.h"

#include "foundation/uTimedLock.h"

void TTempBitmapMutex::ClearBitmap() {
  std::unique_lock<std::recursive_timed_mutex> lock(FBkgMutex, std::defer_lock);
  if (!TryLockFor(lock, FWait)) return;
  FillWhite();
}
