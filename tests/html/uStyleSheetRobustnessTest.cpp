// Random sheets (uSheetSoup.h) and the STYLE blocks of random tag soup parse into
// sound rule trees, in both modes, through both the STYLE path and the path of a
// downloaded sheet with its imports; hostile shapes (deep @media nesting, many
// blocks, long selectors, fan-out of imports) stay within their limits.
#include <gtest/gtest.h>

#include "CSSFixtures.h"
#include "foundation/uURI.h"
#include "html/css/uStyleResourceElement.h"
#include "resources/elements/uDocumentResourceRequests.h"
#include "uCSSRulesDump.h"
#include "uSheetSoup.h"
#include "uTagSoup.h"

using namespace Qt::StringLiterals;

namespace {

// Serves one text for every address, as a completed download.
class TOneSheetServer : public IDocumentResourceRequests {
 public:
  explicit TOneSheetServer(QByteArray aText) : FText(std::move(aText)) {}
  bool LoadStyle(const TURI* aURI, const TURI*, IResourceDocument*, quint8, TResourceElement*& aElement) override {
    auto element = std::make_unique<TStyleResourceElement>(static_cast<quint32>(FElements.size() + 1));
    element->SetURI(aURI);
    if (!element->CopyFromBuffer(FText) || !element->DecodeText()) return false;
    element->SetStatus(RES_STATUS_OK);
    aElement = element.get();
    FElements.push_back(std::move(element));
    return false;
  }
  size_t Requests() const { return FElements.size(); }

 private:
  QByteArray FText;
  std::vector<std::unique_ptr<TStyleResourceElement>> FElements;
};

// Parses aText as the sheet of a LINK of a document at a fixed address.
std::unique_ptr<TDocument> LoadAsLink(bool aLoose, TOneSheetServer& aServer) {
  auto document = std::make_unique<TDocument>();
  (void)document->ParseString(aLoose ? QString() : u"<!DOCTYPE html>"_s);
  TURI base;
  base.SetURI(u"http://quill.test/a/b/page.html"_s);
  document->SetBaseURI(&base);
  document->DownloadManager = &aServer;
  (void)document->RuleSearchManager()->AddLink(kMediaInitial)->ImportStyleText(*document, u"s.css"_s, true);
  document->DownloadManager = nullptr;
  return document;
}

TEST(StyleSheetRobustness, RandomSheetsGiveSoundTrees) {
  CreateGlobalLookupLists(u"/nonexistent-quill-test-data/"_s);
  for (quint64 seed = 1; seed <= 120; ++seed) {
    const QString sheet = MakeSheetSoup(seed, 3000);
    const bool loose = seed % 2 == 0;
    TParsedDocument page = ParseFixturePage(QString(), loose);
    TStyleRuleSearchNode* style = page.Document->RuleSearchManager()->AddStyle();
    (void)style->ParseStyleText(*page.Document, sheet, kMediaInitial, true);
    ASSERT_EQ(CheckRuleTree(*page.Document), QString()) << "seed " << seed;
    ASSERT_FALSE(DumpRuleTree(*page.Document).isEmpty());

    TOneSheetServer server(sheet.toUtf8());
    const std::unique_ptr<TDocument> linked = LoadAsLink(loose, server);
    ASSERT_EQ(CheckRuleTree(*linked), QString()) << "seed " << seed;
    ASSERT_LE(server.Requests(), static_cast<size_t>(kMaxImportedSheets));
  }
}

TEST(StyleSheetRobustness, StyleBlocksOfTagSoup) {
  for (quint64 seed = 1; seed <= 60; ++seed) {
    const TParsedDocument parsed = ParseDocument(MakeTagSoup(seed, 6000));
    ASSERT_EQ(CheckRuleTree(*parsed.Document), QString()) << "seed " << seed;
  }
}

TEST(StyleSheetRobustness, HostileShapesStayWithinTheirLimits) {
  CreateGlobalLookupLists(u"/nonexistent-quill-test-data/"_s);
  struct TRow {
    const char* Name;
    QString Sheet;
    int MinRules;
  };
  QString manyBlocks;
  for (int i = 0; i < 5000; ++i) manyBlocks += u"@media print { p { color: red } } q { color: blue }\n"_s;
  QString manyImports;
  for (int i = 0; i < 200; ++i) manyImports += u"@import url(x.css?%1);\n"_s.arg(i);
  const TRow rows[] = {
      {"deep nesting", u"@media print {"_s.repeated(20000) + u"p { color: red }"_s + u"}"_s.repeated(20000), 0},
      // The at-rules end at the block that never closes; the rest are ordinary rules.
      {"open nesting", u"p { color: red } "_s + u"@media print {"_s.repeated(20000) + u"q { color: red }"_s, 2},
      {"many blocks", manyBlocks, 10000},
      {"long selector", u"div > "_s.repeated(20000) + u"p { color: red }"_s, 1},
      {"many imports", manyImports, 0},
  };
  for (const TRow& row : rows) {
    TOneSheetServer server(row.Sheet.toUtf8());
    const std::unique_ptr<TDocument> document = LoadAsLink(false, server);
    EXPECT_EQ(CheckRuleTree(*document), QString()) << row.Name;
    int rules = 0;
    const TCSGuard guard(&document->RuleSearchManager()->TreeLock());
    const auto* link = static_cast<const TParentRuleSearchNode*>(document->RuleSearchManager()->lastChild());
    for (const TRuleSearchNode* child = link->firstChild(); child != nullptr; child = child->nextSibling())
      rules += child->GetIsRule() ? 1 : 0;
    EXPECT_GE(rules, row.MinRules) << row.Name;
  }
  // Every sheet imports two others under new addresses: the document's cap ends it.
  TOneSheetServer fanOut("@import url(x/s.css); @import url(y/s.css); p { color: red }");
  const std::unique_ptr<TDocument> document = LoadAsLink(false, fanOut);
  EXPECT_EQ(fanOut.Requests(), static_cast<size_t>(kMaxImportedSheets));
  EXPECT_EQ(CheckRuleTree(*document), QString());
}

}  // namespace
