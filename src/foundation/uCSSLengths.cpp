#include "foundation/uCSSLengths.h"

#include <cmath>

#include "foundation/uNumberConversions.h"

namespace {
constexpr quint8 kTypeInvalid = 0;
constexpr quint8 kTypePercent = 8;
constexpr quint8 kTypeAuto = 10;
constexpr quint8 kTypeNone = 11;
constexpr quint8 kTypeNumber = 12;
constexpr quint8 kTypeShrinkToFit = 13;
constexpr quint8 kTypeRelative = 15;

struct TUnit {
  const char16_t* Text;
  quint8 ValueType;
};
// In the order the reader tries them.
constexpr TUnit kUnits[] = {{u"px", 9}, {u"ex", 2}, {u"em", 1}, {u"pt", 6},
                            {u"in", 3}, {u"cm", 4}, {u"mm", 5}, {u"pc", 7}};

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
}  // namespace

bool ParseFramesetLength(const QString& aText, quint8& aValueType, float& aValue) {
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
    if (Number.isEmpty()) Number = QStringLiteral("1");
  } else {
    for (const TUnit& Unit : kUnits) {
      if (Text.endsWith(QStringView(Unit.Text))) {
        ValueType = Unit.ValueType;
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
  if (!Unit) return {};
  // Half away from zero, as the program rounds everywhere; and no "-0.00".
  double Rounded = std::round(static_cast<double>(aValue) * 100) / 100;
  if (Rounded == 0) Rounded = 0;
  return QString::number(Rounded, 'f', 2) + QString::fromUtf16(Unit);
}
