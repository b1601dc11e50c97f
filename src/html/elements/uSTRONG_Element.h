#pragma once
// The STRONG element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"

class TSTRONG_Element : public TElement {
 public:
  explicit TSTRONG_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 82; }

  QString GetnodeName() const override { return StaticText(u"strong"); }
  bool Is_STRONG_TAG() const override { return true; }

  // The direction rule, then the fixed rule of type 102.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 102);
  }
};
