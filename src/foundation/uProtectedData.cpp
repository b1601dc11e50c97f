#include "foundation/uProtectedData.h"

#include <openssl/crypto.h>

#include <QBuffer>

#include "foundation/uEncodings.h"
#include "foundation/uStreams.h"
#include "platform/win/UserProtection.h"

namespace {

constexpr int kUtf16CodePage = 1200;

// Plain bytes are wiped before their memory goes back.
void Wipe(QByteArray& aBytes) {
  if (!aBytes.isEmpty()) OPENSSL_cleanse(aBytes.data(), aBytes.size());
}

using TCryptCall = bool (*)(const QByteArray&, const QByteArray&, QByteArray&);

bool RunStreamCall(TCryptCall aCall, QIODevice* aSource, QIODevice* aEntropy, QIODevice* aDest) {
  QByteArray Source;
  QByteArray Entropy;
  QByteArray Result;
  const bool Done = aDest && StreamToDataBlob(aSource, Source) && StreamToDataBlob(aEntropy, Entropy) &&
                    aCall(Source, Entropy, Result) && DataBlobToStream(Result, aDest);
  Wipe(Source);
  Wipe(Result);
  return Done;
}

}  // namespace

bool StreamToDataBlob(QIODevice* aStream, QByteArray& aBlob) {
  aBlob.clear();
  return StreamToBytes(aStream, aBlob) && !aBlob.isEmpty();
}

bool DataBlobToStream(const QByteArray& aBlob, QIODevice* aStream) {
  // A stream that held more would keep a tail of old bytes behind the blob.
  if (!aStream || aBlob.isEmpty() || aStream->size() > aBlob.size()) return false;
  return BytesToStream(aBlob, aStream);
}

bool ProtectStreamData(QIODevice* aSource, QIODevice* aEntropy, QIODevice* aDest) {
  return RunStreamCall(win::CryptProtectData, aSource, aEntropy, aDest);
}

bool UnprotectStreamData(QIODevice* aSource, QIODevice* aEntropy, QIODevice* aDest) {
  return RunStreamCall(win::CryptUnprotectData, aSource, aEntropy, aDest);
}

QString ProtectText(const QString& aPlain, const QString& aEntropy) {
  if (aPlain.isEmpty() || aEntropy.isEmpty()) return {};
  QBuffer Plain;
  QBuffer Entropy;
  QBuffer Protected;
  QString Hex;
  const bool Done = Plain.open(QIODevice::ReadWrite) && Entropy.open(QIODevice::ReadWrite) &&
                    Protected.open(QIODevice::ReadWrite) && StringToStream(aPlain, kUtf16CodePage, &Plain) &&
                    StringToStream(aEntropy, kUtf16CodePage, &Entropy) &&
                    ProtectStreamData(&Plain, &Entropy, &Protected) && StreamToHex(&Protected, Hex);
  Wipe(Plain.buffer());
  return Done ? Hex : QString();
}

QString UnprotectText(const QString& aHex, const QString& aEntropy) {
  if (aHex.isEmpty() || aEntropy.isEmpty()) return {};
  QBuffer Protected;
  QBuffer Entropy;
  QBuffer Plain;
  QString Text;
  const bool Done = Protected.open(QIODevice::ReadWrite) && Entropy.open(QIODevice::ReadWrite) &&
                    Plain.open(QIODevice::ReadWrite) && HexToStream(aHex, &Protected) &&
                    StringToStream(aEntropy, kUtf16CodePage, &Entropy) &&
                    UnprotectStreamData(&Protected, &Entropy, &Plain) && Plain.size() % 2 == 0 &&
                    StreamToString(&Plain, kUtf16CodePage, Text);
  Wipe(Plain.buffer());
  return Done ? Text : QString();
}
