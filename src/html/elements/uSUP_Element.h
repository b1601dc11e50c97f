#pragma once
// The SUP element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"

class TSUP_Element : public TElement {
 public:
  explicit TSUP_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 85; }

  QString GetnodeName() const override { return StaticText(u"sup"); }
  bool Is_SUP_TAG() const override { return true; }

  // The direction rule, then the fixed rule of type 105.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 105);
  }
};
