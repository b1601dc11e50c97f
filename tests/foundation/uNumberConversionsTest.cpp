/*
 * Checks conversions between texts and numbers, with tables of inputs and exact results. The
 * functions report failure in different ways, and callers depend on which one they get. The
 * SafeStrToInt pair returns 0, TryStrToInt32 and TryDigitsToInt return false and leave the output
 * alone, TryStrToFloatLocale returns false and sets the output to 0, and TruncSingle returns the
 * smallest qint64.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <limits>

#include "foundation/uNumberConversions.h"
#include "foundation/uUserLocale.h"

namespace {

// A start value that no row expects, so a failed conversion that wrote to its output would be
// noticed.
constexpr qint32 kUntouched = 4242;

}  // namespace

// A sign followed by digits is the whole grammar; blanks around the number are refused.
// TryStrToInt32 also refuses long texts: "-2147483647" fits in 32 bits but has 11 characters and
// fails, while "-214748364" with 10 passes. SafeStrToInt has no such limit and reads the
// zero-padded 42.
TEST(NumberConversions, SignedDecimalTexts) {
  struct Row {
    const char* Text;
    qint32 Int;          // SafeStrToInt
    bool TryOk;          // TryStrToInt32
    qint64 Int64;        // SafeStrToInt64
  };
  const Row Rows[] = {
      {"", 0, false, 0},
      {"-", 0, false, 0},
      {"+", 0, false, 0},
      {"12a", 0, false, 0},
      {" 12", 0, false, 0},
      {"12 ", 0, false, 0},
      {"1-2", 0, false, 0},
      {"+7", 7, true, 7},
      {"-0012", -12, true, -12},
      {"0", 0, true, 0},
      {"2147483647", 2147483647, true, 2147483647},
      {"2147483648", 0, false, 2147483648LL},
      {"4294967295", 0, false, 4294967295LL},
      {"-2147483648", std::numeric_limits<qint32>::min(), false, -2147483648LL},  // 11 characters
      {"-2147483647", -2147483647, false, -2147483647LL},
      {"-214748364", -214748364, true, -214748364LL},
      {"00000000000000000000042", 42, false, 42},
      {"9223372036854775807", 0, false, std::numeric_limits<qint64>::max()},
      {"-9223372036854775808", 0, false, std::numeric_limits<qint64>::min()},
      {"9223372036854775808", 0, false, 0},
      {"-9223372036854775809", 0, false, 0},
      {"99999999999999999999999", 0, false, 0},
      {"\xd9\xa3", 0, false, 0},  // ARABIC-INDIC DIGIT THREE is no decimal digit here
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Text);
    // The last row is a two-byte UTF-8 character; read as Latin-1 it would become two other
    // characters and miss the case.
    const QString Text = QString::fromUtf8(R.Text);
    EXPECT_EQ(SafeStrToInt(Text), R.Int);
    EXPECT_EQ(SafeStrToInt64(Text), R.Int64);
    qint32 Value = kUntouched;
    EXPECT_EQ(TryStrToInt32(Text, Value), R.TryOk);
    EXPECT_EQ(Value, R.TryOk ? R.Int : kUntouched);
  }
}

// At most nine digits are taken, and no sign. The largest such number, 999999999, fits in a
// qint32, while "1234567890" is refused although it would fit too.
TEST(NumberConversions, DigitOnlyTexts) {
  struct Row {
    const char* Text;
    bool Ok;
    qint32 Value;
  };
  const Row Rows[] = {
      {"123456789", true, 123456789}, {"000000001", true, 1}, {"0", true, 0},
      {"1234567890", false, 0},       {"-1", false, 0},       {"+1", false, 0},
      {"", false, 0},                 {"12x", false, 0},
  };
  for (const Row& R : Rows) {
    qint32 Value = kUntouched;
    EXPECT_EQ(TryDigitsToInt(QString::fromLatin1(R.Text), Value), R.Ok) << R.Text;
    EXPECT_EQ(Value, R.Ok ? R.Value : kUntouched) << R.Text;
  }
}

TEST(NumberConversions, FloatTextsUseTheFullStopInEveryLocale) {
  struct Row {
    const char* Text;
    bool Ok;
    float Value;
  };
  // A number too large for a float is a failure, but one too small is accepted as 0. A point may
  // lead or trail, yet needs a digit on one side, and exponents are refused.
  const Row Rows[] = {
      {"1.5", true, 1.5f},   {"12", true, 12.0f},      {"-0.5", true, -0.5f}, {".25", true, 0.25f},
      {"+2.75", true, 2.75f}, {"1.", true, 1.0f},      {"007.5", true, 7.5f},
      {"1,5", false, 0},     {"1e3", false, 0},        {"", false, 0},        {".", false, 0},
      {"-", false, 0},       {"1.2.3", false, 0},      {"1-2", false, 0},     {"--1", false, 0},
      {" 1", false, 0},      {"1 000", false, 0},
      {"1000000000000000000000000000000000000000", false, 0},  // beyond single precision
      {"0.0000000000000000000000000000000000000000000000000001", true, 0.0f},
  };
  // The locale is a setting shared beyond this test, so it is kept here and put back after the
  // loop.
  const QString Saved = UserLocaleName();
  // French and German write a decimal comma; a parser that followed the locale would take "1,5"
  // and refuse "1.5" there.
  for (const char* Locale : {"en-US", "fr-FR", "de-DE"}) {
    ASSERT_TRUE(SetUserLocaleName(QString::fromLatin1(Locale)));
    for (const Row& R : Rows) {
      SCOPED_TRACE(std::string(Locale) + " " + R.Text);
      float Value = 99.0f;
      EXPECT_EQ(TryStrToFloatLocale(QString::fromLatin1(R.Text), Value), R.Ok);
      EXPECT_EQ(Value, R.Value) << "set to 0 first, so a failure leaves 0";
    }
  }
  SetUserLocaleName(Saved);
}

TEST(NumberConversions, HexadecimalFields) {
  struct Row {
    const char* Text;
    bool IsHex;
    quint8 Byte;
    quint16 Word;
  };
  // Long texts keep their last digits: "ABC" is 2748 as a word, and its low byte 0xBC is 188. Bad
  // text gives 0, the same as a real zero, so IsHexString is what tells the two apart.
  const Row Rows[] = {
      {"1F", true, 31, 31},          {"1G", false, 0, 0},      {"ABC", true, 188, 2748},
      {"07E7", true, 0xE7, 2023},    {"fffff", true, 255, 65535}, {"f", true, 15, 15},
      {"", false, 0, 0},             {"-1", false, 0, 0},      {"123456789aBcD", true, 0xCD, 0xABCD},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Text);
    const QString Text = QString::fromLatin1(R.Text);
    EXPECT_EQ(IsHexString(Text), R.IsHex);
    EXPECT_EQ(HexTextToByte(Text), R.Byte);
    EXPECT_EQ(HexTextToWord(Text), R.Word);
  }
}

TEST(NumberConversions, SmallConversions) {
  EXPECT_EQ(BoolToInt(true), 1);
  EXPECT_EQ(BoolToInt(false), 0);
  EXPECT_TRUE(IntToBool(-1));
  EXPECT_FALSE(IntToBool(0));

  EXPECT_EQ(CountBits(0xFFFFFFFFu), 32);
  EXPECT_EQ(CountBits(0), 0);
  // Bits 31 and 0 are set, so both ends of the word have to be counted.
  EXPECT_EQ(CountBits(0x80000001u), 2);

  EXPECT_EQ(IntToStrPadded(7, 2), QStringLiteral("07"));
  EXPECT_EQ(IntToStrPadded(123, 2), QStringLiteral("123"));
  // Zeros are put in front of the finished text and the minus sign counts toward the width, so -5
  // at width 3 becomes "0-5". A width that is already reached, zero or negative changes nothing.
  EXPECT_EQ(IntToStrPadded(-5, 3), QStringLiteral("0-5"));
  EXPECT_EQ(IntToStrPadded(5, 0), QStringLiteral("5"));
  EXPECT_EQ(IntToStrPadded(5, -3), QStringLiteral("5"));
}

// The fraction is dropped, so -2.7 gives -2 and not -3. kInvalid is also the correct answer for
// exactly -2^63, so a caller can't tell that input from a failed one.
TEST(NumberConversions, TruncSingleTruncatesTowardZero) {
  constexpr qint64 kInvalid = std::numeric_limits<qint64>::min();
  struct Row {
    float Value;
    qint64 Expect;
  };
  const Row Rows[] = {
      {2.7f, 2},
      {-2.7f, -2},
      {-0.5f, 0},
      {0.0f, 0},
      {16777216.0f, 16777216},
      {9.2233715e18f, 9223371487098961920LL},  // the largest float below 2^63
      {-9.223372036854775808e18f, kInvalid},   // exactly -2^63, in range
      {9.223372036854775808e18f, kInvalid},    // exactly 2^63, out of range
      {std::numeric_limits<float>::infinity(), kInvalid},
      {-std::numeric_limits<float>::infinity(), kInvalid},
      {std::numeric_limits<float>::quiet_NaN(), kInvalid},
  };
  for (const Row& R : Rows) EXPECT_EQ(TruncSingle(R.Value), R.Expect) << R.Value;
}
