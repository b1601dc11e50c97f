#include "platform/win/Processes.h"

#include <dirent.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <functional>
#include <memory>

#include "platform/win/LastError.h"

namespace win {
namespace {

// The whole of a /proc file; their sizes read as 0, so they are read to their end.
bool ReadProcFile(const QString& aPath, QByteArray& aContent) {
  QFile File(aPath);
  if (!File.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
  aContent.clear();
  char Chunk[4096];
  for (;;) {
    const qint64 Count = File.read(Chunk, sizeof Chunk);
    if (Count < 0) return false;
    if (Count == 0) return true;
    aContent.append(Chunk, Count);
  }
}

// The stat line of a process: its state, parent and start time. Returns false for
// a process that is gone or ended (zombie or dead).
bool ReadStat(DWORD aProcessId, TProcessEntry& aEntry) {
  QByteArray Line;
  if (!ReadProcFile(QStringLiteral("/proc/%1/stat").arg(aProcessId), Line)) return false;
  // The command name in parentheses may itself hold spaces and parentheses; the
  // fields that follow start after the last ")".
  const qsizetype Close = Line.lastIndexOf(')');
  if (Close < 0) return false;
  const QList<QByteArray> Fields = Line.mid(Close + 2).split(' ');
  // Fields from the state on: 0 state, 1 parent, ..., 19 start time.
  constexpr int kState = 0;
  constexpr int kParent = 1;
  constexpr int kStartTime = 19;
  if (Fields.size() <= kStartTime || Fields[kState].isEmpty()) return false;
  const char State = Fields[kState][0];
  if (State == 'Z' || State == 'X' || State == 'x') return false;
  bool ParentOk = false;
  bool StartOk = false;
  aEntry.ParentProcessId = Fields[kParent].toUInt(&ParentOk);
  aEntry.StartTime = Fields[kStartTime].toULongLong(&StartOk);
  return ParentOk && StartOk;
}

bool ReadUserId(DWORD aProcessId, std::uint32_t& aUserId) {
  QByteArray Status;
  if (!ReadProcFile(QStringLiteral("/proc/%1/status").arg(aProcessId), Status)) return false;
  for (const QByteArray& Line : Status.split('\n')) {
    if (!Line.startsWith("Uid:")) continue;
    const QList<QByteArray> Ids = Line.mid(4).simplified().split(' ');
    bool Ok = false;
    aUserId = Ids.value(0).toUInt(&Ok);
    return Ok;
  }
  return false;
}

QString ReadExePath(DWORD aProcessId) {
  return QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(aProcessId));
}

// pid_t is signed: a large identifier would turn into a process group, and -1
// into every process we may signal.
bool IsValidProcessId(DWORD aProcessId) { return aProcessId != 0 && aProcessId <= static_cast<DWORD>(INT_MAX); }

// A pidfd holds on to one process: signals sent through it can only reach that
// process, never another one that was given its id after it ended. The calls go
// through syscall(): Debian 12's C library declares its wrappers without C linkage.
class TPidFd {
 public:
  explicit TPidFd(DWORD aProcessId)
      : FFd(static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(aProcessId), 0U))) {}
  TPidFd(const TPidFd&) = delete;
  TPidFd& operator=(const TPidFd&) = delete;
  ~TPidFd() {
    if (FFd >= 0) ::close(FFd);
  }
  int Get() const { return FFd; }

 private:
  int FFd;
};

// Opens the process first and reads what /proc shows under its id afterwards: as
// long as the process has not been reaped, that is the opened process itself. Only
// then, and only for a process of ours that aIsTarget accepts, is it killed.
bool SignalIfStill(DWORD aProcessId, const std::function<bool(const TProcessEntry&)>& aIsTarget) {
  if (!IsValidProcessId(aProcessId)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const TPidFd Process(aProcessId);
  TProcessEntry Now;
  if (Process.Get() < 0 || !ProcessInfo(aProcessId, Now)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  if (Now.UserId != getuid()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  if (!aIsTarget(Now)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  if (::syscall(SYS_pidfd_send_signal, Process.Get(), SIGKILL, nullptr, 0U) != 0) {
    SetLastError(errno == EPERM ? ERROR_ACCESS_DENIED : ERROR_INVALID_PARAMETER);
    return false;
  }
  return true;
}

}  // namespace

bool ProcessCommandLine(DWORD aProcessId, QList<QByteArray>& aArguments) {
  aArguments.clear();
  QByteArray Content;
  if (!IsValidProcessId(aProcessId) || !ReadProcFile(QStringLiteral("/proc/%1/cmdline").arg(aProcessId), Content))
    return false;
  // Every argument ends with a NUL; an ended process shows an empty file.
  if (Content.isEmpty()) return false;
  if (Content.endsWith('\0')) Content.chop(1);
  aArguments = Content.split('\0');
  return true;
}

bool ProcessEnvironmentValue(DWORD aProcessId, const QByteArray& aName, QByteArray& aValue) {
  aValue.clear();
  QByteArray Content;
  if (aName.isEmpty() || !IsValidProcessId(aProcessId) ||
      !ReadProcFile(QStringLiteral("/proc/%1/environ").arg(aProcessId), Content))
    return false;
  const QByteArray Prefix = aName + '=';
  for (const QByteArray& Entry : Content.split('\0')) {
    if (!Entry.startsWith(Prefix)) continue;
    aValue = Entry.mid(Prefix.size());
    return true;
  }
  return false;
}

bool ProcessInfo(DWORD aProcessId, TProcessEntry& aEntry) {
  if (!IsValidProcessId(aProcessId)) return false;
  TProcessEntry Entry;
  Entry.ProcessId = aProcessId;
  if (!ReadStat(aProcessId, Entry) || !ReadUserId(aProcessId, Entry.UserId)) return false;
  Entry.ExePath = ReadExePath(aProcessId);
  aEntry = Entry;
  return true;
}

bool ProcessSnapshot(std::vector<TProcessEntry>& aEntries) {
  aEntries.clear();
  const std::unique_ptr<DIR, int (*)(DIR*)> Dir(opendir("/proc"), closedir);
  if (!Dir) return false;
  while (const dirent* Item = readdir(Dir.get())) {
    bool Numeric = false;
    const DWORD Id = QByteArray(Item->d_name).toUInt(&Numeric);
    if (!Numeric) continue;
    TProcessEntry Entry;
    if (ProcessInfo(Id, Entry)) aEntries.push_back(Entry);
  }
  return true;
}

DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

QString CurrentExePath() { return QFile::symLinkTarget(QStringLiteral("/proc/self/exe")); }

bool IsProcessRunning(DWORD aProcessId) {
  TProcessEntry Entry;
  return IsValidProcessId(aProcessId) && ReadStat(aProcessId, Entry);
}

bool TerminateProcess(DWORD aProcessId) {
  return SignalIfStill(aProcessId, [](const TProcessEntry&) { return true; });
}

bool TerminateProcess(const TProcessEntry& aExpected) {
  return SignalIfStill(aExpected.ProcessId, [&aExpected](const TProcessEntry& aNow) {
    return aNow.StartTime == aExpected.StartTime && aNow.ExePath == aExpected.ExePath;
  });
}

}  // namespace win
