#include "foundation/uDateTime.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <tuple>

#include "foundation/uUserLocale.h"
#include "support/ExternalTool.h"
#include "support/PinnedTimeZone.h"

namespace {

double Encode(int aYear, int aMonth, int aDay, int aHours = 0, int aMinutes = 0, int aSeconds = 0, int aMSecs = 0) {
  double Result = 0;
  EXPECT_TRUE(TryEncodeDateTime({aYear, aMonth, aDay, aHours, aMinutes, aSeconds, aMSecs}, Result));
  return Result;
}

void ExpectParts(double aDateTime, const TDateTimeParts& aExpected) {
  TDateTimeParts Parts;
  ASSERT_TRUE(DecodeDateTime(aDateTime, Parts));
  EXPECT_EQ(Parts.Year, aExpected.Year);
  EXPECT_EQ(Parts.Month, aExpected.Month);
  EXPECT_EQ(Parts.Day, aExpected.Day);
  EXPECT_EQ(Parts.Hours, aExpected.Hours);
  EXPECT_EQ(Parts.Minutes, aExpected.Minutes);
  EXPECT_EQ(Parts.Seconds, aExpected.Seconds);
  EXPECT_EQ(Parts.Milliseconds, aExpected.Milliseconds);
}

class TPinnedLocale {
 public:
  explicit TPinnedLocale(const char* aTag) { EXPECT_TRUE(SetUserLocaleName(QLatin1String(aTag))); }
  ~TPinnedLocale() { SetUserLocaleName(QStringLiteral("en-US")); }
};

TEST(DateTimeTest, DayNumbersAgreeWithPythonsCalendar) {
  const QStringList Dates{QStringLiteral("0001-01-01"), QStringLiteral("1600-02-29"), QStringLiteral("1899-12-29"),
                          QStringLiteral("1899-12-30"), QStringLiteral("1900-03-01"), QStringLiteral("2000-02-29"),
                          QStringLiteral("2023-12-25"), QStringLiteral("2100-03-01"), QStringLiteral("9999-12-31")};
  const QByteArray Script =
      "import sys\nfrom datetime import date\n"
      "for line in sys.stdin.read().split():\n"
      "    y, m, d = map(int, line.split('-'))\n"
      "    print((date(y, m, d) - date(1899, 12, 30)).days)\n";
  const TToolResult Peer =
      RunTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(Script)},
              Dates.join(u'\n').toLatin1());
  ASSERT_TRUE(Peer.finished && Peer.exitCode == 0) << Peer.errors.constData();
  const QList<QByteArray> Days = Peer.output.trimmed().split('\n');
  ASSERT_EQ(Days.size(), Dates.size());
  for (qsizetype i = 0; i < Dates.size(); ++i) {
    SCOPED_TRACE(Dates.at(i).toStdString());
    const QStringList Parts = Dates.at(i).split(u'-');
    EXPECT_EQ(Encode(Parts[0].toInt(), Parts[1].toInt(), Parts[2].toInt()), Days.at(i).toDouble());
  }
}

TEST(DateTimeTest, TimesBeforeDayZeroCountForwardFromMidnight) {
  ExpectParts(-1.25, {1899, 12, 29, 6, 0, 0, 0});
  ExpectParts(-0.5, {1899, 12, 30, 12, 0, 0, 0});
  EXPECT_EQ(Encode(1899, 12, 29, 6), -1.25);
  // Rounding to the millisecond may carry into the next day.
  ExpectParts(Encode(2023, 12, 31) + (86'400'000 - 0.4) / 86'400'000.0, {2024, 1, 1, 0, 0, 0, 0});
  TDateTimeParts Parts;
  for (double Bad : {std::nan(""), std::numeric_limits<double>::infinity(), 2'958'466.0, -693'594.0, 1e300})
    EXPECT_FALSE(DecodeDateTime(Bad, Parts)) << Bad;
}

struct TCompactRow {
  const char* Name;
  TDateTimeParts Parts;
  const char* Text;
};

TEST(DateTimeTest, IncMonthKeepsTheDayWhereTheMonthHasIt) {
  struct TRow {
    double From;
    int Months;
    double To;
  };
  const std::array<TRow, 9> Rows = {{
      {Encode(2024, 1, 31, 13, 5), 1, Encode(2024, 2, 29, 13, 5)},  // clamped to the leap day, time kept
      {Encode(2023, 1, 31), 1, Encode(2023, 2, 28)},
      {Encode(2024, 3, 31), -1, Encode(2024, 2, 29)},
      {Encode(2024, 1, 15), -1, Encode(2023, 12, 15)},
      {Encode(2024, 11, 30), 3, Encode(2025, 2, 28)},
      {Encode(2024, 5, 20), -24, Encode(2022, 5, 20)},
      {Encode(2024, 5, 20), 0, Encode(2024, 5, 20)},
      {Encode(1, 1, 31), -1, 0},       // before the first year
      {Encode(9999, 12, 1), 1, 0},     // after the last
  }};
  for (const TRow& Row : Rows) EXPECT_DOUBLE_EQ(IncMonth(Row.From, Row.Months), Row.To) << Row.From << " " << Row.Months;
  EXPECT_EQ(IncMonth(std::nan(""), 1), 0);
}

TEST(DateTimeTest, CompactTextIsWrittenAndReadBackExactly) {
  const TCompactRow Rows[] = {
      {"the settings file's example", {2023, 12, 25, 13, 45, 30, 0}, "190C07E70D2D1E00"},
      {"milliseconds below 256", {2024, 12, 31, 23, 59, 59, 200}, "1F0C07E8173B3BC8"},
      {"midnight", {2025, 1, 2, 0, 0, 0, 0}, "020107E900000000"},
      {"300 ms take three digits", {2025, 1, 2, 0, 0, 0, 300}, "020107E900000012C"},
      {"999 ms", {2025, 1, 2, 0, 0, 0, 999}, "020107E90000003E7"},
      {"first day", {1, 1, 1, 0, 0, 0, 0}, "0101000100000000"},
      {"last moment", {9999, 12, 31, 23, 59, 59, 255}, "1F0C270F173B3BFF"},
      {"before day zero", {1899, 12, 29, 6, 0, 0, 0}, "1D0C076B06000000"},
  };
  for (const TCompactRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    double Value = 0;
    ASSERT_TRUE(TryEncodeDateTime(Row.Parts, Value));
    const QString Text = QString::fromLatin1(Row.Text);
    EXPECT_EQ(DateTimeToCompactStr(Value), Text);
    ExpectParts(CompactStrToDateTime(Text), Row.Parts);
    ExpectParts(CompactStrToDateTime(Text.toLower()), Row.Parts);
  }
}

TEST(DateTimeTest, CompactTextsThatAreNoDateReadAsZero) {
  const char* const Texts[] = {
      "0000000000000000",    // the absent date
      "190C07E70D2D1E0",     // 15 characters
      "",                    //
      "00000000000000FF",    // no day, no month, no year
      "190D07E70D2D1E00",    // month 13
      "1E0207E80D2D1E00",    // 30 February
      "190C07E7182D1E00",    // hour 24
      "190C07E70D3C1E00",    // minute 60
      "ZZ0C07E70D2D1E00",    // a field that is no hexadecimal reads as 0
      "190C00000D2D1E00",    // year 0
      "190C07E70D2D1EFFF",   // 4095 ms in a 17-character text
  };
  for (const char* Text : Texts) EXPECT_EQ(CompactStrToDateTime(QString::fromLatin1(Text)), 0) << Text;
  // Beyond 17 characters the rest is ignored.
  ExpectParts(CompactStrToDateTime(QStringLiteral("190C07E70D2D1E00FFFF")), {2023, 12, 25, 13, 45, 30, 0});
  for (double Value : {0.0, std::nan(""), 3e6}) EXPECT_EQ(DateTimeToCompactStr(Value), QStringLiteral("0000000000000000"));
}

TEST(DateTimeTest, ManyDateTimesSurviveTheCompactText) {
  for (double Value = -693'593.0; Value < 2'958'465.0; Value += 9'876.54321) {
    TDateTimeParts Before;
    TDateTimeParts After;
    ASSERT_TRUE(DecodeDateTime(Value, Before));
    ASSERT_TRUE(DecodeDateTime(CompactStrToDateTime(DateTimeToCompactStr(Value)), After)) << Value;
    EXPECT_EQ(std::tie(Before.Year, Before.Month, Before.Day, Before.Hours, Before.Minutes, Before.Seconds,
                       Before.Milliseconds),
              std::tie(After.Year, After.Month, After.Day, After.Hours, After.Minutes, After.Seconds,
                       After.Milliseconds))
        << Value;
  }
}

TEST(DateTimeTest, LocalTextFollowsThePinnedUserLocale) {
  const double Afternoon = Encode(2023, 12, 25, 13, 45, 30);
  const double Midnight = Encode(2023, 12, 25);
  {
    const TPinnedLocale Locale("de-DE");
    EXPECT_EQ(DateTimeToLocalStr(Afternoon), QStringLiteral("25.12.2023 13:45:30"));
    EXPECT_EQ(DateTimeToLocalStr(Midnight), QStringLiteral("25.12.2023"));
  }
  {
    const TPinnedLocale Locale("fr-FR");
    EXPECT_EQ(DateTimeToLocalStr(Afternoon), QStringLiteral("25/12/2023 13:45:30"));
  }
  {
    const TPinnedLocale Locale("en-US");
    const QString Text = DateTimeToLocalStr(Afternoon);
    EXPECT_TRUE(Text.startsWith(QStringLiteral("12/25/2023 1:45:30"))) << Text.toStdString();
    EXPECT_TRUE(Text.endsWith(QStringLiteral("PM"))) << Text.toStdString();
  }
}

TEST(DateTimeTest, UtcConversionsUseTheBiasOfThePinnedZone) {
  const double Noon = Encode(2023, 7, 1, 12);
  {
    const TPinnedTimeZone Zone("XST-05:30");
    const TToolResult Peer = RunTool(QStringLiteral("/usr/bin/date"), {QStringLiteral("+%z")});
    ASSERT_EQ(Peer.output.trimmed(), QByteArray("+0530"));
    EXPECT_EQ(CurrentTimeZoneBias(), -330);
    EXPECT_DOUBLE_EQ(LocalToUTC(Noon), Encode(2023, 7, 1, 6, 30));
    EXPECT_DOUBLE_EQ(UTCToLocal(Encode(2023, 7, 1, 6, 30)), Noon);
    EXPECT_EQ(LocalToUTC(0), 0);
    EXPECT_DOUBLE_EQ(UTCToLocal(0), 330 / 1440.0);
  }
  {
    const TPinnedTimeZone Zone("America/New_York");
    const TToolResult Peer = RunTool(QStringLiteral("/usr/bin/date"), {QStringLiteral("+%z")});
    const int PeerMinutes = Peer.output.trimmed().mid(1, 2).toInt() * 60 + Peer.output.trimmed().mid(3, 2).toInt();
    const int PeerBias = Peer.output.startsWith('-') ? PeerMinutes : -PeerMinutes;
    EXPECT_EQ(CurrentTimeZoneBias(), PeerBias);
    // The bias of today serves a date of the other season too.
    EXPECT_DOUBLE_EQ(LocalToUTC(Encode(2023, 1, 15, 12)), Encode(2023, 1, 15, 12) + PeerBias / 1440.0);
    const double Expected = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 86'400'000.0 + 25'569.0;
    EXPECT_NEAR(NowUTC(), Expected, 5.0 / 86'400);
    EXPECT_NEAR(NowLocal(), Expected - PeerBias / 1440.0, 5.0 / 86'400);
  }
}

TEST(DateTimeTest, CookieDatePiecesTakeOnlyTheirExactForms) {
  struct TRow {
    int (*Parse)(const QString&);
    const char* Text;
    int Expected;
  };
  const TRow Rows[] = {
      {MonthIndexFromText, "jan", 0},     {MonthIndexFromText, "dec", 11},   {MonthIndexFromText, "Jan", -1},
      {MonthIndexFromText, "janu", -1},   {MonthIndexFromText, "", -1},      {YearFromText, "69", 2069},
      {YearFromText, "70", 1970},         {YearFromText, "00", 2000},        {YearFromText, "1600", -1},
      {YearFromText, "1601", 1601},       {YearFromText, "2O24", -1},        {YearFromText, "024", -1},
      {YearFromText, "", -1},             {YearFromText, "\u0662\u0660", -1},  // Arabic-Indic digits
      {WeekdayIndexFromText, "mon", 0},   {WeekdayIndexFromText, "thursday", 3},
      {WeekdayIndexFromText, "sun", 6},   {WeekdayIndexFromText, "Mon", -1}, {WeekdayIndexFromText, "mo1", -1},
      {WeekdayIndexFromText, "thurs", -1}, {DayFromText, "07", 7},           {DayFromText, "7", 7},
      {DayFromText, "31", 31},            {DayFromText, "007", -1},          {DayFromText, "0", -1},
      {DayFromText, "32", -1},            {DayFromText, "", -1},             {DayFromText, "1a", -1},
  };
  for (const TRow& Row : Rows) EXPECT_EQ(Row.Parse(QString::fromUtf8(Row.Text)), Row.Expected) << Row.Text;
}

TEST(DateTimeTest, DateTimePartsAreCheckedAndReadDayMonthYear) {
  const TPinnedLocale Locale("en-US");  // month first in the short date; the parts do not care
  double Value = 123;
  EXPECT_FALSE(TryEncodeDateTimeParts(29, 1, 2023, 0, 0, 0, Value));
  EXPECT_EQ(Value, 0);
  EXPECT_TRUE(TryEncodeDateTimeParts(29, 1, 2024, 0, 0, 0, Value));
  EXPECT_EQ(Value, Encode(2024, 2, 29));
  EXPECT_TRUE(TryEncodeDateTimeParts(13, 0, 2024, 8, 9, 10, Value));
  EXPECT_EQ(Value, Encode(2024, 1, 13, 8, 9, 10));
  for (const auto& Bad : {std::array{1, 12, 2024, 0, 0, 0}, std::array{1, -1, 2024, 0, 0, 0},
                          std::array{1, 0, 0, 0, 0, 0}, std::array{1, 0, 10000, 0, 0, 0},
                          std::array{1, 0, 2024, 24, 0, 0}, std::array{1, 0, 2024, 0, 60, 0},
                          std::array{1, 0, 2024, 0, 0, 60}, std::array{0, 0, 2024, 0, 0, 0}}) {
    Value = 5;
    EXPECT_FALSE(TryEncodeDateTimeParts(Bad[0], Bad[1], Bad[2], Bad[3], Bad[4], Bad[5], Value));
    EXPECT_EQ(Value, 0);
  }
}

TEST(DateTimeTest, UtcOffsetsSplitAndJoin) {
  struct TRow {
    int Offset;
    bool NonNegative;
    int Hours;
    int Minutes;
  };
  const TRow Rows[] = {{-330, false, 5, 30}, {0, true, 0, 0}, {345, true, 5, 45}, {-720, false, 12, 0},
                       {1500, true, 1, 0},  // 25 hours wrap to 1
                       {std::numeric_limits<int>::min(), false, (2147483648LL / 60) % 24, 8}};
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Offset);
    int Hours = -1;
    int Minutes = -1;
    bool NonNegative = !Row.NonNegative;
    SplitUTCOffset(Row.Offset, Hours, Minutes, NonNegative);
    EXPECT_EQ(NonNegative, Row.NonNegative);
    EXPECT_EQ(Hours, Row.Hours);
    EXPECT_EQ(Minutes, Row.Minutes);
  }
  EXPECT_EQ(JoinUTCOffset(5, 30, false), -330);
  EXPECT_EQ(JoinUTCOffset(5, 45, true), 345);
  EXPECT_EQ(JoinUTCOffset(0, 0, false), 0);
}

TEST(DateTimeTest, DurationsShowOnlyTheUnitsTheyNeed) {
  const std::pair<qint32, const char*> Rows[] = {
      {0, "00:00"},          {65, "01:05"},          {3'599, "59:59"},
      {3'725, "01:02:05"},   {90'061, "01:01:01:01"}, {86'400, "01:00:00"},  // days shown, no hours
      {8'640'000, "100:00:00"}, {-65, "-1:-5"},
  };
  for (const auto& [Seconds, Text] : Rows) EXPECT_EQ(SecondsToTimeText(Seconds), QLatin1String(Text)) << Seconds;
}

}  // namespace
