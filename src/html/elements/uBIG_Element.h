#pragma once
// The BIG element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"

class TBIG_Element : public TElement {
 public:
  explicit TBIG_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 11; }

  QString GetnodeName() const override { return StaticText(u"big"); }
  bool Is_BIG_TAG() const override { return true; }

  // The direction rule, then the fixed rule of type 23.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 23);
  }
};
