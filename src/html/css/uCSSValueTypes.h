#pragma once
// The value types of lengths: one byte stored beside a 32-bit float wherever the
// engine keeps a length; the parsers write them and the text forms read them.
#include <QtGlobal>

constexpr quint8 kValueTypeInvalid = 0;  // no valid value: a parse failure, or unset
constexpr quint8 kValueTypeEm = 1;
constexpr quint8 kValueTypeEx = 2;
constexpr quint8 kValueTypeIn = 3;
constexpr quint8 kValueTypeCm = 4;
constexpr quint8 kValueTypeMm = 5;
constexpr quint8 kValueTypePt = 6;
constexpr quint8 kValueTypePc = 7;
constexpr quint8 kValueTypePercent = 8;
constexpr quint8 kValueTypePx = 9;
constexpr quint8 kValueTypeAuto = 10;
constexpr quint8 kValueTypeNone = 11;
constexpr quint8 kValueTypeNumber = 12;       // a plain number without unit
constexpr quint8 kValueTypeShrinkToFit = 13;  // set by the layout, never by a parser
constexpr quint8 kValueTypeRelative = 15;     // "*" of an HTML length list
