#pragma once
// The keyword codes of the property values, the vocabulary that the declaration
// reader writes and the styles and text forms read: one table per family of
// properties, each keyword with its code, compared ignoring ASCII letter case. Made
// once from the engine's keyword list; constant, so it answers any thread.
#include <QStringView>
#include <QtGlobal>
#include <span>

struct TCSSKeyword {
  QStringView Name;  // lower case
  quint8 Code;
};
using TCSSKeywordTable = std::span<const TCSSKeyword>;

// Keyword codes of the one-byte properties (written to the declaration's value).
// background-attachment (2)
extern const TCSSKeywordTable kBackgroundAttachmentKeywords;
// background-repeat (6)
extern const TCSSKeywordTable kBackgroundRepeatKeywords;
// border-bottom-style (10), border-left-style (16), border-right-style (20),
// border-top-style (26), outline-style (73)
extern const TCSSKeywordTable kBorderStyleKeywords;
// border-collapse (12)
extern const TCSSKeywordTable kBorderCollapseKeywords;
// caption-side (30)
extern const TCSSKeywordTable kCaptionSideKeywords;
// clear (31)
extern const TCSSKeywordTable kClearKeywords;
// direction (41)
extern const TCSSKeywordTable kDirectionKeywords;
// display (42)
extern const TCSSKeywordTable kDisplayKeywords;
// empty-cells (44)
extern const TCSSKeywordTable kEmptyCellsKeywords;
// float (45)
extern const TCSSKeywordTable kFloatKeywords;
// font-style (49)
extern const TCSSKeywordTable kFontStyleKeywords;
// font-variant (50)
extern const TCSSKeywordTable kFontVariantKeywords;
// font-weight (51)
extern const TCSSKeywordTable kFontWeightKeywords;
// list-style-position (58)
extern const TCSSKeywordTable kListStylePositionKeywords;
// list-style-type (59)
extern const TCSSKeywordTable kListStyleTypeKeywords;
// overflow-x (76), overflow-y (77)
extern const TCSSKeywordTable kOverflowKeywords;
// page-break-after (83), page-break-before (84)
extern const TCSSKeywordTable kPageBreakKeywords;
// page-break-inside (85)
extern const TCSSKeywordTable kPageBreakInsideKeywords;
// position (92)
extern const TCSSKeywordTable kPositionKeywords;
// table-layout (102)
extern const TCSSKeywordTable kTableLayoutKeywords;
// text-align (103)
extern const TCSSKeywordTable kTextAlignKeywords;
// text-decoration (104); bits, "none" alone 16
extern const TCSSKeywordTable kTextDecorationKeywords;
// text-transform (106)
extern const TCSSKeywordTable kTextTransformKeywords;
// unicode-bidi (108)
extern const TCSSKeywordTable kUnicodeBidiKeywords;
// visibility (110)
extern const TCSSKeywordTable kVisibilityKeywords;
// white-space (113)
extern const TCSSKeywordTable kWhiteSpaceKeywords;

// Keywords that stand in the value type of numbers (the number is then 0).
// border-bottom-width (11), border-left-width (17), border-right-width (21),
// border-top-width (27), outline-width (74)
extern const TCSSKeywordTable kBorderWidthValueTypeKeywords;
// font-size (48)
extern const TCSSKeywordTable kFontSizeValueTypeKeywords;
// letter-spacing (54), word-spacing (116), line-height (55)
extern const TCSSKeywordTable kNormalValueTypeKeywords;
// vertical-align (109)
extern const TCSSKeywordTable kVerticalAlignValueTypeKeywords;

// The keyword table of a one-byte property; empty for any other property number.
TCSSKeywordTable KeywordsOfProperty(quint8 aPropertyNumber);
// The code of aText in aTable, ASCII letter case ignored; 0 when it is none of them.
quint8 KeywordCode(TCSSKeywordTable aTable, QStringView aText);
