#include "platform/win/Types.h"

#include <gtest/gtest.h>

// An inclusive rectangle and the exclusive one of the same pixels.
TEST(InclusiveRect, NamesTheSamePixelsAsTheExclusiveRectangle) {
  struct TRow {
    const char* Name;
    TRect Inclusive;
    TRect Exclusive;
    int Width, Height;
    bool Empty;
  };
  const TRow Rows[] = {
      {"one pixel", {5, 7, 5, 7}, {5, 7, 6, 8}, 1, 1, false},
      {"a 10 by 4 box", {0, 0, 9, 3}, {0, 0, 10, 4}, 10, 4, false},
      {"no columns", {3, 0, 2, 4}, {3, 0, 3, 5}, 0, 5, true},
      {"no rows", {0, 3, 4, 2}, {0, 3, 5, 3}, 5, 0, true},
      {"negative coordinates", {-4, -2, -1, 0}, {-4, -2, 0, 1}, 4, 3, false},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    EXPECT_EQ(InclusiveRectToExclusive(Row.Inclusive), Row.Exclusive);
    EXPECT_EQ(InclusiveRectFromExclusive(Row.Exclusive), Row.Inclusive);
    EXPECT_EQ(InclusiveRectWidth(Row.Inclusive), Row.Width);
    EXPECT_EQ(InclusiveRectWidth(Row.Inclusive), Row.Exclusive.Right - Row.Exclusive.Left);
    EXPECT_EQ(InclusiveRectHeight(Row.Inclusive), Row.Height);
    EXPECT_EQ(InclusiveRectIsEmpty(Row.Inclusive), Row.Empty);
  }
}
