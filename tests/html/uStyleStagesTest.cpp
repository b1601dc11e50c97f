// The style stages over a large real page: the biggest page of the documentation
// packages with the sheets it links, selected and styled with every node checked (the
// sanitizer builds run this too).
#include <gtest/gtest.h>

#include <QFile>

#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uURI.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/css/uSelectionInfo.h"
#include "html/css/uValueTexts.h"
#include "html/document/uDocument.h"
#include "html/dom/uStageGuard.h"
#include "html/layout/uElement.h"
#include "foundation/uGlobalVarInitialization.h"
#include "uCSSDeclDump.h"
#include "uSheetServer.h"
#include "uStyleStages.h"

using namespace Qt::StringLiterals;

namespace {

TEST(StyleStages, LargeDocumentationPageIsSelectedAndStyledThroughout) {
  QFile file(u"/usr/share/doc/python3.11/html/contents.html"_s);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "python3.11-doc is missing; scripts/bootstrap installs it";
  CreateGlobalLookupLists(u"/nonexistent-quill-test-data/"_s);
  // LINK types are told by the MIME tables, which the central service makes.
  CreateMimeTypeLists();
  RegisterCSSReaders();
  SetStageRethrow(true);
  TSheetServer server(u"/usr/share/doc/python3.11/html/_static/"_s);
  TDocument document;
  SetSampleFonts(document);
  TURI base;
  base.SetURI(SheetServerBase() + u"contents.html"_s);
  document.SetBaseURI(&base);
  document.DownloadManager = &server;
  (void)document.ParseString(QString::fromUtf8(file.readAll()));
  for (int run = 0; run < 2; ++run) {
    if (run == 0) {
      RunStyleStages(document);
    } else {
      RerunStyleStages(document);
    }
    int elements = 0;
    int withRules = 0;
    // Document order; the subtree of a node that is not displayed gets no styles.
    for (TNode* node = document.HTMLNode(); node != nullptr;) {
      bool descend = true;
      if (auto* const element = dynamic_cast<TElement*>(node)) {
        ++elements;
        const TStyle& style = *element->Style;
        // The content of a generated box takes its values from the box.
        if (!element->parentNode()->Is_AUTO_TAG()) {
          ASSERT_NE(style.Specified(), nullptr);
        }
        if (element->SelectionInfo->SelectedNodeRules.Count() > 0) ++withRules;
        descend = !style.FSp_Ignore;
        if (descend) {
          ASSERT_NE(style.Computed.display, 0) << element->nodeName().toStdString();
          ASSERT_EQ(style.Computed.font_size.ValueType, 9);
          ASSERT_GT(style.Computed.font_size.Value, 0.0f);
          QStringList names;
          QStringList values;
          style.GetUsedStyleAsText(names, values, &document);
          ASSERT_EQ(names.size(), 93);
        }
      }
      if (descend && node->firstChild() != nullptr) {
        node = node->firstChild();
        continue;
      }
      while (node != nullptr && node->nextSibling() == nullptr) node = node->parentNode();
      if (node != nullptr) node = node->nextSibling();
    }
    EXPECT_GT(elements, 15000);
    // The page's sheets reach most of its elements.
    EXPECT_GT(withRules, elements / 2);
  }
  EXPECT_FALSE(server.Requests.isEmpty());
  document.DownloadManager = nullptr;
}

}  // namespace

#include "uSheetSoup.h"
#include "uStyleDump.h"
#include "uTagSoup.h"

namespace {
// Random markup styled by random sheets (a STYLE block of sheet soup, style
// attributes the soup makes) goes through every stage, twice, and dumps whole.
TEST(StyleStages, TagSoupWithSheetSoupIsStyledWithoutAFault) {
  CreateGlobalLookupLists(u"/nonexistent-quill-test-data/"_s);
  CreateMimeTypeLists();
  RegisterCSSReaders();
  SetStageRethrow(true);
  for (quint64 seed = 1; seed <= 12; ++seed) {
    const QString page = u"<style>"_s + MakeSheetSoup(seed, 1500) + u"</style>"_s + MakeTagSoup(seed, 1500);
    TStyleDumpOptions options;
    options.Quirks = seed % 2 == 0;
    options.RulesOnly = seed % 4 != 0;
    const std::unique_ptr<TDocument> document = MakeStyledDocument(page, options, nullptr);
    RerunStyleStages(*document);
    EXPECT_FALSE(DumpStyles(*document, options).isEmpty()) << seed;
  }
}
}  // namespace
