#pragma once
// The CENTER element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"

class TCENTER_Element : public TElement {
 public:
  explicit TCENTER_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 17; }

  QString GetnodeName() const override { return StaticText(u"center"); }
  bool Is_CENTER_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, then the fixed rule of type 30.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 30);
  }
};
