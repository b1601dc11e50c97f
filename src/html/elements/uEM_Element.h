#pragma once
// The EM element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"

class TEM_Element : public TElement {
 public:
  explicit TEM_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 29; }

  QString GetnodeName() const override { return StaticText(u"em"); }
  bool Is_EM_TAG() const override { return true; }

  // The direction rule, then the fixed rule of type 42.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 42);
  }
};
