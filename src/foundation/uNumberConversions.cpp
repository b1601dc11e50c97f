#include "foundation/uNumberConversions.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

bool IsAsciiDigit(QChar C) { return C.unicode() >= u'0' && C.unicode() <= u'9'; }

// An optional sign then decimal digits (leading zeros allowed), within Min..Max.
bool ParseSignedDecimal(const QString& Text, qint64 Min, qint64 Max, qint64& Value) {
  if (Text.isEmpty()) return false;
  qsizetype I = 0;
  bool Negative = false;
  if (Text[0] == u'+' || Text[0] == u'-') {
    Negative = Text[0] == u'-';
    I = 1;
  }
  if (I == Text.size()) return false;
  // The magnitude limit of the negative side is one larger than the positive one.
  const quint64 Limit = Negative ? static_cast<quint64>(-(Min + 1)) + 1 : static_cast<quint64>(Max);
  quint64 Magnitude = 0;
  for (; I < Text.size(); ++I) {
    if (!IsAsciiDigit(Text[I])) return false;
    const quint64 Digit = Text[I].unicode() - u'0';
    if (Magnitude > (Limit - Digit) / 10) return false;
    Magnitude = Magnitude * 10 + Digit;
  }
  // Written so that the most negative value does not overflow on its way.
  Value = Negative ? static_cast<qint64>(0 - Magnitude) : static_cast<qint64>(Magnitude);
  return true;
}

int HexDigitValue(char16_t C) {
  if (C >= u'0' && C <= u'9') return C - u'0';
  if (C >= u'A' && C <= u'F') return C - u'A' + 10;
  if (C >= u'a' && C <= u'f') return C - u'a' + 10;
  return -1;
}

// The value of the last MaxDigits hexadecimal digits; 0 unless all are hexadecimal.
unsigned HexTail(const QString& Text, qsizetype MaxDigits) {
  if (!IsHexString(Text)) return 0;
  unsigned Value = 0;
  for (qsizetype I = qMax<qsizetype>(0, Text.size() - MaxDigits); I < Text.size(); ++I) {
    Value = Value * 16 + static_cast<unsigned>(HexDigitValue(Text[I].unicode()));
  }
  return Value;
}

}  // namespace

int BoolToInt(bool Value) { return Value ? 1 : 0; }

bool IntToBool(qint32 Value) { return Value != 0; }

qint64 TruncSingle(float Value) {
  constexpr qint64 kInvalid = std::numeric_limits<qint64>::min();
  // 2^63 is exact in a double; the range is [-2^63, 2^63).
  constexpr double kTwoTo63 = 9223372036854775808.0;
  const double V = Value;
  if (std::isnan(V) || V >= kTwoTo63 || V < -kTwoTo63) return kInvalid;
  return static_cast<qint64>(V);
}

int CountBits(quint32 Value) { return std::popcount(Value); }

qint32 SafeStrToInt(const QString& Text) {
  qint64 Value = 0;
  if (!ParseSignedDecimal(Text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(),
                          Value)) {
    return 0;
  }
  return static_cast<qint32>(Value);
}

qint64 SafeStrToInt64(const QString& Text) {
  qint64 Value = 0;
  if (!ParseSignedDecimal(Text, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
                          Value)) {
    return 0;
  }
  return Value;
}

bool TryStrToInt32(const QString& Text, qint32& Value) {
  if (Text.size() > 10) return false;
  qint64 Parsed = 0;
  if (!ParseSignedDecimal(Text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(),
                          Parsed)) {
    return false;
  }
  Value = static_cast<qint32>(Parsed);
  return true;
}

bool TryDigitsToInt(const QString& Text, qint32& Value) {
  if (Text.isEmpty() || Text.size() > 9) return false;
  qint32 Parsed = 0;
  for (const QChar C : Text) {
    if (!IsAsciiDigit(C)) return false;
    Parsed = Parsed * 10 + (C.unicode() - u'0');
  }
  Value = Parsed;
  return true;
}

bool TryStrToFloatLocale(const QString& Text, float& Value) {
  Value = 0;
  // Only a leading sign, digits and at most one full stop: whatever the user's
  // locale calls its decimal separator, the full stop is the one read here.
  std::string Ascii;
  Ascii.reserve(static_cast<std::size_t>(Text.size()));
  bool SeenDigit = false;
  bool SeenStop = false;
  bool IntegerPartNonZero = false;
  for (qsizetype I = 0; I < Text.size(); ++I) {
    const QChar C = Text[I];
    if (IsAsciiDigit(C)) {
      SeenDigit = true;
      if (!SeenStop && C != u'0') IntegerPartNonZero = true;
    } else if (C == u'.') {
      if (SeenStop) return false;
      SeenStop = true;
    } else if (C == u'+' || C == u'-') {
      if (I != 0) return false;
      if (C == u'+') continue;  // the converter takes no plus sign
    } else {
      return false;
    }
    Ascii.push_back(static_cast<char>(C.unicode()));
  }
  if (!SeenDigit) return false;

  float Parsed = 0;
  const char* End = Ascii.data() + Ascii.size();
  const auto [Ptr, Ec] = std::from_chars(Ascii.data(), End, Parsed, std::chars_format::fixed);
  if (Ptr != End) return false;
  if (Ec == std::errc::result_out_of_range) {
    // A value of 1 or more out of range is too large; below 1 it is too small to
    // tell from zero.
    if (IntegerPartNonZero) return false;
    Parsed = 0;
  } else if (Ec != std::errc()) {
    return false;
  }
  Value = Parsed;
  return true;
}

bool IsHexString(const QString& Text) {
  if (Text.isEmpty()) return false;
  for (const QChar C : Text) {
    if (HexDigitValue(C.unicode()) < 0) return false;
  }
  return true;
}

quint8 HexTextToByte(const QString& Text) { return static_cast<quint8>(HexTail(Text, 2)); }

quint16 HexTextToWord(const QString& Text) { return static_cast<quint16>(HexTail(Text, 4)); }

QString IntToStrPadded(qint32 Value, int Width) {
  QString Result = QString::number(Value);
  if (Result.size() < Width) Result.prepend(QString(Width - Result.size(), u'0'));
  return Result;
}
