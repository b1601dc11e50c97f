/*
 * Checks parsers for short number texts that answer with a caller's default, a clamped value or a
 * width and height. Text that doesn't fit the expected form is refused as a whole; "12a" is not
 * read as 12.
 */
#include <gtest/gtest.h>

#include "foundation/uNumberHelpers.h"

// No row spells -1, so -1 means that the default was returned. DigitsToIntDef stops at nine digits
// and takes no sign. SignedDigitsToIntDef goes up to 2147483647 but answers the default for
// -2147483648.
TEST(NumberHelpers, DigitTextsWithDefaults) {
  const struct {
    const char* Text;
    qint32 Digits;  // DigitsToIntDef with default -1
    qint32 Signed;  // SignedDigitsToIntDef with default -1
  } Rows[] = {
      {"999999999", 999999999, 999999999},
      {"1000000000", -1, 1000000000},
      {"007", 7, 7},
      {"-5", -1, -5},
      {"+7", -1, 7},
      {"-12", -1, -12},
      {"1-2", -1, -1},
      {"", -1, -1},
      {"-", -1, -1},
      {"+", -1, -1},
      {" 5", -1, -1},
      {"12a", -1, -1},
      {"2147483647", -1, 2147483647},
      {"2147483648", -1, -1},
      {"-999999999", -1, -999999999},
      {"-2147483648", -1, -1},
      {"\u0665", -1, -1},
  };
  for (const auto& R : Rows) {
    const QString Text = QString::fromUtf8(R.Text);
    EXPECT_EQ(DigitsToIntDef(Text, -1), R.Digits) << R.Text;
    EXPECT_EQ(SignedDigitsToIntDef(Text, -1), R.Signed) << R.Text;
  }
}

// The default is put in first and clamped afterwards: "abc" with default 1000 and limits 1 to 100
// gives 100. Callers can't use a default outside the limits as a sign of failure.
TEST(NumberHelpers, RangeAndMinimumClampTheDefaultToo) {
  EXPECT_EQ(DigitsToIntRange(QStringLiteral("500"), 0, 1, 100), 100);
  EXPECT_EQ(DigitsToIntRange(QStringLiteral("abc"), 0, 1, 100), 1);
  EXPECT_EQ(DigitsToIntRange(QStringLiteral("abc"), 1000, 1, 100), 100);
  EXPECT_EQ(DigitsToIntRange(QStringLiteral("50"), 0, 1, 100), 50);
  EXPECT_EQ(DigitsToIntMin(QStringLiteral("0"), 9, 1), 1);
  EXPECT_EQ(DigitsToIntMin(QStringLiteral("x"), -4, 0), 0);
  EXPECT_EQ(DigitsToIntMin(QStringLiteral("77"), 0, 10), 77);
}

// Only the first size of a list counts, "X" works like "x", and both numbers have to be above 0.
TEST(NumberHelpers, IconSizes) {
  const struct {
    const char* Text;
    bool Ok;
    int Width, Height;
  } Rows[] = {
      {"16x16", true, 16, 16},     {"16x16 32x32", true, 16, 16}, {"48X32", true, 48, 32},
      {" 24 x20 ", true, 24, 20},  {"16", false, 0, 0},           {"x16", false, 0, 0},
      {"16x", false, 0, 0},        {"0x16", false, 0, 0},         {"16x-1", false, 0, 0},
      {"any", false, 0, 0},        {"axb", false, 0, 0},          {"16x16x2", false, 0, 0},
      {"24 x 20", false, 0, 0},  // the height ends at the first blank after the "x"
  };
  for (const auto& R : Rows) {
    // Starting at 9 shows that a refused text sets both outputs to 0.
    int Width = 9, Height = 9;
    EXPECT_EQ(ParseIconSize(QString::fromLatin1(R.Text), Width, Height), R.Ok) << R.Text;
    EXPECT_EQ(Width, R.Width) << R.Text;
    EXPECT_EQ(Height, R.Height) << R.Text;
  }
}
