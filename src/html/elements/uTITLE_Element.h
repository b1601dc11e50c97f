#pragma once
// The TITLE element: its tag, its name, its answers to the content-model tests and
// its rules; the document reads its title from the element's text.
#include "html/elements/uElementUADeclarations.h"
#include "html/layout/uElement.h"

class TTITLE_Element : public TElement {
 public:
  explicit TTITLE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 93; }

  QString GetnodeName() const override { return StaticText(u"title"); }
  bool Is_TITLE_TAG() const override { return true; }

  // The direction rule, then the fixed rule 116 (display none).
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 116);
  }
};
