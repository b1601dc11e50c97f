#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "ResourceElementFakes.h"
#include "resources/elements/uResourceElement.h"
#include "support/FakeClock.h"

namespace {

using namespace resource_element_test;

// ---- freshness (RFC 2616 section 13.2.3 as computed here) -----------------

constexpr double kSec = 1.0 / 86400.0;
constexpr double kNoon = 46000.5;  // some day at 12:00:00

struct FreshRow {
  const char* name;
  double date, response, request, expires, now;
  qint64 age;
  const char* cacheControl;
  quint32 apparent, correctedReceived, delay, correctedInitial, resident, current, lifetime;
  bool fresh, mustRevalidate;
};

const FreshRow kFreshRows[] = {
    {"Fresh", kNoon, kNoon + 30 * kSec, kNoon + 29 * kSec, 0, kNoon + 90 * kSec, 10, "max-age=120", 30, 30, 1, 31, 60,
     91, 120, true, false},
    {"AgeEqualsLifetimeStillFresh", kNoon, kNoon + 30 * kSec, kNoon + 29 * kSec, 0, kNoon + 90 * kSec, 10,
     "max-age=91", 30, 30, 1, 31, 60, 91, 91, true, false},
    {"OneSecondOverIsStale", kNoon, kNoon + 30 * kSec, kNoon + 29 * kSec, 0, kNoon + 90 * kSec, 10, "max-age=90", 30,
     30, 1, 31, 60, 91, 90, false, true},
    {"AgeHeaderAboveApparentAge", kNoon, kNoon + 5 * kSec, kNoon + 5 * kSec, 0, kNoon + 5 * kSec, 50, "max-age=100", 5,
     50, 0, 50, 0, 50, 100, true, false},
    {"DateAfterResponseGivesZero", kNoon + 60 * kSec, kNoon, kNoon, 0, kNoon, 0, "", 0, 0, 0, 0, 0, 0, 0, true, false},
    {"NoLifetimeIsStaleOnceAged", kNoon, kNoon, kNoon, 0, kNoon + 1 * kSec, 0, "", 0, 0, 0, 0, 1, 1, 0, false, true},
    {"MaxAgeZeroBeatsExpires", kNoon, kNoon, kNoon, kNoon + 3600 * kSec, kNoon + 1 * kSec, 0, "max-age=0", 0, 0, 0, 0,
     1, 1, 0, false, true},
    {"ExpiresMinusDate", kNoon, kNoon, kNoon, kNoon + 3600 * kSec, kNoon + 10 * kSec, 0, "", 0, 0, 0, 0, 10, 10, 3600,
     true, false},
    {"SharedMaxAgeBeforeMaxAge", kNoon, kNoon, kNoon, 0, kNoon + 10 * kSec, 0, "max-age=5, s-maxage=20", 0, 0, 0, 0, 10,
     10, 20, true, false},
    {"NegativeMaxAgeIsZero", kNoon, kNoon, kNoon, 0, kNoon, 0, "max-age=-5", 0, 0, 0, 0, 0, 0, 0, true, false},
    {"NoCacheAlwaysRevalidates", kNoon, kNoon, kNoon, 0, kNoon, 0, "no-cache, max-age=100", 0, 0, 0, 0, 0, 0, 100, true,
     true},
    {"HugeAgeHeaderSaturates", kNoon, kNoon, kNoon, 0, kNoon + 10 * kSec, 9000000000LL, "max-age=2147483647", 0,
     0xFFFFFFFFu, 0, 0xFFFFFFFFu, 10, 0xFFFFFFFFu, 2147483647, false, true},
};

class Freshness : public testing::TestWithParam<FreshRow> {};

TEST_P(Freshness, AgesAndLifetime) {
  const FreshRow& r = GetParam();
  TResourceElement e(1);
  e.Date = r.date;
  e.ResponseTime = r.response;
  e.RequestTime = r.request;
  e.Expires = r.expires;
  e.Age = r.age;
  e.CacheControl()->SetRawValue(QString::fromUtf8(r.cacheControl));
  ProcessFakeClock().Set(r.now);
  e.SetNowProvider(&ProcessFakeNow);
  EXPECT_EQ(e.ApparentAge(), r.apparent);
  EXPECT_EQ(e.CorrectedReceivedAge(), r.correctedReceived);
  EXPECT_EQ(e.ResponseDelay(), r.delay);
  EXPECT_EQ(e.CorrectedInitialAge(), r.correctedInitial);
  EXPECT_EQ(e.ResidentTime(), r.resident);
  EXPECT_EQ(e.CurrentAge(), r.current);
  EXPECT_EQ(e.FreshnessLifetime(), r.lifetime);
  EXPECT_EQ(e.ResponseIsFresh(), r.fresh);
  EXPECT_EQ(e.MustRevalidate(), r.mustRevalidate);
}

INSTANTIATE_TEST_SUITE_P(Rows, Freshness, testing::ValuesIn(kFreshRows),
                         [](const testing::TestParamInfo<FreshRow>& i) { return std::string(i.param.name); });

struct CacheableRow {
  const char* name;
  const char* cacheControl;
  quint8 method;
  bool secure, auth;
  quint32 threadStatus;
  bool ram, disk;
};

class Cacheable : public testing::TestWithParam<CacheableRow> {};

TEST_P(Cacheable, MemoryAndDisk) {
  const CacheableRow& r = GetParam();
  TResourceElement e(1);
  e.CacheControl()->SetRawValue(QString::fromUtf8(r.cacheControl));
  e.HTTPMethod = r.method;
  e.SecureProtocol = r.secure;
  e.AuthRequired = r.auth;
  e.ThreadStatus = r.threadStatus;
  EXPECT_EQ(e.IsCacheableOnRAM(), r.ram);
  EXPECT_EQ(e.IsCacheableOnDisk(), r.disk);
  EXPECT_FALSE(e.AlwaysStore());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Cacheable,
    testing::Values(CacheableRow{"PlainGet", "", 1, false, false, 1, true, true},
                    CacheableRow{"Post", "public", 2, false, false, 1, false, false},
                    CacheableRow{"HttpsWithoutPublic", "", 1, true, false, 1, true, false},
                    CacheableRow{"HttpsWithPublic", "public", 1, true, false, 1, true, true},
                    CacheableRow{"AuthWithoutPublic", "", 1, false, true, 1, true, false},
                    CacheableRow{"Private", "private", 1, false, false, 1, true, false},
                    CacheableRow{"NoStore", "no-store", 1, false, false, 1, false, false},
                    CacheableRow{"BodyNotRead", "", 1, false, false, 11, false, false}),
    [](const testing::TestParamInfo<CacheableRow>& i) { return std::string(i.param.name); });

// ---- concurrency ------------------------------------------------------------

// A stop on one thread meets the dispatcher detaching the thread on another;
// neither may deadlock and the link ends cleared.
TEST(ResourceElementThreads, StopMeetsLinkClearing) {
  for (int round = 0; round < 200; ++round) {
    TResourceElement e(1);
    FakeFetchThread fetch;
    e.SetStatus(RES_STATUS_LOADING);
    e.SetDownloaderThread(&fetch);
    std::thread stopper([&] { e.StopThreadUsage(false); });
    std::thread clearer([&] {
      e.SetStatus(RES_STATUS_IDLE);
      e.CheckAndRemoveDownloaderThread(&fetch);
    });
    stopper.join();
    clearer.join();
    EXPECT_EQ(e.DownloaderThread(), nullptr);
  }
}

// A fetch thread that lingers inside a stop until the test lets it go, and that
// notices any call made after the dispatcher has detached it to free it.
class LingeringFetchThread : public IResourceFetchThread {
 public:
  win::DWORD ThreadID() const override { return Use(); }
  void StopResourceDownload(TResourceElement* aElement, bool aSoftStop) override {
    Use();
    {
      std::unique_lock lock(gate);
      entered = true;
      changed.notify_all();
      changed.wait_for(lock, std::chrono::seconds(10), [&] { return released; });
    }
    aElement->StopDownload(aSoftStop);
  }
  void StopDownload(qint32, bool) override { Use(); }
  void RemoveResource(qint32) override { Use(); }
  void WaitUntilEntered() {
    std::unique_lock lock(gate);
    changed.wait_for(lock, std::chrono::seconds(10), [&] { return entered; });
  }
  void Release() {
    std::lock_guard lock(gate);
    released = true;
    changed.notify_all();
  }
  std::atomic<bool> freed{false};
  mutable std::atomic<int> callsAfterFree{0};

 private:
  win::DWORD Use() const {
    if (freed.load()) ++callsAfterFree;
    return 1;
  }
  std::mutex gate;
  std::condition_variable changed;
  bool entered = false;
  bool released = false;
};

// The dispatcher frees a fetch thread once every element has let go of it; an
// element's stop that is still talking to the thread must hold it until it is done.
TEST(ResourceElementThreads, AStopKeepsItsThreadUntilItIsDone) {
  TResourceElement e(1);
  LingeringFetchThread fetch;
  e.SetStatus(RES_STATUS_LOADING);
  e.SetDownloaderThread(&fetch);
  std::thread stopper([&] { e.StopThreadUsage(false); });
  fetch.WaitUntilEntered();
  std::atomic<bool> detached{false};
  std::thread dispatcher([&] {
    e.CheckAndRemoveDownloaderThread(&fetch);
    detached = true;
    fetch.freed = true;  // what the dispatcher does next
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(detached.load()) << "the thread was let go while a stop still used it";
  fetch.Release();
  stopper.join();
  dispatcher.join();
  EXPECT_TRUE(detached.load());
  EXPECT_EQ(fetch.callsAfterFree.load(), 0);
  EXPECT_EQ(e.DownloaderThread(), nullptr);
  EXPECT_EQ(e.Status(), RES_STATUS_ABORTED);
}

#ifndef QT_NO_DEBUG
// Stopping the download takes the element's status lock and then the thread's
// queue lock, the reverse of the hand-overs: only the thread's call-back, which
// holds the queue lock already, may do it.
TEST(ResourceElementThreadsDeathTest, StoppingTheDownloadOutsideTheThreadsCallBackIsRefused) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TResourceElement e(1);
  FakeFetchThread fetch;
  e.SetStatus(RES_STATUS_LOADING);
  e.SetDownloaderThread(&fetch);
  EXPECT_DEATH(e.StopDownload(true), "only the fetch thread");
}
#endif

}  // namespace
