#pragma once
// The CITE element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"

class TCITE_Element : public TElement {
 public:
  explicit TCITE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 18; }

  QString GetnodeName() const override { return StaticText(u"cite"); }
  bool Is_CITE_TAG() const override { return true; }

  // The direction rule, then the fixed rule of type 31.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 31);
  }
};
