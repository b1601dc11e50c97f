/*
 * Converts between calendar fields and date-times held as a double count of days, and builds month
 * arithmetic, hexadecimal settings text, locale display and parsing helpers on that.
 * TryEncodeDateTime and DecodeDateTime are the gate: the month and text conversions of whole
 * date-times pass through them, so the range checks sit there and a refusal surfaces as 0, empty
 * text, zeros or false. Both work on a whole day number counted from 1970, shifted by
 * kUnixEpochOffset. The clock and time-zone functions ask the system afresh on each call, and
 * nothing but constant tables is kept between calls.
 */
#include "foundation/uDateTime.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <memory>

#include "foundation/uNumberConversions.h"
#include "foundation/uUserLocale.h"

namespace {

constexpr qint64 kMSecsPerDay = 86'400'000;
// Day 0 of the date-time, 30 December 1899, counted from 1 January 1970.
constexpr qint64 kUnixEpochOffset = -25'569;
// 1 January of the year 1 and of the year 10000, as date-times.
constexpr double kMinDateTime = -693'593.0;
constexpr double kMaxDateTimeExclusive = 2'958'466.0;

// Days since 1 January 1970 of a proleptic Gregorian date (H. Hinnant's algorithm).
qint64 DaysFromCivil(qint64 aYear, int aMonth, int aDay) {
  // The year is counted from March, so a leap day falls at its very end and shifts no later month.
  // January and February therefore belong to the year before.
  aYear -= aMonth <= 2 ? 1 : 0;
  // Division truncates toward zero, so negative years are first moved down by 399. That rounds the
  // era downward and keeps YearOfEra within 0 to 399.
  const qint64 Era = (aYear >= 0 ? aYear : aYear - 399) / 400;
  const qint64 YearOfEra = aYear - Era * 400;
  // The fraction 153/5 reproduces the run of 31- and 30-day months from March on: April is month 1
  // and gives 155 / 5 = 31 days before it, May gives 308 / 5 = 61.
  const qint64 DayOfYear = (153 * (aMonth > 2 ? aMonth - 3 : aMonth + 9) + 2) / 5 + aDay - 1;
  const qint64 DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
  // An era of 400 years has 146,097 days, and 719,468 days lie between 1 March of the year 0 and 1
  // January 1970. For that January day the sum is 4 * 146,097 + 135,080 - 719,468 = 0.
  return Era * 146'097 + DayOfEra - 719'468;
}

// The inverse of DaysFromCivil, by the same March-based eras. Only day, month and year are
// written; the time fields of aParts stay as they were.
void CivilFromDays(qint64 aDays, TDateTimeParts& aParts) {
  aDays += 719'468;
  const qint64 Era = (aDays >= 0 ? aDays : aDays - 146'096) / 146'097;
  const qint64 DayOfEra = aDays - Era * 146'097;
  // The leap days are taken out before dividing by 365. Day 1460 is the 29 February that ends the
  // fourth year: 1460 - 1 = 1459 gives year 3, where a plain division would already say 4.
  const qint64 YearOfEra = (DayOfEra - DayOfEra / 1460 + DayOfEra / 36'524 - DayOfEra / 146'096) / 365;
  const qint64 DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
  // Undoes the 153/5 month formula: day 30 gives 152 / 153 = 0, still March, and day 31 gives 157
  // / 153 = 1, April.
  const qint64 MonthIndex = (5 * DayOfYear + 2) / 153;
  aParts.Day = static_cast<int>(DayOfYear - (153 * MonthIndex + 2) / 5 + 1);
  aParts.Month = static_cast<int>(MonthIndex < 10 ? MonthIndex + 3 : MonthIndex - 9);
  // January and February go back to the following calendar year. This needs aParts.Month, so the
  // month has to be set first.
  aParts.Year = static_cast<int>(YearOfEra + Era * 400 + (aParts.Month <= 2 ? 1 : 0));
}

bool IsLeapYear(int aYear) { return (aYear % 4 == 0 && aYear % 100 != 0) || aYear % 400 == 0; }

// aMonth must be 1 to 12, since it indexes the table unchecked.
int DaysInMonth(int aYear, int aMonth) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return aMonth == 2 && IsLeapYear(aYear) ? 29 : kDays[static_cast<size_t>(aMonth - 1)];
}

// True for an empty text, so callers must check the length themselves. Digits of other scripts are
// refused.
bool IsAsciiDigits(const QString& aText) {
  for (const QChar C : aText)
    if (C < u'0' || C > u'9') return false;
  return true;
}

// aWidth is a minimum: nothing is cut off, so 300 with width 2 gives "12C".
QString HexField(int aValue, int aWidth) {
  return QString::number(aValue, 16).toUpper().rightJustified(aWidth, u'0');
}

// ICU's short dates write two-digit years in many locales; the program shows
// whole years, as the desktop's short date format does.
icu::UnicodeString WithFullYear(const icu::UnicodeString& aPattern) {
  icu::UnicodeString Result;
  bool Quoted = false;
  for (int32_t i = 0; i < aPattern.length(); ++i) {
    const char16_t C = aPattern.charAt(i);
    if (C == u'\'') Quoted = !Quoted;
    // Only a run of exactly two y outside quotes is replaced; the looks ahead and back leave
    // "yyyy" alone. A single y makes ICU write the whole year, so "M/d/yy" becomes "M/d/y".
    if (!Quoted && C == u'y' && i + 1 < aPattern.length() && aPattern.charAt(i + 1) == u'y' &&
        (i + 2 >= aPattern.length() || aPattern.charAt(i + 2) != u'y') && (i == 0 || aPattern.charAt(i - 1) != u'y')) {
      Result.append(u'y');
      ++i;
      continue;
    }
    Result.append(C);
  }
  return Result;
}

// Formats wall-clock parts as the user locale writes them. The parts are handed
// to ICU as a UTC instant and formatted in UTC, so no time zone shifts them.
QString FormatLocal(const TDateTimeParts& aParts, bool aWithTime) {
  UErrorCode Status = U_ZERO_ERROR;
  const icu::Locale Locale = icu::Locale::forLanguageTag(UserLocaleName().toStdString(), Status);
  if (U_FAILURE(Status)) return {};
  std::unique_ptr<icu::DateFormat> DateFormat(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, Locale));
  if (!DateFormat) return {};
  // Only a SimpleDateFormat has a pattern to rewrite; another kind of formatter keeps its own year
  // style.
  if (auto* Simple = dynamic_cast<icu::SimpleDateFormat*>(DateFormat.get())) {
    icu::UnicodeString Pattern;
    Simple->toPattern(Pattern);
    Simple->applyPattern(WithFullYear(Pattern));
  }
  const UDate Instant = static_cast<UDate>(
      (DaysFromCivil(aParts.Year, aParts.Month, aParts.Day) * kMSecsPerDay) +
      ((aParts.Hours * 3600LL + aParts.Minutes * 60LL + aParts.Seconds) * 1000LL + aParts.Milliseconds));
  // The formatter takes ownership of the zone. Without it ICU would apply the default time zone
  // and could shift the hour or even the day.
  DateFormat->adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
  icu::UnicodeString Text;
  DateFormat->format(Instant, Text);
  if (aWithTime) {
    // The medium style is the desktop's long time: seconds, no zone name.
    std::unique_ptr<icu::DateFormat> TimeFormat(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, Locale));
    if (!TimeFormat) return {};
    TimeFormat->adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    Text.append(u' ');
    // ICU's format appends to the text, so the time lands after the date and the space.
    TimeFormat->format(Instant, Text);
  }
  // The buffer need not end in a zero, so the length is passed along; the QString makes its own
  // copy.
  return QString(reinterpret_cast<const QChar*>(Text.getBuffer()), Text.length());
}

}  // namespace

bool TryEncodeDateTime(const TDateTimeParts& aParts, double& aDateTime) {
  // The month is tested before DaysInMonth is reached, which protects its table lookup. On any
  // refusal aDateTime keeps its old value.
  if (aParts.Year < 1 || aParts.Year > 9999 || aParts.Month < 1 || aParts.Month > 12 || aParts.Day < 1 ||
      aParts.Day > DaysInMonth(aParts.Year, aParts.Month))
    return false;
  if (aParts.Hours < 0 || aParts.Hours > 23 || aParts.Minutes < 0 || aParts.Minutes > 59 || aParts.Seconds < 0 ||
      aParts.Seconds > 59 || aParts.Milliseconds < 0 || aParts.Milliseconds > 999)
    return false;
  const double Date = static_cast<double>(DaysFromCivil(aParts.Year, aParts.Month, aParts.Day) - kUnixEpochOffset);
  const double Time =
      static_cast<double>((aParts.Hours * 3600LL + aParts.Minutes * 60LL + aParts.Seconds) * 1000LL +
                          aParts.Milliseconds) /
      static_cast<double>(kMSecsPerDay);
  // Before day 0 the time is subtracted, so the fraction still reads as time since midnight: day
  // -1 at 06:00 is -1 - 0.25 = -1.25.
  aDateTime = Date >= 0 ? Date + Time : Date - Time;
  return true;
}

bool DecodeDateTime(double aDateTime, TDateTimeParts& aParts) {
  // The lower limit lies a day below kMinDateTime because fractions there grow downward: 1 January
  // of the year 1 at 18:00 is -693593.75. Checking first also keeps the rounding below within
  // range of a 64-bit integer.
  if (!std::isfinite(aDateTime) || aDateTime <= kMinDateTime - 1 || aDateTime >= kMaxDateTimeExclusive) return false;
  // The whole value is rounded before it is split, so a time a hair short of midnight carries into
  // the next day and never yields 1000 milliseconds.
  const qint64 Total = std::llround(aDateTime * static_cast<double>(kMSecsPerDay));
  const qint64 Days = Total / kMSecsPerDay;  // toward zero: the fraction is the time either side of day 0
  qint64 Time = Total % kMSecsPerDay;
  if (Time < 0) Time = -Time;
  CivilFromDays(Days + kUnixEpochOffset, aParts);
  // Rounding can still push a value at either limit into the year 0 or 10000. By now the date
  // fields of aParts are overwritten, so they mean nothing after false.
  if (aParts.Year < 1 || aParts.Year > 9999) return false;
  aParts.Hours = static_cast<int>(Time / 3'600'000);
  aParts.Minutes = static_cast<int>(Time / 60'000 % 60);
  aParts.Seconds = static_cast<int>(Time / 1000 % 60);
  aParts.Milliseconds = static_cast<int>(Time % 1000);
  return true;
}

double IncMonth(double aDateTime, int aMonths) {
  TDateTimeParts Parts;
  if (!DecodeDateTime(aDateTime, Parts)) return 0;
  // Months are counted from the year 0 in 64 bits, so no aMonths can overflow. Index 12 is January
  // of the year 1, and 120,000 would be January of the year 10000.
  const qint64 MonthIndex = qint64{Parts.Year} * 12 + (Parts.Month - 1) + aMonths;
  if (MonthIndex < 12 || MonthIndex >= qint64{10000} * 12) return 0;
  Parts.Year = static_cast<int>(MonthIndex / 12);
  Parts.Month = static_cast<int>(MonthIndex % 12) + 1;
  // Without the clamp, 31 January 2023 plus one month would be 31 February and fail to encode;
  // this makes it 28 February.
  Parts.Day = std::min(Parts.Day, DaysInMonth(Parts.Year, Parts.Month));
  double Result = 0;
  return TryEncodeDateTime(Parts, Result) ? Result : 0;
}

QString DateTimeToCompactStr(double aDateTime) {
  TDateTimeParts Parts;
  // Zero has to be caught here, as it would otherwise decode as a real day, 30 December 1899.
  if (aDateTime == 0 || !DecodeDateTime(aDateTime, Parts)) return QString(16, u'0');
  return HexField(Parts.Day, 2) + HexField(Parts.Month, 2) + HexField(Parts.Year, 4) + HexField(Parts.Hours, 2) +
         HexField(Parts.Minutes, 2) + HexField(Parts.Seconds, 2) + HexField(Parts.Milliseconds, 2);
}

double CompactStrToDateTime(const QString& aText) {
  if (aText.size() < 16) return 0;
  TDateTimeParts Parts;
  Parts.Day = HexTextToByte(aText.mid(0, 2));
  Parts.Month = HexTextToByte(aText.mid(2, 2));
  Parts.Year = HexTextToWord(aText.mid(4, 4));
  Parts.Hours = HexTextToByte(aText.mid(8, 2));
  Parts.Minutes = HexTextToByte(aText.mid(10, 2));
  Parts.Seconds = HexTextToByte(aText.mid(12, 2));
  // Reading two of the three digits a writer used for 256 ms and more would give
  // 300 ms back as 18 ms.
  Parts.Milliseconds = aText.size() == 17 ? HexTextToWord(aText.mid(14, 3)) : HexTextToByte(aText.mid(14, 2));
  if (Parts.Day == 0 && Parts.Month == 0 && Parts.Year == 0 && Parts.Hours == 0 && Parts.Minutes == 0 &&
      Parts.Seconds == 0 && Parts.Milliseconds == 0)
    return 0;
  double Result = 0;
  return TryEncodeDateTime(Parts, Result) ? Result : 0;
}

QString DateTimeToLocalStr(double aDateTime) {
  TDateTimeParts Parts;
  if (!DecodeDateTime(aDateTime, Parts)) return {};
  const bool Midnight = Parts.Hours == 0 && Parts.Minutes == 0 && Parts.Seconds == 0 && Parts.Milliseconds == 0;
  // The time is left out only when all four fields are zero; a single millisecond past midnight
  // brings it back.
  return FormatLocal(Parts, !Midnight);
}

// Splits an offset in minutes into a sign and non-negative parts: -330 gives 5, 30 and false.
// Hours wrap at 24, so JoinUTCOffset restores only offsets shorter than a day.
void SplitUTCOffset(int aOffset, int& aHours, int& aMinutes, bool& aNonNegative) {
  aNonNegative = aOffset >= 0;
  // Widened before negating, because the smallest int has no positive counterpart in 32 bits.
  const qint64 Absolute = aOffset < 0 ? -static_cast<qint64>(aOffset) : aOffset;
  qint64 Hours = Absolute / 60;
  if (Hours > 23) Hours %= 24;
  aHours = static_cast<int>(Hours);
  aMinutes = static_cast<int>(Absolute % 60);
}

int JoinUTCOffset(int aHours, int aMinutes, bool aNonNegative) {
  const qint64 Offset = static_cast<qint64>(aHours) * 60 + aMinutes;
  return static_cast<int>(aNonNegative ? Offset : -Offset);
}

int CurrentTimeZoneBias() {
  const std::time_t Now = std::time(nullptr);
  std::tm Local{};
  if (!::localtime_r(&Now, &Local)) return 0;
  // tm_gmtoff is seconds east of UTC, daylight saving included, so the sign is turned: two hours
  // east is 7200 and gives -120.
  return static_cast<int>(-Local.tm_gmtoff / 60);
}

double LocalToUTC(double aDateTime) {
  if (aDateTime == 0) return 0;
  return aDateTime + CurrentTimeZoneBias() / 1440.0;
}

double UTCToLocal(double aDateTime) { return aDateTime - CurrentTimeZoneBias() / 1440.0; }

double NowLocal() {
  timespec Now{};
  ::clock_gettime(CLOCK_REALTIME, &Now);
  std::tm Local{};
  // The offset is looked up for the very second just read, so a change of season cannot fall
  // between the two.
  const long Offset = ::localtime_r(&Now.tv_sec, &Local) ? Local.tm_gmtoff : 0;
  const qint64 MSecs = (static_cast<qint64>(Now.tv_sec) + Offset) * 1000 + Now.tv_nsec / 1'000'000;
  // kUnixEpochOffset is negative, so subtracting it adds 25,569 days to the count from 1970.
  return static_cast<double>(MSecs) / static_cast<double>(kMSecsPerDay) - static_cast<double>(kUnixEpochOffset);
}

double NowUTC() { return LocalToUTC(NowLocal()); }

int MonthIndexFromText(const QString& aText) {
  // The position in the list is the result, so the order matters. It counts from 0, as
  // TryEncodeDateTimeParts expects its month.
  static const QStringList kMonths{QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"),
                                   QStringLiteral("apr"), QStringLiteral("may"), QStringLiteral("jun"),
                                   QStringLiteral("jul"), QStringLiteral("aug"), QStringLiteral("sep"),
                                   QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dec")};
  return static_cast<int>(kMonths.indexOf(aText));
}

int YearFromText(const QString& aText) {
  if (!IsAsciiDigits(aText)) return -1;
  if (aText.size() == 2) {
    const int Value = aText.toInt();
    // The century turns at 70: "70" is 1970 and "69" is 2069.
    return Value >= 70 ? 1900 + Value : 2000 + Value;
  }
  if (aText.size() == 4) {
    const int Value = aText.toInt();
    return Value > 1600 ? Value : -1;
  }
  return -1;
}

int WeekdayIndexFromText(const QString& aText) {
  static const QStringList kShort{QStringLiteral("mon"), QStringLiteral("tue"), QStringLiteral("wed"),
                                  QStringLiteral("thu"), QStringLiteral("fri"), QStringLiteral("sat"),
                                  QStringLiteral("sun")};
  static const QStringList kLong{QStringLiteral("monday"),   QStringLiteral("tuesday"), QStringLiteral("wednesday"),
                                 QStringLiteral("thursday"), QStringLiteral("friday"),  QStringLiteral("saturday"),
                                 QStringLiteral("sunday")};
  for (const QChar C : aText)
    if (!((C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z'))) return -1;
  const qsizetype Short = kShort.indexOf(aText);
  // Both lists run from Monday in the same order, so a short and a long name of one day give the
  // same index.
  if (Short >= 0) return static_cast<int>(Short);
  return static_cast<int>(kLong.indexOf(aText));
}

int DayFromText(const QString& aText) {
  if (aText.isEmpty() || aText.size() > 2 || !IsAsciiDigits(aText)) return -1;
  const int Day = aText.toInt();
  // The month is unknown here, so 31 passes for any month; TryEncodeDateTime later refuses a 31
  // February.
  return Day >= 1 && Day <= 31 ? Day : -1;
}

bool TryEncodeDateTimeParts(int aDay, int aMonth, int aYear, int aHours, int aMinutes, int aSeconds,
                            double& aDateTime) {
  aDateTime = 0;
  // Checked before the 1 is added below, which could overflow for the largest int.
  if (aMonth < 0 || aMonth > 11) return false;
  TDateTimeParts Parts;
  Parts.Year = aYear;
  Parts.Month = aMonth + 1;
  Parts.Day = aDay;
  Parts.Hours = aHours;
  Parts.Minutes = aMinutes;
  Parts.Seconds = aSeconds;
  double Result = 0;
  if (!TryEncodeDateTime(Parts, Result)) return false;
  aDateTime = Result;
  return true;
}

QString SecondsToTimeText(qint32 aSeconds) {
  const qint32 Days = aSeconds / 86'400;
  qint32 Rest = aSeconds % 86'400;
  const qint32 Hours = Rest / 3600;
  Rest %= 3600;
  // Built from the right, larger units being put in front: 3725 seconds leave 125 after the hour,
  // giving "02:05" and then "01:02:05".
  QString Text = IntToStrPadded(Rest / 60, 2) + u':' + IntToStrPadded(Rest % 60, 2);
  if (Hours > 0) Text.prepend(IntToStrPadded(Hours, 2) + u':');
  if (Days > 0) Text.prepend(IntToStrPadded(Days, 2) + u':');
  return Text;
}
