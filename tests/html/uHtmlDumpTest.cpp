// Text-dump tests: each tests/html/dumps/NAME.html is parsed and its tree dumped
// (quill_htmldump's format), and the declaration blocks of each NAME.cssdecl are read
// and dumped (quill_cssdecl's format); the dump is compared with NAME.dump. A
// reviewer reads the dumps. With QUILL_REWRITE_DUMPS=1 in the environment the
// expected files are written anew instead; make test never sets it.
//
// A .cssdecl file holds one block per line, read as written (an empty line is an
// empty block); before the blocks, a line "--loose" reads them in a loose-mode
// document and "--score N" with score N; lines starting with "#" are comments.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ParsedDocument.h"
#include "uCSSDeclDump.h"
#include "uHtmlTreeCheck.h"
#include "uHtmlTreeDump.h"

namespace {
QString DumpFolder() { return QStringLiteral(QUILL_TEST_DATA_DIR "/html/dumps/"); }

std::vector<std::string> DumpInputs(const QString& aExtension) {
  std::vector<std::string> names;
  const QStringList files = QDir(DumpFolder()).entryList({QStringLiteral("*.") + aExtension}, QDir::Files, QDir::Name);
  for (const QString& file : files) names.push_back(file.chopped(aExtension.size() + 1).toStdString());
  return names;
}

std::string TestName(const testing::TestParamInfo<std::string>& aInfo) {
  std::string name = aInfo.param;
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

void CompareWithExpected(const QString& aName, const QByteArray& aDump) {
  QFile expected(DumpFolder() + aName + QStringLiteral(".dump"));
  if (qEnvironmentVariableIsSet("QUILL_REWRITE_DUMPS")) {
    ASSERT_TRUE(expected.open(QIODevice::WriteOnly | QIODevice::Truncate));
    expected.write(aDump);
    return;
  }
  ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << "no expected dump " << aName.toStdString();
  EXPECT_EQ(aDump.toStdString(), expected.readAll().toStdString());
}

class HtmlDump : public testing::TestWithParam<std::string> {};

TEST_P(HtmlDump, MatchesExpectedTree) {
  const QString name = QString::fromStdString(GetParam());
  QFile input(DumpFolder() + name + QStringLiteral(".html"));
  ASSERT_TRUE(input.open(QIODevice::ReadOnly));
  const TParsedDocument parsed = ParseDocument(QString::fromUtf8(input.readAll()));
  EXPECT_EQ(CheckDocumentTree(*parsed.Document), QString());
  CompareWithExpected(name, DumpDocument(*parsed.Document, !parsed.Completed).toUtf8());
}

INSTANTIATE_TEST_SUITE_P(Inputs, HtmlDump, testing::ValuesIn(DumpInputs(QStringLiteral("html"))), TestName);

class CssDeclDump : public testing::TestWithParam<std::string> {};

TEST_P(CssDeclDump, MatchesExpectedDeclarations) {
  const QString name = QString::fromStdString(GetParam());
  QFile input(DumpFolder() + name + QStringLiteral(".cssdecl"));
  ASSERT_TRUE(input.open(QIODevice::ReadOnly));
  QStringList lines = QString::fromUtf8(input.readAll()).split(u'\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the file's closing line break
  bool loose = false;
  qint32 score = 0;
  QStringList blocks;
  for (const QString& line : lines) {
    if (line.startsWith(u'#')) continue;
    if (blocks.isEmpty() && line == u"--loose") {
      loose = true;
    } else if (blocks.isEmpty() && line.startsWith(u"--score ")) {
      score = line.mid(8).toInt();
    } else {
      blocks << line;
    }
  }
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  CompareWithExpected(name, DumpDeclarationBlocks(blocks, loose, score).toUtf8());
}

INSTANTIATE_TEST_SUITE_P(Inputs, CssDeclDump, testing::ValuesIn(DumpInputs(QStringLiteral("cssdecl"))), TestName);

}  // namespace
