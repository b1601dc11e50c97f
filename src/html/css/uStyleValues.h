#pragma once
// The value records of style values: a number with its one-byte value type (a length
// unit, or a keyword code standing in the type); type 0 means unset. The record is
// the foundation's, shared with the lengths of frameset lists. Beside it the colour
// and the text records.
#include <QString>
#include <QtGlobal>

#include "foundation/uCSSLengths.h"
#include "foundation/uRecordTypes.h"

class TURI;

// A colour (0x00BBGGRR or a code, 0x1FFFFFFF none) and 1 once one is given.
struct TColorStyle {
  TColor Value = 0x1FFFFFFF;
  quint8 ValueType = 0;
  friend bool operator==(const TColorStyle&, const TColorStyle&) = default;
};

// A text with its kind (an image or content kind) and the base address it was
// resolved against (not owned).
struct TStringTypeStyle {
  const TURI* Referer = nullptr;
  QString Value;
  quint8 ValueType = 0;
  friend bool operator==(const TStringTypeStyle&, const TStringTypeStyle&) = default;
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
