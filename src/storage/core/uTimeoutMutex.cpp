#include "storage/core/uTimeoutMutex.h"

#include "platform/win/LastError.h"

TMutex::TMutex(const QString& aName) : FHandle(win::TNamedMutex::Open(aName)) {
  if (!FHandle) win::RaiseLastOSError();
}

TMutex::~TMutex() = default;

void TMutex::Acquire() {
  if (WaitFor(win::INFINITE) == TWaitResult::wrError) win::RaiseLastOSError();
}

void TMutex::Release() {
  if (!FHandle->Release()) win::RaiseLastOSError();
}

TWaitResult TMutex::WaitFor(win::DWORD aTimeout) {
  switch (FHandle->Wait(aTimeout)) {
    case win::WAIT_OBJECT_0: return TWaitResult::wrSignaled;
    case win::WAIT_ABANDONED_0: return TWaitResult::wrAbandoned;
    case win::WAIT_TIMEOUT: return TWaitResult::wrTimeout;
    default: return TWaitResult::wrError;
  }
}

void TTimeoutMutex::Acquire() {
  switch (WaitFor(FTimeout)) {
    case TWaitResult::wrSignaled:
    case TWaitResult::wrAbandoned: return;
    case TWaitResult::wrTimeout:
      // A wait that timed out leaves no error code of its own; name the time-out
      // so that the raised error says what happened.
      win::SetLastError(win::ERROR_TIMEOUT);
      win::RaiseLastOSError();
    default: win::RaiseLastOSError();
  }
}
