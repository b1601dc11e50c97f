// The runtime's time record against time_t, doubles (seconds since 1970, UTC) and now.
#include <QDateTime>
#include <QTimeZone>

#include "platform/runtimes/chromium/capi/cef_exports.h"

namespace {

// The record read as UTC; invalid fields give an invalid date-time.
QDateTime ToDateTime(const cef_time_t* aTime) {
  if (aTime == nullptr) return {};
  const QDate date(aTime->year, aTime->month, aTime->day_of_month);
  const QTime time(aTime->hour, aTime->minute, aTime->second, aTime->millisecond);
  if (!date.isValid() || !time.isValid()) return {};
  return QDateTime(date, time, QTimeZone::utc());
}

int FromDateTime(const QDateTime& aDateTime, cef_time_t* aTime) {
  if (aTime == nullptr || !aDateTime.isValid()) return 0;
  const QDateTime utc = aDateTime.toUTC();
  aTime->year = utc.date().year();
  aTime->month = utc.date().month();
  aTime->day_of_week = utc.date().dayOfWeek() % 7;  // Qt counts Monday 1 ... Sunday 7
  aTime->day_of_month = utc.date().day();
  aTime->hour = utc.time().hour();
  aTime->minute = utc.time().minute();
  aTime->second = utc.time().second();
  aTime->millisecond = utc.time().msec();
  return 1;
}

}  // namespace

CEF_EXPORT int cef_time_to_timet(const cef_time_t* cef_time, time_t* time) {
  const QDateTime dateTime = ToDateTime(cef_time);
  if (time == nullptr || !dateTime.isValid()) return 0;
  *time = static_cast<time_t>(dateTime.toSecsSinceEpoch());
  return 1;
}

CEF_EXPORT int cef_time_from_timet(time_t time, cef_time_t* cef_time) {
  return FromDateTime(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(time), QTimeZone::utc()), cef_time);
}

CEF_EXPORT int cef_time_to_doublet(const cef_time_t* cef_time, double* time) {
  const QDateTime dateTime = ToDateTime(cef_time);
  if (time == nullptr || !dateTime.isValid()) return 0;
  *time = static_cast<double>(dateTime.toMSecsSinceEpoch()) / 1000.0;
  return 1;
}

CEF_EXPORT int cef_time_from_doublet(double time, cef_time_t* cef_time) {
  // Beyond year 9999 or before year 1 the record has no meaning.
  constexpr double CLimit = 253402300800.0;
  if (!(time > -CLimit && time < CLimit)) return 0;
  return FromDateTime(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(time * 1000.0), QTimeZone::utc()), cef_time);
}

CEF_EXPORT int cef_time_now(cef_time_t* cef_time) { return FromDateTime(QDateTime::currentDateTimeUtc(), cef_time); }

CEF_EXPORT int cef_time_delta(const cef_time_t* cef_time1, const cef_time_t* cef_time2, long long* delta) {
  const QDateTime first = ToDateTime(cef_time1);
  const QDateTime second = ToDateTime(cef_time2);
  if (delta == nullptr || !first.isValid() || !second.isValid()) return 0;
  *delta = static_cast<long long>(first.msecsTo(second));
  return 1;
}
