/*
 * Selects the rules of a table caption: the inherited ones and the fixed rule first, then one for
 * a usable align value.
 */
#include "html/elements/uCAPTION_Element.h"

#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSRule.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"
#include "html/elements/uTableElementRules.h"

void TCAPTION_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  (void)SelectTableUARule(*this, SelectedRulesList, 29);
  const QString align = TrimmedAttribute(*this, kAttrALIGN);
  // Zero means that the text gave no caption side; no align rule is added then.
  if (const quint8 side = ParseCaptionSide(align); side != 0) {
    std::unique_ptr<TCSSRule> rule = TableAttributeRule(*this, "align", kAttrALIGN);
    rule->Properties.AddCaptionSide(side, false);
    (void)SelectCustomUARule(SelectedRulesList, std::move(rule));
  }
}
