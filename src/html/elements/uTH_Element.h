#pragma once
// The TH element: its tag, its name and its answers to the content-model tests.
#include "html/elements/uTableCellElement.h"

class TTH_Element : public TTableCellElement {
 public:
  explicit TTH_Element(TNode* aOwnerDocument) : TTableCellElement(aOwnerDocument) { FTagNumber = 91; }

  QString GetnodeName() const override { return StaticText(u"th"); }
  bool Is_TH_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};
