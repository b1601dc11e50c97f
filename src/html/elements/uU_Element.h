#pragma once
// The U element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TU_Element : public TElement {
 public:
  explicit TU_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 96; }

  QString GetnodeName() const override { return StaticText(u"u"); }
  bool Is_U_TAG() const override { return true; }
};
