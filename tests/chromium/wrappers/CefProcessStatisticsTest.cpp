// The runtime's child processes and the machine's memory, read from /proc.
#include <gtest/gtest.h>

#include <QThread>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "chromium/wrappers/uCEFProcessStatistics.h"
#include "support/TestChild.h"

namespace {

// A child running this executable until killed; with aGrandchild it starts one of
// its own first. Only async-signal-safe calls after fork.
pid_t ForkSleeper(bool aGrandchild) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (aGrandchild && ::fork() == 0) {
      for (int i = 0; i < 40; ++i) ::usleep(50000);
      ::_exit(0);
    }
    for (;;) ::pause();
  }
  return pid;
}

void Reap(pid_t aPid) {
  ::kill(aPid, SIGKILL);
  int status = 0;
  ::waitpid(aPid, &status, 0);
}

}  // namespace

TEST(CefProcessStatistics, OnlyDirectChildrenRunningOurExecutableCount) {
  ASSERT_EQ(ChildProcessesCount(), 0);
  const std::uint64_t alone = UsedMemory();
  EXPECT_GT(alone, 0U);

  TChildProcess other;
  ASSERT_TRUE(other.Start(QStringLiteral("/usr/bin/sleep"), {QStringLiteral("5")}));
  const pid_t child = ForkSleeper(true);
  ASSERT_GT(child, 0);
  QThread::msleep(100);  // let the grandchild start

  EXPECT_EQ(ChildProcessesCount(), 1);
  // The sub-process executable's name counts too.
  EXPECT_EQ(ChildProcessesCount(QStringLiteral("/usr/lib/quillmere/sleep")), 2);
  EXPECT_GT(UsedMemory(), alone);

  Reap(child);
  other.Kill();
  (void)other.Wait(5000);
  EXPECT_EQ(ChildProcessesCount(), 0);
}

TEST(CefProcessStatistics, MemoryFiguresComeFromTheSystem) {
  const std::uint64_t total = TotalSystemMemory();
  const std::uint64_t available = AvailableSystemMemory();
  EXPECT_GT(total, 0U);
  EXPECT_GT(available, 0U);
  EXPECT_LE(available, total);
  const std::uint32_t load = SystemMemoryLoad();
  EXPECT_LE(load, 100U);
}
