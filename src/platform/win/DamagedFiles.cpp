#include "platform/win/DamagedFiles.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QFile>
#include <cerrno>
#include <mutex>

namespace win {
namespace {

// Far more damaged copies of one file than anyone keeps; past this the move fails.
constexpr int kMaxSameSecondCopies = 1000;

std::mutex& HandlerLock() {
  static std::mutex Lock;
  return Lock;
}

// Guarded by HandlerLock.
TDamagedFileHandler& Handler() {
  static TDamagedFileHandler Installed;
  return Installed;
}

bool EntryExists(const QByteArray& aPath) {
  struct stat Info {};
  return ::lstat(aPath.constData(), &Info) == 0;
}

// A rename that never replaces what is at the new name.
bool RenameNoReplace(const QByteArray& aFrom, const QByteArray& aTo) {
  if (::renameat2(AT_FDCWD, aFrom.constData(), AT_FDCWD, aTo.constData(), RENAME_NOREPLACE) == 0) return true;
  // File systems without the flag: test first, then rename.
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (EntryExists(aTo)) {
    errno = EEXIST;
    return false;
  }
  return ::rename(aFrom.constData(), aTo.constData()) == 0;
}

}  // namespace

bool MoveDamagedFileAside(const QString& aPath, QString& aKeptAs) {
  aKeptAs.clear();
  const QByteArray From = QFile::encodeName(aPath);
  if (aPath.isEmpty() || !EntryExists(From)) return false;
  const QString Base =
      aPath + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  for (int Copy = 1; Copy <= kMaxSameSecondCopies; ++Copy) {
    const QString Candidate = Copy == 1 ? Base : Base + u'-' + QString::number(Copy);
    if (RenameNoReplace(From, QFile::encodeName(Candidate))) {
      aKeptAs = Candidate;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

void SetDamagedFileHandler(TDamagedFileHandler aHandler) {
  const std::lock_guard<std::mutex> Guard(HandlerLock());
  Handler() = std::move(aHandler);
}

void ReportDamagedFile(const QString& aPath, const QString& aKeptAs) {
  TDamagedFileHandler Current;
  {
    const std::lock_guard<std::mutex> Guard(HandlerLock());
    Current = Handler();
  }
  // Called outside the lock: a handler that shows a box may take its time.
  if (Current) Current(aPath, aKeptAs);
}

}  // namespace win
