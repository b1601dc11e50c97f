// A certificate chain from the network, read from DER: a real chain reads with its
// leaf's names and its issuers; anything broken or past the bounds reads as empty.
#include <gtest/gtest.h>
#include <openssl/x509.h>

#include <QByteArray>
#include <QList>

#include "platform/runtimes/engine/uCertificateFixture.h"
#include "support/TestCertificates.h"

namespace {

// Passing a null pointer makes i2d_X509 allocate the buffer itself, so the bytes are copied into
// the QByteArray first and then released with OPENSSL_free, not with free or delete.
QByteArray DerOf(const TTestCert& aCert) {
  unsigned char* bytes = nullptr;
  const int length = i2d_X509(aCert.Cert.get(), &bytes);
  QByteArray der(reinterpret_cast<const char*>(bytes), length);
  OPENSSL_free(bytes);
  return der;
}

TEST(CertificateDer, AChainReadsWithItsLeafAndIssuersAndBrokenChainsReadEmpty) {
  const TTestCert root = MakeTestCert({QStringLiteral("Quill Der Root"), {}, true}, nullptr);
  const TTestCert leaf =
      MakeTestCert({QStringLiteral("der.example.test"), QStringLiteral("DNS:der.example.test")}, &root);
  const QByteArray leafDer = DerOf(leaf), rootDer = DerOf(root);

  engine::TCertificateData data;
  // The chain goes in leaf first. A swapped order would put the root's names in Subject below.
  ASSERT_TRUE(engine::ReadDerChain({leafDer, rootDer}, data));
  EXPECT_EQ(data.Subject.CommonName, "der.example.test");
  EXPECT_EQ(data.Issuer.CommonName, "Quill Der Root");
  EXPECT_EQ(data.Der, leafDer);
  // ChainDer holds what follows the leaf. The leaf itself is in Der, so two elements in give one
  // element here.
  EXPECT_EQ(data.ChainDer, QList<QByteArray>{rootDer});
  EXPECT_TRUE(data.Pem.startsWith("-----BEGIN CERTIFICATE-----"));

  // One byte past the bound. 0x30 is the DER tag of a SEQUENCE, the byte a real certificate starts
  // with, so the first byte gives no reason to refuse it.
  const QByteArray oversized(engine::CMaxDerCertificateBytes + 1, '\x30');
  const struct {
    const char* Why;
    QList<QByteArray> Chain;
  } broken[] = {
      {"empty", {}},
      {"an empty element", {leafDer, QByteArray()}},
      {"not DER", {QByteArray("not a certificate")}},
      {"cut short", {leafDer.left(leafDer.size() - 1)}},
      {"trailing bytes", {leafDer + QByteArray("x")}},
      {"an element too large", {oversized}},
      {"too many elements", QList<QByteArray>(engine::CMaxDerChainCertificates + 1, rootDer)},
  };
  for (const auto& each : broken) {
    engine::TCertificateData read;
    // Filled beforehand so that the emptiness checked below proves that a refused chain clears
    // what the caller passed in, not just that nothing was written.
    read.Der = "left over";
    EXPECT_FALSE(engine::ReadDerChain(each.Chain, read)) << each.Why;
    EXPECT_TRUE(read.Der.isEmpty() && read.ChainDer.isEmpty()) << each.Why;
  }
}

}  // namespace
