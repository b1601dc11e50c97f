/*
 * Gives tbody its tag number, name and type test, and hands its attribute reading to the shared
 * section base with 109 as its own rule number.
 */
#pragma once
// The TBODY element: a table body row group.
#include "html/elements/uTableSectionElement.h"

class TTBODY_Element : public TTableSectionElement {
 public:
  explicit TTBODY_Element(TNode* aOwnerDocument) : TTableSectionElement(aOwnerDocument) { FTagNumber = 87; }

  QString GetnodeName() const override { return StaticText(u"tbody"); }
  bool Is_TBODY_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    ReadSectionAttributes(SelectedRulesList, 109);
  }
};
