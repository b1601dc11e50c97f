// What tables and their cells paint: the table's box between its caption's band
// and its rows' bottom, and each cell's box with the sides its table's rules
// allow, their lines carried across the border spacing to the neighbour cells.
#include <algorithm>

#include "html/document/uDocument.h"
#include "html/layout/uFinalRects.h"
#include "html/layout/uTableLayoutParts.h"
#include "ui/uDrawBorders.h"
#include "ui/uDrawFills.h"

namespace {
// A background colour equal to this value means there is nothing to fill, and PaintTablePartBox
// skips the fill.
constexpr TColor kNoBackground = 0x1FFFFFFF;

// The values of a table's rules.
constexpr quint8 kRulesNone = 1;
constexpr quint8 kRulesGroups = 2;
constexpr quint8 kRulesRows = 3;
constexpr quint8 kRulesCols = 4;
constexpr quint8 kRulesAll = 5;

TDocument* OwnerDocumentOf(const TElement& aElement) { return NodeAs<TDocument>(aElement.ownerDocument()); }

bool HasAnyBorder(const TStyle& aStyle) {
  return aStyle.Has(TStyle::HasTopBorder | TStyle::HasLeftBorder | TStyle::HasRightBorder | TStyle::HasBottomBorder);
}

// Whether the rows a cell spans start and end their row group: where the rules are
// those of groups, the lines between thead, tbody and tfoot run there.
struct TRowGroupEdges {
  // Both stay false for a cell whose row is not inside a row group, so such a cell gets no group
  // lines from here.
  bool Starts = false;
  bool Ends = false;
};

// A cell starts its group when no rendered row precedes its own, and ends it when no rendered row
// is left after the ones it spans. Siblings that are not rendered rows are passed over.
TRowGroupEdges RowGroupEdgesOf(const TElement& aCell, qint32 aRowSpan) {
  TRowGroupEdges edges;
  auto* const row = RenderedElement(aCell.parentNode());
  if (row == nullptr || !row->Style->Has(TStyle::IsTableRow)) return edges;
  const auto* const group = RenderedElement(row->parentNode());
  if (group == nullptr || !group->Style->Has(TStyle::IsTableSection)) return edges;
  const auto isRow = [](TNode* aNode) {
    const TElement* const element = RenderedElement(aNode);
    return element != nullptr && element->Style->Has(TStyle::IsTableRow);
  };
  edges.Starts = true;
  for (TNode* before = row->previousSibling(); before != nullptr && edges.Starts; before = before->previousSibling())
    edges.Starts = !isRow(before);
  // Counts the spanned rows still to pass below the cell's own. With a rowspan of 2 and one more
  // row, that row uses up the count, the walk runs off the end and Ends is true; a second further
  // row finds the count at 0 and stops the walk, so Ends is false. A rowspan of 0 counts as 1.
  qint32 below = std::max(aRowSpan, 1) - 1;
  TNode* after = row->nextSibling();
  for (; after != nullptr; after = after->nextSibling()) {
    if (!isRow(after)) continue;
    if (below == 0) break;
    --below;
  }
  edges.Ends = after == nullptr;
  return edges;
}

}  // namespace

// Paints from back to front: outline, background colour, background image, then borders, so later
// steps lie over earlier ones. Nothing is drawn without a device context or when the box misses
// the clip rectangle.
void TElement::PaintTablePartBox(const TRect& aRect, bool aTableCell) {
  TDocument* const document = OwnerDocumentOf(*this);
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc == nullptr) return;
  bool clipped = false;
  TRect clip;
  GetClippingSettings(clipped, clip);
  if (clipped && !InclusiveRectsOverlap(aRect, clip)) return;
  if (Style->Actual.outline_width > 0) DrawOutline(aRect, clip, clipped);
  if (document->GetCanDrawBackground()) {
    if (Style->Used.background_color.Value != kNoBackground)
      FillRectClipped(aRect, clip, document->FViewPortRect, Style->Used.background_color.Value, clipped, dc);
    if (HasBackgroundImage()) DrawBackgroundImage(aRect, clip, clipped);
  }
  if (!HasAnyBorder(*Style)) return;
  if (aTableCell) {
    DrawTableCellBorders(aRect);
  } else {
    DrawBorders(aRect, clip, clipped);
  }
}

// The result tells whether the element is a table or a cell, not whether anything was painted: a
// cell with HideBorder set still returns true, though its background is skipped along with its
// borders.
bool TElement::DrawTablePart() {
  if (Style->FCo_IsTableCell) {
    const TTableCellInfo* const cell = CellInfoOf(*this);
    if (cell == nullptr || !cell->HideBorder) DrawTableCellBox();
    return true;
  }
  if (!Style->FCo_IsTable && !Style->Has(TStyle::IsInLineTable)) return false;
  DrawTableBox();
  return true;
}

void TElement::DrawTableBox() {
  const TDocument* const document = OwnerDocumentOf(*this);
  if (document == nullptr) return;
  TRect r = GetFinalBorderRect();
  // The caption lies outside the painted box.
  if (const TTableInfo* const info = TableInfoOf(*this)) {
    const float ratio = document->FPPIRatio;
    r.Top = FinalCoords.top + Style->Actual.margin_top + RoundToInteger(info->BorderTop * ratio);
    // Rectangles here include their bottom row of pixels, hence the 1 taken off: a top of 20 and a
    // height of 100 at ratio 1.5 give a bottom of 169.
    r.Bottom = r.Top + RoundToInteger(info->BorderHeight * ratio) - 1;
  }
  PaintTablePartBox(r, false);
}

void TElement::DrawTableCellBox() { PaintTablePartBox(GetFinalMarginRect(), true); }

// Settles which sides the table's rules allow and how far each line reaches over the spacing, then
// draws those sides for which the cell's style has a border. A cell outside a table, or under
// rules of none, draws no borders.
void TElement::DrawTableCellBorders(const TRect& aRect) {
  TDocument* const document = OwnerDocumentOf(*this);
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  const TTableCellInfo* const cell = CellInfoOf(*this);
  if (dc == nullptr || cell == nullptr) return;
  auto* const table = NodeAs<TElement>(ParentTableNode());
  const TTableInfo* const grid = table != nullptr ? TableInfoOf(*table) : nullptr;
  const quint8 rules = table == nullptr ? kRulesNone : table->CellBorderRules();
  if (rules == kRulesNone) return;
  const float ratio = document->FPPIRatio;
  const int sh = table != nullptr ? RoundToInteger(SpacingH(*table) * ratio) : 0;
  const int sv = table != nullptr ? RoundToInteger(SpacingV(*table) * ratio) : 0;
  // Tells where the cell stands in its column group: 0 at the first column, 1 at the last, 2 when
  // the group is just this column, 3 elsewhere. The column elements are searched only for group
  // rules; other rules use 3, which stops no line.
  const qint32 limit = rules == kRulesGroups && table != nullptr ? IsColumnGroupLimit(*table) : 3;
  const qint32 colCount = grid != nullptr ? grid->ColCount : 0;
  const qint32 rowCount = grid != nullptr ? grid->RowCount : 0;
  const bool firstRow = cell->RowIndex == 0;
  // The comparison is not an equality, so a cell whose span runs past the grid's end still counts
  // as being in the last row. The last column is tested the same way.
  const bool lastRow = cell->RowIndex + cell->rowspan >= rowCount;
  const bool firstColumn = cell->ColIndex == 0;
  const bool lastColumn = cell->ColIndex + cell->colspan >= colCount;
  const bool rows = rules == kRulesRows;
  const bool cols = rules == kRulesCols;
  const bool groups = rules == kRulesGroups;
  const bool all = rules == kRulesAll;
  // The horizontal sides run over the spacing towards the next cells where rows
  // or groups are ruled; the vertical ones where columns or groups are.
  int hStart = 0;
  int hEnd = 0;
  if (rows || groups) {
    // A horizontal line stops at the table's edge and at the end of a column group; elsewhere it
    // crosses the gap, so that the lines of neighbouring cells meet.
    if (!(lastColumn || limit == 1 || limit == 2)) hEnd = sh;
    if (cell->ColIndex >= 1 && limit != 0 && limit != 2) hStart = sh;
  }
  int vStart = 0;
  int vEnd = 0;
  if (cols || groups) {
    if (!firstRow) vStart = sv;
    if (!lastRow) vEnd = sv;
  }
  bool clipped = false;
  TRect clip;
  GetClippingSettings(clipped, clip);
  const TActualStyleInfoRecord& a = Style->Actual;
  const TComputedStyleRecord& c = Style->Computed;
  const TRect widths{a.border_left_width, a.border_top_width, a.border_right_width, a.border_bottom_width};
  const TRowGroupEdges rowGroup = groups ? RowGroupEdgesOf(*this, cell->rowspan) : TRowGroupEdges{};
  // With rules for columns or groups, horizontal lines appear at the table's top and bottom;
  // groups add them where a row group starts or ends. For rows the vertical sides are confined
  // likewise to the first and last columns.
  const bool top = all || rows || ((groups || cols) && firstRow) || rowGroup.Starts;
  const bool left = cols || all || (rows && firstColumn) || (groups && (limit == 0 || limit == 2));
  const bool bottom = all || rows || ((groups || cols) && lastRow) || rowGroup.Ends;
  const bool right = cols || all || (rows && lastColumn) || (groups && (limit == 1 || limit == 2));
  if (top && Style->Has(TStyle::HasTopBorder))
    DrawBorderTop(c.border_color_top.Value, hStart, hEnd, c.border_style_top, aRect, clip, widths, clipped,
                  kNoBorderGap, kNoBorderGap, dc);
  if (left && Style->Has(TStyle::HasLeftBorder))
    DrawBorderLeft(c.border_color_left.Value, vStart, vEnd, c.border_style_left, aRect, clip, widths, clipped, dc);
  if (bottom && Style->Has(TStyle::HasBottomBorder))
    DrawBorderBottom(c.border_color_bottom.Value, hStart, hEnd, c.border_style_bottom, aRect, clip, widths, clipped,
                     dc);
  if (right && Style->Has(TStyle::HasRightBorder))
    DrawBorderRight(c.border_color_right.Value, vStart, vEnd, c.border_style_right, aRect, clip, widths, clipped, dc);
}

// Walks the column groups in order, keeping the answer of the last one looked at. For a group
// starting at column 2 with a span of 3, columns 2, 3 and 4 give 0, 3 and 1.
qint32 TElement::IsColumnGroupLimit(const TElement& aTable) const {
  const TTableCellInfo* const cell = CellInfoOf(*this);
  if (cell == nullptr) return 3;
  qint32 result = 3;
  qint32 previousEnd = 0;
  for (TNode* child = aTable.firstChild(); child != nullptr; child = child->nextSibling()) {
    const TElement* const group = RenderedElement(child);
    if (group == nullptr || !group->Style->Has(TStyle::IsTableColumnGroup)) continue;
    const TTableColInfo* const info = ColInfoOf(*group);
    if (info == nullptr) continue;
    // The previous group already held this column; going on would let a later group overwrite its
    // answer.
    if (cell->ColIndex < previousEnd) break;
    const qint32 start = info->StartColIdx;
    if (info->span > 1) {
      result = cell->ColIndex == start ? 0 : cell->ColIndex == start + info->span - 1 ? 1 : 3;
    } else if (start == cell->ColIndex) {
      // A one-column cell touches both edges of a one-column group; a wider cell starts there but
      // ends beyond it, so it gets the left edge alone.
      result = cell->colspan == 1 ? 2 : 0;
    }
    previousEnd = start + info->span;
  }
  return result;
}
