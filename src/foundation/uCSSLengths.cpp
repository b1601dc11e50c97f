/*
 * Converts between length text and a pair of type code and number. ParseFramesetLength splits off
 * a suffix and reads the rest as a number in the locale's format; CSSLengthToStr answers keyword
 * types directly and otherwise joins the formatted number to its unit. Both use the same unit
 * table, so the codes agree in both directions.
 */
#include "foundation/uCSSLengths.h"

#include <cmath>

#include "foundation/uLocaleFormats.h"
#include "foundation/uNumberConversions.h"

namespace {
constexpr quint8 kTypeInvalid = 0;
constexpr quint8 kTypePercent = 8;
constexpr quint8 kTypeAuto = 10;
constexpr quint8 kTypeNone = 11;
constexpr quint8 kTypeNumber = 12;
constexpr quint8 kTypeShrinkToFit = 13;
constexpr quint8 kTypeRelative = 15;
constexpr int kDecimals = 4;
constexpr double kScale = 10000.0;
constexpr qint64 kScaleInt = 10000;
constexpr double kExactLimit = 9007199254740992.0;  // 2^53

struct TUnit {
  const char16_t* Text;
  quint8 ValueType;
};
// In the order the reader tries them.
constexpr TUnit kUnits[] = {{u"px", 9}, {u"ex", 2}, {u"em", 1}, {u"pt", 6},
                            {u"in", 3}, {u"cm", 4}, {u"mm", 5}, {u"pc", 7}};

// An empty text means a valid type without a unit, while nullptr means the type has no number
// form; callers must keep the two apart.
const char16_t* UnitText(quint8 aValueType) {
  for (const TUnit& Unit : kUnits) {
    if (Unit.ValueType == aValueType) return Unit.Text;
  }
  switch (aValueType) {
    case kTypePercent:
      return u"%";
    case kTypeRelative:
      return u"*";
    case kTypeNumber:
      return u"";
    default:
      return nullptr;
  }
}

// Four decimals at most, trailing zeros dropped, no "-0". A float times 10000 is
// exact in a double (24 + 14 bits), so the one rounding below is the only one and
// ties go to the even neighbour.
QString LengthNumberText(float aValue) {
  if (std::isnan(aValue)) return QStringLiteral("NAN");
  if (std::isinf(aValue)) return aValue > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  const double Scaled = std::nearbyint(static_cast<double>(aValue) * kScale);
  // Catches values that round away, such as 0.00001, and negative zero, before a sign is chosen.
  if (Scaled == 0) return QStringLiteral("0");
  const QString Sign = Scaled < 0 ? QStringLiteral("-") : QString();
  // Beyond 2^53 every float is a whole number far above the four decimals.
  if (std::fabs(Scaled) >= kExactLimit) return Sign + QString::number(std::fabs(static_cast<double>(aValue)), 'f', 0);
  const auto Units = static_cast<qint64>(std::fabs(Scaled));
  QString Text = Sign + QString::number(Units / kScaleInt);
  qint64 Fraction = Units % kScaleInt;
  if (Fraction == 0) return Text;
  int Digits = kDecimals;
  // For 1.05 the scaled value is 10500: whole part 1, fraction 500. Dropping two zeros leaves 5
  // with Digits at 2.
  while (Fraction % 10 == 0) {
    Fraction /= 10;
    --Digits;
  }
  // Padding restores the leading zeros the integer fraction lost: 5 with two digits becomes "05",
  // giving 1.05 and not 1.5.
  return Text + UserDecimalSeparator() + QString::number(Fraction).rightJustified(Digits, u'0');
}
}  // namespace

bool ParseFramesetLength(const QString& aText, quint8& aValueType, float& aValue) {
  // Cleared first, so a failed parse leaves type 0 and value 0 and not the caller's old values.
  aValueType = kTypeInvalid;
  aValue = 0;
  const QString Text = aText.toLower();
  quint8 ValueType = kTypeNumber;
  QString Number = Text;
  if (Text.endsWith(u'%')) {
    ValueType = kTypePercent;
    Number = Text.chopped(1).trimmed();
  } else if (Text.endsWith(u'*')) {
    ValueType = kTypeRelative;
    Number = Text.chopped(1).trimmed();
    // A bare "*" counts as "1*".
    if (Number.isEmpty()) Number = QStringLiteral("1");
  } else {
    for (const TUnit& Unit : kUnits) {
      if (Text.endsWith(QStringView(Unit.Text))) {
        ValueType = Unit.ValueType;
        // Every unit in the table is two characters long; a longer one would need its own length
        // here. Trimming lets "12 px" parse as 12.
        Number = Text.chopped(2).trimmed();
        break;
      }
    }
  }
  float Value = 0;
  if (!TryStrToFloatLocale(Number, Value)) return false;
  aValueType = ValueType;
  aValue = Value;
  return true;
}

QString CSSLengthToStr(quint8 aValueType, float aValue) {
  // Keyword types ignore aValue.
  switch (aValueType) {
    case kTypeAuto:
      return QStringLiteral("auto");
    case kTypeNone:
      return QStringLiteral("none");
    case kTypeShrinkToFit:
      return QStringLiteral("shrink-to-fit");
    default:
      break;
  }
  const char16_t* Unit = UnitText(aValueType);
  // Type 0 and unknown codes give an empty text.
  if (!Unit) return {};
  return LengthNumberText(aValue) + QString::fromUtf16(Unit);
}
