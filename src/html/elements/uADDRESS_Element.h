#pragma once
// The ADDRESS element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TADDRESS_Element : public TElement {
 public:
  explicit TADDRESS_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 4; }

  QString GetnodeName() const override { return StaticText(u"address"); }
  bool Is_ADDRESS_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
};
