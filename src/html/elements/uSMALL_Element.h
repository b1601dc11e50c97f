#pragma once
// The SMALL element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"

class TSMALL_Element : public TElement {
 public:
  explicit TSMALL_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 79; }

  QString GetnodeName() const override { return StaticText(u"small"); }
  bool Is_SMALL_TAG() const override { return true; }

  // The direction rule, then the fixed rule of type 100.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 100);
  }
};
