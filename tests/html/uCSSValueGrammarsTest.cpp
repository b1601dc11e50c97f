// The value grammars of the stored properties and of the shorthands, one table per
// family, each value read in a strict and in a loose-mode document.
#include <gtest/gtest.h>

#include <map>

#include "CSSDeclarations.h"
#include "html/css/uCSSKeywordTables.h"
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uCSSStyleProperty.h"
#include "html/css/uCSSValueGrammars.h"

using namespace Qt::StringLiterals;

namespace {
// Checks how the text of a declaration becomes stored properties. Most value tables list a
// declaration block with the text expected back; ExpectRows reads each block in strict and in
// loose mode and compares the written form, where an empty text means that nothing was stored.
// Shorthands are expected as the single properties they expand to, in alphabetical order. Where
// the written text would not show enough, the tests read codes and value types through the getters
// of the list, or call the content and position parsers directly.
struct TGrammarRow {
  QString Block;
  QString Strict;  // the declarations' text, empty when refused
  QString Loose;
};

// The two readers differ only in the flag given to their constructor, so a difference between the
// columns comes from the mode. EXPECT lets the run go on after a wrong row, and the message names
// the mode and the block.
void ExpectRows(const std::vector<TGrammarRow>& aRows) {
  const TCSSDeclarationsTest strict(false);
  const TCSSDeclarationsTest loose(true);
  for (const TGrammarRow& row : aRows) {
    EXPECT_EQ(strict.ReadText(row.Block), row.Strict) << "strict: " << row.Block.toStdString();
    EXPECT_EQ(loose.ReadText(row.Block), row.Loose) << "loose: " << row.Block.toStdString();
  }
}

// The same text in both modes.
TGrammarRow Both(const QString& aBlock, const QString& aExpected) { return {aBlock, aExpected, aExpected}; }
}  // namespace

TEST(CSSValueGrammars, EveryKeywordReadsToItsCodeInAnyLetterCase) {
  const TCSSDeclarationsTest reading;
  // The loop below walks the same keyword tables that the reader is checked against, so it cannot
  // notice a missing keyword by itself. These counts and the total at the end can.
  const std::map<quint8, size_t> keywordCounts = {{kPropBackgroundAttachment, 2},
                                                  {kPropBackgroundRepeat, 4},
                                                  {kPropBorderTopStyle, 10},
                                                  {kPropBorderCollapse, 2},
                                                  {kPropCaptionSide, 2},
                                                  {kPropClear, 5},
                                                  {kPropDirection, 2},
                                                  {kPropDisplay, 15},
                                                  {kPropEmptyCells, 2},
                                                  {kPropFloat, 3},
                                                  {kPropFontStyle, 3},
                                                  {kPropFontVariant, 2},
                                                  {kPropFontWeight, 13},
                                                  {kPropListStylePosition, 2},
                                                  {kPropListStyleType, 15},
                                                  {kPropOverflowY, 4},
                                                  {kPropPageBreakBefore, 5},
                                                  {kPropPageBreakInside, 2},
                                                  {kPropPosition, 4},
                                                  {kPropTableLayout, 2},
                                                  {kPropTextAlign, 6},
                                                  {kPropTextDecoration, 5},
                                                  {kPropTextTransform, 4},
                                                  {kPropUnicodeBidi, 3},
                                                  {kPropVisibility, 3},
                                                  {kPropWhiteSpace, 5}};
  for (const auto& [number, count] : keywordCounts) EXPECT_EQ(KeywordsOfProperty(number).size(), count) << int(number);
  int read = 0;
  for (int number = 0; number < kCSSPropertyCount; ++number) {
    // text-decoration is left out because it does not fit the pattern of one word in capitals: it
    // takes several words and refuses NONE. It is checked on its own after the loop.
    if (TCSSPorpertiesList::PropertyKind(number) != TCSSPropertyKind::Byte || number == kPropTextDecoration) continue;
    const QString name = TCSSPorpertiesList::PropertyName(number);
    for (const TCSSKeyword& keyword : KeywordsOfProperty(static_cast<quint8>(number))) {
      // The keyword goes in as capitals while the code is compared with the table's entry, so a
      // reader that respected letter case would fail here.
      const auto list = reading.Read(name + u": "_s + keyword.Name.toString().toUpper());
      quint8 code = 0;
      EXPECT_TRUE(list->GetBytePropertyValue(static_cast<quint8>(number), code)) << name.toStdString();
      EXPECT_EQ(code, keyword.Code) << name.toStdString() << " " << keyword.Name.toString().toStdString();
      ++read;
    }
    // An unreadable word stores no declaration at all, so a default value never stands in for it
    // here.
    EXPECT_EQ(reading.Read(name + u": bogus"_s)->PropList.Count(), 0) << name.toStdString();
  }
  // Without text-decoration the counts of the map add up to 120. The other 49 reads come from
  // properties that the map does not list, such as the remaining border sides. The fixed total
  // fails if a property drops out of the loop, for instance through a changed kind.
  EXPECT_EQ(read, 169);
  quint8 code = 0;
  // A code is not the keyword's position in its table: float has three keywords, yet none reads as
  // 4.
  EXPECT_TRUE(reading.Read(u"float: none"_s)->GetBytePropertyValue(kPropFloat, code));
  EXPECT_EQ(code, 4);
  EXPECT_TRUE(reading.Read(u"clear: all"_s)->GetBytePropertyValue(kPropClear, code));
  EXPECT_EQ(code, 4);
  EXPECT_TRUE(reading.Read(u"border-top-style: single"_s)->GetBytePropertyValue(kPropBorderTopStyle, code));
  EXPECT_EQ(code, 5);
  // Several words are merged into one code, and naming underline twice is not refused.
  EXPECT_TRUE(reading.Read(u"text-decoration: underline overline underline"_s)
                  ->GetBytePropertyValue(kPropTextDecoration, code));
  EXPECT_EQ(code, 3);
}

TEST(CSSValueGrammars, KeywordRefusals) {
  // Being valid CSS is not enough; a keyword has to be in the property's own table. So always is
  // refused for page-break-inside but taken for page-break-before. In text-decoration, none has to
  // stand alone, and one unknown word drops the whole declaration.
  ExpectRows({
      Both(u"display: run-in"_s, {}),
      Both(u"display: flex"_s, {}),
      Both(u"border-top-style: double"_s, {}),
      Both(u"outline-style: double"_s, {}),
      Both(u"text-decoration: none"_s, u"text-decoration: none"_s),
      Both(u"text-decoration: NONE"_s, {}),
      Both(u"text-decoration: none underline"_s, {}),
      Both(u"text-decoration: underline bogus"_s, {}),
      Both(u"page-break-inside: always"_s, {}),
      Both(u"page-break-before: always"_s, u"page-break-before: always"_s),
      Both(u"overflow-x: scroll"_s, u"overflow-x: scroll"_s),
  });
}

// The sign and the percentage are judged per property. A negative length is refused for width,
// font-size and border-top-width, but stored for margin-left, text-indent and word-spacing. A
// percentage suits width and vertical-align, but not border-top-width, letter-spacing or
// border-spacing.
TEST(CSSValueGrammars, Numbers) {
  // A length without a unit is where the modes part: "width: 10" is refused in strict mode and
  // stored as 10 in loose mode, while 0 needs no unit in either. Properties that take plain
  // numbers, such as line-height, z-index and opacity, read them in both modes. Out-of-range input
  // is not handled alike everywhere: opacity brings 1.5 to 1 and -1 to 0, where width drops a
  // negative value. A single border-spacing length is used for both directions.
  ExpectRows({
      {u"width: 10"_s, {}, u"width: 10"_s},
      Both(u"width: 0"_s, u"width: 0"_s),
      Both(u"width: -5px"_s, {}),
      Both(u"width: 50%"_s, u"width: 50%"_s),
      Both(u"height: auto"_s, u"height: auto"_s),
      Both(u"margin-left: -5px"_s, u"margin-left: -5px"_s),
      Both(u"margin-top: auto"_s, u"margin-top: auto"_s),
      Both(u"padding-left: -5px"_s, u"padding-left: -5px"_s),
      Both(u"text-indent: -1em"_s, u"text-indent: -1em"_s),
      Both(u"padding-top: auto"_s, {}),
      Both(u"top: expression(1+1)"_s, {}),
      Both(u"max-height: none"_s, u"max-height: none"_s),
      Both(u"min-height: none"_s, {}),
      Both(u"min-width: -1px"_s, {}),
      Both(u"border-top-width: 10%"_s, {}),
      Both(u"border-top-width: -1px"_s, {}),
      {u"border-top-width: 2"_s, {}, u"border-top-width: 2"_s},
      {u"font-size: 12"_s, {}, u"font-size: 12"_s},
      Both(u"font-size: -2"_s, {}),
      Both(u"font-size: -2px"_s, {}),
      Both(u"font-size: 0"_s, u"font-size: 0"_s),
      Both(u"font-size: 120%"_s, u"font-size: 120%"_s),
      Both(u"font-size: XX-Small"_s, u"font-size: xx-small"_s),
      Both(u"line-height: 1.5"_s, u"line-height: 1.5"_s),
      Both(u"line-height: -1"_s, {}),
      Both(u"line-height: normal"_s, u"line-height: normal"_s),
      {u"letter-spacing: 2"_s, {}, u"letter-spacing: 2"_s},
      Both(u"letter-spacing: 10%"_s, {}),
      Both(u"word-spacing: -1px"_s, u"word-spacing: -1px"_s),
      Both(u"opacity: 1.5"_s, u"opacity: 1"_s),
      Both(u"opacity: -1"_s, u"opacity: 0"_s),
      Both(u"opacity: 1.01"_s, u"opacity: 1.01"_s),
      Both(u"opacity: 50%"_s, {}),
      Both(u"z-index: auto"_s, u"z-index: auto"_s),
      Both(u"z-index: 2.5"_s, u"z-index: 2.5"_s),
      Both(u"z-index: 2px"_s, {}),
      Both(u"widows: -3"_s, u"widows: -3"_s),
      Both(u"widows: auto"_s, {}),
      Both(u"orphans: -3"_s, {}),
      Both(u"orphans: 2"_s, u"orphans: 2"_s),
      Both(u"vertical-align: text-bottom"_s, u"vertical-align: text-bottom"_s),
      Both(u"vertical-align: -10%"_s, u"vertical-align: -10%"_s),
      {u"vertical-align: 3"_s, {}, u"vertical-align: 3"_s},
      Both(u"border-spacing: 2px"_s, u"border-spacing: 2px 2px"_s),
      Both(u"border-spacing: 2px 3px 4px"_s, {}),
      Both(u"border-spacing: 10%"_s, {}),
      Both(u"border-spacing: 1px -1px"_s, {}),
  });
  // Keywords stand in the value type, with the number 0.
  const TCSSDeclarationsTest reading;
  // A value type has a meaning only together with its property: 100 is thin for border-top-width
  // and normal for letter-spacing. Code that tests a value type therefore has to know which
  // property it came from.
  const struct {
    QString Block;
    quint8 Number;
    quint8 ValueType;
  } Types[] = {{u"border-top-width: thin"_s, kPropBorderTopWidth, 100},
               {u"outline-width: thick"_s, kPropOutlineWidth, 102},
               {u"font-size: xx-small"_s, kPropFontSize, 101},
               {u"font-size: smaller"_s, kPropFontSize, 124},
               {u"letter-spacing: normal"_s, kPropLetterSpacing, 100},
               {u"vertical-align: baseline"_s, kPropVerticalAlign, 59},
               {u"vertical-align: middle"_s, kPropVerticalAlign, 55},
               {u"max-width: none"_s, kPropMaxWidth, 11},
               {u"line-height: 1.5"_s, kPropLineHeight, 12}};
  for (const auto& row : Types) {
    // The number starts at -1 because the keyword rows expect 0, which has to come from the
    // getter.
    float value = -1;
    quint8 valueType = 0;
    bool inherit = true;
    qint32 score = 1;
    EXPECT_TRUE(reading.Read(row.Block)->GetDoubleProperty(row.Number, value, valueType, inherit, score));
    EXPECT_EQ(valueType, row.ValueType) << row.Block.toStdString();
    // Value type 12 marks a plain number without a unit, the one row here whose value is not a
    // keyword.
    EXPECT_EQ(value, row.ValueType == 12 ? 1.5f : 0.0f) << row.Block.toStdString();
  }
}

// A family list is reduced to the first name that can be resolved, written as the font list spells
// it: "Unknown, 'courier new'" gives 'Courier New'. Some names are replaced, so serif gives 'Times
// New Roman' and Helvetica gives 'Arial'. If no name can be resolved, the declaration is dropped.
TEST(CSSValueGrammars, ColoursImagesContentAndFonts) {
  // The written text is a normal form and not the input: the bare hex 00ff00, taken in loose mode
  // only, comes back as lime, and a quote inside a string is doubled, so x'y.png is written as
  // 'x''y.png'. An image of none is stored as an empty string, which is why an empty url() has to
  // be refused and not stored the same way.
  ExpectRows({
      Both(u"outline-color: invert"_s, u"outline-color: invert"_s),
      Both(u"color: invert"_s, {}),
      Both(u"color: transparent"_s, u"color: transparent"_s),
      Both(u"color: bogus"_s, {}),
      {u"color: 00ff00"_s, {}, u"color: lime"_s},
      Both(u"background-image: none"_s, u"background-image: ''"_s),
      Both(u"background-image: url()"_s, {}),
      Both(u"background-image: a.png"_s, {}),
      Both(u"list-style-image: URL( \"x'y.png\" )"_s, u"list-style-image: 'x''y.png'"_s),
      Both(u"content: url()"_s, {}),
      Both(u"content: bogus"_s, {}),
      Both(u"content: open-quote"_s, u"content: open-quote"_s),
      Both(u"font-family: serif"_s, u"font-family: 'Times New Roman'"_s),
      Both(u"font-family: Unknown, 'courier new'"_s, u"font-family: 'Courier New'"_s),
      Both(u"font-family: Helvetica"_s, u"font-family: 'Arial'"_s),
      Both(u"font-family: \"MS Shell Dlg 2\""_s, u"font-family: 'DejaVu Sans'"_s),
      Both(u"font-family: o'neil script"_s, u"font-family: 'O''Neil Script'"_s),
      Both(u"font-family: fantasy"_s, {}),
      Both(u"font-family: Unknown"_s, {}),
  });
}

// ParseContentValue returns the kind of the value and puts its text in the second argument. Kind 0
// means unreadable. Function names and keywords are read in any letter case, and a missing closing
// parenthesis is accepted for url and attr.
TEST(CSSValueGrammars, ContentValues) {
  // What happens to the text depends on the kind: attr(TITLE) is lowered to title, while Counters
  // keeps its whole argument list unchanged, as in "Item, '.'". Both open-quote and close-quote
  // yield the plain double quote character.
  const struct {
    QString Value;
    quint8 Kind;
    QString Text;
  } Rows[] = {
      {u"\"Ab;c\""_s, kContentString, u"Ab;c"_s},
      {u"'a' 'b'"_s, kContentString, u"a' 'b"_s},  // one item: from the first quote to the last
      {u"URL('Pic.png')"_s, kContentURL, u"Pic.png"_s},
      {u"url(x.png"_s, kContentURL, u"x.png"_s},
      {u"url()"_s, 0, QString()},
      {u"None"_s, kContentNone, QString()},
      {u"normal"_s, kContentNormal, QString()},
      {u"open-quote"_s, kContentOpenQuote, u"\""_s},
      {u"close-quote"_s, kContentCloseQuote, u"\""_s},
      {u"no-open-quote"_s, kContentNoOpenQuote, QString()},
      {u"no-close-quote"_s, kContentNoCloseQuote, QString()},
      {u"attr(TITLE)"_s, kContentAttr, u"title"_s},
      {u"attr(x"_s, kContentAttr, u"x"_s},
      {u"counter(item)"_s, kContentCounter, u"item"_s},
      {u"Counters(Item, '.')"_s, kContentCounter, u"Item, '.'"_s},
      {u"bogus"_s, 0, QString()},
  };
  for (const auto& row : Rows) {
    // Kinds that carry no text, and unreadable values, must empty the caller's string, so it
    // starts out filled.
    QString text = u"stale"_s;
    EXPECT_EQ(ParseContentValue(row.Value, text), row.Kind) << row.Value.toStdString();
    EXPECT_EQ(text, row.Text) << row.Value.toStdString();
  }
}

TEST(CSSValueGrammars, PositionPairs) {
  // These are the value types of a length in px and of a percentage. The 12 in the loose rows is
  // the type of a number without a unit.
  constexpr quint8 Px = 9;
  constexpr quint8 Pc = 8;
  // Keywords choose their own axis, so "top 10px" and "10px top" both give 10px across and 0%
  // down. An axis that is not named gets 50%. When both words name the same axis the first one
  // wins: "left right" gives 0% across and 50% down. Strict mode refuses numbers without a unit,
  // except 0.
  const struct {
    QString Text;
    bool Loose;
    bool Result;
    TDoubleTypeStyle H;
    TDoubleTypeStyle V;
    // The count of characters used up, including the space after the last word taken: "5px red"
    // gives 4, so a caller goes on at red. A single word at the end also counts one more, 4 for a
    // text of three characters, so the result can lie past the end of the text.
    int Read;
  } Rows[] = {
      {u"right bottom"_s, false, true, {100, Pc}, {100, Pc}, 12},
      {u"top"_s, false, true, {50, Pc}, {0, Pc}, 4},
      {u"center"_s, false, true, {50, Pc}, {50, Pc}, 7},
      {u"10px top"_s, false, true, {10, Px}, {0, Pc}, 8},
      {u"top 10px"_s, false, true, {10, Px}, {0, Pc}, 8},
      {u"left right"_s, false, true, {0, Pc}, {50, Pc}, 10},
      {u"bottom top"_s, false, true, {50, Pc}, {100, Pc}, 10},
      {u"right 20%"_s, false, true, {100, Pc}, {20, Pc}, 9},
      {u"center left"_s, false, true, {0, Pc}, {50, Pc}, 11},
      {u"bottom center"_s, false, true, {50, Pc}, {100, Pc}, 13},
      {u"5px"_s, false, true, {5, Px}, {50, Pc}, 4},
      {u"5px 6px red"_s, false, true, {5, Px}, {6, Px}, 8},
      {u"5px red"_s, false, true, {5, Px}, {50, Pc}, 4},
      {u"bogus 5px"_s, false, true, {0, Px}, {0, Px}, 6},
      {u"10 20"_s, false, false, {0, Px}, {0, Px}, 3},
      {u"10 20"_s, true, true, {10, 12}, {20, 12}, 5},
      {u"0 0"_s, false, true, {0, 12}, {0, 12}, 3},
      {u"5px 10"_s, false, false, {0, Px}, {0, Px}, 6},
  };
  for (const auto& row : Rows) {
    // The pair starts at 0px because the starting value can come back unchanged: the row "bogus
    // 5px" succeeds with both parts still at 0px.
    TDoubleTypeStyle h{0, Px};
    TDoubleTypeStyle v{0, Px};
    int read = 0;
    EXPECT_EQ(ParsePositionPair(row.Text, h, v, read, row.Loose), row.Result) << row.Text.toStdString();
    EXPECT_EQ(read, row.Read) << row.Text.toStdString();
    // After a refusal only the read count is expected to mean something; h and v are left
    // unchecked.
    if (!row.Result) continue;
    EXPECT_EQ(h, row.H) << row.Text.toStdString();
    EXPECT_EQ(v, row.V) << row.Text.toStdString();
  }
  TDoubleTypeStyle h;
  TDoubleTypeStyle v;
  int read = 0;
  EXPECT_FALSE(ParsePositionPair(u"bogus"_s, h, v, read, false));  // nothing set at all
  // The three percentages are the ones that the keyword rows above produce for the middle, the far
  // and the near edge.
  EXPECT_EQ(PositionKeywordToPercent(55), 50);
  EXPECT_EQ(PositionKeywordToPercent(54), 100);
  EXPECT_EQ(PositionKeywordToPercent(56), 0);
}

// A shorthand is stored as a whole or not at all: one part that is given twice, as in "red blue"
// or "fixed scroll", refuses the complete declaration. Parts that are left out still get a
// declaration with their initial value, so a shorthand also resets what earlier declarations set.
TEST(CSSValueGrammars, Shorthands) {
  // The width was not given, and its initial value is written as an empty text. The string
  // therefore ends with the space after the colon, which has to stay for the comparison to match.
  const QString mediumNoneRed = u"border-top-color: red; border-top-style: none; border-top-width: "_s;
  // With one to four values the sides follow the CSS order of top, right, bottom, left: "1px 2px
  // 3px 4px" ends with left at 4px, and in "none hidden" the first value serves top and bottom,
  // the second left and right. A fifth word reaches no side. A font needs both a size and a
  // family, so "12px" alone is refused, while an unreadable line height after the slash falls back
  // to normal.
  ExpectRows({
      Both(u"background: red blue"_s, {}),
      Both(u"background: url(a.png) none"_s, {}),
      Both(u"background: repeat no-repeat"_s, {}),
      Both(u"background: fixed scroll"_s, {}),
      Both(u"background: 10px 20px 30px"_s, {}),
      Both(u"background: invert"_s,
           u"background-attachment: ; background-color: transparent; background-image: ''; "
           u"background-position: 0px 0px; background-repeat: repeat"_s),
      {u"background: 10 20"_s,
       {},
       u"background-attachment: ; background-color: transparent; background-image: ''; "
       u"background-position: 10 20; background-repeat: repeat"_s},
      Both(u"border-top: red"_s, mediumNoneRed),
      Both(u"border-top: 1px 2px"_s, {}),
      Both(u"border-top: -1px solid"_s, {}),
      Both(u"border-top: solid red blue"_s, {}),
      Both(u"border-top: invert"_s, {}),
      {u"border-top: 1 solid"_s, {}, u"border-top-color: none; border-top-style: solid; border-top-width: 1"_s},
      Both(u"outline: invert"_s, u"outline-color: invert; outline-style: none; outline-width: "_s),
      Both(u"outline: dotted"_s, u"outline-color: invert; outline-style: dotted; outline-width: "_s),
      Both(u"border-color: red green blue yellow invert"_s, {}),
      Both(u"border-color: red green blue yellow black"_s,
           u"border-bottom-color: blue; border-left-color: yellow; border-right-color: green; "
           u"border-top-color: red"_s),
      Both(u"border-style: none hidden"_s,
           u"border-bottom-style: none; border-left-style: hidden; border-right-style: hidden; "
           u"border-top-style: none"_s),
      Both(u"margin: 1px 2px 3px 4px bogus"_s,
           u"margin-bottom: 3px; margin-left: 4px; margin-right: 2px; margin-top: 1px"_s),
      {u"margin: 1 2"_s, {}, u"margin-bottom: 1; margin-left: 2; margin-right: 2; margin-top: 1"_s},
      Both(u"padding: 1px -2px"_s, {}),
      Both(u"padding: 10%"_s, u"padding-bottom: 10%; padding-left: 10%; padding-right: 10%; padding-top: 10%"_s),
      Both(u"overflow: auto"_s, u"overflow-x: auto; overflow-y: auto"_s),
      Both(u"overflow: hidden auto"_s, {}),
      Both(u"list-style: inside url(x.png) none"_s,
           u"list-style-image: 'x.png'; list-style-position: inside; list-style-type: none"_s),
      Both(u"list-style: url(a.png) url(b.png)"_s, {}),
      Both(u"list-style: inside outside"_s, {}),
      Both(u"font: 12px"_s, {}),
      Both(u"font: bold"_s, {}),
      Both(u"font: 12px/bogus Arial"_s,
           u"font-family: 'Arial'; font-size: 12px; font-style: normal; font-variant: normal; font-weight: normal; "
           u"line-height: normal"_s),
      Both(u"font: 12px/ 1.5 Arial"_s,
           u"font-family: 'Arial'; font-size: 12px; font-style: normal; font-variant: normal; font-weight: normal; "
           u"line-height: 1.5"_s),
      {u"font: 12 Arial"_s,
       {},
       u"font-family: 'Arial'; font-size: 12; font-style: normal; font-variant: normal; font-weight: normal; "
       u"line-height: normal"_s},
      // A family the font list lacks leaves font-family alone; the default font is
      // named, but the document's list does not hold it.
      Both(u"font: 12px Unknown Arial"_s,
           u"font-family: 'Arial'; font-size: 12px; font-style: normal; font-variant: normal; font-weight: normal; "
           u"line-height: normal"_s),
  });
  // The default font stands in for an unreadable part even when the list lacks it.
  const TCSSDeclarationsTest reading;
  // Changing the document is possible through a const reader because only its pointer is const,
  // not what it points to. It has to happen before the text is read, since the default is looked
  // up during reading.
  reading.Document->DefaultFont = u"Not Installed"_s;
  // The unreadable foo does not refuse the shorthand: the size and the initial values are stored,
  // and only font-family is missing, because the default name is not in the font list.
  EXPECT_EQ(reading.ReadText(u"font: foo 12px"_s),
            u"font-size: 12px; font-style: normal; font-variant: normal; font-weight: normal; line-height: normal"_s);
}
