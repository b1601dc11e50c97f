// What the DOM inspector shows of a layout node and how the statistics count it.
#include <gtest/gtest.h>

#include "StyledPage.h"
#include "foundation/uUserLocale.h"
#include "html/dom/uStatisticsRecord.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uListInfo.h"
#include "html/layout/uTextInfo.h"
#include "html/layout/uTextNodeSelListItem.h"

namespace {
// Checks the text rows and one-line summaries that nodes, list records and text selections give
// about themselves, and the counters a node adds to a statistics record. The expected strings
// contain formatted floats, so the fixture switches the process-wide user locale to en-US before a
// test body runs and puts the saved name back afterwards. The box tests fill node fields by hand,
// while the attribute test takes its nodes from a page that has been parsed and styled. Names and
// values come back as two parallel lists, so a value is found through the index of its name.
class NodeInspector : public testing::Test {
 protected:
  void SetUp() override {
    FSaved = UserLocaleName();
    // A fatal failure here makes gtest skip the test body, yet TearDown still runs; the name must
    // therefore be saved before this call.
    ASSERT_TRUE(SetUserLocaleName(QStringLiteral("en-US")));
  }
  void TearDown() override { SetUserLocaleName(FSaved); }

 private:
  QString FSaved;
};
}  // namespace

TEST_F(NodeInspector, LineOfABox) {
  TNodeExt node(nullptr, QStringLiteral("span"));
  node.top = 10;
  node.left = 5;
  node.width = 20;
  node.height = 12;
  node.baseline = 19.5f;
  node.InternalID = 7;
  node.lineID = 3;
  // The edges are inclusive: right is 5 + 20 - 1 = 24 and bottom is 10 + 12 - 1 = 21. The text
  // after the last colon is empty because no node value was set.
  EXPECT_EQ(node.DOMInspectorString(),
            QStringLiteral("span (top:10, left:5, right:24, width:20, height:12, bottom:21, BL:19.5, InternalID:7, "
                           "LineID:3, Ign: False) : "));
}

TEST_F(NodeInspector, LineOfABoxAtFractionalPlaces) {
  // Floats read back as written, not as the doubles they widen to.
  TNodeExt node(nullptr, QStringLiteral("p"));
  node.top = 44.4f;
  node.left = 0.1f;
  node.width = 100.25f;
  node.height = 9.99f;
  node.baseline = -2097152.0f;
  node.InternalID = 4;
  node.lineID = 2;
  // The sums keep their fractions as well: right is 0.1 + 100.25 - 1 = 99.35 and bottom is 44.4 +
  // 9.99 - 1 = 53.39.
  EXPECT_EQ(node.DOMInspectorString(),
            QStringLiteral("p (top:44.4, left:0.1, right:99.35, width:100.25, height:9.99, bottom:53.39, "
                           "BL:-2097152, InternalID:4, LineID:2, Ign: False) : "));
}

TEST_F(NodeInspector, LayoutRows) {
  TNodeExt node(nullptr, QStringLiteral("n"));
  node.Status = TNodeExt::RECALCULATE | TNodeExt::HASCHILDREN;
  node.left = 2.345f;
  QStringList names;
  QStringList values;
  node.GetAllPropertiesAsText(names, values);
  ASSERT_EQ(names.size(), values.size());
  EXPECT_FALSE(names.contains(QStringLiteral("TextInfo.Height")));
  // The status rows are addressed relative to this index, so rows added before them do not shift
  // the checks below.
  const qsizetype first = names.indexOf(QStringLiteral("INTERNAL_ANYLINK"));
  ASSERT_GE(first, 0);
  // There is one row for each of the 32 status flags; RECALCULATE sits at offset 1 and HASCHILDREN
  // at 31, the two that were set above.
  const QStringList statusRows = names.mid(first, 32);
  EXPECT_EQ(statusRows.first(), QStringLiteral("INTERNAL_ANYLINK"));
  EXPECT_EQ(statusRows[1], QStringLiteral("RECALCULATE"));
  EXPECT_EQ(statusRows[15], QStringLiteral("SINGLE_PASS"));
  EXPECT_EQ(statusRows.last(), QStringLiteral("HASCHILDREN"));
  EXPECT_EQ(values[first + 1], QStringLiteral("True"));
  EXPECT_EQ(values[first + 15], QStringLiteral("False"));
  EXPECT_EQ(values[first + 31], QStringLiteral("True"));
  EXPECT_EQ(names[first + 32], QStringLiteral("Enclosure.left"));
  EXPECT_EQ(names.last(), QStringLiteral("HandledChildren"));
  // This row rounds to two decimals, so 2.345 reads 2.35.
  EXPECT_EQ(values[names.indexOf(QStringLiteral("left"))], QStringLiteral("2.35"));
  // The groups add up to 65 rows; a new inspector row has to be added to this sum.
  EXPECT_EQ(names.size(), 2 + 14 + 12 + 32 + 4 + 1);

  TTextInfo font;
  font.FontSize_refr = 13;
  font.FontWeight = 1;
  // Attaching a font record adds 13 rows, so the same node now lists 78.
  node.TextInfo = &font;
  QStringList withFontNames;
  QStringList withFontValues;
  node.GetAllPropertiesAsText(withFontNames, withFontValues);
  EXPECT_EQ(withFontNames.size(), names.size() + 13);
  EXPECT_EQ(withFontValues[withFontNames.indexOf(QStringLiteral("TextInfo.FontSize_refr"))], QStringLiteral("13"));
  // FontWeight is shown as a truth value, 1 as True, unlike the numeric font size above.
  EXPECT_EQ(withFontValues[withFontNames.indexOf(QStringLiteral("TextInfo.FontWeight"))], QStringLiteral("True"));
}

TEST_F(NodeInspector, AttributesAndStatistics) {
  const TStyledPage page = StylePage(QStringLiteral(
      "<body><div id=a title=t madeup=x></div><div id=block style='display:block'></div><span id=r style='position:relative'></span>"
      "<span id=f style='position:fixed'></span><p id=n style='display:none'></p></body>"));
  QStringList names;
  QStringList values;
  page.ById(QStringLiteral("a"))->GetAttributesAsText(names, values);
  // An attribute name the engine does not know keeps its value and gets a suffix on its name.
  EXPECT_EQ(names, (QStringList{QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("madeup (unknown!)")}));
  EXPECT_EQ(values, (QStringList{QStringLiteral("a"), QStringLiteral("t"), QStringLiteral("x")}));
  const auto count = [&](const char* aId) {
    // A fresh record for each call keeps the counts of one node from adding to those of another.
    TStatisticsRecord statistics;
    page.ById(QString::fromLatin1(aId))->FillStatisticsSingleNode(statistics);
    return statistics;
  };
  // A relative position does not count as positioned here, a fixed one does.
  EXPECT_EQ(count("r").NumberOf_POSITIONED, 0);
  EXPECT_EQ(count("f").NumberOf_POSITIONED, 1);
  const TStatisticsRecord hidden = count("n");
  EXPECT_EQ(hidden.NumberOf_Ignore, 1);
  // A node with display none is still counted as a node, besides being counted as ignored.
  EXPECT_EQ(hidden.NumberOfNodes, 1);
  EXPECT_EQ(count("block").NumberOf_BlockNode, 1);
  EXPECT_EQ(count("block").NumberOf_Ignore, 0);
}

TEST_F(NodeInspector, ListInfoRowsAndTextPositions) {
  TListInfo info;
  EXPECT_EQ(info.ItemValue, -2097152);
  info.ItemValue = 3;
  info.ItemString = QStringLiteral("it's 3.");
  info.IdxWidth = 12.5f;
  QStringList names;
  QStringList values;
  info.GetAllPropertiesAsText(names, values);
  EXPECT_EQ(names, (QStringList{QStringLiteral("ListInfo.ItemValue"), QStringLiteral("ListInfo.ImageElement"),
                                QStringLiteral("ListInfo.x_offset"), QStringLiteral("ListInfo.IdxWidth"),
                                QStringLiteral("ListInfo.ItemString")}));
  // Strings are wrapped in apostrophes and an inner apostrophe is doubled; the unset image gives
  // an empty value.
  EXPECT_EQ(values, (QStringList{QStringLiteral("3"), QString(), QStringLiteral("0"), QStringLiteral("12.5"),
                                 QStringLiteral("'it''s 3.'")}));

  TTextNode text(nullptr, QStringLiteral("data"));
  text.SetTextString(QStringLiteral("hello"));
  const TTextNodeSelListItem item(7, &text);
  EXPECT_EQ(item.FStrLength, 5);
  // The last position is inclusive: 7 + 5 - 1 = 11. Reading the changed text below would give 8
  // instead.
  EXPECT_EQ(item.LastPosition(), 11);
  // The length is the one the text had when the item was made.
  text.SetTextString(QStringLiteral("hi"));
  EXPECT_EQ(item.LastPosition(), 11);
}
