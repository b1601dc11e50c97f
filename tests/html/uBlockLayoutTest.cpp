// Block layout on pages of blocks whose sizes come from style: margin collapsing,
// block positions, box sizes and the extent the flow measures. Each page runs the
// layout harness of quill_layoutdump (the style stages, the preparation and one
// layout run) with the box font.
#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "BoxFont.h"
#include "CSSFixtures.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/document/uDocument.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"
#include "uLayoutDump.h"

namespace {

class BlockLayout : public testing::Test {
 protected:
  void SetUp() override {
    EnsureBoxFont();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    RegisterCSSReaders();
  }

  // A strict page: blocks display as blocks, the body has no margin of its own.
  TElement& Load(const QString& aBody, float aWidth = 800.0f) {
    TLayoutDumpOptions options;
    options.Width = aWidth;
    FDocument = MakeLayoutDocument(
        QStringLiteral("<!DOCTYPE html><html><head><style>html, div, p { display: block } body { display: block; "
                       "margin: 0 }</style></head><body>") +
            aBody + QStringLiteral("</body></html>"),
        options);
    return *FDocument->HTMLNode();
  }

  TElement& Get(const char* aId) const {
    TElement* const element = FindElementById(*FDocument, QString::fromLatin1(aId));
    EXPECT_NE(element, nullptr) << aId;
    return *element;
  }

  // The border-box edges in the root's coordinates.
  static float BorderTop(const TElement& aElement) { return aElement.top + aElement.Style->Used.margin_top.Value; }
  static float BorderBottom(const TElement& aElement) {
    return aElement.top + aElement.height - aElement.Style->Used.margin_bottom.Value;
  }
  static float BorderLeft(const TElement& aElement) {
    return aElement.left + aElement.Style->Used.margin_left.Value;
  }

  std::unique_ptr<TDocument> FDocument;
};

struct TCollapseCase {
  const char* Name;
  const char* Body;
  float MaxPosTop;
  float MinNegTop;
  float MaxPosBottom;
  float MinNegBottom;
};

// The four collapse values of the element "p" on small pages.
TEST_F(BlockLayout, MarginsCollapseThroughFirstAndLastChildren) {
  const TCollapseCase cases[] = {
      {"child margin wins", "<div id=p style='margin-top:20px'><div style='margin-top:30px;height:5px'></div></div>",
       30, 0, 0, 0},
      {"border keeps the own margin",
       "<div id=p style='margin-top:20px;border-top:1px solid'><div style='margin-top:30px;height:5px'></div></div>",
       20, 0, 0, 0},
      {"negative parent, positive child",
       "<div id=p style='margin-top:-10px'><div style='margin-top:5px;height:5px'></div></div>", 5, -10, 0, 0},
      {"tiny negative counts as positive", "<div id=p style='margin-top:-0.01px;height:5px'></div>", -0.01f, 0, 0,
       0},
      {"empty first child lends its larger margin and the scan goes on",
       "<div id=p><div style='margin:10px 0 40px'></div><div style='margin-top:20px;height:5px'></div></div>", 40,
       0, 0, 0},
      {"a later block beyond the empty one can win",
       "<div id=p><div style='margin:10px 0 40px'></div><div style='margin-top:50px;height:5px'></div></div>", 50,
       0, 0, 0},
      {"text before the first block stops the scan",
       "<div id=p style='margin-top:5px'>x<div style='margin-top:30px;height:5px'></div></div>", 5, 0, 0, 0},
      {"explicit height keeps the own bottom margin",
       "<div id=p style='height:100px;margin-bottom:10px'><div style='margin-bottom:30px;height:5px'></div></div>",
       0, 0, 10, 0},
      {"auto height takes the last child's bottom margin",
       "<div id=p style='margin-bottom:10px'><div style='margin-bottom:30px;height:5px'></div></div>", 0, 0, 30, 0},
      {"inline-block reports nothing",
       "<div><span id=p style='display:inline-block;margin:10px'><div style='margin:30px'>x</div></span></div>", 0,
       0, 0, 0},
  };
  for (const TCollapseCase& c : cases) {
    Load(QString::fromLatin1(c.Body));
    const TElement& p = Get("p");
    EXPECT_FLOAT_EQ(p.MaxPosTop(), c.MaxPosTop) << c.Name;
    EXPECT_FLOAT_EQ(p.MinNegTop(), c.MinNegTop) << c.Name;
    EXPECT_FLOAT_EQ(p.MaxPosBottom(), c.MaxPosBottom) << c.Name;
    EXPECT_FLOAT_EQ(p.MinNegBottom(), c.MinNegBottom) << c.Name;
  }
}

TEST_F(BlockLayout, TinyNegativeMarginIsPositiveInTheCollapsedTop) {
  Load(QStringLiteral("<div id=p style='margin-top:-0.01px;height:5px'></div>"));
  float pos = 1.0f;
  float neg = 1.0f;
  Get("p").CollapsedHeightTopParts(pos, neg);
  EXPECT_FLOAT_EQ(pos, -0.01f);
  EXPECT_FLOAT_EQ(neg, 0.0f);
  EXPECT_FLOAT_EQ(Get("p").MaxMinTop(), -0.01f);
}

// Clearance comes with floats; its marks are set by hand here.
TEST_F(BlockLayout, ClearanceEndsTheTopScan) {
  Load(QStringLiteral("<div id=p style='margin-top:5px'><div id=c style='margin-top:30px;height:5px'></div></div>"));
  TElement& p = Get("p");
  TElement& c = Get("c");
  ASSERT_FLOAT_EQ(p.MaxPosTop(), 30.0f);
  c.SetStatus(TNodeExt::CLEARED, true);
  EXPECT_FLOAT_EQ(p.MaxPosTop(), 5.0f);
  // Pushed further down by the box the float follows, its margin still adjoins.
  c.SetStatus(TNodeExt::CLEAREDOFFSET, true);
  EXPECT_FLOAT_EQ(p.MaxPosTop(), 30.0f);
  c.SetStatus(TNodeExt::CLEARED | TNodeExt::CLEAREDOFFSET, false);
  p.SetStatus(TNodeExt::HASCLEAREDCHILDREN, true);
  EXPECT_FLOAT_EQ(p.MaxPosTop(), 5.0f);
  EXPECT_FLOAT_EQ(p.CollapsedHeightTop(), 5.0f);
}

struct TGapCase {
  const char* Name;
  const char* Body;
  float Gap;
};

// The distance between the border boxes of "a" and "b".
TEST_F(BlockLayout, AdjoiningMarginsCollapse) {
  const TGapCase cases[] = {
      {"larger wins", "<div id=a style='height:10px;margin-bottom:20px'></div>"
                      "<div id=b style='height:10px;margin-top:30px'></div>",
       30},
      {"negative is added", "<div id=a style='height:10px;margin-bottom:-10px'></div>"
                            "<div id=b style='height:10px;margin-top:30px'></div>",
       20},
      {"through an empty block", "<div id=a style='height:10px;margin-bottom:20px'></div>"
                                 "<div style='margin:5px 0 40px'></div>"
                                 "<div id=b style='height:10px;margin-top:30px'></div>",
       40},
      {"into a parent without edges", "<div id=a style='height:10px;margin-bottom:20px'></div>"
                                      "<div style='margin-top:10px'><div id=b style='height:10px;margin-top:35px'>"
                                      "</div></div>",
       35},
      {"not through a border", "<div id=a style='height:10px;margin-bottom:20px'></div>"
                               "<div style='margin-top:10px;border-top:2px solid'><div id=b "
                               "style='height:10px;margin-top:35px'></div></div>",
       20 + 2 + 35},
  };
  for (const TGapCase& c : cases) {
    Load(QString::fromLatin1(c.Body));
    EXPECT_FLOAT_EQ(BorderTop(Get("b")) - BorderBottom(Get("a")), c.Gap) << c.Name;
  }
}

// A first child's margin collapses upward: the parent's border box starts where the
// child's does, and the child starts at the parent's children's top less its own
// margin.
TEST_F(BlockLayout, FirstChildMarginCollapsesWithItsParent) {
  Load(QStringLiteral("<div id=top style='height:10px'></div>"
                      "<div id=p style='margin-top:20px'><div id=c style='margin-top:5px;height:10px'></div></div>"
                      "<div id=q style='margin-top:20px'><div id=d style='margin-top:30px;height:10px'></div></div>"));
  const TElement& p = Get("p");
  const TElement& c = Get("c");
  EXPECT_FLOAT_EQ(BorderTop(p), 30.0f);
  EXPECT_FLOAT_EQ(BorderTop(c), 30.0f);
  EXPECT_FLOAT_EQ(c.top, p.ChildrenEncl.top - 5.0f);
  EXPECT_TRUE(c.HasStatus(TNodeExt::ISFIRSTBLOCKNODE));
  EXPECT_FLOAT_EQ(p.height, 20.0f + 10.0f);
  const TElement& q = Get("q");
  const TElement& d = Get("d");
  EXPECT_FLOAT_EQ(BorderTop(d), 40.0f + 30.0f);
  EXPECT_FLOAT_EQ(BorderTop(q), BorderTop(d));
  EXPECT_FLOAT_EQ(BorderBottom(q), BorderTop(d) + 10.0f);
}

struct TLeftCase {
  const char* Name;
  const char* Body;
  float Left;
  float MarginLeft;
};

// The border-box left of "b" in a 400 wide parent at 0 and its used left margin.
TEST_F(BlockLayout, HorizontalPlacement) {
  const TLeftCase cases[] = {
      {"auto width ignores auto margins", "<div style='width:400px'><div id=b style='margin:0 auto'>x</div></div>", 0,
       0},
      {"free space is split", "<div style='width:401px'><div id=b style='width:300px;margin:0 auto'></div></div>",
       50.5f, 50.5f},
      {"negative free space goes to the far margin",
       "<div style='width:200px'><div id=b style='width:300px;margin:0 auto'></div></div>", 0, 0},
      {"in ltr a wide box with a left auto margin is never left of its enclosure",
       "<div style='width:200px'><div id=b style='width:300px;margin-left:auto'></div></div>", 0, 0},
      {"left auto margin takes the free space",
       "<div style='width:400px'><div id=b style='width:300px;margin-left:auto'></div></div>", 100, 100},
      {"rtl: a wide box ends at the right edge",
       "<div style='width:200px;direction:rtl'><div id=b style='width:300px'></div></div>", -100, 0},
      {"ltr: a wide box starts at the left edge", "<div style='width:200px'><div id=b style='width:300px'></div></div>",
       0, 0},
      {"align=right moves a fixed width", "<div align=right style='width:400px'><div id=b style='width:100px'>"
                                          "</div></div>",
       300, 0},
      {"align=right leaves an auto width", "<div align=right style='width:400px'><div id=b>x</div></div>", 0, 0},
  };
  for (const TLeftCase& c : cases) {
    Load(QString::fromLatin1(c.Body));
    const TElement& b = Get("b");
    EXPECT_FLOAT_EQ(BorderLeft(b), c.Left) << c.Name;
    EXPECT_FLOAT_EQ(b.Style->Used.margin_left.Value, c.MarginLeft) << c.Name;
  }
}

TEST_F(BlockLayout, NegativeFreeSpaceGoesToTheFarMargin) {
  Load(QStringLiteral("<div style='width:200px'><div id=b style='width:300px;margin:0 auto'></div></div>"));
  EXPECT_FLOAT_EQ(Get("b").Style->Used.margin_right.Value, -100.0f);
}

// Alone, a left auto margin lets a box wider than its enclosure stick out to the
// left; the placement then keeps it inside in ltr.
TEST_F(BlockLayout, LeftAutoMarginOfAWideBoxSticksOut) {
  Load(QStringLiteral("<div style='width:200px'><div id=b style='width:300px;margin-left:auto'></div></div>"));
  TElement& b = Get("b");
  float offset = 1.0f;
  EXPECT_FALSE(b.AutoMarginCenter(offset));
  EXPECT_FLOAT_EQ(offset, 0.0f);
  EXPECT_FLOAT_EQ(b.left, b.Enclosure.left - 100.0f);
  EXPECT_FLOAT_EQ(b.width, 300.0f);
  EXPECT_FLOAT_EQ(b.Style->Used.margin_left.Value, 0.0f);
}

// Sizes from style and from the children.
TEST_F(BlockLayout, BlocksTakeTheirHeightFromTheirChildren) {
  Load(QStringLiteral("<div id=p style='padding:3px;border:2px solid'>"
                      "<div style='height:10px;margin-bottom:5px'></div><div style='height:20px'></div></div>"
                      "<div id=fixed style='height:7px'><div style='height:50px'></div></div>"
                      "<div id=limited style='max-height:12px'><div style='height:50px'></div></div>"),
       300.0f);
  const TElement& p = Get("p");
  EXPECT_FLOAT_EQ(p.width, 300.0f);
  EXPECT_FLOAT_EQ(p.height, 2 + 3 + 10 + 5 + 20 + 3 + 2);
  EXPECT_FLOAT_EQ(p.ChildrenEncl.left, 5.0f);
  EXPECT_FLOAT_EQ(p.ChildrenEncl.width, 290.0f);
  EXPECT_FLOAT_EQ(Get("fixed").height, 7.0f);
  EXPECT_FLOAT_EQ(Get("limited").height, 12.0f);
  EXPECT_TRUE(p.HasStatus(TNodeExt::CALCULATEDSIZE));
}

// A child pulled above its parent's content top by a negative margin leaves the
// parent no negative content height.
TEST_F(BlockLayout, ContentAboveTheTopGivesNoNegativeHeight) {
  Load(QStringLiteral("<div id=p style='border-top:1px solid;border-bottom:1px solid'>"
                      "<div style='height:5px;margin-bottom:-20px'></div></div>"));
  EXPECT_FLOAT_EQ(Get("p").height, 2.0f);
}

// An absolutely positioned block gets its static position; its children, and with
// them its size, wait for the positioned boxes' pass.
TEST_F(BlockLayout, AbsoluteBlockGetsItsStaticPosition) {
  Load(QStringLiteral("<div style='height:10px'></div>"
                      "<div id=abs style='position:absolute;width:50px;height:5px'>"
                      "<div id=inner style='height:3px;margin-top:4px'></div></div>"
                      "<div id=next style='height:10px'></div>"));
  const TElement& abs = Get("abs");
  EXPECT_FLOAT_EQ(abs.top, 10.0f);
  EXPECT_FLOAT_EQ(abs.left, 0.0f);
  EXPECT_EQ(Get("inner").lineID, kNoLineID);
  // It leaves the flow as it found it.
  EXPECT_FLOAT_EQ(Get("next").top, 10.0f);
}

// An absolute box placed before a first block whose margin then collapses with its
// parent's moves down with it.
TEST_F(BlockLayout, AbsoluteBeforeAFirstBlockMovesDownWithTheCollapse) {
  Load(QStringLiteral("<div id=p><div id=abs style='position:absolute;height:5px;width:5px'></div>"
                      "<div id=first style='margin-top:25px;height:10px'></div></div>"));
  EXPECT_TRUE(Get("first").HasStatus(TNodeExt::ISFIRSTBLOCKNODE));
  EXPECT_FLOAT_EQ(Get("abs").top, 25.0f);
}

// The node edges with a collapsing and a non-collapsing parent.
TEST_F(BlockLayout, NodeTopFollowsTheParentsCollapse) {
  Load(QStringLiteral("<div id=p><div id=c style='margin-top:20px;height:10px'>"
                      "<div style='margin-top:30px;height:5px'></div></div></div>"));
  const TElement& c = Get("c");
  EXPECT_FLOAT_EQ(c.GetNodeTop(true), c.top + 20.0f);
  EXPECT_FLOAT_EQ(c.GetNodeTop(false), c.top + 20.0f - 30.0f);
}

// Absolutely positioned children take no part in the extent of an auto-height block.
TEST_F(BlockLayout, AbsoluteChildrenDoNotWidenTheExtent) {
  Load(QStringLiteral("<div id=p style='border:1px solid'><div style='height:10px'></div>"
                      "<div style='position:absolute;height:100px;width:500px'></div></div>"),
       300.0f);
  EXPECT_FLOAT_EQ(Get("p").height, 12.0f);
}

// An empty first child's margins collapse on through its parent's top: the block
// after it starts below all of them, and so does the parent's border box, also
// when the parent is the first block of its context.
TEST_F(BlockLayout, EmptyFirstChildKeepsItsMarginsInTheCollapse) {
  struct TCase {
    const char* Name;
    const char* Body;
    float Block;
    float Parent;
  };
  const TCase cases[] = {
      {"inside a bordered box",
       "<div style='border-top:1px solid'><div id=p style='margin-top:8px'><div style='margin:0 0 10px'></div>"
       "<div id=b style='height:20px'></div></div></div>",
       11, 11},
      {"parent without a margin",
       "<div style='border-top:1px solid'><div id=p><div style='margin:0 0 10px'></div>"
       "<div id=b style='height:20px'></div></div></div>",
       11, 11},
      {"at the page's top",
       "<div id=p style='margin-top:8px'><div style='margin:0 0 10px'></div><div id=b style='height:20px'></div>"
       "</div>",
       10, 10},
      {"negative bottom margin",
       "<div style='border-top:1px solid'><div id=p style='margin-top:8px'><div style='margin:0 0 -5px'></div>"
       "<div id=b style='height:20px'></div></div></div>",
       4, 4},
      {"after a previous block",
       "<div style='height:5px'></div><div id=p style='margin-top:8px'><div style='margin:0 0 10px'></div>"
       "<div id=b style='height:20px'></div></div>",
       15, 15},
  };
  for (const TCase& c : cases) {
    Load(QString::fromLatin1(c.Body));
    EXPECT_FLOAT_EQ(BorderTop(Get("b")), c.Block) << c.Name;
    EXPECT_FLOAT_EQ(BorderTop(Get("p")), c.Parent) << c.Name;
  }
}

// An empty block whose own empty first child moves with a later collapse leaves an
// earlier empty sibling where it was.
TEST_F(BlockLayout, CollapseShiftLeavesEarlierEmptySiblings) {
  Load(QStringLiteral("<div style='height:5px'></div><div id=e style='margin-bottom:10px'></div>"
                      "<div id=w style='height:20px'></div><div id=x><div id=inner></div></div>"
                      "<div id=after style='height:5px;margin-top:3px'></div>"));
  EXPECT_FLOAT_EQ(BorderTop(Get("e")), 5);
  EXPECT_FLOAT_EQ(BorderTop(Get("w")), 15);
  EXPECT_FLOAT_EQ(BorderTop(Get("x")), 35);
  EXPECT_FLOAT_EQ(BorderTop(Get("inner")), 35);
  EXPECT_FLOAT_EQ(BorderTop(Get("after")), 38);
}

// A second layout of the same page at the same width gives the same dump.
TEST_F(BlockLayout, SecondLayoutGivesTheSameDump) {
  TElement& html = Load(QStringLiteral("<div style='margin:10px auto;width:300px'><div style='margin-top:20px;"
                                       "height:10px'></div></div><div style='margin:5px 0 30px'></div>"
                                       "<div style='height:10px;margin-top:-5px'></div>"));
  TLayoutDumpOptions options;
  const QString first = DumpLayout(*FDocument, options);
  // The values the layout sets go back to their start, as for a new view size.
  html.firstChild()->SetDefaultValuesFormResize(true);
  html.SetStatus(TNodeExt::PROCESSED, false);
  html.CoordOrigInfo->LineIDList.reset();
  html.CoordOrigInfo->BaselineList.reset();
  html.CoordOrigInfo->AbsFltColNodesList.reset();
  TPrevNodeSet cursor;
  html.HandleNode(cursor);
  EXPECT_EQ(DumpLayout(*FDocument, options).toStdString(), first.toStdString());
}

}  // namespace

namespace {

// A long run of sibling blocks and the deepest nesting the parser builds lay out
// without running out of stack.
TEST_F(BlockLayout, LongRunsAndDeepNestingLayOut) {
  constexpr int kSiblings = 100000;
  QString blocks;
  blocks.reserve(kSiblings * 24);
  for (int i = 0; i < kSiblings; ++i) blocks += QStringLiteral("<div class=b></div>");
  TElement& html = Load(QStringLiteral("<style>.b { height: 1px }</style><div id=run>") + blocks +
                        QStringLiteral("</div>"));
  const TElement& run = Get("run");
  EXPECT_FLOAT_EQ(run.height, kSiblings);
  const auto* const last = dynamic_cast<const TElement*>(run.lastChild());
  ASSERT_NE(last, nullptr);
  EXPECT_FLOAT_EQ(last->top, kSiblings - 1);
  FDocument.reset();
  (void)html;

  // Within the parser's nesting limit every level's margin collapses into one of 1
  // pixel; beyond it the parser stops nesting, and the rest still lays out.
  for (const int levels : {500, 2000}) {
    QString nested;
    for (int i = 0; i < levels; ++i) nested += QStringLiteral("<div style='margin-top:1px'>");
    nested += QStringLiteral("<div id=deepest style='height:2px'></div>");
    Load(nested);
    const TElement& deepest = Get("deepest");
    EXPECT_GE(deepest.lineID, 0) << levels;
    if (levels == 500) {
      EXPECT_FLOAT_EQ(deepest.top, 1.0f);
    }
  }
}

}  // namespace
