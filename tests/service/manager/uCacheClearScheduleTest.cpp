/*
 * Checks the month arithmetic and the decision whether a cache clear is due, each with a table of
 * dates. Dates are doubles counting days, with the time of day as the fraction, so rows can add
 * days and minutes directly.
 */
#include <gtest/gtest.h>

#include "foundation/uDateTime.h"
#include "service/manager/uCacheClearSchedule.h"

namespace {

// A date that cannot be encoded is reported as a test failure and yields 0, without ending the
// test. The default time is 10:00.
double At(int aYear, int aMonth, int aDay, int aHours = 10, int aMinutes = 0) {
  double Result = 0;
  EXPECT_TRUE(TryEncodeDateTime({aYear, aMonth, aDay, aHours, aMinutes, 0, 0}, Result));
  return Result;
}

struct TIncMonthRow {
  const char* Name;
  double From;
  double Expected;
};

TEST(CacheClearSchedule, IncCalendarMonthClampsTheDayAndKeepsTheTime) {
  // The last row shows where counting starts: one month after 0 is 30 January 1900, so 0 stands
  // for 30 December 1899.
  const TIncMonthRow Rows[] = {
      {"mid month", At(2025, 3, 15), At(2025, 4, 15)},
      {"31 January to 28 February", At(2025, 1, 31), At(2025, 2, 28)},
      {"31 January to 29 February in a leap year", At(2024, 1, 31), At(2024, 2, 29)},
      {"31 March to 30 April", At(2025, 3, 31, 23, 59), At(2025, 4, 30, 23, 59)},
      {"December into the next year", At(2025, 12, 31, 0, 30), At(2026, 1, 31, 0, 30)},
      {"the zero date", 0, At(1900, 1, 30, 0, 0)},
  };
  for (const TIncMonthRow& Row : Rows) EXPECT_DOUBLE_EQ(IncCalendarMonth(Row.From), Row.Expected) << Row.Name;
}

struct TDueRow {
  const char* Name;
  int Interval;
  double Now;
  double LastClear;
  bool Due;
};

TEST(CacheClearSchedule, IntervalDecidesWhetherTheCacheIsCleared) {
  const double Last = At(2025, 1, 31);
  // A day has 1440 minutes.
  const double Minute = 1.0 / 1440;
  // A clear is due strictly after the interval has passed: Last + 1 is not yet due daily, a minute
  // later is. Monthly follows the clamped calendar month, so 31 January leads to 28 February in
  // 2025 but 29 February in 2024. A last clear of 0 lies so far back that daily and monthly are
  // due.
  const TDueRow Rows[] = {
      {"every start, cleared just now", CACHE_CLEAR_AT_EVERY_START, Last, Last, true},
      {"daily, a day exactly", CACHE_CLEAR_DAILY, Last + 1, Last, false},
      {"daily, a minute past a day", CACHE_CLEAR_DAILY, Last + 1 + Minute, Last, true},
      {"weekly, six days", CACHE_CLEAR_WEEKLY, Last + 6, Last, false},
      {"weekly, a minute past seven days", CACHE_CLEAR_WEEKLY, Last + 7 + Minute, Last, true},
      {"monthly, 28 February 10:00 exactly", CACHE_CLEAR_MONTHLY, At(2025, 2, 28), Last, false},
      {"monthly, 28 February 10:01", CACHE_CLEAR_MONTHLY, At(2025, 2, 28, 10, 1), Last, true},
      {"monthly, leap year 28 February 10:01", CACHE_CLEAR_MONTHLY, At(2024, 2, 28, 10, 1), At(2024, 1, 31), false},
      {"monthly, leap year 29 February 10:01", CACHE_CLEAR_MONTHLY, At(2024, 2, 29, 10, 1), At(2024, 1, 31), true},
      {"monthly, never cleared", CACHE_CLEAR_MONTHLY, Last, 0, true},
      {"daily, never cleared", CACHE_CLEAR_DAILY, Last, 0, true},
      {"interval 0 is never", 0, Last + 1000, Last, false},
      {"interval 5 is never", 5, Last + 1000, Last, false},
  };
  for (const TDueRow& Row : Rows)
    EXPECT_EQ(AutomaticCacheClearDue(Row.Interval, Row.Now, Row.LastClear), Row.Due) << Row.Name;
}

}  // namespace
