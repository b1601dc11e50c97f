#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <QFileInfo>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <thread>

#include "foundation/uProcesses.h"
#include "platform/win/LastError.h"
#include "support/TestChild.h"

extern char** environ;

namespace {

constexpr int kLongSleepMs = 60000;

int SleepChild(const QStringList& aArgs) {
  std::printf("ready\n");
  std::fflush(stdout);
  std::this_thread::sleep_for(std::chrono::milliseconds(aArgs.value(0, QString::number(kLongSleepMs)).toInt()));
  return 0;
}

// Starts a sleeping copy of the test program as its own child, prints that
// grandchild's id, then either ends at once ("exit", leaving an orphan) or sleeps.
int SpawnGrandchild(const QStringList& aArgs) {
  const QByteArray Program = TestProgramPath().toLocal8Bit();
  QByteArray Args[] = {Program, "--quill-child", "proc-sleep", QByteArray::number(kLongSleepMs)};
  char* Argv[] = {Args[0].data(), Args[1].data(), Args[2].data(), Args[3].data(), nullptr};
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t Pid = -1;
  const int Rc = posix_spawn(&Pid, Program.constData(), &Actions, nullptr, Argv, environ);
  posix_spawn_file_actions_destroy(&Actions);
  if (Rc != 0) return 2;
  std::printf("%d\n", static_cast<int>(Pid));
  std::fflush(stdout);
  if (aArgs.value(0) == QStringLiteral("exit")) return 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(kLongSleepMs));
  return 0;
}

// Sleeps as the user "nobody"; only root can become another user.
int SleepAsNobody(const QStringList&) {
  constexpr uid_t kNobody = 65534;
  if (setgid(kNobody) != 0 || setuid(kNobody) != 0) {
    std::printf("error: cannot become nobody (needs root)\n");
    return 2;
  }
  return SleepChild({});
}

const TRegisterTestChild kSleep("proc-sleep", SleepChild);
const TRegisterTestChild kSpawnGrandchild("proc-spawn-grandchild", SpawnGrandchild);
const TRegisterTestChild kSleepAsNobody("proc-sleep-as-nobody", SleepAsNobody);

QString OurExeName() { return QFileInfo(TestProgramPath()).fileName(); }

bool StartSleeper(TChildProcess& aChild) {
  return aChild.StartTestChild(QStringLiteral("proc-sleep"), {}) && aChild.ReadLine(30000) == "ready";
}

// The grandchild's id as its parent printed it; 0 when it did not.
quint32 StartWithGrandchild(TChildProcess& aChild, bool aParentExits) {
  if (!aChild.StartTestChild(QStringLiteral("proc-spawn-grandchild"),
                             {aParentExits ? QStringLiteral("exit") : QStringLiteral("stay")})) {
    return 0;
  }
  return aChild.ReadLine(30000).toUInt();
}

// Processes that were signalled take a moment to end.
bool EndsWithin(quint32 aProcessId, int aTimeoutMs) {
  for (int Waited = 0; Waited <= aTimeoutMs; Waited += 10) {
    if (!IsProcessActive(aProcessId)) return true;
    QThread::msleep(10);
  }
  return false;
}

}  // namespace

TEST(Processes, ActivityOfNoneSelfAndEndedProcesses) {
  EXPECT_TRUE(IsProcessActive(0));
  EXPECT_TRUE(IsProcessActive(static_cast<quint32>(getpid())));
  EXPECT_TRUE(IsProcessActive(static_cast<quint32>(getppid())));
  TChildProcess Child;
  ASSERT_TRUE(StartSleeper(Child));
  const auto Id = static_cast<quint32>(Child.Pid());
  EXPECT_TRUE(IsProcessActive(Id));
  Child.Kill();
  EXPECT_TRUE(EndsWithin(Id, 10000)) << "an ended child that was not reaped yet counts as ended";
  Child.Wait(10000);
  EXPECT_FALSE(IsProcessActive(Id));
}

TEST(Processes, FindAndEndAChildByName) {
  TChildProcess Child;
  ASSERT_TRUE(StartSleeper(Child));
  const auto Self = static_cast<quint32>(getpid());
  EXPECT_EQ(FindProcessByName(OurExeName(), Self), static_cast<quint32>(Child.Pid()));
  EXPECT_EQ(FindProcessByName(OurExeName().toUpper(), Self), static_cast<quint32>(Child.Pid()))
      << "names compare without regard to case";
  EXPECT_NE(FindProcessByName(OurExeName(), 0), 0u);
  EXPECT_EQ(FindProcessByName(QStringLiteral("no-such-program-here"), 0), 0u);
  EXPECT_EQ(FindProcessByName(QString(), 0), 0u);

  EXPECT_TRUE(TerminateChildProcessByName(OurExeName()));
  EXPECT_EQ(Child.Wait(10000), -1);
  EXPECT_FALSE(TerminateChildProcessByName(OurExeName())) << "no child left";
}

TEST(Processes, TerminationRefusesNoneInvalidIdsAndOtherUsers) {
  EXPECT_FALSE(TerminateProcessById(0));
  EXPECT_FALSE(TerminateProcessById(0x80000001u)) << "would name a process group";
  EXPECT_FALSE(TerminateProcessById(0xFFFFFFFFu)) << "would name every process";

  TChildProcess Other;
  ASSERT_TRUE(Other.StartTestChild(QStringLiteral("proc-sleep-as-nobody"), {}));
  ASSERT_EQ(Other.ReadLine(30000), QByteArray("ready"));
  win::SetLastError(0);
  EXPECT_FALSE(TerminateProcessById(static_cast<quint32>(Other.Pid())));
  EXPECT_EQ(win::GetLastError(), win::ERROR_ACCESS_DENIED);
  EXPECT_TRUE(IsProcessActive(static_cast<quint32>(Other.Pid())));
}

TEST(Processes, ChildrenAreEndedButNotGrandchildren) {
  TChildProcess First, Second, Parent;
  ASSERT_TRUE(StartSleeper(First));
  ASSERT_TRUE(StartSleeper(Second));
  const quint32 Grandchild = StartWithGrandchild(Parent, false);
  ASSERT_NE(Grandchild, 0u);

  EXPECT_TRUE(TerminateChildProcesses(OurExeName()));
  EXPECT_EQ(First.Wait(10000), -1);
  EXPECT_EQ(Second.Wait(10000), -1);
  EXPECT_EQ(Parent.Wait(10000), -1);
  EXPECT_TRUE(IsProcessActive(Grandchild));
  EXPECT_TRUE(IsProcessActive(static_cast<quint32>(getpid())));
  EXPECT_TRUE(TerminateProcessById(Grandchild));
  EXPECT_TRUE(EndsWithin(Grandchild, 10000));
}

TEST(Processes, OrphansOfOurExecutableAreEndedAndNothingElse) {
  TChildProcess Child, LivingParent, OrphanMaker;
  ASSERT_TRUE(StartSleeper(Child));
  const quint32 Kept = StartWithGrandchild(LivingParent, false);
  const quint32 Orphan = StartWithGrandchild(OrphanMaker, true);
  ASSERT_NE(Kept, 0u);
  ASSERT_NE(Orphan, 0u);
  ASSERT_EQ(OrphanMaker.Wait(30000), 0) << "the orphan's parent has ended";

  EXPECT_FALSE(TerminateOrphanProcesses(QString()));
  EXPECT_TRUE(TerminateOrphanProcesses(OurExeName().toUpper()));
  EXPECT_TRUE(EndsWithin(Orphan, 10000));
  EXPECT_TRUE(IsProcessActive(Kept)) << "its parent still runs";
  EXPECT_TRUE(IsProcessActive(static_cast<quint32>(Child.Pid()))) << "our own child";
  EXPECT_TRUE(IsProcessActive(static_cast<quint32>(LivingParent.Pid())));
  EXPECT_TRUE(IsProcessActive(static_cast<quint32>(getpid())));
  EXPECT_TRUE(IsProcessActive(static_cast<quint32>(getppid())));

  EXPECT_TRUE(TerminateProcessById(Kept));
  EXPECT_TRUE(EndsWithin(Kept, 10000));
}
