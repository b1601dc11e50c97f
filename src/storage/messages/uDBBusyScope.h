#pragma once
// Status 2 (busy) for the run of a database worker: the status it found comes back
// when the scope ends, so a worker that another one calls leaves its caller busy.
// A failed database (status 3) is never covered up.
#include "storage/core/uDatabaseThread.h"

class TDBBusyScope {
 public:
  explicit TDBBusyScope(TDatabaseThread& aThread, bool aActive = true)
      : FThread(aThread), FActive(aActive), FPrevious(aThread.Status()) {
    if (FActive) FThread.SetStatus(THREAD_STATUS_BUSY);
  }
  TDBBusyScope(const TDBBusyScope&) = delete;
  TDBBusyScope& operator=(const TDBBusyScope&) = delete;
  ~TDBBusyScope() {
    if (!FActive || FThread.Status() == THREAD_STATUS_ERROR) return;
    FThread.SetStatus(FPrevious == THREAD_STATUS_BUSY ? THREAD_STATUS_BUSY : THREAD_STATUS_IDLE);
  }

 private:
  TDatabaseThread& FThread;
  const bool FActive;
  const int FPrevious;
};
