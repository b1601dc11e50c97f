#include "html/layout/uTempBitmapMutex.h"

void TTempBitmapMutex::ClearBitmap() {
  std::unique_lock<std::recursive_timed_mutex> lock(FBkgMutex, std::defer_lock);
  if (!lock.try_lock_for(FWait)) return;
  FillWhite();
}
