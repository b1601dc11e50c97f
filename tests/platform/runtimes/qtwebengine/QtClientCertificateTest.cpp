// A site that asks for a client certificate (nginx with ssl_verify_client under the
// test authority): the certificates the engine offers from its client-certificate
// store are asked of the owner's request handler as DER chains, and the one selected
// is sent; none sends none. Each case has a site of its own, since the engine keeps
// the choice for the site.
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QSslKey>
#include <QTemporaryDir>
#include <QWebEngineClientCertificateStore>
#include <QWebEngineProfile>

#include "QtBackendFixture.h"
#include "platform/runtimes/engine/uQueuedCalls.h"
#include "support/TestCertificates.h"

namespace {

class QtClientCertificateTest : public QtBackendTest {
 protected:
  static void SetUpTestSuite() {
    QtBackendTest::SetUpTestSuite();
    FTlsFolder = std::make_unique<QTemporaryDir>();
    TTestCertificateSet certificates;
    ASSERT_TRUE(WriteTestCertificateSet(FTlsFolder->path(), "127.0.0.1", certificates));
    TTestCertRecipe recipe;
    recipe.CommonName = QStringLiteral("quill-client");
    recipe.ExtendedKeyUsage = QStringLiteral("clientAuth");
    const TTestCert client = MakeTestCert(recipe, certificates.Root.get());
    const QString certFile = FTlsFolder->path() + "/client.pem", keyFile = FTlsFolder->path() + "/client-key.pem";
    ASSERT_TRUE(WritePemFile(certFile, {&client}) && WritePemFile(keyFile, {}, client.Key.get()));
    FTls = std::make_unique<TNginxServer>(FTlsFolder->path());
    for (int site = 0; site < 2; ++site) FTls->AddTlsSite(certificates.Good, certificates.RootFile);
    ASSERT_TRUE(FTls->Start()) << FTls->Error().toStdString();
    QFile page(FTls->DocumentRoot() + "/one.html");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<!DOCTYPE html><title>secure</title><p>secure</p>");
    page.close();
    const QList<QSslCertificate> read = QSslCertificate::fromPath(certFile);
    ASSERT_EQ(read.size(), 1);
    FClient = read.first();
    QFile key(keyFile);
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    FClientKey = QSslKey(key.readAll(), QSsl::Ec);
    ASSERT_FALSE(FClientKey.isNull());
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
    // The test authority's server certificate is accepted; the certificate question
    // gets the answer of the case, both from the main thread.
    FRuntime->HoldQuestions({"request.on_certificate_error", "request.on_select_client_certificate"},
                            [this](const TDeliveredCall& aCall) {
                              QJsonObject answer{{"callback", "callback"}, {"call", "cont"}};
                              if (aCall.Member.endsWith("client_certificate")) answer = FCertificateAnswer;
                              engine::QueueCall(*qApp, [this, aCall, answer] {
                                FBackend->NoteLaterCall(aCall.Index, answer);
                              });
                            });
  }

  [[nodiscard]] static QString SiteUrl(int aSite) {
    return QStringLiteral("https://127.0.0.1:%1/one.html").arg(FTls->TlsPort(aSite));
  }

  static std::unique_ptr<QTemporaryDir> FTlsFolder;
  static std::unique_ptr<TNginxServer> FTls;
  static QSslCertificate FClient;
  static QSslKey FClientKey;  // goes into the engine's store once the engine has started
  QJsonObject FCertificateAnswer;  // set before the browser starts
};

std::unique_ptr<QTemporaryDir> QtClientCertificateTest::FTlsFolder;
std::unique_ptr<TNginxServer> QtClientCertificateTest::FTls;
QSslCertificate QtClientCertificateTest::FClient;
QSslKey QtClientCertificateTest::FClientKey;

TEST_F(QtClientCertificateTest, TheOfferedCertificateIsAskedAndTheOneSelectedIsSentNoneSendsNone) {
  struct TCase {
    const char* Name;
    QJsonObject Answer;
    int Status;
  };
  const QString der = QString::fromLatin1(FClient.toDer().toBase64());
  const QList<TCase> cases{
      {"selected", {{"callback", "callback"}, {"call", "select"}, {"certificate", true}, {"der", der}}, 200},
      {"none", {{"callback", "callback"}, {"call", "select"}, {"certificate", false}}, 400}};
  for (int site = 0; site < cases.size(); ++site) {
    const TCase& each = cases.at(site);
    FRuntime->Clear();
    FCertificateAnswer = each.Answer;
    const int id = FBackend->CreateBrowserIn(SiteUrl(site), 0);
    // The global context's profile holds the store its pages ask.
    QWebEngineClientCertificateStore& store = *FBackend->ProfileOf(0)->clientCertificateStore();
    if (store.certificates().isEmpty()) store.add(FClient, FClientKey);
    FBackend->BrowserStarted(id);
    ASSERT_TRUE(AwaitLoads(1)) << each.Name;
    const QList<TDeliveredCall> asked = FRuntime->CallsOf("request.on_select_client_certificate");
    ASSERT_EQ(asked.size(), 1) << each.Name;
    EXPECT_TRUE(asked.first().OnUiThread);
    const QJsonObject& arguments = asked.first().Arguments;
    EXPECT_EQ(arguments.value("isProxy").toInt(), 0);
    EXPECT_EQ(arguments.value("host").toString(), "127.0.0.1");
    EXPECT_EQ(arguments.value("port").toInt(), FTls->TlsPort(site));
    EXPECT_EQ(arguments.value("certificates").toArray(),
              QJsonArray({QJsonObject{{"chain", QJsonArray{der}}}}));
    const QList<TDeliveredCall> ends = FRuntime->CallsOf("load.on_load_end");
    ASSERT_EQ(ends.size(), 1) << each.Name;
    EXPECT_EQ(ends.first().Arguments.value("httpStatusCode").toInt(), each.Status) << each.Name;
    FBackend->BrowserClosed(id);
  }
  FBackend->ProfileOf(0)->clientCertificateStore()->clear();
}

}  // namespace
