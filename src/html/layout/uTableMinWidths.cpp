// The estimate of a table before layout: every cell's narrowest content measured
// into its columns, spanning cells spread over theirs, and the columns' minimums
// summed with the table's borders, padding, margins and spacing. A fixed-layout
// table takes its columns from the column elements and its first row.
#include <algorithm>

#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uTableLayoutParts.h"

namespace {

// An element without a coordinate record has nowhere to keep the estimate, so the value is
// dropped; GetTableEstimatedMinWidth also returns the table's own figure.
void SetEstimate(TElement& aElement, float aValue) {
  if (aElement.CoordOrigInfo) aElement.CoordOrigInfo->EstimatedMinWidth = aValue;
}

}  // namespace

float TElement::GetTableEstimatedMinWidth() {
  TTableInfo* const info = TableInfoOf(*this);
  if (info == nullptr) return 0.0f;
  // A table whose columns were never typed (one the preparation did not reach)
  // gets its lists here.
  if (info->ColWidthLst.size() != info->ColCount || info->ColHeightLst.size() != info->RowCount)
    info->SetLengthAndInitializeAll();
  // The grid's lists are reset before any measuring, since the measuring passes below write their
  // results into this same record.
  info->InitializeAll();
  Enclosure = ParentBlockEncl();
  CalculateChildrenEncl_Table();
  CalculateBox(ChildrenEncl.width, ChildrenEncl.height);
  if (TElement* const caption = info->CaptionNode()) {
    const TBoxEdges frame = BorderPaddingEdges(*Style);
    // ChildrenEncl is the content box, but a caption spans the border box, so its room is widened
    // by the table's frame. With left 10, width 200 and a frame of 3 on both sides, the caption
    // gets left 7 and width 206.
    caption->Enclosure = ChildrenEncl;
    caption->Enclosure.left -= frame.Left;
    caption->Enclosure.width += frame.Horizontal();
    caption->CalculateChildrenEncl();
    caption->CalculateBox(caption->ParentBlockEncl().width, caption->ParentBlockEncl().height);
    SetEstimate(*caption, caption->firstChild() != nullptr ? caption->CalculateBlockMinWidth() : 0.0f);
  }
  const TUsedStyleRecord& u = Style->Used;
  const float extras = TableAllowance(*this, *info);
  const float ownWidth = ClampTableLength(u.width.Value) + HorizontalMargins(*this);
  float result = 0.0f;
  if (!Style->Has(TStyle::IsTableFixedLayout)) {
    MeasureTableMinWidths();
    float minimum = 0.0f;
    info->SumAllMinWidth(minimum);
    result = minimum + extras;
    // A set width works as a floor under the columns' sum: content needing 250 in a table 300 wide
    // with margins of 20 gives 320. Auto and percentage widths are left out, the latter tested on
    // the computed style.
    if (!IsAutoLike(u.width) && !IsPercentValue(Style->Computed.width)) result = std::max(result, ownWidth);
  } else {
    MeasureFixedTableMinWidths();
    float fixed = 0.0f;
    info->SumFixedWidth(fixed);
    // With a fixed layout the table's own width is a floor whatever its type.
    result = std::max(fixed + extras, ownWidth);
  }
  result = ClampTableLength(result);
  SetEstimate(*this, result);
  return result;
}

// Walks the rows twice: the first walk measures the cells and feeds the one-column ones into their
// columns, the second spreads the spanning cells over columns that already have a width. The first
// header and first footer group met are remembered on the way.
void TElement::MeasureTableMinWidths() {
  TTableInfo* const info = TableInfoOf(*this);
  if (info == nullptr) return;
  if (!info->TableColumnInfo.isEmpty()) CalculateColumnElementBoxes();
  const auto enterGroup = [this](TElement& aGroup) {
    aGroup.Enclosure = ChildrenEncl;
    aGroup.CalculateChildrenEncl();
  };
  ForEachTableRow(
      *this, [this](TElement& aRow, TElement*) { MeasureRowMinWidths(aRow); },
      [&](TElement& aGroup) {
        enterGroup(aGroup);
        if (info->FTableHeadSection == nullptr && aGroup.Style->Has(TStyle::IsTableHeaderGroup))
          info->FTableHeadSection = &aGroup;
        if (info->FTableFootSection == nullptr && aGroup.Style->Has(TStyle::IsTableFooterGroup))
          info->FTableFootSection = &aGroup;
      },
      [](TElement&) {});
  info->KeepMinimumWidths();
  // Spanning cells are spread once the one-column cells settled their columns.
  ForEachTableRow(
      *this, [this](TElement& aRow, TElement*) { DistributeRowSpannedCellWidths(aRow); }, enterGroup,
      [](TElement&) {});
  info->KeepMinimumWidths();
}

// Enclosures are set from the outside in, because a cell takes its own from its parent's block. A
// cell with a colspan above 1 is measured here but left for DistributeRowSpannedCellWidths.
void TElement::MeasureRowMinWidths(TElement& aRow) {
  aRow.Enclosure = ChildrenEncl;
  aRow.CalculateChildrenEncl();
  ForEachCell(aRow, [&](TElement& aCell, const TTableCellInfo& aInfo) {
    MeasureCellMinWidth(aCell);
    if (aInfo.colspan == 1)
      AddCellToColumn(aCell, GetColumnElementWithWidth(aInfo.ColIndex), IsPercentValue(aCell.Style->Computed.width),
                      false);
  });
}

void TElement::MeasureCellMinWidth(TElement& aCell) {
  aCell.Enclosure = aCell.ParentBlockEncl();
  aCell.CalculateChildrenEncl();
  aCell.CalculateBox(aCell.Enclosure.width, aCell.Enclosure.height);
  const TTableCellInfo* const info = CellInfoOf(aCell);
  TUsedStyleRecord& u = aCell.Style->Used;
  if (const TElement* const column = info != nullptr ? GetColumnElementWithWidth(info->ColIndex) : nullptr) {
    if (!IsPercentValue(column->Style->Computed.width) && !IsPercentValue(aCell.Style->Computed.width)) {
      // A column element's width covers the whole cell, so the cell's extras come off first: a
      // column of 100 and extras of 12 leave 88. The cell is raised to that width but not
      // narrowed, and percentages on either side switch this off.
      const float w = ClampTableLength(column->Style->Used.width.Value) - HorizontalExtras(aCell);
      if (LayoutExceeds(w, u.width.Value)) SetUsedPx(u.width, w);
    }
  }
  SetEstimate(aCell, aCell.firstChild() != nullptr ? aCell.CalculateBlockMinWidth() : 0.0f);
}

// Rows are left to MeasureFixedLayoutRows; column elements get their boxes first, as a fixed
// layout takes widths from them.
void TElement::MeasureFixedTableMinWidths() {
  TTableInfo* const info = TableInfoOf(*this);
  if (info == nullptr) return;
  if (!info->TableColumnInfo.isEmpty()) CalculateColumnElementBoxes();
  MeasureFixedLayoutRows();
}
