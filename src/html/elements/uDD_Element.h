#pragma once
// The DD element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"

class TDD_Element : public TElement {
 public:
  explicit TDD_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 22; }

  QString GetnodeName() const override { return StaticText(u"dd"); }
  bool Is_DD_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, then the fixed rule of type 35.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 35);
  }
};
