// Base64 and quoted-printable text arrives in mail parts and vCard values from anyone;
// the decoders must never crash, overrun or hang, and bytes encoded by us must decode
// back unchanged.
#include <QBuffer>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "foundation/uCodePages.h"
#include "foundation/uEncodings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray bytes(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  const QString latin1 = QString::fromLatin1(bytes);
  const QString utf16 = QString::fromUtf8(bytes);

  (void)Base64DecodeText(latin1);
  (void)Base64DecodeText(utf16);
  QString byteString;
  (void)QPDecodeToByteString(latin1, byteString);
  (void)QPDecodeToByteString(utf16, byteString);
  QBuffer target;
  if (!target.open(QIODevice::ReadWrite)) return 0;
  (void)QPDecodeToStream(latin1, &target);

  // Our own Base64 of the bytes decodes to the bytes.
  QByteArray copy = bytes;
  QBuffer source(&copy);
  QBuffer encoded;
  if (!source.open(QIODevice::ReadOnly) || !encoded.open(QIODevice::ReadWrite)) return 0;
  if (!Base64EncodeStream(&source, &encoded)) std::abort();
  const QString text = QString::fromLatin1(encoded.data());
  if (ByteStringToBytes(Base64DecodeText(text)) != bytes) std::abort();

  // Quoted-printable of bytes without line breaks, written the plain way, decodes back.
  QString quoted;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 33 && byte <= 126 && byte != '=') {
      quoted += QLatin1Char(c);
    } else {
      quoted += QStringLiteral("=%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    }
  }
  if (!bytes.isEmpty()) {
    if (!QPDecodeToByteString(quoted, byteString) || ByteStringToBytes(byteString) != bytes) std::abort();
  }
  return 0;
}
