#pragma once
// The grammars of the fifteen shorthands: each reads one shorthand value into values
// for all of its longhands, starting from the shorthand's defaults, or refuses the
// value whole. The declaration reader writes the results into the longhands. Pure
// apart from reading the document; called on the thread that reads the style.
#include <QString>
#include <QtGlobal>
#include <span>
#include <vector>

#include "html/css/uCSSValueGrammars.h"

// The longhands of a shorthand in ascending property number; empty for a property
// that is no shorthand.
std::span<const quint8> LonghandsOf(quint8 aShorthand);

// One value per longhand, in the order of LonghandsOf.
struct TShorthandValues {
  std::vector<TCSSValue> Values;
  // False for a longhand the value leaves alone (a "font" whose family the document's
  // font list does not hold).
  std::vector<bool> Write;
};

// Reads aValue by the grammar of aShorthand; false when any part is refused.
[[nodiscard]] bool ReadShorthandValue(quint8 aShorthand, const QString& aValue, const TCSSReadContext& aContext,
                                      TShorthandValues& aResult);

// One step of the splitting of values that may hold colours: the token from aPos on,
// after which aPos stands at the start of the rest. A token that begins with "rgb("
// (and, with aWithURL, "url(") ends at the first ")": with that ")" when a space
// follows it (the space is skipped), else without it (it is skipped); any other
// token ends at the next space, which is skipped.
QString NextLookAheadToken(const QString& aValue, qsizetype& aPos, bool aWithURL);
