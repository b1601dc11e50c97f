// Layout dumps: each tests/html/dumps/layout/NAME.html that has a NAME.dump beside
// it is prepared by quill_layoutdump's harness and dumped, and the dump is compared
// with it. A first line "<!-- args: ... -->" gives the tool's options (--width W,
// --zoom k, --font fixed|dejavu, --images). With QUILL_REWRITE_DUMPS=1 the expected files are
// written anew. Numbers are written the en-US way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "BoxFont.h"
#include "ImageRequests.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uUserLocale.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/document/uDocument.h"
#include "CSSFixtures.h"
#include "foundation/uFastList.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uElement.h"
#include "html/layout/uTextInfo.h"
#include "html/layout/uTextNodeSelListItem.h"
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
  TLayoutDumpOptions options = OptionsOf(text);
  // "--images": pictures come from the double of the service's requests.
  TImageRequests images;
  if (text.contains(QLatin1String("--images"))) options.Resources = &images;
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

namespace {
const QString& DataOf(TNode* aNode) { return static_cast<TTextNode*>(aNode)->nodeValue(); }
const QString& TextOf(TNode* aNode) { return static_cast<TTextNode*>(aNode)->TextString(); }
bool Dropped(TNode* aNode) { return static_cast<TTextNode*>(aNode)->Style->FSp_Ignore; }
}  // namespace

// Line breaks and tabs go by the white-space mode each element hands down; white
// space that opens or closes a block leaves the in-line chain.
TEST(WhiteSpaceCleanUp, TextFollowsItsElementsMode) {
  EnsureBoxFont();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  RegisterCSSReaders();
  const auto document = MakeLayoutDocument(
      QStringLiteral("<!DOCTYPE html><html><body><div id=n>\n <b id=b>a\tb\r\n\r\n  c</b>\n</div>"
                     "<div id=pre style='white-space:pre'>x\r\n\ty  z</div>"
                     "<div id=line style='white-space:pre-line'>x\r\n\ty  z</div>"
                     "<pre id=p>q\n\tr</pre></body></html>"),
      TLayoutDumpOptions());
  TNode* const n = FindElementById(*document, QStringLiteral("n"));
  ASSERT_NE(n, nullptr);
  // Opening and closing white space of the block is dropped and unlinked; the
  // span's text keeps one space per run.
  TNode* const opening = n->firstChild();
  TNode* const closing = n->lastChild();
  EXPECT_TRUE(Dropped(opening));
  EXPECT_TRUE(Dropped(closing));
  EXPECT_TRUE(static_cast<TTextNode*>(opening)->IsSpace());
  EXPECT_EQ(static_cast<TTextNode*>(opening)->FNextInLinePosSibling, nullptr);
  EXPECT_EQ(static_cast<TTextNode*>(closing)->FPrevInLinePosSibling, nullptr);
  TNode* const inB = FindElementById(*document, QStringLiteral("b"))->firstChild();
  EXPECT_FALSE(Dropped(inB));
  EXPECT_EQ(DataOf(inB), QStringLiteral("a b c"));
  EXPECT_EQ(TextOf(inB), QStringLiteral("a b c"));
  struct Row {
    const char* id;
    const char* data;
    const char* text;
  };
  // The styles then make eight spaces of each tab where breaks are kept, and the
  // layout ends the line at the CR: the rest of the text is a node of its own.
  const Row rows[] = {{"pre", "x\r|        y  z", "x|        y  z"},
                      {"line", "x\r|        y z", "x|       y z"},
                      {"p", "q\r|        r", "q|        r"}};
  for (const Row& row : rows) {
    QStringList data;
    QStringList text;
    for (TNode* node = FindElementById(*document, QString::fromLatin1(row.id))->firstChild(); node != nullptr;
         node = node->nextSibling()) {
      data << DataOf(node);
      text << TextOf(node);
    }
    EXPECT_EQ(data.join(u'|').toStdString(), row.data) << row.id;
    EXPECT_EQ(text.join(u'|').toStdString(), row.text) << row.id;
  }
}

// The flattened text holds the rendered texts with a space at each line's end and
// where a trailing space was trimmed, and where each text starts.
TEST(WhiteSpaceCleanUp, FlattenedTextRecordsWhereEachTextStarts) {
  EnsureBoxFont();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  RegisterCSSReaders();
  const auto document = MakeLayoutDocument(
      QStringLiteral("<!DOCTYPE html><html><body><p>one <b>two</b></p><p style='display:none'>gone</p>"
                     "<p>three</p></body></html>"),
      TLayoutDumpOptions());
  TElement* const html = document->HTMLNode();
  ASSERT_NE(html, nullptr);
  QString text;
  TFastObjectList<TTextNodeSelListItem> list;
  html->GetAllTextExt(text, list);
  // Nothing is placed yet: a text ends its line where its block's in-line chain
  // ends, and the hidden paragraph gives nothing.
  EXPECT_EQ(text, QStringLiteral("one two three "));
  ASSERT_EQ(list.Count(), 3);
  const qint32 starts[] = {1, 5, 9};
  const qint32 lasts[] = {4, 7, 13};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list[i]->FPosition, starts[i]) << i;
    EXPECT_EQ(list[i]->LastPosition(), lasts[i]) << i;
  }
  EXPECT_EQ(TextOf(list[1]->FNode), QStringLiteral("two"));
}
