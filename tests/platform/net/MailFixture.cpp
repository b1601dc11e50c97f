/*
 * Prepares certificates and trust for each test and judges what a TLS client made of them. SetUp
 * must have run first, since the socket settings, the TLS 1.1 server and the table of leaves draw
 * on the files and the root it stores. A test takes a leaf, connects with the settings and hands
 * the result and the recorder to ExpectVerdict.
 */
#include "MailFixture.h"

#include <QFile>

#include "foundation/uCertTrustStatus.h"
#include "support/ExternalTool.h"

// Expiry and an unknown root show as chain error bits. A wrong host leaves the chain clear and
// shows only in the custom error, so both values are compared.
const MailTest::TLeaf MailTest::kLeaves[4] = {
    {"good", &TTestCertificateSet::Good, true, 0, CERT_VERIFY_OK},
    {"expired", &TTestCertificateSet::Expired, false, CERT_TRUST_IS_NOT_TIME_VALID, CERT_VERIFY_OK},
    {"wrong host", &TTestCertificateSet::WrongHost, false, 0, CERT_VERIFY_HOST_MISMATCH},
    {"untrusted root", &TTestCertificateSet::UntrustedRoot, false, CERT_TRUST_IS_UNTRUSTED_ROOT, CERT_VERIFY_OK},
};

void MailTest::SetUp() {
  ASSERT_TRUE(FFolder.isValid());
  ASSERT_TRUE(WriteTestCertificateSet(Folder(QStringLiteral("certs")), QStringLiteral("localhost"), FCerts));
  ASSERT_TRUE(AddUserTrustedRoot(FCerts.Root->Cert.get()));
  QFile Root(FCerts.RootFile);
  ASSERT_TRUE(Root.open(QIODevice::ReadOnly));
  FRootPem = Root.readAll();
}

net::TSocketSettings MailTest::SocketSettings(TCertificateRecorder& aRecorder) const {
  net::TSocketSettings Settings;
  Settings.ConnectTimeoutMs = 10000;
  Settings.ReadTimeoutMs = 20000;
  Settings.Tls.TrustedRootsPem = {FRootPem};
  Settings.Tls.VerifyPeer = aRecorder.Hook();
  return Settings;
}

void MailTest::StartTls11Server(TCommandServer& aServer) {
  // OpenSSL's higher security levels turn TLS 1.1 down, so server and probe both need level 0.
  const QString Cipher = QStringLiteral("DEFAULT:@SECLEVEL=0");
  ASSERT_TRUE(aServer.Start(QStringLiteral("s_server"), QStringLiteral("/usr/bin/openssl"),
                            {QStringLiteral("s_server"), QStringLiteral("-accept"), QStringLiteral("127.0.0.1:%PORT%"),
                             QStringLiteral("-cert"), FCerts.Good.CertFile, QStringLiteral("-key"), FCerts.Good.KeyFile,
                             QStringLiteral("-tls1_1"), QStringLiteral("-cipher"), Cipher, QStringLiteral("-quiet")}))
      << aServer.Error().toStdString();
  // The "Q" on standard input makes s_client hang up after the handshake instead of waiting for
  // more.
  const TToolResult Client = RunTool(
      QStringLiteral("/usr/bin/openssl"),
      {QStringLiteral("s_client"), QStringLiteral("-connect"), QStringLiteral("127.0.0.1:%1").arg(aServer.Port()),
       QStringLiteral("-tls1_1"), QStringLiteral("-cipher"), Cipher},
      "Q\n");
  ASSERT_TRUE(Client.output.contains("Protocol  : TLSv1.1")) << Client.output.toStdString();
}

void MailTest::ExpectVerdict(const TLeaf& aLeaf, const net::TNetResult& aResult, const TCertificateRecorder& aRecorder) const {
  SCOPED_TRACE(aLeaf.Name);
  const QList<TCertificateSeen> Seen = aRecorder.Seen();
  // The hook must have run exactly once; stopping here also keeps Seen[0] from reading an empty
  // list.
  ASSERT_EQ(Seen.size(), 1) << aResult.Message.toStdString();
  EXPECT_EQ(Seen[0].Host, QStringLiteral("localhost"));
  EXPECT_TRUE(Seen[0].Info.VerifiedCert);
  EXPECT_EQ(Seen[0].Info.CertErrorStatus, aLeaf.ErrorBits);
  EXPECT_EQ(Seen[0].Info.CertCustomError, aLeaf.CustomError);
  EXPECT_EQ(Seen[0].ChainVerified, aLeaf.Accepted);
  if (aLeaf.Accepted) EXPECT_TRUE(aResult.Ok()) << aResult.Message.toStdString();
  else EXPECT_EQ(aResult.Error, net::TNetError::neCertificateRefused) << aResult.Message.toStdString();
}
