#pragma once
// The BDO element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TBDO_Element : public TElement {
 public:
  explicit TBDO_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 10; }

  QString GetnodeName() const override { return StaticText(u"bdo"); }
  bool Is_BDO_TAG() const override { return true; }
};
