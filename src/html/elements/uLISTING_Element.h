#pragma once
// The LISTING element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"

class TLISTING_Element : public TElement {
 public:
  explicit TLISTING_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 56; }

  QString GetnodeName() const override { return StaticText(u"listing"); }
  bool Is_LISTING_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, the fixed rule of type 73 (with the monospace font when the
  // document knows it) and, in a loose document, the first-child rule of cells.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 73);
    RegisterContextUARules(*this);
  }
};
