#pragma once
// Presentational attributes (bgcolor, width, font size, ...) read into a few numbers
// that an element keeps among its selected rules instead of a user-agent rule per
// value: a table-heavy mail gives nearly every cell and font a colour of its own, and
// a rule per value cost more than the rest of the parse. The cascade merges a hint's
// declarations where the rule stood, with the score the rule would have had.
#include <QtGlobal>
#include <bit>

class TCSSStylePropertiesManager;

enum class THintKind : qint32 {
  BgColor = 1,   // First: the colour
  VAlign,        // First: the vertical-align code
  Width,         // First: the number's bits (HintNumber), Second: its value type
  Height,        // as Width
  FontSize,      // First: the font-size code
  FontColor,     // First: the colour
  FontFace,      // First: the index in the document's font name list
  TableBorder,   // First: the width in pixels
  CellSpacing,   // as Width
};

struct TPresentationalHint {
  THintKind Kind = THintKind::BgColor;
  qint32 First = 0;
  qint32 Second = 0;
  friend bool operator==(const TPresentationalHint&, const TPresentationalHint&) = default;
};

// A length hint's number as the bits of one value.
inline qint32 HintNumberBits(float aNumber) { return std::bit_cast<qint32>(aNumber); }
inline float HintNumber(qint32 aBits) { return std::bit_cast<float>(aBits); }

// The attribute a hint of a kind reads: its name as its rule's condition names it,
// its number, and whether that condition holds the value trimmed rather than as
// written.
struct THintAttribute {
  THintKind Kind;
  const char* Name;
  qint32 Number;
  bool Trimmed;
};
const THintAttribute& HintAttributeOf(THintKind aKind);

// Appends the declarations the hint gives (presentational scores, in the order the
// attribute's user-agent rule held them).
void AddHintDeclarations(const TPresentationalHint& aHint, TCSSStylePropertiesManager& aDeclarations);
