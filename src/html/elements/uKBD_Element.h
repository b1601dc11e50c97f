#pragma once
// The KBD element: its tag, its name, its answers to the content-model tests,
// its user-agent rules.
#include "html/layout/uElement.h"
#include "html/elements/uElementHelpers.h"

class TKBD_Element : public TElement {
 public:
  explicit TKBD_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 51; }

  QString GetnodeName() const override { return StaticText(u"kbd"); }
  bool Is_KBD_TAG() const override { return true; }

  // The direction rule, then the monospace rule of type 71 when the document knows
  // its monospace font.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectMonospaceUARule(*this, SelectedRulesList, 71);
  }
};
