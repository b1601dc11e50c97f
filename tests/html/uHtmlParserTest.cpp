// The parser beyond what the text dumps show: what it hands to the style readers,
// the restart after a META code page, the id attribute, the element pointers, head
// material deep in body material, the nesting limit, very wide and very deep
// inputs, equal short text runs and style texts, and random tag soup.
#include <gtest/gtest.h>

#include "ParsedDocument.h"
#include "RecordingCSSReaders.h"
#include "html/dom/uAttr.h"
#include "html/dom/uHtmlTagList.h"
#include "html/dom/uMETA_Element.h"
#include "html/dom/uStatisticsRecord.h"
#include "html/dom/uTextNode.h"
#include "html/elements/uElementFactory.h"
#include "html/elements/uSTYLE_Element.h"
#include "resources/elements/uTextResourceElement.h"
#include "uHtmlTreeCheck.h"
#include "uTagSoup.h"

namespace {
// The deepest element below aRoot, counted in element levels.
int ElementDepth(const TNode* aRoot) {
  int deepest = 0;
  int depth = 0;
  const TNode* node = aRoot;
  while (node != nullptr) {
    if (node->nodeType() == ELEMENT_NODE) deepest = std::max(deepest, depth);
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      ++depth;
      continue;
    }
    while (node != aRoot && node->nextSibling() == nullptr) {
      node = node->parentNode();
      --depth;
    }
    node = node == aRoot ? nullptr : node->nextSibling();
  }
  return deepest;
}

TStatisticsRecord Count(TDocument& aDocument) {
  TStatisticsRecord statistics;
  aDocument.FillStatisticsInfo(statistics);
  return statistics;
}

}  // namespace

TEST(HtmlParser, StyleReadersSeeCompleteTagsOnly) {
  TRecordingInlineStyleReader inlineReader;
  TRecordingStyleSheetReader sheetReader;
  const TParsedDocument parsed =
      ParseDocument("<p style='color: red'>a</p><style>p {}</style><style>open<p style='x: y'");
  ASSERT_EQ(inlineReader.Calls.size(), 1u);
  EXPECT_EQ(inlineReader.Calls[0].Text, "normalized:color: red");
  EXPECT_EQ(inlineReader.Calls[0].Score, kStyleAttributeScore);
  // The STYLE element is read at its end tag; one without an end tag is not.
  ASSERT_EQ(sheetReader.Elements.size(), 1u);
  EXPECT_EQ(sheetReader.Elements[0]->firstChild()->nodeValue(), "p {}");
}

TEST(HtmlParser, MetaCodePageRestartsTheParse) {
  // The META reads its code page through the character-set table.
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  const QString text = QStringLiteral("<meta http-equiv=content-type content='text/html; charset=windows-1252'>"
                                      "<title>t</title>caf\u00C3\u00A9");
  TTextResourceElement resource(1);
  resource.SetCodePage(65001);
  TDocument document;
  document.ResourceElement = &resource;
  EXPECT_FALSE(document.ParseString(text));
  // Stopped right after the META: nothing implied, the code page handed over.
  EXPECT_EQ(document.HTMLNode(), nullptr);
  ASSERT_NE(document.firstChild(), nullptr);
  EXPECT_TRUE(document.firstChild()->Is_META_TAG());
  EXPECT_EQ(document.firstChild()->nextSibling(), nullptr);
  EXPECT_EQ(resource.CodePage(), 1252);
  EXPECT_FALSE(document.CanChangeCodePage());

  // The document's reload: the same text again parses to its end.
  document.DestroyChildNodes();
  document.DestroyDocType();
  document.InitializeVars();
  EXPECT_TRUE(document.ParseString(text));
  EXPECT_EQ(CheckDocumentTree(document), QString());
  EXPECT_EQ(document.TITLENode()->parentNode(), document.HEADNode());

  // No stop when the transfer named its character set, when the META names the code
  // page already used, or without a resource.
  for (int variant = 0; variant < 3; ++variant) {
    SCOPED_TRACE(variant);
    TTextResourceElement other(2);
    other.SetCodePage(variant == 1 ? 1252 : 65001);
    if (variant == 0) other.SetCharSet(QStringLiteral("utf-8"));
    TDocument again;
    again.ResourceElement = variant == 2 ? nullptr : &other;
    EXPECT_TRUE(again.ParseString(text));
    EXPECT_TRUE(again.CanChangeCodePage());
  }
}

TEST(HtmlParser, XhtmlContentIsStrict) {
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  CreateMimeTypeLists();
  for (const char* type : {"application/xhtml+xml", "text/html"}) {
    SCOPED_TRACE(type);
    TTextResourceElement resource(1);
    resource.SetContentType(QString::fromLatin1(type));
    TDocument document;
    document.ResourceElement = &resource;
    EXPECT_TRUE(document.ParseString(QStringLiteral("<p>no doctype")));
    const bool xhtml = QLatin1String(type) == QLatin1String("application/xhtml+xml");
    EXPECT_EQ(document.IsDocModeStrict(), xhtml);
    EXPECT_EQ(document.IsDocModeLoose(), !xhtml);
    EXPECT_FALSE(document.IsDocModeAlmost());
  }
}

TEST(HtmlParser, IdAttributeNode) {
  const TParsedDocument parsed = ParseDocument(
      "<p id=' x '>a</p><p id='' class=' b '>b</p><p id ='y'>c</p><p id=z id>d</p><p class='' id=w>e</p>");
  std::vector<const TElement*> paragraphs;
  for (const TNode* node = parsed.Document->BODYNode()->firstChild(); node != nullptr; node = node->nextSibling())
    paragraphs.push_back(static_cast<const TElement*>(node));
  ASSERT_EQ(paragraphs.size(), 5u);
  ASSERT_NE(paragraphs[0]->IDAttribNode(), nullptr);
  EXPECT_EQ(paragraphs[0]->CSS_ID(), "x");
  ASSERT_NE(paragraphs[1]->IDAttribNode(), nullptr);  // an empty id written with "=" counts
  EXPECT_EQ(paragraphs[1]->CSS_ID(), "");
  EXPECT_EQ(paragraphs[1]->getAttribute(u"class"), "b");
  EXPECT_EQ(paragraphs[2]->IDAttribNode(), nullptr);  // white space before "=" ends the id
  // A later id without "=" replaces the node the element named as its id.
  EXPECT_EQ(paragraphs[3]->IDAttribNode(), nullptr);
  EXPECT_TRUE(paragraphs[3]->AttributeExistsByTagNumber(kAttrId));
  EXPECT_EQ(paragraphs[4]->CSS_ID(), "w");
}

TEST(HtmlParser, ManyAttributesOnOneTag) {
  // Past the first few attributes a tag's repeats are found through an index; the
  // result is the one the map's own replacement gives.
  QString text = QStringLiteral("<p id=first");
  for (int i = 0; i < 3000; ++i) text += QStringLiteral(" a%1=%1").arg(i);
  text += QStringLiteral(" a5=again class=c align=left CLASS=d id=last>");
  const TParsedDocument parsed = ParseDocument(text);
  const auto* const paragraph = static_cast<const TElement*>(parsed.Document->BODYNode()->firstChild());
  const TNamedNodeMap* const map = paragraph->attributes();
  EXPECT_EQ(map->length(), 3000 + 3);
  QStringList last;
  for (const TAttr* node = map->lastNode(); last.size() < 4; node = static_cast<const TAttr*>(node->previousSibling()))
    last.prepend(node->name() + QLatin1Char('=') + node->value());
  EXPECT_EQ(last, QStringList({"a5=again", "align=left", "class=d", "id=last"}));
  EXPECT_EQ(paragraph->CSS_ID(), "last");
  EXPECT_EQ(paragraph->getAttribute(u"a2999"), "2999");
}

TEST(HtmlParser, NumbersTheElementsItMakes) {
  const TParsedDocument parsed = ParseDocument("text<b>1</b><i>2<u>3</u></i>");
  EXPECT_EQ(parsed.Document->HTMLNode()->InternalID, -1);
  EXPECT_EQ(parsed.Document->BODYNode()->InternalID, -1);
  const auto* const b = static_cast<const TElement*>(parsed.Document->BODYNode()->firstChild()->nextSibling());
  EXPECT_EQ(b->InternalID, 0);
  EXPECT_EQ(static_cast<const TElement*>(b->nextSibling())->InternalID, 1);
  EXPECT_EQ(static_cast<const TElement*>(b->nextSibling()->lastChild())->InternalID, 2);
}

TEST(HtmlParser, FreedElementsAreForgotten) {
  const TParsedDocument parsed = ParseDocument(
      "<frameset><frame src=a></frameset><frameset><noframes><title>T</title><base href=x></noframes></frameset>"
      "<title>later</title>");
  EXPECT_EQ(parsed.Document->NOFRAMESNode(), nullptr);
  EXPECT_EQ(parsed.Document->BASENode(), nullptr);
  // The first TITLE went with the NOFRAMES element; a later one takes its place.
  ASSERT_NE(parsed.Document->TITLENode(), nullptr);
  EXPECT_EQ(parsed.Document->TITLENode()->firstChild()->nodeValue(), "later");
  EXPECT_EQ(CheckDocumentTree(*parsed.Document), QString());
}

// The placement leaves body material that holds no head material as it stands,
// and still finds head material deep inside the rest.
TEST(HtmlParser, HeadMaterialDeepInBodyMaterialMovesOut) {
  const TParsedDocument parsed = ParseDocument(
      "<body><div><p>one<b>two</b></p></div><div><ul><li><i><meta name=a>x</i></li></ul></div>"
      "<table><tr><td><span><title>T</title><base href=y></span></td></tr></table><p>end</p>");
  const TElement* const head = parsed.Document->HEADNode();
  ASSERT_NE(head, nullptr);
  QStringList inHead;
  for (const TNode* node = head->firstChild(); node != nullptr; node = node->nextSibling())
    inHead << node->nodeName();
  EXPECT_EQ(inHead, QStringList({QStringLiteral("meta"), QStringLiteral("title"), QStringLiteral("base")}));
  QStringList inBody;
  for (const TNode* node = parsed.Document->BODYNode()->firstChild(); node != nullptr; node = node->nextSibling())
    inBody << node->nodeName();
  EXPECT_EQ(inBody, QStringList({QStringLiteral("div"), QStringLiteral("div"), QStringLiteral("table"),
                                 QStringLiteral("p")}));
  EXPECT_EQ(CheckDocumentTree(*parsed.Document), QString());
}

// Elements that write the same style text share the declarations read once; another
// text, or another reader, reads anew.
TEST(HtmlParser, ElementsWritingTheSameStyleShareItsDeclarations) {
  const QString page = QStringLiteral(
      "<body><p style='color: red'>a</p><p style=' color: red '>b</p><p style='color: blue'>c</p>"
      "<p style='color: red'>d</p>");
  std::unique_ptr<TDocument> document;
  std::vector<const TInlineStyle*> styles;
  {
    TRecordingInlineStyleReader reader;
    TParsedDocument parsed = ParseDocument(page);
    ASSERT_EQ(reader.Calls.size(), 2u);
    EXPECT_EQ(reader.Calls[0].Text, "normalized:color: red");
    EXPECT_EQ(reader.Calls[1].Text, "normalized:color: blue");
    for (TNode* node = parsed.Document->BODYNode()->firstChild(); node != nullptr; node = node->nextSibling())
      styles.push_back(NodeAs<TElement>(node)->InlineStyle.get());
    document = std::move(parsed.Document);
  }
  ASSERT_EQ(styles.size(), 4u);
  EXPECT_NE(styles[0], nullptr);
  EXPECT_EQ(styles[1], styles[0]);
  EXPECT_NE(styles[2], styles[0]);
  EXPECT_EQ(styles[3], styles[0]);

  TRecordingInlineStyleReader another;
  TElement late(document.get(), QStringLiteral("p"));
  std::unique_ptr<TAttr> style = CreateAttributeNode(document.get(), kAttrStyle, QString());
  style->setValue(QStringLiteral("color: red"));
  late.setAttributeNode(std::move(style));
  late.ReadInlineStyle();
  EXPECT_EQ(another.Calls.size(), 1u);
  EXPECT_NE(late.InlineStyle.get(), styles[0]);
}

// The white space between tags is one text for all its nodes until one of them
// changes: the others keep what the parser read.
TEST(HtmlParser, EqualShortTextRunsStayApartWhenOneChanges) {
  const TParsedDocument parsed = ParseDocument("<body><b>x</b>\n<i>y</i>\n<u>z</u>\n<s>w</s>");
  std::vector<TTextNode*> breaks;
  for (TNode* node = parsed.Document->BODYNode()->firstChild(); node != nullptr; node = node->nextSibling()) {
    if (auto* const text = NodeAs<TTextNode>(node); text != nullptr) breaks.push_back(text);
  }
  ASSERT_EQ(breaks.size(), 3u);
  breaks[1]->appendData(QStringLiteral("more"));
  breaks[2]->replaceData(0, 1, QStringLiteral(" "));
  EXPECT_EQ(breaks[0]->data(), QStringLiteral("\n"));
  EXPECT_EQ(breaks[1]->data(), QStringLiteral("\nmore"));
  EXPECT_EQ(breaks[2]->data(), QStringLiteral(" "));
}

TEST(HtmlParser, OpenElementsNestToALimit) {
  QString text;
  for (int i = 0; i < 2000; ++i) text += QStringLiteral("<div>");
  text += QStringLiteral("deepest");
  const TParsedDocument parsed = ParseDocument(text);
  EXPECT_EQ(CheckDocumentTree(*parsed.Document), QString());
  // The document, HTML, BODY, 2000 DIV elements and the text.
  EXPECT_EQ(Count(*parsed.Document).NumberOfNodes, 2005);
  // HTML and BODY take two levels; the elements beyond the limit lie one below it.
  EXPECT_EQ(ElementDepth(parsed.Document.get()), kMaxOpenElementDepth + 3);
  const TNode* deepest = parsed.Document->BODYNode()->lastChild();
  while (deepest->lastChild() != nullptr) deepest = deepest->lastChild();
  EXPECT_EQ(deepest->nodeValue(), "deepest");
}

TEST(HtmlParser, WideAndDeepInputs) {
  constexpr int kSiblings = 200000;
  constexpr int kNested = 100000;
  QString wide;
  wide.reserve(kSiblings * 12);
  for (int i = 0; i < kSiblings; ++i) wide += QStringLiteral("<span>x</span>");
  TParsedDocument parsed = ParseDocument(wide);
  TStatisticsRecord statistics = Count(*parsed.Document);
  EXPECT_EQ(statistics.NumberOfNodes, 4 + 2 * kSiblings);
  EXPECT_EQ(statistics.NumberOf_TextNode, kSiblings);
  EXPECT_EQ(CheckDocumentTree(*parsed.Document), QString());
  parsed.Document.reset();

  QString deep;
  for (int i = 0; i < kNested; ++i) deep += (i % 2 == 0) ? QStringLiteral("<b>") : QStringLiteral("<i>x");
  parsed = ParseDocument(deep);
  statistics = Count(*parsed.Document);
  EXPECT_EQ(statistics.NumberOfNodes, 4 + kNested + kNested / 2);
  EXPECT_EQ(CheckDocumentTree(*parsed.Document), QString());
  parsed.Document.reset();
}

TEST(HtmlParser, RandomTagSoupGivesSoundTrees) {
  for (quint64 seed = 1; seed <= 400; ++seed) {
    const QString soup = MakeTagSoup(seed, seed % 50 == 0 ? 60000 : 3000);
    const TParsedDocument parsed = ParseDocument(soup);
    const QString fault = CheckDocumentTree(*parsed.Document);
    ASSERT_EQ(fault, QString()) << "seed " << seed;
    EXPECT_GT(Count(*parsed.Document).NumberOfNodes, 3) << "seed " << seed;
  }
  EXPECT_EQ(MakeTagSoup(7, 500), MakeTagSoup(7, 500));
}
