#pragma once
// The S element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TS_Element : public TElement {
 public:
  explicit TS_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 75; }

  QString GetnodeName() const override { return StaticText(u"s"); }
  bool Is_S_TAG() const override { return true; }
};
