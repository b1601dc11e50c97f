/*
 * Makes a map element an ordinary block and lets a fragment lead to it. The search tries the map
 * itself, then goes down through its first child; a map that is not rendered hides its whole
 * subtree from it.
 */
#include "html/elements/uMAP_Element.h"

#include "html/css/uCSSRule.h"
#include "html/css/uStyleKeywords.h"
#include "html/elements/uElementHelpers.h"

namespace {
constexpr qint32 kMapRuleType = 77;
}

void TMAP_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  (void)SelectFixedUARule(SelectedRulesList, kMapRuleType,
                          [](TCSSRule& aRule) { aRule.Properties.AddDisplay(kDisplayBlock, false); });
}

QString TMAP_Element::GetAttrib_NAME() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrNAME)); }

TNode* TMAP_Element::SearchAnchorNodeSubtree(const QString& aAnchor) {
  if (Style->FSp_Ignore) return nullptr;
  if (GetAttrib_ID() == aAnchor || GetAttrib_NAME() == aAnchor) return this;
  return firstChild() != nullptr ? firstChild()->SearchAnchorNode(aAnchor) : nullptr;
}
