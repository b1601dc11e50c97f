/*
 * Gives thead its tag number, name and type test, and hands its attribute reading to the shared
 * section base with 115 as its own rule number.
 */
#pragma once
// The THEAD element: a table header row group.
#include "html/elements/uTableSectionElement.h"

class TTHEAD_Element : public TTableSectionElement {
 public:
  explicit TTHEAD_Element(TNode* aOwnerDocument) : TTableSectionElement(aOwnerDocument) { FTagNumber = 92; }

  QString GetnodeName() const override { return StaticText(u"thead"); }
  bool Is_THEAD_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    ReadSectionAttributes(SelectedRulesList, 115);
  }
};
