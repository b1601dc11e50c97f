/*
 * Checks how vCard text is cut into physical lines, joined into logical ones and taken apart into
 * group, name, parameters and value. The first tests call the static steps directly, in the order
 * a load needs them: SplitLines fills a list, UnfoldLines joins it in place, and SplitContentLine
 * reads one joined line. The later tests load whole cards through TTestCard from a file, a stream
 * and a string, then compare its lines, its error code and its count of begun loads. They tell
 * sources refused before a load begins from one refused after it.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "contacts/uVCardDissector.h"
#include "contacts/TestCard.h"

namespace {
// EXPECT_TRUE does not stop the helper, so after a refused split the caller still gets a list to
// compare. The result of UnfoldLines is left unchecked here; the case table looks only at the
// lines.
QStringList Unfolded(const QString& aText) {
  QStringList lines;
  EXPECT_TRUE(TVCardDissector::SplitLines(aText, lines));
  TVCardDissector::UnfoldLines(lines);
  return lines;
}

TEST(VCardDissector, SplitsAtEveryLineBreakAndEndsAtNul) {
  QStringList lines;
  ASSERT_TRUE(TVCardDissector::SplitLines(QStringLiteral("a\r\nb\rc\nd\r\n\r\ne"), lines));
  EXPECT_EQ(lines, (QStringList{"a", "b", "c", "d", "", "e"}));
  // The NUL ends the text, so "c" is not read. The list still holds six lines from the call above,
  // which also shows that SplitLines replaces earlier content.
  ASSERT_TRUE(TVCardDissector::SplitLines(QStringLiteral("a\nb") + QChar(u'\0') + QStringLiteral("\nc"), lines));
  EXPECT_EQ(lines, (QStringList{"a", "b"}));
  ASSERT_TRUE(TVCardDissector::SplitLines(QStringLiteral("a\n"), lines));
  EXPECT_EQ(lines, (QStringList{"a"}));
}

TEST(VCardDissector, UnfoldsContinuationLines) {
  struct TCase {
    const char* Name;
    QString Text;
    QStringList Expected;
  };
  // In the soft break case, "one=0D=0A=" loses its final "=" and takes in "two=", which loses its
  // own and takes in "three". The inner =0D=0A stays encoded, because unfolding joins lines but
  // does not decode them.
  const std::vector<TCase> cases = {
      {"space and tab", QStringLiteral("NOTE:abc\r\n def\r\n\tghi"), {"NOTE:abcdefghi"}},
      {"only one blank is removed", QStringLiteral("NOTE:abc\r\n  def"), {"NOTE:abc def"}},
      {"empty lines dropped, also between a line and its continuation",
       QStringLiteral("\r\nA:1\r\n\r\n 2\r\n\r\nB:3\r\n"), {"A:12", "B:3"}},
      {"continuation at the very top ends up last", QStringLiteral(" top\r\nA:1\r\n 2"), {"A:12", "top"}},
      {"a blank-only continuation adds nothing", QStringLiteral("A:1\r\n \r\nB:2"), {"A:1", "B:2"}},
      // Outside quoted-printable text an "=" at the end is just a character.
      {"no soft break without quoted-printable", QStringLiteral("NOTE:a=\r\nb"), {"NOTE:a=", "b"}},
      {"soft breaks join the next physical lines",
       QStringLiteral("NOTE;ENCODING=QUOTED-PRINTABLE:one=0D=0A=\r\ntwo=\r\nthree\r\nTEL:1"),
       {"NOTE;ENCODING=QUOTED-PRINTABLE:one=0D=0Atwothree", "TEL:1"}},
      {"bare quoted-printable of older cards", QStringLiteral("NOTE;QUOTED-PRINTABLE;CHARSET=UTF-8:a=\r\nb"),
       {"NOTE;QUOTED-PRINTABLE;CHARSET=UTF-8:ab"}},
      {"soft break then folding", QStringLiteral("NOTE;ENCODING=Q:a=\r\nb\r\n c"), {"NOTE;ENCODING=Q:abc"}},
      {"soft break before an empty line ends the value",
       QStringLiteral("NOTE;ENCODING=QUOTED-PRINTABLE:a=\r\n\r\nTEL:1"), {"NOTE;ENCODING=QUOTED-PRINTABLE:a", "TEL:1"}},
      {"soft break at the end of the text", QStringLiteral("NOTE;ENCODING=QUOTED-PRINTABLE:a="),
       {"NOTE;ENCODING=QUOTED-PRINTABLE:a="}},
      {"a quoted ENCODING word inside another parameter is no encoding",
       QStringLiteral("NOTE;X-A=\"ENCODING=Q\":a=\r\nb"), {"NOTE;X-A=\"ENCODING=Q\":a=", "b"}},
  };
  for (const TCase& c : cases) EXPECT_EQ(Unfolded(c.Text), c.Expected) << c.Name;
  // Two empty lines leave no content line after unfolding, which is reported as false.
  QStringList none{QString(), QString()};
  EXPECT_FALSE(TVCardDissector::UnfoldLines(none));
}

TEST(VCardDissector, SplitsContentLines) {
  struct TCase {
    QString Line;
    QString Group, Name, Params, Value;
    bool Result;
  };
  // In the case with three quotes, the first two enclose "a;Q=" and the third has no partner, so
  // the colon after it still starts the value "c". A character that cannot belong to a name ends
  // the reading: "X-FOO_BAR:1" gives the name "X-FOO" and no value. The result is false when the
  // name is empty, even if parameters or a value were found.
  const std::vector<TCase> cases = {
      {"item1.TEL;TYPE=work:12345", "item1", "TEL", "TYPE=work", "12345", true},
      {"NOTE:a:b:c", "", "NOTE", "", "a:b:c", true},
      {"X-A;P=\"x:y;z\";Q=1:v:w", "", "X-A", "P=\"x:y;z\";Q=1", "v:w", true},
      {"X-A;P=\"\\\":v", "", "X-A", "P=\"\\\"", "v", true},  // a backslash does not escape a quote
      {"TEL;HOME", "", "TEL", "HOME", "", true},
      // A quote never closed quotes nothing, so the line reads back as it is written.
      {"X-A;P=\"a:b", "", "X-A", "P=\"a", "b", true},
      {"X-A;P=\"a;Q=\"b\":c", "", "X-A", "P=\"a;Q=\"b\"", "c", true},
      {"X-A;P=\"abc", "", "X-A", "P=\"abc", "", true},
      {"X-FOO_BAR:1", "", "X-FOO", "", "", true},
      {"VERSION", "", "VERSION", "", "", true},
      {"grp.NAME", "grp", "NAME", "", "", true},
      {"a.b.c:1", "a", "b", "", "", true},
      {":value", "", "", "", "value", false},
      {";P=1:v", "", "", "P=1", "v", false},
      {QString(QChar(0xFEFF)) + "BEGIN:VCARD", "", "", "", "", false},
      {"", "", "", "", "", false},
  };
  for (const TCase& c : cases) {
    // Starting each output as "x" makes an untouched one fail the comparison, so a false result
    // must overwrite all four as well.
    QString group = "x", name = "x", params = "x", value = "x";
    EXPECT_EQ(TVCardDissector::SplitContentLine(c.Line, group, name, params, value), c.Result) << c.Line.toStdString();
    EXPECT_EQ(group, c.Group) << c.Line.toStdString();
    EXPECT_EQ(name, c.Name) << c.Line.toStdString();
    EXPECT_EQ(params, c.Params) << c.Line.toStdString();
    EXPECT_EQ(value, c.Value) << c.Line.toStdString();
  }
}

TEST(VCardDissector, LoadsFromStreamFileAndString) {
  // The literal is split after \xBF because the B and E of BEGIN are hex digits and would be taken
  // into the escape.
  const QByteArray bytes = "\xEF\xBB\xBF" "BEGIN:VCARD\r\nFN:Zo\xC3\xAB\r\nEND:VCARD\r\n";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("card.vcf"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
  // Closing writes out buffered bytes, so the load below finds the complete file.
  file.close();

  TTestCard fromFile;
  ASSERT_TRUE(fromFile.LoadFromFile(path));
  EXPECT_EQ(fromFile.UnfoldedLines, (QStringList{"BEGIN:VCARD", QStringLiteral("FN:Zo\u00EB"), "END:VCARD"}));

  QBuffer buffer;
  buffer.setData(bytes);
  ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
  TTestCard fromStream;
  ASSERT_TRUE(fromStream.LoadFromStream(&buffer));
  EXPECT_EQ(fromStream.UnfoldedLines, fromFile.UnfoldedLines);

  TTestCard fromString;
  ASSERT_TRUE(fromString.LoadFromString(fromFile.UnfoldedLines.join(QStringLiteral("\r\n"))));
  EXPECT_EQ(fromString.UnfoldedLines, fromFile.UnfoldedLines);
  EXPECT_EQ(fromString.BeginCount, 1);
}

TEST(VCardDissector, EmptyAndMissingSourcesDoNotBeginALoad) {
  TTestCard card;
  QBuffer empty;
  ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
  EXPECT_FALSE(card.LoadFromStream(&empty));
  EXPECT_FALSE(card.LoadFromStream(nullptr));
  EXPECT_FALSE(card.LoadFromString(QString()));
  EXPECT_FALSE(card.LoadFromFile(QString()));
  EXPECT_EQ(card.LastError(), TVCardReadError::NoData);
  EXPECT_EQ(card.BeginCount, 0);
  // A file that cannot be read starts an empty load, which the reader refuses.
  EXPECT_FALSE(card.LoadFromFile(QStringLiteral("/nonexistent-quill-test/card.vcf")));
  EXPECT_EQ(card.LastError(), TVCardReadError::Unreadable);
  EXPECT_EQ(card.BeginCount, 1);
  EXPECT_FALSE(card.SaveToFile(QStringLiteral("/nonexistent-quill-test/out.vcf")));
}

TEST(VCardDissector, RefusesALineAboveItsCap) {
  // "NOTE:" takes 5 characters, so this value gives a line of exactly kVCardMaxLineLength, which
  // still loads. The extra "A" further down makes the line one character too long.
  const QString longValue(kVCardMaxLineLength - 5, u'A');
  TTestCard atCap;
  EXPECT_TRUE(atCap.LoadFromString(QStringLiteral("NOTE:") + longValue + QStringLiteral("\r\nFN:x")));
  EXPECT_EQ(atCap.PropertyCount(), 2);

  TTestCard card;
  ASSERT_TRUE(card.LoadFromString(QStringLiteral("FN:before")));
  EXPECT_FALSE(card.LoadFromString(QStringLiteral("NOTE:") + longValue + QStringLiteral("A\r\nFN:x")));
  EXPECT_EQ(card.LastError(), TVCardReadError::LineTooLong);
  EXPECT_FALSE(VCardReadErrorText(card.LastError()).isEmpty());
  // Refused before the load began: what the reader held stays.
  EXPECT_EQ(card.BeginCount, 1);
  EXPECT_EQ(card.PropertyCount(), 1);

  // Folded, the same value is read whole: the cap is on physical lines.
  QString folded = QStringLiteral("NOTE:");
  // Each physical line is one blank plus 74 characters, 75 in all, while the joined value has at
  // least 2 * (cap - 5) characters.
  for (qsizetype i = 0; i < longValue.size() * 2; i += 74) folded += QStringLiteral("\r\n ") + QString(74, u'B');
  TTestCard foldedCard;
  ASSERT_TRUE(foldedCard.LoadFromString(folded));
  EXPECT_GT(foldedCard.PropertyItem(0)->Value().size(), kVCardMaxLineLength);
}
}  // namespace
