#pragma once
// The value records of style values: a number with its one-byte value type (a length
// unit, or a keyword code standing in the type); type 0 means unset. The record is
// the foundation's, shared with the lengths of frameset lists.
#include <QtGlobal>

#include "foundation/uCSSLengths.h"

// Keyword codes of vertical-align that stand in a TDoubleTypeStyle's value type.
constexpr quint8 kVerticalAlignSub = 63;
constexpr quint8 kVerticalAlignSuper = 64;
constexpr quint8 kVerticalAlignBaseline = 59;

// Position codes.
constexpr quint8 kPositionStatic = 1;
constexpr quint8 kPositionRelative = 2;
constexpr quint8 kPositionAbsolute = 3;
constexpr quint8 kPositionFixed = 4;
