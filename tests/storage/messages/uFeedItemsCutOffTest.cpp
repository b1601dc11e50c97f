/*
 * Checks the date that FeedItemsCutOff derives from an auto-delete code, using a fixed noon of 31
 * March 2024 as now and a table of expected values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/uDateTime.h"
#include "storage/messages/uFeedItemsCutOff.h"

namespace {
double At(int aYear, int aMonth, int aDay, int aHours = 12) {
  double Result = 0;
  EXPECT_TRUE(TryEncodeDateTime({aYear, aMonth, aDay, aHours, 0, 0, 0}, Result));
  return Result;
}
}  // namespace

TEST(FeedItemsCutOff, EachAutoDeleteCodeCountsBackFromNow) {
  const double Now = At(2024, 3, 31);
  struct TRow {
    int Code;
    double CutOff;
  };
  // Codes 1 to 6 subtract days, 7 to 11 calendar months; codes outside 1 to 11 give 0, no cut-off.
  const std::vector<TRow> Rows = {
      {0, 0},
      {1, Now - 1},
      {2, Now - 2},
      {3, Now - 3},
      {4, Now - 7},
      {5, Now - 14},
      {6, Now - 21},
      {7, At(2024, 2, 29)},   // one month back ends on the shorter month's last day
      {8, At(2024, 1, 31)},
      {9, At(2023, 12, 31)},
      {10, At(2023, 9, 30)},
      {11, At(2023, 3, 31)},
      {12, 0},
      {-1, 0},
  };
  for (const TRow& Row : Rows) EXPECT_DOUBLE_EQ(FeedItemsCutOff(Row.Code, Now), Row.CutOff) << Row.Code;
}
