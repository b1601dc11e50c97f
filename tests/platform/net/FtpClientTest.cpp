/*
 * Runs the FTP client against real local servers, vsftpd and pyftpdlib, and checks log-ins,
 * listings, downloads, aborts, memory limits and proxies. A test writes the shared file tree under
 * the server's root, starts the server, points the client at its port and then makes its calls.
 * Tour is the common round of requests, so that both servers are held to the same results. Several
 * tests go on with the same client after an error, to show that it can still be used.
 */
#include <gtest/gtest.h>

#include <curl/curl.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

#include "NetTestSupport.h"
#include "platform/net/FtpClient.h"
#include "support/FtpServers.h"
#include "support/TinyproxyServer.h"

using namespace net;

namespace {

// Big enough to go past the 1 MB limit set below and to last for seconds at a reduced rate.
constexpr qsizetype kFileSize = 3 * 1024 * 1024;
// In UTC and whole seconds, the form in which MDTM gives a file's time.
const QDateTime kStamp(QDate(2024, 3, 5), QTime(6, 7, 8), Qt::UTC);

// The same tree for every server: /pub/data.bin, /pub/note.txt, /pub/sub/.
void ServeTree(const QString& aRoot) {
  WriteServedFile(aRoot + QStringLiteral("/pub/data.bin"), PatternBytes(kFileSize));
  WriteServedFile(aRoot + QStringLiteral("/pub/note.txt"), "a note\n");
  WriteServedFile(aRoot + QStringLiteral("/pub/sub/inner.txt"), "inner\n");
  // The time is set last, since writing the contents would renew it. A failed ASSERT here leaves
  // only this function, and the calling test runs on.
  QFile Data(aRoot + QStringLiteral("/pub/data.bin"));
  ASSERT_TRUE(Data.open(QIODevice::ReadWrite));
  ASSERT_TRUE(Data.setFileTime(kStamp, QFileDevice::FileModificationTime));
}

// The body is emptied first, so what it holds afterwards came from this call. After a failed
// transfer it keeps the part that arrived, which the abort and limit tests measure.
TNetResult Fetch(TFtpClient& aClient, const QString& aPath, QByteArray& aBody) {
  aBody.clear();
  QBuffer Sink(&aBody);
  Sink.open(QIODevice::WriteOnly);
  return aClient.Get(aPath, &Sink);
}

// Log-in, SIZE, MDTM, LIST, CWD and RETR against one server.
void Tour(TFtpClient& aClient, const QString& aRoot) {
  // Expects a client whose host and port are set and a root filled by ServeTree. On success the
  // client is left in /pub/sub.
  TNetResult Result = aClient.Connect();
  ASSERT_TRUE(Result.Ok()) << Result.Message.toStdString();
  qint64 Size = 0;
  ASSERT_TRUE(aClient.Size(QStringLiteral("/pub/data.bin"), Size).Ok());
  EXPECT_EQ(Size, kFileSize);
  QDateTime Modified;
  ASSERT_TRUE(aClient.FileDate(QStringLiteral("/pub/data.bin"), Modified).Ok());
  EXPECT_EQ(Modified, kStamp);

  QList<TFtpListItem> Items;
  QByteArray Raw;
  ASSERT_TRUE(aClient.List(QStringLiteral("/pub"), Items, &Raw).Ok());
  QStringList Names;
  for (const TFtpListItem& Item : Items) Names << Item.Name;
  // The order of a listing is the server's own, so the names are sorted before they are compared.
  Names.sort();
  EXPECT_EQ(Names, (QStringList{QStringLiteral("data.bin"), QStringLiteral("note.txt"), QStringLiteral("sub")}))
      << Raw.toStdString();
  for (const TFtpListItem& Item : Items) {
    if (Item.Name == QStringLiteral("data.bin")) {
      EXPECT_EQ(Item.Kind, TFtpItemKind::fkFile);
      EXPECT_EQ(Item.Size, kFileSize);
      // Only the day is compared, because listings in the usual ls style show the year of an older
      // file in place of its time.
      EXPECT_EQ(Item.Modified.date(), kStamp.date());
    } else if (Item.Name == QStringLiteral("sub")) {
      EXPECT_EQ(Item.Kind, TFtpItemKind::fkDirectory);
    }
  }

  QByteArray Body;
  Result = Fetch(aClient, QStringLiteral("/pub/data.bin"), Body);
  ASSERT_TRUE(Result.Ok()) << Result.Message.toStdString();
  // Comparing digests keeps a failure message short, where comparing the bodies could print
  // megabytes.
  EXPECT_EQ(Sha256Hex(Body), Sha256SumOf(aRoot + QStringLiteral("/pub/data.bin")));

  // CWD makes relative paths start in that folder.
  ASSERT_TRUE(aClient.ChangeDir(QStringLiteral("/pub/sub")).Ok());
  EXPECT_EQ(aClient.CurrentDir(), QStringLiteral("/pub/sub"));
  ASSERT_TRUE(Fetch(aClient, QStringLiteral("inner.txt"), Body).Ok());
  EXPECT_EQ(Body, "inner\n");
  ASSERT_TRUE(Fetch(aClient, QStringLiteral("../note.txt"), Body).Ok());
  EXPECT_EQ(Body, "a note\n");
  // A refused change must leave the current folder as it was, or later relative paths would start
  // from the wrong place.
  EXPECT_EQ(aClient.ChangeDir(QStringLiteral("/missing")).Error, TNetError::neServerReply);
  EXPECT_EQ(aClient.CurrentDir(), QStringLiteral("/pub/sub"));
  EXPECT_EQ(Fetch(aClient, QStringLiteral("/pub/missing.bin"), Body).Error, TNetError::neServerReply);
}

}  // namespace

// Each test gets its own fixture, so settings, sessions and files do not pass from one test to the
// next. The folder is removed when the fixture goes.
class FtpClientTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FFolder.isValid()); }
  QTemporaryDir FFolder;
  TFtpClient FClient;
};

TEST_F(FtpClientTest, VsftpdServesAnonymousLoginsOnly) {
  TVsftpdServer Server(FFolder.path());
  ServeTree(Server.Root());
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  FClient.Settings().Host = QStringLiteral("127.0.0.1");
  FClient.Settings().Port = Server.Port();
  Tour(FClient, Server.Root());

  // A second client is used because the first has already logged in anonymously. It takes over the
  // host and port, so the name and password are all that differ.
  TFtpClient Named;
  Named.Settings() = FClient.Settings();
  Named.Settings().Username = QStringLiteral("quill");
  Named.Settings().Password = QStringLiteral("secret");
  EXPECT_EQ(Named.Connect().Error, TNetError::neLoginRefused);
  EXPECT_TRUE(Server.Stop());
}

TEST_F(FtpClientTest, PyftpdlibServesAnonymousAndUserLogins) {
  {
    TPyftpdlibServer Server(FFolder.path());
    ServeTree(Server.Root());
    ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
    FClient.Settings().Host = QStringLiteral("127.0.0.1");
    FClient.Settings().Port = Server.Port();
    SCOPED_TRACE("anonymous");
    Tour(FClient, Server.Root());
    EXPECT_TRUE(Server.Stop());
  }
  // The tree is not written again: this server is given the same folder and relies on the files
  // the first one served. The block above has stopped and destroyed that first server by now.
  TPyftpdlibServer Server(FFolder.path());
  ASSERT_TRUE(Server.Start(QStringLiteral("quill"), QStringLiteral("secret"))) << Server.Error().toStdString();
  TFtpClient Named;
  Named.Settings().Host = QStringLiteral("127.0.0.1");
  Named.Settings().Port = Server.Port();
  Named.Settings().Username = QStringLiteral("quill");
  Named.Settings().Password = QStringLiteral("secret");
  {
    SCOPED_TRACE("user");
    Tour(Named, Server.Root());
  }
  // pyftpdlib answers a refused log-in after three seconds: one case is enough.
  TFtpClient Refused;
  // Everything but the password is as in the log-in that worked, so the refusal can only come from
  // it.
  Refused.Settings() = Named.Settings();
  Refused.Settings().Password = QStringLiteral("wrong");
  EXPECT_EQ(Refused.Connect().Error, TNetError::neLoginRefused);
  EXPECT_TRUE(Server.Stop());
}

TEST_F(FtpClientTest, AnAbortMidRetrEndsItAndTheSessionGoesOn) {
  TVsftpdServer Server(FFolder.path());
  ServeTree(Server.Root());
  // At full speed the file could be complete before the abort arrives.
  Server.SetRate(256 * 1024);  // the 3 MB take twelve seconds
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  FClient.Settings().Host = QStringLiteral("127.0.0.1");
  FClient.Settings().Port = Server.Port();
  std::atomic<int> Reports{0};
  std::atomic<qint64> Total{0};
  // The total is stored before the count goes up. Both are atomic because the stopping thread
  // watches the count while the transfer runs.
  FClient.Progress() = [&](qint64, qint64 aTotal) {
    Total.store(aTotal);
    ++Reports;
    return true;
  };
  // Started in the other thread and read here only after the join, which puts the two in order.
  // The time covers everything from just before the abort until the fetch has returned.
  QElapsedTimer SinceAbort;
  std::thread Stopper([&] {
    while (Reports.load() < 3) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    SinceAbort.start();
    FClient.Abort();
  });
  QByteArray Body;
  const TNetResult Result = Fetch(FClient, QStringLiteral("/pub/data.bin"), Body);
  Stopper.join();
  EXPECT_EQ(Result.Error, TNetError::neAborted);
  EXPECT_LT(SinceAbort.elapsed(), 1500);
  // Some bytes but not all of them show that the transfer was really under way when it was
  // stopped.
  EXPECT_GT(Body.size(), 0);
  EXPECT_LT(Body.size(), kFileSize);
  EXPECT_EQ(Total.load(), kFileSize);

  // The callback is removed and the same client fetches again, without a new Connect.
  FClient.Progress() = nullptr;
  ASSERT_TRUE(Fetch(FClient, QStringLiteral("/pub/note.txt"), Body).Ok());
  EXPECT_EQ(Body, "a note\n");
  EXPECT_TRUE(Server.Stop());
}

// What a call keeps in memory is bounded: a file into a buffer and a listing end
// with the limit's error at the first piece past it, and the session goes on.
TEST_F(FtpClientTest, FilesAndListingsInMemoryStopAtTheLimit) {
  TVsftpdServer Server(FFolder.path());
  ServeTree(Server.Root());
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  FClient.Settings().Host = QStringLiteral("127.0.0.1");
  FClient.Settings().Port = Server.Port();
  constexpr qint64 kLimit = 1024 * 1024;
  FClient.Settings().MaxBodyBytes = kLimit;
  QByteArray Body;
  const TNetResult Big = Fetch(FClient, QStringLiteral("/pub/data.bin"), Body);
  EXPECT_EQ(Big.Error, TNetError::neTooLarge);
  EXPECT_TRUE(Big.Message.contains(QStringLiteral("larger than the 1048576 bytes"))) << Big.Message.toStdString();
  // The piece that went past the limit is the last one kept.
  EXPECT_LE(Body.size(), kLimit + CURL_MAX_WRITE_SIZE);
  ASSERT_TRUE(Fetch(FClient, QStringLiteral("/pub/note.txt"), Body).Ok());
  EXPECT_EQ(Body, "a note\n");

  QList<TFtpListItem> Items;
  // Sixteen bytes are less than the listing of the three entries needs. The list must then be
  // empty, not filled with the entries that fitted.
  FClient.Settings().MaxBodyBytes = 16;
  EXPECT_EQ(FClient.List(QStringLiteral("/pub"), Items).Error, TNetError::neTooLarge);
  EXPECT_TRUE(Items.isEmpty());
  // No limit set: a file has none, a listing the fixed one.
  FClient.Settings().MaxBodyBytes = -1;
  ASSERT_TRUE(Fetch(FClient, QStringLiteral("/pub/data.bin"), Body).Ok());
  EXPECT_EQ(Body.size(), kFileSize);
  ASSERT_TRUE(FClient.List(QStringLiteral("/pub"), Items).Ok());
  EXPECT_EQ(Items.size(), 3);
  EXPECT_TRUE(Server.Stop());
}

TEST_F(FtpClientTest, ProxyMethodsWithoutAFormHereAreRefusedAndTheHttpProxyTunnels) {
  FClient.Settings().Host = QStringLiteral("127.0.0.1");
  // No server has been started yet, so the expected error has to come from the proxy type and not
  // from an answer on this port.
  FClient.Settings().Port = PickFreePort();
  for (const int Type : {fpcmUserSite, fpcmSite, fpcmOpen, fpcmUserPass, fpcmTransparent, fpcmCustomProxy}) {
    FClient.Settings().ProxyType = Type;
    const TNetResult Result = FClient.Connect();
    EXPECT_EQ(Result.Error, TNetError::neUnsupported) << Type;
    EXPECT_FALSE(Result.Message.isEmpty());
  }

  TVsftpdServer Server(FFolder.path());
  ServeTree(Server.Root());
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  TTinyproxyServer Proxy(FFolder.path());
  ASSERT_TRUE(Proxy.Start(QStringLiteral("proxyuser"), QStringLiteral("proxypass"))) << Proxy.Error().toStdString();
  // The client refused six times above is used again, now with the port of a running server and a
  // proxy type that is supported.
  FClient.Settings().Port = Server.Port();
  FClient.Settings().ProxyType = fpcmHttpProxyWithFtp;
  FClient.Settings().Proxy = {QStringLiteral("127.0.0.1"), Proxy.Port(), QStringLiteral("proxyuser"),
                              QStringLiteral("proxypass"), true};
  QByteArray Body;
  const TNetResult Result = Fetch(FClient, QStringLiteral("/pub/note.txt"), Body);
  EXPECT_TRUE(Result.Ok()) << Result.Message.toStdString();
  // The contents are compared as well, so that a page from the proxy itself could not pass for the
  // file.
  EXPECT_EQ(Body, "a note\n");
  EXPECT_TRUE(Proxy.Stop());
  EXPECT_TRUE(Server.Stop());
}
