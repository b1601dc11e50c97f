#pragma once
// The ADDRESS element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"

class TADDRESS_Element : public TElement {
 public:
  explicit TADDRESS_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 4; }

  QString GetnodeName() const override { return StaticText(u"address"); }
  bool Is_ADDRESS_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, then the fixed rule of type 19.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 19);
  }
};
