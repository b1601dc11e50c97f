// The mouse selection over text and line breaks, the copied and exported text, and
// the searches of the printer and of anchors, on box-font pages (every character 16
// pixels wide and high).
#include <gtest/gtest.h>

#include "RenderedPage.h"
#include "html/dom/uStatisticsRecord.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uTextInfo.h"

namespace {
QString Select(TRenderedPage& aPage, int x1, int y1, int x2, int y2) {
  return SelectAndRepaint(aPage.Document(), QPoint(x1, y1), QPoint(x2, y2));
}
const char* const kLines = "<div style='width:160px'>aaaa bbbb cccc dddd eeee</div>";
}  // namespace

// From the middle of one line to the middle of the next: the end of the first
// line (its trimmed space given back, CR LF at its end), the lines between whole,
// the start of the last.
TEST(TextSelection, DragOverLinesCopiesTheirParts) {
  struct TCase {
    const char* Name;
    int x1, y1, x2, y2;
    const char* Text;
  } const cases[] = {
      {"next line", 40, 5, 40, 20, "aa bbbb \r\ncc"},
      {"a line between", 40, 5, 40, 40, "aa bbbb \r\ncccc dddd \r\nee"},
      // A press on the right half of a character starts after it.
      {"right half of a character", 41, 5, 40, 20, "a bbbb \r\ncc"},
      {"within one line", 20, 5, 70, 5, "aaa"},
  };
  for (const TCase& c : cases) {
    TRenderedPage page{QString::fromLatin1(kLines)};
    EXPECT_EQ(Select(page, c.x1, c.y1, c.x2, c.y2).toStdString(), c.Text) << c.Name;
  }
}

// A break inside the drag copies as CR LF, once; the selected characters are
// painted inverted.
TEST(TextSelection, BreaksAndTheHighlight) {
  TRenderedPage page(QStringLiteral("<p style='margin:0'>x<br>y</p>"));
  EXPECT_EQ(Select(page, 0, 0, 20, 20).toStdString(), "x\r\ny\r\n");
  QString all;
  page.Document().HTMLNode()->GetAllText(all);
  EXPECT_EQ(all.toStdString(), "x\r\ny\r\n");
  const TRenderedPage plain(QStringLiteral("<p style='margin:0'>x<br>y</p>"));
  // The glyph of the box font is a black square: inverted it turns white.
  EXPECT_EQ(plain.Pixel(8, 8), 0x000000u);
  EXPECT_EQ(page.Pixel(8, 8), 0xFFFFFFu);
}

// White space alone draws nothing but still takes part in the text export; a hit
// test without an average character width gives up instead of dividing by it.
TEST(TextSelection, WhiteSpaceTextAndAFailedMeasurement) {
  const TRenderedPage page(
      QStringLiteral("<p id=p style='margin:0'>xx<span id=s style='background:none'> </span>y</p>"));
  auto* const space = dynamic_cast<TTextNode*>(page.ById(QStringLiteral("s"))->firstChild());
  ASSERT_NE(space, nullptr);
  // Only the three glyphs are black: the space's cell is not painted.
  EXPECT_EQ(page.Count(0x000000u, 0, 0, 399, 50), 3 * 16 * 16);
  QString text;
  page.Document().HTMLNode()->GetAllText(text);
  EXPECT_EQ(text.toStdString(), "xx y\r\n");
  auto* const node = dynamic_cast<TTextNode*>(page.ById(QStringLiteral("p"))->firstChild());
  ASSERT_NE(node, nullptr);
  qint32 position = 0;
  EXPECT_TRUE(node->HitPosition(20, true, position));
  EXPECT_EQ(position, 2);
  const float saved = node->TextInfo->AvgCharWidth;
  node->TextInfo->AvgCharWidth = 0.0f;
  EXPECT_FALSE(node->HitPosition(20, true, position));
  node->TextInfo->AvgCharWidth = saved;
}

// An inline-block that starts above the page bottom and ends below it moves the
// break to its top; a text line straddling the bottom moves it to the text's top; a
// forced break after a block counts when its bottom lies on the page bottom, not
// one pixel below.
TEST(PageBreaks, BoxesThatWouldBeCut) {
  const TRenderedPage page(QStringLiteral(
      "<div style='height:90px'></div><span id=ib style='display:inline-block; height:15px; width:10px'></span>"
      "<p style='margin:0'>t</p>"));
  TSearchPageBreakParams params{0, 100, 100};
  EXPECT_TRUE(page.Document().HTMLNode()->SearchPageBreak(params));
  EXPECT_EQ(params.PageBreak, page.ById(QStringLiteral("ib"))->FinalCoords.top);
  TSearchPageBreakParams textParams{0, 110, 110};
  const TRenderedPage text(QStringLiteral("<div style='height:100px'></div><p style='margin:0'>t</p>"));
  EXPECT_TRUE(text.Document().HTMLNode()->SearchPageBreak(textParams));
  EXPECT_EQ(textParams.PageBreak, 100);
  TSearchPageBreakParams above{0, 200, 200};
  EXPECT_FALSE(text.Document().HTMLNode()->SearchPageBreak(above));
  for (const auto& [height, breaks] : {std::pair{100, true}, {101, false}}) {
    const TRenderedPage forced(
        QStringLiteral("<div style='height:%1px; page-break-after:always'></div><div>x</div>").arg(height));
    TSearchPageBreakParams fixed{0, 100, 1000};
    EXPECT_EQ(forced.Document().HTMLNode()->SearchFixedPageBreak(fixed), breaks) << height;
    if (breaks) {
      EXPECT_EQ(fixed.PageBreak, 100);
    }
  }
}

// Anchors match the id with its letter case; a plain element of an unknown name
// counts as such in the statistics.
TEST(Searches, AnchorsAndStatistics) {
  const TRenderedPage page(QStringLiteral("<div id=top>x</div><quill-thing id=t>y</quill-thing>"));
  TElement* const html = page.Document().HTMLNode();
  EXPECT_EQ(html->SearchAnchorNode(QStringLiteral("top")), page.ById(QStringLiteral("top")));
  EXPECT_EQ(html->SearchAnchorNode(QStringLiteral("Top")), nullptr);
  TStatisticsRecord record;
  page.ById(QStringLiteral("t"))->FillStatisticsSingleNode(record);
  EXPECT_EQ(record.NumberOf_UNKNOWN_TAG, 1);
  EXPECT_EQ(record.NumberOf_ElementNode, 1);
}
