// Rule-tree dumps: each tests/html/dumps/rules/NAME.css or NAME.html that has a
// NAME.dump beside it is read by quill_cssrules's dump (the other files there are
// the sheets they import) and compared with it. A first line "/* args: ... */" gives
// the tool's options. With QUILL_REWRITE_DUMPS=1 the expected files are written anew.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uAttributeKeywords.h"
#include "uCSSRulesDump.h"

namespace {
// The data folder is a macro set by the build and joins the literal at compile time. The closing
// slash lets file names be appended directly.
QString RulesFolder() { return QStringLiteral(QUILL_TEST_DATA_DIR "/html/dumps/rules/"); }

// Called while the tests are being registered, before any of them runs. The folder is read in name
// order, so the tests come in the same order on each run.
std::vector<std::string> RuleInputs() {
  std::vector<std::string> names;
  const QDir folder(RulesFolder());
  for (const QString& file : folder.entryList({QStringLiteral("*.css"), QStringLiteral("*.html")}, QDir::Files,
                                              QDir::Name)) {
    // completeBaseName() cuts only the last suffix, so "a.b.css" looks for "a.b.dump".
    if (folder.exists(QFileInfo(file).completeBaseName() + QStringLiteral(".dump"))) names.push_back(file.toStdString());
  }
  return names;
}

// GoogleTest allows only letters, digits and underscores in these names. The suffix stays in, so
// x.css and x.html become x_css and x_html, but two files that differ only in "-" against "."
// would clash.
std::string TestName(const testing::TestParamInfo<std::string>& aInfo) {
  std::string name = aInfo.param;
  for (char& c : name) {
    if (c == '-' || c == '.') c = '_';
  }
  return name;
}

TRuleDumpOptions OptionsOf(const QString& aText) {
  TRuleDumpOptions options;
  static const QRegularExpression kArgs(QStringLiteral(R"(^(?:/\*|<!--) args: (.*?) (?:\*/|-->))"));
  const QRegularExpressionMatch match = kArgs.match(aText);
  if (!match.hasMatch()) return options;
  const QStringList arguments = match.captured(1).split(u' ', Qt::SkipEmptyParts);
  options.Quirks = arguments.contains(QStringLiteral("--quirks"));
  const qsizetype media = arguments.indexOf(QStringLiteral("--media"));
  // value() gives an empty string past the end, so a closing "--media" with nothing after it does
  // not read out of range.
  if (media >= 0) options.Media = ParseMediaList(arguments.value(media + 1));
  return options;
}

class CssRulesDump : public testing::TestWithParam<std::string> {};

TEST_P(CssRulesDump, MatchesExpectedRuleTree) {
  const QString file = QString::fromStdString(GetParam());
  QFile input(RulesFolder() + file);
  ASSERT_TRUE(input.open(QIODevice::ReadOnly));
  // The lookup lists have to exist before any sheet is read.
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  // The input is read here only for its options; the dump gets the file name and opens the file
  // itself.
  const QByteArray dump = DumpRulesOfFile(input.fileName(), OptionsOf(QString::fromUtf8(input.readAll()))).toUtf8();
  QFile expected(RulesFolder() + QFileInfo(file).completeBaseName() + QStringLiteral(".dump"));
  // In this mode the test writes and returns without comparing, so it passes whatever the dump
  // holds. The changed files have to be checked by eye.
  if (qEnvironmentVariableIsSet("QUILL_REWRITE_DUMPS")) {
    ASSERT_TRUE(expected.open(QIODevice::WriteOnly | QIODevice::Truncate));
    expected.write(dump);
    return;
  }
  ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
  EXPECT_EQ(dump.toStdString(), expected.readAll().toStdString());
}

INSTANTIATE_TEST_SUITE_P(Inputs, CssRulesDump, testing::ValuesIn(RuleInputs()), TestName);
}  // namespace
