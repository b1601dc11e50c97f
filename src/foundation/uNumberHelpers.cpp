#include "foundation/uNumberHelpers.h"

#include "foundation/uNumberConversions.h"

namespace {

// The longest signed text: a sign and nine digits, or ten digits.
constexpr qsizetype kMaxSignedDigits = 10;

bool IsDigit(QChar C) { return C >= u'0' && C <= u'9'; }

// Trims what the program's texts count as blanks: spaces and control characters.
QString TrimBlanks(const QString& aText) {
  qsizetype Start = 0;
  qsizetype End = aText.size();
  while (Start < End && aText[Start].unicode() <= u' ') ++Start;
  while (End > Start && aText[End - 1].unicode() <= u' ') --End;
  return aText.mid(Start, End - Start);
}

}  // namespace

qint32 DigitsToIntDef(const QString& aText, qint32 aDefault) {
  qint32 Value = aDefault;
  TryDigitsToInt(aText, Value);
  return Value;
}

qint32 SignedDigitsToIntDef(const QString& aText, qint32 aDefault) {
  if (aText.isEmpty() || aText.size() > kMaxSignedDigits) return aDefault;
  for (qsizetype I = 0; I < aText.size(); ++I) {
    const bool Sign = I == 0 && (aText[I] == u'+' || aText[I] == u'-');
    if (!Sign && !IsDigit(aText[I])) return aDefault;
  }
  qint32 Value = aDefault;
  TryStrToInt32(aText, Value);
  return Value;
}

qint32 DigitsToIntRange(const QString& aText, qint32 aDefault, qint32 aMin, qint32 aMax) {
  const qint32 Value = DigitsToIntDef(aText, aDefault);
  if (Value < aMin) return aMin;
  if (Value > aMax) return aMax;
  return Value;
}

qint32 DigitsToIntMin(const QString& aText, qint32 aDefault, qint32 aMin) {
  return qMax(DigitsToIntDef(aText, aDefault), aMin);
}

bool ParseIconSize(const QString& aSizeText, int& aWidth, int& aHeight) {
  aWidth = 0;
  aHeight = 0;
  qsizetype X = -1;
  for (qsizetype I = 0; I < aSizeText.size() && X < 0; ++I) {
    if (aSizeText[I] == u'x' || aSizeText[I] == u'X') X = I;
  }
  if (X < 0) return false;
  const QString WidthText = TrimBlanks(aSizeText.left(X));
  QString Rest = aSizeText.mid(X + 1);
  const qsizetype Space = Rest.indexOf(u' ');
  if (Space >= 0) Rest.truncate(Space);
  const QString HeightText = TrimBlanks(Rest);
  if (WidthText.isEmpty() || HeightText.isEmpty()) return false;
  const qint32 Width = SafeStrToInt(WidthText);
  const qint32 Height = SafeStrToInt(HeightText);
  if (Width <= 0 || Height <= 0) return false;
  aWidth = Width;
  aHeight = Height;
  return true;
}
