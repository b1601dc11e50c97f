// The connection of the shown page as the backend records it for the runtime's SSL
// status: a page whose certificate the engine verified (the test authority is trusted
// through the test home's store), one the user let through at the certificate
// question (with the chain the engine showed), and one over plain HTTP; and an HTTPS
// page whose insecure script and frame (from a host that is not loopback, which the
// engine counts as secure) the engine blocks before any request leaves, leaving it verified.
#include <QApplication>
#include <QDir>
#include <QSslCertificate>
#include <QTimer>

#include "QtBackendFixture.h"
#include "QtEngineEnvironment.h"
#include "platform/runtimes/engine/uQueuedCalls.h"
#include "support/EngineTestPages.h"
#include "support/TinyproxyServer.h"

namespace {

class QtPageSecurityTest : public QtBackendTest {
 protected:
  static void SetUpTestSuite() {
    QtBackendTest::SetUpTestSuite();
    FTlsFolder = std::make_unique<QTemporaryDir>();
    // The let-through site has a name of its own: a fault let through covers its host.
    ASSERT_TRUE(WriteTestCertificateSet(FTlsFolder->filePath("localhost"), "localhost", FStranger));
    FTls = std::make_unique<TNginxServer>(FTlsFolder->path());
    FTls->AddTlsSite(TrustedCertificates().Good);
    FTls->AddTlsSite(FStranger.UntrustedRoot);
    ASSERT_TRUE(FTls->Start()) << FTls->Error().toStdString();
    const QString insecure = QStringLiteral("http://%1").arg(CProxiedHost);
    ASSERT_TRUE(WriteEngineTestFile(FTls->DocumentRoot() + "/page.html", "<!DOCTYPE html><title>secure</title>"));
    ASSERT_TRUE(WriteEngineTestFile(
        FTls->DocumentRoot() + "/mixed.html",
        QStringLiteral("<!DOCTYPE html><title>mixed</title>"
                       "<script src='%1/insecure.js'></script><iframe src='%1/insecure.html'></iframe>")
            .arg(insecure)
            .toUtf8()));
  }
  static void TearDownTestSuite() {
    if (FTls) {
      EXPECT_TRUE(FTls->Stop());
    }
    FTls.reset();
    FTlsFolder.reset();
    QtBackendTest::TearDownTestSuite();
  }

  void SetUp() override {
    QtBackendTest::SetUp();
    FRuntime->HoldQuestions({"request.on_certificate_error"}, [this](const TDeliveredCall& aCall) {
      engine::QueueCall(*qApp, [this, aCall] {
        QTimer::singleShot(20, qApp, [this, aCall] { FBackend->NoteLaterCall(aCall.Index, {{"call", "cont"}}); });
      });
    });
  }

  [[nodiscard]] engine::TPageSecurity SecurityAfterLoad(int aId, const QString& aUrl, const QString& aTitle) {
    const qsizetype before = FRuntime->CallsOf("load.on_load_end").size();
    FBackend->LoadUrl(aId, aUrl);
    EXPECT_TRUE(ServeUntil([&] {
      return FRuntime->CallsOf("load.on_load_end").size() > before && FBackend->Browsers().Find(aId)->Title == aTitle;
    })) << aUrl.toStdString();
    return FBackend->Browsers().Find(aId)->Security;
  }

  static inline std::unique_ptr<QTemporaryDir> FTlsFolder;
  static inline std::unique_ptr<TNginxServer> FTls;
  static inline TTestCertificateSet FStranger;
};

TEST_F(QtPageSecurityTest, VerifiedLetThroughAndPlainPagesAreToldApart) {
  const int id = FBackend->CreateBrowserIn(Url("/one.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  const QString verified = QStringLiteral("https://127.0.0.1:%1/page.html").arg(FTls->TlsPort(0));
  const QString letThrough = QStringLiteral("https://localhost:%1/page.html").arg(FTls->TlsPort(1));

  struct TCase {
    QString Url;
    QString Title;
    bool Secure;
    std::uint32_t CertStatus;
    qsizetype ChainLength;
  };
  // The stranger's leaf is followed by its root; the engine names the fault "authority unknown".
  const QList<TCase> cases{{verified, "secure", true, 0, 0},
                           {letThrough, "secure", true, 1u << 2, 2},
                           {Url("/two.html"), "two", false, 0, 0},
                           // The host once let through stays so, as it does for the engine.
                           {letThrough, "secure", true, 1u << 2, 2},
                           {verified, "secure", true, 0, 0}};
  for (const TCase& each : cases) {
    SCOPED_TRACE(each.Url.toStdString());
    const engine::TPageSecurity security = SecurityAfterLoad(id, each.Url, each.Title);
    EXPECT_EQ(security.Secure, each.Secure);
    EXPECT_EQ(security.CertStatus, each.CertStatus);
    ASSERT_EQ(security.Chain.size(), each.ChainLength);
    if (each.ChainLength > 0) {
      const QSslCertificate leaf(security.Chain.first(), QSsl::Der);
      EXPECT_EQ(leaf.subjectInfo(QSslCertificate::CommonName).value(0), "localhost");
    }
  }
  EXPECT_EQ(FRuntime->CallsOf("request.on_certificate_error").size(), 1);
}

TEST_F(QtPageSecurityTest, ASecurePagesInsecureScriptAndFrameAreBlockedAndThePageStaysVerified) {
  FRuntime->Clear();
  const int id = FBackend->CreateBrowserIn(Url("/one.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  const engine::TPageSecurity security =
      SecurityAfterLoad(id, QStringLiteral("https://127.0.0.1:%1/mixed.html").arg(FTls->TlsPort(0)), "mixed");
  EXPECT_TRUE(security.Secure);
  EXPECT_EQ(security.CertStatus, 0u);
  // The engine says what it blocked, once for the script and once for the frame.
  QStringList blocked;
  ASSERT_TRUE(ServeUntil([&] {
    blocked.clear();
    for (const TDeliveredCall& call : FRuntime->CallsOf("display.on_console_message")) {
      const QString message = call.Arguments.value("message").toString();
      if (message.contains(QLatin1String("Mixed Content")) && message.contains(QLatin1String("blocked")))
        blocked.append(message);
    }
    return blocked.size() >= 2;
  })) << blocked.join('\n').toStdString();
  EXPECT_TRUE(blocked.join('\n').contains(QLatin1String("insecure.js")));
  EXPECT_TRUE(blocked.join('\n').contains(QLatin1String("insecure.html")));
  // Nothing asked the way out: no proxy login, nothing in the proxy's log.
  (void)ServeUntil([] { return false; }, 300);
  EXPECT_TRUE(FRuntime->CallsOf("request.get_auth_credentials").isEmpty());
  EXPECT_FALSE(ProxiedSite().Proxy->Log().contains(QLatin1String("insecure"))) << ProxiedSite().Proxy->Log().toStdString();
  EXPECT_EQ(FBackend->Browsers().Find(id)->Title, "mixed");
}

}  // namespace
