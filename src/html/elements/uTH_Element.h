#pragma once
// The TH element: a bold table cell with its legacy attributes.
#include "html/elements/uTableCellElement.h"

class TTH_Element : public TTableCellElement {
 public:
  explicit TTH_Element(TNode* aOwnerDocument) : TTableCellElement(aOwnerDocument) { FTagNumber = 91; }

  QString GetnodeName() const override { return StaticText(u"th"); }
  bool Is_TH_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  // The direction rule, display table-cell and bold, then the cell's attribute
  // rules.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
};
