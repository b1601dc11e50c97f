#pragma once
// Holds a named mutex for a scope. A mutex whose previous owner died while holding
// it is owned all the same: what it guards is a few plain numbers that stay
// consistent at every moment.
#include "foundation/uMutexWrapper.h"

class TNamedMutexGuard {
 public:
  explicit TNamedMutexGuard(TMutexWrapper* aMutex);
  ~TNamedMutexGuard();
  TNamedMutexGuard(const TNamedMutexGuard&) = delete;
  TNamedMutexGuard& operator=(const TNamedMutexGuard&) = delete;
  bool Owned() const { return FOwned; }

 private:
  TMutexWrapper* FMutex;
  bool FOwned = false;
};
