/*
 * Turns IRC text into bytes and back by the profile's encoding number, and cuts a received byte
 * stream into lines. Both conversions pass their number through IrcEncodingNumber first, so
 * encoding and decoding agree on what an unknown number means. The splitter works on raw bytes,
 * before any decoding, and needs just the unit width and byte order of the encoding. It keeps the
 * unfinished line between calls, so one splitter belongs to one stream and must be fed that
 * stream's blocks in order.
 */
#include "platform/net/IrcText.h"

#include <unicode/ucnv.h>

#include <QStringDecoder>
#include <QStringEncoder>
#include <memory>

namespace net {

namespace {

struct TConverterClose {
  void operator()(UConverter* aConverter) const { ucnv_close(aConverter); }
};

// Opens a new converter for the call, so no shift state leaks from one text into the next. Null
// when ICU cannot open it, which callers must check.
std::unique_ptr<UConverter, TConverterClose> Utf7() {
  UErrorCode Status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, TConverterClose> Converter(ucnv_open("UTF-7", &Status));
  if (U_FAILURE(Status)) Converter.reset();
  return Converter;
}

QByteArray ToUtf7(const QString& aText) {
  const auto Converter = Utf7();
  // An empty result stands for empty text as well as for a failure; the caller cannot tell them
  // apart.
  if (!Converter || aText.isEmpty()) return QByteArray();
  UErrorCode Status = U_ZERO_ERROR;
  // Each UTF-16 unit takes at most three bytes in UTF-7, plus the shifts.
  QByteArray Bytes(aText.size() * 4 + 8, Qt::Uninitialized);
  // ICU reports a buffer that is too small as a failure, so the result is then empty, never a cut
  // text.
  const int32_t Length = ucnv_fromUChars(Converter.get(), Bytes.data(), static_cast<int32_t>(Bytes.size()),
                                         reinterpret_cast<const UChar*>(aText.utf16()),
                                         static_cast<int32_t>(aText.size()), &Status);
  if (U_FAILURE(Status)) return QByteArray();
  Bytes.truncate(Length);
  return Bytes;
}

QString FromUtf7(QByteArrayView aBytes) {
  const auto Converter = Utf7();
  if (!Converter || aBytes.isEmpty()) return QString();
  UErrorCode Status = U_ZERO_ERROR;
  // One UTF-16 unit per input byte is enough, since UTF-7 spends at least one byte on a unit; the
  // extra one leaves room for ICU's closing NUL.
  QString Text(aBytes.size() + 1, Qt::Uninitialized);
  const int32_t Length = ucnv_toUChars(Converter.get(), reinterpret_cast<UChar*>(Text.data()),
                                       static_cast<int32_t>(Text.size()), aBytes.data(),
                                       static_cast<int32_t>(aBytes.size()), &Status);
  if (U_FAILURE(Status)) return QString();
  Text.truncate(Length);
  return Text;
}

}  // namespace

// Both -1 and 7 become 0.
int IrcEncodingNumber(int aEncoding) { return aEncoding >= 0 && aEncoding <= 6 ? aEncoding : 0; }

QByteArray EncodeIrcText(const QString& aText, int aEncoding) {
  switch (IrcEncodingNumber(aEncoding)) {
    case 1: return aText.toLatin1();
    case 2: {
      QByteArray Bytes;
      Bytes.reserve(aText.size());
      for (const QChar Char : aText) Bytes.append(Char.unicode() > 0x7F ? '?' : static_cast<char>(Char.unicode()));
      return Bytes;
    }
    case 3: return ToUtf7(aText);
    case 4: return aText.toUtf8();
    // No byte order mark is written, as the encoder is not asked for one.
    case 5: return QStringEncoder(QStringEncoder::Utf16BE).encode(aText);
    case 6: return QStringEncoder(QStringEncoder::Utf16LE).encode(aText);
    default: return QStringEncoder(QStringEncoder::System).encode(aText);
  }
}

QString DecodeIrcText(QByteArrayView aBytes, int aEncoding) {
  switch (IrcEncodingNumber(aEncoding)) {
    case 1: return QString::fromLatin1(aBytes);
    case 2: {
      QString Text;
      Text.reserve(aBytes.size());
      // The cast matters where char is signed: 0xE9 would be negative there and pass as ASCII.
      for (const char Byte : aBytes) Text.append(static_cast<unsigned char>(Byte) > 0x7F ? QLatin1Char('?') : QLatin1Char(Byte));
      return Text;
    }
    case 3: return FromUtf7(aBytes);
    case 4: return QString::fromUtf8(aBytes);
    case 5: return QStringDecoder(QStringDecoder::Utf16BE).decode(aBytes);
    case 6: return QStringDecoder(QStringDecoder::Utf16LE).decode(aBytes);
    default: return QStringDecoder(QStringDecoder::System).decode(aBytes);
  }
}

TIrcLineSplitter::TIrcLineSplitter(int aEncoding) {
  const int Number = IrcEncodingNumber(aEncoding);
  FUnit = Number == 5 || Number == 6 ? 2 : 1;
  FBigEndian = Number == 5;
}

// aAt must be the start of a whole unit in FPending, or the two-byte case reads past the end. LF
// is 00 0A in big-endian and 0A 00 in little-endian.
bool TIrcLineSplitter::IsUnit(qsizetype aAt, char aChar) const {
  if (FUnit == 1) return FPending[aAt] == aChar;
  const char First = FPending[aAt];
  const char Second = FPending[aAt + 1];
  return FBigEndian ? First == 0 && Second == aChar : First == aChar && Second == 0;
}

void TIrcLineSplitter::Feed(QByteArrayView aBytes, QList<QByteArray>& aLines) {
  // Whole code units are looked at; a half unit waits in FPending.
  for (const char Byte : aBytes) {
    FPending.append(Byte);
    // Testing at unit borders alone keeps the big-endian units 01 0A and 00 42 from showing a
    // false line end in their middle.
    if (FPending.size() % FUnit != 0) continue;
    // The newest unit is tested before the length cut below, so the LF of an overlong line is
    // still seen. The cut at 510 is even and never splits a two-byte unit.
    const qsizetype Last = FPending.size() - FUnit;
    if (IsUnit(Last, '\n')) {
      FPending.truncate(Last);
      // An empty line has nothing before its LF, hence the size test. A CR that came in an earlier
      // block is still in FPending and is dropped too.
      if (FPending.size() >= FUnit && IsUnit(FPending.size() - FUnit, '\r')) FPending.truncate(FPending.size() - FUnit);
      aLines.append(FPending);
      FPending.clear();
      continue;
    }
    // A line longer than the protocol allows keeps its first 510 bytes.
    if (FPending.size() > kIrcMaxLineBytes - 2) FPending.truncate(kIrcMaxLineBytes - 2);
  }
}

}  // namespace net
