// Display classes of the layout node and the flags handed down before layout.
#include <gtest/gtest.h>

#include <memory>

#include "StyledPage.h"
#include "html/css/uCSSValueTypes.h"
#include "html/layout/uNodeExt.h"

namespace {
using S = TStyle;

TNodeExt* Child(TNode& aParent, const char* aName) {
  // The parent owns the new node; the returned pointer is valid only as long as the parent keeps
  // it. The cast holds because the node was created as a TNodeExt in the same expression.
  return static_cast<TNodeExt*>(aParent.appendChild(std::make_unique<TNodeExt>(nullptr, QString::fromLatin1(aName))));
}

// Remembers the white-space flag the walk hands it.
class TSpaceRecorder : public TNodeExt {
 public:
  TSpaceRecorder() : TNodeExt(nullptr, QStringLiteral("r")) {}
  // -1 means the walk never came here, which keeps a skipped node apart from one that was handed
  // false (0).
  int Received = -1;

 protected:
  void SetAllIgnoredSpacesSubtree(bool aCollapseWhiteSpace) override {
    Received = aCollapseWhiteSpace ? 1 : 0;
    // The base method still runs, so the recorder takes part in the walk like an ordinary node and
    // does not cut it short.
    TNodeExt::SetAllIgnoredSpacesSubtree(aCollapseWhiteSpace);
  }
};
}  // namespace

// One display code feeds two separate tables: the specified bits, and the computed bits together
// with the FCo_ booleans. Each row lists the exact result for one code, so a bit too many fails
// just as a missing one does.
TEST(NodeDisplay, BothTablesOverEveryCode) {
  struct Row {
    quint8 display;
    quint64 specified;
    quint64 computed;
    bool block, table, cell, inlineBlock;
  };
  // Some codes show only in the booleans: block has no computed bit at all, and a table cell has
  // just the general table-element bit plus FCo_IsTableCell. Run-in, compact and marker end up the
  // same as inline. Inline-table is both a table and an inline-block, but not a block.
  const Row rows[] = {
      {kDisplayBlock, S::SpBlockLevel, 0, true, false, false, false},
      {kDisplayInline, S::SpInlineLevel, S::IsInlineNode, false, false, false, false},
      {kDisplayListItem, S::SpBlockLevel | S::SpListItem, S::IsListItem, true, false, false, false},
      {kDisplayTableRowGroup, S::SpTableRowGroup | S::SpTableInternal,
       S::IsTableRowGroup | S::IsTableSection | S::IsTableElement, false, false, false, false},
      {kDisplayTableHeaderGroup, S::SpTableRowGroup | S::SpTableInternal,
       S::IsTableHeaderGroup | S::IsTableSection | S::IsTableElement, false, false, false, false},
      {kDisplayTableFooterGroup, S::SpTableRowGroup | S::SpTableInternal,
       S::IsTableFooterGroup | S::IsTableSection | S::IsTableElement, false, false, false, false},
      {kDisplayTableRow, S::SpTableRow | S::SpTableInternal, S::IsTableRow | S::IsTableElement, false, false, false,
       false},
      {kDisplayTableColumnGroup, S::SpTableColumnGroup | S::SpTableInternal, S::IsTableColumnGroup | S::IsTableElement,
       false, false, false, false},
      {kDisplayTableColumn, S::SpTableColumn | S::SpTableInternal, S::IsTableColumn | S::IsTableElement, false, false,
       false, false},
      {kDisplayTableCell, S::SpTableCell | S::SpTableInternal, S::IsTableElement, false, false, true, false},
      {kDisplayTableCaption, S::SpTableCaption | S::SpTableInternal, S::IsTableCaption | S::IsTableElement, false,
       false, false, false},
      {kDisplayInlineBlock, S::SpAtomicInline, 0, false, false, false, true},
      {kDisplayRunIn, S::SpInlineLevel, S::IsInlineNode, false, false, false, false},
      {kDisplayCompact, S::SpInlineLevel, S::IsInlineNode, false, false, false, false},
      {kDisplayMarker, S::SpInlineLevel, S::IsInlineNode, false, false, false, false},
      {kDisplayTable, S::SpBlockLevel | S::SpTable, 0, true, true, false, false},
      {kDisplayInlineTable, S::SpTable | S::SpInlineTable | S::SpAtomicInline, S::IsInLineTable, false, true, false,
       true},
      {kDisplayNone, 0, 0, false, false, false, false},
  };
  // Status holds flags of several groups in one word. This mask cuts out the computed display
  // bits, so that the stacking-context flag set beforehand does not disturb the exact comparison.
  constexpr quint64 kComputedDisplayBits = S::IsInlineNode | S::IsTableCaption | S::IsTableRow | S::IsTableRowGroup |
                                           S::IsTableHeaderGroup | S::IsTableFooterGroup | S::IsTableColumnGroup |
                                           S::IsTableSection | S::IsTableColumn | S::IsInLineTable |
                                           S::IsTableElement | S::IsListItem;
  for (const Row& row : rows) {
    TNodeExt node(nullptr, QStringLiteral("n"));
    // Flags of another group stay.
    node.Style->Status |= S::SpAbsolute | S::IsStackingContext;
    node.SetSpecifiedDisplayProperties(row.display);
    node.SetComputedDisplayProperties(row.display);
    EXPECT_EQ(node.Style->Status & S::kSpecifiedDisplayBits, row.specified) << int(row.display);
    EXPECT_EQ(node.Style->Status & kComputedDisplayBits, row.computed) << int(row.display);
    // Both setters have to clear their own group before they write it, and only that group. These
    // two flags were set before the calls and would be lost if a setter assigned the whole word.
    EXPECT_TRUE(node.Style->Has(S::SpAbsolute));
    EXPECT_TRUE(node.Style->Has(S::IsStackingContext));
    EXPECT_EQ(node.Style->FSp_Ignore, row.display == kDisplayNone);
    EXPECT_EQ(node.Style->FCo_IsBlockNode, row.block) << int(row.display);
    EXPECT_EQ(node.Style->FCo_IsTable, row.table) << int(row.display);
    EXPECT_EQ(node.Style->FCo_IsTableCell, row.cell) << int(row.display);
    EXPECT_EQ(node.Style->FCo_IsInLineBlock, row.inlineBlock) << int(row.display);
  }
}

// A node can be classified twice. The second call has to take back what the first one set, the
// list-item bit and the block boolean, without touching a flag that was set between the two calls.
TEST(NodeDisplay, ListItemReclassifiedAsInlineKeepsItsStackingContext) {
  TNodeExt node(nullptr, QStringLiteral("n"));
  node.SetComputedDisplayProperties(kDisplayListItem);
  node.Style->Set(S::IsStackingContext, true);
  node.SetComputedDisplayProperties(kDisplayInline);
  EXPECT_FALSE(node.Style->Has(S::IsListItem));
  EXPECT_FALSE(node.Style->FCo_IsBlockNode);
  EXPECT_TRUE(node.Style->Has(S::IsStackingContext));
}

// CalculateStyles on a child works out from the parent whether the child is clipped. Only the
// parent's x overflow varies here; y stays visible throughout.
TEST(NodeDisplay, ClippedByTheParent) {
  struct Row {
    const char* what;
    quint8 position;
    quint8 overflow;
    bool clippingNode;
    bool parentClipped;
    bool clipped;
  };
  // Hidden overflow on a static parent clips only when that parent is marked as a clipping node.
  // An absolute or fixed parent needs no such mark, but its overflow must be something other than
  // visible. A parent that is clipped itself passes this on whatever its own overflow is.
  const Row rows[] = {
      {"static overflow hidden alone", kPositionStatic, kOverflowHidden, false, false, false},
      {"static overflow hidden, a clipping node", kPositionStatic, kOverflowHidden, true, false, true},
      {"absolute overflow hidden", kPositionAbsolute, kOverflowHidden, false, false, true},
      {"fixed overflow auto", kPositionFixed, kOverflowAuto, false, false, true},
      {"absolute overflow visible", kPositionAbsolute, kOverflowVisible, false, false, false},
      {"the parent clipped itself", kPositionStatic, kOverflowVisible, false, true, true},
  };
  for (const Row& row : rows) {
    TNodeExt parent(nullptr, QStringLiteral("p"));
    TNodeExt* const child = Child(parent, "c");
    parent.Style->Computed.position = row.position;
    parent.Style->Computed.overflow_x = row.overflow;
    parent.Style->Computed.overflow_y = kOverflowVisible;
    parent.Style->Set(S::IsClippingNode, row.clippingNode);
    parent.SetStatus(TNodeExt::ISCLIPPED, row.parentClipped);
    // The flag starts as the opposite of the expected result, so a call that leaves it alone fails
    // in every row, whether it should have set or cleared it.
    child->SetStatus(TNodeExt::ISCLIPPED, !row.clipped);
    child->CalculateStyles();
    EXPECT_EQ(child->HasStatus(TNodeExt::ISCLIPPED), row.clipped) << row.what;
  }
  // Without a parent there is nothing to be clipped by, so a flag left from before must be
  // cleared.
  TNodeExt orphan(nullptr, QStringLiteral("o"));
  orphan.SetStatus(TNodeExt::ISCLIPPED, true);
  orphan.CalculateStyles();
  EXPECT_FALSE(orphan.HasStatus(TNodeExt::ISCLIPPED));
}

// Whether a child counts as having a double-pass parent depends on the parent's width and kind and
// on the child's position. The mark is either copied from the parent, taken from the parent's own
// double pass, or refused.
TEST(NodeDisplay, DoublePassParent) {
  struct Row {
    const char* what;
    quint8 usedWidth;
    quint8 computedWidth;
    quint32 parentStatus;
    bool table, cell, absoluteChild;
    bool expected;
  };
  constexpr quint32 kDP = TNodeExt::DOUBLEPASS;
  constexpr quint32 kHasDP = TNodeExt::HASDOUBLEPASSPARENT;
  // A fixed width stops the mark unless the parent is a cell or does a double pass itself. The
  // percentage row has a used width in pixels, so there the computed type decides. An auto table
  // ignores the mark it carries and looks only at its own DOUBLEPASS. The shrink-to-fit row copies
  // a mark that is absent, hence false.
  const Row rows[] = {
      {"fixed width, marked parent", kValueTypePx, kValueTypePx, kHasDP, false, false, false, false},
      {"auto width copies the mark", kValueTypeAuto, kValueTypeAuto, kHasDP, false, false, false, true},
      {"shrink-to-fit copies the mark", kValueTypeShrinkToFit, kValueTypeAuto, 0, false, false, false, false},
      {"percentage copies the mark", kValueTypePx, kValueTypePercent, kHasDP, false, false, false, true},
      {"double-pass fixed parent copies its mark", kValueTypePx, kValueTypePx, kDP | kHasDP, false, false, false,
       true},
      {"auto table: its own double pass", kValueTypeAuto, kValueTypeAuto, kDP, true, false, false, true},
      {"auto table without double pass", kValueTypeAuto, kValueTypeAuto, kHasDP, true, false, false, false},
      {"cell of fixed width copies the mark", kValueTypePx, kValueTypePx, kHasDP, false, true, false, true},
      {"absolute child never", kValueTypeAuto, kValueTypeAuto, kHasDP, false, false, true, false},
  };
  for (const Row& row : rows) {
    TNodeExt parent(nullptr, QStringLiteral("p"));
    TNodeExt* const child = Child(parent, "c");
    parent.Style->Used.width.ValueType = row.usedWidth;
    parent.Style->Computed.width.ValueType = row.computedWidth;
    parent.Style->FCo_IsTable = row.table;
    parent.Style->FCo_IsTableCell = row.cell;
    parent.Status |= row.parentStatus;
    child->Style->Computed.position = row.absoluteChild ? kPositionAbsolute : kPositionStatic;
    // Starts from the wrong value, so that both setting and clearing the mark are really tested.
    child->SetStatus(TNodeExt::HASDOUBLEPASSPARENT, !row.expected);
    child->SetIgnoredSpacesCollapseThrough();
    EXPECT_EQ(child->HasStatus(TNodeExt::HASDOUBLEPASSPARENT), row.expected) << row.what;
  }
}

// Every call passes the opposite of the expected answer as the inherited flag. The result can
// therefore only come from the white space in the styles: the plain span keeps the value of the
// pre, and the inner element that of the nowrap span around it.
TEST(NodeDisplay, WhiteSpaceOfASpanInsidePre) {
  const TStyledPage page = StylePage(QStringLiteral(
      "<pre id=pre style='white-space:pre'><span id=plain>a</span><span id=normal style='white-space:normal'>b</span>"
      "<span id=nowrap style='white-space:nowrap'><i id=inner>c</i></span></pre>"));
  EXPECT_FALSE(page.ById(QStringLiteral("pre"))->ChildrenCollapseWhiteSpace(true));
  EXPECT_FALSE(page.ById(QStringLiteral("plain"))->ChildrenCollapseWhiteSpace(true));
  EXPECT_TRUE(page.ById(QStringLiteral("normal"))->ChildrenCollapseWhiteSpace(false));
  EXPECT_TRUE(page.ById(QStringLiteral("nowrap"))->ChildrenCollapseWhiteSpace(false));
  EXPECT_TRUE(page.ById(QStringLiteral("inner"))->ChildrenCollapseWhiteSpace(false));
}

TEST(NodeDisplay, AllIgnoredSpacesHandsTheFlagOnAndMarksParents) {
  // Nodes without specified white space pass on what they were given.
  TNodeExt root(nullptr, QStringLiteral("root"));
  TNodeExt* const shown = Child(root, "shown");
  auto* const below = static_cast<TSpaceRecorder*>(shown->appendChild(std::make_unique<TSpaceRecorder>()));
  TNodeExt* const hidden = Child(root, "hidden");
  hidden->Style->FSp_Ignore = true;
  auto* const belowHidden = static_cast<TSpaceRecorder*>(hidden->appendChild(std::make_unique<TSpaceRecorder>()));
  auto* const last = static_cast<TSpaceRecorder*>(root.appendChild(std::make_unique<TSpaceRecorder>()));
  // The walk begins at the first child and goes on through its later siblings by itself. It
  // reaches the recorder below the shown node and the last one, but does not go below the hidden
  // node, whose recorder keeps its -1.
  shown->SetAllIgnoredSpaces(false);
  EXPECT_EQ(below->Received, 0);
  EXPECT_EQ(last->Received, 0);
  EXPECT_EQ(belowHidden->Received, -1);
  // A parent is marked once a shown child of it has been visited. The hidden node does have a
  // child, but the walk never gets there, so it stays unmarked.
  EXPECT_TRUE(root.HasStatus(TNodeExt::HASCHILDREN));
  EXPECT_TRUE(shown->HasStatus(TNodeExt::HASCHILDREN));
  EXPECT_FALSE(hidden->HasStatus(TNodeExt::HASCHILDREN));
}

TEST(NodeDisplay, PassesComeFromTheParentAndTheCellsTable) {
  TNodeExt parent(nullptr, QStringLiteral("p"));
  TNodeExt* const a = Child(parent, "a");
  TNodeExt* const hidden = Child(parent, "h");
  hidden->Style->FSp_Ignore = true;
  // Plain assignment drops the SINGLE_PASS a new node starts with, leaving the first pass as the
  // only one the child can take over.
  parent.Status = TNodeExt::FIRST_PASS;
  a->CalculateNodeBox(false);
  EXPECT_EQ(a->Status & (TNodeExt::SINGLE_PASS | TNodeExt::FIRST_PASS | TNodeExt::SECOND_PASS), TNodeExt::FIRST_PASS);
  // The one call on the first child also goes past its hidden sibling, which is in the single pass
  // and not in the parent's first.
  EXPECT_TRUE(hidden->HasStatus(TNodeExt::SINGLE_PASS));

  TNodeExt table(nullptr, QStringLiteral("table"));
  TNodeExt cell(nullptr, QStringLiteral("td"));
  TNodeExt content(nullptr, QStringLiteral("x"));
  cell.Style->FCo_IsTableCell = true;
  // The chain runs from the content to the cell and from the cell to the table. Cell and table are
  // put in different passes so that the answers below show which of them was asked.
  cell.FRootNode = &table;
  content.FRootNode = &cell;
  table.Status = TNodeExt::SECOND_PASS;
  cell.Status = TNodeExt::FIRST_PASS;
  EXPECT_FALSE(content.ParentIsSecondPass());
  // With this mark the question goes past the cell to its table, which is in the second pass. The
  // cell's own FIRST_PASS then no longer counts, so ParentIsFirstPass is false.
  content.SetStatus(TNodeExt::HASDOUBLEPASSPARENT, true);
  EXPECT_TRUE(content.ParentIsSecondPass());
  EXPECT_FALSE(content.ParentIsFirstPass());
}
