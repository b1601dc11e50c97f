#include "platform/win/NamedMutex.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <ctime>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/win/LastError.h"

namespace win {
namespace {
// Object names are limited by NAME_MAX; long names are represented by their hash.
constexpr int kMaxReadableName = 120;

struct SharedBlock {
  pthread_mutex_t mutex;
  int initialized;  // set once the mutex is usable
  int refCount;     // processes that have it mapped; the last one removes the name
};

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

// Same object still behind the name? (The last closer of another process may have
// removed it between our open and our lock.)
bool StillNamed(int fd, const QByteArray& objectName) {
  struct stat mine {};
  struct stat named {};
  if (fstat(fd, &mine) != 0) return false;
  const QByteArray path = "/dev/shm" + objectName;
  if (stat(path.constData(), &named) != 0) return false;
  return mine.st_ino == named.st_ino && mine.st_dev == named.st_dev;
}
}  // namespace

struct TNamedMutex::Mapping {
  QByteArray objectName;  // empty for an unnamed mutex
  int fd = -1;
  SharedBlock* block = nullptr;
  std::unique_ptr<SharedBlock> privateBlock;
  // The thread of this process that owns the mutex, and how often it acquired it.
  // Kept here so that a release by a thread that does not own it is refused before
  // it reaches the lock, and so that a mapping stays while one of ours holds it.
  std::atomic<std::thread::id> owner{};
  int depth = 0;  // touched by the owner only
  int handles = 0;           // under the registry lock
  bool fresh = false;

  ~Mapping() {
    if (privateBlock) {
      pthread_mutex_destroy(&privateBlock->mutex);
      return;
    }
    flock(fd, LOCK_EX);
    if (--block->refCount <= 0 && StillNamed(fd, objectName)) shm_unlink(objectName.constData());
    flock(fd, LOCK_UN);
    munmap(block, sizeof(SharedBlock));
    close(fd);
  }
};

namespace {
struct MappingRegistry {
  std::mutex m;
  std::map<QByteArray, std::weak_ptr<TNamedMutex::Mapping>> open;
  // Mappings whose last handle closed while a thread of ours held the mutex.
  std::vector<std::shared_ptr<TNamedMutex::Mapping>> pinned;
};
MappingRegistry& Registry() {
  static MappingRegistry registry;
  return registry;
}

std::shared_ptr<TNamedMutex::Mapping> MapObject(const QByteArray& objectName) {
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
    if (st.st_size == 0 && ftruncate(fd, sizeof(SharedBlock)) != 0) {
      SetLastError(ErrnoToCode(errno));
      close(fd);
      return nullptr;
    }
    void* mem = mmap(nullptr, sizeof(SharedBlock), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (mem == MAP_FAILED) {
      SetLastError(ErrnoToCode(errno));
      close(fd);
      return nullptr;
    }
    auto* block = static_cast<SharedBlock*>(mem);
    bool fresh = false;
    if (!block->initialized) {
      if (!InitMutex(&block->mutex, true)) {
        munmap(mem, sizeof(SharedBlock));
        close(fd);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
      }
      block->initialized = 1;
      block->refCount = 0;
      fresh = true;
    }
    block->refCount++;
    flock(fd, LOCK_UN);
    auto mapping = std::make_shared<TNamedMutex::Mapping>();
    mapping->objectName = objectName;
    mapping->fd = fd;
    mapping->block = block;
    mapping->fresh = fresh;
    return mapping;
  }
  SetLastError(ERROR_ACCESS_DENIED);
  return nullptr;
}
}  // namespace

// Several test runs of one user would otherwise share, and wait on, each other's
// database mutexes; a run sets QUILLMERE_OBJECT_SCOPE (letters and digits) and
// every process it starts inherits it. Anything else in it is ignored.
QByteArray ObjectScope() {
  const QByteArray scope = qgetenv("QUILLMERE_OBJECT_SCOPE");
  if (scope.isEmpty() || scope.size() > 32) return {};
  for (char c : scope)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return {};
  return "." + scope;
}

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
  return "/quillmere." + QByteArray::number(static_cast<qulonglong>(geteuid())) + ObjectScope() + ".mutex." + readable;
}

TNamedMutex::TNamedMutex(PassKey) {}

std::unique_ptr<TNamedMutex> TNamedMutex::Open(const QString& name) {
  auto result = std::make_unique<TNamedMutex>(PassKey{});
  if (name.isEmpty()) {
    auto mapping = std::make_shared<Mapping>();
    mapping->privateBlock = std::make_unique<SharedBlock>();
    if (!InitMutex(&mapping->privateBlock->mutex, false)) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return nullptr;
    }
    mapping->block = mapping->privateBlock.get();
    mapping->handles = 1;
    result->FMapping = std::move(mapping);
    return result;
  }
  const QByteArray objectName = ObjectName(name);
  auto& registry = Registry();
  std::lock_guard lock(registry.m);
  std::shared_ptr<Mapping> mapping = registry.open[objectName].lock();
  bool existed = true;
  if (!mapping) {
    mapping = MapObject(objectName);
    if (!mapping) {
      registry.open.erase(objectName);
      return nullptr;
    }
    registry.open[objectName] = mapping;
    existed = !mapping->fresh;
  }
  ++mapping->handles;
  result->FMapping = std::move(mapping);
  result->FAlreadyExisted = existed;
  SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return result;
}

TNamedMutex::~TNamedMutex() {
  if (!FMapping || FMapping->privateBlock) return;
  auto& registry = Registry();
  std::lock_guard lock(registry.m);
  if (--FMapping->handles > 0) return;
  registry.open.erase(FMapping->objectName);
  if (FMapping->owner.load() != std::thread::id{}) registry.pinned.push_back(std::move(FMapping));
}

DWORD TNamedMutex::Wait(DWORD timeoutMs) {
  pthread_mutex_t* m = &FMapping->block->mutex;
  int rc;
  if (timeoutMs == INFINITE) {
    rc = pthread_mutex_lock(m);
  } else {
    // The lock's deadline is on the wall clock, which may be stepped or slewed
    // while we wait: measure the wait on the monotonic clock and wait again for
    // whatever is left when the wall clock ran ahead.
    const auto start = std::chrono::steady_clock::now();
    const auto limit = std::chrono::milliseconds(timeoutMs);
    for (;;) {
      const auto left = limit - std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - start);
      const long leftMs = std::max<long>(0, static_cast<long>(left.count()));
      timespec deadline {};
      clock_gettime(CLOCK_REALTIME, &deadline);
      deadline.tv_sec += leftMs / 1000;
      deadline.tv_nsec += (leftMs % 1000) * 1000000L;
      if (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1000000000L;
      }
      rc = pthread_mutex_timedlock(m, &deadline);
      if (rc != ETIMEDOUT || std::chrono::steady_clock::now() - start >= limit) break;
    }
  }
  switch (rc) {
    case 0:
      FMapping->owner.store(std::this_thread::get_id());
      ++FMapping->depth;
      return WAIT_OBJECT_0;
    case EOWNERDEAD:
      // We own it now; mark it usable again so that later waits succeed plainly.
      // A dead owner of this process left its count behind: start afresh.
      pthread_mutex_consistent(m);
      FMapping->owner.store(std::this_thread::get_id());
      FMapping->depth = 1;
      SetLastError(ERROR_ABANDONED_WAIT_0);
      return WAIT_ABANDONED_0;
    case ETIMEDOUT: return WAIT_TIMEOUT;
    default: SetLastError(ErrnoToCode(rc)); return WAIT_FAILED;
  }
}

bool TNamedMutex::Release() {
  if (FMapping->owner.load() != std::this_thread::get_id()) {
    SetLastError(ERROR_NOT_OWNER);
    return false;
  }
  if (--FMapping->depth == 0) FMapping->owner.store(std::thread::id{});
  if (pthread_mutex_unlock(&FMapping->block->mutex) != 0) {
    SetLastError(ERROR_NOT_OWNER);
    return false;
  }
  return true;
}

}  // namespace win
