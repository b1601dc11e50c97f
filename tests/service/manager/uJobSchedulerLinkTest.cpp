// The service object as the real job scheduler's owner: a due job of each kind
// queues its element, and the scheduler reads the finished element and removes
// it; an e-mail job finds its account in email.db (a double here), queues its
// check, and the finished check dates the account and goes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "FacadeTestDoubles.h"
#include "FetchManagerHarness.h"
#include "ForwardingJobOwner.h"
#include "foundation/uFileNames.h"
#include "platform/win/Messages.h"
#include "resources/jobs/uJobSchedulerThread.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uJobSchedulerLink.h"
#include "storage/core/uJobRegistry.h"
#include "storage/messages/uMessageDBMessages.h"
#include "support/NameTimeServers.h"
#include "support/NginxServer.h"

namespace {

TEST(JobSchedulerLink, AnEmailJobFindsItsAccountAndDatesIt) {
  auto Log = std::make_shared<TFacadeLog>();
  TFetchManagerHarness Harness;
  TDownloadManager& Manager = Harness.Start(false, false, true, [&](TManagerFixture& aManager) {
    aManager.SetThreadFactory(TManagedThread::JobScheduler, {});
    aManager.SetThreadFactory(TManagedThread::EmailDB, DatabaseThreadDoubleFactory(TManagedThread::EmailDB, Log));
    // The double reports nothing: its bit is given here.
    aManager.NextStatus(ManagedThreadRow(TManagedThread::EmailDB).ReadyBit, true);
  });
  ASSERT_EQ(Manager.Status(), 0);
  ASSERT_TRUE(Manager.JobSched_AddJobSchedulerItem(5, 50, JOB_TYPE_EMAIL));
  // The account (no server in it) is checked and the check fails; the scheduler
  // dates the account all the same and drops the element.
  ASSERT_TRUE(win::RunUntil(
      [&] {
        for (const TReceivedCommand& Got : Log->ReceivedCommands())
          if (Got.Msg == EMAILDB_LAST_CHECK_MSG && Got.WParam == 5) return true;
        return false;
      },
      20000));
  const QStringList Calls = Log->TakeCalls();
  EXPECT_TRUE(Calls.contains(QStringLiteral("email GetAccount(5)"))) << Calls.join(u'\n').toStdString();
  ASSERT_TRUE(Manager.JobSched_RemoveJobSchedulerItem(5, JOB_TYPE_EMAIL));
  Harness.Stop();
}

TEST(JobSchedulerLink, EachKindOfJobQueuesItsElementAndTheSchedulerRemovesIt) {
  QTemporaryDir Folder;
  TNginxServer Nginx(Folder.path() + QStringLiteral("/nginx"));
  const struct {
    const char* Path;
    QByteArray Body;
  } Files[] = {{"/version.txt", "99.0.0\n"}, {"/list/effective_tld_names.dat", "// suffixes\ncom\n*.test\n"}};
  for (const auto& File : Files) {
    const QString Path = Nginx.DocumentRoot() + QLatin1String(File.Path);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).path()));
    QFile Out(Path);
    ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
    Out.write(File.Body);
  }
  ASSERT_TRUE(Nginx.Start()) << Nginx.Error().toStdString();
  TChronyServer Chrony(Folder.path() + QStringLiteral("/ntp"));
  ASSERT_TRUE(Chrony.Start()) << Chrony.Error().toStdString();

  auto Log = std::make_shared<TFacadeLog>();
  // Nothing listens there: the check fails, and the failure is the result.
  Log->NewsPort = 1;
  std::unique_ptr<TJobSchedulerLink> Link;
  std::unique_ptr<TForwardingJobOwner> Owner;
  TFetchManagerHarness Harness;
  TDownloadManager& Manager = Harness.Start(false, false, true, [&](TManagerFixture& aManager) {
    Link = std::make_unique<TJobSchedulerLink>(*aManager.Get());
    Owner = std::make_unique<TForwardingJobOwner>(*Link);
    aManager.SetThreadFactory(TManagedThread::JobScheduler,
                              [&](TDownloadManager& aOwner) -> std::unique_ptr<win::TThread> {
                                return std::make_unique<TJobSchedulerThread>(&aOwner, Owner.get());
                              });
    aManager.SetThreadFactory(TManagedThread::NNTPDB, DatabaseThreadDoubleFactory(TManagedThread::NNTPDB, Log));
    aManager.NextStatus(ManagedThreadRow(TManagedThread::NNTPDB).ReadyBit, true);
  });
  ASSERT_EQ(Manager.Status(), 0);
  Manager.SetVersionCheckURI(Nginx.Url(QStringLiteral("/version.txt")));
  Manager.SetPublicSuffixListURI(Nginx.Url(QString()));
  Manager.SetTimeServerURI(QStringLiteral("sntp://127.0.0.1:%1").arg(Chrony.Port()));

  const struct {
    quint8 Type;
    int JobID;
    const char* Load;
    const char* Remove;
  } Jobs[] = {{JOB_TYPE_TLD, 11, "LoadTLD", "RemoveTLDResource"},
              {JOB_TYPE_VERSION, 12, "LoadVersion", "RemoveVersionResource"},
              {JOB_TYPE_SNTP, 13, "LoadSNTP", "RemoveSNTPResource"},
              {JOB_TYPE_NNTP, 14, "LoadNewsgroup", "RemoveNewsgroupResource"}};
  for (const auto& Job : Jobs) ASSERT_TRUE(Manager.JobSched_AddJobSchedulerItem(Job.JobID, 50, Job.Type)) << Job.Load;
  const auto Done = [&] {
    const QStringList Calls = Owner->Calls();
    for (const auto& Job : Jobs)
      if (Calls.filter(QLatin1String(Job.Remove)).isEmpty()) return false;
    return true;
  };
  ASSERT_TRUE(win::RunUntil(Done, 20000)) << Owner->Calls().join(u'\n').toStdString();
  const QStringList Calls = Owner->Calls();
  for (const auto& Job : Jobs)
    EXPECT_TRUE(Calls.contains(QStringLiteral("%1(%2) queued").arg(QLatin1String(Job.Load)).arg(Job.JobID)))
        << Calls.join(u'\n').toStdString();
  // The results arrived: the newer version was announced, and the list is on disk.
  EXPECT_FALSE(Harness.MainModule().Notifications.empty());
  EXPECT_TRUE(QFileInfo::exists(GetAppDataFolder() + QStringLiteral("effective_tld_names.dat")));
  Harness.Stop();
  EXPECT_TRUE(Nginx.Stop());
}

}  // namespace
