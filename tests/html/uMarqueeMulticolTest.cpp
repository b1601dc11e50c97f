// MARQUEE and MULTICOL render still: a marquee shows the start of its content on
// one clipped line and only reports its animation attributes; a multi-column block
// is one ordinary block that records its column count.
#include <gtest/gtest.h>

#include <QStringList>

#include "CSSFixtures.h"
#include "RenderedPage.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uSelectionInfo.h"
#include "html/elements/uMARQUEE_Element.h"
#include "html/elements/uMULTICOL_Element.h"

namespace {
const TMARQUEE_Element& Marquee(const TRenderedPage& aPage, const char* aId) {
  return *dynamic_cast<const TMARQUEE_Element*>(aPage.ById(QString::fromLatin1(aId)));
}

qsizetype SelectedRules(const TElement& aElement) { return aElement.SelectionInfo->SelectedNodeRules.Count(); }

// Long text stays on one line, cut at the marquee's edge; an origin inside breaks
// its own lines again.
TEST(Marquee, LongTextStaysOnOneClippedLine) {
  const TRenderedPage page(QStringLiteral(
      "<marquee id=m width=100>aaaa bbbb cccc dddd eeee</marquee><br>"
      "<marquee id=o width=100><span id=inner style='display:inline-block; width:80px; white-space:normal'>aa bb cc</span></marquee>"));
  const TElement& marquee = Marquee(page, "m");
  EXPECT_EQ(marquee.GetFinalBorderRect().Bottom - marquee.GetFinalBorderRect().Top + 1, 16);
  const auto* const text = dynamic_cast<const TNodeExt*>(marquee.firstChild());
  ASSERT_NE(text, nullptr);
  EXPECT_GT(text->GetFinalBorderRect().Right, 100);
  EXPECT_EQ(page.Count(0x000000u, 100, 0, 399, 15), 0);
  EXPECT_GT(page.Count(0x000000u, 0, 0, 99, 15), 1000);
  // Inside an inline-block of its own (white space normal again) the words break
  // at 80 pixels: "aa bb" and "cc".
  const TRect inner = page.ById(QStringLiteral("inner"))->GetFinalBorderRect();
  EXPECT_EQ(inner.Bottom - inner.Top + 1, 2 * 16);
}

TEST(Marquee, AnimationAttributesAreOnlyRead) {
  const TRenderedPage plain(QStringLiteral("<marquee id=m width=100>moving text</marquee>"));
  const TRenderedPage animated(
      QStringLiteral("<marquee id=m width=100 behavior=alternate scrollamount=20 direction=right loop=INFINITE>"
                     "moving text</marquee>"));
  EXPECT_EQ(plain.Image(), animated.Image());
  EXPECT_EQ(Marquee(animated, "m").GetAttrib_BEHAVIOR(), 3);
  EXPECT_EQ(Marquee(animated, "m").GetAttrib_SCROLLAMOUNT(), 20);
  EXPECT_EQ(Marquee(animated, "m").GetAttrib_DIRECTION(), 2);
  EXPECT_EQ(Marquee(animated, "m").GetAttrib_LOOP(), 2147483647);
  EXPECT_EQ(Marquee(plain, "m").GetAttrib_BEHAVIOR(), 1);
  EXPECT_EQ(Marquee(plain, "m").GetAttrib_SCROLLDELAY(), 85);
  EXPECT_EQ(Marquee(plain, "m").GetAttrib_LOOP(), 2147483647);
  const TRenderedPage odd(QStringLiteral(
      "<marquee id=a scrollamount=0 loop=-1 scrolldelay=0>a</marquee><marquee id=b scrollamount=x loop=3>b</marquee>"));
  EXPECT_EQ(Marquee(odd, "a").GetAttrib_SCROLLAMOUNT(), 1);
  EXPECT_EQ(Marquee(odd, "a").GetAttrib_SCROLLDELAY(), 1);
  EXPECT_EQ(Marquee(odd, "a").GetAttrib_LOOP(), 0);
  EXPECT_EQ(Marquee(odd, "b").GetAttrib_SCROLLAMOUNT(), 6);
  EXPECT_EQ(Marquee(odd, "b").GetAttrib_LOOP(), 3);
}

TEST(Marquee, PresentationalAttributes) {
  const TRenderedPage page(QStringLiteral(
      "<marquee id=t bgcolor=transparent>a</marquee><marquee id=i bgcolor=invert>a</marquee>"
      "<marquee id=r bgcolor=red>a</marquee><br>"
      "<marquee id=p width=50%>a</marquee><marquee id=e width=2em>a</marquee><br>"
      "<marquee id=n hspace=-5>a</marquee><marquee id=h hspace=+7 vspace=2>a</marquee>"));
  // The fixed rule, and the colour rule where the colour is one.
  EXPECT_EQ(SelectedRules(Marquee(page, "t")), 2);
  EXPECT_EQ(SelectedRules(Marquee(page, "i")), 1);
  EXPECT_EQ(Marquee(page, "r").Style->Computed.background_color.Value, 0x0000FFu);
  EXPECT_EQ(Marquee(page, "p").Style->Computed.width.ValueType, kValueTypePercent);
  EXPECT_EQ(Marquee(page, "p").Style->Computed.width.Value, 50.0f);
  EXPECT_EQ(Marquee(page, "e").Style->Computed.width.ValueType, kValueTypeAuto);
  EXPECT_EQ(Marquee(page, "n").Style->Used.margin_left.Value, 0.0f);
  EXPECT_EQ(Marquee(page, "h").Style->Used.margin_left.Value, 7.0f);
  EXPECT_EQ(Marquee(page, "h").Style->Used.margin_right.Value, 7.0f);
  EXPECT_EQ(Marquee(page, "h").Style->Used.margin_top.Value, 2.0f);
}

struct TColsCase {
  const char* Cols;
  qint32 Expected;
};

TEST(Multicol, RecordsItsColumnsAndStaysOneBlock) {
  const TColsCase cases[] = {{"3", 3}, {"2.5", 3}, {"2.4", 2}, {"three", 0}, {"-2", 0}, {"4px", 4}};
  for (const TColsCase& c : cases) {
    SCOPED_TRACE(c.Cols);
    const TRenderedPage page(
        QStringLiteral("<multicol cols='%1' width=300 gutter=1.5em>one two</multicol>").arg(QLatin1String(c.Cols)));
    // The parser keeps no id on this tag: it is found by its name.
    const auto* const found =
        dynamic_cast<const TMULTICOL_Element*>(FindElement(page.Document(), QStringLiteral("multicol")));
    ASSERT_NE(found, nullptr);
    const TMULTICOL_Element& multicol = *found;
    EXPECT_EQ(multicol.cols, c.Expected);
    EXPECT_TRUE(multicol.Style->FCo_IsBlockNode);
    EXPECT_EQ(multicol.GetFinalBorderRect().Right, 399);
    EXPECT_EQ(multicol.GetFinalBorderRect().Bottom, 15);
    QStringList names;
    QStringList values;
    multicol.GetAllPropertiesAsText(names, values);
    ASSERT_EQ(names.last(), QStringLiteral("cols"));
    EXPECT_EQ(values.last(), QString::number(c.Expected));
    EXPECT_EQ(multicol.GetAttrib_WIDTH(), 300);
    EXPECT_EQ(multicol.GetAttrib_GUTTER(), 0);
  }
}
}  // namespace
