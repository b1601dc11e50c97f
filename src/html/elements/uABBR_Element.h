#pragma once
// The ABBR element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/dom/uAttr.h"
#include "html/elements/uElementHelpers.h"

class TABBR_Element : public TElement {
 public:
  explicit TABBR_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 2; }

  QString GetnodeName() const override { return StaticText(u"abbr"); }
  bool Is_ABBR_TAG() const override { return true; }

  // The direction rule, then, when the element has a title (an empty one too), the
  // dotted bottom border of rule type 17.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    if (!AttributeExistsByTagNumber(kAttrTitle)) return;
    SelectConditionalTableUARule(*this, SelectedRulesList, 17, QStringLiteral("title"));
  }
};
