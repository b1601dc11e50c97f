#pragma once
// A named mutex shared by every process of the same user that opens the name:
// re-entrant for the owning thread, and "abandoned" when its owner died holding
// it (the next acquirer then owns it). It lives in POSIX shared memory as a
// robust, process-shared, recursive pthread mutex; the object's name carries the
// user id (and the scope a test run sets in QUILLMERE_OBJECT_SCOPE) and is created
// mode 0600, so another user can neither take nor block it.
//
// A thread that ends holding the mutex is recorded by the kernel at the address
// where the mutex is mapped; that mapping therefore stays while a thread of this
// process may hold the mutex, even after the last handle closed.
#include <QString>
#include <memory>

#include "platform/win/WinTypes.h"

namespace win {

class TNamedMutex {
 public:
  // Creates or opens the mutex; an empty name gives a mutex of this process only.
  // nullptr on failure, with the last error set.
  static std::unique_ptr<TNamedMutex> Open(const QString& name);
  struct PassKey {
    explicit PassKey() = default;
  };
  explicit TNamedMutex(PassKey);
  ~TNamedMutex();
  TNamedMutex(const TNamedMutex&) = delete;
  TNamedMutex& operator=(const TNamedMutex&) = delete;

  // WAIT_OBJECT_0, WAIT_ABANDONED_0 (owned, previous owner died), WAIT_TIMEOUT or
  // WAIT_FAILED with the last error set.
  DWORD Wait(DWORD timeoutMs);
  // False with ERROR_NOT_OWNER when the calling thread does not own it.
  bool Release();
  bool AlreadyExisted() const { return FAlreadyExisted; }

  // The shared-memory object behind a name (for tests and diagnostics).
  static QByteArray ObjectName(const QString& name);

  // One mapping of the shared object per name and process, shared by every handle
  // of that name in the process (internal).
  struct Mapping;

 private:
  std::shared_ptr<Mapping> FMapping;
  bool FAlreadyExisted = false;
};

// The scope a test run sets in QUILLMERE_OBJECT_SCOPE (letters and digits, at
// most 32), with a leading "."; empty when unset or malformed. Other per-user
// objects (the single-instance lock, the hand-over socket) carry it too.
QByteArray ObjectScope();

}  // namespace win
