// Text-dump tests: each tests/html/dumps/NAME.html is parsed and its tree dumped
// (quill_htmldump's format) and compared with NAME.dump. A reviewer reads the dumps.
// With QUILL_REWRITE_DUMPS=1 in the environment the expected files are written
// anew instead; make test never sets it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ParsedDocument.h"
#include "uHtmlTreeCheck.h"
#include "uHtmlTreeDump.h"

namespace {
QString DumpFolder() { return QStringLiteral(QUILL_TEST_DATA_DIR "/html/dumps/"); }

std::vector<std::string> DumpInputs() {
  std::vector<std::string> names;
  const QStringList files = QDir(DumpFolder()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
  for (const QString& file : files) names.push_back(file.chopped(5).toStdString());
  return names;
}

class HtmlDump : public testing::TestWithParam<std::string> {};

TEST_P(HtmlDump, MatchesExpectedTree) {
  const QString name = QString::fromStdString(GetParam());
  QFile input(DumpFolder() + name + QStringLiteral(".html"));
  ASSERT_TRUE(input.open(QIODevice::ReadOnly));
  const TParsedDocument parsed = ParseDocument(QString::fromUtf8(input.readAll()));
  EXPECT_EQ(CheckDocumentTree(*parsed.Document), QString());
  const QByteArray dump = DumpDocument(*parsed.Document, !parsed.Completed).toUtf8();

  QFile expected(DumpFolder() + name + QStringLiteral(".dump"));
  if (qEnvironmentVariableIsSet("QUILL_REWRITE_DUMPS")) {
    ASSERT_TRUE(expected.open(QIODevice::WriteOnly | QIODevice::Truncate));
    expected.write(dump);
    return;
  }
  ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << "no expected dump " << name.toStdString();
  EXPECT_EQ(dump.toStdString(), expected.readAll().toStdString());
}

INSTANTIATE_TEST_SUITE_P(Inputs, HtmlDump, testing::ValuesIn(DumpInputs()),
                         [](const testing::TestParamInfo<std::string>& aInfo) {
                           std::string name = aInfo.param;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });
}  // namespace
