// The scheduled checks through the service object: the version check run by the
// real job scheduler (its element fetched from nginx on loopback, announced and
// removed), the time query from chrony, and the addresses each check accepts.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <mutex>
#include <vector>

#include "FetchManagerHarness.h"
#include "foundation/uUserAgents.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "resources/jobs/uJobSchedulerOwner.h"
#include "resources/jobs/uJobSchedulerThread.h"
#include "service/manager/uDownloadManager.h"
#include "storage/core/uJobRegistry.h"
#include "support/MailServers.h"
#include "support/NameTimeServers.h"
#include "support/NginxServer.h"

namespace {

// The service object as the job scheduler sees it, as far as the version check
// goes: its calls go to the real object, the others answer nothing.
class TVersionJobOwner final : public IJobSchedulerOwner {
 public:
  // Keeps only a reference, so the service object must outlive the calls made through this owner.
  explicit TVersionJobOwner(TDownloadManager& aManager) : FManager(aManager) {}

  bool LoadVersion(int aJobID) override { return FManager.LoadVersion(aJobID); }
  // Called from the scheduler's thread while the test waits on its own, hence the lock around the
  // list. The inner block releases the lock before the call is passed on, so it is never held
  // while the service object works.
  bool GetVersionResourceInfo(int aResourceID, bool& aHasContents, bool& aNewVerAvlbl) override {
    {
      const std::lock_guard Guard(Lock);
      Asked.push_back(aResourceID);
    }
    return FManager.GetVersionResourceInfo(aResourceID, aHasContents, aNewVerAvlbl);
  }
  void RemoveVersionResource(int aResourceID) override {
    // The element is removed first and noted afterwards. The test waits for the note, so by then
    // the service object has already dropped the element and must no longer know its number.
    FManager.RemoveVersionResource(aResourceID);
    const std::lock_guard Guard(Lock);
    Removed.push_back(aResourceID);
  }
  void RemoveResourceFromPending(int aResourceID) override { FManager.RemoveResourceFromPending(aResourceID); }
  void AddAnnoucerItem(const QString& aTitle, const QString& aText, int aColor, int aAnnouncerType,
                       int aNotificationType, bool aFlash) override {
    FManager.AddAnnoucerItem(aTitle, aText, static_cast<TColor>(aColor), aAnnouncerType, aNotificationType, aFlash);
  }

  // From here on the answers are fixed: false for each question or load, and nothing done for the
  // rest. A job of another type therefore finds no work through this owner and cannot disturb the
  // version check.
  bool UsePhishTank() override { return false; }
  bool Feeds_GetSubscriptionInfo(int, QString&, QString&, int&, int&) override { return false; }
  bool Feeds_SubscriptionExists(int) override { return false; }
  bool EMAIL_GetAccountLastCheck(int, double&) override { return false; }
  bool EMAIL_AccountExists(int) override { return false; }
  void EMAIL_UpdateLastCheck(int) override {}
  bool NNTP_GetNewsgroupInfo(int, QString&, QString&, QString&, QString&, int&, int&, int&) override { return false; }
  bool LoadFeed(const QString&, const QString&, int, int, int) override { return false; }
  bool LoadEmail(int) override { return false; }
  bool LoadNewsgroup(const TURI&, int, int, int) override { return false; }
  bool LoadTLD(int) override { return false; }
  bool LoadSNTP(int) override { return false; }
  bool LoadPhishTankUpdate(int) override { return false; }
  bool LoadSafeBrowsing_YandexLookUp(int) override { return false; }
  void AddPhishTankUpdateJob() override {}
  void AddEmailUpdateJob() override {}
  void AddFeedsUpdateJob() override {}
  void AddNNTPUpdateJob() override {}
  bool GetFeedResourceInfo(int, int&, int&, QString&, int&, int&, QString&) override { return false; }
  bool GetEmailResourceInfo(int, int&, int&, QString&, int&, int&, QString&) override { return false; }
  bool GetNewsgroupResourceInfo(int, int&, int&, QString&, int&, int&, QString&) override { return false; }
  bool GetSafeBrowsingResourceInfo(int, QString&, int&, bool&) override { return false; }
  void RemoveFeedResource(int) override {}
  void RemoveEmailResource(int) override {}
  void RemoveNewsgroupResource(int) override {}
  void RemoveTLDResource(int) override {}
  void RemovePhishTankUpdateResource(int) override {}
  void RemoveSafeBrowsingResource(int) override {}
  void RemoveDictResource(int) override {}
  void RemoveSNTPResource(int) override {}
  void UpdateFeedTabs(int, int) override {}
  void SetFeedFailure(int, const QString&) override {}
  void UpdateEmailTabs(int, int) override {}
  void UpdateNNTPTabs(int, int) override {}

  std::mutex Lock;  // guards the two lists
  std::vector<int> Asked;
  std::vector<int> Removed;

 private:
  TDownloadManager& FManager;
};

class ScheduledJobs : public testing::Test {
 protected:
  // Runs once for the whole suite, so the tests share one nginx and one folder. The version file
  // is written and closed before the server starts, so a request cannot meet a half-written file.
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    sServer = new TNginxServer(sFolder->path());
    QFile File(sServer->DocumentRoot() + QStringLiteral("/version.txt"));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("3.4.0\n");
    File.close();
    ASSERT_TRUE(sServer->Start()) << sServer->Error().toStdString();
  }
  static void TearDownTestSuite() {
    if (sServer != nullptr) {
      EXPECT_TRUE(sServer->Stop());
    }
    // The server goes before the folder because it was set up inside it. The pointers are then
    // cleared so that nothing stale is left behind.
    delete sServer;
    delete sFolder;
    sServer = nullptr;
    sFolder = nullptr;
  }
  // Ends the scheduler after each test, while the job owner it calls is still there.
  void TearDown() override { FHarness.Stop(); }

  static QTemporaryDir* sFolder;
  static TNginxServer* sServer;
  // Stopped (with the scheduler that calls it) before the owner goes.
  std::unique_ptr<TVersionJobOwner> FJobOwner;
  // Members are destroyed in reverse order, so being declared after FJobOwner makes the harness go
  // first. Swapping the two would leave a running scheduler with a dead owner.
  TFetchManagerHarness FHarness;
};

QTemporaryDir* ScheduledJobs::sFolder = nullptr;
TNginxServer* ScheduledJobs::sServer = nullptr;

TEST_F(ScheduledJobs, AVersionJobRunsThroughTheSchedulerAndItsElementGoes) {
  // Borrowed from the factory below: the service object owns the thread, and the pointer is good
  // only until the harness stops.
  TJobSchedulerThread* Scheduler = nullptr;
  // The callback runs inside Start, before the threads are created. That is the one moment when
  // the service object already exists for the job owner to refer to and the scheduler's factory
  // can still be replaced.
  TDownloadManager& Manager = FHarness.Start(false, false, false, [&](TManagerFixture& aManager) {
    FJobOwner = std::make_unique<TVersionJobOwner>(*aManager.Get());
    aManager.SetThreadFactory(TManagedThread::JobScheduler,
                              [&](TDownloadManager& aOwner) -> std::unique_ptr<win::TThread> {
                                auto Thread = std::make_unique<TJobSchedulerThread>(&aOwner, FJobOwner.get());
                                Scheduler = Thread.get();
                                return Thread;
                              });
  });
  TVersionJobOwner* JobOwner = FJobOwner.get();
  // The factory fills this pointer as Start creates the thread. If it were null, the factory would
  // not have been used and the calls below would have no scheduler to go to.
  ASSERT_NE(Scheduler, nullptr);
  // Without an address the job queues nothing.
  EXPECT_FALSE(Manager.LoadVersion(1));
  Manager.SetVersionCheckURI(sServer->Url(QStringLiteral("/version.txt")));
  // The job goes straight to the real scheduler, which calls LoadVersion on the job owner and,
  // through it, on the service object.
  ASSERT_TRUE(Scheduler->AddJobSchedulerItem(1, 50, JOB_TYPE_VERSION));
  TMainModuleDouble& MainModule = FHarness.MainModule();
  ASSERT_TRUE(win::RunUntil([&] { return !MainModule.Notifications.empty(); }, 20000));
  EXPECT_EQ(MainModule.Notifications[0],
            GetAppNameAndVersion() + QLatin1Char('|') + GlobalTranslations().GetItem(1262) + QStringLiteral("|0"));
  // The announcement can be seen before the element is removed, so the removal needs a wait of its
  // own. The scheduler's thread fills the list, so each poll takes the lock.
  ASSERT_TRUE(win::RunUntil(
      [&] {
        const std::lock_guard Guard(JobOwner->Lock);
        return !JobOwner->Removed.empty();
      },
      5000));
  const int ID = JobOwner->Removed[0];
  // One entry with the same number means that the scheduler asked about the element just once and
  // then removed that very element.
  EXPECT_EQ(JobOwner->Asked, std::vector<int>{ID});
  bool HasContents = true;
  bool Newer = true;
  // The service object no longer knows the number once the element has been removed, so it answers
  // false.
  EXPECT_FALSE(Manager.GetVersionResourceInfo(ID, HasContents, Newer));
  // A one-shot job is gone once it ran.
  EXPECT_FALSE(Scheduler->JobSchedulerItemTypeExists(JOB_TYPE_VERSION));
}

TEST_F(ScheduledJobs, EachCheckTakesOnlyItsOwnKindOfAddress) {
  TDownloadManager& Manager = FHarness.Start();
  // Each setter takes the address as it is; the check comes with the load, which returns false and
  // queues nothing.
  Manager.SetVersionCheckURI(QStringLiteral("file:///etc/passwd"));
  EXPECT_FALSE(Manager.LoadVersion(1));
  Manager.SetTimeServerURI(QStringLiteral("http://127.0.0.1/"));
  EXPECT_FALSE(Manager.LoadSNTP(1));
  Manager.SetTimeServerURI(QString());
  EXPECT_FALSE(Manager.LoadSNTP(1));
  TURI News;
  News.SetURI(QStringLiteral("http://127.0.0.1/comp.test"));
  EXPECT_FALSE(Manager.LoadNewsgroup(News, 4, 0, 1));
  // The scheme is right this time, but between the second and third slash there is no host to ask.
  News.SetURI(QStringLiteral("nntp:///comp.test"));
  EXPECT_FALSE(Manager.LoadNewsgroup(News, 4, 0, 1));
  int NewItems = 0, Status = 0, Color = 0, AnnType = 0;
  QString Name, Response;
  // Number 0 belongs to no element, so the query fails instead of describing one.
  EXPECT_FALSE(Manager.GetNewsgroupResourceInfo(0, NewItems, Status, Name, Color, AnnType, Response));
}

TEST_F(ScheduledJobs, TheTimeQueryAsksTheConfiguredServer) {
  TChronyServer Chrony(sFolder->path() + QStringLiteral("/ntp"));
  ASSERT_TRUE(Chrony.Start()) << Chrony.Error().toStdString();
  TDownloadManager& Manager = FHarness.Start();
  // The default is read before it is replaced, which shows what a service object without a
  // configured server would ask.
  EXPECT_EQ(Manager.TimeServerURI(), QStringLiteral("sntp://pool.ntp.org"));
  Manager.SetTimeServerURI(QStringLiteral("sntp://127.0.0.1:%1").arg(Chrony.Port()));
  ASSERT_TRUE(Manager.LoadSNTP(3));
  // The scheduler's row hears of the finished query, which then goes.
  qint32 JobID = 0;
  // FinishedJob returns the number of the finished element and puts the number of the job into
  // JobID. The two differ in meaning: the 3 given to LoadSNTP comes back as the job, while the
  // element's own number is what the removals need.
  const qint32 ID = FinishedJob(FHarness, JOB_TYPE_SNTP, JobID);
  ASSERT_GT(ID, 0);
  EXPECT_EQ(JobID, 3);
  Manager.RemoveResourceFromPending(ID);
  Manager.RemoveSNTPResource(ID);
}

TEST_F(ScheduledJobs, ANewMailCheckCountsAndTellsItsAccount) {
  TDovecotServer Dovecot(sFolder->path() + QStringLiteral("/mail"));
  // The user and both messages are in place before the server starts, so the first check already
  // finds two messages.
  Dovecot.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
  Dovecot.AddMessage(QStringLiteral("alice"), "Subject: one\n\nfirst\n");
  Dovecot.AddMessage(QStringLiteral("alice"), "Subject: two\n\nsecond\n");
  ASSERT_TRUE(Dovecot.Start()) << Dovecot.Error().toStdString();
  TDownloadManager& Manager = FHarness.Start();
  TEmailConfig Account;
  // The account's ID doubles as the job number: the same 12 comes back in JobID when the check has
  // finished.
  Account.ID = 12;
  Account.Name = QStringLiteral("Home");
  Account.Address = QStringLiteral("alice@test.invalid");
  Account.Color = 0x00FF00;
  Account.AnnType = 0;
  Account.Incoming.user = QStringLiteral("alice");
  Account.Incoming.password = QStringLiteral("secret");
  Account.Incoming.host = QStringLiteral("127.0.0.1");
  // The port is known only from the running server, so the account is filled in after its start.
  Account.Incoming.port = Dovecot.ImapPort();
  Account.Incoming.acctype = EMAIL_ACCTYPE_IMAP;
  ASSERT_TRUE(Manager.LoadEmail(Account));
  qint32 JobID = 0;
  const qint32 ID = FinishedJob(FHarness, JOB_TYPE_EMAIL, JobID);
  ASSERT_GT(ID, 0);
  EXPECT_EQ(JobID, 12);
  int NewItems = 0, Status = 0, Color = 0, AnnType = 0;
  QString Name, Response;
  // The result is read before the element is removed. It carries the account's name, colour and
  // announcement type along with the count, so an announcement can be made without looking the
  // account up again.
  ASSERT_TRUE(Manager.GetEmailResourceInfo(ID, NewItems, Status, Name, Color, AnnType, Response));
  EXPECT_EQ(NewItems, 2);
  EXPECT_EQ(Status, RES_STATUS_OK);
  EXPECT_EQ(Name, QStringLiteral("Home"));
  EXPECT_EQ(Color, 0x00FF00);
  EXPECT_EQ(AnnType, 0);
  EXPECT_TRUE(Response.isEmpty());
  Manager.RemoveResourceFromPending(ID);
  Manager.RemoveEmailResource(ID);
  // The same query that succeeded above now fails, which shows that the element is really gone.
  EXPECT_FALSE(Manager.GetEmailResourceInfo(ID, NewItems, Status, Name, Color, AnnType, Response));
}

}  // namespace
