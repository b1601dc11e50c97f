#pragma once
// Date-times as the program stores them: a double counting days since
// 30 December 1899, the fraction being the time of day (before that day the
// fraction still counts forward from midnight: -1.25 is 29 December 1899 06:00);
// 0 stands for an absent date. Also their compact settings-file text, local
// display, UTC conversion with the current time-zone bias, the pieces of the
// cookie-date parser and duration texts. Nothing here throws.
#include <QString>
#include <QtGlobal>

class QDateTime;

struct TDateTimeParts {
  int Year = 0;
  int Month = 0;  // 1 to 12
  int Day = 0;
  int Hours = 0;
  int Minutes = 0;
  int Seconds = 0;
  int Milliseconds = 0;
};

// Years 1 to 9999 of the Gregorian calendar, the day within its month, a valid
// time of day with 0 to 999 milliseconds.
bool TryEncodeDateTime(const TDateTimeParts& aParts, double& aDateTime);
// Rounded to the millisecond; false for NaN, infinities and dates outside the
// years 1 to 9999.
bool DecodeDateTime(double aDateTime, TDateTimeParts& aParts);

// The same day aMonths calendar months later (earlier for a negative count),
// clamped to that month's last day, with the time of day kept; 0 when either
// date-time is no date of the years 1 to 9999.
double IncMonth(double aDateTime, int aMonths);

// Sixteen upper-case hexadecimal digits: day, month, year (four), hours, minutes,
// seconds, milliseconds. Milliseconds of 256 and more take three digits, making
// the text 17 long. 0, and a value that is no date, give sixteen zeros.
QString DateTimeToCompactStr(double aDateTime);
// 0 for a text shorter than 16 characters, all fields 0, or fields that form no
// date-time. A text of exactly 17 characters carries its milliseconds in the last
// three (as DateTimeToCompactStr writes them); otherwise characters after the
// 16th are ignored.
double CompactStrToDateTime(const QString& aText);

// The user locale's short date, followed by a space and its long time unless the
// time of day is exactly midnight.
QString DateTimeToLocalStr(double aDateTime);

void SplitUTCOffset(int aOffset, int& aHours, int& aMinutes, bool& aNonNegative);
int JoinUTCOffset(int aHours, int aMinutes, bool aNonNegative);

// Minutes to add to local time to get UTC, as the system's time zone has it now.
int CurrentTimeZoneBias();
// The bias in force now serves every date, also one in the other season.
double LocalToUTC(double aDateTime);  // 0 stays 0
double UTCToLocal(double aDateTime);
double NowUTC();
// A moment (whatever its time zone) as a UTC day count, to the millisecond; 0 for an
// invalid moment or one outside the years 1 to 9999.
double UTCDateTimeFromQDateTime(const QDateTime& aMoment);
// A UTC day count as a moment in UTC; invalid for 0 and for a value that is no date.
QDateTime QDateTimeFromUTCDateTime(double aDateTime);
// The current local time.
double NowLocal();

// Pieces of the cookie-date parser; each gives -1 for a text it does not take.
int MonthIndexFromText(const QString& aText);    // "jan" 0 to "dec" 11, case-sensitive
int YearFromText(const QString& aText);          // two digits 70-99/00-69, or four above 1600
int WeekdayIndexFromText(const QString& aText);  // "mon"/"monday" 0 to "sun"/"sunday" 6
int DayFromText(const QString& aText);           // one or two digits, 1 to 31
// aMonth counts from 0 (January). aDateTime is 0 unless the result is true.
bool TryEncodeDateTimeParts(int aDay, int aMonth, int aYear, int aHours, int aMinutes, int aSeconds,
                            double& aDateTime);

// A duration as mm:ss, hh:mm:ss or dd:hh:mm:ss.
QString SecondsToTimeText(qint32 aSeconds);
