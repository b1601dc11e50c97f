// Text forms of lengths, colours, keyword codes, bit sets and list-marker numbers.
#include <gtest/gtest.h>

#include "foundation/uMessageWords.h"
#include "foundation/uUserLocale.h"
#include "html/css/uListMarkers.h"
#include "html/css/uValueTexts.h"

using namespace Qt::StringLiterals;

namespace {
// Pins the user locale to en-US, so that the expected texts can use a decimal point whatever the
// machine is set to, and puts the old one back after each test, including the one that switches to
// German.
class ValueTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before the ASSERT because TearDown runs even when SetUp fails, and would then set an
    // empty name.
    FSaved = UserLocaleName();
    ASSERT_TRUE(SetUserLocaleName(u"en-US"_s));
  }
  void TearDown() override { SetUserLocaleName(FSaved); }

 private:
  QString FSaved;
};

// The odometer of a bijective numbering: the next numeral after aDigits.
void Increment(std::vector<int>& aDigits, int aBase) {
  // Digits count from 0 with the last one lowest. In base 26, 25 (Z) overflows to 0 and the carry
  // moves left, so 0,25 (AZ) becomes 1,0 (BA).
  for (auto it = aDigits.rbegin(); it != aDigits.rend(); ++it) {
    if (++*it < aBase) return;
    *it = 0;
  }
  // Reached when every digit overflowed, or when there was none: Z becomes AA, and an empty list
  // becomes A, the numeral for 1. The new leading digit is 0, not 1, because this numbering has no
  // zero and 0 stands for its first letter.
  aDigits.insert(aDigits.begin(), 0);
}
}  // namespace

// The codes are given as plain numbers, so renumbering a keyword shows up here as a changed text.
// Codes outside a list mostly give an empty string, but some functions answer with a word of their
// own, such as [unknown] or unknown!!!, and both kinds have rows.
TEST_F(ValueTexts, EveryFormGivesItsGoldenText) {
  // Colours keep red in the lowest byte: 0x00FF8040 reads as 0x40, 0x80, 0xFF, that is 64, 128,
  // 255. In the bit sets a bit without a name is left out, so 1 | 2 | 8192 gives two words and
  // 8192 alone gives none. Font size codes 110 to 115 are +1 to +6, and 116 to 121 are -1 to -6.
  const struct {
    QString Text;
    QString Expected;
  } Rows[] = {
      {ColorToCSSStr(0x1FFFFFFF), u"none"_s},
      {ColorToCSSStr(0x20000000), u"transparent"_s},
      {ColorToCSSStr(0x21000000), u"invert"_s},
      {ColorToCSSStr(0x5C000000), u"link"_s},
      {ColorToCSSStr(0x5D000000), u"body_color"_s},
      {ColorToCSSStr(0x00FF8040), u"rgb(64, 128, 255)"_s},
      {ColorToCSSStr(0x000000FF), u"red"_s},
      {ColorToCSSStr(0x00FFFF00), u"aqua"_s},
      {ColorToCSSStr(0x4A000000), u"highlight"_s},
      {BackgroundAttachmentToStr(2), u"fixed"_s},
      {BackgroundRepeatToStr(4), u"no-repeat"_s},
      {BorderCollapseToStr(1), u"collapse"_s},
      {BorderStyleToStr(5), u"single"_s},
      {BorderStyleToStr(12), u"hidden"_s},
      {BorderStyleToStr(13), QString()},
      {CaptionSideToStr(4), u"right"_s},
      {ClearToStr(4), u"both"_s},
      {DirectionToStr(2), u"rtl"_s},
      {DisplayToStr(1), u"block"_s},
      {DisplayToStr(12), u"inline-block"_s},
      {DisplayToStr(18), u"none"_s},
      {DisplayToStr(0), QString()},
      {EmptyCellsToStr(2), u"hide"_s},
      {CSSFloatToStr(4), u"none"_s},
      {CSSFloatToStr(51), u"left"_s},
      {CSSFloatToStr(53), u"right"_s},
      {CSSFloatToStr(1), QString()},
      {FontStyleToStr(3), u"oblique"_s},
      {FontVariantToStr(2), u"smallcaps"_s},
      {FontWeightToStr(4), u"lighter"_s},
      {FontWeightToStr(13), u"900"_s},
      {ListStylePositionToStr(2), u"outside"_s},
      {ListStyleTypeToStr(9), u"decimal-leading-zero"_s},
      {ListStyleTypeToStr(13), u"none"_s},
      {OverflowToStr(4), u"auto"_s},
      {PageBreakToStr(3), u"avoid"_s},
      {PositionToStr(3), u"absolute"_s},
      {TableLayoutToStr(2), u"fixed"_s},
      {TextAlignToStr(52), u"center"_s},
      {TextAlignToStr(69), u"-internal-start"_s},
      {TextAlignToStr(71), u"end"_s},
      {TextAlignToStr(54), QString()},
      {TextTransformToStr(1), u"capitalize"_s},
      {UnicodeBidiToStr(3), u"bidi-override"_s},
      {VisibilityToStr(3), u"collapse"_s},
      {WhiteSpaceToStr(5), u"pre-line"_s},
      {VerticalAlignToStr(55, 0), u"middle"_s},
      {VerticalAlignToStr(60, 0), u"middle"_s},
      {VerticalAlignToStr(65, 0), u"text-bottom"_s},
      {VerticalAlignToStr(9, 3.5f), u"3.5px"_s},
      {VerticalAlignToStr(0, 3.5f), QString()},
      {FontSizeToStr(101, 0), u"xx-small"_s},
      {FontSizeToStr(108, 0), u"xxx-large"_s},
      {FontSizeToStr(110, 0), u"+1"_s},
      {FontSizeToStr(115, 0), u"+6"_s},
      {FontSizeToStr(116, 0), u"-1"_s},
      {FontSizeToStr(121, 0), u"-6"_s},
      {FontSizeToStr(122, 0), u"0"_s},
      {FontSizeToStr(124, 0), u"smaller"_s},
      {FontSizeToStr(1, 1.2f), u"1.2em"_s},
      {FontSizeToStr(109, 1), QString()},
      {NormalOrLengthToStr(100, 0), u"normal"_s},
      {NormalOrLengthToStr(12, 1.25f), u"1.25"_s},
      {ContentItemToStr(1, {}), u"none"_s},
      {ContentItemToStr(3, u"a b"_s), u"'a b'"_s},
      {ContentItemToStr(4, u"x.png"_s), u"url(x.png)"_s},
      {ContentItemToStr(5, u"c"_s), u"counters(c)"_s},
      {ContentItemToStr(6, u"title"_s), u"attr(title)"_s},
      {ContentItemToStr(10, {}), u"no-close-quote"_s},
      {ContentItemToStr(11, u"x"_s), QString()},
      {TextDecorationToStr(16), u"none"_s},
      {TextDecorationToStr(1 | 4), u"underline,line-through"_s},
      {TextDecorationToStr(2 | 4), u"overline,line-through"_s},
      {TextDecorationToStr(15), u"underline,overline,line-through,blink"_s},
      {TextDecorationToStr(0), QString()},
      {MediaTypesToStr(32 | 8), u"print,screen"_s},
      {MediaTypesToStr(256), u"tv"_s},
      {MediaTypesToStr(8192), QString()},
      {MediaTypesToStr(4096), u"initial"_s},
      {MediaTypesToStr(511), u"all"_s},
      {MediaTypesToStr(1 | 2 | 8192), u"Braille,embossed"_s},
      {LinkTypesToStr(0x1 | 0x40 | 0x80 | 0x200 | 0x200000), u"alternate,foaf,icon,image_src"_s},
      {LinkTypesToStr(0x2000 | 0x4000 | 0x100000), u"section,chapter,apple-touch-icon-precomposed"_s},
      {LinkTypesToStr(0x200000), QString()},
      {RectToStr(TRect{-1, 2, 30, 400}), u"(-1, 2, 30, 400)"_s},
      {DocModeToStr(0), u"ALMOST"_s},
      {DocModeToStr(2), u"LOOSE"_s},
      {DocModeToStr(3), QString()},
      {DocTypeRootToStr(3), u"SVG"_s},
      {DocTypeIdKindToStr(1), u"PUBLIC"_s},
      {InputTypeToStr(1), u"text"_s},
      {InputTypeToStr(10), u"button"_s},
      {InputTypeToStr(0), QString()},
      {ResourceStateToStr(0), u"[idle]"_s},
      {ResourceStateToStr(3), u"[error]"_s},
      {ResourceStateToStr(4), u"[unknown]"_s},
      {ResourceStateToStr(-1), u"[unknown]"_s},
      {FrameScrollingToStr(3), u"no"_s},
      {TableRulesToStr(5), u"all"_s},
      {TableColumnTypeToStr(2), u"spannedfixed"_s},
      {TableColumnTypeToStr(0), u"unknown"_s},
      {TableRowTypeToStr(2), u"fixed"_s},
      {TableRowTypeToStr(3), u"unknown"_s},
      {PriorityToStr(0), u"lowest"_s},
      {PriorityToStr(4), u"highest"_s},
      {PriorityToStr(5), u"unknown!!!"_s},
  };
  // The texts were already made when the array was built, under the locale from SetUp. A mismatch
  // does not end the loop, so one run shows all the rows that differ.
  for (const auto& Row : Rows) EXPECT_EQ(Row.Text, Row.Expected);
}

TEST_F(ValueTexts, LengthsFollowTheUsersDecimalSeparator) {
  // Numbers are cut to six significant digits, and a whole number gets no decimals.
  EXPECT_EQ(VerticalAlignToStr(8, 33.33333f), u"33.3333%"_s);
  EXPECT_EQ(FontSizeToStr(15, 1), u"1*"_s);
  // Switching in the middle of the test shows that the separator is looked up at each call, not
  // once at the start.
  ASSERT_TRUE(SetUserLocaleName(u"de-DE"_s));
  EXPECT_EQ(VerticalAlignToStr(9, 12.5f), u"12,5px"_s);
  EXPECT_EQ(NormalOrLengthToStr(1, -0.75f), u"-0,75em"_s);
}

TEST_F(ValueTexts, ListMarkersAgreeWithAnIndependentCount) {
  // Roman numerals digit by digit; letters by an odometer over their alphabets.
  static const char* const kOnes[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  static const char* const kTens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
  static const char* const kHundreds[] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
  static const char* const kThousands[] = {"", "M", "MM", "MMM"};
  // Has 24 letters, matching the base given to Increment. The final sigma, which Unicode places
  // between rho and sigma, is left out, so a marker cannot be found by adding to the code of alpha
  // beyond the 17th letter.
  const QString Greek = u"αβγδεζηθικλμνξοπρστυφχψω"_s;
  std::vector<int> latin;
  std::vector<int> greek;
  // Ends at 3999, the last number that kThousands can write, with three Ms.
  for (int n = 1; n <= 3999; ++n) {
    // Stepped before use, so that after n rounds the lists hold the numeral for n; skipping a
    // round would shift all later ones.
    Increment(latin, 26);
    Increment(greek, 24);
    // Each decimal place picks its own piece: 1994 gives M, CM, XC and IV.
    const QString roman = QString::fromLatin1(kThousands[n / 1000]) + QString::fromLatin1(kHundreds[n / 100 % 10]) +
                          QString::fromLatin1(kTens[n / 10 % 10]) + QString::fromLatin1(kOnes[n % 10]) + u'.';
    QString alpha;
    for (const int digit : latin) alpha += QChar(u'A' + digit);
    QString greekText;
    for (const int digit : greek) greekText += Greek[digit];
    // Fatal, so one wrong rule stops at the first number it breaks instead of failing thousands of
    // times.
    ASSERT_EQ(IntToUpperRoman(n), roman) << n;
    ASSERT_EQ(IntToLowerRoman(n), roman.toLower()) << n;
    ASSERT_EQ(IntToAlphaMarker(n, true), alpha + u'.') << n;
    ASSERT_EQ(IntToAlphaMarker(n, false), alpha.toLower() + u'.') << n;
    ASSERT_EQ(IntToGreekMarker(n), greekText + u'.') << n;
  }
  EXPECT_EQ(IntToUpperRoman(1994), u"MCMXCIV."_s);
  EXPECT_EQ(IntToLowerRoman(4), u"iv."_s);
  EXPECT_EQ(IntToUpperRoman(4000), u"4000."_s);  // no endless run of M
  EXPECT_EQ(IntToLowerRoman(2147483647), u"2147483647."_s);
  // Zero and negative numbers have no Roman or letter form, so only the period is left.
  EXPECT_EQ(IntToUpperRoman(0), u"."_s);
  EXPECT_EQ(IntToLowerRoman(-5), u"."_s);
  EXPECT_EQ(IntToGreekMarker(17), u"ρ."_s);
  EXPECT_EQ(IntToGreekMarker(18), u"σ."_s);
  // One past the 24 letters: 24 + 1 is αα.
  EXPECT_EQ(IntToGreekMarker(25), u"αα."_s);
  EXPECT_EQ(IntToAlphaMarker(52, false), u"az."_s);
  // The first marker of three letters: 676 + 26 + 1 is 703.
  EXPECT_EQ(IntToAlphaMarker(703, true), u"AAA."_s);
  // The largest int still comes out whole, in seven letters.
  EXPECT_EQ(IntToAlphaMarker(2147483647, true), u"FXSHRXW."_s);
  EXPECT_EQ(IntToAlphaMarker(0, true), u"."_s);
  EXPECT_EQ(IntToDecimalMarker(7, false), u"7."_s);
  EXPECT_EQ(IntToDecimalMarker(7, true), u"07."_s);
  EXPECT_EQ(IntToDecimalMarker(0, true), u"00."_s);
  // The zero goes between the sign and the digit, and only a single digit is padded, so -10 and 12
  // stay as they are.
  EXPECT_EQ(IntToDecimalMarker(-3, true), u"-03."_s);
  EXPECT_EQ(IntToDecimalMarker(-10, true), u"-10."_s);
  EXPECT_EQ(IntToDecimalMarker(12, true), u"12."_s);
}
