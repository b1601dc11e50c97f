#pragma once
// The BIG element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TBIG_Element : public TElement {
 public:
  explicit TBIG_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 11; }

  QString GetnodeName() const override { return StaticText(u"big"); }
  bool Is_BIG_TAG() const override { return true; }
};
