// The table grid's arithmetic: counts and sums of an empty grid, the capped
// distributions with their three modes and their remainder, percentages,
// minimums, same-width marks, and a randomised run over generated grids that
// holds every distribution to its promises.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "html/css/uLayoutNumbers.h"
#include "html/layout/uTableInfo.h"

namespace {

// A grid of one row per width, with those widths, minimums and types.
void Grid(TTableInfo& grid, const QList<float>& aWidths, const QList<qint32>& aTypes = {},
          const QList<float>& aMinimums = {}) {
  grid.ColCount = static_cast<qint32>(aWidths.size());
  grid.RowCount = 1;
  grid.SetLengthAndInitializeAll();
  grid.ColWidthLst = aWidths;
  if (!aTypes.isEmpty()) grid.ColumnTypeLst = aTypes;
  if (!aMinimums.isEmpty()) grid.ColMinWidthLst = aMinimums;
}

float Sum(const QList<float>& aList) {
  float sum = 0.0f;
  for (const float value : aList) sum += value;
  return sum;
}

void ExpectWidths(const TTableArray& aGrid, const QList<float>& aExpected) {
  ASSERT_EQ(aGrid.ColWidthLst.size(), aExpected.size());
  for (qsizetype i = 0; i < aExpected.size(); ++i) EXPECT_NEAR(aGrid.ColWidthLst[i], aExpected[i], 0.001f) << i;
}

}  // namespace

TEST(TableArray, AGridWithoutColumnsSumsAndCountsNothingAndDistributesNothing) {
  TTableInfo grid;
  grid.SetLengthAndInitializeAll();
  float sum = 1.0f;
  grid.SumAllWidth(sum);
  EXPECT_EQ(sum, 0.0f);
  grid.SumPercValue(sum);
  EXPECT_EQ(sum, 0.0f);
  grid.SumNonAutoMinWidth(sum);
  EXPECT_EQ(sum, 0.0f);
  EXPECT_EQ(grid.CountAutoColumns(), 0);
  EXPECT_EQ(grid.CountAutoSpannedColumns(), 0);
  EXPECT_EQ(grid.CountPercWidthColumns(), 0);
  float widest = 0.0f;
  grid.GetMaxCalculatedWidth(widest);
  EXPECT_EQ(widest, -2097152.0f);
  grid.IncAllWidths(100.0f, 0.0f);
  grid.IncAutoSpannedWidths(0, 100.0f, 0.0f);
  grid.DecAllWidths(0.0f, 100.0f, 0.0f);
  grid.FL_IncAutoWidths(0, 100.0f);
  grid.FixPercValues();
  grid.KeepMinimumWidths();
  EXPECT_TRUE(grid.ColWidthLst.isEmpty());
  QStringList names;
  QStringList values;
  grid.GetAllPropertiesAsText(names, values);
  ASSERT_EQ(names.size(), values.size());
  EXPECT_EQ(names.first(), QStringLiteral("ColCount"));
  EXPECT_EQ(values[names.indexOf(QStringLiteral("ColWidthLst"))], QString());
  EXPECT_EQ(names.last(), QStringLiteral("OmitFirstPass"));
}

TEST(TableArray, GrowingAutoColumnsScalesThemOrSharesEquallyFromZero) {
  struct Case {
    const char* Name;
    QList<float> Widths;
    float Target;
    float Current;
    qint32 Count;
    QList<float> Expected;
  };
  const Case cases[] = {
      {"proportional, factor 2", {10, 20, 30}, 120, 60, 3, {20, 40, 60}},
      {"all zero, equal shares of 90", {0, 0, 0}, 90, 0, 3, {30, 30, 30}},
      // Told a total of 40, the factor 2 asks for changes of 10, 20 and 30,
      // more than the amount 40: the last column takes its whole change, the
      // middle one the rest, the first keeps its width.
      {"capped at the remainder", {10, 20, 30}, 80, 40, 3, {10, 30, 60}},
      // A count below the eligible columns leaves the lowest ones alone.
      {"count of one", {0, 0, 0}, 90, 0, 1, {0, 0, 90}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TTableInfo grid;
    Grid(grid, c.Widths);
    grid.IncAutoSpannedWidths(c.Count, c.Target, c.Current);
    ExpectWidths(grid, c.Expected);
  }
}

TEST(TableArray, OnlyEligibleColumnsGrowAndTheOthersCountInTheFactor) {
  // A fixed column of 40 beside auto columns 10 and 10: growing the table from
  // 60 to 100 doubles the auto columns' share (f = (100 - 40) / (60 - 40) = 3).
  TTableInfo grid;
  Grid(grid, {10, 40, 10}, {ctAuto, ctFixed, ctAuto});
  grid.IncAutoSpannedWidths(2, 100, 60);
  ExpectWidths(grid, {30, 40, 30});
  TTableInfo fixed;
  Grid(fixed, {10, 40, 10}, {ctAuto, ctFixed, ctAuto});
  fixed.IncFixedWidths(1, 100, 60);
  ExpectWidths(fixed, {10, 80, 10});
}

TEST(TableArray, ShrinkingSkipsColumnsAtTheirMinimumButCountsThem) {
  // Widths 50, 50, 50 over minimums 10, 10, 50: the last column has no room,
  // yet it takes one of the two counted columns, so only the middle one
  // shrinks.
  TTableInfo grid;
  Grid(grid, {50, 50, 50}, {ctAuto, ctAuto, ctAuto}, {10, 10, 50});
  grid.DecAutoWidths(2, 120, 150, 70);
  EXPECT_FLOAT_EQ(grid.ColWidthLst[2], 50);
  EXPECT_LT(grid.ColWidthLst[1], 50);
  EXPECT_FLOAT_EQ(grid.ColWidthLst[0], 50);
  EXPECT_GE(grid.ColWidthLst[1], 10);
}

TEST(TableArray, ShrinkingTowardTheMinimumsKeepsEachColumnsShareOfItsRoom) {
  // Rooms 40 and 80 (widths 50 and 100 over 10 and 20); taking 60 of 120 leaves
  // half of each room.
  TTableInfo grid;
  Grid(grid, {50, 100}, {ctAuto, ctAuto}, {10, 20});
  grid.DecAllWidths(90, 150, 30);
  ExpectWidths(grid, {30, 60});
}

TEST(TableArray, ShrinkingWithEqualWidthAndMinimumTotalsStaysFinite) {
  // The table-wide shrink would divide by the width total less the minimum
  // total.
  TTableInfo grid;
  Grid(grid, {50, 50}, {ctAuto, ctAuto}, {50, 50});
  grid.DecAllWidths(60, 100, 100);
  ExpectWidths(grid, {50, 50});
  TTableInfo zero;
  Grid(zero, {0, 0}, {ctAuto, ctAuto}, {0, 0});
  zero.DecAllWidths(-10, 0, 0);
  ExpectWidths(zero, {0, 0});
  for (const float width : grid.ColWidthLst) EXPECT_TRUE(std::isfinite(width));
}

TEST(TableArray, PercentagesAreCappedAtAHundredInColumnOrder) {
  struct Case {
    QList<float> Percentages;
    QList<float> Expected;
  };
  const Case cases[] = {{{60, 30, 30}, {60, 30, 10}}, {{120, 10}, {100, 0}}, {{50, 50}, {50, 50}}};
  for (const Case& c : cases) {
    TTableInfo grid;
    Grid(grid, QList<float>(c.Percentages.size(), 0.0f));
    grid.ColPercValueLst = c.Percentages;
    grid.FixPercValues();
    for (qsizetype i = 0; i < c.Expected.size(); ++i) EXPECT_FLOAT_EQ(grid.ColPercValueLst[i], c.Expected[i]);
  }
}

TEST(TableArray, ASpanningPercentageSpreadsByWidthOrEquallyOverWidthlessColumns) {
  TTableInfo grid;
  Grid(grid, {100, 300});
  grid.SetPercWidthEx(0, 1, 40);
  EXPECT_FLOAT_EQ(grid.ColPercValueLst[0], 10);
  EXPECT_FLOAT_EQ(grid.ColPercValueLst[1], 30);
  EXPECT_EQ(grid.ColumnTypeLst, (QList<qint32>{ctPercent, ctPercent}));
  // Non-percent columns of no width: equal shares instead of a division by
  // zero.
  TTableInfo empty;
  Grid(empty, {0, 0});
  empty.SetPercWidthEx(0, 1, 40);
  EXPECT_FLOAT_EQ(empty.ColPercValueLst[0], 20);
  EXPECT_FLOAT_EQ(empty.ColPercValueLst[1], 20);
}

TEST(TableArray, TheWidestImpliedTableComesFromThePercentColumns) {
  TTableInfo grid;
  Grid(grid, {100, 50, 70}, {ctPercent, ctPercent, ctAuto});
  grid.ColPercValueLst = {50, 10, 0};
  float widest = 0.0f;
  grid.GetMaxCalculatedWidth(widest);
  EXPECT_FLOAT_EQ(widest, 500);
  grid.CalculateFixedPercWidths(300);
  ExpectWidths(grid, {150, 30, 70});
}

TEST(TableArray, SameWidthMarksAllowLessThanTheTolerance) {
  TTableInfo grid;
  Grid(grid, {100, 100});
  grid.CopyWidthLst2();
  grid.ColWidthLst = {100.01f, 100.02f};
  grid.SetColSameWidthLst();
  EXPECT_EQ(grid.ColSameWidthLst, (QList<bool>{true, false}));
}

TEST(TableArray, MinimumsRiseToTheEstimatesAndWidthsToTheMinimums) {
  TTableInfo grid;
  Grid(grid, {45, 80});
  grid.ColMinWidthLst = {40, 10};
  grid.ColEstWidthLst = {50, 5};
  grid.KeepMinimumWidths();
  EXPECT_FLOAT_EQ(grid.ColMinWidthLst[0], 50);
  ExpectWidths(grid, {50, 80});
  EXPECT_FLOAT_EQ(grid.ColMinWidthLst[1], 10);
}

TEST(TableArray, ASecondPassClearsTheBordersButKeepsThePercentMark) {
  TTableInfo grid;
  Grid(grid, {10, 20}, {ctAuto, ctPercent});
  grid.SetHasPercWidths();
  grid.ColumnTypeLst = {ctAuto, ctAuto};
  grid.SetHasPercWidths();
  EXPECT_TRUE(grid.HasPercWidths);
  grid.BorderTop = 5;
  grid.BorderHeight = 7;
  grid.OmitFirstPass = true;
  grid.Initialize2ndPass();
  EXPECT_EQ(grid.BorderTop, 0.0f);
  EXPECT_EQ(grid.BorderHeight, 0.0f);
  EXPECT_FALSE(grid.OmitFirstPass);
  EXPECT_TRUE(grid.HasPercWidths);
}

TEST(TableArray, HeightsInEqualShareModeAreSetToTheShare) {
  TTableInfo grid;
  grid.ColCount = 0;
  grid.RowCount = 3;
  grid.SetLengthAndInitializeAll();
  grid.IncAllHeights(90, 0, 0, 2);
  EXPECT_EQ(grid.ColHeightLst, (QList<float>{30, 30, 30}));
  grid.IncAllHeights(150, 60, 1, 2);
  EXPECT_EQ(grid.ColHeightLst, (QList<float>{30, 75, 75}));
}

// Generated grids: every distribution keeps its total within what it promises,
// never takes a width below its minimum (or a minimum above its width) and
// never yields an infinite or undefined value, the zero-denominator cases
// included.
TEST(TableArray, RandomGridsKeepTheirPromises) {
  std::mt19937 random(62);
  std::uniform_int_distribution<int> columnCount(0, 6);
  std::uniform_int_distribution<int> typeOf(1, 4);
  std::uniform_int_distribution<int> coin(0, 3);
  std::uniform_real_distribution<float> length(0.0f, 300.0f);
  const auto allFinite = [](const TTableArray& aGrid) {
    for (const QList<float>* list : {&aGrid.ColWidthLst, &aGrid.ColMinWidthLst, &aGrid.ColPercValueLst})
      for (const float value : *list)
        if (!std::isfinite(value)) return false;
    return true;
  };
  for (int round = 0; round < 4000; ++round) {
    TTableInfo grid;
    grid.ColCount = columnCount(random);
    grid.RowCount = 1;
    grid.SetLengthAndInitializeAll();
    for (qint32 i = 0; i < grid.ColCount; ++i) {
      // Zero widths and equal minimums are frequent: they reach the zero modes.
      const float width = coin(random) == 0 ? 0.0f : length(random);
      grid.ColWidthLst[i] = width;
      grid.ColMinWidthLst[i] = coin(random) == 0 ? width : width * (length(random) / 300.0f);
      grid.ColumnTypeLst[i] = typeOf(random);
      grid.ColPercValueLst[i] = coin(random) == 0 ? 0.0f : length(random) / 3.0f;
    }
    float total = 0.0f;
    float minimum = 0.0f;
    grid.SumAllWidth(total);
    grid.SumAllMinWidth(minimum);
    const float delta = length(random);
    const QList<float> before = grid.ColWidthLst;
    const QList<float> minimums = grid.ColMinWidthLst;
    switch (round % 6) {
      case 0: grid.IncAllWidths(total + delta, total); break;
      case 1: grid.IncAutoSpannedWidths(grid.CountAutoSpannedColumns(), total + delta, total); break;
      case 2: grid.DecAllWidths(qMax(minimum, total - delta), total, minimum); break;
      case 3: grid.DecAutoWidths(grid.CountAutoColumns(), qMax(minimum, total - delta), total, minimum); break;
      case 4: grid.SetPercWidthEx(0, grid.ColCount - 1, delta / 3.0f); break;
      case 5:
        if (grid.ColCount > 0) {
          float sumMin = 0.0f;
          grid.SumAllMinWidthEx(0, grid.ColCount - 1, sumMin);
          grid.SC_IncAllMinWidths(sumMin + delta, sumMin, total, total + delta, 0, grid.ColCount - 1);
        }
        break;
    }
    SCOPED_TRACE(round);
    ASSERT_TRUE(allFinite(grid));
    const float after = Sum(grid.ColWidthLst);
    const float tolerance = 0.02f * static_cast<float>(grid.ColCount + 1) + 0.001f * total;
    switch (round % 6) {
      case 0:
      case 1:
        // Grown by at most the amount, and never shrunk.
        EXPECT_LE(after, total + delta + tolerance);
        for (qint32 i = 0; i < grid.ColCount; ++i) EXPECT_GE(grid.ColWidthLst[i], before[i] - 0.001f);
        break;
      case 2:
      case 3:
        EXPECT_GE(after, qMax(minimum, total - delta) - tolerance);
        for (qint32 i = 0; i < grid.ColCount; ++i) {
          EXPECT_LE(grid.ColWidthLst[i], before[i] + 0.001f);
          EXPECT_GE(grid.ColWidthLst[i], qMin(before[i], minimums[i]) - kLayoutEpsilon);
        }
        break;
      case 5:
        for (qint32 i = 0; i < grid.ColCount; ++i)
          EXPECT_LE(grid.ColMinWidthLst[i], qMax(grid.ColWidthLst[i], minimums[i]) + kLayoutEpsilon);
        break;
      default: break;
    }
  }
}
