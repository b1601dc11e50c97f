#include "foundation/uFeedDates.h"

#include <QStringView>
#include <algorithm>
#include <cmath>

#include "foundation/uDateTime.h"
#include "foundation/uNumberConversions.h"

namespace {
constexpr double kMinutesPerDay = 1440.0;

// Positions count from 1; a range running past the end is cut short.
QStringView Copy(const QString& aText, qsizetype aPos, qsizetype aCount) {
  if (aPos < 1 || aCount <= 0 || aPos > aText.size()) return {};
  return QStringView(aText).mid(aPos - 1, aCount);
}

bool ReadInt(QStringView aText, int& aValue) { return TryStrToInt32(aText.toString(), aValue); }

// A zone field: an optional sign and digits, at most 10 characters; else 0.
int ZoneField(QStringView aText) {
  int Value = 0;
  return ReadInt(aText, Value) ? Value : 0;
}

// The fraction of a second from its first "." up to the zone, in whole
// milliseconds; 0 when there is none or it is not a number.
int FractionMs(const QString& aText) {
  const qsizetype Dot = aText.indexOf(u'.');
  if (Dot < 0) return 0;
  const qsizetype Colon = aText.indexOf(u':', Dot);
  if (Colon < 0) return 0;
  // The fraction ends before the zone's sign and hours (".345+01:00").
  const qsizetype Length = Colon - Dot - 3;
  if (Length <= 0) return 0;
  float Fraction = 0;
  if (!TryStrToFloatLocale(aText.mid(Dot, Length), Fraction)) return 0;
  // Rounded to microseconds first, so that .345 read as 0.34499999 stays 345.
  const double Micro = std::round(static_cast<double>(Fraction) * 1e6);
  return std::min(999, static_cast<int>(std::trunc(Micro / 1000)));
}

struct TNamedZone {
  const char16_t* Name;
  int Hours;  // added to reach UTC
};
constexpr TNamedZone kNamedZones[] = {{u"UT", 0},  {u"GMT", 0}, {u"EST", 5}, {u"EDT", 4}, {u"CST", 6},
                                      {u"CDT", 5}, {u"MST", 7}, {u"MDT", 6}, {u"PST", 8}, {u"PDT", 7},
                                      {u"Z", 0},   {u"A", 1},   {u"M", 12},  {u"N", -1},  {u"Y", -12}};

const TNamedZone* FindZone(QStringView aName) {
  for (const TNamedZone& Zone : kNamedZones) {
    if (aName == QStringView(Zone.Name)) return &Zone;
  }
  return nullptr;
}

int MonthNumber(QStringView aName) {
  static const char16_t* const kMonths[] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                            u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
  for (int I = 0; I < 12; ++I) {
    if (aName == QStringView(kMonths[I])) return I + 1;
  }
  return 0;
}

bool IsWeekday(QStringView aName) {
  static const char16_t* const kDays[] = {u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat", u"Sun"};
  for (const char16_t* Day : kDays) {
    if (aName == QStringView(Day)) return true;
  }
  return false;
}

// RFC 5322's rule for obsolete two-digit years.
int FullYear(int aTwoDigitYear) { return aTwoDigitYear < 50 ? 2000 + aTwoDigitYear : 1900 + aTwoDigitYear; }
}  // namespace

TDateTime ParseW3CDateTime(const QString& aText) {
  const QString Text = aText.trimmed();
  if (Text.isEmpty()) return 0;
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
  if (!ReadInt(Copy(Text, 1, 4), Year) || !ReadInt(Copy(Text, 6, 2), Month) || !ReadInt(Copy(Text, 9, 2), Day) ||
      !ReadInt(Copy(Text, 12, 2), Hour) || !ReadInt(Copy(Text, 15, 2), Minute) ||
      !ReadInt(Copy(Text, 18, 2), Second)) {
    return 0;
  }
  TDateTime Result = 0;
  if (!TryEncodeDateTime({Year, Month, Day, Hour, Minute, Second, FractionMs(Text)}, Result)) return 0;

  double Zone = 0;
  const qsizetype Colon = Text.indexOf(u':', 17);
  if (Colon >= 0) {
    const int ZoneHours = ZoneField(Copy(Text, Colon - 2, 3));
    const int ZoneMinutes = ZoneField(Copy(Text, Colon + 2, 2));
    // The zone is a time of day like any other; "+25:00" or "+01:75" is no zone.
    if (std::abs(ZoneHours) > 23 || ZoneMinutes < 0 || ZoneMinutes > 59) return 0;
    Zone = (std::abs(ZoneHours) * 60.0 + ZoneMinutes) / kMinutesPerDay;
    if (ZoneHours < 0) Zone = -Zone;
  }
  return UTCToLocal(Result - Zone);
}

TDateTime ParseRFC822DateTime(const QString& aText) {
  const QString Trimmed = aText.trimmed();
  if (Trimmed.isEmpty() || !Trimmed.contains(u',') || !IsWeekday(Copy(Trimmed, 1, 3))) return 0;
  const QString Text = Trimmed.mid(5);

  int Day = 0;
  if (!ReadInt(Copy(Text, 1, 2), Day)) return 0;
  const int Month = MonthNumber(Copy(Text, 4, 3));
  if (Month == 0) return 0;
  int Year = 0;
  qsizetype YearLength = 4;
  if (!ReadInt(Copy(Text, 8, 4), Year)) {
    YearLength = 2;
    if (!ReadInt(Copy(Text, 8, 2), Year) || Year < 0) return 0;
    Year = FullYear(Year);
  }

  qsizetype P = YearLength + 9;
  int Hour = 0, Minute = 0, Second = 0;
  if (!ReadInt(Copy(Text, P, 2), Hour)) return 0;
  P += 3;
  if (!ReadInt(Copy(Text, P, 2), Minute)) return 0;
  P += 3;
  if (!ReadInt(Copy(Text, P, 2), Second)) Second = 0;
  P += 3;

  int ZoneHours = 0;
  const QStringView Z = Copy(Text, P, 3);
  if (!Z.isEmpty() && Z.front() != u'+' && Z.front() != u'-') {
    const TNamedZone* Zone = Z.size() == 3 ? FindZone(Z) : nullptr;
    if (!Zone) Zone = FindZone(Z.first(std::min<qsizetype>(2, Z.size())));
    if (!Zone) Zone = FindZone(Z.first(1));
    if (!Zone) return 0;
    ZoneHours = Zone->Hours;
    P += QStringView(Zone->Name).size();
  }

  const bool OffsetAhead = Copy(Text, P, 1) == u"+";
  ++P;
  int OffsetHours = 0, OffsetMinutes = 0;
  const bool HasOffset = P < Text.size();
  if (HasOffset && (!ReadInt(Copy(Text, P, 2), OffsetHours) || !ReadInt(Copy(Text, P + 2, 2), OffsetMinutes))) {
    return 0;
  }
  // Signs inside the digits ("+-1-5") make no offset.
  if (OffsetHours < 0 || OffsetHours > 23 || OffsetMinutes < 0 || OffsetMinutes > 59) return 0;

  TDateTime Result = 0;
  if (!TryEncodeDateTime({Year, Month, Day, Hour, Minute, Second, 0}, Result)) return 0;
  Result += ZoneHours / 24.0;
  if (HasOffset) {
    const double Offset = (OffsetHours * 60.0 + OffsetMinutes) / kMinutesPerDay;
    Result += OffsetAhead ? -Offset : Offset;
  }
  return UTCToLocal(Result);
}
