#include "support/TestChild.h"

#include <QFileInfo>
#include <cstdio>
#include <map>
#include <string>

namespace {
std::map<std::string, TTestChildMain>& Children() {
  static std::map<std::string, TTestChildMain> children;
  return children;
}
}  // namespace

TRegisterTestChild::TRegisterTestChild(const char* name, TTestChildMain main) {
  Children()[name] = std::move(main);
}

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

QString TestProgramPath() { return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(); }

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

extern char** environ;

TChildProcess::~TChildProcess() {
  if (FPid > 0) {
    Kill();
    Wait(5000);
  }
  if (FOut >= 0) close(FOut);
}

bool TChildProcess::StartTestChild(const QString& childName, const QStringList& args) {
  return Start(TestProgramPath(), QStringList{QStringLiteral("--quill-child"), childName} + args);
}

bool TChildProcess::Start(const QString& program, const QStringList& args) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  std::vector<QByteArray> storage;
  storage.push_back(program.toLocal8Bit());
  for (const QString& a : args) storage.push_back(a.toLocal8Bit());
  std::vector<char*> argv;
  for (auto& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, storage[0].constData(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (rc != 0) {
    close(pipeFds[0]);
    return false;
  }
  FPid = pid;
  FOut = pipeFds[0];
  return true;
}

QByteArray TChildProcess::ReadLine(int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    const int nl = FBuffer.indexOf('\n');
    if (nl >= 0) {
      QByteArray line = FBuffer.left(nl);
      FBuffer.remove(0, nl + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || FOut < 0) return {};
    pollfd pfd{FOut, POLLIN, 0};
    if (poll(&pfd, 1, static_cast<int>(left.count())) <= 0) return {};
    char chunk[512];
    const ssize_t n = read(FOut, chunk, sizeof chunk);
    if (n <= 0) return {};
    FBuffer.append(chunk, static_cast<int>(n));
  }
}

void TChildProcess::Kill() {
  if (FPid > 0) ::kill(FPid, SIGKILL);
}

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
