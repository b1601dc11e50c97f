/*
 * Turns texts into code-page bytes and back, with the bytes held in a QByteArray or in a text of
 * one byte per character. Encoding goes through WideToBytes and decoding through
 * DecodeUpToZeroByte; both leave the mapping to the converter. No state is kept between calls.
 */
#include "foundation/uCodePages.h"

#include "foundation/uCodePageConverter.h"

namespace {
// UnicodeForms keeps its default of false, so UTF-16 and UTF-32 pages are refused.
TCodePageOptions EncodeOptions(quint32 aFlags) {
  TCodePageOptions options;
  options.Strict = (aFlags & WC_ERR_INVALID_CHARS) != 0;
  return options;
}

TCodePageOptions DecodeOptions(quint32 aFlags) {
  TCodePageOptions options;
  options.Strict = (aFlags & MB_ERR_INVALID_CHARS) != 0;
  return options;
}

// The result points into the caller's bytes, which must outlive it: 41 42 00 43 gives 41 42.
QByteArrayView UpToZeroByte(QByteArrayView aBytes) {
  const qsizetype zero = aBytes.indexOf('\0');
  return zero < 0 ? aBytes : aBytes.first(zero);
}

bool DecodeUpToZeroByte(QByteArrayView aBytes, int aCodePage, QString& aText, quint32 aFlags) {
  const QByteArrayView bytes = UpToZeroByte(aBytes);
  const TCodePageOptions options = DecodeOptions(aFlags);
  if (bytes.isEmpty()) {
    // Nothing to decode is no failure, but the page must still be one we can decode.
    if (!IsCodePageSupported(aCodePage, options)) return false;
    aText.clear();
    return true;
  }
  return DecodeFromCodePage(bytes, aCodePage, options, aText);
}
}  // namespace

QString BytesToByteString(const QByteArray& aBytes) { return QString::fromLatin1(aBytes); }

QByteArray ByteStringToBytes(const QString& aByteString) {
  QByteArray bytes(aByteString.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < aByteString.size(); ++i) {
    // U+0141 becomes 0x41: the high byte is lost without an error.
    bytes[i] = static_cast<char>(aByteString[i].unicode() & 0xFF);
  }
  return bytes;
}

bool WideToBytes(const QString& aText, int aCodePage, QByteArray& aBytes, quint32 aFlags) {
  if (aText.isEmpty()) return false;
  QByteArray bytes;
  // Encoding into a local leaves aBytes untouched on failure.
  if (!EncodeToCodePage(aText, aCodePage, EncodeOptions(aFlags), bytes) || bytes.isEmpty()) return false;
  aBytes = std::move(bytes);
  return true;
}

bool WideToMultiByte(const QString& aText, int aCodePage, QString& aByteString, quint32 aFlags) {
  QByteArray bytes;
  if (!WideToBytes(aText, aCodePage, bytes, aFlags)) return false;
  aByteString = BytesToByteString(bytes);
  return true;
}

bool MultiByteToWide(const QString& aByteString, int aCodePage, QString& aText, quint32 aFlags) {
  // The temporary byte array lives until the call returns, so the views into it stay valid.
  return DecodeUpToZeroByte(ByteStringToBytes(aByteString), aCodePage, aText, aFlags);
}

bool MultiByteToWideAt(const QByteArray& aBytes, qsizetype aOffset, int aCodePage, QString& aText, quint32 aFlags) {
  aText.clear();
  // An offset equal to the size passes and leaves nothing to decode.
  if (aOffset < 0 || aOffset > aBytes.size()) return false;
  return DecodeUpToZeroByte(QByteArrayView(aBytes).sliced(aOffset), aCodePage, aText, aFlags);
}

QString DecodeByteString(const QString& aByteString, int aCodePage, qsizetype aOffset) {
  if (aByteString.isEmpty()) return {};
  QString text;
  if (!MultiByteToWideAt(ByteStringToBytes(aByteString), aOffset, aCodePage, text, 0)) return {};
  return text;
}
