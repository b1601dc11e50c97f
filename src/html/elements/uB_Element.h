#pragma once
// The B element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TB_Element : public TElement {
 public:
  explicit TB_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 7; }

  QString GetnodeName() const override { return StaticText(u"b"); }
  bool Is_B_TAG() const override { return true; }
};
