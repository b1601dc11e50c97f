// A round of feed updates as after an OPML import: 500 subscriptions of 20 items
// each, served by nginx on loopback, all due at once. The service object's own job
// scheduler runs each job as it becomes due and hands it to the fetch children
// (LoadFeed), which read and store it in feeds.db; the round ends when the scheduler
// has heard of the last finished job and told the feed tabs. /0 is the first round
// into an empty feeds.db, storing the subscriptions as an import does; /1 the
// unchanged second round, as at the program's next start. Side by
// side: `newsboat -x reload` over the same 500 addresses into its own cache, with
// its default settings. Counter: the longest the main thread took to serve a call
// during the round (it only pumps; the work is on the fetch children).
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "BenchMainThread.h"
#include "FeedTestSupport.h"
#include "FetchManagerHarness.h"
#include "ForwardingJobOwner.h"
#include "foundation/uConfigRecords.h"
#include "foundation/uFeedRecords.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "news/feeds/uFeedResourceKind.h"
#include "resources/jobs/uJobSchedulerThread.h"
#include "service/manager/uJobSchedulerLink.h"
#include "platform/win/Messages.h"
#include "storage/core/uJobRegistry.h"
#include "support/NginxServer.h"
#include "service/manager/uFeedsDatabaseCalls.h"

namespace {

constexpr int kFeeds = 500;
constexpr int kItems = 20;

QByteArray FeedDocument(int aFeed) {
  const QByteArray Number = QByteArray::number(aFeed);
  const QByteArray Date =
      QDateTime::currentDateTimeUtc().addDays(-1).toString(Qt::RFC2822Date).toLatin1();
  QByteArray Result = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rss version=\"2.0\"><channel><title>Feed " +
                      Number + "</title><link>http://127.0.0.1/" + Number +
                      "/</link><description>Generated feed</description>\n";
  for (int Item = 0; Item < kItems; ++Item) {
    const QByteArray Id = Number + "-" + QByteArray::number(Item);
    Result += "<item><title>Story " + Id + "</title><link>http://127.0.0.1/" + Number + "/" + Id +
              "</link><description><![CDATA[<p>The <b>story</b> " + Id +
              " in a paragraph or two of text.</p><p>More text.</p>]]></description><pubDate>" + Date +
              "</pubDate><guid>urn:bench:" + Id + "</guid></item>\n";
  }
  return Result + "</channel></rss>\n";
}

struct TFeedSite {
  QTemporaryDir Folder;
  std::unique_ptr<TNginxServer> Server;
  bool Ready = false;

  TFeedSite() {
    UseFeedGlobalLists();
    RegisterHtmlGlobalLists();
    Server = std::make_unique<TNginxServer>(Folder.path());
    QDir().mkpath(Server->DocumentRoot());
    Ready = true;
    for (int Feed = 0; Ready && Feed < kFeeds; ++Feed) {
      QFile File(Server->DocumentRoot() + QStringLiteral("/f%1.xml").arg(Feed));
      Ready = File.open(QIODevice::WriteOnly) && File.write(FeedDocument(Feed)) > 0;
    }
    Ready = Ready && Server->Start();
    if (!Ready) std::fprintf(stderr, "nginx: %s\n", qPrintable(Server->Error()));
  }
  QString Address(int aFeed) const { return Server->Url(QStringLiteral("/f%1.xml").arg(aFeed)); }
};

TFeedSite& Site() {
  static TFeedSite Instance;
  return Instance;
}

// How late the main thread serves a call, sampled every 2 ms from another thread.
class TMainThreadStallMeter {
 public:
  TMainThreadStallMeter()
      : FThread([this] {
          while (!FStop.load()) {
            const auto Asked = std::chrono::steady_clock::now();
            static_cast<void>(win::RunOnMainThread([] {}));
            const double Ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Asked).count();
            double Longest = FLongest.load();
            while (Ms > Longest && !FLongest.compare_exchange_weak(Longest, Ms)) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
          }
          FFinished.store(true);
        }) {}
  ~TMainThreadStallMeter() { static_cast<void>(Stop()); }
  // The longest wait seen. Called on the main thread, which serves the sampler's
  // last call while it ends.
  double Stop() {
    FStop.store(true);
    if (FThread.joinable()) {
      static_cast<void>(win::RunUntil([this] { return FFinished.load(); }, 10000));
      FThread.join();
    }
    return FLongest.load();
  }

 private:
  std::atomic<bool> FStop{false};
  std::atomic<bool> FFinished{false};
  std::atomic<double> FLongest{0};
  std::thread FThread;
};

// What the scheduler asks of the service object goes on to the service object's own
// link; the round counts what the scheduler hears of each finished feed job.
class TFeedRoundOwner final : public TForwardingJobOwner {
 public:
  using TForwardingJobOwner::TForwardingJobOwner;

  void NewRound() {
    FFinished.store(0);
    FNewItems.store(0);
    FFailed.store(0);
  }
  int Finished() const { return FFinished.load(); }
  int NewItems() const { return FNewItems.load(); }
  int Failed() const { return FFailed.load(); }

  bool LoadFeed(const QString& aURI, const QString& aName, int aJobID, int aColor, int aAnnType) override {
    const bool Queued = TForwardingJobOwner::LoadFeed(aURI, aName, aJobID, aColor, aAnnType);
    if (!Queued) FFailed.fetch_add(1);
    return Queued;
  }
  bool GetFeedResourceInfo(int aResourceID, int& aNewItems, int& aStatus, QString& aName, int& aColor,
                           int& aAnnType, QString& aResponse) override {
    const bool Found =
        TForwardingJobOwner::GetFeedResourceInfo(aResourceID, aNewItems, aStatus, aName, aColor, aAnnType, aResponse);
    if (!Found || aStatus != RES_STATUS_OK) FFailed.fetch_add(1);
    return Found;
  }
  void UpdateFeedTabs(int aJobID, int aNewItems) override {
    TForwardingJobOwner::UpdateFeedTabs(aJobID, aNewItems);
    FNewItems.fetch_add(aNewItems);
    FFinished.fetch_add(1);
  }

 private:
  std::atomic<int> FFinished{0};
  std::atomic<int> FNewItems{0};
  std::atomic<int> FFailed{0};
};

// One service object with feeds.db in its own folder and its job scheduler. A new
// periodic job runs at once and then once an interval (30 minutes here, so once a
// round).
struct TFeedRound {
  std::unique_ptr<TJobSchedulerLink> Link;
  std::unique_ptr<TFeedRoundOwner> Owner;
  TFetchManagerHarness Harness;
  TDownloadManager* Manager = nullptr;
  // The scheduler thread the object made; it lives as long as the object's threads.
  TJobSchedulerThread* Scheduler = nullptr;
  std::vector<int> Subscriptions;

  void Start() {
    Manager = &Harness.Start(false, false, true, [this](TManagerFixture& aManager) {
      aManager.SetThreadFactory(TManagedThread::FeedsDB, {});
      Link = std::make_unique<TJobSchedulerLink>(*aManager.Get());
      Owner = std::make_unique<TFeedRoundOwner>(*Link);
      aManager.SetThreadFactory(TManagedThread::JobScheduler,
                                [this](TDownloadManager& aOwner) -> std::unique_ptr<win::TThread> {
                                  auto Thread =
                                      std::make_unique<TJobSchedulerThread>(DatabaseOwner(&aOwner), Owner.get());
                                  Scheduler = Thread.get();
                                  return Thread;
                                });
      RegisterFeedResourceKind(*aManager.Get());
    });
  }

  // The first round, as after an OPML import: the 500 subscriptions are stored and
  // each one's job, new to the scheduler, is due at once.
  // The subscriptions are stored from a thread of their own, as an import is, so
  // that the main thread only pumps.
  bool FirstRound(int& aNewItems) {
    Owner->NewRound();
    TFeedFolder Root;
    if (!FeedsDatabaseCalls(Manager)->Feeds_GetAllFolders(Root, false)) return false;
    std::atomic<bool> Stored{true};
    std::thread Import([&] {
      for (int Feed = 0; Feed < kFeeds && Stored.load(); ++Feed) {
        TFeedSubscription Subscription;
        Subscription.FolderID = Root.FID;
        Subscription.name = QStringLiteral("Feed %1").arg(Feed);
        Subscription.Link = Site().Address(Feed);
        Subscription.update = 30;
        if (FeedsDatabaseCalls(Manager)->Feeds_InsertSubsciption(Subscription))
          Subscriptions.push_back(Subscription.id);
        else
          Stored.store(false);
      }
    });
    const bool Done = Await(aNewItems, &Stored);
    Import.join();
    return Done && Stored.load();
  }

  // Between the rounds: the scheduler forgets the jobs, as a program that ends does.
  void ForgetJobs() {
    for (const int Subscription : Subscriptions)
      static_cast<void>(Scheduler->RemoveJobSchedulerItem(Subscription, JOB_TYPE_FEED));
  }

  // The next round, as at the program's next start: every subscription's job is
  // registered anew from feeds.db and is due at once.
  bool NextRound(int& aNewItems) {
    Owner->NewRound();
    Link->AddFeedsUpdateJob();
    return Await(aNewItems);
  }

  // True when every job stored its feed; aNewItems: the new items they reported.
  // aStored, where given, turning false (an import that failed) ends the wait.
  bool Await(int& aNewItems, const std::atomic<bool>* aStored = nullptr) {
    const bool Done = win::RunUntil(
        [&] {
          return Owner->Finished() >= kFeeds || Owner->Failed() > 0 || (aStored != nullptr && !aStored->load());
        },
        600000);
    aNewItems = Owner->NewItems();
    return Done && Owner->Failed() == 0 && Owner->Finished() == kFeeds;
  }
};

void BM_FeedRound(benchmark::State& aState) {
  if (!Site().Ready) return aState.SkipWithError("nginx does not start");
  const bool Unchanged = aState.range(0) == 1;
  double LongestStall = 0;
  for (auto _ : aState) {
    TFeedRound Round;
    Round.Start();
    int NewItems = 0;
    if (Unchanged) {
      if (!Round.FirstRound(NewItems)) return aState.SkipWithError("the first round failed");
      Round.ForgetJobs();
    }
    QElapsedTimer Clock;
    Clock.start();
    auto Meter = std::make_unique<TMainThreadStallMeter>();
    const bool Stored = Unchanged ? Round.NextRound(NewItems) : Round.FirstRound(NewItems);
    const double Seconds = static_cast<double>(Clock.nsecsElapsed()) / 1e9;
    LongestStall = std::max(LongestStall, Meter->Stop());
    if (!Stored) return aState.SkipWithError("a job failed");
    if (NewItems != (Unchanged ? 0 : kFeeds * kItems)) return aState.SkipWithError("wrong count of new items");
    aState.SetIterationTime(Seconds);
  }
  aState.counters["main_stall_ms"] = LongestStall;
  aState.SetItemsProcessed(aState.iterations() * kFeeds);
}

void BM_FeedRound_Peer_newsboat(benchmark::State& aState) {
  if (!Site().Ready) return aState.SkipWithError("nginx does not start");
  const bool Unchanged = aState.range(0) == 1;
  QStringList Addresses;
  for (int Feed = 0; Feed < kFeeds; ++Feed) Addresses.append(Site().Address(Feed));
  const QStringList Reload = {QStringLiteral("-x"), QStringLiteral("reload")};
  for (auto _ : aState) {
    QTemporaryDir Home;
    QByteArray Output;
    if (Unchanged && !RunNewsboat(Home.path(), Addresses, Reload, Output))
      return aState.SkipWithError("newsboat failed");
    QElapsedTimer Clock;
    Clock.start();
    if (!RunNewsboat(Home.path(), Addresses, Reload, Output)) return aState.SkipWithError("newsboat failed");
    aState.SetIterationTime(static_cast<double>(Clock.nsecsElapsed()) / 1e9);
  }
  aState.SetItemsProcessed(aState.iterations() * kFeeds);
}

// Started once before the figures.
const bool kMainThread = StartBenchMainThread();

BENCHMARK(BM_FeedRound)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_FeedRound_Peer_newsboat)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
