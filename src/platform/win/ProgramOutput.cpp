#include "platform/win/ProgramOutput.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/win/LastError.h"
#include "platform/win/Spawn.h"

namespace win {
namespace {

constexpr qsizetype kMaxOutput = 1 << 20;

using TClock = std::chrono::steady_clock;

int MsLeft(TClock::time_point aDeadline) {
  const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(aDeadline - TClock::now()).count();
  return Left > 0 ? static_cast<int>(Left) : 0;
}

// Closes a descriptor when it goes.
struct TFd {
  int Fd = -1;
  ~TFd() {
    if (Fd >= 0) close(Fd);
  }
};

pid_t Spawn(const QString& aProgram, const QStringList& aArguments, int aOutputFd) {
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&Actions, aOutputFd, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const pid_t Pid = SpawnProgram(aProgram, aArguments, &Actions);
  posix_spawn_file_actions_destroy(&Actions);
  return Pid;
}

// Reads until the end of the output; false when the time ran out first.
bool ReadAll(int aFd, TClock::time_point aDeadline, QByteArray& aOutput) {
  char Buffer[4096];
  for (;;) {
    pollfd Poll{aFd, POLLIN, 0};
    const int Ready = poll(&Poll, 1, MsLeft(aDeadline));
    if (Ready < 0 && errno == EINTR) continue;
    if (Ready <= 0) return false;
    const ssize_t Count = read(aFd, Buffer, sizeof Buffer);
    if (Count < 0 && errno == EINTR) continue;
    if (Count <= 0) return Count == 0;
    // The rest is read and dropped, so that the program is not stuck writing.
    const qsizetype Room = kMaxOutput - aOutput.size();
    aOutput.append(Buffer, qMin<qsizetype>(Room, Count));
  }
}

// What WaitForExit returns besides an exit code: reaped without one (ended by a
// signal, or reaped by someone else), and not ended in time.
constexpr int kNoExitCode = -1;
constexpr int kStillRunning = -2;

// The program's exit code once it ended (and was reaped) within the time.
int WaitForExit(pid_t aPid, TClock::time_point aDeadline) {
  for (;;) {
    int Status = 0;
    const pid_t Done = waitpid(aPid, &Status, WNOHANG);
    if (Done == aPid) return WIFEXITED(Status) ? WEXITSTATUS(Status) : kNoExitCode;
    if (Done < 0 && errno != EINTR) return kNoExitCode;
    if (MsLeft(aDeadline) == 0) return kStillRunning;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace

bool ReadProgramOutput(const QString& aProgram, const QStringList& aArguments, int aTimeoutMs, QByteArray& aOutput) {
  aOutput.clear();
  int Pipe[2];
  if (pipe2(Pipe, O_CLOEXEC) != 0) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return false;
  }
  TFd Read{Pipe[0]};
  const pid_t Pid = [&] {
    TFd Write{Pipe[1]};
    return Spawn(aProgram, aArguments, Write.Fd);
  }();
  if (Pid < 0) return false;
  const auto Deadline = TClock::now() + std::chrono::milliseconds(aTimeoutMs);
  int ExitCode = kStillRunning;
  if (ReadAll(Read.Fd, Deadline, aOutput)) ExitCode = WaitForExit(Pid, Deadline);
  if (ExitCode == kStillRunning) {
    // Not reaped yet, so its id is still its own.
    kill(Pid, SIGKILL);
    int Status = 0;
    while (waitpid(Pid, &Status, 0) < 0 && errno == EINTR) {
    }
    SetLastError(ERROR_TIMEOUT);
    aOutput.clear();
    return false;
  }
  if (ExitCode != 0) aOutput.clear();
  return ExitCode == 0;
}

}  // namespace win
