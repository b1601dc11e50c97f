#pragma once
// The DT element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"

class TDT_Element : public TElement {
 public:
  explicit TDT_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 28; }

  QString GetnodeName() const override { return StaticText(u"dt"); }
  bool Is_DT_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, then the fixed rule of type 41.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 41);
  }
};
