#pragma once
// The DEL element: its tag, its name, its answers to the content-model tests,
// its user-agent rules and its attribute accessors.
#include "html/layout/uElement.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"

class TDEL_Element : public TElement {
 public:
  explicit TDEL_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 23; }

  QString GetnodeName() const override { return StaticText(u"del"); }
  bool Is_DEL_TAG() const override { return true; }

  // The direction rule, then the fixed rule of type 36.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 36);
  }

  // The cite attribute, trimmed.
  QString GetAttrib_CITE() const { return TrimmedAttribute(*this, kAttrCITE); }
  // The datetime attribute, trimmed.
  QString GetAttrib_DATETIME() const { return TrimmedAttribute(*this, kAttrDATETIME); }
};
