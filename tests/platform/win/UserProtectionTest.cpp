#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <thread>
#include <vector>

#include "platform/win/LastError.h"
#include "platform/win/UserProtection.h"

namespace {

// Each test gets its own key file in a folder that does not exist yet.
class UserProtectionTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    FKeyFile = FDir.filePath(QStringLiteral("nested/folder/user.key"));
    win::SetUserProtectionKeyFile(FKeyFile);
  }
  void TearDown() override { win::SetUserProtectionKeyFile(QString()); }

  static unsigned Mode(const QString& aPath) {
    struct stat Info {};
    return stat(QFile::encodeName(aPath).constData(), &Info) == 0 ? Info.st_mode & 07777 : 0xFFFF;
  }

  static QByteArray ReadFile(const QString& aPath) {
    QFile File(aPath);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
  }

  QTemporaryDir FDir;
  QString FKeyFile;
};

const QByteArray kSecret = QByteArrayLiteral("p\x00\xe4ss w\x00rd\xff");
const QByteArray kEntropy = QByteArrayLiteral("entropy of the caller");

TEST_F(UserProtectionTest, FirstUseMakesAPrivateKeyFileAndValuesRoundTrip) {
  QByteArray First;
  QByteArray Second;
  ASSERT_TRUE(win::CryptProtectData(kSecret, kEntropy, First));
  ASSERT_TRUE(win::CryptProtectData(kSecret, kEntropy, Second));

  struct stat Info {};
  ASSERT_EQ(stat(QFile::encodeName(FKeyFile).constData(), &Info), 0);
  EXPECT_EQ(Info.st_mode & 0777, 0600u);
  EXPECT_EQ(Info.st_size, 32);
  EXPECT_EQ(Mode(QFileInfo(FKeyFile).absolutePath()), 0700u) << "the key's folder is ours alone";

  EXPECT_NE(First, Second) << "a fresh nonce for every call";
  EXPECT_FALSE(First.contains(QByteArrayLiteral("rd\xff"))) << "the value is not kept in clear";
  for (const QByteArray& Blob : {First, Second}) {
    QByteArray Plain;
    ASSERT_TRUE(win::CryptUnprotectData(Blob, kEntropy, Plain));
    EXPECT_EQ(Plain, kSecret);
  }

  QByteArray EmptyBlob;
  QByteArray EmptyPlain = "stale";
  ASSERT_TRUE(win::CryptProtectData(QByteArray(), kEntropy, EmptyBlob));
  ASSERT_TRUE(win::CryptUnprotectData(EmptyBlob, kEntropy, EmptyPlain));
  EXPECT_TRUE(EmptyPlain.isEmpty());
}

TEST_F(UserProtectionTest, AlteredBlobsOtherEntropyAndOtherKeysFailCleanly) {
  QByteArray Blob;
  ASSERT_TRUE(win::CryptProtectData(kSecret, kEntropy, Blob));
  const QByteArray KeyBefore = ReadFile(FKeyFile);

  struct TCase {
    const char* Name;
    QByteArray Blob;
    QByteArray Entropy;
  };
  auto Flipped = [&](qsizetype aIndex) {
    QByteArray Copy = Blob;
    Copy[aIndex] = static_cast<char>(Copy[aIndex] ^ 0x01);
    return Copy;
  };
  const std::vector<TCase> Cases = {
      {"other entropy", Blob, QByteArrayLiteral("entropy of another caller")},
      {"no entropy", Blob, QByteArray()},
      {"layout byte", Flipped(0), kEntropy},
      {"nonce", Flipped(5), kEntropy},
      {"ciphertext", Flipped(14), kEntropy},
      {"tag", Flipped(Blob.size() - 1), kEntropy},
      {"cut short", Blob.left(Blob.size() - 1), kEntropy},
      {"shorter than any blob", Blob.left(12), kEntropy},
      {"empty", QByteArray(), kEntropy},
  };
  for (const TCase& Case : Cases) {
    QByteArray Plain = "stale";
    win::SetLastError(win::ERROR_SUCCESS);
    EXPECT_FALSE(win::CryptUnprotectData(Case.Blob, Case.Entropy, Plain)) << Case.Name;
    EXPECT_TRUE(Plain.isEmpty()) << Case.Name;
    EXPECT_EQ(win::GetLastError(), win::ERROR_INVALID_DATA) << Case.Name;
  }

  // Another user's (or a replaced) key opens nothing sealed under ours.
  win::SetUserProtectionKeyFile(FDir.filePath(QStringLiteral("other.key")));
  QByteArray Plain;
  EXPECT_FALSE(win::CryptUnprotectData(Blob, kEntropy, Plain));
  EXPECT_TRUE(Plain.isEmpty());
  EXPECT_EQ(ReadFile(FKeyFile), KeyBefore);
}

TEST_F(UserProtectionTest, AKeyFileThatIsNoKeyIsAnErrorAndIsNeverReplaced) {
  struct TCase {
    const char* Name;
    QByteArray Content;
  };
  const TCase Cases[] = {
      {"too short", QByteArray(31, 'k')},
      {"too long", QByteArray(33, 'k')},
      {"empty", QByteArray()},
  };
  for (const TCase& Case : Cases) {
    const QString Path = FDir.filePath(QStringLiteral("bad-%1.key").arg(Case.Name).replace(' ', '-'));
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Case.Content);
    File.close();
    win::SetUserProtectionKeyFile(Path);
    QByteArray Blob = "stale";
    EXPECT_FALSE(win::CryptProtectData(kSecret, kEntropy, Blob)) << Case.Name;
    EXPECT_TRUE(Blob.isEmpty()) << Case.Name;
    EXPECT_EQ(win::GetLastError(), win::ERROR_ACCESS_DENIED) << Case.Name;
    EXPECT_EQ(ReadFile(Path), Case.Content) << Case.Name;
  }

  // A folder in the key file's place, and a key file below a plain file.
  ASSERT_TRUE(QDir(FDir.path()).mkdir(QStringLiteral("a-folder")));
  win::SetUserProtectionKeyFile(FDir.filePath(QStringLiteral("a-folder")));
  QByteArray Blob;
  EXPECT_FALSE(win::CryptProtectData(kSecret, kEntropy, Blob));
  win::SetUserProtectionKeyFile(FDir.filePath(QStringLiteral("bad-empty.key/user.key")));
  EXPECT_FALSE(win::CryptProtectData(kSecret, kEntropy, Blob));
}

TEST_F(UserProtectionTest, ThreadsMakingTheKeyAtOnceAllUseTheSameKey) {
  constexpr int kThreads = 8;
  std::vector<QByteArray> Blobs(kThreads);
  std::vector<char> Sealed(kThreads, 0);
  std::vector<std::thread> Threads;
  for (int I = 0; I < kThreads; ++I) {
    Threads.emplace_back([&, I] { Sealed[I] = win::CryptProtectData(kSecret, kEntropy, Blobs[I]); });
  }
  for (std::thread& Thread : Threads) Thread.join();
  for (int I = 0; I < kThreads; ++I) {
    ASSERT_TRUE(Sealed[I]) << I;
    QByteArray Plain;
    EXPECT_TRUE(win::CryptUnprotectData(Blobs[I], kEntropy, Plain)) << I;
    EXPECT_EQ(Plain, kSecret) << I;
  }
  EXPECT_EQ(QDir(QFileInfo(FKeyFile).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1)
      << "no temporary key file is left behind";
}

TEST_F(UserProtectionTest, AKeyFileOthersCouldReadIsClosedOneOfAnotherOwnerRefused) {
  QByteArray Blob;
  ASSERT_TRUE(win::CryptProtectData(kSecret, kEntropy, Blob));
  const QByteArray Key = ReadFile(FKeyFile);
  const QByteArray NativeKey = QFile::encodeName(FKeyFile);
  const QByteArray NativeFolder = QFile::encodeName(QFileInfo(FKeyFile).absolutePath());

  for (const mode_t Loose : {mode_t{0644}, mode_t{0666}, mode_t{0640}}) {
    ASSERT_EQ(chmod(NativeKey.constData(), Loose), 0);
    ASSERT_EQ(chmod(NativeFolder.constData(), 0755), 0);
    QByteArray Plain;
    EXPECT_TRUE(win::CryptUnprotectData(Blob, kEntropy, Plain)) << Loose;
    EXPECT_EQ(Plain, kSecret);
    EXPECT_EQ(Mode(FKeyFile), 0600u) << "the owner's bits stay, the others go";
    EXPECT_EQ(Mode(QFileInfo(FKeyFile).absolutePath()), 0700u);
  }

  // Only root can give a file away; the tests run as root.
  constexpr uid_t kNobody = 65534;
  ASSERT_EQ(chown(NativeKey.constData(), kNobody, kNobody), 0);
  QByteArray Plain = "stale";
  win::SetLastError(win::ERROR_SUCCESS);
  EXPECT_FALSE(win::CryptUnprotectData(Blob, kEntropy, Plain));
  EXPECT_TRUE(Plain.isEmpty());
  EXPECT_EQ(win::GetLastError(), win::ERROR_ACCESS_DENIED);
  QByteArray Sealed = "stale";
  EXPECT_FALSE(win::CryptProtectData(kSecret, kEntropy, Sealed));
  EXPECT_TRUE(Sealed.isEmpty());
  EXPECT_EQ(ReadFile(FKeyFile), Key) << "never replaced";
}

}  // namespace
