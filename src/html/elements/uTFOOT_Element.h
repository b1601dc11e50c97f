/*
 * Gives tfoot its tag number, name and type test, and hands its attribute reading to the shared
 * section base with 113 as its own rule number.
 */
#pragma once
// The TFOOT element: a table footer row group.
#include "html/elements/uTableSectionElement.h"

class TTFOOT_Element : public TTableSectionElement {
 public:
  explicit TTFOOT_Element(TNode* aOwnerDocument) : TTableSectionElement(aOwnerDocument) { FTagNumber = 90; }

  QString GetnodeName() const override { return StaticText(u"tfoot"); }
  bool Is_TFOOT_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    ReadSectionAttributes(SelectedRulesList, 113);
  }
};
