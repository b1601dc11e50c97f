#pragma once
// Certificates made for the tests with OpenSSL (EC P-256 keys unless a test asks
// for others), a TLS server that
// presents them (`openssl s_server` on 127.0.0.1), and a client that fetches what
// the server sent.
#include <openssl/types.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "foundation/uCertificates.h"

struct TEvpKeyFree {
  void operator()(EVP_PKEY* aKey) const;
};
using TEvpKey = std::unique_ptr<EVP_PKEY, TEvpKeyFree>;

struct TTestCert {
  TEvpKey Key;
  TCertContext Cert;
};

enum class TTestKeyKind {
  EcP256,
  // The curve written out as explicit parameters instead of being named.
  EcP256ExplicitCurve,
  Rsa,
};

struct TTestCertSpec {
  QString CommonName;
  // Subject-alternative-name entries in OpenSSL's configuration form, e.g.
  // "DNS:a.example.test,IP:127.0.0.1"; empty for none.
  QString AltNames;
  bool IsCA = false;
  // Extended key usage in configuration form; empty for none.
  QString ExtendedKeyUsage = QStringLiteral("serverAuth");
  // Validity relative to now, in days.
  int NotBeforeDays = -1;
  int NotAfterDays = 30;
  // The certificate's own key.
  TTestKeyKind KeyKind = TTestKeyKind::EcP256;
  int RsaBits = 2048;
  // The digest the issuer signs the certificate with.
  const char* SignatureDigest = "SHA256";
};

// Signed by aIssuer, or by itself when aIssuer is null. Fails the calling test
// (and returns an empty certificate) when OpenSSL refuses.
TTestCert MakeTestCert(const TTestCertSpec& aSpec, const TTestCert* aIssuer);

// A stack of copies of the certificates, in order; the caller frees it.
TCertStore MakeCertStack(const std::vector<const TTestCert*>& aCerts);

// What the client received from the server: the certificate and the chain it sent.
struct TPeerCerts {
  TCertContext Cert;
  TCertStore Chain;
};

// Starts `openssl s_server` presenting aLeaf and aChain (sent after it, in order),
// connects once over TLS without judging anything, and collects what was sent.
// False (with a test failure) when the server does not come up or the handshake fails.
bool FetchPeerCerts(const QString& aFolder, const TTestCert& aLeaf, const std::vector<const TTestCert*>& aChain,
                    TPeerCerts& aPeer);
