/*
 * Checks the helpers that pack several small values into message parameters and take them apart
 * again, and a test for overlapping rectangles. The packing tests compare the packed word with an
 * exact number before unpacking it, so a change made alike to both directions is still caught.
 * Values too wide for their place lose their high bits without an error. A packed word with bit 31
 * set is expected as a negative, sign-extended parameter.
 */
#include <gtest/gtest.h>

#include "foundation/uMessageWords.h"

// X goes into the low 16 bits and Y into the high 16, and both are read back as signed. For -5 and
// 7 the halves are 0xFFFB and 0x0007, giving 0x0007FFFB. A coordinate of 40000 is stored as 0x9C40
// and comes back as 40000 - 65536 = -25536, so only -32768 to 32767 survive the trip.
TEST(MessageWords, PointsRoundTripAsSigned16BitHalves) {
  struct Row {
    TPoint In;
    TPoint Out;
    win::LPARAM Word;
  };
  const Row Rows[] = {
      {{-5, 7}, {-5, 7}, 0x0007FFFB},
      {{40000, 0}, {-25536, 0}, 0x00009C40},
      {{0, 40000}, {0, -25536}, -1673527296},  // 0x9C400000, sign-extended
      {{-1, -1}, {-1, -1}, -1},
      {{32767, -32768}, {32767, -32768}, static_cast<win::LPARAM>(static_cast<qint32>(0x80007FFFu))},
      {{65536 + 3, 2 * 65536 + 4}, {3, 4}, 0x00040003},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(testing::Message() << R.In.X << "," << R.In.Y);
    const win::LPARAM Word = PointToLParam(R.In);
    EXPECT_EQ(Word, R.Word);
    EXPECT_EQ(LParamToPoint(Word), R.Out);
  }
  // Only the low 32 bits of the parameter carry the point.
  EXPECT_EQ(LParamToPoint(static_cast<win::LPARAM>(0x1234567800050006LL)), (TPoint{6, 5}));
}

// Two layouts are in play. The engine flags hold Shift in bit 0 and Ctrl in bit 1 and have no
// place for Alt, so Alt alone gives 0. The key message holds Shift, Ctrl and Alt in bits 27, 28
// and 29.
TEST(MessageWords, KeyFlagsKeepShiftCtrlAndAltWhereEachTravels) {
  EXPECT_EQ(FromEngineKeyFlags(ssAlt), 0);
  EXPECT_EQ(FromEngineKeyFlags(ssShift | ssCtrl | ssAlt), 3);
  EXPECT_EQ(FromEngineKeyFlags(TShiftState::fromInt(0x8 | ssCtrl)), 2) << "other bits are ignored";
  EXPECT_EQ(ToEngineKeyFlags(1), TShiftState(ssShift));
  EXPECT_EQ(ToEngineKeyFlags(2), TShiftState(ssCtrl));
  EXPECT_EQ(ToEngineKeyFlags(0xFFFC), TShiftState());

  EXPECT_EQ(KeyMessageToShiftState(0x20000000), TShiftState(ssAlt));
  struct Row {
    TShiftState Shift;
    win::LPARAM KeyData;
    win::LPARAM Word;
  };
  // Only the low 16 bits of KeyData are kept and the upper part is rebuilt from the shift state:
  // 0x001C0001 with Shift becomes 0x08000001, and the 0x001C is gone.
  const Row Rows[] = {
      {TShiftState(), 0x00000001, 0x00000001},
      {ssShift, 0x001C0001, 0x08000001},
      {ssCtrl | ssAlt, 0x0000FFFF, 0x3000FFFF},
      {ssShift | ssCtrl | ssAlt | TShiftState::fromInt(0x40), -1, 0x3800FFFF},
  };
  for (const Row& R : Rows) {
    const win::LPARAM Word = ShiftStateToKeyMessage(R.Shift, R.KeyData);
    EXPECT_EQ(Word, R.Word);
    // The mask is needed for the last row, whose extra 0x40 has no bit in the message and can't
    // come back.
    EXPECT_EQ(KeyMessageToShiftState(Word), R.Shift & (ssShift | ssCtrl | ssAlt));
  }
}

// Doc has 21 bits, Node 21 and Option 22, together the 64 bits of two 32-bit words. The first word
// holds Doc from bit 11 up and the top 11 bits of Node below it; the second holds the low 10 bits
// of Node from bit 22 up and Option below them.
TEST(MessageWords, OptionSelectionSplitsTheNodeIdAcrossTheWords) {
  struct Row {
    int Doc, Node, Option;
    int ExpectDoc, ExpectNode, ExpectOption;
  };
  // The third row fills every field to its limit, so a field that spilled into its neighbour would
  // show. In the last row (1 << 21) + 9 has one bit too many for Doc and comes back as 9.
  const Row Rows[] = {
      {1, 2047, 5, 1, 2047, 5},
      {0, 0, 0, 0, 0, 0},
      {0x1FFFFF, 0x1FFFFF, 0x3FFFFF, 0x1FFFFF, 0x1FFFFF, 0x3FFFFF},
      {1, 1024, 1, 1, 1024, 1},
      {1, 1 << 21, 1 << 22, 1, 0, 0},         // too wide: high bits lost
      {(1 << 21) + 9, 0x200003, 0x400007, 9, 3, 7},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(testing::Message() << R.Doc << "/" << R.Node << "/" << R.Option);
    win::LPARAM First = 0;
    win::LPARAM Second = 0;
    PackOptionSelection(R.Doc, R.Node, R.Option, First, Second);
    // No row expects -1, so a result that was never written can't pass by chance.
    int Doc = -1;
    int Node = -1;
    int Option = -1;
    UnpackOptionSelection(First, Second, Doc, Node, Option);
    EXPECT_EQ(Doc, R.ExpectDoc);
    EXPECT_EQ(Node, R.ExpectNode);
    EXPECT_EQ(Option, R.ExpectOption);
  }
  // Node 2047 = 1 in bit 10 and 1023 below: the top part rides in the first word.
  win::LPARAM First = 0;
  win::LPARAM Second = 0;
  PackOptionSelection(1, 2047, 5, First, Second);
  EXPECT_EQ(First, (1 << 11) | 1);
  EXPECT_EQ(Second, static_cast<win::LPARAM>(static_cast<qint32>((1023u << 22) | 5u))) << "sign-extended";
  // The 1023 fills bits 22 to 31 and so sets the sign bit. Unpacking has to mask after shifting,
  // or the copied sign bits would end up in Node.
  EXPECT_LT(Second, 0);
}

// The right and bottom edges belong to the rectangle: one ending at 10 meets one starting at 10,
// but not one starting at 11.
TEST(MessageWords, RectanglesIntersectWithInclusiveEdges) {
  struct Row {
    TRect A, B;
    bool Expect;
  };
  const Row Rows[] = {
      {{0, 0, 10, 10}, {10, 10, 20, 20}, true},   // corner touch
      {{0, 0, 10, 10}, {11, 0, 20, 10}, false},
      {{0, 0, 10, 10}, {0, 11, 10, 20}, false},
      {{0, 0, 10, 10}, {-20, -20, -1, 5}, false},
      {{0, 0, 10, 10}, {2, 2, 3, 3}, true},        // inside
      {{2, 2, 3, 3}, {0, 0, 10, 10}, true},
      {{0, 0, 10, 10}, {-5, 4, 15, 6}, true},      // crossing
  };
  for (const Row& R : Rows) {
    EXPECT_EQ(RectsIntersect(R.A, R.B), R.Expect);
    // Overlap doesn't depend on the order of the two rectangles, so each row is also run swapped.
    EXPECT_EQ(RectsIntersect(R.B, R.A), R.Expect);
  }
}
