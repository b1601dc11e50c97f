// The horizontal rule: its presentational attributes as rules, the sunken look of
// its borders, its place and size, and its display, on pages painted offscreen.
#include <gtest/gtest.h>

#include "RenderedPage.h"
#include "html/layout/uFinalRects.h"

namespace {
constexpr quint32 kDark = 0x8D8D8D;
constexpr quint32 kLight = 0xC0C0C0;
constexpr quint32 kRed = 0xFF0000;

struct THRCase {
  const char* Attributes;
  int Left;
  int Right;
  int Height;         // of the border box
  quint32 TopLeft;    // the colour of the top and left edges
  quint32 BottomRight;
};

TEST(HorizontalRule, AttributesShapeTheBar) {
  const THRCase cases[] = {
      {"", 0, 399, 2, kDark, kLight},
      {"align=left width=50%", 0, 199, 2, kDark, kLight},
      {"align=justify width=50%", 0, 199, 2, kDark, kLight},
      {"align=right width=50%", 200, 399, 2, kDark, kLight},
      {"align=CENTER width=50%", 100, 299, 2, kDark, kLight},
      {"align=sideways width=50%", 100, 299, 2, kDark, kLight},
      {"noshade size=4", 0, 399, 4, kDark, kDark},
      {"noshade='' size=4", 0, 399, 4, kDark, kDark},
      {"color=red size=4", 0, 399, 4, kRed, kRed},
      {"noshade color=red size=4", 0, 399, 4, kRed, kRed},
      {"color='' size=4", 0, 399, 4, kDark, kLight},
      {"size=0", 0, 399, 1, kDark, kLight},
      {"size=-5", 0, 399, 1, kDark, kLight},
      {"size=3", 0, 399, 3, kDark, kLight},
      {"size=2em", 0, 399, 2, kDark, kLight},
      {"size=-10%", 0, 399, 2, kDark, kLight},
      {"width=300", 50, 349, 2, kDark, kLight},
      {"width=-1", 0, 399, 2, kDark, kLight},
      {"width=10em", 0, 399, 2, kDark, kLight},
  };
  for (const THRCase& c : cases) {
    SCOPED_TRACE(c.Attributes);
    const TRenderedPage page(QStringLiteral("<hr id=r %1>").arg(QLatin1String(c.Attributes)));
    const TElement* const rule = page.ById(QStringLiteral("r"));
    ASSERT_NE(rule, nullptr);
    const TRect border = rule->GetFinalBorderRect();
    EXPECT_EQ(border.Left, c.Left);
    EXPECT_EQ(border.Right, c.Right);
    EXPECT_EQ(border.Bottom - border.Top + 1, c.Height);
    // Half an em of the 16 px font above.
    EXPECT_EQ(border.Top, 8);
    const int middle = (border.Left + border.Right) / 2;
    EXPECT_EQ(page.Pixel(middle, border.Top), c.TopLeft);
    EXPECT_EQ(page.Pixel(border.Left, (border.Top + border.Bottom) / 2), c.TopLeft);
    if (c.Height > 1) {
      EXPECT_EQ(page.Pixel(middle, border.Bottom), c.BottomRight);
    }
    EXPECT_EQ(page.Pixel(border.Right, border.Bottom), c.BottomRight);
  }
}

// A percentage size takes its share of a parent of known height; a plain width is
// pixels; width 0 is a bar of no width (the width is the border box's).
TEST(HorizontalRule, PercentSizeAndPlainWidth) {
  const TRenderedPage page(QStringLiteral(
      "<div style='height:40px'><hr id=half size=50%><hr id=bad size=-10%></div><hr id=w width=300><hr id=z width=0>"));
  const TRect half = page.ById(QStringLiteral("half"))->GetFinalBorderRect();
  EXPECT_EQ(half.Bottom - half.Top + 1, 20);
  const TRect bad = page.ById(QStringLiteral("bad"))->GetFinalBorderRect();
  EXPECT_EQ(bad.Bottom - bad.Top + 1, 2);
  const TRect w = page.ById(QStringLiteral("w"))->GetFinalBorderRect();
  EXPECT_EQ(w.Right - w.Left + 1, 300);
  const TRect z = page.ById(QStringLiteral("z"))->GetFinalBorderRect();
  EXPECT_EQ(z.Right - z.Left + 1, 0);
}

TEST(HorizontalRule, NeverATablePartAndNeverHoldsContent) {
  const TRenderedPage page(QStringLiteral(
      "<style>hr::before{content:'b'} hr::after{content:'a'}</style>"
      "<hr id=t style='display:table'><hr id=c style='display:table-cell'><hr id=i style='display:inline-table'>"
      "<hr id=plain>"));
  for (const char* id : {"t", "c"}) {
    const TStyle& style = *page.ById(QString::fromLatin1(id))->Style;
    EXPECT_TRUE(style.FCo_IsBlockNode) << id;
    EXPECT_FALSE(style.FCo_IsTable || style.FCo_IsTableCell || style.Has(TStyle::IsTableElement)) << id;
  }
  const TStyle& inlineTable = *page.ById(QStringLiteral("i"))->Style;
  EXPECT_TRUE(inlineTable.FCo_IsInLineBlock);
  EXPECT_FALSE(inlineTable.FCo_IsTable);
  // No generated boxes.
  EXPECT_EQ(page.ById(QStringLiteral("plain"))->firstChild(), nullptr);
}
}  // namespace
