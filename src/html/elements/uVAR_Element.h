#pragma once
// The VAR element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"

class TVAR_Element : public TElement {
 public:
  explicit TVAR_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 98; }

  QString GetnodeName() const override { return StaticText(u"var"); }
  bool Is_VAR_TAG() const override { return true; }

  // The direction rule, then the fixed rule of type 121.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 121);
  }
};
