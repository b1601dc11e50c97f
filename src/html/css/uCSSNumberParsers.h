#pragma once
// The number, length and colour-digit parsers of style sheets and HTML attributes.
// None fails towards its caller: an unreadable text shows as the failure value
// (value type 0 with number 0, 0, or "none" for colours). Pure; any thread.
#include <QString>
#include <QtGlobal>

#include "foundation/uRecordTypes.h"

// A CSS length, percentage or plain number: "12px", "12 px", "50%", ".5em", "5".
// The number has "." as its point, an optional sign and no exponent; a trailing space
// after the unit, a unit alone and a text beginning with "expression" give type 0.
void ParseCSSLength(const QString& aText, quint8& aValueType, float& aNumber);
// As ParseCSSLength; the text "auto" (any case) gives type 10.
void ParseCSSLengthOrAuto(const QString& aText, quint8& aValueType, float& aNumber);
// As ParseCSSLength; the text "none" (any case) gives type 11.
void ParseCSSLengthOrNone(const QString& aText, quint8& aValueType, float& aNumber);
// One item of an HTML length list: also "*" (1*) and "3*" (type 15). Always true;
// failure shows as type 0.
[[nodiscard]] bool ParseHTMLMultiLength(const QString& aText, quint8& aValueType, float& aNumber);
// A number with "." as its point (a leading point is read as "0."); 0 for anything
// else.
double ParseDotDecimal(const QString& aText);
// "h:mm" or "h:mm:ss", optionally followed by AM or PM, as a fraction of a day; 0
// for a text that is no valid time.
double ParseTimeOfDay(const QString& aText);
// Three or six hexadecimal digits without "#" ("f00" is "ff0000"), as 0x00BBGGRR;
// 0x1FFFFFFF (none) for anything else.
TColor HexToColor(const QString& aText);
