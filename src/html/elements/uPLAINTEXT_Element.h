#pragma once
// The PLAINTEXT element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"

class TPLAINTEXT_Element : public TElement {
 public:
  explicit TPLAINTEXT_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 72; }

  QString GetnodeName() const override { return StaticText(u"plaintext"); }
  bool Is_PLAINTEXT_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, the fixed rule of type 90 (with the monospace font when the
  // document knows it) and, in a loose document, the first-child rule of cells.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 90);
    RegisterContextUARules(*this);
  }
};
