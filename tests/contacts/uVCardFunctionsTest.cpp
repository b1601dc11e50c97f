/*
 * Checks the conversion between escaped vCard values and lists of text lines, in both directions.
 * Unescaping turns "\n" into a new list entry and can first decode quoted-printable bytes with a
 * given code page; escaping joins a list back into one value. The tables fix the single rules,
 * including what happens to the target list on null or empty input, and a generated test at the
 * end runs both directions against each other.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "contacts/uVCardFunctions.h"

namespace {
TEST(VCardFunctions, UnescapesValues) {
  struct TCase {
    QString Value;
    QStringList Lines;
  };
  // An escaped break ends a line but does not open an empty one after it: "one\ntwo\N" gives two
  // lines, and "\n" alone gives one empty line.
  const std::vector<TCase> cases = {
      {"a\\,b\\;c\\\\d", {"a,b;c\\d"}},
      {"one\\ntwo\\N", {"one", "two"}},
      {"a\\n\\nb", {"a", "", "b"}},
      {"a\\xb", {"ab"}},
      {"ab\\", {"ab"}},
      {"a,b;c", {"a,b;c"}},
      {"\\n", {""}},
      {"\\nx", {"", "x"}},
  };
  for (const TCase& c : cases) {
    // The old entry must be gone afterwards, since a successful call replaces the list.
    QStringList lines{"old"};
    EXPECT_TRUE(VCardUnescapeLines(c.Value, &lines, false)) << c.Value.toStdString();
    EXPECT_EQ(lines, c.Lines) << c.Value.toStdString();
  }
  // With an empty value the call fails before touching the list.
  QStringList kept{"kept"};
  EXPECT_FALSE(VCardUnescapeLines(QString(), &kept, false));
  EXPECT_EQ(kept, QStringList{"kept"});
  EXPECT_FALSE(VCardUnescapeLines(QStringLiteral("a"), nullptr, false));
}

// Quoted-printable bytes are read in the character set the value names; without one,
// as UTF-8 when they form it and as Latin-1 otherwise.
TEST(VCardFunctions, DecodesQuotedPrintableInTheCharacterSet) {
  struct TCase {
    QString Value;
    int CodePage;
    QString Line;
  };
  const std::vector<TCase> cases = {
      {"caf=E9", kVCardCharsetAbsent, QStringLiteral("caf\u00E9")},
      {"=C3=A9", kVCardCharsetAbsent, QStringLiteral("\u00E9")},
      {"=C3=A9", kVCardLatin1CodePage, QStringLiteral("\u00C3\u00A9")},
      {"=C3=A9", VCardCharsetCodePage(QStringLiteral("UTF-8")), QStringLiteral("\u00E9")},
      {"=E9", VCardCharsetCodePage(QStringLiteral("x-unknown-set")), QStringLiteral("\u00E9")},
      {"=E0", VCardCharsetCodePage(QStringLiteral("windows-1251")), QStringLiteral("\u0430")},
      {"=41=42", kVCardCharsetAbsent, QStringLiteral("AB")},
      // Not quoted-printable at all (a character above 255): kept as it stands.
      {QStringLiteral("\u20AC=41"), kVCardCharsetAbsent, QStringLiteral("\u20AC=41")},
  };
  for (const TCase& c : cases) {
    QStringList lines;
    ASSERT_TRUE(VCardUnescapeLines(c.Value, &lines, true, c.CodePage)) << c.Value.toStdString();
    EXPECT_EQ(lines, QStringList{c.Line}) << c.Value.toStdString();
  }
  EXPECT_EQ(VCardCharsetCodePage(QString()), kVCardCharsetAbsent);
}

TEST(VCardFunctions, EscapesTextAndLines) {
  // A real line break passes through VCardEscapeText unchanged; the written "\n" comes from
  // VCardEscapeLines, which puts it between entries.
  EXPECT_EQ(VCardEscapeText(QStringLiteral("a,b;c\\d\ne")), QStringLiteral("a\\,b\\;c\\\\d\ne"));
  EXPECT_EQ(VCardEscapeText(QString()), QString());
  const QStringList lines{"a;b", "c"};
  EXPECT_EQ(VCardEscapeLines(&lines), QStringLiteral("a\\;b\\nc"));
  EXPECT_EQ(VCardEscapeLines(nullptr), QString());
  QStringList target{"x", "y"};
  VCardSetEscapedLines(&lines, &target);
  EXPECT_EQ(target, QStringList{"a\\;b\\nc"});
  // A null source leaves the target as it was, so the single entry from the previous call remains.
  VCardSetEscapedLines(nullptr, &target);
  EXPECT_EQ(target, QStringList{"a\\;b\\nc"});
}

TEST(VCardFunctions, UnescapesItems) {
  const QStringList items{"a\\nb", "", "c"};
  QStringList lines{"old"};
  EXPECT_TRUE(VCardUnescapeItems(&items, &lines, false));
  EXPECT_EQ(lines, (QStringList{"a", "b", "c"}));
  // Unlike VCardUnescapeLines with an empty value, this failure empties the target list.
  const QStringList empty{""};
  EXPECT_FALSE(VCardUnescapeItems(&empty, &lines, false));
  EXPECT_TRUE(lines.isEmpty());
  EXPECT_FALSE(VCardUnescapeItems(nullptr, &lines, false));
}

// Escaping then unescaping gives the lines back, for any lines that do not end in an
// empty one (an escaped last line break is not a line).
TEST(VCardFunctions, UnescapeUndoesEscapeOverGeneratedLines) {
  // The C++ escape "\\n" yields a backslash and the letter n as two separate characters, so a line
  // can contain a literal "\n" that must not come back as a break. The fixed seed repeats the same
  // lines on each run.
  const QString alphabet = QStringLiteral("ab ,;\\nN:=\u00E9\u20AC\t");
  QRandomGenerator random(20240530);
  for (int round = 0; round < 2000; ++round) {
    QStringList lines;
    const int count = 1 + random.bounded(4);
    for (int i = 0; i < count; ++i) {
      QString line;
      const int length = random.bounded(8);
      for (int j = 0; j < length; ++j) line += alphabet[random.bounded(alphabet.size())];
      lines.append(line);
    }
    if (lines.last().isEmpty()) lines.last() = QStringLiteral("z");
    QStringList back;
    ASSERT_TRUE(VCardUnescapeLines(VCardEscapeLines(&lines), &back, false));
    ASSERT_EQ(back, lines) << VCardEscapeLines(&lines).toStdString();
  }
}
}  // namespace
