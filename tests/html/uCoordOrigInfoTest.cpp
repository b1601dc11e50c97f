// The coordinate-system context: its line and baseline lists and its float searches.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/uUserLocale.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uNodeExt.h"

namespace {
// Makes the nodes and owns them for the length of a test, as the contexts are handed plain
// pointers. The tests declare it before the context, so the nodes outlive it. Pointers already
// given out stay valid when the vector grows, since it moves only the owning pointers and not the
// nodes.
struct TNodes {
  std::vector<std::unique_ptr<TNodeExt>> Owned;
  TNodeExt* Make(qint32 aID, qint32 aLineID) {
    auto node = std::make_unique<TNodeExt>(nullptr, QStringLiteral("n"));
    node->InternalID = aID;
    node->lineID = aLineID;
    // Static is set explicitly because the context treats positioned nodes differently; a test
    // that needs another position changes it afterwards.
    node->Style->Computed.position = kPositionStatic;
    Owned.push_back(std::move(node));
    return Owned.back().get();
  }
  // A float of that side from aTop to aTop + aHeight - 1.
  TNodeExt* Float(qint32 aID, quint8 aSide, float aTop, float aHeight, float aLeft = 0, float aWidth = 10) {
    TNodeExt* const node = Make(aID, 0);
    node->Style->Computed.css_float = aSide;
    node->top = aTop;
    node->height = aHeight;
    node->left = aLeft;
    node->width = aWidth;
    return node;
  }
};
}  // namespace

// The next ID is the line ID of the last entry plus one, or 0 for an empty list, so it depends on
// the list staying sorted.
TEST(CoordOrigInfo, LineIDsKeepTheFirstNodeInOrder) {
  TNodes nodes;
  TCoordOrigInfo context;
  EXPECT_EQ(context.GetNextLineID(), 0);
  TNodeExt* const line0 = nodes.Make(1, 0);
  context.AddLineIDNode(line0);
  EXPECT_EQ(context.GetNextLineID(), 1);
  TNodeExt* const line2 = nodes.Make(2, 2);
  TNodeExt* const line1 = nodes.Make(3, 1);
  TNodeExt* const secondOnLine1 = nodes.Make(4, 1);
  context.AddLineIDNode(line2);
  context.AddLineIDNode(line1);
  context.AddLineIDNode(secondOnLine1);
  ASSERT_EQ(context.LineIDList->Count(), 3);
  EXPECT_EQ((*context.LineIDList)[0], line0);
  EXPECT_EQ((*context.LineIDList)[1], line1);
  EXPECT_EQ((*context.LineIDList)[2], line2);
  EXPECT_EQ(context.GetNextLineID(), 3);
  context.RemoveLineIDNode(line2);
  EXPECT_EQ(context.GetNextLineID(), 2);
}

// A line has one entry in the baseline list. An inline modifier holds the place only until a node
// that is not one arrives; after that the entry does not change.
TEST(CoordOrigInfo, BaselineNodes) {
  TNodes nodes;
  TCoordOrigInfo context;
  EXPECT_EQ(context.GetLastNode(), nullptr);
  TNodeExt* const modifier = nodes.Make(1, 0);
  modifier->Style->FCo_IsInLineModifier = true;
  TNodeExt* const otherModifier = nodes.Make(2, 0);
  otherModifier->Style->FCo_IsInLineModifier = true;
  TNodeExt* const plain = nodes.Make(3, 0);
  TNodeExt* const laterPlain = nodes.Make(4, 0);
  context.AddBaseLineNode(modifier);
  context.AddBaseLineNode(otherModifier);
  // Between two modifiers the earlier one stays.
  EXPECT_EQ((*context.BaselineList)[0], modifier);
  context.AddBaseLineNode(plain);
  EXPECT_EQ((*context.BaselineList)[0], plain);
  context.AddBaseLineNode(laterPlain);
  EXPECT_EQ((*context.BaselineList)[0], plain);
  // Floats, positioned, anchored and unplaced nodes stand for no line.
  TNodeExt* const floated = nodes.Float(5, kFloatLeft, 0, 5);
  floated->lineID = 1;
  TNodeExt* const absolute = nodes.Make(6, 1);
  absolute->Style->Computed.position = kPositionAbsolute;
  TNodeExt* const anchored = nodes.Make(7, 1);
  anchored->SetStatus(TNodeExt::ANCHOREDTOP, true);
  TNodeExt* const unplaced = nodes.Make(8, -2);
  for (TNodeExt* node : {floated, absolute, anchored, unplaced}) context.AddBaseLineNode(node);
  EXPECT_EQ(context.GetBaselineListCount(), 1);

  // The baseline of a line reaches a node on it; a line without entry gives unset.
  plain->baseline = 14;
  TNodeExt* const reader = nodes.Make(9, 0);
  context.GetBaseLine(*reader);
  EXPECT_EQ(reader->baseline, 14);
  reader->lineID = 5;
  context.GetBaseLine(*reader);
  EXPECT_EQ(reader->baseline, kUnsetLength);
  EXPECT_EQ(context.SearchBaselineNode(5), -1);

  // Only inline-positioned entries count as the last node.
  EXPECT_EQ(context.GetLastNode(), nullptr);
  // Marking the node as an inline block is enough; it does not have to be added again.
  plain->Style->FCo_IsInLineBlock = true;
  TNodeExt* const line1 = nodes.Make(10, 1);
  context.AddBaseLineNode(line1);
  EXPECT_EQ(context.GetLastNode(), plain);
  qint32 index = 1;
  // No entry from index 1 on is inline-positioned. The index comes back as 2, the length of the
  // list, while the node is still the last one looked at, so a miss shows in the index and not in
  // the node.
  EXPECT_EQ(context.GetInlinePosNodeAtIndex(index), line1);
  EXPECT_EQ(index, 2);
  index = 0;
  EXPECT_EQ(context.GetInlinePosNodeAtIndex(index), plain);
  EXPECT_EQ(index, 0);
}

// A context that has never been given a float must answer all of these without failing. What
// happens to the output differs, so callers cannot treat every search alike.
TEST(CoordOrigInfo, SearchesBeforeAnyFloatFindNothing) {
  const TCoordOrigInfo context;
  TNodeExt* node = nullptr;
  float bottom = 0;
  EXPECT_FALSE(context.SearchMaxFloatLeftBottom(node, bottom));
  // The 0 put in before is overwritten: a failed search for a bottom reports unset.
  EXPECT_EQ(bottom, kUnsetLength);
  EXPECT_FALSE(context.SearchMaxFloatRightBottom(node, bottom));
  EXPECT_FALSE(context.SearchMaxFloatBottom(node, bottom));
  EXPECT_FALSE(context.SearchMaxFloatBottomExt(node, bottom, 0));
  EXPECT_EQ(context.SearchFloatingNode(10, true, true), nullptr);
  float top = 5;
  EXPECT_FALSE(context.GetLastFloatTop(top));
  // The same holds for the top, where the 5 is lost.
  EXPECT_EQ(top, kUnsetLength);
  float lineBox = 7;
  EXPECT_FALSE(context.GetFirstFloatLineBox(0, lineBox));
  EXPECT_FALSE(context.GetFirstAbsoluteLineBox(0, lineBox));
  // The line box searches leave the variable alone when they find nothing, so the 7 is still there
  // after both.
  EXPECT_EQ(lineBox, 7);
  TNodeExt* left = nullptr;
  TNodeExt* right = nullptr;
  float leftBottom = 0;
  float rightBottom = 0;
  context.SearchMarginNodes(left, right, leftBottom, rightBottom, 100, 0, 99, false);
  EXPECT_EQ(left, nullptr);
  EXPECT_EQ(right, nullptr);
}

TEST(CoordOrigInfo, FloatSearches) {
  TNodes nodes;
  TCoordOrigInfo context;
  // The bottom of a float is top + height - 1, which gives 19 here, 19.01 for the right float and
  // 14 for the later left one.
  TNodeExt* const left = nodes.Float(10, kFloatLeft, 0, 20.0f);
  TNodeExt* const right = nodes.Float(11, kFloatRight, 0, 20.01f);
  TNodeExt* const laterLeft = nodes.Float(20, kFloatLeft, 0, 15.0f);
  context.AddFloatingNode(left);
  context.AddFloatingNode(right);
  context.AddFloatingNode(laterLeft);
  // Bottoms 0.01 apart are equal: the float laid out first.
  EXPECT_EQ(context.SearchFloatingNode(10, true, true), left);
  EXPECT_EQ(context.SearchFloatingNode(10, false, true), right);
  TNodeExt* found = nullptr;
  float bottom = 0;
  EXPECT_TRUE(context.SearchMaxFloatBottom(found, bottom));
  // The right float reaches 0.01 lower, but that counts as equal and the earlier float is kept.
  EXPECT_EQ(found, left);
  // The ID is an exclusive lower limit: float 10 itself is left out, which leaves float 20 with
  // its bottom of 14.
  EXPECT_TRUE(context.SearchMaxFloatLeftBottomExt(found, bottom, 10));
  EXPECT_EQ(found, laterLeft);
  EXPECT_EQ(bottom, 14.0f);
  // The only right float has ID 11, so nothing lies beyond the limit.
  EXPECT_FALSE(context.SearchMaxFloatRightBottomExt(found, bottom, 11));
  float top = 0;
  EXPECT_TRUE(context.GetLastFloatTop(top));
  // Moves the floats with an ID above 10 down by 5; float 10 stays where it is.
  context.IncFloatTop(5, 10);
  EXPECT_EQ(left->top, 0);
  EXPECT_EQ(right->top, 5);
  EXPECT_TRUE(context.GetFirstFloatLineBox(10, top));
  // The first float after ID 10 is the right one, whose top was just moved from 0 to 5.
  EXPECT_EQ(top, 5);
}

TEST(CoordOrigInfo, MarginNodes) {
  TNodes nodes;
  TCoordOrigInfo context;
  TNodeExt* const flat = nodes.Float(1, kFloatLeft, 10, 0.0f, 0, 50);
  TNodeExt* const right = nodes.Float(2, kFloatRight, 0, 30, 300, 20);
  TNodeExt* const after = nodes.Float(9, kFloatLeft, 0, 30, 0, 80);
  context.AddFloatingNode(flat);
  context.AddFloatingNode(right);
  context.AddFloatingNode(after);
  // The outputs are reset before each search, so that a node found by one call cannot pass for a
  // result of the next.
  const auto search = [&](bool aFirstPass, TNodeExt*& aLeft, TNodeExt*& aRight, float& aLeftBottom) {
    aLeft = nullptr;
    aRight = nullptr;
    aLeftBottom = kUnsetLength;
    float rightBottom = kUnsetLength;
    context.SearchMarginNodes(aLeft, aRight, aLeftBottom, rightBottom, 20, 5, 5, aFirstPass);
  };
  TNodeExt* leftNode = nullptr;
  TNodeExt* rightNode = nullptr;
  float leftBottom = 0;
  // The zero-height float narrows nothing; the float laid out after the node does
  // not count.
  search(false, leftNode, rightNode, leftBottom);
  EXPECT_EQ(leftNode, nullptr);
  // The right float, from 0 to 29, is the only one left to count.
  EXPECT_EQ(rightNode, right);
  // In a first pass the right float is a left margin node.
  search(true, leftNode, rightNode, leftBottom);
  EXPECT_EQ(leftNode, right);
  EXPECT_EQ(rightNode, nullptr);
  // The bottom goes to the left side together with the node: 0 + 30 - 1 is 29.
  EXPECT_EQ(leftBottom, 29);
}

TEST(CoordOrigInfo, InspectorRows) {
  // The locale is shared by the whole program, so it is saved here and put back at the end for the
  // other tests.
  const QString saved = UserLocaleName();
  // The expected texts depend on the locale: another one could write 12.5 with a comma.
  ASSERT_TRUE(SetUserLocaleName(QStringLiteral("en-US")));
  TCoordOrigInfo context;
  context.OldUsedWidth = 12.5f;
  context.ClipRect = {1, 2, 3, 4};
  QStringList names;
  QStringList values;
  context.GetAllPropertiesAsText(names, values);
  // The size has to be right before the fixed positions below are read. They pin the order of the
  // rows as well as their texts, so a new row shifts them.
  ASSERT_EQ(names.size(), 12);
  EXPECT_EQ(names.first(), QStringLiteral("CoordOrigInfo.EstimatedMinWidth"));
  EXPECT_EQ(names[5], QStringLiteral("CoordOrigInfo.OldUsedWidth"));
  EXPECT_EQ(values[5], QStringLiteral("12.5"));
  EXPECT_EQ(names.last(), QStringLiteral("CoordOrigInfo.ClipRect"));
  EXPECT_EQ(values.last(), QStringLiteral("(1, 2, 3, 4)"));
  SetUserLocaleName(saved);
}
