#pragma once
// A named mutex shared by every thread and process of this user that opens the
// same name (the web tabs name theirs after the product word, the browser id and
// a suffix). Acquire waits without a time-out; a failed wait, and also an abandoned
// mutex, raise the operating-system error, so the caller falls back to its default
// and its cleanup step releases the ownership that an abandoned mutex handed over.
#include <QString>
#include <memory>

#include "platform/win/NamedMutex.h"
#include "platform/win/WinTypes.h"

enum class TWaitResult { wrSignaled, wrTimeout, wrAbandoned, wrError, wrIOCompletion };

class TMutexWrapper {
 public:
  // Creates or opens the mutex (an empty name gives an unnamed one); throws
  // win::EOSError when it cannot. aLog is accepted and has no effect.
  TMutexWrapper(const QString& aName, bool aLog = false);
  TMutexWrapper(const TMutexWrapper&) = delete;
  TMutexWrapper& operator=(const TMutexWrapper&) = delete;
  virtual ~TMutexWrapper();

  // Returns once owned; throws win::EOSError for every other outcome of the wait.
  virtual void Acquire();
  // Throws win::EOSError when the calling thread does not own the mutex.
  virtual void Release();
  TWaitResult WaitFor(win::DWORD Timeout);

 private:
  std::unique_ptr<win::TNamedMutex> FHandle;
};
