/*
 * Reads a td in three steps: base rules, fixed rule 110, shared cell attributes.
 */
#include "html/elements/uTD_Element.h"

#include "html/elements/uElementUADeclarations.h"

void TTD_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  (void)SelectTableUARule(*this, SelectedRulesList, 110);
  ReadCellAttributes(SelectedRulesList);
}
