// The table passes beside the full automatic layout: the width-only pass that
// box calculation asks of a table laid out once, the fixed table layout (column
// elements and the first row set the widths), and the natural width a table
// takes inside a measuring pass.
#include <algorithm>
#include <cmath>

#include "html/document/uDocument.h"
#include "html/layout/uTableLayoutParts.h"

namespace {

// An element without an owner document counts as not being recalculated.
bool IsRecalculation(const TElement& aElement) {
  const TDocument* const document = aElement.OwnerDoc();
  return document != nullptr && document->SetRecalculateFlag;
}

bool IsLoose(const TElement& aElement) {
  const TDocument* const document = aElement.OwnerDoc();
  return document != nullptr && document->IsDocModeLoose();
}

}  // namespace

void TElement::PlaceTableCellsHorizontally() {
  const bool loose = IsLoose(*this);
  // Row and cell heights are set here only where the used height isn't auto; an auto height leaves
  // the stored one as it was.
  ForEachTableRow(*this, [&](TElement& aRow, TElement*) {
    const TUsedStyleRecord& r = aRow.Style->Used;
    if (r.height.ValueType != kValueTypeAuto)
      aRow.height = r.height.Value + (aRow.IsExtendedWidth() ? 0.0f : VerticalExtras(aRow));
    ForEachCell(aRow, [&](TElement& aCell, const TTableCellInfo&) {
      PlaceTableCellHorizontally(aCell);
      const TUsedStyleRecord& u = aCell.Style->Used;
      // In a loose document the used height is taken as the whole cell height: 40 with vertical
      // extras of 6 stays 40. Otherwise it becomes 46, unless the cell's IsExtendedWidth holds.
      // Rows have no such exception for loose documents.
      if (u.height.ValueType != kValueTypeAuto)
        aCell.height = u.height.Value + (loose || aCell.IsExtendedWidth() ? 0.0f : VerticalExtras(aCell));
    });
  });
  // Runs once, after every cell has been placed.
  PlaceTableColumns();
}

// Fits the columns, places the cells across and stores the widths.
float TElement::FinishWidthPass() {
  // Not tested for null here: CalculateTableWidth and CalculateFixedTableWidth both return early
  // when the table has no info.
  TTableInfo* const info = TableInfoOf(*this);
  info->SetColSameWidthLst();
  if (!IsRecalculation(*this) && firstChild() != nullptr) firstChild()->SetDefaultValuesFormResize(true);
  PlaceTableCellsHorizontally();
  info->CopyWidthLst2();
  // Read from the used style at the very end, so a width that DistributeFixedLayoutWidth had to
  // raise reaches the element too.
  width = Style->Used.width.Value + HorizontalMargins(*this);
  return width;
}

float TElement::CalculateTableWidth() {
  TTableInfo* const info = TableInfoOf(*this);
  // Without table info the stored width is returned unchanged.
  if (info == nullptr) return width;
  info->InitializeAll();
  CalculateBox(ParentBlockEncl().width, ParentBlockEncl().height);
  // Must follow CalculateBox, which is asked for the box first. An auto-like width leaves the
  // field as it stands, and the percentage step below works from that field.
  if (!IsAutoLike(Style->Used.width)) width = Style->Used.width.Value + HorizontalMargins(*this);
  Enclosure = ParentBlockEncl();
  CalculateChildrenEncl();
  MeasureTableCells(false, false);
  if (info->HasPercWidths) {
    float percent = 0.0f;
    info->SumPercValue(percent);
    // Percentages that add up to more than 100, such as 60 and 50, are corrected first; the widths
    // are then computed again from the table width less its allowance, and the minimum widths are
    // applied last because that computation may go below them.
    if (LayoutExceeds(percent, 100.0f)) {
      info->FixPercValues();
      info->CalculateFixedPercWidths(width - TableAllowance(*this, *info));
      info->KeepMinimumWidths();
    }
  }
  // Neither bottom is read again and the result is dropped: this pass needs only the width, which
  // FinishWidthPass takes from the used style.
  float leftBottom = kUnsetLength;
  float rightBottom = kUnsetLength;
  (void)ResolveTableWidth(leftBottom, rightBottom);
  return FinishWidthPass();
}

void TElement::DistributeFixedLayoutWidth() {
  TTableInfo* const info = TableInfoOf(*this);
  const qint32 autoCount = info->CountAutoColumns();
  const qint32 fixedCount = info->CountFixedWidthColumns();
  const float allowance = TableAllowance(*this, *info);
  const float margins = HorizontalMargins(*this);
  // The room for the columns alone. The allowance includes the margins but the used width doesn't,
  // so they are added back: a used width of 500, an allowance of 30 and margins of 10 leave 480.
  float target = Style->Used.width.Value - allowance + margins;
  float W = 0.0f;
  info->SumAllWidth(W);
  // Bounded like the automatic fitting: a round that changes nothing ends it.
  for (qint32 round = 0; round < kTableFitRounds && !LayoutEqual(W, target) && !std::isnan(W); ++round) {
    // Keeps the highest round count reached, so a later call that settles sooner doesn't lower it.
    info->FitRounds = std::max(info->FitRounds, round + 1);
    const float before = W;
    if (W > target) {
      float fixed = 0.0f;
      info->SumFixedWidth(fixed);
      // Fixed columns are not shrunk. When they fill or exceed the target, say 340 against 300,
      // the target rises to 340 and the used width is rewritten by the reverse of the sum above:
      // with an allowance of 30 and margins of 10 it becomes 360. The other columns give up their
      // width.
      if (!LayoutExceeds(target, fixed)) {
        target = fixed;
        SetUsedPx(Style->Used.width, fixed + allowance - margins);
        info->FL_SetNonFixedColsToZero();
      } else {
        info->FL_DecNonFixedWidths(info->ColCount - fixedCount, target, W);
      }
    } else if (autoCount > 0) {
      // Spare room goes to the auto columns if there are any; only without them are all columns
      // widened.
      info->FL_IncAutoWidths(autoCount, target);
    } else {
      info->FL_IncAllWidths(target, W);
    }
    info->SumAllWidth(W);
    if (W == before && !LayoutEqual(W, target)) break;
  }
}

float TElement::CalculateFixedTableWidth(float AvlblWidth, float AvlblHeight) {
  TTableInfo* const info = TableInfoOf(*this);
  if (info == nullptr) return width;
  info->InitializeAll();
  CalculateBox(AvlblWidth, AvlblHeight);
  width = Style->Used.width.Value + HorizontalMargins(*this);
  Enclosure = ParentBlockEncl();
  CalculateChildrenEncl();
  // Column elements and rows are both handled before the distribution, which starts from the sum
  // of the column widths.
  if (!info->TableColumnInfo.isEmpty()) CalculateColumnElementBoxes();
  MeasureFixedLayoutRows();
  DistributeFixedLayoutWidth();
  return FinishWidthPass();
}

void TElement::LayoutTableForMeasuring() {
  TTableInfo* const info = TableInfoOf(*this);
  if (info == nullptr) return;
  info->InitializeAll();
  CalculateBox(ParentBlockEncl().width, ParentBlockEncl().height);
  TUsedStyleRecord& u = Style->Used;
  if (!IsAutoLike(u.width)) width = u.width.Value + HorizontalMargins(*this);
  CalculateChildrenEncl();
  MeasureTableCells(true, true);
  info->CopyWidthHeightLst();
  const float margins = HorizontalMargins(*this);
  // Margins are taken out because the used width, which the sums below are compared with, doesn't
  // include them.
  const float frame = TableAllowance(*this, *info) - margins;
  float minimum = 0.0f;
  float natural = 0.0f;
  info->SumAllMinWidth(minimum);
  info->SumAllWidth(natural);
  minimum += frame;
  natural += frame;
  if (IsAutoLike(u.width)) {
    float w = natural;
    // The maximum is applied before the minimum, so the minimum wins a conflict: a natural width
    // of 420 with a maximum of 300 and a minimum of 350 gives 350.
    if (u.max_width.ValueType != kValueTypeNone && LayoutExceeds(w, u.max_width.Value)) w = u.max_width.Value;
    if (u.min_width.Value > kLayoutEpsilon && LayoutExceeds(u.min_width.Value, w)) w = u.min_width.Value;
    SetUsedPx(u.width, w);
  } else if (IsPercentValue(Style->Computed.width)) {
    // A percentage is replaced by the natural width, without the limits applied to an auto width.
    // Other widths stay as they are.
    SetUsedPx(u.width, natural);
  }
  // Applies to every case above: content that needs 340 overrides a maximum or a set width of 300.
  if (LayoutExceeds(minimum, u.width.Value)) SetUsedPx(u.width, minimum);
  SetUsedPx(u.width, ClampTableLength(u.width.Value));
  width = u.width.Value + margins;
  DistributeTableHeight();
  float heights = 0.0f;
  info->SumAllHeight(heights);
  // Spacing also runs before the first row and after the last, so three rows with a spacing of 2
  // add 8.
  info->BorderHeight = heights + SpacingV(*this) * static_cast<float>(info->RowCount + 1) + VerticalFrame(*this);
  height = info->BorderTop + info->BorderHeight + BottomCaptionHeight(*info) + VerticalMargins(*this);
  // The baseline is the last pixel row of the box: a top of 10 and a height of 50 give 59. Tables
  // that sit in a line keep the baseline they had.
  if (!Style->Has(TStyle::IsInLineTable) && !Style->FCo_IsInLineBlock) baseline = top + height - 1.0f;
  SetStatus(CALCULATEDSIZE, true);
}
