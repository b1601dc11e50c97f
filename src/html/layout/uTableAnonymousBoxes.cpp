// The tree repair before a table is built: every cell gets a row, every row,
// row group, column and caption a table, an empty table a row and an empty row
// a cell, and content misplaced among cells a cell of its own. The boxes added
// are DIV elements with a style of their own, ordinary children of the tree
// from then on.
#include "html/css/uSpecifiedStyleData.h"
#include "html/css/uStyle.h"
#include "html/css/uStyleKeywords.h"
#include "html/dom/uDIV_Element.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"
#include "html/layout/uTableInfo.h"

namespace {

const TStyle* StyleOf(const TNode* aNode) {
  const auto* const node = NodeAs<const TNodeExt>(aNode);
  return node != nullptr ? node->Style.get() : nullptr;
}

bool IsRendered(const TNode* aNode) {
  const TStyle* const style = StyleOf(aNode);
  return aNode->IsHandledNode() && style != nullptr && !style->FSp_Ignore;
}

bool Has(const TNode* aNode, quint64 aBits) {
  const TStyle* const style = StyleOf(aNode);
  return style != nullptr && style->Has(aBits);
}

// White space the ignored-spaces stage took out of the layout.
bool IsIgnoredText(const TNode* aNode) {
  const quint8 type = aNode->nodeType();
  const TStyle* const style = StyleOf(aNode);
  return (type == TEXT_NODE || type == ENTITY_REFERENCE_NODE) && style != nullptr && style->FSp_Ignore;
}

bool IsCell(const TNode* aNode) { return aNode->nodeType() == ELEMENT_NODE && Has(aNode, TStyle::SpTableCell); }
bool IsTableOrGroup(const TNode* aNode) { return Has(aNode, TStyle::SpTable | TStyle::SpTableRowGroup); }

// A new anonymous box of aDisplay for aContext's document, with the information
// its display needs.
std::unique_ptr<TElement> NewAnonymousBox(const TNode& aContext, quint8 aDisplay) {
  auto box = std::make_unique<TDIV_Element>(aContext.ownerDocument());
  TStyle& style = *box->Style;
  // The display can be written only once the box has its own style, and it has to be there before
  // all properties are set from it.
  style.Sp_CreateSelfManagedStyle();
  style.Specified()->display = aDisplay;
  style.Sp_SetAllProperties(*box);
  switch (aDisplay) {
    case kDisplayTable:
    case kDisplayInlineTable:
      box->NodeInfo = std::make_unique<TTableInfo>();
      box->CoordOrigInfo = std::make_unique<TCoordOrigInfo>();
      break;
    case kDisplayTableRow: box->NodeInfo = std::make_unique<TTableRowInfo>(); break;
    case kDisplayTableCell:
      box->NodeInfo = std::make_unique<TTableCellInfo>();
      box->CoordOrigInfo = std::make_unique<TCoordOrigInfo>();
      break;
    default: break;
  }
  return box;
}

quint8 AnonymousTableDisplay(const TNode* aParent) {
  // Inside inline content the table must be inline too, or it would break the surrounding line.
  return Has(aParent, TStyle::SpInlineLevel) ? kDisplayInlineTable : kDisplayTable;
}

TElement* InsertBefore(TNode& aReference, std::unique_ptr<TElement> aBox) {
  // Kept because the tree takes ownership of the box below. aReference must still have a parent,
  // so boxes go in before the node they are for is moved.
  TElement* const box = aBox.get();
  aReference.parentNode()->insertBefore(std::move(aBox), &aReference);
  return box;
}

TElement* Append(TNode& aParent, std::unique_ptr<TElement> aBox) {
  TElement* const box = aBox.get();
  aParent.appendChild(std::move(aBox));
  // RepairTablePart takes a table or row without this status as empty; left unset, a later pass
  // would add another box.
  if (IsRendered(box)) static_cast<TNodeExt&>(aParent).SetStatus(TNodeExt::HASCHILDREN, true);
  return box;
}

// Moves aFirst and the siblings after it to the end of aBox while aTakes says
// so.
template <class Takes>
void MoveRun(TNode& aFirst, TElement& aBox, const Takes& aTakes) {
  TNode* node = &aFirst;
  while (node != nullptr && aTakes(node)) {
    // Read before the move, after which nextSibling would look inside aBox. The run ends at the
    // first node refused: of cell, ignored space, cell, text, a row takes the first three.
    TNode* const next = node->nextSibling();
    const bool rendered = IsRendered(node);
    aBox.appendChild(node->parentNode()->removeChild(node));
    if (rendered) aBox.SetStatus(TNodeExt::HASCHILDREN, true);
    node = next;
  }
}

// Ignored space moves along so that it does not split a run of cells.
bool TakesIntoRow(const TNode* aNode) { return IsCell(aNode) || IsIgnoredText(aNode); }

bool TakesIntoTable(const TNode* aNode) {
  return !aNode->IsHandledNode() ||
         Has(aNode, TStyle::SpTableRow | TStyle::SpTableRowGroup | TStyle::SpTableColumnGroup | TStyle::SpTableColumn |
                        TStyle::SpTableCaption) ||
         (aNode->nodeType() == TEXT_NODE && IsIgnoredText(aNode));
}

bool TakesIntoCell(const TNode* aNode) { return !aNode->IsHandledNode() || !Has(aNode, TStyle::SpTableInternal); }

TElement* FindPreviousRow(const TNode& E) {
  // Looks past siblings of any kind to the nearest rendered row. So in a table holding text and
  // then a cell, the text first gets an anonymous row, and the cell joins that same row.
  for (TNode* node = E.previousSibling(); node != nullptr; node = node->previousSibling()) {
    if (IsRendered(node) && Has(node, TStyle::SpTableRow)) return NodeAs<TElement>(node);
  }
  return nullptr;
}

TElement* CreateAnonymousTableForCell(TElement& E) {
  // For two cells in a plain block the result is a table with one row holding both cells, standing
  // where the first cell was.
  TElement* const table = InsertBefore(E, NewAnonymousBox(E, AnonymousTableDisplay(E.parentNode())));
  TElement* const row = Append(*table, NewAnonymousBox(E, kDisplayTableRow));
  MoveRun(E, *row, TakesIntoRow);
  return table;
}

TElement* MoveCellIntoRow(TElement& E) {
  TElement* row = FindPreviousRow(E);
  if (row == nullptr) row = InsertBefore(E, NewAnonymousBox(E, kDisplayTableRow));
  MoveRun(E, *row, TakesIntoRow);
  return row;
}

TElement* CreateAnonymousTable(TElement& E) {
  TElement* const table = InsertBefore(E, NewAnonymousBox(E, AnonymousTableDisplay(E.parentNode())));
  MoveRun(E, *table, TakesIntoTable);
  return table;
}

TElement* CreateAnonymousCellInRow(TElement& E) {
  TElement* row = FindPreviousRow(E);
  if (row == nullptr) row = InsertBefore(E, NewAnonymousBox(E, kDisplayTableRow));
  // A fresh cell at the end of the row, even when the row already has cells; it takes the content
  // up to the next internal table part.
  TElement* const cell = Append(*row, NewAnonymousBox(E, kDisplayTableCell));
  MoveRun(E, *cell, TakesIntoCell);
  return row;
}

TElement* CreateAnonymousCell(TElement& E) {
  TElement* const cell = InsertBefore(E, NewAnonymousBox(E, kDisplayTableCell));
  MoveRun(E, *cell, TakesIntoCell);
  return cell;
}

// The new row is empty as well and gets its cell when the walk comes to it.
void AppendAnonymousRow(TElement& T) { (void)Append(T, NewAnonymousBox(T, kDisplayTableRow)); }
void AppendAnonymousCell(TElement& R) { (void)Append(R, NewAnonymousBox(R, kDisplayTableCell)); }

// The repair of one element; answers the node the walk goes on with.
TElement* RepairTablePart(TElement& E) {
  const TNode* const P = E.parentNode();
  if (P == nullptr) return &E;
  const TStyle& style = *E.Style;
  if (style.Has(TStyle::SpTableCell)) {
    if (Has(P, TStyle::SpTableRow)) return &E;
    if (IsTableOrGroup(P)) return MoveCellIntoRow(E);
    return CreateAnonymousTableForCell(E);
  }
  if (style.Has(TStyle::SpTableRow)) {
    // Filled before the parent is checked, so a stray empty row has its cell by the time a table
    // is put around it.
    if (!E.HasStatus(TNodeExt::HASCHILDREN)) AppendAnonymousCell(E);
    return IsTableOrGroup(P) ? &E : CreateAnonymousTable(E);
  }
  if (style.Has(TStyle::SpTableColumn)) {
    return Has(P, TStyle::SpTable | TStyle::SpTableColumnGroup) ? &E : CreateAnonymousTable(E);
  }
  if (style.Has(TStyle::SpTableRowGroup | TStyle::SpTableColumnGroup | TStyle::SpTableCaption)) {
    return Has(P, TStyle::SpTable) ? &E : CreateAnonymousTable(E);
  }
  // No return here: a table placed directly in another table, row group or row is misplaced
  // content too and needs a cell around it.
  if (style.Has(TStyle::SpTable) && !E.HasStatus(TNodeExt::HASCHILDREN)) AppendAnonymousRow(E);
  if (IsTableOrGroup(P)) return CreateAnonymousCellInRow(E);
  if (Has(P, TStyle::SpTableRow)) return CreateAnonymousCell(E);
  return &E;
}

}  // namespace

// When a box was put around this element, next is that box and the walk goes down through it,
// meeting this element again under a fitting parent, where it is left in place. The returned node
// stands at the element's former level, so the caller can go on with its siblings.
TNode* TElement::CreateMissingTableElementsSubtree() {
  if (!IsRendered(this)) return this;
  TElement* const next = RepairTablePart(*this);
  if (IsRendered(next) && next->firstChild() != nullptr) next->firstChild()->CreateMissingTableElements();
  return next;
}
