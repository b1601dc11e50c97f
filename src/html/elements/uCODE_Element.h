#pragma once
// The CODE element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementHelpers.h"

class TCODE_Element : public TElement {
 public:
  explicit TCODE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 19; }

  QString GetnodeName() const override { return StaticText(u"code"); }
  bool Is_CODE_TAG() const override { return true; }

  // The direction rule, then the monospace rule of type 32 when the document knows
  // its monospace font.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectMonospaceUARule(*this, SelectedRulesList, 32);
  }
};
