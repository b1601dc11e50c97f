/*
 * Checks the HTML entity table and the two escapers built on it. The table is compared with the
 * HTML 4.01 entity files installed on the system, and lookups are then tried in both directions.
 * Escaping is checked by fixed rows, by a sweep over all 65536 code units that DecodeReference
 * reads back, and by Python's HTML unescaping. The tests share one constant table, and the sweep
 * relies on its name lookups being right.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include "foundation/uEntitiesList.h"
#include "support/ExternalTool.h"

using namespace Qt::StringLiterals;

namespace {
// Built on first use and then shared, so the sweep does not rebuild the table for each code unit.
const TEntitiesList& Entities() {
  static const TEntitiesList list;
  return list;
}

// The three entity sets of HTML 4.01 as Debian's w3c-sgml-lib ships them: lines of the
// form <!ENTITY nbsp CDATA "&#160;" -- ... -->.
QMap<QString, int> ReadHtml401Entities() {
  const QString folder = QStringLiteral("/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-html401-19991224/");
  // Captures the name and the decimal number, so the nbsp declaration yields "nbsp" and 160.
  const QRegularExpression declaration(QStringLiteral(R"(<!ENTITY\s+([A-Za-z0-9]+)\s+CDATA\s+"&#(\d+);")"));
  QMap<QString, int> entities;
  for (const char* file : {"HTMLlat1.ent", "HTMLsymbol.ent", "HTMLspecial.ent"}) {
    QFile source(folder + QString::fromLatin1(file));
    // One missing file empties the whole result, which the count of 252 in the test then reports.
    if (!source.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromLatin1(source.readAll());
    for (auto match = declaration.globalMatch(text); match.hasNext();) {
      const auto found = match.next();
      entities.insert(found.captured(1), found.captured(2).toInt());
    }
  }
  return entities;
}

// Reads back one reference written by the escapers: "&name;" or "&#xHHHH;".
int DecodeReference(const QString& aReference) {
  // Eight characters are the prefix of three, four digits and the semicolon: "&#x4E2D;" gives
  // 0x4E2D. This form has to be tried before names, since it also begins with & and ends with a
  // semicolon.
  if (aReference.startsWith(u"&#x") && aReference.endsWith(u';') && aReference.size() == 8) {
    bool ok = false;
    const int value = aReference.mid(3, 4).toInt(&ok, 16);
    return ok ? value : -2;
  }
  if (aReference.startsWith(u'&') && aReference.endsWith(u';')) {
    // An unknown name gives the table's own -1, which stays distinct from the -2 for text that is
    // no reference.
    return Entities().GetTagByName(aReference.mid(1, aReference.size() - 2));
  }
  return -2;
}
}  // namespace

TEST(EntitiesList, TableIsExactlyTheHtml401EntitySets) {
  const QMap<QString, int> reference = ReadHtml401Entities();
  ASSERT_EQ(reference.size(), 252) << "w3c-sgml-lib's HTML 4.01 .ent files are missing";
  ASSERT_EQ(Entities().Count(), 252);
  const auto& items = Entities().ItemList();
  QMap<QString, int> table;
  for (int i = 0; i < Entities().Count(); ++i) {
    if (i > 0) {
      // Strictly ascending order also proves that no name occurs twice.
      EXPECT_LT(items[i - 1].name, items[i].name);  // ordinal order, so "Yuml" before "aacute"
    }
    table.insert(items[i].name, items[i].number);
  }
  // The maps compare names and numbers alike, so an extra, missing or misnumbered entry fails
  // here.
  EXPECT_EQ(table, reference);
  EXPECT_EQ(items.front().name, QStringLiteral("AElig"));
  EXPECT_EQ(items.back().name, QStringLiteral("zwnj"));
}

TEST(EntitiesList, NamesAndCodePointsMapBothWays) {
  for (const auto& item : Entities().ItemList()) {
    EXPECT_EQ(Entities().GetTagByName(item.name), item.number) << item.name.toStdString();
    // Getting the same name back for each entry shows that no two names share a code point.
    EXPECT_EQ(Entities().GetNameByTag(static_cast<quint16>(item.number)), item.name);
  }
  // Names are matched exactly, case included: "Alpha" is 913 and "alpha" 945, while "AMP" and
  // "amp;" are unknown. HTML 4.01 does not define "apos".
  const struct {
    const char* name;
    qint16 tag;
  } rows[] = {{"amp", 38},   {"Alpha", 913}, {"alpha", 945}, {"euro", 8364}, {"diams", 9830},
              {"AMP", -1},   {"", -1},       {"amp;", -1},   {"apos", -1}};
  for (const auto& row : rows) EXPECT_EQ(Entities().GetTagByName(QString::fromLatin1(row.name)), row.tag) << row.name;
  EXPECT_EQ(Entities().GetNameByTag(160), QStringLiteral("nbsp"));
  EXPECT_EQ(Entities().GetNameByTag(8364), QStringLiteral("euro"));
  EXPECT_TRUE(Entities().GetNameByTag(65).isEmpty());
  // 0xFFFF has the same sixteen bits as the -1 that stands for an unknown name, and must not find
  // an entry.
  EXPECT_TRUE(Entities().GetNameByTag(0xFFFF).isEmpty());
}

TEST(EntitiesList, GetEntityGivesTheCharacterOrNul) {
  // Starting from x shows that the character is written in both outcomes, with NUL on failure.
  QChar c(u'x');
  EXPECT_TRUE(Entities().GetEntity(u"eacute", c));
  EXPECT_EQ(c, QChar(0xE9));
  EXPECT_FALSE(Entities().GetEntity(u"nosuch", c));
  EXPECT_EQ(c, QChar(0));
}

TEST(EntitiesList, EscapeStringMakesTextSafeForContentAndAttributes) {
  const struct {
    const char* what;
    QString source;
    // Folds each run of blanks, tabs and line breaks into one space, at the ends of the text as
    // well, where the space is kept.
    bool clean;
    // Lets CR and LF through unchanged. A tab or other control character is not covered by it.
    bool crlf;
    QString expected;
  } rows[] = {
      {"markup characters", u"a < b & c > d"_s, false, false, u"a &lt; b &amp; c &gt; d"_s},
      {"quotes, which would end an attribute value", u"say \"hi\" it's"_s, false, false,
       u"say &quot;hi&quot; it&#x0027;s"_s},
      {"named, then numeric references", u"é€中"_s, false, false, u"&eacute;&euro;&#x4E2D;"_s},
      {"tab kept as a reference", u"a\tb"_s, false, false, u"a&#x0009;b"_s},
      {"tab cleaned into a space", u"a\tb"_s, true, false, u"a b"_s},
      {"line breaks cleaned and collapsed", u"a\r\n\r\nb"_s, true, false, u"a b"_s},
      {"leading and trailing runs stay one space", u"  a   b  "_s, true, false, u" a b "_s},
      {"line breaks allowed", u"a\r\n\r\nb"_s, false, true, u"a\r\n\r\nb"_s},
      {"line breaks escaped", u"a\r\nb"_s, false, false, u"a&#x000D;&#x000A;b"_s},
      {"other controls always escaped", QString::fromUtf16(u"a\x01\fb"), false, true, u"a&#x0001;&#x000C;b"_s},
      {"one reference for a character beyond the BMP", u"x😀"_s, false, false, u"x&#x1F600;"_s},
      {"the highest code point", u"\U0010FFFF"_s, false, false, u"&#x10FFFF;"_s},
      {"lone and reversed surrogate halves each a replacement character",
       QString(QChar(0xD83D)) + u"a"_s + QChar(0xDE00) + QChar(0xD83D), false, false,
       u"&#xFFFD;a&#xFFFD;&#xFFFD;"_s},
      {"last named code point and the one after", u"♦♧"_s, false, false, u"&diams;&#x2667;"_s},
      {"empty", QString(), true, true, QString()},
  };
  // A numeric reference has at least four digits and more when the code point needs them, as in
  // &#x1F600;. The apostrophe is written as a number because the table has no name for it.
  for (const auto& row : rows) {
    EXPECT_EQ(Entities().EscapeString(row.source, row.clean, row.crlf), row.expected) << row.what;
  }
}

TEST(EntitiesList, EscapeTextLetsMarkupThrough) {
  // The source is taken as HTML already, so angle brackets, ampersands and quotes pass, as do tabs
  // and line breaks. Other control characters and everything outside ASCII still become
  // references.
  const struct {
    QString source;
    QString expected;
  } rows[] = {
      {u"<p>é</p>"_s, u"<p>&eacute;</p>"_s},
      {u"a & \"b\" 'c'"_s, u"a & \"b\" 'c'"_s},
      {u"\t\r\n"_s, u"\t\r\n"_s},
      {QString::fromUtf16(u"\x7F\x0B"), u"&#x007F;&#x000B;"_s},
      {u"♦"_s, u"&diams;"_s},
      {u"♧"_s, u"&#x2667;"_s},
      {u"<b>😀</b>"_s, u"<b>&#x1F600;</b>"_s},
  };
  for (const auto& row : rows) EXPECT_EQ(Entities().EscapeText(row.source), row.expected) << row.source.toStdString();
}

// Every code unit that is escaped comes back from its reference: named ones through the
// table, the rest through four upper-case hexadecimal digits.
TEST(EntitiesList, EveryEscapedCodeUnitDecodesBack) {
  // Four digits are enough for a single code unit, so a longer reference would be an error in this
  // sweep.
  const QRegularExpression form(QStringLiteral("^&(#x[0-9A-F]{4}|[A-Za-z0-9]+);$"));
  for (int unit = 0; unit <= 0xFFFF; ++unit) {
    const QString source(QChar(static_cast<char16_t>(unit)));
    const QString escaped = Entities().EscapeString(source, false, false);
    // Unchanged output is allowed only for printable ASCII, 0x20 to 0x7E. The markup characters
    // and quotes in that range are escaped and go through the checks below.
    if (escaped == source) {
      EXPECT_TRUE(unit >= 0x20 && unit <= 0x7E) << unit;
      continue;
    }
    ASSERT_TRUE(form.match(escaped).hasMatch()) << unit << " " << escaped.toStdString();
    // A lone surrogate half has no character of its own.
    const int character = QChar::isSurrogate(static_cast<char32_t>(unit)) ? 0xFFFD : unit;
    EXPECT_EQ(DecodeReference(escaped), character) << escaped.toStdString();
    const bool named = !escaped.startsWith(u"&#x");
    // A name must be used exactly where the table has one. U+2666, the diamond suit, is the
    // highest code point with a name, so from U+2667 on the reference has to be numeric.
    EXPECT_EQ(named, unit < 0x2667 && !Entities().GetNameByTag(static_cast<quint16>(unit)).isEmpty()) << unit;
  }
}

// A browser's reading of our references gives the text back: an emoji written as two
// surrogate references would come back as two U+FFFD.
TEST(EntitiesList, EmojiSurviveEscapingAndAnHtmlParser) {
  // Mixes named characters, a thumb with a skin tone made of two code points, and a musical sign
  // beyond the BMP. The bare ampersand is followed by a blank, so unescaping leaves it alone in
  // the EscapeText result.
  const QString source = u"Grüße 😀 <a href=\"x\"> 👍🏽 𝄞 & done"_s;
  for (const QString& escaped : {Entities().EscapeString(source, false, false), Entities().EscapeText(source)}) {
    // Python receives the escaped text as UTF-8 on standard input and returns its reading on
    // standard output.
    const TToolResult python =
        RunTool(u"/usr/bin/python3"_s,
                {u"-c"_s, u"import sys,html; sys.stdout.write(html.unescape(sys.stdin.read()))"_s},
                escaped.toUtf8());
    ASSERT_TRUE(python.finished && python.exitCode == 0) << python.errors.toStdString();
    EXPECT_EQ(QString::fromUtf8(python.output), source) << escaped.toStdString();
  }
}
