#include "platform/win/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "platform/win/NamedMutex.h"
#include "platform/win/PlatformLog.h"

namespace win {

namespace {
constexpr char kLockFileName[] = "/instance.lock";
}  // namespace

bool EnsurePrivateFolder(const QString& aFolder) {
  const QByteArray Path = QFile::encodeName(aFolder);
  if (mkdir(Path.constData(), 0700) != 0 && errno != EEXIST) {
    qCWarning(lcPlatform, "single instance: cannot make %s: %s", Path.constData(), strerror(errno));
    return false;
  }
  struct stat St {};
  if (lstat(Path.constData(), &St) != 0 || !S_ISDIR(St.st_mode) || St.st_uid != geteuid() ||
      (St.st_mode & 0077) != 0) {
    qCWarning(lcPlatform, "single instance: %s is no private folder of ours", Path.constData());
    return false;
  }
  return true;
}

QString PrivateRuntimeFolder() {
  QString Base = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (Base.isEmpty() || !QDir::isAbsolutePath(Base)) Base = QDir::tempPath();
  const QString Folder = Base + QStringLiteral("/quillmere-") + QString::number(geteuid()) +
                         QString::fromLatin1(ObjectScope());
  return EnsurePrivateFolder(Folder) ? Folder : QString();
}

TInstanceLock::TInstanceLock(PassKey, int aFd, QString aFolder, bool aAcquired)
    : FFd(aFd), FFolder(std::move(aFolder)), FAcquired(aAcquired) {}

std::unique_ptr<TInstanceLock> TInstanceLock::Take(const QString& aFolder) {
  const QByteArray Path = QFile::encodeName(aFolder + QLatin1String(kLockFileName));
  // A holder removes the file before it lets go: a lock taken on a file that is
  // no longer the one at the path is worth nothing, so take the new one.
  for (int Attempt = 0; Attempt < 5; ++Attempt) {
    const int Fd = open(Path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // The holder of a moment ago may just have removed the folder.
    if (Fd < 0 && errno == ENOENT && EnsurePrivateFolder(aFolder)) continue;
    if (Fd < 0) {
      qCWarning(lcPlatform, "single instance: cannot open the lock: %s", strerror(errno));
      return nullptr;
    }
    if (flock(Fd, LOCK_EX | LOCK_NB) != 0) {
      const bool Held = errno == EWOULDBLOCK;
      if (!Held) qCWarning(lcPlatform, "single instance: cannot lock: %s", strerror(errno));
      return std::make_unique<TInstanceLock>(PassKey{}, Fd, aFolder, false);
    }
    struct stat Held {};
    struct stat Named {};
    if (fstat(Fd, &Held) == 0 && stat(Path.constData(), &Named) == 0 && Held.st_ino == Named.st_ino &&
        Held.st_dev == Named.st_dev)
      return std::make_unique<TInstanceLock>(PassKey{}, Fd, aFolder, true);
    close(Fd);
  }
  return nullptr;
}

TInstanceLock::~TInstanceLock() {
  if (FFd < 0) return;
  if (FAcquired) {
    unlink(QFile::encodeName(FFolder + QLatin1String(kLockFileName)).constData());
    // Fails while something else is left in it, which then stays.
    rmdir(QFile::encodeName(FFolder).constData());
  }
  close(FFd);
}

}  // namespace win
