// The automatic table layout's first half and its driver: every cell measured
// into the columns, percent columns resolved, the table's width chosen and
// spread over its columns, the cells and columns placed across; the full first
// pass, its reuse from stored widths, and the driver that runs the passes in
// order. Positions are in the table's own coordinate system.
#include <QLoggingCategory>
#include <algorithm>
#include <cmath>
#include <exception>

#include "html/dom/uHtmlLog.h"
#include "html/document/uDocument.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uTableLayoutParts.h"

namespace {

bool IsRecalculation(const TElement& aElement) {
  const TDocument* const document = aElement.OwnerDoc();
  return document != nullptr && document->SetRecalculateFlag;
}

void SwitchToSecondPass(TElement& aTable) {
  aTable.SetStatus(TNodeExt::SINGLE_PASS, false);
  aTable.SetStatus(TNodeExt::FIRST_PASS, false);
  aTable.SetStatus(TNodeExt::SECOND_PASS, true);
}

// HandleTableNode asks this because a table with such a height has its contents laid out again
// even when the first pass is omitted.
bool HasPercentHeight(const TElement& aTable) {
  const TComputedStyleRecord& c = aTable.Style->Computed;
  return IsPercentValue(c.height) || IsPercentValue(c.min_height) || IsPercentValue(c.max_height);
}

}  // namespace

// Sets up a cell's box and decides whether its own width or that of its column element counts.
// Returns true when the winning width is a percentage. aColumnElement comes back as the column
// element whose width was taken, or nullptr when there is none or the cell's own width wins.
bool TElement::PrepareTableCell(TElement& aRow, TElement& aCell, TElement*& aColumnElement) {
  aCell.Enclosure = aRow.ChildrenEncl;
  aCell.CalculateChildrenEncl();
  TStyle& style = *aCell.Style;
  style.Us_CopyBoxStyle(aCell);
  // Read before Us_CalculateBox, because afterwards the used width is handled as a length, from
  // which the frame is subtracted below.
  const bool cellPercent = IsPercentValue(style.Used.width);
  style.Us_CalculateBox(aCell.ParentBlockEncl().width, aCell.ParentBlockEncl().height);
  const float frame = HorizontalFrame(aCell);
  TUsedStyleRecord& u = style.Used;
  if (cellPercent) u.width.Value -= frame;
  const TTableCellInfo* const info = CellInfoOf(aCell);
  aColumnElement = info != nullptr ? GetColumnElementWithWidth(info->ColIndex) : nullptr;
  if (aColumnElement == nullptr) return cellPercent;
  const bool columnPercent = IsPercentValue(aColumnElement->Style->Computed.width);
  const float fromColumn = ClampTableLength(aColumnElement->Style->Used.width.Value) - frame;
  // The cell's width from its column element, within its own limits.
  const auto takeColumnWidth = [&] {
    float w = fromColumn;
    // The maximum is applied before the minimum, so the minimum wins when they conflict: 80 from
    // the column with a maximum of 60 and a minimum of 70 gives 70.
    if (u.max_width.ValueType != kValueTypeNone && LayoutExceeds(w, u.max_width.Value)) w = u.max_width.Value;
    if (u.min_width.Value > kLayoutEpsilon && LayoutExceeds(u.min_width.Value, w)) w = u.min_width.Value;
    SetUsedPx(u.width, w);
  };
  // When just one of the two is a percentage, the percentage wins: a percent cell drops the column
  // element, and a cell without one takes the width of its percent column. The result is a
  // percentage either way.
  if (cellPercent != columnPercent) {
    if (cellPercent) {
      aColumnElement = nullptr;
      return true;
    }
    takeColumnWidth();
    return true;
  }
  // With two widths of the same kind the larger one wins, and the column wins a tie. Percentages
  // are compared as computed, 30% in the cell beating 20% in the column. Lengths are compared
  // without the frame: a column of 120 with a frame of 10 counts as 110 and beats a cell of 100.
  const bool columnNarrower =
      cellPercent ? LayoutExceeds(ClampTableLength(style.Computed.width.Value),
                                  ClampTableLength(aColumnElement->Style->Computed.width.Value))
                  : LayoutExceeds(u.width.Value, fromColumn);
  if (columnNarrower) {
    aColumnElement = nullptr;
    return cellPercent;
  }
  takeColumnWidth();
  return cellPercent || columnPercent;
}

// Each cell is prepared, but one that spans columns or rows adds nothing in that direction yet.
// MeasureTableCells distributes it in a second walk, once the single cells have set their columns
// and rows.
void TElement::MeasureTableRow(TElement& aRow, bool aUseLaidOutWidth, bool aWithHeights) {
  if (aWithHeights && aRow.Style->Used.height.ValueType != kValueTypeAuto) AddRowHeight(aRow);
  ForEachCell(aRow, [&](TElement& aCell, const TTableCellInfo& aInfo) {
    TElement* column = nullptr;
    const bool percentage = PrepareTableCell(aRow, aCell, column);
    if (aInfo.colspan == 1) AddCellToColumn(aCell, column, percentage, aUseLaidOutWidth);
    if (aWithHeights && aInfo.rowspan == 1) AddCellHeightToRow(aCell);
  });
}

void TElement::DistributeRowSpannedCells(TElement& aRow) {
  ForEachCell(aRow, [this](TElement& aCell, const TTableCellInfo& aInfo) {
    if (aInfo.colspan > 1) DistributeSpannedCellWidth(aCell);
    if (aInfo.rowspan > 1) DistributeSpannedCellHeight(aCell);
  });
}

// The column elements' boxes come first because PrepareTableCell reads their used widths. The
// first walk then measures single cells and the second spreads the spanning ones over the columns
// found so far. A group's enclosure is set on entering it since its rows copy it, and its own
// height is distributed once its rows are done.
void TElement::MeasureTableCells(bool aUseLaidOutWidth, bool aWithHeights) {
  TTableInfo* const info = TableInfoOf(*this);
  if (info == nullptr) return;
  if (!info->TableColumnInfo.isEmpty()) CalculateColumnElementBoxes();
  const auto enterGroup = [this](TElement& aGroup) {
    aGroup.Enclosure = ChildrenEncl;
    aGroup.CalculateChildrenEncl();
  };
  ForEachTableRow(
      *this,
      [&](TElement& aRow, TElement* aGroup) {
        aRow.Enclosure = aGroup != nullptr ? aGroup->ChildrenEncl : ChildrenEncl;
        aRow.CalculateChildrenEncl();
        MeasureTableRow(aRow, aUseLaidOutWidth, aWithHeights);
      },
      enterGroup, [](TElement&) {});
  info->KeepMinimumWidths();
  ForEachTableRow(
      *this,
      [&](TElement& aRow, TElement*) {
        if (aWithHeights) {
          DistributeRowSpannedCells(aRow);
        } else {
          DistributeRowSpannedCellWidths(aRow);
        }
      },
      [](TElement&) {},
      [&](TElement& aGroup) {
        if (aWithHeights && aGroup.Style->Used.height.ValueType != kValueTypeAuto) DistributeSectionHeight(aGroup);
      });
  info->KeepMinimumWidths();
}

// Finds a width for an automatic table at which its percent columns agree with the others, then
// turns the percentages into widths. Does nothing without percent columns or when the table's used
// width is already a length. Percentages adding up to more than 100 are first corrected and summed
// again.
void TElement::ResolvePercentageColumns() {
  TTableInfo* const info = TableInfoOf(*this);
  if (info == nullptr || !info->HasPercWidths || !IsAutoLike(Style->Used.width)) return;
  float percent = 0.0f;
  info->SumPercValue(percent);
  if (IsLayoutZero(percent)) return;
  if (LayoutExceeds(percent, 100.0f)) {
    info->FixPercValues();
    info->SumPercValue(percent);
  }
  const float margins = HorizontalMargins(*this);
  const float frame = TableAllowance(*this, *info) - margins;
  const float available = Enclosure.width - margins;
  const qint32 nonZeroPercent = info->CountPercWidthColumns() - info->CountZeroPercWidthColumns();
  float maxCalculated = kUnsetLength;
  info->GetMaxCalculatedWidth(maxCalculated);
  // Percentages all within the tolerance of 0 leave no calculated width: such
  // columns count as zero-percent columns.
  const bool allPercent = nonZeroPercent >= info->ColCount && !IsUnsetLength(maxCalculated);
  float w = 0.0f;
  bool scaleUp = false;
  if (!allPercent) {
    if (LayoutExceeds(100.0f, percent)) {
      float nonPercent = 0.0f;
      info->SumNonPercWidth(nonPercent);
      // The other columns have to fill what the percentages leave over: if they need 150 and the
      // percentages add up to 40, the width is 150 * 100 / 60 = 250. At 100 percent nothing is
      // left over and the division would fail, so the other branch takes the available width.
      const float implied = static_cast<float>(RoundToInteger(nonPercent * 100.0f / (100.0f - percent)));
      w = std::max(IsUnsetLength(maxCalculated) ? 0.0f : maxCalculated, implied) + frame;
    } else {
      w = available;
    }
  } else {
    w = maxCalculated + frame;
    scaleUp = LayoutExceeds(100.0f, percent);
  }
  const TUsedStyleRecord& u = Style->Used;
  w = std::min(w, available);
  if (u.max_width.ValueType != kValueTypeNone) w = std::min(w, u.max_width.Value);
  if (u.min_width.Value > kLayoutEpsilon) w = std::max(w, u.min_width.Value);
  w = ClampTableLength(w);
  // When all columns are percent columns and add up to less than 100, the base is raised so that
  // they still fill the table: with 50 percent and 200 to fill, it is 200 * 100 / 50 = 400.
  info->CalculateFixedPercWidths(scaleUp ? (w - frame) * 100.0f / percent : w - frame);
  info->KeepMinimumWidths();
  if (!allPercent) {
    SetUsedPx(Style->Used.width, w);
    if (HasStatus(HASDOUBLEPASSPARENT)) width = w + frame + margins;
  }
}

// Picks the used width from the sums of the columns' minimum and full widths and fits the columns
// to it. The result includes the frame but not the margins, and is 0 without a table record. A
// table with a caption and no columns takes its widths from the caption and skips the fitting.
float TElement::ResolveTableWidth(float& LeftBottom, float& RightBottom) {
  TTableInfo* const info = TableInfoOf(*this);
  if (info == nullptr) return 0.0f;
  float W = 0.0f;
  float M = 0.0f;
  info->SumAllWidth(W);
  info->SumAllMinWidth(M);
  const float margins = HorizontalMargins(*this);
  const float frame = TableAllowance(*this, *info) - margins;
  float available = Enclosure.width - margins;
  TElement* const caption = info->CaptionNode();
  float minimum = M + frame;
  float maximum = W + frame;
  if (info->ColCount == 0 && caption != nullptr) {
    minimum = frame;
    maximum = caption->width + frame;
  }
  TUsedStyleRecord& u = Style->Used;
  if (IsFloating(*Style) && HasStatus(DOUBLEPASS) && FRootNode != nullptr && !FRootNode->HasStatus(FIRST_PASS)) {
    const float w = std::max(u.width.Value, minimum);
    if (LayoutExceeds(w, available)) {
      float heights = 0.0f;
      info->SumAllHeight(heights);
      float dx = 0.0f;
      float dy = 0.0f;
      SetFloatingNodeOffsets(w, heights, dx, dy, LeftBottom, RightBottom);
      if (!IsLayoutZero(dx) || !IsLayoutZero(dy)) {
        left += dx;
        top += dy;
        available = Enclosure.width - margins;
      }
    }
  }
  float used = 0.0f;
  if (IsAutoLike(u.width)) {
    // An automatic width takes what is available, held between the two sums. With a minimum of 120
    // and a maximum of 400, 300 available gives 300, 90 gives 120 and 1000 gives 400.
    used = available;
    if (LayoutExceeds(minimum, used)) {
      used = minimum;
    } else if (LayoutExceeds(used, maximum)) {
      used = maximum;
    }
    if (u.max_width.ValueType != kValueTypeNone && LayoutExceeds(used, u.max_width.Value)) used = u.max_width.Value;
    if (u.min_width.Value > kLayoutEpsilon && LayoutExceeds(u.min_width.Value, used)) used = u.min_width.Value;
  } else {
    used = u.width.Value;
  }
  // Applied after max-width and to a set width too, so that the columns' minimum has the last
  // word: a width of 100 with a minimum of 120 becomes 120.
  if (LayoutExceeds(minimum, used)) used = minimum;
  used = ClampTableLength(used);
  SetUsedPx(u.width, used);
  if (info->ColCount == 0 && caption != nullptr) return used;
  FitColumnsToWidth(used - frame);
  return used;
}

// Widens or narrows the columns until their sum meets aTarget, which excludes the frame. Widening
// goes to automatic and spanned fixed columns if there are any, else to fixed ones, else to all.
// The table record is not checked for nullptr, so the caller must have done so.
void TElement::FitColumnsToWidth(float aTarget) {
  TTableInfo* const info = TableInfoOf(*this);
  const qint32 autoCount = info->CountAutoColumns();
  const qint32 fixedCount = info->CountFixedWidthColumns();
  const qint32 spannedFixedCount = info->CountSpannedFixedWidthColumns();
  float W = 0.0f;
  float M = 0.0f;
  info->SumAllWidth(W);
  info->SumAllMinWidth(M);
  // Large widths have float steps coarser than the tolerance and a NaN never
  // compares equal: the rounds are bounded and stop once one changes nothing.
  for (qint32 round = 0; round < kTableFitRounds && !LayoutEqual(W, aTarget) && !std::isnan(W); ++round) {
    info->FitRounds = std::max(info->FitRounds, round + 1);
    const float before = W;
    if (aTarget > W) {
      if (autoCount + spannedFixedCount > 0) {
        info->IncAutoSpannedWidths(autoCount + spannedFixedCount, aTarget, W);
      } else if (fixedCount > 0) {
        info->IncFixedWidths(fixedCount, aTarget, W);
      } else {
        info->IncAllWidths(aTarget, W);
      }
    } else if (LayoutEqual(W, M) || LayoutExceeds(M, aTarget)) {
      // The columns are at their minimum already or the target lies below it, so no narrowing
      // could reach the target.
      info->SetToMinimum();
    } else {
      if (autoCount > 0) info->DecAutoWidths(autoCount, aTarget, W, M);
      // The sum is taken afresh after each kind of column, because the next kind gives up width
      // only if the columns are still too wide.
      info->SumAllWidth(W);
      if (spannedFixedCount > 0 && LayoutExceeds(W, aTarget)) info->DecSpannedFixedWidths(spannedFixedCount, aTarget, W, M);
      info->SumAllWidth(W);
      if (fixedCount > 0 && LayoutExceeds(W, aTarget)) info->DecFixedWidths(fixedCount, aTarget, W, M);
      info->SumAllWidth(W);
      if (LayoutExceeds(W, aTarget) && !LayoutEqual(W, M)) info->DecAllWidths(aTarget, W, M);
    }
    info->SumAllWidth(W);
    if (W == before) break;
  }
}

// Column c has c + 1 spacings to its left, and a spanning cell also covers the spacings between
// its columns. With widths 50, 60 and 70 and a spacing of 2, a cell over columns 1 and 2 gets left
// 50 + 4 = 54 and width 130 + 2 = 132.
void TElement::PlaceTableCellHorizontally(TElement& aCell) {
  const TTableInfo* const info = TableInfoOf(*this);
  const TTableCellInfo* const cell = CellInfoOf(aCell);
  if (info == nullptr || cell == nullptr || cell->ColIndex >= info->ColCount) return;
  const float spacing = SpacingH(*this);
  const qint32 c = cell->ColIndex;
  const qint32 last = std::min(info->ColCount - 1, c + std::max(1, cell->colspan) - 1);
  float before = 0.0f;
  if (c > 0) info->SumAllWidthEx(0, c - 1, before);
  aCell.left = before + spacing * static_cast<float>(c + 1);
  if (last == c) {
    aCell.width = info->ColWidthLst[c];
  } else {
    float spanned = 0.0f;
    info->SumAllWidthEx(c, last, spanned);
    aCell.width = spanned + spacing * static_cast<float>(last - c);
  }
  SetUsedPx(aCell.Style->Used.width, aCell.width - HorizontalExtras(aCell));
}

// Column elements are placed one after another from the left, up to the first row. The columns of
// a group start at the group's own left edge, and the next element follows the group's width. An
// element that starts beyond the grid gets width 0.
void TElement::PlaceTableColumns() {
  const TTableInfo* const info = TableInfoOf(*this);
  if (info == nullptr) return;
  const float spacing = SpacingH(*this);
  // A column element over span columns from its start, cut at the grid's end.
  const auto place = [&](TElement& aColumn, float aX) {
    const TTableColInfo* const col = ColInfoOf(aColumn);
    aColumn.left = aX;
    aColumn.width = 0.0f;
    if (col == nullptr || col->StartColIdx >= info->ColCount) return;
    const qint32 last = std::min(info->ColCount - 1, col->StartColIdx + std::max(1, col->span) - 1);
    float w = 0.0f;
    info->SumAllWidthEx(col->StartColIdx, last, w);
    aColumn.width = w + spacing * static_cast<float>(last - col->StartColIdx);
  };
  float x = spacing;
  for (TNode* child = firstChild(); child != nullptr; child = child->nextSibling()) {
    TElement* const part = RenderedElement(child);
    if (part == nullptr) continue;
    if (part->Style->Has(TStyle::SpTableRow | TStyle::SpTableRowGroup)) break;
    if (part->Style->Has(TStyle::IsTableColumnGroup)) {
      place(*part, x);
      float inner = x;
      for (TNode* node = part->firstChild(); node != nullptr; node = node->nextSibling()) {
        TElement* const column = RenderedElement(node);
        if (column == nullptr || !column->Style->Has(TStyle::IsTableColumn)) continue;
        place(*column, inner);
        inner += column->width + spacing;
      }
      x += part->width + spacing;
    } else if (part->Style->Has(TStyle::IsTableColumn)) {
      place(*part, x);
      x += part->width + spacing;
    }
  }
}

// With BorderTop 20, aBottom 220 and a vertical frame of 4, BorderHeight is 204 and height 224
// plus any bottom caption. The old sizes are stored before the margins are added, since
// RelayoutTableWithStoredWidths compares them with a used width that has none.
void TElement::FinishTableBox(float aBottom, bool aStoreOld) {
  TTableInfo* const info = TableInfoOf(*this);
  const float usedWidth = Style->Used.width.Value;
  info->BorderHeight = aBottom - info->BorderTop + VerticalFrame(*this);
  height = info->BorderTop + info->BorderHeight + BottomCaptionHeight(*info);
  if (aStoreOld && CoordOrigInfo) {
    CoordOrigInfo->OldUsedWidth = usedWidth;
    CoordOrigInfo->OldUsedHeight = height;
  }
  height += VerticalMargins(*this);
  width = usedWidth + HorizontalMargins(*this);
  SetStatus(CALCULATEDSIZE, true);
}

void TElement::LayoutTableFirstPass(float& LeftBottom, float& RightBottom) {
  TTableInfo* const info = TableInfoOf(*this);
  if (info == nullptr) return;
  info->InitializeAll();
  CalculateBox(ParentBlockEncl().width, ParentBlockEncl().height);
  if (!IsAutoLike(Style->Used.width)) width = Style->Used.width.Value + HorizontalMargins(*this);
  CalculateChildrenEncl();
  const bool recalculation = IsRecalculation(*this);
  if (info->HasPercWidths && IsAutoLike(Style->Used.width)) {
    MeasureTableCells(true, true);
    // The measured lists are copied before percentages and fitting change them.
    // RelayoutTableWithStoredWidths starts from stored lists and runs those steps again.
    if (recalculation) info->CopyWidthHeightLst();
    ResolvePercentageColumns();
  } else {
    MeasureTableCells(false, true);
    if (recalculation) info->CopyWidthHeightLst();
  }
  (void)ResolveTableWidth(LeftBottom, RightBottom);
  DistributeTableHeight();
  const float bottom = PlaceTableRows();
  info->CopyWidthLst2();
  FinishTableBox(bottom, true);
}

// Tries to reuse the measured columns instead of measuring the cells again. Returns true only if
// the used width comes out equal to the old one, as the stored heights fit no other width. On
// false the column widths have already been restored and fitted anew, but the rows have not been
// placed.
bool TElement::RelayoutTableWithStoredWidths() {
  TTableInfo* const info = TableInfoOf(*this);
  if (info == nullptr) return false;
  info->RestoreWidthLst1();
  if (info->HasPercWidths && IsAutoLike(Style->Used.width)) ResolvePercentageColumns();
  float leftBottom = kUnsetLength;
  float rightBottom = kUnsetLength;
  const float used = ResolveTableWidth(leftBottom, rightBottom);
  info->SetColSameWidthLst();
  if (!CoordOrigInfo || !LayoutEqual(used, CoordOrigInfo->OldUsedWidth)) return false;
  if (TElement* const caption = info->CaptionNode();
      caption != nullptr && caption->Style->Used.caption_side == kCaptionSideTop)
    info->BorderTop = caption->height;
  info->OmitFirstPass = true;
  info->RestoreHeightLst1();
  DistributeTableHeight();
  FinishTableBox(PlaceTableRows(), false);
  return true;
}

// Chooses how much work this call needs. While the parent is in its first pass the table is only
// measured. A double-pass table already processed, without a double-pass parent, is just aligned
// and switched over. Otherwise a double-pass table runs its passes here, and a single-pass table
// lays out its rows once.
void TElement::HandleTableNode(TPrevNodeSet& PrevNodeSet, bool AdjustForFloats, bool OmitFirstPass, float& LeftBottom,
                               float& RightBottom) {
  const bool doublePass = HasStatus(DOUBLEPASS);
  const bool block = !Style->Has(TStyle::IsInLineTable) && !Style->FCo_IsInLineBlock;
  if (doublePass && ParentIsFirstPass()) {
    LayoutTableForMeasuring();
    return;
  }
  if (doublePass && HasStatus(PROCESSED) && !HasStatus(HASDOUBLEPASSPARENT)) {
    if (block) {
      baseline = top + height - 1.0f;
      AlignTableHorizontally();
    }
    SwitchToSecondPass(*this);
    SetStatus(CALCULATEDSIZE, true);
    return;
  }
  if (doublePass) {
    if (!OmitFirstPass) LayoutTableFirstPass(LeftBottom, RightBottom);
    TTableInfo* const info = TableInfoOf(*this);
    // After a first pass, or with a percent height, the contents are laid out again, so the stored
    // line, baseline and float lists are dropped. Otherwise the stored row heights are restored
    // and handed to the cells.
    if (!OmitFirstPass || HasPercentHeight(*this)) {
      if (CoordOrigInfo) {
        CoordOrigInfo->LineIDList.reset();
        CoordOrigInfo->BaselineList.reset();
        CoordOrigInfo->AbsFltColNodesList.reset();
      }
      height = 0.0f;
      SwitchToSecondPass(*this);
      if (firstChild() != nullptr) firstChild()->SetDefaultValues2ndPass(true);
      if (!block) top = CalculateCollapsedTop(PrevNodeSet);
      if (AdjustForFloats && FRootNode != nullptr && FRootNode->HasStatus(HASFLOATINGCHILDREN)) {
        // Starts again from the parent's full enclosure before the floats beside the table are
        // looked up. CalculateChildrenEncl has to come after this, as it builds on the result.
        Enclosure = ParentBlockEncl();
        TNodeExt* leftNode = nullptr;
        TNodeExt* rightNode = nullptr;
        GetMarginsFromTop(top, leftNode, rightNode, LeftBottom, RightBottom);
      }
      CalculateChildrenEncl();
      if (firstChild() != nullptr) {
        firstChild()->CalculateNodeBox(true);
        TPrevNodeSet cursor;
        if (auto* const child = NodeAs<TNodeExt>(firstChild())) child->HandleNode(cursor);
      }
    } else {
      SwitchToSecondPass(*this);
      if (info != nullptr) info->RestoreHeightLst2();
      SetCellHeightsFromRows();
    }
    LayoutTableRows();
    return;
  }
  if (!HasStatus(PROCESSED)) {
    LayoutTableRows();
  } else if (block) {
    AlignTableHorizontally();
  }
}
