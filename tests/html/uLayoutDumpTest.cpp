// Layout dumps: each tests/html/dumps/layout/NAME.html that has a NAME.dump beside
// it is prepared by quill_layoutdump's harness and dumped, and the dump is compared
// with it. A first line "<!-- args: ... -->" gives the tool's options (--width W,
// --zoom k, --font fixed|dejavu). With QUILL_REWRITE_DUMPS=1 the expected files are
// written anew. Numbers are written the en-US way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "BoxFont.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uUserLocale.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/document/uDocument.h"
#include "html/layout/uTextInfo.h"
#include "uLayoutDump.h"

namespace {
QString LayoutDumpFolder() { return QStringLiteral(QUILL_TEST_DATA_DIR "/html/dumps/layout/"); }

std::vector<std::string> LayoutInputs() {
  std::vector<std::string> names;
  const QDir folder(LayoutDumpFolder());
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

TLayoutDumpOptions OptionsOf(const QString& aText) {
  TLayoutDumpOptions options;
  static const QRegularExpression kArgs(QStringLiteral(R"(^<!-- args: (.*?) -->)"));
  const QRegularExpressionMatch match = kArgs.match(aText);
  if (!match.hasMatch()) return options;
  const QStringList arguments = match.captured(1).split(u' ', Qt::SkipEmptyParts);
  if (const qsizetype at = arguments.indexOf(QStringLiteral("--width")); at >= 0)
    options.Width = arguments.value(at + 1).toFloat();
  if (const qsizetype at = arguments.indexOf(QStringLiteral("--zoom")); at >= 0)
    options.Zoom = arguments.value(at + 1).toFloat();
  if (const qsizetype at = arguments.indexOf(QStringLiteral("--font")); at >= 0)
    options.FixedFont = arguments.value(at + 1) != QStringLiteral("dejavu");
  return options;
}

class LayoutDump : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    EnsureBoxFont();
    FSaved = UserLocaleName();
    ASSERT_TRUE(SetUserLocaleName(QStringLiteral("en-US")));
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    CreateMimeTypeLists();
    RegisterCSSReaders();
  }
  void TearDown() override { SetUserLocaleName(FSaved); }

 private:
  QString FSaved;
};

TEST_P(LayoutDump, MatchesExpectedLayout) {
  const QString file = QString::fromStdString(GetParam());
  QFile input(LayoutDumpFolder() + file);
  ASSERT_TRUE(input.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(input.readAll());
  const TLayoutDumpOptions options = OptionsOf(text);
  const QString actual = DumpLayout(*MakeLayoutDocument(text, options), options);
  const QString expectedName = LayoutDumpFolder() + QFileInfo(file).completeBaseName() + QStringLiteral(".dump");
  if (qEnvironmentVariableIntValue("QUILL_REWRITE_DUMPS") == 1) {
    QFile output(expectedName);
    ASSERT_TRUE(output.open(QIODevice::WriteOnly | QIODevice::Truncate));
    output.write(actual.toUtf8());
    return;
  }
  QFile expected(expectedName);
  ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
  EXPECT_EQ(actual.toStdString(), QString::fromUtf8(expected.readAll()).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Pages, LayoutDump, testing::ValuesIn(LayoutInputs()), TestName);
}  // namespace

// The box font's metrics are whole pixels at multiples of 4 and scale with the zoom.
TEST(BoxFont, MeasuresWholeSquares) {
  EnsureBoxFont();
  for (const float zoom : {1.0f, 1.5f}) {
    TLayoutDumpOptions options;
    options.Zoom = zoom;
    const auto document =
        MakeLayoutDocument(QStringLiteral("<!DOCTYPE html><p style='font-size:16px'>x</p>"), options);
    ASSERT_GE(document->TextInfoList.Count(), 1);
    const TTextInfo* font = nullptr;
    for (int i = 0; i < document->TextInfoList.Count(); ++i) {
      if (document->TextInfoList[i]->FontSize_refr == 16) font = document->TextInfoList[i];
    }
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->FontSize_modf, 16 * zoom);
    EXPECT_EQ(font->Ascent, 12) << zoom;
    EXPECT_EQ(font->Descent, 4) << zoom;
    EXPECT_EQ(font->Height, 16) << zoom;
    EXPECT_EQ(font->ExternalLeading, 0) << zoom;
    // Widths come from advances the font engine may place on fractions of a pixel.
    EXPECT_NEAR(font->SpaceWidth, 16, 0.05) << zoom;
    EXPECT_NEAR(font->AvgCharWidth, 16, 0.05) << zoom;
  }
}
