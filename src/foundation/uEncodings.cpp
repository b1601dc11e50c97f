/*
 * Converts bytes and streams to and from their text forms and computes digests. Small helpers work
 * on digits, pairs and lines in memory; the public functions add the argument checks and the
 * stream handling around them. Functions that write to a stream build the whole result first,
 * write it from position 0 and rewind, so the caller can read it at once. The file digest goes
 * through the stream digest to the byte digest, and no state is kept between calls.
 */
#include "foundation/uEncodings.h"

#include <QBuffer>
#include <QFile>
#include <QUuid>
#include <openssl/evp.h>

#include <memory>

#include "foundation/uCodePages.h"
#include "foundation/uStreams.h"

namespace {
constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int HexDigitValue(QChar aChar) {
  const char16_t c = aChar.unicode();
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// The value of aCount hexadecimal digits from aStart, or -1 when one is not a digit.
int HexValue(const QString& aText, qsizetype aStart, int aCount) {
  // At most four digits are asked for here, so the value stays within 65535 and -1 cannot be
  // mistaken for a result. The caller makes sure that all the digits lie inside the text.
  int value = 0;
  for (int i = 0; i < aCount; ++i) {
    const int digit = HexDigitValue(aText[aStart + i]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

void AppendHex(QString& aText, unsigned aValue, int aDigits) {
  // The highest digit comes first: for two digits the shift is 4, then 0, so 0xAF gives "A" and
  // "F". Bits above the requested digits are dropped.
  for (int shift = (aDigits - 1) * 4; shift >= 0; shift -= 4) {
    aText += QLatin1Char(kHexDigits[(aValue >> shift) & 0xF]);
  }
}

QByteArray PairsToBytes(const QString& aText) {
  // Halving rounds down, so an odd last character is never read. A bad pair still fills its byte
  // with 0, which keeps the later bytes in their places.
  QByteArray bytes(aText.size() / 2, Qt::Uninitialized);
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const int value = HexValue(aText, 2 * i, 2);
    bytes[i] = static_cast<char>(value < 0 ? 0 : value);
  }
  return bytes;
}

int Base64Value(char16_t aChar) {
  if (aChar >= u'A' && aChar <= u'Z') return aChar - u'A';
  if (aChar >= u'a' && aChar <= u'z') return aChar - u'a' + 26;
  if (aChar >= u'0' && aChar <= u'9') return aChar - u'0' + 52;
  if (aChar == u'+') return 62;
  if (aChar == u'/') return 63;
  return -1;
}

bool IsBase64Space(char16_t aChar) { return aChar == u'\r' || aChar == u'\n' || aChar == u' ' || aChar == u'\t'; }

// Decodes one quoted-printable line (without its line break and trailing white space)
// into aBytes; false for a character that is not a byte.
bool DecodeQPLine(const QString& aText, qsizetype aStart, qsizetype aEnd, QByteArray& aBytes) {
  for (qsizetype i = aStart; i < aEnd; ++i) {
    const char16_t c = aText[i].unicode();
    if (c > 0xFF) return false;
    // Both digits must lie before aEnd, so an escape never reaches into the line break or the next
    // line; "=4" at the end of a line stays as two characters.
    if (c == u'=' && i + 2 < aEnd) {
      const int value = HexValue(aText, i + 1, 2);
      if (value >= 0) {
        aBytes += static_cast<char>(value);
        i += 2;
        continue;
      }
    }
    // A broken escape is kept as it stands, as RFC 2045 advises.
    aBytes += static_cast<char>(c);
  }
  return true;
}

// Works line by line, because white space and "=" mean something special at a line's end. An empty
// result can be valid, as for a text that is only a soft break, so aValid and not the size tells
// failure.
QByteArray QPDecode(const QString& aText, bool& aValid) {
  QByteArray bytes;
  bytes.reserve(aText.size());
  aValid = true;
  qsizetype start = 0;
  while (start < aText.size()) {
    qsizetype lineFeed = aText.indexOf(u'\n', start);
    qsizetype end = lineFeed < 0 ? aText.size() : lineFeed;
    const qsizetype next = lineFeed < 0 ? aText.size() : lineFeed + 1;
    const bool crlf = lineFeed > start && aText[lineFeed - 1] == u'\r';
    if (crlf) --end;
    // Trailing white space was added in transport and is not part of the data.
    while (end > start && (aText[end - 1] == u' ' || aText[end - 1] == u'\t')) --end;
    // This test comes after the trimming, so "=" followed by blanks still joins the lines: "ab=
    // \r\ncd" gives "abcd".
    const bool softBreak = end > start && aText[end - 1] == u'=';
    if (!DecodeQPLine(aText, start, softBreak ? end - 1 : end, bytes)) {
      aValid = false;
      return {};
    }
    // A hard break is put back in the form it had, and a last line without a line feed gets none.
    if (lineFeed >= 0 && !softBreak) bytes += crlf ? "\r\n" : "\n";
    start = next;
  }
  return bytes;
}

struct TDigestContextFree {
  void operator()(EVP_MD_CTX* aContext) const { EVP_MD_CTX_free(aContext); }
};
}  // namespace

QString BytesToHex(const QByteArray& aBytes, qsizetype aCount) {
  // A negative count becomes 0 and one that is too large becomes the array's size.
  const qsizetype count = qBound(qsizetype{0}, aCount, aBytes.size());
  QString text;
  text.reserve(count * 2);
  for (qsizetype i = 0; i < count; ++i) AppendHex(text, static_cast<unsigned char>(aBytes[i]), 2);
  return text;
}

void HexToBytes(const QString& aText, QByteArray& aBytes) {
  aBytes.clear();
  if (aText.isEmpty() || aText.size() % 2 != 0) return;
  aBytes = PairsToBytes(aText);
}

QString HexToText(const QString& aText, int aCodePage) {
  QByteArray bytes;
  HexToBytes(aText, bytes);
  QString text;
  if (!BytesToString(bytes, aCodePage, text, false)) return {};
  return text;
}

bool HexToStream(const QString& aText, QIODevice* aStream) {
  if (!aStream || aText.isEmpty()) return false;
  const QByteArray bytes = PairsToBytes(aText);
  const bool written = aStream->seek(0) && aStream->write(bytes) == bytes.size();
  aStream->seek(0);
  return written;
}

bool StreamToHex(QIODevice* aStream, QString& aText) {
  aText.clear();
  QByteArray bytes;
  if (!aStream || aStream->size() == 0 || !StreamToBytes(aStream, bytes)) return false;
  aText = BytesToHex(bytes, bytes.size());
  return true;
}

QString Base64DecodeText(const QString& aText) {
  QByteArray bytes;
  bytes.reserve(aText.size() * 3 / 4);
  // Collects six bits per character, the first one highest, until four of them make three bytes.
  quint32 bits = 0;
  int sextets = 0;  // in the current group of four
  int padding = 0;
  for (const QChar c : aText) {
    const char16_t unit = c.unicode();
    if (IsBase64Space(unit)) continue;
    if (unit == u'=') {
      ++padding;
      continue;
    }
    const int value = Base64Value(unit);
    // Data after padding, or outside the alphabet, makes the whole text malformed.
    if (value < 0 || padding > 0) return {};
    bits = (bits << 6) | static_cast<quint32>(value);
    if (++sextets == 4) {
      bytes += static_cast<char>(bits >> 16);
      bytes += static_cast<char>(bits >> 8);
      bytes += static_cast<char>(bits);
      bits = 0;
      sextets = 0;
    }
  }
  // One left-over sextet has only six bits, too few for a byte. Padding may be missing, but after
  // a partial group it must fill the group to four: "TQ" and "TQ==" pass, "TQ=" does not.
  if (sextets == 1 || (padding > 0 && sextets + padding != 4)) return {};
  if (sextets == 2) bytes += static_cast<char>(bits >> 4);
  // Three sextets hold 18 bits, of which the lowest two are dropped. "TWE=" collects 19, 22 and 4,
  // or 79236; shifting by 10 gives 77 ("M") and by 2 gives a low byte of 97 ("a").
  if (sextets == 3) {
    bytes += static_cast<char>(bits >> 10);
    bytes += static_cast<char>(bits >> 2);
  }
  return BytesToByteString(bytes);
}

bool Base64EncodeStream(QIODevice* aSource, QIODevice* aTarget) {
  if (!aSource || !aTarget) return false;
  QByteArray source;
  const bool read = StreamToBytes(aSource, source);
  QByteArray encoded;
  encoded.reserve((source.size() + 2) / 3 * 4);
  for (qsizetype i = 0; i < source.size(); i += 3) {
    const qsizetype left = source.size() - i;
    // Going through unsigned char keeps a byte of 0x80 or above from spreading its sign over the
    // bits of its neighbours.
    quint32 group = static_cast<quint32>(static_cast<unsigned char>(source[i])) << 16;
    if (left > 1) group |= static_cast<quint32>(static_cast<unsigned char>(source[i + 1])) << 8;
    if (left > 2) group |= static_cast<unsigned char>(source[i + 2]);
    encoded += kBase64Alphabet[(group >> 18) & 0x3F];
    encoded += kBase64Alphabet[(group >> 12) & 0x3F];
    // Bytes missing from the last group count as zero bits and show as "=": the single byte 77
    // gives "TQ==".
    encoded += left > 1 ? kBase64Alphabet[(group >> 6) & 0x3F] : '=';
    encoded += left > 2 ? kBase64Alphabet[group & 0x3F] : '=';
  }
  const bool written = aTarget->seek(0) && aTarget->write(encoded) == encoded.size();
  aSource->seek(0);
  aTarget->seek(0);
  // A failed read is reported only here, after both streams have been rewound.
  return read && written;
}

bool QPDecodeToStream(const QString& aText, QIODevice* aStream) {
  if (!aStream || aText.isEmpty()) return false;
  bool valid = false;
  const QByteArray bytes = QPDecode(aText, valid);
  if (!valid) return false;
  const bool written = aStream->seek(0) && aStream->write(bytes) == bytes.size();
  aStream->seek(0);
  return written;
}

bool QPDecodeToByteString(const QString& aText, QString& aByteString) {
  QBuffer buffer;
  if (!buffer.open(QIODevice::ReadWrite) || !QPDecodeToStream(aText, &buffer)) return false;
  return StreamToByteString(&buffer, aByteString);
}

QString PercentEscape(const QString& aText) {
  QString result;
  result.reserve(aText.size() * 3);
  for (const QChar c : aText) {
    const char16_t unit = c.unicode();
    const bool plain = (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
                       (unit >= u'0' && unit <= u'9') || unit == u'-' || unit == u'.' || unit == u'_' ||
                       unit == u'~';
    // "%" is not among the plain characters, so it becomes "%25" and cannot be taken for an escape
    // when the text is read back.
    if (plain) {
      result += c;
    } else if (unit < 256) {
      result += u'%';
      AppendHex(result, unit, 2);
    } else {
      result += u"%U";
      AppendHex(result, unit, 4);
    }
  }
  return result;
}

QString PercentUnescape(const QString& aText) {
  QString result;
  result.reserve(aText.size());
  qsizetype i = 0;
  while (i < aText.size()) {
    if (aText[i] != u'%') {
      result += aText[i++];
      continue;
    }
    // "u" is no hexadecimal digit, so the wide form cannot be confused with a two-digit escape.
    const bool wide = i + 1 < aText.size() && (aText[i + 1] == u'u' || aText[i + 1] == u'U');
    const qsizetype digitsStart = wide ? i + 2 : i + 1;
    const int digits = wide ? 4 : 2;
    if (digitsStart + digits <= aText.size()) {
      const int value = HexValue(aText, digitsStart, digits);
      if (value > 0) result += QChar(static_cast<char16_t>(value));
    }
    // The full length is skipped even when the digits are bad, so "%G1x" gives "x"; the minimum
    // stops an escape that is cut short at the end of the text.
    i = qMin(digitsStart + digits, aText.size());
  }
  return result;
}

bool BytesMD5Hex(const QByteArray& aBytes, QString& aText) {
  aText.clear();
  if (aBytes.isEmpty()) return false;
  const std::unique_ptr<EVP_MD_CTX, TDigestContextFree> context(EVP_MD_CTX_new());
  if (!context) return false;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(context.get(), aBytes.constData(), static_cast<size_t>(aBytes.size())) != 1 ||
      EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
    return false;
  }
  // The digest is raw binary and may contain zero bytes, so its length is passed along; the 16
  // bytes of MD5 make 32 digits.
  aText = BytesToHex(QByteArray(reinterpret_cast<const char*>(digest), length), length);
  return true;
}

bool StreamMD5Hex(QIODevice* aStream, QString& aText) {
  aText.clear();
  QByteArray bytes;
  if (!StreamToBytes(aStream, bytes)) return false;
  return BytesMD5Hex(bytes, aText);
}

bool FileMD5Hex(const QString& aFileName, QString& aText) {
  aText.clear();
  QFile file(aFileName);
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) return false;
  // An empty file gives false as well, since BytesMD5Hex refuses an empty array.
  return StreamMD5Hex(&file, aText);
}

QString NewGUIDText() { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); }

// The digits are decoded first, because the inversion works on whole 16-bit units; a text that
// fails to decode stays empty.
QString UnscrambleHexText(const QString& aText) { return InvertCodeUnits(HexToText(aText, 1200)); }

QString InvertCodeUnits(const QString& aText) {
  QString result = aText;
  // The bound leaves the last unit alone, so a text of one unit or none comes back unchanged.
  // 0x0041 becomes 0xFFBE, and a second call restores it.
  for (qsizetype i = 0; i + 1 < result.size(); ++i) {
    result[i] = QChar(static_cast<char16_t>(~result[i].unicode()));
  }
  return result;
}
