#pragma once
// The STRIKE element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"

class TSTRIKE_Element : public TElement {
 public:
  explicit TSTRIKE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 81; }

  QString GetnodeName() const override { return StaticText(u"strike"); }
  bool Is_STRIKE_TAG() const override { return true; }

  // The direction rule, then the fixed rule of type 101.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 101);
  }
};
