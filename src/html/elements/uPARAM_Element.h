/*
 * Declares an empty, hidden element whose attributes are read on demand and not stored. Its
 * display can be set along two ways, specified and computed.
 */
#pragma once
// The PARAM element: hidden; its name and value are only read.
#include "html/elements/uElementHelpers.h"
#include "html/layout/uElement.h"

class TPARAM_Element : public TElement {
 public:
  explicit TPARAM_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 71; }

  QString GetnodeName() const override { return StaticText(u"param"); }
  bool Is_PARAM_TAG() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
  // The fixed rule 89: display none.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  // Both display setters pass the value through EmptyElementDisplay before the base class gets it;
  // a change to one belongs in the other too, or the two displays could disagree.
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override {
    TElement::SetSpecifiedDisplayProperties(EmptyElementDisplay(aDisplay));
  }
  void SetComputedDisplayProperties(quint8 aDisplay) override {
    TElement::SetComputedDisplayProperties(EmptyElementDisplay(aDisplay));
  }

  QString GetAttrib_NAME() const;
  QString GetAttrib_VALUE() const;
  QString GetAttrib_VALUETYPE() const;
  QString GetAttrib_TYPE() const;
};
