#pragma once
// Conversions between Booleans, integers, floats and their texts, as used where
// Booleans are stored as 0 or 1 and where protocol fields, attributes, settings
// and language files are read. A conversion that cannot be done yields 0 or
// false; nothing throws.
#include <QString>
#include <QtGlobal>

int BoolToInt(bool Value);
bool IntToBool(qint32 Value);
// Truncates toward zero; NaN and values outside the 64-bit range give INT64_MIN.
qint64 TruncSingle(float Value);
int CountBits(quint32 Value);

// An optional sign and decimal digits, nothing else, within range; else 0.
qint32 SafeStrToInt(const QString& Text);
qint64 SafeStrToInt64(const QString& Text);
// As SafeStrToInt, but also at most 10 characters long, sign included (so
// "-2147483648" is refused). Value is left untouched on failure.
bool TryStrToInt32(const QString& Text, qint32& Value);
// 1 to 9 decimal digits and nothing else (no sign). Value untouched on failure.
bool TryDigitsToInt(const QString& Text, qint32& Value);
// Digits with an optional leading sign and at most one full stop, whatever the
// user's locale writes as its decimal separator; no exponent. Value is set to 0
// first.
bool TryStrToFloatLocale(const QString& Text, float& Value);

bool IsHexString(const QString& Text);
// The last two (byte) or four (word) hexadecimal digits; 0 unless IsHexString.
quint8 HexTextToByte(const QString& Text);
quint16 HexTextToWord(const QString& Text);
// Zeros go in front of the whole decimal text, sign included: -5 at width 3 is "0-5".
QString IntToStrPadded(qint32 Value, int Width);
