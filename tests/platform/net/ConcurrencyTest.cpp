/*
 * Four workers make six transfers each while one more thread aborts randomly chosen clients, and
 * atomic counters record how each transfer ended. A worker uses only the two clients at its own
 * index, which it shares with the aborting thread alone. The client vectors are filled before any
 * thread starts and stay unchanged while threads run. The workers are joined before the stop flag
 * is set, so aborts can come until the last transfer ends.
 */
#include <QBuffer>
#include <atomic>
#include <random>
#include <thread>
#include <vector>

#include "NginxFixture.h"
#include "platform/net/FtpClient.h"
#include "support/FtpServers.h"

using namespace net;

using ConcurrencyTest = NginxTest;

// Several threads fetch at once, each with its own clients, over HTTP, HTTPS and
// FTP, while another thread aborts them at random. Every transfer ends complete or
// aborted, never with other bytes or another error.
TEST_F(ConcurrencyTest, TransfersOnSeveralThreadsWithRandomAbortsEndCompleteOrAborted) {
  TVsftpdServer Ftp(FFolder.path());
  const QByteArray Data = PatternBytes(1024 * 1024);
  WriteServedFile(Ftp.Root() + QStringLiteral("/data.bin"), Data);
  WriteServedFile(Served(QStringLiteral("data.bin")), Data);
  ASSERT_TRUE(Ftp.Start()) << Ftp.Error().toStdString();

  constexpr int kThreads = 4;
  constexpr int kRounds = 6;
  std::vector<std::unique_ptr<THttpClient>> HttpClients;
  std::vector<std::unique_ptr<TFtpClient>> FtpClients;
  for (int Index = 0; Index < kThreads; ++Index) {
    HttpClients.push_back(std::make_unique<THttpClient>());
    Configure(*HttpClients.back());
    FtpClients.push_back(std::make_unique<TFtpClient>());
    FtpClients.back()->Settings().Host = QStringLiteral("127.0.0.1");
    FtpClients.back()->Settings().Port = Ftp.Port();
  }
  const QString Addresses[] = {Url(QStringLiteral("/data.bin")), SecureUrl(tsGood, QStringLiteral("/data.bin"))};

  std::atomic<bool> Done{false};
  std::atomic<int> Complete{0};
  std::atomic<int> Aborted{0};
  std::atomic<int> Wrong{0};
  std::thread Aborter([&] {
    // The fixed seed repeats the choice of clients, not the moments at which the aborts land.
    std::mt19937 Random(7);
    while (!Done.load()) {
      const int Which = static_cast<int>(Random() % kThreads);
      if (Random() % 2) {
        HttpClients[Which]->Abort();
      } else {
        FtpClients[Which]->Abort();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5 + Random() % 20));
    }
  });
  std::vector<std::thread> Workers;
  for (int Index = 0; Index < kThreads; ++Index) {
    // Index is copied because the loop goes on changing it; everything taken by reference outlives
    // the joins below.
    Workers.emplace_back([&, Index] {
      for (int Round = 0; Round < kRounds; ++Round) {
        QByteArray Body;
        QBuffer Sink(&Body);
        Sink.open(QIODevice::WriteOnly);
        TNetResult Result;
        // The sum modulo 3 picks the protocol: 0 is HTTP, 1 HTTPS and 2 FTP. Worker 1 starts with
        // HTTPS, then FTP, then HTTP, and over six rounds each worker uses each protocol twice.
        if ((Index + Round) % 3 == 2) {
          Result = FtpClients[Index]->Get(QStringLiteral("/data.bin"), &Sink);
        } else {
          THttpRequest Request;
          Request.Url = QUrl(Addresses[(Index + Round) % 3]);
          THttpResponse Response;
          Result = HttpClients[Index]->Execute(Request, &Sink, Response);
        }
        // A transfer that reports success with differing bytes falls through to Wrong.
        if (Result.Ok() && Body == Data) {
          ++Complete;
        } else if (Result.Error == TNetError::neAborted) {
          ++Aborted;
        } else {
          ++Wrong;
        }
      }
    });
  }
  for (std::thread& Worker : Workers) Worker.join();
  Done.store(true);
  Aborter.join();
  EXPECT_EQ(Wrong.load(), 0);
  EXPECT_EQ(Complete.load() + Aborted.load(), kThreads * kRounds);
  EXPECT_TRUE(Ftp.Stop());
}
