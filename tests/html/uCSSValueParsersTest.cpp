// The clean-up of style text, the escape-aware searches, and the number, length and
// keyword parsers of style sheets and attributes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSEscapes.h"
#include "html/css/uCSSNumberParsers.h"
#include "html/css/uTextPredicates.h"

using namespace Qt::StringLiterals;

namespace {
// gtest writes failure messages to a std::ostream, which has no overload for QString, so the text
// is turned into UTF-8 first.
std::string Show(const QString& aText) { return aText.toStdString(); }
}  // namespace

// One table drives four parsers that share a signature and report through two out parameters, a
// unit code and a number. Rejected text must give 0 in both. The same word can pass in one parser
// and fail in another: "auto" gives 10 through A but 0 through L and N.
TEST(CSSValueParsers, Lengths) {
  using Parser = void (*)(const QString&, quint8&, float&);
  // ParseHTMLMultiLength also returns a bool, so this wrapper checks it and drops it to fit the
  // common signature. The result is true even for rows that yield type 0, such as "x*" and the
  // empty text, so it does not tell whether a length was found.
  const auto MultiLength = [](const QString& aText, quint8& aType, float& aNumber) {
    EXPECT_TRUE(ParseHTMLMultiLength(aText, aType, aNumber));
  };
  // The lambda converts to a plain function pointer only because it captures nothing; adding a
  // capture would stop this line from compiling.
  const Parser L = &ParseCSSLength, A = &ParseCSSLengthOrAuto, N = &ParseCSSLengthOrNone, M = MultiLength;
  // A space may stand between number and unit ("12 px") but not before the number or after the
  // unit, and a no-break space does not count. Units and keywords ignore case. Exponents are
  // refused, as "1e2px" shows. The row with 1 and fifty zeros stands for 1e50, above the float
  // maximum of about 3.4e38, and must be rejected instead of becoming infinity. A bare "*" counts
  // as 1.
  const struct {
    Parser Parse;
    QString Text;
    int Type;
    float Number;
  } Rows[] = {
      {L, u"12px"_s, 9, 12},
      {L, u"12 px"_s, 9, 12},
      {L, u"12px "_s, 0, 0},
      {L, u"px"_s, 0, 0},
      {L, u"%"_s, 0, 0},
      {L, u"em"_s, 0, 0},
      {L, u".5em"_s, 1, 0.5f},
      {L, u"-1.5pt"_s, 6, -1.5f},
      {L, u"1e2px"_s, 0, 0},
      {L, u"expression(1)"_s, 0, 0},
      {L, u"EXPRESSION(1)"_s, 0, 0},
      {L, u"5"_s, 12, 5},
      {L, u"5x"_s, 0, 0},
      {L, u" 5"_s, 0, 0},
      {L, u"50%"_s, 8, 50},
      {L, u"50 %"_s, 8, 50},
      {L, u"2EX"_s, 2, 2},
      {L, u"1in"_s, 3, 1},
      {L, u"2cm"_s, 4, 2},
      {L, u"3mm"_s, 5, 3},
      {L, u"4pc"_s, 7, 4},
      {L, u"+7em"_s, 1, 7},
      {L, u"1.2.3px"_s, 0, 0},
      {L, u"--1px"_s, 0, 0},
      {L, u"1-1px"_s, 0, 0},
      {L, QString(), 0, 0},
      {L, u"none"_s, 0, 0},
      {L, u"auto"_s, 0, 0},
      {L, u"1q"_s, 0, 0},
      {L, u"1,5px"_s, 0, 0},
      {L, u"12\u00A0px"_s, 0, 0},
      {L, u"1"_s + QString(50, u'0') + u"px"_s, 0, 0},
      {A, u"auto"_s, 10, 0},
      {A, u"AUTO"_s, 10, 0},
      {A, u"none"_s, 0, 0},
      {A, u"3px"_s, 9, 3},
      {N, u"NONE"_s, 11, 0},
      {N, u"auto"_s, 0, 0},
      {N, u" none"_s, 0, 0},
      {N, u"10%"_s, 8, 10},
      {M, u"*"_s, 15, 1},
      {M, u"3*"_s, 15, 3},
      {M, u"20%"_s, 8, 20},
      {M, u"100"_s, 12, 100},
      {M, u"x*"_s, 0, 0},
      {M, QString(), 0, 0},
      {M, u"expression(1)"_s, 0, 0},
  };
  for (const auto& Row : Rows) {
    // No row expects 99, so a parser that returns without writing one of its outputs fails here
    // instead of passing on a leftover zero.
    quint8 type = 99;
    float number = 99;
    Row.Parse(Row.Text, type, number);
    EXPECT_EQ(type, Row.Type) << Show(Row.Text);
    // Exact comparison works because the fractions used, 0.5 and -1.5, have exact binary forms. A
    // row with a value such as 0.1 would need the f suffix on its literal to match.
    EXPECT_EQ(number, Row.Number) << Show(Row.Text);
  }
}

TEST(CSSValueParsers, NumbersTimesAndHexColours) {
  // Malformed text yields 0, the same as a real zero, so the result alone cannot signal an error.
  // The whole text must be a number: a leading space, an exponent, a second dot or a trailing sign
  // turns the result into 0.
  const struct {
    QString Text;
    double Value;
  } Decimals[] = {{u"5"_s, 5},  {u".25"_s, 0.25}, {u"-1.5"_s, -1.5}, {u"+2"_s, 2}, {QString(), 0},
                  {u" 5"_s, 0}, {u"1e3"_s, 0},    {u"1.2.3"_s, 0},   {u"5+"_s, 0}, {u"."_s, 0}};
  for (const auto& Row : Decimals) EXPECT_EQ(ParseDotDecimal(Row.Text), Row.Value) << Show(Row.Text);

  // Seconds since midnight keep the rows readable; the parser itself returns a fraction of a day.
  // "1:05 PM" is 13 * 3600 + 5 * 60 = 47100. Hour 12 is the special case: "12:00 am" is 0 and
  // "12:30PM" stays at 45000. With a suffix, the hours 0 and 13 are refused.
  const struct {
    QString Text;
    int Seconds;  // -1: no valid time
  } Times[] = {{u"0:00"_s, 0},     {u"1:30"_s, 5400},     {u"13:05:09"_s, 47109},  {u"1:05 PM"_s, 47100},
               {u"12:00 am"_s, 0}, {u"12:30PM"_s, 45000}, {u" 7:08:09 "_s, 25689}, {u"24:00"_s, -1},
               {u"1:60"_s, -1},    {u"13:00 PM"_s, -1},   {u"0:10 AM"_s, -1},      {u"12"_s, -1},
               {u"1:2:3:4"_s, -1}, {u"a:bc"_s, -1},       {QString(), -1},         {u"123:00"_s, -1}};
  for (const auto& Row : Times) {
    // The -1 rows expect 0, which is also the result for midnight, so a caller cannot tell the two
    // apart. The tolerance is needed because most quotients by 86400 are not exact in binary; 5400
    // / 86400 = 0.0625 is one that is.
    EXPECT_NEAR(ParseTimeOfDay(Row.Text), Row.Seconds < 0 ? 0 : Row.Seconds / 86400.0, 1e-12) << Show(Row.Text);
  }

  // Red sits in the lowest byte, so "123456" becomes 0x00563412. Three digits are doubled one by
  // one: "abc" reads as aa, bb, cc and gives 0x00CCBBAA. Other lengths, a leading "#" or a sign
  // give 0x1FFFFFFF; "+12345" has the right length but is still refused.
  const struct {
    QString Text;
    TColor Value;
  } Colours[] = {{u"f00"_s, 0x000000FF},    {u"00ff00"_s, 0x0000FF00}, {u"0000FF"_s, 0x00FF0000},
                 {u"123456"_s, 0x00563412}, {u"abc"_s, 0x00CCBBAA},    {u"0f0f0"_s, 0x1FFFFFFF},
                 {u"ggg"_s, 0x1FFFFFFF},    {QString(), 0x1FFFFFFF},   {u"+12345"_s, 0x1FFFFFFF},
                 {u"#ff0"_s, 0x1FFFFFFF},   {u"1234567"_s, 0x1FFFFFFF}};
  for (const auto& Row : Colours) EXPECT_EQ(HexToColor(Row.Text), Row.Value) << Show(Row.Text);
}

TEST(CSSValueParsers, AttributeKeywords) {
  using Parse = std::function<qint32(const QString&)>;
  // std::function takes any callable whose result converts to qint32, so parsers with different
  // return types can share one table.
  const Parse Dir = ParseDirAttribute, Align = ParseAlignAttribute, TextAlign = ParseTextAlignKeyword,
              VAlign = ParseVAlignAttribute, ImgAlign = ParseImgAlignAttribute, Legend = ParseLegendAlign,
              Caption = ParseCaptionSide, Clear = ParseClearAttribute, Frame = ParseTableFrameAttribute,
              Rules = ParseTableRulesAttribute, ListType = ParseListTypeAttribute, Format = ParseDataFormatAsAttribute,
              Shape = ParseAreaShape, Scrolling = ParseFrameScrolling, MarqueeDir = ParseMarqueeDirection,
              Behavior = ParseMarqueeBehavior, MarqueeLoop = ParseMarqueeLoop, EmbedLoop = ParseEmbedLoop,
              Controls = ParseEmbedControls, Method = ParseFormMethod, Button = ParseButtonType,
              FontSize = ParseFontSizeAttribute;
  // The second argument is the code returned for an unrecognised word. "all" therefore gives 5
  // here and 0 through Rules, while "GROUPS" is recognised and ignores it.
  const Parse RulesDef = [](const QString& aText) { return ParseTableRulesAttributeDef(aText, 5); };
  const struct {
    // A reference into the named parsers above, which live as long as the table; rows do not copy
    // the std::function.
    const Parse& Parser;
    // Case is ignored by most parsers, but ListType depends on it: "I" is 4, "i" is 5, and "Disc"
    // is not recognised although "disc" is.
    QString Text;
    // Codes belong to their parser: "middle" is 52 for Align, 55 for VAlign and 60 for ImgAlign.
    // Unknown words give 0 except in Shape and Scrolling, which fall back to 1, and in EmbedLoop
    // "0" gives 1. FontSize clamps unsigned sizes to 1..7 and adds 101, so "9" gives 108. Signed
    // sizes are steps: "+1" is 110 up to 115, "-1" is 116 up to 121, and "+0" is 122. Fractions
    // are cut off, so "-3.5" gives 118.
    qint32 Code;
  } Rows[] = {
      {Dir, u"RTL"_s, 2},
      {Dir, u"ltr"_s, 1},
      {Dir, u" ltr"_s, 0},
      {Dir, u"auto"_s, 0},
      {Align, u"Center"_s, 52},
      {Align, u"middle"_s, 52},
      {Align, u"justify"_s, 58},
      {Align, u"start"_s, 0},
      {TextAlign, u"END"_s, 71},
      {TextAlign, u"start"_s, 70},
      {TextAlign, u"middle"_s, 0},
      {VAlign, u"middle"_s, 55},
      {VAlign, u"baseline"_s, 59},
      {VAlign, u"center"_s, 0},
      {ImgAlign, u"middle"_s, 60},
      {ImgAlign, u"center"_s, 60},
      {ImgAlign, u"bottom"_s, 59},
      {ImgAlign, u"absbottom"_s, 54},
      {ImgAlign, u"absmiddle"_s, 55},
      {ImgAlign, u"texttop"_s, 62},
      {ImgAlign, u"justify"_s, 0},
      {Legend, u"bottom"_s, 54},
      {Legend, u"center"_s, 0},
      {Caption, u"BOTTOM"_s, 2},
      {Caption, u"left"_s, 0},
      {Clear, u"all"_s, 4},
      {Clear, u"both"_s, 4},
      {Clear, u"none"_s, 1},
      {Clear, u"yes"_s, 0},
      {Frame, u"vsides"_s, 7},
      {Frame, u"border"_s, 9},
      {Frame, u"all"_s, 0},
      {Rules, u"cols"_s, 4},
      {Rules, u"all"_s, 0},
      {RulesDef, u"all"_s, 5},
      {RulesDef, u"GROUPS"_s, 2},
      {ListType, u"I"_s, 4},
      {ListType, u"i"_s, 5},
      {ListType, u"A"_s, 6},
      {ListType, u"a"_s, 7},
      {ListType, u"1"_s, 8},
      {ListType, u"Disc"_s, 0},
      {ListType, u"disc"_s, 3},
      {Format, u"HTML"_s, 2},
      {Format, u"text"_s, 0},
      {Shape, u"poly"_s, 4},
      {Shape, u"oval"_s, 1},
      {Shape, QString(), 1},
      {Scrolling, u"no"_s, 3},
      {Scrolling, u"maybe"_s, 1},
      {MarqueeDir, u"up"_s, 0},
      {MarqueeDir, u"Right"_s, 2},
      {Behavior, u"alternate"_s, 3},
      {Behavior, u"bounce"_s, 0},
      {MarqueeLoop, u"INFINITE"_s, 2147483647},
      {MarqueeLoop, u"3"_s, 3},
      {MarqueeLoop, u"-1"_s, 0},
      {MarqueeLoop, u"x"_s, 0},
      {EmbedLoop, u"true"_s, 2147483647},
      {EmbedLoop, u"FALSE"_s, 1},
      {EmbedLoop, u"0"_s, 1},
      {EmbedLoop, u"7"_s, 7},
      {Controls, u"console"_s, 6},
      {Controls, u"knob"_s, 0},
      {Method, u"POST"_s, 2},
      {Method, u"put"_s, 0},
      {Button, u"reset"_s, 6},
      {Button, u"text"_s, 0},
      {FontSize, u"+2"_s, 111},
      {FontSize, u"-7"_s, 121},
      {FontSize, u"+0"_s, 122},
      {FontSize, u"0"_s, 102},
      {FontSize, u"9"_s, 108},
      {FontSize, u"3px"_s, 104},
      {FontSize, u"-1"_s, 116},
      {FontSize, u"-5"_s, 120},
      {FontSize, u"+1"_s, 110},
      {FontSize, u"+6"_s, 115},
      {FontSize, u"+99999999"_s, 115},
      {FontSize, u"2"_s, 103},
      {FontSize, u"6"_s, 107},
      {FontSize, u"7.9"_s, 108},
      {FontSize, u"150%"_s, 108},
      {FontSize, u"-3.5"_s, 118},
      {FontSize, QString(), 0},
      {FontSize, u"big"_s, 0},
  };
  for (const auto& Row : Rows) EXPECT_EQ(Row.Parser(Row.Text), Row.Code) << Show(Row.Text);
}

TEST(CSSValueParsers, LinkTypesAndMedia) {
  const struct {
    QString Text;
    TLinkType Start;
    TLinkType Set;
  } Links[] = {{u"Shortcut  Icon"_s, 0, 0x200040},
               {u"stylesheet alternate"_s, 0, 0x3},
               {u"image_src"_s, 0, 0x200},
               {u" next "_s, 0, 0x8},
               {QString(), 0x10, 0x10},
               {u"prev"_s, 0x1, 0x11},
               {u"apple-touch-icon-precomposed"_s, 0, 0x100000},
               {u"nofollow\\ help"_s, 0, 0x200000}};
  for (const auto& Row : Links) {
    TLinkType set = Row.Start;
    ParseLinkTypes(Row.Text, set);
    EXPECT_EQ(set, Row.Set) << Show(Row.Text);
  }

  // The media bits are added up: screen 32 and print 8 give 40. An unknown name adds 8192, so
  // "screen,foo" is 8224. A list without names gives 4096, and "ALL" gives 511, the nine lowest
  // bits. An escaped comma does not split the list.
  const struct {
    QString Text;
    quint32 Media;
  } Media[] = {{QString(), 4096},
               {u"screen, print"_s, 40},
               {u"screen,foo"_s, 8224},
               {u"ALL"_s, 511},
               {u" , "_s, 4096},
               {u"  "_s, 4096},
               {u"tv"_s, 256},
               {u"braille,embossed"_s, 3},
               {u"handheld,projection,speech,tty"_s, 212},
               {u"screen\\,print"_s, 8192}};
  for (const auto& Row : Media) EXPECT_EQ(ParseMediaList(Row.Text), Row.Media) << Show(Row.Text);
  // Empty text is 0 for a single type, unlike the 4096 that ParseMediaList gives for an empty
  // list.
  EXPECT_EQ(ParseMediaType(QString()), 0u);
  EXPECT_EQ(ParseMediaType(u"Print"_s), 8u);
}

TEST(CSSTextCleanup, CommentsAndEscapes) {
  const struct {
    QString Text;
    QString Stripped;
  } Comments[] = {
      {u"a:b;/* note */c:d"_s, u"a:b;c:d"_s},
      {u"a/**/b"_s, u"ab"_s},
      {u"a:'/* kept */'"_s, u"a:'/* kept */'"_s},
      {u"a:\"x\\\"/* kept */\""_s, u"a:\"x\\\"/* kept */\""_s},
      {u"a /* open"_s, u"a "_s},
      {u"/* a */b/* c */d/* e"_s, u"bd"_s},
      {u"a\\/* not a comment */"_s, u"a\\/* not a comment */"_s},
      {u"a:'b' /* x */ c:'d'"_s, u"a:'b'  c:'d'"_s},
      {u"no comment"_s, u"no comment"_s},
  };
  for (const auto& Row : Comments) EXPECT_EQ(StripCSSComments(Row.Text), Row.Stripped) << Show(Row.Text);
  // The tab becomes a space, and the carriage return with its line feed becomes a single one.
  EXPECT_EQ(NormalizeCSSText(u"a:\tb;\r\n/* x */c:d\n"_s), u"a: b; c:d "_s);

  // One space after the hex digits belongs to the escape, so a second one survives. A backslash
  // before a character that is no hex digit is dropped, as is one at the end. Zero, surrogates and
  // values above 10FFFF become U+FFFD.
  const struct {
    QString Text;
    QString Unescaped;
  } Escapes[] = {
      {u"\\41 B"_s, u"AB"_s},
      {u"\\41  B"_s, u"A B"_s},
      {u"\\zz"_s, u"zz"_s},
      {u"a\\"_s, u"a"_s},
      {u"\\1F600 x"_s, u"\U0001F600x"_s},  // a surrogate pair, not U+F600
      {u"\\10FFFF"_s, u"\U0010FFFF"_s},
      {u"\\0 x"_s, u"\uFFFDx"_s},
      {u"\\D800"_s, u"\uFFFD"_s},
      {u"\\110000"_s, u"\uFFFD"_s},
      {u"\\0000410"_s, u"A0"_s},  // six digits at most
      {u"\\\\"_s, u"\\"_s},
      {u"plain"_s, u"plain"_s},
  };
  for (const auto& Row : Escapes) {
    QString text = Row.Text;
    UnescapeCSS(text);
    EXPECT_EQ(text, Row.Unescaped) << Show(Row.Text);
  }

  // Three braces must stay: the quoted ones, the one inside url( ) and the one after a backslash.
  // Only the braces that close a rule become the carriage return.
  QString rules = u"a{x:'}'} b{y:url(}) } c{z:\"}\"\\}}"_s;
  ReplaceCharOutsideQuotes(rules, u'}', u'\r');
  EXPECT_EQ(rules, u"a{x:'}'\r b{y:url(}) \r c{z:\"}\"\\}\r"_s);
  // The url( ) exemption ignores case, so the semicolon in URL(x;y) is kept too.
  QString declarations = u"a:1;b:URL(x;y);c:'2;3'"_s;
  ReplaceCharOutsideQuotes(declarations, u';', u'\r');
  EXPECT_EQ(declarations, u"a:1\rb:URL(x;y)\rc:'2;3'"_s);
  // The comma written as the hex escape \2c stays as it is, together with its closing space.
  QString list = u"a\\,b,c\\2c d,e"_s;
  ReplaceUnescapedChar(list, u',', u'\r');
  EXPECT_EQ(list, u"a\\,b\rc\\2c d\re"_s);
}

TEST(CSSTextCleanup, EscapeAwareSearches) {
  // Positions count from 1 and 0 means not found. The colons stand at 3, 5 and 12, and the first
  // is escaped.
  const QString text = u"a\\:b:c\\3a d:e"_s;  // escapes: "\:" at 2, "\3a " at 7
  EXPECT_EQ(UnescapedCharPos(u':', text), 5);
  EXPECT_EQ(UnescapedCharPosFrom(u':', text, 6), 12);
  EXPECT_EQ(UnescapedCharPosFrom(u':', text, 13), 0);
  EXPECT_EQ(UnescapedCharPosFrom(u' ', text, 1), 0);  // the space ends an escape
  EXPECT_EQ(UnescapedCharPos2From(u'e', u'b', text, 1), 4);
  // Both candidates occur after position 2, but only as the hex digits of the second escape.
  EXPECT_EQ(UnescapedCharPos2From(u'a', u'3', text, 2), 0);
  EXPECT_EQ(LastUnescapedCharPos(u':', text), 12);
  EXPECT_EQ(LastUnescapedCharPos2(u'c', u'b', text), 6);
  EXPECT_EQ(LastUnescapedCharPos3(u'x', u'y', u'a', text), 1);
  EXPECT_EQ(LastUnescapedCharPos(u':', u"\\:"_s), 0);
  // \ab is a hex escape that also takes the space, so the first free "ab" starts at 5.
  EXPECT_EQ(UnescapedTextPos(u"ab"_s, u"\\ab ab"_s), 5);
  // A raw search would match at 2, but that backslash opens the escape \c, and a match may not cut
  // an escape in two.
  EXPECT_EQ(UnescapedTextPos(u"b\\"_s, u"ab\\c"_s), 0);
  EXPECT_EQ(UnescapedTextPos(u"x"_s, QString()), 0);
  EXPECT_EQ(UnescapedTextPos(QString(), u"x"_s), 0);
  EXPECT_EQ(UnescapedTextPos(u"xyz"_s, u"xy"_s), 0);
  // 0-based ends of the unit that starts at the backslash.
  EXPECT_EQ(SkipCSSEscape(text, 1), 3);            // a backslash and one character
  // The backslash is at index 6, the digits at 7 and 8 and the space at 9, so the next unit starts
  // at 10.
  EXPECT_EQ(SkipCSSEscape(text, 6), 10);           // hex digits and their space
  EXPECT_EQ(SkipCSSEscape(u"\\1234567"_s, 0), 7);  // six digits at most
  EXPECT_EQ(SkipCSSEscape(u"x\\"_s, 1), 2);        // a backslash that ends the text
}

TEST(CSSTextCleanup, TextPredicates) {
  EXPECT_TRUE(IsQuotedText(u"'a'"_s));
  // A lone quote mark is both first and last character and passes, so true does not promise two
  // characters to strip.
  EXPECT_TRUE(IsQuotedText(u"\""_s));
  EXPECT_FALSE(IsQuotedText(u"'a\""_s));
  EXPECT_FALSE(IsQuotedText(QString()));
  EXPECT_TRUE(IsWhiteSpaceText(u" \t\r\n"_s));
  EXPECT_FALSE(IsWhiteSpaceText(u" \u00A0"_s));
  EXPECT_FALSE(IsWhiteSpaceText(QString()));
  EXPECT_TRUE(EndsWithSpace(u"a "_s));
  EXPECT_FALSE(EndsWithSpace(u"a\t"_s));
  EXPECT_TRUE(EndsWithoutBreakOpportunity(u"ab"_s));
  EXPECT_FALSE(EndsWithoutBreakOpportunity(u"a "_s));
  // A break is possible after a CJK ideograph even without a space.
  EXPECT_FALSE(EndsWithoutBreakOpportunity(u"a\u4E00"_s));
  EXPECT_FALSE(EndsWithoutBreakOpportunity(QString()));
  EXPECT_EQ(NextWhiteSpacePos(u"a b\tc"_s, 1), 2);
  EXPECT_EQ(NextWhiteSpacePos(u"a b\tc"_s, 3), 4);
  EXPECT_EQ(NextWhiteSpacePos(u"abc"_s, 1), 0);
  QString tabs = u"a\tb"_s;
  ExpandTabs(tabs);
  // A tab becomes eight spaces whatever its column; a tab stop at column eight would give seven
  // here.
  EXPECT_EQ(tabs, u"a        b"_s);
  // The result is the last place where either character occurs, not where the pair occurs.
  EXPECT_EQ(LastCharPosOfTwo(u'a', u'b', u"abcab c"_s), 5);
  EXPECT_EQ(LastCharPosOfTwo(u'x', u'y', u"abc"_s), 0);
  EXPECT_EQ(CharCount(u'a', u"banana"_s), 3);
  EXPECT_EQ(CharCount2(u'a', u'n', u"banana"_s), 5);
}
