/*
 * Tests the named mutex between processes, between threads and by the shared memory object behind
 * it. For the cases between processes a child takes the mutex and reports each step as a line on
 * its standard output. The parent reads "locked" before it tries the mutex itself, so the order
 * does not depend on timing. Names are random, so that runs at the same time do not meet.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QUuid>
#include <csignal>
#include <cstdio>
#include <thread>

#include "platform/win/LastError.h"
#include "platform/win/NamedMutex.h"
#include "support/TestChild.h"

using namespace win;

namespace {
// Child: takes the mutex, says so, holds it for the given milliseconds (or until
// killed when 0), then releases it and says so.
TRegisterTestChild holdMutex("hold-mutex", [](const QStringList& args) {
  auto mutex = TNamedMutex::Open(args.value(0));
  if (!mutex || mutex->Wait(INFINITE) != WAIT_OBJECT_0) return 2;
  std::printf("locked\n");
  // Output into a pipe is buffered in blocks: without the flush the parent would wait for a line
  // that is still in this process.
  std::fflush(stdout);
  // A missing or unreadable number also gives 0 and so holds the mutex until the child is killed.
  const int holdMs = args.value(1).toInt();
  if (holdMs == 0)
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
  // Said before the release, so the line is already on its way when the parent gets the mutex.
  std::printf("released\n");
  std::fflush(stdout);
  mutex->Release();
  return 0;
});

QString UniqueName() { return QStringLiteral("QuillmereTest_%1_mutex").arg(QUuid::createUuid().toString(QUuid::Id128)); }

// True only once the child has reported that it holds the mutex, so callers may count on it being
// taken.
bool StartHolder(TChildProcess& child, const QString& name, int holdMs) {
  return child.StartTestChild(QStringLiteral("hold-mutex"), {name, QString::number(holdMs)}) &&
         child.ReadLine(10000) == QByteArrayLiteral("locked");
}
}  // namespace

TEST(NamedMutex, TwoProcessesExcludeEachOther) {
  const QString name = UniqueName();
  auto mine = TNamedMutex::Open(name);
  ASSERT_TRUE(mine);
  TChildProcess child;
  ASSERT_TRUE(StartHolder(child, name, 300));
  // The child holds on for 300 ms after its report, so a wait of 50 ms is meant to run out while
  // it still does.
  EXPECT_EQ(mine->Wait(50), WAIT_TIMEOUT);
  ASSERT_EQ(mine->Wait(INFINITE), WAIT_OBJECT_0);
  // We got it only after the child let go.
  EXPECT_EQ(child.ReadLine(5000), QByteArrayLiteral("released"));
  EXPECT_TRUE(mine->Release());
  EXPECT_EQ(child.Wait(5000), 0);
}

TEST(NamedMutex, AKilledHolderLeavesItAbandonedThenFree) {
  const QString name = UniqueName();
  auto mine = TNamedMutex::Open(name);
  ASSERT_TRUE(mine);
  TChildProcess child;
  ASSERT_TRUE(StartHolder(child, name, 0));
  EXPECT_EQ(mine->Wait(50), WAIT_TIMEOUT);
  child.Kill();
  child.Wait(5000);
  // An abandoned mutex is still acquired by this wait: the caller owns it and has to release it,
  // as below.
  EXPECT_EQ(mine->Wait(5000), WAIT_ABANDONED_0);
  EXPECT_EQ(GetLastError(), ERROR_ABANDONED_WAIT_0);
  EXPECT_TRUE(mine->Release());
  EXPECT_EQ(mine->Wait(0), WAIT_OBJECT_0) << "free again, and no longer abandoned";
  EXPECT_TRUE(mine->Release());
}

TEST(NamedMutex, ReentrantForItsOwnerAndRefusedToOthers) {
  auto mutex = TNamedMutex::Open(UniqueName());
  ASSERT_TRUE(mutex);
  ASSERT_EQ(mutex->Wait(0), WAIT_OBJECT_0);
  // The owner may take it again without blocking, but each wait needs its own release: two succeed
  // below and the third is refused.
  ASSERT_EQ(mutex->Wait(0), WAIT_OBJECT_0);
  bool otherReleased = true;
  DWORD otherError = 0, otherWait = 0;
  // The same object used from another thread: ownership belongs to the thread that waited, not to
  // whoever has the object.
  std::thread([&] {
    otherReleased = mutex->Release();
    otherError = GetLastError();
    otherWait = mutex->Wait(20);
  }).join();
  EXPECT_FALSE(otherReleased);
  EXPECT_EQ(otherError, ERROR_NOT_OWNER);
  EXPECT_EQ(otherWait, WAIT_TIMEOUT);
  EXPECT_TRUE(mutex->Release());
  EXPECT_TRUE(mutex->Release());
  EXPECT_FALSE(mutex->Release());
}

TEST(NamedMutex, ObjectIsPrivateToTheUserAndGoesWithTheLastHandle) {
  // The slash, the space and the percent sign test the translation into an object name, in which
  // only the leading slash may remain.
  const QString name = QStringLiteral("Quillmere/odd name%") + QUuid::createUuid().toString(QUuid::Id128);
  const QByteArray object = TNamedMutex::ObjectName(name);
  EXPECT_TRUE(object.startsWith("/quillmere." + QByteArray::number(geteuid()) + "."));
  EXPECT_TRUE(object.contains(".mutex."));
  EXPECT_EQ(object.count('/'), 1) << "one path component only";
  // Linux shows shared memory objects as files in /dev/shm, so owner, mode and removal can be
  // checked there.
  const QByteArray path = "/dev/shm" + object;
  {
    auto first = TNamedMutex::Open(name);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->AlreadyExisted());
    auto second = TNamedMutex::Open(name);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->AlreadyExisted());
    struct stat st {};
    ASSERT_EQ(stat(path.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_uid, geteuid());
  }
  struct stat gone {};
  // Both handles went with the block above, and the object with them.
  EXPECT_NE(stat(path.constData(), &gone), 0);
  EXPECT_EQ(TNamedMutex::ObjectName(QString(500, QLatin1Char('x'))).size(), TNamedMutex::ObjectName(QString(600, QLatin1Char('y'))).size())
      << "long names are hashed to a fixed size";
}

TEST(NamedMutex, AScopeOfLettersAndDigitsKeepsRunsApartAndAnyOtherIsIgnored) {
  const QByteArray saved = qgetenv("QUILLMERE_OBJECT_SCOPE");
  const QByteArray user = "/quillmere." + QByteArray::number(geteuid());
  // The last scope is made of letters and digits but has 34 characters, so length too can rule a
  // scope out.
  const struct {
    const char* scope;
    QByteArray expected;
  } cases[] = {
      {"", user + ".mutex.m"},
      {"run42", user + ".run42.mutex.m"},
      {"../x", user + ".mutex.m"},
      {"a.b", user + ".mutex.m"},
      {"x123456789012345678901234567890123", user + ".mutex.m"},
  };
  for (const auto& c : cases) {
    qputenv("QUILLMERE_OBJECT_SCOPE", c.scope);
    EXPECT_EQ(TNamedMutex::ObjectName(QStringLiteral("m")), c.expected) << c.scope;
  }
  qputenv("QUILLMERE_OBJECT_SCOPE", saved);
}

TEST(NamedMutex, UnnamedMutexIsLocalToItsObject) {
  auto a = TNamedMutex::Open(QString());
  auto b = TNamedMutex::Open(QString());
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->Wait(0), WAIT_OBJECT_0);
  DWORD other = 0;
  // Another thread is needed, because the owner could take even the same mutex twice. If a and b
  // shared one, this wait would time out. The thread also releases b itself, since only the owner
  // can.
  std::thread([&] { other = b->Wait(0); if (other == WAIT_OBJECT_0) b->Release(); }).join();
  EXPECT_EQ(other, WAIT_OBJECT_0);
  EXPECT_TRUE(a->Release());
}
