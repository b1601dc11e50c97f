// Every style sheet, style attribute and presentational attribute of a page goes
// through these parsers: whatever the text, they must end, keep their results inside
// their code ranges, and never read outside the text.
#include <QByteArray>
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "foundation/uCSSLengths.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSEscapes.h"
#include "html/css/uCSSNumberParsers.h"
#include "html/css/uTextPredicates.h"
#include "html/css/uValueReaders.h"

namespace {
void Check(bool aHolds) {
  if (!aHolds) std::abort();
}

bool InRange(int aPosition, const QString& aText) { return aPosition >= 0 && aPosition <= aText.size(); }

bool HasLoneSurrogate(const QString& aText) {
  for (qsizetype i = 0; i < aText.size(); ++i) {
    const QChar c = aText[i];
    if (c.isHighSurrogate() && i + 1 < aText.size() && aText[i + 1].isLowSurrogate()) {
      ++i;
    } else if (c.isSurrogate()) {
      return true;
    }
  }
  return false;
}

void Escapes(const QString& aText) {
  const QString stripped = StripCSSComments(aText);
  Check(stripped.size() <= aText.size());
  (void)NormalizeCSSText(aText);
  QString unescaped = aText;
  UnescapeCSS(unescaped);
  if (!aText.contains(u'\\')) Check(unescaped == aText);
  // Escapes never bring in a lone surrogate of their own.
  if (!HasLoneSurrogate(aText)) Check(!HasLoneSurrogate(unescaped));
  QString replaced = aText;
  ReplaceCharOutsideQuotes(replaced, u';', u'\r');
  Check(replaced.size() == aText.size());
  replaced = aText;
  ReplaceUnescapedChar(replaced, u',', u'\r');
  Check(replaced.size() == aText.size());
  for (const int start : {0, 1, 3}) {
    Check(InRange(UnescapedCharPosFrom(u':', aText, start), aText));
    Check(InRange(UnescapedCharPos2From(u'{', u'}', aText, start), aText));
  }
  Check(InRange(LastUnescapedCharPos3(u'.', u'#', u':', aText), aText));
  const int found = UnescapedTextPos(aText.left(3), aText);
  Check(InRange(found, aText));
  Check(InRange(NextWhiteSpacePos(aText, 2), aText));
  (void)IsQuotedText(aText);
  (void)EndsWithoutBreakOpportunity(aText);
}

void Lengths(const QString& aText) {
  using Parser = void (*)(const QString&, quint8&, float&);
  for (const Parser parse : {&ParseCSSLength, &ParseCSSLengthOrAuto, &ParseCSSLengthOrNone}) {
    quint8 type = 99;
    float number = 99;
    parse(aText, type, number);
    Check(type <= 12);
    Check(std::isfinite(number));
    if (type == 0 || type == 10 || type == 11) Check(number == 0);
    if (type > 0 && type != 10 && type != 11) {
      // A written length reads back to the same kind of value.
      quint8 again = 0;
      float ignored = 0;
      ParseCSSLength(CSSLengthToStr(type, number), again, ignored);
      Check(again == type);
    }
  }
  quint8 type = 99;
  float number = 99;
  Check(ParseHTMLMultiLength(aText, type, number));
  Check(type <= 9 || type == 12 || type == 15);
  (void)ParseDotDecimal(aText);
  const double time = ParseTimeOfDay(aText);
  Check(time >= 0 && time < 1);
  const TColor colour = HexToColor(aText);
  Check(colour <= 0x00FFFFFF || colour == 0x1FFFFFFF);
}

void Keywords(const QString& aText) {
  const quint8 size = ParseFontSizeAttribute(aText);
  Check(size == 0 || (size >= 102 && size <= 108) || (size >= 110 && size <= 122));
  TLinkType links = 0;
  ParseLinkTypes(aText, links);
  Check(links < 0x400000);
  const quint32 media = ParseMediaList(aText);
  Check(media != 0 && (media & ~(511u | 4096u | 8192u)) == 0);
  Check(ParseAlignAttribute(aText) <= 58 && ParseImgAlignAttribute(aText) <= 62);
  Check(ParseAreaShape(aText) >= 1 && ParseFrameScrolling(aText) >= 1);
  Check(ParseMarqueeLoop(aText) >= 0 && ParseEmbedLoop(aText) >= 1);
  Check(ParseInputType(aText) <= 10);
  QString value = aText;
  QString url;
  quint8 result = 99;
  ParseNoneOrURL(value, url, result);
  Check(result <= 2 && (result == 2) == !url.isEmpty());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  // The bytes as UTF-16 code units, so that any unit (a lone surrogate, NUL) can come
  // in; and once more as Latin-1, where the CSS punctuation is dense.
  QString units(static_cast<qsizetype>(aSize / 2), Qt::Uninitialized);
  std::memcpy(units.data(), aData, aSize / 2 * 2);
  const QString latin = QString::fromLatin1(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  for (const QString& text : {units, latin}) {
    Escapes(text);
    Lengths(text);
    Keywords(text);
  }
  return 0;
}
