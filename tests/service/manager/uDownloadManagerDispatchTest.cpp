// The service object with its real dispatchers: their ready bits, the way from the
// pending list to a fetch child and from AddResourceTask to a task child, and the
// stop that ends the children before the dispatchers.
#include <gtest/gtest.h>

#include <deque>

#include "DispatcherTestDoubles.h"
#include "ManagerTestDoubles.h"
#include "resources/elements/uTaskManagerChildThread.h"
#include "service/manager/uDownloadManager.h"

namespace {

class DownloadManagerDispatch : public testing::Test {
 protected:
  TDispatchedElement* Element(const QString& aAddress) {
    FElements.push_back(std::make_unique<TDispatchedElement>(static_cast<qint32>(FElements.size()) + 1, aAddress));
    return FElements.back().get();
  }

  std::deque<std::unique_ptr<TDispatchedElement>> FElements;
  TPrivateDataFolders FFolders;
  TMainModuleDouble FOwner;
  std::shared_ptr<TThreadLog> FThreads = std::make_shared<TThreadLog>();
  std::shared_ptr<TFetchChildLog> FChildren = std::make_shared<TFetchChildLog>();
};

TEST_F(DownloadManagerDispatch, TheDispatchersReportTheirBitsServeTheirPoolsAndOutliveTheirChildren) {
  TDownloadManager Manager(&FOwner);
  UseTestThreads(Manager, FThreads);
  Manager.SetThreadFactory(TManagedThread::TaskManagerWorking, {});
  Manager.SetThreadFactory(TManagedThread::DownloadManagerWorking, {});
  Manager.SetFetchChildFactory(TestFetchChildFactory(FChildren));
  std::vector<bool> DispatcherKnownAtChildEnd;
  FChildren->OnEnded = [&] {
    DispatcherKnownAtChildEnd.push_back(Manager.ThreadID(TManagedThread::DownloadManagerWorking) != 0);
  };

  Manager.AfterCreation();
  ASSERT_TRUE(win::RunUntil([&] { return (Manager.InitializedThreads() & 0x3) == 0x3; }, 10000));
  // The bits came from the dispatchers, not from the test threads of the other rows.
  const std::vector<TManagedThread> Created = FThreads->CreatedOrder();
  EXPECT_EQ(std::count(Created.begin(), Created.end(), TManagedThread::TaskManagerWorking), 0);
  EXPECT_EQ(std::count(Created.begin(), Created.end(), TManagedThread::DownloadManagerWorking), 0);
  EXPECT_EQ(FChildren->MadeCount(), static_cast<std::size_t>(2 * Manager.ConnectionsPerHost()));
  const QString Info = Manager.ThreadsInfo();
  EXPECT_TRUE(Info.startsWith(QStringLiteral("DownloadManagerWorkingThread (")));
  EXPECT_EQ(Info.count(QStringLiteral("\r\nTask (")), Manager.MaxResourceTasks()) << qPrintable(Info);

  // Queued on the pending list, the element reaches a fetch child.
  TDispatchedElement* Fetched = Element(QStringLiteral("http://fetch.example/"));
  Manager.DMWT_AddPendingResource(Fetched);
  ASSERT_TRUE(win::RunUntil([&] { return Fetched->DownloaderThread() != nullptr; }, 10000));
  EXPECT_EQ(Fetched->DownloaderThread(), static_cast<IResourceFetchThread*>(FChildren->Child(0)));

  // Handed over for its processing, it runs on a task child.
  TDispatchedElement* Processed = Element(QStringLiteral("http://task.example/"));
  Manager.AddResourceTask(Processed);
  ASSERT_TRUE(win::RunUntil([&] { return Processed->ProcessedOn.load() != 0; }, 10000));
  auto* TaskChild = dynamic_cast<TTaskManagerChildThread*>(Processed->TaskThread());
  ASSERT_NE(TaskChild, nullptr);
  EXPECT_EQ(Processed->ProcessedOn.load(), TaskChild->ThreadID());
  EXPECT_NE(Processed->ProcessedOn.load(), win::GetCurrentThreadId());

  Manager.StopAllThreads();
  EXPECT_EQ(FChildren->EndedCounters().size(), 10u);
  EXPECT_EQ(DispatcherKnownAtChildEnd, std::vector<bool>(10, true));
  EXPECT_EQ(Manager.ThreadID(TManagedThread::DownloadManagerWorking), 0u);
  // Stopped: nothing reaches a dispatcher any more.
  Manager.AddResourceTask(Element(QStringLiteral("http://late.example/")));
  Manager.DMWT_SendPendingResources();
  EXPECT_TRUE(Manager.ThreadsInfo().isEmpty());
}

TEST_F(DownloadManagerDispatch, WithoutFetchChildrenTheQueuedElementsWait) {
  TDownloadManager Manager(&FOwner);
  UseTestThreads(Manager, FThreads);
  Manager.SetThreadFactory(TManagedThread::DownloadManagerWorking, {});
  Manager.SetFetchChildFactory({});
  Manager.AfterCreation();
  ASSERT_TRUE(win::RunUntil([&] { return (Manager.InitializedThreads() & 0x1) != 0; }, 10000));
  TDispatchedElement* Waiting = Element(QStringLiteral("http://wait.example/"));
  Manager.DMWT_AddPendingResource(Waiting);
  win::RunUntil([] { return false; }, 150);
  EXPECT_EQ(Waiting->Status(), RES_STATUS_IDLE);
  EXPECT_EQ(Waiting->DownloaderThread(), nullptr);
  Manager.StopAllThreads();
}

}  // namespace
