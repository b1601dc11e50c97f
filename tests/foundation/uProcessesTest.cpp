#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "foundation/uProcesses.h"
#include "platform/win/LastError.h"
#include "platform/win/Processes.h"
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

// Starts the program with the arguments, its output thrown away; its id, or 0.
pid_t SpawnQuietly(const QByteArray& aProgram, std::vector<QByteArray> aArgs) {
  aArgs.insert(aArgs.begin(), aProgram);
  std::vector<char*> Argv;
  for (QByteArray& Arg : aArgs) Argv.push_back(Arg.data());
  Argv.push_back(nullptr);
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t Pid = -1;
  const int Rc = posix_spawn(&Pid, aProgram.constData(), &Actions, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  return Rc == 0 ? Pid : 0;
}

// An engine sub-process: started with the process-type switch, it only sleeps.
int EngineChild(const QStringList&) {
  std::this_thread::sleep_for(std::chrono::milliseconds(kLongSleepMs));
  return 0;
}

// A main instance of the program: it marks its run, starts <program> as an engine
// sub-process ("engine") or as another main instance ("main"), prints that
// process's id, then ends at once ("exit") or keeps running ("stay").
int RunChild(const QStringList& aArgs) {
  MarkThisRun();
  const QByteArray Program = aArgs.value(0).toLocal8Bit();
  const pid_t Pid = aArgs.value(1) == QStringLiteral("engine")
                        ? SpawnQuietly(Program, {"--quill-child", "proc-engine", "--type=renderer"})
                        : SpawnQuietly(Program, {"--quill-child", "proc-sleep", QByteArray::number(kLongSleepMs)});
  if (Pid == 0) return 2;
  std::printf("%d\n", static_cast<int>(Pid));
  std::fflush(stdout);
  if (aArgs.value(2) == QStringLiteral("exit")) return 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(kLongSleepMs));
  return 0;
}

// A child subreaper, as a session manager is: it starts a main instance that
// starts an engine sub-process and ends, so the engine is adopted here, by a
// process that still runs and is older than the engine. Prints the engine's id.
int SubreaperChild(const QStringList&) {
  if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) return 2;
  TChildProcess Run;
  if (!Run.StartTestChild(QStringLiteral("proc-run"),
                          {TestProgramPath(), QStringLiteral("engine"), QStringLiteral("exit")})) {
    return 2;
  }
  const QByteArray Engine = Run.ReadLine(30000);
  if (Run.Wait(30000) != 0 || Engine.isEmpty()) return 2;
  std::printf("%s\n", Engine.constData());
  std::fflush(stdout);
  std::this_thread::sleep_for(std::chrono::milliseconds(kLongSleepMs));
  return 0;
}

// Marks its run, prints the marker, then waits to be read and ended.
int MarkChild(const QStringList&) {
  MarkThisRun();
  std::printf("%s\n", qgetenv(kRunMarkerVariable).constData());
  std::fflush(stdout);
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
const TRegisterTestChild kEngine("proc-engine", EngineChild);
const TRegisterTestChild kRun("proc-run", RunChild);
const TRegisterTestChild kSubreaper("proc-subreaper", SubreaperChild);
const TRegisterTestChild kMark("proc-mark", MarkChild);
const TRegisterTestChild kSleepAsNobody("proc-sleep-as-nobody", SleepAsNobody);

QString OurExeName() { return QFileInfo(TestProgramPath()).fileName(); }

bool StartSleeper(TChildProcess& aChild) {
  return aChild.StartTestChild(QStringLiteral("proc-sleep"), {}) && aChild.ReadLine(30000) == "ready";
}

// A main instance started as our child, and the id of the process it started
// (0 when it printed none).
quint32 StartRun(TChildProcess& aRun, const QString& aProgram, const char* aKind, const char* aThen) {
  if (!aRun.StartTestChild(QStringLiteral("proc-run"),
                           {aProgram, QString::fromLatin1(aKind), QString::fromLatin1(aThen)})) {
    return 0;
  }
  return aRun.ReadLine(30000).toUInt();
}

// Processes that were signalled take a moment to end.
bool EndsWithin(quint32 aProcessId, int aTimeoutMs) {
  for (int Waited = 0; Waited <= aTimeoutMs; Waited += 10) {
    if (!IsProcessActive(aProcessId)) return true;
    QThread::msleep(10);
  }
  return false;
}

// Whatever a test started and did not end is ended before the test goes. Each is
// held by its start time as well: an id that a process of a test running beside
// this one took over meanwhile is left alone.
class TStrayProcesses {
 public:
  TStrayProcesses() = default;
  TStrayProcesses(const TStrayProcesses&) = delete;
  TStrayProcesses& operator=(const TStrayProcesses&) = delete;
  ~TStrayProcesses() {
    for (const win::TProcessEntry& Entry : FEntries) {
      // Its executable may be gone by now (a copy in a folder already removed).
      win::TProcessEntry Now;
      if (win::ProcessInfo(Entry.ProcessId, Now) && Now.StartTime == Entry.StartTime)
        static_cast<void>(win::TerminateProcess(Now));
    }
  }
  quint32 Add(quint32 aId) {
    win::TProcessEntry Entry;
    if (aId != 0 && win::ProcessInfo(aId, Entry)) FEntries.push_back(Entry);
    return aId;
  }

 private:
  std::vector<win::TProcessEntry> FEntries;
};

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
  TStrayProcesses Strays;
  TChildProcess First, Second, Parent;
  ASSERT_TRUE(StartSleeper(First));
  ASSERT_TRUE(StartSleeper(Second));
  const quint32 Grandchild = Strays.Add(StartRun(Parent, TestProgramPath(), "main", "stay"));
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

TEST(Processes, OnlyEngineSubProcessesOfEndedRunsAreOrphans) {
  TStrayProcesses Strays;
  QTemporaryDir Elsewhere;
  ASSERT_TRUE(Elsewhere.isValid());
  const QString Copy = Elsewhere.filePath(OurExeName());
  ASSERT_TRUE(QFile::copy(TestProgramPath(), Copy));

  TChildProcess Child, LivingRun, EndedRun, DetachedRun, CopyRun, Subreaper;
  ASSERT_TRUE(StartSleeper(Child));
  const quint32 OfLivingRun = Strays.Add(StartRun(LivingRun, TestProgramPath(), "engine", "stay"));
  const quint32 Orphan = Strays.Add(StartRun(EndedRun, TestProgramPath(), "engine", "exit"));
  const quint32 Detached = Strays.Add(StartRun(DetachedRun, TestProgramPath(), "main", "exit"));
  const quint32 OtherPath = Strays.Add(StartRun(CopyRun, Copy, "engine", "exit"));
  ASSERT_TRUE(Subreaper.StartTestChild(QStringLiteral("proc-subreaper"), {}));
  const quint32 Adopted = Strays.Add(Subreaper.ReadLine(30000).toUInt());
  for (const quint32 Id : {OfLivingRun, Orphan, Detached, OtherPath, Adopted}) ASSERT_NE(Id, 0u);
  ASSERT_EQ(EndedRun.Wait(30000), 0);
  ASSERT_EQ(DetachedRun.Wait(30000), 0);
  ASSERT_EQ(CopyRun.Wait(30000), 0);
  win::TProcessEntry AdoptedEntry;
  ASSERT_TRUE(win::ProcessInfo(Adopted, AdoptedEntry));
  ASSERT_EQ(AdoptedEntry.ParentProcessId, static_cast<quint32>(Subreaper.Pid())) << "adopted by a living process";

  EXPECT_FALSE(TerminateOrphanProcesses(QString()));
  EXPECT_TRUE(TerminateOrphanProcesses(OurExeName().toUpper()));
  EXPECT_TRUE(EndsWithin(Orphan, 10000)) << "its run has ended";
  EXPECT_TRUE(EndsWithin(Adopted, 10000)) << "its run has ended, though a living process adopted it";
  EXPECT_TRUE(IsProcessActive(OfLivingRun)) << "its run goes on";
  EXPECT_TRUE(IsProcessActive(Detached)) << "a main instance that lost its parent";
  EXPECT_TRUE(IsProcessActive(OtherPath)) << "another executable of the same name";
  EXPECT_TRUE(IsProcessActive(static_cast<quint32>(Child.Pid()))) << "our own child";
  EXPECT_TRUE(IsProcessActive(static_cast<quint32>(LivingRun.Pid())));
  EXPECT_TRUE(IsProcessActive(static_cast<quint32>(getpid())));
  EXPECT_TRUE(IsProcessActive(static_cast<quint32>(getppid())));
}

TEST(Processes, AnEntryIsEndedOnlyWhileItsIdStillNamesTheSameProcess) {
  TChildProcess Child;
  ASSERT_TRUE(StartSleeper(Child));
  win::TProcessEntry Entry;
  ASSERT_TRUE(win::ProcessInfo(static_cast<quint32>(Child.Pid()), Entry));

  win::TProcessEntry Later = Entry;
  ++Later.StartTime;
  win::TProcessEntry Moved = Entry;
  Moved.ExePath += QStringLiteral(".old");
  for (const win::TProcessEntry& Other : {Later, Moved}) {
    win::SetLastError(0);
    EXPECT_FALSE(win::TerminateProcess(Other));
    EXPECT_EQ(win::GetLastError(), win::ERROR_INVALID_PARAMETER);
  }
  EXPECT_TRUE(IsProcessActive(Entry.ProcessId));

  EXPECT_TRUE(win::TerminateProcess(Entry));
  EXPECT_EQ(Child.Wait(10000), -1);
  EXPECT_FALSE(win::TerminateProcess(Entry)) << "gone";
}

TEST(Processes, OnlyAMainInstanceMarksItsRun) {
  // The inherited marker names a run that goes on (this test program): an orphan
  // sweep of a test running beside this one must not end the engine below.
  win::TProcessEntry Self;
  ASSERT_TRUE(win::ProcessInfo(static_cast<quint32>(getpid()), Self));
  const QByteArray InheritedRun = QByteArray::number(getpid()) + ':' + QByteArray::number(Self.StartTime);
  const QString Inherited = QStringLiteral("QUILLMERE_RUN=") + QString::fromLatin1(InheritedRun);
  TChildProcess Main, Engine;
  ASSERT_TRUE(Main.Start(TestProgramPath(), {QStringLiteral("--quill-child"), QStringLiteral("proc-mark")},
                         TChildOptions{std::nullopt, false, {Inherited}, {}}));
  ASSERT_TRUE(Engine.Start(TestProgramPath(),
                           {QStringLiteral("--quill-child"), QStringLiteral("proc-mark"), QStringLiteral("--type=gpu-process")},
                           TChildOptions{std::nullopt, false, {Inherited}, {}}));
  win::TProcessEntry MainEntry;
  ASSERT_TRUE(win::ProcessInfo(static_cast<quint32>(Main.Pid()), MainEntry));
  EXPECT_EQ(Main.ReadLine(30000), QByteArray::number(Main.Pid()) + ':' + QByteArray::number(MainEntry.StartTime));
  EXPECT_EQ(Engine.ReadLine(30000), InheritedRun) << "a sub-process keeps the run it came from";
}
