#include "platform/win/UserProtection.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "platform/win/LastError.h"

namespace win {
namespace {

constexpr int kKeySize = 32;
// GCM's recommended nonce size: other sizes are hashed into one, at no gain.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
// The first byte of every blob names its layout, so a later layout can be told
// apart from this one: version, nonce, ciphertext, tag.
constexpr char kBlobVersion = 1;
constexpr int kBlobOverhead = 1 + kNonceSize + kTagSize;

std::mutex& KeyFileLock() {
  static std::mutex Lock;
  return Lock;
}

QString& KeyFileOverride() {
  static QString Path;
  return Path;
}

// The key never outlives the call that needed it, and is wiped when it goes.
struct TUserKey {
  std::array<unsigned char, kKeySize> Bytes{};
  ~TUserKey() { OPENSSL_cleanse(Bytes.data(), Bytes.size()); }
};

struct TCipherCtxFree {
  void operator()(EVP_CIPHER_CTX* aCtx) const { EVP_CIPHER_CTX_free(aCtx); }
};
using TCipherCtx = std::unique_ptr<EVP_CIPHER_CTX, TCipherCtxFree>;

class TFd {
 public:
  explicit TFd(int aFd) : FFd(aFd) {}
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  ~TFd() {
    if (FFd >= 0) ::close(FFd);
  }
  int Get() const { return FFd; }
  bool Close() {
    const int Fd = FFd;
    FFd = -1;
    return Fd < 0 || ::close(Fd) == 0;
  }

 private:
  int FFd;
};

enum class TKeyRead { Read, Missing, Unusable };

// Only a key of ours alone opens anything: a key file that another user owns
// could have been planted, one that others may read is known to them. Loose
// permission bits on a file of ours are taken back; anything else refuses the key.
TKeyRead ReadKeyFile(const QByteArray& aPath, TUserKey& aKey) {
  const TFd Fd(::open(aPath.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (Fd.Get() < 0) return errno == ENOENT ? TKeyRead::Missing : TKeyRead::Unusable;
  struct stat Info {};
  if (::fstat(Fd.Get(), &Info) != 0 || !S_ISREG(Info.st_mode) || Info.st_uid != ::geteuid() ||
      Info.st_size != kKeySize) {
    return TKeyRead::Unusable;
  }
  if ((Info.st_mode & 077) != 0 && ::fchmod(Fd.Get(), Info.st_mode & 0700) != 0) return TKeyRead::Unusable;
  size_t Done = 0;
  while (Done < aKey.Bytes.size()) {
    const ssize_t Got = ::read(Fd.Get(), aKey.Bytes.data() + Done, aKey.Bytes.size() - Done);
    if (Got < 0 && errno == EINTR) continue;
    if (Got <= 0) return TKeyRead::Unusable;
    Done += static_cast<size_t>(Got);
  }
  return TKeyRead::Read;
}

bool WriteAll(int aFd, const unsigned char* aData, size_t aSize) {
  size_t Done = 0;
  while (Done < aSize) {
    const ssize_t Put = ::write(aFd, aData + Done, aSize - Done);
    if (Put < 0 && errno == EINTR) continue;
    if (Put <= 0) return false;
    Done += static_cast<size_t>(Put);
  }
  return true;
}

// The new key is written whole into a private temporary file and then linked to
// its name, which fails when the name exists: of two threads or processes making
// the key at once, one wins and the other reads the winner's key, and no reader
// ever sees a key file half written.
void CreateKeyFile(const QString& aPath) {
  const QString Folder = QFileInfo(aPath).absolutePath();
  TUserKey Key;
  if (RAND_bytes(Key.Bytes.data(), kKeySize) != 1) return;
  QByteArray Temp = QFile::encodeName(Folder + QStringLiteral("/.user-protection-XXXXXX"));
  TFd Fd(::mkostemp(Temp.data(), O_CLOEXEC));
  if (Fd.Get() < 0) return;
  // mkostemp makes the file readable and writable by this user alone (0600).
  const bool Written = WriteAll(Fd.Get(), Key.Bytes.data(), Key.Bytes.size()) && ::fsync(Fd.Get()) == 0;
  if (Fd.Close() && Written) ::link(Temp.constData(), QFile::encodeName(aPath).constData());
  ::unlink(Temp.constData());
}

// The key's folder is closed to group and others: made so when it is new, and
// taken back to that when it is ours. The folders above it are left as they are.
bool MakeKeyFolder(const QString& aFolder) {
  const QString Parent = QFileInfo(aFolder).absolutePath();
  if (!QDir().mkpath(Parent)) return false;
  const QByteArray Native = QFile::encodeName(aFolder);
  if (::mkdir(Native.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat Info {};
  if (::lstat(Native.constData(), &Info) != 0 || !S_ISDIR(Info.st_mode)) return false;
  if (Info.st_uid == ::geteuid() && (Info.st_mode & 077) != 0) return ::chmod(Native.constData(), 0700) == 0;
  return true;
}

bool LoadUserKey(TUserKey& aKey) {
  const QString Path = UserProtectionKeyFile();
  if (!MakeKeyFolder(QFileInfo(Path).absolutePath())) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  const QByteArray NativePath = QFile::encodeName(Path);
  TKeyRead Outcome = ReadKeyFile(NativePath, aKey);
  if (Outcome == TKeyRead::Missing) {
    CreateKeyFile(Path);
    Outcome = ReadKeyFile(NativePath, aKey);
  }
  if (Outcome == TKeyRead::Read) return true;
  SetLastError(Outcome == TKeyRead::Missing ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED);
  return false;
}

const unsigned char* Bytes(const QByteArray& aArray) {
  return reinterpret_cast<const unsigned char*>(aArray.constData());
}

unsigned char* Bytes(QByteArray& aArray) { return reinterpret_cast<unsigned char*>(aArray.data()); }

// The associated data is passed only when there is some: a zero-length update is
// allowed but buys nothing.
bool AddEntropy(EVP_CIPHER_CTX* aCtx, const QByteArray& aEntropy, bool aEncrypting) {
  if (aEntropy.isEmpty()) return true;
  int Unused = 0;
  return aEncrypting ? EVP_EncryptUpdate(aCtx, nullptr, &Unused, Bytes(aEntropy), aEntropy.size()) == 1
                     : EVP_DecryptUpdate(aCtx, nullptr, &Unused, Bytes(aEntropy), aEntropy.size()) == 1;
}

bool Seal(const TUserKey& aKey, const QByteArray& aData, const QByteArray& aEntropy, QByteArray& aBlob) {
  aBlob = QByteArray(kBlobOverhead + aData.size(), Qt::Uninitialized);
  aBlob[0] = kBlobVersion;
  unsigned char* Nonce = Bytes(aBlob) + 1;
  unsigned char* Cipher = Nonce + kNonceSize;
  if (RAND_bytes(Nonce, kNonceSize) != 1) return false;
  const TCipherCtx Ctx(EVP_CIPHER_CTX_new());
  int Length = 0;
  int Final = 0;
  return Ctx && EVP_EncryptInit_ex(Ctx.get(), EVP_aes_256_gcm(), nullptr, aKey.Bytes.data(), Nonce) == 1 &&
         AddEntropy(Ctx.get(), aEntropy, true) &&
         EVP_EncryptUpdate(Ctx.get(), Cipher, &Length, Bytes(aData), aData.size()) == 1 &&
         EVP_EncryptFinal_ex(Ctx.get(), Cipher + Length, &Final) == 1 && Length + Final == aData.size() &&
         EVP_CIPHER_CTX_ctrl(Ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, Cipher + aData.size()) == 1;
}

bool Open(const TUserKey& aKey, const QByteArray& aBlob, const QByteArray& aEntropy, QByteArray& aData) {
  const qsizetype DataSize = aBlob.size() - kBlobOverhead;
  const unsigned char* Nonce = Bytes(aBlob) + 1;
  const unsigned char* Cipher = Nonce + kNonceSize;
  // The tag is handed over through a non-const pointer; a copy keeps the blob untouched.
  std::array<unsigned char, kTagSize> Tag{};
  std::copy(Cipher + DataSize, Cipher + DataSize + kTagSize, Tag.begin());
  aData = QByteArray(DataSize, Qt::Uninitialized);
  const TCipherCtx Ctx(EVP_CIPHER_CTX_new());
  int Length = 0;
  int Final = 0;
  return Ctx && EVP_DecryptInit_ex(Ctx.get(), EVP_aes_256_gcm(), nullptr, aKey.Bytes.data(), Nonce) == 1 &&
         AddEntropy(Ctx.get(), aEntropy, false) &&
         EVP_DecryptUpdate(Ctx.get(), Bytes(aData), &Length, Cipher, DataSize) == 1 &&
         EVP_CIPHER_CTX_ctrl(Ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, Tag.data()) == 1 &&
         EVP_DecryptFinal_ex(Ctx.get(), Bytes(aData) + Length, &Final) == 1 && Length + Final == DataSize;
}

}  // namespace

bool CryptProtectData(const QByteArray& aData, const QByteArray& aEntropy, QByteArray& aProtected) {
  aProtected.clear();
  TUserKey Key;
  if (!LoadUserKey(Key)) return false;
  QByteArray Blob;
  if (!Seal(Key, aData, aEntropy, Blob)) {
    SetLastError(ERROR_INVALID_DATA);
    return false;
  }
  aProtected = Blob;
  return true;
}

bool CryptUnprotectData(const QByteArray& aProtected, const QByteArray& aEntropy, QByteArray& aData) {
  aData.clear();
  if (aProtected.size() < kBlobOverhead || aProtected.at(0) != kBlobVersion) {
    SetLastError(ERROR_INVALID_DATA);
    return false;
  }
  TUserKey Key;
  if (!LoadUserKey(Key)) return false;
  QByteArray Plain;
  if (!Open(Key, aProtected, aEntropy, Plain)) {
    OPENSSL_cleanse(Plain.data(), Plain.size());
    SetLastError(ERROR_INVALID_DATA);
    return false;
  }
  aData = Plain;
  return true;
}

void SetUserProtectionKeyFile(const QString& aPath) {
  const std::lock_guard<std::mutex> Guard(KeyFileLock());
  KeyFileOverride() = aPath;
}

QString UserProtectionKeyFile() {
  {
    const std::lock_guard<std::mutex> Guard(KeyFileLock());
    if (!KeyFileOverride().isEmpty()) return KeyFileOverride();
  }
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/Quillmere/user-protection.key");
}

}  // namespace win
