/*
 * Checks how the network layer judges a server's certificate and protocol version, through an HTTP
 * client talking to nginx and to openssl's s_server. With a hook in the TLS settings the hook
 * decides; without one the layer's own check of chain and host name does. A refused certificate
 * and a failed handshake are kept apart as two errors, and the recorder shows whether a
 * certificate was judged at all. The last test calls the layer's verifier directly with
 * certificates made on the spot, without a connection.
 */
#include "NginxFixture.h"
#include "platform/net/TlsVerify.h"
#include "support/TestCertificates.h"
#include "foundation/uCertTrustStatus.h"
#include "support/CommandServer.h"
#include "support/ExternalTool.h"

using namespace net;

using TlsTest = NginxTest;

TEST_F(TlsTest, TheHookJudgesEveryLeafAndARefusalIsItsOwnError) {
  // ErrorBits describes the chain, CustomError the match with the host. The "wrong host" row
  // therefore has no chain bits and only a custom error, while "expired" is the reverse.
  struct TCase {
    const char* Name;
    TSite Site;
    quint32 ErrorBits;
    quint32 CustomError;
    TCertVerdict Verdict;
  };
  const TCase Cases[] = {
      {"good", tsGood, 0, CERT_VERIFY_OK, TCertVerdict::cvAccept},
      {"expired", tsExpired, CERT_TRUST_IS_NOT_TIME_VALID, CERT_VERIFY_OK, TCertVerdict::cvAsk},
      {"wrong host", tsWrongHost, 0, CERT_VERIFY_HOST_MISMATCH, TCertVerdict::cvAsk},
      {"untrusted root", tsUntrustedRoot, CERT_TRUST_IS_UNTRUSTED_ROOT, CERT_VERIFY_OK, TCertVerdict::cvAsk},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TCertificateRecorder Recorder;
    // Set anew in each round, before Get, so that the new connection reports to this round's
    // recorder.
    FClient.Settings().Tls.VerifyPeer = Recorder.Hook();
    QByteArray Body;
    THttpResponse Response;
    const TNetResult Result = Get(FClient, SecureUrl(Case.Site, QStringLiteral("/small.txt")), Body, Response);
    const QList<TCertificateSeen> Seen = Recorder.Seen();
    // The hook must run exactly once for a connection; the check also guards the uses of Seen[0]
    // below.
    ASSERT_EQ(Seen.size(), 1);
    EXPECT_EQ(Seen[0].Host, QStringLiteral("localhost"));
    EXPECT_TRUE(Seen[0].Info.VerifiedCert);
    EXPECT_EQ(Seen[0].Info.CertErrorStatus, Case.ErrorBits);
    EXPECT_EQ(Seen[0].Info.CertCustomError, Case.CustomError);
    EXPECT_EQ(Seen[0].Verdict, Case.Verdict);
    // The layer's own check agrees on which chains are sound.
    EXPECT_EQ(Seen[0].ChainVerified, Case.Site == tsGood);
    if (Case.Verdict == TCertVerdict::cvAccept) {
      EXPECT_TRUE(Result.Ok()) << Result.Message.toStdString();
      EXPECT_EQ(Body, "a small file\n");
    } else {
      // The recorder's hook turns down whatever is not cvAccept. That has to surface as a refused
      // certificate, not as a general TLS failure, so that a caller knows when asking the user
      // makes sense; no byte of the body may have come through.
      EXPECT_EQ(Result.Error, TNetError::neCertificateRefused) << Result.Message.toStdString();
      EXPECT_TRUE(Body.isEmpty());
    }
  }
}

TEST_F(TlsTest, WithoutAHookOnlySoundChainsPassAndAHookMayOverrule) {
  // A null hook leaves the decision to the layer's own check, which passes the good site and
  // refuses the other three, the wrong host name included.
  FClient.Settings().Tls.VerifyPeer = nullptr;
  QByteArray Body;
  THttpResponse Response;
  EXPECT_TRUE(Get(FClient, SecureUrl(tsGood, QStringLiteral("/small.txt")), Body, Response).Ok());
  for (const TSite Site : {tsExpired, tsWrongHost, tsUntrustedRoot}) {
    EXPECT_EQ(Get(FClient, SecureUrl(Site, QStringLiteral("/small.txt")), Body, Response).Error,
              TNetError::neCertificateRefused);
  }
  // The roots the caller adds are what make the test root trusted. Settings hold
  // for new connections, so the kept one is dropped.
  FClient.Settings().Tls.TrustedRootsPem.clear();
  // The good site was fetched above and its connection may still be open. Without this the next
  // Get could reuse it and succeed without looking at the emptied roots.
  FClient.Disconnect();
  EXPECT_EQ(Get(FClient, SecureUrl(tsGood, QStringLiteral("/small.txt")), Body, Response).Error,
            TNetError::neCertificateRefused);
  // A hook that accepts (the user said yes) carries the transfer through.
  FClient.Settings().Tls.VerifyPeer = [](const TPeerCertificate&) { return true; };
  // The roots are still empty and the certificate is expired, so two things speak against it; the
  // hook's answer alone lets the transfer through.
  const TNetResult Result = Get(FClient, SecureUrl(tsExpired, QStringLiteral("/small.txt")), Body, Response);
  EXPECT_TRUE(Result.Ok()) << Result.Message.toStdString();
  EXPECT_EQ(Body, "a small file\n");
}

TEST_F(TlsTest, APeerOfferingOnlyTls11IsRefusedThoughOpenSslCanReachIt) {
  TCommandServer Old(FFolder.path());
  // At its usual security levels OpenSSL 3 will not negotiate TLS 1.1, so both the server and the
  // control client below are lowered to level 0.
  const QString Cipher = QStringLiteral("DEFAULT:@SECLEVEL=0");
  ASSERT_TRUE(Old.Start(QStringLiteral("s_server"), QStringLiteral("/usr/bin/openssl"),
                        {QStringLiteral("s_server"), QStringLiteral("-accept"), QStringLiteral("127.0.0.1:%PORT%"),
                         QStringLiteral("-cert"), FCerts.Good.CertFile, QStringLiteral("-key"), FCerts.Good.KeyFile,
                         QStringLiteral("-tls1_1"), QStringLiteral("-cipher"), Cipher, QStringLiteral("-www")}))
      << Old.Error().toStdString();

  // The control: openssl's own client does reach the server over TLS 1.1. Without it, the failure
  // further down could as well come from a server that is not working. The "Q" line makes s_client
  // quit.
  const TToolResult Client = RunTool(
      QStringLiteral("/usr/bin/openssl"),
      {QStringLiteral("s_client"), QStringLiteral("-connect"), QStringLiteral("127.0.0.1:%1").arg(Old.Port()),
       QStringLiteral("-tls1_1"), QStringLiteral("-cipher"), Cipher},
      "Q\n");
  // The two spaces before the colon are s_client's own layout.
  EXPECT_TRUE(Client.output.contains("Protocol  : TLSv1.1")) << Client.output.toStdString();

  TCertificateRecorder Recorder;
  FClient.Settings().Tls.VerifyPeer = Recorder.Hook();
  QByteArray Body;
  THttpResponse Response;
  const TNetResult Result =
      Get(FClient, QStringLiteral("https://localhost:%1/").arg(Old.Port()), Body, Response);
  // The version is turned down during the handshake, before any certificate is judged, so the
  // error is neTlsFailed and the recorder stays empty.
  EXPECT_EQ(Result.Error, TNetError::neTlsFailed) << Result.Message.toStdString();
  EXPECT_TRUE(Recorder.Seen().isEmpty());
  EXPECT_TRUE(Old.Stop());
}

// The layer's own check, as a client without a hook meets it: a wildcard stands for a
// whole first label only ("m*.quill.test" is no name of mail.quill.test).
TEST(TlsVerifierTest, OnlyWholeLabelWildcardsMatchTheHost) {
  TTestCertRecipe RootRecipe;
  RootRecipe.CommonName = QStringLiteral("Verifier Root");
  RootRecipe.IsCA = true;
  RootRecipe.ExtendedKeyUsage.clear();
  // With no issuer given, the root signs itself; the leaves below are signed by it.
  const TTestCert Root = MakeTestCert(RootRecipe, nullptr);
  ASSERT_TRUE(Root.Cert);
  // The host tested is mail.quill.test. "m*" and "*ail" would both fit "mail" as plain text
  // patterns, yet must be refused because the star does not stand for the whole label.
  const struct {
    const char* name;
    const char* altNames;
    bool accepted;
  } Rows[] = {
      {"the exact name", "DNS:mail.quill.test", true},
      {"a whole-label wildcard", "DNS:*.quill.test", true},
      {"a wildcard inside the label", "DNS:m*.quill.test", false},
      {"a wildcard ending the label", "DNS:*ail.quill.test", false},
      {"another host", "DNS:news.quill.test", false},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.name);
    TTestCertRecipe LeafRecipe;
    // The common name cannot match the host, so acceptance rests on the alternative name of the
    // row.
    LeafRecipe.CommonName = QStringLiteral("leaf");
    LeafRecipe.AltNames = QString::fromLatin1(Row.altNames);
    const TTestCert Leaf = MakeTestCert(LeafRecipe, &Root);
    ASSERT_TRUE(Leaf.Cert);
    X509_STORE* Store = X509_STORE_new();
    // Makes the test root trusted, so that the chain is sound in every row and only the name can
    // cause a refusal.
    ASSERT_EQ(X509_STORE_add_cert(Store, Root.Cert.get()), 1);
    X509_STORE_CTX* Context = X509_STORE_CTX_new();
    ASSERT_EQ(X509_STORE_CTX_init(Context, Store, Leaf.Cert.get(), nullptr), 1);
    const TTlsSettings Settings;  // no hook: the layer's check decides
    detail::TPeerVerifier Verifier;
    // Hands over the settings and the host, so it has to come before Callback. The verifier is
    // given the address of Settings, which is declared first and so outlives it.
    Verifier.Begin(&Settings, QStringLiteral("mail.quill.test"));
    // Called as OpenSSL would call it during a handshake, where 1 means accepted. Refused must
    // tell the same story afterwards, as it is what remains once the handshake has ended.
    EXPECT_EQ(detail::TPeerVerifier::Callback(Context, &Verifier) == 1, Row.accepted);
    EXPECT_EQ(Verifier.Refused(), !Row.accepted);
    // The context refers to the store without owning it, so it is freed first.
    X509_STORE_CTX_free(Context);
    X509_STORE_free(Store);
  }
}
