// The certificate viewer's reading of DER bytes: the fields of a real
// certificate, and every kind of bytes that is not exactly one certificate.
#include "foundation/uCertificateDetails.h"

#include <gtest/gtest.h>

#include <openssl/x509.h>

#include <QCryptographicHash>

#include "support/TestCertificates.h"

namespace {

QByteArray Der(const TTestCert& aCert) {
  unsigned char* Bytes = nullptr;
  const int Length = i2d_X509(aCert.Cert.get(), &Bytes);
  QByteArray Result(reinterpret_cast<const char*>(Bytes), Length);
  OPENSSL_free(Bytes);
  return Result;
}

}  // namespace

TEST(CertificateDetails, ReadsTheFieldsTheViewerShows) {
  TTestCertRecipe RootRecipe;
  RootRecipe.CommonName = QStringLiteral("Quill Test Root");
  RootRecipe.IsCA = true;
  const TTestCert Root = MakeTestCert(RootRecipe, nullptr);
  TTestCertRecipe LeafRecipe;
  LeafRecipe.CommonName = QStringLiteral("www.example.test");
  LeafRecipe.AltNames = QStringLiteral("DNS:www.example.test,IP:127.0.0.1,email:ops@example.test");
  LeafRecipe.KeyKind = TTestKeyKind::Rsa;
  const TTestCert Leaf = MakeTestCert(LeafRecipe, &Root);
  const QByteArray Bytes = Der(Leaf);

  TCertificateDetails Details;
  ASSERT_TRUE(ReadCertificateDetails(Bytes, Details));
  EXPECT_EQ(Details.DisplayName, QStringLiteral("www.example.test"));
  EXPECT_TRUE(Details.Subject.startsWith(QStringLiteral("CN=www.example.test,"))) << qPrintable(Details.Subject);
  EXPECT_TRUE(Details.Issuer.startsWith(QStringLiteral("CN=Quill Test Root"))) << qPrintable(Details.Issuer);
  EXPECT_FALSE(Details.SerialNumber.isEmpty());
  EXPECT_EQ(Details.Sha256Fingerprint,
            QString::fromLatin1(QCryptographicHash::hash(Bytes, QCryptographicHash::Sha256).toHex(':').toUpper()));
  EXPECT_LT(Details.NotBefore, QDateTime::currentDateTimeUtc());
  EXPECT_GT(Details.NotAfter, QDateTime::currentDateTimeUtc().addDays(29));
  EXPECT_EQ(Details.SubjectAltNames,
            (QStringList{"DNS:www.example.test", "IP:127.0.0.1", "email:ops@example.test"}));
  EXPECT_EQ(Details.KeyAlgorithm, QStringLiteral("RSA (2048 bits)"));
  EXPECT_EQ(Details.SignatureAlgorithm, QStringLiteral("ecdsa-with-SHA256"));
}

TEST(CertificateDetails, RefusesBytesThatAreNotExactlyOneCertificate) {
  TTestCertRecipe Recipe;
  Recipe.CommonName = QStringLiteral("one.test");
  const QByteArray Bytes = Der(MakeTestCert(Recipe, nullptr));
  const struct {
    const char* Name;
    QByteArray Bytes;
  } Rows[] = {
      {"nothing", QByteArray()},
      {"text", QByteArrayLiteral("-----BEGIN CERTIFICATE-----")},
      {"cut short", Bytes.left(Bytes.size() - 1)},
      {"with bytes after it", Bytes + QByteArray(1, '\0')},
      {"two certificates", Bytes + Bytes},
  };
  for (const auto& Row : Rows) {
    TCertificateDetails Details;
    Details.Subject = QStringLiteral("kept");
    EXPECT_FALSE(ReadCertificateDetails(Row.Bytes, Details)) << Row.Name;
    EXPECT_EQ(Details.Subject, QStringLiteral("kept")) << Row.Name;
    TCertContext Context;
    EXPECT_FALSE(DerToCertContext(Row.Bytes, Context)) << Row.Name;
    EXPECT_FALSE(Context) << Row.Name;
  }
}
