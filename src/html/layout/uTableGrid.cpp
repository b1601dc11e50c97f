// The grid of a table: its rows and their numbers, its columns counted from the
// cells' spans (and, in the fixed layout, from its column elements), where each
// cell starts, the columns no cell starts in dropped, which column element
// governs each column, and the cells whose span of 0 reaches to the end of
// their column or row group. The position grids live only while one table is
// built.
#include <algorithm>
#include <vector>

#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyle.h"
#include "html/css/uStyleKeywords.h"
#include "html/layout/uElement.h"
#include "html/layout/uTableInfo.h"

namespace {

// A table whose rows and columns would hold more positions than this gets no
// more columns: the cell and row-use grids stay a few tens of megabytes at most
// however the spans are written.
constexpr qint64 kMaxGridPositions = qint64{1} << 22;

bool IsRendered(const TNode* aNode) {
  const auto* const node = NodeAs<const TNodeExt>(aNode);
  return node != nullptr && aNode->IsHandledNode() && !node->Style->FSp_Ignore;
}

bool Has(const TNode* aNode, quint64 aBits) {
  const auto* const node = NodeAs<const TNodeExt>(aNode);
  return node != nullptr && node->Style->Has(aBits);
}

template <class Info>
Info* InfoOf(TNode* aNode) {
  auto* const element = NodeAs<TElement>(aNode);
  return element != nullptr ? dynamic_cast<Info*>(element->NodeInfo.get()) : nullptr;
}

// A rendered element child; nullptr for text and for what is not rendered.
TElement* RenderedElement(TNode* aNode) { return IsRendered(aNode) ? NodeAs<TElement>(aNode) : nullptr; }

// The rendered children of aParent that are rows, cells, ... (aBits).
template <class Visit>
void ForEachRenderedChild(TNode& aParent, quint64 aBits, const Visit& aVisit) {
  for (TNode* child = aParent.firstChild(); child != nullptr; child = child->nextSibling()) {
    if (TElement* const element = RenderedElement(child); element != nullptr && Has(element, aBits)) aVisit(*element);
  }
}

// Used marks the one position where a cell starts, Spanned the rest of what it covers. A cell at
// row 0, column 0 with colspan 2 and rowspan 2 gives Used at (0,0) and Spanned at (0,1), (1,0) and
// (1,1). The nodes are set at the start position alone.
struct TCellSpannedRecord {
  TElement* CellNode = nullptr;
  TElement* SectionNode = nullptr;
  bool Used = false;
  bool Spanned = false;
};

// Here Used covers a cell's whole rectangle, not just its start. SectionNode is the row group of
// the row, copied over all columns from the first cell that starts in it; it is nullptr for a row
// directly in the table.
struct TUsedCellRecord {
  bool Used = false;
  TElement* SectionNode = nullptr;
};

template <class Record>
class TPositionGrid {
 public:
  TPositionGrid(qint32 aRows, qint32 aColumns)
      : FRows(aRows), FColumns(aColumns), FRecords(static_cast<size_t>(aRows) * static_cast<size_t>(aColumns)) {}
  bool Inside(qint32 aRow, qint32 aColumn) const {
    return aRow >= 0 && aRow < FRows && aColumn >= 0 && aColumn < FColumns;
  }
  // Does no range check, so callers test with Inside first or stay below Rows() and Columns().
  // With 3 columns, row 2 and column 1 give record 2 * 3 + 1 = 7.
  Record& At(qint32 aRow, qint32 aColumn) {
    return FRecords[static_cast<size_t>(aRow) * static_cast<size_t>(FColumns) + static_cast<size_t>(aColumn)];
  }
  qint32 Rows() const { return FRows; }
  qint32 Columns() const { return FColumns; }

 private:
  qint32 FRows;
  qint32 FColumns;
  std::vector<Record> FRecords;
};

using TCellSpannedArray = TPositionGrid<TCellSpannedRecord>;
using TUsedCellsArray = TPositionGrid<TUsedCellRecord>;

// One table's grid while it is built.
class TTableGridBuilder {
 public:
  TTableGridBuilder(TElement& aTable, TTableInfo& aInfo) : T(aTable), I(aInfo) {}
  void Build();

 private:
  void CountTableRows();
  void SetRowIndexes(TElement& aRow, qint32 aRowIndex, qint32 aSectionIndex);
  void CountTableColumns();
  void AddRowCellColumns(TElement& aRow, qint32 aEnd, std::vector<qint64>& aCounts);
  qint32 CountColElementColumns();
  void PlaceTableCells(TCellSpannedArray& aGrid);
  void PlaceRowCells(TCellSpannedArray& aGrid, TElement& aRow, TElement* aSection);
  bool CompactTableColumns(TCellSpannedArray& aGrid);
  void AssignColumnElement(TElement& aColumn);
  void MapColumnElements();
  void ResolveZeroSpans(TCellSpannedArray& aGrid);

  // The rows up to the first row or row group: where the column elements stand.
  template <class Visit>
  void ForEachLeadingChild(const Visit& aVisit);

  TElement& T;
  TTableInfo& I;
};

// Column elements that follow a row are left out both when they are counted and when they are
// mapped. Captions are handed on too, so a visitor must check what it gets.
template <class Visit>
void TTableGridBuilder::ForEachLeadingChild(const Visit& aVisit) {
  for (TNode* child = T.firstChild(); child != nullptr; child = child->nextSibling()) {
    TElement* const element = RenderedElement(child);
    if (element == nullptr) continue;
    if (Has(element, TStyle::SpTableRow | TStyle::SpTableRowGroup)) break;
    aVisit(*element);
  }
}

void TTableGridBuilder::SetRowIndexes(TElement& aRow, qint32 aRowIndex, qint32 aSectionIndex) {
  if (auto* const row = dynamic_cast<TTableRowInfo*>(aRow.NodeInfo.get())) row->RowIndex = aRowIndex;
  ForEachRenderedChild(aRow, TStyle::SpTableCell, [&](TElement& aCell) {
    if (auto* const cell = dynamic_cast<TTableCellInfo*>(aCell.NodeInfo.get())) {
      cell->RowIndex = aRowIndex;
      cell->RowSectionIndex = aSectionIndex;
    }
  });
}

// Numbers the rows in document order, rows in groups and rows directly in the table sharing one
// count. For a direct row, a group of two and another direct row, the grid rows are 0, 1, 2 and 3,
// the group gets RowIndex 1 and RowCount 2, and the last row has section index 1, since direct
// rows keep their own count across groups.
void TTableGridBuilder::CountTableRows() {
  qint32 rows = 0;
  qint32 direct = 0;
  I.FCaptionNode = nullptr;
  for (TNode* child = T.firstChild(); child != nullptr; child = child->nextSibling()) {
    TElement* const element = RenderedElement(child);
    if (element == nullptr) continue;
    if (Has(element, TStyle::SpTableCaption)) {
      // Only the first caption is shown.
      if (I.FCaptionNode == nullptr) {
        I.FCaptionNode = element;
      } else {
        element->Style->FSp_Ignore = true;
      }
    } else if (Has(element, TStyle::SpTableRow)) {
      SetRowIndexes(*element, rows++, direct++);
    } else if (Has(element, TStyle::SpTableRowGroup)) {
      auto* const group = InfoOf<TTableSectionInfo>(element);
      const qint32 first = rows;
      qint32 k = 0;
      ForEachRenderedChild(*element, TStyle::SpTableRow, [&](TElement& aRow) { SetRowIndexes(aRow, rows++, k++); });
      if (group != nullptr) {
        group->RowIndex = first;
        group->RowCount = k;
      }
    }
  }
  I.RowCount = rows;
}

// Adds a cell's colspan to the count of each row it reaches, so a row's total includes the cells
// hanging in from above. A cell in row 0 with colspan 2 and rowspan 2 adds 2 to rows 0 and 1. aEnd
// is the row after the last one a cell may cover.
void TTableGridBuilder::AddRowCellColumns(TElement& aRow, qint32 aEnd, std::vector<qint64>& aCounts) {
  ForEachRenderedChild(aRow, TStyle::SpTableCell, [&](TElement& aCell) {
    auto* const cell = dynamic_cast<TTableCellInfo*>(aCell.NodeInfo.get());
    if (cell == nullptr || cell->RowIndex < 0 || cell->RowIndex >= aEnd) return;
    // The spans were cut when read; they are cut again for a cell set up
    // elsewhere.
    cell->colspan = std::clamp(cell->colspan, 1, kMaxColSpan);
    // The check above leaves an upper limit of at least 1, which std::clamp needs. A rowspan of 10
    // in row 3 with aEnd 5 becomes 2.
    cell->rowspan = std::clamp(cell->rowspan, 1, aEnd - cell->RowIndex);
    for (qint32 r = cell->RowIndex; r < cell->RowIndex + cell->rowspan; ++r)
      aCounts[static_cast<size_t>(r)] += cell->colspan;
  });
}

// The widest row total has room for all cells: PlaceRowCells starts a cell at the first free
// position, so the columns to its left are taken by cells already counted for that row. Where
// spans overlap the total is larger than needed. The row numbers of CountTableRows must be set.
void TTableGridBuilder::CountTableColumns() {
  std::vector<qint64> counts(static_cast<size_t>(I.RowCount), 0);
  for (TNode* child = T.firstChild(); child != nullptr; child = child->nextSibling()) {
    TElement* const element = RenderedElement(child);
    if (element == nullptr) continue;
    if (Has(element, TStyle::SpTableRow)) {
      AddRowCellColumns(*element, I.RowCount, counts);
    } else if (Has(element, TStyle::SpTableRowGroup)) {
      const auto* const group = InfoOf<TTableSectionInfo>(element);
      const qint32 end = group != nullptr ? group->RowIndex + group->RowCount : I.RowCount;
      ForEachRenderedChild(*element, TStyle::SpTableRow, [&](TElement& aRow) { AddRowCellColumns(aRow, end, counts); });
    }
  }
  const qint64 widest = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
  I.ColCount = static_cast<qint32>(std::min<qint64>(widest, kMaxGridPositions));
}

// A group that holds columns counts as the sum of their spans and its own span is ignored; without
// columns its own span counts. A group of span 5 with columns of span 2 and 1 adds 3, the same
// group left empty adds 5.
qint32 TTableGridBuilder::CountColElementColumns() {
  qint64 columns = 0;
  ForEachLeadingChild([&](TElement& aChild) {
    if (aChild.Style->Has(TStyle::SpTableColumn)) {
      if (const auto* const column = dynamic_cast<const TTableColInfo*>(aChild.NodeInfo.get())) columns += column->span;
    } else if (aChild.Style->Has(TStyle::SpTableColumnGroup)) {
      qint64 sum = 0;
      ForEachRenderedChild(aChild, TStyle::SpTableColumn, [&](TElement& aColumn) {
        if (const auto* const column = dynamic_cast<const TTableColInfo*>(aColumn.NodeInfo.get())) sum += column->span;
      });
      const auto* const group = dynamic_cast<const TTableColInfo*>(aChild.NodeInfo.get());
      columns += sum > 0 ? sum : (group != nullptr ? group->span : 1);
    }
  });
  return static_cast<qint32>(std::min<qint64>(columns, kMaxGridPositions));
}

// Puts the cells from left to right, each at the first position not taken by another cell. Rows
// must come in from top to bottom, since the row spans of earlier rows push later cells aside:
// below a cell of rowspan 2 at row 0, column 0, the first cell of row 1 starts in column 1.
void TTableGridBuilder::PlaceRowCells(TCellSpannedArray& aGrid, TElement& aRow, TElement* aSection) {
  const auto* const rowInfo = dynamic_cast<const TTableRowInfo*>(aRow.NodeInfo.get());
  if (rowInfo == nullptr) return;
  const qint32 r = rowInfo->RowIndex;
  qint32 a = 0;
  ForEachRenderedChild(aRow, TStyle::SpTableCell, [&](TElement& aCell) {
    auto* const cell = dynamic_cast<TTableCellInfo*>(aCell.NodeInfo.get());
    if (cell == nullptr) return;
    while (aGrid.Inside(r, a) && (aGrid.At(r, a).Used || aGrid.At(r, a).Spanned)) ++a;
    // Beyond the grid only when its columns were capped: the cell stays
    // unplaced.
    if (!aGrid.Inside(r, a)) return;
    cell->colspan = std::min(cell->colspan, aGrid.Columns() - a);
    for (qint32 i = 0; i < cell->rowspan && r + i < aGrid.Rows(); ++i) {
      for (qint32 j = 0; j < cell->colspan; ++j) aGrid.At(r + i, a + j).Spanned = true;
    }
    // The loop above marked the start as Spanned too, so it is turned into a start only
    // afterwards. The later steps find cells by Used alone.
    TCellSpannedRecord& start = aGrid.At(r, a);
    start.CellNode = &aCell;
    start.SectionNode = aSection;
    start.Used = true;
    start.Spanned = false;
    cell->ColIndex = a;
    a += cell->colspan;
  });
}

void TTableGridBuilder::PlaceTableCells(TCellSpannedArray& aGrid) {
  for (TNode* child = T.firstChild(); child != nullptr; child = child->nextSibling()) {
    TElement* const element = RenderedElement(child);
    if (element == nullptr) continue;
    if (Has(element, TStyle::SpTableRow)) {
      PlaceRowCells(aGrid, *element, nullptr);
    } else if (Has(element, TStyle::SpTableRowGroup)) {
      ForEachRenderedChild(*element, TStyle::SpTableRow, [&](TElement& aRow) { PlaceRowCells(aGrid, aRow, element); });
    }
  }
}

// Enters the element for the grid columns it covers, cut to the grid: StartColIdx 2, span 3 and
// ColCount 4 give columns 2 and 3. A start beyond the grid gives an empty range. TableColumnInfo
// must already have ColCount entries.
void TTableGridBuilder::AssignColumnElement(TElement& aColumn) {
  const auto* const column = dynamic_cast<const TTableColInfo*>(aColumn.NodeInfo.get());
  if (column == nullptr) return;
  const qint64 first = std::max<qint64>(column->StartColIdx, 0);
  const qint64 last = std::min<qint64>(qint64{column->StartColIdx} + column->span - 1, I.ColCount - 1);
  for (qint64 c = first; c <= last; ++c) I.TableColumnInfo[static_cast<qsizetype>(c)] = &aColumn;
}

// Hands out start columns as a running total of spans. A column of span 2 followed by a group of
// two single columns gives start 0 for the column, 2 for the group, and 2 and 3 for the columns in
// it. It runs once ColCount is settled, as that sizes the list.
void TTableGridBuilder::MapColumnElements() {
  I.TableColumnInfo = QList<TElement*>(I.ColCount, nullptr);
  qint64 c = 0;
  ForEachLeadingChild([&](TElement& aChild) {
    auto* const own = dynamic_cast<TTableColInfo*>(aChild.NodeInfo.get());
    if (own == nullptr) return;
    const qint32 start = static_cast<qint32>(std::min<qint64>(c, kMaxGridPositions));
    own->StartColIdx = start;
    if (aChild.Style->Has(TStyle::SpTableColumnGroup)) {
      qint64 sum = 0;
      bool anyColumn = false;
      for (TNode* node = aChild.firstChild(); node != nullptr; node = node->nextSibling()) {
        auto* const element = NodeAs<TElement>(node);
        if (element == nullptr || !Has(element, TStyle::SpTableColumn)) continue;
        auto* const column = InfoOf<TTableColInfo>(element);
        if (column == nullptr) continue;
        column->StartColIdx = static_cast<qint32>(std::min<qint64>(start + sum, kMaxGridPositions));
        // Within a group the grid column is mapped to the column, not to the group, which is why
        // ResolveZeroSpans looks at the parent to find the group.
        AssignColumnElement(*element);
        sum += column->span;
        anyColumn = true;
      }
      if (anyColumn) {
        // The group's span is replaced by what its columns cover, so that StartColIdx and span
        // together give the range of the whole group.
        own->span = static_cast<qint32>(std::min<qint64>(sum, kMaxGridPositions));
      } else {
        AssignColumnElement(aChild);
      }
      c += std::max<qint64>(own->span, sum);
    } else if (aChild.Style->Has(TStyle::SpTableColumn)) {
      AssignColumnElement(aChild);
      c += own->span;
    }
  });
}

// Renumbers the cells over the columns in which some cell starts. If cells start in columns 0, 2
// and 3 of four, keptBefore is 0, 1, 1, 2, 3: a cell at column 0 with colspan 2 shrinks to 1 - 0 =
// 1, and the cell at column 2 moves to column 1. Returns whether a placed cell has a zero span
// still to resolve.
bool TTableGridBuilder::CompactTableColumns(TCellSpannedArray& aGrid) {
  const qint32 columns = aGrid.Columns();
  std::vector<bool> kept(static_cast<size_t>(columns), false);
  for (qint32 r = 0; r < aGrid.Rows(); ++r) {
    for (qint32 c = 0; c < columns; ++c) {
      if (aGrid.At(r, c).Used) kept[static_cast<size_t>(c)] = true;
    }
  }
  // The kept columns left of each grid column.
  std::vector<qint32> keptBefore(static_cast<size_t>(columns) + 1, 0);
  for (qint32 c = 0; c < columns; ++c)
    keptBefore[static_cast<size_t>(c) + 1] =
        keptBefore[static_cast<size_t>(c)] + (kept[static_cast<size_t>(c)] ? 1 : 0);
  bool zeroSpan = false;
  for (qint32 r = 0; r < aGrid.Rows(); ++r) {
    for (qint32 c = 0; c < columns; ++c) {
      const TCellSpannedRecord& position = aGrid.At(r, c);
      if (!position.Used) continue;
      auto* const cell = dynamic_cast<TTableCellInfo*>(position.CellNode->NodeInfo.get());
      const qint32 end = std::min(columns, c + cell->colspan);
      cell->colspan = keptBefore[static_cast<size_t>(end)] - keptBefore[static_cast<size_t>(c)];
      cell->ColIndex = keptBefore[static_cast<size_t>(c)];
      if (cell->ColSpanZero || cell->RowSpanZero) zeroSpan = true;
    }
  }
  const qint32 n = keptBefore[static_cast<size_t>(columns)];
  // ColElementsCnt is 0 unless Build counted the column elements for the fixed layout, so
  // otherwise the kept columns set the count. With 5 columns declared and 3 kept, the count from
  // Build stays and the declared columns without cells keep their place.
  if (n > I.ColElementsCnt) I.ColCount = n;
  if (I.ColCount > 0 && I.RowCount > 0) MapColumnElements();
  return zeroSpan;
}

// Grows the cells with a span of 0 into free positions. aGrid still has the old columns and serves
// to find the cells in order, while used has the new ones and is indexed by ColIndex, so
// CompactTableColumns must have run.
void TTableGridBuilder::ResolveZeroSpans(TCellSpannedArray& aGrid) {
  TUsedCellsArray used(I.RowCount, I.ColCount);
  const auto setUsedCells = [&](const TTableCellInfo& aCell) {
    for (qint32 i = aCell.RowIndex; i < aCell.RowIndex + aCell.rowspan; ++i) {
      for (qint32 j = aCell.ColIndex; j < aCell.ColIndex + aCell.colspan; ++j) {
        if (used.Inside(i, j)) used.At(i, j).Used = true;
      }
    }
  };
  // All cells are marked before any grows, because a cell growing down has to stop at cells that
  // start in later rows.
  for (qint32 r = 0; r < aGrid.Rows(); ++r) {
    bool first = true;
    for (qint32 c = 0; c < aGrid.Columns(); ++c) {
      const TCellSpannedRecord& position = aGrid.At(r, c);
      if (!position.Used) continue;
      setUsedCells(*dynamic_cast<const TTableCellInfo*>(position.CellNode->NodeInfo.get()));
      if (first) {
        for (qint32 j = 0; j < used.Columns(); ++j) used.At(r, j).SectionNode = position.SectionNode;
        first = false;
      }
    }
  }
  for (qint32 r = 0; r < aGrid.Rows(); ++r) {
    for (qint32 c = 0; c < aGrid.Columns(); ++c) {
      const TCellSpannedRecord& position = aGrid.At(r, c);
      if (!position.Used) continue;
      auto* const cell = dynamic_cast<TTableCellInfo*>(position.CellNode->NodeInfo.get());
      if (cell->ColSpanZero) {
        qint64 end = I.ColCount;
        // A column inside a group stands for the whole group. For a cell in column 1 and a group
        // over columns 0 to 3, end becomes 4 and the cell gets colspan 3 if columns 2 and 3 are
        // free in its row. Without a column element the cell may run to the edge of the grid.
        TElement* governing = I.ColumnElement(cell->ColIndex);
        if (governing != nullptr && governing->Style->Has(TStyle::SpTableColumn)) {
          auto* const parent = NodeAs<TElement>(governing->parentNode());
          if (parent != nullptr && parent->Style->Has(TStyle::SpTableColumnGroup)) governing = parent;
        }
        if (const auto* const column =
                governing != nullptr ? dynamic_cast<const TTableColInfo*>(governing->NodeInfo.get()) : nullptr)
          end = std::min<qint64>(qint64{column->StartColIdx} + column->span, I.ColCount);
        qint32 count = 1;
        while (cell->ColIndex + count < end && !used.At(r, cell->ColIndex + count).Used) ++count;
        cell->colspan = count;
      }
      if (cell->RowSpanZero) {
        qint32 end = I.RowCount;
        if (const auto* const group = InfoOf<TTableSectionInfo>(position.SectionNode))
          end = group->RowIndex + group->RowCount;
        qint32 count = 1;
        while (cell->RowIndex + count < end && used.Inside(r + count, cell->ColIndex) &&
               !used.At(r + count, cell->ColIndex).Used &&
               used.At(r + count, cell->ColIndex).SectionNode == position.SectionNode)
          ++count;
        cell->rowspan = count;
      }
      // A cell over several rows is marked again at its new size so that zero spans in the rows
      // below stop at it. A one-row cell needs no new marks: the rows above are done, and the
      // cells after it look only to the right and down.
      if (cell->rowspan > 1) setUsedCells(*cell);
    }
  }
}

// Rows come first because cutting a rowspan needs the cell's row and the end of its group. The
// columns follow because they size the grid, and placing cells, dropping columns and resolving
// zero spans each work on the result of the step before.
void TTableGridBuilder::Build() {
  I.ColElementsCnt = 0;
  CountTableRows();
  CountTableColumns();
  const TStyle& style = *T.Style;
  const quint8 widthType = style.Sp_GetWidthValueType(T);
  if (style.Sp_GetTableLayout(T) == kTableLayoutFixed && widthType != kValueTypeInvalid &&
      widthType != kValueTypeAuto && widthType != kValueTypeNone) {
    I.ColElementsCnt = CountColElementColumns();
    I.ColCount = std::max(I.ColCount, I.ColElementsCnt);
  }
  // Integer division keeps rows times columns within the limit: 100000 rows leave 4194304 / 100000
  // = 41 columns. The test avoids dividing by 0.
  if (I.RowCount > 0) I.ColCount = static_cast<qint32>(std::min<qint64>(I.ColCount, kMaxGridPositions / I.RowCount));
  I.TableColumnInfo.clear();
  {
    TCellSpannedArray grid(I.RowCount, I.ColCount);
    PlaceTableCells(grid);
    if (CompactTableColumns(grid)) ResolveZeroSpans(grid);
  }
  // A table without rows or columns is taken out of rendering unless it has a caption to show.
  if ((I.RowCount < 1 || I.ColCount < 1) && I.FCaptionNode == nullptr) T.Style->FSp_Ignore = true;
}

}  // namespace

void TElement::BuildTableGrid() {
  if (auto* const info = dynamic_cast<TTableInfo*>(NodeInfo.get())) TTableGridBuilder(*this, *info).Build();
}

// An ignored element ends the walk here, so neither it nor a table inside it gets a grid from this
// call.
void TElement::CountTableElementsSubtree() {
  if (Style->FSp_Ignore) return;
  if (Style->Has(TStyle::SpTable)) BuildTableGrid();
  if (firstChild() != nullptr) firstChild()->CountTableElements();
}
