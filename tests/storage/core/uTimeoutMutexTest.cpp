/*
 * Checks how a mutex with a time limit behaves when another thread holds it or has ended without
 * releasing it. Objects created with one name share one lock, so a helper thread takes it through
 * its own TMutex.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/win/LastError.h"
#include "platform/win/Waitable.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/core/uTimeoutMutex.h"

using Clock = std::chrono::steady_clock;

TEST(TimeoutMutex, GivesUpAfterItsTimeoutWhileAnotherThreadHoldsIt) {
  const QString name = UniqueMutexName();
  TTimeoutMutex mutex(name);
  mutex.SetTimeout(200);
  win::TEventObject held(true, false), done(true, false);
  std::thread holder([&] {
    TMutex other(name);
    other.Acquire();
    held.SetEvent();
    done.WaitFor(5000);
    other.Release();
  });
  // The clock starts once the helper has signalled that it holds the mutex.
  held.WaitFor(5000);
  const auto start = Clock::now();
  bool raised = false;
  try {
    mutex.Acquire();
    mutex.Release();
  } catch (const win::EOSError& e) {
    raised = true;
    EXPECT_EQ(e.ErrorCode(), win::ERROR_TIMEOUT);
  }
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  // Lets the helper release at once; otherwise join would wait out its 5 s.
  done.SetEvent();
  holder.join();
  EXPECT_TRUE(raised);
  // Leaves 5 ms of slack, as the cast cuts fractions: 199.9 ms reads as 199.
  EXPECT_GE(waited, 195);
  EXPECT_LT(waited, 600);
  // Free again: acquired at once.
  EXPECT_NO_THROW(mutex.Acquire());
  mutex.Release();
}

TEST(TimeoutMutex, AnAbandonedMutexCountsAsAcquired) {
  const QString name = UniqueMutexName();
  std::thread([&] {
    TMutex dying(name);
    dying.Acquire();  // its thread ends holding it
  }).join();
  TTimeoutMutex timed(name);
  timed.SetTimeout(200);
  EXPECT_NO_THROW(timed.Acquire());
  timed.Release();
  std::thread([&] {
    TMutex dying(name);
    dying.Acquire();
  }).join();
  TMutex plain(name);
  EXPECT_NO_THROW(plain.Acquire());
  plain.Release();
}
