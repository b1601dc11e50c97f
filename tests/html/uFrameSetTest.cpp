// Frame sets: their rows and columns resolved against the room they have, and the
// size and place of each cell for the frames and frame sets inside them.
#include <gtest/gtest.h>

#include <QStringList>

#include "RenderedPage.h"
#include "html/css/uCSSValueTypes.h"
#include "html/elements/uFRAMESET_Element.h"
#include "html/elements/uFRAME_Element.h"
#include "html/layout/uFinalRects.h"

namespace {
// Checks frame set layout at three levels: a parsed length list resolved against a given room,
// whole rendered pages whose frames report their border boxes, and frame sets put together by
// hand. Lists go into FCols and FRows, ResolveFrameSizes turns them into FCalcCols and FCalcRows,
// and a frame's FFrameViewIdx then picks its cell out of that grid. Where no layout runs, a test
// has to do these steps itself and in this order, and number the children with SetFrameIndex,
// before a nested element can be asked for its size.
constexpr quint8 kPct = kValueTypePercent;
constexpr quint8 kPx = kValueTypePx;

// One list, the pixels it may fill, and the entries expected back. A percentage comes back as a
// percentage and a star share as pixels, so unit and number are both part of the result.
struct TResolution {
  const char* List;
  float Available;
  std::vector<TDoubleTypeStyle> Expected;
};

TEST(FrameSet, ListsResolveAgainstTheirRoom) {
  // Stars share what the fixed entries leave: 100,* in 600 gives 100 and 500. Without a star the
  // entries are stretched to fill the room: 200,600 in 1000 grows by 1.25 to 250 and 750. Where
  // both kinds meet, pixels go first and percentages take the rest: 30%,500 becomes 50% and 500,
  // 80%,400 shrinks to 60% and 400, and 10%,1200 is cut to 0% and 1000. Zeros share equally, and
  // an unreadable entry counts as 0 pixels.
  const TResolution cases[] = {
      {"100,*", 600, {{100, kPx}, {500, kPx}}},
      {"1*,2*", 600, {{200, kPx}, {400, kPx}}},
      {"*,*,*", 600, {{200, kPx}, {200, kPx}, {200, kPx}}},
      {"25%,25%", 800, {{50, kPct}, {50, kPct}}},
      {"200,600", 1000, {{250, kPx}, {750, kPx}}},
      {"200px,600px", 1000, {{250, kPx}, {750, kPx}}},
      {"30%,500", 1000, {{50, kPct}, {500, kPx}}},
      {"80%,400", 1000, {{60, kPct}, {400, kPx}}},
      {"10%,1200", 1000, {{0, kPct}, {1000, kPx}}},
      {"0,0", 900, {{450, kPx}, {450, kPx}}},
      {"wide,*", 1000, {{0, kPx}, {1000, kPx}}},
      // Weights below 0 count as 0: no negative frame.
      {"-1*,1*", 1000, {{0, kPx}, {1000, kPx}}},
      {"-1*,3*", 1000, {{0, kPx}, {1000, kPx}}},
      {"-1*,-2*", 1000, {{0, kPx}, {0, kPx}}},
      // A unit is taken as pixels.
      {"2em,*", 100, {{2, kPx}, {98, kPx}}},
      {"100,*", 0, {{0, kPx}, {0, kPx}}},
  };
  for (const TResolution& c : cases) {
    SCOPED_TRACE(testing::Message() << c.List << " in " << c.Available);
    TDoubleTypeDynArray resolved;
    ResolveFrameSizes(ParseMultiLengthList(QString::fromLatin1(c.List)), c.Available, resolved);
    // Stops here on a wrong count, because the loop below uses the same index for both lists.
    ASSERT_EQ(resolved.size(), c.Expected.size());
    for (size_t i = 0; i < resolved.size(); ++i) {
      EXPECT_EQ(resolved[i].ValueType, c.Expected[i].ValueType) << i;
      EXPECT_NEAR(resolved[i].Value, c.Expected[i].Value, 0.001) << i;
    }
  }
}

// The edges are inclusive: a box 800 wide that starts at 0 has Right 799, so a width is Right -
// Left + 1.
TRect Border(const TElement& aElement) { return aElement.GetFinalBorderRect(); }

// Directly under HTML a frame set takes the whole view port; its frames take
// their cells row by row. A view beyond the grid fails its queries and flows as a
// block of no height.
TEST(FrameSet, FramesTakeTheirCells) {
  // In a view 800 wide and 600 high, 30% is 240 pixels and the star column gets 560; the rows are
  // 100 and 500. That makes four cells for five frames, so the last frame has none.
  const auto document = RenderWholePage(
      QStringLiteral("<!DOCTYPE html><html><head></head><frameset id=s rows='100,*' cols='30%,*'>"
                     "<frame id=a><frame id=b><frame id=c><frame id=d><frame id=e>"
                     "<noframes style='display:block !important'>No frames</noframes></frameset></html>"),
      RenderOptions(800.0f));
  const auto byId = [&document](const char* aId) {
    return dynamic_cast<TFrameView*>(document->HTMLNode()->SearchAnchorNode(QString::fromLatin1(aId)));
  };
  const TFrameView* const frameSet = byId("s");
  ASSERT_NE(frameSet, nullptr);
  EXPECT_EQ(Border(*frameSet), (TRect{0, 0, 799, 599}));
  EXPECT_EQ(Border(*byId("a")), (TRect{0, 0, 239, 99}));
  EXPECT_EQ(Border(*byId("b")), (TRect{240, 0, 799, 99}));
  EXPECT_EQ(Border(*byId("c")), (TRect{0, 100, 239, 599}));
  // Index 3 with two columns is row 1, column 1: left is the 240 of the first column, top the 100
  // of the first row.
  EXPECT_EQ(Border(*byId("d")), (TRect{240, 100, 799, 599}));
  const TFrameView* const fifth = byId("e");
  // Numbering runs on past the grid, whose cells are 0 to 3.
  EXPECT_EQ(fifth->FFrameViewIdx, 4);
  // Start values that show what a failed query writes: the height is cleared, the width stays as
  // it was.
  TDoubleTypeStyle width{1, 1};
  TDoubleTypeStyle height{1, 1};
  EXPECT_FALSE(fifth->GetSize(width, height));
  EXPECT_EQ(height, (TDoubleTypeStyle{0, 0}));
  EXPECT_EQ(width, (TDoubleTypeStyle{1, 1}));
  EXPECT_EQ(fifth->Style->Computed.height.ValueType, kValueTypeInvalid);
  // With inclusive edges a height of 0 means that Bottom is one less than Top.
  EXPECT_EQ(Border(*fifth).Bottom - Border(*fifth).Top + 1, 0);
  // NOFRAMES never shows, whatever its own style says.
  const TNode* last = frameSet->lastChild();
  while (last != nullptr && last->nodeName() != QStringLiteral("noframes")) last = last->previousSibling();
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(dynamic_cast<const TElement*>(last)->Style->FSp_Ignore);
  QStringList names;
  QStringList values;
  frameSet->GetAllPropertiesAsText(names, values);
  // The percentage is kept as written, while the star has become 800 - 240 = 560 pixels.
  EXPECT_EQ(values.at(names.indexOf(QStringLiteral("CalcCols"))), QStringLiteral("30%,560px"));
  EXPECT_EQ(values.at(names.indexOf(QStringLiteral("FrameViewIdx"))), QStringLiteral("-1"));
}

TEST(FrameSet, MissingAndEmptyLists) {
  const auto document = RenderWholePage(
      QStringLiteral("<!DOCTYPE html><html><frameset id=s rows='*,*'><frame id=a><frame id=b></frameset></html>"),
      RenderOptions(400.0f));
  const auto* const frameSet =
      dynamic_cast<TFRAMESET_Element*>(document->HTMLNode()->SearchAnchorNode(QStringLiteral("s")));
  ASSERT_NE(frameSet, nullptr);
  // No cols: one column of 100 percent.
  EXPECT_EQ(frameSet->ColCount(), 1);
  EXPECT_EQ(frameSet->RowCount(), 2);
  TDoubleTypeStyle width;
  TDoubleTypeStyle height;
  // With one column, index 1 is the second row; each star row gets half of 600.
  ASSERT_TRUE(frameSet->GetFrameSize(1, width, height));
  EXPECT_EQ(width, (TDoubleTypeStyle{100, kPct}));
  EXPECT_EQ(height, (TDoubleTypeStyle{300, kPx}));
  float left = -1;
  float top = -1;
  // Positions are in pixels, so the caller passes the room that percentages are taken of.
  ASSERT_TRUE(frameSet->GetFramePosition(1, 400, 600, left, top));
  EXPECT_EQ(left, 0.0f);
  EXPECT_EQ(top, 300.0f);
  EXPECT_FALSE(frameSet->GetFrameSize(-1, width, height));

  // An empty list parses to no columns, so even index 0 has no cell. One resolved row is set by
  // hand, which leaves the columns as the missing part.
  TFRAMESET_Element empty(nullptr);
  empty.FCols = ParseMultiLengthList(QString());
  empty.FRows = ParseMultiLengthList(QStringLiteral("100%"));
  empty.FCalcRows.assign(1, {});
  EXPECT_EQ(empty.ColCount(), 0);
  EXPECT_FALSE(empty.GetFrameSize(0, width, height));
  EXPECT_FALSE(empty.GetFramePosition(0, 100, 100, left, top));
}

// The parser keeps frame sets out of frame sets, so a nested one is put together
// here: it takes its parent's cell like a frame, and hands out its own.
TEST(FrameSet, NestedFrameSetTakesItsCell) {
  TFRAMESET_Element outer(nullptr);
  outer.FCols = ParseMultiLengthList(QStringLiteral("200,*"));
  outer.FRows = ParseMultiLengthList(QStringLiteral("100%"));
  // No layout runs here, so the resolved lists that the size and position queries need are filled
  // by hand.
  ResolveFrameSizes(outer.FCols, 1000, outer.FCalcCols);
  ResolveFrameSizes(outer.FRows, 600, outer.FCalcRows);
  // appendChild takes over the unique_ptr and hands back the node; the cast restores the type just
  // created.
  auto* const first = static_cast<TFRAME_Element*>(outer.appendChild(std::make_unique<TFRAME_Element>(nullptr)));
  auto* const inner =
      static_cast<TFRAMESET_Element*>(outer.appendChild(std::make_unique<TFRAMESET_Element>(nullptr)));
  auto* const innerFrame = static_cast<TFRAME_Element*>(inner->appendChild(std::make_unique<TFRAME_Element>(nullptr)));
  // One call on the outer set also numbers the nested one, where counting starts again at 0.
  outer.SetFrameIndex();
  EXPECT_EQ(outer.FFrameViewIdx, -1);
  EXPECT_EQ(first->FFrameViewIdx, 0);
  EXPECT_EQ(inner->FFrameViewIdx, 1);
  EXPECT_EQ(innerFrame->FFrameViewIdx, 0);
  TDoubleTypeStyle width;
  TDoubleTypeStyle height;
  // The nested set reads its cell from its parent: index 1 is the star column, 1000 - 200 = 800
  // pixels.
  ASSERT_TRUE(inner->GetSize(width, height));
  EXPECT_EQ(width, (TDoubleTypeStyle{800, kPx}));
  EXPECT_EQ(height, (TDoubleTypeStyle{100, kPct}));
  float left = 0;
  float top = 0;
  ASSERT_TRUE(outer.GetFramePosition(inner->FFrameViewIdx, 1000, 600, left, top));
  EXPECT_EQ(left, 200.0f);
  EXPECT_EQ(top, 0.0f);
}
}  // namespace
