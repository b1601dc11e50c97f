/*
 * Builds keys and X.509 certificates with OpenSSL, writes them as PEM, and reads back over TLS
 * what a server presents. A recipe goes through MakeTestCert, which makes the key, fills in the
 * certificate and signs it last; the result is either complete or empty, so callers need to test
 * only Cert. An issuer has to be made before the leaves it signs and stay alive during those
 * calls. FetchPeerCerts writes the files, runs openssl s_server as a child process and connects to
 * it once. WriteTestCertificateSet derives its recipes from one server recipe, changing only what
 * makes each leaf differ.
 */
#include "support/TestCertificates.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "support/TestChild.h"

void TEvpKeyFree::operator()(EVP_PKEY* aKey) const { EVP_PKEY_free(aKey); }
void TTestX509Free::operator()(X509* aCert) const { X509_free(aCert); }
// Frees one reference to each certificate as well as the stack, so a stack held this way must own
// a reference to each of its entries, as MakeCertStack arranges.
void TTestX509StackFree::operator()(STACK_OF(X509) * aStack) const { sk_X509_pop_free(aStack, X509_free); }

namespace {

struct TBioFree {
  void operator()(BIO* aBio) const { BIO_free(aBio); }
};
struct TSslCtxFree {
  void operator()(SSL_CTX* aCtx) const { SSL_CTX_free(aCtx); }
};
struct TSslFree {
  void operator()(SSL* aSsl) const { SSL_free(aSsl); }
};
struct TBnFree {
  void operator()(BIGNUM* aBn) const { BN_free(aBn); }
};

// Owns one TCP descriptor, or -1 when socket() failed. It cannot be copied, because two owners
// would close the same descriptor twice.
class TSocket {
 public:
  TSocket() : FFd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
  TSocket(const TSocket&) = delete;
  TSocket& operator=(const TSocket&) = delete;
  ~TSocket() {
    if (FFd >= 0) ::close(FFd);
  }
  int Get() const { return FFd; }

 private:
  int FFd;
};

// Parses the value in OpenSSL's configuration form and appends it to the certificate (-1 means at
// the end). X509_add_ext stores a copy, so the parsed extension is freed whether or not it was
// added.
bool AddExtension(X509* aCert, X509V3_CTX* aCtx, int aNid, const QString& aValue) {
  X509_EXTENSION* Extension = X509V3_EXT_conf_nid(nullptr, aCtx, aNid, aValue.toUtf8().constData());
  if (!Extension) return false;
  const bool Added = X509_add_ext(aCert, Extension, -1) == 1;
  X509_EXTENSION_free(Extension);
  return Added;
}

// Connects once over TLS and keeps what the server sent.
bool ConnectAndCollect(int aPort, TPeerCerts& aPeer) {
  // Declared first so that it is destroyed last: SSL_set_fd does not take over the descriptor,
  // which has to stay open until the SSL object is gone.
  TSocket Socket;
  sockaddr_in Address{};
  Address.sin_family = AF_INET;
  Address.sin_port = htons(static_cast<uint16_t>(aPort));
  Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const std::unique_ptr<SSL_CTX, TSslCtxFree> Ctx(SSL_CTX_new(TLS_client_method()));
  if (Socket.Get() < 0 || !Ctx ||
      ::connect(Socket.Get(), reinterpret_cast<const sockaddr*>(&Address), sizeof(Address)) != 0) {
    ADD_FAILURE() << "cannot connect to port " << aPort;
    return false;
  }
  // The client takes whatever it is shown: judging it is the code under test's job.
  SSL_CTX_set_verify(Ctx.get(), SSL_VERIFY_NONE, nullptr);
  const std::unique_ptr<SSL, TSslFree> Ssl(SSL_new(Ctx.get()));
  if (!Ssl || SSL_set_fd(Ssl.get(), Socket.Get()) != 1 || SSL_connect(Ssl.get()) != 1) {
    ADD_FAILURE() << "TLS handshake with s_server failed";
    return false;
  }
  // This call returns a reference of our own, while the chain below is only borrowed from the
  // connection. The chain is therefore copied deeply before Ssl is freed. On the client side it
  // includes the leaf as its first entry.
  aPeer.Cert.reset(SSL_get1_peer_certificate(Ssl.get()));
  const STACK_OF(X509)* Sent = SSL_get_peer_cert_chain(Ssl.get());
  aPeer.Chain.reset(Sent ? sk_X509_deep_copy(Sent, X509_dup, X509_free) : nullptr);
  // A single call sends our close notice and does not wait for the server's.
  SSL_shutdown(Ssl.get());
  return aPeer.Cert != nullptr;
}

struct TPkeyCtxFree {
  void operator()(EVP_PKEY_CTX* aCtx) const { EVP_PKEY_CTX_free(aCtx); }
};

// Returns a null key when OpenSSL refuses; MakeTestCert turns that into a test failure.
TEvpKey MakeKey(const TTestCertRecipe& aRecipe) {
  switch (aRecipe.KeyKind) {
    case TTestKeyKind::EcP256: return TEvpKey(EVP_EC_gen("P-256"));
    case TTestKeyKind::Rsa: return TEvpKey(EVP_RSA_gen(static_cast<unsigned>(aRecipe.RsaBits)));
    case TTestKeyKind::EcP256ExplicitCurve: {
      const std::unique_ptr<EVP_PKEY_CTX, TPkeyCtxFree> Ctx(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
      // The parameter constructors take writable buffers, hence arrays and not literals. A size of
      // 0 makes them measure the string themselves.
      char Group[] = "P-256";
      char Encoding[] = "explicit";
      const OSSL_PARAM Params[] = {
          OSSL_PARAM_construct_utf8_string(OSSL_PKEY_PARAM_GROUP_NAME, Group, 0),
          OSSL_PARAM_construct_utf8_string(OSSL_PKEY_PARAM_EC_ENCODING, Encoding, 0), OSSL_PARAM_construct_end()};
      EVP_PKEY* Key = nullptr;
      if (!Ctx || EVP_PKEY_keygen_init(Ctx.get()) != 1 || EVP_PKEY_CTX_set_params(Ctx.get(), Params) != 1 ||
          EVP_PKEY_generate(Ctx.get(), &Key) != 1) {
        return TEvpKey();
      }
      return TEvpKey(Key);
    }
    // DSA needs two steps: domain parameters are generated first, then a key from them. The key is
    // complete here; its parameters are left out only in the certificate, by DropKeyParameters.
    case TTestKeyKind::DsaWithoutParameters: {
      const std::unique_ptr<EVP_PKEY_CTX, TPkeyCtxFree> ParamCtx(EVP_PKEY_CTX_new_from_name(nullptr, "DSA", nullptr));
      EVP_PKEY* Params = nullptr;
      if (!ParamCtx || EVP_PKEY_paramgen_init(ParamCtx.get()) != 1 ||
          EVP_PKEY_CTX_set_dsa_paramgen_bits(ParamCtx.get(), 2048) != 1 ||
          EVP_PKEY_paramgen(ParamCtx.get(), &Params) != 1) {
        return TEvpKey();
      }
      const TEvpKey Domain(Params);
      const std::unique_ptr<EVP_PKEY_CTX, TPkeyCtxFree> KeyCtx(EVP_PKEY_CTX_new_from_pkey(nullptr, Params, nullptr));
      EVP_PKEY* Key = nullptr;
      if (!KeyCtx || EVP_PKEY_keygen_init(KeyCtx.get()) != 1 || EVP_PKEY_keygen(KeyCtx.get(), &Key) != 1) {
        return TEvpKey();
      }
      return TEvpKey(Key);
    }
  }
  return TEvpKey();
}

// Writes the DSA public value alone into the certificate's key field, with no
// domain parameters beside it.
bool DropKeyParameters(X509* aCert, EVP_PKEY* aKey) {
  // Takes the public value as a number, encodes it as an ASN.1 INTEGER and puts that in place of
  // the key X509_set_pubkey stored. V_ASN1_UNDEF leaves the algorithm's parameter field out
  // altogether, which is not the same as writing a NULL there.
  BIGNUM* Value = nullptr;
  if (EVP_PKEY_get_bn_param(aKey, OSSL_PKEY_PARAM_PUB_KEY, &Value) != 1) return false;
  const std::unique_ptr<BIGNUM, TBnFree> Public(Value);
  ASN1_INTEGER* Integer = BN_to_ASN1_INTEGER(Public.get(), nullptr);
  unsigned char* Encoded = nullptr;
  const int Length = Integer ? i2d_ASN1_INTEGER(Integer, &Encoded) : -1;
  ASN1_INTEGER_free(Integer);
  // A failed conversion also ends here, since Length is then -1; freeing a null Integer above does
  // nothing.
  if (Length <= 0) return false;
  // On success the key field owns the encoding.
  if (X509_PUBKEY_set0_param(X509_get_X509_PUBKEY(aCert), OBJ_nid2obj(NID_dsa), V_ASN1_UNDEF, nullptr, Encoded,
                             Length) == 1)
    return true;
  // The certificate did not take the encoding over, so it is still ours to free.
  OPENSSL_free(Encoded);
  return false;
}

}  // namespace

// Each step runs only if the ones before it succeeded, and the signature comes last because it
// covers all the other fields. When aIssuer is given, it must hold both a certificate and a key.
TTestCert MakeTestCert(const TTestCertRecipe& aRecipe, const TTestCert* aIssuer) {
  TTestCert Result;
  TEvpKey Key = MakeKey(aRecipe);
  TTestX509 Cert(X509_new());
  const std::unique_ptr<BIGNUM, TBnFree> Serial(BN_new());
  EXPECT_TRUE(Key && Cert && Serial);
  if (!Key || !Cert || !Serial) return Result;

  X509_NAME* Subject = X509_get_subject_name(Cert.get());
  // Version 2 is the encoded number of X.509 v3, which extensions require. The serial stays within
  // 63 bits, so it is positive and fits eight bytes. Days become seconds from now: 30 gives 30 *
  // 86400 = 2592000, and -1 gives a moment one day ago. DropKeyParameters has to follow
  // X509_set_pubkey, which would otherwise write the parameters back.
  bool Built = X509_set_version(Cert.get(), 2) == 1 &&
               BN_rand(Serial.get(), 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
               BN_to_ASN1_INTEGER(Serial.get(), X509_get_serialNumber(Cert.get())) != nullptr &&
               X509_gmtime_adj(X509_getm_notBefore(Cert.get()), aRecipe.NotBeforeDays * 86400L) != nullptr &&
               X509_gmtime_adj(X509_getm_notAfter(Cert.get()), aRecipe.NotAfterDays * 86400L) != nullptr &&
               X509_set_pubkey(Cert.get(), Key.get()) == 1 &&
               (aRecipe.KeyKind != TTestKeyKind::DsaWithoutParameters || DropKeyParameters(Cert.get(), Key.get())) &&
               X509_NAME_add_entry_by_txt(Subject, "O", MBSTRING_UTF8,
                                          reinterpret_cast<const unsigned char*>("Quillmere tests"), -1, -1, 0) == 1;
  if (Built && !aRecipe.CommonName.isEmpty()) {
    const QByteArray Name = aRecipe.CommonName.toUtf8();
    Built = X509_NAME_add_entry_by_txt(Subject, "CN", MBSTRING_UTF8,
                                       reinterpret_cast<const unsigned char*>(Name.constData()), -1, -1, 0) == 1;
  }
  // Without an issuer the certificate stands in for its own, so its name and key serve both roles
  // and it comes out self-signed.
  X509* IssuerCert = aIssuer ? aIssuer->Cert.get() : Cert.get();
  EVP_PKEY* IssuerKey = aIssuer ? aIssuer->Key.get() : Key.get();
  Built = Built && X509_set_issuer_name(Cert.get(), X509_get_subject_name(IssuerCert)) == 1;
  X509V3_CTX Ctx;
  X509V3_set_ctx(&Ctx, IssuerCert, Cert.get(), nullptr, nullptr, 0);
  // The order of the last two matters. "keyid:always" copies the subject key identifier of the
  // issuer, and for a self-signed certificate that is the extension added just before it.
  Built = Built &&
          AddExtension(Cert.get(), &Ctx, NID_basic_constraints,
                       aRecipe.IsCA ? QStringLiteral("critical,CA:TRUE") : QStringLiteral("critical,CA:FALSE")) &&
          AddExtension(Cert.get(), &Ctx, NID_key_usage,
                       aRecipe.IsCA ? QStringLiteral("critical,keyCertSign,cRLSign")
                                  : QStringLiteral("critical,digitalSignature,keyEncipherment")) &&
          AddExtension(Cert.get(), &Ctx, NID_subject_key_identifier, QStringLiteral("hash")) &&
          AddExtension(Cert.get(), &Ctx, NID_authority_key_identifier, QStringLiteral("keyid:always"));
  if (Built && !aRecipe.AltNames.isEmpty()) {
    Built = AddExtension(Cert.get(), &Ctx, NID_subject_alt_name, aRecipe.AltNames);
  }
  if (Built && !aRecipe.ExtendedKeyUsage.isEmpty()) {
    Built = AddExtension(Cert.get(), &Ctx, NID_ext_key_usage, aRecipe.ExtendedKeyUsage);
  }
  // An unknown digest name gives null here and stops the build before signing. X509_sign returns
  // the signature's size, so success is any positive number and not just 1.
  const EVP_MD* Digest = EVP_get_digestbyname(aRecipe.SignatureDigest);
  Built = Built && Digest && X509_sign(Cert.get(), IssuerKey, Digest) > 0;
  EXPECT_TRUE(Built) << aRecipe.CommonName.toStdString();
  if (!Built) return Result;
  // Key and certificate are handed over together, and only after signing, so a non-null Cert
  // implies a matching Key.
  Result.Key = std::move(Key);
  Result.Cert = std::move(Cert);
  return Result;
}

// The entries are the same X509 objects with one more reference each, so the stack may outlive the
// certificates it was made from. Every element of aCerts must hold a certificate.
TTestX509Stack MakeCertStack(const std::vector<const TTestCert*>& aCerts) {
  TTestX509Stack Stack(sk_X509_new_null());
  for (const TTestCert* Cert : aCerts) {
    X509_up_ref(Cert->Cert.get());
    sk_X509_push(Stack.get(), Cert->Cert.get());
  }
  return Stack;
}

// The leaf's certificate and key share one file, which is why -cert and -key below name the same
// path. Both files have fixed names, so another call with the same folder overwrites them.
bool FetchPeerCerts(const QString& aFolder, const TTestCert& aLeaf, const std::vector<const TTestCert*>& aChain,
                    TPeerCerts& aPeer) {
  const QString LeafFile = aFolder + QStringLiteral("/leaf.pem");
  const QString ChainFile = aFolder + QStringLiteral("/chain.pem");
  if (!WritePemFile(LeafFile, {&aLeaf}, aLeaf.Key.get()) || !WritePemFile(ChainFile, aChain, nullptr)) {
    ADD_FAILURE() << "cannot write the server's files";
    return false;
  }
  // Port 0 lets the system pick a free port, so tests running side by side do not collide. One
  // accepted connection is all the server serves.
  QStringList Arguments = {QStringLiteral("s_server"),
                           QStringLiteral("-accept"),
                           QStringLiteral("127.0.0.1:0"),
                           QStringLiteral("-cert"),
                           LeafFile,
                           QStringLiteral("-key"),
                           LeafFile,
                           QStringLiteral("-www"),
                           QStringLiteral("-naccept"),
                           QStringLiteral("1")};
  // With no chain the file holds no certificate at all, so the option is left out.
  if (!aChain.empty()) Arguments << QStringLiteral("-cert_chain") << ChainFile;
  TChildProcess Server;
  if (!Server.Start(QStringLiteral("/usr/bin/openssl"), Arguments)) {
    ADD_FAILURE() << "openssl s_server does not start";
    return false;
  }
  // s_server names the port it was given once it listens.
  int Port = 0;
  for (int Line = 0; Line < 10 && Port == 0; ++Line) {
    const QByteArray Text = Server.ReadLine(10000);
    if (Text.isEmpty()) break;
    if (Text.startsWith("ACCEPT 127.0.0.1:")) Port = Text.mid(17).toInt();
  }
  if (Port == 0) {
    ADD_FAILURE() << "openssl s_server does not listen";
    return false;
  }

  const bool Fetched = ConnectAndCollect(Port, aPeer);
  // The server ends after its one connection; the child's destructor kills it if not.
  Server.Wait(5000);
  return Fetched;
}

// Opening with "w" replaces an existing file. An empty list without a key leaves an empty file and
// still counts as success. A failure part of the way through, such as a null entry, leaves behind
// what was written so far. The key is written unencrypted, as no cipher is given.
bool WritePemFile(const QString& aPath, const std::vector<const TTestCert*>& aCerts, EVP_PKEY* aKey) {
  const std::unique_ptr<BIO, TBioFree> Bio(BIO_new_file(QFile::encodeName(aPath).constData(), "w"));
  if (!Bio) return false;
  for (const TTestCert* Cert : aCerts) {
    if (!Cert || PEM_write_bio_X509(Bio.get(), Cert->Cert.get()) != 1) return false;
  }
  return !aKey || PEM_write_bio_PrivateKey(Bio.get(), aKey, nullptr, nullptr, 0, nullptr, nullptr) == 1;
}

namespace {

// The year of validity lets a root outlast its leaves, which get 30 days by default. A root
// carries no extended key usage, so the recipe's default is cleared.
TTestCertRecipe AuthorityRecipe(const QString& aName) {
  TTestCertRecipe Request;
  Request.CommonName = aName;
  Request.IsCA = true;
  Request.ExtendedKeyUsage.clear();
  Request.NotAfterDays = 365;
  return Request;
}

TTestCertRecipe ServerRecipe(const QString& aHost) {
  TTestCertRecipe Request;
  Request.CommonName = aHost;
  Request.AltNames = QStringLiteral("DNS:%1,IP:127.0.0.1").arg(aHost);
  return Request;
}

// Fills in both paths before anything is written, so they are set even when it returns false. The
// check of aLeaf.Cert catches a leaf that MakeTestCert could not make.
bool WriteIdentity(const QString& aFolder, const QString& aName, const TTestCert& aLeaf, const TTestCert& aIssuer,
                   TServerIdentityFiles& aFiles) {
  aFiles.CertFile = aFolder + QLatin1Char('/') + aName + QStringLiteral(".crt");
  aFiles.KeyFile = aFolder + QLatin1Char('/') + aName + QStringLiteral(".key");
  return aLeaf.Cert && WritePemFile(aFiles.CertFile, {&aLeaf, &aIssuer}) &&
         WritePemFile(aFiles.KeyFile, {}, aLeaf.Key.get());
}

}  // namespace

bool WriteTestCertificateSet(const QString& aFolder, const QString& aHost, TTestCertificateSet& aSet) {
  QDir().mkpath(aFolder);
  aSet.Root = std::make_unique<TTestCert>(MakeTestCert(AuthorityRecipe(QStringLiteral("Quillmere Test Root")), nullptr));
  // This second root lives only during the call. Its certificate is written behind the untrusted
  // leaf, and RootFile holds the first root alone.
  const TTestCert Stranger = MakeTestCert(AuthorityRecipe(QStringLiteral("Stranger Root")), nullptr);
  if (!aSet.Root->Cert || !Stranger.Cert) return false;

  TTestCertRecipe ExpiredRecipe = ServerRecipe(aHost);
  // The start has to move as well: with the default of -1 the validity would begin and end at the
  // same moment.
  ExpiredRecipe.NotBeforeDays = -30;
  ExpiredRecipe.NotAfterDays = -1;
  TTestCertRecipe OtherHostRecipe = ServerRecipe(QStringLiteral("elsewhere.invalid"));
  OtherHostRecipe.AltNames = QStringLiteral("DNS:elsewhere.invalid");
  const TTestCert Good = MakeTestCert(ServerRecipe(aHost), aSet.Root.get());
  const TTestCert Expired = MakeTestCert(ExpiredRecipe, aSet.Root.get());
  const TTestCert WrongHost = MakeTestCert(OtherHostRecipe, aSet.Root.get());
  const TTestCert Untrusted = MakeTestCert(ServerRecipe(aHost), &Stranger);
  // "loca*" for "localhost", "ma*.example" for "mail.example": a wildcard inside a
  // label, which no client may honour.
  const qsizetype LabelEnd = aHost.indexOf(QLatin1Char('.')) < 0 ? aHost.size() : aHost.indexOf(QLatin1Char('.'));
  TTestCertRecipe PartialRecipe = ServerRecipe(aHost);
  // For "localhost" LabelEnd is 9, so the first 4 characters are kept and nothing follows the
  // star. For "mail.example" it is 4, which keeps "ma" and appends ".example".
  PartialRecipe.CommonName = aHost.left(LabelEnd / 2) + QLatin1Char('*') + aHost.mid(LabelEnd);
  PartialRecipe.AltNames = QStringLiteral("DNS:") + PartialRecipe.CommonName;
  const TTestCert Partial = MakeTestCert(PartialRecipe, aSet.Root.get());

  aSet.RootFile = aFolder + QStringLiteral("/root.crt");
  // Stops at the first failure, and the identities after it then keep the paths they had before.
  const bool Written = WritePemFile(aSet.RootFile, {aSet.Root.get()}) &&
                       WriteIdentity(aFolder, QStringLiteral("good"), Good, *aSet.Root, aSet.Good) &&
                       WriteIdentity(aFolder, QStringLiteral("expired"), Expired, *aSet.Root, aSet.Expired) &&
                       WriteIdentity(aFolder, QStringLiteral("wrong-host"), WrongHost, *aSet.Root, aSet.WrongHost) &&
                       WriteIdentity(aFolder, QStringLiteral("untrusted"), Untrusted, Stranger, aSet.UntrustedRoot) &&
                       WriteIdentity(aFolder, QStringLiteral("partial-wildcard"), Partial, *aSet.Root,
                                     aSet.PartialWildcard);
  EXPECT_TRUE(Written) << "cannot write the test certificates into " << aFolder.toStdString();
  return Written;
}

// The issuer is destroyed on return and is not written anywhere, so the leaf is all that remains.
// The leaf's signature is made with the issuer's own EC key; only the leaf's key is DSA.
TTestCert MakeUnbuildableChainLeaf(const QString& aHost) {
  const TTestCert Absent = MakeTestCert(AuthorityRecipe(QStringLiteral("Absent Root")), nullptr);
  TTestCertRecipe Leaf = ServerRecipe(aHost);
  Leaf.KeyKind = TTestKeyKind::DsaWithoutParameters;
  return Absent.Cert ? MakeTestCert(Leaf, &Absent) : TTestCert();
}
