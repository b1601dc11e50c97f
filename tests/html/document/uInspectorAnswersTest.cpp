// The objects that carry the DOM inspector's trees and node details from a
// document's engine thread to the inspector window: what the details of a laid-out
// node hold, and that copies of trees and details share nothing with their source.
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "foundation/uUserLocale.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uSelectedRule.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uInspectorNodeDetails.h"
#include "html/document/uInspectorTreeItem.h"
#include "html/layout/uElement.h"

using namespace Qt::StringLiterals;

namespace {

// Numbers are written in the user's locale: the tests pin one with "." as the
// decimal separator.
class InspectorAnswers : public testing::Test {
 protected:
  // Remembers the current locale before replacing it. If en-US can't be set, the fatal assertion
  // here keeps the test body from running, so no caption is compared against the wrong decimal
  // separator.
  void SetUp() override {
    FSaved = UserLocaleName();
    ASSERT_TRUE(SetUserLocaleName(u"en-US"_s));
  }
  // Runs after a failed assertion too, so a test that switches the locale midway, as the float
  // test does with de-DE, doesn't leave it to the tests that follow.
  void TearDown() override { (void)SetUserLocaleName(FSaved); }

 private:
  QString FSaved;
};

// A page parsed, styled and laid out on the test's thread.
struct TLaidOutPage : TDocumentFixture {
  // The order matters: the view port has its size before layout runs, and the page is parsed and
  // its rules selected before ProcessHTML uses them. The checks are EXPECT because a constructor
  // can't hold gtest's fatal assertions, so a failed step is reported but the test goes on.
  explicit TLaidOutPage(const QString& aHtml) : TDocumentFixture(true) {
    Document->Stages = Document.get();
    Document->UpdateViewPortSize(false);
    EXPECT_TRUE(Document->ParseAndSelectRules(aHtml));
    EXPECT_TRUE(Document->ProcessHTML());
    Document->SetDocStatus(DOC_STATUS_IDLE);
    (void)Drain();
  }
  // The lookup's result is dereferenced at once, so pass only names of elements the page contains.
  TElement& Element(const QString& aName) { return *FindElement(*Document, aName); }
};

const char* const kStyledPage =
    "<style>p { color: red } .boxed { margin: 3px; padding: 2px; border: 1px solid; width: 50px; height: 20px }"
    "</style><p>plain</p><div class=boxed style=\"color: blue; font-weight: bold\">box</div>";

// A null entry gets a visible placeholder instead of being skipped, so the list keeps one caption
// per rule and positions can be compared between a source and its copy.
QStringList RuleCaptions(const TInspectorNodeDetails& aInfo) {
  QStringList captions;
  for (const auto& rule : aInfo.Rules) captions << (rule ? rule->Caption : u"<empty>"_s);
  return captions;
}

TEST_F(InspectorAnswers, TheHeadingNamesTheInternalIdOfHandledNodesOnly) {
  TLaidOutPage page(QString::fromLatin1(kStyledPage));
  TElement& paragraph = page.Element(u"p"_s);
  // A layout node that is no element is not handled.
  TNodeExt bare(page.Document.get(), u"bare"_s);
  // The node is given a real id so that its absence from the heading comes from the node not being
  // handled, not from there being no id to show.
  bare.InternalID = 41;
  const struct {
    const char* Name;
    const TNodeExt* Node;
    QString Heading;
  } rows[] = {
      {"handled element", &paragraph, u"p - ID : %1"_s.arg(paragraph.InternalID)},
      {"node not handled", &bare, u"bare - ID : "_s},
  };
  for (const auto& row : rows) {
    TInspectorNodeDetails info;
    ASSERT_TRUE(info.SetInfo(row.Node)) << row.Name;
    EXPECT_EQ(info.NodeNamePanelCaption, row.Heading) << row.Name;
  }
  TInspectorNodeDetails none;
  EXPECT_FALSE(none.SetInfo(nullptr));
}

// One details object is filled from three nodes in turn, which also shows that SetInfo drops what
// the node before left behind.
TEST_F(InspectorAnswers, InlineDeclarationsAndRulesBelongToElementsOnly) {
  TLaidOutPage page(QString::fromLatin1(kStyledPage));
  TNodeExt bare(page.Document.get(), u"bare"_s);
  TInspectorNodeDetails info;

  ASSERT_TRUE(info.SetInfo(&page.Element(u"div"_s)));
  EXPECT_EQ(info.InlineNamesSL, (QStringList{u"color"_s, u"font-weight"_s}));
  EXPECT_EQ(info.InlineValuesSL.size(), 2);
  EXPECT_TRUE(RuleCaptions(info).contains(u".boxed (initial)"_s)) << RuleCaptions(info).join(u" | "_s).toStdString();
  EXPECT_TRUE(info.AttribNamesSL.contains(u"style"_s));
  EXPECT_FALSE(info.SpecifiedNamesSL.isEmpty());
  // Names and values are parallel lists matched by index, so a differing length would pair a
  // property with another one's value.
  EXPECT_EQ(info.SpecifiedNamesSL.size(), info.SpecifiedValuesSL.size());
  EXPECT_EQ(info.ActualNamesSL.size(), info.ActualValuesSL.size());

  // Without a style attribute: no inline lines, the rules still.
  ASSERT_TRUE(info.SetInfo(&page.Element(u"p"_s)));
  EXPECT_TRUE(info.InlineNamesSL.isEmpty());
  EXPECT_TRUE(info.InlineValuesSL.isEmpty());
  EXPECT_TRUE(RuleCaptions(info).contains(u"p (initial)"_s)) << RuleCaptions(info).join(u" | "_s).toStdString();

  // A node that is no element: neither, and what the last node left is gone.
  ASSERT_TRUE(info.SetInfo(&bare));
  EXPECT_TRUE(info.InlineNamesSL.isEmpty());
  EXPECT_TRUE(info.InlineValuesSL.isEmpty());
  EXPECT_TRUE(info.Rules.empty());
  EXPECT_TRUE(info.AttribNamesSL.isEmpty());
}

TEST_F(InspectorAnswers, TheBoxCaptionsShowActualThenExactValues) {
  TLaidOutPage page(QString::fromLatin1(kStyledPage));
  TElement& box = page.Element(u"div"_s);
  TInspectorNodeDetails info;
  ASSERT_TRUE(info.SetInfo(&box));
  EXPECT_EQ(info.MarginLeftCaption, u"3 (3)"_s);
  EXPECT_EQ(info.MarginBottomCaption, u"3 (3)"_s);
  EXPECT_EQ(info.BorderTopCaption, u"1 (1)"_s);
  EXPECT_EQ(info.PaddingRightCaption, u"2 (2)"_s);
  EXPECT_EQ(info.DimensionsCaption, u"50 x 20 (50 x 20)"_s);
  // The outer size adds margin, border and padding on both sides: 50 + 2 * (3 + 1 + 2) = 62 wide
  // and 20 + 2 * (3 + 1 + 2) = 32 high.
  EXPECT_EQ(info.ExtDimensionCaption, u"62 x 32 (62 x 32)"_s);
  // The box's position depends on the paragraph laid out above it, so the expected text is built
  // from the box's own coordinates rather than from fixed numbers.
  EXPECT_EQ(info.CoordCaption, u"%1, %2 (%3, %4)"_s.arg(box.FinalCoords.left)
                                   .arg(box.FinalCoords.top)
                                   .arg(InspectorFloatStr(box.left), InspectorFloatStr(box.top)));
}

TEST_F(InspectorAnswers, FloatsTakeTheirShortestTextInTheUsersLocale) {
  // 0.1f has no exact binary form and widened to double reads 0.10000000149..., so this fails if
  // the digits are taken from the double instead of the float.
  EXPECT_EQ(InspectorFloatStr(0.1f), u"0.1"_s);
  EXPECT_EQ(InspectorFloatStr(12.0f), u"12"_s);
  EXPECT_EQ(InspectorFloatStr(-7.25f), u"-7.25"_s);
  ASSERT_TRUE(SetUserLocaleName(u"de-DE"_s));
  EXPECT_EQ(InspectorFloatStr(7.25f), u"7,25"_s);
}

TEST_F(InspectorAnswers, ARuleMissingFromTheSearchTreeLeavesAnEmptyEntryThatCopiesKeep) {
  TLaidOutPage page(QString::fromLatin1(kStyledPage));
  TElement& paragraph = page.Element(u"p"_s);
  const TRuleSearchManager& manager = *page.Document->RuleSearchManager();
  TFastObjectList<TSelectedRule> selected;
  paragraph.GetSelectedRulesInspector(manager, selected);
  // With at least one rule in the list, index 1 below is a valid place to insert.
  ASSERT_GT(selected.Count(), 0);
  // A rule the tree no longer holds, between two it does.
  auto gone = std::make_unique<TSelectedRule>();
  gone->RulePath = {1, 9999};
  // The list gets the raw pointer from release(), so the unique_ptr no longer frees the rule.
  selected.Insert(1, gone.release());
  TInspectorNodeDetails info;
  info.FillSelectedRules(selected, manager, page.Document.get());
  // A rule that isn't found still takes its slot, so entry i of the details belongs to selected
  // rule i.
  ASSERT_EQ(static_cast<int>(info.Rules.size()), selected.Count());
  EXPECT_TRUE(info.Rules[0] != nullptr);
  EXPECT_TRUE(info.Rules[1] == nullptr);

  TInspectorNodeDetails copy;
  ASSERT_TRUE(copy.CopyInfo(&info));
  EXPECT_EQ(RuleCaptions(copy), RuleCaptions(info));
  EXPECT_TRUE(copy.Rules[1] == nullptr);
  // Equal captions at different addresses: the copy holds its own rule objects.
  EXPECT_NE(copy.Rules[0].get(), info.Rules[0].get());
  EXPECT_FALSE(copy.CopyInfo(nullptr));
}

TEST_F(InspectorAnswers, CopiedDetailsStayWhenTheSourceIsCleared) {
  TLaidOutPage page(QString::fromLatin1(kStyledPage));
  auto source = std::make_unique<TInspectorNodeDetails>();
  ASSERT_TRUE(source->SetInfo(&page.Element(u"div"_s)));
  TInspectorNodeDetails copy;
  // Leftovers in the target show that copying replaces its contents; an appended copy would have
  // an extra "<empty>" caption in front.
  copy.NodeNamePanelCaption = u"left over"_s;
  copy.Rules.push_back(nullptr);
  ASSERT_TRUE(copy.CopyInfo(source.get()));
  // The expected values are taken before Clear empties the source. The source is then destroyed as
  // well, so the copy can't be leaning on it.
  const QStringList rules = RuleCaptions(*source);
  const QStringList specified = source->SpecifiedValuesSL;
  const QString heading = source->NodeNamePanelCaption;
  const QString dimensions = source->DimensionsCaption;
  ASSERT_FALSE(rules.isEmpty());
  source->Clear();
  ASSERT_TRUE(source->Rules.empty());
  source.reset();
  EXPECT_EQ(RuleCaptions(copy), rules);
  EXPECT_EQ(copy.SpecifiedValuesSL, specified);
  EXPECT_EQ(copy.NodeNamePanelCaption, heading);
  EXPECT_EQ(copy.DimensionsCaption, dimensions);
  EXPECT_EQ(copy.InlineNamesSL, (QStringList{u"color"_s, u"font-weight"_s}));
}

TEST(InspectorTreeItems, ChildrenKeepTheirOrderAndACopySharesNothing) {
  auto root = std::make_unique<TInspectorTreeItem>(u"#document"_s, 0, -2, 0.0f);
  // appendChild takes ownership and returns a plain pointer to the child. These pointers are valid
  // only while root lives, so none is used after root.reset().
  TInspectorTreeItem* const html = root->appendChild(std::make_unique<TInspectorTreeItem>(u"HTML"_s, 1, -2, 0.0f));
  html->appendChild(std::make_unique<TInspectorTreeItem>(u"HEAD"_s, 2, -2, 0.0f));
  TInspectorTreeItem* const body = html->appendChild(std::make_unique<TInspectorTreeItem>(u"BODY"_s, 3, 4, 1.5f));
  body->appendChild(std::make_unique<TInspectorTreeItem>(u"#comment : 'x'"_s));
  EXPECT_EQ(html->FirstChild()->Caption(), u"HEAD"_s);
  EXPECT_EQ(html->LastChild(), body);
  EXPECT_EQ(body->PreviousSibling(), html->FirstChild());
  EXPECT_EQ(html->FirstChild()->NextSibling(), body);
  EXPECT_EQ(body->ParentItem(), html);
  EXPECT_EQ(html->ChildAt(1), body);
  // HTML has two children, so index 2 is one past the end and gives null rather than failing.
  EXPECT_EQ(html->ChildAt(2), nullptr);
  // An item made from a caption alone gets the "no id" and "no line" values, which the dump below
  // prints as -2.
  EXPECT_EQ(body->FirstChild()->InternalID(), kInspectorNoNodeID);
  EXPECT_EQ(body->FirstChild()->LineID(), kInspectorNoLineID);

  // Lists the tree in document order with an explicit stack. Children are pushed last to first, so
  // the first is popped next: for HTML, BODY is pushed, then HEAD, and HEAD comes out first with
  // its subtree before BODY.
  const auto dump = [](const TInspectorTreeItem& aRoot) {
    QStringList lines;
    std::vector<std::pair<const TInspectorTreeItem*, int>> pending{{&aRoot, 0}};
    while (!pending.empty()) {
      const auto [item, depth] = pending.back();
      pending.pop_back();
      lines << QString(depth * 2, u' ') + u"%1 (%2, %3, %4)"_s.arg(item->Caption())
                                              .arg(item->InternalID())
                                              .arg(item->LineID())
                                              .arg(item->Left());
      for (const TInspectorTreeItem* child = item->LastChild(); child != nullptr; child = child->PreviousSibling())
        pending.emplace_back(child, depth + 1);
    }
    return lines;
  };
  const QStringList expected{u"#document (0, -2, 0)"_s, u"  HTML (1, -2, 0)"_s, u"    HEAD (2, -2, 0)"_s,
                             u"    BODY (3, 4, 1.5)"_s, u"      #comment : 'x' (-2, -2, 0)"_s};
  std::unique_ptr<TInspectorTreeItem> copy = root->CopyTree();
  // The source is freed before the copy is read, so a node shared between the two trees would
  // already be gone.
  root.reset();
  EXPECT_EQ(dump(*copy), expected);
}

// At 200000 levels, one call per level would be likely to exhaust the thread's stack. CopyTree,
// root.reset() and the copy's own release at the end of the test each go through the full depth.
TEST(InspectorTreeItems, AVeryDeepTreeIsCopiedAndFreedWithoutRecursion) {
  auto root = std::make_unique<TInspectorTreeItem>(u"root"_s);
  TInspectorTreeItem* deepest = root.get();
  for (int level = 0; level < 200000; ++level)
    deepest = deepest->appendChild(std::make_unique<TInspectorTreeItem>(u"level"_s, level, -2, 0.0f));
  std::unique_ptr<TInspectorTreeItem> copy = root->CopyTree();
  root.reset();
  int depth = 0;
  // Counts steps down, not items: the loop stops at the childless item, so the root isn't counted
  // and the result equals the number of levels appended.
  for (const TInspectorTreeItem* item = copy.get(); item->FirstChild() != nullptr; item = item->FirstChild()) ++depth;
  EXPECT_EQ(depth, 200000);
}

}  // namespace
