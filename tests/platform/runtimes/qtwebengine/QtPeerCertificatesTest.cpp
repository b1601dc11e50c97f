// The certificate chain the program's own connection asks a TLS server for, going the
// way the engine's pages go: the route each set of the engine's switches gives; the
// chain from loopback nginx directly and through a SOCKS5 proxy, with nothing sent
// beyond the handshake; nothing asked where the program cannot follow the engine's
// proxy; and the runtime's "Network.getCertificate" going that way only.
#include <QJsonArray>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "QtBackendFixture.h"
#include "QtEngineEnvironment.h"
#include "platform/runtimes/qtwebengine/uQtPeerCertificates.h"
#include "support/MicrosocksServer.h"
#include "support/TinyproxyServer.h"

namespace {

using qtengine::FetchPeerCertificates;
using qtengine::PeerRouteOf;
using qtengine::TPeerCertificates;
using qtengine::TPeerRoute;

TEST(QtPeerRoute, FollowsTheEngineSwitchesOrRefuses) {
  struct TCase {
    const char* Name;
    QString Host;
    QStringList Flags;
    // Handed over as the fourth argument. A text here must refuse the route even when the switches
    // alone would allow it, as the row with "--no-proxy-server" and kRefused shows.
    QString ProxyRefusal;
    // When true, none of the fields after it are compared, so the refused rows fill them with
    // placeholders.
    bool Refused;
    QNetworkProxy::ProxyType Proxy;
    QString ConnectHost;  // without a proxy
    // Compared only for NoProxy; the rows with a proxy leave it 0.
    quint16 ConnectPort;
  };
  const QString kRefused = QStringLiteral("The proxy was changed while the program runs");
  const QList<TCase> cases{
      // This program sets the application's proxy, which the engine then follows.
      {"no proxy switch: the application's proxy", "site.test", {}, {}, false, QNetworkProxy::HttpProxy, {}, 0},
      {"no proxy switch, loopback", "127.0.0.1", {}, {}, false, QNetworkProxy::NoProxy, "127.0.0.1", 443},
      {"direct", "site.test", {"--no-proxy-server"}, {}, false, QNetworkProxy::NoProxy, "site.test", 443},
      {"a proxy script", "site.test", {"--proxy-pac-url=http://127.0.0.1/p.pac"}, {}, true, QNetworkProxy::NoProxy,
       {}, 0},
      {"detection", "site.test", {"--proxy-auto-detect"}, {}, true, QNetworkProxy::NoProxy, {}, 0},
      {"an http proxy", "site.test", {"--proxy-server=127.0.0.1:3128"}, {}, false, QNetworkProxy::HttpProxy, {}, 0},
      {"a SOCKS5 proxy", "site.test", {"--proxy-server=socks5://127.0.0.1:1080"}, {}, false,
       QNetworkProxy::Socks5Proxy, {}, 0},
      {"a SOCKS4 proxy", "site.test", {"--proxy-server=socks4://127.0.0.1:1080"}, {}, true, QNetworkProxy::NoProxy,
       {}, 0},
      {"proxies by scheme", "site.test", {"--proxy-server=https=127.0.0.1:1;http=127.0.0.1:2"}, {}, true,
       QNetworkProxy::NoProxy, {}, 0},
      {"the process's proxy refused", "site.test", {"--no-proxy-server"}, kRefused, true, QNetworkProxy::NoProxy, {},
       0},
      {"bypassed by the list", "in.corp.test", {"--proxy-server=127.0.0.1:3128", "--proxy-bypass-list=*.corp.test"},
       {}, false, QNetworkProxy::NoProxy, "in.corp.test", 443},
      {"loopback goes past the proxy", "127.0.0.1", {"--proxy-server=127.0.0.1:3128"}, {}, false,
       QNetworkProxy::NoProxy, "127.0.0.1", 443},
      {"unless the list says otherwise", "localhost",
       {"--proxy-server=127.0.0.1:3128", "--proxy-bypass-list=<-loopback>"}, {}, false, QNetworkProxy::HttpProxy, {},
       0},
      {"mapped by the host rules", "bank.test",
       {"--no-proxy-server", "--host-resolver-rules=\"MAP bank.test 127.0.0.1:8443\""}, {}, false,
       QNetworkProxy::NoProxy, "127.0.0.1", 8443},
      {"resolving to nothing", "far.test",
       {"--no-proxy-server", "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"}, {}, true,
       QNetworkProxy::NoProxy, {}, 0},
      {"excluded from the rules", "127.0.0.1",
       {"--no-proxy-server", "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"}, {}, false,
       QNetworkProxy::NoProxy, "127.0.0.1", 443},
  };
  for (const TCase& each : cases) {
    SCOPED_TRACE(each.Name);
    const TPeerRoute route = PeerRouteOf(each.Host, 443, each.Flags, each.ProxyRefusal);
    EXPECT_EQ(!route.Refusal.isEmpty(), each.Refused) << route.Refusal.toStdString();
    if (each.Refused) continue;
    EXPECT_EQ(route.Proxy.type(), each.Proxy);
    if (each.Proxy != QNetworkProxy::NoProxy) {
      // Each proxy in these rows, the application's own included, is on loopback, so one host name
      // fits them all. The proxy's port is not compared.
      EXPECT_EQ(route.Proxy.hostName(), "127.0.0.1");
      continue;
    }
    EXPECT_EQ(route.ConnectHost, each.ConnectHost);
    EXPECT_EQ(route.ConnectPort, each.ConnectPort);
  }
  // The loop only sees that there is a refusal; this checks that the caller's text comes back
  // unchanged.
  EXPECT_EQ(PeerRouteOf("site.test", 443, {"--no-proxy-server"}, kRefused).Refusal, kRefused);
}

// One nginx with a TLS site and one SOCKS5 proxy serve the whole suite through static members. The
// base class's suite set-up runs first and its tear-down last, so both servers live inside the
// time of the shared fixture.
class QtPeerCertificatesTest : public QtBackendTest {
 protected:
  static void SetUpTestSuite() {
    QtBackendTest::SetUpTestSuite();
    FFolder = std::make_unique<QTemporaryDir>();
    FTls = std::make_unique<TNginxServer>(FFolder->filePath("nginx"));
    ASSERT_TRUE(QDir().mkpath(FFolder->filePath("nginx")));
    FTls->AddTlsSite(TrustedCertificates().Good);
    // The tests read this log to show that a handshake was made and no request followed, so it is
    // switched on before the server starts.
    FTls->EnableAccessLog();
    // A failed ASSERT only returns from this function: FSocks then stays null, and the tear-down
    // has to cope with that.
    ASSERT_TRUE(FTls->Start()) << FTls->Error().toStdString();
    ASSERT_TRUE(QDir().mkpath(FFolder->filePath("socks")));
    FSocks = std::make_unique<TMicrosocksServer>(FFolder->filePath("socks"));
    ASSERT_TRUE(FSocks->Start()) << FSocks->Error().toStdString();
  }
  static void TearDownTestSuite() {
    // Either pointer may be null here if the set-up returned early.
    if (FSocks) EXPECT_TRUE(FSocks->Stop());
    if (FTls) EXPECT_TRUE(FTls->Stop());
    // The servers go before the folder, because QTemporaryDir deletes its directory when destroyed
    // and both servers were given paths inside it.
    FSocks.reset();
    FTls.reset();
    FFolder.reset();
    QtBackendTest::TearDownTestSuite();
  }

  // The DER bytes of the first certificate in the site's file, to compare with what the server
  // sent. Empty when no certificate could be read, which the caller rules out before comparing.
  [[nodiscard]] static QByteArray SiteLeaf() {
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(TrustedCertificates().Good.CertFile);
    return certificates.isEmpty() ? QByteArray() : certificates.first().toDer();
  }

  // Turns the callback into a return value by serving events until the answer is there. The
  // callback writes into a local of this function, so the wait (8000) has to be longer than the
  // limit given to the fetch (5000): a fetch that runs out of time then still reports its own
  // error here.
  [[nodiscard]] static TPeerCertificates Fetch(const QString& aHost, quint16 aPort, const TPeerRoute& aRoute) {
    std::optional<TPeerCertificates> answer;
    FetchPeerCertificates(aHost, aPort, aRoute, 5000, [&answer](const TPeerCertificates& aAnswer) {
      // The answer may come only once; a second call fails the test even if it carries the same
      // chain.
      EXPECT_FALSE(answer) << "answered twice";
      answer = aAnswer;
    });
    EXPECT_TRUE(ServeUntil([&] { return answer.has_value(); }, 8000));
    // Without an answer the caller gets an empty chain and an error text, so its checks fail with
    // a reason instead of reading an empty optional.
    return answer.value_or(TPeerCertificates{{}, QStringLiteral("no answer")});
  }

  static inline std::unique_ptr<QTemporaryDir> FFolder;
  static inline std::unique_ptr<TNginxServer> FTls;
  static inline std::unique_ptr<TMicrosocksServer> FSocks;
};

TEST_F(QtPeerCertificatesTest, TheChainComesDirectlyAndThroughTheProxyWithNothingSentButTheHandshake) {
  const quint16 port = quint16(FTls->TlsPort(0));
  // Checked first, so that a certificate file that cannot be read shows up as that and not as a
  // wrong chain.
  ASSERT_FALSE(SiteLeaf().isEmpty());
  struct TCase {
    const char* Name;
    QStringList Flags;
    bool ThroughProxy;
  };
  const QString socks = QStringLiteral("--proxy-server=socks5://127.0.0.1:%1").arg(FSocks->Port());
  for (const TCase& each : {TCase{"direct", {"--no-proxy-server"}, false},
                            TCase{"through SOCKS5", {socks, "--proxy-bypass-list=<-loopback>"}, true}}) {
    SCOPED_TRACE(each.Name);
    // The proxy's log runs on through both cases. Its length before the fetch marks where this
    // case's part begins: the direct case must add no line naming the server's port, the SOCKS5
    // case must add one.
    const QString before = FSocks->Log();
    const TPeerRoute route = PeerRouteOf("127.0.0.1", port, each.Flags, {});
    ASSERT_TRUE(route.Refusal.isEmpty()) << route.Refusal.toStdString();
    const TPeerCertificates answer = Fetch("127.0.0.1", port, route);
    EXPECT_TRUE(answer.Error.isEmpty()) << answer.Error.toStdString();
    ASSERT_FALSE(answer.Chain.isEmpty());
    EXPECT_EQ(answer.Chain.first(), SiteLeaf());
    const QString connected = QStringLiteral("127.0.0.1:%1").arg(port);
    EXPECT_EQ(FSocks->Log().mid(before.size()).contains(connected), each.ThroughProxy)
        << FSocks->Log().toStdString();
  }
  // nginx logs every request it read, a malformed one too: none came.
  EXPECT_FALSE(FTls->AwaitAccessLog([](const QStringList& aLines) { return !aLines.isEmpty(); }, 500))
      << FTls->AccessLogLines().join('\n').toStdString();
}

TEST_F(QtPeerCertificatesTest, NothingIsAskedWhereTheEngineFindsItsProxyByScriptOrAServerHangs) {
  QTcpServer listener;
  // The listener serves both halves of the test: first as a port that must see no connection, then
  // as a server that accepts at the socket level and says nothing.
  ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
  const quint16 port = listener.serverPort();
  const TPeerRoute pac = PeerRouteOf("127.0.0.1", port, {"--proxy-pac-url=http://127.0.0.1:1/proxy.pac"}, {});
  // The refused route is still handed to the fetch, which must answer through the callback with
  // the refusal as its error rather than stay silent.
  const TPeerCertificates refused = Fetch("127.0.0.1", port, pac);
  EXPECT_TRUE(refused.Chain.isEmpty());
  EXPECT_TRUE(refused.Error.contains("proxy script")) << refused.Error.toStdString();
  EXPECT_FALSE(listener.waitForNewConnection(200)) << "a refused route connected";

  // A server that takes the connection and never answers the handshake: the timeout ends it.
  const TPeerRoute direct = PeerRouteOf("127.0.0.1", port, {"--no-proxy-server"}, {});
  std::optional<TPeerCertificates> answer;
  // Called directly, since Fetch has a fixed limit of 5000. The limit of 300 is far below the wait
  // of 5000, so the answer awaited here is the fetch's own timeout.
  FetchPeerCertificates("127.0.0.1", port, direct, 300, [&](const TPeerCertificates& aAnswer) { answer = aAnswer; });
  ASSERT_TRUE(ServeUntil([&] { return answer.has_value(); }, 5000));
  EXPECT_TRUE(answer->Chain.isEmpty());
  EXPECT_TRUE(answer->Error.contains("in time")) << answer->Error.toStdString();
}

TEST_F(QtPeerCertificatesTest, TheRuntimeAnswersGetCertificateAlongTheEngineRouteOnly) {
  // The DevTools method is called on a browser, so one is started and its page loaded first.
  const int id = FBackend->CreateBrowserIn(Url("/one.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  // Calls the method for one origin and waits for its result. If none comes, the pair is false
  // with an empty object, so both callers' checks still fail cleanly.
  const auto call = [&](const QString& aOrigin) {
    std::optional<std::pair<bool, QJsonObject>> answer;
    FBackend->Contexts()->CallDevToolsMethod(id, "Network.getCertificate", {{"origin", aOrigin}},
                                             [&answer](bool aSuccess, const QJsonObject& aResult) {
                                               answer = std::pair{aSuccess, aResult};
                                             });
    EXPECT_TRUE(ServeUntil([&] { return answer.has_value(); }, 15000));
    return answer.value_or(std::pair{false, QJsonObject()});
  };
  // This program's engine follows the application's proxy, which it sends loopback
  // past, as the engine does: the chain comes straight from the server, with nothing
  // asked of the proxy and no request made of the server.
  const QString before = ProxiedSite().Proxy->Log();
  const auto [success, result] = call(QStringLiteral("https://127.0.0.1:%1").arg(FTls->TlsPort(0)));
  EXPECT_TRUE(success) << QJsonDocument(result).toJson().toStdString();
  EXPECT_FALSE(result.value("tableNames").toArray().isEmpty()) << QJsonDocument(result).toJson().toStdString();
  EXPECT_FALSE(FTls->AwaitAccessLog([](const QStringList& aLines) { return !aLines.isEmpty(); }, 200));
  EXPECT_EQ(ProxiedSite().Proxy->Log(), before);
  // The same host and port with only the scheme changed, so the refusal can only come from the
  // origin not being https. The code -32602 is JSON-RPC's "invalid params".
  const auto [plain, error] = call(QStringLiteral("http://127.0.0.1:%1").arg(FTls->TlsPort(0)));
  EXPECT_FALSE(plain) << "not an https origin";
  EXPECT_EQ(error.value("code").toInt(), -32602);
}

}  // namespace
