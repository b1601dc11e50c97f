#pragma once
// The SAMP element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementHelpers.h"

class TSAMP_Element : public TElement {
 public:
  explicit TSAMP_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 76; }

  QString GetnodeName() const override { return StaticText(u"samp"); }
  bool Is_SAMP_TAG() const override { return true; }

  // The direction rule, then the monospace rule of type 95 when the document knows
  // its monospace font.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectMonospaceUARule(*this, SelectedRulesList, 95);
  }
};
