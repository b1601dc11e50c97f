/*
 * Starts child processes for tests, feeds their input, collects their output and ends them, and
 * also lets the test program itself act as such a child. Registration objects fill a table of
 * named child functions and one sub-process entry, which RunTestChild and RunSubProcessEntry look
 * up when the program is started again. In TChildProcess data moves only inside Pump, which
 * ReadLine, ReadToEnd and Write call; there is no background thread. Wait does not pump, so a
 * child with much output should be read to its end first.
 */
#include "support/TestChild.h"

#include <QFileInfo>

#include "platform/win/ProcessType.h"
#include <cstdio>
#include <map>
#include <string>

namespace {
// The map is created on first use, so registration objects in other source files can add to it
// during static initialisation, whatever order they run in.
std::map<std::string, TTestChildMain>& Children() {
  static std::map<std::string, TTestChildMain> children;
  return children;
}
}  // namespace

TRegisterTestChild::TRegisterTestChild(const char* name, TTestChildMain main) {
  // A second registration under the same name replaces the first.
  Children()[name] = std::move(main);
}

// The caller must have made sure that argv[2] exists. StartTestChild passes the flag as argv[1]
// and the name as argv[2], so the child's own arguments begin at 3.
int RunTestChild(int argc, char** argv) {
  auto it = Children().find(argv[2]);
  if (it == Children().end()) {
    std::fprintf(stderr, "no test child named %s\n", argv[2]);
    return 127;
  }
  QStringList args;
  for (int i = 3; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return it->second(args);
}

namespace {
TSubProcessMain& SubProcessEntry() {
  static TSubProcessMain entry;
  return entry;
}
}  // namespace

TRegisterSubProcessEntry::TRegisterSubProcessEntry(TSubProcessMain main) { SubProcessEntry() = std::move(main); }

// An empty result means this is not a sub-process start and the program should carry on as usual;
// a number is the exit code.
std::optional<int> RunSubProcessEntry(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  if (!win::IsChromiumSubProcess(args)) return std::nullopt;
  // A runtime of a program without an entry starts its sub-processes all the same: they
  // end at once instead of running the program's tests again.
  if (!SubProcessEntry()) {
    std::fputs("this test program has no sub-process entry\n", stderr);
    return 1;
  }
  return SubProcessEntry()(argc, argv);
}

// Resolves the link to the real path of the running executable.
QString TestProgramPath() { return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(); }

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// The inherited environment with the given "NAME=value" entries set over it.
std::vector<QByteArray> ChildEnvironment(const QStringList& overrides) {
  std::vector<QByteArray> result;
  for (const QString& entry : overrides) result.push_back(entry.toLocal8Bit());
  // The compared name includes its "=", so an override of "PATH=" does not hide "PATH_INFO=". An
  // inherited entry without "=" gives an empty name and is kept.
  for (char** e = environ; *e; ++e) {
    const QByteArray inherited(*e);
    const QByteArray name = inherited.left(inherited.indexOf('=') + 1);
    bool overridden = false;
    for (const QByteArray& o : result) overridden = overridden || (!name.isEmpty() && o.startsWith(name));
    if (!overridden) result.push_back(inherited);
  }
  return result;
}

// Resetting to -1 makes a second call harmless, which Start relies on when closeAll runs after
// some ends are already closed.
void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

int MillisecondsLeft(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

// A child that is still running is killed and then waited for, so that it does not stay behind as
// a zombie.
TChildProcess::~TChildProcess() {
  if (FPid > 0) {
    Kill();
    Wait(5000);
  }
  CloseFd(FOut);
  CloseFd(FErr);
  CloseFd(FIn);
}

bool TChildProcess::StartTestChild(const QString& childName, const QStringList& args) {
  return Start(TestProgramPath(), QStringList{QStringLiteral("--quill-child"), childName} + args);
}

bool TChildProcess::Start(const QString& program, const QStringList& args, const TChildOptions& options) {
  int outFds[2] = {-1, -1};
  int errFds[2] = {-1, -1};
  // Standard input is a socket so that writing to a child that stopped reading
  // fails with an error (MSG_NOSIGNAL) instead of a SIGPIPE that would end the test.
  int inFds[2] = {-1, -1};
  const auto closeAll = [&] {
    for (int* fds : {outFds, errFds, inFds}) {
      CloseFd(fds[0]);
      CloseFd(fds[1]);
    }
  };
  // Close-on-exec keeps these descriptors out of other children. The dup2 actions below give this
  // child copies without that flag.
  if (pipe2(outFds, O_CLOEXEC) != 0 || (options.CaptureErrors && pipe2(errFds, O_CLOEXEC) != 0) ||
      (options.Input && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, inFds) != 0)) {
    closeAll();
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const QByteArray logFile = options.LogFile.toLocal8Bit();
  // File actions run in the order they are added, so standard output must be the log before
  // standard error is copied from it. With a log file CaptureErrors collects nothing; without
  // either, the child inherits the test's standard error.
  if (!logFile.isEmpty()) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.constData(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  } else {
    posix_spawn_file_actions_adddup2(&actions, outFds[1], STDOUT_FILENO);
  }
  if (options.CaptureErrors && logFile.isEmpty()) posix_spawn_file_actions_adddup2(&actions, errFds[1], STDERR_FILENO);
  if (options.Input) posix_spawn_file_actions_adddup2(&actions, inFds[1], STDIN_FILENO);
  // argv and envp point into these byte arrays, which therefore have to live until posix_spawn has
  // returned.
  std::vector<QByteArray> storage;
  storage.push_back(program.toLocal8Bit());
  for (const QString& a : args) storage.push_back(a.toLocal8Bit());
  std::vector<char*> argv;
  for (auto& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  std::vector<QByteArray> envStorage = ChildEnvironment(options.Environment);
  std::vector<char*> envp;
  for (auto& s : envStorage) envp.push_back(s.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, storage[0].constData(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop the child's ends: a write end left open here would keep reads from ever
  // reporting the end of output.
  CloseFd(outFds[1]);
  CloseFd(errFds[1]);
  CloseFd(inFds[1]);
  if (rc != 0) {
    closeAll();
    return false;
  }
  FPid = pid;
  // With a log file there is nothing to read, and FOut becomes -1, so ReadLine returns empty at
  // once.
  if (!logFile.isEmpty()) CloseFd(outFds[0]);
  FOut = outFds[0];
  FErr = errFds[0];
  FIn = inFds[0];
  FInput = options.Input.value_or(QByteArray());
  FKeepInputOpen = options.KeepInputOpen;
  if (FIn >= 0) {
    fcntl(FIn, F_SETFL, fcntl(FIn, F_GETFL) | O_NONBLOCK);
    // Empty input is closed straight away, so the child sees end of file.
    if (FInput.isEmpty() && !FKeepInputOpen) CloseInput();
  }
  return true;
}

void TChildProcess::CloseInput() {
  CloseFd(FIn);
  FInput.clear();
}

// Does one round of poll and moves whatever is ready. False means a timeout, a poll error or
// nothing left to watch; an interrupted poll returns true so that the caller tries again with the
// time it has left.
bool TChildProcess::Pump(int timeoutMs) {
  pollfd fds[3];
  int count = 0;
  if (FOut >= 0) fds[count++] = pollfd{FOut, POLLIN, 0};
  if (FErr >= 0) fds[count++] = pollfd{FErr, POLLIN, 0};
  // Watched only while input is pending, since an idle socket is writable and would wake poll at
  // once.
  if (FIn >= 0 && !FInput.isEmpty()) fds[count++] = pollfd{FIn, POLLOUT, 0};
  if (count == 0) return false;
  const int ready = poll(fds, static_cast<nfds_t>(count), timeoutMs);
  if (ready < 0) return errno == EINTR;
  if (ready == 0) return false;
  for (int i = 0; i < count; ++i) {
    if (fds[i].revents == 0) continue;
    if (fds[i].fd == FIn) {
      const ssize_t n = send(FIn, FInput.constData(), static_cast<size_t>(FInput.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) FInput.remove(0, n);
      // A full or interrupted send keeps the rest for a later round. Any other error closes the
      // input, as does having sent everything unless it is to stay open.
      if ((n < 0 && errno != EAGAIN && errno != EINTR) || (FInput.isEmpty() && !FKeepInputOpen)) CloseInput();
      continue;
    }
    char chunk[4096];
    const ssize_t n = read(fds[i].fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    QByteArray& target = fds[i].fd == FOut ? FBuffer : FErrors;
    if (n > 0) {
      target.append(chunk, static_cast<qsizetype>(n));
    } else {
      // Both end of file and a read error close the stream, which is how ReadToEnd learns that it
      // is finished.
      CloseFd(fds[i].fd == FOut ? FOut : FErr);
    }
  }
  return true;
}

// The buffer is searched before the clock, so a line already received is returned even with a
// timeout of 0. The newline is removed; an empty result can be a blank line, a timeout or the end.
// An unfinished last line stays buffered for ReadToEnd.
QByteArray TChildProcess::ReadLine(int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    const int nl = FBuffer.indexOf('\n');
    if (nl >= 0) {
      QByteArray line = FBuffer.left(nl);
      FBuffer.remove(0, nl + 1);
      return line;
    }
    const int left = MillisecondsLeft(deadline);
    if (left <= 0 || FOut < 0 || !Pump(left)) return {};
  }
}

// Runs until both streams are closed, which can be later than the child's exit if a process it
// started still holds them. On a timeout the collected bytes stay buffered and the outputs are
// untouched.
bool TChildProcess::ReadToEnd(QByteArray& output, QByteArray& errors, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (FOut >= 0 || FErr >= 0) {
    const int left = MillisecondsLeft(deadline);
    if (left <= 0) return false;
    Pump(left);
  }
  CloseInput();
  output = FBuffer;
  errors = FErrors;
  FBuffer.clear();
  FErrors.clear();
  return true;
}

// True means the bytes were queued, not that they arrived. Whatever does not fit now is sent while
// later calls pump.
bool TChildProcess::Write(const QByteArray& bytes) {
  if (FIn < 0) return false;
  FInput += bytes;
  (void)Pump(0);
  return true;
}

void TChildProcess::Kill() {
  if (FPid > 0) ::kill(FPid, SIGKILL);
}

void TChildProcess::Terminate() {
  if (FPid > 0) ::kill(FPid, SIGTERM);
}

// Checks every 5 ms. The result is -1 for a timeout, a death by signal or no child to wait for.
// FPid is cleared once the child is reaped, so that Kill and Terminate cannot hit a later process
// with the same number.
int TChildProcess::Wait(int timeoutMs) {
  if (FPid <= 0) return -1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int status = 0;
    const pid_t r = waitpid(FPid, &status, WNOHANG);
    if (r == FPid) {
      FPid = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (std::chrono::steady_clock::now() >= deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

bool RunChildToEnd(const QString& program, const QStringList& args, QByteArray& output, int timeoutMs,
                   QByteArray* errors) {
  // Reading and waiting each get the full timeout, so the call can take up to about twice
  // timeoutMs. On an early return the destructor kills the child.
  TChildProcess child;
  TChildOptions options;
  options.CaptureErrors = errors != nullptr;
  if (!child.Start(program, args, options)) return false;
  QByteArray ignored;
  if (!child.ReadToEnd(output, errors != nullptr ? *errors : ignored, timeoutMs)) return false;
  return child.Wait(timeoutMs) == 0;
}
