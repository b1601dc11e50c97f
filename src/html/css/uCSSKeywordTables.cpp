#include "html/css/uCSSKeywordTables.h"

#include "foundation/uAsciiCase.h"
#include "html/css/uCSSPorpertiesList.h"

namespace {
constexpr TCSSKeyword kBackgroundAttachment[] = {{u"scroll", 1}, {u"fixed", 2}};
constexpr TCSSKeyword kBackgroundRepeat[] = {{u"repeat", 1}, {u"repeat-x", 2}, {u"repeat-y", 3}, {u"no-repeat", 4}};
constexpr TCSSKeyword kBorderStyle[] = {{u"none", 1},   {u"dotted", 2}, {u"dashed", 3}, {u"solid", 4},
                                        {u"single", 5}, {u"groove", 6}, {u"ridge", 7},  {u"inset", 8},
                                        {u"outset", 9}, {u"hidden", 12}};
constexpr TCSSKeyword kBorderCollapse[] = {{u"collapse", 1}, {u"separate", 2}};
constexpr TCSSKeyword kCaptionSide[] = {{u"top", 1}, {u"bottom", 2}};
constexpr TCSSKeyword kClear[] = {{u"none", 1}, {u"left", 2}, {u"right", 3}, {u"both", 4}, {u"all", 4}};
constexpr TCSSKeyword kDirection[] = {{u"ltr", 1}, {u"rtl", 2}};
constexpr TCSSKeyword kDisplay[] = {{u"block", 1},
                                    {u"inline", 2},
                                    {u"list-item", 3},
                                    {u"table-row-group", 4},
                                    {u"table-header-group", 5},
                                    {u"table-footer-group", 6},
                                    {u"table-row", 7},
                                    {u"table-column-group", 8},
                                    {u"table-column", 9},
                                    {u"table-cell", 10},
                                    {u"table-caption", 11},
                                    {u"inline-block", 12},
                                    {u"table", 16},
                                    {u"inline-table", 17},
                                    {u"none", 18}};
constexpr TCSSKeyword kEmptyCells[] = {{u"show", 1}, {u"hide", 2}};
constexpr TCSSKeyword kFloat[] = {{u"left", 51}, {u"right", 53}, {u"none", 4}};
constexpr TCSSKeyword kFontStyle[] = {{u"normal", 1}, {u"italic", 2}, {u"oblique", 3}};
constexpr TCSSKeyword kFontVariant[] = {{u"normal", 1}, {u"small-caps", 2}};
constexpr TCSSKeyword kFontWeight[] = {{u"normal", 1}, {u"bold", 2}, {u"bolder", 3}, {u"lighter", 4}, {u"100", 5},
                                       {u"200", 6},    {u"300", 7},  {u"400", 8},    {u"500", 9},     {u"600", 10},
                                       {u"700", 11},   {u"800", 12}, {u"900", 13}};
constexpr TCSSKeyword kListStylePosition[] = {{u"inside", 1}, {u"outside", 2}};
constexpr TCSSKeyword kListStyleType[] = {{u"square", 1},
                                          {u"circle", 2},
                                          {u"disc", 3},
                                          {u"upper-roman", 4},
                                          {u"lower-roman", 5},
                                          {u"upper-alpha", 6},
                                          {u"upper-latin", 6},
                                          {u"lower-alpha", 7},
                                          {u"lower-latin", 7},
                                          {u"decimal", 8},
                                          {u"decimal-leading-zero", 9},
                                          {u"georgian", 10},
                                          {u"armenian", 11},
                                          {u"lower-greek", 12},
                                          {u"none", 13}};
constexpr TCSSKeyword kOverflow[] = {{u"visible", 1}, {u"hidden", 2}, {u"scroll", 3}, {u"auto", 4}};
constexpr TCSSKeyword kPageBreak[] = {{u"auto", 1}, {u"always", 2}, {u"avoid", 3}, {u"left", 4}, {u"right", 5}};
constexpr TCSSKeyword kPageBreakInside[] = {{u"auto", 1}, {u"avoid", 3}};
constexpr TCSSKeyword kPosition[] = {{u"static", 1}, {u"relative", 2}, {u"absolute", 3}, {u"fixed", 4}};
constexpr TCSSKeyword kTableLayout[] = {{u"auto", 1}, {u"fixed", 2}};
constexpr TCSSKeyword kTextAlign[] = {{u"left", 51},    {u"center", 52}, {u"right", 53},
                                      {u"justify", 58}, {u"start", 70},  {u"end", 71}};
constexpr TCSSKeyword kTextDecoration[] = {
    {u"underline", 1}, {u"overline", 2}, {u"line-through", 4}, {u"blink", 8}, {u"none", 16}};
constexpr TCSSKeyword kTextTransform[] = {{u"capitalize", 1}, {u"uppercase", 2}, {u"lowercase", 3}, {u"none", 4}};
constexpr TCSSKeyword kUnicodeBidi[] = {{u"normal", 1}, {u"embed", 2}, {u"bidi-override", 3}};
constexpr TCSSKeyword kVisibility[] = {{u"visible", 1}, {u"hidden", 2}, {u"collapse", 3}};
constexpr TCSSKeyword kWhiteSpace[] = {{u"normal", 1}, {u"pre", 2}, {u"nowrap", 3}, {u"pre-wrap", 4}, {u"pre-line", 5}};
constexpr TCSSKeyword kBorderWidthValueType[] = {{u"thin", 100}, {u"medium", 101}, {u"thick", 102}};
constexpr TCSSKeyword kFontSizeValueType[] = {{u"xx-small", 101}, {u"x-small", 102}, {u"small", 103},
                                              {u"medium", 104},   {u"large", 105},   {u"x-large", 106},
                                              {u"xx-large", 107}, {u"larger", 123},  {u"smaller", 124}};
constexpr TCSSKeyword kNormalValueType[] = {{u"normal", 100}};
constexpr TCSSKeyword kVerticalAlignValueType[] = {{u"baseline", 59}, {u"sub", 63},        {u"super", 64},
                                                   {u"top", 56},      {u"text-top", 62},   {u"middle", 55},
                                                   {u"bottom", 54},   {u"text-bottom", 65}};
}  // namespace

constinit const TCSSKeywordTable kBackgroundAttachmentKeywords(kBackgroundAttachment);
constinit const TCSSKeywordTable kBackgroundRepeatKeywords(kBackgroundRepeat);
constinit const TCSSKeywordTable kBorderStyleKeywords(kBorderStyle);
constinit const TCSSKeywordTable kBorderCollapseKeywords(kBorderCollapse);
constinit const TCSSKeywordTable kCaptionSideKeywords(kCaptionSide);
constinit const TCSSKeywordTable kClearKeywords(kClear);
constinit const TCSSKeywordTable kDirectionKeywords(kDirection);
constinit const TCSSKeywordTable kDisplayKeywords(kDisplay);
constinit const TCSSKeywordTable kEmptyCellsKeywords(kEmptyCells);
constinit const TCSSKeywordTable kFloatKeywords(kFloat);
constinit const TCSSKeywordTable kFontStyleKeywords(kFontStyle);
constinit const TCSSKeywordTable kFontVariantKeywords(kFontVariant);
constinit const TCSSKeywordTable kFontWeightKeywords(kFontWeight);
constinit const TCSSKeywordTable kListStylePositionKeywords(kListStylePosition);
constinit const TCSSKeywordTable kListStyleTypeKeywords(kListStyleType);
constinit const TCSSKeywordTable kOverflowKeywords(kOverflow);
constinit const TCSSKeywordTable kPageBreakKeywords(kPageBreak);
constinit const TCSSKeywordTable kPageBreakInsideKeywords(kPageBreakInside);
constinit const TCSSKeywordTable kPositionKeywords(kPosition);
constinit const TCSSKeywordTable kTableLayoutKeywords(kTableLayout);
constinit const TCSSKeywordTable kTextAlignKeywords(kTextAlign);
constinit const TCSSKeywordTable kTextDecorationKeywords(kTextDecoration);
constinit const TCSSKeywordTable kTextTransformKeywords(kTextTransform);
constinit const TCSSKeywordTable kUnicodeBidiKeywords(kUnicodeBidi);
constinit const TCSSKeywordTable kVisibilityKeywords(kVisibility);
constinit const TCSSKeywordTable kWhiteSpaceKeywords(kWhiteSpace);
constinit const TCSSKeywordTable kBorderWidthValueTypeKeywords(kBorderWidthValueType);
constinit const TCSSKeywordTable kFontSizeValueTypeKeywords(kFontSizeValueType);
constinit const TCSSKeywordTable kNormalValueTypeKeywords(kNormalValueType);
constinit const TCSSKeywordTable kVerticalAlignValueTypeKeywords(kVerticalAlignValueType);

TCSSKeywordTable KeywordsOfProperty(quint8 aPropertyNumber) {
  switch (aPropertyNumber) {
    case kPropBackgroundAttachment:
      return kBackgroundAttachmentKeywords;
    case kPropBackgroundRepeat:
      return kBackgroundRepeatKeywords;
    case kPropBorderBottomStyle:
    case kPropBorderLeftStyle:
    case kPropBorderRightStyle:
    case kPropBorderTopStyle:
    case kPropOutlineStyle:
      return kBorderStyleKeywords;
    case kPropBorderCollapse:
      return kBorderCollapseKeywords;
    case kPropCaptionSide:
      return kCaptionSideKeywords;
    case kPropClear:
      return kClearKeywords;
    case kPropDirection:
      return kDirectionKeywords;
    case kPropDisplay:
      return kDisplayKeywords;
    case kPropEmptyCells:
      return kEmptyCellsKeywords;
    case kPropFloat:
      return kFloatKeywords;
    case kPropFontStyle:
      return kFontStyleKeywords;
    case kPropFontVariant:
      return kFontVariantKeywords;
    case kPropFontWeight:
      return kFontWeightKeywords;
    case kPropListStylePosition:
      return kListStylePositionKeywords;
    case kPropListStyleType:
      return kListStyleTypeKeywords;
    case kPropOverflowX:
    case kPropOverflowY:
      return kOverflowKeywords;
    case kPropPageBreakAfter:
    case kPropPageBreakBefore:
      return kPageBreakKeywords;
    case kPropPageBreakInside:
      return kPageBreakInsideKeywords;
    case kPropPosition:
      return kPositionKeywords;
    case kPropTableLayout:
      return kTableLayoutKeywords;
    case kPropTextAlign:
      return kTextAlignKeywords;
    case kPropTextDecoration:
      return kTextDecorationKeywords;
    case kPropTextTransform:
      return kTextTransformKeywords;
    case kPropUnicodeBidi:
      return kUnicodeBidiKeywords;
    case kPropVisibility:
      return kVisibilityKeywords;
    case kPropWhiteSpace:
      return kWhiteSpaceKeywords;
    default:
      return {};
  }
}

quint8 KeywordCode(TCSSKeywordTable aTable, QStringView aText) {
  for (const TCSSKeyword& keyword : aTable) {
    if (SameTextAscii(keyword.Name, aText)) return keyword.Code;
  }
  return 0;
}
