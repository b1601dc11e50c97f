#pragma once
// Named mutexes of the class-library kind: TMutex waits without limit and counts an
// abandoned mutex (its owner died holding it) as acquired; TTimeoutMutex gives up
// after Timeout milliseconds and raises the operating-system error instead, so a
// caller that cannot get the lock in time carries on without it.
#include <QString>
#include <memory>

#include "foundation/uMutexWrapper.h"
#include "platform/win/NamedMutex.h"
#include "platform/win/WinTypes.h"

class TMutex {
 public:
  // Creates or opens the mutex of that name (an empty name gives one of this
  // process only). The security attributes and the initial-owner flag of the class
  // library are not kept: the mutex is per user and never created owned. Throws
  // win::EOSError when the mutex cannot be made.
  explicit TMutex(const QString& aName);
  TMutex(const TMutex&) = delete;
  TMutex& operator=(const TMutex&) = delete;
  virtual ~TMutex();

  // Returns once owned (also when the previous owner died holding it); throws
  // win::EOSError when the wait fails.
  virtual void Acquire();
  // Throws win::EOSError when the calling thread does not own the mutex.
  void Release();
  TWaitResult WaitFor(win::DWORD aTimeout);

 private:
  std::unique_ptr<win::TNamedMutex> FHandle;
};

class TTimeoutMutex : public TMutex {
 public:
  using TMutex::TMutex;

  win::DWORD Timeout() const { return FTimeout; }
  void SetTimeout(win::DWORD aValue) { FTimeout = aValue; }

  // Waits Timeout milliseconds. On a time-out (error ERROR_TIMEOUT) or a failed
  // wait it raises win::EOSError; the caller then does not own the mutex and must
  // not release it.
  void Acquire() override;

 private:
  win::DWORD FTimeout = 0;
};
