#pragma once
// The BASEFONT element: its tag, its name, its answers to the content-model tests and
// its rules, which style the hidden element alone.
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"
#include "html/elements/uFONT_Element.h"
#include "html/layout/uElement.h"

class TBASEFONT_Element : public TElement {
 public:
  explicit TBASEFONT_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 9; }

  QString GetnodeName() const override { return StaticText(u"basefont"); }
  bool Is_BASEFONT_TAG() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override {
    TElement::SetSpecifiedDisplayProperties(EmptyElementDisplay(aDisplay));
  }
  void SetComputedDisplayProperties(quint8 aDisplay) override {
    TElement::SetComputedDisplayProperties(EmptyElementDisplay(aDisplay));
  }

  // The fixed rule 22 (display none), then the rules of size, color and face.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    SelectTableUARule(*this, SelectedRulesList, 22);
    ReadFontAttributeRules(*this, SelectedRulesList);
  }
};
