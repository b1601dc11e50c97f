#pragma once
// The drawing surface of a sub-document: its mutex is the sub-document's background
// mutex, so clearing the surface and copying it to the screen never overlap. The
// thread that holds it may take it again (a resize clears the surface it re-made).
#include <chrono>
#include <mutex>

#include "html/layout/uTempBitmap.h"

class TTempBitmapMutex : public TTempBitmap {
 public:
  // How long a user waits for the mutex before it skips its work.
  static constexpr std::chrono::milliseconds kBkgMutexWait{2000};

  TTempBitmapMutex(const QString& aDefaultFont, qint32 aWidth, qint32 aHeight,
                   std::chrono::milliseconds aWait = kBkgMutexWait)
      : TTempBitmap(aDefaultFont, aWidth, aHeight), FWait(aWait) {}

  // Fills white under the mutex; leaves the bitmap as it is when the wait times out.
  void ClearBitmap() override;
  // Shared with the sub-document, which waits on it as long as this surface does.
  std::recursive_timed_mutex& BkgMutex() { return FBkgMutex; }
  std::chrono::milliseconds Wait() const { return FWait; }

 private:
  // Guards the surface's pixels against a copy to the screen.
  std::recursive_timed_mutex FBkgMutex;
  const std::chrono::milliseconds FWait;
};
