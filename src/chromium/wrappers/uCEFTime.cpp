#include "chromium/wrappers/uCEFTime.h"

#include <QDate>

#include <algorithm>

#include "foundation/uDateTime.h"

TDateTime CefTimeToDateTime(const cef_time_t& aTime) {
  TDateTimeParts parts;
  parts.Year = std::clamp(aTime.year, 1, 9999);
  parts.Month = std::clamp(aTime.month, 1, 12);
  parts.Day = std::clamp(aTime.day_of_month, 1, QDate(parts.Year, parts.Month, 1).daysInMonth());
  parts.Hours = std::clamp(aTime.hour, 0, 23);
  parts.Minutes = std::clamp(aTime.minute, 0, 59);
  parts.Seconds = std::clamp(aTime.second, 0, 59);
  parts.Milliseconds = std::clamp(aTime.millisecond, 0, 999);
  TDateTime result = 0;
  return TryEncodeDateTime(parts, result) ? result : 0;
}

cef_time_t DateTimeToCefTime(TDateTime aDateTime) {
  cef_time_t time{};
  TDateTimeParts parts;
  if (!DecodeDateTime(aDateTime, parts)) return time;
  time.year = parts.Year;
  time.month = parts.Month;
  time.day_of_month = parts.Day;
  time.hour = parts.Hours;
  time.minute = parts.Minutes;
  time.second = parts.Seconds;
  time.millisecond = parts.Milliseconds;
  // Qt counts Monday 1 to Sunday 7; the record Sunday 0 to Saturday 6.
  time.day_of_week = QDate(parts.Year, parts.Month, parts.Day).dayOfWeek() % 7;
  return time;
}
