#pragma once
// When the start-up completion clears the cache on its own, by the user's
// interval setting and the date of the last clearing (date-times in days since
// 30 December 1899, UTC).

constexpr int CACHE_CLEAR_AT_EVERY_START = 1;
constexpr int CACHE_CLEAR_DAILY = 2;
constexpr int CACHE_CLEAR_WEEKLY = 3;
constexpr int CACHE_CLEAR_MONTHLY = 4;

// The same day one calendar month later, clamped to that month's last day, with
// the time of day kept; 0 when the date-time is no date.
double IncCalendarMonth(double aDateTime);
// Any other interval means never.
bool AutomaticCacheClearDue(int aInterval, double aNow, double aLastClearDate);
