// The element's style stage beyond its values: the alignment bits, the overflow
// worked out before the styles, the marks on ancestors of positioned and floated
// boxes, the clipping mark and the background a table cell shows.
#include <gtest/gtest.h>

#include "StyledPage.h"
#include "html/layout/uTableInfo.h"

using namespace Qt::StringLiterals;

namespace {

// Checks what the style stage leaves behind in status bits, links and chosen nodes rather than in
// plain style values. The alignment test works on a bare TStyle, while the others style a small
// page and look up its elements by id. Two tests go further than reading the page: the overflow
// test clears computed values and works them out again, and the cell test fills a table's column
// list by hand. The marks on ancestors depend on where the nearest coordinate origin lies, so the
// markup places boxes inside and outside one.
TEST(ElementStyles, TextAlignBitsFollowTheDirection) {
  const struct {
    quint8 Align;
    quint8 Direction;
    // Each row expects one text bit and one block bit. The kTextAlignInternal values move blocks
    // along with the text. The other values keep blocks at the left, except start in right-to-left
    // direction, which puts both at the right.
    quint64 Line;
    quint64 Block;
  } cases[] = {
      {kTextAlignLeft, kDirectionLtr, TStyle::IsLeftAlignedText, TStyle::IsLeftAlignedBlk},
      {kTextAlignJustify, kDirectionLtr, TStyle::IsLeftAlignedText, TStyle::IsLeftAlignedBlk},
      {kTextAlignCenter, kDirectionLtr, TStyle::IsCenterAlignedText, TStyle::IsLeftAlignedBlk},
      {kTextAlignInternalCenter, kDirectionRtl, TStyle::IsCenterAlignedText, TStyle::IsCenterAlignedBlk},
      {kTextAlignEnd, kDirectionLtr, TStyle::IsRightAlignedText, TStyle::IsLeftAlignedBlk},
      {kTextAlignInternalRight, kDirectionLtr, TStyle::IsRightAlignedText, TStyle::IsRightAlignedBlk},
      {kTextAlignInternalStart, kDirectionLtr, TStyle::IsLeftAlignedText, TStyle::IsLeftAlignedBlk},
      {kTextAlignInternalStart, kDirectionRtl, TStyle::IsRightAlignedText, TStyle::IsRightAlignedBlk},
      {kTextAlignStart, kDirectionRtl, TStyle::IsRightAlignedText, TStyle::IsRightAlignedBlk},
      {kTextAlignEnd, kDirectionRtl, TStyle::IsLeftAlignedText, TStyle::IsLeftAlignedBlk},
      {kTextAlignRight, kDirectionRtl, TStyle::IsRightAlignedText, TStyle::IsLeftAlignedBlk},
  };
  constexpr quint64 kAll = TStyle::IsLeftAlignedText | TStyle::IsRightAlignedText | TStyle::IsCenterAlignedText |
                           TStyle::IsLeftAlignedBlk | TStyle::IsRightAlignedBlk | TStyle::IsCenterAlignedBlk;
  for (const auto& c : cases) {
    TStyle style;
    // All six bits are set beforehand, so the comparison also fails if the method sets the right
    // bits but leaves stale ones standing.
    style.Status |= kAll;
    style.Used.text_align = c.Align;
    style.Computed.direction = c.Direction;
    style.Us_SetTextAlignStatus();
    // The casts make the message print numbers; a quint8 would be streamed as a character.
    EXPECT_EQ(style.Status & kAll, c.Line | c.Block) << int(c.Align) << ' ' << int(c.Direction);
  }
}

TEST(ElementStyles, OverflowBeforeTheStyles) {
  TStyledPage page = StylePage(u"<head><style>#a { overflow-x: hidden; overflow-y: scroll }</style></head>"
                               u"<body><div id=a style='overflow-y:auto'>a</div><div id=b style='overflow:hidden'>"
                               u"b</div><div id=c>c</div></body>"_s);
  for (const QString& id : {u"a"_s, u"b"_s, u"c"_s}) {
    TElement& element = *page.ById(id);
    // StylePage has already styled the elements. Clearing both values makes sure that what is
    // checked below comes from this call.
    element.Style->Computed.overflow_x = element.Style->Computed.overflow_y = 0;
    element.Style->Co_PreCalculateOverflow(element);
  }
  // The attribute of #a sets overflow-y alone, so overflow-x still comes from the id rule.
  EXPECT_EQ(page.Computed(u"a"_s).overflow_x, kOverflowHidden);
  // The style attribute outscores the id rule.
  EXPECT_EQ(page.Computed(u"a"_s).overflow_y, kOverflowAuto);
  // The shorthand reaches the single axes: overflow:hidden also sets overflow-y.
  EXPECT_EQ(page.Computed(u"b"_s).overflow_y, kOverflowHidden);
  EXPECT_EQ(page.Computed(u"c"_s).overflow_x, kOverflowVisible);
}

TEST(ElementStyles, PositionedAndFloatedBoxesMarkTheirAncestors) {
  // #o is an origin because it clips. #m lies inside it and holds a relative, an absolute and a
  // floated box; #x lies outside with the fixed box.
  const TStyledPage page = StylePage(
      u"<body><div id=o style='display:block;overflow:hidden'><div id=m style='display:block'>"
      u"<span id=r style='position:relative'>r</span><span id=a style='position:absolute'>a</span>"
      u"<span id=f style='float:left'>f</span></div></div><div id=x style='display:block'>"
      u"<span id=fx style='position:fixed'>x</span></div></body>"_s);
  const auto has = [&page](const char16_t* aId, quint32 aFlags) {
    return page.ById(QString::fromUtf16(aId))->HasStatus(aFlags);
  };
  EXPECT_TRUE(has(u"m", TNodeExt::HASRELATIVEDESCENDANTS));
  EXPECT_TRUE(page.Document->BODYNode()->HasStatus(TNodeExt::HASRELATIVEDESCENDANTS));
  // Absolute: children marks up to the first origin (the clipping box), descendants above.
  EXPECT_TRUE(has(u"m", TNodeExt::HASABSOLUTECHILDREN | TNodeExt::HASABSOLUTEDESCENDANTS));
  EXPECT_TRUE(has(u"o", TNodeExt::HASABSOLUTECHILDREN));
  EXPECT_TRUE(page.Document->BODYNode()->HasStatus(TNodeExt::HASABSOLUTEDESCENDANTS));
  // The fixed box's walk goes through #x and BODY up to the HTML element, an origin.
  EXPECT_TRUE(has(u"x", TNodeExt::HASFIXEDDESCENDANTS | TNodeExt::HASABSOLUTECHILDREN));
  EXPECT_TRUE(page.Document->HTMLNode()->HasStatus(TNodeExt::HASFIXEDDESCENDANTS | TNodeExt::HASABSOLUTECHILDREN));
  // Float: its block chain up to the origin, descendants above.
  EXPECT_TRUE(has(u"m", TNodeExt::HASFLOATINGCHILDREN));
  EXPECT_TRUE(has(u"o", TNodeExt::HASFLOATINGCHILDREN));
  // The walk for the children mark stops at #o. From there upwards BODY gets the descendants mark
  // instead.
  EXPECT_FALSE(page.Document->BODYNode()->HasStatus(TNodeExt::HASFLOATINGCHILDREN));
  EXPECT_TRUE(page.Document->BODYNode()->HasStatus(TNodeExt::HASFLOATINGDESCENDANTS));
  const TElement& floated = *page.ById(u"f"_s);
  // The float stands next to #a in the markup but is not linked into the chain of in-line
  // siblings, so both links are null.
  EXPECT_EQ(floated.FPrevInLinePosSibling, nullptr);
  EXPECT_EQ(floated.FNextInLinePosSibling, nullptr);
  // Clipping: the children of the clipping box and what lies below them.
  EXPECT_TRUE(has(u"m", TNodeExt::ISCLIPPED));
  EXPECT_TRUE(has(u"r", TNodeExt::ISCLIPPED));
  // The mark reaches text nodes too, not just elements.
  EXPECT_TRUE(static_cast<const TNodeExt*>(page.ById(u"r"_s)->firstChild())->HasStatus(TNodeExt::ISCLIPPED));
  // A clipping box does not count as clipped by itself.
  EXPECT_FALSE(has(u"o", TNodeExt::ISCLIPPED));
}

TEST(ElementStyles, CellBackgroundComesFromRowThenColumn) {
  TStyledPage page = StylePage(
      u"<body><div id=t style='display:table'><div id=g style='display:table-row-group;background-color:red'>"
      u"<div id=r style='display:table-row'><div id=c style='display:table-cell'>c</div>"
      u"<div id=o style='display:table-cell;background-color:blue'>o</div></div></div></div>"
      u"<div id=t2 style='display:table'><div style='display:table-row'><div id=c2 style='display:table-cell'>c"
      u"</div></div></div><div id=cg style='display:table-column-group;background-color:green'>"
      u"<div id=col style='display:table-column'></div></div></body>"_s);
  TElement* node = nullptr;
  // The result and the node together give three outcomes: true with another element that supplies
  // the background, false with the cell itself when it has its own, and false with null when there
  // is none. For #c the row has no background, so the row group is found.
  EXPECT_TRUE(page.ById(u"c"_s)->GetCellBackgroundNode(node));
  EXPECT_EQ(node, page.ById(u"g"_s));
  // Red is stored in the lowest byte, hence 0x0000FF.
  EXPECT_EQ(page.Used(u"c"_s).background_color.Value, 0x0000FFu);
  EXPECT_FALSE(page.ById(u"o"_s)->GetCellBackgroundNode(node));
  EXPECT_EQ(node, page.ById(u"o"_s));

  // Column, then its group; an index outside the column list is no column at all.
  auto* const table = dynamic_cast<TTableInfo*>(page.ById(u"t2"_s)->NodeInfo.get());
  auto* const cell = dynamic_cast<TTableCellInfo*>(page.ById(u"c2"_s)->NodeInfo.get());
  // These have to be assertions, since both pointers are dereferenced right below.
  ASSERT_NE(table, nullptr);
  ASSERT_NE(cell, nullptr);
  // #col lies outside the table #t2 in the markup, so it is entered into the column list by hand
  // as the single column, index 0.
  table->TableColumnInfo = {page.ById(u"col"_s)};
  cell->ColIndex = 0;
  // The row has no background, so the search goes on to column 0. #col has none either, and its
  // parent #cg supplies green.
  EXPECT_TRUE(page.ById(u"c2"_s)->GetCellBackgroundNode(node));
  EXPECT_EQ(node, page.ById(u"cg"_s));
  // With one column, 1 is the first index past the end, 7 lies well beyond it and -1 lies before
  // the start.
  for (const qint32 outside : {1, 7, -1}) {
    cell->ColIndex = outside;
    EXPECT_FALSE(page.ById(u"c2"_s)->GetCellBackgroundNode(node));
    EXPECT_EQ(node, nullptr);
  }
  table->TableColumnInfo.clear();
}

}  // namespace
