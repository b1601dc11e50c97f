/*
 * Turns two constant tables into the rule objects that style selection works with. For a fixed
 * rule, SelectTableUARule uses the rule type as the set number and fills the rule from the rows of
 * that set. For context rules, RegisterContextUARules picks the rows for the element's tag and
 * document mode, and NewContextUARule parses their selector text for that tag. Both paths end in
 * AddUADeclarations. The document's rule manager keeps the rules, so later elements of the same
 * document share them.
 */
#include "html/elements/uElementUADeclarations.h"

#include <QStringList>

#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uCSSRule.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uStyleKeywords.h"
#include "html/css/uStyleValues.h"
#include "html/css/uCSSValueTypes.h"
#include "html/document/uDocument.h"
#include "html/layout/uElement.h"

namespace {
// The heading sizes and margins, in em, as single-precision values.
constexpr float kTwoThirds = 0.6666667f;
// Shared by the margins of set 49 and the font size of set 52, so a change here moves two
// headings. Margins in em count the heading's own font size: with a parent size of 12, set 49
// gives a size of 18 and margins of 18 * 5/6 = 15.
constexpr float kFiveSixths = 0.8333333f;
constexpr float kSevenSixths = 1.1666666f;
constexpr float kFourThirds = 1.3333334f;
constexpr float kFiveThirds = 1.6666666f;
constexpr float kSevenThirds = 2.3333333f;

constexpr quint8 kEm = kValueTypeEm;
constexpr quint8 kPx = kValueTypePx;

// Set, property, value, value type.
constexpr TUADeclaration kDeclarations[] = {
    // ADDRESS
    {19, kPropDisplay, kDisplayBlock},
    {19, kPropFontStyle, kFontStyleItalic},
    // ABBR[title], ACRONYM[title]
    {17, kPropBorderBottomStyle, kBorderStyleDotted},
    {17, kPropBorderBottomWidth, 1, kPx},
    {18, kPropBorderBottomStyle, kBorderStyleDotted},
    {18, kPropBorderBottomWidth, 1, kPx},
    // BASE, BASEFONT
    {21, kPropDisplay, kDisplayNone},
    {22, kPropDisplay, kDisplayNone},
    // BIG
    {23, kPropFontSize, 0, kFontSizeLarger},
    // BLOCKQUOTE
    {24, kPropDisplay, kDisplayBlock},
    {24, kPropMarginBottom, 1, kEm},
    {24, kPropMarginLeft, 40, kPx},
    {24, kPropMarginRight, 40, kPx},
    {24, kPropMarginTop, 1, kEm},
    // B
    {28, kPropFontWeight, kFontWeightBolder},
    // CAPTION
    {29, kPropDisplay, kDisplayTableCaption},
    {29, kPropTextAlign, kTextAlignCenter},
    // CENTER
    {30, kPropDisplay, kDisplayBlock},
    {30, kPropTextAlign, kTextAlignInternalCenter},
    // CITE, CODE
    {31, kPropFontStyle, kFontStyleItalic},
    {32, kPropFontFamily, 0, kUAMonospaceFont},
    // COL, COLGROUP
    {33, kPropDisplay, kDisplayTableColumn},
    {34, kPropDisplay, kDisplayTableColumnGroup},
    // DD
    {35, kPropDisplay, kDisplayBlock},
    {35, kPropMarginLeft, 40, kPx},
    // DEL, DFN
    {36, kPropTextDecoration, kTextDecorationLineThrough},
    {37, kPropFontStyle, kFontStyleItalic},
    // DIR
    {38, kPropDisplay, kDisplayBlock},
    {38, kPropListStyleType, kListStyleDisc},
    {38, kPropMarginBottom, 1, kEm},
    {38, kPropMarginTop, 1, kEm},
    {38, kPropPaddingLeft, 40, kPx},
    // DIV
    {39, kPropDisplay, kDisplayBlock},
    // DL, DT
    {40, kPropDisplay, kDisplayBlock},
    {40, kPropMarginBottom, 1, kEm},
    {40, kPropMarginTop, 1, kEm},
    {41, kPropDisplay, kDisplayBlock},
    // EM
    {42, kPropFontStyle, kFontStyleItalic},
    // H1 to H6
    {48, kPropDisplay, kDisplayBlock},
    {48, kPropFontSize, 2, kEm},
    {48, kPropFontWeight, kFontWeightBold},
    {48, kPropMarginBottom, kTwoThirds, kEm},
    {48, kPropMarginTop, kTwoThirds, kEm},
    {49, kPropDisplay, kDisplayBlock},
    {49, kPropFontSize, 1.5f, kEm},
    {49, kPropFontWeight, kFontWeightBold},
    {49, kPropMarginBottom, kFiveSixths, kEm},
    {49, kPropMarginTop, kFiveSixths, kEm},
    {50, kPropDisplay, kDisplayBlock},
    {50, kPropFontSize, kSevenSixths, kEm},
    {50, kPropFontWeight, kFontWeightBold},
    {50, kPropMarginBottom, 1, kEm},
    {50, kPropMarginTop, 1, kEm},
    {51, kPropDisplay, kDisplayBlock},
    {51, kPropFontSize, 1, kEm},
    {51, kPropFontWeight, kFontWeightBold},
    {51, kPropMarginBottom, kFourThirds, kEm},
    {51, kPropMarginTop, kFourThirds, kEm},
    {52, kPropDisplay, kDisplayBlock},
    {52, kPropFontSize, kFiveSixths, kEm},
    {52, kPropFontWeight, kFontWeightBold},
    {52, kPropMarginBottom, kFiveThirds, kEm},
    {52, kPropMarginTop, kFiveThirds, kEm},
    {53, kPropDisplay, kDisplayBlock},
    {53, kPropFontSize, kTwoThirds, kEm},
    {53, kPropFontWeight, kFontWeightBold},
    {53, kPropMarginBottom, kSevenThirds, kEm},
    {53, kPropMarginTop, kSevenThirds, kEm},
    // HEAD
    {54, kPropDisplay, kDisplayNone},
    // INS, I, KBD
    {68, kPropTextDecoration, kTextDecorationUnderline},
    {70, kPropFontStyle, kFontStyleItalic},
    {71, kPropFontFamily, 0, kUAMonospaceFont},
    // LISTING
    {73, kPropDisplay, kDisplayBlock},
    {73, kPropFontFamily, 0, kUAMonospaceFont},
    {73, kPropFontSize, 0, kFontSizeMedium},
    {73, kPropMarginBottom, 1, kEm},
    {73, kPropMarginTop, 1, kEm},
    {73, kPropWhiteSpace, kWhiteSpacePre},
    // LI; LI in a loose document
    {74, kPropDisplay, kDisplayListItem},
    {75, kPropListStylePosition, kListStyleInside},
    // LINK
    {76, kPropDisplay, kDisplayNone},
    // MENU
    {79, kPropDisplay, kDisplayBlock},
    {79, kPropListStyleType, kListStyleDisc},
    {79, kPropMarginBottom, 1, kEm},
    {79, kPropMarginTop, 1, kEm},
    {79, kPropPaddingLeft, 40, kPx},
    // META
    {80, kPropDisplay, kDisplayNone},
    // NOBR
    {82, kPropWhiteSpace, kWhiteSpaceNowrap},
    // OL
    {86, kPropDisplay, kDisplayBlock},
    {86, kPropListStyleType, kListStyleDecimal},
    {86, kPropMarginBottom, 1, kEm},
    {86, kPropMarginTop, 1, kEm},
    {86, kPropPaddingLeft, 40, kPx},
    // PLAINTEXT, PRE
    {90, kPropDisplay, kDisplayBlock},
    {90, kPropFontFamily, 0, kUAMonospaceFont},
    {90, kPropMarginBottom, 1, kEm},
    {90, kPropMarginTop, 1, kEm},
    {90, kPropWhiteSpace, kWhiteSpacePre},
    {91, kPropDisplay, kDisplayBlock},
    {91, kPropFontFamily, 0, kUAMonospaceFont},
    {91, kPropMarginBottom, 1, kEm},
    {91, kPropMarginTop, 1, kEm},
    {91, kPropWhiteSpace, kWhiteSpacePre},
    // P
    {92, kPropDisplay, kDisplayBlock},
    {92, kPropMarginBottom, 1, kEm},
    {92, kPropMarginTop, 1, kEm},
    // SAMP, SCRIPT, SMALL, STRIKE, STRONG, STYLE
    {95, kPropFontFamily, 0, kUAMonospaceFont},
    {96, kPropDisplay, kDisplayNone},
    {100, kPropFontSize, 0, kFontSizeSmaller},
    {101, kPropTextDecoration, kTextDecorationLineThrough},
    {102, kPropFontWeight, kFontWeightBolder},
    {103, kPropDisplay, kDisplayNone},
    // SUB, SUP
    {104, kPropFontSize, 0, kFontSizeSmaller},
    {104, kPropLineHeight, 0, kSpacingNormal},
    {104, kPropVerticalAlign, 0, kVerticalAlignSub},
    {105, kPropFontSize, 0, kFontSizeSmaller},
    {105, kPropLineHeight, 0, kSpacingNormal},
    {105, kPropVerticalAlign, 0, kVerticalAlignSuper},
    // S
    {106, kPropTextDecoration, kTextDecorationLineThrough},
    // TBODY, TD, TFOOT, TH, THEAD, TITLE, TR
    {109, kPropDisplay, kDisplayTableRowGroup},
    {110, kPropDisplay, kDisplayTableCell},
    {113, kPropDisplay, kDisplayTableFooterGroup},
    {114, kPropDisplay, kDisplayTableCell},
    {114, kPropFontWeight, kFontWeightBold},
    {115, kPropDisplay, kDisplayTableHeaderGroup},
    {116, kPropDisplay, kDisplayNone},
    {117, kPropDisplay, kDisplayTableRow},
    // TT
    {118, kPropFontFamily, 0, kUAMonospaceFont},
    // UL
    {119, kPropDisplay, kDisplayBlock},
    {119, kPropListStyleType, kListStyleDisc},
    {119, kPropMarginBottom, 1, kEm},
    {119, kPropMarginTop, 1, kEm},
    {119, kPropPaddingLeft, 40, kPx},
    // U, VAR
    {120, kPropTextDecoration, kTextDecorationUnderline},
    {121, kPropFontStyle, kFontStyleItalic},
    // XMP
    {122, kPropDisplay, kDisplayBlock},
    {122, kPropFontFamily, 0, kUAMonospaceFont},
    {122, kPropMarginBottom, 1, kEm},
    {122, kPropMarginTop, 1, kEm},
    {122, kPropWhiteSpace, kWhiteSpacePre},
    // The context rules' sets.
    {udsNoVerticalMargins, kPropMarginBottom, 0, kPx},
    {udsNoVerticalMargins, kPropMarginTop, 0, kPx},
    {udsCircleMarkers, kPropListStyleType, kListStyleCircle},
    {udsSquareMarkers, kPropListStyleType, kListStyleSquare},
    {udsMarkersOutside, kPropListStylePosition, kListStyleOutside},
    {udsMarkersInherit, kPropListStylePosition, 0, kUAInherit},
    {udsNoTopMargin, kPropMarginTop, 0, kEm},
    {udsNoBottomMargin, kPropMarginBottom, 0, kEm},
};

// These are tag numbers, compared with TagNumber(), and not the set numbers of the table above: UL
// is tag 97 here but its fixed rule is set 119.
constexpr quint8 kDL = 27;
constexpr quint8 kDIR = 25;
constexpr quint8 kLI = 54;
constexpr quint8 kMENU = 59;
constexpr quint8 kOL = 67;
constexpr quint8 kP = 70;
constexpr quint8 kUL = 97;

// The spaces around > matter, because NewContextUARule splits at spaces and knows the combinator
// only as a token of its own.
constexpr const char* kFirstChildOfCell = "td > X:first-child, th > X:first-child, body > X:first-child";
// Four outer times four inner list tags make sixteen chains, so X needs two lists above it. Such a
// list also matches the circle chains; by CSS specificity three tag names outrank two.
constexpr const char* kSquareChains =
    "ol ol X, ol ul X, ol menu X, ol dir X, ul ol X, ul ul X, ul menu X, ul dir X, "
    "menu ol X, menu ul X, menu menu X, menu dir X, dir ol X, dir ul X, dir menu X, dir dir X";

// Tags, loose only, selectors, set; a tag registers its rows in this order.
constexpr TUAContextRule kContextRules[] = {
    // Lists: no margins inside lists, markers by depth, and the loose-mode rules.
    {{kUL, kOL, kDIR, kMENU}, false, "ul X, ol X, dir X, menu X, dl X", udsNoVerticalMargins},
    {{kUL, kDIR, kMENU}, false, "ul X, ol X, dir X, menu X", udsCircleMarkers},
    {{kUL, kDIR, kMENU}, false, kSquareChains, udsSquareMarkers},
    {{kUL, kOL, kDIR, kMENU}, true, "li X", udsMarkersOutside},
    {{kUL, kOL, kDIR, kMENU}, true, "ul X, ol X, dir X, menu X", udsMarkersInherit},
    {{kUL, kOL, kDIR, kMENU}, true, kFirstChildOfCell, udsNoTopMargin},
    {{kLI}, true, "ul X, ol X, dir X, menu X", udsMarkersInherit},
    // Definition lists.
    {{kDL}, false, "ul X, ol X, dir X, menu X, dl X", udsNoVerticalMargins},
    {{kDL}, true, kFirstChildOfCell, udsNoTopMargin},
    // Preformatted text.
    {{56, 72, 73, 100}, true, kFirstChildOfCell, udsNoTopMargin},
    // Block text: P, the headings and BLOCKQUOTE.
    {{kP, 12}, true, kFirstChildOfCell, udsNoTopMargin},
    {{kP}, true, "td > X:last-child, th > X:last-child", udsNoBottomMargin},
    {{36, 37, 38, 39}, true, kFirstChildOfCell, udsNoTopMargin},
    {{40, 41}, true, kFirstChildOfCell, udsNoTopMargin},
};

// An unused slot holds 0, so 0 is skipped and an element whose tag number is 0 gets no rule from
// the padding.
bool HasTag(const TUAContextRule& aRule, quint8 aTag) {
  for (const quint8 tag : aRule.Tags) {
    if (tag != 0 && tag == aTag) return true;
  }
  return false;
}
}  // namespace

std::span<const TUADeclaration> UADeclarations() { return kDeclarations; }

std::span<const TUAContextRule> UAContextRules() { return kContextRules; }

// Fixed rules use set numbers 16 to 122 and context rules 200 upwards, so one scan serves both. A
// set without rows adds nothing and answers false.
bool AddUADeclarations(TCSSRule& aRule, quint8 aSet, const TDocument* aDocument) {
  bool fontMissing = false;
  TCSSStylePropertiesManager& properties = aRule.Properties;
  for (const TUADeclaration& row : kDeclarations) {
    if (row.Set != aSet) continue;
    // Tested before the switch because the value type is a marker here and no unit; the row's
    // value is not read.
    if (row.ValueType == kUAMonospaceFont) {
      qint32 index = -1;
      // A null document counts as a missing font, and only the font row is then dropped: set 122
      // still gets its display, margins and white-space. The family is added as the list index
      // plus one, so index 0 is passed as 1.
      if (aDocument != nullptr && aDocument->StrToFontName(aDocument->MonospaceFamilyFont, index)) {
        properties.AddFontFamily(index + 1, false);
      } else {
        fontMissing = true;
      }
      continue;
    }
    switch (TCSSPorpertiesList::PropertyKind(row.Property)) {
      case TCSSPropertyKind::Byte:
        // For inherit the byte is 0 and the last argument carries the meaning. Otherwise the
        // keyword code returns from float to byte unchanged, since a float holds whole numbers up
        // to 255 exactly.
        properties.AddByteProperty(row.Property, row.ValueType == kUAInherit ? 0 : static_cast<quint8>(row.Value),
                                   kPresentationalScore, false, row.ValueType == kUAInherit);
        break;
      case TCSSPropertyKind::DoubleType:
        // Lengths and keywords kept in the value type share this call: margin-left of set 24
        // passes 40 with the pixel type, font-size of set 23 passes 0 with kFontSizeLarger.
        properties.AddDoubleTypeProperty(row.Property, row.ValueType, row.Value, kPresentationalScore, false, false);
        break;
      default:
        // Where Qt assertions are compiled out, the row is skipped and the rest of the set is
        // still added.
        Q_ASSERT_X(false, "AddUADeclarations", "a declaration row of a kind the table does not use");
        break;
    }
  }
  return fontMissing;
}

// aRuleType is both the key under which the rule is shared and the set it is built from, so it
// must fit a byte. The builder runs only when the document has no rule of this type yet, and
// before this call returns, so its captured references hold. The answer is the rule's index, or -1
// without a document or rule manager, and then nothing is selected.
qint32 SelectTableUARule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList, qint32 aRuleType) {
  const TDocument* const document = aElement.OwnerDoc();
  return aElement.SelectFixedUARule(SelectedRulesList, aRuleType, [&](TCSSRule& aRule) {
    AddUADeclarations(aRule, static_cast<quint8>(aRuleType), document);
  });
}

// Commas part chains, spaces part compounds, and > binds the next compound to the one before. For
// the tag name p, "td > X:first-child, body > X" gives two chains, td with p:first-child and body
// with p, where the second compound of each carries the child flag.
std::unique_ptr<TCSSRule> NewContextUARule(const QString& aSelectors, const QString& aTagName, quint8 aSet,
                                           const TDocument* aDocument) {
  auto rule = std::make_unique<TCSSRule>(kMediaInitial);
  for (const QString& piece : aSelectors.split(u',')) {
    auto chain = std::make_unique<TCSSSelectorSet>();
    bool child = false;
    // Pieces after a comma begin with a space; skipping empty parts keeps that from becoming an
    // empty compound.
    for (const QString& token : piece.split(u' ', Qt::SkipEmptyParts)) {
      if (token == u">") {
        child = true;
        continue;
      }
      QString compound = token;
      // The test is case-sensitive and sees only the first letter, so a selector naming a real tag
      // such as xmp must be written in small letters.
      if (compound.startsWith(u'X')) compound = aTagName + compound.mid(1);
      auto selector = std::make_unique<TCSSSelector>();
      // The flag sits on the compound to the right of >. Without it the compound would match at
      // any depth below the left one, as in ul X.
      if (child) selector->Status |= TCSSSelector::slChildCombinator;
      // Parsing comes before the compound joins its chain, because the chain scores what the
      // compound holds at that moment.
      selector->ParseSelector(compound, aDocument);
      chain->AddSelector(selector.release());
      child = false;
    }
    rule->SelectorSetList.Add(chain.release());
  }
  AddUADeclarations(*rule, aSet, aDocument);
  return rule;
}

// Adds no selection record for aElement; the rules wait for selector matching. A UL has six rows
// in a loose document and three otherwise, an LI one in a loose document and none otherwise.
void RegisterContextUARules(TElement& aElement) {
  TDocument* const document = aElement.OwnerDoc();
  if (document == nullptr) return;
  const bool loose = document->IsDocModeLoose();
  TRuleSearchManager* const manager = document->RuleSearchManager();
  // The loop variable must stay a reference into the table, because the key below takes the row's
  // position from its address.
  for (const TUAContextRule& row : kContextRules) {
    if (!HasTag(row, aElement.TagNumber()) || (row.LooseOnly && !loose)) continue;
    // The rule depends on the row, the tag's name and the mode its selectors are read in.
    const QString key =
        aElement.nodeName() + QChar(u'\n') + QChar(char16_t(&row - kContextRules)) + QChar(loose ? u'1' : u'0');
    // When the manager answers false for the key, the rule is neither built nor parsed. Otherwise
    // RegisterCustomUARule still compares by content; without a manager it answers -1 and the new
    // rule is freed.
    if (manager != nullptr && !manager->NoteContextUARule(key)) continue;
    aElement.RegisterCustomUARule(
        NewContextUARule(QString::fromLatin1(row.Selectors), aElement.nodeName(), row.Set, document));
  }
}
