#include <gtest/gtest.h>

#include "foundation/uByteSizes.h"
#include "foundation/uUserLocale.h"

using namespace Qt::StringLiterals;

namespace {
constexpr qint64 kMaxInt64 = 0x7FFFFFFFFFFFFFFF;

class ByteSizes : public testing::Test {
 protected:
  void SetUp() override {
    FSavedLocale = UserLocaleName();
    ASSERT_TRUE(SetUserLocaleName(u"en-US"_s));
  }
  void TearDown() override { SetUserLocaleName(FSavedLocale); }

 private:
  QString FSavedLocale;
};
}  // namespace

TEST_F(ByteSizes, UnitIndexIsTheLargestUnitReachedUpToExbibytes) {
  const struct {
    qint64 Bytes;
    int Index;
  } Rows[] = {{-5, 0},
              {0, 0},
              {1023, 0},
              {1024, 1},
              {1024 * 1024 - 1, 1},
              {1024 * 1024, 2},
              {qint64{1} << 30, 3},
              {qint64{1} << 40, 4},
              {qint64{1} << 50, 5},
              {(qint64{1} << 60) - 1, 5},
              {qint64{1} << 60, 6},
              {kMaxInt64, 6}};
  for (const auto& Row : Rows) EXPECT_EQ(GetByteUnitIndex(Row.Bytes), Row.Index) << Row.Bytes;
}

TEST_F(ByteSizes, UnitTexts) {
  const char16_t* const Expected[] = {u"B", u"KiB", u"MiB", u"GiB", u"TiB", u"PiB", u"EiB", u"ZiB", u"YiB"};
  for (int Index = 0; Index < 9; ++Index) EXPECT_EQ(ByteUnitToStr(Index), QString::fromUtf16(Expected[Index]));
  EXPECT_EQ(ByteUnitToStr(200), u"YiB"_s);
}

TEST_F(ByteSizes, TextHasTwoDecimalsThousandsSeparatorsAndTheUnit) {
  const struct {
    const char* Name;
    qint64 Bytes;
    bool AllowNegative;
    QString Text;
  } Rows[] = {
      {"zero has no decimals", 0, false, u"0 B"_s},
      {"negative refused", -1, false, QString()},
      {"negative allowed", -1, true, u"-1.00 B"_s},
      {"negative counts stay bytes", -2048, true, u"-2,048.00 B"_s},
      {"thousands separator", 1023, false, u"1,023.00 B"_s},
      {"one kibibyte", 1024, false, u"1.00 KiB"_s},
      {"a half", 1536, false, u"1.50 KiB"_s},
      {"exact halves round away from zero", 1152, false, u"1.13 KiB"_s},
      {"just below the next unit", 1024 * 1024 - 1, false, u"1,024.00 KiB"_s},
      {"gibibytes", 5LL * 1024 * 1024 * 1024 + 512LL * 1024 * 1024, false, u"5.50 GiB"_s},
      {"two to the 62", qint64{1} << 62, false, u"4.00 EiB"_s},
      {"largest count", kMaxInt64, false, u"8.00 EiB"_s},
  };
  for (const auto& Row : Rows) EXPECT_EQ(BytesToStr(Row.Bytes, Row.AllowNegative), Row.Text) << Row.Name;
}

TEST_F(ByteSizes, SeparatorsFollowTheUserLocale) {
  ASSERT_TRUE(SetUserLocaleName(u"de-DE"_s));
  EXPECT_EQ(BytesToStr(1023, false), u"1.023,00 B"_s);
  EXPECT_EQ(BytesToStr(1536, false), u"1,50 KiB"_s);
}
