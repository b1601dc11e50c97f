// Text on lines: white space by mode, fitting and splitting at break opportunities,
// the glue of no-break spaces, inline boxes around their text, centred lines, line
// breaks, break opportunities and unbreakable runs, and relayout of split text. The
// pages are laid out with the box font, whose every glyph is an em square, so a
// 16px character is 16 wide.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <map>
#include <vector>

#include "BoxFont.h"
#include "CSSFixtures.h"
#include "ImageTestSupport.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uFontConstants.h"
#include "foundation/uTransferRecords.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/css/uSpecifiedStyleData.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/dom/uEntityReference.h"
#include "html/dom/uStatisticsRecord.h"
#include "html/dom/uTextNode.h"
#include "html/elements/uAUTO_Element.h"
#include "html/elements/uBR_Element.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"
#include "html/layout/uListInfo.h"
#include "html/layout/uTempBitmap.h"
#include "html/layout/uTextInfo.h"
#include "uLayoutDump.h"

namespace {

const QString kSheet = QStringLiteral(
    "<style>html, body, div, p { display: block } ul, ol { display: block } li { display: list-item }"
    " head, style { display: none } body { margin: 0 }</style>");

class InlineLayout : public testing::Test {
 protected:
  void SetUp() override {
    EnsureBoxFont();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    RegisterCSSReaders();
  }

  static std::unique_ptr<TDocument> Layout(const QString& aBody, float aWidth = 800.0f, bool aStrict = true) {
    TLayoutDumpOptions options;
    options.Width = aWidth;
    const QString page = (aStrict ? QStringLiteral("<!DOCTYPE html>") : QString()) +
                         QStringLiteral("<html><head>") + kSheet + QStringLiteral("</head><body>") + aBody +
                         QStringLiteral("</body></html>");
    return MakeLayoutDocument(page, options);
  }
};

// The rendered text nodes below aRoot in document order.
std::vector<TTextNode*> TextNodes(TNode& aRoot) {
  std::vector<TTextNode*> result;
  TNode* node = aRoot.firstChild();
  while (node != nullptr) {
    if (auto* const text = dynamic_cast<TTextNode*>(node); text != nullptr && !text->Style->FSp_Ignore)
      result.push_back(text);
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      continue;
    }
    while (node != nullptr && node != &aRoot && node->nextSibling() == nullptr) node = node->parentNode();
    node = node == nullptr || node == &aRoot ? nullptr : node->nextSibling();
  }
  return result;
}

// The laid-out text of each line below aRoot, lines in order.
std::vector<QString> Lines(TNode& aRoot) {
  std::map<qint32, QString> lines;
  for (TTextNode* text : TextNodes(aRoot)) lines[text->lineID] += text->TextString();
  std::vector<QString> result;
  for (const auto& [line, text] : lines) result.push_back(text);
  return result;
}

std::vector<std::string> Std(const std::vector<QString>& aLines) {
  std::vector<std::string> result;
  for (const QString& line : aLines) result.push_back(line.toStdString());
  return result;
}

TElement* ById(TDocument& aDocument, const char* aId) {
  TElement* const element = FindElementById(aDocument, QString::fromLatin1(aId));
  EXPECT_NE(element, nullptr) << aId;
  return element;
}

TTextNode* FirstText(TNode& aRoot) {
  const std::vector<TTextNode*> texts = TextNodes(aRoot);
  return texts.empty() ? nullptr : texts.front();
}

}  // namespace

// Line breaks and tabs by mode: normal makes one space of CR LF TAB, pre ends the
// line at the CR and makes eight spaces of the TAB, pre-line collapses the spaces
// and still ends the line.
TEST_F(InlineLayout, WhiteSpaceModesShapeTheLines) {
  struct TCase {
    const char* Mode;
    const char* Text;
    std::vector<std::string> Lines;
  };
  const TCase cases[] = {
      {"normal", "a\r\n\tb", {"a b"}},
      {"pre", "a\r\n\tb", {"a", "        b"}},
      {"pre-line", "a   b\rc", {"a b", "c"}},
      {"nowrap", "aaa bbb ccc ddd", {"aaa bbb ccc ddd"}},
  };
  for (const TCase& c : cases) {
    const auto document = Layout(QStringLiteral("<div id=t style='width:100px;white-space:%1'>%2</div>")
                                     .arg(QLatin1String(c.Mode), QLatin1String(c.Text)));
    EXPECT_EQ(Std(Lines(*ById(*document, "t"))), c.Lines) << c.Mode;
  }
}

// White space between blocks, or after a text that ends with a space, takes no
// room; between two inline elements it stays one space.
TEST_F(InlineLayout, WhiteSpaceBetweenBoxes) {
  const auto document = Layout(QStringLiteral(
      "<div id=blocks><div>x</div> <div>y</div></div>"
      "<p id=inline><b>x</b> <i>y</i></p>"
      "<p id=after>a <b> </b>c</p>"
      "<pre id=pre>a <b>  </b>c <i>d</i>  <span>   </span>e</pre>"
      "<p id=wrap style='white-space:pre-wrap'>a <b>  </b>c</p>"));
  TElement* const blocks = ById(*document, "blocks");
  auto* const between = dynamic_cast<TTextNode*>(blocks->firstChild()->nextSibling());
  ASSERT_NE(between, nullptr);
  EXPECT_TRUE(between->Style->FSp_Ignore);
  EXPECT_EQ(Std(Lines(*ById(*document, "inline"))), std::vector<std::string>{"x y"});
  TElement* const after = ById(*document, "after");
  auto* const blank = dynamic_cast<TTextNode*>(FindElement(*after, QStringLiteral("b"))->firstChild());
  ASSERT_NE(blank, nullptr);
  EXPECT_TRUE(blank->Style->FSp_Ignore);
  EXPECT_EQ(Std(Lines(*after)), std::vector<std::string>{"a c"});
  // Where spaces are kept, a box holding only spaces keeps every one of them.
  EXPECT_EQ(Std(Lines(*ById(*document, "pre"))), std::vector<std::string>{"a   c d     e"});
  EXPECT_EQ(Std(Lines(*ById(*document, "wrap"))), std::vector<std::string>{"a   c"});
}

// A word wider than the line stays whole on an empty line; after other content it
// moves down whole. CJK text breaks between any two characters.
TEST_F(InlineLayout, LongWordsAndCJK) {
  const auto document = Layout(QString::fromUtf8(
      "<div id=alone style='width:100px'>abcdefghijkl</div>"
      "<div id=after style='width:100px'>ab abcdefghijkl</div>"
      "<div id=cjk style='width:64px'>\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89\xe5\x9b\x9b\xe4\xba\x94\xe5\x85\xad</div>"));
  EXPECT_EQ(Std(Lines(*ById(*document, "alone"))), std::vector<std::string>{"abcdefghijkl"});
  EXPECT_EQ(Std(Lines(*ById(*document, "after"))), (std::vector<std::string>{"ab", "abcdefghijkl"}));
  EXPECT_EQ(Std(Lines(*ById(*document, "cjk"))),
            (std::vector<std::string>{"\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89\xe5\x9b\x9b",
                                      "\xe4\xba\x94\xe5\x85\xad"}));
}

// A text split over three lines: three nodes of one id, the line-end flag on the
// first two, the left inline edge on the first and the right one on the last.
TEST_F(InlineLayout, SplitOverThreeLines) {
  const auto document =
      Layout(QStringLiteral("<div id=t style='width:96px'><span style='padding:0 5px'>aaaa bbbb cccc</span></div>"));
  TElement* const block = ById(*document, "t");
  const std::vector<TTextNode*> parts = TextNodes(*block);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(Std(Lines(*block)), (std::vector<std::string>{"aaaa", "bbbb", "cccc"}));
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_EQ(parts[i]->InternalID, parts[0]->InternalID) << i;
    EXPECT_EQ(parts[i]->HasStatus(TNodeExt::ADDNEWLINE), i < 2) << i;
    EXPECT_FLOAT_EQ(parts[i]->ParentLeftWidth, i == 0 ? 5.0f : 0.0f) << i;
    EXPECT_FLOAT_EQ(parts[i]->ParentRightWidth, i == 2 ? 5.0f : 0.0f) << i;
  }
  EXPECT_FLOAT_EQ(parts[0]->left, 5.0f);
  EXPECT_FLOAT_EQ(parts[1]->left, 0.0f);
  EXPECT_TRUE(document->HasCreatedNewNodes);
  // An inline box over lines keeps no width and one line's height.
  const TElement* const span = FindElement(*block, QStringLiteral("span"));
  EXPECT_FLOAT_EQ(span->width, 0.0f);
  EXPECT_FLOAT_EQ(span->height, span->LineBoxHeight);
  EXPECT_EQ(span->lineID, parts[0]->lineID);
}

// Two words glued by a no-break space move to the next line together; the text
// after the reference never breaks away from it.
TEST_F(InlineLayout, NoBreakSpaceGlues) {
  const auto document = Layout(QStringLiteral("<div id=t style='width:96px'>aaaa bb&nbsp;cc</div>"));
  TElement* const block = ById(*document, "t");
  const std::vector<TTextNode*> texts = TextNodes(*block);
  ASSERT_GE(texts.size(), 3u);
  const TTextNode* const bb = texts[texts.size() - 3];
  const TTextNode* const cc = texts.back();
  EXPECT_EQ(bb->TextString(), QStringLiteral("bb"));
  EXPECT_EQ(cc->TextString(), QStringLiteral("cc"));
  EXPECT_EQ(bb->lineID, cc->lineID);
  EXPECT_NE(texts.front()->lineID, bb->lineID);
  // The statistics count the reference and its text once each.
  TStatisticsRecord statistics;
  auto* const reference = dynamic_cast<TEntityReference*>(cc->previousSibling());
  ASSERT_NE(reference, nullptr);
  reference->FillStatisticsSingleNode(statistics);
  static_cast<TNodeExt*>(reference->firstChild())->FillStatisticsSingleNode(statistics);
  EXPECT_EQ(statistics.NumberOf_EntityReferenceNode, 1);
  EXPECT_EQ(statistics.NumberOf_TextNode, 1);
}

// Small capitals are capitals of the same size; text-transform maps per unit.
TEST_F(InlineLayout, TextTransforms) {
  const auto document =
      Layout(QString::fromUtf8("<p id=caps style='font-variant:small-caps'>abc</p>"
                               "<p id=cap style='text-transform:capitalize;white-space:pre'>abc def\txy z\xc2\xa0q</p>"
                               "<p id=up style='text-transform:uppercase'>\xc3\xa4 a</p>"));
  const TTextNode* const caps = FirstText(*ById(*document, "caps"));
  EXPECT_EQ(caps->TextString(), QStringLiteral("ABC"));
  EXPECT_EQ(caps->TextInfo->FontSize_refr, 16);
  // Not after a tab (which becomes spaces afterwards) nor after a no-break space.
  EXPECT_EQ(FirstText(*ById(*document, "cap"))->nodeValue(), QString::fromUtf8("Abc Def        xy Z\xc2\xa0q"));
  EXPECT_EQ(FirstText(*ById(*document, "up"))->nodeValue(), QString::fromUtf8("\xc3\xa4 A"));
}

// A centred line: alone in a room of 100 an extent of 40 starts at 30 and one of
// 140 at the room's left; a node of 20 joining shifts the line 10 to the left.
TEST_F(InlineLayout, CentredLines) {
  const auto document = Layout(QStringLiteral(
      "<div id=a style='width:100px;text-align:center;font-size:20px'>ab</div>"
      "<div id=b style='width:100px;text-align:center;font-size:20px'>abcdefg</div>"
      "<div id=c style='width:100px;text-align:center;font-size:20px'>ab<b>c</b></div>"));
  EXPECT_FLOAT_EQ(FirstText(*ById(*document, "a"))->left, 30.0f);
  EXPECT_FLOAT_EQ(FirstText(*ById(*document, "b"))->left, 0.0f);
  const std::vector<TTextNode*> joined = TextNodes(*ById(*document, "c"));
  ASSERT_EQ(joined.size(), 2u);
  EXPECT_FLOAT_EQ(joined[0]->left, 20.0f);
  EXPECT_FLOAT_EQ(joined[1]->left, 60.0f);
}

// The content that must stay with a node runs to the next break opportunity; an
// empty text measures nothing and leaves the measuring surface alone.
TEST_F(InlineLayout, NoBreakRunAndEmptyMeasure) {
  const auto document = Layout(QStringLiteral("<p id=t><b>q</b>foo bar</p>"));
  TTextNode* const q = FirstText(*ById(*document, "t"));
  float run = 0.0f;
  EXPECT_TRUE(q->GetNoBreakRunWidth(run));
  EXPECT_FLOAT_EQ(run, 48.0f);
  const TCanvasStatus before = document->MeasuringBitmap().CanvasStatus;
  TTextNode* const foo = TextNodes(*ById(*document, "t")).back();
  // Another font, so that a measurement would have to select it.
  foo->Style->Computed.color.Value = 0x123456;
  EXPECT_FLOAT_EQ(foo->MeasureTextWidth(QString()), 0.0f);
  EXPECT_EQ(document->MeasuringBitmap().CanvasStatus.color, before.color);
}

// A trimmed space comes back only where spaces collapse.
TEST_F(InlineLayout, TrimmedSpaceGivenBack) {
  const auto document = Layout(QStringLiteral(
      "<p id=n>ab <b>cd</b></p><p id=pre style='white-space:pre'>ab <b>cd</b></p>"));
  const std::vector<TTextNode*> normal = TextNodes(*ById(*document, "n"));
  ASSERT_EQ(normal.size(), 2u);
  EXPECT_EQ(normal[0]->TextString(), QStringLiteral("ab "));
  EXPECT_FALSE(normal[0]->TrimmedRight());
  EXPECT_FLOAT_EQ(normal[0]->width, 48.0f);
  EXPECT_FLOAT_EQ(normal[1]->left, 48.0f);
  const std::vector<TTextNode*> pre = TextNodes(*ById(*document, "pre"));
  ASSERT_EQ(pre.size(), 2u);
  EXPECT_FALSE(pre[0]->TrimmedRight());
  EXPECT_FLOAT_EQ(pre[1]->left, 48.0f);
}

// In strict documents a text in a small font still takes the line-box minimum of
// its block; in loose ones only inside list items.
TEST_F(InlineLayout, StrictLineBoxMinimum) {
  for (const bool strict : {true, false}) {
    const auto document =
        Layout(QStringLiteral("<p id=t><span><span style='font-size:8px'>x</span></span></p>"
                              "<ul><li id=li><span><span style='font-size:8px'>x</span></span></li></ul>"),
               800.0f, strict);
    EXPECT_FLOAT_EQ(FirstText(*ById(*document, "t"))->LineBoxHeight, strict ? 16.0f : 8.0f) << strict;
    EXPECT_FLOAT_EQ(FirstText(*ById(*document, "li"))->LineBoxHeight, 16.0f) << strict;
  }
}

// BR ends the line, in strict documents with a full line box and elsewhere with
// none; display block keeps it a break, display none removes it from lines, text
// and RTF. RTF writes a line inside a list item and a paragraph elsewhere.
TEST_F(InlineLayout, LineBreaks) {
  for (const bool strict : {true, false}) {
    const auto document = Layout(QStringLiteral("<p id=t>a<br id=br>b</p>"), 800.0f, strict);
    EXPECT_EQ(Std(Lines(*ById(*document, "t"))), (std::vector<std::string>{"a", "b"}));
    EXPECT_FLOAT_EQ(ById(*document, "br")->height, strict ? 16.0f : 0.0f) << strict;
  }
  const auto document = Layout(QStringLiteral(
      "<p id=block>a<br style='display:block'>b</p><p id=none>a<br id=gone style='display:none'>b</p>"
      "<ul><li>x<br id=inli>y</li></ul><p>z<br id=inp>w</p>"
      "<p><br id=all clear=ALL><br id=center clear=center></p>"));
  EXPECT_EQ(Std(Lines(*ById(*document, "block"))), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Std(Lines(*ById(*document, "none"))), std::vector<std::string>{"ab"});
  // The walk goes on to the text after the break: a removed break adds nothing,
  // a rendered one its CR LF.
  QString text;
  ById(*document, "gone")->GetAllText(text);
  EXPECT_EQ(text.toStdString(), "b\r\n");
  text.clear();
  ById(*document, "inp")->GetAllText(text);
  EXPECT_EQ(text.toStdString(), "\r\nw\r\n");
  TRTFConversionInfo rtf;
  TFontDim dim(96);
  // The walk goes on to the text after the break.
  ById(*document, "gone")->ConvertToRTF(rtf, dim);
  EXPECT_EQ(rtf.Text.toStdString(), "b");
  for (const auto& [id, expected] : {std::pair{"inli", "\\line "}, std::pair{"inp", "\\par "}}) {
    TRTFConversionInfo info;
    static_cast<TElement*>(ById(*document, id))->ConvertToRTF(info, dim);
    EXPECT_TRUE(info.Text.startsWith(QLatin1String(expected))) << id << " " << info.Text.toStdString();
  }
  EXPECT_EQ(ById(*document, "all")->Style->Used.clear, kClearBoth);
  EXPECT_NE(ById(*document, "center")->Style->Used.clear, kClearBoth);
  EXPECT_NE(ById(*document, "center")->Style->Used.clear, kClearLeft);
}

// WBR lets a long word break where it stands and adds no width; without it the
// text that follows an unbreakable text stays on its line. NOBR keeps its text on
// one line.
TEST_F(InlineLayout, BreakOpportunitiesAndNoBreak) {
  const auto document = Layout(QStringLiteral(
      "<div id=wbr style='width:96px'>aaaaaaaa<wbr>bbbbbbbb</div>"
      "<div id=glued style='width:96px'>aaaaaaaa<b>bbbbbbbb</b></div>"
      "<div id=nobr style='width:96px'><nobr>aaa bbb ccc</nobr></div>"));
  EXPECT_EQ(Std(Lines(*ById(*document, "wbr"))), (std::vector<std::string>{"aaaaaaaa", "bbbbbbbb"}));
  const TElement* const wbr = FindElement(*ById(*document, "wbr"), QStringLiteral("wbr"));
  ASSERT_NE(wbr, nullptr);
  EXPECT_FLOAT_EQ(wbr->width, 0.0f);
  EXPECT_EQ(Std(Lines(*ById(*document, "glued"))), std::vector<std::string>{"aaaaaaaabbbbbbbb"});
  EXPECT_EQ(Std(Lines(*ById(*document, "nobr"))), std::vector<std::string>{"aaa bbb ccc"});
}

namespace {

// Lays the document out again at aWidth, as after a resize of the view.
void Relayout(TDocument& aDocument, float aWidth) {
  TElement* const html = aDocument.HTMLNode();
  ASSERT_NE(html, nullptr);
  aDocument.ChildrenEncl.width = aWidth;
  html->SetDefaultValuesFormResize(true);
  for (TNode* node = &aDocument; node != nullptr;) {
    if (auto* const element = dynamic_cast<TElement*>(node); element != nullptr && element->CoordOrigInfo) {
      element->CoordOrigInfo->LineIDList.reset();
      element->CoordOrigInfo->BaselineList.reset();
      element->CoordOrigInfo->AbsFltColNodesList.reset();
    }
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      continue;
    }
    while (node != nullptr && node->nextSibling() == nullptr) node = node->parentNode();
    if (node != nullptr) node = node->nextSibling();
  }
  TPrevNodeSet cursor;
  html->HandleNode(cursor);
}

// Each line's text and top.
std::vector<std::string> LineShapes(TNode& aRoot) {
  std::map<qint32, std::pair<QString, float>> lines;
  for (TTextNode* text : TextNodes(aRoot)) {
    auto& line = lines[text->lineID];
    if (line.first.isEmpty()) line.second = text->top;
    line.first += text->TextString();
  }
  std::vector<std::string> result;
  for (const auto& [id, line] : lines)
    result.push_back(QStringLiteral("%1 @%2").arg(line.first).arg(line.second).toStdString());
  return result;
}

qsizetype NodeCount(TNode& aRoot) {
  qsizetype count = 0;
  for (TNode* node = aRoot.firstChild(); node != nullptr;) {
    ++count;
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      continue;
    }
    while (node != nullptr && node != &aRoot && node->nextSibling() == nullptr) node = node->parentNode();
    node = node == nullptr || node == &aRoot ? nullptr : node->nextSibling();
  }
  return count;
}

const QString kRelayoutPage = QStringLiteral(
    "<p id=t>The quick brown fox jumps over the lazy dog and <b>keeps running through</b> the field while "
    "the sun goes down behind the hills.</p>");

}  // namespace

// Split text stays split: laid out at 300 and then at 800 the page has the lines of
// a fresh layout at 800, and resizing back and forth changes nothing after the
// first round.
TEST_F(InlineLayout, RelayoutOfSplitText) {
  const auto fresh = Layout(kRelayoutPage, 800.0f);
  const auto resized = Layout(kRelayoutPage, 300.0f);
  EXPECT_GT(TextNodes(*ById(*resized, "t")).size(), TextNodes(*ById(*fresh, "t")).size());
  Relayout(*resized, 800.0f);
  EXPECT_EQ(LineShapes(*ById(*resized, "t")), LineShapes(*ById(*fresh, "t")));

  Relayout(*resized, 300.0f);
  const qsizetype nodes = NodeCount(*resized);
  const std::vector<std::string> narrow = LineShapes(*ById(*resized, "t"));
  for (int i = 0; i < 100; ++i) Relayout(*resized, i % 2 == 0 ? 800.0f : 300.0f);
  EXPECT_EQ(NodeCount(*resized), nodes);
  EXPECT_EQ(LineShapes(*ById(*resized, "t")), narrow);
}

// Large pages lay out without deep recursion: 50,000 lines of BR and one paragraph
// of 20,000 words.
TEST_F(InlineLayout, LargePages) {
  QString breaks;
  for (int i = 0; i < 50000; ++i) breaks += QStringLiteral("x<br>");
  const auto lines = Layout(QStringLiteral("<p id=t>") + breaks + QStringLiteral("</p>"));
  EXPECT_EQ(Lines(*ById(*lines, "t")).size(), 50000u);

  QString words;
  for (int i = 0; i < 20000; ++i) words += QStringLiteral("word ");
  const auto paragraph = Layout(QStringLiteral("<p id=t>") + words + QStringLiteral("</p>"));
  // Ten words of 80 (the last one's space trimmed) fit a line of 800.
  EXPECT_EQ(Lines(*ById(*paragraph, "t")).size(), 2000u);
}

// An inline-block too wide for the rest of the line starts the next one; on an
// empty line it stays however wide it is. A tall one moves the text before it
// down, and the space trimmed before it comes back.
TEST_F(InlineLayout, InlineBlocksOnLines) {
  const auto document = Layout(QStringLiteral(
      "<div id=next style='width:100px'>aaa <span id=ib style='display:inline-block;width:80px;height:10px'>"
      "</span></div>"
      "<div style='width:100px'><span id=wide style='display:inline-block;width:150px;height:10px'></span></div>"
      "<p id=tall>ab<span id=tallbox style='display:inline-block;width:10px;height:40px'></span></p>"
      "<p id=space>ab <span style='display:inline-block;width:10px;height:10px'></span></p>"
      "<p><span id=middle style='display:inline-block;width:10px;height:20px;vertical-align:middle'></span></p>"));
  const TTextNode* const aaa = FirstText(*ById(*document, "next"));
  const TElement* const box = ById(*document, "ib");
  EXPECT_NE(box->lineID, aaa->lineID);
  EXPECT_FLOAT_EQ(box->left, 0.0f);
  const TElement* const wide = ById(*document, "wide");
  EXPECT_FLOAT_EQ(wide->left, 0.0f);
  EXPECT_FLOAT_EQ(wide->width, 150.0f);
  const TTextNode* const ab = FirstText(*ById(*document, "tall"));
  const TElement* const tall = ById(*document, "tallbox");
  EXPECT_FLOAT_EQ(ab->top - tall->top, 28.0f);
  EXPECT_FLOAT_EQ(ab->baseline, tall->baseline);
  EXPECT_FLOAT_EQ(tall->baseline - tall->top, 39.0f);
  const TTextNode* const spaced = FirstText(*ById(*document, "space"));
  EXPECT_FALSE(spaced->TrimmedRight());
  EXPECT_FLOAT_EQ(spaced->width, 48.0f);
  EXPECT_FLOAT_EQ(ById(*document, "middle")->BaseLineOffset, 13.0f);
}

// Items number on from a value of their own; roman numerals fall back to decimal
// for 0 and below, georgian and armenian lists count in decimal.
TEST_F(InlineLayout, ListMarkers) {
  const auto document = Layout(QStringLiteral(
      "<ol id=values><li>a<li value=10>b<li>c<li>d</ol>"
      "<ol id=zero start=0 style='list-style-type:upper-roman'><li>a</ol>"
      "<ol id=negative start=-3 style='list-style-type:upper-roman'><li>a</ol>"
      "<ol id=georgian style='list-style-type:georgian'><li>a<li>b</ol>"
      "<ol id=armenian style='list-style-type:armenian'><li>a</ol>"
      "<ol id=inside style='list-style-position:inside'><li>a</ol>"));
  const auto marker = [&](const char* aList, int aIndex) {
    TElement* const item = FindElement(*ById(*document, aList), QStringLiteral("li"), aIndex);
    const auto* const info = item != nullptr ? dynamic_cast<const TListInfo*>(item->NodeInfo.get()) : nullptr;
    return info != nullptr ? info->ItemString.toStdString() : std::string("(none)");
  };
  EXPECT_EQ(marker("values", 0), "1.");
  EXPECT_EQ(marker("values", 1), "10.");
  EXPECT_EQ(marker("values", 2), "11.");
  EXPECT_EQ(marker("values", 3), "12.");
  EXPECT_EQ(marker("zero", 0), "0.");
  EXPECT_EQ(marker("negative", 0), "-3.");
  EXPECT_EQ(marker("georgian", 1), "2.");
  EXPECT_EQ(marker("armenian", 0), "1.");
  // An inside marker moves the first line by its width and one average character.
  const TElement* const item = FindElement(*ById(*document, "inside"), QStringLiteral("li"));
  const TTextNode* const first = FirstText(*ById(*document, "inside"));
  EXPECT_FLOAT_EQ(first->left - item->ChildrenEncl.left, 32.0f + 16.0f);
}

// A loaded list-style image gives the marker its own width (32 pixels here), which
// an inside marker adds to the first line with one average character; an image
// still on its way leaves the marker text measured.
TEST_F(InlineLayout, ListMarkerImageWidth) {
  const auto document =
      Layout(QStringLiteral("<ol id=list start=100 style='list-style-position:inside'><li>a</ol>"));
  TElement* const item = FindElement(*ById(*document, "list"), QStringLiteral("li"));
  ASSERT_NE(item, nullptr);
  auto* const info = dynamic_cast<TListInfo*>(item->NodeInfo.get());
  ASSERT_NE(info, nullptr);
  // "100." in the 16 pixel box font.
  EXPECT_FLOAT_EQ(info->IdxWidth, 64.0f);
  const auto arriving = ImageElementOfFile(QStringLiteral("alpha.png"), false);
  ASSERT_NE(arriving, nullptr);
  info->ImageElement = arriving.get();
  item->CalculateListItemMarker();
  EXPECT_FLOAT_EQ(info->IdxWidth, 64.0f);
  const auto loaded = ImageElementOfFile(QStringLiteral("alpha.png"), true);
  ASSERT_NE(loaded, nullptr);
  info->ImageElement = loaded.get();
  item->CalculateListItemMarker();
  EXPECT_FLOAT_EQ(info->IdxWidth, 32.0f);
  EXPECT_FLOAT_EQ(info->x_offset, 32.0f + 16.0f);
  info->ImageElement = nullptr;
}

// ::before without content makes no box; open-quote gives one quote, a counter an
// empty box, an address an image child (requested only through the document's
// manager, which this page has not). Display block stays inline inside a
// SPAN; inside a DIV a box of display table-cell becomes a block.
TEST_F(InlineLayout, GeneratedBoxes) {
  const auto document = Layout(QStringLiteral(
      "<style>#none::before { display: block } #quote::before { content: open-quote }"
      " #counter::before { content: counter(x) } #image::before { content: url(pic.png) }"
      " #span::before, #div::before { content: 'g'; display: block } #cell::before { content: 'g';"
      " display: table-cell }</style>"
      "<div id=none>x</div><div id=quote>x</div><div id=counter>x</div><div id=image>x</div>"
      "<p><span id=span>x</span></p><div id=div>x</div><div id=cell>x</div>"));
  const auto generated = [&](const char* aId) { return ById(*document, aId)->firstChild(); };
  ASSERT_TRUE(generated("none")->Is_AUTO_TAG());
  EXPECT_TRUE(static_cast<TNodeExt*>(generated("none"))->Style->FSp_Ignore);
  TNode* const quote = generated("quote");
  ASSERT_TRUE(quote->Is_AUTO_TAG());
  ASSERT_NE(quote->firstChild(), nullptr);
  EXPECT_EQ(static_cast<TTextNode*>(quote->firstChild())->nodeValue(), QStringLiteral("\""));
  EXPECT_EQ(quote->firstChild()->nextSibling(), nullptr);
  ASSERT_TRUE(generated("counter")->Is_AUTO_TAG());
  EXPECT_EQ(generated("counter")->firstChild(), nullptr);
  ASSERT_TRUE(generated("image")->Is_AUTO_TAG());
  ASSERT_NE(generated("image")->firstChild(), nullptr);
  EXPECT_TRUE(generated("image")->firstChild()->Is_IMG_TAG());
  const auto* const inSpan = static_cast<TNodeExt*>(generated("span"));
  EXPECT_TRUE(inSpan->Style->FCo_IsInLineModifier);
  EXPECT_TRUE(static_cast<TNodeExt*>(generated("div"))->Style->FCo_IsBlockNode);
  EXPECT_TRUE(static_cast<TNodeExt*>(generated("cell"))->Style->FCo_IsBlockNode);
}

// A printed message starts its body with an inline generated box of header lines,
// each a text "label : value" and a line break, the empty ones left out, then one
// more line break; a page not being printed gets none.
TEST_F(InlineLayout, PrintedMessageHeader) {
  struct TCase {
    bool Printing;
    const char* Subject;
    bool Everything;
    const char* Expected;
  };
  const TCase cases[] = {
      {true, "Hello", false, "Subject : Hello|BR|BR|"},
      {true, "", false, "BR|"},
      {true, "Hi", true,
       "From : a@example.org|BR|To : b@example.org|BR|Subject : Hi|BR|Date : 1/2/26|BR|"
       "Newsgroup : comp.a, comp.b|BR|BR|"},
      {false, "Hello", false, "(none)"},
  };
  for (const TCase& c : cases) {
    const auto document = Layout(QStringLiteral("<p>x</p>"));
    document->FMsgSubject = QString::fromUtf8(c.Subject);
    if (c.Everything) {
      document->FMsgFrom = QStringLiteral("a@example.org");
      document->FMsgTo = QStringLiteral("b@example.org");
      document->FMsgDate = QStringLiteral("1/2/26");
      document->FMsgNewsgroups = std::make_unique<QStringList>(QStringList{"comp.a", "comp.b"});
    } else {
      // A list that exists but is empty adds no line.
      document->FMsgNewsgroups = std::make_unique<QStringList>();
    }
    document->SetIsPrinting(c.Printing);
    TElement* const html = document->HTMLNode();
    ASSERT_NE(html, nullptr);
    document->DestroyAutoNodes();
    html->ResetConfig_SelectRulesReRun();
    TNodeExt* cursor = nullptr;
    html->SelectRules(cursor);
    TNode* const box = document->BODYNode()->firstChild();
    ASSERT_NE(box, nullptr);
    QString shape;
    if (!box->Is_AUTO_TAG()) {
      shape = QStringLiteral("(none)");
    } else {
      EXPECT_TRUE(static_cast<TAUTO_Element*>(box)->IsBefore);
      EXPECT_EQ(static_cast<TNodeExt*>(box)->Style->Specified()->display, kDisplayInline);
      for (TNode* child = box->firstChild(); child != nullptr; child = child->nextSibling())
        shape += (child->Is_BR_TAG() ? QStringLiteral("BR") : child->nodeValue()) + u'|';
    }
    EXPECT_EQ(shape.toStdString(), c.Expected) << c.Subject;
  }
}

// Two left floats of 100 in a band of 150: the second goes to the first's bottom
// + 1, and a third of 40 fits beside the second.
TEST_F(InlineLayout, FloatsBesideFloats) {
  const auto document = Layout(QStringLiteral(
      "<div style='width:150px'><div id=f1 style='float:left;width:100px;height:20px'></div>"
      "<div id=f2 style='float:left;width:100px;height:20px'></div>"
      "<div id=f3 style='float:left;width:40px;height:20px'></div></div>"));
  const TElement* const f1 = ById(*document, "f1");
  const TElement* const f2 = ById(*document, "f2");
  const TElement* const f3 = ById(*document, "f3");
  EXPECT_FLOAT_EQ(f1->left, 0.0f);
  EXPECT_FLOAT_EQ(f2->top, f1->top + 20.0f);
  EXPECT_FLOAT_EQ(f2->left, 0.0f);
  EXPECT_FLOAT_EQ(f3->top, f2->top);
  EXPECT_FLOAT_EQ(f3->left, 100.0f);
}

// Floats narrow the lines beside them from both sides; a text that does not fit the
// narrowed line goes below the lower of the two floats, where the line is whole.
TEST_F(InlineLayout, TextBesideFloats) {
  const auto document = Layout(QStringLiteral(
      "<div style='width:200px'><div id=l style='float:left;width:50px;height:40px'></div>"
      "<div id=r style='float:right;width:30px;height:60px'></div>"
      "<p id=fits style='margin:0'>x</p><p id=moves style='margin:0'>aaaaaaaaa</p></div>"));
  const TElement* const left = ById(*document, "l");
  const TElement* const right = ById(*document, "r");
  EXPECT_FLOAT_EQ(right->left, 170.0f);
  const TTextNode* const fits = FirstText(*ById(*document, "fits"));
  EXPECT_FLOAT_EQ(fits->left, 50.0f);
  EXPECT_FLOAT_EQ(fits->top, left->top);
  const TTextNode* const moves = FirstText(*ById(*document, "moves"));
  EXPECT_FLOAT_EQ(moves->top, right->top + 60.0f);
  EXPECT_FLOAT_EQ(moves->left, 0.0f);
}

// A line break with clear goes below the float beside its line; without clear the
// next line follows the line directly.
TEST_F(InlineLayout, LineBreakClearsFloats) {
  for (const bool clears : {true, false}) {
    const auto document = Layout(
        QStringLiteral("<div id=t style='width:200px'><div id=f style='float:left;width:50px;height:60px'></div>"
                       "a<br%1>b</div>")
            .arg(clears ? QStringLiteral(" clear=left") : QString()));
    const std::vector<TTextNode*> texts = TextNodes(*ById(*document, "t"));
    ASSERT_EQ(texts.size(), 2u);
    const TElement* const floating = ById(*document, "f");
    if (clears) {
      EXPECT_FLOAT_EQ(texts[1]->top, floating->top + floating->height);
      EXPECT_FLOAT_EQ(texts[1]->left, 0.0f);
    } else {
      EXPECT_FLOAT_EQ(texts[1]->top, texts[0]->top + 16.0f);
      EXPECT_FLOAT_EQ(texts[1]->left, 50.0f);
    }
  }
}
