// How a measured cell enters the column grid: one-column cells raise their
// column's minimum, estimate, width and type; cells spanning several columns
// spread what they need over the columns of their span, auto columns first.
#include <algorithm>
#include <cmath>

#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uTableLayoutParts.h"

namespace {

// max(stored, new): the stored value stays unless the new one exceeds it.
void RaiseTo(float& aStored, float aNew) {
  // A difference within kLayoutEpsilon does not count as larger, so rounding noise leaves the
  // stored value alone.
  if (LayoutExceeds(aNew, aStored)) aStored = aNew;
}

float EstimateOf(const TElement& aCell) {
  // A cell without coordinate info, or with an unset estimate, contributes 0, so the sentinel for
  // an unset length does not enter the sums.
  const float estimate = aCell.CoordOrigInfo ? aCell.CoordOrigInfo->EstimatedMinWidth : 0.0f;
  return IsUnsetLength(estimate) ? 0.0f : ClampTableLength(estimate);
}

}  // namespace

// The column's current type decides whether a width replaces or raises. The first width of a
// stronger kind replaces what weaker cells left, and later ones of the same kind take the maximum.
// An auto column at 80 that meets a fixed cell of 50 becomes 50 and ctFixed; a fixed 70 then
// raises it to 70, and an auto cell of 200 changes nothing.
void TElement::AddCellToColumn(TElement& aCell, const TElement* aColumnElement, bool aPercentage,
                               bool aUseLaidOutWidth) {
  TTableInfo* const info = TableInfoOf(*this);
  const TTableCellInfo* const cellInfo = CellInfoOf(aCell);
  if (info == nullptr || cellInfo == nullptr) return;
  const qint32 c = cellInfo->ColIndex;
  if (c < 0 || c >= info->ColCount) return;
  const TUsedStyleRecord& u = aCell.Style->Used;
  const float frame = HorizontalFrame(aCell);
  const float usedWidth = ClampTableLength(u.width.Value) + frame;
  // Minimum and estimate are raised for cells of every kind, before the type is looked at, and
  // include the cell's frame.
  RaiseTo(info->ColMinWidthLst[c], ClampTableLength(u.min_width.Value) + frame);
  RaiseTo(info->ColEstWidthLst[c], EstimateOf(aCell) + frame);
  qint32& type = info->ColumnTypeLst[c];
  float& columnWidth = info->ColWidthLst[c];
  if (aPercentage) {
    const float w = aUseLaidOutWidth && HasStatus(DOUBLEPASS) ? ClampTableLength(aCell.width) : usedWidth;
    // The test has to read the type before it is raised below; otherwise the first percentage cell
    // would be compared with the width left by weaker cells instead of replacing it.
    if (type != ctPercent) {
      columnWidth = w;
    } else {
      RaiseTo(columnWidth, w);
    }
    const float percentage = ClampTableLength(aColumnElement != nullptr ? aColumnElement->Style->Computed.width.Value
                                                                        : aCell.Style->Computed.width.Value);
    // A percentage of zero leaves the type and the stored percentage as they were.
    if (!IsLayoutZero(percentage)) {
      type = std::max<qint32>(type, ctPercent);
      RaiseTo(info->ColPercValueLst[c], percentage);
    }
  } else if (IsAutoLike(u.width)) {
    // Auto cells widen auto and spanned fixed columns; a fixed or percent column keeps its width,
    // whatever the content measured.
    if (type != ctFixed && type != ctPercent) RaiseTo(columnWidth, ClampTableLength(aCell.width));
  } else if (type != ctPercent) {
    const float w = HasStatus(DOUBLEPASS) && HasStatus(SECOND_PASS) ? ClampTableLength(aCell.width) : usedWidth;
    if (type != ctFixed) {
      columnWidth = w;
    } else {
      RaiseTo(columnWidth, w);
    }
    type = std::max<qint32>(type, ctFixed);
  }
}

// Widths are grown first, then minimums, then the types are changed. The minimums are capped by
// the widths, so they need the grown ones, and the counts taken at the start match the columns
// only while the types stay unchanged.
void TElement::DistributeSpannedCellWidth(TElement& aCell) {
  TTableInfo* const info = TableInfoOf(*this);
  const TTableCellInfo* const cellInfo = CellInfoOf(aCell);
  if (info == nullptr || cellInfo == nullptr) return;
  const qint32 from = cellInfo->ColIndex;
  if (from < 0 || from >= info->ColCount) return;
  // The last column is clipped to the grid: from 2 with colspan 3 and ColCount 4 gives to 3, not
  // 4. A colspan below 1 is treated as 1.
  const qint32 to = std::min(info->ColCount - 1, from + std::max(1, cellInfo->colspan) - 1);
  const qint32 autoCount = info->CountAutoColumnsEx(from, to);
  const qint32 spannedFixedCount = info->CountSpannedFixedWidthColumnsEx(from, to);
  const qint32 fixedCount = info->CountFixedWidthColumnsEx(from, to);
  // The gaps inside the span belong to the cell and need not come from the columns. Three columns
  // with a spacing of 2 have two gaps, so 4 is taken off what the columns must supply.
  const float spacing = SpacingH(*this) * static_cast<float>(to - from);
  float minSum = 0.0f;
  float widthSum = 0.0f;
  info->SumAllMinWidthEx(from, to, minSum);
  info->SumAllWidthEx(from, to, widthSum);
  const TStyle& style = *aCell.Style;
  const TUsedStyleRecord& u = style.Used;
  const float frame = HorizontalFrame(aCell);
  const float estimate = EstimateOf(aCell);
  float desired = std::max(ClampTableLength(u.width.Value), estimate) + frame;
  if (HasStatus(SECOND_PASS)) desired = std::max(desired, ClampTableLength(aCell.width));
  const float desiredMin = std::max(ClampTableLength(u.min_width.Value), estimate) + frame - spacing;
  const float newWidth = desired - spacing;
  const bool percentage = IsPercentValue(style.Computed.width);
  // One group of columns takes the whole shortfall. A cell needing 100 over two columns of 30 and
  // 40 with a gap of 5 has newWidth 95 against 70, so 25 is handed out. Auto columns come before
  // spanned fixed and fixed ones; a percentage cell grows the non-percent columns together. All
  // columns grow only when the span holds percent columns alone.
  if (newWidth > widthSum) {
    if (percentage) {
      const qint32 nonPercent = autoCount + spannedFixedCount + fixedCount;
      if (nonPercent > 0) {
        info->SC_IncNonPercWidths(nonPercent, newWidth, widthSum, from, to);
      } else {
        info->SC_IncAllWidths(newWidth, widthSum, from, to);
      }
    } else if (autoCount > 0) {
      info->SC_IncAutoWidths(autoCount, newWidth, widthSum, from, to);
    } else if (spannedFixedCount > 0) {
      info->SC_IncSpannedFixedWidths(spannedFixedCount, newWidth, widthSum, from, to);
    } else if (fixedCount > 0) {
      info->SC_IncFixedWidths(fixedCount, newWidth, widthSum, from, to);
    } else {
      info->SC_IncAllWidths(newWidth, widthSum, from, to);
    }
    // The minimum steps below take this sum, so it must reflect the widths just grown.
    info->SumAllWidthEx(from, to, widthSum);
  }
  const auto resum = [&] {
    info->SumAllMinWidthEx(from, to, minSum);
    info->SumAllWidthEx(from, to, widthSum);
  };
  // Unlike the widths, the minimums cascade: a group may stop at its widths before the need is
  // met, so the sums are taken again and the next group gets what is left.
  if (autoCount > 0 && LayoutExceeds(desiredMin, minSum)) {
    info->SC_IncAutoMinWidths(autoCount, desiredMin, minSum, widthSum, newWidth, from, to);
    resum();
  }
  if (spannedFixedCount > 0 && LayoutExceeds(desiredMin, minSum)) {
    info->SC_IncSpannedFixedMinWidths(spannedFixedCount, desiredMin, minSum, widthSum, newWidth, from, to);
    resum();
  }
  if (fixedCount > 0 && LayoutExceeds(desiredMin, minSum)) {
    info->SC_IncFixedMinWidths(fixedCount, desiredMin, minSum, widthSum, newWidth, from, to);
    resum();
  }
  // The last resort covers all columns of the span, including percent columns, which the three
  // steps above do not address.
  if (LayoutExceeds(desiredMin, minSum)) info->SC_IncAllMinWidths(desiredMin, minSum, widthSum, newWidth, from, to);
  // A zero percentage sets nothing, and a cell with an auto width leaves the column types alone.
  if (percentage) {
    const float value = ClampTableLength(style.Computed.width.Value);
    if (!IsLayoutZero(value)) info->SetPercWidthEx(from, to, value);
  } else if (!IsAutoLike(u.width)) {
    info->SetSpannedFixedWidthEx(from, to);
  }
}

void TElement::DistributeRowSpannedCellWidths(TElement& aRow) {
  // The test uses the cell's own colspan, before clipping. A cell with colspan 3 in the last
  // column therefore comes here too, with a span of one column and no spacing.
  ForEachCell(aRow, [this](TElement& aCell, const TTableCellInfo& aInfo) {
    if (aInfo.colspan > 1) DistributeSpannedCellWidth(aCell);
  });
}
