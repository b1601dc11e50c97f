// Table dumps: each tests/html/dumps/tables/NAME.html is prepared by quill_layoutdump's
// harness and dumped in its table form (the repaired tree with its anonymous boxes,
// each table part's information; for layout-* pages after a layout run, with each
// part's place), and compared with NAME.dump beside it. With
// QUILL_REWRITE_DUMPS=1 the expected files are written anew. Numbers are written the
// en-US way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "BoxFont.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uUserLocale.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/document/uDocument.h"
#include "uLayoutDump.h"

namespace {
QString TableDumpFolder() { return QStringLiteral(QUILL_TEST_DATA_DIR "/html/dumps/tables/"); }

std::vector<std::string> TableInputs() {
  std::vector<std::string> names;
  const QDir folder(TableDumpFolder());
  for (const QString& file : folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
    names.push_back(file.toStdString());
  return names;
}

std::string TestName(const testing::TestParamInfo<std::string>& aInfo) {
  std::string name = aInfo.param;
  for (char& c : name) {
    if (c == '-' || c == '.') c = '_';
  }
  return name;
}

class TableDump : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    EnsureBoxFont();
    FSaved = UserLocaleName();
    ASSERT_TRUE(SetUserLocaleName(QStringLiteral("en-US")));
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    RegisterCSSReaders();
  }
  void TearDown() override { SetUserLocaleName(FSaved); }

 private:
  QString FSaved;
};

TEST_P(TableDump, MatchesExpectedTables) {
  const QString file = QString::fromStdString(GetParam());
  QFile input(TableDumpFolder() + file);
  ASSERT_TRUE(input.open(QIODevice::ReadOnly));
  // Pages named layout-* are laid out first (400 units wide) and show each part's place.
  TLayoutDumpOptions options;
  options.TableLayout = file.startsWith(QStringLiteral("layout-"));
  if (options.TableLayout) options.Width = 400.0f;
  const QString text = QString::fromUtf8(input.readAll());
  const QString actual = DumpTables(
      *(options.TableLayout ? MakeLayoutDocument(text, options) : MakePreparedDocument(text, options)), options);
  const QString expectedName = TableDumpFolder() + QFileInfo(file).completeBaseName() + QStringLiteral(".dump");
  if (qEnvironmentVariableIntValue("QUILL_REWRITE_DUMPS") == 1) {
    QFile output(expectedName);
    ASSERT_TRUE(output.open(QIODevice::WriteOnly | QIODevice::Truncate));
    output.write(actual.toUtf8());
    return;
  }
  QFile expected(expectedName);
  ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << "no " << expectedName.toStdString();
  EXPECT_EQ(actual.toStdString(), QString::fromUtf8(expected.readAll()).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Pages, TableDump, testing::ValuesIn(TableInputs()), TestName);
}  // namespace
