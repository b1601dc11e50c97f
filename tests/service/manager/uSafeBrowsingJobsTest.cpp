// The two protections through the service object and its real job scheduler: the
// phishing list fetched from nginx over https into the real phishtank.db, the
// once-a-day rule on a fake clock, and the safe-browsing look-up against a
// loopback https server that answers by the address asked about.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ArchiveFixtures.h"
#include "FetchManagerHarness.h"
#include "foundation/uCertificates.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "resources/elements/uYandexSBResourceElement.h"
#include "service/manager/uDownloadManager.h"
#include "storage/core/uJobRegistry.h"
#include "support/LogCapture.h"
#include "support/NginxServer.h"
#include "support/TestCertificates.h"

namespace {

// Times here are counted in days, as the age table below shows, so an hour is 1/24 and 23 * kHour
// is about 0.958.
constexpr double kHour = 1.0 / 24.0;
const QString kLookUpKey = QStringLiteral("k3y-Of-The-Test");

// Handed to FHarness.Start as a callback on the manager's fixture. Setting an empty factory for
// these two threads leaves the service object to create its own scheduler and phishing database
// threads. Both are needed: the scheduler runs the job, and the database takes the downloaded
// list.
void UseRealScheduler(TManagerFixture& aManager) {
  aManager.SetThreadFactory(TManagedThread::JobScheduler, {});
  aManager.SetThreadFactory(TManagedThread::PhishTankDB, {});
}

TEST(SafeBrowsingJobs, ThePhishingListIsDueOnceADayOrWhenTheClockWentBack) {
  struct TCase {
    const char* Name;
    double Age;  // days between the last update and now
    bool Due;
  };
  // The rule counts whole hours and wants more than 24 of them: 24 hours and 30 seconds still
  // count as 24 and are not due, while 25 hours are.
  const TCase Cases[] = {
      {"23 hours ago", 23 * kHour, false},
      {"24 whole hours ago", 24 * kHour + 30 * TFakeClock::kSecond, false},
      {"25 hours ago", 25 * kHour, true},
      {"never", TFakeClock::kNoon, true},
      {"an hour ahead", -kHour, true},
      {"just now", 0, false},
  };
  // The last update is kNoon minus the age. For "never" the age is kNoon itself, which gives a
  // stored time of 0; the negative age of "an hour ahead" gives a time later than now, and that is
  // due as well.
  for (const TCase& Case : Cases)
    EXPECT_EQ(TDownloadManager::PhishingListDue(TFakeClock::kNoon, TFakeClock::kNoon - Case.Age), Case.Due)
        << Case.Name;
}

TEST(SafeBrowsingJobs, TheKeyStaysOutOfTheLookUpsDescription) {
  TYandexSBResourceElement Element(4);
  Element.SetURI(QStringLiteral("https://sb.test/lookup?client=api&apikey=") + kLookUpKey +
                 QStringLiteral("&pver=3.5&url=x"));
  EXPECT_TRUE(Element.IsYandexSB());
  EXPECT_FALSE(Element.IsSafeBrowsing());
  EXPECT_EQ(Element.ResourceType(), 22);
  const QString Info = Element.GetInfoString();
  // Only the first four characters, "k3y-", are looked for, so a description that showed a
  // shortened key would fail too.
  EXPECT_FALSE(Info.contains(kLookUpKey.left(4))) << Info.toStdString();
  EXPECT_TRUE(Info.contains(QStringLiteral("apikey=(hidden)"))) << Info.toStdString();
}

class SafeBrowsingThroughTheScheduler : public testing::Test {
 protected:
  // FFolder is declared after FHarness and is therefore destroyed first. Stopping the harness here
  // ends its threads while the folder still exists.
  void TearDown() override { FHarness.Stop(); }
  TFetchManagerHarness FHarness;
  QTemporaryDir FFolder;
};

TEST_F(SafeBrowsingThroughTheScheduler, APhishingListDownloadEndsInTheDatabase) {
  TTestCertificateSet Certs;
  ASSERT_TRUE(WriteTestCertificateSet(FFolder.path() + QStringLiteral("/certs"), QStringLiteral("localhost"), Certs));
  ASSERT_TRUE(AddUserTrustedRoot(Certs.Root->Cert.get()));
  TNginxServer Nginx(FFolder.path() + QStringLiteral("/nginx"));
  Nginx.AddTlsSite(Certs.Good);
  {
    // The block closes the file at its end, so the whole archive is on disk before nginx starts to
    // serve it.
    QFile List(Nginx.DocumentRoot() + QStringLiteral("/online-valid.csv.gz"));
    ASSERT_TRUE(List.open(QIODevice::WriteOnly));
    List.write(GzipOf("phish_id,url,phish_detail_url,submission_time,verified,verification_time,online,target\n"
                      "101,http://phish.test/login,http://d/101,2024,yes,2024,yes,Other\n"
                      "102,\"http://bank.test/a,b\",http://d/102,2024,yes,2024,yes,Other\n"));
  }
  ASSERT_TRUE(Nginx.Start()) << Nginx.Error().toStdString();

  TDownloadManager& Manager = FHarness.Start(false, false, false, &UseRealScheduler);
  ASSERT_EQ(Manager.Status(), 0);
  // The scheduler reported its own ready bit.
  EXPECT_NE(Manager.InitializedThreads() & 0x10000u, 0u);
  Manager.SetUsePhishTank(true);
  // HTTP_AllowedURI answers true for an address that the phishing list holds. It is false here
  // because the database is still empty, turns true once the download is stored, and stays false
  // for the unlisted safe.test.
  EXPECT_FALSE(Manager.HTTP_AllowedURI(QStringLiteral("http://phish.test/login")));
  // Only https serves the list.
  Manager.SetPhishingListURI(Nginx.Url(QStringLiteral("/online-valid.csv.gz")));
  EXPECT_FALSE(Manager.LoadPhishTankUpdate(1));
  Manager.SetPhishingListURI(QStringLiteral("https://localhost:%1/online-valid.csv.gz").arg(Nginx.TlsPort(0)));
  // The job only queues the download. Fetching, unpacking and storing happen afterwards on other
  // threads, so the test polls the look-up until the first listed address is found.
  ASSERT_TRUE(Manager.JobSched_AddJobSchedulerItem(1, 50, JOB_TYPE_PHISHTANK));
  ASSERT_TRUE(win::RunUntil([&] { return Manager.HTTP_AllowedURI(QStringLiteral("http://phish.test/login")); },
                            20000));
  EXPECT_TRUE(Manager.HTTP_AllowedURI(QStringLiteral("http://bank.test/a,b")));
  EXPECT_FALSE(Manager.HTTP_AllowedURI(QStringLiteral("http://safe.test/")));
  // The stored list is dated: the next tick of the job finds it fresh.
  EXPECT_GT(Manager.LastPhishTankUpdate(), 0);
  EXPECT_TRUE(Nginx.Stop());
}

TEST_F(SafeBrowsingThroughTheScheduler, TheDailyRuleReadsTheInjectedClock) {
  TDownloadManager& Manager = FHarness.Start();
  // The address only has to pass the https check. Nothing below waits for a reply, so the stored
  // time alone decides whether the load is accepted.
  Manager.SetPhishingListURI(QStringLiteral("https://127.0.0.1:9/list.csv.gz"));
  const double Now = FHarness.Clock.Now();
  Manager.SetLastPhishTankUpdate(Now - 23 * kHour);
  EXPECT_FALSE(Manager.LoadPhishTankUpdate(1));
  // A refused load leaves the stored time as it was; moving it forward would put off the next
  // download again and again.
  EXPECT_DOUBLE_EQ(Manager.LastPhishTankUpdate(), Now - 23 * kHour);
  // The clock was set back: the stored time lies ahead.
  Manager.SetLastPhishTankUpdate(Now + kHour);
  EXPECT_TRUE(Manager.LoadPhishTankUpdate(1));
  // The stored time is already Now when the call returns, with no answer awaited, so the update is
  // dated when it is queued.
  EXPECT_DOUBLE_EQ(Manager.LastPhishTankUpdate(), Now);
  Manager.SetPhishingListURI(QString());
  // A stored time of 0 makes the list due, so the refusal that follows can only come from the
  // empty address.
  Manager.SetLastPhishTankUpdate(0);
  EXPECT_FALSE(Manager.LoadPhishTankUpdate(1));
}

TEST_F(SafeBrowsingThroughTheScheduler, TheLookUpJudgesTheAnswersAndNamesThem) {
  TTestCertificateSet Certs;
  ASSERT_TRUE(WriteTestCertificateSet(FFolder.path() + QStringLiteral("/certs"), QStringLiteral("localhost"), Certs));
  ASSERT_TRUE(AddUserTrustedRoot(Certs.Root->Cert.get()));
  TNginxServer Nginx(FFolder.path() + QStringLiteral("/nginx"));
  Nginx.AddTlsSite(Certs.Good);
  Nginx.EnableAccessLog();
  ASSERT_TRUE(Nginx.Start()) << Nginx.Error().toStdString();
  // The capture starts before the service object does, so that warnings from its start are also
  // searched for the key at the end.
  TLogCapture Logs;
  TDownloadManager& Manager = FHarness.Start(false, false, false, &UseRealScheduler);
  ASSERT_EQ(Manager.Status(), 0);
  Manager.SetSafeBrowsingLookUpURI(QStringLiteral("https://localhost:%1").arg(Nginx.TlsPort(0)));
  // Without a key nothing is asked.
  EXPECT_FALSE(Manager.SafeBrowsing_YandexManualCheck(QStringLiteral("http://safe.test/")));
  EXPECT_FALSE(Manager.JobSched_JobSchedulerItemTypeExists(JOB_TYPE_YANDEX_LOOKUP));
  // The look-up returns the number of the queued element, and 0 stands for nothing queued.
  EXPECT_EQ(Manager.LoadSafeBrowsing_YandexLookUp(1), 0);
  Manager.SetSafeBrowsingLookUpKey(kLookUpKey);
  // The key travels in the address: plain http is refused.
  Manager.SetSafeBrowsingLookUpURI(Nginx.Url(QString()));
  EXPECT_EQ(Manager.LoadSafeBrowsing_YandexLookUp(1), 0);
  Manager.SetSafeBrowsingLookUpURI(QStringLiteral("https://localhost:%1").arg(Nginx.TlsPort(0)));

  // The expected texts come from the same translation table the service object uses, so the test
  // does not depend on the wording.
  const QString Title = GlobalTranslations().GetItem(1358);
  struct TCase {
    QString Address;
    QString Text;
  };
  const TCase Cases[] = {
      {QStringLiteral("http://safe.test/"),
       QStringLiteral("http://safe.test/ ") + GlobalTranslations().GetItem(1357)},
      {QStringLiteral("http://threat.test/"),
       QStringLiteral("http://threat.test/ ") + GlobalTranslations().GetItem(1356)},
      // A 204 without any content type (as servers send it) is still "safe".
      {QStringLiteral("http://quiet.test/"),
       QStringLiteral("http://quiet.test/ ") + GlobalTranslations().GetItem(1357)},
      // An answer of another type ends in status 6: a connection error to the user.
      {QStringLiteral("http://picture.test/"), GlobalTranslations().GetItem(1355)},
  };
  TMainModuleDouble& MainModule = FHarness.MainModule();
  // Seen is the index of the next notification. Each check is sent only after the one before it
  // has been announced, so the notifications and the requests in the access log follow the order
  // of the cases.
  std::size_t Seen = 0;
  for (const TCase& Case : Cases) {
    ASSERT_TRUE(Manager.SafeBrowsing_YandexManualCheck(Case.Address));
    EXPECT_EQ(Manager.SuspiciousURL(), Case.Address);
    ASSERT_TRUE(win::RunUntil([&] { return MainModule.Notifications.size() > Seen; }, 20000))
        << Case.Address.toStdString();
    EXPECT_EQ(MainModule.Notifications[Seen].toStdString(),
              (Title + QLatin1Char('|') + Case.Text + QStringLiteral("|7")).toStdString());
    ++Seen;
  }
  // The access log may lag behind the answers, so it is awaited first. The exact count then shows
  // that the refused attempts before the loop left no request in it.
  EXPECT_TRUE(Nginx.AwaitAccessLog([](const QStringList& aLog) { return aLog.size() >= 4; }));
  const QStringList Requests = Nginx.AccessLogLines();
  ASSERT_EQ(Requests.size(), 4);
  EXPECT_TRUE(Requests[0].contains(QStringLiteral("GET /lookup?client=api&apikey=") + kLookUpKey +
                                   QStringLiteral("&pver=3.5&url=http%3A%2F%2Fsafe.test%2F ")))
      << Requests[0].toStdString();
  EXPECT_TRUE(Nginx.Stop());
  for (const QString& Line : Logs.Warnings()) EXPECT_FALSE(Line.contains(kLookUpKey)) << Line.toStdString();
}

}  // namespace
