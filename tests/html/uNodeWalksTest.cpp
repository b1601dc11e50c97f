// The tree walks of the layout node: numbering, the guards of the walks, the
// searches, the ancestor shortcuts and the line-sibling walks.
#include <gtest/gtest.h>

#include <memory>

#include "StyledPage.h"
#include "foundation/uFormDataSet.h"
#include "html/document/uDocument.h"
#include "html/layout/uElement.h"

namespace {
// Tests the walks that layout nodes offer over their subtree, their ancestors and their neighbours
// on a line. Small hand-built trees serve for numbering, form data, image status and searching,
// with hidden nodes placed to show which walks enter them. Styled pages serve for the ancestor
// shortcuts and the collected text, where tags and display values decide the result. For the line
// walks the test writes the line links and line numbers itself, so the outcome does not depend on
// a layout run.
TNodeExt* Child(TNode& aParent, const char* aName) {
  return static_cast<TNodeExt*>(aParent.appendChild(std::make_unique<TNodeExt>(nullptr, QString::fromLatin1(aName))));
}

// Sets the ignore flag straight on the style, which gives the effect of display none without a
// style sheet.
void Hide(TNodeExt& aNode) { aNode.Style->FSp_Ignore = true; }

// A form control stand-in: counts what the form walks ask of it.
class TCountingControl : public TNodeExt {
 public:
  TCountingControl() : TNodeExt(nullptr, QStringLiteral("control")) {}
  // Makes the node a control for the walks, which ask this method and not the tag name.
  bool GetIsControlNode() const override { return true; }
  int Collected = 0;
  int Reset = 0;

 protected:
  void CollectFormDataSetSubtree(TFormDataSetList& aList, qint32 aButtonID) override {
    ++Collected;
    // The override counts first and then calls the base, so the walk below the control goes on as
    // usual.
    TNodeExt::CollectFormDataSetSubtree(aList, aButtonID);
  }
  void ResetControlsSubtree() override {
    ++Reset;
    TNodeExt::ResetControlsSubtree();
  }
};
}  // namespace

TEST(NodeWalks, NumbersInDocumentOrderFromTheGivenNumber) {
  TNodeExt root(nullptr, QStringLiteral("root"));
  TNodeExt* const a = Child(root, "A");
  TNodeExt* const a1 = Child(*a, "A1");
  TNodeExt* const b = Child(root, "B");
  // Display none subtrees are numbered too.
  Hide(*a);
  // The counter is passed by reference: the walk hands 40 to the root, goes down before it goes
  // sideways, and leaves the next free number, 44.
  qint32 next = 40;
  root.SetInternalID(next);
  EXPECT_EQ(root.InternalID, 40);
  EXPECT_EQ(a->InternalID, 41);
  EXPECT_EQ(a1->InternalID, 42);
  EXPECT_EQ(b->InternalID, 43);
  EXPECT_EQ(next, 44);
}

TEST(NodeWalks, FormDataEntersHiddenBlocksAndResetDoesNot) {
  TNodeExt root(nullptr, QStringLiteral("form"));
  TNodeExt* const hidden = Child(root, "div");
  Hide(*hidden);
  auto* const inside = static_cast<TCountingControl*>(hidden->appendChild(std::make_unique<TCountingControl>()));
  auto* const visible = static_cast<TCountingControl*>(root.appendChild(std::make_unique<TCountingControl>()));
  TFormDataSetList list;
  // The two walks differ on purpose: collecting enters the hidden block, resetting passes it by,
  // so the inner control is counted once and zero times.
  root.CollectFormDataSet(list, 0);
  root.ResetControls();
  EXPECT_EQ(inside->Collected, 1);
  EXPECT_EQ(inside->Reset, 0);
  EXPECT_EQ(visible->Collected, 1);
  EXPECT_EQ(visible->Reset, 1);
  // The search starts above the node, so a control does not find itself; the div and the form are
  // not controls.
  EXPECT_EQ(inside->ParentControlNode(), nullptr);
}

TEST(NodeWalks, ImagesProcessedClearsHiddenNodesWithoutEnteringThem) {
  TNodeExt root(nullptr, QStringLiteral("root"));
  TNodeExt* const hidden = Child(root, "hidden");
  TNodeExt* const below = Child(*hidden, "below");
  TNodeExt* const after = Child(root, "after");
  // All four nodes start with the flag set, so a cleared flag proves that the walk reached the
  // node.
  for (TNodeExt* node : {&root, hidden, below, after}) node->SetStatus(TNodeExt::REPROCESSCHILDREN, true);
  Hide(*hidden);
  root.SetImgResourcesProcessed();
  EXPECT_FALSE(root.HasStatus(TNodeExt::REPROCESSCHILDREN));
  EXPECT_FALSE(hidden->HasStatus(TNodeExt::REPROCESSCHILDREN));
  // The hidden node is cleared itself, but its child keeps the flag because the walk does not go
  // below it.
  EXPECT_TRUE(below->HasStatus(TNodeExt::REPROCESSCHILDREN));
  EXPECT_FALSE(after->HasStatus(TNodeExt::REPROCESSCHILDREN));
}

TEST(NodeWalks, SearchNodeExtMatchesTheExactLeftEdge) {
  TNodeExt root(nullptr, QStringLiteral("root"));
  TNodeExt* const a = Child(root, "A");
  TNodeExt* const a1 = Child(*a, "A1");
  a1->InternalID = 9;
  a1->lineID = 2;
  a1->left = 10.25f;
  // The node number, the line number and the left edge must all match; the lines below change one
  // of them at a time.
  EXPECT_EQ(root.SearchNodeExt({9, 2, 10.25f}), a1);
  // These two values are the float neighbours of 10.25, so the comparison has no tolerance at all.
  EXPECT_EQ(root.SearchNodeExt({9, 2, 10.250001f}), nullptr);
  EXPECT_EQ(root.SearchNodeExt({9, 2, 10.249999f}), nullptr);
  EXPECT_EQ(root.SearchNodeExt({9, 3, 10.25f}), nullptr);
  EXPECT_EQ(root.SearchNodeExt({8, 2, 10.25f}), nullptr);
}

TEST(NodeWalks, AncestorShortcuts) {
  const TStyledPage page = StylePage(QStringLiteral(
      "<html><body>"
      "<form id=form><select id=select><option id=option><b id=inOption>x</b></option></select></form>"
      "<ul id=ul><li id=li style='display:list-item'><div id=div style='display:block'><span id=inDiv>x</span></div><b id=inLi>y</b></li></ul>"
      "<div id=relative style='position:relative'><span id=fixed style='position:fixed'>f</span>"
      "<span id=absolute style='position:absolute'>a</span></div>"
      "<p id=p style='display:block'><sup id=sup style='vertical-align:super'><sub id=sub style='vertical-align:sub'>"
      "<i id=inSub>s</i></sub></sup></p>"
      "<table id=table><tr id=tr><td id=td><em id=inCell>c</em></td></tr></table>"
      "</body></html>"));
  TNodeExt* const html = page.Document->HTMLNode();
  const auto node = [&](const char* aId) -> TNodeExt* { return page.ById(QString::fromLatin1(aId)); };
  // The select's own option list may hold the option elsewhere: take it from the page.
  TNodeExt* const select = node("select");
  ASSERT_NE(select, nullptr);
  struct Row {
    const char* what;
    // Both sides are plain node pointers because the shortcuts return different classes, and a
    // table needs one common type.
    TNode* actual;
    TNode* expected;
  };
  // The rows pair similar shortcuts that stop at different places. From the span in the DIV,
  // ParentLINode gives up at the block and returns null, while ParentListItemNode passes it and
  // finds the list item. A fixed node skips its relative ancestor and goes to HTML, an absolute
  // one stops there.
  const Row rows[] = {
      {"node in an OPTION in a SELECT: the OPTION", node("inOption")->ParentOptionNode(), node("option")},
      {"OPTION directly in the SELECT: none", node("option")->ParentOptionNode(), nullptr},
      {"OPTION: its SELECT", node("option")->ParentSelectNode(), select},
      {"OPTION: its SELECT or OPTGROUP", node("option")->ParentSelectOptGrpNode(), select},
      {"OPTION: its FORM", node("inOption")->ParentFormNode(), node("form")},
      {"node in a DIV in an LI: no LI through the DIV", node("inDiv")->ParentLINode(), nullptr},
      {"node in a DIV in an LI: the list item", node("inDiv")->ParentListItemNode(), node("li")},
      {"node directly in an LI: the LI", node("inLi")->ParentLINode(), node("li")},
      {"LI: its list", node("li")->ParentListMainNode(), node("ul")},
      {"fixed under a relative DIV: HTML", node("fixed")->PositionedRootNode(), html},
      {"absolute under a relative DIV: the DIV", node("absolute")->PositionedRootNode(), node("relative")},
      {"relative DIV: HTML", node("relative")->PositionedRootNode(), html},
      {"in a sub in a sup: the sub", node("inSub")->ParentSUBSUPNode(), node("sub")},
      {"sub: the sup", node("sub")->ParentSUBSUPNode(), node("sup")},
      {"sup: stops at the P", node("sup")->ParentSUBSUPNode(), nullptr},
      {"sup: its paragraph", node("sup")->ParentParagraphNode(), node("p")},
      {"cell content: its row", node("inCell")->ParentRowNode(), node("tr")},
      {"cell content: its table", node("inCell")->ParentTABLE(), node("table")},
      {"any node: HTML", node("inCell")->ParentHTMLNode(), html},
  };
  for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << row.what;
  // The climb compares the numbers of ancestors: i, sub, sup, then p. It does not look downwards,
  // so the reverse question is false.
  EXPECT_TRUE(node("inSub")->HasParentID(node("p")->InternalID));
  EXPECT_FALSE(node("p")->HasParentID(node("inSub")->InternalID));
}

TEST(NodeWalks, LineSiblingsPassOverHiddenNodesAndWbr) {
  const TStyledPage page =
      StylePage(QStringLiteral("<p><span id=a>a</span><wbr><wbr><span id=h style='display:none'></span>"
                               "<span id=b>b</span></p>"));
  TNodeExt* const a = page.ById(QStringLiteral("a"));
  ASSERT_NE(a, nullptr);
  // Found by place: the break elements keep no attributes.
  auto* const w1 = static_cast<TNodeExt*>(a->nextSibling());
  auto* const w2 = static_cast<TNodeExt*>(w1->nextSibling());
  TNodeExt* const h = page.ById(QStringLiteral("h"));
  TNodeExt* const b = page.ById(QStringLiteral("b"));
  for (const TNodeExt* node : {a, w1, w2, h, b}) ASSERT_NE(node, nullptr);
  ASSERT_TRUE(w1->Is_WBR_TAG());
  const auto link = [](TNodeExt* aFirst, TNodeExt* aSecond) {
    // Both directions are written together, since the forward and backward walks below each follow
    // their own pointer.
    aFirst->FNextInLinePosSibling = aSecond;
    aSecond->FPrevInLinePosSibling = aFirst;
  };
  link(a, w1);
  link(w1, w2);
  link(w2, h);
  link(h, b);
  for (TNodeExt* node : {a, w1, w2, h, b}) node->lineID = 4;
  // The hidden span is passed over, but a WBR counts as a sibling here: b follows w2, and w2
  // precedes b.
  EXPECT_EQ(w2->NextInLineSibling(), b);
  EXPECT_EQ(b->PrevInLineSibling(), w2);
  // This variant passes over WBR nodes too, so from b it steps across h, w2 and w1 to reach a.
  EXPECT_EQ(b->PrevInLineSpaceSibling(), a);
  EXPECT_EQ(a->GetLastInlineSiblingLineID(b->InternalID), b);
  // The walk ends at the node with the given number, even if the line continues after it.
  EXPECT_EQ(a->GetLastInlineSiblingLineID(w1->InternalID), w1);
  // Only WBR nodes before it on its line: none.
  a->lineID = 3;
  EXPECT_EQ(b->PrevInLineSpaceSibling(), nullptr);
  EXPECT_EQ(w2->PrevInLineSpaceSibling(), nullptr);
  EXPECT_EQ(a->GetLastInlineSiblingLineID(b->InternalID), a);
}

TEST(NodeWalks, TextFromChildren) {
  const TStyledPage page = StylePage(QStringLiteral("<p id=p>one <b>two <!--c-->three</b></p>"));
  TNodeExt* const p = page.ById(QStringLiteral("p"));
  EXPECT_EQ(p->GetTextFromChildren(), QStringLiteral("one two three"));
  // The comment's text lands at its place in document order, between "two " and "three"; the plain
  // variant leaves it out.
  EXPECT_EQ(p->GetTextAndCommentsFromChildren(), QStringLiteral("one two cthree"));
}
