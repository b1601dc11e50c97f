/*
 * Reads a th in three steps: base rules, fixed rule 114, shared cell attributes.
 */
#include "html/elements/uTH_Element.h"

#include "html/elements/uElementUADeclarations.h"

void TTH_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  (void)SelectTableUARule(*this, SelectedRulesList, 114);
  ReadCellAttributes(SelectedRulesList);
}
