/*
 * Checks a mutex shared by name: two wrappers exclude each other, a release by a non-owner raises,
 * and an abandoned mutex can be recovered. Ownership belongs to a thread, so competing holders run
 * on threads of their own, joined before their results are read.
 */
#include <gtest/gtest.h>

#include <QUuid>
#include <thread>

#include "foundation/uMutexWrapper.h"
#include "platform/win/LastError.h"

namespace {
// A fresh id in each name keeps tests and parallel runs from sharing a mutex.
QString UniqueName() { return QStringLiteral("Quillmere%1_peta_mutex").arg(QUuid::createUuid().toString(QUuid::Id128)); }
}  // namespace

TEST(MutexWrapper, TwoWrappersOfOneNameExcludeEachOther) {
  const QString name = UniqueName();
  TMutexWrapper first(name), second(name);
  first.Acquire();
  TWaitResult other = TWaitResult::wrSignaled;
  // A Windows mutex lets its owning thread in again, so waiting on this thread would not time out.
  std::thread([&] { other = second.WaitFor(30); }).join();
  EXPECT_EQ(other, TWaitResult::wrTimeout);
  first.Release();
  std::thread([&] {
    other = second.WaitFor(1000);
    // The thread that acquired has to release; ending first would abandon the mutex.
    second.Release();
  }).join();
  EXPECT_EQ(other, TWaitResult::wrSignaled);
}

TEST(MutexWrapper, ReleaseByANonOwnerRaises) {
  TMutexWrapper mutex(UniqueName());
  try {
    mutex.Release();
    FAIL() << "no error raised";
  } catch (const win::EOSError& e) {
    EXPECT_EQ(e.ErrorCode(), win::ERROR_NOT_OWNER);
  }
}

TEST(MutexWrapper, AbandonedMutexRaisesThenTheCleanupFreesIt) {
  const QString name = UniqueName();
  // Built before the thread, so a wrapper of this name outlives the holder.
  TMutexWrapper mutex(name);
  // A holder that ends without releasing abandons the mutex.
  std::thread([&] {
    TMutexWrapper holder(name);
    holder.Acquire();
  }).join();
  // The owners' idiom: acquire inside a handler, release in the cleanup step.
  bool raised = false;
  try {
    mutex.Acquire();
  } catch (const win::EOSError& e) {
    raised = true;
    EXPECT_EQ(e.ErrorCode(), win::ERROR_ABANDONED_WAIT_0);
  }
  // An abandoned wait raises but still hands over ownership, so this release is due; without
  // ownership it would raise too.
  mutex.Release();
  EXPECT_TRUE(raised);
  EXPECT_NO_THROW(mutex.Acquire());
  mutex.Release();
}
