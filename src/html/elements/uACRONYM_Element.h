#pragma once
// The ACRONYM element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/dom/uAttr.h"
#include "html/elements/uElementHelpers.h"

class TACRONYM_Element : public TElement {
 public:
  explicit TACRONYM_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 3; }

  QString GetnodeName() const override { return StaticText(u"acronym"); }
  bool Is_ACRONYM_TAG() const override { return true; }

  // The direction rule, then, when the element has a title (an empty one too), the
  // dotted bottom border of rule type 18.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    if (!AttributeExistsByTagNumber(kAttrTitle)) return;
    SelectConditionalTableUARule(*this, SelectedRulesList, 18, QStringLiteral("title"));
  }
};
