// The fetch pool under load: children added for busy servers and ended once idle
// for more than five minutes at the dispatcher's tick, and a thousand fetches from
// nginx while elements are stopped, queued again and redirected (the thread
// sanitizer build runs this too).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <deque>

#include "FetchManagerHarness.h"
#include "foundation/uEventThread.h"
#include "service/manager/uDownloadManager.h"
#include "support/NginxServer.h"

namespace {

constexpr double kMillisecond = 1.0 / 86400000.0;

class FetchPool : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FFolder.isValid());
    FServer = std::make_unique<TNginxServer>(FFolder.path());
    FServer->EnableAccessLog();
    QFile Small(FServer->DocumentRoot() + QStringLiteral("/small.txt"));
    ASSERT_TRUE(Small.open(QIODevice::WriteOnly));
    Small.write("a small file\n");
    Small.close();
    ASSERT_TRUE(FServer->Start()) << FServer->Error().toStdString();
  }
  void TearDown() override {
    FHarness.Stop();
    EXPECT_TRUE(FServer->Stop()) << FServer->Error().toStdString();
  }

  static int PoolSize(TDownloadManager& aManager) {
    return static_cast<int>(aManager.ThreadsInfo().count(QStringLiteral("Download (")));
  }
  static int Working(TDownloadManager& aManager) {
    return static_cast<int>(aManager.ThreadsInfo().count(QStringLiteral("Status: 'PROCESSING'")));
  }
  // LoadStyle's answer: false for an element the document holds already finished.
  bool Request(TDownloadManager& aManager, const QString& aAddress, TResourceElement*& aElement) {
    TURI Address;
    Address.SetURI(aAddress);
    aElement = nullptr;
    return aManager.LoadStyle(&Address, nullptr, &FDocument, 4, aElement);
  }
  TResourceElement* Style(TDownloadManager& aManager, const QString& aAddress) {
    TResourceElement* Element = nullptr;
    EXPECT_TRUE(Request(aManager, aAddress, Element));
    return Element;
  }

  TTestDocument FDocument{1, QStringLiteral("127.0.0.1")};
  QTemporaryDir FFolder;
  std::unique_ptr<TNginxServer> FServer;
  TFetchManagerHarness FHarness;
};

TEST_F(FetchPool, ChildrenAddedForBusyServersEndOnceIdleForMoreThanFiveMinutes) {
  TDownloadManager& Manager = FHarness.Start();
  const int Kept = 2 * Manager.ConnectionsPerHost();
  ASSERT_TRUE(win::RunUntil([&] { return PoolSize(Manager) == Kept; }, 10000));
  // Each login makes another server: every stalled fetch keeps one child busy, and
  // once too few children are left for a server the pool grows.
  std::vector<TResourceElement*> Stalled;
  for (int I = 0; I < Kept + 2; ++I) {
    Stalled.push_back(Style(Manager, QStringLiteral("http://user%1@127.0.0.1:%2/stall").arg(I).arg(FServer->HttpPort())));
    ASSERT_TRUE(win::RunUntil([&] { return Working(Manager) == I + 1; }, 10000)) << I;
  }
  EXPECT_GT(PoolSize(Manager), Kept);
  for (TResourceElement* Element : Stalled) Element->StopThreadUsage(false);
  // Idle again, each child's last step ends on the clock as it stands.
  ASSERT_TRUE(win::RunUntil([&] { return Working(Manager) == 0; }, 10000));
  const int Grown = PoolSize(Manager);
  const TDateTime Start = FHarness.Clock.Now();
  const auto Tick = [&] {
    ASSERT_TRUE(win::PostThreadMessage(Manager.ThreadID(TManagedThread::DownloadManagerWorking), EVENT_THREAD_TICK_MSG,
                                       0, 0));
  };

  FHarness.Clock.Set(Start + 300000 * kMillisecond);
  Tick();
  win::RunUntil([] { return false; }, 300);
  EXPECT_EQ(PoolSize(Manager), Grown);
  FHarness.Clock.Set(Start + 300001 * kMillisecond);
  Tick();
  EXPECT_TRUE(win::RunUntil([&] { return PoolSize(Manager) == Kept; }, 10000)) << PoolSize(Manager);
}

TEST_F(FetchPool, AThousandFetchesWhileElementsAreStoppedQueuedAgainAndRedirected) {
  TDownloadManager& Manager = FHarness.Start();
  constexpr int kFetches = 1000;
  std::vector<TResourceElement*> Elements;
  int Stopped = 0;
  for (int I = 0; I < kFetches; ++I) {
    const QString Path = I % 10 == 0 ? QStringLiteral("/redir/one?%1").arg(I) : QStringLiteral("/small.txt?%1").arg(I);
    TResourceElement* Element = Style(Manager, FServer->Url(Path));
    ASSERT_NE(Element, nullptr);
    Elements.push_back(Element);
    if (I % 10 == 3) {
      // Stopped wherever it is, then asked for again: it is queued once more. A
      // fetch on loopback may have ended before the stop came (the status then
      // stays its own, not aborted): a finished element is not asked for again.
      Element->StopThreadUsage(I % 20 == 3);
      const quint8 AfterStop = Element->Status();
      TResourceElement* Again = nullptr;
      const bool Queued = Request(Manager, FServer->Url(Path), Again);
      if (AfterStop == RES_STATUS_ABORTED) {
        EXPECT_TRUE(Queued) << I;
        EXPECT_EQ(Again, Element) << I;
      }
      ++Stopped;
    }
  }
  EXPECT_EQ(Stopped, kFetches / 10);
  EXPECT_TRUE(win::RunUntil(
      [&] {
        for (TResourceElement* Element : Elements) {
          if (Element->Status() < RES_STATUS_OK) return false;
        }
        return true;
      },
      20000));
  for (TResourceElement* Element : Elements) {
    if (Element->Status() < RES_STATUS_OK) ADD_FAILURE() << Element->GetInfoString().toStdString();
  }
  int Fetched = 0;
  for (TResourceElement* Element : Elements) Fetched += Element->Status() == RES_STATUS_OK ? 1 : 0;
  EXPECT_EQ(Fetched, kFetches);
  // Every fetch reached the server, the redirected ones three times. nginx
  // writes a request's log line after its answer, so the last lines may lag; but
  // it writes the line before it turns back to its event loop, where it sees
  // SIGTERM: once it has ended, every line is there.
  const qsizetype Expected = kFetches + 2 * kFetches / 10;
  ASSERT_TRUE(FServer->Stop()) << FServer->Error().toStdString();
  EXPECT_GE(FServer->AccessLogLines().size(), Expected);
}

}  // namespace
