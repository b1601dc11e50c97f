/*
 * Hides a noframes element with a fixed rule whose display none is important, so that ordinary
 * author styles cannot bring the content back.
 */
#include "html/elements/uNOFRAMES_Element.h"

#include "html/css/uCSSRule.h"
#include "html/css/uStyleKeywords.h"

namespace {
constexpr qint32 kRuleTypeNOFRAMES = 84;
}  // namespace

void TNOFRAMES_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  (void)SelectFixedUARule(SelectedRulesList, kRuleTypeNOFRAMES,
                          [](TCSSRule& aRule) { aRule.Properties.AddDisplay(kDisplayNone, true); });
}
