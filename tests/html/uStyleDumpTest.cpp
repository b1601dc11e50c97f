// Style dumps: each tests/html/dumps/styles/NAME.html that has a NAME.dump beside it
// is styled by quill_styledump's harness and dumped, and the dump is compared with
// it; the other files there are the sheets the pages name. A first line
// "<!-- args: ... -->" gives the tool's options (--quirks, --media LIST, --node N[,N...],
// --rules, --ua). With QUILL_REWRITE_DUMPS=1 the expected files are written anew.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "StyledPage.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/dom/uStageGuard.h"
#include "uStyleDump.h"

namespace {

std::vector<std::string> StyleInputs() {
  std::vector<std::string> names;
  const QDir folder(StyleDumpFolder());
  for (const QString& file : folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
    if (folder.exists(QFileInfo(file).completeBaseName() + QStringLiteral(".dump"))) names.push_back(file.toStdString());
  }
  return names;
}

std::string TestName(const testing::TestParamInfo<std::string>& aInfo) {
  std::string name = aInfo.param;
  for (char& c : name) {
    if (c == '-' || c == '.') c = '_';
  }
  return name;
}

TStyleDumpOptions OptionsOf(const QString& aText) {
  TStyleDumpOptions options;
  static const QRegularExpression kArgs(QStringLiteral(R"(^<!-- args: (.*?) -->)"));
  const QRegularExpressionMatch match = kArgs.match(aText);
  if (!match.hasMatch()) return options;
  const QStringList arguments = match.captured(1).split(u' ', Qt::SkipEmptyParts);
  options.Quirks = arguments.contains(QStringLiteral("--quirks"));
  options.RulesOnly = arguments.contains(QStringLiteral("--rules"));
  options.UARules = arguments.contains(QStringLiteral("--ua"));
  const qsizetype media = arguments.indexOf(QStringLiteral("--media"));
  if (media >= 0) options.Media = ParseMediaList(arguments.value(media + 1));
  const qsizetype node = arguments.indexOf(QStringLiteral("--node"));
  if (node >= 0) {
    for (const QString& number : arguments.value(node + 1).split(u',')) options.Nodes << number.toInt();
  }
  return options;
}

class StyleDump : public testing::TestWithParam<std::string> {};

TEST_P(StyleDump, MatchesExpectedStyles) {
  const QString file = QString::fromStdString(GetParam());
  QFile input(StyleDumpFolder() + file);
  ASSERT_TRUE(input.open(QIODevice::ReadOnly));
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  // LINK types are told by the MIME tables, which the central service makes.
  CreateMimeTypeLists();
  RegisterCSSReaders();
  SetStageRethrow(true);
  const QByteArray dump = DumpStylesOfFile(input.fileName(), OptionsOf(QString::fromUtf8(input.readAll()))).toUtf8();
  QFile expected(StyleDumpFolder() + QFileInfo(file).completeBaseName() + QStringLiteral(".dump"));
  if (qEnvironmentVariableIsSet("QUILL_REWRITE_DUMPS")) {
    ASSERT_TRUE(expected.open(QIODevice::WriteOnly | QIODevice::Truncate));
    expected.write(dump);
    return;
  }
  ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
  EXPECT_EQ(dump.toStdString(), expected.readAll().toStdString());
}

INSTANTIATE_TEST_SUITE_P(Pages, StyleDump, testing::ValuesIn(StyleInputs()), TestName);

}  // namespace
