#pragma once
// The NOBR element: its content stays on one line (white-space nowrap) unless the
// author's style says otherwise.
#include "html/elements/uElementUADeclarations.h"
#include "html/layout/uElement.h"

class TNOBR_Element : public TElement {
 public:
  explicit TNOBR_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 62; }

  QString GetnodeName() const override { return StaticText(u"nobr"); }
  bool Is_NOBR_TAG() const override { return true; }

  // The fixed rule of type 82: white-space nowrap.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 82);
  }
};
