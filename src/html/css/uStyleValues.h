#pragma once
// The value records of style values: a number with its one-byte value type (a length
// unit, or a keyword code standing in the type); type 0 means unset.
#include <QtGlobal>

struct TDoubleTypeStyle {
  float Value = 0.0f;
  quint8 ValueType = 0;
};

// Keyword codes of vertical-align that stand in a TDoubleTypeStyle's value type.
constexpr quint8 kVerticalAlignSub = 63;
constexpr quint8 kVerticalAlignSuper = 64;
constexpr quint8 kVerticalAlignBaseline = 59;

// Position codes.
constexpr quint8 kPositionStatic = 1;
constexpr quint8 kPositionRelative = 2;
constexpr quint8 kPositionAbsolute = 3;
constexpr quint8 kPositionFixed = 4;
