#pragma once
// The running processes as /proc shows them, and ending them. Identifiers are
// 32-bit; 0 names no process. Only processes of the user we run as are ever
// ended, as an unprivileged Windows program can end only its own, and a process
// is signalled through a pidfd opened before its identity is checked, so that an
// id freed and handed to another process meanwhile is never signalled.
#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

#include "platform/win/WinTypes.h"

namespace win {

struct TProcessEntry {
  DWORD ProcessId = 0;
  DWORD ParentProcessId = 0;
  // Full path of the executable; empty when it cannot be read (a kernel thread,
  // another user's process when we are not privileged).
  QString ExePath;
  // Real user id, and the start time in clock ticks after boot.
  std::uint32_t UserId = 0;
  std::uint64_t StartTime = 0;
};

// Every process that could be read at the moment of the call. False when the
// process list cannot be read at all.
[[nodiscard]] bool ProcessSnapshot(std::vector<TProcessEntry>& aEntries);
// The entry of one process; false when it does not exist (or has ended and
// waits only to be reaped).
[[nodiscard]] bool ProcessInfo(DWORD aProcessId, TProcessEntry& aEntry);

// The arguments of the process's command line, the program first. False when
// the process is gone or its command line cannot be read.
[[nodiscard]] bool ProcessCommandLine(DWORD aProcessId, QList<QByteArray>& aArguments);
// The value of a variable of the environment the process was started with. False
// when the process has no such variable or its environment cannot be read (that
// of another user's process never can).
[[nodiscard]] bool ProcessEnvironmentValue(DWORD aProcessId, const QByteArray& aName, QByteArray& aValue);

DWORD GetCurrentProcessId();
// Path of this process's executable.
QString CurrentExePath();

// True while the process exists and has not ended (a process that ended but was
// not reaped yet counts as ended).
bool IsProcessRunning(DWORD aProcessId);
// Ends the process at once (it cannot clean up, as with Windows' termination).
// False, with the last error set, for 0, a process that does not exist or one of
// another user.
bool TerminateProcess(DWORD aProcessId);
// Ends the process only while its id still names the process the entry was read
// from: same user, same start time and same executable. False, with the last
// error set, when it is gone or its id now names another process.
bool TerminateProcess(const TProcessEntry& aExpected);

}  // namespace win
