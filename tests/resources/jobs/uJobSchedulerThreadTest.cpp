#include <gtest/gtest.h>

#include <QDir>

#include <chrono>
#include <memory>

#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uUserAgents.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "platform/win/Waitable.h"
#include "resources/jobs/TestJobSchedulerOwner.h"
#include "resources/jobs/uJobSchedulerThread.h"
#include "support/FakeClock.h"

using Clock = std::chrono::steady_clock;

namespace {
bool WaitUntil(const std::function<bool()>& aDone, int aTimeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(aTimeoutMs);
  while (!aDone()) {
    if (Clock::now() > deadline) return false;
    win::Sleep(5);
  }
  return true;
}

long Ms(Clock::time_point a, Clock::time_point b) {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(b - a).count());
}

class JobScheduler : public testing::Test {
 protected:
  void SetUp() override {
    scheduler = std::make_unique<TJobSchedulerThread>(&owner, &owner);
    scheduler->Start();
    ASSERT_TRUE(WaitUntil([&] { return scheduler->Status() == THREAD_STATUS_IDLE; }, 5000));
  }
  void TearDown() override { scheduler.reset(); }
  void Finished(quint8 aType, int aResourceID, int aJobID) {
    win::PostThreadMessage(scheduler->ThreadID(), RESOURCE_FINISHED_JOB_MSG,
                           (static_cast<win::WPARAM>(aType) << 24) | (aResourceID & 0xFFFFFF), aJobID);
  }

  TTestJobSchedulerOwner owner;
  TFakeClock clock;  // outlives the scheduler that reads it
  std::unique_ptr<TJobSchedulerThread> scheduler;
};

}  // namespace

TEST_F(JobScheduler, ReportsItsReadyBit) { EXPECT_TRUE(WaitUntil([&] { return owner.readyBit == 0x10000; }, 5000)); }

TEST_F(JobScheduler, NextFreeIDsAndTheRulesOfAddAndRemove) {
  EXPECT_TRUE(scheduler->AddJobSchedulerItem(JOB_ID_NEXT_FREE, 60000, JOB_TYPE_YANDEX_LOOKUP));
  EXPECT_TRUE(scheduler->AddJobSchedulerItem(JOB_ID_NEXT_FREE, 60000, JOB_TYPE_YANDEX_LOOKUP));
  EXPECT_TRUE(scheduler->JobSchedulerItemTypeExists(JOB_TYPE_YANDEX_LOOKUP));
  EXPECT_TRUE(scheduler->RemoveJobSchedulerItem(2, JOB_TYPE_YANDEX_LOOKUP));
  EXPECT_TRUE(scheduler->RemoveJobSchedulerItem(1, JOB_TYPE_YANDEX_LOOKUP));
  EXPECT_FALSE(scheduler->RemoveJobSchedulerItem(1, JOB_TYPE_YANDEX_LOOKUP));
  EXPECT_FALSE(scheduler->JobSchedulerItemTypeExists(JOB_TYPE_YANDEX_LOOKUP));

  // Interval 0: removes a known job, refuses an unknown one.
  EXPECT_FALSE(scheduler->AddJobSchedulerItem(4, 0, JOB_TYPE_FEED));
  EXPECT_FALSE(scheduler->JobSchedulerItemTypeExists(JOB_TYPE_FEED));
  EXPECT_TRUE(scheduler->AddJobSchedulerItem(4, 60000, JOB_TYPE_FEED));
  EXPECT_FALSE(scheduler->UpdateJobSchedulerItem(4, 60000, JOB_TYPE_EMAIL));
  EXPECT_TRUE(scheduler->UpdateJobSchedulerItem(4, 50000, JOB_TYPE_FEED));
  EXPECT_TRUE(scheduler->AddJobSchedulerItem(4, 0, JOB_TYPE_FEED));
  EXPECT_FALSE(scheduler->JobSchedulerItemTypeExists(JOB_TYPE_FEED));

  // An ID below 1 is never found again: each add makes another job.
  EXPECT_TRUE(scheduler->AddJobSchedulerItem(0, 60000, JOB_TYPE_NNTP));
  EXPECT_TRUE(scheduler->AddJobSchedulerItem(0, 60000, JOB_TYPE_NNTP));
  EXPECT_FALSE(scheduler->RemoveJobSchedulerItem(0, JOB_TYPE_NNTP));
  EXPECT_FALSE(scheduler->UpdateJobSchedulerItem(0, 1000, JOB_TYPE_NNTP));
  EXPECT_FALSE(scheduler->AddJobSchedulerItem(0, 0, JOB_TYPE_NNTP));
  EXPECT_TRUE(scheduler->JobSchedulerItemTypeExists(JOB_TYPE_NNTP));
}

TEST_F(JobScheduler, APeriodicJobRunsAtOnceThenEveryInterval) {
  owner.feeds[3] = QStringLiteral("http://feeds.test/rss");
  const auto added = Clock::now();
  ASSERT_TRUE(scheduler->AddJobSchedulerItem(3, 100, JOB_TYPE_FEED));
  ASSERT_TRUE(WaitUntil([&] { return owner.Count("LoadFeed") >= 1; }, 5000));
  const auto first = owner.CallsOf("LoadFeed").front();
  EXPECT_LT(Ms(added, first.at), 300);
  EXPECT_EQ(first.args, (QStringList{"http://feeds.test/rss", "Feed 3", "3", QString::number(0x112233), "0"}));
  win::Sleep(1200);
  const int count = owner.Count("LoadFeed");
  EXPECT_GE(count, 6);
  EXPECT_LE(count, 40);
  // A job whose subscription is gone does nothing when due.
  {
    std::lock_guard lock(owner.Lock());
    owner.feeds.clear();
  }
  const int before = owner.Count("LoadFeed");
  win::Sleep(300);
  EXPECT_LE(owner.Count("LoadFeed"), before + 1);
}

TEST_F(JobScheduler, AOneShotJobRunsOnceAfterItsIntervalAndIsGone) {
  const auto added = Clock::now();
  ASSERT_TRUE(scheduler->AddJobSchedulerItem(5, 150, JOB_TYPE_ADD_EMAIL_JOBS));
  ASSERT_TRUE(WaitUntil([&] { return owner.Count("AddEmailUpdateJob") == 1; }, 5000));
  EXPECT_GE(Ms(added, owner.CallsOf("AddEmailUpdateJob").front().at), 145);
  ASSERT_TRUE(WaitUntil([&] { return !scheduler->JobSchedulerItemTypeExists(JOB_TYPE_ADD_EMAIL_JOBS); }, 5000));
  win::Sleep(400);
  EXPECT_EQ(owner.Count("AddEmailUpdateJob"), 1);

  // Every one-shot kind calls its own routine once.
  const struct {
    quint8 type;
    const char* call;
  } kinds[] = {{JOB_TYPE_TLD, "LoadTLD"},
               {JOB_TYPE_VERSION, "LoadVersion"},
               {JOB_TYPE_SNTP, "LoadSNTP"},
               {JOB_TYPE_YANDEX_LOOKUP, "LoadSafeBrowsing_YandexLookUp"},
               {JOB_TYPE_ADD_FEEDS_JOBS, "AddFeedsUpdateJob"},
               {JOB_TYPE_ADD_NNTP_JOBS, "AddNNTPUpdateJob"}};
  for (const auto& kind : kinds) ASSERT_TRUE(scheduler->AddJobSchedulerItem(9, 50, kind.type));
  for (const auto& kind : kinds)
    EXPECT_TRUE(WaitUntil([&] { return owner.Count(kind.call) == 1; }, 5000)) << kind.call;
  // The phishing-list registration only while the setting is on.
  ASSERT_TRUE(scheduler->AddJobSchedulerItem(8, 50, JOB_TYPE_ADD_PHISHTANK_JOBS));
  EXPECT_TRUE(WaitUntil([&] { return !scheduler->JobSchedulerItemTypeExists(JOB_TYPE_ADD_PHISHTANK_JOBS); }, 5000));
  EXPECT_EQ(owner.Count("AddPhishTankUpdateJob"), 0);
}

TEST_F(JobScheduler, AddingTheSameIntervalKeepsTheTimerANewOneRestartsIt) {
  owner.feeds[2] = QStringLiteral("https://feeds.test/atom");
  ASSERT_TRUE(scheduler->AddJobSchedulerItem(2, 800, JOB_TYPE_FEED));
  ASSERT_TRUE(WaitUntil([&] { return owner.Count("LoadFeed") == 1; }, 5000));
  EXPECT_TRUE(scheduler->AddJobSchedulerItem(2, 800, JOB_TYPE_FEED));
  win::Sleep(400);
  EXPECT_EQ(owner.Count("LoadFeed"), 1);
  // Re-timed: a tick at once, then the short interval.
  const auto retimed = Clock::now();
  EXPECT_TRUE(scheduler->AddJobSchedulerItem(2, 60, JOB_TYPE_FEED));
  ASSERT_TRUE(WaitUntil([&] { return owner.Count("LoadFeed") >= 2; }, 5000));
  EXPECT_LT(Ms(retimed, owner.CallsOf("LoadFeed")[1].at), 300);
  EXPECT_TRUE(WaitUntil([&] { return owner.Count("LoadFeed") >= 6; }, 5000));
}

TEST_F(JobScheduler, AnEmailCheckWaitsFiveMinutesAfterTheLastOne) {
  scheduler->SetClock(clock.Function());
  owner.emailAccounts[1] = clock.Now() - 100 * TFakeClock::kSecond;
  owner.emailAccounts[2] = clock.Now() - 400 * TFakeClock::kSecond;
  ASSERT_TRUE(scheduler->AddJobSchedulerItem(1, 60000, JOB_TYPE_EMAIL));
  ASSERT_TRUE(scheduler->AddJobSchedulerItem(2, 60000, JOB_TYPE_EMAIL));
  ASSERT_TRUE(WaitUntil([&] { return owner.Count("LoadEmail") >= 1; }, 5000));
  win::Sleep(200);
  const auto calls = owner.CallsOf("LoadEmail");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args, QStringList{"2"});
}

// The address carries no log-in, although the stored server has a user name.
TEST_F(JobScheduler, ANewsgroupJobBuildsTheServerAddress) {
  // Addresses are parsed against the process-wide scheme table.
  if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QDir::tempPath() + QLatin1Char('/'));
  owner.newsgroups[4] = QStringLiteral("comp.test");
  ASSERT_TRUE(scheduler->AddJobSchedulerItem(4, 60000, JOB_TYPE_NNTP));
  ASSERT_TRUE(WaitUntil([&] { return owner.Count("LoadNewsgroup") == 1; }, 5000));
  EXPECT_EQ(owner.CallsOf("LoadNewsgroup")[0].args,
            (QStringList{"nntp://news.test:1119/comp.test", "4", "7", "1"}));
}

TEST_F(JobScheduler, FinishedFeedsAnnounceByStatus) {
  struct Case {
    const char* name;
    int status;
    int newItems;
    const char* response;
    bool found;
    QString announced;  // empty: no announcement
    int tabCount;
    QString failure;  // what the feed's tab is told; empty: the fetch did not fail
  };
  const Case cases[] = {
      {"processing failed", 6, 0, "server said no", true, Tr(761), 0, Tr(761)},
      {"fetch failed, no text", 4, 0, "", true, Tr(761), 0, Tr(761)},
      {"fetch failed with text", 4, 0, "404 Not Found", true, QStringLiteral("404 Not Found"), 0,
       QStringLiteral("404 Not Found")},
      {"login refused", 5, 0, "denied", true, QStringLiteral("denied"), 0, QStringLiteral("denied")},
      {"new items", 3, 12, "", true, QStringLiteral("12 ") + Tr(762), 12, QString()},
      {"nothing new", 3, 0, "", true, QString(), 0, QString()},
      {"gone", 3, 5, "", false, QString(), 0, QString()},
  };
  int resource = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++resource;
    if (c.found)
      owner.results[resource] = {c.newItems, c.status, QStringLiteral("My feed"), 0x55, 0, QString::fromLatin1(c.response)};
    const int announcementsBefore = owner.Count("AddAnnoucerItem");
    Finished(JOB_TYPE_FEED, resource, 77);
    ASSERT_TRUE(WaitUntil([&] { return owner.Count("UpdateFeedTabs") == resource - 100; }, 5000));
    const auto tabs = owner.CallsOf("UpdateFeedTabs").back();
    EXPECT_EQ(tabs.args, (QStringList{"77", QString::number(c.tabCount)}));
    EXPECT_EQ(owner.CallsOf("SetFeedFailure").back().args, (QStringList{"77", c.failure}));
    EXPECT_EQ(owner.CallsOf("RemoveFeedResource").back().args, QStringList{QString::number(resource)});
    EXPECT_EQ(owner.CallsOf("RemoveResourceFromPending").back().args, QStringList{QString::number(resource)});
    if (c.announced.isEmpty()) {
      EXPECT_EQ(owner.Count("AddAnnoucerItem"), announcementsBefore);
    } else {
      ASSERT_EQ(owner.Count("AddAnnoucerItem"), announcementsBefore + 1);
      EXPECT_EQ(owner.CallsOf("AddAnnoucerItem").back().args,
                (QStringList{"My feed", c.announced, "55", "0", "3", QString()}));
    }
  }
}

TEST_F(JobScheduler, FinishedMailNewsAndLookUps) {
  owner.results[1] = {3, 3, QStringLiteral("Inbox"), 0x10, 1, QString()};
  Finished(JOB_TYPE_EMAIL, 1, 9);
  ASSERT_TRUE(WaitUntil([&] { return owner.Count("UpdateEmailTabs") == 1; }, 5000));
  EXPECT_EQ(owner.CallsOf("EMAIL_UpdateLastCheck")[0].args, QStringList{"9"});
  EXPECT_EQ(owner.CallsOf("AddAnnoucerItem").back().args,
            (QStringList{"Inbox", QStringLiteral("3 ") + Tr(764), "10", "1", "2", QString()}));

  owner.results[2] = {0, 6, QStringLiteral("comp.test"), 0x20, 0, QString()};
  Finished(JOB_TYPE_NNTP, 2, 4);
  ASSERT_TRUE(WaitUntil([&] { return owner.Count("UpdateNNTPTabs") == 1; }, 5000));
  EXPECT_EQ(owner.CallsOf("AddAnnoucerItem").back().args,
            (QStringList{"comp.test", Tr(1592), "20", "0", "4", QString()}));

  owner.safeBrowsing[3] = {QStringLiteral("http://bad.test/"), 3, true};
  owner.safeBrowsing[4] = {QStringLiteral("http://good.test/"), 3, false};
  owner.safeBrowsing[5] = {QStringLiteral("http://any.test/"), 4, false};
  for (int id = 3; id <= 6; ++id) Finished(JOB_TYPE_YANDEX_LOOKUP, id, 1);
  ASSERT_TRUE(WaitUntil([&] { return owner.Count("RemoveSafeBrowsingResource") == 4; }, 5000));
  const auto announcements = owner.CallsOf("AddAnnoucerItem");
  ASSERT_EQ(announcements.size(), 5u);  // the unknown element 6 announces nothing
  EXPECT_EQ(announcements[2].args,
            (QStringList{Tr(1358), QStringLiteral("http://bad.test/ ") + Tr(1356), "ff", "1", "7", QString()}));
  EXPECT_EQ(announcements[3].args,
            (QStringList{Tr(1358), QStringLiteral("http://good.test/ ") + Tr(1357), "8000", "1", "7", QString()}));
  EXPECT_EQ(announcements[4].args, (QStringList{Tr(1358), Tr(1355), "ffffff", "1", "7", QString()}));

  const struct {
    quint8 type;
    const char* removal;
  } drops[] = {{JOB_TYPE_TLD, "RemoveTLDResource"},
               {JOB_TYPE_DICTIONARY, "RemoveDictResource"},
               {JOB_TYPE_SNTP, "RemoveSNTPResource"},
               {JOB_TYPE_PHISHTANK, "RemovePhishTankUpdateResource"}};
  for (const auto& drop : drops) {
    Finished(drop.type, 0x123456, 1);
    EXPECT_TRUE(WaitUntil([&] { return owner.Count(drop.removal) == 1; }, 5000)) << drop.removal;
    EXPECT_EQ(owner.CallsOf(drop.removal)[0].args, QStringList{QString::number(0x123456)});
  }
}

TEST_F(JobScheduler, AFinishedVersionCheckAnnouncesANewerReleaseOnly) {
  // Contents and newer; contents and not newer; no contents; an element already gone.
  owner.versions[1] = {true, true};
  owner.versions[2] = {true, false};
  owner.versions[3] = {false, true};
  for (int id = 1; id <= 4; ++id) Finished(JOB_TYPE_VERSION, id, 7);
  ASSERT_TRUE(WaitUntil([&] { return owner.Count("RemoveVersionResource") == 4; }, 5000));
  const auto announcements = owner.CallsOf("AddAnnoucerItem");
  ASSERT_EQ(announcements.size(), 1u);
  EXPECT_EQ(announcements[0].args,
            (QStringList{GetAppNameAndVersion(), Tr(1262), "1fffffff", "1", "0", QString()}));
  EXPECT_EQ(owner.Count("RemoveResourceFromPending"), 4);
  EXPECT_EQ(owner.CallsOf("RemoveVersionResource")[0].args, QStringList{"1"});
}

TEST_F(JobScheduler, APurgeDropsJobsWhoseItemIsGoneAndJobsOfUnknownTypes) {
  owner.feeds[1] = QStringLiteral("http://feeds.test/1");
  owner.emailAccounts[3] = 0;
  owner.newsgroups[5] = QStringLiteral("comp.test");
  const struct {
    int id;
    quint8 type;
    bool kept;
  } jobs[] = {{1, JOB_TYPE_FEED, true},
              {2, JOB_TYPE_FEED, false},
              {3, JOB_TYPE_EMAIL, true},
              {4, JOB_TYPE_EMAIL, false},
              {5, JOB_TYPE_NNTP, true},
              {6, JOB_TYPE_NNTP, false},
              {1, JOB_TYPE_PHISHTANK, true},
              {1, 8, false},
              {1, 14, false},
              {1, JOB_TYPE_ADD_EMAIL_JOBS, true},
              {1, JOB_TYPE_TLD, true}};
  for (const auto& job : jobs) ASSERT_TRUE(scheduler->AddJobSchedulerItem(job.id, 600000, job.type));
  win::PostThreadMessage(scheduler->ThreadID(), JOB_SCHEDULER_PURGE_MSG, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return !scheduler->JobSchedulerItemTypeExists(8); }, 5000));
  win::Sleep(100);
  for (const auto& job : jobs)
    EXPECT_EQ(scheduler->RemoveJobSchedulerItem(job.id, job.type), job.kept) << job.id << " " << int(job.type);
}

TEST(JobSchedulerShutdown, EndsWithinItsTimeAlsoWithManyJobs) {
  TTestJobSchedulerOwner owner;
  auto scheduler = std::make_unique<TJobSchedulerThread>(&owner, &owner);
  scheduler->Start();
  ASSERT_TRUE(WaitUntil([&] { return scheduler->Status() == THREAD_STATUS_IDLE; }, 5000));
  for (int id = 1; id <= 80; ++id) ASSERT_TRUE(scheduler->AddJobSchedulerItem(id, 3600000, JOB_TYPE_PHISHTANK));
  const auto start = Clock::now();
  scheduler.reset();
  EXPECT_LT(Ms(start, Clock::now()), 3000);
}

TEST(JobSchedulerShutdown, WithoutItsOwnerTheThreadEndsAtOnce) {
  TJobSchedulerThread scheduler(nullptr, nullptr);
  scheduler.Start();
  EXPECT_TRUE(WaitUntil([&] { return scheduler.Finished(); }, 5000));
}
