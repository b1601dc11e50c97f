#pragma once
// The SPAN element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TSPAN_Element : public TElement {
 public:
  explicit TSPAN_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 80; }

  QString GetnodeName() const override { return StaticText(u"span"); }
  bool Is_SPAN_TAG() const override { return true; }
};
