/*
 * Checks that texts and streams protected with a key file and an entropy value open again only
 * with the same two, and that failures give empty results or false. The fixture points the
 * process-wide key file setting into a temporary folder before each test and resets it afterwards.
 * Text tests go through ProtectText and UnprotectText; the last test carries bytes between blobs
 * and streams and then through the stream versions of both steps.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "foundation/uProtectedData.h"
#include "platform/win/UserProtection.h"

namespace {

class ProtectedDataTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    win::SetUserProtectionKeyFile(FDir.filePath(QStringLiteral("user.key")));
  }
  // Runs before FDir is destroyed, so the setting does not go on naming a file in a removed
  // folder.
  void TearDown() override { win::SetUserProtectionKeyFile(QString()); }

  QTemporaryDir FDir;
};

const QString kEntropy = QStringLiteral("entropy");

TEST_F(ProtectedDataTest, TextsRoundTripAsUpperCaseHexThatDiffersEveryTime) {
  // Umlauts and a character outside the basic plane, two UTF-16 units in a QString, show that the
  // text encoding loses nothing.
  const QString Password = QStringLiteral("pässwörd 😀");
  const QString First = ProtectText(Password, kEntropy);
  const QString Second = ProtectText(Password, kEntropy);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^([0-9A-F]{2})+$")).match(First).hasMatch()) << First.toStdString();
  EXPECT_NE(First, Second);
  EXPECT_EQ(UnprotectText(First, kEntropy), Password);
  // Stored text is written in capitals, but lower-case digits must open as well.
  EXPECT_EQ(UnprotectText(Second.toLower(), kEntropy), Password);
}

TEST_F(ProtectedDataTest, WhatDoesNotOpenReadsAsEmpty) {
  const QString Stored = ProtectText(QStringLiteral("secret"), kEntropy);
  ASSERT_FALSE(Stored.isEmpty());
  struct TCase {
    const char* Name;
    QString Stored;
    QString Entropy;
  };
  // Each row must read as empty rather than as damaged text. "cut short" drops two digits, exactly
  // one byte, so what is left is still valid hexadecimal and the content itself must be rejected.
  const TCase Cases[] = {
      {"other entropy", Stored, QStringLiteral("other")},
      {"no entropy", Stored, QString()},
      {"plain text", QStringLiteral("secret"), kEntropy},
      {"not hexadecimal", QStringLiteral("G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1G1"),
       kEntropy},
      {"cut short", Stored.left(Stored.size() - 2), kEntropy},
      {"empty", QString(), kEntropy},
  };
  for (const TCase& Case : Cases) EXPECT_EQ(UnprotectText(Case.Stored, Case.Entropy), QString()) << Case.Name;

  // Text and entropy are right here; only the key file differs, so the key alone must decide.
  win::SetUserProtectionKeyFile(FDir.filePath(QStringLiteral("someone-else.key")));
  EXPECT_EQ(UnprotectText(Stored, kEntropy), QString());
}

TEST_F(ProtectedDataTest, EmptyInputsAndUnusableKeysGiveEmptyTexts) {
  EXPECT_EQ(ProtectText(QString(), kEntropy), QString());
  EXPECT_EQ(ProtectText(QStringLiteral("secret"), QString()), QString());
  // A key file in a place that cannot be made.
  win::SetUserProtectionKeyFile(QStringLiteral("/proc/quillmere/user.key"));
  EXPECT_EQ(ProtectText(QStringLiteral("secret"), kEntropy), QString());
}

TEST_F(ProtectedDataTest, BlobsAndStreams) {
  QBuffer Stream;
  ASSERT_TRUE(Stream.open(QIODevice::ReadWrite));
  QByteArray Blob = "stale";
  EXPECT_FALSE(StreamToDataBlob(&Stream, Blob)) << "an empty stream";
  EXPECT_TRUE(Blob.isEmpty());
  EXPECT_FALSE(StreamToDataBlob(nullptr, Blob));
  EXPECT_FALSE(DataBlobToStream(QByteArray(), &Stream));
  EXPECT_FALSE(DataBlobToStream("abc", nullptr));

  ASSERT_TRUE(DataBlobToStream("abc", &Stream));
  // Writing a blob rewinds the stream, so it can be handed straight to a reader.
  EXPECT_EQ(Stream.pos(), 0);
  ASSERT_TRUE(StreamToDataBlob(&Stream, Blob));
  EXPECT_EQ(Blob, QByteArray("abc"));
  // The target must be empty: "x" written over "abc" would leave "xbc".
  EXPECT_FALSE(DataBlobToStream("x", &Stream)) << "old bytes would trail the blob";
  EXPECT_EQ(Stream.data(), QByteArray("abc"));

  QBuffer Entropy;
  QBuffer Empty;
  QBuffer Protected;
  ASSERT_TRUE(Entropy.open(QIODevice::ReadWrite) && Empty.open(QIODevice::ReadWrite) &&
              Protected.open(QIODevice::ReadWrite));
  // The write leaves the position at 1, the end of the data, so the successful call below shows
  // that the entropy is read from the start.
  Entropy.write("e");
  EXPECT_FALSE(ProtectStreamData(&Stream, &Empty, &Protected)) << "entropy must not be empty";
  ASSERT_TRUE(ProtectStreamData(&Stream, &Entropy, &Protected));
  QBuffer Back;
  ASSERT_TRUE(Back.open(QIODevice::ReadWrite));
  ASSERT_TRUE(UnprotectStreamData(&Protected, &Entropy, &Back));
  EXPECT_EQ(Back.data(), QByteArray("abc"));
}

}  // namespace
