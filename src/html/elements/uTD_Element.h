#pragma once
// The TD element: a table cell with its legacy attributes.
#include "html/elements/uTableCellElement.h"

class TTD_Element : public TTableCellElement {
 public:
  explicit TTD_Element(TNode* aOwnerDocument) : TTableCellElement(aOwnerDocument) { FTagNumber = 88; }

  QString GetnodeName() const override { return StaticText(u"td"); }
  bool Is_TD_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  // The direction rule, display table-cell, then the cell's attribute rules.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
};
