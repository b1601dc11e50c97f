/*
 * Takes apart single reply lines of the mail and news protocols, and removes or adds the dot
 * framing of message bodies. The parsers keep no state: they get one line without its line end,
 * check its form and return false when it does not fit. Their outputs count only after true, as
 * some are written before a later check fails. The dot decoder and encoder do keep state between
 * calls, so a body can arrive in blocks cut anywhere. A decoder serves one body, while the
 * encoder's Finish makes it ready for another.
 */
#include "platform/net/LineReplies.h"

#include <QList>

namespace net {

namespace {

bool IsDigit(char aChar) { return aChar >= '0' && aChar <= '9'; }

// A decimal number of at most 18 digits (no sign); false otherwise.
bool ToNumber(QByteArrayView aText, qint64& aValue) {
  // Eighteen digits stay below the limit of qint64 (about 9.2 * 10^18), so the loop cannot
  // overflow.
  if (aText.isEmpty() || aText.size() > 18) return false;
  qint64 Value = 0;
  for (const char Char : aText) {
    if (!IsDigit(Char)) return false;
    Value = Value * 10 + (Char - '0');
  }
  // Stored after the last digit is checked, so a failure leaves aValue as it was.
  aValue = Value;
  return true;
}

// Fields split on runs of blanks and tabs.
QList<QByteArrayView> Fields(QByteArrayView aLine, int aMax) {
  // The views point into the caller's line and hold only as long as its bytes do. Splitting stops
  // at aMax fields and ignores the rest: "2 320 x" with aMax 2 gives "2" and "320".
  QList<QByteArrayView> Result;
  qsizetype Pos = 0;
  while (Pos < aLine.size() && Result.size() < aMax) {
    while (Pos < aLine.size() && (aLine[Pos] == ' ' || aLine[Pos] == '\t')) ++Pos;
    if (Pos >= aLine.size()) break;
    qsizetype End = Pos;
    while (End < aLine.size() && aLine[End] != ' ' && aLine[End] != '\t') ++End;
    Result.append(aLine.sliced(Pos, End - Pos));
    Pos = End;
  }
  return Result;
}

bool ThreeDigits(QByteArrayView aLine, int& aCode) {
  if (aLine.size() < 3 || !IsDigit(aLine[0]) || !IsDigit(aLine[1]) || !IsDigit(aLine[2])) return false;
  aCode = (aLine[0] - '0') * 100 + (aLine[1] - '0') * 10 + (aLine[2] - '0');
  // "099" is refused, though aCode is already 99 by then.
  return aCode >= 100;
}

}  // namespace

bool ParsePop3Status(QByteArrayView aLine, bool& aOk, QByteArray& aText) {
  QByteArrayView Rest;
  if (aLine.startsWith("+OK")) {
    aOk = true;
    Rest = aLine.sliced(3);
  } else if (aLine.startsWith("-ERR")) {
    aOk = false;
    Rest = aLine.sliced(4);
  } else {
    return false;
  }
  // A blank or the end must follow the mark, so "+OKAY" is no status.
  if (!Rest.isEmpty() && Rest[0] != ' ') return false;
  aText = Rest.trimmed().toByteArray();
  return true;
}

bool ParseSmtpLine(QByteArrayView aLine, int& aCode, bool& aLast, QByteArray& aText) {
  if (!ThreeDigits(aLine, aCode)) return false;
  if (aLine.size() == 3) {
    aLast = true;
    aText.clear();
    return true;
  }
  // "250-SIZE" gives code 250, aLast false and the text "SIZE"; "250 SIZE" gives the same with
  // aLast true.
  if (aLine[3] != ' ' && aLine[3] != '-') return false;
  aLast = aLine[3] == ' ';
  aText = aLine.sliced(4).toByteArray();
  return true;
}

bool ParseNntpStatus(QByteArrayView aLine, int& aCode, QByteArray& aText) {
  if (!ThreeDigits(aLine, aCode)) return false;
  // Unlike in SMTP, a "-" after the code is refused: there are no continued status lines here.
  if (aLine.size() > 3 && aLine[3] != ' ') return false;
  aText = aLine.size() > 3 ? aLine.sliced(4).toByteArray() : QByteArray();
  return true;
}

bool UnstuffLine(QByteArrayView aLine, QByteArray& aText) {
  if (aLine == ".") return false;
  // "..a" becomes ".a", and ".a" becomes "a".
  aText = (aLine.startsWith('.') ? aLine.sliced(1) : aLine).toByteArray();
  return true;
}

// Whatever follows the closing line stays untaken, so the caller must go on from the returned
// position. Once done, further calls take nothing and return 0.
qsizetype TDotDecoder::Feed(QByteArrayView aData, QByteArray& aOut) {
  qsizetype Pos = 0;
  while (Pos < aData.size() && !FDone) {
    // From here on Pos is one past Char, which is why the cases below use Pos - 1 for Char's own
    // place.
    const char Char = aData[Pos++];
    switch (FState) {
      case dsLineStart:
        if (Char == '.') {
          FState = dsDot;
        } else {
          aOut.append(Char);
          FState = Char == '\n' ? dsLineStart : dsInLine;
        }
        break;
      case dsInLine: {
        // Copy the rest of the line at once.
        const qsizetype End = aData.sliced(Pos - 1).indexOf('\n');
        // The copy includes Char and the LF. With Pos 1 and the LF found at offset 4, Stop is 0 +
        // 4 + 1 = 5, so five bytes are copied.
        const qsizetype Stop = End < 0 ? aData.size() : Pos - 1 + End + 1;
        aOut.append(aData.sliced(Pos - 1, Stop - (Pos - 1)));
        Pos = Stop;
        if (End >= 0) FState = dsLineStart;
        break;
      }
      case dsDot:
        // The dot itself has not been written yet; whether it is dropped or ends the body depends
        // on this byte, which may come in a later block.
        if (Char == '\r') {
          FState = dsDotCr;
        } else if (Char == '\n') {
          FDone = true;
        } else {
          // The doubled dot of a stuffed line: one stays.
          aOut.append(Char);
          FState = dsInLine;
        }
        break;
      case dsDotCr:
        if (Char == '\n') {
          FDone = true;
        } else {
          // ".\r" inside a line is data after all.
          aOut.append('\r');
          // Gives Char back so that dsInLine copies it with the rest of the line. Pos was advanced
          // in this call, so it cannot fall below 0 even if the CR came in an earlier block.
          --Pos;
          FState = dsInLine;
        }
        break;
    }
  }
  return Pos;
}

QByteArray TDotEncoder::Encode(QByteArrayView aData) {
  QByteArray Out;
  Out.reserve(aData.size() + aData.size() / 32 + 4);
  for (const char Char : aData) {
    if (FAfterCr) {
      // The flag outlives the call, so a CR ending one block and the LF opening the next make one
      // line end.
      FAfterCr = false;
      if (Char == '\n') continue;  // the LF of a CR LF already written
    }
    if (Char == '\r' || Char == '\n') {
      Out.append("\r\n");
      // Set for CR alone: "\n\n" and "\r\r\n" each stay two line ends.
      FAfterCr = Char == '\r';
      FLineStart = true;
      continue;
    }
    if (FLineStart && Char == '.') Out.append('.');
    FLineStart = false;
    Out.append(Char);
  }
  return Out;
}

QByteArray TDotEncoder::Finish() {
  // After "abc" the result is "\r\n.\r\n"; after a finished line, or for an empty body, it is just
  // ".\r\n".
  QByteArray Out = FLineStart ? QByteArray() : QByteArray("\r\n");
  Out.append(".\r\n");
  FLineStart = true;
  FAfterCr = false;
  return Out;
}

bool ParseStatReply(QByteArrayView aText, int& aCount, qint64& aSize) {
  const QList<QByteArrayView> Parts = Fields(aText, 2);
  qint64 Count = 0;
  // The count is checked against the int range before the cast below. The size is converted last,
  // so aSize changes only on success. Text after the second field is ignored.
  if (Parts.size() < 2 || !ToNumber(Parts[0], Count) || Count > 0x7FFFFFFF || !ToNumber(Parts[1], aSize)) return false;
  aCount = static_cast<int>(Count);
  return true;
}

bool ParseUidlLine(QByteArrayView aLine, int& aNumber, QByteArray& aUid) {
  // Asks for three fields to notice a surplus one: "1 abc x" gives three and is refused.
  const QList<QByteArrayView> Parts = Fields(aLine, 3);
  qint64 Number = 0;
  // RFC 1939: the id is 1 to 70 characters from 0x21 to 0x7E.
  if (Parts.size() != 2 || !ToNumber(Parts[0], Number) || Number < 1 || Number > 0x7FFFFFFF) return false;
  if (Parts[1].size() > 70) return false;
  // Bytes above 127 are refused whether char is signed (below 0x21) or not (above 0x7E).
  for (const char Char : Parts[1])
    if (Char < 0x21 || Char > 0x7E) return false;
  aNumber = static_cast<int>(Number);
  aUid = Parts[1].toByteArray();
  return true;
}

bool ParseGroupReply(QByteArrayView aText, qint64& aCount, qint64& aLow, qint64& aHigh, QByteArray& aName) {
  const QList<QByteArrayView> Parts = Fields(aText, 4);
  // The numbers are stored as they are read, so a bad third one leaves aCount and aLow already
  // changed.
  if (Parts.size() < 4 || !ToNumber(Parts[0], aCount) || !ToNumber(Parts[1], aLow) || !ToNumber(Parts[2], aHigh))
    return false;
  aName = Parts[3].toByteArray();
  return true;
}

bool ParseListLine(QByteArrayView aLine, QByteArray& aName, qint64& aHigh, qint64& aLow, QByteArray& aStatus) {
  const QList<QByteArrayView> Parts = Fields(aLine, 5);
  // The high number comes before the low one here, the reverse of the GROUP reply. The status may
  // be absent and is then empty.
  if (Parts.size() < 3 || !ToNumber(Parts[1], aHigh) || !ToNumber(Parts[2], aLow)) return false;
  aName = Parts[0].toByteArray();
  aStatus = Parts.size() > 3 ? Parts[3].toByteArray() : QByteArray();
  return true;
}

bool ParseXhdrLine(QByteArrayView aLine, QByteArray& aNumber, QByteArray& aValue) {
  // Cuts at the first blank only, so the value keeps its own: "12 Re: a b" gives "12" and "Re: a
  // b". The number is not checked for digits, but an empty line or one starting with a blank
  // fails.
  qsizetype Space = aLine.indexOf(' ');
  const QByteArrayView Number = Space < 0 ? aLine : aLine.first(Space);
  if (Number.isEmpty()) return false;
  aNumber = Number.toByteArray();
  aValue = Space < 0 ? QByteArray() : aLine.sliced(Space + 1).toByteArray();
  return true;
}

}  // namespace net
