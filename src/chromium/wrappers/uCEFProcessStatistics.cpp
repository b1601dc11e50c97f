/*
 * Reads process and memory figures from the text files and links under /proc. RuntimeChildren
 * filters the process list by parent, owner and executable name; both the child count and the
 * memory sum build on it. Nothing is stored between calls, so each figure is a fresh reading, and
 * unreadable entries count as zero or are skipped.
 */
#include "chromium/wrappers/uCEFProcessStatistics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

// The parent of process aPid from its stat line (after the parenthesised name,
// which may hold spaces and brackets itself); 0 when unreadable.
pid_t ParentOf(const QString& aPid) {
  QFile file(QStringLiteral("/proc/") + aPid + QStringLiteral("/stat"));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray line = file.readAll();
  // The last bracket ends the name even when the name holds brackets itself. From "42 (a) b) S 17
  // 1" the rest is " S 17 1", which splits into S, 17 and 1, so the parent is field 1.
  const qsizetype close = line.lastIndexOf(')');
  if (close < 0) return 0;
  const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
  return fields.size() >= 2 ? static_cast<pid_t>(fields[1].toLong()) : 0;
}

// The owner of a process's directory under /proc stands for the owner of the process; a failed
// stat counts as not ours.
bool OwnedByThisUser(const QString& aPid) {
  struct stat info {};
  const QByteArray path = QFile::encodeName(QStringLiteral("/proc/") + aPid);
  return ::stat(path.constData(), &info) == 0 && info.st_uid == ::getuid();
}

// Gives an empty name when the exe link cannot be read.
QString ExecutableNameOf(const QString& aPid) {
  return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/") + aPid + QStringLiteral("/exe"))).fileName();
}

bool NameMatches(const QString& aName, const QString& aOwnName, const QString& aSubprocessName) {
  // Needed because aOwnName can be empty too, and two empty names would compare as equal.
  if (aName.isEmpty()) return false;
  return aName.compare(aOwnName, Qt::CaseInsensitive) == 0 ||
         (!aSubprocessName.isEmpty() && aName.compare(aSubprocessName, Qt::CaseInsensitive) == 0);
}

// The runtime's children of this process, by process id.
std::vector<QString> RuntimeChildren(const QString& aSubprocessPath) {
  std::vector<QString> children;
  const pid_t self = ::getpid();
  const QString ownName = ExecutableNameOf(QStringLiteral("self"));
  const QString subprocessName = aSubprocessPath.isEmpty() ? QString() : QFileInfo(aSubprocessPath).fileName();
  const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    bool numeric = false;
    const long pid = entry.toLong(&numeric);
    // A process may end between the listing and this test; ParentOf then returns 0, which is never
    // our own id, and the entry is skipped.
    if (!numeric || pid == self || ParentOf(entry) != self || !OwnedByThisUser(entry)) continue;
    if (NameMatches(ExecutableNameOf(entry), ownName, subprocessName)) children.push_back(entry);
  }
  return children;
}

std::uint64_t ResidentBytesOf(const QString& aPid) {
  QFile file(QStringLiteral("/proc/") + aPid + QStringLiteral("/statm"));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = file.readAll().simplified().split(' ');
  if (fields.size() < 2) return 0;
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  // The second field of statm counts resident pages, not bytes: 1200 pages of 4096 bytes give
  // 4915200.
  return fields[1].toULongLong() * static_cast<std::uint64_t>(pageSize > 0 ? pageSize : 4096);
}

// A "Name: <n> kB" figure of /proc/meminfo in bytes; 0 when missing.
std::uint64_t MemInfoBytes(const QByteArray& aName) {
  QFile file(QStringLiteral("/proc/meminfo"));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray prefix = aName + ':';
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (!line.startsWith(prefix)) continue;
    const QList<QByteArray> fields = line.mid(prefix.size()).simplified().split(' ');
    // The kernel's kB means 1024 bytes, so "16384 kB" becomes 16777216.
    return fields.isEmpty() ? 0 : fields[0].toULongLong() * 1024U;
  }
  return 0;
}

}  // namespace

std::int32_t ChildProcessesCount(const QString& aSubprocessPath) {
  return static_cast<std::int32_t>(RuntimeChildren(aSubprocessPath).size());
}

// This process is added separately, as RuntimeChildren leaves it out.
std::uint64_t UsedMemory(const QString& aSubprocessPath) {
  std::uint64_t total = ResidentBytesOf(QStringLiteral("self"));
  for (const QString& child : RuntimeChildren(aSubprocessPath)) total += ResidentBytesOf(child);
  return total;
}

std::uint64_t TotalSystemMemory() { return MemInfoBytes("MemTotal"); }

std::uint64_t AvailableSystemMemory() { return MemInfoBytes("MemAvailable"); }

std::uint32_t SystemMemoryLoad() {
  const std::uint64_t total = TotalSystemMemory();
  const std::uint64_t available = AvailableSystemMemory();
  // Guards the division by zero and the unsigned subtraction, which would wrap round to a huge
  // number.
  if (total == 0 || available > total) return 0;
  // Whole percent, rounded down: a total of 3000 with 1000 available gives 200000 / 3000, which is
  // 66.
  return static_cast<std::uint32_t>(((total - available) * 100) / total);
}
