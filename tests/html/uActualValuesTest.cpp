// Actual values and the inspector texts: edges rounded half away from zero at the
// device's ratio, content widths of auto and extended boxes, background offsets from
// the rounded padding edge, the line counts of the four texts and the font names.
#include <gtest/gtest.h>

#include <limits>

#include "StyledPage.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uLayoutNumbers.h"
#include "uStyleStages.h"

using namespace Qt::StringLiterals;

namespace {

TDoubleTypeStyle Px(float aValue) { return {aValue, kValueTypePx}; }

TEST(ActualValues, RoundingIsHalfAwayFromZeroAndSaturates) {
  // Halves move away from zero on both sides, so -0.5 gives -1. Values beyond the integer range
  // stop at its limits and NaN gives 0. The last row is the largest float below 2^31, which must
  // come through unchanged and not be taken for an overflow.
  const struct {
    float Value;
    qint32 Expected;
  } cases[] = {
      {0.0f, 0},          {2.5f, 3},
      {-2.5f, -3},        {0.49f, 0},
      {-0.5f, -1},        {18.45f, 18},
      {1e12f, std::numeric_limits<qint32>::max()},
      {-1e12f, std::numeric_limits<qint32>::min()},
      {std::numeric_limits<float>::quiet_NaN(), 0},
      {2147483520.0f, 2147483520},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundToInteger(c.Value), c.Expected) << c.Value;
}

TEST(ActualValues, EdgesAreRoundedAsAbsolutePositions) {
  TStyledPage page = StylePage(u"<body><div id=d style='display:block'>x</div><table id=t style='display:table'>"
                               u"</table></body>"_s);
  TElement& element = *page.ById(u"d"_s);
  TStyle& style = *element.Style;
  // The ratio scales the style lengths but not left_double, which is already in device pixels. The
  // edges lie at 10.2 + 4.5 = 14.7, then + 1.5 = 16.2, then + 2.25 = 18.45, and round to 15, 16
  // and 18. Each actual value is the distance between neighbouring rounded edges, starting from
  // 10: 5, 1 and 2.
  page.Document->FPPIRatio = 1.5f;
  element.FinalCoords.left_double = 10.2f;
  // The rounded partner of left_double, set by hand here; the two have to agree, or the first
  // distance comes out wrong.
  element.FinalCoords.left = 10;
  style.Used.margin_left = Px(3.0f);
  style.Computed.border_left_width = Px(1.0f);
  style.Used.padding_left = Px(1.5f);
  style.Computed.outline_width = Px(0.0f);
  style.Used.text_indent = Px(-0.5f);
  style.Ac_CopyStyle(element);
  EXPECT_EQ(style.Actual.margin_left, 5);
  EXPECT_EQ(style.Actual.border_left_width, 1);
  EXPECT_EQ(style.Actual.padding_left, 2);
  // The three distances add up to the rounded padding edge, 18 - 10 = 8, so no error builds up.
  // Rounded one by one, 4.5, 1.5 and 2.25 would give 5, 2 and 2, which is 9.
  EXPECT_EQ(style.Actual.margin_left + style.Actual.border_left_width + style.Actual.padding_left,
            RoundToInteger(18.45f) - 10);
  EXPECT_EQ(style.Actual.outline_width, 0);
  // -0.75 rounds to -1.
  EXPECT_EQ(style.Actual.text_indent, -1);

  // Text indent is no edge and is rounded by itself: -0.5 at ratio 1 sits exactly on the half and
  // still goes to -1.
  page.Document->FPPIRatio = 1.0f;
  style.Used.text_indent = Px(-0.5f);
  style.Ac_CopyStyle(element);
  EXPECT_EQ(style.Actual.text_indent, -1);
  style.Used.text_indent = Px(0.49f);
  style.Ac_CopyStyle(element);
  EXPECT_EQ(style.Actual.text_indent, 0);

  // An auto-width block of 300 with margins 10, borders 2 and paddings 5: 266.
  element.FinalCoords = {};
  element.width = 300.0f;
  // With auto the number beside the type plays no part; the width comes from the element's box,
  // 300 less both sides of 10 + 2 + 5, so 300 - 34 = 266.
  style.Used.width = {0.0f, kValueTypeAuto};
  style.Used.margin_left = style.Used.margin_right = Px(10.0f);
  style.Computed.border_left_width = style.Computed.border_right_width = Px(2.0f);
  style.Used.padding_left = style.Used.padding_right = Px(5.0f);
  style.Ac_CopyStyle(element);
  EXPECT_EQ(style.Actual.width, 266);
  EXPECT_EQ(style.Actual.margin_right, 10);

  // A table's used width holds its paddings and borders: 200 gives 190.
  TElement& table = *page.ById(u"t"_s);
  // The case below depends on this: only for an extended width are paddings and borders taken out
  // of the used width, here 200 - 2 * 4 - 2 * 1 = 190.
  ASSERT_TRUE(table.IsExtendedWidth());
  TStyle& tableStyle = *table.Style;
  tableStyle.Used.width = Px(200.0f);
  tableStyle.Used.padding_left = tableStyle.Used.padding_right = Px(4.0f);
  tableStyle.Computed.border_left_width = tableStyle.Computed.border_right_width = Px(1.0f);
  tableStyle.Ac_CopyStyle(table);
  EXPECT_EQ(tableStyle.Actual.width, 190);
}

TEST(ActualValues, BackgroundOffsetsFromTheRoundedPaddingEdge) {
  TStyledPage page = StylePage(u"<body><div id=p style='display:block;background-position:50% 1px'>x</div>"
                               u"<div id=l style='display:block'>y</div></body>"_s);
  TElement& percentage = *page.ById(u"p"_s);
  TStyle& style = *percentage.Style;
  percentage.FinalCoords.left_double = 3.4f;
  percentage.FinalCoords.left = 3;
  style.Used.margin_left = Px(2.0f);
  style.Computed.border_left_width = Px(0.0f);
  // The resolved percentage: 3.4 + 2 + 7.4 = 12.8 rounds to 13; the padding edge is at
  // R(5.4) = 5, so the offset is 8.
  style.Used.background_position_h = Px(7.4f);
  style.Ac_CopyStyle(percentage);
  EXPECT_EQ(style.Actual.background_position_h, 8);
  // The vertical offset is not set by hand; it comes from the 1px in the page's own style.
  EXPECT_EQ(style.Actual.background_position_v, 1);

  TElement& length = *page.ById(u"l"_s);
  length.Style->Used.background_position_h = Px(7.4f);
  // Calls the background step alone. The same 7.4 that gave 8 above gives 7 for this element,
  // which declares no percentage.
  length.Style->Ac_CopyBackgroundPosition(length);
  EXPECT_EQ(length.Style->Actual.background_position_h, 7);
}

TEST(ActualValues, InspectorTextsHaveTheirLineCounts) {
  const TStyledPage page = StylePage(u"<body><p id=p style='font-family:\"O&#39;Neil Script\"'>x</p>"
                                     u"<p id=d>y</p></body>"_s);
  const TStyle& style = page.Style(u"p"_s);
  // The four texts share 78 property lines ending in z-index. The first three stages put 17, 21 or
  // 15 lines of their own in front, so their first name differs, while the actual stage starts
  // directly with the properties.
  const struct {
    void (TStyle::*Text)(QStringList&, QStringList&, const TDocument*) const;
    int Lines;
    const char* First;
  } texts[] = {{&TStyle::GetSpecifiedStyleAsText, 17 + 78, "Ignore"},
               {&TStyle::GetComputedStyleAsText, 21 + 78, "IsInlineNode"},
               {&TStyle::GetUsedStyleAsText, 15 + 78, "TopCollapses"},
               {&TStyle::GetActualStyleAsText, 78, "background-attachment"}};
  for (const auto& text : texts) {
    QStringList names;
    QStringList values;
    (style.*text.Text)(names, values, page.Document.get());
    EXPECT_EQ(names.size(), text.Lines) << text.First;
    // Names and values are parallel lists matched by index, so a line added to one needs its
    // partner in the other.
    EXPECT_EQ(values.size(), names.size()) << text.First;
    EXPECT_EQ(names.first(), QString::fromLatin1(text.First));
    EXPECT_EQ(names.last(), u"z-index"_s);
  }
  // The name is written in single quotes, and an apostrophe inside it is doubled.
  EXPECT_EQ(style.GetComputedFontFamilyAsString(page.Document.get()), u"'O''Neil Script'"_s);
  EXPECT_EQ(page.Style(u"d"_s).GetComputedFontFamilyAsString(page.Document.get()), u"'Times New Roman'"_s);
  // A style that belongs to no element also falls back to the default font name.
  TStyle defaultFont;
  EXPECT_EQ(defaultFont.GetComputedFontFamilyAsString(page.Document.get()), u"'Times New Roman'"_s);
}

}  // namespace
