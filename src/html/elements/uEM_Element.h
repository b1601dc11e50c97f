#pragma once
// The EM element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TEM_Element : public TElement {
 public:
  explicit TEM_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 29; }

  QString GetnodeName() const override { return StaticText(u"em"); }
  bool Is_EM_TAG() const override { return true; }
};
