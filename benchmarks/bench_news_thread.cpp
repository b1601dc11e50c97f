// A news tab opening a large group: the 100,000 articles of one inn2 group on
// loopback, asked for by the news tab's thread, downloaded as headers by the
// service object's fetch child into newsgroups.db, every stored block read back
// and handed to the (recording) tab, until the last notice. Side by side: Python's
// nntplib (/usr/bin/python3) asking the overview of the same range with over().
// Counters: the time to the first rows the tab got, the peak memory of the process
// (VmHWM) and the rows shown. Ratio: our whole download / nntplib's.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <memory>

#include "BenchMainThread.h"
#include "FetchManagerHarness.h"
#include "NewsBenchGroup.h"
#include "NewsJobSupport.h"
#include "RecordingNewsTab.h"
#include "TaskThreadSupport.h"
#include "foundation/uNewsgroupList.h"
#include "foundation/uURI.h"
#include "mail/uArticleModel.h"
#include "news/uNNTPMessages.h"
#include "news/uNNTPThread.h"
#include "platform/win/Messages.h"
#include "support/TestChild.h"
#include "service/manager/uNewsDatabaseCalls.h"

namespace {

constexpr int kArticles = 100000;
constexpr int kFeedBatch = 2000;
const QByteArray kGroup = "bench.large";

TNewsBenchGroup& Group() {
  static TNewsBenchGroup Instance(kGroup, kArticles, kFeedBatch);
  return Instance;
}

double PeakMegabytes() {
  QFile Status(QStringLiteral("/proc/self/status"));
  if (!Status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& Line : Status.readAll().split('\n'))
    if (Line.startsWith("VmHWM:")) return Line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  return 0;
}

void BM_NNTPTabHeaders(benchmark::State& aState) {
  if (!Group().Ready) return aState.SkipWithError("inn2 does not start");
  TFetchManagerHarness Harness;
  TDownloadManager& Manager = Harness.Start(
      false, false, true, [](TManagerFixture& aManager) { aManager.SetThreadFactory(TManagedThread::NNTPDB, {}); });
  Harness.Fixture().SetMessageModel(std::make_shared<TArticleModel>());
  TURI Server;
  Server.SetURI(Group().Address());
  const int ServerID = NewsDatabaseCalls(&Manager)->NNTP_StoreServer(Server);
  TNewsgroupList List;
  List.AddInfoItem(QString::fromLatin1(kGroup), kArticles, 1);
  if (!NewsDatabaseCalls(&Manager)->NNTP_UpdateServerDate(QStringLiteral("127.0.0.1"), 0, List))
    return aState.SkipWithError("the group was not stored");
  const int GroupID = NewsDatabaseCalls(&Manager)->NNTP_GetNewsgroupID(ServerID, QString::fromLatin1(kGroup));

  TRecordingNewsTab Tab;
  Tab.Address = Group().Address();
  TNNTPThread Thread(&Tab, &Manager);
  Tab.ThreadID = Thread.ThreadID();
  Thread.Start();
  if (!Tab.AwaitReplies(1)) return aState.SkipWithError("the news thread did not start");
  double FirstRows = 0;
  for (auto _ : aState) {
    const std::size_t Before = Tab.Replies().size();
    QElapsedTimer Clock;
    Clock.start();
    // Every header again, the stored ones dropped first.
    win::PostThreadMessage(Thread.ThreadID(), NNTP_LOAD_HEADERS_MSG, static_cast<win::WPARAM>(GroupID),
                           NNTP_HEADERS_REFRESH);
    bool First = true;
    const bool Done = win::RunUntil(
        [&] {
          for (std::size_t I = Before; I < Tab.Replies().size(); ++I) {
            const TPostedMessage& Reply = Tab.Replies()[I];
            if (Reply.Msg != NNTP_HEADERS_AVAILABLE_MSG) return true;
            if (First) {
              FirstRows += static_cast<double>(Clock.nsecsElapsed()) / 1e6;
              First = false;
            }
            if ((Reply.LParam & NNTP_HEADERS_LAST_NOTICE) != 0) return true;
          }
          return false;
        },
        600000);
    if (!Done || Tab.Replies().back().Msg != NNTP_HEADERS_AVAILABLE_MSG)
      return aState.SkipWithError("the download did not end with its last notice");
    const std::lock_guard Guard(Tab.Lock);
    if (Tab.HeaderCount != kArticles) return aState.SkipWithError("not every header reached the tab");
  }
  aState.counters["first_rows_ms"] = FirstRows / static_cast<double>(aState.iterations());
  aState.counters["peak_MB"] = PeakMegabytes();
  aState.SetItemsProcessed(aState.iterations() * kArticles);
}

void BM_NNTPTabHeaders_Peer_nntplib(benchmark::State& aState) {
  if (!Group().Ready) return aState.SkipWithError("inn2 does not start");
  const QString Script = QStringLiteral(R"(import sys, warnings
warnings.simplefilter('ignore')
import nntplib
port, group, count = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])
with nntplib.NNTP('127.0.0.1', port, readermode=True) as server:
    _, _, first, last, _ = server.group(group)
    _, overviews = server.over((first, last))
    rows = [(nntplib.decode_header(o['subject']), nntplib.decode_header(o['from']), o['date'],
             o['message-id']) for _, o in overviews]
if len(rows) != count:
    sys.exit(1)
)");
  for (auto _ : aState) {
    TChildProcess Python;
    if (!Python.Start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral("-c"), Script, QString::number(Group().Port()),
                       QString::fromLatin1(kGroup), QString::number(kArticles)}))
      return aState.SkipWithError("python3 does not start");
    if (Python.Wait(600000) != 0) return aState.SkipWithError("nntplib failed");
  }
  aState.SetItemsProcessed(aState.iterations() * kArticles);
}

// Started once before the figures.
const bool kMainThread = StartBenchMainThread();

BENCHMARK(BM_NNTPTabHeaders)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_NNTPTabHeaders_Peer_nntplib)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
