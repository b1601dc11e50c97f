#pragma once
// The style engine's number-with-unit value, and the reader and writer of the
// lengths of a frameset's rows and columns. Value types: 0 no valid value, 1 em,
// 2 ex, 3 in, 4 cm, 5 mm, 6 pt, 7 pc, 8 %, 9 px, 10 auto, 11 none, 12 plain
// number, 13 shrink-to-fit, 15 the relative "*".
#include <QString>
#include <QtGlobal>

struct TDoubleTypeStyle {
  float Value = 0;
  quint8 ValueType = 0;
  friend bool operator==(const TDoubleTypeStyle&, const TDoubleTypeStyle&) = default;
};

// One length of a frameset list: "20%", "3*" (a lone "*" is 1*), "100px", "100".
// The number has "." as its decimal point, an optional leading sign and no
// exponent. False, with type 0 and number 0, for anything else.
bool ParseFramesetLength(const QString& aText, quint8& aValueType, float& aValue);
// The number rounded to four decimals (half to even) in its shortest form with the
// user's decimal separator, followed by the unit of its type; or the keyword of a
// keyword type; empty for type 0 and unknown types.
QString CSSLengthToStr(quint8 aValueType, float aValue);
