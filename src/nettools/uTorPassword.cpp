#include "nettools/uTorPassword.h"

#include <openssl/rand.h>

#include <QCryptographicHash>

namespace {

constexpr int kPasswordBytes = 24;
constexpr qsizetype kSaltBytes = 8;
// Tor's count byte: 65,536 bytes of salt and password are hashed.
constexpr unsigned char kCountByte = 0x60;
constexpr int kExpBias = 6;
// Keeps the torrc salt apart from any other use of a hash of the password.
constexpr char kSaltContext[] = "Quillmere torrc salt";

}  // namespace

QString MakeTorControlPassword() {
  unsigned char Bytes[kPasswordBytes];
  if (RAND_bytes(Bytes, kPasswordBytes) != 1) return {};
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(Bytes), kPasswordBytes).toHex());
}

QByteArray TorHashPassword(const QByteArray& aPassword, const QByteArray& aSalt) {
  if (aSalt.size() != kSaltBytes) return {};
  const QByteArray Block = aSalt + aPassword;
  qint64 Count = qint64(16 + (kCountByte & 15)) << ((kCountByte >> 4) + kExpBias);
  if (Count < Block.size()) Count = Block.size();
  QCryptographicHash Sha1(QCryptographicHash::Sha1);
  while (Count > 0) {
    const qsizetype Take = Count >= Block.size() ? Block.size() : static_cast<qsizetype>(Count);
    Sha1.addData(QByteArrayView(Block.constData(), Take));
    Count -= Take;
  }
  const QByteArray Key = aSalt + char(kCountByte) + Sha1.result();
  return "16:" + Key.toHex().toUpper();
}

QByteArray TorrcSalt(const QByteArray& aPassword) {
  QCryptographicHash Sha256(QCryptographicHash::Sha256);
  Sha256.addData(QByteArrayView(kSaltContext, sizeof(kSaltContext)));
  Sha256.addData(aPassword);
  return Sha256.result().left(kSaltBytes);
}

QByteArray TorrcContent(const QString& aPassword) {
  const QByteArray Password = aPassword.toUtf8();
  return "ControlPort " + QByteArray::number(kTorControlPort) + "\r\n" + "HashedControlPassword " +
         TorHashPassword(Password, TorrcSalt(Password)) + "\r\n" + "ClientOnly 1\r\n" + "AvoidDiskWrites 1\r\n";
}

QString TorrcDigest(const QByteArray& aContent) {
  return QString::fromLatin1(QCryptographicHash::hash(aContent, QCryptographicHash::Md5).toHex().toUpper());
}
