#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/uCharSetList.h"
#include "foundation/uGlobalVarInitialization.h"
#include "resources/elements/uResourceElement.h"
#include "support/FakeClock.h"

namespace {

class FakeDocument : public IResourceDocument {
 public:
  FakeDocument(qint32 aDocID, qint32 aPageID, bool aReloading = false)
      : docID(aDocID), pageID(aPageID), reloading(aReloading) {}
  qint32 DocID() const override { return docID; }
  qint32 PageID() const override { return pageID; }
  win::DWORD EngineThreadID() const override { return 0; }
  bool IsReloading() const override { return reloading; }
  quint32 LastTickCount() const override { return tick; }
  void AddText(qint32) override {}
  void SetCompletedText(qint32, bool) override {}
  bool RecursiveParentURI(const QString& aURI) const override { return aURI == parent; }
  QString parent;
  qint32 docID, pageID;
  bool reloading;
  quint32 tick = 1234;
};

// Behaves as the fetch child thread does on a stop: the queue entry is marked and
// the element's StopDownload is called back.
class FakeFetchThread : public IResourceFetchThread {
 public:
  win::DWORD ThreadID() const override { return 77; }
  void StopResourceDownload(TResourceElement* aElement, bool aSoftStop) override { aElement->StopDownload(aSoftStop); }
  void StopDownload(qint32, bool aSoftStop) override {
    ++aborts;
    lastSoft = aSoftStop;
  }
  void RemoveResource(qint32 aResourceID) override { removed.push_back(aResourceID); }
  std::atomic<int> aborts{0};
  bool lastSoft = false;
  std::vector<qint32> removed;
};

class FakeTaskThread : public IResourceTaskThread {
 public:
  void RemoveResource(qint32 aResourceID) override { removed.push_back(aResourceID); }
  std::vector<qint32> removed;
};

// ---- status and stop rules -------------------------------------------------

struct StopRow {
  const char* name;
  quint8 before;
  quint8 after;
  int aborts;  // transfer aborted only while LOADING
};

class StopThreadUsage : public testing::TestWithParam<StopRow> {};

TEST_P(StopThreadUsage, StatusStoppingAndThreadLinks) {
  const StopRow& r = GetParam();
  TResourceElement e(5);
  FakeFetchThread fetch;
  FakeTaskThread task;
  e.SetStatus(r.before);
  e.SetDownloaderThread(&fetch);
  e.SetTaskThread(&task);
  e.StopThreadUsage(true);
  EXPECT_EQ(e.Status(), r.after);
  EXPECT_TRUE(e.Stopping());
  EXPECT_EQ(fetch.aborts.load(), r.aborts);
  EXPECT_TRUE(fetch.lastSoft || r.aborts == 0);
  EXPECT_EQ(fetch.removed, std::vector<qint32>{5});
  EXPECT_EQ(task.removed, std::vector<qint32>{5});
  EXPECT_EQ(e.DownloaderThread(), nullptr);
  EXPECT_EQ(e.TaskThread(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rows, StopThreadUsage,
                         testing::Values(StopRow{"Idle", 0, 7, 0}, StopRow{"Loading", 1, 7, 1},
                                         StopRow{"Processing", 2, 7, 0}, StopRow{"Ok", 3, 3, 0},
                                         StopRow{"DownloadError", 4, 4, 0}, StopRow{"Aborted", 7, 7, 0}),
                         [](const testing::TestParamInfo<StopRow>& i) { return std::string(i.param.name); });

// A finished job freed by its list lets its threads drop their entries, so a fetch
// thread still telling its panel cannot reach the freed element; nothing is stopped.
TEST(DetachFromThreads, DropsBothEntriesAndLeavesStatusAndTransferAlone) {
  for (const quint8 before : {quint8(RES_STATUS_LOADING), quint8(RES_STATUS_PROCESSING), quint8(RES_STATUS_OK)}) {
    TResourceElement e(5);
    FakeFetchThread fetch;
    FakeTaskThread task;
    e.SetStatus(before);
    e.SetDownloaderThread(&fetch);
    e.SetTaskThread(&task);
    e.DetachFromThreads();
    EXPECT_EQ(e.Status(), before);
    EXPECT_FALSE(e.Stopping());
    EXPECT_EQ(fetch.aborts.load(), 0);
    EXPECT_EQ(fetch.removed, std::vector<qint32>{5});
    EXPECT_EQ(task.removed, std::vector<qint32>{5});
    EXPECT_EQ(e.DownloaderThread(), nullptr);
    EXPECT_EQ(e.TaskThread(), nullptr);
  }
}

struct StatusRow {
  const char* name;
  quint8 status;
  bool error;
  quint8 afterCheckStatus;
  bool documentAdded;  // by CheckDownloadStatus
  const char* text;
};

class StatusRules : public testing::TestWithParam<StatusRow> {};

TEST_P(StatusRules, CheckStatusErrorAndDocumentJoin) {
  const StatusRow& r = GetParam();
  TResourceElement a(1);
  a.SetStatus(r.status);
  EXPECT_EQ(a.ErrorStatus(), r.error);
  EXPECT_EQ(ResourceStatusText(r.status), QString::fromUtf8(r.text));
  EXPECT_EQ(a.CheckStatus(), r.status);
  EXPECT_EQ(a.Status(), r.afterCheckStatus);

  TResourceElement b(2);
  FakeDocument doc(9, 1);
  b.SetStatus(r.status);
  EXPECT_EQ(b.CheckDownloadStatus(&doc), r.status);
  EXPECT_EQ(b.ExistsDocID(9), r.documentAdded);
  EXPECT_EQ(b.Status(), r.afterCheckStatus);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StatusRules,
    testing::Values(StatusRow{"Idle", 0, false, 0, true, "IDLE"}, StatusRow{"Loading", 1, false, 1, true, "LOADING"},
                    StatusRow{"Processing", 2, false, 2, true, "PROCESSING"}, StatusRow{"Ok", 3, false, 3, false, "OK"},
                    StatusRow{"DownloadError", 4, true, 4, false, "DOWNLOAD_ERROR"},
                    StatusRow{"Cancelled", 5, true, 5, false, "DOWNLOAD_CANCELLED"},
                    StatusRow{"ProcessingError", 6, true, 6, false, "PROCESSING_ERROR"},
                    StatusRow{"AbortedRestarts", 7, true, 0, true, "ABORTED"},
                    StatusRow{"Unknown", 8, false, 8, true, "UNKNOWN"}),
    [](const testing::TestParamInfo<StatusRow>& i) { return std::string(i.param.name); });

TEST(ResourceElement, IdleIsClaimedOnce) {
  TResourceElement e(1);
  EXPECT_TRUE(e.CheckIdleStatus());
  EXPECT_EQ(e.Status(), RES_STATUS_LOADING);
  EXPECT_FALSE(e.CheckIdleStatus());
}

TEST(ResourceElement, PriorityOnlyRisesAndObjectFlagSticks) {
  struct Row {
    quint8 set;
    quint8 expect;
    const char* text;
  };
  TResourceElement e(1);
  for (const Row& r : {Row{3, 3, "higher"}, Row{1, 3, "higher"}, Row{3, 3, "higher"}, Row{4, 4, "highest"}}) {
    e.SetDownloadPriority(r.set);
    EXPECT_EQ(e.DownloadPriority(), r.expect);
    EXPECT_EQ(DownloadPriorityText(e.DownloadPriority()), QString::fromUtf8(r.text));
  }
  EXPECT_EQ(DownloadPriorityText(5), QStringLiteral("unknown!!!"));
  e.SetLoadedFromObject(true);
  e.SetLoadedFromObject(false);
  EXPECT_TRUE(e.LoadedFromObject());
}

TEST(ResourceElement, OldElementLinkCarriesItsValidators) {
  TResourceElement old(3), e(4);
  old.LastModified = 45000.5;
  old.ETag = QStringLiteral("\"abc\"");
  e.SetOldResElement(&old);
  EXPECT_EQ(e.OldResLastModified(), 45000.5);
  EXPECT_EQ(e.OldResETag(), QStringLiteral("\"abc\""));
  EXPECT_TRUE(e.CheckOldResElementID(3));
  EXPECT_FALSE(e.CheckOldResElementID(4));
  e.SetOldResElement(nullptr);
  EXPECT_EQ(e.OldResLastModified(), 0);
  EXPECT_TRUE(e.OldResETag().isEmpty());
  EXPECT_FALSE(e.CheckOldResElementID(3));
}

// ---- owners ------------------------------------------------------------------

TEST(ResourceElementOwners, DocumentsAreUniqueByDocAndPage) {
  TResourceElement e(1);
  FakeDocument d1(2, 1), d1again(2, 1), d2(2, 5, true);
  EXPECT_TRUE(e.AddDocument(&d1));
  EXPECT_FALSE(e.AddDocument(&d1again));
  EXPECT_TRUE(e.AddDocument(&d2));
  EXPECT_TRUE(e.AddThreadID(11, 3, 4));
  EXPECT_TRUE(e.AddThreadID(11, 3, 4));  // thread owners have no duplicate test
  EXPECT_EQ(e.OwnerInfoListCount(), 4);
  EXPECT_TRUE(e.GetDocIsReloading());
  EXPECT_EQ(e.GetDocIDsText(), QStringLiteral("0, 0, 2, 2"));
  EXPECT_EQ(e.GetTickCount(2), kOwnerTickCountNone);
  EXPECT_EQ(e.GetTickCount(99), 0u);
  e.SetTickCount();
  EXPECT_EQ(e.GetTickCount(2), 1234u);
}

TEST(ResourceElementOwners, LastOwnerLeavingStopsTheElement) {
  TResourceElement e(1);
  FakeDocument d1(2, 1), d2(3, 1);
  e.AddDocument(&d1);
  e.AddDocument(&d2);
  e.SetStatus(RES_STATUS_LOADING);
  EXPECT_FALSE(e.RemoveDocID(2));
  EXPECT_EQ(e.Status(), RES_STATUS_LOADING);
  EXPECT_TRUE(e.RemoveDocID(3));
  EXPECT_EQ(e.Status(), RES_STATUS_ABORTED);
  EXPECT_TRUE(e.Stopping());

  TResourceElement empty(2);
  EXPECT_TRUE(empty.RemoveDocID(42));
  EXPECT_EQ(empty.Status(), RES_STATUS_ABORTED);
}

// ---- content type, information text and copy ---------------------------------

struct ContentTypeRow {
  const char* name;
  const char* value;
  const char* charset;  // as stored
  bool known;           // charset number found in the table
};

class ContentTypeParameters : public testing::TestWithParam<ContentTypeRow> {
 protected:
  void SetUp() override {
    CreateMimeTypeLists();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  }
};

TEST_P(ContentTypeParameters, FirstCharsetWins) {
  const ContentTypeRow& r = GetParam();
  TResourceElement e(1);
  e.SetContentType(QString::fromUtf8(r.value));
  EXPECT_EQ(e.ContentType(), QStringLiteral("text/html"));
  EXPECT_EQ(e.CharSet(), QString::fromUtf8(r.charset));
  if (r.known) {
    EXPECT_EQ(e.CharSetValue(), GlobalCharSetList->GetCharSetByName(QString::fromUtf8(r.charset).toLower()));
    EXPECT_NE(e.CharSetValue(), kNoCharSet);
  } else {
    EXPECT_EQ(e.CharSetValue(), kNoCharSet);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ContentTypeParameters,
    testing::Values(ContentTypeRow{"FirstOfTwo", "text/html; Charset=UTF-8; charset=latin1", "UTF-8", true},
                    ContentTypeRow{"SkipsParameterWithoutEquals", "text/html ; level ;charset = iso-8859-1",
                                   "iso-8859-1", true},
                    ContentTypeRow{"QuotesKept", "text/html; charset=\"utf-8\"", "\"utf-8\"", false},
                    ContentTypeRow{"NoParameters", "text/html", "", false}),
    [](const testing::TestParamInfo<ContentTypeRow>& i) { return std::string(i.param.name); });

TEST_F(ContentTypeParameters, ValueWithoutParametersKeepsEarlierCharset) {
  TResourceElement e(1);
  e.SetContentType(QStringLiteral("text/plain; charset=utf-8"));
  e.SetContentType(QStringLiteral("text/html"));
  EXPECT_EQ(e.CharSet(), QStringLiteral("utf-8"));
  e.SetContentType(QString());
  EXPECT_EQ(e.ContentType(), QStringLiteral("text/html"));
}

TEST_F(ContentTypeParameters, InformationText) {
  TResourceElement e(7), old(3);
  FakeDocument doc(2, 1);
  FakeFetchThread fetch;
  e.AddDocument(&doc);
  e.SetStatus(RES_STATUS_OK);
  e.SetDownloadPriority(2);
  e.SetContentType(QStringLiteral("image/png"));
  e.CopyFromBuffer(QByteArray(1024, 'x'));
  EXPECT_EQ(e.GetInfoString(), QStringLiteral("ID:7, DocIDs:2, Status:OK, Priority:normal, ContentType:'image/png', Size:1024"));
  e.SetOldResElement(&old);
  e.SetDownloaderThread(&fetch);
  EXPECT_TRUE(e.GetInfoString().endsWith(QStringLiteral(", OldResource.ID:3, DownloaderThread.ThreadID:77")));
}

TEST_F(ContentTypeParameters, CopyResourceCopiesMetadataAndDataOnlyWithContents) {
  TResourceElement src(1);
  src.LastModified = 1.5;
  src.ETag = QStringLiteral("e1");
  src.Age = 30;
  src.CacheControl()->SetRawValue(QStringLiteral("max-age=60"));
  src.SetContentType(QStringLiteral("text/css; charset=utf-8"));
  src.Referer = QStringLiteral("not copied");
  src.CopyFromBuffer(QByteArray("body{}"));

  TResourceElement withoutContents(2);
  EXPECT_FALSE(withoutContents.CopyResource(&src));
  EXPECT_EQ(withoutContents.ETag, QStringLiteral("e1"));
  EXPECT_EQ(withoutContents.CacheControl()->cc_Max_Age(), 60);
  EXPECT_EQ(withoutContents.ContentType(), QStringLiteral("text/css"));
  EXPECT_TRUE(withoutContents.CharSet().isEmpty());  // the type text carries no parameters
  EXPECT_EQ(withoutContents.GetRawStreamSize(), 0);

  src.HasContents = true;
  TResourceElement copy(3);
  EXPECT_TRUE(copy.CopyResource(&src));
  EXPECT_EQ(copy.RawData(), QByteArray("body{}"));
  EXPECT_TRUE(copy.HasContents);
  EXPECT_EQ(copy.LastModified, 1.5);
  EXPECT_EQ(copy.Age, 30);
  EXPECT_TRUE(copy.Referer.isEmpty());
}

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

namespace {

// ---- addresses -------------------------------------------------------------

struct RedirectRow {
  const char* name;
  const char* first;   // an earlier redirect, or empty
  const char* target;
  bool accepted;
  const char* base;    // the base address afterwards
};

class RedirectTargets : public testing::TestWithParam<RedirectRow> {
 protected:
  void SetUp() override {
    CreateMimeTypeLists();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  }
};

TEST_P(RedirectTargets, OnlyWebTargetsResolvedAgainstTheRequest) {
  const RedirectRow& r = GetParam();
  TResourceElement e(1);
  e.SetURI(QStringLiteral("https://example.org/a/b/page.html"));
  EXPECT_TRUE(e.SecureProtocol);
  int expectedCount = 0;
  if (*r.first) {
    ASSERT_TRUE(e.SetRedirectedURI(QString::fromUtf8(r.first)));
    ++expectedCount;
  }
  EXPECT_EQ(e.SetRedirectedURI(QString::fromUtf8(r.target)), r.accepted);
  if (r.accepted) ++expectedCount;
  EXPECT_EQ(e.RedirectCount(), expectedCount);
  EXPECT_EQ(e.BaseURIStr(), QString::fromUtf8(r.base));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RedirectTargets,
    testing::Values(
        RedirectRow{"Absolute", "", "http://other.example/x", true, "http://other.example/x"},
        RedirectRow{"RelativeAfterRedirectUsesRequest", "https://example.org/other/dir/", "c.html", true,
                    "https://example.org/a/b/c.html"},
        RedirectRow{"FileRefused", "", "file:///etc/passwd", false, "https://example.org/a/b/page.html"},
        RedirectRow{"DataRefused", "", "data:text/html,<script>x</script>", false,
                    "https://example.org/a/b/page.html"},
        RedirectRow{"CidRefusedKeepsEarlier", "https://example.org/z", "cid:part1", false, "https://example.org/z"},
        RedirectRow{"FtpRefused", "", "ftp://example.org/f", false, "https://example.org/a/b/page.html"}),
    [](const testing::TestParamInfo<RedirectRow>& i) { return std::string(i.param.name); });

TEST_F(RedirectTargets, InformationTextCutsAddressAndHidesPassword) {
  struct Row {
    QString uri;
    QString shown;
  };
  const QString forty = QStringLiteral("http://example.org/") + QString(21, QLatin1Char('a'));
  ASSERT_EQ(forty.size(), 40);
  for (const Row& r : {Row{forty, forty}, Row{forty + QLatin1Char('b'), forty + QStringLiteral("...")},
                       Row{QStringLiteral("http://user:s3cret@h.example/"), QStringLiteral("http://user@h.example/")}}) {
    TResourceElement e(1);
    e.SetURI(r.uri);
    const QString info = e.GetInfoString();
    EXPECT_TRUE(info.contains(QStringLiteral(", BaseURI:'") + r.shown + QStringLiteral("', Hash:") +
                              QString::number(e.BaseURI()->Hash())))
        << info.toStdString();
    EXPECT_FALSE(info.contains(QStringLiteral("s3cret")));
  }
}

}  // namespace

#include <QFile>
#include <QTemporaryDir>

namespace {

struct SaveRow {
  const char* name;
  const char* uri;
  const char* contentType;
  const char* first;   // file name of the first save
  const char* second;  // of a second save of the same address
};

class SaveToDirectory : public testing::TestWithParam<SaveRow> {
 protected:
  void SetUp() override {
    CreateMimeTypeLists();
    CreateMimeTypeLists();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  }
};

TEST_P(SaveToDirectory, NamesStayInsideTheFolder) {
  const SaveRow& r = GetParam();
  QTemporaryDir dir;
  TResourceElement e(1);
  e.SetURI(QString::fromUtf8(r.uri));
  e.SetContentType(QString::fromUtf8(r.contentType));
  e.CopyFromBuffer(QByteArray("data"));
  QString path;
  ASSERT_TRUE(e.SaveToDirectory(dir.path(), &path));
  EXPECT_EQ(path, dir.path() + QLatin1Char('/') + QString::fromUtf8(r.first));
  ASSERT_TRUE(e.SaveToDirectory(dir.path(), &path));
  EXPECT_EQ(path, dir.path() + QLatin1Char('/') + QString::fromUtf8(r.second));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("data"));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SaveToDirectory,
    testing::Values(SaveRow{"PlainName", "http://h.example/dir/report.pdf", "application/pdf", "report.pdf",
                            "report (1).pdf"},
                    SaveRow{"TrailingSlashUsesDefault", "http://h.example/dir/", "image/png", "File.png", "File (1).png"},
                    SaveRow{"LoneDotKept", "http://h.example/report.", "text/plain", "report.", "report (1)."},
                    SaveRow{"EncodedSeparatorsRemoved", "http://h.example/..%2F..%2Fevil.sh", "text/plain",
                            "....evil.sh", "....evil (1).sh"},
                    SaveRow{"DotDotSegment", "http://h.example/a/%2E%2E", "image/png", "File.png", "File (1).png"}),
    [](const testing::TestParamInfo<SaveRow>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

TEST(ResourceElementContent, LoadFromStringEncodings) {
  struct Row {
    const char* name;
    QString text;
    int encoding;
    bool alreadyDecoded;
    bool ok;
    QByteArray raw;  // afterwards (the earlier data when refused)
  };
  const QByteArray before("before");
  const Row rows[] = {
      {"Base64", QStringLiteral("aGVsbG8A/w=="), 1, false, true, QByteArray("hello\0\xff", 7)},
      {"Base64Malformed", QStringLiteral("!!!"), 1, false, false, before},
      {"QuotedPrintable", QStringLiteral("caf=C3=A9=\r\nsoft"), 2, false, true, QByteArray("caf\xC3\xA9soft\r\n")},
      {"QuotedPrintableTooShort", QStringLiteral("x"), 2, false, false, before},
      {"LowBytes", QStringLiteral("a\u00e9"), 0, false, true, QByteArray("a\xE9")},
      {"Utf16WhenDecoded", QStringLiteral("a\u00e9"), 0, true, true, QByteArray("a\0\xE9\0", 4)},
      {"EmptyRefused", QString(), 0, false, false, before},
  };
  for (const Row& r : rows) {
    TResourceElement e(1);
    e.CopyFromBuffer(before);
    e.AlreadyDecoded = r.alreadyDecoded;
    EXPECT_EQ(e.LoadFromString(r.text, r.encoding), r.ok) << r.name;
    EXPECT_EQ(e.RawData(), r.raw) << r.name;
  }
}

TEST(ResourceElementContent, BufferCopyAndFile) {
  TResourceElement e(1);
  QByteArray out("untouched");
  EXPECT_FALSE(e.CopyToBuffer(out));
  EXPECT_EQ(out, QByteArray("untouched"));
  e.CopyFromBuffer(QByteArray("abc"));
  ASSERT_TRUE(e.CopyToBuffer(out));
  EXPECT_EQ(out, QByteArray("abc"));
  EXPECT_FALSE(e.LoadFromFile(QStringLiteral("/nonexistent/file")));
  QTemporaryDir dir;
  QFile f(dir.path() + QStringLiteral("/in.bin"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("file data");
  f.close();
  ASSERT_TRUE(e.LoadFromFile(f.fileName()));
  EXPECT_EQ(e.RawData(), QByteArray("file data"));
}

}  // namespace
