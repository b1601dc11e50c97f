/*
 * Turns a table element's display and legacy attributes into style flags, user-agent rules and
 * presentational hints. ReadAttributes lets the base class read first, then adds the fixed rules
 * and the attribute rules to one list, while cell padding, the rules value and border presence go
 * into fields of the element. The two display setters write to the shared style and clear the old
 * display flags first, so they can run again when the display changes. SelectRulesSubtree makes
 * sure that table information exists once the base class has done its part.
 */
#include "html/elements/uTABLE_Element.h"

#include "foundation/uCSSLengths.h"
#include "foundation/uNumberConversions.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSRule.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uColorList.h"
#include "html/css/uPresentationalHints.h"
#include "html/css/uStyle.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uTableElementRules.h"
#include "html/layout/uTableInfo.h"

namespace {

// The Status bits cleared before a new computed display is written. A table itself sets only
// IsInlineNode and IsInLineTable; the others are here so that a row, caption or list-item bit
// already in Status cannot survive beside the table flags.
constexpr quint64 kComputedDisplayBits =
    TStyle::IsInlineNode | TStyle::IsTableCaption | TStyle::IsTableRow | TStyle::IsTableRowGroup |
    TStyle::IsTableHeaderGroup | TStyle::IsTableFooterGroup | TStyle::IsTableColumnGroup | TStyle::IsTableSection |
    TStyle::IsTableColumn | TStyle::IsInLineTable | TStyle::IsTableElement | TStyle::IsListItem;

// Both display setters split block from inline with this test, so the specified and the computed
// side agree. It is also false for kDisplayNone, which callers therefore have to test on their
// own.
bool IsBlockLike(quint8 aDisplay) {
  return aDisplay == kDisplayBlock || aDisplay == kDisplayListItem || aDisplay == kDisplayTableCaption ||
         aDisplay == kDisplayTable;
}

// The border styles of a frame keyword: top, right, bottom, left; solid or
// hidden.
struct TFrameSides {
  bool Top;
  bool Right;
  bool Bottom;
  bool Left;
};

// A code outside 1 to 9 returns false and leaves aSides untouched, so no frame rule is added. Code
// 1 returns true with four false sides: it is a request to hide every side, not the absence of
// one.
bool FrameSides(quint8 aFrame, TFrameSides& aSides) {
  switch (aFrame) {
    case 1: aSides = {false, false, false, false}; return true;  // void
    case 2: aSides = {true, false, false, false}; return true;   // above
    case 3: aSides = {false, false, true, false}; return true;   // below
    case 4: aSides = {true, false, true, false}; return true;    // hsides
    case 5: aSides = {false, false, false, true}; return true;   // lhs
    case 6: aSides = {false, true, false, false}; return true;   // rhs
    case 7: aSides = {false, true, false, true}; return true;    // vsides
    case 8:                                                      // box
    case 9: aSides = {true, true, true, true}; return true;      // border
    default: return false;
  }
}

// Hidden rather than none, because where borders collapse hidden suppresses every other border on
// the same edge, while none gives way to them.
quint8 SideStyle(bool aSolid) { return aSolid ? kBorderStyleSolid : kBorderStyleHidden; }
}  // namespace

void TTABLE_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  // Names and values are matched by position, so both lists must grow by the same entries in the
  // same order.
  NamesSL << QStringLiteral("CellPadding") << QStringLiteral("rules") << QStringLiteral("HasBorder");
  // Indexed by FTableRules - 1: 1 gives "none" and 5 gives "all". The range test below keeps any
  // other number from indexing outside the array and reports it as "all".
  static const char* const kRules[] = {"none", "groups", "rows", "cols", "all"};
  PropertiesSL << (FCellPaddingType != 0 ? CSSLengthToStr(FCellPaddingType, FCellPaddingValue) : QString())
               << QString::fromLatin1(FTableRules >= 1 && FTableRules <= 5 ? kRules[FTableRules - 1] : "all")
               << (FHasBorderAttr ? QStringLiteral("True") : QStringLiteral("False"));
}

void TTABLE_Element::SetSpecifiedDisplayProperties(quint8 aDisplay) {
  using S = TStyle;
  TStyle& style = *Style;
  style.Status &= ~S::kSpecifiedDisplayBits;
  // With display none the return below leaves all specified display bits cleared, and FSp_Ignore
  // alone carries the state.
  style.FSp_Ignore = aDisplay == kDisplayNone;
  if (style.FSp_Ignore) return;
  // A list-item display, for example, gives a block-level table, while an inline display gives an
  // inline-level, atomic inline table.
  style.Status |= IsBlockLike(aDisplay) ? S::SpBlockLevel | S::SpTable
                                        : S::SpInlineLevel | S::SpTable | S::SpInlineTable | S::SpAtomicInline;
}

void TTABLE_Element::SetComputedDisplayProperties(quint8 aDisplay) {
  TStyle& style = *Style;
  style.Status &= ~kComputedDisplayBits;
  // These flags are set apart from Status, so the mask above does not reset them.
  style.FCo_IsTableCell = false;
  style.FCo_IsInLineModifier = false;
  // IsBlockLike cannot tell none from an inline display, so every flag below is also tied to
  // shown; with none they all end up false.
  const bool shown = aDisplay != kDisplayNone;
  const bool block = IsBlockLike(aDisplay);
  if (shown && !block) style.Status |= TStyle::IsInlineNode | TStyle::IsInLineTable;
  style.FCo_IsBlockNode = shown && block;
  // True for every display but none: list-item gives a block node that is a table, inline gives an
  // inline block that is a table.
  style.FCo_IsTable = shown;
  style.FCo_IsInLineBlock = shown && !block;
}

void TTABLE_Element::SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) {
  TElement::SelectRulesSubtree(TempPrevInlinePosNode);
  // Runs after the base call so that information already in NodeInfo is kept; only an empty
  // NodeInfo gets a new, empty table information.
  if (!NodeInfo) NodeInfo = std::make_unique<TTableInfo>();
}

void TTABLE_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  (void)SelectFixedUARule(SelectedRulesList, 107, [](TCSSRule& aRule) {
    aRule.Properties.AddBorderCollpase(kBorderCollapseSeparate, false);
    aRule.Properties.AddBorderSpacing(2.0f, 2.0f, kValueTypePx, kValueTypePx, false);
    aRule.Properties.AddDisplay(kDisplayTable, false);
  });

  // Both locals are used again for cellspacing below; ParseTableLength resets them at its start,
  // so no cell padding leaks into it.
  float number = 0.0f;
  quint8 type = kValueTypeInvalid;
  // A missing attribute reads as "1", so such a table still gets a padding of 1. A negative or
  // unusable value leaves both fields as they were, and type 0 there means not set.
  if (ParseTableLength(TrimmedAttribute(*this, kAttrCELLPADDING, QStringLiteral("1")), number, type) &&
      AtLeast(number, 0.0f)) {
    FCellPaddingValue = number;
    FCellPaddingType = type;
  }
  FTableRules = ParseTableRulesAttributeDef(TrimmedAttribute(*this, kAttrRULES), 5);

  // Without an owner document the mode is unknown, and the text reset is left out just as in a
  // document that is not loose.
  const TDocument* const document = OwnerDoc();
  if (document != nullptr && document->IsDocModeLoose()) {
    // Loose documents start a table's text afresh, whatever surrounds it.
    (void)SelectFixedUARule(SelectedRulesList, 108, [](TCSSRule& aRule) {
      TCSSStylePropertiesManager& p = aRule.Properties;
      p.AddColor(kColorBody, false);
      p.AddFontSize(0.0f, kFontSizeZero, false);
      p.AddFontStyle(kFontStyleNormal, false);
      p.AddFontVariant(kFontVariantNormal, false);
      p.AddFontWeight(kFontWeightNormal, false);
      p.AddLineHeight(0.0f, kSpacingNormal, false);
      p.AddTextAlign(kTextAlignInternalStart, false);
      p.AddWhiteSpace(kWhiteSpaceNormal, false);
    });
  }

  const QString border = TrimmedAttribute(*this, kAttrBORDER);
  qint32 width = 0;
  // "<table border>" and border="" ask for the frame of one pixel.
  if (border.isEmpty() && HasAttribute(*this, kAttrBORDER)) width = 1;
  // The first operand skips the parse for an empty attribute, whose width is already 1. border="3"
  // gives 3; border="0" parses but fails the last test, so it neither adds a hint nor sets
  // FHasBorderAttr.
  if ((width > 0 || TryDigitsToInt(border, width)) && width > 0) {
    FHasBorderAttr = true;
    SelectHint(SelectedRulesList, {THintKind::TableBorder, width});
  }

  const QString frame = TrimmedAttribute(*this, kAttrFRAME);
  // frame="hsides" is code 4: top and bottom become solid, left and right hidden, and all four get
  // the thin width.
  if (TFrameSides sides{}; FrameSides(ParseTableFrameAttribute(frame), sides)) {
    std::unique_ptr<TCSSRule> rule = TableAttributeRule(*this, "frame", kAttrFRAME);
    // A reference into the rule, so all properties have to be added before the rule's ownership is
    // moved away below.
    TCSSStylePropertiesManager& p = rule->Properties;
    p.AddBorderStyleTop(SideStyle(sides.Top), false);
    p.AddBorderStyleRight(SideStyle(sides.Right), false);
    p.AddBorderStyleBottom(SideStyle(sides.Bottom), false);
    p.AddBorderStyleLeft(SideStyle(sides.Left), false);
    p.AddBorderTopWidth(0.0f, kBorderWidthThin, false);
    p.AddBorderRightWidth(0.0f, kBorderWidthThin, false);
    p.AddBorderBottomWidth(0.0f, kBorderWidthThin, false);
    p.AddBorderLeftWidth(0.0f, kBorderWidthThin, false);
    (void)SelectCustomUARule(SelectedRulesList, std::move(rule));
  }

  const QString spacing = TrimmedAttribute(*this, kAttrCELLSPACING);
  // There is no default here, unlike cellpadding: a missing attribute fails to parse and the 2 px
  // of the fixed rule stay. cellspacing="0" is accepted.
  if (ParseTableLength(spacing, number, type) && AtLeast(number, 0.0f))
    SelectHint(SelectedRulesList, {THintKind::CellSpacing, HintNumberBits(number), type});

  SelectBgColorRule(*this, SelectedRulesList);

  const QString align = TrimmedAttribute(*this, kAttrALIGN);
  const quint8 alignCode = ParseTextAlignKeyword(align);
  // Other codes the parser may return place no table and are ignored.
  if (alignCode == kTextAlignLeft || alignCode == kTextAlignRight || alignCode == kTextAlignCenter) {
    std::unique_ptr<TCSSRule> rule = TableAttributeRule(*this, "align", kAttrALIGN);
    // Centring works through automatic side margins and the two sides through float, so align
    // moves the table box and sets no text alignment for its content.
    if (alignCode == kTextAlignCenter) {
      rule->Properties.AddMarginLeft(0.0f, kValueTypeAuto, false);
      rule->Properties.AddMarginRight(0.0f, kValueTypeAuto, false);
    } else {
      rule->Properties.AddFloat(alignCode == kTextAlignLeft ? kFloatLeft : kFloatRight, false);
    }
    (void)SelectCustomUARule(SelectedRulesList, std::move(rule));
  }

  SelectVAlignRule(*this, SelectedRulesList);
  SelectBackgroundRule(*this, SelectedRulesList);
  // The minimum of 0 accepts height="0" and width="0", which the cells reject with their minimum
  // of 1.
  SelectSizeRule(*this, SelectedRulesList, kAttrHEIGHT, 0.0f);
  SelectSizeRule(*this, SelectedRulesList, kAttrWIDTH, 0.0f);
}

quint8 TTABLE_Element::GetAttrib_DATAFORMATAS() const {
  return ParseDataFormatAsAttribute(TrimmedAttribute(*this, kAttrDATAFORMATAS, QStringLiteral("plaintext")));
}
QString TTABLE_Element::GetAttrib_DATASRC() const { return TrimmedAttribute(*this, kAttrDATASRC); }
QString TTABLE_Element::GetAttrib_DATAFLD() const { return TrimmedAttribute(*this, kAttrDATAFLD); }
QString TTABLE_Element::GetAttrib_DATAPAGESIZE() const { return TrimmedAttribute(*this, kAttrDATAPAGESIZE); }
QString TTABLE_Element::GetAttrib_SUMMARY() const { return TrimmedAttribute(*this, kAttrSUMMARY); }
