#include "html/elements/uA_Element.h"

#include "html/css/uCSSRule.h"
#include "html/css/uColorList.h"
#include "html/dom/uAttr.h"
#include "html/dom/uHtmlText.h"

namespace {
constexpr qint32 kLinkRuleType = 16;
}

void TA_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TControlElement::ReadAttributes(SelectedRulesList);
  QString href;
  getAttributeByTagNumber(kAttrHref, QString(), href);
  FHREF = TrimText(href);
  if (FHREF.isEmpty()) return;
  SetStatus(INTERNAL_ANYLINK, true);
  SelectFixedUARule(
      SelectedRulesList, kLinkRuleType,
      [](TCSSRule& aRule) {
        aRule.Properties.AddColor(kColorLink, false);
        aRule.Properties.AddTextDecoration(kTextDecorationUnderline, false);
      },
      [](TCSSSelector& aSelector) { aSelector.Status |= TCSSSelector::slHasPseudo | TCSSSelector::slAnyLink; });
}
