#pragma once
// The INS element: its tag, its name, its answers to the content-model tests,
// its user-agent rules and its attribute accessors.
#include "html/layout/uElement.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"

class TINS_Element : public TElement {
 public:
  explicit TINS_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 49; }

  QString GetnodeName() const override { return StaticText(u"ins"); }
  bool Is_INS_TAG() const override { return true; }

  // The direction rule, then the fixed rule of type 68.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 68);
  }

  // The cite attribute, trimmed.
  QString GetAttrib_CITE() const { return TrimmedAttribute(*this, kAttrCITE); }
  // The datetime attribute, trimmed.
  QString GetAttrib_DATETIME() const { return TrimmedAttribute(*this, kAttrDATETIME); }
};
