#pragma once
// The tests' certificate authority: certificates made with OpenSSL (EC P-256 keys unless a test asks
// for others),
// written as PEM files that nginx, dovecot and `openssl s_server` load, a TLS server
// that presents them (`openssl s_server` on 127.0.0.1), and a client that fetches
// what the server sent. Every area's tests share it; it depends on OpenSSL only.
#include <openssl/safestack.h>
#include <openssl/types.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct TEvpKeyFree {
  void operator()(EVP_PKEY* aKey) const;
};
using TEvpKey = std::unique_ptr<EVP_PKEY, TEvpKeyFree>;

struct TTestX509Free {
  void operator()(X509* aCert) const;
};
using TTestX509 = std::unique_ptr<X509, TTestX509Free>;

struct TTestX509StackFree {
  void operator()(STACK_OF(X509) * aStack) const;
};
using TTestX509Stack = std::unique_ptr<STACK_OF(X509), TTestX509StackFree>;

struct TTestCert {
  TEvpKey Key;
  TTestX509 Cert;
};

enum class TTestKeyKind {
  EcP256,
  // The curve written out as explicit parameters instead of being named.
  EcP256ExplicitCurve,
  Rsa,
  // A DSA key written without its domain parameters, which it would take from its
  // issuer: when the issuer is neither sent nor known, no chain can be built and no
  // TLS server will present it (TCertificateOnlyTlsServer does).
  DsaWithoutParameters,
};

struct TTestCertRecipe {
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
TTestCert MakeTestCert(const TTestCertRecipe& aRecipe, const TTestCert* aIssuer);

// A stack of copies of the certificates, in order.
TTestX509Stack MakeCertStack(const std::vector<const TTestCert*>& aCerts);

// Writes the certificates in order, then the key when one is given, as PEM.
bool WritePemFile(const QString& aPath, const std::vector<const TTestCert*>& aCerts, EVP_PKEY* aKey = nullptr);

// What the client received from the server: the certificate and the chain it sent.
struct TPeerCerts {
  TTestX509 Cert;
  TTestX509Stack Chain;
};

// Starts `openssl s_server` presenting aLeaf and aChain (sent after it, in order),
// connects once over TLS without judging anything, and collects what was sent.
// False (with a test failure) when the server does not come up or the handshake fails.
bool FetchPeerCerts(const QString& aFolder, const TTestCert& aLeaf, const std::vector<const TTestCert*>& aChain,
                    TPeerCerts& aPeer);

// One server identity: the leaf followed by its issuers in one PEM file (what
// nginx's ssl_certificate and dovecot's ssl_cert take) and its key in another.
struct TServerIdentityFiles {
  QString CertFile;
  QString KeyFile;
};

// A trusted root and five leaves for one host name, written into a folder:
// - Good: issued for the host (and 127.0.0.1) under the root, valid now;
// - Expired: the same, but its validity ended yesterday;
// - WrongHost: valid under the root, issued for another name only;
// - UntrustedRoot: issued for the host under a root nobody trusts;
// - PartialWildcard: valid under the root, named only by a wildcard inside a label.
// The root is the one certificate a client adds to its trusted roots.
struct TTestCertificateSet {
  std::unique_ptr<TTestCert> Root;
  QString RootFile;  // the root's certificate alone, PEM
  TServerIdentityFiles Good;
  TServerIdentityFiles Expired;
  TServerIdentityFiles WrongHost;
  TServerIdentityFiles UntrustedRoot;
  // Valid under the root, its only name a wildcard inside the host's first label.
  TServerIdentityFiles PartialWildcard;
};

// False (with a test failure) when a certificate or file cannot be made.
bool WriteTestCertificateSet(const QString& aFolder, const QString& aHost, TTestCertificateSet& aSet);

// A leaf for the host (and 127.0.0.1) whose DSA key takes its parameters from an
// issuer that is neither sent nor known anywhere: no chain can be built for it.
// Only TCertificateOnlyTlsServer presents it.
TTestCert MakeUnbuildableChainLeaf(const QString& aHost);
