/*
 * Checks how numbers, dates and times are written and read under the user's locale. The fixture
 * saves the global user locale name and puts it back after each test, because the tests switch it
 * between American English and German. Number rows run under both locales through one helper,
 * while date tests set the locale themselves. Dates are doubles that count days from 1899-12-30,
 * with the time of day as the fraction, and Python's calendar confirms the day counts.
 */
#include <gtest/gtest.h>

#include "foundation/uLocaleFormats.h"
#include "foundation/uUserLocale.h"
#include "support/ExternalTool.h"

namespace {

// The user locale is state shared by the whole process, so a test that changed it without
// restoring it would alter the results of later ones.
class LocaleFormats : public ::testing::Test {
 protected:
  void SetUp() override { FSaved = UserLocaleName(); }
  void TearDown() override { SetUserLocaleName(FSaved); }

  // Runs the body under each pinned locale with that locale's expectation.
  template <typename Row, size_t N, typename Body>
  void ForBothLocales(const Row (&aRows)[N], Body aBody) {
    for (const char* Locale : {"en-US", "de-DE"}) {
      SCOPED_TRACE(Locale);
      // A failed assertion here returns from this helper and not from the test that called it, so
      // the remaining locale is skipped.
      ASSERT_TRUE(SetUserLocaleName(QString::fromLatin1(Locale)));
      // The first letter is enough to tell the two tags apart.
      const bool German = Locale[0] == 'd';
      for (const Row& R : aRows) aBody(R, German);
    }
  }

 private:
  QString FSaved;
};

}  // namespace

// The float is widened to double and written with up to 15 significant digits, so 0.1f shows its
// real value, 0.100000001490116. Trailing zeros are dropped. 1e20f and 1.5e-5f come out with an
// exponent, 0.25e-3f without.
TEST_F(LocaleFormats, FloatsInTheGeneralFormat) {
  const struct {
    float Value;
    const char* English;
    const char* German;
  } Rows[] = {
      {0.1f, "0.100000001490116", "0,100000001490116"},
      {1.5f, "1.5", "1,5"},
      {-2.0f, "-2", "-2"},
      {0.0f, "0", "0"},
      {1234567.0f, "1234567", "1234567"},
      {1e20f, "1.00000002004088E20", "1,00000002004088E20"},
      {1.5e-5f, "1.49999996210681E-5", "1,49999996210681E-5"},
      {0.25e-3f, "0.000250000011874363", "0,000250000011874363"},
  };
  ForBothLocales(Rows, [](const auto& R, bool German) {
    EXPECT_EQ(FloatToLocaleStr(R.Value), QString::fromLatin1(German ? R.German : R.English)) << R.English;
  });
}

// Halves round away from zero: -0.125 becomes -0.13. Zeros at the end go, and 0.004 becomes a
// plain "0".
TEST_F(LocaleFormats, TwoDecimalsAtMost) {
  const struct {
    float Value;
    const char* English;
    const char* German;
  } Rows[] = {
      {12.3456f, "12.35", "12,35"}, {1.5f, "1.5", "1,5"}, {2.0f, "2", "2"},
      {-0.125f, "-0.13", "-0,13"},  {0.004f, "0", "0"},   {1234.5f, "1234.5", "1234,5"},
  };
  ForBothLocales(Rows, [](const auto& R, bool German) {
    EXPECT_EQ(FloatToTwoDecimalsStr(R.Value), QString::fromLatin1(German ? R.German : R.English)) << R.English;
  });
}

// Text that is not a number in the current locale gives 0, so the caller can't tell it from a real
// zero. The decimal sign of the other locale makes the whole text invalid, as do group blanks, hex
// and a missing exponent. 1e400 is too large for a double and gives 0 as well.
TEST_F(LocaleFormats, ReadingNumbersTheUserWritesThem) {
  const struct {
    const char* Text;
    double English;
    double German;
  } Rows[] = {
      {"1.5", 1.5, 0},       {"1,5", 0, 1.5},     {" -2.5e3 ", -2500, 0}, {"-2,5E3", 0, -2500},
      {"+7", 7, 7},          {".5", 0.5, 0},      {",5", 0, 0.5},         {"5.", 5, 0},
      {"abc", 0, 0},         {"", 0, 0},          {"1e400", 0, 0},        {"1.2.3", 0, 0},
      {"1 000", 0, 0},       {"e5", 0, 0},        {"1e", 0, 0},           {"0x10", 0, 0},
  };
  ForBothLocales(Rows, [](const auto& R, bool German) {
    EXPECT_EQ(SafeStrToFloat(QString::fromLatin1(R.Text)), German ? R.German : R.English) << R.Text;
  });
}

TEST_F(LocaleFormats, DatesAndTimes) {
  // 2023-07-12 17:05:09 and 1899-12-29 06:00 (a negative date-time keeps its time
  // of day as a positive fraction).
  const double Summer = 45119.0 + (17 * 3600 + 5 * 60 + 9) / 86400.0;
  // Day -1 is 1899-12-29, and the .25 is a quarter of a day after its midnight, hence 6:00 and not
  // 18:00 of the day before.
  const double BeforeDayZero = -1.25;
  ASSERT_TRUE(SetUserLocaleName(QStringLiteral("en-US")));
  EXPECT_EQ(DateToLocaleStr(Summer), QStringLiteral("7/12/2023"));
  // The locale data may put a narrow no-break space before AM or PM, so it is turned into a plain
  // space before comparing.
  EXPECT_EQ(TimeToLocaleStr(Summer).replace(QChar(0x202F), u' '), QStringLiteral("5:05:09 PM"));
  EXPECT_EQ(DateToLocaleStr(BeforeDayZero), QStringLiteral("12/29/1899"));
  EXPECT_EQ(TimeToLocaleStr(BeforeDayZero).replace(QChar(0x202F), u' '), QStringLiteral("6:00:00 AM"));
  ASSERT_TRUE(SetUserLocaleName(QStringLiteral("de-DE")));
  EXPECT_EQ(DateToLocaleStr(Summer), QStringLiteral("12.07.2023"));
  EXPECT_EQ(TimeToLocaleStr(Summer), QStringLiteral("17:05:09"));
  EXPECT_EQ(DateToLocaleStr(BeforeDayZero), QStringLiteral("29.12.1899"));
  // Values that are no point in time give an empty text.
  EXPECT_EQ(DateToLocaleStr(std::numeric_limits<double>::quiet_NaN()), QString());
  EXPECT_EQ(TimeToLocaleStr(std::numeric_limits<double>::infinity()), QString());
}

// The calendar behind the day counts, checked against Python's.
TEST_F(LocaleFormats, DayCountsAgreeWithPython) {
  // The ends are the first and last day Python's date type can hold, 0001-01-01 and 9999-12-31. 60
  // and 61 are 28 February and 1 March 1900, which was no leap year.
  const int Days[] = {-693593, -36522, -1, 0, 1, 60, 61, 36526, 45119, 2958465};
  QString Script = QStringLiteral("import datetime\nfor d in [");
  for (const int D : Days) Script += QString::number(D) + u',';
  Script += QStringLiteral(
      "]:\n  t = datetime.date(1899, 12, 30) + datetime.timedelta(days=d)\n"
      "  print('%02d.%02d.%04d' % (t.day, t.month, t.year))\n");
  const TToolResult Python = RunTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), Script});
  ASSERT_TRUE(Python.finished && Python.exitCode == 0) << Python.errors.toStdString();
  // Trimming drops the final newline, which would otherwise add an empty entry and break the size
  // check below.
  const QList<QByteArray> Expected = Python.output.trimmed().split('\n');
  ASSERT_EQ(Expected.size(), static_cast<qsizetype>(std::size(Days)));
  ASSERT_TRUE(SetUserLocaleName(QStringLiteral("de-DE")));
  for (size_t I = 0; I < std::size(Days); ++I) {
    // Noon of the day: the fraction counts forward from midnight on both sides of day 0.
    const double Noon = Days[I] < 0 ? Days[I] - 0.5 : Days[I] + 0.5;
    EXPECT_EQ(DateToLocaleStr(Noon), QString::fromLatin1(Expected[static_cast<qsizetype>(I)])) << Days[I];
  }
}

TEST_F(LocaleFormats, DateTimeTextsForListsAndFileNames) {
  const double Summer = 45119.0 + (17 * 3600 + 5 * 60 + 9) / 86400.0;
  const double Midnight = 45119.0;
  ASSERT_TRUE(SetUserLocaleName(QStringLiteral("en-US")));
  EXPECT_EQ(DateTimeToLocaleStr(Summer).replace(QChar(0x202F), u' '), QStringLiteral("7/12/2023 5:05:09 PM"));
  // At exactly midnight the time is left out.
  EXPECT_EQ(DateTimeToLocaleStr(Midnight), QStringLiteral("7/12/2023"));
  // Slashes and colons can't stand in Windows file names, so the date parts are joined by "-" and
  // the time parts by ".". The dots of a German date become "-" too.
  EXPECT_EQ(DateTimeToFileNameStr(Summer).replace(QChar(0x202F), u' '), QStringLiteral("7-12-2023 5.05.09 PM"));
  ASSERT_TRUE(SetUserLocaleName(QStringLiteral("de-DE")));
  EXPECT_EQ(DateTimeToLocaleStr(Summer), QStringLiteral("12.07.2023 17:05:09"));
  EXPECT_EQ(DateTimeToFileNameStr(Summer), QStringLiteral("12-07-2023 17.05.09"));
  EXPECT_EQ(DateTimeToFileNameStr(Midnight), QStringLiteral("12-07-2023"));
  EXPECT_EQ(DateTimeToLocaleStr(std::numeric_limits<double>::quiet_NaN()), QString());
}
