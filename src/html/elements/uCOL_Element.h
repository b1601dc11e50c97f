#pragma once
// The COL element: a table column that never becomes a table, row group, row,
// cell or caption box, and whose content the layout never enters.
#include "html/elements/uTableColElement.h"

class TCOL_Element : public TTableColElement {
 public:
  explicit TCOL_Element(TNode* aOwnerDocument) : TTableColElement(aOwnerDocument) { FTagNumber = 20; }

  QString GetnodeName() const override { return StaticText(u"col"); }
  bool Is_COL_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
  // table-column keeps the column flags; every other table display and block
  // make a block, inline-block and inline-table an atomic inline, list-item a
  // list item, none nothing, anything else an inline box.
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override;
  void SetComputedDisplayProperties(quint8 aDisplay) override;
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    ReadColumnAttributes(SelectedRulesList, 33);
  }
};
