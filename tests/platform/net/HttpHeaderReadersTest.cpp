// The readers of the answer's dates and Age, and the date a conditional request
// writes: the three forms servers send, the values to refuse, the Age ceiling.
#include <gtest/gtest.h>

#include "platform/net/HttpHeaderReaders.h"

namespace {

struct TDateRow {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits only.
  const char* Name;
  const char* Value;
  bool Read;
};

// The one moment that every readable row spells out in its own form.
const QDateTime kExpected(QDate(1994, 11, 6), QTime(8, 49, 37), Qt::UTC);

class HttpDates : public testing::TestWithParam<TDateRow> {};

TEST_P(HttpDates, AreReadInEveryFormServersSendAndNothingElse) {
  QDateTime Date;
  EXPECT_EQ(net::ReadHttpDate(GetParam().Value, Date), GetParam().Read);
  if (GetParam().Read) {
    EXPECT_EQ(Date, kExpected);
  } else {
    // A refused value must leave no half-read date behind.
    EXPECT_FALSE(Date.isValid());
  }
}

// The refused rows include well-formed text with impossible values, 31 February and hour 25, and
// the "0" and "-1" that servers send for something already expired. The asctime form pads the day
// with a blank and names no zone, yet is read as UTC.
INSTANTIATE_TEST_SUITE_P(
    Rows, HttpDates,
    testing::Values(TDateRow{"Imf", "Sun, 06 Nov 1994 08:49:37 GMT", true},
                    TDateRow{"Rfc850", "Sunday, 06-Nov-94 08:49:37 GMT", true},
                    TDateRow{"Asctime", "Sun Nov  6 08:49:37 1994", true},
                    TDateRow{"Blanks", "  Sun, 06 Nov 1994 08:49:37 GMT  ", true},
                    TDateRow{"NoSuchDay", "Thu, 31 Feb 1994 08:49:37 GMT", false},
                    TDateRow{"BadTime", "Sun, 06 Nov 1994 25:49:37 GMT", false},
                    TDateRow{"ZeroForExpired", "0", false}, TDateRow{"MinusOne", "-1", false},
                    TDateRow{"Empty", "", false}, TDateRow{"TwoMonths", "Sun, 06 Nov Dec 1994 08:49:37 GMT", false},
                    TDateRow{"Words", "tomorrow at noon", false}),
    [](const testing::TestParamInfo<TDateRow>& aInfo) { return aInfo.param.Name; });

TEST(HttpDateText, TwoDigitYearsBelowSeventyAreThisCentury) {
  QDateTime Date;
  // 09 gives 2009, whereas the 94 of the Rfc850 row gives 1994.
  ASSERT_TRUE(net::ReadHttpDate("Friday, 06-Nov-09 08:49:37 GMT", Date));
  EXPECT_EQ(Date.date().year(), 2009);
}

TEST(HttpDateText, AreWrittenInTheImfFormAndReadBack) {
  EXPECT_EQ(net::FormatHttpDate(kExpected), "Sun, 06 Nov 1994 08:49:37 GMT");
  // An invalid date is written as empty text.
  EXPECT_TRUE(net::FormatHttpDate(QDateTime()).isEmpty());
  QDateTime Again;
  ASSERT_TRUE(net::ReadHttpDate(net::FormatHttpDate(kExpected), Again));
  EXPECT_EQ(Again, kExpected);
}

TEST(HttpAge, IsWholeSecondsUpToItsCeiling) {
  struct TRow {
    const char* Value;
    bool Read;
    qint64 Seconds;
  };
  // The ceiling is 2147483648, two to the power of 31. One below it is kept as it is, and a number
  // of twenty digits is still read but comes out as the ceiling instead of overflowing.
  for (const TRow& Row : {TRow{"120", true, 120}, TRow{" 0 ", true, 0}, TRow{"000042", true, 42},
                          TRow{"2147483647", true, 2147483647LL}, TRow{"2147483648", true, 2147483648LL},
                          TRow{"99999999999999999999", true, 2147483648LL}, TRow{"-5", false, 0},
                          TRow{"1.5", false, 0}, TRow{"", false, 0}}) {
    SCOPED_TRACE(Row.Value);
    // Starts at -1 so that the 0 expected for refused values shows the reader set it.
    qint64 Seconds = -1;
    EXPECT_EQ(net::ReadAgeSeconds(Row.Value, Seconds), Row.Read);
    EXPECT_EQ(Seconds, Row.Seconds);
  }
}

}  // namespace
