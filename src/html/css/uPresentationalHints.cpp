/*
 * Expands a compact hint into ordinary declarations. The hint's kind picks the declarations to add
 * and also how its two numbers are read: as a colour, a code, an index, a pixel count or the bits
 * of a float with a value type. A second lookup gives the attribute behind a kind from a constant
 * table indexed by the kind itself, so the table's order has to follow the enumeration.
 */
#include "html/css/uPresentationalHints.h"

#include <iterator>

#include "html/css/uCSSStylePropertiesManager.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyleKeywords.h"
#include "html/elements/uElementHelpers.h"

namespace {
// The frame a table's border attribute asks for: light top and left, dark bottom
// and right, aWidth pixels on every side.
void AddTableBorder(qint32 aWidth, TCSSStylePropertiesManager& p) {
  p.AddBorderColorTop(0xC0C0C0, false);
  p.AddBorderColorLeft(0xC0C0C0, false);
  p.AddBorderColorBottom(0x8D8D8D, false);
  p.AddBorderColorRight(0x8D8D8D, false);
  p.AddBorderStyleTop(kBorderStyleSolid, false);
  p.AddBorderStyleRight(kBorderStyleSolid, false);
  p.AddBorderStyleBottom(kBorderStyleSolid, false);
  p.AddBorderStyleLeft(kBorderStyleSolid, false);
  const float n = static_cast<float>(aWidth);
  p.AddBorderTopWidth(n, kValueTypePx, false);
  p.AddBorderRightWidth(n, kValueTypePx, false);
  p.AddBorderBottomWidth(n, kValueTypePx, false);
  p.AddBorderLeftWidth(n, kValueTypePx, false);
}

// By kind, in the enumeration's order.
constexpr THintAttribute kHintAttributes[] = {
    {THintKind::BgColor, "bgcolor", kAttrBGCOLOR, false},
    {THintKind::VAlign, "valign", kAttrVALIGN, false},
    {THintKind::Width, "width", kAttrWIDTH, false},
    {THintKind::Height, "height", kAttrHEIGHT, false},
    {THintKind::FontSize, "size", kAttrSIZE, true},
    {THintKind::FontColor, "color", kAttrCOLOR, true},
    {THintKind::FontFace, "face", kAttrFACE, false},
    {THintKind::TableBorder, "border", kAttrBORDER, false},
    {THintKind::CellSpacing, "cellspacing", kAttrCELLSPACING, false},
};
// Kinds start at 1, so row i has to hold kind i + 1. The size check ties the table's end to
// CellSpacing as the last kind; a row missing or out of place stops the build.
static_assert([] {
  for (std::size_t i = 0; i < std::size(kHintAttributes); ++i)
    if (static_cast<std::size_t>(kHintAttributes[i].Kind) != i + 1) return false;
  return std::size(kHintAttributes) == static_cast<std::size_t>(THintKind::CellSpacing);
}());
}  // namespace

const THintAttribute& HintAttributeOf(THintKind aKind) {
  static constexpr THintAttribute kNone{THintKind::BgColor, "", 0, false};
  // Kind 1 is row 0. A value outside the table gets kNone, whose Kind is BgColor like that of a
  // real row, so a caller can tell it only by its empty name. Being static, it outlives the
  // returned reference.
  const auto index = static_cast<qsizetype>(aKind) - 1;
  return index >= 0 && index < qsizetype(std::size(kHintAttributes)) ? kHintAttributes[index] : kNone;
}

void AddHintDeclarations(const TPresentationalHint& aHint, TCSSStylePropertiesManager& aDeclarations) {
  // Read only by the kinds that carry a length: Width, Height and CellSpacing.
  const auto type = static_cast<quint8>(aHint.Second);
  switch (aHint.Kind) {
    case THintKind::BgColor: aDeclarations.AddBackgroundColor(static_cast<TColor>(aHint.First), false); break;
    case THintKind::VAlign: aDeclarations.AddVerticalAlign(0.0f, static_cast<quint8>(aHint.First), false); break;
    case THintKind::Width: aDeclarations.AddWidth(HintNumber(aHint.First), type, false); break;
    case THintKind::Height: aDeclarations.AddHeight(HintNumber(aHint.First), type, false); break;
    case THintKind::FontSize: aDeclarations.AddFontSize(0, static_cast<quint8>(aHint.First), false); break;
    case THintKind::FontColor: aDeclarations.AddColor(static_cast<TColor>(aHint.First), false); break;
    // The stored list index is passed on raised by one, so index 0 arrives as 1.
    case THintKind::FontFace: aDeclarations.AddFontFamily(aHint.First + 1, false); break;
    // First is a plain integer here, not float bits; HintNumber would read a width of 1 as a
    // number next to zero.
    case THintKind::TableBorder: AddTableBorder(aHint.First, aDeclarations); break;
    case THintKind::CellSpacing: {
      // The attribute has a single length, so it serves both directions of the spacing.
      const float number = HintNumber(aHint.First);
      aDeclarations.AddBorderSpacing(number, number, type, type, false);
      break;
    }
  }
}
