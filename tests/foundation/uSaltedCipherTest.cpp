/*
 * Checks the salted containers against two independent tools: Python derives the secret and the
 * plain bytes, and the openssl program opens and makes containers. A container is "Salted__",
 * eight bytes of salt and AES-256-CBC blocks, and a text is kept as its hexadecimal digits. The
 * pass phrase is first stretched with PBKDF2 into a secret of 64 hexadecimal digits, which then
 * serves as openssl's password with a single iteration. The later tests pin the stored lengths,
 * the refusals and the rule that a failed call empties its output.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/uSaltedCipher.h"
#include "support/TestChild.h"

namespace {

// Python derives the pass phrase's secret on its own, and the expected plain
// bytes, from the texts' UTF-8 (passed as hexadecimal so no locale gets in the way).
const QString kDeriveScript = QStringLiteral(
    "import hashlib, sys\n"
    "phrase = bytes.fromhex(sys.argv[1]).decode('utf-8').encode('utf-16-le')\n"
    "secret = hashlib.pbkdf2_hmac('sha256', phrase, sys.argv[2].encode(), int(sys.argv[3]), 32)\n"
    "plain = bytes.fromhex(sys.argv[4]).decode('utf-8').encode('utf-16-le')\n"
    "print(secret.hex(), plain.hex())\n");

// Secret stays the hexadecimal text that Python printed, because that text itself is the password
// given to openssl. Plain is decoded to raw UTF-16 little-endian bytes, to be compared with or
// written to a file.
struct TPeerKey {
  QByteArray Secret;
  QByteArray Plain;
};

// Salt and iteration count come from the constants of the code under test, while the derivation is
// Python's own. Returns false when Python does not start, fails or prints something other than two
// fields, and aPeer is then left as it was.
bool DeriveWithPython(const QString& aPassPhrase, const QString& aText, TPeerKey& aPeer) {
  TChildProcess Python;
  if (!Python.Start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-c"), kDeriveScript, QString::fromLatin1(aPassPhrase.toUtf8().toHex()),
                     QString::fromLatin1(kSaltedCipherPassPhraseSalt), QString::number(kSaltedCipherIterations),
                     QString::fromLatin1(aText.toUtf8().toHex())})) {
    return false;
  }
  const QList<QByteArray> Fields = Python.ReadLine(20000).split(' ');
  if (Python.Wait(20000) != 0 || Fields.size() != 2) return false;
  // A line end still attached to the second field would do no harm, since fromHex skips characters
  // that are not hexadecimal digits.
  aPeer = {Fields[0], QByteArray::fromHex(Fields[1])};
  return true;
}

// `openssl enc` over a file, under the pass-phrase secret: it reads (-d) and
// writes (-e) the "Salted__" header itself, except that, told the salt with -S, it
// writes none.
bool RunOpenSslEnc(const QStringList& aDirection, const QByteArray& aSecret, const QString& aIn, const QString& aOut) {
  // One iteration is enough here because the costly stretching is already in the secret. Iteration
  // count, digest and cipher must match those of the container code, or openssl derives another
  // key. A program that did not start is not waited for.
  TChildProcess OpenSsl;
  return OpenSsl.Start(QStringLiteral("/usr/bin/openssl"),
                       QStringList{QStringLiteral("enc")} + aDirection +
                           QStringList{QStringLiteral("-aes-256-cbc"), QStringLiteral("-pbkdf2"),
                                       QStringLiteral("-iter"), QStringLiteral("1"), QStringLiteral("-md"),
                                       QStringLiteral("sha256"), QStringLiteral("-pass"),
                                       QStringLiteral("pass:") + QString::fromLatin1(aSecret), QStringLiteral("-in"),
                                       aIn, QStringLiteral("-out"), aOut}) &&
         OpenSsl.Wait(20000) == 0;
}

QByteArray ReadFile(const QString& aPath) {
  QFile File(aPath);
  // An unreadable file gives the same empty result as an empty one, so the callers' comparisons
  // with expected bytes are what catch it.
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// The file is closed and flushed when File goes out of scope, so the tool started next reads it
// complete.
bool WriteFile(const QString& aPath, const QByteArray& aBytes) {
  QFile File(aPath);
  return File.open(QIODevice::WriteOnly) && File.write(aBytes) == aBytes.size();
}

struct TPeerCase {
  const char* Name;
  QString Text;
  QString PassPhrase;
};
// The texts are chosen by their UTF-16 size. "12345678" is 8 units, so 16 bytes, and the padding
// adds a whole further block. The emoji takes two units, which makes its text 11 units or 22
// bytes.
const TPeerCase kPeerCases[] = {
    {"ASCII", QStringLiteral("secret"), QStringLiteral("phrase")},
    {"accents and a pair of surrogates", QStringLiteral("pässwörd 😀"), QStringLiteral("phrâse")},
    {"exactly one block of plain bytes", QStringLiteral("12345678"), QStringLiteral("p")},
};

// Made once with the openssl tool (data/salted/make-containers.sh), under fixed salts.
QString CommittedContainer(const char* aName) {
  return QString::fromLatin1(
      ReadFile(QStringLiteral(QUILL_TEST_DATA_DIR "/foundation/data/salted/") + QString::fromLatin1(aName)).toHex());
}

TEST(SaltedCipherTest, ContainersOpenWithOpenSslUnderAnIndependentlyDerivedSecret) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  for (const TPeerCase& Case : kPeerCases) {
    SCOPED_TRACE(Case.Name);
    QString Hex;
    ASSERT_TRUE(EncryptTextSalted(Case.Text, Case.PassPhrase, Hex));
    // These digits are "Salted__" in hexadecimal. The comparison is case-sensitive, so it also
    // fixes that stored digits are written in upper case.
    ASSERT_TRUE(Hex.startsWith(QStringLiteral("53616C7465645F5F")));

    TPeerKey Peer;
    ASSERT_TRUE(DeriveWithPython(Case.PassPhrase, Case.Text, Peer));
    QByteArray Secret;
    ASSERT_TRUE(PassPhraseSecret(Case.PassPhrase, Secret));
    EXPECT_EQ(Secret, Peer.Secret);
    const QString Container = Folder.filePath(QStringLiteral("container.bin"));
    const QString Plain = Folder.filePath(QStringLiteral("plain.bin"));
    // The tool reads raw bytes, so the stored digits are turned back into binary first.
    ASSERT_TRUE(WriteFile(Container, QByteArray::fromHex(Hex.toLatin1())));
    // The tool is given Python's secret and not the one from PassPhraseSecret, so opening the
    // container does not lean on the code under test.
    ASSERT_TRUE(RunOpenSslEnc({QStringLiteral("-d")}, Peer.Secret, Container, Plain));
    EXPECT_EQ(ReadFile(Plain), Peer.Plain);
  }
}

TEST(SaltedCipherTest, ContainersMadeByOpenSslOpenHere) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  // A known salt is needed because the header has to be put together by hand below.
  const QByteArray Salt = QByteArray::fromHex("0011223344556677");
  for (const TPeerCase& Case : kPeerCases) {
    SCOPED_TRACE(Case.Name);
    TPeerKey Peer;
    ASSERT_TRUE(DeriveWithPython(Case.PassPhrase, Case.Text, Peer));
    const QString Plain = Folder.filePath(QStringLiteral("plain.bin"));
    const QString Body = Folder.filePath(QStringLiteral("body.bin"));
    ASSERT_TRUE(WriteFile(Plain, Peer.Plain));
    ASSERT_TRUE(RunOpenSslEnc({QStringLiteral("-e"), QStringLiteral("-S"), QString::fromLatin1(Salt.toHex())},
                              Peer.Secret, Plain, Body));
    // With -S the tool wrote only the cipher blocks, so the marker and the same salt go in front
    // of them. The digits come out in lower case here, and decryption has to take them.
    const QString Hex = QString::fromLatin1((QByteArray("Salted__") + Salt + ReadFile(Body)).toHex());

    QString Text;
    EXPECT_TRUE(DecryptTextSalted(Hex, Case.PassPhrase, Text));
    EXPECT_EQ(Text, Case.Text);
  }
  QString Text;
  // The committed file pins the format over time: a change that altered both encryption and
  // decryption alike would still fail on it.
  EXPECT_TRUE(DecryptTextSalted(CommittedContainer("secret-under-phrase.bin"), QStringLiteral("phrase"), Text));
  EXPECT_EQ(Text, QStringLiteral("secret"));
}

TEST(SaltedCipherTest, StoredLengthGrowsByWholeBlocksAndSaltsDiffer) {
  struct TCase {
    qsizetype Units;
    qsizetype HexLength;
  };
  // Header 16 bytes, then the UTF-16 bytes padded to the next whole 16 (always 1 to 16 more).
  const TCase Cases[] = {{1, 64}, {7, 64}, {8, 96}, {15, 96}, {16, 128}};
  for (const TCase& Case : Cases) {
    const QString Text(Case.Units, QLatin1Char('x'));
    QString First;
    QString Second;
    ASSERT_TRUE(EncryptTextSalted(Text, QStringLiteral("phrase"), First));
    ASSERT_TRUE(EncryptTextSalted(Text, QStringLiteral("phrase"), Second));
    EXPECT_EQ(First.size(), Case.HexLength) << Case.Units;
    // The first 16 digits are the marker, and the 16 after them are the eight bytes of salt.
    EXPECT_NE(First.mid(16, 16), Second.mid(16, 16)) << "a fresh salt every time";
    QString Back;
    EXPECT_TRUE(DecryptTextSalted(First.toLower(), QStringLiteral("phrase"), Back)) << "lower-case digits read too";
    EXPECT_EQ(Back, Text);
  }
}

// An empty text is no failure in either direction and is stored as an empty string, but an empty
// pass phrase is refused. The output starts as "stale" to show that it is emptied on success and
// on failure alike.
TEST(SaltedCipherTest, EmptyTextsAndPassPhrases) {
  QString Out = QStringLiteral("stale");
  EXPECT_TRUE(EncryptTextSalted(QString(), QStringLiteral("phrase"), Out));
  EXPECT_TRUE(Out.isEmpty());
  Out = QStringLiteral("stale");
  EXPECT_FALSE(EncryptTextSalted(QStringLiteral("secret"), QString(), Out));
  EXPECT_TRUE(Out.isEmpty());
  Out = QStringLiteral("stale");
  EXPECT_TRUE(DecryptTextSalted(QString(), QStringLiteral("phrase"), Out));
  EXPECT_TRUE(Out.isEmpty());
  EXPECT_FALSE(DecryptTextSalted(QStringLiteral("53616C7465645F5F"), QString(), Out));
}

TEST(SaltedCipherTest, WhatDoesNotOpenIsRefusedNeverReturnedAsItIs) {
  // A fixed container, so that every row fails the same way in every run.
  const QString Good = CommittedContainer("secret-under-phrase.bin");
  // 64 digits are 32 bytes: 16 of marker and salt, then one block for the 12 bytes of "secret".
  // The cuts in the table below count on this length.
  ASSERT_EQ(Good.size(), 64);
  QString Flipped = Good;
  // The replacement always differs from the digit it replaces, so the last cipher byte really
  // changes.
  Flipped[Flipped.size() - 1] = Flipped.back() == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
  struct TCase {
    const char* Name;
    QString Stored;
    QString PassPhrase;
  };
  // The first 32 digits are marker and salt, so left(32) has no cipher block and mid(32) has
  // nothing else. Two digits less leave 31 bytes, a block of 15. A wrong key can give
  // valid-looking padding by chance, which is why the last rows need a container that does not
  // change from run to run.
  const TCase Cases[] = {
      {"plain text", QStringLiteral("secret"), QStringLiteral("phrase")},
      {"not hexadecimal", QStringLiteral("G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1"),
       QStringLiteral("phrase")},
      {"header alone", Good.left(32), QStringLiteral("phrase")},
      {"no salted header", Good.mid(32), QStringLiteral("phrase")},
      {"cut inside a block", Good.left(Good.size() - 2), QStringLiteral("phrase")},
      {"last block altered", Flipped, QStringLiteral("phrase")},
      {"other pass phrase", Good, QStringLiteral("Phrase")},
  };
  for (const TCase& Case : Cases) {
    QString Text = QStringLiteral("stale");
    EXPECT_FALSE(DecryptTextSalted(Case.Stored, Case.PassPhrase, Text)) << Case.Name;
    EXPECT_TRUE(Text.isEmpty()) << Case.Name;
  }
}

TEST(SaltedCipherTest, StreamsCarryAnyBytesButTextsNeedWholeCodeUnits) {
  QBuffer Plain;
  QBuffer Container;
  QBuffer Back;
  ASSERT_TRUE(Plain.open(QIODevice::ReadWrite) && Container.open(QIODevice::ReadWrite) &&
              Back.open(QIODevice::ReadWrite));
  Plain.write("abc");
  // Plain stands at position 3 after the write and is not rewound here, so the call has to read
  // its source from the start by itself.
  ASSERT_TRUE(EncryptStreamSalted(&Plain, QStringLiteral("phrase"), &Container));
  // The result is handed over rewound, and the decryption below relies on the container being
  // readable from its first byte.
  EXPECT_EQ(Container.pos(), 0);
  ASSERT_TRUE(DecryptStreamSalted(&Container, QStringLiteral("phrase"), &Back));
  EXPECT_EQ(Back.data(), QByteArray("abc"));

  // Three bytes are no UTF-16 text.
  const QString Hex = QString::fromLatin1(Container.data().toHex());
  QString Text = QStringLiteral("stale");
  // The container opens properly, as the stream call above showed. It is the odd number of bytes
  // that makes the text call refuse it.
  EXPECT_FALSE(DecryptTextSalted(Hex, QStringLiteral("phrase"), Text));
  EXPECT_TRUE(Text.isEmpty());
}

TEST(SaltedCipherTest, APassPhraseSecretIsKeptForTheRun) {
  QByteArray First;
  QByteArray Again;
  QByteArray Other;
  ASSERT_TRUE(PassPhraseSecret(QStringLiteral("phrase"), First));
  // Another phrase is derived in between, so a kept secret that was returned without regard to its
  // phrase would show up in the comparisons below.
  ASSERT_TRUE(PassPhraseSecret(QStringLiteral("other phrase"), Other));
  ASSERT_TRUE(PassPhraseSecret(QStringLiteral("phrase"), Again));
  // The secret is 32 bytes written as hexadecimal digits.
  EXPECT_EQ(First.size(), 64);
  EXPECT_EQ(Again, First);
  EXPECT_NE(Other, First);
  QByteArray None = "stale";
  EXPECT_FALSE(PassPhraseSecret(QString(), None));
  EXPECT_TRUE(None.isEmpty());
}

TEST(SaltedCipherTest, DerivationNeedsAnEightByteSaltAndACipher) {
  QByteArray Key;
  QByteArray IV;
  EXPECT_TRUE(DeriveKeyAndIV("p", EVP_aes_256_cbc(), QByteArray(8, 's'), Key, IV));
  // AES-256 takes a key of 32 bytes, and CBC an IV of one block, 16 bytes.
  EXPECT_EQ(Key.size(), 32);
  EXPECT_EQ(IV.size(), 16);
  EXPECT_FALSE(DeriveKeyAndIV("p", EVP_aes_256_cbc(), QByteArray(7, 's'), Key, IV));
  // Both arrays were filled by the successful call above, so this shows that a refusal clears
  // them.
  EXPECT_TRUE(Key.isEmpty() && IV.isEmpty());
  EXPECT_FALSE(DeriveKeyAndIV("p", EVP_aes_256_cbc(), QByteArray(), Key, IV));
  EXPECT_FALSE(DeriveKeyAndIV("p", nullptr, QByteArray(8, 's'), Key, IV));
}

}  // namespace
