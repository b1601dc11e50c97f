// Image maps stay in the tree inactive: MAP shows its content as a block, AREA
// takes no space, joins no tab order and opens nothing.
#include <gtest/gtest.h>

#include "FormPage.h"
#include "html/elements/uAREA_Element.h"
#include "html/elements/uMAP_Element.h"

namespace {

TEST(ImageMapElements, AMapIsABlockAndItsAreasTakeNoSpace) {
  const TFormPage page(QStringLiteral(
      "<map id=m name=nav><area id=a1 href=\"a.html\" shape=CIRCLE><a id=l href=\"b.html\">b</a>"
      "<area id=a2 href=c.html></map><img id=i usemap=\"#nav\" style=\"width:10px;height:10px\">"));
  TElement* const map = page.ById(QStringLiteral("m"));
  EXPECT_TRUE(map->Style->FCo_IsBlockNode);
  for (const char* id : {"a1", "a2"}) EXPECT_TRUE(page.ById(QString::fromLatin1(id))->Style->FSp_Ignore) << id;
  // Only the link inside the map is reachable by Tab.
  ASSERT_EQ(page.Document().FControls->Count(), 1);
  EXPECT_EQ((*page.Document().FControls)[0], page.Control(QStringLiteral("l")));
  // A fragment naming the map finds it.
  EXPECT_EQ(page.Document().HTMLNode()->SearchAnchorNode(QStringLiteral("nav")), map);
  auto* const area = dynamic_cast<TAREA_Element*>(page.ById(QStringLiteral("a1")));
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->GetAttrib_SHAPE(), 3);
  EXPECT_EQ(dynamic_cast<TAREA_Element*>(page.ById(QStringLiteral("a2")))->GetAttrib_SHAPE(), 1);
  EXPECT_FALSE(area->GetCanOpenLink());
  // Clicking the image follows no area.
  page.Click(QStringLiteral("a1"));
  EXPECT_EQ(page.LinkAction(), QStringLiteral("none"));
}

TEST(ImageMapElements, AnAuthorDisplayedAreaIsAnEmptyBoxWithoutATableRole) {
  struct Row {
    const char* Display;
    bool Block;
    bool InlineBlock;
  };
  // (Displayed inline it is an empty inline box, which the engine leaves out as it
  // does any empty inline element.)
  const Row rows[] = {{"block", true, false}, {"table-cell", true, false}, {"inline-block", false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Display);
    const TFormPage page(QStringLiteral("<map name=m><area id=a href=x style=\"display:%1\"></map>")
                             .arg(QLatin1String(row.Display)));
    const TStyle& style = *page.ById(QStringLiteral("a"))->Style;
    EXPECT_FALSE(style.FSp_Ignore);
    EXPECT_EQ(style.FCo_IsBlockNode, row.Block);
    EXPECT_EQ(style.FCo_IsInLineBlock, row.InlineBlock);
    EXPECT_FALSE(style.FCo_IsTableCell);
    EXPECT_EQ(page.ById(QStringLiteral("a"))->firstChild(), nullptr);
    page.Click(QStringLiteral("a"));
    EXPECT_EQ(page.LinkAction(), QStringLiteral("none"));
  }
}

}  // namespace
