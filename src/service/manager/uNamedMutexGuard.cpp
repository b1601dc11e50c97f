#include "service/manager/uNamedMutexGuard.h"

#include "platform/win/LastError.h"
#include "service/manager/uServiceLog.h"

TNamedMutexGuard::TNamedMutexGuard(TMutexWrapper* aMutex) : FMutex(aMutex) {
  if (FMutex == nullptr) return;
  const TWaitResult Result = FMutex->WaitFor(win::INFINITE);
  FOwned = Result == TWaitResult::wrSignaled || Result == TWaitResult::wrAbandoned;
}

TNamedMutexGuard::~TNamedMutexGuard() {
  if (!FOwned) return;
  try {
    FMutex->Release();
  } catch (const win::EOSError& E) {
    // Owned a moment ago by this thread; a refusal leaves nothing to repair.
    qCWarning(lcService).noquote() << "a status mutex could not be released:" << E.what();
  }
}
