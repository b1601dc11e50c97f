// The fetch pool must keep up with a browser's page load and with one big file:
// 1,000 small files and one 200 MB file fetched from loopback nginx through the
// service object's pending list, fetch dispatcher, fetch children (five
// connections per host) and task children, side by side with
// `curl --parallel --parallel-max 5` fetching the same addresses (text files, which
// the default content-type actions show rather than save). The elements
// keep what they fetched in memory, as the pool's elements do; curl writes to
// /dev/null. Ratios (pool time / curl time) follow the table.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "foundation/uFileNames.h"
#include "platform/win/Messages.h"
#include "resources/elements/uResourceElement.h"
#include "support/manager/ManagerFixture.h"
#include "service/manager/uManagerMessages.h"
#include "storage/core/uSQLite3Lib.h"
#include "support/NginxServer.h"
#include "support/TestChild.h"
#include "service/manager/uResourceTasks.h"

namespace {

constexpr int kSmallFiles = 1000;
constexpr qint64 kSmallSize = 2048;
constexpr qint64 kBigSize = 200LL * 1024 * 1024;
constexpr int kParallel = 5;

// An element that keeps the bytes it got and is done.
class TKeptElement final : public TResourceElement {
 public:
  explicit TKeptElement(quint32 aID) : TResourceElement(aID) {}
  void ProcessElement() override { SetStatus(RES_STATUS_OK); }
};

struct TSetUp {
  QTemporaryDir Folder;
  std::unique_ptr<TNginxServer> Http;
  std::unique_ptr<TManagerFixture> Manager;
  QStringList SmallUrls;
  QString BigUrl;
  QString CurlConfig;
  bool Ready = false;

  TSetUp() {
    win::InitMainThread();
    qputenv("XDG_DATA_HOME", (Folder.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (Folder.path() + QStringLiteral("/config")).toLocal8Bit());
    QDir().mkpath(GetAppDataFolder());
    static_cast<void>(LoadSQLiteLibrary());
    Http = std::make_unique<TNginxServer>(Folder.path() + QStringLiteral("/nginx"));
    const QString Root = Http->DocumentRoot();
    bool Written = true;
    for (int I = 0; I < kSmallFiles; ++I) Written = Written && Write(Root + QStringLiteral("/f%1.txt").arg(I), kSmallSize);
    QFile Big(Root + QStringLiteral("/big.txt"));
    // Sparse: it reads as zeros, so the disk does not set the pace.
    Written = Written && Big.open(QIODevice::WriteOnly) && Big.resize(kBigSize);
    Big.close();
    if (!Written || !Http->Start()) {
      std::fprintf(stderr, "nginx: %s\n", qPrintable(Http->Error()));
      return;
    }
    QByteArray Config;
    for (int I = 0; I < kSmallFiles; ++I) {
      SmallUrls << Http->Url(QStringLiteral("/f%1.txt").arg(I));
      Config += "url = \"" + SmallUrls.last().toUtf8() + "\"\noutput = \"/dev/null\"\n";
    }
    BigUrl = Http->Url(QStringLiteral("/big.txt"));
    CurlConfig = Folder.path() + QStringLiteral("/small.curl");
    QFile Curl(CurlConfig);
    if (!Curl.open(QIODevice::WriteOnly) || Curl.write(Config) != Config.size()) return;
    Curl.close();

    Manager = std::make_unique<TManagerFixture>(nullptr);
    Manager->AfterCreation();
    // The main module's own parts: no browser engines here.
    for (unsigned Bit : {DM_STATUS_CEF_BROWSER_READY, DM_STATUS_WV2_BROWSER_READY, DM_STATUS_WV2_PRIVATE_BROWSER_READY,
                         DM_STATUS_TOR_READY})
      Manager->NextStatus(Bit, true);
    Ready = win::RunUntil([&] { return Manager->Status() == 0; }, 30000);
    if (!Ready) std::fprintf(stderr, "the service object does not start\n");
  }

  ~TSetUp() {
    if (Manager) Manager->StopAllThreads();
    Manager.reset();
    if (Http) Http->Stop();
  }

  static bool Write(const QString& aPath, qint64 aSize) {
    QFile File(aPath);
    return File.open(QIODevice::WriteOnly) && File.write(QByteArray(aSize, 'x')) == aSize;
  }

  // Queues one element per address and waits until every one is done; false when
  // one failed.
  bool FetchThroughPool(const QStringList& aUrls) {
    std::vector<std::unique_ptr<TKeptElement>> Elements;
    for (const QString& Url : aUrls) {
      auto Element = std::make_unique<TKeptElement>(ResourceTasks(Manager->Get())->GetNextResourceID());
      Element->SetURI(Url);
      Element->SetDownloadPriority(2);
      Manager->DMWT_AddPendingResource(Element.get());
      Elements.push_back(std::move(Element));
    }
    bool Ok = true;
    for (const auto& Element : Elements) {
      while (Element->Status() < RES_STATUS_OK) std::this_thread::sleep_for(std::chrono::microseconds(200));
      Ok = Ok && Element->Status() == RES_STATUS_OK;
      ResourceTasks(Manager->Get())->RemoveResourceFromPending(Element->ID());
      // Done with: the thread lets go before the element does.
      Element->StopThreadUsage(false);
    }
    return Ok;
  }
};

TSetUp& SetUp() {
  static TSetUp Instance;
  return Instance;
}

bool RunCurl(const QStringList& aArguments) {
  TChildProcess Curl;
  if (!Curl.Start(QStringLiteral("/usr/bin/curl"), aArguments)) return false;
  return Curl.Wait(600000) == 0;
}

void BM_SmallFiles(benchmark::State& aState) {
  if (!SetUp().Ready) return aState.SkipWithError("set-up failed");
  for (auto _ : aState) {
    if (!SetUp().FetchThroughPool(SetUp().SmallUrls)) return aState.SkipWithError("a fetch failed");
  }
  aState.SetBytesProcessed(aState.iterations() * kSmallFiles * kSmallSize);
}

void BM_SmallFiles_Peer_curl(benchmark::State& aState) {
  if (!SetUp().Ready) return aState.SkipWithError("set-up failed");
  for (auto _ : aState) {
    if (!RunCurl({QStringLiteral("-s"), QStringLiteral("--no-progress-meter"), QStringLiteral("--parallel"), QStringLiteral("--parallel-max"),
                  QString::number(kParallel), QStringLiteral("-K"), SetUp().CurlConfig}))
      return aState.SkipWithError("curl failed");
  }
  aState.SetBytesProcessed(aState.iterations() * kSmallFiles * kSmallSize);
}

void BM_BigFile(benchmark::State& aState) {
  if (!SetUp().Ready) return aState.SkipWithError("set-up failed");
  for (auto _ : aState) {
    if (!SetUp().FetchThroughPool({SetUp().BigUrl})) return aState.SkipWithError("the fetch failed");
  }
  aState.SetBytesProcessed(aState.iterations() * kBigSize);
}

void BM_BigFile_Peer_curl(benchmark::State& aState) {
  if (!SetUp().Ready) return aState.SkipWithError("set-up failed");
  for (auto _ : aState) {
    if (!RunCurl({QStringLiteral("-s"), QStringLiteral("--no-progress-meter"), QStringLiteral("--parallel"), QStringLiteral("--parallel-max"),
                  QString::number(kParallel), QStringLiteral("-o"), QStringLiteral("/dev/null"), SetUp().BigUrl}))
      return aState.SkipWithError("curl failed");
  }
  aState.SetBytesProcessed(aState.iterations() * kBigSize);
}

BENCHMARK(BM_SmallFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_SmallFiles_Peer_curl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_BigFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_BigFile_Peer_curl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
