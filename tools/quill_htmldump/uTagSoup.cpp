/*
 * Builds malformed HTML from a seed, for feeding to the parser. A writer object appends randomly
 * chosen pieces to one string until the wanted length is reached, then cuts the string at a random
 * point near its end. The pieces come from the fixed tables below or are put together from a tag
 * name and random attributes. The choices draw on one generator held by the writer, so adding,
 * dropping or reordering a single draw changes the text a given seed produces from there on.
 */
#include "uTagSoup.h"

#include <array>

#include "html/dom/uHtmlTagList.h"

namespace {
// A small generator of our own (xorshift64*), so that the soup does not depend on a
// standard library's distributions.
class TRandom {
 public:
  // The + 1 keeps seed 0 from giving state 0, which the shifts and exclusive ors of Next would
  // never leave.
  explicit TRandom(quint64 aSeed) : FState(aSeed * 0x9E3779B97F4A7C15ull + 1) {}
  quint64 Next() {
    FState ^= FState >> 12;
    FState ^= FState << 25;
    FState ^= FState >> 27;
    return FState * 0x2545F4914F6CDD1Dull;
  }
  // Gives 0 to aLimit - 1. aLimit must be positive: 0 would divide by zero, and a negative value
  // turns into a huge unsigned one.
  int Below(int aLimit) { return static_cast<int>(Next() % static_cast<quint64>(aLimit)); }
  // 0 is never true and 100 always is, but a number is drawn in both cases.
  bool Chance(int aPercent) { return Below(100) < aPercent; }
  template <class T, size_t N>
  const T& Pick(const std::array<T, N>& aItems) {
    return aItems[static_cast<size_t>(Below(static_cast<int>(N)))];
  }

 private:
  quint64 FState;
};

// The sizes of these tables are written out by hand. A size larger than its list would still
// compile and leave null pointers at the end, which Pick would hand out too.
const std::array<const char*, 12> kUnknownNames{"section", "x-y", "3", "a.b", "svg", "nav", "my:tag", "é", "",
                                                "article", "Q", "blink"};
const std::array<const char*, 16> kAttributeNames{"class", "id", "style", "href", "align", "CLASS", "data-x", "",
                                                  "nowrap", "src", "width", "onclick", "http-equiv", "content",
                                                  "type", "=x"};
const std::array<const char*, 16> kReferences{"&amp;", "&lt", "&nbsp;", "&#160;", "&#65;", "&#x41;", "&#x1F600;",
                                              "&#99999999999999;", "&#xD800;", "&#0;", "&#;", "&#x;", "&AMP;",
                                              "&unknown;", "& ", "&copy2000"};
const std::array<const char*, 14> kTexts{"text", " ", "\n", "\t", "a b  c", "<", "& ", "<3", "< p", "x=y", "\"'",
                                         "\xC3\xA9t\xC3\xA9", "\xE6\xBC\xA2\xE5\xAD\x97", "]]>"};
// Adjacent literals without a comma are one entry: the DOCTYPE with the long subset runs over two
// lines and counts once among the 16.
const std::array<const char*, 16> kConstructs{
    "<!-- comment -->", "<!-- unterminated", "<!---->", "<![CDATA[ x < y ]]>", "<?xml version=\"1.0\" a=\"b\"?>",
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\">", "<!ELEMENT x>", "<!doctype html SYSTEM 'a",
    "<!DOCTYPE x [<!ELEMENT a (#PCDATA)><!ATTLIST a b CDATA #IMPLIED><!ENTITY % e SYSTEM \"e\">"
    "<!NOTATION n PUBLIC \"p\"><![INCLUDE[<![IGNORE[<!ENTITY f 'v'>]]>]]>]>",
    "<!DOCTYPE x [<![ [ [", "</br>", "</>", "< /p>", "<p/>", "<script/>", "</#document>"};
const std::array<const char*, 10> kRawTexts{"<script>if (a < b && c) { s = '</p>'; }</script>",
                                            "<style>a { content: \"<b>\" } /* & */ b { x: 1 }</style>",
                                            "<textarea>a <b> &amp;</textarea>", "<script>unterminated",
                                            "<style>p { color: red }", "<TEXTAREA></TEXTAREA>", "<plaintext><p>",
                                            "<style>\\3c x &amp; y</style>", "<script></SCRIPT >", "<xmp><b></xmp>"};

const std::array<const char*, 10> kTableTags{"table", "tr", "td", "th", "tbody", "thead", "tfoot", "col", "colgroup",
                                             "caption"};
const std::array<const char*, 12> kTableAttributeNames{"colspan", "rowspan", "span", "border", "cellpadding",
                                                       "cellspacing", "frame", "rules", "valign", "align",
                                                       "width", "style"};
// Values are drawn independently of the names, so rowspan="center" or frame="10%" are normal
// results, and the two declaration lists mean something only when the name happens to be style.
const std::array<const char*, 14> kTableAttributeValues{"0",   "1",   "2",     "3",         "-1",
                                                        "abc", "10%", "999999999", "65535", "1001",
                                                        "rows", "center", "display:table-cell", "table-layout:fixed;width:50px"};

class TSoupWriter {
 public:
  TSoupWriter(quint64 aSeed, int aLength, bool aTables = false)
      : FRandom(aSeed), FLength(aLength), FTables(aTables) {}

  // Ends because each item adds at least one code unit. The cut takes less than an eighth off:
  // length 800 leaves 701 to 800 units. The lower bound of 1 keeps Below from getting 0 for
  // lengths under 8.
  QString Write() {
    while (FText.size() < FLength) WriteItem();
    // Cut off anywhere near the end, in the middle of whatever was written there.
    const int cut = FLength - FRandom.Below(std::max(1, FLength / 8));
    FText.truncate(std::max(0, cut));
    return FText;
  }

 private:
  void WriteItem() {
    // The bounds are cumulative, so a share is the distance to the bound before: 30 start tags, 15
    // end tags, 20 texts, 10 references, 7 constructs, 5 raw texts, 2 each for nesting, framesets
    // and forms, and 7 odd units.
    const int kind = FRandom.Below(100);
    if (kind < 30) {
      WriteStartTag();
    } else if (kind < 45) {
      WriteEndTag();
    } else if (kind < 65) {
      FText += QString::fromUtf8(FRandom.Pick(kTexts));
    } else if (kind < 75) {
      FText += QString::fromUtf8(FRandom.Pick(kReferences));
    } else if (kind < 82) {
      FText += QString::fromUtf8(FRandom.Pick(kConstructs));
    } else if (kind < 87) {
      FText += QString::fromUtf8(FRandom.Pick(kRawTexts));
    } else if (kind < 89) {
      WriteDeepNesting();
    } else if (kind < 91) {
      FText += QStringLiteral("<frameset><frame src=a><noframes>no frames</noframes></frameset>");
    } else if (kind < 93) {
      FText += QStringLiteral("<html><body><form><form>x</form></form></body></html>");
    } else {
      // A lone surrogate or other odd code units.
      static const std::array<char16_t, 6> odd{0xD800, 0xDFFF, 0xFFFE, 0x0000, 0x000C, 0x00A0};
      // Appended as a code unit, since decoding UTF-8 cannot yield a lone surrogate.
      FText += QChar(FRandom.Pick(odd));
    }
  }

  QString TagName() {
    // FTables is tested first, so plain soup makes no draw here. With tables, 60 names in 100 come
    // from the table list, 34 from the tag list and 6 from the unknown names.
    if (FTables && FRandom.Chance(60)) return QString::fromUtf8(FRandom.Pick(kTableTags));
    if (FRandom.Chance(85)) {
      QString name = THtmlTagList::GetNameByTag(1 + FRandom.Below(100));
      return FRandom.Chance(20) ? name.toUpper() : name;
    }
    return QString::fromUtf8(FRandom.Pick(kUnknownNames));
  }

  void WriteStartTag() {
    FText += QLatin1Char('<') + TagName();
    const int attributes = FRandom.Below(4);
    for (int i = 0; i < attributes; ++i) {
      if (FTables && FRandom.Chance(70)) {
        FText += QLatin1Char(' ') + QString::fromUtf8(FRandom.Pick(kTableAttributeNames)) + QStringLiteral("=\"") +
                 QString::fromUtf8(FRandom.Pick(kTableAttributeValues)) + QLatin1Char('"');
        continue;
      }
      // A slash in place of the space is a separator that parsers must cope with as well.
      FText += FRandom.Chance(80) ? QStringLiteral(" ") : QStringLiteral("/");
      FText += QString::fromUtf8(FRandom.Pick(kAttributeNames));
      // Six equally likely forms, the first being a name without a value. The last opens a quote
      // that it doesn't close, so the markup after it may be swallowed up to the next quote.
      switch (FRandom.Below(6)) {
        case 0:
          break;
        case 1:
          FText += QStringLiteral("=\"v &amp; ") + QString::fromUtf8(FRandom.Pick(kReferences)) + QStringLiteral(" >\"");
          break;
        case 2:
          FText += QStringLiteral("='a\"b'");
          break;
        case 3:
          FText += QStringLiteral("=unquoted&lt;x");
          break;
        case 4:
          FText += QStringLiteral(" = spaced");
          break;
        default:
          FText += QStringLiteral("=\"unterminated");
          break;
      }
    }
    // The second draw happens only when the first fails: 10 % end in "/>", 4.5 % stay open and
    // 85.5 % close normally.
    FText += FRandom.Chance(10) ? QStringLiteral("/>") : FRandom.Chance(5) ? QString() : QStringLiteral(">");
  }

  // The name is picked without regard to what is open, which is where misnesting and stray end
  // tags come from.
  void WriteEndTag() { FText += QStringLiteral("</") + TagName() + (FRandom.Chance(10) ? QStringLiteral(" x") : QString()) + QLatin1Char('>'); }

  void WriteDeepNesting() {
    // 100 to 999 repeats, never closed here; "<b><i>" opens two levels each time. The length test
    // stops the burst as soon as the wanted size is reached.
    const int depth = 100 + FRandom.Below(900);
    const QString tag = FRandom.Chance(50) ? QStringLiteral("<div>") : QStringLiteral("<b><i>");
    for (int i = 0; i < depth && FText.size() < FLength; ++i) FText += tag;
  }

  TRandom FRandom;
  int FLength;
  // Table tags and attributes most of the time.
  bool FTables;
  QString FText;
};
}  // namespace

QString MakeTagSoup(quint64 aSeed, int aLength) { return TSoupWriter(aSeed, aLength).Write(); }

QString MakeTableTagSoup(quint64 aSeed, int aLength) { return TSoupWriter(aSeed, aLength, true).Write(); }
