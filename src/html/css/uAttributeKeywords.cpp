#include "html/css/uAttributeKeywords.h"

#include <QList>
#include <QStringView>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "foundation/uAsciiCase.h"
#include "foundation/uNumberHelpers.h"
#include "foundation/uTextHelpers.h"
#include "html/css/uCSSEscapes.h"
#include "html/css/uCSSNumberParsers.h"
#include "html/css/uCSSValueTypes.h"
#include "html/dom/uHtmlText.h"

namespace {
struct TKeyword {
  QStringView Word;
  quint8 Code;
};

constexpr qint32 kLoopForever = 2147483647;

// Font-size keyword codes of FONT sizes.
constexpr quint8 kFontSizeXSmall = 102;
constexpr quint8 kFontSizeXXXLarge = 108;
constexpr quint8 kFontSizePlus1 = 110;
constexpr quint8 kFontSizePlus6 = 115;
constexpr quint8 kFontSizeMinus1 = 116;
constexpr quint8 kFontSizeMinus6 = 121;
constexpr quint8 kFontSizeZero = 122;
// Any FONT size beyond this already gives the largest or smallest code; clamping
// first keeps the conversion of huge floats defined.
constexpr float kFontSizeClamp = 100;

quint8 Lookup(QStringView aText, std::initializer_list<TKeyword> aKeywords, quint8 aOtherwise) {
  for (const TKeyword& keyword : aKeywords) {
    if (aText == keyword.Word) return keyword.Code;
  }
  return aOtherwise;
}

quint8 LookupLower(const QString& aText, std::initializer_list<TKeyword> aKeywords, quint8 aOtherwise = 0) {
  return Lookup(AsciiLowerCase(aText), aKeywords, aOtherwise);
}

// The lines of a text cut at its line breaks.
QList<QStringView> Lines(const QString& aText) {
  QList<QStringView> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= aText.size(); ++i) {
    if (i == aText.size() || aText[i] == u'\r' || aText[i] == u'\n') {
      lines.append(QStringView(aText).mid(start, i - start));
      start = i + 1;
    }
  }
  return lines;
}
}  // namespace

quint8 ParseDirAttribute(const QString& aText) { return LookupLower(aText, {{u"ltr", 1}, {u"rtl", 2}}); }

quint8 ParseAlignAttribute(const QString& aText) {
  return LookupLower(aText, {{u"left", 51}, {u"right", 53}, {u"middle", 52}, {u"center", 52}, {u"justify", 58}});
}

quint8 ParseTextAlignKeyword(const QString& aText) {
  return LookupLower(aText,
                     {{u"left", 51}, {u"right", 53}, {u"center", 52}, {u"justify", 58}, {u"start", 70}, {u"end", 71}});
}

quint8 ParseVAlignAttribute(const QString& aText) {
  return LookupLower(aText, {{u"top", 56}, {u"middle", 55}, {u"bottom", 54}, {u"baseline", 59}});
}

quint8 ParseImgAlignAttribute(const QString& aText) {
  return LookupLower(aText, {{u"top", 56},
                             {u"middle", 60},
                             {u"center", 60},
                             {u"bottom", 59},
                             {u"baseline", 59},
                             {u"left", 51},
                             {u"right", 53},
                             {u"absbottom", 54},
                             {u"absmiddle", 55},
                             {u"texttop", 62}});
}

quint8 ParseLegendAlign(const QString& aText) {
  return LookupLower(aText, {{u"top", 56}, {u"bottom", 54}, {u"left", 51}, {u"right", 53}});
}

quint8 ParseCaptionSide(const QString& aText) { return LookupLower(aText, {{u"top", 1}, {u"bottom", 2}}); }

quint8 ParseClearAttribute(const QString& aText) {
  return LookupLower(aText, {{u"none", 1}, {u"left", 2}, {u"right", 3}, {u"all", 4}, {u"both", 4}});
}

quint8 ParseTableFrameAttribute(const QString& aText) {
  return LookupLower(aText, {{u"void", 1},
                             {u"above", 2},
                             {u"below", 3},
                             {u"hsides", 4},
                             {u"lhs", 5},
                             {u"rhs", 6},
                             {u"vsides", 7},
                             {u"box", 8},
                             {u"border", 9}});
}

quint8 ParseTableRulesAttribute(const QString& aText) { return ParseTableRulesAttributeDef(aText, 0); }

quint8 ParseTableRulesAttributeDef(const QString& aText, quint8 aDefault) {
  return LookupLower(aText, {{u"none", 1}, {u"groups", 2}, {u"rows", 3}, {u"cols", 4}}, aDefault);
}

quint8 ParseListTypeAttribute(const QString& aText) {
  return Lookup(
      aText, {{u"square", 1}, {u"circle", 2}, {u"disc", 3}, {u"I", 4}, {u"i", 5}, {u"A", 6}, {u"a", 7}, {u"1", 8}}, 0);
}

quint8 ParseDataFormatAsAttribute(const QString& aText) {
  return LookupLower(aText, {{u"plaintext", 1}, {u"html", 2}});
}

quint8 ParseAreaShape(const QString& aText) {
  return LookupLower(aText, {{u"default", 1}, {u"rect", 2}, {u"circle", 3}, {u"poly", 4}}, 1);
}

quint8 ParseFrameScrolling(const QString& aText) {
  return LookupLower(aText, {{u"auto", 1}, {u"yes", 2}, {u"no", 3}}, 1);
}

quint8 ParseMarqueeDirection(const QString& aText) { return LookupLower(aText, {{u"left", 1}, {u"right", 2}}); }

quint8 ParseMarqueeBehavior(const QString& aText) {
  return LookupLower(aText, {{u"scroll", 1}, {u"slide", 2}, {u"alternate", 3}});
}

qint32 ParseMarqueeLoop(const QString& aText) {
  const QString text = AsciiLowerCase(aText);
  if (text == u"infinite") return kLoopForever;
  return DigitsToIntMin(text, 0, 0);
}

qint32 ParseEmbedLoop(const QString& aText) {
  const QString text = AsciiLowerCase(aText);
  if (text == u"true") return kLoopForever;
  if (text == u"false") return 1;
  return DigitsToIntMin(text, 1, 1);
}

quint8 ParseEmbedControls(const QString& aText) {
  return LookupLower(aText, {{u"volumelever", 1},
                             {u"stopbutton", 2},
                             {u"pausebutton", 3},
                             {u"playbutton", 4},
                             {u"smallconsole", 5},
                             {u"console", 6}});
}

quint8 ParseFormMethod(const QString& aText) { return LookupLower(aText, {{u"get", 1}, {u"post", 2}}); }

quint8 ParseButtonType(const QString& aText) {
  return LookupLower(aText, {{u"submit", 5}, {u"reset", 6}, {u"button", 10}});
}

quint8 ParseFontSizeAttribute(const QString& aText) {
  if (aText.isEmpty()) return 0;
  quint8 valueType = kValueTypeInvalid;
  float number = 0;
  ParseCSSLength(aText, valueType, number);
  if (valueType == kValueTypeInvalid) return 0;
  const int n = static_cast<int>(std::trunc(std::clamp(number, -kFontSizeClamp, kFontSizeClamp)));
  const QChar first = aText.front();
  if (valueType == kValueTypeNumber && (first == u'+' || first == u'-')) {
    if (n <= -6) return kFontSizeMinus6;
    if (n < 0) return static_cast<quint8>(kFontSizeMinus1 - 1 - n);
    if (n == 0) return kFontSizeZero;
    if (n >= 6) return kFontSizePlus6;
    return static_cast<quint8>(kFontSizePlus1 - 1 + n);
  }
  if (n <= 1) return kFontSizeXSmall;
  if (n >= 7) return kFontSizeXXXLarge;
  return static_cast<quint8>(kFontSizeXSmall - 1 + n);
}

void ParseLinkTypes(const QString& aText, TLinkType& aSet) {
  if (aText.isEmpty()) return;
  QString text = CollapseSpaces(aText);
  ReplaceUnescapedChar(text, u' ', u'\r');
  text = AsciiLowerCase(text);
  for (const QStringView word : Lines(text)) {
    if (word.isEmpty()) continue;
    aSet |= LinkTypeBit(TLinkTypeList::MemberOf(TLinkTypeList::GetValueByName(word)));
  }
}

quint32 ParseMediaType(const QString& aWord) {
  const QString word = AsciiLowerCase(aWord);
  if (word.isEmpty()) return 0;
  constexpr struct {
    QStringView Word;
    quint32 Bits;
  } kMedia[] = {{u"all", kMediaAll},           {u"screen", kMediaScreen}, {u"print", kMediaPrint},
                {u"handheld", kMediaHandheld}, {u"tv", kMediaTv},         {u"projection", kMediaProjection},
                {u"speech", kMediaSpeech},     {u"tty", kMediaTty},       {u"braille", kMediaBraille},
                {u"embossed", kMediaEmbossed}};
  for (const auto& medium : kMedia) {
    if (word == medium.Word) return medium.Bits;
  }
  return kMediaUnknown;
}

quint32 ParseMediaList(const QString& aText) {
  QString text = TrimText(aText);
  if (text.isEmpty()) return kMediaInitial;
  ReplaceUnescapedChar(text, u',', u'\r');
  quint32 media = 0;
  for (const QStringView line : Lines(text)) media |= ParseMediaType(TrimText(line.toString()));
  return media == 0 ? kMediaInitial : media;
}
