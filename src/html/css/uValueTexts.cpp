/*
 * Writes stored style and document codes as text. A keyword form passes its code and a word list
 * to one of three helpers, which pick by position, by explicit code or by set bits. Forms whose
 * value type may also stand for a length test their keyword codes first and leave the rest to
 * CSSLengthToStr. At the end, PropertyKeywordToStr and PropertyNumberToStr choose the right form
 * from a property number. Nothing is kept between calls. Where a list is read by position, its
 * order is the numbering, so a word inserted in the middle changes the text of all later codes.
 */
#include "html/css/uValueTexts.h"

#include <QStringList>
#include <QStringView>
#include <initializer_list>

#include "foundation/uCSSLengths.h"
#include "foundation/uMessageWords.h"
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uColorList.h"
#include "html/dom/uHtmlText.h"

namespace {
// One row of a list whose codes have gaps, so each text carries its own code instead of taking it
// from its position.
struct TCodeText {
  int Code;
  QStringView Text;
};

// The text of a code in a list that numbers its texts from aFirst upward.
QString Numbered(int aCode, std::initializer_list<QStringView> aTexts, int aFirst = 1, QStringView aOtherwise = {}) {
  // With aFirst 101, code 103 gives index 2, the third text. With the default of 1, code 0 gives
  // index -1 and so ends in aOtherwise, like a code past the end.
  const int index = aCode - aFirst;
  if (index < 0 || index >= static_cast<int>(aTexts.size())) return StaticText(aOtherwise);
  // An initializer_list has no subscript operator, hence the step through begin(). The range test
  // above must stay ahead of it, as this read is unchecked.
  return StaticText(aTexts.begin()[index]);
}

// Searches from the top, so the first row with the code wins. A code without a row gives an empty
// string; there is no fallback text as in Numbered.
QString Listed(int aCode, std::initializer_list<TCodeText> aTexts) {
  for (const TCodeText& row : aTexts) {
    if (row.Code == aCode) return StaticText(row.Text);
  }
  return {};
}

// Bit is a mask, not a bit number: 4 stands for the third bit.
struct TBitText {
  quint32 Bit;
  QStringView Text;
};

// The texts of the set bits in the order of aTexts, joined by commas.
QString JoinedBits(quint32 aSet, std::initializer_list<TBitText> aTexts) {
  QStringList words;
  for (const TBitText& row : aTexts) {
    // A set bit that has no row is passed over silently, so an empty set and a set of unlisted
    // bits both give the empty text.
    if (aSet & row.Bit) words.append(StaticText(row.Text));
  }
  return words.join(u',');
}
}  // namespace

QString ColorToCSSStr(TColor aColor) {
  // The special codes must be matched before the steps below, which would otherwise treat them as
  // ordinary colour values and could write them as channels.
  switch (aColor) {
    case kColorNone:
      return QStringLiteral("none");
    case kColorTransparent:
      return QStringLiteral("transparent");
    case kColorInvert:
      return QStringLiteral("invert");
    case kColorLink:
      return QStringLiteral("link");
    case kColorBody:
      return QStringLiteral("body_color");
    default:
      break;
  }
  const QString name = TColorList::GetTagByNumberSecuentially(aColor);
  if (!name.isEmpty()) return name;
  // Red sits in the lowest byte and blue in the third: 0x336699, if it has no name, becomes
  // "rgb(153, 102, 51)". Anything above the low 24 bits is dropped.
  return QStringLiteral("rgb(%1, %2, %3)").arg(aColor & 0xFF).arg((aColor >> 8) & 0xFF).arg((aColor >> 16) & 0xFF);
}

QString BackgroundAttachmentToStr(quint8 aCode) { return Numbered(aCode, {u"scroll", u"fixed"}); }

QString BackgroundRepeatToStr(quint8 aCode) {
  return Numbered(aCode, {u"repeat", u"repeat-x", u"repeat-y", u"no-repeat"});
}

QString BorderCollapseToStr(quint8 aCode) { return Numbered(aCode, {u"collapse", u"separate"}); }

// Serves the four border sides and the outline alike, see KeywordForm. Codes run from 1 "none" to
// 12 "hidden".
QString BorderStyleToStr(quint8 aCode) {
  return Numbered(aCode, {u"none", u"dotted", u"dashed", u"solid", u"single", u"groove", u"ridge", u"inset", u"outset",
                          u"input", u"button", u"hidden"});
}

QString CaptionSideToStr(quint8 aCode) { return Numbered(aCode, {u"top", u"bottom", u"left", u"right"}); }

QString ClearToStr(quint8 aCode) { return Numbered(aCode, {u"none", u"left", u"right", u"both"}); }

QString DirectionToStr(quint8 aCode) { return Numbered(aCode, {u"ltr", u"rtl"}); }

// Here "none" is the last code, 18, not the first as in ClearToStr and BorderStyleToStr; 1 is
// "block".
QString DisplayToStr(quint8 aCode) {
  return Numbered(
      aCode, {u"block", u"inline", u"list-item", u"table-row-group", u"table-header-group", u"table-footer-group",
              u"table-row", u"table-column-group", u"table-column", u"table-cell", u"table-caption", u"inline-block",
              u"run-in", u"compact", u"marker", u"table", u"inline-table", u"none"});
}

QString EmptyCellsToStr(quint8 aCode) { return Numbered(aCode, {u"show", u"hide"}); }

// Left and right have the same codes, 51 and 53, as in TextAlignToStr, while "none" is 4; the gaps
// rule out a list by position.
QString CSSFloatToStr(quint8 aCode) { return Listed(aCode, {{4, u"none"}, {51, u"left"}, {53, u"right"}}); }

QString FontStyleToStr(quint8 aCode) { return Numbered(aCode, {u"normal", u"italic", u"oblique"}); }

QString FontVariantToStr(quint8 aCode) { return Numbered(aCode, {u"normal", u"smallcaps"}); }

// The four words take codes 1 to 4 and the numeric weights follow from 5, so weight 700 is code
// 11. "normal" and "400" are separate codes, as are "bold" and "700", and each is written in its
// own form.
QString FontWeightToStr(quint8 aCode) {
  return Numbered(aCode, {u"normal", u"bold", u"bolder", u"lighter", u"100", u"200", u"300", u"400", u"500", u"600",
                          u"700", u"800", u"900"});
}

QString ListStylePositionToStr(quint8 aCode) { return Numbered(aCode, {u"inside", u"outside"}); }

QString ListStyleTypeToStr(quint8 aCode) {
  return Numbered(aCode, {u"square", u"circle", u"disc", u"upper-roman", u"lower-roman", u"upper-alpha", u"lower-alpha",
                          u"decimal", u"decimal-leading-zero", u"georgian", u"armenian", u"lower-greek", u"none"});
}

QString OverflowToStr(quint8 aCode) { return Numbered(aCode, {u"visible", u"hidden", u"scroll", u"auto"}); }

QString PageBreakToStr(quint8 aCode) { return Numbered(aCode, {u"auto", u"always", u"avoid", u"left", u"right"}); }

QString PositionToStr(quint8 aCode) { return Numbered(aCode, {u"static", u"relative", u"absolute", u"fixed"}); }

QString TableLayoutToStr(quint8 aCode) { return Numbered(aCode, {u"auto", u"fixed"}); }

// The codes fall into separate runs, 51 to 53, 58, and 66 to 71; one in between, such as 54, gives
// the empty text.
QString TextAlignToStr(quint8 aCode) {
  return Listed(aCode, {{51, u"left"},
                        {52, u"center"},
                        {53, u"right"},
                        {58, u"justify"},
                        {66, u"-internal-left"},
                        {67, u"-internal-right"},
                        {68, u"-internal-center"},
                        {69, u"-internal-start"},
                        {70, u"start"},
                        {71, u"end"}});
}

QString TextTransformToStr(quint8 aCode) {
  return Numbered(aCode, {u"capitalize", u"uppercase", u"lowercase", u"none"});
}

QString UnicodeBidiToStr(quint8 aCode) { return Numbered(aCode, {u"normal", u"embed", u"bidi-override"}); }

QString VisibilityToStr(quint8 aCode) { return Numbered(aCode, {u"visible", u"hidden", u"collapse"}); }

QString WhiteSpaceToStr(quint8 aCode) {
  return Numbered(aCode, {u"normal", u"pre", u"nowrap", u"pre-wrap", u"pre-line"});
}

QString VerticalAlignToStr(quint8 aCode, float aNumber) {
  switch (aCode) {
    case 54:
      return QStringLiteral("bottom");
    // Two codes share this text, so "middle" alone does not tell which of them was stored.
    case 55:
    case 60:
      return QStringLiteral("middle");
    case 56:
      return QStringLiteral("top");
    case 59:
      return QStringLiteral("baseline");
    case 62:
      return QStringLiteral("text-top");
    case 63:
      return QStringLiteral("sub");
    case 64:
      return QStringLiteral("super");
    case 65:
      return QStringLiteral("text-bottom");
    default:
      // A code not listed above is taken as the type of a length, and only then does aNumber
      // matter.
      return CSSLengthToStr(aCode, aNumber);
  }
}

QString FontSizeToStr(quint8 aCode, float aNumber) {
  // The range test is needed because Numbered would answer a code outside the list with the empty
  // text, and the relative sizes and lengths below would never be reached.
  if (aCode >= 101 && aCode <= 108) {
    return Numbered(
        aCode, {u"xx-small", u"x-small", u"small", u"medium", u"large", u"x-large", u"xx-large", u"xxx-large"}, 101);
  }
  if (aCode >= 110 && aCode <= 115) return u'+' + QString::number(aCode - 109);
  if (aCode >= 116 && aCode <= 121) return u'-' + QString::number(aCode - 115);
  switch (aCode) {
    case 122:
      return QStringLiteral("0");
    case 123:
      return QStringLiteral("larger");
    case 124:
      return QStringLiteral("smaller");
    default:
      return CSSLengthToStr(aCode, aNumber);
  }
}

QString NormalOrLengthToStr(quint8 aCode, float aNumber) {
  if (aCode == 100) return QStringLiteral("normal");
  return CSSLengthToStr(aCode, aNumber);
}

// aText counts only for kinds 3 to 6, where it is put between the delimiters unchanged; the
// keyword kinds ignore it.
QString ContentItemToStr(quint8 aKind, const QString& aText) {
  switch (aKind) {
    case 3:
      return u'\'' + aText + u'\'';
    case 4:
      return QStringLiteral("url(") + aText + u')';
    case 5:
      return QStringLiteral("counters(") + aText + u')';
    case 6:
      return QStringLiteral("attr(") + aText + u')';
    default:
      return Listed(aKind, {{1, u"none"},
                            {2, u"normal"},
                            {7, u"open-quote"},
                            {8, u"close-quote"},
                            {9, u"no-open-quote"},
                            {10, u"no-close-quote"}});
  }
}

QString TextDecorationToStr(quint8 aSet) {
  // Compared as a whole value, not as a bit: 16 has no row below, so 17 would give just
  // "underline". A set of 5 gives "underline,line-through", and 0 gives the empty text.
  if (aSet == 16) return QStringLiteral("none");
  return JoinedBits(aSet, {{1, u"underline"}, {2, u"overline"}, {4, u"line-through"}, {8, u"blink"}});
}

QString MediaTypesToStr(quint32 aSet) {
  if (aSet == 4096) return QStringLiteral("initial");
  // 511 is the sum of all nine rows below, 1 to 256; without this test the full set would be
  // written out as nine names. A partial set such as 40 gives "print,screen".
  if (aSet == 511) return QStringLiteral("all");
  return JoinedBits(aSet, {{1, u"Braille"},
                           {2, u"embossed"},
                           {4, u"handheld"},
                           {8, u"print"},
                           {16, u"projection"},
                           {32, u"screen"},
                           {64, u"speech"},
                           {128, u"tty"},
                           {256, u"tv"}});
}

// The masks come from LinkTypeBit, so the rows do not depend on the numeric values of the link
// types. The words come out in the order of the rows, whatever order the types were added to the
// set.
QString LinkTypesToStr(TLinkType aSet) {
  return JoinedBits(aSet, {{LinkTypeBit(LINK_TYPE_ALTERNATE), u"alternate"},
                           {LinkTypeBit(LINK_TYPE_STYLESHEET), u"stylesheet"},
                           {LinkTypeBit(LINK_TYPE_START), u"start"},
                           {LinkTypeBit(LINK_TYPE_NEXT), u"next"},
                           {LinkTypeBit(LINK_TYPE_PREV), u"prev"},
                           {LinkTypeBit(LINK_TYPE_CONTENTS), u"contents"},
                           {LinkTypeBit(LINK_TYPE_FOAF), u"foaf"},
                           {LinkTypeBit(LINK_TYPE_NOFOLLOW), u"nofollow"},
                           {LinkTypeBit(LINK_TYPE_ICON), u"icon"},
                           {LinkTypeBit(LINK_TYPE_INDEX), u"index"},
                           {LinkTypeBit(LINK_TYPE_GLOSSARY), u"glossary"},
                           {LinkTypeBit(LINK_TYPE_COPYRIGHT), u"copyright"},
                           {LinkTypeBit(LINK_TYPE_SECTION), u"section"},
                           {LinkTypeBit(LINK_TYPE_CHAPTER), u"chapter"},
                           {LinkTypeBit(LINK_TYPE_SUBSECTION), u"subsection"},
                           {LinkTypeBit(LINK_TYPE_APPENDIX), u"appendix"},
                           {LinkTypeBit(LINK_TYPE_HELP), u"help"},
                           {LinkTypeBit(LINK_TYPE_BOOKMARK), u"bookmark"},
                           {LinkTypeBit(LINK_TYPE_APPLE_TOUCH_ICON), u"apple-touch-icon"},
                           {LinkTypeBit(LINK_TYPE_APPLE_TOUCH_PC_ICON), u"apple-touch-icon-precomposed"},
                           {LinkTypeBit(LINK_TYPE_IMAGE_SRC), u"image_src"}});
}

QString RectToStr(const TRect& aRect) {
  return QStringLiteral("(%1, %2, %3, %4)").arg(aRect.Left).arg(aRect.Top).arg(aRect.Right).arg(aRect.Bottom);
}

// Counts from 0, unlike the keyword forms above, so a zero mode is a real value, "ALMOST", and not
// the empty text.
QString DocModeToStr(quint8 aMode) { return Numbered(aMode, {u"ALMOST", u"STRICT", u"LOOSE"}, 0); }

QString DocTypeRootToStr(quint8 aKind) { return Numbered(aKind, {u"HTML", u"MATH", u"SVG"}); }

QString DocTypeIdKindToStr(quint8 aKind) { return Numbered(aKind, {u"PUBLIC", u"SYSTEM"}); }

// The reverse of ParseInputType: the list must keep the same order as kTypes there. "checkbox" is
// read as 3, and 3 is written as "checkbox".
QString InputTypeToStr(qint32 aCode) {
  return Numbered(aCode, {u"text", u"password", u"checkbox", u"radio", u"submit", u"reset", u"file", u"hidden",
                          u"image", u"button"});
}

// The state is signed and counts from 0; -1 and 4 both fall outside the list and give "[unknown]".
QString ResourceStateToStr(qint32 aState) {
  return Numbered(aState, {u"[idle]", u"[processing]", u"[ok]", u"[error]"}, 0, u"[unknown]");
}

QString FrameScrollingToStr(qint32 aCode) { return Numbered(aCode, {u"auto", u"yes", u"no"}); }

QString TableRulesToStr(qint32 aCode) { return Numbered(aCode, {u"none", u"groups", u"rows", u"cols", u"all"}); }

QString TableColumnTypeToStr(qint32 aType) {
  // The 1 repeats the default of aFirst because the fallback text comes after it in the parameter
  // list. A type of 0 therefore gives "unknown".
  return Numbered(aType, {u"auto", u"spannedfixed", u"fixed", u"percent"}, 1, u"unknown");
}

QString TableRowTypeToStr(qint32 aType) { return Numbered(aType, {u"auto", u"fixed"}, 1, u"unknown"); }

// Counts from 0, so "normal" is 2 and 5 is already out of range.
QString PriorityToStr(qint32 aPriority) {
  return Numbered(aPriority, {u"lowest", u"lower", u"normal", u"higher", u"highest"}, 0, u"unknown!!!");
}

namespace {
using TKeywordForm = QString (*)(quint8);

// Maps a property number to the function that writes its keyword code. The forms must share one
// signature, a single quint8, which is why those that also need a number are chosen in
// PropertyNumberToStr instead. A null result means that no keyword form is assigned to the
// property.
TKeywordForm KeywordForm(quint8 aPropertyNumber) {
  switch (aPropertyNumber) {
    case kPropBackgroundAttachment:
      return &BackgroundAttachmentToStr;
    case kPropBackgroundRepeat:
      return &BackgroundRepeatToStr;
    case kPropBorderBottomStyle:
    case kPropBorderLeftStyle:
    case kPropBorderRightStyle:
    case kPropBorderTopStyle:
    case kPropOutlineStyle:
      return &BorderStyleToStr;
    case kPropBorderCollapse:
      return &BorderCollapseToStr;
    case kPropCaptionSide:
      return &CaptionSideToStr;
    case kPropClear:
      return &ClearToStr;
    case kPropDirection:
      return &DirectionToStr;
    case kPropDisplay:
      return &DisplayToStr;
    case kPropEmptyCells:
      return &EmptyCellsToStr;
    case kPropFloat:
      return &CSSFloatToStr;
    case kPropFontStyle:
      return &FontStyleToStr;
    case kPropFontVariant:
      return &FontVariantToStr;
    case kPropFontWeight:
      return &FontWeightToStr;
    case kPropListStylePosition:
      return &ListStylePositionToStr;
    case kPropListStyleType:
      return &ListStyleTypeToStr;
    case kPropOverflowX:
    case kPropOverflowY:
      return &OverflowToStr;
    case kPropPageBreakAfter:
    case kPropPageBreakBefore:
    case kPropPageBreakInside:
      return &PageBreakToStr;
    case kPropPosition:
      return &PositionToStr;
    case kPropTableLayout:
      return &TableLayoutToStr;
    case kPropTextAlign:
      return &TextAlignToStr;
    // The code here is a bit set rather than a single keyword, but its form has the same signature
    // and fits the table.
    case kPropTextDecoration:
      return &TextDecorationToStr;
    case kPropTextTransform:
      return &TextTransformToStr;
    case kPropUnicodeBidi:
      return &UnicodeBidiToStr;
    case kPropVisibility:
      return &VisibilityToStr;
    case kPropWhiteSpace:
      return &WhiteSpaceToStr;
    default:
      return nullptr;
  }
}

}  // namespace

QString PropertyKeywordToStr(quint8 aPropertyNumber, quint8 aCode) {
  const TKeywordForm form = KeywordForm(aPropertyNumber);
  // The null test must come before the call. With kPropFloat and 53 the result is "right"; with
  // kPropFontSize, which has no entry in KeywordForm, it is empty.
  return form ? form(aCode) : QString();
}

// The meaning of aValueType depends on the property: 100 is "normal" for line-height but goes on
// to CSSLengthToStr for font-size, and 101 is "xx-small" for font-size alone. A property whose
// value types include keywords needs its own case here, or they would be passed on as length
// types.
QString PropertyNumberToStr(quint8 aPropertyNumber, quint8 aValueType, float aValue) {
  switch (aPropertyNumber) {
    case kPropFontSize:
      return FontSizeToStr(aValueType, aValue);
    case kPropVerticalAlign:
      return VerticalAlignToStr(aValueType, aValue);
    case kPropLetterSpacing:
    case kPropLineHeight:
    case kPropWordSpacing:
      return NormalOrLengthToStr(aValueType, aValue);
    default:
      return CSSLengthToStr(aValueType, aValue);
  }
}
