// Stacking lists, the hit test that walks them backwards, and their sort.
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "RenderedPage.h"
#include "html/layout/uStackingContextNodeList.h"

namespace {
const TStackingContextNodeList& RootLists(const TRenderedPage& aPage) {
  return *aPage.Document().HTMLNode()->StackingContextList;
}

bool Holds(const TStackingContextNodeList::TNodeList* aList, const TNodeExt* aNode) {
  return aList != nullptr && aList->IndexOf(aNode) >= 0;
}

QString HitId(const TRenderedPage& aPage, int aX, int aY) {
  const TNodeExt* node = aPage.Document().SearchNodeInViewPort(TPoint{aX, aY});
  // Text answers for its element.
  while (node != nullptr && dynamic_cast<const TElement*>(node) == nullptr)
    node = dynamic_cast<const TNodeExt*>(node->parentNode());
  const auto* const element = dynamic_cast<const TElement*>(node);
  return element != nullptr ? element->GetAttrib_ID() : QStringLiteral("none");
}
}  // namespace

// A positioned box with z-index auto is no context: it and its descendants join the
// enclosing context's positioned list; so does an absolute box inside an
// inline-block; a float's text joins the floats, painted after the in-flow blocks.
TEST(Stacking, BoxesJoinTheListsOfTheirContext) {
  const TRenderedPage page(QStringLiteral(
      "<div id=block>b</div>"
      "<div id=rel style='position:relative'><p id=inner>r</p></div>"
      "<span id=ib style='display:inline-block'><span id=abs style='position:absolute'>a</span></span>"
      "<div id=float style='float:left'>f</div>"
      "<div id=ctx style='position:relative; z-index:3'><p id=deep>z</p></div>"));
  const TStackingContextNodeList& lists = RootLists(page);
  const TElement* const rel = page.ById(QStringLiteral("rel"));
  const TElement* const inner = page.ById(QStringLiteral("inner"));
  EXPECT_TRUE(Holds(lists.PositionedNodeList.get(), rel));
  EXPECT_TRUE(Holds(lists.PositionedNodeList.get(), inner));
  EXPECT_FALSE(Holds(lists.BlockNodeList.get(), inner));
  EXPECT_TRUE(Holds(lists.PositionedNodeList.get(), page.ById(QStringLiteral("abs"))));
  EXPECT_TRUE(Holds(lists.InLineNodeList.get(), page.ById(QStringLiteral("ib"))));
  const TElement* const floating = page.ById(QStringLiteral("float"));
  EXPECT_TRUE(Holds(lists.FloatNodeList.get(), floating));
  EXPECT_TRUE(Holds(lists.FloatNodeList.get(), static_cast<const TNodeExt*>(floating->firstChild())));
  EXPECT_TRUE(Holds(lists.BlockNodeList.get(), page.ById(QStringLiteral("block"))));
  const TElement* const context = page.ById(QStringLiteral("ctx"));
  EXPECT_TRUE(Holds(lists.StackingContextNodeList.get(), context));
  ASSERT_TRUE(context->StackingContextList);
  EXPECT_TRUE(Holds(context->StackingContextList->BlockNodeList.get(), page.ById(QStringLiteral("deep"))));
  EXPECT_FALSE(Holds(lists.BlockNodeList.get(), page.ById(QStringLiteral("deep"))));
}

// Of two overlapping boxes with the same z-index the later one is found first;
// a negative context under a normal block finds the block; a higher z-index
// finds the box whatever its place in the document.
TEST(Stacking, HitTestSearchesFromTheTopLayerDown) {
  const TRenderedPage page(QStringLiteral(
      "<div id=a style='position:absolute; left:0; top:0; width:50px; height:50px'></div>"
      "<div id=b style='position:absolute; left:20px; top:20px; width:50px; height:50px'></div>"
      "<div id=neg style='position:absolute; z-index:-1; left:100px; top:0; width:50px; height:50px'></div>"
      "<div id=over style='position:absolute; left:200px; top:0; width:50px; height:50px; z-index:2'></div>"
      "<div id=under style='position:absolute; left:200px; top:0; width:50px; height:50px; z-index:1'></div>"
      "<div id=normal style='margin-left:90px; height:60px; width:100px'></div>"));
  EXPECT_EQ(HitId(page, 30, 30), QStringLiteral("b"));
  EXPECT_EQ(HitId(page, 10, 10), QStringLiteral("a"));
  EXPECT_EQ(HitId(page, 120, 10), QStringLiteral("normal"));
  EXPECT_EQ(HitId(page, 210, 10), QStringLiteral("over"));
}

namespace {
struct TZCase {
  const char* Name;
  std::vector<double> ZIndexes;  // in document order
  std::vector<int> PaintOrder;   // indexes into ZIndexes
};
}  // namespace

// Child contexts sort by z-index, a value within 0.015 of a whole number counting
// as that number; ties keep document order. The key is transitive, so values that
// a pairwise tolerance would chain together (0.99, 1.0, 1.01, 1.02) still sort.
TEST(Stacking, ContextsSortByATransitiveZIndexKey) {
  const TZCase cases[] = {
      {"2 then 1 paints 1 first", {2, 1}, {1, 0}},
      {"equal values keep document order", {1, 1}, {0, 1}},
      {"1.01 and 1 count as equal", {1.01, 1}, {0, 1}},
      {"near values around a whole number", {1.02, 0.99, 1.0, 1.01}, {1, 2, 3, 0}},
      {"negative before positive", {3, -2, 1}, {1, 2, 0}},
  };
  for (const TZCase& c : cases) {
    QString body;
    for (size_t i = 0; i < c.ZIndexes.size(); ++i)
      body += QStringLiteral("<div id=c%1 style='position:relative; z-index:%2'></div>")
                  .arg(QString::number(i), QString::number(c.ZIndexes[i]));
    const TRenderedPage page(body);
    const TStackingContextNodeList::TNodeList* const contexts = RootLists(page).StackingContextNodeList.get();
    ASSERT_NE(contexts, nullptr) << c.Name;
    ASSERT_EQ(contexts->Count(), static_cast<int>(c.PaintOrder.size())) << c.Name;
    for (size_t i = 0; i < c.PaintOrder.size(); ++i)
      EXPECT_EQ((*contexts)[static_cast<int>(i)], page.ById(QStringLiteral("c%1").arg(c.PaintOrder[i]))) << c.Name;
  }
}

// After InitializeLists a single inline node makes only the inline list.
TEST(Stacking, OneInlineNodeMakesOnlyTheInlineList) {
  const TRenderedPage page(QStringLiteral("<span id=s>x</span>"));
  TStackingContextNodeList lists;
  lists.InitializeLists();
  lists.StackNode(page.ById(QStringLiteral("s")));
  EXPECT_TRUE(lists.InLineNodeList);
  EXPECT_FALSE(lists.BlockNodeList || lists.FloatNodeList || lists.PositionedNodeList ||
               lists.StackingContextNodeList);
}
