#pragma once
// The SUB element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"

class TSUB_Element : public TElement {
 public:
  explicit TSUB_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 84; }

  QString GetnodeName() const override { return StaticText(u"sub"); }
  bool Is_SUB_TAG() const override { return true; }

  // The direction rule, then the fixed rule of type 104.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 104);
  }
};
