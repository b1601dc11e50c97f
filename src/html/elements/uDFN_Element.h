#pragma once
// The DFN element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"

class TDFN_Element : public TElement {
 public:
  explicit TDFN_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 24; }

  QString GetnodeName() const override { return StaticText(u"dfn"); }
  bool Is_DFN_TAG() const override { return true; }

  // The direction rule, then the fixed rule of type 37.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 37);
  }
};
