/*
 * Builds a fresh site for each test: certificates first, then the server with its four HTTPS ports
 * and the served files, and last the client. The order matters, since the ports need the
 * certificates and Configure reads the root file that the certificate set names. FCertificates
 * collects the verdicts for each client that goes through Configure.
 */
#include "NginxFixture.h"

#include <QFile>

void NginxTest::SetUp() {
  ASSERT_TRUE(FFolder.isValid());
  ASSERT_TRUE(WriteTestCertificateSet(FFolder.path() + QStringLiteral("/certs"), QStringLiteral("localhost"), FCerts));
  // The program's rule trusts the test root as a root this user added.
  ASSERT_TRUE(AddUserTrustedRoot(FCerts.Root->Cert.get()));
  FServer = std::make_unique<TNginxServer>(FFolder.path());
  // Same order as TSite, whose values SecureUrl passes to TlsPort; keep the two in step.
  FServer->AddTlsSite(FCerts.Good);
  FServer->AddTlsSite(FCerts.Expired);
  FServer->AddTlsSite(FCerts.WrongHost);
  FServer->AddTlsSite(FCerts.UntrustedRoot);
  WriteServedFile(Served(QStringLiteral("empty.bin")), QByteArray());
  WriteServedFile(Served(QStringLiteral("small.txt")), "a small file\n");
  WriteServedFile(Served(QStringLiteral("big.bin")), PatternBytes(kBigSize));
  ASSERT_TRUE(FServer->Start()) << FServer->Error().toStdString();
  Configure(FClient);
}

void NginxTest::TearDown() {
  // SetUp may have stopped at a failed ASSERT before the server was made, and gtest runs TearDown
  // even then.
  if (FServer) {
    EXPECT_TRUE(FServer->Stop());
  }
}

QString NginxTest::SecureUrl(TSite aSite, const QString& aPath) const {
  return QStringLiteral("https://localhost:%1%2").arg(FServer->TlsPort(aSite)).arg(aPath);
}

QByteArray NginxTest::RootPem() const {
  QFile File(FCerts.RootFile);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

void NginxTest::Configure(net::THttpClient& aClient) {
  aClient.Settings().Tls.TrustedRootsPem = {RootPem()};
  aClient.Settings().Tls.VerifyPeer = FCertificates.Hook();
  aClient.Settings().ConnectTimeoutMs = 10000;
  aClient.Settings().ReadTimeoutMs = 20000;
}

net::TNetResult NginxTest::Get(net::THttpClient& aClient, const QString& aUrl, QByteArray& aBody,
                               net::THttpResponse& aResponse, const net::THttpRequest& aTemplate) {
  net::THttpRequest Request = aTemplate;
  Request.Url = QUrl(aUrl);
  aBody.clear();
  QBuffer Sink(&aBody);
  Sink.open(QIODevice::WriteOnly);
  return aClient.Execute(Request, &Sink, aResponse);
}
