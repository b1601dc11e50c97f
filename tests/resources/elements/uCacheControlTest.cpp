/*
 * Checks how TCacheControl turns the text of a Cache-Control header into flags, numbers and field
 * names. Each row of a table pairs one raw text with the full set of expected readings, and the
 * parameterized test gives that text to a new object and compares every reading, so a directive
 * that wrongly sets a second one is caught too. A separate test gives two texts in turn to the
 * same object, to show that the second leaves nothing of the first.
 */
#include <gtest/gtest.h>

#include "resources/elements/uCacheControl.h"

namespace {

// Rows are filled in by position. The six flags in a row share one type, so two of them swapped
// would still compile and only show up as a failing test.
struct ParseRow {
  const char* name;
  const char* raw;
  // The four numbers hold A when the directive is missing or its value cannot be read; 0 is a real
  // value.
  qint32 maxAge;
  qint32 sMaxAge;
  qint32 minFresh;
  qint32 maxStaleValue;
  bool noCache, noStore, isPublic, isPrivate, maxStale, mustRevalidate;
  // The field texts keep their quotation marks, as in the Set-Cookie row.
  const char* noCacheField;
  const char* privateField;
};

constexpr qint32 A = kCacheControlAbsent;

// The text is cut at commas before quotes are looked at, so private="a, b" leaves the field as a
// quote and an a. The number 12345678901 does not fit qint32, whose largest value is 2147483647,
// and counts as absent. A later readable number replaces an earlier one, while an unreadable one
// leaves it: 10 then x stays 10.
const ParseRow kRows[] = {
    {"Empty", "", A, A, A, A, false, false, false, false, false, false, "", ""},
    {"MaxAgeZeroIsPresent", "max-age=0", 0, A, A, A, false, false, false, false, false, false, "", ""},
    {"MaxAgeNotANumber", "max-age=abc", A, A, A, A, false, false, false, false, false, false, "", ""},
    {"MaxAgeWithoutValue", "max-age", A, A, A, A, false, false, false, false, false, false, "", ""},
    {"MaxAgeElevenDigits", "max-age=12345678901", A, A, A, A, false, false, false, false, false, false, "", ""},
    {"NamesAreCaseSensitive", "Max-Age=60, Public", A, A, A, A, false, false, false, false, false, false, "", ""},
    {"PublicAndMaxAge", "public, max-age=3600", 3600, A, A, A, false, false, true, false, false, false, "", ""},
    {"NoCacheQuotedField", "no-cache=\"Set-Cookie\"", A, A, A, A, true, false, false, false, false, false,
     "\"Set-Cookie\"", ""},
    {"PrivateFieldCutAtComma", "private=\"a, b\"", A, A, A, A, false, false, false, true, false, false, "", "\"a"},
    {"MaxStaleAlone", "max-stale", A, A, A, A, false, false, false, false, true, false, "", ""},
    {"MaxStaleWithSeconds", "max-stale=120", A, A, A, 120, false, false, false, false, true, false, "", ""},
    {"LaterNumberWins", "max-age=10,max-age=20", 20, A, A, A, false, false, false, false, false, false, "", ""},
    {"BadLaterNumberKeepsEarlier", "max-age=10,max-age=x", 10, A, A, A, false, false, false, false, false, false,
     "", ""},
    {"PaddingAndControlCharacters", " \tno-store\r\n ,, must-revalidate , min-fresh = 5", A, A, 5, A, false, true,
     false, false, false, true, "", ""},
    {"SharedMaxAge", "s-maxage=30, max-age=60", 60, 30, A, A, false, false, false, false, false, false, "", ""},
    {"NegativeNumber", "max-age=-5", -5, A, A, A, false, false, false, false, false, false, "", ""},
};

class CacheControlParse : public testing::TestWithParam<ParseRow> {};

TEST_P(CacheControlParse, Directives) {
  const ParseRow& r = GetParam();
  TCacheControl cc;
  cc.SetRawValue(QString::fromUtf8(r.raw));
  // The raw text must come back unchanged, padding and control characters included.
  EXPECT_EQ(cc.RawValue(), QString::fromUtf8(r.raw));
  EXPECT_EQ(cc.cc_Max_Age(), r.maxAge);
  EXPECT_EQ(cc.cc_SMax_Age(), r.sMaxAge);
  EXPECT_EQ(cc.cc_Min_Fresh(), r.minFresh);
  EXPECT_EQ(cc.cc_Max_Stale_Value(), r.maxStaleValue);
  EXPECT_EQ(cc.cc_No_Cache(), r.noCache);
  EXPECT_EQ(cc.cc_No_Store(), r.noStore);
  EXPECT_EQ(cc.cc_Public(), r.isPublic);
  EXPECT_EQ(cc.cc_Private(), r.isPrivate);
  EXPECT_EQ(cc.cc_Max_Stale(), r.maxStale);
  EXPECT_EQ(cc.cc_Must_Revalidate(), r.mustRevalidate);
  EXPECT_EQ(cc.cc_No_Cache_Field(), QString::fromUtf8(r.noCacheField));
  EXPECT_EQ(cc.cc_Private_Field(), QString::fromUtf8(r.privateField));
}

// The row name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Rows, CacheControlParse, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<ParseRow>& i) { return std::string(i.param.name); });

TEST(CacheControl, NewRawValueClearsThePreviousDirectives) {
  TCacheControl cc;
  // Proxy-revalidate, no-transform and only-if-cached have no column in the table, so this is
  // where they are checked.
  cc.SetRawValue(QStringLiteral("no-store, max-age=5, private=\"x\", proxy-revalidate, no-transform, only-if-cached"));
  ASSERT_TRUE(cc.cc_No_Store());
  ASSERT_TRUE(cc.cc_Proxy_Revalidate());
  ASSERT_TRUE(cc.cc_No_Transform());
  ASSERT_TRUE(cc.cc_Only_If_Cached());
  cc.SetRawValue(QStringLiteral("public"));
  EXPECT_TRUE(cc.cc_Public());
  EXPECT_FALSE(cc.cc_No_Store());
  EXPECT_FALSE(cc.cc_Private());
  EXPECT_FALSE(cc.cc_Proxy_Revalidate());
  EXPECT_FALSE(cc.cc_No_Transform());
  EXPECT_FALSE(cc.cc_Only_If_Cached());
  EXPECT_TRUE(cc.cc_Private_Field().isEmpty());
  EXPECT_EQ(cc.cc_Max_Age(), kCacheControlAbsent);
}

}  // namespace
