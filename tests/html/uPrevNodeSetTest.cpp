// The line cursor: closing lines, starting lines, copies and the nodes it records.
#include <gtest/gtest.h>

#include <memory>

#include "html/layout/uNodeExt.h"

namespace {
// A node on a line with its bottom at aBottom.
std::unique_ptr<TNodeExt> OnLine(qint32 aLineID, float aBottom, quint8 aAlign = kVerticalAlignBaseline) {
  auto node = std::make_unique<TNodeExt>(nullptr, QStringLiteral("n"));
  node->lineID = aLineID;
  // The bottom is inclusive, top + height - 1: for aBottom 20 the node runs from 11 with height
  // 10, and 11 + 10 - 1 gives 20 again.
  node->top = aBottom - 9.0f;
  node->height = 10.0f;
  // Static is the plain case; a test that needs a positioned node overwrites this afterwards.
  node->Style->Computed.position = kPositionStatic;
  node->Style->Computed.vertical_align.ValueType = aAlign;
  return node;
}
}  // namespace

TEST(PrevNodeSet, AddNewLineOnAnEmptyLine) {
  TPrevNodeSet cursor;
  const auto block = OnLine(0, 10);
  const auto floated = OnLine(0, 30);
  // The Prev pointers hold nodes of an earlier line while nothing is recorded for the current one,
  // so closing the line has to leave them null instead of carrying the old nodes on.
  cursor.PrevInLine = block.get();
  cursor.PrevBlock = block.get();
  cursor.PrevFloat = floated.get();
  cursor.x = 17;
  cursor.LineID = 2;
  cursor.FirstLine = false;
  cursor.HasPreviousNBSP = true;
  cursor.ClearedByBR = true;
  cursor.AddNewLine();
  EXPECT_EQ(cursor.PrevInLine, nullptr);
  EXPECT_EQ(cursor.PrevBlock, nullptr);
  EXPECT_EQ(cursor.PrevFloat, nullptr);
  EXPECT_FALSE(cursor.HasPreviousNBSP);
  EXPECT_FALSE(cursor.ClearedByBR);
  // The pen, the line and the first-line mark are the caller's.
  EXPECT_EQ(cursor.x, 17);
  EXPECT_EQ(cursor.LineID, 2);
  EXPECT_FALSE(cursor.FirstLine);

  // A line with a node and a float: the node is what the next block goes below.
  cursor.SetPrevFirstSameLineID(block.get());
  // The float is recorded apart from the in-line node, so closing the line can hand each to its
  // own pointer: the node to PrevInLine and PrevBlock, the float to PrevFloat. The same-line
  // pointers are then empty for the next line.
  cursor.SameLineFloat = floated.get();
  cursor.AddNewLine();
  EXPECT_EQ(cursor.PrevInLine, block.get());
  EXPECT_EQ(cursor.PrevBlock, block.get());
  EXPECT_EQ(cursor.PrevFloat, floated.get());
  EXPECT_EQ(cursor.SameLineFloat, nullptr);
  EXPECT_EQ(cursor.PrevSameLineIDMaxBottom, nullptr);
  EXPECT_EQ(cursor.FirstSameLineID, nullptr);

  cursor.FirstInlinePos = false;
  // The line was 2 and becomes 3, not 5: the argument is the new line number, not an amount to
  // add.
  cursor.IncLineID(3);
  EXPECT_EQ(cursor.LineID, 3);
  EXPECT_TRUE(cursor.FirstInlinePos);
}

TEST(PrevNodeSet, LowestNodeOfTheHighestLine) {
  struct Row {
    const char* what;
    qint32 firstLine;
    float firstBottom;
    quint8 firstAlign;
    qint32 secondLine;
    float secondBottom;
    bool replaced;
  };
  // The alignment given is the first node's; the second is always on the baseline. Top alignment
  // gives way to an equal bottom, but not to a higher one such as 19 against 20.
  const Row rows[] = {
      {"lower by 0.01 counts as equal", 4, 20.0f, kVerticalAlignBaseline, 4, 20.01f, false},
      {"equal, the first aligned top", 4, 20.0f, kVerticalAlignTop, 4, 20.01f, true},
      {"clearly lower", 4, 20.0f, kVerticalAlignBaseline, 4, 21.0f, true},
      {"higher", 4, 20.0f, kVerticalAlignTop, 4, 19.0f, false},
      {"an earlier line never", 4, 20.0f, kVerticalAlignBaseline, 3, 90.0f, false},
      {"a later line always", 4, 20.0f, kVerticalAlignBaseline, 5, 1.0f, true},
  };
  for (const Row& row : rows) {
    const auto first = OnLine(row.firstLine, row.firstBottom, row.firstAlign);
    const auto second = OnLine(row.secondLine, row.secondBottom);
    TPrevNodeSet cursor;
    // The order matters: the first call fills the empty cursor, the second has to win against it.
    cursor.SetPrevSameLineID(first.get());
    cursor.SetPrevSameLineID(second.get());
    EXPECT_EQ(cursor.PrevSameLineIDMaxBottom, row.replaced ? second.get() : first.get()) << row.what;
  }
}

TEST(PrevNodeSet, PositionedAndAnchoredNodesNeverOpenALine) {
  const auto absolute = OnLine(1, 5);
  absolute->Style->Computed.position = kPositionAbsolute;
  const auto anchored = OnLine(1, 5);
  // This node stays static, so the status alone keeps it from opening the line.
  anchored->SetStatus(TNodeExt::ANCHOREDTOP, true);
  const auto relative = OnLine(1, 5);
  relative->Style->Computed.position = kPositionRelative;
  TPrevNodeSet cursor;
  cursor.SetPrevFirstSameLineID(absolute.get());
  EXPECT_EQ(cursor.FirstSameLineID, nullptr);
  EXPECT_EQ(cursor.PrevSameLineID, absolute.get());
  cursor.SetPrevFirstSameLineID(anchored.get());
  EXPECT_EQ(cursor.FirstSameLineID, nullptr);
  EXPECT_EQ(cursor.PrevSameLineID, anchored.get());
  // The two nodes before left the opening place empty, so the third one recorded still takes it.
  cursor.SetPrevFirstSameLineID(relative.get());
  EXPECT_EQ(cursor.FirstSameLineID, relative.get());
  // A second node of the same line does not take the place.
  const auto next = OnLine(1, 5);
  cursor.SetPrevFirstSameLineID(next.get());
  EXPECT_EQ(cursor.FirstSameLineID, relative.get());
  EXPECT_EQ(cursor.PrevSameLineID, next.get());
}

TEST(PrevNodeSet, CopyKeepsItsOwnPen) {
  const auto node = OnLine(6, 5);
  TPrevNodeSet source;
  source.x = 40;
  source.LineID = 6;
  source.PrevBlock = node.get();
  source.ClearedNode = node.get();
  source.ForcedClearAll = true;
  source.FirstLine = false;
  TPrevNodeSet copy;
  // A pen of 3 differs from the source's 40 and from the 0 of Initialize, so a copied or reset pen
  // would show.
  copy.x = 3;
  copy.CopyFrom(source);
  EXPECT_EQ(copy.x, 3);
  EXPECT_EQ(copy.LineID, 6);
  EXPECT_EQ(copy.PrevBlock, node.get());
  EXPECT_EQ(copy.ClearedNode, node.get());
  EXPECT_TRUE(copy.ForcedClearAll);
  EXPECT_FALSE(copy.FirstLine);
  // Unlike CopyFrom, Initialize resets the pen too.
  copy.Initialize();
  EXPECT_EQ(copy.x, 0);
  EXPECT_EQ(copy.PrevBlock, nullptr);
  EXPECT_TRUE(copy.FirstLine);
}
