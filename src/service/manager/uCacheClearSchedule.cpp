/*
 * Decides from the interval and two date-times whether the cache is due for clearing.
 */
#include "service/manager/uCacheClearSchedule.h"

#include <QDate>

#include "foundation/uDateTime.h"

double IncCalendarMonth(double aDateTime) {
  TDateTimeParts Parts;
  if (!DecodeDateTime(aDateTime, Parts)) return 0;
  if (++Parts.Month > 12) {
    Parts.Month = 1;
    ++Parts.Year;
  }
  // The clamp needs the new month and year: 31 January becomes 28 February, or 29 in a leap year,
  // and 31 December becomes 31 January of the next year.
  const int DaysInMonth = QDate(Parts.Year, Parts.Month, 1).daysInMonth();
  if (Parts.Day > DaysInMonth) Parts.Day = DaysInMonth;
  double Result = 0;
  return TryEncodeDateTime(Parts, Result) ? Result : 0;
}

bool AutomaticCacheClearDue(int aInterval, double aNow, double aLastClearDate) {
  switch (aInterval) {
    case CACHE_CLEAR_AT_EVERY_START:
      return true;
    case CACHE_CLEAR_DAILY:
      return aNow - aLastClearDate > 1;
    case CACHE_CLEAR_WEEKLY:
      return aNow - aLastClearDate > 7;
    case CACHE_CLEAR_MONTHLY: {
      const double Due = IncCalendarMonth(aLastClearDate);
      // 0 reports a date that could not be converted, which must not count as due.
      return Due != 0 && aNow > Due;
    }
    default:
      return false;
  }
}
