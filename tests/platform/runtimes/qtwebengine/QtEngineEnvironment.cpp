#include "QtEngineEnvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <memory>

#include <dlfcn.h>

#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/runtimes/qtwebengine/uQtEngineSwitches.h"
#include "support/EngineTestPages.h"
#include "support/ExternalTool.h"
#include "support/NginxServer.h"
#include "support/TinyproxyServer.h"

namespace {

std::unique_ptr<TLogCapture> GStartLog;
QList<int> GSecondOutcomes;
TProxiedSite GProxiedSite;
TTestCertificateSet GTrusted;

class TEngineEnvironment final : public testing::Environment {
 public:
  void SetUp() override {
    GStartLog = std::make_unique<TLogCapture>();
    // The engine trusts the test authority through the user's certificate store, which
    // it reads as it starts: a home of the test's own holds it.
    FHome = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(WriteTestCertificateSet(FHome->filePath("certificates"), "127.0.0.1", GTrusted));
    const QString store = QStringLiteral("sql:") + FHome->path() + QStringLiteral("/.pki/nssdb");
    ASSERT_TRUE(QDir().mkpath(FHome->path() + QStringLiteral("/.pki/nssdb")));
    qputenv("HOME", QFile::encodeName(FHome->path()));
    ASSERT_EQ(RunTool(QStringLiteral("/usr/bin/certutil"), {"-N", "-d", store, "--empty-password"}).exitCode, 0);
    ASSERT_EQ(RunTool(QStringLiteral("/usr/bin/certutil"),
                      {"-A", "-d", store, "-n", "Quillmere Test Authority", "-t", "C,,", "-i", GTrusted.RootFile})
                  .exitCode,
              0);
    // The program's own runtime: a debugging port it may not open, the tests' fake
    // capture device, no GPU on a machine without one.
    const qtengine::TEngineSwitches switches = qtengine::EngineSwitches(
        {{QStringLiteral("remote-debugging-port"), QStringLiteral("9222")},
         {QStringLiteral("use-fake-device-for-media-stream"), QString()},
         {QStringLiteral("disable-gpu"), QString()},
         {QStringLiteral("lang"), QStringLiteral("en-US")}});
    qtengine::OfferSwitches(QStringLiteral("chromium"), switches);
    qtengine::NoteRuntimeStart(QStringLiteral("chromium"));
    // The tests' own host name reaches loopback without a look-up (the proxy login
    // test asks for it through the proxy, which loopback addresses would go past).
    static int argc = 3;
    static char name[] = "test_runtime_qtwebengine";
    static char engineArguments[] = "--webEngineArgs";
    static QByteArray hostRules = QByteArray("--host-resolver-rules=MAP ") + CProxiedHost + " 127.0.0.1";
    static char* argv[] = {name, engineArguments, hostRules.data(), nullptr};
    FApplication = std::make_unique<QApplication>(argc, argv);
    // A second runtime starts later, before the engine's first view: its switches still count.
    void* library = dlopen(QUILL_QTENGINE_TEST_RUNTIME, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    using TOffer = int (*)(const char*, const char*);
    const auto offer = reinterpret_cast<TOffer>(dlsym(library, "quill_test_offer_switch"));
    ASSERT_NE(offer, nullptr);
    GSecondOutcomes = {offer("disable-gpu", ""), offer("lang", "de-DE"), offer("lang", "fr-FR"),
                       offer("autoplay-policy", "no-user-gesture-required")};
    // The program's proxy, before the engine's first view starts it.
    FProxyFolder = std::make_unique<QTemporaryDir>();
    FProxiedServer = std::make_unique<TNginxServer>(FProxyFolder->path() + "/site");
    ASSERT_TRUE(FProxiedServer->Start()) << FProxiedServer->Error().toStdString();
    ASSERT_TRUE(WriteEngineTestPages(FProxiedServer->DocumentRoot(), {"one"}));
    FProxy = std::make_unique<TTinyproxyServer>(FProxyFolder->path());
    ASSERT_TRUE(FProxy->Start("proxyuser", "proxypass", FProxiedServer->HttpPort())) << FProxy->Error().toStdString();
    GProxiedSite = {FProxy->Port(), FProxy.get()};
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", quint16(FProxy->Port())));
  }
  void TearDown() override {
    FApplication.reset();
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    for (TLoopbackServer* server : {static_cast<TLoopbackServer*>(FProxy.get()),
                                    static_cast<TLoopbackServer*>(FProxiedServer.get())})
      if (server != nullptr) {
        EXPECT_TRUE(server->Stop());
      }
  }

 private:
  std::unique_ptr<QTemporaryDir> FHome;
  std::unique_ptr<QApplication> FApplication;
  std::unique_ptr<QTemporaryDir> FProxyFolder;
  std::unique_ptr<TNginxServer> FProxiedServer;
  std::unique_ptr<TTinyproxyServer> FProxy;
};

[[maybe_unused]] testing::Environment* const GEnvironment =
    testing::AddGlobalTestEnvironment(new TEngineEnvironment);  // gtest owns it

}  // namespace

const TLogCapture& EngineStartLog() { return *GStartLog; }

QList<int> SecondRuntimeOutcomes() { return GSecondOutcomes; }

const TProxiedSite& ProxiedSite() { return GProxiedSite; }

const TTestCertificateSet& TrustedCertificates() { return GTrusted; }
