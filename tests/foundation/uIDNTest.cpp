/*
 * Checks the conversion of host names and labels between Unicode and ASCII, plus NFKC
 * normalization. Fixed rows pin down the edge cases first: empty input, dots, refused labels and a
 * stale output string. The later tests run idn2 and Python as external references and compare
 * their output with ours, so both tools must be installed at the paths used here. Both conversions
 * report success through the return value and hand the text back through the second argument.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "foundation/uIDN.h"
#include "support/ExternalTool.h"

using namespace Qt::StringLiterals;

namespace {
// Debian's idn2 (libidn2: IDNA2008 with UTS #46 non-transitional mapping); it exits
// with a non-zero code when it refuses a name.
TToolResult Idn2(const QStringList& aArguments) { return RunTool(u"/usr/bin/idn2"_s, aArguments); }

// The tool ends its answer with a newline, which would make an otherwise equal name differ, so it
// is trimmed off.
QString Idn2Output(const TToolResult& aResult) { return QString::fromUtf8(aResult.output).trimmed(); }
}  // namespace

TEST(IDN, LabelsConvertBothWays) {
  QString out;
  EXPECT_TRUE(LabelToUnicode(u"xn--bcher-kva"_s, out));
  EXPECT_EQ(out, u"bücher"_s);
  // The "xn--" prefix and the Punycode after it are matched without regard to case, and the result
  // is the same lowercase word.
  EXPECT_TRUE(LabelToUnicode(u"XN--BCHER-KVA"_s, out));
  EXPECT_EQ(out, u"bücher"_s);
  EXPECT_TRUE(LabelToUnicode(u"www"_s, out));
  EXPECT_EQ(out, u"www"_s);
  EXPECT_TRUE(LabelToUnicode(QString(), out));
  EXPECT_TRUE(out.isEmpty());
  EXPECT_FALSE(LabelToUnicode(u"xn--zz"_s, out));  // not valid Punycode
  EXPECT_TRUE(out.isEmpty());

  // Empty input is where the two directions differ: decoding an empty label succeeds, encoding one
  // fails.
  EXPECT_FALSE(LabelToASCII(QString(), out));
  EXPECT_TRUE(LabelToASCII(u"abc"_s, out));
  EXPECT_EQ(out, u"abc"_s);
  EXPECT_TRUE(LabelToASCII(u"straße"_s, out));  // non-transitional: ß is kept, not turned into ss
  EXPECT_EQ(out, u"xn--strae-oqa"_s);
  // In order: a character outside letters, digits and hyphen, a hyphen at the start, one at the
  // end, hyphens in both third and fourth place, a dot inside a single label, and 64 characters
  // where DNS allows 63.
  for (const QString& refused : {u"a_b"_s, u"-ab"_s, u"ab-"_s, u"ab--cd"_s, u"a.b"_s, QString(64, u'a')}) {
    // Filled beforehand so that the check below proves a refusal clears the output instead of
    // leaving the old text.
    out = u"stale"_s;
    EXPECT_FALSE(LabelToASCII(refused, out)) << refused.toStdString();
    EXPECT_TRUE(out.isEmpty());
  }
}

TEST(IDN, HostToASCIIKeepsEveryDot) {
  const struct {
    QString host;
    bool ok;
    QString expected;
  } rows[] = {
      {u"bücher.test"_s, true, u"xn--bcher-kva.test"_s},
      {u"bücher.test."_s, true, u"xn--bcher-kva.test."_s},
      {u"a..b"_s, true, u"a..b"_s},
      {u"."_s, true, u"."_s},
      {u".a"_s, true, u".a"_s},
      {u"ﬁ.test"_s, true, u"fi.test"_s},  // brought to form KC first
      {QString(), false, QString()},
      {u"a_b.test"_s, false, QString()},  // "_" breaks the STD3 rules
      {u"ok.bad-.test"_s, false, QString()},
  };
  // Empty labels between, before or after dots pass through unchanged here, although LabelToASCII
  // refuses an empty label. One bad label fails the whole name and leaves no partial result.
  for (const auto& row : rows) {
    QString out = u"stale"_s;
    EXPECT_EQ(HostToASCII(row.host, out), row.ok) << row.host.toStdString();
    EXPECT_EQ(out, row.expected) << row.host.toStdString();
  }
}

// Our results against libidn2 on names of several scripts. Names idn2 refuses must be
// refused here too; the ASCII forms must match; decoding each "xn--" label must match
// idn2's decoding of the whole name.
TEST(IDN, AgreesWithIdn2) {
  const QStringList hosts = {
      u"bücher.test"_s,   u"ÄÖÜ.de"_s,         u"faß.de"_s,         u"日本語.jp"_s,
      u"пример.рф"_s,     u"مثال.إختبار"_s,    u"παράδειγμα.δοκιμή"_s, u"उदाहरण.परीक्षा"_s,
      u"例え.テスト"_s,   u"ⓐⓑ.test"_s,         u"www.example.com"_s, u"xn--bcher-kva.test"_s,
      u"-abc.test"_s,     u"abc-.test"_s,       u"ab--cd.test"_s,    u"xn--zz.test"_s,
      u"a\u200Db.test"_s,
  };
  for (const QString& host : hosts) {
    SCOPED_TRACE(host.toStdString());
    // The "--" ends the options; without it "-abc.test" would be read as a switch and not as a
    // name.
    const TToolResult reference = Idn2({u"--usestd3asciirules"_s, u"--"_s, host});
    ASSERT_TRUE(reference.finished);
    QString ascii;
    const bool ok = HostToASCII(host, ascii);
    EXPECT_EQ(ok, reference.exitCode == 0) << reference.errors.toStdString();
    // After a refusal there is no ASCII form to compare. If just one side refused, the check above
    // has already recorded the failure.
    if (!ok || reference.exitCode != 0) continue;
    EXPECT_EQ(ascii, Idn2Output(reference));

    const TToolResult decoded = Idn2({u"--decode"_s, u"--"_s, ascii});
    ASSERT_TRUE(decoded.finished && decoded.exitCode == 0);
    QStringList labels;
    // LabelToUnicode takes one label, so the name is split at its dots and joined again before the
    // comparison.
    for (const QString& label : ascii.split(u'.')) {
      QString unicode;
      EXPECT_TRUE(LabelToUnicode(label, unicode)) << label.toStdString();
      labels << unicode;
    }
    EXPECT_EQ(labels.join(u'.'), Idn2Output(decoded));
  }
}

TEST(IDN, NormalizeNFKCMatchesPython) {
  const QStringList samples = {
      u"ﬁ"_s, u"①②"_s, u"ＡＢＣ１２３"_s, u"ｶﾀｶﾅ"_s, u"e\u0301"_s, u"Å"_s, u"x²"_s, u"㎞"_s, u"plain text"_s,
  };
  for (const QString& sample : samples) {
    SCOPED_TRACE(sample.toStdString());
    // The sample travels through standard input as UTF-8, which avoids quoting it inside the
    // script text.
    const TToolResult reference =
        RunTool(u"/usr/bin/python3"_s,
                {u"-c"_s, u"import sys,unicodedata; sys.stdout.write(unicodedata.normalize('NFKC', sys.stdin.read()))"_s},
                sample.toUtf8());
    ASSERT_TRUE(reference.finished && reference.exitCode == 0) << reference.errors.toStdString();
    QString out;
    EXPECT_TRUE(NormalizeNFKC(sample, out));
    EXPECT_EQ(out, QString::fromUtf8(reference.output));
  }
  QString out = u"stale"_s;
  EXPECT_TRUE(NormalizeNFKC(QString(), out));
  EXPECT_TRUE(out.isEmpty());
  EXPECT_TRUE(NormalizeNFKC(u"ﬁ"_s, out));
  EXPECT_EQ(out, u"fi"_s);
}
