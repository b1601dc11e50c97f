// Used values: background colours, offsets of static boxes, shrink-to-fit widths,
// the width rules of table rows, cell and caption margins, line heights, percentages
// of the containing block, min/max with the tolerance, the image ratio clamps and the
// percentage positions of a loaded background image.
#include <gtest/gtest.h>

#include "CSSFixtures.h"
#include "PendingImages.h"
#include "StyledPage.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uColorList.h"
#include "html/document/uImageQueries.h"
#include "html/layout/uTextInfo.h"

using namespace Qt::StringLiterals;

namespace {

constexpr quint8 kPx = kValueTypePx;

TDoubleTypeStyle Px(float aValue) { return {aValue, kPx}; }

TEST(UsedValues, BackgroundColoursOffsetsAndWidths) {
  TStyledPage page = StylePage(
      u"<body><span id=t style='background-color:transparent'>a</span><span id=s style='left:5px;z-index:3'>b</span>"
      u"<span id=f style='float:left'>c</span><div id=a style='position:absolute;width:50%'>d</div>"
      u"<div id=r style='display:table-row;width:200px;min-width:5px'>e</div>"
      u"<div id=ra style='display:table-row;width:200px;position:absolute'>f</div>"
      u"<div id=l style='display:block;line-height:1.5'>g</div></body>"_s);
  // Both transparent and invert must end as kColorNone in the used style. The second is written
  // straight into Computed, so Us_CopyStyle has to run again to carry it over.
  EXPECT_EQ(page.Used(u"t"_s).background_color.Value, kColorNone);
  TElement& invert = *page.ById(u"t"_s);
  invert.Style->Computed.background_color.Value = kColorInvert;
  invert.Style->Us_CopyStyle(invert);
  EXPECT_EQ(invert.Style->Used.background_color.Value, kColorNone);

  // The span is not positioned, so its left and z-index fall back to auto; the float below has no
  // width of its own and shrinks to fit.
  EXPECT_EQ(page.Used(u"s"_s).left, (TDoubleTypeStyle{0.0f, kValueTypeAuto}));
  EXPECT_EQ(page.Used(u"s"_s).zindex, (TDoubleTypeStyle{0.0f, kValueTypeAuto}));
  EXPECT_EQ(page.Used(u"f"_s).width.ValueType, kValueTypeShrinkToFit);

  TElement& absolute = *page.ById(u"a"_s);
  // Us_CopyStyle leaves the width as the percentage, and Us_CalculateBox then turns it into pixels
  // by its first argument: 50% of 400 is 200. By the second, 300, it would be 150.
  absolute.Style->Us_CopyStyle(absolute);
  EXPECT_EQ(absolute.Style->Used.width, (TDoubleTypeStyle{50.0f, kValueTypePercent}));
  absolute.Style->Us_CalculateBox(400.0f, 300.0f);
  EXPECT_EQ(absolute.Style->Used.width, Px(200.0f));

  // A table row drops its own width and min-width: 200px becomes auto and 5px becomes 0. The
  // absolutely positioned row keeps its 200px.
  EXPECT_EQ(page.Used(u"r"_s).width, (TDoubleTypeStyle{0.0f, kValueTypeAuto}));
  EXPECT_EQ(page.Used(u"r"_s).max_width, (TDoubleTypeStyle{0.0f, kValueTypeNone}));
  EXPECT_EQ(page.Used(u"r"_s).min_width, Px(0.0f));
  EXPECT_EQ(page.Used(u"ra"_s).width, Px(200.0f));

  // The factor is resolved to pixels: 1.5 times a font size of 16 is 24.
  EXPECT_EQ(page.Used(u"l"_s).line_height, Px(24.0f));
}

TEST(UsedValues, PercentagesOfTheContainingBlock) {
  TStyledPage page = StylePage(
      u"<body><div id=c style='display:table-cell;margin-left:10%;padding-top:10%'>a</div>"
      u"<div id=k style='display:table-caption;margin-left:10%'>b</div>"
      u"<div id=b style='display:block;padding-top:10%;height:50%;margin-left:10%'>c</div></body>"_s);
  TStyle& cell = *page.ById(u"c"_s)->Style;
  cell.Us_CopyBoxStyle(*page.ById(u"c"_s));
  cell.Us_CalculateBox(300.0f, 50.0f);
  // A cell has no margins; a caption resolves them.
  EXPECT_EQ(cell.Used.margin_left, Px(0.0f));
  // The 10% is taken from the width of 300 and gives 30; from the height of 50 it would be 5.
  EXPECT_EQ(cell.Used.padding_top, Px(30.0f));
  TStyle& caption = *page.ById(u"k"_s)->Style;
  caption.Us_CopyBoxStyle(*page.ById(u"k"_s));
  caption.Us_CalculateBox(300.0f, 50.0f);
  EXPECT_EQ(caption.Used.margin_left, Px(30.0f));
  TStyle& block = *page.ById(u"b"_s)->Style;
  block.Us_CopyBoxStyle(*page.ById(u"b"_s));
  block.Us_CalculateBox(300.0f, 50.0f);
  // Vertical paddings take the width too; heights the height.
  EXPECT_EQ(block.Used.padding_top, Px(30.0f));
  // Both flags start false, so a true can only come from the call. Used.padding_top already holds
  // 30 pixels here, so the percentage must be read from elsewhere to give 10% of the new width,
  // 50.
  bool widthChanged = false;
  bool heightChanged = false;
  block.Us_CalculateBox_pct(*page.ById(u"b"_s), 500.0f, widthChanged, heightChanged);
  EXPECT_TRUE(widthChanged && heightChanged);
  EXPECT_EQ(block.Used.margin_left, Px(50.0f));
  EXPECT_EQ(block.Used.padding_top, Px(50.0f));
}

TEST(UsedValues, MinAndMaxWithTheTolerance) {
  // A limit that differs from the width by only 0.01 is ignored, as 99.99 and 100.01 show against
  // 100. Where the limits conflict the minimum wins: 100 is cut to 90 by the maximum and then
  // raised to 120.
  const struct {
    float Width;
    TDoubleTypeStyle Max;
    float Min;
    float Expected;
  } cases[] = {
      {100.0f, Px(99.99f), 0.0f, 100.0f},
      {100.0f, Px(90.0f), 0.0f, 90.0f},
      {100.0f, Px(90.0f), 120.0f, 120.0f},
      {100.0f, {0.0f, kValueTypeNone}, 100.01f, 100.0f},
      {100.0f, {0.0f, kValueTypeNone}, 0.01f, 100.0f},
  };
  for (const auto& c : cases) {
    TStyle style;
    style.Used.width = {c.Width, kValueTypeShrinkToFit};
    style.Used.max_width = c.Max;
    style.Used.min_width = Px(c.Min);
    style.Used.max_height = {0.0f, kValueTypeNone};
    style.Us_CheckMaxMinDimensions();
    EXPECT_FLOAT_EQ(style.Used.width.Value, c.Expected);
    // Only the number changes.
    EXPECT_EQ(style.Used.width.ValueType, kValueTypeShrinkToFit);
  }
}

TEST(UsedValues, ImageRatioClamps) {
  TStyle style;
  // The call changes Used in place, so every input is set again before each run; otherwise the
  // second case would start from the first one's result.
  const auto clamp = [&style](TDoubleTypeStyle aMaxHeight) {
    style.Used.width = Px(400.0f);
    style.Used.height = Px(200.0f);
    style.Used.max_width = Px(300.0f);
    style.Used.min_width = Px(0.0f);
    style.Used.max_height = aMaxHeight;
    style.Used.min_height = Px(0.0f);
    style.Us_CheckMaxMinImgDimensions(2.0f);
    return std::pair(style.Used.width.Value, style.Used.height.Value);
  };
  // The ratio of 2 is kept through both clamps. The maximum width cuts 400 by 200 to 300 by 150; a
  // maximum height of 100 then brings that down to 200 by 100.
  EXPECT_EQ(clamp({0.0f, kValueTypeNone}), std::pair(300.0f, 150.0f));
  EXPECT_EQ(clamp(Px(100.0f)), std::pair(200.0f, 100.0f));
}

TEST(UsedValues, PercentageBackgroundPositionsOfALoadedImage) {
  TStyledPage page = StylePage(u"<body><div id=b style='display:block;background-position:50% 50%'>a</div>"
                               u"<span id=i style='background-position:50% 50%;padding:2px'>b</span>"
                               u"<div id=n style='display:block;background-position:10px 50%'>c</div></body>"_s);
  TPendingImages images;
  TElement& block = *page.ById(u"b"_s);
  block.width = 200.0f;
  block.height = 100.0f;
  // No image yet: the percentages stay.
  EXPECT_FALSE(block.UpdateBackgroundImagePosition());
  block.BG_ImageElement = AsImageElement(images.NewDecoded(40, 20));
  ASSERT_TRUE(ImageHasContents(block.BG_ImageElement));
  EXPECT_TRUE(block.UpdateBackgroundImagePosition());
  // A percentage applies to the space the image leaves free: half of 200 - 40 is 80 across, and
  // half of 100 - 20 is 40 down.
  EXPECT_EQ(block.Style->Used.background_position_h, Px(80.0f));
  EXPECT_EQ(block.Style->Used.background_position_v, Px(40.0f));

  TElement& span = *page.ById(u"i"_s);
  TTextInfo font;
  font.Height = 16.0f;
  span.TextInfo = &font;
  span.BG_ImageElement = AsImageElement(images.NewDecoded(10, 10));
  EXPECT_TRUE(span.UpdateBackgroundImagePosition());
  // For the inline span the height comes from the font and the paddings: (16 + 2 + 2 - 10) / 2 is
  // 5.
  EXPECT_EQ(span.Style->Used.background_position_v, Px(5.0f));
  // The font is a local declared after the page and so is destroyed before it; the span must not
  // keep its address.
  span.TextInfo = nullptr;

  TElement& lengths = *page.ById(u"n"_s);
  lengths.height = 100.0f;
  lengths.BG_ImageElement = block.BG_ImageElement;
  // Called on the root, this must reach the element below it. The 10px length stays as it is,
  // while 50% gives (100 - 20) / 2 = 40, which Actual holds too.
  page.Document->HTMLNode()->CalculateBackgroundPosition();
  EXPECT_EQ(lengths.Style->Used.background_position_h, Px(10.0f));
  EXPECT_EQ(lengths.Style->Used.background_position_v, Px(40.0f));
  EXPECT_EQ(lengths.Style->Actual.background_position_v, 40);
  // The images are also destroyed before the page, so the elements let go of them first.
  for (TElement* element : {&block, &span, &lengths}) element->BG_ImageElement = nullptr;
}

}  // namespace
