#pragma once
// The TD element: its tag, its name and its answers to the content-model tests.
#include "html/elements/uTableCellElement.h"

class TTD_Element : public TTableCellElement {
 public:
  explicit TTD_Element(TNode* aOwnerDocument) : TTableCellElement(aOwnerDocument) { FTagNumber = 88; }

  QString GetnodeName() const override { return StaticText(u"td"); }
  bool Is_TD_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};
