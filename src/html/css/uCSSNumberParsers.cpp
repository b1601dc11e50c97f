#include "html/css/uCSSNumberParsers.h"

#include <QList>
#include <charconv>
#include <cmath>
#include <string>

#include "foundation/uAsciiCase.h"
#include "foundation/uCSSLengths.h"
#include "foundation/uNumberConversions.h"
#include "foundation/uTextHelpers.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uColorList.h"
#include "html/dom/uHtmlText.h"

namespace {
constexpr TCharClass kNumberChars(u"+-.0123456789");
constexpr TCharClass kHexDigits(u"0123456789abcdefABCDEF");
// Last characters of the units: any other ending makes the text a plain number.
constexpr TCharClass kUnitEndings(u"xmtnc");
constexpr double kSecondsPerDay = 86400.0;
constexpr int kHoursPerHalfDay = 12;

struct TUnit {
  QStringView Text;
  quint8 ValueType;
};
// In the order they are tried.
constexpr TUnit kUnits[] = {{u"px", kValueTypePx}, {u"ex", kValueTypeEx}, {u"em", kValueTypeEm}, {u"pt", kValueTypePt},
                            {u"in", kValueTypeIn}, {u"cm", kValueTypeCm}, {u"mm", kValueTypeMm}, {u"pc", kValueTypePc}};

void ParseLength(const QString& aText, quint8& aValueType, float& aNumber, QStringView aKeyword, quint8 aKeywordType) {
  aValueType = kValueTypeInvalid;
  aNumber = 0;
  const QString text = AsciiLowerCase(aText);
  if (text.isEmpty() || text.startsWith(u"expression")) return;
  quint8 valueType = kValueTypeNumber;
  QString number = text;
  if (text.endsWith(u'%')) {
    valueType = kValueTypePercent;
    number = TrimText(text.chopped(1));
  } else if (!aKeyword.isEmpty() && text == aKeyword) {
    aValueType = aKeywordType;
    return;
  } else if (text.size() < 2 || kUnitEndings.Contains(text.back())) {
    for (const TUnit& unit : kUnits) {
      if (text.endsWith(unit.Text)) {
        valueType = unit.ValueType;
        number = TrimText(text.chopped(2));
        break;
      }
    }
  }
  float value = 0;
  if (number.isEmpty() || !CharsInSet(number, kNumberChars) || !TryStrToFloatLocale(number, value)) return;
  aValueType = valueType;
  aNumber = value;
}

// Hours, minutes and seconds of "h:mm[:ss]"; false unless each part is one or two
// digits.
bool ReadClock(QStringView aText, int& aHours, int& aMinutes, int& aSeconds) {
  const QList<QStringView> parts = aText.split(u':');
  if (parts.size() < 2 || parts.size() > 3) return false;
  int values[3] = {0, 0, 0};
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QStringView part = parts[i];
    if (part.isEmpty() || part.size() > 2) return false;
    for (const QChar c : part) {
      if (c < u'0' || c > u'9') return false;
      values[i] = values[i] * 10 + (c.unicode() - u'0');
    }
  }
  aHours = values[0];
  aMinutes = values[1];
  aSeconds = values[2];
  return true;
}
}  // namespace

void ParseCSSLength(const QString& aText, quint8& aValueType, float& aNumber) {
  ParseLength(aText, aValueType, aNumber, {}, kValueTypeInvalid);
}

void ParseCSSLengthOrAuto(const QString& aText, quint8& aValueType, float& aNumber) {
  ParseLength(aText, aValueType, aNumber, u"auto", kValueTypeAuto);
}

void ParseCSSLengthOrNone(const QString& aText, quint8& aValueType, float& aNumber) {
  ParseLength(aText, aValueType, aNumber, u"none", kValueTypeNone);
}

bool ParseHTMLMultiLength(const QString& aText, quint8& aValueType, float& aNumber) {
  // The frameset reader of the foundation reads exactly these items; its failure is
  // type 0 here.
  (void)ParseFramesetLength(aText, aValueType, aNumber);
  return true;
}

double ParseDotDecimal(const QString& aText) {
  if (aText.isEmpty() || !CharsInSet(aText, kNumberChars)) return 0;
  std::string ascii = aText.startsWith(u'.') ? "0" : "";
  for (qsizetype i = 0; i < aText.size(); ++i) {
    // The converter takes no plus sign; a plus anywhere else is an error below.
    if (i == 0 && aText[i] == u'+') continue;
    ascii += static_cast<char>(aText[i].unicode());
  }
  double value = 0;
  const char* end = ascii.data() + ascii.size();
  const auto [ptr, error] = std::from_chars(ascii.data(), end, value, std::chars_format::fixed);
  if (error != std::errc() || ptr != end || ascii.empty()) return 0;
  return value;
}

double ParseTimeOfDay(const QString& aText) {
  QString text = TrimText(aText);
  int halfDay = -1;  // 0 AM, 1 PM, -1 a 24-hour clock
  const QString upper = text.toUpper();
  if (upper.endsWith(u"AM") || upper.endsWith(u"PM")) {
    halfDay = upper.endsWith(u"PM") ? 1 : 0;
    text = TrimText(text.chopped(2));
  }
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  if (!ReadClock(text, hours, minutes, seconds) || minutes > 59 || seconds > 59) return 0;
  if (halfDay < 0) {
    if (hours > 23) return 0;
  } else {
    if (hours < 1 || hours > kHoursPerHalfDay) return 0;
    hours = hours % kHoursPerHalfDay + halfDay * kHoursPerHalfDay;
  }
  return (hours * 3600 + minutes * 60 + seconds) / kSecondsPerDay;
}

TColor HexToColor(const QString& aText) {
  QString digits;
  if (aText.size() == 3) {
    for (const QChar c : aText) digits.append(c).append(c);
  } else if (aText.size() == 6) {
    digits = aText;
  } else {
    return kColorNone;
  }
  if (!CharsInSet(digits, kHexDigits)) return kColorNone;
  const quint32 rgb = digits.toUInt(nullptr, 16);
  const quint32 red = rgb >> 16;
  const quint32 green = (rgb >> 8) & 0xFF;
  const quint32 blue = rgb & 0xFF;
  return red | green << 8 | blue << 16;
}
