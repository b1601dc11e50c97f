#pragma once
// The I element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TI_Element : public TElement {
 public:
  explicit TI_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 45; }

  QString GetnodeName() const override { return StaticText(u"i"); }
  bool Is_I_TAG() const override { return true; }
};
