#pragma once
// What the table passes share: the grid and part records of an element, the
// spacing of a table (none where borders collapse), the frames and extras of a
// box, the walk over a table's rows (direct ones and those of its row groups),
// and the clamp that keeps lengths entering the passes finite and bounded.
#include <cmath>

#include "html/css/uCSSValueTypes.h"
#include "html/css/uLayoutNumbers.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uElement.h"
#include "html/layout/uTableInfo.h"

// Lengths beyond this many reference units (or not a number) would stall the
// fitting loops: their float spacing is coarser than the tolerance.
constexpr float kTableLengthLimit = 1000000.0f;

// The most rounds a fitting loop runs (it stops earlier once a round changes
// nothing).
constexpr qint32 kTableFitRounds = 64;

inline float ClampTableLength(float aValue) {
  if (std::isnan(aValue)) return 0.0f;
  return std::fmax(-kTableLengthLimit, std::fmin(kTableLengthLimit, aValue));
}

inline TTableInfo* TableInfoOf(const TElement& aTable) { return dynamic_cast<TTableInfo*>(aTable.NodeInfo.get()); }
inline TTableCellInfo* CellInfoOf(const TElement& aCell) {
  return dynamic_cast<TTableCellInfo*>(aCell.NodeInfo.get());
}
inline TTableRowInfo* RowInfoOf(const TElement& aRow) { return dynamic_cast<TTableRowInfo*>(aRow.NodeInfo.get()); }
inline TTableSectionInfo* SectionInfoOf(const TElement& aGroup) {
  return dynamic_cast<TTableSectionInfo*>(aGroup.NodeInfo.get());
}
inline TTableColInfo* ColInfoOf(const TElement& aColumn) {
  return dynamic_cast<TTableColInfo*>(aColumn.NodeInfo.get());
}

// A handled element that takes part in the layout; nullptr for anything else.
inline TElement* RenderedElement(TNode* aNode) {
  auto* const element = NodeAs<TElement>(aNode);
  return element != nullptr && element->IsHandledNode() && !element->Style->FSp_Ignore ? element : nullptr;
}

inline bool IsAutoLike(const TDoubleTypeStyle& aValue) {
  return aValue.ValueType == kValueTypeAuto || aValue.ValueType == kValueTypeShrinkToFit;
}
inline bool IsPercentValue(const TDoubleTypeStyle& aValue) { return aValue.ValueType == kValueTypePercent; }

inline bool BordersCollapse(const TElement& aTable) {
  return aTable.Style->Used.border_collapse == kBorderCollapseCollapse;
}
inline float SpacingH(const TElement& aTable) {
  return BordersCollapse(aTable) ? 0.0f : ClampTableLength(aTable.Style->Used.border_spacing_h.Value);
}
inline float SpacingV(const TElement& aTable) {
  return BordersCollapse(aTable) ? 0.0f : ClampTableLength(aTable.Style->Used.border_spacing_v.Value);
}

inline float HorizontalFrame(const TElement& aElement) { return BorderPaddingEdges(*aElement.Style).Horizontal(); }
inline float VerticalFrame(const TElement& aElement) { return BorderPaddingEdges(*aElement.Style).Vertical(); }
inline float HorizontalExtras(const TElement& aElement) { return BoxEdges(*aElement.Style, false).Horizontal(); }
inline float VerticalExtras(const TElement& aElement) { return BoxEdges(*aElement.Style, false).Vertical(); }
inline float HorizontalMargins(const TElement& aElement) { return MarginEdges(*aElement.Style).Horizontal(); }
inline float VerticalMargins(const TElement& aElement) { return MarginEdges(*aElement.Style).Vertical(); }

// The table's horizontal extras and its spacing around and between the columns.
inline float TableAllowance(const TElement& aTable, const TTableInfo& aInfo) {
  return HorizontalExtras(aTable) + SpacingH(aTable) * static_cast<float>(aInfo.ColCount + 1);
}

// Sets a used length in pixels.
inline void SetUsedPx(TDoubleTypeStyle& aValue, float aPx) {
  aValue.Value = aPx;
  aValue.ValueType = kValueTypePx;
}

// The cells of a row that take part, with their grid records.
template <class F>
void ForEachCell(TElement& aRow, F&& aVisit) {
  for (TNode* child = aRow.firstChild(); child != nullptr; child = child->nextSibling()) {
    TElement* const cell = RenderedElement(child);
    if (cell == nullptr || !cell->Style->FCo_IsTableCell) continue;
    TTableCellInfo* const info = CellInfoOf(*cell);
    if (info != nullptr && info->ColIndex >= 0) aVisit(*cell, *info);
  }
}

// Every row of the table in document order, with its row group (nullptr for a
// row directly in the table). aBeforeGroup runs when a row group is met, before
// its rows; aAfterGroup after them.
template <class Row, class Before, class After>
void ForEachTableRow(TElement& aTable, Row&& aRow, Before&& aBeforeGroup, After&& aAfterGroup) {
  for (TNode* child = aTable.firstChild(); child != nullptr; child = child->nextSibling()) {
    TElement* const part = RenderedElement(child);
    if (part == nullptr) continue;
    if (part->Style->Has(TStyle::IsTableRow)) {
      aRow(*part, static_cast<TElement*>(nullptr));
    } else if (part->Style->Has(TStyle::IsTableSection)) {
      aBeforeGroup(*part);
      for (TNode* inner = part->firstChild(); inner != nullptr; inner = inner->nextSibling()) {
        TElement* const row = RenderedElement(inner);
        if (row != nullptr && row->Style->Has(TStyle::IsTableRow)) aRow(*row, part);
      }
      aAfterGroup(*part);
    }
  }
}

template <class Row>
void ForEachTableRow(TElement& aTable, Row&& aRow) {
  ForEachTableRow(aTable, aRow, [](TElement&) {}, [](TElement&) {});
}

// The room a caption below the table takes under the table's box: the table's
// height counts it, so that what follows the table starts below the caption.
inline float BottomCaptionHeight(const TTableInfo& aInfo) {
  const TElement* const caption = aInfo.CaptionNode();
  return caption != nullptr && caption->Style->Used.caption_side == kCaptionSideBottom ? caption->height : 0.0f;
}
