#pragma once
// The DEL element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TDEL_Element : public TElement {
 public:
  explicit TDEL_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 23; }

  QString GetnodeName() const override { return StaticText(u"del"); }
  bool Is_DEL_TAG() const override { return true; }
};
