// The service object as the real job scheduler's owner, for the jobs whose data
// lives in a database: an e-mail job finds its account in email.db (a double
// here), queues its check, and the finished check dates the account and goes.
#include <gtest/gtest.h>

#include "FacadeTestDoubles.h"
#include "FetchManagerHarness.h"
#include "platform/win/Messages.h"
#include "service/manager/uDownloadManager.h"
#include "storage/core/uJobRegistry.h"
#include "storage/messages/uMessageDBMessages.h"

namespace {

TEST(JobSchedulerLink, AnEmailJobFindsItsAccountAndDatesIt) {
  auto Log = std::make_shared<TFacadeLog>();
  TFetchManagerHarness Harness;
  TDownloadManager& Manager = Harness.Start(false, false, true, [&](TDownloadManager& aManager) {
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

}  // namespace
