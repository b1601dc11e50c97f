// A user download must run at the speed of the link: a 1 GB file from loopback
// nginx saved by a downloader thread of the service object (with its progress
// reports posted to the dispatcher's rows, its target file written and marked),
// side by side with `curl -o` saving the same address into the same folder. The
// served file is sparse, so the server's disk does not set the pace; both sides
// write their file whole. Ratios (ours / curl) follow the table.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "BenchMainThread.h"
#include "DownloadHarness.h"
#include "resources/downloads/uFileDownloaderOwner.h"
#include "support/manager/ManagerFixture.h"
#include "storage/core/uSQLite3Lib.h"
#include "support/NginxServer.h"
#include "support/TestChild.h"

namespace {

constexpr qint64 kFileSize = 1024LL * 1024 * 1024;

// The server, a service object in folders of its own, and the harness that keeps
// its download rows.
struct TSetUp {
  QTemporaryDir Folder;
  std::unique_ptr<TNginxServer> Http;
  std::unique_ptr<TManagerFixture> Manager;
  TDispatcherHarness* Harness = nullptr;
  bool Ready = false;

  TSetUp() {
    qputenv("XDG_DATA_HOME", (Folder.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (Folder.path() + QStringLiteral("/config")).toLocal8Bit());
    QDir().mkpath(Target());
    static_cast<void>(LoadSQLiteLibrary());
    Http = std::make_unique<TNginxServer>(Folder.path() + QStringLiteral("/nginx"));
    QFile Served(Http->DocumentRoot() + QStringLiteral("/big.bin"));
    if (!Served.open(QIODevice::WriteOnly) || !Served.resize(kFileSize) || !Http->Start()) {
      std::fprintf(stderr, "nginx: %s\n", qPrintable(Http->Error()));
      return;
    }
    Manager = std::make_unique<TManagerFixture>(nullptr);
    Harness = TDispatcherHarness::Install(*Manager->Get());
    Ready = Harness != nullptr;
  }
  QString Target() const { return Folder.path() + QStringLiteral("/downloads"); }
  QString Url() const { return Http->Url(QStringLiteral("/big.bin")); }
};

std::unique_ptr<TSetUp>& SetUpHolder() {
  static std::unique_ptr<TSetUp> Holder;
  return Holder;
}

TSetUp& SetUp() {
  std::unique_ptr<TSetUp>& Holder = SetUpHolder();
  if (!Holder) {
    Holder = std::make_unique<TSetUp>();
    // Ended before the message layer's own objects go: its threads and the server.
    std::atexit([] { SetUpHolder().reset(); });
  }
  return *Holder;
}

void BM_Download(benchmark::State& aState) {
  TSetUp& S = SetUp();
  if (!S.Ready) return aState.SkipWithError("the server or the service object did not start");
  for (auto _ : aState) {
    const quint16 ID = S.Harness->AddDownload(S.Url(), S.Target(), QStringLiteral("ours.bin"));
    if (!S.Harness->WaitForStatus(ID, DOWNLOAD_ROW_FINISHED, 600000) ||
        QFileInfo(S.Target() + QStringLiteral("/ours.bin")).size() != kFileSize)
      return aState.SkipWithError("the download failed");
  }
  aState.SetBytesProcessed(aState.iterations() * kFileSize);
}

void BM_Download_Peer_curl(benchmark::State& aState) {
  TSetUp& S = SetUp();
  if (!S.Ready) return aState.SkipWithError("the server did not start");
  const QString Saved = S.Target() + QStringLiteral("/curl.bin");
  for (auto _ : aState) {
    TChildProcess Curl;
    if (!Curl.Start(QStringLiteral("/usr/bin/curl"), {QStringLiteral("-s"), QStringLiteral("-o"), Saved, S.Url()}) ||
        Curl.Wait(600000) != 0 || QFileInfo(Saved).size() != kFileSize)
      return aState.SkipWithError("curl failed");
  }
  aState.SetBytesProcessed(aState.iterations() * kFileSize);
}

// Started once before the figures: the message layer's main thread.
const bool kMainThread = StartBenchMainThread();

// A loaded machine makes single runs jump: the medians of five runs are compared.
#define QUILL_DOWNLOAD_BENCHMARK(aName) \
  BENCHMARK(aName)                      \
      ->Unit(benchmark::kMillisecond)   \
      ->UseRealTime()                   \
      ->Iterations(1)                   \
      ->Repetitions(5)                  \
      ->ReportAggregatesOnly(true)
QUILL_DOWNLOAD_BENCHMARK(BM_Download);
QUILL_DOWNLOAD_BENCHMARK(BM_Download_Peer_curl);

}  // namespace
