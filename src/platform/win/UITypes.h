#pragma once
// The value types the class library gave its user-interface units: colours,
// font styles and the shift state of keys and mouse buttons.
#include <QFlags>
#include <QtGlobal>
#include <cstdint>

// 0x00BBGGRR, or a system colour as 0xFF000000 plus its index; 0x1FFFFFFF means
// no colour.
using TColor = std::uint32_t;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// The style set of a font, numbered as the drawing layer's fonts number them.
enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// Modifier flags. Further bits (mouse buttons, double click) may be set by callers.
enum TShiftStateFlag : quint32 {
  ssShift = 0x1,
  ssAlt = 0x2,
  ssCtrl = 0x4,
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)
