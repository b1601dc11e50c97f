// Downloads must run at the speed of the link, whatever the layer adds: a 1 GB file
// from loopback nginx over HTTP and from loopback vsftpd over FTP, through the
// network layer and, side by side, through `curl -o` of the same addresses. The
// file is sparse (it reads as zeros), so the disk does not set the pace; both
// sides discard what they receive. Ratios (layer time / curl time) follow the table.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/FtpClient.h"
#include "platform/net/HttpClient.h"
#include "support/FtpServers.h"
#include "support/NginxServer.h"
#include "support/TestChild.h"

namespace {

constexpr qint64 kFileSize = 1024LL * 1024 * 1024;

struct TServers {
  QTemporaryDir Folder;
  std::unique_ptr<TNginxServer> Http;
  std::unique_ptr<TVsftpdServer> Ftp;
  bool Ready = false;

  TServers() {
    Http = std::make_unique<TNginxServer>(Folder.path());
    Ftp = std::make_unique<TVsftpdServer>(Folder.path());
    Ready = MakeSparse(Http->DocumentRoot() + QStringLiteral("/big.bin")) &&
            MakeSparse(Ftp->Root() + QStringLiteral("/big.bin")) && Http->Start() && Ftp->Start();
    if (!Ready) std::fprintf(stderr, "servers: %s %s\n", qPrintable(Http->Error()), qPrintable(Ftp->Error()));
  }
  static bool MakeSparse(const QString& aPath) {
    QFile File(aPath);
    return File.open(QIODevice::WriteOnly) && File.resize(kFileSize);
  }
  QString HttpUrl() const { return Http->Url(QStringLiteral("/big.bin")); }
  QString FtpUrl() const { return QStringLiteral("ftp://127.0.0.1:%1/big.bin").arg(Ftp->Port()); }
};

TServers& Servers() {
  static TServers Instance;
  return Instance;
}

bool RunCurl(const QString& aUrl) {
  TChildProcess Curl;
  if (!Curl.Start(QStringLiteral("/usr/bin/curl"),
                  {QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"), aUrl})) {
    return false;
  }
  return Curl.Wait(600000) == 0;
}

void BM_Http(benchmark::State& aState) {
  if (!Servers().Ready) return aState.SkipWithError("servers do not start");
  net::THttpClient Client;
  for (auto _ : aState) {
    net::THttpRequest Request;
    Request.Url = QUrl(Servers().HttpUrl());
    net::THttpResponse Response;
    const net::TNetResult Result = Client.Execute(Request, nullptr, Response);
    if (!Result.Ok() || Response.Received != kFileSize) return aState.SkipWithError("HTTP transfer failed");
  }
  aState.SetBytesProcessed(aState.iterations() * kFileSize);
}

void BM_Http_Peer_curl(benchmark::State& aState) {
  if (!Servers().Ready) return aState.SkipWithError("servers do not start");
  for (auto _ : aState) {
    if (!RunCurl(Servers().HttpUrl())) return aState.SkipWithError("curl failed");
  }
  aState.SetBytesProcessed(aState.iterations() * kFileSize);
}

void BM_Ftp(benchmark::State& aState) {
  if (!Servers().Ready) return aState.SkipWithError("servers do not start");
  net::TFtpClient Client;
  Client.Settings().Host = QStringLiteral("127.0.0.1");
  Client.Settings().Port = Servers().Ftp->Port();
  for (auto _ : aState) {
    if (!Client.Get(QStringLiteral("/big.bin"), nullptr).Ok()) return aState.SkipWithError("FTP transfer failed");
  }
  aState.SetBytesProcessed(aState.iterations() * kFileSize);
}

void BM_Ftp_Peer_curl(benchmark::State& aState) {
  if (!Servers().Ready) return aState.SkipWithError("servers do not start");
  for (auto _ : aState) {
    if (!RunCurl(Servers().FtpUrl())) return aState.SkipWithError("curl failed");
  }
  aState.SetBytesProcessed(aState.iterations() * kFileSize);
}

// A loaded machine makes single runs jump: the medians of five runs are compared.
#define QUILL_TRANSFER_BENCHMARK(aName) \
  BENCHMARK(aName)                      \
      ->Unit(benchmark::kMillisecond)   \
      ->UseRealTime()                   \
      ->Iterations(2)                   \
      ->Repetitions(5)                  \
      ->ReportAggregatesOnly(true)
QUILL_TRANSFER_BENCHMARK(BM_Http);
QUILL_TRANSFER_BENCHMARK(BM_Http_Peer_curl);
QUILL_TRANSFER_BENCHMARK(BM_Ftp);
QUILL_TRANSFER_BENCHMARK(BM_Ftp_Peer_curl);

}  // namespace
