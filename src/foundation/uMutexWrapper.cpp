#include "foundation/uMutexWrapper.h"

#include "platform/win/LastError.h"

TMutexWrapper::TMutexWrapper(const QString& aName, bool /*aLog*/) : FHandle(win::TNamedMutex::Open(aName)) {
  if (!FHandle) win::RaiseLastOSError();
}

TMutexWrapper::~TMutexWrapper() = default;

void TMutexWrapper::Acquire() {
  const win::DWORD result = FHandle->Wait(win::INFINITE);
  if (result != win::WAIT_OBJECT_0) win::RaiseLastOSError();
}

void TMutexWrapper::Release() {
  if (!FHandle->Release()) win::RaiseLastOSError();
}

TWaitResult TMutexWrapper::WaitFor(win::DWORD Timeout) {
  switch (FHandle->Wait(Timeout)) {
    case win::WAIT_OBJECT_0: return TWaitResult::wrSignaled;
    case win::WAIT_ABANDONED_0: return TWaitResult::wrAbandoned;
    case win::WAIT_TIMEOUT: return TWaitResult::wrTimeout;
    default: return TWaitResult::wrError;
  }
}
