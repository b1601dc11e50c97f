// The layout state of a node: its start values, its resets and the reset walks.
#include <gtest/gtest.h>

#include <functional>

#include "html/document/uDocument.h"
#include "html/layout/uNodeExt.h"
#include "html/layout/uTextInfo.h"

namespace {
// Gives a node layout values that every reset changes.
void Dirty(TNodeExt& aNode) {
  // The numbers differ from each other and from the reset values (0, -2 or kUnsetLength), so a
  // field that a reset forgets, or fills from the wrong place, shows up in the checks.
  aNode.left = 11;
  aNode.top = 12;
  aNode.width = 13;
  aNode.height = 14;
  aNode.baseline = 15;
  aNode.BaseLineOffset = 16;
  aNode.ParentLeftWidth = 17;
  aNode.ParentRightWidth = 18;
  aNode.LineBoxHeight = 19;
  aNode.LineBoxMinAscent = 20;
  aNode.HalfLeading = 21;
  aNode.lineID = 5;
  aNode.InternalID = 7;
  aNode.Enclosure = {1, 2, 3, 4};
  aNode.FinalCoords.top = 9;
  // The node points at itself merely to have links that are not null; the tests only check whether
  // a reset clears them.
  aNode.FParentBlockNode = &aNode;
  aNode.FRootNode = &aNode;
  aNode.FTopNode = &aNode;
  aNode.FNextInLinePosSibling = &aNode;
  aNode.FPrevInLinePosSibling = &aNode;
  // An assignment, not an addition: RECALCULATE and SINGLE_PASS are gone afterwards, so a reset
  // that should set them has to do so itself. A test that wants a further flag must add it after
  // this call.
  aNode.Status = TNodeExt::DOUBLEPASS | TNodeExt::SECOND_PASS | TNodeExt::CLEARED | TNodeExt::ADDNEWLINE |
                 TNodeExt::ADDINDENT | TNodeExt::HASCHILDREN;
}

TNodeExt* Child(TNode& aParent, const char* aName) {
  // Ownership goes to the parent, so the pointer handed back must not be deleted and ends with the
  // parent.
  return static_cast<TNodeExt*>(aParent.appendChild(std::make_unique<TNodeExt>(nullptr, QString::fromLatin1(aName))));
}

// A node laid out as a replaced box (an image, a control).
class TReplacedNode : public TNodeExt {
 public:
  TReplacedNode() : TNodeExt(nullptr, QString()) {}
  bool IsReplacedNode() const override { return true; }
};

// Remembers which nodes the form-resize walk reached.
class TVisitRecorder : public TNodeExt {
 public:
  TVisitRecorder(const char* aName, QStringList& aVisits)
      : TNodeExt(nullptr, QString::fromLatin1(aName)), FVisits(aVisits) {}

 protected:
  void SetDefaultValuesFormResizeSubtree(bool ResetValues) override {
    // The name is noted before the base method moves on to the children, so the list shows parents
    // ahead of their children, in document order.
    FVisits << nodeName();
    TNodeExt::SetDefaultValuesFormResizeSubtree(ResetValues);
  }

 private:
  // Only a reference: the list belongs to the test and has to outlive every recorder that writes
  // to it.
  QStringList& FVisits;
};
}  // namespace

// These start values are also what the resets return to: line -2, unset baselines, and a status
// that asks for a calculation in a single pass. The node has neither document nor font, so the
// wheel settings fall back to 3, the scroll bar size is empty and the text line height is 0.
TEST(NodeExt, FreshNode) {
  const TNodeExt node(nullptr, QStringLiteral("n"));
  EXPECT_EQ(node.InternalID, -1);
  EXPECT_EQ(node.lineID, -2);
  EXPECT_EQ(node.baseline, kUnsetLength);
  EXPECT_EQ(node.BaseLineOffset, kUnsetLength);
  EXPECT_EQ(node.LineBoxMinAscent, kUnsetLength);
  EXPECT_EQ(node.LineBoxMinLowerExtLeading, kUnsetLength);
  EXPECT_EQ(node.Status, TNodeExt::RECALCULATE | TNodeExt::SINGLE_PASS);
  ASSERT_NE(node.Style, nullptr);
  EXPECT_EQ(node.Style->Status, TStyle::Drawn);
  EXPECT_EQ(node.FParentBlockNode, nullptr);
  EXPECT_EQ(node.TextInfo, nullptr);
  EXPECT_EQ(node.GetVertWheelLines(), 3u);
  EXPECT_EQ(node.GetHorzWheelChars(), 3u);
  EXPECT_EQ(node.GetSubDocID(), -1);
  EXPECT_EQ(node.GetScrolling(), 1);
  EXPECT_EQ(node.GetScrollBarSize(), QSizeF());
  EXPECT_EQ(node.GetTextLineHeight(), 0.0f);
  EXPECT_TRUE(node.HandledChildren());
  EXPECT_EQ(node.DefaultVerticalAlign(), 59);
}

TEST(NodeExt, ReadsItsDocumentAndFont) {
  TDocument document;
  document.FVertWheelLines = 5;
  document.FHorzWheelChars = 7;
  document.ScrollBarControlData_refr.Size = QSizeF(17, 15);
  TNodeExt node(&document, QStringLiteral("n"));
  EXPECT_EQ(node.GetVertWheelLines(), 5u);
  EXPECT_EQ(node.GetHorzWheelChars(), 7u);
  EXPECT_EQ(node.GetScrollBarSize(), QSizeF(17, 15));
  TTextInfo font;
  font.Height = 14;
  font.UpperExternalLeading = 1;
  font.LowerExternalLeading = 2;
  font.AvgCharWidth = 6.5f;
  node.TextInfo = &font;
  // The line height includes both leadings: 14 + 1 + 2 = 17.
  EXPECT_EQ(node.GetTextLineHeight(), 17.0f);
  EXPECT_EQ(node.GetTextAvgCharWidth(), 6.5f);
  node.Status |= TNodeExt::ISCLIPPED;
  EXPECT_TRUE(node.SetClippedChildren());
}

TEST(NodeExt, ResetConfigKeepsOnlyTheLinkFlagAndTheNumber) {
  // Run with and without the link flag, to show that the reset keeps the flag where it was set and
  // does not add it where it was not.
  for (const bool link : {false, true}) {
    TNodeExt node(nullptr, QStringLiteral("n"));
    Dirty(node);
    // Has to follow Dirty, which overwrites the whole status.
    if (link) node.Status |= TNodeExt::INTERNAL_ANYLINK;
    node.ResetConfig();
    EXPECT_EQ(node.Status, TNodeExt::RECALCULATE | TNodeExt::SINGLE_PASS | (link ? TNodeExt::INTERNAL_ANYLINK : 0u));
    EXPECT_EQ(node.InternalID, 7);
    EXPECT_EQ(node.left, 0);
    EXPECT_EQ(node.height, 0);
    EXPECT_EQ(node.ParentRightWidth, 0);
    EXPECT_EQ(node.LineBoxHeight, 0);
    EXPECT_EQ(node.HalfLeading, 0);
    EXPECT_EQ(node.baseline, kUnsetLength);
    EXPECT_EQ(node.BaseLineOffset, kUnsetLength);
    EXPECT_EQ(node.LineBoxMinAscent, kUnsetLength);
    EXPECT_EQ(node.lineID, -2);
    EXPECT_EQ(node.Enclosure.width, 0);
    EXPECT_EQ(node.FinalCoords.top, 0);
    EXPECT_EQ(node.FRootNode, nullptr);
    EXPECT_EQ(node.FPrevInLinePosSibling, nullptr);
  }
}

// The reset before a second pass keeps width and height for nodes that are replaced, part of a
// table or a coordinate-system origin, and clears them for a plain block. A form resize makes no
// such difference and clears the size of all four.
TEST(NodeExt, SecondPassKeepsTheSizeOfOriginsTablePartsAndReplacedBoxes) {
  struct Row {
    const char* what;
    // Each row brings its own factory, because the kinds differ in class as well as in style flags
    // and every row needs a fresh node.
    std::function<std::unique_ptr<TNodeExt>()> make;
    bool keepsSize;
  };
  const Row rows[] = {
      {"plain block", [] { return std::make_unique<TNodeExt>(nullptr, QString()); }, false},
      {"replaced box", [] { return std::make_unique<TReplacedNode>(); }, true},
      {"table part",
       [] {
         auto node = std::make_unique<TNodeExt>(nullptr, QString());
         node->Style->Set(TStyle::IsTableElement, true);
         return node;
       },
       true},
      {"coordinate-system origin",
       [] {
         auto node = std::make_unique<TNodeExt>(nullptr, QString());
         node->Style->FCo_IsCoordSystemOrigin = true;
         return node;
       },
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::unique_ptr<TNodeExt> node = row.make();
    Dirty(*node);
    node->Initialize2ndPass();
    // The two coordinates are treated differently: left stays while top goes back to 0, since only
    // the vertical position is built up again from the start.
    EXPECT_EQ(node->left, 11);
    EXPECT_EQ(node->top, 0);
    EXPECT_EQ(node->width, row.keepsSize ? 13 : 0);
    EXPECT_EQ(node->height, row.keepsSize ? 14 : 0);
    EXPECT_EQ(node->baseline, kUnsetLength);
    EXPECT_EQ(node->lineID, -2);
    EXPECT_EQ(node->ParentLeftWidth, 0);
    // DOUBLEPASS and HASCHILDREN survive. SECOND_PASS, CLEARED, ADDNEWLINE and ADDINDENT are
    // dropped, and SINGLE_PASS is set.
    EXPECT_EQ(node->Status, TNodeExt::DOUBLEPASS | TNodeExt::SINGLE_PASS | TNodeExt::HASCHILDREN);

    // The first reset has already cleared most values, so the node is filled again; otherwise the
    // checks below would pass without the second reset doing anything.
    Dirty(*node);
    node->InitializeFormResize();
    EXPECT_EQ(node->left, 0);
    EXPECT_EQ(node->width, 0);
    EXPECT_EQ(node->Status, TNodeExt::DOUBLEPASS | TNodeExt::SINGLE_PASS | TNodeExt::HASCHILDREN);
  }
}

// Four walks share one tree and one set of checks. Three leave a hidden node and everything below
// it alone but still go on to its siblings; the rule selection walk resets the hidden nodes as
// well.
TEST(NodeExt, ResetWalksSkipHiddenSubtreesButNotTheirSiblings) {
  struct Row {
    const char* what;
    std::function<void(TNodeExt&)> walk;
    bool skipsHidden;
  };
  const Row rows[] = {
      {"second pass", [](TNodeExt& n) { n.SetDefaultValues2ndPass(true); }, true},
      {"view resize", [](TNodeExt& n) { n.SetDefaultValuesFormResize(true); }, true},
      {"minimum widths", [](TNodeExt& n) { n.ResetConfig_EstimatedMinWidthReRun(); }, true},
      {"rule selection", [](TNodeExt& n) { n.ResetConfig_SelectRulesReRun(); }, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // parent > hidden (> hidden child), shown (> shown child), later
    TNodeExt parent(nullptr, QStringLiteral("parent"));
    TNodeExt* const hidden = Child(parent, "hidden");
    TNodeExt* const hiddenChild = Child(*hidden, "hiddenChild");
    TNodeExt* const shown = Child(parent, "shown");
    TNodeExt* const shownChild = Child(*shown, "shownChild");
    TNodeExt* const later = Child(parent, "later");
    hidden->Style->FSp_Ignore = true;
    for (TNodeExt* node : {&parent, hidden, hiddenChild, shown, shownChild, later}) Dirty(*node);
    // Starting at the hidden node is the hard case: a walk that simply returned there would never
    // reach the two siblings after it.
    row.walk(*hidden);
    EXPECT_EQ(parent.lineID, 5);  // the walk starts at the first child
    // 5 is the line number from Dirty and shows an untouched node; -2 is the reset value.
    EXPECT_EQ(hidden->lineID, row.skipsHidden ? 5 : -2);
    EXPECT_EQ(hiddenChild->lineID, row.skipsHidden ? 5 : -2);
    for (const TNodeExt* node : {shown, shownChild, later}) {
      EXPECT_EQ(node->lineID, -2) << node->nodeName().toStdString();
      EXPECT_EQ(node->Enclosure.width, 0) << node->nodeName().toStdString();
    }
  }
}

TEST(NodeExt, ViewResizeWithoutResetVisitsButChangesNothing) {
  // Declared ahead of the nodes, so it is destroyed after them and their references stay valid.
  QStringList visits;
  TVisitRecorder parent("parent", visits);
  auto* const hidden = static_cast<TNodeExt*>(parent.appendChild(std::make_unique<TVisitRecorder>("hidden", visits)));
  hidden->appendChild(std::make_unique<TVisitRecorder>("hiddenChild", visits));
  TNode* const shown = parent.appendChild(std::make_unique<TVisitRecorder>("shown", visits));
  auto* const shownChild =
      static_cast<TNodeExt*>(shown->appendChild(std::make_unique<TVisitRecorder>("shownChild", visits)));
  parent.appendChild(std::make_unique<TVisitRecorder>("later", visits));
  hidden->Style->FSp_Ignore = true;
  Dirty(*shownChild);
  // With false the walk still calls the virtual step on each node it reaches but resets none. The
  // hidden node is visited itself, yet its child is missing from the list.
  parent.SetDefaultValuesFormResize(false);
  EXPECT_EQ(visits, QStringList({"parent", "hidden", "shown", "shownChild", "later"}));
  EXPECT_EQ(shownChild->lineID, 5);
  EXPECT_EQ(shownChild->width, 13);
}

TEST(NodeExt, MinimumWidthWalkAsksForANewLayout) {
  TNodeExt node(nullptr, QString());
  // Starts without RECALCULATE and SINGLE_PASS, which a new node would already have, so their
  // presence afterwards comes from the walk. PROCESSED must stay, as the walk adds to the status
  // and does not replace it.
  node.Status = TNodeExt::PROCESSED;
  node.ResetConfig_EstimatedMinWidthReRun();
  EXPECT_EQ(node.Status, TNodeExt::PROCESSED | TNodeExt::RECALCULATE | TNodeExt::SINGLE_PASS);
}
