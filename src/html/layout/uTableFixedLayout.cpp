// The fixed table layout's columns: the column elements and the first row (or
// every row of the first row group, each later one overwriting) set the column
// widths; a spanning cell gives each of its columns an equal share.
#include "html/layout/uTableLayoutParts.h"

#include <algorithm>

namespace {

qint32 TypeOf(const TDoubleTypeStyle& aComputedWidth) {
  return IsPercentValue(aComputedWidth) ? ctPercent : ctFixed;
}

void RaiseType(TTableInfo& aInfo, qint32 aColumn, qint32 aType) {
  // Types only go up while widths are overwritten, so a later row can change a column's width but
  // not lower its type.
  aInfo.ColumnTypeLst[aColumn] = std::max(aInfo.ColumnTypeLst[aColumn], aType);
}

}  // namespace

void TElement::MeasureFixedLayoutRow(TElement& aRow) {
  TTableInfo* const info = TableInfoOf(*this);
  if (info == nullptr) return;
  // A column element with a width sets its column.
  const auto fromColumnElement = [&](qint32 aColumn) {
    const TElement* const column = GetColumnElementWithWidth(aColumn);
    if (column == nullptr) return false;
    // The column element's width is taken without a frame, whereas a cell's width has its frame
    // added.
    info->ColWidthLst[aColumn] = ClampTableLength(column->Style->Used.width.Value);
    RaiseType(*info, aColumn, TypeOf(column->Style->Computed.width));
    return true;
  };
  ForEachCell(aRow, [&](TElement& aCell, const TTableCellInfo& aCellInfo) {
    const qint32 c = aCellInfo.ColIndex;
    if (c >= info->ColCount) return;
    // The span is clipped to the grid, and the share below is divided by the clipped count: column
    // 3 with colspan 4 in a grid of 5 columns counts as 2.
    const qint32 n = std::min(std::max(1, aCellInfo.colspan), info->ColCount - c);
    const TDoubleTypeStyle& computed = aCell.Style->Computed.width;
    const bool sized = !IsAutoLike(computed);
    // The box is calculated only where the cell's own width can matter. A one-column cell whose
    // column element has a width is passed over; a spanning cell is not, as some of its columns
    // may lack such an element.
    if (sized && (n > 1 || GetColumnElementWithWidth(c) == nullptr)) {
      aCell.Enclosure = aRow.ChildrenEncl;
      aCell.CalculateChildrenEncl();
      aCell.CalculateBox(aCell.ParentBlockEncl().width, aCell.ParentBlockEncl().height);
    }
    const float cellWidth = ClampTableLength(aCell.Style->Used.width.Value) + HorizontalFrame(aCell);
    if (n == 1) {
      // fromColumnElement also stores the width, so it must be evaluated first. With the operands
      // swapped, an auto cell would keep its column from getting the element's width.
      if (!fromColumnElement(c) && sized) {
        info->ColWidthLst[c] = cellWidth;
        RaiseType(*info, c, TypeOf(computed));
      }
      return;
    }
    // A width of 200 plus a frame of 10 over three columns gives 70 each. The share of a column
    // sized by its column element is not passed on to the others.
    const float share = cellWidth / static_cast<float>(n);
    for (qint32 k = c + n - 1; k >= c; --k) {
      if (fromColumnElement(k) || IsAutoLike(aCell.Style->Used.width)) continue;
      info->ColWidthLst[k] = share;
      RaiseType(*info, k, TypeOf(computed));
    }
  });
}

void TElement::MeasureFixedLayoutRows() {
  for (TNode* child = firstChild(); child != nullptr; child = child->nextSibling()) {
    TElement* const part = RenderedElement(child);
    if (part == nullptr) continue;
    bool measured = false;
    if (part->Style->Has(TStyle::IsTableRow)) {
      part->Enclosure = ChildrenEncl;
      part->CalculateChildrenEncl();
      MeasureFixedLayoutRow(*part);
      measured = true;
    } else if (part->Style->Has(TStyle::IsTableSection)) {
      part->Enclosure = ChildrenEncl;
      // Enclosures are passed downwards, so the row group's children enclosure has to be ready
      // before its rows copy it.
      part->CalculateChildrenEncl();
      for (TNode* inner = part->firstChild(); inner != nullptr; inner = inner->nextSibling()) {
        TElement* const row = RenderedElement(inner);
        if (row == nullptr || !row->Style->Has(TStyle::IsTableRow)) continue;
        row->Enclosure = part->ChildrenEncl;
        row->CalculateChildrenEncl();
        MeasureFixedLayoutRow(*row);
        measured = true;
      }
    }
    // The walk ends at the first child that supplied a row. Row groups without a rendered row are
    // passed over, and the next child is tried.
    if (measured) return;
  }
}
