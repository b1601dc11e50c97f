/*
 * Makes a Q show quotation marks by registering two fixed rules with generated content, one for
 * the pseudo-element before it and one for the pseudo-element after it.
 */
#include "html/elements/uQ_Element.h"

#include "html/css/uCSSRule.h"
#include "html/css/uCSSValueGrammars.h"

namespace {
// Both marks of a quotation are one straight double quotation mark.
const QString kQuotationMark = QStringLiteral("\"");
}  // namespace

void TQ_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  // The first lambda fills in the declarations; the second marks the selector as one for a
  // pseudo-element.
  RegisterFixedUARule(
      93, [](TCSSRule& aRule) { aRule.Properties.AddContent(kQuotationMark, kContentOpenQuote, false); },
      [](TCSSSelector& aSelector) { aSelector.Status |= TCSSSelector::slHasPseudo | TCSSSelector::slBefore; });
  RegisterFixedUARule(
      94, [](TCSSRule& aRule) { aRule.Properties.AddContent(kQuotationMark, kContentCloseQuote, false); },
      [](TCSSSelector& aSelector) { aSelector.Status |= TCSSSelector::slHasPseudo | TCSSSelector::slAfter; });
}
