#pragma once
// The XMP element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"

class TXMP_Element : public TElement {
 public:
  explicit TXMP_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 100; }

  QString GetnodeName() const override { return StaticText(u"xmp"); }
  bool Is_XMP_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, the fixed rule of type 122 (with the monospace font when the
  // document knows it) and, in a loose document, the first-child rule of cells.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 122);
    RegisterContextUARules(*this);
  }
};
