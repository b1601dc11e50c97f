// The automatic table layout's second half: row heights from rows, one-row
// cells, row-spanning cells, row groups and the table's own height; rows placed
// down the table with the header group first and the footer group last; the
// caption above or below; cell contents aligned vertically; the table aligned
// in its containing block.
#include <algorithm>
#include <cmath>

#include "html/document/uDocument.h"
#include "html/layout/uBlockMetrics.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uTableLayoutParts.h"

namespace {

// An element without a document counts as not loose, which selects the stricter height rule in
// DistributeSpannedCellHeight.
bool IsLoose(const TElement& aElement) {
  const TDocument* const document = aElement.OwnerDoc();
  return document != nullptr && document->IsDocModeLoose();
}

bool IsRecalculation(const TElement& aElement) {
  const TDocument* const document = aElement.OwnerDoc();
  return document != nullptr && document->SetRecalculateFlag;
}

// The rows a cell spans, cut at the grid's end.
qint32 LastRowOf(const TTableInfo& aInfo, const TTableCellInfo& aCell) {
  // In a grid of 5 rows, a cell in row 3 with a rowspan of 4 ends at row 4, not 6. A rowspan below
  // 1 is taken as 1.
  return std::min(aInfo.RowCount - 1, aCell.RowIndex + std::max(1, aCell.rowspan) - 1);
}

bool IsValidRow(const TTableInfo& aInfo, qint32 aRow) { return aRow >= 0 && aRow < aInfo.RowCount; }

}  // namespace

// Raises the row to its own set height, keeping a taller value already there. The row becomes
// fixed even when its height does not change, so it no longer counts as an auto row when spare
// height is handed out.
void TElement::AddRowHeight(TElement& aRow) {
  TTableInfo* const info = TableInfoOf(*this);
  const TTableRowInfo* const row = RowInfoOf(aRow);
  if (info == nullptr || row == nullptr || !IsValidRow(*info, row->RowIndex)) return;
  aRow.CalculateBox(aRow.ParentBlockEncl().width, aRow.ParentBlockEncl().height);
  float& h = info->ColHeightLst[row->RowIndex];
  const float used = ClampTableLength(aRow.Style->Used.height.Value);
  if (LayoutExceeds(used, h)) h = used;
  info->RowTypeLst[row->RowIndex] = rtFixed;
}

void TElement::AddCellHeightToRow(TElement& aCell) {
  TTableInfo* const info = TableInfoOf(*this);
  const TTableCellInfo* const cell = CellInfoOf(aCell);
  if (info == nullptr || cell == nullptr || !IsValidRow(*info, cell->RowIndex)) return;
  float& h = info->ColHeightLst[cell->RowIndex];
  const float cellHeight = ClampTableLength(aCell.height);
  if (LayoutExceeds(cellHeight, h)) h = cellHeight;
  // This test needs the cell's height type as styled. SetTableCellHeight later turns it into
  // pixels, so rows must be collected before cells get their final heights.
  if (aCell.Style->Used.height.ValueType != kValueTypeAuto) info->RowTypeLst[cell->RowIndex] = rtFixed;
}

// Grows the spanned rows until the cell fits. The gaps between those rows belong to the cell and
// come off its need: a cell of 100 over three rows with spacing 2 needs 96 from them. Rows that
// already add up to that are left alone.
void TElement::DistributeSpannedCellHeight(TElement& aCell) {
  TTableInfo* const info = TableInfoOf(*this);
  const TTableCellInfo* const cell = CellInfoOf(aCell);
  if (info == nullptr || cell == nullptr || !IsValidRow(*info, cell->RowIndex)) return;
  const qint32 from = cell->RowIndex;
  const qint32 to = LastRowOf(*info, *cell);
  const qint32 autoRows = info->CountAutoRowsEx(from, to);
  const float spacing = SpacingV(*this) * static_cast<float>(to - from);
  float H = 0.0f;
  info->SumAllHeightEx(from, to, H);
  const float used = ClampTableLength(aCell.Style->Used.height.Value);
  const float cellHeight = ClampTableLength(aCell.height);
  const float desired =
      (IsLoose(*this) ? std::max(cellHeight, used) : std::max(cellHeight, used + VerticalFrame(aCell))) - spacing;
  if (!LayoutExceeds(desired, H)) return;
  // Auto rows are offered the missing height first; the rows are grown regardless of type only
  // when the range holds no auto row.
  if (autoRows > 0) {
    info->IncAutoHeights(autoRows, desired, H, from, to);
  } else {
    info->IncAllHeights(desired, H, from, to);
  }
}

// Applies a row group's set height to its rows, growing them when they add up to less.
// LayoutTableRows calls it after the group's rows are walked, so the heights needed by their
// spanning cells are already in the sum.
void TElement::DistributeSectionHeight(TElement& aGroup) {
  TTableInfo* const info = TableInfoOf(*this);
  const TTableSectionInfo* const section = SectionInfoOf(aGroup);
  if (info == nullptr || section == nullptr || section->RowCount <= 0 || !IsValidRow(*info, section->RowIndex)) return;
  aGroup.CalculateBox(aGroup.ParentBlockEncl().width, aGroup.ParentBlockEncl().height);
  const qint32 from = section->RowIndex;
  const qint32 to = std::min(info->RowCount - 1, from + section->RowCount - 1);
  const float desired = ClampTableLength(aGroup.Style->Used.height.Value) + VerticalFrame(aGroup) -
                        SpacingV(*this) * static_cast<float>(section->RowCount - 1);
  float H = 0.0f;
  info->SumAllHeightEx(from, to, H);
  if (LayoutExceeds(desired, H)) {
    const qint32 autoRows = info->CountAutoRowsEx(from, to);
    if (autoRows > 0) {
      info->IncAutoHeights(autoRows, desired, H, from, to);
    } else {
      info->IncAllHeights(desired, H, from, to);
    }
  }
  // The group's rows are fixed even when they did not grow, so that DistributeTableHeight gives
  // spare table height to auto rows elsewhere first.
  info->SetFixedHeightEx(from, to);
}

void TElement::DistributeTableHeight() {
  TTableInfo* const info = TableInfoOf(*this);
  if (info == nullptr || info->RowCount <= 0) return;
  // Spacing also lies above the first row and below the last, hence RowCount + 1 gaps. A height of
  // 200 with a frame of 10 and three rows spaced by 2 leaves 182 for the rows. Rows that need more
  // are not shrunk.
  const float desired = ClampTableLength(Style->Used.height.Value) - VerticalFrame(*this) -
                        SpacingV(*this) * static_cast<float>(info->RowCount + 1);
  float H = 0.0f;
  info->SumAllHeight(H);
  if (!LayoutExceeds(desired, H)) return;
  const qint32 autoRows = info->CountAutoRowsEx(0, info->RowCount - 1);
  if (autoRows > 0) {
    info->IncAutoHeights(autoRows, desired, H, 0, info->RowCount - 1);
  } else {
    info->IncAllHeights(desired, H, 0, info->RowCount - 1);
  }
}

float TElement::RowHeightOf(const TElement& aRow) const {
  const TTableInfo* const info = TableInfoOf(*this);
  const TTableRowInfo* const row = RowInfoOf(aRow);
  return info != nullptr && row != nullptr && IsValidRow(*info, row->RowIndex) ? info->ColHeightLst[row->RowIndex]
                                                                               : 0.0f;
}

// Places rows in document order and leaves the cells' heights as they are, unlike
// PlaceTableRowsVertically, which sets them and moves the header and footer groups. The result
// includes the spacing below the last row: rows of 20 and 30 with spacing 2 from 0 start at 2 and
// 24 and return 56.
float TElement::PlaceTableRows() {
  const TTableInfo* const info = TableInfoOf(*this);
  const float spacing = SpacingV(*this);
  float y = (info != nullptr ? info->BorderTop : 0.0f) + spacing;
  ForEachTableRow(*this, [&](TElement& aRow, TElement*) {
    ForEachCell(aRow, [&](TElement& aCell, const TTableCellInfo&) {
      PlaceTableCellHorizontally(aCell);
      aCell.top = y;
    });
    aRow.top = y;
    aRow.height = RowHeightOf(aRow);
    y += aRow.height + spacing;
  });
  PlaceTableColumns();
  return y;
}

void TElement::CollectRowHeights(TElement& aRow) {
  if (aRow.Style->Used.height.ValueType != kValueTypeAuto) AddRowHeight(aRow);
  const TTableInfo* const info = TableInfoOf(*this);
  const bool doublePass = HasStatus(DOUBLEPASS);
  ForEachCell(aRow, [&](TElement& aCell, const TTableCellInfo& aInfo) {
    const bool keeps = aInfo.SameWidth && ((doublePass && info != nullptr && !info->OmitFirstPass &&
                                            HasStatus(SECOND_PASS)) ||
                                           (!doublePass && HasStatus(RECALCULATE)));
    // The cell's size is recorded now because SetTableCellHeight overwrites its height later in
    // the layout.
    if ((IsRecalculation(*this) || keeps) && aCell.CoordOrigInfo) {
      aCell.CoordOrigInfo->OldUsedHeight = aCell.height;
      aCell.CoordOrigInfo->OldUsedWidth = aCell.width;
    }
    // A cell spanning several rows says nothing about one row alone; DistributeSpannedCellHeight
    // handles it once these heights are in.
    if (aInfo.rowspan == 1) AddCellHeightToRow(aCell);
  });
}

void TElement::SetTableCellHeight(TElement& aCell) {
  const TTableInfo* const info = TableInfoOf(*this);
  const TTableCellInfo* const cell = CellInfoOf(aCell);
  if (info == nullptr || cell == nullptr || !IsValidRow(*info, cell->RowIndex)) return;
  float h = info->ColHeightLst[cell->RowIndex];
  if (cell->rowspan > 1) {
    const qint32 to = LastRowOf(*info, *cell);
    info->SumAllHeightEx(cell->RowIndex, to, h);
    // A spanning cell also covers the gaps between its rows, so three rows spaced by 2 add 4. The
    // span is cut at the grid's end, so rows that do not exist add no gaps.
    h += SpacingV(*this) * static_cast<float>(to - cell->RowIndex);
  }
  aCell.height = h;
  // The used height excludes the cell's extras, while the height above includes them. The type
  // becomes pixels, so from here on the cell no longer reads as auto.
  SetUsedPx(aCell.Style->Used.height, h - VerticalExtras(aCell));
}

void TElement::SetCellHeightsFromRows() {
  ForEachTableRow(*this, [this](TElement& aRow, TElement*) {
    ForEachCell(aRow, [this](TElement& aCell, TTableCellInfo& aInfo) {
      SetTableCellHeight(aCell);
      aInfo.SameWidth = false;
    });
  });
}

// Returns the top for the next row, which is this row's bottom plus one spacing. Row heights must
// be final, since cells and row both copy them from the grid.
float TElement::PlaceRowVertically(TElement& aRow, float aY) {
  const float spacing = SpacingV(*this);
  ForEachCell(aRow, [&](TElement& aCell, const TTableCellInfo&) {
    SetTableCellHeight(aCell);
    aCell.top = aY;
  });
  aRow.top = aY;
  aRow.left = spacing;
  aRow.width = aRow.ParentBlockEncl().width - 2.0f * SpacingH(*this);
  aRow.height = RowHeightOf(aRow);
  return aY + aRow.height + spacing;
}

// Moves aY past the group's rows and returns the group's own height, which counts gaps between
// rows but not the one after the last. Rows of 20 and 30 with spacing 2 give a height of 52 while
// aY advances by 54. A group without rendered rows gets height 0 and leaves aY alone.
float TElement::PlaceSectionVertically(TElement& aGroup, float& aY) {
  const float spacing = SpacingV(*this);
  aGroup.top = aY;
  aGroup.left = SpacingH(*this);
  aGroup.width = aGroup.ParentBlockEncl().width - 2.0f * SpacingH(*this);
  float h = 0.0f;
  bool first = true;
  for (TNode* node = aGroup.firstChild(); node != nullptr; node = node->nextSibling()) {
    TElement* const row = RenderedElement(node);
    if (row == nullptr || !row->Style->Has(TStyle::IsTableRow)) continue;
    if (!first) h += spacing;
    first = false;
    aY = PlaceRowVertically(*row, aY);
    h += row->height;
  }
  aGroup.height = h;
  return h;
}

// Sets either the tops or the heights of the column elements, as aTops says; the other argument is
// then ignored. Two calls are needed because the height is known only after the rows are placed.
void TElement::SetColumnGeometry(float aY0, float aHeight, bool aTops) {
  const auto set = [&](TElement& aColumn) {
    if (aTops) {
      aColumn.top = aY0;
    } else {
      aColumn.height = aHeight;
    }
  };
  for (TNode* child = firstChild(); child != nullptr; child = child->nextSibling()) {
    TElement* const part = RenderedElement(child);
    if (part == nullptr) continue;
    // The search for columns ends where the rows begin, so column elements further down are not
    // touched.
    if (part->Style->Has(TStyle::SpTableRow | TStyle::SpTableRowGroup)) break;
    if (part->Style->Has(TStyle::IsTableColumnGroup)) {
      set(*part);
      for (TNode* node = part->firstChild(); node != nullptr; node = node->nextSibling())
        if (TElement* const column = RenderedElement(node); column != nullptr) set(*column);
    } else if (part->Style->Has(TStyle::IsTableColumn)) {
      set(*part);
    }
  }
}

float TElement::PlaceTableRowsVertically() {
  const TTableInfo* const info = TableInfoOf(*this);
  const float spacing = SpacingV(*this);
  const float y0 = (info != nullptr ? info->BorderTop : 0.0f) + spacing;
  float y = y0;
  bool placed = false;
  SetColumnGeometry(y0, 0.0f, true);
  TElement* const head = info != nullptr ? info->TableHeadSection() : nullptr;
  TElement* const foot = info != nullptr ? info->TableFootSection() : nullptr;
  const auto section = [&](TElement& aGroup) {
    const float before = y;
    (void)PlaceSectionVertically(aGroup, y);
    // An empty group leaves y unchanged and must not count as placed, or the column height below
    // would come out as minus one spacing.
    placed = placed || y != before;
  };
  if (head != nullptr) section(*head);
  for (TNode* child = firstChild(); child != nullptr; child = child->nextSibling()) {
    TElement* const part = RenderedElement(child);
    if (part == nullptr) continue;
    if (part->Style->Has(TStyle::IsTableRow)) {
      y = PlaceRowVertically(*part, y);
      placed = true;
    } else if (part->Style->Has(TStyle::IsTableSection) && part != head && part != foot) {
      section(*part);
    }
  }
  if (foot != nullptr) section(*foot);
  // y stands one spacing below the last row, so that gap comes off: columns reach from the first
  // row's top to the last row's bottom.
  SetColumnGeometry(y0, placed ? y - y0 - spacing : 0.0f, false);
  return y;
}

void TElement::AlignTableCellContents() {
  const auto ownBackground = [](TElement& aElement) {
    if (aElement.BG_ImageElement != nullptr) (void)aElement.Style->Us_CalculateBackgroundPosition(
        aElement.Style->Computed, aElement);
  };
  ForEachTableRow(
      *this,
      [&](TElement& aRow, TElement*) {
        ownBackground(aRow);
        ForEachCell(aRow, [&](TElement& aCell, const TTableCellInfo&) {
          (void)aCell.UpdateBackgroundImagePosition();
          AlignCellContent(aCell, aCell.Style->Used.vertical_align.ValueType);
        });
      },
      ownBackground, [](TElement&) {});
}

// Moves the cell's content as one block within the inner height; other alignments leave it where
// it is. Bottoms are inclusive, so content from 0 to 39 is 40 high. In an inner height of 100 it
// moves by 60 for bottom, 30 for middle and 0 for top.
void TElement::AlignCellContent(TElement& aCell, quint8 aAlign) {
  if (aAlign != kVerticalAlignTop && aAlign != kVerticalAlignMiddle && aAlign != kVerticalAlignBottom) return;
  auto* const child = NodeAs<TNodeExt>(aCell.firstChild());
  if (child == nullptr) return;
  TBlockMetricsParams params;
  params.IsFirstPass = false;
  child->GetBlockMetrics(params);
  const float contentTop = IsUnsetLength(params.TempRect.Top) ? 0.0f : params.TempRect.Top;
  float contentBottom = params.TempRect.Bottom;
  // Content without a measured bottom becomes a block of height 0, since g below adds the 1 back.
  if (IsUnsetLength(contentBottom) || contentBottom < contentTop) contentBottom = contentTop - 1.0f;
  const float g = contentBottom - contentTop + 1.0f;
  const float inner = aCell.height - VerticalFrame(aCell);
  if (LayoutEqual(g, inner) && IsLayoutZero(contentTop)) return;
  float d = -contentTop;
  if (aAlign == kVerticalAlignBottom) {
    d = inner - contentBottom - 1.0f;
  } else if (aAlign == kVerticalAlignMiddle) {
    d = inner * 0.5f - g * 0.5f - contentTop;
  }
  if (!IsLayoutZero(d)) ShiftNodeTree(*child, d);
}

void TElement::ShiftNodeTree(TNodeExt& aFirst, float aOffset) {
  if (auto* const root = NodeAs<TElement>(aFirst.FRootNode); root != nullptr && root->CoordOrigInfo)
    root->CoordOrigInfo->ForgetCollapsedLineBoxTop();
  for (TNode* node = &aFirst; node != nullptr; node = node->nextSibling()) {
    auto* const layoutNode = NodeAs<TNodeExt>(node);
    if (layoutNode == nullptr || !layoutNode->IsHandledNode() || layoutNode->Style->FSp_Ignore) continue;
    layoutNode->top += aOffset;
    layoutNode->baseline += aOffset;
    // Nodes below a coordinate system's origin are placed relative to it and move along with it;
    // shifting them too would count the offset twice. Other descendants share the coordinates of
    // their parent and need the shift themselves.
    if (layoutNode->Style->FCo_IsCoordSystemOrigin || !layoutNode->HandledChildren()) continue;
    if (auto* const child = NodeAs<TNodeExt>(layoutNode->firstChild())) ShiftNodeTree(*child, aOffset);
  }
}

void TElement::AlignTableHorizontally() {
  // In the first pass the table just takes the left edge of its room; alignment waits for a later
  // pass.
  if (FRootNode != nullptr && FRootNode->HasStatus(FIRST_PASS)) {
    left = Enclosure.left;
    return;
  }
  if (const auto* const parent = NodeAs<const TNodeExt>(parentNode())) {
    const TStyle& p = *parent->Style;
    if (p.Has(TStyle::IsLeftAlignedBlk)) {
      left = Enclosure.left;
    } else if (p.Has(TStyle::IsRightAlignedBlk)) {
      left = Enclosure.left + Enclosure.width - width;
    } else if (p.Has(TStyle::IsCenterAlignedBlk)) {
      left = Enclosure.left + (Enclosure.width - width) * 0.5f;
    }
  }
  if (!IsFloating(*Style) && !IsAbsolutelyPositioned(*Style)) {
    // The auto margins become used margins, which place the box: the offset is
    // already in them.
    float offset = 0.0f;
    (void)AutoMarginCenter(offset);
  }
  const auto* const block = NodeAs<const TNodeExt>(FParentBlockNode);
  const bool ltr = block == nullptr || block->Style->Computed.direction != kDirectionRtl;
  // An overflowing table keeps the edge where its text direction starts. From right to left, a
  // table of 600 without extras in a room from 0 to 500 moves to -100, so the excess sticks out on
  // the left.
  if (!ltr) {
    const float extras = IsExtendedWidth() ? HorizontalMargins(*this) : HorizontalExtras(*this);
    const float right = Enclosure.left + Enclosure.width;
    if (LayoutExceeds(left + Style->Used.width.Value + extras, right))
      left = right - Style->Used.width.Value - extras;
    return;
  }
  // From left to right the table may not start before its room: centring 600 in 500 gives -50,
  // which is brought back to 0.
  if (LayoutExceeds(Enclosure.left, left)) left = Enclosure.left;
}

// Runs the height passes from the narrowest claim to the widest: rows and one-row cells, spanning
// cells, row groups, then the table. Each pass only adds what the earlier ones left missing, so
// changing their order changes which rows grow. Placing comes last, as it copies the finished
// heights.
void TElement::LayoutTableRows() {
  TTableInfo* const info = TableInfoOf(*this);
  if (info == nullptr) return;
  info->InitColHeightLst();
  info->InitRowTypeLst();
  ForEachTableRow(*this, [this](TElement& aRow, TElement*) { CollectRowHeights(aRow); });
  ForEachTableRow(
      *this,
      [this](TElement& aRow, TElement*) {
        ForEachCell(aRow, [this](TElement& aCell, const TTableCellInfo& aInfo) {
          if (aInfo.rowspan > 1) DistributeSpannedCellHeight(aCell);
        });
      },
      [](TElement&) {},
      [this](TElement& aGroup) {
        if (aGroup.Style->Used.height.ValueType != kValueTypeAuto) DistributeSectionHeight(aGroup);
      });
  info->CopyHeightLst2();
  // Must run before the used height is overwritten further down, because it reads the table's set
  // height from there.
  DistributeTableHeight();
  const float bottom = PlaceTableRowsVertically();
  // bottom already holds the spacing under the last row. With BorderTop 0, bottom 110, a frame of
  // 10 and margins of 8, BorderHeight is 120 and height 128.
  info->BorderHeight = bottom - info->BorderTop + VerticalFrame(*this);
  height = info->BorderTop + info->BorderHeight + VerticalMargins(*this);
  SetUsedPx(Style->Used.height, height - VerticalMargins(*this));
  // Added after the used height is set, so a caption below enlarges the room the table takes but
  // not the used height: with the numbers above and a caption of 30, height is 158 and the used
  // height stays 120.
  height += BottomCaptionHeight(*info);
  if (TElement* const caption = info->CaptionNode()) {
    const TBoxEdges frame = BorderPaddingEdges(*Style);
    caption->top = caption->Style->Used.caption_side == kCaptionSideBottom ? info->BorderHeight : -frame.Top;
    caption->left = -frame.Left;
  }
  const bool block = !Style->Has(TStyle::IsInLineTable) && !Style->FCo_IsInLineBlock;
  // The last pixel row of the whole box, bottom caption included. Inline tables do not get their
  // baseline or left edge here.
  if (block) baseline = top + height - 1.0f;
  if (!HasStatus(FIRST_PASS)) AlignTableCellContents();
  if (block) AlignTableHorizontally();
  SetStatus(PROCESSED, true);
  SetStatus(CALCULATEDSIZE, true);
}
