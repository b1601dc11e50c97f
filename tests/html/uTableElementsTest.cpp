// The table element classes on pages prepared by the layout harness: TABLE's
// attributes as rules and cell defaults, its display mapping and loose-mode
// reset; the spans, alignments and displays of columns, row groups, rows and
// captions; the cells' spans, alignments, widths and borders.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <tuple>

#include "BoxFont.h"
#include "CSSFixtures.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/elements/uTABLE_Element.h"
#include "html/elements/uTableCellElement.h"
#include "html/layout/uTableInfo.h"
#include "uLayoutDump.h"

namespace {

// A test prepares a page and then reads elements, computed values and layout information by id.
// All of these are references into the current document, so the next Prepare makes them invalid;
// loops fetch them again for each case.
class TableElements : public testing::Test {
 protected:
  // The font, the lookup lists and the CSS readers are set up before any test prepares a page.
  void SetUp() override {
    EnsureBoxFont();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    RegisterCSSReaders();
  }

  // A strict page unless aLoose.
  void Prepare(const QString& aBody, bool aLoose = false, const QString& aBodyAttributes = QString()) {
    // The doctype is the only difference between a strict and a loose page. The extra attributes
    // go into the body tag, which lets a test style the body itself.
    const QString text = (aLoose ? QString() : QStringLiteral("<!DOCTYPE html>")) + QStringLiteral("<html><body ") +
                         aBodyAttributes + u'>' + aBody + QStringLiteral("</body></html>");
    // Replaces the document of the call before, which is destroyed together with its elements and
    // styles.
    FDocument = MakePreparedDocument(text, TLayoutDumpOptions());
  }
  // The id must exist in the prepared page: the expectation reports a missing one by name but does
  // not end the test.
  TElement& Id(const char* aId) {
    TElement* const element = FindElementById(*FDocument, QString::fromLatin1(aId));
    EXPECT_NE(element, nullptr) << aId;
    return *element;
  }
  const TComputedStyleRecord& Computed(const char* aId) { return Id(aId).Style->Computed; }
  // The cast also checks the kind of information the element was given, so asking for
  // TTableColInfo fails on an element that was set up as something else.
  template <class Info>
  Info& InfoOf(const char* aId) {
    auto* const info = dynamic_cast<Info*>(Id(aId).NodeInfo.get());
    EXPECT_NE(info, nullptr) << aId;
    return *info;
  }

  // Owns everything the helpers return references to.
  std::unique_ptr<TDocument> FDocument;
};

// One TABLE tag and what it must lead to, in the table itself and in its single cell. The table's
// border width is compared only when its border style is solid.
struct TTableAttributeCase {
  const char* Name;
  const char* Attributes;
  bool HasBorder;
  quint8 TableBorderStyle;
  float TableBorderWidth;
  quint8 CellBorderStyle;
  float CellBorderWidth;
  float CellPadding;
  // The table's cell padding unit (0 when not set); cells compute a plain number and
  // no padding at all to pixels.
  quint8 PaddingType;
  // The table's number for its rules: 3 for rows, and 5 for all, which is also the result when the
  // attribute is absent or unknown.
  quint8 Rules;
  float Spacing;
};

TEST_F(TableElements, TableAttributesBecomeRulesAndCellDefaults) {
  // The border width stays with the table: border=3 gives the table 3 and the cell 1. A border
  // that is not a plain number, such as 3px, counts as no border at all. Negative values differ:
  // cellpadding=-2 becomes 0 with no unit, while cellspacing=-7 is dropped and the default 2
  // stays. Blanks around a number do no harm, as ' 7 ' shows.
  const TTableAttributeCase cases[] = {
      {"no attributes", "", false, kBorderStyleNone, 0, kBorderStyleNone, 0, 1, kValueTypeNumber, 5, 2},
      {"border 0", "border=0", false, kBorderStyleNone, 0, kBorderStyleNone, 0, 1, kValueTypeNumber, 5, 2},
      {"border 3", "border=3", true, kBorderStyleSolid, 3, kBorderStyleSolid, 1, 1, kValueTypeNumber, 5, 2},
      {"border with a unit", "border=3px", false, kBorderStyleNone, 0, kBorderStyleNone, 0, 1, kValueTypeNumber, 5, 2},
      {"negative cellpadding", "cellpadding=-2", false, kBorderStyleNone, 0, kBorderStyleNone, 0, 0, 0, 5,
       2},
      {"percent cellpadding", "cellpadding='10%'", false, kBorderStyleNone, 0, kBorderStyleNone, 0, 10,
       kValueTypePercent, 5, 2},
      {"rules rows", "rules=ROWS border=1", true, kBorderStyleSolid, 1, kBorderStyleSolid, 1, 1, kValueTypeNumber, 3,
       2},
      {"rules all", "rules=all", false, kBorderStyleNone, 0, kBorderStyleNone, 0, 1, kValueTypeNumber, 5, 2},
      {"rules unknown", "rules=lines", false, kBorderStyleNone, 0, kBorderStyleNone, 0, 1, kValueTypeNumber, 5, 2},
      {"cellspacing", "cellspacing=' 7 '", false, kBorderStyleNone, 0, kBorderStyleNone, 0, 1, kValueTypeNumber, 5, 7},
      {"negative cellspacing", "cellspacing=-7", false, kBorderStyleNone, 0, kBorderStyleNone, 0, 1, kValueTypeNumber,
       5, 2},
  };
  for (const TTableAttributeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The attributes are pasted into the tag as written, so each case brings its own quotes where
    // it needs them.
    Prepare(QStringLiteral("<table id=t %1><tr><td id=c>x</td></tr></table>").arg(QString::fromLatin1(c.Attributes)));
    // A cast to a reference throws when the element has another class, so no null check is needed.
    auto& table = dynamic_cast<TTABLE_Element&>(Id("t"));
    EXPECT_EQ(table.FHasBorderAttr, c.HasBorder);
    EXPECT_EQ(table.FTableRules, c.Rules);
    const TComputedStyleRecord& t = Computed("t");
    // Holds for every case: not even a rules attribute switches the table to collapsed borders.
    EXPECT_EQ(t.border_collapse, kBorderCollapseSeparate);
    EXPECT_FLOAT_EQ(t.border_spacing_h.Value, c.Spacing);
    EXPECT_EQ(t.border_style_top, c.TableBorderStyle);
    if (c.TableBorderStyle == kBorderStyleSolid) {
      EXPECT_FLOAT_EQ(t.border_top_width.Value, c.TableBorderWidth);
      // The table has the lighter colour on top and the darker one on the right.
      EXPECT_EQ(t.border_color_top.Value, 0xC0C0C0u);
      EXPECT_EQ(t.border_color_right.Value, 0x8D8D8Du);
    }
    const TComputedStyleRecord& cell = Computed("c");
    EXPECT_EQ(cell.border_style_left, c.CellBorderStyle);
    EXPECT_FLOAT_EQ(cell.border_left_width.Value, c.CellBorderWidth);
    if (c.CellBorderStyle == kBorderStyleSolid) {
      // The cells' colours are the table's reversed.
      EXPECT_EQ(cell.border_color_top.Value, 0x8D8D8Du);
      EXPECT_EQ(cell.border_color_left.Value, 0x8D8D8Du);
      EXPECT_EQ(cell.border_color_bottom.Value, 0xC0C0C0u);
      EXPECT_EQ(cell.border_color_right.Value, 0xC0C0C0u);
    }
    EXPECT_FLOAT_EQ(cell.padding_top.Value, c.CellPadding);
    EXPECT_EQ(table.FCellPaddingType, c.PaddingType);
    EXPECT_EQ(cell.padding_right.ValueType, c.PaddingType == kValueTypePercent ? kValueTypePercent : kValueTypePx);
  }
}

TEST_F(TableElements, TheInspectorShowsTheValuesTheCellsTake) {
  // The first table has each attribute set, the second only an invalid padding, so it shows the
  // defaults.
  Prepare(QStringLiteral("<table id=t rules=ROWS border=1 cellpadding='10%'><tr><td>x</table>"
                         "<table id=u cellpadding=-3><tr><td>x</table>"));
  // The texts come from the values as read, not from the attributes as written: ROWS appears in
  // lower case, a negative padding as an empty text, and absent rules as all.
  for (const auto& [id, padding, rules, border] : {std::tuple{"t", "10%", "rows", "True"},
                                                   std::tuple{"u", "", "all", "False"}}) {
    QStringList names;
    QStringList values;
    Id(id).GetAllPropertiesAsText(names, values);
    // The two lists belong together by position. The lookups below use an index from names in
    // values, so their lengths must agree first.
    ASSERT_EQ(names.size(), values.size());
    EXPECT_EQ(values[names.indexOf(QStringLiteral("CellPadding"))], QString::fromLatin1(padding));
    EXPECT_EQ(values[names.indexOf(QStringLiteral("rules"))], QString::fromLatin1(rules));
    EXPECT_EQ(values[names.indexOf(QStringLiteral("HasBorder"))], QString::fromLatin1(border));
  }
}

TEST_F(TableElements, FrameKeywordsHideOrShowEachSide) {
  struct Case {
    const char* Frame;
    quint8 Top, Right, Bottom, Left;
  };
  constexpr quint8 S = kBorderStyleSolid;
  constexpr quint8 H = kBorderStyleHidden;
  // A keyword names the sides that stay visible, and the others become hidden. So hsides keeps top
  // and bottom, void keeps none, and box and border both keep all four. LHS shows that case does
  // not matter.
  const Case cases[] = {{"void", H, H, H, H},   {"above", S, H, H, H}, {"below", H, H, S, H},
                        {"hsides", S, H, S, H}, {"LHS", H, H, H, S},   {"rhs", H, S, H, H},
                        {"vsides", H, S, H, S}, {"box", S, S, S, S},   {"border", S, S, S, S}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Frame);
    Prepare(QStringLiteral("<table id=t frame=%1><tr><td>x</table>").arg(QString::fromLatin1(c.Frame)));
    const TComputedStyleRecord& t = Computed("t");
    EXPECT_EQ(t.border_style_top, c.Top);
    EXPECT_EQ(t.border_style_right, c.Right);
    EXPECT_EQ(t.border_style_bottom, c.Bottom);
    EXPECT_EQ(t.border_style_left, c.Left);
    // These tables have no border attribute, so the width of 1 on a visible side comes from frame
    // alone. A hidden side computes to 0.
    EXPECT_FLOAT_EQ(t.border_left_width.Value, c.Left == S ? 1.0f : 0.0f);
  }
  // An unknown keyword leaves the sides at none, which is a different value from the hidden that
  // void gives.
  Prepare(QStringLiteral("<table id=t frame=sides><tr><td>x</table>"));
  EXPECT_EQ(Computed("t").border_style_top, kBorderStyleNone);
}

TEST_F(TableElements, AlignCentresThroughAutoMarginsOrFloats) {
  struct Case {
    const char* Align;
    quint8 MarginType;
    quint8 Float;
  };
  // Center works through an automatic margin and leaves the table unfloated; left and right float
  // it and keep a pixel margin. Justify and middle are no table alignments and change neither.
  const Case cases[] = {{"center", kValueTypeAuto, kFloatNone},
                        {"left", kValueTypePx, kFloatLeft},
                        {"RIGHT", kValueTypePx, kFloatRight},
                        {"justify", kValueTypePx, kFloatNone},
                        {"middle", kValueTypePx, kFloatNone}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Align);
    Prepare(QStringLiteral("<table id=t align=%1><tr><td>x</table>").arg(QString::fromLatin1(c.Align)));
    EXPECT_EQ(Computed("t").margin_left.ValueType, c.MarginType);
    EXPECT_EQ(Computed("t").css_float, c.Float);
  }
}

TEST_F(TableElements, LooseTablesStartTheirTextAfresh) {
  // The div sets five inherited text properties around the table, and the body gets a different
  // colour, so the cell's colour tells which of the two it came from.
  const QString page = QStringLiteral(
      "<div "
      "style='font-style:italic;font-weight:bold;white-space:"
      "pre;line-height:30px;color:blue'>"
      "<table><tr><td id=c>x</table></div>");
  // Without a doctype the table does not take the div's italic, bold, pre and line height: its
  // cell is back at the normal values.
  Prepare(page, true, QStringLiteral("style='color:red'"));
  EXPECT_EQ(Computed("c").font_style, kFontStyleNormal);
  EXPECT_EQ(Computed("c").font_weight, kFontWeightNormal);
  EXPECT_EQ(Computed("c").white_space, kWhiteSpaceNormal);
  EXPECT_EQ(Computed("c").line_height.ValueType, kSpacingNormal);
  // Colours keep red in the lowest byte, so 0x0000FF is the red of the body and not the blue of
  // the div.
  EXPECT_EQ(Computed("c").color.Value, 0x0000FFu);
  Prepare(page, false, QStringLiteral("style='color:red'"));
  EXPECT_EQ(Computed("c").font_style, kFontStyleItalic);
  EXPECT_EQ(Computed("c").white_space, kWhiteSpacePre);
  // The blue of the div: in a strict page the cell inherits through the table as usual.
  EXPECT_EQ(Computed("c").color.Value, 0xFF0000u);
}

TEST_F(TableElements, EveryDisplayButNoneKeepsATableBox) {
  struct Case {
    const char* Display;
    bool Inline;
    bool Hidden;
  };
  // Block, list-item and table give a block-level table. The other displays, even table-cell and
  // table-row, give an inline table, except none, which hides it.
  const Case cases[] = {{"block", false, false},       {"list-item", false, false}, {"table", false, false},
                        {"inline", true, false},       {"table-cell", true, false}, {"table-row", true, false},
                        {"inline-block", true, false}, {"none", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Display);
    Prepare(QStringLiteral("<table id=t style='display:%1'><tr><td>x</table>").arg(QString::fromLatin1(c.Display)));
    const TStyle& style = *Id("t").Style;
    // Checked before the hidden case is skipped: a table with display none still has its table
    // information.
    EXPECT_NE(dynamic_cast<TTableInfo*>(Id("t").NodeInfo.get()), nullptr);
    EXPECT_EQ(style.FSp_Ignore, c.Hidden);
    // The box marks below are only expected of a table that is shown.
    if (c.Hidden) continue;
    EXPECT_TRUE(style.FCo_IsTable);
    EXPECT_EQ(style.FCo_IsInLineBlock, c.Inline);
    EXPECT_EQ(style.Has(TStyle::IsInLineTable), c.Inline);
    // Block and inline exclude each other, so the expected value is the opposite of the two inline
    // marks above.
    EXPECT_EQ(style.FCo_IsBlockNode, !c.Inline);
  }
}

TEST_F(TableElements, ColumnSpansReadAsWholeNumbersOfAtLeastOne) {
  Prepare(
      QStringLiteral("<table><col id=a span=0><col id=b span=-2><col id=c "
                     "span=abc><col id=d span=' 3 '>"
                     "<col id=e span=999999999><tr><td>x</table>"));
  // Zero, a negative number and a word all fall back to 1, so a column element stands for at least
  // one column.
  EXPECT_EQ(InfoOf<TTableColInfo>("a").span, 1);
  EXPECT_EQ(InfoOf<TTableColInfo>("b").span, 1);
  EXPECT_EQ(InfoOf<TTableColInfo>("c").span, 1);
  EXPECT_EQ(InfoOf<TTableColInfo>("d").span, 3);
  // Capped at 1000, which keeps a huge attribute from asking for a grid of that size.
  EXPECT_EQ(InfoOf<TTableColInfo>("e").span, 1000);
}

TEST_F(TableElements, RowsRowGroupsColumnsAndCaptionsTakeTheirOwnDefaults) {
  Prepare(
      QStringLiteral("<style>tbody.b { display: block } col { display: table }</style>"
                     "<table><caption id=cap align=bottom>c</caption><col id=col>"
                     "<tbody id=g><tr id=r valign=top align=char><td id=top>x<td id=own "
                     "valign=bottom>y</tbody>"
                     "<tbody id=b class=b><tr><td>z</tbody></table>"
                     "<table><caption id=left align=left>c</caption><tr><td>x</table>"));
  // The row's valign reaches the cell that has none of its own, while the cell with valign=bottom
  // keeps that.
  EXPECT_EQ(Computed("top").vertical_align.ValueType, kVerticalAlignTop);
  EXPECT_EQ(Computed("own").vertical_align.ValueType, kVerticalAlignBottom);
  // A row group is aligned to the middle by default. The group shown as a block does not get this
  // default and has the plain baseline.
  EXPECT_EQ(Computed("g").vertical_align.ValueType, kVerticalAlignMiddle);
  EXPECT_EQ(Computed("b").vertical_align.ValueType, kVerticalAlignBaseline);
  // The row's align=char becomes the internal start alignment instead of being dropped.
  EXPECT_EQ(Computed("r").text_align, kTextAlignInternalStart);
  // On a caption, align chooses the side. Bottom moves it below and leaves its text centred; left
  // is not taken as a side, so that caption stays on top.
  EXPECT_EQ(Computed("cap").caption_side, kCaptionSideBottom);
  EXPECT_EQ(Computed("cap").text_align, kTextAlignCenter);
  EXPECT_EQ(Computed("left").caption_side, kCaptionSideTop);
  // A column shown as a table is a plain block that keeps its column
  // information.
  EXPECT_TRUE(Id("col").Style->FCo_IsBlockNode);
  EXPECT_FALSE(Id("col").Style->FCo_IsTable);
  EXPECT_NE(dynamic_cast<TTableColInfo*>(Id("col").NodeInfo.get()), nullptr);
}

TEST_F(TableElements, CellSpansMarkZeroAndIgnoreWhatIsNoWholeNumber) {
  struct Case {
    const char* Colspan;
    bool Zero;
  };
  // Only a written 0 sets the zero mark, and colspan itself stays 1 even then. A negative number,
  // a fraction, a word or an empty value gives 1 without the mark.
  const Case cases[] = {{"0", true}, {"abc", false}, {"-1", false}, {"1.5", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Colspan);
    Prepare(QStringLiteral("<table><tr><td id=c colspan='%1'>x</table>").arg(QString::fromLatin1(c.Colspan)));
    EXPECT_EQ(InfoOf<TTableCellInfo>("c").colspan, 1);
    EXPECT_EQ(InfoOf<TTableCellInfo>("c").ColSpanZero, c.Zero);
  }
  // A cell given a block display keeps its spans.
  Prepare(QStringLiteral("<table><tr><td id=c style='display:block' colspan=3 rowspan=2>x</table>"));
  // The information is still that of a cell, although the style makes it a block.
  EXPECT_EQ(InfoOf<TTableCellInfo>("c").colspan, 3);
  EXPECT_EQ(InfoOf<TTableCellInfo>("c").rowspan, 2);
  // Cut to 1000 columns when read, to the table's three rows by the grid, and
  // to the one column a cell starts in by the compaction.
  Prepare(
      QStringLiteral("<table id=t><tr><td id=c rowspan=999999999 "
                     "colspan=999999999>x<tr><td>y<tr><td>z</table>"));
  EXPECT_EQ(InfoOf<TTableCellInfo>("c").rowspan, 3);
  EXPECT_EQ(InfoOf<TTableCellInfo>("c").colspan, 1);
  // The big cell fills the first column in all three rows, so y and z move to a second one.
  // Nothing starts in a third, hence two columns remain.
  EXPECT_EQ(InfoOf<TTableInfo>("t").ColCount, 2);
}

TEST_F(TableElements, HeaderCellsAreBoldAndCentredUnlessAligned) {
  Prepare(
      QStringLiteral("<table><col><col style='text-align:right'><tr><th id=plain>a<th "
                     "id=right>b</tr>"
                     "<tr style='text-align:left'><th id=row>c<td id=own align=right>d</tr>"
                     "<tr><th id=left align=left>e<td id=char align=char>f</table>"));
  // A header cell is centred only when no alignment reaches it. The second header takes right from
  // its column, and the one in the aligned row takes left from the row.
  EXPECT_EQ(Computed("plain").font_weight, kFontWeightBold);
  EXPECT_EQ(Computed("plain").text_align, kTextAlignCenter);
  EXPECT_EQ(Computed("right").text_align, kTextAlignRight);
  EXPECT_EQ(Computed("row").text_align, kTextAlignLeft);
  // An align attribute gives the internal kind of alignment, a different value from the one a
  // text-align style gives, so the two must not be compared as equal.
  EXPECT_EQ(Computed("own").text_align, kTextAlignInternalRight);
  EXPECT_EQ(Computed("left").text_align, kTextAlignInternalLeft);
  // For a cell, align=char does not count as an alignment, so the mark stays false although the
  // attribute is present.
  EXPECT_FALSE(dynamic_cast<TTableCellElement&>(Id("char")).FHasAlignAttr);
  EXPECT_TRUE(dynamic_cast<TTableCellElement&>(Id("left")).FHasAlignAttr);
}

TEST_F(TableElements, CellsAlignVerticallyByRowThenColumnThenTable) {
  Prepare(
      QStringLiteral("<table valign=bottom id=t><col valign=top><col>"
                     "<tr valign=bottom><td id=row>a<td id=rowonly>b</tr>"
                     "<tr><td id=col>c<td id=table>d</tr></table>"
                     "<table><tr><td id=none>e</table>"));
  // Each cell drops one source. The first has row, column and table to choose from and takes the
  // row's bottom over the column's top.
  EXPECT_EQ(Computed("row").vertical_align.ValueType, kVerticalAlignBottom);
  EXPECT_EQ(Computed("col").vertical_align.ValueType, kVerticalAlignTop);
  // Its row and its column, the second, have no valign, so the table's is used. The cell of the
  // other table finds none anywhere and gets middle.
  EXPECT_EQ(Computed("table").vertical_align.ValueType, kVerticalAlignBottom);
  EXPECT_EQ(Computed("none").vertical_align.ValueType, kVerticalAlignMiddle);
}

TEST_F(TableElements, EmptyCellsThatHideDrawNoBorder) {
  // The property is set on the table and has to reach the cells. The second table leaves it out,
  // which shows that an empty cell keeps its border by default.
  Prepare(QStringLiteral("<table style='empty-cells:hide'><tr><td id=empty></td><td id=full>x</td></tr></table>"
                         "<table><tr><td id=shown></td></tr></table>"));
  EXPECT_TRUE(InfoOf<TTableCellInfo>("empty").HideBorder);
  // Content decides too: under the same hide setting, a cell with text keeps its border.
  EXPECT_FALSE(InfoOf<TTableCellInfo>("full").HideBorder);
  EXPECT_FALSE(InfoOf<TTableCellInfo>("shown").HideBorder);
}

TEST_F(TableElements, NowrapAndWidthAttributesOfCells) {
  struct Case {
    const char* Attributes;
    quint8 WhiteSpace;
    quint8 WidthType;
    float Width;
  };
  // Widths of 0 and 0.5 count as no width and leave the cell automatic, while 0.99 is kept as it
  // is and not rounded to 1. A percentage keeps its unit, and nowrap works with or without a
  // value.
  const Case cases[] = {{"nowrap", kWhiteSpaceNowrap, kValueTypeAuto, 0},
                        {"nowrap=nowrap", kWhiteSpaceNowrap, kValueTypeAuto, 0},
                        {"width=0", kWhiteSpaceNormal, kValueTypeAuto, 0},
                        {"width=0.5", kWhiteSpaceNormal, kValueTypeAuto, 0},
                        {"width=0.99", kWhiteSpaceNormal, kValueTypePx, 0.99f},
                        {"width='50%'", kWhiteSpaceNormal, kValueTypePercent, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Attributes);
    Prepare(QStringLiteral("<table><tr><td id=c %1>x</table>").arg(QString::fromLatin1(c.Attributes)));
    EXPECT_EQ(Computed("c").white_space, c.WhiteSpace);
    EXPECT_EQ(Computed("c").width.ValueType, c.WidthType);
    // An ignored width must leave no number behind either: an automatic width has the value 0.
    EXPECT_FLOAT_EQ(Computed("c").width.Value, c.Width);
  }
}

}  // namespace
