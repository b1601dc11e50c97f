// The column types of a table once its styles are known (a column element's
// width, else its cells' widths: percent over fixed over spanned fixed over
// auto) and whether the table is laid out twice, measuring first.
#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyle.h"
#include "html/layout/uElement.h"
#include "html/layout/uTableInfo.h"

namespace {

// Both the cast and the handled test have to succeed before the style is read, so a node that is
// not a TNodeExt counts as not rendered.
bool IsRendered(const TNode* aNode) {
  const auto* const node = NodeAs<const TNodeExt>(aNode);
  return node != nullptr && aNode->IsHandledNode() && !node->Style->FSp_Ignore;
}

bool IsPercent(const TElement& aElement) { return aElement.Style->Computed.width.ValueType == kValueTypePercent; }

bool IsAutoWidth(quint8 aValueType) { return aValueType == kValueTypeAuto || aValueType == kValueTypeShrinkToFit; }

// Types only rise here, through qMax over the enum order, so the order in which rows are visited
// does not matter. A column marked ctFixed (3) by one row and offered ctPercent (4) by another
// ends as ctPercent, and a later ctAuto (1) leaves it so.
void SetColumnTypesFromRow(const TElement& aTable, TTableInfo& aInfo, TNode& aRow) {
  for (TNode* child = aRow.firstChild(); child != nullptr; child = child->nextSibling()) {
    auto* const cell = NodeAs<TElement>(child);
    if (cell == nullptr || !IsRendered(cell)) continue;
    const auto* const info = dynamic_cast<const TTableCellInfo*>(cell->NodeInfo.get());
    if (!cell->Style->FCo_IsTableCell || info == nullptr) continue;
    const qint32 c = info->ColIndex;
    // A cell the grid could not place has no column.
    if (c < 0 || c >= aInfo.ColCount) continue;
    qint32 type = ctAuto;
    // A column element with a width outranks an auto cell: the type is ctFixed even if the cell
    // has no width, and ctPercent if either of the two is a percentage. For a spanning cell the
    // element of its first column decides for the whole span.
    if (const TElement* const column = aTable.GetColumnElementWithWidth(c)) {
      type = IsPercent(*column) || IsPercent(*cell) ? ctPercent : ctFixed;
    } else if (IsPercent(*cell)) {
      type = ctPercent;
    } else if (!IsAutoWidth(cell->Style->Computed.width.ValueType)) {
      type = ctFixed;
    }
    if (info->colspan == 1) {
      aInfo.ColumnTypeLst[c] = qMax(aInfo.ColumnTypeLst[c], type);
      continue;
    }
    // A fixed width over several columns says little about each one, so it is marked weaker than a
    // one-column cell's width. A percentage stays ctPercent.
    if (type == ctFixed) type = ctSpannedFixed;
    // The span is cut at the grid's edge: with ColCount 5, a cell at column 3 with colspan 4 marks
    // columns 3 and 4.
    for (qint32 i = c; i < c + info->colspan && i < aInfo.ColCount; ++i)
      aInfo.ColumnTypeLst[i] = qMax(aInfo.ColumnTypeLst[i], type);
  }
}

}  // namespace

TElement* TElement::GetColumnElementWithWidth(qint32 aColIndex) const {
  const auto* const info = dynamic_cast<const TTableInfo*>(NodeInfo.get());
  TElement* column = info != nullptr ? info->ColumnElement(aColIndex) : nullptr;
  if (column == nullptr) return nullptr;
  // An auto-width column falls back to its column group, and the final test then applies to the
  // group. The result is null if neither has a width, so callers can take a non-null result as
  // having one.
  if (column->Style->Has(TStyle::IsTableColumn) && column->Style->Computed.width.ValueType == kValueTypeAuto) {
    auto* const group = NodeAs<TElement>(column->parentNode());
    if (group != nullptr && group->Style->Has(TStyle::IsTableColumnGroup)) column = group;
  }
  return column->Style->Computed.width.ValueType != kValueTypeAuto ? column : nullptr;
}

void TElement::InitializeTableColumns() {
  auto* const info = dynamic_cast<TTableInfo*>(NodeInfo.get());
  if (info == nullptr) return;
  // The lists must have their length before the rows are walked, because SetColumnTypesFromRow
  // indexes ColumnTypeLst directly. It also clears the types of an earlier run, which qMax would
  // otherwise keep.
  info->SetLengthAndInitializeAll();
  for (TNode* child = firstChild(); child != nullptr; child = child->nextSibling()) {
    if (!IsRendered(child)) continue;
    const TStyle& style = *static_cast<TNodeExt*>(child)->Style;
    if (style.Has(TStyle::IsTableRow)) {
      SetColumnTypesFromRow(*this, *info, *child);
    } else if (style.Has(TStyle::IsTableSection)) {
      for (TNode* row = child->firstChild(); row != nullptr; row = row->nextSibling()) {
        if (IsRendered(row) && static_cast<TNodeExt*>(row)->Style->Has(TStyle::IsTableRow))
          SetColumnTypesFromRow(*this, *info, *row);
      }
    }
  }
  info->SetHasPercWidths();

  const TStyle& style = *Style;
  // A fixed layout does not depend on measured content, so it is cleared of a double pass whatever
  // its columns hold.
  if (style.Has(TStyle::IsTableFixedLayout)) {
    SetStatus(DOUBLEPASS, false);
    return;
  }
  const bool autoWidth = IsAutoWidth(style.Used.width.ValueType);
  const bool insideDoublePass = HasStatus(HASDOUBLEPASSPARENT);
  bool doublePass = (autoWidth && (info->HasPercWidths || insideDoublePass)) ||
                    (style.Computed.width.ValueType == kValueTypePercent && insideDoublePass);
  // Without columns there are no column types to decide by, so just an auto-width caption can
  // still ask for the measuring pass.
  if (!doublePass && info->ColCount == 0) {
    const TElement* const caption = info->CaptionNode();
    doublePass = caption != nullptr && IsAutoWidth(caption->Style->Used.width.ValueType);
  }
  // One counted column is enough when the table's own width is auto; a table with a width needs
  // two.
  if (!doublePass && info->ColCount != 0) doublePass = info->CountAutoSpannedColumns() >= (autoWidth ? 1 : 2);
  SetStatus(DOUBLEPASS, doublePass);
}
