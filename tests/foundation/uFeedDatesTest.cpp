#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QtNumeric>
#include <cstdlib>
#include <ctime>

#include "foundation/uDateTime.h"
#include "foundation/uFeedDates.h"
#include "support/ExternalTool.h"

using namespace Qt::StringLiterals;

namespace {
constexpr double kUnixEpochDay = 25569;  // 1 January 1970

double ToUnixSeconds(double aDateTime) { return (aDateTime - kUnixEpochDay) * 86400; }

// Pins the process time zone for one test and restores it afterwards.
class FeedDates : public testing::Test {
 protected:
  void SetUp() override {
    const char* Saved = std::getenv("TZ");
    FHadTZ = Saved != nullptr;
    if (FHadTZ) FSavedTZ = Saved;
    PinZone("UTC0");
  }
  void TearDown() override {
    if (FHadTZ) {
      setenv("TZ", FSavedTZ.constData(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  static void PinZone(const char* aZone) {
    setenv("TZ", aZone, 1);
    tzset();
  }

 private:
  bool FHadTZ = false;
  QByteArray FSavedTZ;
};

// The UTC seconds a reference parser gives for each line of aTexts; NaN where it
// gives none.
QList<double> ReferenceSeconds(const char* aScript, const QStringList& aTexts) {
  const TToolResult Result =
      RunTool(u"/usr/bin/python3"_s, {u"-c"_s, QString::fromLatin1(aScript)}, aTexts.join(u'\n').toUtf8() + '\n');
  EXPECT_TRUE(Result.finished && Result.exitCode == 0) << Result.errors.toStdString();
  QList<double> Seconds;
  for (const QByteArray& Line : Result.output.split('\n')) {
    if (Line.isEmpty()) continue;
    Seconds.append(Line == "None" ? qQNaN() : Line.toDouble());
  }
  EXPECT_EQ(Seconds.size(), aTexts.size());
  return Seconds;
}

const char* const kEmailUtilsScript =
    "import sys, email.utils\n"
    "for line in sys.stdin:\n"
    "    t = email.utils.parsedate_tz(line.strip())\n"
    "    print(email.utils.mktime_tz(t) if t else None)\n";

const char* const kIsoScript =
    "import sys, datetime\n"
    "for line in sys.stdin:\n"
    "    d = datetime.datetime.fromisoformat(line.strip().replace('Z', '+00:00'))\n"
    "    if d.tzinfo is None: d = d.replace(tzinfo=datetime.timezone.utc)\n"
    "    print(repr(d.timestamp()))\n";
}  // namespace

TEST_F(FeedDates, RFC822AgreesWithPythonEmailUtils) {
  const QStringList Texts{
      u"Mon, 06 May 2024 07:08:09 GMT"_s,   u"Mon, 06 May 2024 07:08:09 +0000"_s, u"Mon, 06 May 2024 07:08:09 +0100"_s,
      u"Mon, 06 May 2024 07:08:09 -0500"_s, u"Mon, 06 May 2024 07:08:09 EST"_s,   u"Mon, 06 May 2024 07:08:09 EDT"_s,
      u"Tue, 31 Dec 2019 23:59:59 PST"_s,   u"Wed, 01 Jan 2020 00:00:00 PDT"_s,   u"Thu, 29 Feb 2024 12:00:00 CST"_s,
      u"Fri, 15 Mar 2024 08:30:00 CDT"_s,   u"Sat, 16 Mar 2024 08:30:00 MST"_s,   u"Sun, 17 Mar 2024 08:30:00 MDT"_s,
      u"Mon, 06 May 2024 07:08:09 UT"_s,    u"Mon, 06 May 2024 07:08:09 UTC"_s,   u"Mon, 06 May 2024 07:08:09 +0530"_s,
      u"Mon, 06 May 2024 07:08:09 -0930"_s, u"Mon, 06 May 24 07:08:09 GMT"_s,     u"Thu, 01 Jan 70 00:00:00 GMT"_s,
      u"Fri, 31 Dec 99 23:59:59 +0200"_s,   u"Mon, 01 Jan 00 00:00:00 GMT"_s,     u"  Mon, 06 May 2024 07:08:09 GMT  "_s,
      u"Fri, 31 Dec 9999 23:59:59 GMT"_s,
  };
  const QList<double> Expected = ReferenceSeconds(kEmailUtilsScript, Texts);
  ASSERT_EQ(Expected.size(), Texts.size());
  for (qsizetype I = 0; I < Texts.size(); ++I) {
    const double Parsed = ParseRFC822DateTime(Texts[I]);
    ASSERT_NE(Parsed, 0) << Texts[I].toStdString();
    EXPECT_NEAR(ToUnixSeconds(Parsed), Expected[I], 0.001) << Texts[I].toStdString();
  }
}

// Python reads 50 to 68 as 2050 to 2068; RFC 5322 reads every year from 50 to 99
// as 19xx, and so do we.
TEST_F(FeedDates, TwoDigitYearsFollowRFC5322) {
  const struct {
    const char16_t* Text;
    int Year;
  } Rows[] = {{u"Sat, 01 Jan 00 00:00:00 GMT", 2000}, {u"Sat, 01 Jan 49 00:00:00 GMT", 2049},
              {u"Sat, 01 Jan 50 00:00:00 GMT", 1950}, {u"Sat, 01 Jan 68 00:00:00 GMT", 1968},
              {u"Sat, 01 Jan 69 00:00:00 GMT", 1969}, {u"Sat, 01 Jan 99 00:00:00 GMT", 1999}};
  for (const auto& Row : Rows) {
    TDateTimeParts Parts;
    ASSERT_TRUE(DecodeDateTime(ParseRFC822DateTime(QString::fromUtf16(Row.Text)), Parts)) << QString::fromUtf16(Row.Text).toStdString();
    EXPECT_EQ(Parts.Year, Row.Year) << QString::fromUtf16(Row.Text).toStdString();
  }
}

TEST_F(FeedDates, RFC822NamedAndNumericZonesAgree) {
  const double Gmt = ParseRFC822DateTime(u"Mon, 06 May 2024 07:08:09 GMT"_s);
  const double Hour = 1.0 / 24;
  EXPECT_DOUBLE_EQ(ParseRFC822DateTime(u"Mon, 06 May 2024 07:08:09 +0000"_s), Gmt);
  EXPECT_NEAR(ParseRFC822DateTime(u"Mon, 06 May 2024 07:08:09 +0100"_s), Gmt - Hour, 1e-9);
  EXPECT_NEAR(ParseRFC822DateTime(u"Mon, 06 May 2024 07:08:09 -0500"_s), Gmt + 5 * Hour, 1e-9);
  EXPECT_DOUBLE_EQ(ParseRFC822DateTime(u"Mon, 06 May 2024 07:08:09 EST"_s),
                   ParseRFC822DateTime(u"Mon, 06 May 2024 07:08:09 -0500"_s));
  // Military letters, as the table lists them.
  EXPECT_NEAR(ParseRFC822DateTime(u"Mon, 06 May 2024 07:08:09 Z"_s), Gmt, 1e-9);
  EXPECT_NEAR(ParseRFC822DateTime(u"Mon, 06 May 2024 07:08:09 A"_s), Gmt + Hour, 1e-9);
  EXPECT_NEAR(ParseRFC822DateTime(u"Mon, 06 May 2024 07:08:09 Y"_s), Gmt - 12 * Hour, 1e-9);
  // A named zone followed by a numeric offset takes both.
  EXPECT_NEAR(ParseRFC822DateTime(u"Mon, 06 May 2024 07:08:09 GMT+0200"_s), Gmt - 2 * Hour, 1e-9);
  // Seconds that are no number count as 0.
  EXPECT_NEAR(ParseRFC822DateTime(u"Mon, 06 May 2024 07:08:xx GMT"_s), Gmt - 9.0 / 86400, 1e-9);
}

TEST_F(FeedDates, RFC822GarbageGivesNoDate) {
  const QString Rows[] = {
      QString(),
      u"   "_s,
      u"06 May 2024 07:08:09 GMT"_s,          // no weekday and comma
      u"mon, 06 May 2024 07:08:09 GMT"_s,     // weekday in lower case
      u"Mon 06 May 2024 07:08:09 GMT"_s,      // no comma
      u"Wed, 01 Jan 2020 10:00 +0100"_s,      // no seconds before a numeric zone
      u"Mon, 06 may 2024 07:08:09 GMT"_s,     // month in lower case
      u"Mon, 6 May 2024 07:08:09 GMT"_s,      // one-digit day
      u"Mon, 32 May 2024 07:08:09 GMT"_s,     // no such day
      u"Mon, 29 Feb 2023 07:08:09 GMT"_s,     // no such day
      u"Mon, 06 May 2024 24:08:09 GMT"_s,     // no such hour
      u"Mon, 06 May 2024 07:60:09 GMT"_s,     // no such minute
      u"Mon, 06 May 2024 07:08:09 XYZ"_s,     // unknown zone
      u"Mon, 06 May 2024 07:08:09 +01"_s,     // offset without minutes
      u"Mon, 06 May 2024 07:08:09 +01x0"_s,   // offset that is no number
      u"Mon, 06 May 2024 07:08:09 +-1-5"_s,   // signs inside the offset
      u"Mon, 06 May 2024 07:08:09 +0575"_s,   // no such minute
      u"Mon, 06 May -1 07:08:09 GMT"_s,       // negative year
      u"Mon, 06 May 2024"_s,                  // no time
      u"Mon,"_s,
      u"Mon, \u0000\u0000 May 2024 07:08:09 GMT"_s,
  };
  for (const QString& Text : Rows) EXPECT_EQ(ParseRFC822DateTime(Text), 0) << Text.toStdString();
}

TEST_F(FeedDates, RFC3339AgreesWithPythonIsoParser) {
  const QStringList Texts{
      u"2024-05-06T07:08:09Z"_s,      u"2024-05-06T07:08:09"_s,        u"2024-05-06T07:08:09+02:00"_s,
      u"2024-05-06T07:08:09-05:30"_s, u"2024-05-06T07:08:09.5+00:00"_s, u"2024-05-06T07:08:09.345+01:00"_s,
      u"2024-12-31T23:59:59-12:00"_s, u"2000-02-29T00:00:00+14:00"_s,  u"1999-01-01T12:00:00.999-00:00"_s,
      u"  2024-05-06T07:08:09Z "_s,
  };
  const QList<double> Expected = ReferenceSeconds(kIsoScript, Texts);
  ASSERT_EQ(Expected.size(), Texts.size());
  for (qsizetype I = 0; I < Texts.size(); ++I) {
    const double Parsed = ParseW3CDateTime(Texts[I]);
    ASSERT_NE(Parsed, 0) << Texts[I].toStdString();
    EXPECT_NEAR(ToUnixSeconds(Parsed), Expected[I], 0.0005) << Texts[I].toStdString();
  }
}

TEST_F(FeedDates, RFC3339FixedPositions) {
  const double Base = ParseW3CDateTime(u"2024-05-06T07:08:09Z"_s);
  EXPECT_DOUBLE_EQ(ParseW3CDateTime(u"2024-05-06T07:08:09"_s), Base);
  EXPECT_NEAR(ToUnixSeconds(ParseW3CDateTime(u"2024-05-06T07:08:09.5+00:00"_s)) - ToUnixSeconds(Base), 0.5, 1e-4);
  // The separators are not looked at.
  EXPECT_DOUBLE_EQ(ParseW3CDateTime(u"2024/05/06 07.08.09"_s), Base);
  // A fraction is only read up to a numeric zone.
  EXPECT_DOUBLE_EQ(ParseW3CDateTime(u"2024-05-06T07:08:09.5Z"_s), Base);

  const QString Garbage[] = {
      QString(),
      u"2024-05-06"_s,             // date alone
      u"2024-05-06T07:08Z"_s,      // no seconds
      u"2024-13-06T07:08:09Z"_s,   // no such month
      u"2024-02-30T07:08:09Z"_s,   // no such day
      u"2024-05-06T25:08:09Z"_s,   // no such hour
      u"abcd-ef-ghTij:kl:mnZ"_s,   // letters
      u"2024-05-06T07:08:09+25:00"_s,
      u"2024-05-06T07:08:09+01:75"_s,
      u"0000-05-06T07:08:09Z"_s,
  };
  for (const QString& Text : Garbage) EXPECT_EQ(ParseW3CDateTime(Text), 0) << Text.toStdString();
}

TEST_F(FeedDates, ResultsAreLocalTime) {
  const double Utc822 = ParseRFC822DateTime(u"Mon, 06 May 2024 07:08:09 GMT"_s);
  const double Utc3339 = ParseW3CDateTime(u"2024-05-06T07:08:09Z"_s);
  PinZone("XXX-05:30");
  EXPECT_NEAR(ParseRFC822DateTime(u"Mon, 06 May 2024 07:08:09 GMT"_s) - Utc822, 5.5 / 24, 1e-9);
  EXPECT_NEAR(ParseW3CDateTime(u"2024-05-06T07:08:09Z"_s) - Utc3339, 5.5 / 24, 1e-9);
}

// The offset in force when the call is made serves every date, also one in the
// other season.
TEST_F(FeedDates, TheOffsetIsTheOneInForceNow) {
  const double WinterUtc = ParseW3CDateTime(u"2024-01-15T12:00:00Z"_s);
  const double SummerUtc = ParseRFC822DateTime(u"Mon, 15 Jul 2024 12:00:00 GMT"_s);
  PinZone("CET-1CEST,M3.5.0,M10.5.0/3");
  const double OffsetNow = -CurrentTimeZoneBias() / 1440.0;
  EXPECT_NEAR(ParseW3CDateTime(u"2024-01-15T12:00:00Z"_s) - WinterUtc, OffsetNow, 1e-9);
  EXPECT_NEAR(ParseRFC822DateTime(u"Mon, 15 Jul 2024 12:00:00 GMT"_s) - SummerUtc, OffsetNow, 1e-9);
}
