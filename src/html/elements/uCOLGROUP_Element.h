/*
 * Gives a column group its tag identity and leaves the attribute work to the shared column base
 * class, to which it passes its own rule number, 34.
 */
#pragma once
// The COLGROUP element: a group of table columns.
#include "html/elements/uTableColElement.h"

class TCOLGROUP_Element : public TTableColElement {
 public:
  explicit TCOLGROUP_Element(TNode* aOwnerDocument) : TTableColElement(aOwnerDocument) { FTagNumber = 21; }

  QString GetnodeName() const override { return StaticText(u"colgroup"); }
  bool Is_COLGROUP_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    ReadColumnAttributes(SelectedRulesList, 34);
  }
};
