/*
 * Starts child processes and collects their exit statuses, so that ended ones do not stay behind
 * as zombies. A child started without a socket is recorded in GLaunched, and ReapEndedProcesses
 * sweeps that set without blocking. A child given a socket is not recorded; ReapProcess waits for
 * a single child by its id.
 */
#include "platform/runtimes/engine/uProcessLauncher.h"

#include <QFileInfo>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/runtimes/engine/uEngineLog.h"

extern char** environ;

namespace engine {
namespace {

std::mutex GLaunchedLock;  // guards GLaunched
std::set<pid_t> GLaunched;  // started without a channel, not yet reaped

}  // namespace

// Resolves the link the kernel keeps to the running program, giving its real path.
QString OwnExecutable() { return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(); }

pid_t LaunchProcess(const QString& aProgram, const QStringList& aArguments, int aInheritedSocket) {
  // The first argument becomes the child's argv[0], so the list must not be empty.
  if (aProgram.isEmpty() || aArguments.isEmpty()) return -1;
  std::vector<QByteArray> words;
  words.reserve(static_cast<size_t>(aArguments.size()));
  for (const QString& argument : aArguments) words.push_back(argument.toLocal8Bit());
  std::vector<char*> argv;
  // These pointers reach into the words, which must stay alive and unchanged until the spawn
  // returns.
  for (QByteArray& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const QByteArray program = aProgram.toLocal8Bit();

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  // Duplicating a descriptor onto itself clears its close-on-exec flag in the child.
  if (aInheritedSocket >= 0) (void)posix_spawn_file_actions_adddup2(&actions, aInheritedSocket, aInheritedSocket);
  pid_t child = -1;
  const int error = posix_spawn(&child, program.constData(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself and does not report it through errno.
  if (error != 0) {
    qCWarning(lcRuntimeEngine) << "cannot start" << aProgram << ":" << strerror(error);
    return -1;
  }
  if (aInheritedSocket < 0) {
    const std::lock_guard lock(GLaunchedLock);
    GLaunched.insert(child);
  }
  return child;
}

// Gives the exit code, or -1 when the child was ended by a signal, cannot be waited for or ran out
// of time.
int ReapProcess(pid_t aChild, int aWaitMs) {
  if (aChild <= 0) return -1;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(aWaitMs);
  // The child is polled before the deadline is tested, so a wait of 0 still collects one that has
  // already ended.
  while (true) {
    const pid_t done = ::waitpid(aChild, &status, WNOHANG);
    if (done == aChild) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (done < 0) return -1;  // not ours, or reaped already
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  qCWarning(lcRuntimeEngine) << "child" << aChild << "did not end in time: ending it";
  ::kill(aChild, SIGKILL);
  // The killed child still has to be collected; a signal that interrupts the wait only repeats it.
  while (::waitpid(aChild, &status, 0) < 0 && errno == EINTR) {
  }
  return -1;
}

void ReapEndedProcesses() {
  const std::lock_guard lock(GLaunchedLock);
  for (auto it = GLaunched.begin(); it != GLaunched.end();) {
    int status = 0;
    const pid_t done = ::waitpid(*it, &status, WNOHANG);
    // Zero means still running; a collected child or a failed wait leaves the set.
    it = done == 0 ? std::next(it) : GLaunched.erase(it);
  }
}

}  // namespace engine
