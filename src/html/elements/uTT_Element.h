#pragma once
// The TT element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementHelpers.h"

class TTT_Element : public TElement {
 public:
  explicit TTT_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 95; }

  QString GetnodeName() const override { return StaticText(u"tt"); }
  bool Is_TT_TAG() const override { return true; }

  // The direction rule, then the monospace rule of type 118 when the document knows
  // its monospace font.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectMonospaceUARule(*this, SelectedRulesList, 118);
  }
};
