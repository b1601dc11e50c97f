/*
 * Checks how passwords are stored in three modes chosen by the start-up flags: protected for the
 * user when installed, as a salted container when portable, and unchanged when the portable folder
 * is read-only. Encrypting and decrypting both depend on the mode set at the time of the call, so
 * a test must switch modes before each step. Apart from the read-only mode, a value that does not
 * open reads as empty.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "foundation/TestHost.h"
#include "foundation/uSaltedCipher.h"
#include "foundation/uStoredPasswords.h"
#include "platform/win/UserProtection.h"

namespace {

// The start-up flags are pinned per test; the user's key lives in the test's tree.
class StoredPasswordsTest : public testing::Test {
 protected:
  // FHost is built before SetUp and destroyed after TearDown, so its root can be used throughout.
  void SetUp() override { win::SetUserProtectionKeyFile(FHost.Root() + QStringLiteral("/home/user.key")); }
  void TearDown() override { win::SetUserProtectionKeyFile(QString()); }

  // The first flag means portable, the second a writable data folder. Being static, these helpers
  // can be passed as plain function pointers in the loops below.
  static void Installed() { SetStartUpFlags(false, true); }
  static void Portable() { SetStartUpFlags(true, true); }
  static void PortableReadOnly() { SetStartUpFlags(true, false); }

  // Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value; after a
  // failure the test goes on with whatever is in Result.
  static QString Stored(const QString& aPlain) {
    QString Result;
    EXPECT_TRUE(EncryptStoredPassword(aPlain, Result));
    return Result;
  }

  TTestHost FHost;
};

const QString kPassword = QStringLiteral("pässwörd");

// A file that cannot be opened gives an empty string, which decrypts to empty. The later check
// that the container opens to kPassword catches this. The hexadecimal digits are lower case here,
// so decrypting must accept both cases.
QString CommittedContainer(const char* aName) {
  QFile File(QStringLiteral(QUILL_TEST_DATA_DIR "/foundation/data/salted/") + QString::fromLatin1(aName));
  return File.open(QIODevice::ReadOnly) ? QString::fromLatin1(File.readAll().toHex()) : QString();
}

TEST_F(StoredPasswordsTest, AnEmptyValueStaysEmptyInEveryMode) {
  for (void (*Mode)() : {&Installed, &Portable, &PortableReadOnly}) {
    Mode();
    // The old content shows that the call clears its output instead of leaving it alone.
    QString Result = QStringLiteral("stale");
    EXPECT_TRUE(EncryptStoredPassword(QString(), Result));
    EXPECT_TRUE(Result.isEmpty());
    EXPECT_EQ(DecryptStoredPassword(QString()), QString());
  }
}

TEST_F(StoredPasswordsTest, InstalledValuesAreProtectedForTheUserAndDifferEveryTime) {
  Installed();
  const QString First = Stored(kPassword);
  const QString Second = Stored(kPassword);
  EXPECT_NE(First, Second);
  EXPECT_FALSE(First.contains(QStringLiteral("53616C7465645F5F")));
  EXPECT_EQ(DecryptStoredPassword(First), kPassword);
  EXPECT_EQ(DecryptStoredPassword(Second), kPassword);
  EXPECT_EQ(DecryptStoredPassword(kPassword), QString()) << "a value stored in clear is not a password";

  // When the value cannot be protected the save must fail: nothing to store.
  win::SetUserProtectionKeyFile(FHost.Root() + QStringLiteral("/home"));
  QString Result = QStringLiteral("stale");
  EXPECT_FALSE(EncryptStoredPassword(kPassword, Result));
  EXPECT_TRUE(Result.isEmpty());
}

TEST_F(StoredPasswordsTest, PortableValuesAreSaltedContainersUnderThePassPhrase) {
  Portable();
  const QString Value = Stored(kPassword);
  EXPECT_TRUE(Value.startsWith(QStringLiteral("53616C7465645F5F")));
  // The header takes 16 bytes, the text 8 x 2 = 16 and the padding 16; 48 bytes make 96
  // hexadecimal digits.
  EXPECT_EQ(Value.size(), 96) << "header, the 16 bytes of 8 code units, a whole block of padding";
  EXPECT_EQ(DecryptStoredPassword(Value), kPassword);
  QString Plain;
  EXPECT_TRUE(DecryptTextSalted(Value, StoredPasswordPassPhrase(), Plain));
  EXPECT_EQ(Plain, kPassword);

  // The user's own pass phrase from the settings file replaces the built-in one.
  // A container made once under a fixed salt (data/salted) shows it the same way
  // in every run.
  const QString BuiltIn = StoredPasswordPassPhrase();
  EXPECT_FALSE(BuiltIn.isEmpty());
  const QString UnderOld = CommittedContainer("password-under-old-phrase.bin");
  EXPECT_EQ(DecryptStoredPassword(UnderOld), QString()) << "not under the built-in phrase";
  // The pass phrase is looked up again after each rewrite of the file, with no reset in between.
  ASSERT_TRUE(FHost.WriteSettingsFile("PortablePassPhrase=old phrase\r\n"));
  EXPECT_EQ(DecryptStoredPassword(UnderOld), kPassword);
  ASSERT_TRUE(FHost.WriteSettingsFile("PortablePassPhrase=my own phrase\r\n"));
  EXPECT_EQ(StoredPasswordPassPhrase(), QStringLiteral("my own phrase"));
  EXPECT_EQ(DecryptStoredPassword(UnderOld), QString()) << "stored under the old phrase";
  const QString Own = Stored(kPassword);
  EXPECT_TRUE(DecryptTextSalted(Own, QStringLiteral("my own phrase"), Plain));
  EXPECT_EQ(Plain, kPassword);
}

TEST_F(StoredPasswordsTest, ValuesThatDoNotOpenReadAsEmptyNeverAsThemselves) {
  // The mode is switched before each value is made, which gives one value per format for the cross
  // checks below.
  Installed();
  const QString InstalledValue = Stored(kPassword);
  Portable();
  const QString PortableValue = Stored(kPassword);

  struct TCase {
    const char* Name;
    void (*Mode)();
    QString Stored;
  };
  // The hexadecimal case is 16 well-formed bytes without the container header, so valid digits
  // alone are not enough.
  const TCase Cases[] = {
      {"portable: clear text", &Portable, kPassword},
      {"portable: hexadecimal of no container", &Portable, QStringLiteral("00112233445566778899AABBCCDDEEFF")},
      {"portable: a value of installed mode", &Portable, InstalledValue},
      {"installed: a value of portable mode", &Installed, PortableValue},
  };
  for (const TCase& Case : Cases) {
    Case.Mode();
    EXPECT_EQ(DecryptStoredPassword(Case.Stored), QString()) << Case.Name;
  }
}

TEST_F(StoredPasswordsTest, AReadOnlyPortableFolderKeepsValuesAsTheyAre) {
  // The databases then live in memory only and are never written.
  PortableReadOnly();
  // With the second flag false, both directions hand the text through, clear text included.
  EXPECT_EQ(Stored(kPassword), kPassword);
  EXPECT_EQ(DecryptStoredPassword(kPassword), kPassword);
}

}  // namespace
