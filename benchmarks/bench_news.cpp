// A news header download must keep up with a plain client of the protocol: the
// 10,000 headers of one inn2 group on loopback through the fetch child thread's
// header job (Message-ID pass, then Subject, From and Date in batches, decoded,
// parsed and stored in the news database double) and, side by side, Python's
// nntplib (/usr/bin/python3) asking the same four fields over the same range and
// decoding them alike. Ratio: job time / nntplib time.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "FetchThreadSupport.h"
#include "NewsBenchGroup.h"
#include "NewsJobSupport.h"
#include "TaskThreadSupport.h"
#include "resources/elements/uDownloadManagerChildThread.h"
#include "support/TestChild.h"

namespace {

constexpr int kArticles = 10000;
const QByteArray kGroup = "bench.headers";

TNewsBenchGroup& Bench() {
  static TNewsBenchGroup Instance(kGroup, kArticles, 1000);
  return Instance;
}

void BM_NNTPHeaders(benchmark::State& aState) {
  if (!Bench().Ready) return aState.SkipWithError("inn2 does not start");
  TNewsStoreDouble Store;
  TFetchOwnerDouble Owner;
  Owner.News = &Store;
  TFetchLinkDouble Link;
  // The elements outlive the thread, whose finished entries still name them.
  std::vector<std::unique_ptr<TTestHeadersElement>> Elements;
  TDownloadManagerChildThread Thread(&Owner, &Link, 1);
  Thread.Start();
  for (auto _ : aState) {
    const qint32 Group = Store.AddGroup(QString::fromLatin1(kGroup));
    Elements.push_back(std::make_unique<TTestHeadersElement>(static_cast<quint32>(Elements.size() + 1)));
    TTestHeadersElement& Headers = *Elements.back();
    Headers.SetURI(Bench().Address());
    // Every header again, from the group's first article.
    Headers.Refresh = true;
    if (!Headers.CheckIdleStatus()) return aState.SkipWithError("the element was not idle");
    Headers.SetDownloaderThread(&Thread);
    Thread.AddResource(&Headers);
    if (!AwaitFetched(Headers, Thread, 120000) || Headers.Status() != RES_STATUS_OK)
      return aState.SkipWithError("the header job failed");
    if (Store.Stored(Group).size() != static_cast<size_t>(kArticles))
      return aState.SkipWithError("not every header was stored");
  }
  aState.SetItemsProcessed(aState.iterations() * kArticles);
}

void BM_NNTPHeaders_Peer_nntplib(benchmark::State& aState) {
  if (!Bench().Ready) return aState.SkipWithError("inn2 does not start");
  const QString Script = QStringLiteral(R"(import sys, warnings
warnings.simplefilter('ignore')
import nntplib, email.utils
port, group, count = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])
with nntplib.NNTP('127.0.0.1', port, readermode=True) as server:
    _, _, first, last, _ = server.group(group)
    span = '%d-%d' % (first, last)
    ids = dict(server.xhdr('Message-ID', span)[1])
    subjects = [nntplib.decode_header(v) for _, v in server.xhdr('Subject', span)[1]]
    senders = [email.utils.parseaddr(nntplib.decode_header(v)) for _, v in server.xhdr('From', span)[1]]
    dates = [email.utils.parsedate_to_datetime(v) for _, v in server.xhdr('Date', span)[1]]
if not (len(ids) == len(subjects) == len(senders) == len(dates) == count):
    sys.exit(1)
)");
  for (auto _ : aState) {
    TChildProcess Python;
    if (!Python.Start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral("-c"), Script, QString::number(Bench().Port()),
                       QString::fromLatin1(kGroup), QString::number(kArticles)}))
      return aState.SkipWithError("python3 does not start");
    if (Python.Wait(120000) != 0) return aState.SkipWithError("nntplib failed");
  }
  aState.SetItemsProcessed(aState.iterations() * kArticles);
}

// A loaded machine makes single runs jump: the medians of five runs are compared.
#define QUILL_NEWS_BENCHMARK(aName) \
  BENCHMARK(aName)                  \
      ->Unit(benchmark::kMillisecond) \
      ->UseRealTime()               \
      ->Iterations(2)               \
      ->Repetitions(5)              \
      ->ReportAggregatesOnly(true)
QUILL_NEWS_BENCHMARK(BM_NNTPHeaders);
QUILL_NEWS_BENCHMARK(BM_NNTPHeaders_Peer_nntplib);

}  // namespace
