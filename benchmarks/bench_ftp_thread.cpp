// The FTP tab's transfers must run at the speed of the link: 1 GiB downloaded and
// uploaded through the FTP connection thread from loopback vsftpd, in clear and
// with PROT P, side by side with the `curl` command line on the same files and
// modes. Both sides write the download into the same folder (the thread writes
// files, never discards), and upload the same sparse file. Ratios follow the
// table. Also: a 10,000-entry listing parsed and turned into nodes.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "FtpThreadFixture.h"
#include "ftp/uFileInfoNode.h"
#include "platform/net/FtpListing.h"
#include "support/FtpServers.h"
#include "support/TestChild.h"

namespace {

// Serves both as the length of the files made below and as the bytes counted per iteration,
// 1,073,741,824, so the reported rate holds only while every transfer moves a file of this size.
constexpr qint64 kFileSize = 1024LL * 1024 * 1024;

// Growing the empty file with resize writes no data. Where the file system keeps sparse files, it
// takes up almost no disk space and reads back as zeros.
bool MakeSparse(const QString& aPath) {
  QFile File(aPath);
  return File.open(QIODevice::WriteOnly) && File.resize(kFileSize);
}

struct TServer {
  // Folder holds the server's side and Local the client's. Both are declared before Ftp, so the
  // server object is destroyed before the folders are removed.
  QTemporaryDir Folder;
  QTemporaryDir Local;
  std::unique_ptr<TVsftpdServer> Ftp;
  bool Ready = false;
  explicit TServer(bool aTls) {
    Ftp = std::make_unique<TVsftpdServer>(Folder.path());
    Ftp->SetWritable(true);
    if (aTls) Ftp->SetTls(FtpCertificates().Good.CertFile, FtpCertificates().Good.KeyFile, false);
    // The chain stops at the first failure, so the server starts only once both the file to
    // download and the file to upload exist.
    Ready = MakeSparse(Ftp->Root() + QStringLiteral("/big.bin")) && MakeSparse(Local.filePath("up.bin")) && Ftp->Start();
    if (!Ready) std::fprintf(stderr, "vsftpd: %s\n", qPrintable(Ftp->Error()));
  }
};

// The first call builds both servers, whichever mode it asks for, and they live until the program
// ends. Callers check Ready before their timed loop, so this set-up stays out of the figures.
TServer& Server(bool aTls) {
  static TServer Plain(false);
  static TServer Private(true);
  return aTls ? Private : Plain;
}

bool RunCurl(const QStringList& aArguments) {
  TChildProcess Curl;
  // -s hides the progress meter and -S still lets error messages through.
  if (!Curl.Start(QStringLiteral("/usr/bin/curl"), QStringList{QStringLiteral("-s"), QStringLiteral("-S")} + aArguments))
    return false;
  return Curl.Wait(600000) == 0;
}

QStringList CurlTls(bool aTls) {
  if (!aTls) return {};
  // --ssl-reqd makes curl fail rather than fall back to clear text, so a figure for the protected
  // mode can't come from an unprotected transfer.
  return {QStringLiteral("--ssl-reqd"), QStringLiteral("--cacert"), FtpCertificates().RootFile};
}

// One thread connected to the server, kept for every iteration.
struct TConnection {
  TFtpThreadFixture Ftp;
  bool Ready = false;
  explicit TConnection(bool aTls) {
    if (!Ftp.Start()) return;
    Ftp.SetSite(QStringLiteral("127.0.0.1"), Server(aTls).Ftp->Port());
    {
      // The site's settings are changed under the tab's lock, and the block ends before Run, so
      // the lock isn't held while waiting for the connection. Both flags are set together: a run
      // has either control and data in clear or both protected.
      const std::lock_guard<std::mutex> Guard(Ftp.Tab.Lock);
      Ftp.Tab.Site.SetUseTLS(aTls ? 1 : 0);
      Ftp.Tab.Site.SetDataPortProtection(aTls ? 1 : 0);
    }
    Ready = Ftp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam == 1;
  }
};

void Download(benchmark::State& aState, bool aTls) {
  if (!Server(aTls).Ready) return aState.SkipWithError("vsftpd does not start");
  // Connecting happens before the loop, so the login isn't part of the measured time.
  TConnection Connection(aTls);
  if (!Connection.Ready) return aState.SkipWithError("no connection");
  const QString Target = Server(aTls).Local.filePath(QStringLiteral("down"));
  quint32 Selection = 1;
  for (auto _ : aState) {
    // The target folder is emptied so that the download meets no big.bin left by an earlier run.
    // This is inside the timed loop and counts towards the figure.
    QDir(Target).removeRecursively();
    QDir().mkpath(Target);
    Connection.Ftp.SetSelection(Selection, {QStringLiteral("big.bin")}, QStringLiteral("/"), Target + QLatin1Char('/'));
    // The message carries the number just given to SetSelection, and only then does the number go
    // up: 1 with 1, then 2 with 2.
    if (Connection.Ftp.Run(FTP_DOWNLOAD_MSG, FTP_DOWNLOAD_DONE_MSG, Selection++, 600000).WParam != 1)
      return aState.SkipWithError("download failed");
  }
  aState.SetBytesProcessed(aState.iterations() * kFileSize);
}

void DownloadCurl(benchmark::State& aState, bool aTls) {
  if (!Server(aTls).Ready) return aState.SkipWithError("vsftpd does not start");
  const QString Target = Server(aTls).Local.filePath(QStringLiteral("curl.bin"));
  for (auto _ : aState) {
    // Each iteration starts a new curl process, so its start, login and any TLS handshake are in
    // the measured time.
    if (!RunCurl(CurlTls(aTls) + QStringList{QStringLiteral("-o"), Target,
                                             QStringLiteral("ftp://127.0.0.1:%1/big.bin").arg(Server(aTls).Ftp->Port())}))
      return aState.SkipWithError("curl failed");
  }
  aState.SetBytesProcessed(aState.iterations() * kFileSize);
}

void Upload(benchmark::State& aState, bool aTls) {
  if (!Server(aTls).Ready) return aState.SkipWithError("vsftpd does not start");
  TConnection Connection(aTls);
  if (!Connection.Ready) return aState.SkipWithError("no connection");
  {
    const std::lock_guard<std::mutex> Guard(Connection.Ftp.Tab.Lock);
    // Nothing here deletes /upload/up.bin, so a later repetition can find it on the server. The
    // answer to an overwrite question is therefore set before the first transfer.
    Connection.Ftp.Tab.OverwriteAnswer = true;
  }
  quint32 Selection = 1;
  for (auto _ : aState) {
    // Source and target swap roles compared with Download: the local folder comes first, then the
    // server's.
    Connection.Ftp.SetSelection(Selection, {QStringLiteral("up.bin")}, Server(aTls).Local.path() + QLatin1Char('/'),
                                QStringLiteral("/upload/"));
    if (Connection.Ftp.Run(FTP_UPLOAD_MSG, FTP_UPLOAD_DONE_MSG, Selection++, 600000).WParam != 1)
      return aState.SkipWithError("upload failed");
  }
  aState.SetBytesProcessed(aState.iterations() * kFileSize);
}

void UploadCurl(benchmark::State& aState, bool aTls) {
  if (!Server(aTls).Ready) return aState.SkipWithError("vsftpd does not start");
  for (auto _ : aState) {
    // Sends the same up.bin as the thread but stores it under another name, so the two sides don't
    // overwrite each other's upload.
    if (!RunCurl(CurlTls(aTls) + QStringList{QStringLiteral("-T"), Server(aTls).Local.filePath(QStringLiteral("up.bin")),
                                             QStringLiteral("ftp://127.0.0.1:%1/upload/curl-up.bin").arg(Server(aTls).Ftp->Port())}))
      return aState.SkipWithError("curl failed");
  }
  aState.SetBytesProcessed(aState.iterations() * kFileSize);
}

// BENCHMARK registers a function by its name and passes it only the state, so each mode gets its
// own wrapper.
void BM_FtpDownload(benchmark::State& aState) { Download(aState, false); }
void BM_FtpDownload_Peer_curl(benchmark::State& aState) { DownloadCurl(aState, false); }
void BM_FtpDownloadProtP(benchmark::State& aState) { Download(aState, true); }
void BM_FtpDownloadProtP_Peer_curl(benchmark::State& aState) { DownloadCurl(aState, true); }
void BM_FtpUpload(benchmark::State& aState) { Upload(aState, false); }
void BM_FtpUpload_Peer_curl(benchmark::State& aState) { UploadCurl(aState, false); }
void BM_FtpUploadProtP(benchmark::State& aState) { Upload(aState, true); }
void BM_FtpUploadProtP_Peer_curl(benchmark::State& aState) { UploadCurl(aState, true); }

// A listing of 10,000 files as vsftpd writes it, parsed and made into the nodes
// the explorer copies.
void BM_ListingToNodes(benchmark::State& aState) {
  QByteArray Listing;
  // Sizes run from 0 to 169,983 (9,999 * 17), and the names contain spaces: entry 3 is "file
  // number 3.txt" with 51 bytes.
  for (int I = 0; I < 10000; ++I)
    Listing += "-rw-r--r--    1 1000     1000       " + QByteArray::number(I * 17) + " Jan 05 09:30 file number " +
               QByteArray::number(I) + ".txt\r\n";
  // The lines give month, day and time but no year. The reference time is taken once, so each
  // iteration parses against the same moment.
  const QDateTime Now = QDateTime::currentDateTimeUtc();
  for (auto _ : aState) {
    const QList<net::TFtpDirItem> Items = net::ParseFtpDirListing(Listing, false, Now);
    TFastList<TFileInfoNode> Nodes;
    for (const net::TFtpDirItem& Item : Items) {
      auto* Node = new TFileInfoNode(0, nullptr);
      Node->Name = Item.FileName;
      Node->Size = Item.Size;
      Node->SetRemoteAttributes(static_cast<int>(Item.ItemType));
      Nodes.Add(Node);
    }
    benchmark::DoNotOptimize(Nodes.Count());
    // The list holds plain pointers made with new, so the nodes are freed here in each iteration,
    // within the measured time.
    Nodes.ClearAndFree();
  }
  aState.SetItemsProcessed(aState.iterations() * 10000);
}

// Real time is used because the transfers run in other threads or processes, which the calling
// thread's CPU time would miss. Each of the three repetitions calls the function again and so
// makes a new TConnection, while the servers stay up.
#define QUILL_FTP_BENCHMARK(aName) \
  BENCHMARK(aName)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)

QUILL_FTP_BENCHMARK(BM_FtpDownload);
QUILL_FTP_BENCHMARK(BM_FtpDownload_Peer_curl);
QUILL_FTP_BENCHMARK(BM_FtpDownloadProtP);
QUILL_FTP_BENCHMARK(BM_FtpDownloadProtP_Peer_curl);
QUILL_FTP_BENCHMARK(BM_FtpUpload);
QUILL_FTP_BENCHMARK(BM_FtpUpload_Peer_curl);
QUILL_FTP_BENCHMARK(BM_FtpUploadProtP);
QUILL_FTP_BENCHMARK(BM_FtpUploadProtP_Peer_curl);
// This work runs on the calling thread and is short, so the library chooses the number of
// iterations.
BENCHMARK(BM_ListingToNodes)->Unit(benchmark::kMillisecond);

}  // namespace
