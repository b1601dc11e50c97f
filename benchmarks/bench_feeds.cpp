// A round of feed updates as after an OPML import: 500 subscriptions of 20 items
// each, served by nginx on loopback, all due at once. Every job goes to the service
// object's fetch children as the job scheduler hands it over (LoadFeed), is read and
// stored in feeds.db; the round ends when the last job has told the scheduler. /0 is
// the first round into an empty feeds.db, /1 the unchanged second round. Side by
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
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "FeedTestSupport.h"
#include "FetchManagerHarness.h"
#include "foundation/uConfigRecords.h"
#include "foundation/uFeedRecords.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "news/feeds/uFeedResourceKind.h"
#include "platform/win/Messages.h"
#include "storage/core/uJobRegistry.h"
#include "support/NginxServer.h"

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

// One service object with feeds.db in its own folder and the 500 subscriptions.
struct TFeedRound {
  TFetchManagerHarness Harness;
  TDownloadManager* Manager = nullptr;
  std::vector<int> Subscriptions;
  int Finished = 0;

  bool Start() {
    Manager = &Harness.Start(false, false, true, [](TDownloadManager& aManager) {
      aManager.SetThreadFactory(TManagedThread::FeedsDB, {});
      RegisterFeedResourceKind(aManager);
    });
    TFeedFolder Root;
    if (!Manager->Feeds_GetAllFolders(Root, false)) return false;
    for (int Feed = 0; Feed < kFeeds; ++Feed) {
      TFeedSubscription Subscription;
      Subscription.FolderID = Root.FID;
      Subscription.name = QStringLiteral("Feed %1").arg(Feed);
      Subscription.Link = Site().Address(Feed);
      Subscription.update = 30;
      if (!Manager->Feeds_InsertSubsciption(Subscription)) return false;
      Subscriptions.push_back(Subscription.id);
    }
    return true;
  }

  // Every subscription due at once; true when every job stored its feed. aNewItems:
  // the new items the jobs reported together.
  bool Round(int& aNewItems) {
    aNewItems = 0;
    for (int Feed = 0; Feed < kFeeds; ++Feed)
      if (!Manager->LoadFeed(Site().Address(Feed), QStringLiteral("Feed"), Subscriptions[Feed], 0, 0)) return false;
    std::vector<qint32> Resources;
    const bool Done = win::RunUntil(
        [&] {
          Resources.clear();
          int Seen = 0;
          for (const TRecordedMessage& Post : Harness.Threads().PostsTo(TManagedThread::JobScheduler)) {
            if (Post.Msg != RESOURCE_FINISHED_JOB_MSG || (Post.WParam >> 24) != JOB_TYPE_FEED) continue;
            if (Seen++ >= Finished) Resources.push_back(static_cast<qint32>(Post.WParam & 0xFFFFFF));
          }
          return static_cast<int>(Resources.size()) >= kFeeds;
        },
        600000);
    if (!Done) return false;
    Finished += kFeeds;
    bool AllStored = true;
    for (const qint32 ResourceID : Resources) {
      int New = 0, Status = 0, Color = 0, AnnType = 0;
      QString Name, Response;
      AllStored = Manager->GetFeedResourceInfo(ResourceID, New, Status, Name, Color, AnnType, Response) &&
                  Status == RES_STATUS_OK && AllStored;
      aNewItems += New;
      Manager->RemoveResourceFromPending(ResourceID);
      Manager->RemoveFeedResource(ResourceID);
    }
    return AllStored;
  }
};

void BM_FeedRound(benchmark::State& aState) {
  if (!Site().Ready) return aState.SkipWithError("nginx does not start");
  const bool Unchanged = aState.range(0) == 1;
  double LongestStall = 0;
  for (auto _ : aState) {
    TFeedRound Round;
    if (!Round.Start()) return aState.SkipWithError("the subscriptions were not stored");
    int NewItems = 0;
    if (Unchanged && !Round.Round(NewItems)) return aState.SkipWithError("the first round failed");
    QElapsedTimer Clock;
    Clock.start();
    auto Meter = std::make_unique<TMainThreadStallMeter>();
    const bool Stored = Round.Round(NewItems);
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

// Started once before the figures: the message layer's main thread, and the
// private folders the service object's start-up asks for.
const bool kMainThread = [] {
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    static char RuntimeDir[] = "/tmp/quill-bench-runtime-XXXXXX";
    if (mkdtemp(RuntimeDir) != nullptr) setenv("XDG_RUNTIME_DIR", RuntimeDir, 1);
  }
  win::InitMainThread();
  return true;
}();

BENCHMARK(BM_FeedRound)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_FeedRound_Peer_newsboat)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
