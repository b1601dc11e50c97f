#pragma once
// Texts enciphered under a pass phrase in OpenSSL's salted "enc" container:
// "Salted__", 8 random bytes of salt, then the AES-256-CBC ciphertext with PKCS#7
// padding.
//
// Key and initialisation vector come in two steps. Once per run and pass phrase,
// the pass phrase's UTF-16 little-endian bytes go through PBKDF2-HMAC-SHA256 with
// the program's fixed salt into a 32-byte secret, written as 64 lower-case
// hexadecimal digits. For each container, that secret text and the container's
// own salt go through one round of PBKDF2-HMAC-SHA256, as
// `openssl enc -aes-256-cbc -pbkdf2 -iter 1 -md sha256 -pass pass:<secret>`
// derives them, so any OpenSSL opens a container given the secret. The costly
// step is paid once, however many passwords a run reads; every container still
// has a key and vector of its own.
//
// Streams are open, seekable QIODevices; a stream written here holds the result
// from position 0 and is left rewound. Nothing throws; failure is false.
#include <openssl/types.h>

#include <QByteArray>
#include <QString>

class QIODevice;

// The rounds of HMAC-SHA256 that turn a pass phrase into its secret: a few
// milliseconds once per run for the program, but a real price on every guess for
// someone who copied the program folder and tries pass phrases against it.
constexpr int kSaltedCipherIterations = 10000;
constexpr int kSaltedCipherSaltSize = 8;
// The fixed salt of the pass-phrase secret.
inline constexpr char kSaltedCipherPassPhraseSalt[] = "Quillmere portable passwords";

// The secret of a pass phrase (64 lower-case hexadecimal digits), derived on the
// first call for that pass phrase and kept for the run. False for an empty pass
// phrase or when the derivation fails.
[[nodiscard]] bool PassPhraseSecret(const QString& aPassPhrase, QByteArray& aSecret);

// Fills aKey and aIV with as many bytes as the cipher's key and vector take, from
// a pass-phrase secret and a container's salt. False when the salt is not 8 bytes
// or the derivation fails.
[[nodiscard]] bool DeriveKeyAndIV(const QByteArray& aPassPhraseSecret, const EVP_CIPHER* aCipher,
                                  const QByteArray& aSalt, QByteArray& aKey, QByteArray& aIV);

// The container of the whole plain stream, under a fresh salt. False when no salt
// can be drawn from the random generator or the cipher fails.
[[nodiscard]] bool EncryptStreamSalted(QIODevice* aPlain, const QString& aPassPhrase, QIODevice* aDest);
// The plain bytes of a container. False for anything but a whole container that
// opens under the pass phrase with sound padding and at least one plain byte.
[[nodiscard]] bool DecryptStreamSalted(QIODevice* aContainer, const QString& aPassPhrase, QIODevice* aDest);

// The container of the text's UTF-16 bytes as upper-case hexadecimal. An empty text
// gives an empty aHex and true; a text with an empty pass phrase gives false.
[[nodiscard]] bool EncryptTextSalted(const QString& aPlain, const QString& aPassPhrase, QString& aHex);
// The text back from the hexadecimal of a container. An empty aHex gives an empty
// text and true; false (empty text) when it does not open or does not hold UTF-16.
[[nodiscard]] bool DecryptTextSalted(const QString& aHex, const QString& aPassPhrase, QString& aPlain);
