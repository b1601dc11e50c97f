#include "platform/win/NamedMutex.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <cerrno>
#include <ctime>

#include "platform/win/LastError.h"

namespace win {

struct TNamedMutex::Shared {
  pthread_mutex_t mutex;
  int initialized;  // set once the mutex is usable
  int refCount;     // open handles; the last one to close removes the name
};

namespace {
// Object names are limited by NAME_MAX; long names are represented by their hash.
constexpr int kMaxReadableName = 120;

bool InitMutex(pthread_mutex_t* m, bool shared) {
  pthread_mutexattr_t attr;
  if (pthread_mutexattr_init(&attr) != 0) return false;
  bool ok = pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE) == 0 &&
            pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST) == 0 &&
            (!shared || pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED) == 0) &&
            pthread_mutex_init(m, &attr) == 0;
  pthread_mutexattr_destroy(&attr);
  return ok;
}

DWORD ErrnoToCode(int err) {
  switch (err) {
    case EACCES:
    case EPERM: return ERROR_ACCESS_DENIED;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    default: return ERROR_INVALID_HANDLE;
  }
}

// Same object still behind the name? (It may have been removed by the last closer
// between our open and our lock.)
bool StillNamed(int fd, const QByteArray& objectName) {
  struct stat mine {};
  struct stat named {};
  if (fstat(fd, &mine) != 0) return false;
  QByteArray path = "/dev/shm" + objectName;
  if (stat(path.constData(), &named) != 0) return false;
  return mine.st_ino == named.st_ino && mine.st_dev == named.st_dev;
}
}  // namespace

QByteArray TNamedMutex::ObjectName(const QString& name) {
  QByteArray readable;
  const QByteArray utf8 = name.toUtf8();
  for (char c : utf8) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-' || c == '.';
    readable += plain ? QByteArray(1, c) : QByteArray("%") + QByteArray(1, c).toHex().toUpper();
  }
  if (readable.size() > kMaxReadableName)
    readable = QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toHex();
  return "/quillmere." + QByteArray::number(static_cast<qulonglong>(geteuid())) + ".mutex." + readable;
}

std::unique_ptr<TNamedMutex> TNamedMutex::Open(const QString& name) {
  auto result = std::make_unique<TNamedMutex>(PassKey{});
  if (name.isEmpty()) {
    result->FPrivate = std::make_unique<Shared>();
    if (!InitMutex(&result->FPrivate->mutex, false)) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return nullptr;
    }
    result->FShared = result->FPrivate.get();
    return result;
  }
  const QByteArray objectName = ObjectName(name);
  for (int attempt = 0; attempt < 100; ++attempt) {
    int fd = shm_open(objectName.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
      SetLastError(ErrnoToCode(errno));
      return nullptr;
    }
    struct stat st {};
    // Only our own, private objects: a name held by another user must not let them
    // take or block our locks.
    if (fstat(fd, &st) != 0 || st.st_uid != geteuid() || (st.st_mode & 077) != 0 || flock(fd, LOCK_EX) != 0) {
      close(fd);
      SetLastError(ERROR_ACCESS_DENIED);
      return nullptr;
    }
    if (!StillNamed(fd, objectName)) {
      close(fd);  // also drops the lock
      continue;
    }
    fstat(fd, &st);
    bool fresh = st.st_size == 0;
    if (fresh && ftruncate(fd, sizeof(Shared)) != 0) {
      SetLastError(ErrnoToCode(errno));
      close(fd);
      return nullptr;
    }
    void* mem = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (mem == MAP_FAILED) {
      SetLastError(ErrnoToCode(errno));
      close(fd);
      return nullptr;
    }
    auto* shared = static_cast<Shared*>(mem);
    if (!shared->initialized) {
      if (!InitMutex(&shared->mutex, true)) {
        munmap(mem, sizeof(Shared));
        close(fd);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
      }
      shared->initialized = 1;
      shared->refCount = 0;
      fresh = true;
    }
    shared->refCount++;
    flock(fd, LOCK_UN);
    result->FShared = shared;
    result->FFd = fd;
    result->FObjectName = objectName;
    result->FAlreadyExisted = !fresh;
    SetLastError(fresh ? ERROR_SUCCESS : ERROR_ALREADY_EXISTS);
    return result;
  }
  SetLastError(ERROR_ACCESS_DENIED);
  return nullptr;
}

TNamedMutex::~TNamedMutex() {
  if (FPrivate) {
    pthread_mutex_destroy(&FPrivate->mutex);
    return;
  }
  if (FFd < 0) return;
  flock(FFd, LOCK_EX);
  if (--FShared->refCount <= 0 && StillNamed(FFd, FObjectName)) shm_unlink(FObjectName.constData());
  flock(FFd, LOCK_UN);
  munmap(FShared, sizeof(Shared));
  close(FFd);
}

DWORD TNamedMutex::Wait(DWORD timeoutMs) {
  int rc;
  if (timeoutMs == INFINITE) {
    rc = pthread_mutex_lock(&FShared->mutex);
  } else {
    timespec deadline {};
    clock_gettime(CLOCK_REALTIME, &deadline);
    deadline.tv_sec += timeoutMs / 1000;
    deadline.tv_nsec += static_cast<long>(timeoutMs % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
      deadline.tv_sec += 1;
      deadline.tv_nsec -= 1000000000L;
    }
    rc = pthread_mutex_timedlock(&FShared->mutex, &deadline);
  }
  switch (rc) {
    case 0: return WAIT_OBJECT_0;
    case EOWNERDEAD:
      // We own it now; mark it usable again so that later waits succeed plainly.
      pthread_mutex_consistent(&FShared->mutex);
      SetLastError(ERROR_ABANDONED_WAIT_0);
      return WAIT_ABANDONED_0;
    case ETIMEDOUT: return WAIT_TIMEOUT;
    default: SetLastError(ErrnoToCode(rc)); return WAIT_FAILED;
  }
}

bool TNamedMutex::Release() {
  if (pthread_mutex_unlock(&FShared->mutex) != 0) {
    SetLastError(ERROR_NOT_OWNER);
    return false;
  }
  return true;
}

}  // namespace win
