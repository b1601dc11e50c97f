/*
 * Translates font style masks bit by bit between the stored numbering and the font's own, which
 * agree on 1, 2 and 4 and differ only for strike-out.
 */
#include "foundation/uFontStyles.h"

namespace {
constexpr int kStoredBold = 1;
constexpr int kStoredItalic = 2;
constexpr int kStoredUnderline = 4;
constexpr int kStoredStrikeOut = 16;

constexpr TFontStyles kSetBold = 1;
constexpr TFontStyles kSetItalic = 2;
constexpr TFontStyles kSetUnderline = 4;
constexpr TFontStyles kSetStrikeOut = 8;
}  // namespace

TFontStyles IntToFontStyles(int aValue) {
  TFontStyles Styles = 0;
  if (aValue & kStoredBold) Styles |= kSetBold;
  if (aValue & kStoredItalic) Styles |= kSetItalic;
  if (aValue & kStoredUnderline) Styles |= kSetUnderline;
  // Stored 17 (bold and strike-out) comes out as 9, and FontStylesToInt turns 9 back into 17.
  if (aValue & kStoredStrikeOut) Styles |= kSetStrikeOut;
  return Styles;
}

int FontStylesToInt(TFontStyles aStyles) {
  int Value = 0;
  if (aStyles & kSetBold) Value |= kStoredBold;
  if (aStyles & kSetItalic) Value |= kStoredItalic;
  if (aStyles & kSetUnderline) Value |= kStoredUnderline;
  if (aStyles & kSetStrikeOut) Value |= kStoredStrikeOut;
  return Value;
}
