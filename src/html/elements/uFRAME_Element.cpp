#include "html/elements/uFRAME_Element.h"

#include "html/css/uCSSRule.h"
#include "html/css/uStyleKeywords.h"

namespace {
constexpr qint32 kRuleTypeFRAME = 47;
}  // namespace

void TFRAME_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  (void)SelectFixedUARule(SelectedRulesList, kRuleTypeFRAME, [](TCSSRule& aRule) {
    TCSSStylePropertiesManager& p = aRule.Properties;
    p.AddBorderStyleBottom(kBorderStyleNone, true);
    p.AddBorderStyleLeft(kBorderStyleNone, true);
    p.AddBorderStyleRight(kBorderStyleNone, true);
    p.AddBorderStyleTop(kBorderStyleNone, true);
    p.AddDisplay(kDisplayBlock, false);
  });
}
