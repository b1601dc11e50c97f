#pragma once
// The INS element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TINS_Element : public TElement {
 public:
  explicit TINS_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 49; }

  QString GetnodeName() const override { return StaticText(u"ins"); }
  bool Is_INS_TAG() const override { return true; }
};
