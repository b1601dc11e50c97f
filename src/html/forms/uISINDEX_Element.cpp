#include "html/forms/uISINDEX_Element.h"

#include "html/css/uCSSRule.h"
#include "html/css/uStyleKeywords.h"

namespace {
constexpr qint32 kRuleTypeISINDEX = 69;
}  // namespace

void TISINDEX_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  (void)SelectFixedUARule(SelectedRulesList, kRuleTypeISINDEX,
                          [](TCSSRule& aRule) { aRule.Properties.AddDisplay(kDisplayNone, true); });
}
