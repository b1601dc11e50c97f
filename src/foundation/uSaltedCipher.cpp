/*
 * Enciphers and opens salted containers at two levels: the text functions wrap UTF-16 text and
 * hexadecimal around the stream functions, which build or take apart the container. Both
 * directions go through InitCipher, which fetches the pass-phrase secret and derives key and
 * vector from it and the container's salt, and then hand the whole input to RunCipher. The only
 * state shared between calls is the cached secret behind its lock. Destinations are written only
 * after the cipher has finished without error.
 */
#include "foundation/uSaltedCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <memory>
#include <mutex>

#include "foundation/uEncodings.h"
#include "foundation/uStreams.h"

namespace {

constexpr char kSaltedMagic[] = "Salted__";
// The array has 9 bytes with its closing null; the container holds only the first 8.
constexpr int kSaltedMagicSize = 8;
constexpr int kHeaderSize = kSaltedMagicSize + kSaltedCipherSaltSize;
constexpr int kUtf16CodePage = 1200;

struct TCipherCtxFree {
  void operator()(EVP_CIPHER_CTX* aCtx) const { EVP_CIPHER_CTX_free(aCtx); }
};
using TCipherCtx = std::unique_ptr<EVP_CIPHER_CTX, TCipherCtxFree>;

// Key material and plain bytes are wiped before their memory goes back.
struct TSecret {
  QByteArray Bytes;
  ~TSecret() {
    // data() detaches an array that shares its memory, so wiping a borrowed copy of the cached
    // secret leaves the cache itself intact.
    if (!Bytes.isEmpty()) OPENSSL_cleanse(Bytes.data(), Bytes.size());
  }
};

const unsigned char* Bytes(const QByteArray& aArray) {
  return reinterpret_cast<const unsigned char*>(aArray.constData());
}

unsigned char* Bytes(QByteArray& aArray) { return reinterpret_cast<unsigned char*>(aArray.data()); }

// Puts the low byte first whatever the host's byte order, so a pass phrase gives the same secret
// on any machine: U+20AC becomes AC 20.
QByteArray Utf16Bytes(const QString& aText) {
  QByteArray Result(aText.size() * 2, Qt::Uninitialized);
  for (qsizetype I = 0; I < aText.size(); ++I) {
    const char16_t Unit = aText.at(I).unicode();
    Result[2 * I] = static_cast<char>(Unit & 0xFF);
    Result[2 * I + 1] = static_cast<char>(Unit >> 8);
  }
  return Result;
}

// Runs the whole input through an initialised context; false on any failure.
bool RunCipher(EVP_CIPHER_CTX* aCtx, bool aEncrypt, const unsigned char* aInput, int aInputSize, QByteArray& aOutput) {
  // Padding can add up to one block: with 16-byte blocks, 5 bytes grow to 16 and 16 bytes to 32,
  // so input plus one block is enough.
  aOutput = QByteArray(aInputSize + EVP_CIPHER_CTX_get_block_size(aCtx), Qt::Uninitialized);
  int Length = 0;
  int Final = 0;
  const bool Done = aEncrypt ? EVP_EncryptUpdate(aCtx, Bytes(aOutput), &Length, aInput, aInputSize) == 1 &&
                                   EVP_EncryptFinal_ex(aCtx, Bytes(aOutput) + Length, &Final) == 1
                             : EVP_DecryptUpdate(aCtx, Bytes(aOutput), &Length, aInput, aInputSize) == 1 &&
                                   EVP_DecryptFinal_ex(aCtx, Bytes(aOutput) + Length, &Final) == 1;
  // On decryption the final step checks the padding, so blocks already deciphered may be in the
  // buffer when it fails; they are wiped.
  if (!Done) {
    OPENSSL_cleanse(aOutput.data(), aOutput.size());
    aOutput.clear();
    return false;
  }
  // Update may hold data back for the final step: one deciphered block with 5 plain bytes gives 0
  // and then 5.
  aOutput.truncate(Length + Final);
  return true;
}

// The one pass-phrase secret of the run, known by the digest of its pass phrase so
// that the pass phrase itself is not kept. Guarded by its lock, under which the
// derivation runs too: threads asking at once derive it once.
struct TSecretCache {
  std::mutex Lock;
  QByteArray PassPhraseDigest;
  TSecret Secret;
};

TSecretCache& SecretCache() {
  static TSecretCache Cache;
  return Cache;
}

constexpr int kSecretSize = 32;

// Serves both directions, since the same pass phrase and salt must lead to the same key and
// vector. OpenSSL copies both into the context, so the local ones may be wiped on return.
bool InitCipher(EVP_CIPHER_CTX* aCtx, bool aEncrypt, const QString& aPassPhrase, const QByteArray& aSalt) {
  const EVP_CIPHER* Cipher = EVP_aes_256_cbc();
  TSecret PassPhrase;
  TSecret Key;
  TSecret IV;
  if (!PassPhraseSecret(aPassPhrase, PassPhrase.Bytes) ||
      !DeriveKeyAndIV(PassPhrase.Bytes, Cipher, aSalt, Key.Bytes, IV.Bytes)) {
    return false;
  }
  return aEncrypt ? EVP_EncryptInit_ex(aCtx, Cipher, nullptr, Bytes(Key.Bytes), Bytes(IV.Bytes)) == 1
                  : EVP_DecryptInit_ex(aCtx, Cipher, nullptr, Bytes(Key.Bytes), Bytes(IV.Bytes)) == 1;
}

}  // namespace

bool PassPhraseSecret(const QString& aPassPhrase, QByteArray& aSecret) {
  aSecret.clear();
  if (aPassPhrase.isEmpty()) return false;
  const TSecret PassPhrase{Utf16Bytes(aPassPhrase)};
  const QByteArray Digest = QCryptographicHash::hash(PassPhrase.Bytes, QCryptographicHash::Sha256);
  TSecretCache& Cache = SecretCache();
  const std::lock_guard<std::mutex> Guard(Cache.Lock);
  // One secret is kept at a time: another pass phrase replaces it, and two used in turn are
  // derived anew at each change.
  if (Cache.PassPhraseDigest != Digest || Cache.Secret.Bytes.isEmpty()) {
    TSecret Derived{QByteArray(kSecretSize, Qt::Uninitialized)};
    const QByteArray Salt(kSaltedCipherPassPhraseSalt);
    // A failed derivation returns before the cache is touched, so the digest and the secret kept
    // there still belong together.
    if (PKCS5_PBKDF2_HMAC(PassPhrase.Bytes.constData(), PassPhrase.Bytes.size(), Bytes(Salt), Salt.size(),
                          kSaltedCipherIterations, EVP_sha256(), kSecretSize, Bytes(Derived.Bytes)) != 1) {
      return false;
    }
    if (!Cache.Secret.Bytes.isEmpty()) OPENSSL_cleanse(Cache.Secret.Bytes.data(), Cache.Secret.Bytes.size());
    // 32 raw bytes become 64 digits; these digits, not the raw bytes, are the input of
    // DeriveKeyAndIV.
    Cache.Secret.Bytes = Derived.Bytes.toHex();
    Cache.PassPhraseDigest = Digest;
  }
  aSecret = Cache.Secret.Bytes;
  return true;
}

bool DeriveKeyAndIV(const QByteArray& aPassPhraseSecret, const EVP_CIPHER* aCipher, const QByteArray& aSalt,
                    QByteArray& aKey, QByteArray& aIV) {
  aKey.clear();
  aIV.clear();
  if (!aCipher || aSalt.size() != kSaltedCipherSaltSize) return false;
  const int KeySize = EVP_CIPHER_get_key_length(aCipher);
  const int IVSize = EVP_CIPHER_get_iv_length(aCipher);
  if (KeySize <= 0 || IVSize < 0) return false;
  // One round: the pass phrase's costly derivation is behind the secret already.
  TSecret Derived{QByteArray(KeySize + IVSize, Qt::Uninitialized)};
  if (PKCS5_PBKDF2_HMAC(aPassPhraseSecret.constData(), aPassPhraseSecret.size(), Bytes(aSalt), aSalt.size(), 1,
                        EVP_sha256(), Derived.Bytes.size(), Bytes(Derived.Bytes)) != 1) {
    return false;
  }
  // For AES-256-CBC 48 bytes were derived: the first 32 are the key, the last 16 the vector.
  aKey = Derived.Bytes.left(KeySize);
  aIV = Derived.Bytes.mid(KeySize);
  return true;
}

bool EncryptStreamSalted(QIODevice* aPlain, const QString& aPassPhrase, QIODevice* aDest) {
  TSecret Plain;
  if (!aDest || !StreamToBytes(aPlain, Plain.Bytes)) return false;
  QByteArray Salt(kSaltedCipherSaltSize, Qt::Uninitialized);
  // A new salt for each container gives equal texts different keys and different ciphertexts.
  if (RAND_bytes(Bytes(Salt), Salt.size()) != 1) return false;
  const TCipherCtx Ctx(EVP_CIPHER_CTX_new());
  QByteArray Ciphertext;
  if (!Ctx || !InitCipher(Ctx.get(), true, aPassPhrase, Salt) ||
      !RunCipher(Ctx.get(), true, Bytes(Plain.Bytes), Plain.Bytes.size(), Ciphertext)) {
    return false;
  }
  return BytesToStream(QByteArray(kSaltedMagic, kSaltedMagicSize) + Salt + Ciphertext, aDest);
}

bool DecryptStreamSalted(QIODevice* aContainer, const QString& aPassPhrase, QIODevice* aDest) {
  QByteArray Container;
  if (!aDest || !StreamToBytes(aContainer, Container)) return false;
  // Only whole containers are opened: without the salt there is nothing this
  // program wrote, and an undecipherable value must never pass as plain text.
  if (Container.size() <= kHeaderSize || !Container.startsWith(QByteArray(kSaltedMagic, kSaltedMagicSize))) {
    return false;
  }
  const QByteArray Salt = Container.mid(kSaltedMagicSize, kSaltedCipherSaltSize);
  const TCipherCtx Ctx(EVP_CIPHER_CTX_new());
  TSecret Plain;
  if (!Ctx || !InitCipher(Ctx.get(), false, aPassPhrase, Salt) ||
      !RunCipher(Ctx.get(), false, Bytes(Container) + kHeaderSize, Container.size() - kHeaderSize, Plain.Bytes)) {
    return false;
  }
  return !Plain.Bytes.isEmpty() && BytesToStream(Plain.Bytes, aDest);
}

bool EncryptTextSalted(const QString& aPlain, const QString& aPassPhrase, QString& aHex) {
  aHex.clear();
  // Tested before the pass phrase, so an empty text needs none.
  if (aPlain.isEmpty()) return true;
  if (aPassPhrase.isEmpty()) return false;
  QBuffer Plain;
  QBuffer Container;
  const bool Done = Plain.open(QIODevice::ReadWrite) && Container.open(QIODevice::ReadWrite) &&
                    StringToStream(aPlain, kUtf16CodePage, &Plain) &&
                    EncryptStreamSalted(&Plain, aPassPhrase, &Container) && StreamToHex(&Container, aHex);
  // Runs whether or not the chain succeeded, as the buffer may hold the plain text either way.
  OPENSSL_cleanse(Plain.buffer().data(), Plain.buffer().size());
  if (!Done) aHex.clear();
  return Done;
}

bool DecryptTextSalted(const QString& aHex, const QString& aPassPhrase, QString& aPlain) {
  aPlain.clear();
  if (aHex.isEmpty()) return true;
  if (aPassPhrase.isEmpty()) return false;
  QBuffer Container;
  QBuffer Plain;
  // An odd number of bytes cannot be UTF-16 and is refused before the conversion.
  const bool Done = Container.open(QIODevice::ReadWrite) && Plain.open(QIODevice::ReadWrite) &&
                    HexToStream(aHex, &Container) && DecryptStreamSalted(&Container, aPassPhrase, &Plain) &&
                    Plain.size() % 2 == 0 && StreamToString(&Plain, kUtf16CodePage, aPlain);
  OPENSSL_cleanse(Plain.buffer().data(), Plain.buffer().size());
  if (!Done) aPlain.clear();
  return Done;
}
