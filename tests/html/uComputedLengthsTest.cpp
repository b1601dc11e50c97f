// Computed lengths, font sizes and colour keywords: font sizes from units, keywords,
// relative and HTML sizes; the minimum font height; lengths in pixels; percentage
// heights in strict and loose pages; relative offsets; border widths; vertical-align,
// line-height and spacing; the link and body colour codes.
#include <gtest/gtest.h>

#include "CSSFixtures.h"
#include "StyledPage.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uColorList.h"
#include "html/elements/uBODY_Element.h"
#include "uStyleStages.h"

using namespace Qt::StringLiterals;

namespace {

// Short name for the pixel type that the comparisons below need, as a length is equal only if
// number and type both match.
constexpr quint8 kPx = kValueTypePx;

// The computed font size of #c, whose parent #p has the given font size (CSS text).
float FontSizeUnder(const QString& aParent, const QString& aChild) {
  // The child's size is relative to the one set on #p, so the result depends on both texts, except
  // for absolute units and keywords.
  const TStyledPage page =
      StylePage(u"<body><div id=p style='font-size:%1'><span id=c style='font-size:%2'>x</span></div></body>"_s.arg(
          aParent, aChild));
  return page.Computed(u"c"_s).font_size.Value;
}

// Relative sizes start from the parent: 150% of 16 is 24, and 1.5ex under 20px is 15, an ex being
// half the font size. Absolute ones ignore it: 12pt is 16 pixels and 1in is 96, whatever the
// parent has. The steps follow a scale of sizes and not a fixed factor, so 13 goes down to 10
// while 48 goes up to 72.
TEST(ComputedLengths, FontSizesFromUnitsKeywordsAndSteps) {
  const struct {
    const char16_t* Parent;
    const char16_t* Child;
    float Expected;
  } cases[] = {
      {u"16px", u"150%", 24.0f}, {u"16px", u"2em", 32.0f},     {u"16px", u"12pt", 16.0f},
      {u"13px", u"smaller", 10.0f}, {u"48px", u"larger", 72.0f}, {u"20px", u"1.5ex", 15.0f},
      {u"16px", u"x-large", 24.0f}, {u"16px", u"xx-small", 9.0f}, {u"10px", u"1in", 96.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Child).toStdString());
    EXPECT_FLOAT_EQ(FontSizeUnder(QString::fromUtf16(c.Parent), QString::fromUtf16(c.Child)), c.Expected);
  }
}

// The parent's 40px must not show in any result: these codes count from medium, 16 pixels. Code
// 110 is one step up, 18, and code 116 one step down, 13. Codes 115 and 121 end at the limits of
// 48 and 10.
TEST(ComputedLengths, HtmlFontSizesStepFromMediumWithinTenToFortyEight) {
  TStyledPage page = StylePage(u"<body><div id=p style='font-size:40px'><span id=c>x</span></div></body>"_s);
  TElement& child = *page.ById(u"c"_s);
  const struct {
    quint8 Code;
    float Expected;
  } cases[] = {{111, 24.0f}, {115, 48.0f}, {121, 10.0f}, {122, 16.0f}, {110, 18.0f}, {116, 13.0f}};
  for (const auto& c : cases) {
    // The code has to be written again for each case, because the calculation replaces it with a
    // size in pixels. The number 0 beside it shows that the code alone decides the result.
    child.Style->Computed.font_size = {0.0f, c.Code};
    child.Style->Co_CalculateFontSize(child);
    EXPECT_EQ(child.Style->Computed.font_size, (TDoubleTypeStyle{c.Expected, kPx})) << int(c.Code);
  }
  // The scale itself: five steps up from 16 reach 72, six 108, before any clamp.
  float result = 0;
  // The bare step function does not clamp, unlike the calculation above, so it may pass 48.
  TStyle::Co_StepFontSize(16.0f, 5, result);
  EXPECT_FLOAT_EQ(result, 72.0f);
  TStyle::Co_StepFontSize(16.0f, 6, result);
  EXPECT_FLOAT_EQ(result, 108.0f);
  // Sizes between two entries of the scale are placed in proportion: 14.5 is halfway between 13
  // and 16, and 17 is halfway between 16 and 18, the next sizes up.
  TStyle::Co_StepFontSize(14.5f, 1, result);
  EXPECT_FLOAT_EQ(result, 17.0f);
  TStyle::Co_StepFontSize(9.0f, -1, result);
  EXPECT_FLOAT_EQ(result, 8.0f);
  // Codes translate to signed steps from medium, where 0 is medium itself.
  EXPECT_EQ(TStyle::Co_FontSizeSteps(117), -2);
  EXPECT_EQ(TStyle::Co_FontSizeSteps(124), -1);
  EXPECT_EQ(TStyle::Co_FontSizeSteps(104), 0);
}

TEST(ComputedLengths, SmallerNeverGoesBelowZero) {
  float result = 0;
  // Forty steps down from 5 would be far below zero; the result has to stop there.
  TStyle::Co_StepFontSize(5.0f, -40, result);
  EXPECT_EQ(result, 0.0f);
  QString nested = u"x"_s;
  // Each pass wraps the text once more, so fourteen "smaller" steps add up from the 9px of the
  // outer box, enough to reach the floor.
  for (int i = 0; i < 14; ++i) nested = u"<small style='font-size:smaller'>"_s + nested + u"</small>"_s;
  const TStyledPage page = StylePage(u"<body><div id=d style='font-size:9px'>"_s + nested + u"</div></body>"_s);
  // The walk goes down the first children to the innermost text node, whose style carries the size
  // left after the last step.
  const TNodeExt* node = page.ById(u"d"_s);
  while (node->firstChild() != nullptr) node = static_cast<const TNodeExt*>(node->firstChild());
  EXPECT_EQ(node->Style->Computed.font_size.Value, 0.0f);
}

TEST(ComputedLengths, MinimumFontHeight) {
  TStyledPage page = StylePage(u"<body><span id=s style='font-size:9px'>x</span></body>"_s);
  // The limits are set on a page that is already styled, so they show only after the style stages
  // run again; 9 is then raised to 12.
  page.Document->FUseMinimumFontHeight = true;
  page.Document->FMinimumFontHeight = 12;
  RerunStyleStages(*page.Document);
  EXPECT_EQ(page.Computed(u"s"_s).font_size, (TDoubleTypeStyle{12.0f, kPx}));
}

TEST(ComputedLengths, LengthsBecomePixels) {
  // Box d keeps the default font size of 16, so 2em is 32 and 3pc is 48 pixels; 1cm is 96 / 2.54,
  // or 37.795277. Box v sets its own 20px, and its em and percentage values count from that.
  const TStyledPage page = StylePage(
      u"<body><div id=d style='display:block;width:100px;margin-left:auto;margin-top:1cm;padding-left:2em;"
      u"text-indent:10%;min-width:3pc;border:thick solid;border-top-style:hidden;border-left-width:medium;"
      u"outline-width:thin;vertical-align:4px;word-spacing:normal;letter-spacing:normal;line-height:1.5'>x</div>"
      u"<div id=v style='display:block;vertical-align:10%;line-height:150%;font-size:20px;letter-spacing:1em'>y</div>"
      u"</body>"_s);
  const TComputedStyleRecord& d = page.Computed(u"d"_s);
  EXPECT_EQ(d.width, (TDoubleTypeStyle{100.0f, kPx}));
  // Auto and percentages are not turned into pixels at this stage; the type has to survive for
  // layout.
  EXPECT_EQ(d.margin_left.ValueType, kValueTypeAuto);
  EXPECT_FLOAT_EQ(d.margin_top.Value, 37.795277f);
  EXPECT_EQ(d.padding_left, (TDoubleTypeStyle{32.0f, kPx}));
  EXPECT_EQ(d.text_indent.ValueType, kValueTypePercent);
  EXPECT_EQ(d.min_width, (TDoubleTypeStyle{48.0f, kPx}));
  // A hidden border has no width, even though the shorthand asked for a thick one. The bottom side
  // shows the 6 pixels that thick stands for.
  EXPECT_EQ(d.border_top_width, (TDoubleTypeStyle{0.0f, kPx}));
  EXPECT_EQ(d.border_bottom_width, (TDoubleTypeStyle{6.0f, kPx}));
  EXPECT_EQ(d.border_left_width, (TDoubleTypeStyle{3.0f, kPx}));
  // No outline style: no outline width.
  EXPECT_EQ(d.outline_width, (TDoubleTypeStyle{0.0f, kPx}));
  // On a block the given 4px is dropped, number included, and baseline is stored instead.
  EXPECT_EQ(d.vertical_align, (TDoubleTypeStyle{0.0f, kVerticalAlignBaseline}));
  // The two spacings differ: a normal word spacing becomes 0 pixels, while a normal letter spacing
  // keeps a type of its own.
  EXPECT_EQ(d.word_spacing, (TDoubleTypeStyle{0.0f, kPx}));
  EXPECT_EQ(d.letter_spacing.ValueType, kSpacingNormal);
  // A plain number stays a factor, whereas the percentage on v is fixed at once: 150% of 20 is 30
  // pixels.
  EXPECT_EQ(d.line_height, (TDoubleTypeStyle{1.5f, kValueTypeNumber}));
  // A plain number counts as pixels.
  TDoubleTypeStyle plain{100.0f, kValueTypeNumber};
  page.Style(u"d"_s).Co_LengthToPixels(plain);
  EXPECT_EQ(plain, (TDoubleTypeStyle{100.0f, kPx}));
  const TComputedStyleRecord& v = page.Computed(u"v"_s);
  EXPECT_EQ(v.vertical_align.ValueType, kVerticalAlignBaseline);
  EXPECT_EQ(v.line_height, (TDoubleTypeStyle{30.0f, kPx}));
  EXPECT_EQ(v.letter_spacing, (TDoubleTypeStyle{20.0f, kPx}));
}

TEST(ComputedLengths, PercentageHeightsNeedAKnownContainingBlock) {
  // Box b has no height of its own, so h has nothing to take a percentage of; box t has 100px, so
  // k has.
  const QString body = u"<body><div id=b style='display:block'><div id=h style='display:block;height:50%;"
                       u"max-height:20%;min-height:10%'>x</div></div>"
                       u"<div id=t style='display:block;height:100px'><div id=k style='display:block;height:50%'>y"
                       u"</div></div></body>"_s;
  const TStyledPage strict = StylePage(body);
  // With an unknown containing height each property falls back to its own neutral value: auto,
  // none, or 0 pixels for the minimum.
  EXPECT_EQ(strict.Computed(u"h"_s).height.ValueType, kValueTypeAuto);
  EXPECT_EQ(strict.Computed(u"h"_s).max_height.ValueType, kValueTypeNone);
  EXPECT_EQ(strict.Computed(u"h"_s).min_height, (TDoubleTypeStyle{0.0f, kPx}));
  // A known containing height leaves the percentage as written; it is not worked out to 50 pixels
  // here.
  EXPECT_EQ(strict.Computed(u"k"_s).height, (TDoubleTypeStyle{50.0f, kValueTypePercent}));
  // The second argument makes the page loose, where the percentages of h are kept although the
  // height of b is still unknown.
  const TStyledPage loose = StylePage(body, true);
  EXPECT_EQ(loose.Computed(u"h"_s).height, (TDoubleTypeStyle{50.0f, kValueTypePercent}));
  EXPECT_EQ(loose.Computed(u"h"_s).max_height, (TDoubleTypeStyle{20.0f, kValueTypePercent}));
}

TEST(ComputedLengths, RelativeOffsetsFollowTheDirection) {
  // Opposite offsets must end as negatives of each other. If both are given, left wins in
  // left-to-right text and right wins under rtl; if one is given, the other is derived from it,
  // and if neither is, both are 0. Percentages are negated in the same way and stay percentages.
  const TStyledPage page = StylePage(
      u"<body><span id=l style='position:relative;left:10px;right:20px'>a</span>"
      u"<span id=r style='position:relative;left:10px;right:20px;direction:rtl'>b</span>"
      u"<span id=v style='position:relative;bottom:5px'>c</span>"
      u"<span id=p style='position:relative;left:10%'>d</span>"
      u"<span id=n style='position:relative'>e</span><span id=s style='left:4px;top:5px'>f</span></body>"_s);
  EXPECT_EQ(page.Computed(u"l"_s).left, (TDoubleTypeStyle{10.0f, kPx}));
  EXPECT_EQ(page.Computed(u"l"_s).right, (TDoubleTypeStyle{-10.0f, kPx}));
  EXPECT_EQ(page.Computed(u"r"_s).right, (TDoubleTypeStyle{20.0f, kPx}));
  EXPECT_EQ(page.Computed(u"r"_s).left, (TDoubleTypeStyle{-20.0f, kPx}));
  EXPECT_EQ(page.Computed(u"v"_s).top, (TDoubleTypeStyle{-5.0f, kPx}));
  EXPECT_EQ(page.Computed(u"v"_s).bottom, (TDoubleTypeStyle{5.0f, kPx}));
  EXPECT_EQ(page.Computed(u"v"_s).left, (TDoubleTypeStyle{0.0f, kPx}));
  EXPECT_EQ(page.Computed(u"p"_s).right, (TDoubleTypeStyle{-10.0f, kValueTypePercent}));
  EXPECT_EQ(page.Computed(u"n"_s).top, (TDoubleTypeStyle{0.0f, kPx}));
  // Static: auto, the numbers left as they were.
  EXPECT_EQ(page.Computed(u"s"_s).left, (TDoubleTypeStyle{4.0f, kValueTypeAuto}));
}

TEST(ComputedLengths, LinkAndBodyColourCodes) {
  TStyledPage page = StylePage(u"<body style='color:#010203'><span id=s>x</span></body>"_s);
  TElement& span = *page.ById(u"s"_s);
  // The link colour belongs to the BODY class, so the cast has to succeed before it can be set.
  auto* const body = dynamic_cast<TBODY_Element*>(page.Document->BODYNode());
  ASSERT_NE(body, nullptr);
  body->FLinkColor = 0x123456;
  // Calculates the style afresh and then writes the codes into the computed values before the
  // resolving step. Written any earlier, they would be replaced by the calculation; this way only
  // the resolving step is tested.
  const auto computeWith = [&](TColor aColor, TColor aBorder) {
    span.CopyNodeInfo();
    span.Style->Initialize();
    span.Style->Co_CalculateStyle(span);
    span.Style->Computed.color.Value = aColor;
    span.Style->Computed.border_color_top.Value = aBorder;
    span.Style->Co_ResolveAbsoluteValues(span);
    return std::pair(span.Style->Computed.color.Value, span.Style->Computed.border_color_top.Value);
  };
  // Link codes are resolved for the text and for the border.
  EXPECT_EQ(computeWith(kColorLink, kColorLink), std::pair(TColor{0x123456}, TColor{0x123456}));
  // The body colour code is resolved in the colour alone.
  EXPECT_EQ(computeWith(kColorBody, kColorBody), std::pair(TColor{0x030201}, kColorBody));
  // Without a body node the document's own defaults have to serve. This must come after the checks
  // that need the body's colours.
  page.Document->SetBODYNode(nullptr);
  page.Document->FDefaultLinkColor = 0x00AA00;
  EXPECT_EQ(computeWith(kColorLink, kColorLink), std::pair(TColor{0x00AA00}, TColor{0x00AA00}));
  // An ordinary colour such as 7 passes through the resolving step untouched.
  EXPECT_EQ(computeWith(kColorBody, 7), std::pair(page.Document->FDefaultColor, TColor{7}));
}

}  // namespace
