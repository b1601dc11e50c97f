/*
 * Exercises server certificate checking from generated certificates to the final decision:
 * VerifyServerCertificate fills in trust bits, information bits and its own error code,
 * CertificateVerdict judges them, and the text functions give the reasons. The fixture builds two
 * hierarchies once and trusts the root of the first, so an outcome depends on who signed the leaf
 * and which issuers come with it. One test takes its chain from a TLS connection, while others
 * hand certificates straight to the check or try host matching and display names alone. The tests
 * outside the fixture cover the verdict rules on hand-filled values and the certificate manager
 * call.
 */
#include <gtest/gtest.h>
#include <openssl/x509.h>

#include <QTemporaryDir>
#include <memory>
#include <thread>
#include <vector>

#include "support/TestCertificates.h"
#include "foundation/TestDialogService.h"
#include "foundation/uBrowserRecords.h"
#include "foundation/uCertificateTexts.h"
#include "foundation/uCertificates.h"
#include "platform/win/Messages.h"

namespace {

// An extended key usage on a CA can also limit the chains below it, so it is cleared here to keep
// purpose errors out of cases that are not about purpose. The year of validity keeps the issuers
// in date, which leaves the leaf as the source of a time error.
TTestCertRecipe CARecipe(const QString& aName) {
  TTestCertRecipe Plan;
  Plan.CommonName = aName;
  Plan.IsCA = true;
  Plan.ExtendedKeyUsage.clear();
  Plan.NotAfterDays = 365;
  return Plan;
}

TTestCertRecipe LeafRecipe(const QString& aName, const QString& aAltNames) {
  TTestCertRecipe Plan;
  Plan.CommonName = aName;
  Plan.AltNames = aAltNames;
  return Plan;
}

// One trusted hierarchy (root, intermediate) and one the user never trusted, made
// once for every test here. The trusted root stays in the process's trust store.
class CertificateTest : public testing::Test {
 protected:
  // An issuer has to exist before the certificate it signs, so the roots come before their
  // intermediates; a null issuer makes the certificate sign itself. Trust goes to FRoot alone,
  // which is what separates the good cases from those under FOtherRoot.
  static void SetUpTestSuite() {
    FRootHeld = std::make_unique<TTestCert>(MakeTestCert(CARecipe(QStringLiteral("Quillmere Test Root")), nullptr));
    FRoot = FRootHeld.get();
    FIntermediateHeld = std::make_unique<TTestCert>(MakeTestCert(CARecipe(QStringLiteral("Quillmere Test CA")), FRoot));
    FIntermediate = FIntermediateHeld.get();
    FOtherRootHeld = std::make_unique<TTestCert>(MakeTestCert(CARecipe(QStringLiteral("Stranger Root")), nullptr));
    FOtherRoot = FOtherRootHeld.get();
    FOtherIntermediateHeld =
        std::make_unique<TTestCert>(MakeTestCert(CARecipe(QStringLiteral("Stranger CA")), FOtherRoot));
    FOtherIntermediate = FOtherIntermediateHeld.get();
    ASSERT_TRUE(AddUserTrustedRoot(FRoot->Cert.get()));
  }

  // Result tells whether the check ran, not whether the certificate is good: an expired
  // certificate, and even a missing one, gives true with the fault described in Info.
  struct TOutcome {
    bool Result = false;
    TServerInfo Info;
  };
  static TOutcome Verify(const X509* aCert, const STACK_OF(X509) * aChain, const QString& aHost) {
    TOutcome Outcome;
    // The three status fields start with a value no case expects, so one that
    // VerifyServerCertificate forgets to write fails the comparison instead of passing as zero.
    Outcome.Info.CertErrorStatus = Outcome.Info.CertInfoStatus = Outcome.Info.CertCustomError = 0xDEAD;
    Outcome.Result =
        VerifyServerCertificate(aCert, aChain, aHost, Outcome.Info.CertErrorStatus, Outcome.Info.CertInfoStatus,
                                Outcome.Info.CertCustomError, Outcome.Info.VerifiedCert);
    return Outcome;
  }

  // These own the certificates until the process ends. The raw pointers below are read-only views
  // of the same objects, passed as issuers and listed in the chains to send.
  static inline std::unique_ptr<TTestCert> FRootHeld;
  static inline std::unique_ptr<TTestCert> FIntermediateHeld;
  static inline std::unique_ptr<TTestCert> FOtherRootHeld;
  static inline std::unique_ptr<TTestCert> FOtherIntermediateHeld;
  static inline const TTestCert* FRoot = nullptr;
  static inline const TTestCert* FIntermediate = nullptr;
  static inline const TTestCert* FOtherRoot = nullptr;
  static inline const TTestCert* FOtherIntermediate = nullptr;
};

// Collects the texts in the order the warning uses: verify code, trust bits, information bits.
// Empty texts are dropped, so a self-signed leaf yields two entries and a good chain none. Trust
// bits in combination have no text either, so an empty list alone does not prove a clean status.
QStringList Reasons(const TServerInfo& aInfo) {
  QStringList Texts = {GetCertVerifyErrorText(aInfo.CertCustomError), GetCertTrustErrorText(aInfo.CertErrorStatus),
                       GetCertInfoStatusText(aInfo.CertInfoStatus)};
  Texts.removeAll(QString());
  return Texts;
}

// The wording is fixed here and not fetched through the text functions, so the cases also notice
// when a bit is given another bit's sentence.
const QString kNotTimeValid =
    QStringLiteral("This certificate or one of the certificates in the certificate chain is not time valid.");
const QString kUntrustedRoot = QStringLiteral("The certificate or certificate chain is based on an untrusted root.");
const QString kPartialChain = QStringLiteral("The certificate chain is not complete.");
const QString kHostMismatch = QStringLiteral("There was an error verifying the hostname.");
const QString kSelfSigned = QStringLiteral("This certificate is self-signed.");

// What a client sees from a real TLS server, judged as the clients judge it.
TEST_F(CertificateTest, ServerChainsFromOpenSslServerGiveTheirBitsStatusAndTexts) {
  const QString Host = QStringLiteral("server.example.test");
  const TTestCert Good = MakeTestCert(LeafRecipe(Host, QStringLiteral("DNS:server.example.test")), FIntermediate);
  TTestCertRecipe ExpiredRecipe = LeafRecipe(Host, QStringLiteral("DNS:server.example.test"));
  // The validity ran from 30 days ago until yesterday. Both ends are counted from the current day,
  // so the certificate is expired whenever the test runs.
  ExpiredRecipe.NotBeforeDays = -30;
  ExpiredRecipe.NotAfterDays = -1;
  const TTestCert Expired = MakeTestCert(ExpiredRecipe, FIntermediate);
  // Differs from Good in its issuer alone, so a different outcome comes from the hierarchy and not
  // from names or dates.
  const TTestCert Stranger =
      MakeTestCert(LeafRecipe(Host, QStringLiteral("DNS:server.example.test")), FOtherIntermediate);
  const TTestCert Wildcard = MakeTestCert(LeafRecipe(QString(), QStringLiteral("DNS:*.example.test")), FIntermediate);
  const TTestCert PartialWildcard =
      MakeTestCert(LeafRecipe(QString(), QStringLiteral("DNS:w*.example.test")), FIntermediate);
  const TTestCert TopWildcard = MakeTestCert(LeafRecipe(QString(), QStringLiteral("DNS:*.test")), FIntermediate);
  const TTestCert Address =
      MakeTestCert(LeafRecipe(QStringLiteral("loopback"), QStringLiteral("IP:127.0.0.1,IP:::1")), FIntermediate);
  // Carries the address as common name and as a DNS entry, but has no IP entry. A host that is an
  // address has to be found among the IP entries, so this one must not match 127.0.0.1.
  const TTestCert AddressAsName =
      MakeTestCert(LeafRecipe(QStringLiteral("127.0.0.1"), QStringLiteral("DNS:127.0.0.1")), FIntermediate);
  const TTestCert SelfSigned = MakeTestCert(LeafRecipe(Host, QStringLiteral("DNS:server.example.test")), nullptr);

  struct TCase {
    const char* Name;
    const TTestCert* Leaf;
    // The issuers the server sends after its leaf, nearest issuer first. The leaf itself is not
    // listed.
    std::vector<const TTestCert*> Sent;
    QString Host;
    quint32 ErrorStatus;
    quint32 InfoStatus;
    quint32 CustomError;
    TCertVerdict Verdict;
    QStringList Reasons;
  };
  const std::vector<const TTestCert*> Trusted = {FIntermediate};
  const TCase Cases[] = {
      {"good chain", &Good, Trusted, Host, 0, 0, 0, TCertVerdict::cvAccept, {}},
      {"expired", &Expired, Trusted, Host, CERT_TRUST_IS_NOT_TIME_VALID, 0, 0, TCertVerdict::cvAsk, {kNotTimeValid}},
      {"untrusted root sent",
       &Stranger,
       {FOtherIntermediate, FOtherRoot},
       Host,
       CERT_TRUST_IS_UNTRUSTED_ROOT,
       0,
       0,
       TCertVerdict::cvAsk,
       {kUntrustedRoot}},
      {"untrusted root not sent",
       &Stranger,
       {FOtherIntermediate},
       Host,
       CERT_TRUST_IS_PARTIAL_CHAIN,
       0,
       0,
       TCertVerdict::cvAsk,
       {kPartialChain}},
      {"wrong host",
       &Good,
       Trusted,
       QStringLiteral("other.example.test"),
       0,
       0,
       CERT_VERIFY_HOST_MISMATCH,
       TCertVerdict::cvAsk,
       {kHostMismatch}},
      {"wildcard for one label",
       &Wildcard,
       Trusted,
       QStringLiteral("www.example.test"),
       0,
       0,
       0,
       TCertVerdict::cvAccept,
       {}},
      {"wildcard for two labels",
       &Wildcard,
       Trusted,
       QStringLiteral("a.www.example.test"),
       0,
       0,
       CERT_VERIFY_HOST_MISMATCH,
       TCertVerdict::cvAsk,
       {kHostMismatch}},
      {"wildcard for no label",
       &Wildcard,
       Trusted,
       QStringLiteral("example.test"),
       0,
       0,
       CERT_VERIFY_HOST_MISMATCH,
       TCertVerdict::cvAsk,
       {kHostMismatch}},
      {"partial wildcard",
       &PartialWildcard,
       Trusted,
       QStringLiteral("www.example.test"),
       0,
       0,
       CERT_VERIFY_HOST_MISMATCH,
       TCertVerdict::cvAsk,
       {kHostMismatch}},
      {"wildcard above a top-level label",
       &TopWildcard,
       Trusted,
       QStringLiteral("example.test"),
       0,
       0,
       CERT_VERIFY_HOST_MISMATCH,
       TCertVerdict::cvAsk,
       {kHostMismatch}},
      {"IPv4 host", &Address, Trusted, QStringLiteral("127.0.0.1"), 0, 0, 0, TCertVerdict::cvAccept, {}},
      {"IPv6 host in brackets", &Address, Trusted, QStringLiteral("[::1]"), 0, 0, 0, TCertVerdict::cvAccept, {}},
      {"address only spelled as a name",
       &AddressAsName,
       Trusted,
       QStringLiteral("127.0.0.1"),
       0,
       0,
       CERT_VERIFY_HOST_MISMATCH,
       TCertVerdict::cvAsk,
       {kHostMismatch}},
      {"self-signed",
       &SelfSigned,
       {},
       Host,
       CERT_TRUST_IS_UNTRUSTED_ROOT,
       CERT_TRUST_IS_SELF_SIGNED,
       0,
       TCertVerdict::cvAsk,
       {kUntrustedRoot, kSelfSigned}},
  };

  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Each case works in a folder of its own, which QTemporaryDir deletes at the end of the
    // iteration, so files from one server cannot reach the next.
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    TPeerCerts Peer;
    // These are ASSERTs because the lines below use the peer's certificate and chain, which are of
    // no use after a failed connection.
    ASSERT_TRUE(FetchPeerCerts(Folder.path(), *Case.Leaf, Case.Sent, Peer));
    ASSERT_TRUE(Peer.Chain);
    // The client sees the leaf first, then every certificate the server sent.
    EXPECT_EQ(sk_X509_num(Peer.Chain.get()), static_cast<int>(Case.Sent.size()) + 1);
    // X509_cmp gives 0 for equal certificates. This proves that the outcome below belongs to the
    // leaf of this case.
    EXPECT_EQ(X509_cmp(Peer.Cert.get(), Case.Leaf->Cert.get()), 0);

    const TOutcome Outcome = Verify(Peer.Cert.get(), Peer.Chain.get(), Case.Host);
    EXPECT_TRUE(Outcome.Result);
    // True for the faulty cases too: a chain was worked out and judged. This flag is what turns a
    // fault into a question for the user instead of a refusal.
    EXPECT_TRUE(Outcome.Info.VerifiedCert);
    EXPECT_EQ(Outcome.Info.CertErrorStatus, Case.ErrorStatus);
    EXPECT_EQ(Outcome.Info.CertInfoStatus, Case.InfoStatus);
    EXPECT_EQ(Outcome.Info.CertCustomError, Case.CustomError);
    EXPECT_EQ(CertificateVerdict(Outcome.Result, Outcome.Info), Case.Verdict);
    EXPECT_EQ(Reasons(Outcome.Info), Case.Reasons);
  }
}

// The certificates go to the check directly, without a server. The host matches the leaf in each
// case, so the verify code stays CERT_VERIFY_OK and what remains is the fault of the chain.
TEST_F(CertificateTest, ChainFaultsBeyondTheServerCasesMapOntoTheirBits) {
  const QString Host = QStringLiteral("server.example.test");
  const QString AltName = QStringLiteral("DNS:server.example.test");
  TTestCertRecipe ClientOnly = LeafRecipe(Host, AltName);
  ClientOnly.ExtendedKeyUsage = QStringLiteral("clientAuth");
  TTestCertRecipe NotYetValid = LeafRecipe(Host, AltName);
  // Validity begins two days from now, the opposite end from the expired case, yet both are
  // reported with the same time bit.
  NotYetValid.NotBeforeDays = 2;
  TTestCertRecipe NotACA = LeafRecipe(QStringLiteral("Not a CA"), QString());
  NotACA.ExtendedKeyUsage.clear();
  // Signed by the trusted root but without the right to issue. The leaf below it has a proper
  // signature and a path to a trusted root, so the fault lies in the issuer's basic constraints.
  const TTestCert FakeIssuer = MakeTestCert(NotACA, FRoot);

  const TTestCert OnRoot = MakeTestCert(LeafRecipe(Host, AltName), FRoot);
  const TTestCert OnIntermediate = MakeTestCert(LeafRecipe(Host, AltName), FIntermediate);
  const TTestCert WrongPurpose = MakeTestCert(ClientOnly, FIntermediate);
  const TTestCert Early = MakeTestCert(NotYetValid, FIntermediate);
  const TTestCert UnderFakeIssuer = MakeTestCert(LeafRecipe(Host, AltName), &FakeIssuer);
  TTestCertRecipe Sha1 = LeafRecipe(Host, AltName);
  Sha1.SignatureDigest = "SHA1";
  const TTestCert SignedWithSha1 = MakeTestCert(Sha1, FIntermediate);
  TTestCertRecipe Rsa = LeafRecipe(Host, AltName);
  Rsa.KeyKind = TTestKeyKind::Rsa;
  const TTestCert Rsa2048 = MakeTestCert(Rsa, FIntermediate);
  // One recipe is reused with another key size before each call, so the order of these statements
  // decides which certificate gets which size.
  Rsa.RsaBits = 1024;
  const TTestCert Rsa1024 = MakeTestCert(Rsa, FIntermediate);
  Rsa.RsaBits = 512;
  const TTestCert Rsa512 = MakeTestCert(Rsa, FIntermediate);
  TTestCertRecipe ExplicitCurve = LeafRecipe(Host, AltName);
  ExplicitCurve.KeyKind = TTestKeyKind::EcP256ExplicitCurve;
  const TTestCert WithExplicitCurve = MakeTestCert(ExplicitCurve, FIntermediate);

  struct TCase {
    const char* Name;
    const TTestCert* Leaf;
    std::vector<const TTestCert*> Sent;
    quint32 ExpectedBits;  // every one of them must be set
    // When false, bits beyond the expected ones are tolerated. The issuer that is no CA is the one
    // row that needs this.
    bool OnlyThese;
  };
  const TCase Cases[] = {
      {"issued by the root, no chain sent", &OnRoot, {}, 0, true},
      {"intermediate missing: partial chain", &OnIntermediate, {}, CERT_TRUST_IS_PARTIAL_CHAIN, true},
      {"client certificate for a server", &WrongPurpose, {FIntermediate}, CERT_TRUST_IS_NOT_VALID_FOR_USAGE, true},
      {"not valid yet", &Early, {FIntermediate}, CERT_TRUST_IS_NOT_TIME_VALID, true},
      {"issued by a certificate that is no CA",
       &UnderFakeIssuer,
       {&FakeIssuer},
       CERT_TRUST_INVALID_BASIC_CONSTRAINTS,
       false},
      {"leaf signed with SHA-1", &SignedWithSha1, {FIntermediate}, CERT_TRUST_HAS_WEAK_SIGNATURE, true},
      {"RSA-2048 leaf", &Rsa2048, {FIntermediate}, 0, true},
      {"RSA-1024 leaf", &Rsa1024, {FIntermediate}, CERT_TRUST_HAS_WEAK_SIGNATURE, true},
      {"RSA-512 leaf", &Rsa512, {FIntermediate}, CERT_TRUST_HAS_WEAK_SIGNATURE, true},
      // OpenSSL's error for a key whose curve is spelled out has no row of its own:
      // it must still fail the chain.
      {"error without a mapping row", &WithExplicitCurve, {FIntermediate}, CERT_TRUST_IS_NOT_VALID_FOR_USAGE, true},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // A case without issuers passes a default-constructed handle and not a stack made from an
    // empty list.
    const TTestX509Stack Sent = Case.Sent.empty() ? TTestX509Stack() : MakeCertStack(Case.Sent);
    const TOutcome Outcome = Verify(Case.Leaf->Cert.get(), Sent.get(), Host);
    EXPECT_TRUE(Outcome.Result);
    EXPECT_TRUE(Outcome.Info.VerifiedCert);
    EXPECT_EQ(Outcome.Info.CertCustomError, CERT_VERIFY_OK);
    EXPECT_EQ(Outcome.Info.CertInfoStatus, 0u);
    if (Case.OnlyThese) {
      EXPECT_EQ(Outcome.Info.CertErrorStatus, Case.ExpectedBits);
    } else {
      // The mask removes extra bits, and comparing with the complete expected value requires each
      // expected bit to be set. A plain non-zero test would be content with one of several.
      EXPECT_EQ(Outcome.Info.CertErrorStatus & Case.ExpectedBits, Case.ExpectedBits);
    }
    // The expected verdict follows from the expected bits: none means accept, anything else means
    // ask. Even a 512-bit key or an unmapped OpenSSL error leads to a question and not a refusal,
    // because the chain was built.
    EXPECT_EQ(CertificateVerdict(Outcome.Result, Outcome.Info),
              Case.ExpectedBits == 0 ? TCertVerdict::cvAccept : TCertVerdict::cvAsk);
  }
}

TEST_F(CertificateTest, CertificatesThatCannotBeReadAreStatusesNotChains) {
  // A null certificate is a legal argument. It is reported through the verify code with no trust
  // bits set, and the verdict refuses because VerifiedCert stays false.
  const TOutcome Missing = Verify(nullptr, nullptr, QStringLiteral("server.example.test"));
  EXPECT_TRUE(Missing.Result);
  EXPECT_FALSE(Missing.Info.VerifiedCert);
  EXPECT_EQ(Missing.Info.CertCustomError, CERT_VERIFY_NOT_LOADED);
  EXPECT_EQ(Missing.Info.CertErrorStatus, 0u);
  EXPECT_EQ(Reasons(Missing.Info), QStringList{QStringLiteral("There was an error loading the certificate.")});
  EXPECT_EQ(CertificateVerdict(Missing.Result, Missing.Info), TCertVerdict::cvRefuse) << "nothing was verified";

  // A certificate object with nothing in it does not encode.
  const TTestCert Leaf = MakeTestCert(LeafRecipe(QStringLiteral("a.example.test"), QString()), FIntermediate);
  const TCertStore Sent(sk_X509_new_null());
  // One entry that cannot be encoded fails the whole check, although the leaf can be read. The
  // entry is not skipped, and the status names the store, not the leaf.
  sk_X509_push(Sent.get(), X509_new());
  const TOutcome BadChain = Verify(Leaf.Cert.get(), Sent.get(), QStringLiteral("a.example.test"));
  EXPECT_TRUE(BadChain.Result);
  EXPECT_FALSE(BadChain.Info.VerifiedCert);
  EXPECT_EQ(BadChain.Info.CertCustomError, CERT_VERIFY_STORE_NOT_CREATED);
  EXPECT_EQ(Reasons(BadChain.Info), QStringList{QStringLiteral("There was an error creating the untrusted store.")});
  EXPECT_EQ(CertificateVerdict(BadChain.Result, BadChain.Info), TCertVerdict::cvRefuse) << "nothing was verified";
}

TEST_F(CertificateTest, HostsMatchNamesAsRfc6125Has) {
  // Has no alternative names, so its common name is what a host is compared with. NamesListed has
  // the same common name, which stops counting once DNS names are present.
  const TTestCert CommonNameOnly = MakeTestCert(LeafRecipe(QStringLiteral("cn.example.test"), QString()), FIntermediate);
  const TTestCert NamesListed = MakeTestCert(
      LeafRecipe(QStringLiteral("cn.example.test"), QStringLiteral("DNS:alt.example.test,DNS:*.wild.example.test")),
      FIntermediate);
  struct TCase {
    const char* Name;
    const TTestCert* Cert;
    QString Host;
    bool Matches;
  };
  // One trailing dot is dropped before comparing, so "." leaves nothing and fails. QString keeps a
  // NUL as an ordinary character: a comparison that stopped there would see the listed
  // alt.example.test, so the last row shows that the whole host counts.
  const TCase Cases[] = {
      {"common name when no DNS names are listed", &CommonNameOnly, QStringLiteral("cn.example.test"), true},
      {"common name ignored beside DNS names", &NamesListed, QStringLiteral("cn.example.test"), false},
      {"listed name", &NamesListed, QStringLiteral("alt.example.test"), true},
      {"letter case does not count", &NamesListed, QStringLiteral("ALT.Example.TEST"), true},
      {"one trailing dot", &NamesListed, QStringLiteral("alt.example.test."), true},
      {"wildcard in either case", &NamesListed, QStringLiteral("A.WILD.example.test"), true},
      {"an empty label is not a label", &NamesListed, QStringLiteral("alt..example.test"), false},
      {"empty host", &NamesListed, QString(), false},
      {"only a dot", &NamesListed, QStringLiteral("."), false},
      {"NUL inside the host", &NamesListed, QStringLiteral("alt.example.test") + QChar(0) + QStringLiteral(".evil"),
       false},
  };
  for (const TCase& Case : Cases) {
    EXPECT_EQ(CertificateMatchesHost(Case.Cert->Cert.get(), Case.Host), Case.Matches) << Case.Name;
  }
  EXPECT_FALSE(CertificateMatchesHost(nullptr, QStringLiteral("cn.example.test")));

  // An empty host fails a chain that is otherwise good.
  const TTestX509Stack Sent = MakeCertStack({FIntermediate});
  const TOutcome Outcome = Verify(CommonNameOnly.Cert.get(), Sent.get(), QString());
  EXPECT_TRUE(Outcome.Info.VerifiedCert);
  // Chain and host are reported apart: the chain counts as verified while the verify code carries
  // the mismatch.
  EXPECT_EQ(Outcome.Info.CertCustomError, CERT_VERIFY_HOST_MISMATCH);
}

TEST_F(CertificateTest, DisplayNamesFollowTheSubjectThenTheListedNames) {
  struct TCase {
    const char* Name;
    TTestCertRecipe Plan;
    QString Expected;
  };
  // Spaces around the common name are trimmed. LeafRecipe sets no organisation, so the expected
  // "Quillmere tests" comes from the defaults of the test certificates and changes with them.
  const TCase Cases[] = {
      {"common name", LeafRecipe(QStringLiteral("  Server Name  "), QStringLiteral("DNS:a.example.test")),
       QStringLiteral("Server Name")},
      {"organisation when there is no common name", LeafRecipe(QString(), QStringLiteral("DNS:a.example.test")),
       QStringLiteral("Quillmere tests")},
  };
  for (const TCase& Case : Cases) {
    const TTestCert Cert = MakeTestCert(Case.Plan, FIntermediate);
    QString Name;
    EXPECT_TRUE(GetCertificateDisplayName(Cert.Cert.get(), Name)) << Case.Name;
    EXPECT_EQ(Name, Case.Expected) << Case.Name;
  }
  // The old content shows that a failed call empties the output, so a caller does not go on
  // displaying an earlier name.
  QString Name = QStringLiteral("stale");
  EXPECT_FALSE(GetCertificateDisplayName(nullptr, Name));
  EXPECT_TRUE(Name.isEmpty());

  // Six characters, the last two of them NUL; both are removed and four remain.
  QString Text = QStringLiteral("name") + QChar(0) + QChar(0);
  StripTrailingNulls(Text);
  EXPECT_EQ(Text, QStringLiteral("name"));
}

TEST_F(CertificateTest, NetworkThreadsCheckAtOnce) {
  const TTestCert Leaf =
      MakeTestCert(LeafRecipe(QStringLiteral("a.example.test"), QStringLiteral("DNS:a.example.test")), FIntermediate);
  const TTestX509Stack Sent = MakeCertStack({FIntermediate});
  constexpr int kThreads = 4;
  // Sized before the threads start, so the vector does not reallocate while they run. Each thread
  // writes to its own element, which needs no lock.
  std::vector<TOutcome> Outcomes(kThreads);
  std::vector<std::thread> Threads;
  for (int I = 0; I < kThreads; ++I) {
    Threads.emplace_back([&, I] {
      // Four threads with 20 rounds make 80 checks that overlap in time. The slot ends up holding
      // the outcome of the last round.
      for (int Round = 0; Round < 20; ++Round)
        Outcomes[I] = Verify(Leaf.Cert.get(), Sent.get(), QStringLiteral("a.example.test"));
    });
  }
  // Joining comes before reading the outcomes: it makes the threads' writes visible here, and
  // destroying a thread that is still joinable would end the process.
  for (std::thread& Thread : Threads) Thread.join();
  for (const TOutcome& Outcome : Outcomes) {
    EXPECT_EQ(CertificateVerdict(Outcome.Result, Outcome.Info), TCertVerdict::cvAccept);
  }
}

TEST(CertificateVerdictTest, OnlyABuiltCleanChainIsAcceptedWithoutAsking) {
  struct TCase {
    const char* Name;
    bool Result;
    bool Verified;
    quint32 ErrorStatus;
    quint32 InfoStatus;
    quint32 CustomError;
    TCertVerdict Verdict;
  };
  // Refusal goes first: a failed check or a missing chain refuses even when the three status
  // fields are zero. With a chain in place, an error bit, a verify code or the self-signed status
  // leads to a question. Zeros are therefore not enough for acceptance; both flags have to be true
  // as well.
  const TCase Cases[] = {
      {"clean chain", true, true, 0, 0, 0, TCertVerdict::cvAccept},
      {"information bits other than self-signed", true, true, 0, 0x108, 0, TCertVerdict::cvAccept},
      {"self-signed", true, true, 0, CERT_TRUST_IS_SELF_SIGNED, 0, TCertVerdict::cvAsk},
      {"an error bit", true, true, CERT_TRUST_IS_REVOKED, 0, 0, TCertVerdict::cvAsk},
      {"host mismatch", true, true, 0, 0, CERT_VERIFY_HOST_MISMATCH, TCertVerdict::cvAsk},
      {"no chain could be built", true, false, 0, 0, 0, TCertVerdict::cvRefuse},
      {"certificate not loaded", true, false, 0, 0, CERT_VERIFY_NOT_LOADED, TCertVerdict::cvRefuse},
      {"chain store not created", true, false, 0, 0, CERT_VERIFY_STORE_NOT_CREATED, TCertVerdict::cvRefuse},
      {"the check failed", false, true, 0, 0, 0, TCertVerdict::cvRefuse},
  };
  for (const TCase& Case : Cases) {
    TServerInfo Info;
    Info.VerifiedCert = Case.Verified;
    Info.CertErrorStatus = Case.ErrorStatus;
    Info.CertInfoStatus = Case.InfoStatus;
    Info.CertCustomError = Case.CustomError;
    EXPECT_EQ(CertificateVerdict(Case.Result, Info), Case.Verdict) << Case.Name;
  }
}

}  // namespace

TEST(CertificateManagerTest, TheDesktopHasNoCertificateManagerToShow) {
  // Installed before the calls and kept until the end of the test, so a message box raised by them
  // would be recorded in Boxes and not wait for a user.
  const TInstalledDialogService Service;
  // A real window handle for the second call. Its procedure answers 0 to each message, since the
  // test needs nothing from the window but a valid parent.
  const win::HWND Window =
      win::CreateMessageWindow([](win::UINT, win::WPARAM, win::LPARAM) { return win::LRESULT(0); });
  // The answer is false with no parent and with a real one, so a caller learns from the result
  // that nothing was shown; there is no message box to explain it.
  for (const win::HWND Parent : {win::HWND(0), Window}) EXPECT_FALSE(ShowCertificateManager(Parent));
  EXPECT_TRUE(Service->Boxes.empty());
  win::DestroyWindow(Window);
}
