/*
 * Keeps one process-wide callback behind a mutex and passes icon library names to it.
 */
#include "service/manager/uIconLibraryLink.h"

#include <mutex>

namespace {

std::mutex& SetterLock() {
  static std::mutex Lock;
  return Lock;
}

TIconLibraryNameSetter& Setter() {
  static TIconLibraryNameSetter Value;
  return Value;
}

}  // namespace

void RegisterIconLibraryNameSetter(TIconLibraryNameSetter aSetter) {
  const std::lock_guard Guard(SetterLock());
  Setter() = std::move(aSetter);
}

bool SetIconLibraryName(const QString& aLibraryName) {
  TIconLibraryNameSetter Current;
  {
    const std::lock_guard Guard(SetterLock());
    // Copied so that the callback runs unlocked: it may register or unregister a setter itself
    // without deadlocking on the mutex.
    Current = Setter();
  }
  if (!Current) return false;
  Current(aLibraryName);
  return true;
}
