/*
 * Prepares text for IMAP commands and reads listed mailbox names back. A mailbox name goes through
 * EncodeMailboxName first, which leaves printable ASCII alone, so its result passes FitsQuoted and
 * can then be wrapped by ImapQuoted. ImapQuoted does not check its input, so other text needs
 * FitsQuoted asked beforehand. The functions share no state.
 */
#include "platform/net/ImapStrings.h"

namespace net {

bool FitsQuoted(const QByteArray& aText) {
  // The cast matters where char is signed: a byte such as 0xE9 would be negative there and slip
  // past the 0x80 test. Empty text passes and is sent as "".
  for (const char Char : aText) {
    const auto Byte = static_cast<unsigned char>(Char);
    if (Byte == 0 || Byte == '\r' || Byte == '\n' || Byte >= 0x80) return false;
  }
  return true;
}

QByteArray ImapQuoted(const QByteArray& aText) {
  QByteArray Out;
  Out.reserve(aText.size() + 2);
  Out.append('"');
  for (const char Char : aText) {
    if (Char == '"' || Char == '\\') Out.append('\\');
    Out.append(Char);
  }
  Out.append('"');
  return Out;
}

QByteArray EncodeMailboxName(const QString& aName) {
  QByteArray Out;
  QString Run;  // characters waiting to be written in base64
  const auto FlushRun = [&] {
    // A run is written as one base64 block, high byte first. U+00E9 gives the bytes 00 E9, base64
    // "AOk=", and so "&AOk-".
    if (Run.isEmpty()) return;
    QByteArray Utf16;
    for (const QChar Char : Run) {
      Utf16.append(static_cast<char>(Char.unicode() >> 8));
      Utf16.append(static_cast<char>(Char.unicode() & 0xFF));
    }
    Out.append('&');
    Out.append(Utf16.toBase64(QByteArray::OmitTrailingEquals).replace('/', ','));
    Out.append('-');
    Run.clear();
  };
  for (const QChar Char : aName) {
    const char16_t Code = Char.unicode();
    if (Code >= 0x20 && Code <= 0x7E) {
      FlushRun();
      Out.append(Code == '&' ? QByteArray("&-") : QByteArray(1, static_cast<char>(Code)));
    } else {
      Run.append(Char);
    }
  }
  FlushRun();
  return Out;
}

bool DecodeMailboxName(const QByteArray& aEncoded, QString& aName) {
  QString Out;
  qsizetype Pos = 0;
  bool Valid = true;
  while (Pos < aEncoded.size() && Valid) {
    const char Char = aEncoded[Pos];
    const auto Byte = static_cast<unsigned char>(Char);
    if (Byte < 0x20 || Byte > 0x7E) {
      Valid = false;
      break;
    }
    if (Char != '&') {
      Out.append(QLatin1Char(Char));
      ++Pos;
      continue;
    }
    const qsizetype End = aEncoded.indexOf('-', Pos + 1);
    if (End < 0) {
      Valid = false;
      break;
    }
    if (End == Pos + 1) {
      Out.append(QLatin1Char('&'));
      Pos = End + 1;
      continue;
    }
    QByteArray Base64 = aEncoded.mid(Pos + 1, End - Pos - 1);
    Base64.replace(',', '/');
    const auto Decoded = QByteArray::fromBase64Encoding(Base64, QByteArray::AbortOnBase64DecodingErrors);
    // UTF-16 units take two bytes each, so an odd count means a damaged block; an empty result is
    // refused too.
    if (!Decoded || Decoded.decoded.size() % 2 != 0 || Decoded.decoded.isEmpty()) {
      Valid = false;
      break;
    }
    for (qsizetype Index = 0; Index < Decoded.decoded.size(); Index += 2) {
      const char16_t Unit = static_cast<char16_t>((static_cast<unsigned char>(Decoded.decoded[Index]) << 8) |
                                                  static_cast<unsigned char>(Decoded.decoded[Index + 1]));
      Out.append(QChar(Unit));
    }
    Pos = End + 1;
  }
  if (!Valid) {
    aName = QString::fromLatin1(aEncoded);
    return false;
  }
  aName = Out;
  return true;
}

}  // namespace net
