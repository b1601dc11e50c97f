/*
 * Runs an HTTP client against local servers and checks how a transfer is watched, stopped, timed
 * out or sent through a proxy. Each test changes the hooks or settings of the fixture's FClient,
 * fetches through Get, then judges the result code, the body and sometimes the time taken. Since
 * hooks and settings stay on the client between calls, later requests in a test run with whatever
 * the earlier ones left set.
 */
#include <QElapsedTimer>
#include <atomic>
#include <thread>

#include "NginxFixture.h"
#include "support/TinyproxyServer.h"

using namespace net;

using TransferControlTest = NginxTest;

TEST_F(TransferControlTest, ProgressRisesToTheFileSize) {
  QList<QPair<qint64, qint64>> Reports;
  FClient.Hooks().Progress = [&](qint64 aReceived, qint64 aTotal) {
    Reports.append({aReceived, aTotal});
    return true;
  };
  QByteArray Body;
  THttpResponse Response;
  ASSERT_TRUE(Get(FClient, Url(QStringLiteral("/big.bin")), Body, Response).Ok());
  ASSERT_GT(Reports.size(), 1);
  // Growth is strict, so two reports with the same byte count would fail. The check above for more
  // than one report also makes last() valid.
  for (qsizetype Index = 1; Index < Reports.size(); ++Index) {
    EXPECT_GT(Reports[Index].first, Reports[Index - 1].first);
  }
  EXPECT_EQ(Reports.last().first, kBigSize);
  for (const auto& Report : Reports) EXPECT_EQ(Report.second, kBigSize);
}

TEST_F(TransferControlTest, AnAbortFromAnotherThreadEndsTheTransferWithinOneProgressStep) {
  // At the slow location the 10 MB would take 40 s.
  std::atomic<int> Reports{0};
  std::atomic<int> ReportsAfterAbort{0};
  std::atomic<bool> Aborted{false};
  // This hook answers true each time, so only Abort() can end the transfer early.
  FClient.Hooks().Progress = [&](qint64, qint64) {
    ++Reports;
    if (Aborted.load()) ++ReportsAfterAbort;
    return true;
  };
  QElapsedTimer SinceAbort;
  std::thread Stopper([&] {
    while (Reports.load() < 3) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The clock and the flag are set before Abort(), so a report that slips in between is counted.
    // That is why one late report is allowed.
    SinceAbort.start();
    Aborted.store(true);
    FClient.Abort();
  });
  QByteArray Body;
  THttpResponse Response;
  const TNetResult Result = Get(FClient, Url(QStringLiteral("/slow/big.bin")), Body, Response);
  // The join must come before elapsed() is read: the other thread starts the timer, and the join
  // orders that write before the read.
  Stopper.join();
  EXPECT_EQ(Result.Error, TNetError::neAborted);
  EXPECT_LE(ReportsAfterAbort.load(), 1);
  EXPECT_LT(SinceAbort.elapsed(), 1500);
  EXPECT_LT(Body.size(), kBigSize);

  // The next transfer is not touched by the earlier abort.
  FClient.Hooks().Progress = nullptr;
  EXPECT_TRUE(Get(FClient, Url(QStringLiteral("/small.txt")), Body, Response).Ok());
  // A progress hook that answers false stops the transfer as well.
  FClient.Hooks().Progress = [](qint64 aReceived, qint64) { return aReceived < 100000; };
  // The hook lets 99999 bytes pass and refuses from 100000 on, far below the file's size, so the
  // transfer cannot finish first.
  EXPECT_EQ(Get(FClient, Url(QStringLiteral("/big.bin")), Body, Response).Error, TNetError::neAborted);
}

TEST_F(TransferControlTest, AServerThatStallsMidBodyEndsWithTheReadTimeout) {
  FClient.Settings().ConnectTimeoutMs = 500;
  FClient.Settings().ReadTimeoutMs = 1500;
  QElapsedTimer Clock;
  Clock.start();
  QByteArray Body;
  THttpResponse Response;
  const TNetResult Result = Get(FClient, Url(QStringLiteral("/stall")), Body, Response);
  EXPECT_EQ(Result.Error, TNetError::neReadTimeout) << Result.Message.toStdString();
  // The lower bound lies above the 500 ms connect timeout, so a failure at that limit would not
  // pass for the 1500 ms read timeout.
  EXPECT_GE(Clock.elapsed(), 1000);
  EXPECT_LT(Clock.elapsed(), 10000);
  EXPECT_EQ(Body, "the start of the body\n");
}

TEST_F(TransferControlTest, AProxyAskingForBasicAuthenticationPassesWithItsLoginOnly) {
  TTinyproxyServer Proxy(FFolder.path());
  ASSERT_TRUE(Proxy.Start(QStringLiteral("proxyuser"), QStringLiteral("proxypass"))) << Proxy.Error().toStdString();
  // A reference into the client's own settings, so switching BasicAuth off below takes effect
  // without assigning the proxy again.
  THttpProxy& Settings = FClient.Settings().Proxy;
  Settings.Server = QStringLiteral("127.0.0.1");
  Settings.Port = Proxy.Port();
  Settings.Username = QStringLiteral("proxyuser");
  Settings.Password = QStringLiteral("proxypass");
  Settings.BasicAuth = true;
  QByteArray Body;
  THttpResponse Response;
  TNetResult Result = Get(FClient, Url(QStringLiteral("/small.txt")), Body, Response);
  EXPECT_TRUE(Result.Ok()) << Result.Message.toStdString();
  EXPECT_EQ(Body, "a small file\n");
  // HTTPS goes through a CONNECT tunnel, the certificate still judged end to end.
  Result = Get(FClient, SecureUrl(tsGood, QStringLiteral("/small.txt")), Body, Response);
  EXPECT_TRUE(Result.Ok()) << Result.Message.toStdString();
  EXPECT_EQ(Body, "a small file\n");

  for (const bool Secure : {false, true}) {
    SCOPED_TRACE(Secure ? "https" : "http");
    // Dropping the connection keeps the next request from running over one set up while the login
    // was still on.
    FClient.Disconnect();
    Settings.BasicAuth = false;
    Result = Get(FClient, Secure ? SecureUrl(tsGood, QStringLiteral("/small.txt")) : Url(QStringLiteral("/small.txt")),
                 Body, Response);
    EXPECT_EQ(Result.Error, TNetError::neProxyAuthRequired) << Result.Message.toStdString();
    EXPECT_TRUE(Body.isEmpty());
  }
  EXPECT_TRUE(Proxy.Stop());
}
